/*
 * No per-process file size limit here: construction and destruction do nothing.
 */
#include "tests/support/FileSizeLimit.h"

const bool FileSizeLimit::available = false;

FileSizeLimit::FileSizeLimit(std::uint64_t) {}

FileSizeLimit::~FileSizeLimit() = default;
