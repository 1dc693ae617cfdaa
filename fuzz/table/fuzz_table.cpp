// The table decoder on its own: a decoded table must be whole (every row as
// long as the column list) and readable cell by cell.

#include "platform/dataset/table.h"
#include "platform/protocol/answer.h"
#include "platform/protocol/rpcerror.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace zi::rpc;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    try {
        const zi::dataset::Table table =
            decodeTable(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
        for (int r = 0; r < table.rowCount(); ++r)
            for (int c = 0; c < table.columnCount(); ++c)
                if (!table.isNull(r, c) && !table.value(r, c).isValid())
                    std::abort();
    } catch (const Error &) {
    }
    return 0;
}
