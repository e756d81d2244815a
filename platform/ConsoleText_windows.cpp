/*
 * On Windows a stream is a console when its system handle accepts GetConsoleMode. Text then goes
 * to it as UTF-16 through WriteConsoleW, and otherwise as UTF-8 bytes written in binary mode,
 * whose previous mode is put back afterwards.
 */
#include "platform/ConsoleText.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace {

HANDLE consoleOf(std::FILE *stream)
{
    const HANDLE handle = HANDLE(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) ? handle : nullptr;
}

} // namespace

void writeConsoleText(std::FILE *stream, const QString &text)
{
    // Text already buffered in the C stream is flushed first, so it appears before what
    // WriteConsoleW writes straight to the handle.
    std::fflush(stream);
    if (const HANDLE console = consoleOf(stream)) {
        DWORD written = 0;
        WriteConsoleW(console, reinterpret_cast<const wchar_t *>(text.utf16()), DWORD(text.size()), &written, nullptr);
        return;
    }
    writeBytes(stream, text.toUtf8());
}

bool writeBytes(std::FILE *stream, const QByteArray &bytes)
{
    // A text-mode stream would turn each line end of a levels template,
    // already "\r\n", into "\r\r\n".
    std::fflush(stream);
    const int previous = _setmode(_fileno(stream), _O_BINARY);
    const auto size = std::size_t(bytes.size());
    const bool written = std::fwrite(bytes.constData(), 1, size, stream) == size && std::fflush(stream) == 0;
    if (previous != -1)
        _setmode(_fileno(stream), previous);
    return written;
}

bool isConsole(std::FILE *stream)
{
    return consoleOf(stream) != nullptr;
}
