#pragma once

#include <QByteArrayView>
#include <QString>

// A file written beside its target and put in the target's place in one step,
// so that readers see the older file or the whole new one, never a part.
// Unlike QSaveFile it keeps the system's reason of every failure (a full
// disk, a file size limit), in our own words. Destroyed before commit, it
// removes what it wrote and leaves the older file as it was.
class AtomicFile {
public:
    // When the new file reaches the disk: before it takes the target's place
    // (and the rename with its folder), or later with the set of files it
    // belongs to, whose owner waits for the whole set at once (a staging
    // folder, which its commit syncs file by file). Either way a reader of
    // the target sees the older file or the whole new one.
    enum class Durability { Now, WithItsSet };

    explicit AtomicFile(const QString &path);
    ~AtomicFile();
    AtomicFile(const AtomicFile &) = delete;
    AtomicFile &operator=(const AtomicFile &) = delete;

    // Each returns false on failure, with errorReason() telling why.
    bool open();
    bool write(QByteArrayView bytes);
    // Replaces the target with the new file; with Durability::Now it first
    // waits until the data is on disk, and then until the rename is.
    bool commit(Durability durability = Durability::Now);
    void cancel();

    qintptr handle() const { return m_handle; }
    QString errorReason() const { return m_reason; }

private:
    // A name for the new file beside the target, most likely free.
    QString temporaryBeside() const;
    bool fail(int error);

    QString m_path;   // the file replaced: a link's target, not the link
    QString m_temporary;
    qintptr m_handle = -1; // the system's handle: a file descriptor, or a Windows HANDLE
    QString m_reason;
};
