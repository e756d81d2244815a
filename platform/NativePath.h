#pragma once

#include <QString>

#include <string>

// The form of a path that Windows' wide-character file calls take: native
// separators, and for an absolute path the "\\?\" prefix, so that paths
// longer than MAX_PATH work too. Only the Windows implementations use it.
std::wstring nativePath(const QString &path);
