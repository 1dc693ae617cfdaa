#include "platform/xls/biffrecords.h"

#include <QtGlobal>

namespace xls {

void appendRecord(QByteArray &stream, quint16 type, const QByteArray &payload)
{
    Q_ASSERT(payload.size() <= MaxRecordData);
    Bytes(stream).u16(type).u16(quint16(payload.size()));
    stream.append(payload);
}

bool fitsOneByte(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}

void appendCharacters(QByteArray &out, QStringView text, bool oneByte)
{
    if (oneByte) {
        const qsizetype start = out.size();
        out.resize(start + text.size());
        char *p = out.data() + start;
        for (const QChar c : text)
            *p++ = char(c.unicode());
        return;
    }
    const qsizetype start = out.size();
    out.resize(start + 2 * text.size());
    char *p = out.data() + start;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        *p++ = char(u & 0xFF);
        *p++ = char(u >> 8);
    }
}

void appendShortString(QByteArray &out, const QString &text)
{
    const QString s = cleanText(text, 255);
    const bool oneByte = fitsOneByte(s);
    Bytes(out).u8(quint8(s.size())).u8(oneByte ? 0 : 1);
    appendCharacters(out, s, oneByte);
}

void appendString(QByteArray &out, const QString &text)
{
    const QString s = cleanText(text, 32767);
    const bool oneByte = fitsOneByte(s);
    Bytes(out).u16(quint16(s.size())).u8(oneByte ? 0 : 1);
    appendCharacters(out, s, oneByte);
}

QString cleanText(const QString &text, int max)
{
    qsizetype length = qMin<qsizetype>(text.size(), max);
    if (length > 0 && length < text.size() && text.at(length - 1).isHighSurrogate() &&
        text.at(length).isLowSurrogate())
        --length;
    QString s = text.left(length);
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c.isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            s[i] = QChar::ReplacementCharacter;
    }
    return s;
}

} // namespace xls
