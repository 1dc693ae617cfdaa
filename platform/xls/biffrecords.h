#pragma once

// Building blocks of a BIFF8 stream: little-endian fields, records and the
// string forms records carry.

#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <cstring>

namespace xls {

// Largest payload of one record; longer data goes on in CONTINUE records.
inline constexpr int MaxRecordData = 8224;

namespace record {
inline constexpr quint16 Bof = 0x0809;
inline constexpr quint16 Eof = 0x000A;
inline constexpr quint16 Codepage = 0x0042;
inline constexpr quint16 WindowProtect = 0x0019;
inline constexpr quint16 Protect = 0x0012;
inline constexpr quint16 Password = 0x0013;
inline constexpr quint16 Backup = 0x0040;
inline constexpr quint16 HideObj = 0x008D;
inline constexpr quint16 Window1 = 0x003D;
inline constexpr quint16 DateMode = 0x0022;
inline constexpr quint16 Precision = 0x000E;
inline constexpr quint16 BookBool = 0x00DA;
inline constexpr quint16 Font = 0x0031;
inline constexpr quint16 Format = 0x041E;
inline constexpr quint16 Xf = 0x00E0;
inline constexpr quint16 Style = 0x0293;
inline constexpr quint16 UsesElfs = 0x0160;
inline constexpr quint16 BoundSheet = 0x0085;
inline constexpr quint16 Sst = 0x00FC;
inline constexpr quint16 Continue = 0x003C;
inline constexpr quint16 ExtSst = 0x00FF;
inline constexpr quint16 DefColWidth = 0x0055;
inline constexpr quint16 ColInfo = 0x007D;
inline constexpr quint16 Dimensions = 0x0200;
inline constexpr quint16 Row = 0x0208;
inline constexpr quint16 LabelSst = 0x00FD;
inline constexpr quint16 Number = 0x0203;
inline constexpr quint16 Window2 = 0x023E;
} // namespace record

// Little-endian fields, each handed to the writer's put(data, size).
template<class Writer>
class FieldWriter
{
public:
    Writer &u16(quint16 v) { return raw(qToLittleEndian(v)); }
    Writer &u32(quint32 v) { return raw(qToLittleEndian(v)); }
    Writer &f64(double v)
    {
        quint64 bits;
        std::memcpy(&bits, &v, sizeof bits);
        return raw(qToLittleEndian(bits));
    }

private:
    template<typename T>
    Writer &raw(T v)
    {
        auto &writer = static_cast<Writer &>(*this);
        writer.put(reinterpret_cast<const char *>(&v), qsizetype(sizeof v));
        return writer;
    }
};

// Appends little-endian fields to a byte array.
class Bytes : public FieldWriter<Bytes>
{
public:
    explicit Bytes(QByteArray &out)
        : m_out(out)
    {}

    Bytes &u8(quint8 v)
    {
        m_out.append(char(v));
        return *this;
    }
    Bytes &zeros(qsizetype n)
    {
        m_out.append(n, '\0');
        return *this;
    }
    void put(const char *data, qsizetype size) { m_out.append(data, size); }

private:
    QByteArray &m_out;
};

// Appends one record (header and payload) to the stream; payload at most MaxRecordData bytes.
void appendRecord(QByteArray &stream, quint16 type, const QByteArray &payload);

// Whether every character fits the one-byte ("compressed") string form.
bool fitsOneByte(const QString &text);

// Appends the characters of text in the one-byte or the two-byte form.
void appendCharacters(QByteArray &out, QStringView text, bool oneByte);

// String with an 8-bit length (sheet and font names), at most 255 characters.
void appendShortString(QByteArray &out, const QString &text);

// String with a 16-bit length (number formats).
void appendString(QByteArray &out, const QString &text);

// Cuts text to at most max UTF-16 units without splitting a surrogate pair,
// and replaces lone surrogates, which readers cannot convert, by U+FFFD.
QString cleanText(const QString &text, int max);

} // namespace xls
