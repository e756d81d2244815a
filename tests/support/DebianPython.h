#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Debian's own /usr/bin/python3, where python3-dbf lives: the independent
// reader of the tables and documents we write. A Windows test program under
// Wine starts it too (Wine runs a Linux program through drive Z:), and names
// the files it hands it by their Linux paths.
namespace debian_python {

struct Result {
    bool ran = false; // it started and ended by itself within the time
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Runs python3 with the arguments and waits for it to end.
Result run(const QStringList &arguments, int timeoutMs = 60000);

// The Linux path of a (local) path, for python's arguments.
QString linuxPath(const QString &path);

} // namespace debian_python
