#include "tests/support/DebianPython.h"

#include <QFileInfo>

namespace debian_python {

QString program() { return QStringLiteral("/usr/bin/python3"); }

QString linuxPath(const QString &path) { return QFileInfo(path).absoluteFilePath(); }

} // namespace debian_python
