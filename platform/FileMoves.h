#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The steps of an all-or-nothing replacement that each system does its own
// way. A failure carries the system's code (see systemReason).

// What flushToDisk could not do, and to which file: open it, or write it out.
struct FlushFailure {
    QString path;
    bool opening; // the file could not be opened; else not written out
    int error;
};

// Puts what each file or folder of `paths` holds (a folder: its entries) on
// the disk, letting the disk take them together where the system can; the
// failure is that of the first one, in their order, that failed.
std::optional<FlushFailure> flushToDisk(const QStringList &paths);

// Renames `from` to `to` on one disk, replacing a file of that name, so that
// the rename is on the disk once it returns or with the folder's next flush.
// A link is moved as a link. Returns 0 when done, else the system's code.
int renameOnDisk(const QString &from, const QString &to);
