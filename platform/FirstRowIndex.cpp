#include "platform/FirstRowIndex.h"

#include <algorithm>
#include <bit>

namespace dbf {

KeyPositions::KeyPositions(qsizetype expectedKeys)
    : m_slots(std::bit_ceil(std::size_t(std::max<qsizetype>(16, 2 * expectedKeys))))
{
    m_keys.reserve(std::size_t(expectedKeys));
}

qsizetype KeyPositions::find(QStringView key) const
{
    return m_slots[slotOf(key, hashOf(key))].position;
}

bool KeyPositions::add(const QString &key)
{
    const std::uint32_t hash = hashOf(key);
    std::size_t at = slotOf(key, hash);
    if (m_slots[at].position >= 0)
        return false;
    if (2 * (m_keys.size() + 1) > m_slots.size()) {
        grow();
        at = slotOf(key, hash);
    }
    m_slots[at] = {hash, size()};
    m_keys.push_back(key);
    return true;
}

// FNV-1a over the UTF-16 units.
std::uint32_t KeyPositions::hashOf(QStringView key)
{
    std::uint32_t hash = 2166136261u;
    for (const QChar c : key)
        hash = (hash ^ c.unicode()) * 16777619u;
    return hash;
}

std::size_t KeyPositions::slotOf(QStringView key, std::uint32_t hash) const
{
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot &slot = m_slots[at];
        if (slot.position < 0)
            return at;
        const QString &held = m_keys[std::size_t(slot.position)];
        if (slot.hash == hash && held.size() == key.size() && std::equal(key.cbegin(), key.cend(), held.cbegin()))
            return at;
    }
}

void KeyPositions::grow()
{
    std::vector<Slot> earlier = std::move(m_slots);
    m_slots.assign(2 * earlier.size(), Slot{});
    const std::size_t mask = m_slots.size() - 1;
    for (const Slot &slot : earlier) {
        if (slot.position < 0)
            continue;
        std::size_t at = slot.hash & mask;
        while (m_slots[at].position >= 0)
            at = (at + 1) & mask;
        m_slots[at] = slot;
    }
}

} // namespace dbf
