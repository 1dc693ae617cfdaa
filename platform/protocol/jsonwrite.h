#pragma once

// Appending JSON text. Our own writer: the number text and the escaping are
// part of what the other side reads back, so they are fixed here.

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>
#include <cstdint>

namespace zi::rpc::json {

void appendInt(QByteArray &out, std::int64_t value);
// The shortest text that reads back to the same double. Throws Error (Usage)
// for NaN and infinities, which JSON cannot carry.
void appendDouble(QByteArray &out, double value);
void appendBool(QByteArray &out, bool value);
void appendNull(QByteArray &out);
void appendString(QByteArray &out, QStringView text);
// UTF-8 text; throws Error (Usage) when it is not valid UTF-8, so that a bad
// byte from storage fails here and not on the other side.
void appendUtf8String(QByteArray &out, QByteArrayView utf8);
void appendBase64String(QByteArray &out, QByteArrayView bytes);

} // namespace zi::rpc::json
