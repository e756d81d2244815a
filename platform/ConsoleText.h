#pragma once

#include <QString>

#include <cstdio>

// Writes text for a person to standard output or standard error, whatever
// the system's console takes: on Linux in the locale's encoding, as every
// terminal expects; on Windows as wide characters to a console window, whose
// code page would turn accents into other letters, and as UTF-8 where the
// stream goes to a file or another program.
void writeConsoleText(std::FILE *stream, const QString &text);

// Whether the stream is a terminal or console window a person reads.
bool isConsole(std::FILE *stream);
