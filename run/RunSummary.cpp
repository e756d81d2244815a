/*
 * Builds the text shared by every run summary: the finished message, the details, and lists cut to
 * shownEntries entries plus a count of the rest.
 */
#include "run/RunSummary.h"

#include <QCoreApplication>

QString RunSummary::warningPrefix() { return QCoreApplication::translate("RunSummary", "Aviso: "); }

QString RunSummary::finishedText() const
{
    const qsizetype count = warnings().size();
    if (count == 0)
        return QCoreApplication::translate("RunSummary", "Proceso finalizado");
    if (count == 1)
        return QCoreApplication::translate("RunSummary", "Proceso finalizado con 1 aviso");
    return QCoreApplication::translate("RunSummary", "Proceso finalizado con %1 avisos").arg(count);
}

QStringList RunSummary::details() const
{
    QStringList out;
    for (const RunWarning &warning : warnings())
        out << warningPrefix() + warning.text;
    return out + lines();
}

namespace {

// The first entries of `count`, and then one saying how many were left out.
QStringList firstOf(const QStringList &first, qsizetype count)
{
    QStringList shown = first.mid(0, RunSummary::shownEntries);
    // With 25 entries, 20 are shown and then "… y 5 más"; with 20 or fewer, nothing is added.
    if (count > shown.size())
        shown << QCoreApplication::translate("RunSummary", "… y %1 más").arg(count - shown.size());
    return shown;
}

} // namespace

QStringList RunSummary::firstEntries(const QStringList &entries)
{
    return firstOf(entries, entries.size());
}

QStringList RunSummary::listed(const QStringList &entries)
{
    return listed(entries.mid(0, shownEntries), entries.size());
}

// The caller gives only the first entries and the total, so a long list need not be built: 20
// entries of 100 give 20 lines and "… y 80 más", each indented by four spaces.
QStringList RunSummary::listed(const QStringList &first, qsizetype count)
{
    QStringList lines;
    for (const QString &entry : firstOf(first, count))
        lines << QStringLiteral("    ") + entry;
    return lines;
}
