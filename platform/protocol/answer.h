#pragma once

// Client side of an answer: the caller says which kind each position holds
// (from the method's signature), and the decoder checks it while it reads, in
// one pass, with tables going straight into the columnar table.

#include "platform/protocol/codec.h"
#include "platform/protocol/value.h"

#include <QByteArrayView>
#include <cstdint>
#include <span>
#include <vector>

namespace zi::dataset {
class Table;
}

namespace zi::rpc {

enum class Expect : std::uint8_t {
    String,
    Int32,
    Int64,
    Double,
    Boolean,
    Object, // a data object, or null; its text is handed on as the server wrote it
    Array,  // a JSON array, or null
    Stream, // bytes; null reads as no bytes
    Table,
};

// Throws Error (Server) with the server's own text for an error answer, and
// Error (Protocol) for malformed text, a value of the wrong kind, too few or
// too many values, or a malformed table.
//
// With a request number, the answer must carry that number: one without it,
// or with another, is a protocol failure (an error answer without a number
// means the server could not read the request, also a protocol failure). With
// 0 the number is not checked.
std::vector<Value> decodeAnswer(QByteArrayView payload, std::span<const Expect> expected, RequestId id = 0);

// Bytes that must be readable past the payload for decodeAnswerPadded.
inline constexpr std::size_t kAnswerPadding = 64;

// The same, on a buffer that can be read kAnswerPadding bytes past the
// payload; saves copying a large answer.
std::vector<Value> decodeAnswerPadded(const char *data, std::size_t size, std::span<const Expect> expected,
                                      RequestId id = 0);

// A table value on its own ({"table":{…}}); the table decoder that the answer
// decoder uses, exposed for tests and fuzzing.
dataset::Table decodeTable(QByteArrayView tableValue);

} // namespace zi::rpc
