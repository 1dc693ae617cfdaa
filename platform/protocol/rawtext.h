#pragma once

// A value's own text in an answer read on demand, as the sender wrote it.
// simdjson's on-demand front end runs a value's text up to the next token;
// these give it without the blanks before that token.

#include <simdjson.h>
#include <string_view>

namespace zi::rpc::rawtext {

std::string_view withoutTrailingBlanks(std::string_view text);

// The text of any value (the value is consumed).
std::string_view valueText(simdjson::ondemand::value &value);

// The text of an object value, once every value in it has been checked to be
// sound JSON; throws simdjson_error otherwise. Nothing is converted: an
// integer beyond 64 bits is sound, though the parser reads it only as a double.
std::string_view checkedObjectText(simdjson::ondemand::value &value);

} // namespace zi::rpc::rawtext
