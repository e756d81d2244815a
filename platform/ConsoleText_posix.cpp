/*
 * On POSIX systems text goes out in the locale's encoding and bytes as they are, both flushed at
 * once; a terminal is whatever isatty reports.
 */
#include "platform/ConsoleText.h"

#include <unistd.h>

void writeConsoleText(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

bool writeBytes(std::FILE *stream, const QByteArray &bytes)
{
    const auto size = std::size_t(bytes.size());
    return std::fwrite(bytes.constData(), 1, size, stream) == size && std::fflush(stream) == 0;
}

bool isConsole(std::FILE *stream)
{
    return isatty(fileno(stream)) != 0;
}
