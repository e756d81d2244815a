/*
 * Packs base and code pairs into one shared text. Each add appends the base and then the code, and
 * records an entry with the offset, both lengths and a table index. `at` slices them back out as
 * views. `append` merges a step's changes under a table name.
 */
#include "import/ShortCodeChanges.h"

ShortCodeChanges::ShortCodeChanges(std::initializer_list<std::pair<QString, QString>> changes)
{
    for (const auto &[base, code] : changes)
        add(base, code);
}

void ShortCodeChanges::add(QStringView base, QStringView code)
{
    add(base, code, 0);
}

void ShortCodeChanges::add(QStringView base, QStringView code, std::uint16_t table)
{
    // The code begins right after the base, at `at` + `baseSize`.
    m_entries.push_back({std::uint32_t(m_text.size()), std::uint16_t(base.size()), std::uint16_t(code.size()), table});
    m_text.append(base).append(code);
}

void ShortCodeChanges::append(const QString &table, ShortCodeChanges step)
{
    qsizetype tableIndex = m_tables.indexOf(table);
    if (tableIndex < 0) {
        tableIndex = m_tables.size();
        m_tables << table;
    }
    if (isEmpty()) {
        // The first step's changes are taken over where they are, not copied.
        m_text = std::move(step.m_text);
        m_entries = std::move(step.m_entries);
        // A step's entries carry index 0, the empty name m_tables starts with, so they are
        // retagged.
        for (Entry &entry : m_entries)
            entry.table = std::uint16_t(tableIndex);
        return;
    }
    m_text.reserve(m_text.size() + step.m_text.size());
    m_entries.reserve(m_entries.size() + step.m_entries.size());
    // Later steps are copied change by change because their offsets count from the step's own
    // text. `add` rebases them onto the end of m_text.
    for (qsizetype i = 0; i < step.size(); ++i) {
        const Change change = step.at(i);
        add(change.base, change.code, std::uint16_t(tableIndex));
    }
}

QList<QPair<QString, qsizetype>> ShortCodeChanges::countsByTable() const
{
    // With tables {"", PROFT, AULAT} and entries tagged 1, 1, 2, the result is [(PROFT, 2),
    // (AULAT, 1)]. Tables with no entries are left out.
    std::vector<qsizetype> counts(std::size_t(m_tables.size()), 0);
    for (const Entry &entry : m_entries)
        ++counts[entry.table];
    QList<QPair<QString, qsizetype>> out;
    for (qsizetype t = 0; t < m_tables.size(); ++t)
        if (counts[std::size_t(t)] > 0)
            out.append({m_tables[t], counts[std::size_t(t)]});
    return out;
}

ShortCodeChanges::Change ShortCodeChanges::at(qsizetype i) const
{
    // `i` must lie in [0, size()).
    const Entry &entry = m_entries[std::size_t(i)];
    const QStringView text(m_text);
    return {m_tables[entry.table], text.sliced(entry.at, entry.baseSize),
            text.sliced(entry.at + entry.baseSize, entry.codeSize)};
}
