#include "tests/support/FileSizeLimit.h"

const bool FileSizeLimit::available = false;

FileSizeLimit::FileSizeLimit(std::uint64_t bytes)
    : m_previous(bytes)
{
}

FileSizeLimit::~FileSizeLimit() = default;
