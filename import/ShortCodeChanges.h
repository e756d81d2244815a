#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

// The short codes that had to differ from their base, because the base was
// taken or longer than the code field, in the order they were given. A large
// centre changes tens of thousands of codes, and the summary keeps them all
// for the command line's JSON: they are held as one text with the positions
// of each part, not as texts of their own.
class ShortCodeChanges {
public:
    struct Change {
        QStringView table; // ASIGNOMT, PROFT, AULAT or GRUPOST; empty while a step gives them
        QStringView base;
        QStringView code;
    };

    ShortCodeChanges() = default;
    // Changes of no table yet, base and code each.
    ShortCodeChanges(std::initializer_list<std::pair<QString, QString>> changes);

    void add(QStringView base, QStringView code);
    // Takes over a step's changes as those of `table`, after the ones held.
    void append(const QString &table, ShortCodeChanges step);

    qsizetype size() const { return qsizetype(m_entries.size()); }
    // How many each table has, in the order the tables were first given.
    QList<QPair<QString, qsizetype>> countsByTable() const;
    bool isEmpty() const { return m_entries.empty(); }
    // Valid while the list is not changed.
    Change at(qsizetype i) const;

private:
    struct Entry {
        std::uint32_t at;        // where the base begins in m_text; the code follows it
        std::uint16_t baseSize;
        std::uint16_t codeSize;
        std::uint16_t table;     // in m_tables
    };
    void add(QStringView base, QStringView code, std::uint16_t table);

    QString m_text;
    std::vector<Entry> m_entries;
    QStringList m_tables{QString()};
};
