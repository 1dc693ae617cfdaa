#include "platform/protocol/jsonwrite.h"

#include "platform/protocol/rpcerror.h"

#include <charconv>
#include <cmath>
#include <simdjson.h>

namespace zi::rpc::json {

void appendInt(QByteArray &out, std::int64_t value)
{
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, r.ptr - buf);
}

void appendDouble(QByteArray &out, double value)
{
    if (!std::isfinite(value))
        throw Error(Error::Kind::Usage, QStringLiteral("Sonlu olmayan bir sayı gönderilemez."));
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, r.ptr - buf);
}

void appendBool(QByteArray &out, bool value)
{
    out.append(value ? "true" : "false");
}

void appendNull(QByteArray &out)
{
    out.append("null");
}

namespace {

void appendEscaped(QByteArray &out, const char *p, qsizetype n)
{
    static const char hex[] = "0123456789abcdef";
    out.reserve(out.size() + n + 2);
    out.append('"');
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(p[i]);
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        out.append(p + runStart, i - runStart);
        runStart = i + 1;
        switch (c) {
        case '"':
            out.append("\\\"");
            break;
        case '\\':
            out.append("\\\\");
            break;
        case '\n':
            out.append("\\n");
            break;
        case '\r':
            out.append("\\r");
            break;
        case '\t':
            out.append("\\t");
            break;
        default: {
            const char esc[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 15]};
            out.append(esc, 6);
        }
        }
    }
    out.append(p + runStart, n - runStart);
    out.append('"');
}

} // namespace

void appendString(QByteArray &out, QStringView text)
{
    const QByteArray utf8 = text.toUtf8();
    appendEscaped(out, utf8.constData(), utf8.size());
}

void appendUtf8String(QByteArray &out, QByteArrayView utf8)
{
    if (!simdjson::validate_utf8(utf8.data(), size_t(utf8.size())))
        throw Error(Error::Kind::Usage, QStringLiteral("Gönderilecek metin geçerli UTF-8 değil."));
    appendEscaped(out, utf8.data(), utf8.size());
}

void appendBase64String(QByteArray &out, QByteArrayView bytes)
{
    out.append('"');
    out.append(QByteArray::fromRawData(bytes.data(), bytes.size()).toBase64());
    out.append('"');
}

} // namespace zi::rpc::json
