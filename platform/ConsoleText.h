#pragma once

#include <QByteArray>
#include <QString>

#include <cstdio>

// Writes text for a person to standard output or standard error, whatever
// the system's console takes: on Linux in the locale's encoding, as every
// terminal expects; on Windows as wide characters to a console window, whose
// code page would turn accents into other letters, and as UTF-8 where the
// stream goes to a file or another program.
void writeConsoleText(std::FILE *stream, const QString &text);

// Writes the bytes to the stream as they are, without the line-end
// conversion of a Windows text-mode stream; false when they could not all be
// written.
bool writeBytes(std::FILE *stream, const QByteArray &bytes);

// Whether the stream is a terminal or console window a person reads.
bool isConsole(std::FILE *stream);
