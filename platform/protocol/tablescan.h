#pragma once

// A one-pass reader for the commonest large answer: one table and nothing
// else (a stock search, a reader or a data packet). It writes every cell
// straight from the answer's text into the table's columns, without a parse
// tree or an intermediate string, and so reads such an answer in about the
// time a JSON parser needs only to build its tree.
//
// It reads a narrow form: the one our writers produce, with blanks anywhere
// JSON allows them. Whatever else it meets (an error answer, an escape in a
// text, a blob column, a number it would have to round twice, a malformed
// row) it leaves to the general decoder by returning nothing, so it never
// accepts an answer that decoder refuses, nor reads one differently.

#include "platform/protocol/codec.h"

#include <cstddef>
#include <memory>

namespace zi::dataset {
class Table;
}

namespace zi::rpc {

// The table of an answer {"id":N,"values":[{"table":{"columns":[…],"rows":[…]}}]},
// when its number is `id` (any number, or none, for 0); null otherwise. A
// large table's columns are read by up to `threads` threads at once (0: as
// many as pay for the answer's size, 1: the calling thread alone).
std::shared_ptr<dataset::Table> scanTableAnswer(const char *data, std::size_t size, RequestId id,
                                                int threads = 0);

} // namespace zi::rpc
