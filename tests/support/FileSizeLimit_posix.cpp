/*
 * Lowers the soft RLIMIT_FSIZE to the given bytes while SIGXFSZ is ignored; the destructor puts
 * back both the old limit and the old handler.
 */
#include "tests/support/FileSizeLimit.h"

#include <sys/resource.h>

#include <csignal>

const bool FileSizeLimit::available = true;

FileSizeLimit::FileSizeLimit(std::uint64_t bytes)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    m_previous = limit.rlim_cur;
    // Ignored, a write past the limit fails with EFBIG instead of ending the process.
    m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    limit.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = rlim_t(m_previous);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, m_previousHandler);
}
