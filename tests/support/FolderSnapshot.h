#pragma once

#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>

#include "tests/support/FileIdentity.h"

// Every file of a folder with its bytes and identity: equal snapshots mean
// that nothing was written, replaced, created or deleted in between.
struct FileState {
    QByteArray bytes;
    quint64 identity = 0;
    bool operator==(const FileState &) const = default;
};

inline QMap<QString, FileState> snapshotFolder(const QString &folder)
{
    QMap<QString, FileState> files;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        const QString path = folder + QLatin1Char('/') + name;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            files.insert(name, {file.readAll(), fileIdentity(path)});
    }
    return files;
}
