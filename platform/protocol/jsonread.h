#pragma once

// Helpers shared by the decoders. They use simdjson's DOM front end, which picks
// the fastest kernel for this processor at run time; every simdjson failure is
// turned into our Error so callers see one type.

#include "platform/protocol/rpcerror.h"

#include <QByteArrayView>
#include <QString>
#include <simdjson.h>
#include <string_view>

namespace zi::rpc::jsonread {

[[noreturn]] inline void fail(const QString &text)
{
    throw Error(Error::Kind::Protocol, text);
}

inline QString toQString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// Runs a decoder, mapping simdjson's own failures to a protocol error.
template<class F>
auto guarded(F &&decode) -> decltype(decode())
{
    try {
        return decode();
    } catch (const simdjson::simdjson_error &e) {
        fail(QStringLiteral("Gelen ileti okunamadı: %1").arg(QString::fromUtf8(e.what())));
    }
}

inline QString typeName(simdjson::dom::element_type t)
{
    using T = simdjson::dom::element_type;
    switch (t) {
    case T::ARRAY:
        return QStringLiteral("JSON dizisi");
    case T::OBJECT:
        return QStringLiteral("JSON nesnesi");
    case T::INT64:
    case T::UINT64:
    case T::DOUBLE:
        return QStringLiteral("sayı");
    case T::STRING:
        return QStringLiteral("metin");
    case T::BOOL:
        return QStringLiteral("mantıksal değer");
    case T::NULL_VALUE:
        return QStringLiteral("null");
    }
    return QStringLiteral("?");
}

// The JSON text of an element, as short as it can be written.
inline QByteArray jsonText(simdjson::dom::element e)
{
    const std::string text = simdjson::minify(e);
    return QByteArray(text.data(), qsizetype(text.size()));
}

// The key of the first member of an object's JSON text, when it is a plain
// key without escapes; empty otherwise. Enough to check that a caller's text
// is an object before it is put into an answer.
std::string_view firstKey(std::string_view objectJson);

} // namespace zi::rpc::jsonread
