#pragma once

// Large buffers about to be filled. On this kind of machine a fault on every
// fresh page a first write touches costs far more than the write itself; the
// kernel can back a whole range at once instead.

#include <cstddef>

namespace zi::dataset {

// Backs the whole pages within [data, data + size) with writable memory now,
// when the system can; otherwise (or for a small range) does nothing. The
// bytes there are left as they are.
void prefaultForWriting(void *data, std::size_t size);

} // namespace zi::dataset
