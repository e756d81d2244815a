/*
 * Turns a run's warnings into their texts for people or into JSON objects for scripts.
 */
#include "run/RunWarning.h"

#include <QJsonArray>

QStringList RunWarning::texts(const QList<RunWarning> &warnings)
{
    QStringList out;
    for (const RunWarning &warning : warnings)
        out << warning.text;
    return out;
}

QJsonArray RunWarning::json(const QList<RunWarning> &warnings)
{
    QJsonArray out;
    for (const RunWarning &warning : warnings) {
        QJsonObject entry = warning.figures;
        // This is added after the figures, so a figure named tipo is replaced by the kind.
        entry.insert(QStringLiteral("tipo"), warning.kind);
        out.append(entry);
    }
    return out;
}
