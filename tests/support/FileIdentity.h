#pragma once

#include <QString>

// What tells a file from another one put in its place under the same name:
// its inode on Linux, its file index on Windows; 0 when it cannot be read.
quint64 fileIdentity(const QString &path);
