#pragma once

#include "platform/Dbf.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <memory>
#include <vector>

namespace dbf {

// Texts to their position in the order they were first added, searched in
// constant time. Look-ups run for every session of a timetable and every
// course of a centre, so a look-up must cost little: keys are hashed with a
// cheap hash (Qt's own resists chosen keys and cost as much as the rest of a
// session) into slots at least twice as many as the keys, searched from the
// key's slot onwards.
class KeyPositions {
public:
    explicit KeyPositions(qsizetype expectedKeys = 0);

    // The position of `key`, or -1 when it was never added.
    qsizetype find(QStringView key) const;
    // Gives `key` the next position; false when it already has one.
    bool add(QStringView key);
    qsizetype size() const { return qsizetype(m_sizes.size()); }
    // Valid until the next add.
    QStringView key(qsizetype position) const;

private:
    static constexpr std::uint32_t freeSlot = UINT32_MAX;
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t position = freeSlot;
    };
    static std::uint32_t hashOf(QStringView key);
    // The slot that holds `key`, or the free one where it would go.
    std::size_t slotOf(QStringView key, std::uint32_t hash) const;
    void grow();

    // The keys one after another in blocks of text, and where each begins
    // (block and place in it, as one number) and how long it is: a large
    // table has tens of thousands of short codes, and a text of their own
    // would cost each several times its characters. The blocks are never
    // moved, so that the text never stands twice in memory while it grows;
    // a key longer than a block has blocks of its own, held as one.
    static constexpr std::size_t blockSize = 16384;
    void append(QStringView key);
    std::vector<std::unique_ptr<char16_t[]>> m_storage;
    std::vector<char16_t *> m_blocks; // into m_storage, blockSize apart
    std::uint32_t m_end = 0;          // where the next key may begin
    std::vector<std::uint32_t> m_begins;
    std::vector<std::uint32_t> m_sizes;
    std::vector<Slot> m_slots; // a power of two in size
};

// For each text of one field of an open table, what `readRow` makes of the
// first row in record order that holds it, read in one pass: as a walk from
// the first row that stops at the first match (or a locate) would find it,
// without walking the table again for every look-up.
template <class Row>
class FirstRowIndex {
public:
    // An index of no rows.
    FirstRowIndex() = default;

    template <class ReadRow>
    FirstRowIndex(Table &table, const QString &keyField, ReadRow readRow)
        : m_keys(table.recordCount())
    {
        m_rows.reserve(std::size_t(table.recordCount()));
        for (table.first(); !table.eof(); table.next())
            add(table.asString(keyField), [&] { return readRow(table); });
    }

    // What the first row holding `key` gave; nullptr when no row holds it.
    const Row *find(QStringView key) const
    {
        const qsizetype at = m_keys.find(key);
        return at < 0 ? nullptr : &m_rows[std::size_t(at)];
    }

    // A row written after the index was read: it counts only for a key that
    // no earlier row holds.
    void addLater(const QString &key, const Row &row)
    {
        add(key, [&] { return row; });
    }

private:
    template <class MakeRow>
    void add(const QString &key, MakeRow makeRow)
    {
        if (m_keys.add(key))
            m_rows.push_back(makeRow());
    }

    KeyPositions m_keys;
    std::vector<Row> m_rows;
};

} // namespace dbf
