#pragma once

#include <cstdint>

// Lets no file grow beyond `bytes` while it lives, so that a write fails
// midway even for root, whom permissions do not stop. Windows has no such
// limit for a process: there `available` is false, the limit does nothing,
// and the cases that need a write to fail midway are Linux's.
class FileSizeLimit {
public:
    static const bool available;

    explicit FileSizeLimit(std::uint64_t bytes);
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    ~FileSizeLimit();

private:
    std::uint64_t m_previous = 0;
    void (*m_previousHandler)(int) = nullptr;
};
