#pragma once

// A strict reader of our own for what libfreexl cannot check: it takes the
// "Workbook" stream out of a compound file by its FAT chains, splits it into
// records and decodes the shared string table, including texts that go on
// over several CONTINUE records (libfreexl 1.0.6 misreads those).

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtEndian>
#include <algorithm>
#include <optional>
#include <vector>

namespace biff {

inline quint16 u16(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}

inline quint32 u32(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

struct Record
{
    qsizetype start; // of the header, in the stream
    quint16 type;
    QByteArray data;
};

// Every record of the stream, or nothing when the stream ends inside one.
// Zero bytes at the end are the padding of a short stream.
inline std::optional<std::vector<Record>> records(const QByteArray &stream)
{
    std::vector<Record> out;
    qsizetype pos = 0;
    while (pos < stream.size()) {
        if (std::all_of(stream.begin() + pos, stream.end(), [](char c) { return c == 0; }))
            break;
        if (pos + 4 > stream.size())
            return std::nullopt;
        const quint16 type = u16(stream, pos);
        const quint16 size = u16(stream, pos + 2);
        if (pos + 4 + size > stream.size())
            return std::nullopt;
        out.push_back({pos, type, stream.mid(pos + 4, size)});
        pos += 4 + size;
    }
    return out;
}

// The named stream of a version-3 compound file; nothing when any chain or
// size does not add up.
inline std::optional<QByteArray> stream(const QByteArray &file, const QString &name)
{
    constexpr qsizetype Sector = 512;
    if (file.size() < Sector || !file.startsWith(QByteArray::fromHex("D0CF11E0A1B11AE1")) ||
        u16(file, 30) != 9)
        return std::nullopt;
    const qsizetype sectors = file.size() / Sector - 1;
    auto sector = [&](quint32 s) { return file.mid(Sector * (qsizetype(s) + 1), Sector); };

    std::vector<quint32> fatSectors;
    for (int i = 0; i < 109; ++i)
        fatSectors.push_back(u32(file, 76 + 4 * i));
    quint32 difat = u32(file, 68);
    for (quint32 n = u32(file, 72); n > 0; --n) {
        if (difat >= sectors)
            return std::nullopt;
        const QByteArray d = sector(difat);
        for (int i = 0; i < 127; ++i)
            fatSectors.push_back(u32(d, 4 * i));
        difat = u32(d, 508);
    }
    const quint32 fatCount = u32(file, 44);
    if (fatCount > fatSectors.size())
        return std::nullopt;
    std::vector<quint32> fat;
    for (quint32 i = 0; i < fatCount; ++i) {
        if (fatSectors[i] >= sectors)
            return std::nullopt;
        const QByteArray f = sector(fatSectors[i]);
        for (int e = 0; e < 128; ++e)
            fat.push_back(u32(f, 4 * e));
    }
    auto chain = [&](quint32 start) -> std::optional<QByteArray> {
        QByteArray out;
        for (quint32 s = start; s != 0xFFFFFFFE; s = fat[s]) {
            if (s >= sectors || s >= fat.size() || out.size() > file.size())
                return std::nullopt;
            out += sector(s);
        }
        return out;
    };
    const auto directory = chain(u32(file, 48));
    if (!directory)
        return std::nullopt;
    for (qsizetype at = 0; at + 128 <= directory->size(); at += 128) {
        const quint16 nameBytes = u16(*directory, at + 64);
        if (nameBytes < 2 || nameBytes > 64)
            continue;
        const QString entry = QString::fromUtf16(
            reinterpret_cast<const char16_t *>(directory->constData() + at), nameBytes / 2 - 1);
        if (entry != name || directory->at(at + 66) != 2)
            continue;
        const quint32 size = u32(*directory, at + 120);
        auto data = chain(u32(*directory, at + 116));
        if (!data || data->size() < size || data->size() - size >= Sector)
            return std::nullopt;
        data->truncate(size);
        return data;
    }
    return std::nullopt;
}

// The texts of the shared string table, decoded by the format's rules.
inline std::optional<QStringList> sharedStrings(const QByteArray &workbook)
{
    const auto recs = records(workbook);
    if (!recs)
        return std::nullopt;
    auto sst = std::find_if(recs->begin(), recs->end(), [](const Record &r) { return r.type == 0x00FC; });
    if (sst == recs->end() || sst->data.size() < 8)
        return std::nullopt;
    const quint32 unique = u32(sst->data, 4);
    auto rec = sst;
    qsizetype pos = 8;
    QStringList out;
    auto nextRecord = [&]() {
        ++rec;
        pos = 0;
        return rec != recs->end() && rec->type == 0x003C;
    };
    for (quint32 i = 0; i < unique; ++i) {
        if (pos == rec->data.size() && !nextRecord())
            return std::nullopt;
        if (pos + 3 > rec->data.size())
            return std::nullopt; // a header never straddles records
        qsizetype left = u16(rec->data, pos);
        quint8 flags = quint8(rec->data.at(pos + 2));
        if (flags & ~0x01)
            return std::nullopt; // we write neither rich text nor phonetic data
        pos += 3;
        QString text;
        while (left > 0) {
            if (pos == rec->data.size()) {
                if (!nextRecord() || rec->data.isEmpty())
                    return std::nullopt;
                flags = quint8(rec->data.at(0));
                pos = 1;
            }
            const qsizetype width = flags & 1 ? 2 : 1;
            const qsizetype n = std::min(left, (rec->data.size() - pos) / width);
            if (n == 0)
                return std::nullopt;
            for (qsizetype k = 0; k < n; ++k, pos += width)
                text += QChar(width == 2 ? u16(rec->data, pos) : quint8(rec->data.at(pos)));
            left -= n;
        }
        out.append(text);
    }
    if (pos != rec->data.size() || (rec + 1 != recs->end() && (rec + 1)->type == 0x003C))
        return std::nullopt; // bytes left over
    return out;
}

} // namespace biff
