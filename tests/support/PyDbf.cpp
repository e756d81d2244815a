/*
 * Runs dbf_dump.py through the Debian python helper on a table, parses the JSON it prints, and
 * turns its records array into rows of strings for comparison.
 */
#include "tests/support/PyDbf.h"

#include "tests/support/DebianPython.h"

#include <QJsonDocument>

#include <stdexcept>

QJsonObject readWithPythonDbf(const QString &dbfPath)
{
    const debian_python::Result python = debian_python::run(
        {debian_python::linuxPath(QStringLiteral(TESTS_SOURCE_DIR "/support/dbf_dump.py")),
         debian_python::linuxPath(dbfPath)});
    // A run that did not start or exited non-zero throws with the script's error output.
    if (!python.ran || python.status != 0)
        throw std::runtime_error("python3-dbf could not read " + dbfPath.toStdString() + ": " + python.err.toStdString());
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(python.out, &err);
    if (err.error != QJsonParseError::NoError)
        throw std::runtime_error("bad output from dbf_dump.py: " + err.errorString().toStdString());
    return doc.object();
}

// Null values become null strings, booleans True or False, numbers 17 significant digits so a
// double reads back exactly, e.g. 0.1 gives 0.10000000000000001.
QList<QStringList> pythonDbfRows(const QJsonObject &dump)
{
    QList<QStringList> rows;
    for (const QJsonValue &rec : dump.value(QStringLiteral("records")).toArray()) {
        QStringList row;
        for (const QJsonValue &v : rec.toArray()) {
            if (v.isNull())
                row << QString();
            else if (v.isBool())
                row << (v.toBool() ? QStringLiteral("True") : QStringLiteral("False"));
            else if (v.isDouble())
                row << QString::number(v.toDouble(), 'g', 17);
            else
                row << v.toString();
        }
        rows << row;
    }
    return rows;
}
