/*
 * Maps texts to the order they were first added. add hashes a key and probes from its slot to a
 * match or the first free slot. The slots are doubled before they would be less than half free.
 * The characters are copied into fixed blocks, and key() reads them back from their begin and
 * length.
 */
#include "platform/FirstRowIndex.h"

#include <algorithm>
#include <bit>

namespace dbf {

// The size is a power of two, so slotOf masks the hash instead of dividing: 100 expected keys give
// bit_ceil(200), which is 256 slots, and there are never fewer than 16.
KeyPositions::KeyPositions(qsizetype expectedKeys)
    : m_slots(std::bit_ceil(std::size_t(std::max<qsizetype>(16, 2 * expectedKeys))))
{
    m_begins.reserve(std::size_t(expectedKeys));
    m_sizes.reserve(std::size_t(expectedKeys));
}

qsizetype KeyPositions::find(QStringView key) const
{
    const Slot &slot = m_slots[slotOf(key, hashOf(key))];
    return slot.position == freeSlot ? -1 : qsizetype(slot.position);
}

bool KeyPositions::add(QStringView key)
{
    const std::uint32_t hash = hashOf(key);
    std::size_t at = slotOf(key, hash);
    if (m_slots[at].position != freeSlot)
        return false;
    // Growing first keeps at least half the slots free, so every probe meets a free slot. The slot
    // is found again because doubling moves it.
    if (2 * (m_sizes.size() + 1) > m_slots.size()) {
        grow();
        at = slotOf(key, hash);
    }
    m_slots[at] = {hash, std::uint32_t(m_sizes.size())};
    append(key);
    return true;
}

void KeyPositions::append(QStringView key)
{
    const std::size_t size = std::size_t(key.size());
    std::size_t used = m_end % blockSize;
    // With m_end at 16380 and a 10-unit key, 16380 + 10 passes the block's end, so a new block
    // starts and the last 4 units of the old one stay unused.
    if (m_end == m_blocks.size() * blockSize || used + size > blockSize) {
        // A new block, or blocks enough for a long key, held as one.
        const std::size_t blocks = std::max<std::size_t>(1, (size + blockSize - 1) / blockSize);
        m_storage.push_back(std::make_unique_for_overwrite<char16_t[]>(blocks * blockSize));
        for (std::size_t i = 0; i < blocks; ++i)
            m_blocks.push_back(m_storage.back().get() + i * blockSize);
        m_end = std::uint32_t((m_blocks.size() - blocks) * blockSize);
        used = 0;
    }
    std::copy_n(key.utf16(), size, m_blocks[m_end / blockSize] + used);
    m_begins.push_back(m_end);
    m_sizes.push_back(std::uint32_t(size));
    m_end += std::uint32_t(size);
}

QStringView KeyPositions::key(qsizetype position) const
{
    const std::uint32_t begin = m_begins[std::size_t(position)];
    return QStringView(m_blocks[begin / blockSize] + begin % blockSize, m_sizes[std::size_t(position)]);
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
        if (slot.position == freeSlot || (slot.hash == hash && key == this->key(slot.position)))
            return at;
    }
}

void KeyPositions::grow()
{
    std::vector<Slot> earlier = std::move(m_slots);
    m_slots.assign(2 * earlier.size(), Slot{});
    const std::size_t mask = m_slots.size() - 1;
    for (const Slot &slot : earlier) {
        if (slot.position == freeSlot)
            continue;
        std::size_t at = slot.hash & mask;
        // The keys are distinct, so each goes to the first free slot from its stored hash without
        // comparing texts.
        while (m_slots[at].position != freeSlot)
            at = (at + 1) & mask;
        m_slots[at] = slot;
    }
}

} // namespace dbf
