#pragma once

#include "platform/AtomicFile.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Writes `bytes` as the whole file at `path`: into a temporary file beside it,
// flushed and checked, then put in the file's place in one step. Whatever
// fails, the file stays as it was, whole, and no temporary file is left.
// `durability` says whether it waits for the disk itself (see AtomicFile).
// Returns the reason (in Spanish) when the file could not be written, nothing
// when it was.
[[nodiscard]] std::optional<QString> writeWholeFile(const QString &path, const QByteArray &bytes,
                                                    AtomicFile::Durability durability = AtomicFile::Durability::Now);

// Reads the whole file at `path` into `bytes`. Returns the reason (in
// Spanish) when it could not be read, nothing when it was.
[[nodiscard]] std::optional<QString> readWholeFile(const QString &path, QByteArray &bytes);

// A file read from its start a piece at a time, for readers that need not
// hold it whole.
class FileReading {
public:
    FileReading() = default;
    ~FileReading();
    FileReading(const FileReading &) = delete;
    FileReading &operator=(const FileReading &) = delete;

    // Returns the reason (in Spanish) when the file cannot be read, nothing
    // when it is open.
    [[nodiscard]] std::optional<QString> open(const QString &path);
    // Up to `size` bytes into `buffer`: how many, 0 at the end, -1 on an error.
    qint64 read(char *buffer, qint64 size);

private:
    qintptr m_handle = -1; // the system's file descriptor or handle; -1 when none is open
};

// Copies the file at `from` as the whole file at `to`, as writeWholeFile
// writes it, a block at a time. Returns the reason (in Spanish) when it could
// not be copied, nothing when it was.
[[nodiscard]] std::optional<QString> copyWholeFile(const QString &from, const QString &to,
                                                   AtomicFile::Durability durability = AtomicFile::Durability::Now);

// What appendToFile could not do: open the file, or write to it; and why.
struct AppendFailure {
    bool opening;
    QString reason;
};

// Appends `bytes` to the file at `path`, made if missing, in one write, so
// that they land whole after what is there even when another process appends
// at the same time.
[[nodiscard]] std::optional<AppendFailure> appendToFile(const QString &path, const QByteArray &bytes);
