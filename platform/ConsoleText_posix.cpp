#include "platform/ConsoleText.h"

#include <unistd.h>

void writeConsoleText(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

bool isConsole(std::FILE *stream)
{
    return isatty(fileno(stream)) != 0;
}
