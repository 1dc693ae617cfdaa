#include "platform/dataset/freshmemory.h"

#include <cstdint>
#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace zi::dataset {

void prefaultForWriting(void *data, std::size_t size)
{
#ifdef __linux__
#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23 // Linux 5.14; older kernels refuse it, which costs nothing
#endif
    // Below this, the faults cost less than the call.
    constexpr std::size_t kWorthFrom = 64 * 1024;
    if (size < kWorthFrom)
        return;
    static const auto page = std::uintptr_t(::sysconf(_SC_PAGESIZE));
    const auto from = (reinterpret_cast<std::uintptr_t>(data) + page - 1) & ~(page - 1);
    const auto to = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(page - 1);
    if (to > from)
        ::madvise(reinterpret_cast<void *>(from), to - from, MADV_POPULATE_WRITE);
#else
    (void)data;
    (void)size;
#endif
}

} // namespace zi::dataset
