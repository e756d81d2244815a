/*
 * Renders a finished restore as a title, readable lines and a JSON object, all read from the
 * backup's name, the manifest it held and where the replaced tables were kept. A row count below
 * zero means that table could not be read back, and both outputs show it apart from a real count.
 */
#include "import/RestoreSummary.h"

#include "import/ImportedTables.h"

#include <QCoreApplication>

QString RestoreSummary::title() const
{
    return QCoreApplication::translate("RestoreSummary", "Restauración de una copia");
}

QStringList RestoreSummary::lines() const
{
    QStringList out;
    out << QCoreApplication::translate("RestoreSummary", "Copia restaurada: %1 (%2)").arg(backup, restored.centre());
    if (!restored.document.isEmpty())
        out << QCoreApplication::translate("RestoreSummary", "Documento: %1").arg(restored.document);
    out << QCoreApplication::translate("RestoreSummary", "Filas de cada tabla:");
    for (const auto &[table, rows] : restored.rows) {
        // A negative count is shown as text, not as a number such as -1.
        const QString count = rows < 0 ? QCoreApplication::translate("RestoreSummary", "no se ha podido leer")
                                       : QString::number(rows);
        // Each table line also names what the table holds, as centre_import::tableContents gives
        // it.
        out << QStringLiteral("    %1 (%2): %3").arg(table, centre_import::tableContents(table), count);
    }
    if (!kept.isEmpty())
        out << QCoreApplication::translate("RestoreSummary", "Copia de las tablas sustituidas: %1").arg(kept);
    return out;
}

QList<RunWarning> RestoreSummary::warnings() const { return {}; }

QJsonObject RestoreSummary::toJson() const
{
    QJsonObject rows;
    for (const auto &[table, count] : restored.rows)
        rows.insert(table, count < 0 ? QJsonValue() : QJsonValue(count));
    // An empty `kept` becomes null rather than an empty string, marking that no tables were
    // replaced.
    return {{QStringLiteral("restaurada"), backup},
            {QStringLiteral("centro"), restored.codi},
            {QStringLiteral("curso"), restored.any},
            {QStringLiteral("documento"), restored.document},
            {QStringLiteral("filas"), rows},
            {QStringLiteral("copia"), kept.isEmpty() ? QJsonValue() : QJsonValue(kept)}};
}
