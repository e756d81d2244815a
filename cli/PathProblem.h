#pragma once

#include <QString>

// What the command says of the file it was given when it cannot use it:
// "No existe archivo: <path>" when there is none, as the window says it, and
// otherwise the path and the cause.
QString unusableFileText(const QString &localPath);
