// The answer decoder reads whatever the network gives it. The first byte picks
// what the caller expects (as a method signature would); the rest is the frame
// stream. Any input must end in values or an Error, never a crash or a hang.

#include "platform/dataset/table.h"
#include "platform/protocol/answer.h"
#include "platform/protocol/frame.h"
#include "platform/protocol/rpcerror.h"

#include <cstddef>
#include <cstdint>
#include <vector>

using namespace zi::rpc;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    static const std::vector<std::vector<Expect>> signatures{
        {},
        {Expect::Table},
        {Expect::Int64, Expect::Stream},
        {Expect::Object},
        {Expect::String},
        {Expect::Int32, Expect::Int32, Expect::Boolean, Expect::Double},
        {Expect::Int64, Expect::String, Expect::Stream},
        {Expect::Int64, Expect::Array},
        {Expect::String, Expect::Object, Expect::Int32, Expect::Table, Expect::Object},
    };
    const auto &expected = signatures[data[0] % signatures.size()];
    const QByteArrayView payload(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    try {
        std::vector<Value> values = decodeAnswer(payload, expected);
        for (const Value &v : values) {
            if (v.kind() == ValueKind::Table)
                (void)v.tableData()->memoryUsage();
            // A data object is the server's own text, never a re-written one.
            if (v.kind() == ValueKind::Object && !payload.contains(QByteArrayView(v.json())))
                __builtin_trap();
        }
    } catch (const Error &) {
    }

    // The same bytes as a stream of frames, cut at a small limit.
    try {
        FrameBuffer frames(4096);
        frames.append(payload);
        while (auto frame = frames.takeFrame())
            (void)frame->size();
    } catch (const Error &) {
    }
    return 0;
}
