#include "platform/xls/compoundfile.h"

#include "platform/xls/biffrecords.h"

#include <QIODevice>
#include <algorithm>

namespace xls {

namespace {

constexpr qint64 SectorSize = 512;
constexpr qint64 EntriesPerSector = SectorSize / 4;
constexpr qint64 HeaderFatSlots = 109; // FAT sector numbers the header holds
constexpr qint64 MiniStreamCutoff = 4096;

constexpr quint32 FreeSect = 0xFFFFFFFF;
constexpr quint32 EndOfChain = 0xFFFFFFFE;
constexpr quint32 FatSect = 0xFFFFFFFD;
constexpr quint32 DifSect = 0xFFFFFFFC;
constexpr quint32 NoStream = 0xFFFFFFFF;

// Where each part of the file goes, in sectors: FAT, then DIFAT, then the
// stream, then the directory.
struct Layout
{
    qint64 fatSectors = 1;
    qint64 difatSectors = 0;
    qint64 streamSectors = 0;

    qint64 firstStream() const { return fatSectors + difatSectors; }
    qint64 directory() const { return firstStream() + streamSectors; }
    qint64 total() const { return directory() + 1; }
};

Layout layoutFor(qint64 streamSize)
{
    Layout l;
    l.streamSectors = (streamSize + SectorSize - 1) / SectorSize;
    // The FAT also maps the FAT and DIFAT sectors, so grow until it fits.
    for (;;) {
        l.difatSectors = l.fatSectors > HeaderFatSlots
                             ? (l.fatSectors - HeaderFatSlots + EntriesPerSector - 2) / (EntriesPerSector - 1)
                             : 0;
        if (l.fatSectors * EntriesPerSector >= l.total())
            return l;
        ++l.fatSectors;
    }
}

QByteArray header(const Layout &l)
{
    QByteArray h;
    h.reserve(SectorSize);
    Bytes b(h);
    for (const quint8 c : {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1})
        b.u8(c);
    b.zeros(16);               // class id
    b.u16(0x003E).u16(0x0003); // minor, major version
    b.u16(0xFFFE);             // byte order: little-endian
    b.u16(9).u16(6);           // sector shift (512), mini sector shift (64)
    b.zeros(6);                // reserved
    b.u32(0);                  // directory sectors: always 0 in version 3
    b.u32(quint32(l.fatSectors));
    b.u32(quint32(l.directory()));
    b.u32(0); // transaction signature
    b.u32(quint32(MiniStreamCutoff));
    b.u32(EndOfChain).u32(0); // no mini FAT
    b.u32(l.difatSectors ? quint32(l.fatSectors) : EndOfChain);
    b.u32(quint32(l.difatSectors));
    for (qint64 i = 0; i < HeaderFatSlots; ++i)
        b.u32(i < l.fatSectors ? quint32(i) : FreeSect);
    return h;
}

QByteArray difat(const Layout &l)
{
    QByteArray d;
    d.reserve(l.difatSectors * SectorSize);
    Bytes b(d);
    qint64 fat = HeaderFatSlots;
    for (qint64 s = 0; s < l.difatSectors; ++s) {
        for (qint64 i = 0; i < EntriesPerSector - 1; ++i, ++fat)
            b.u32(fat < l.fatSectors ? quint32(fat) : FreeSect);
        b.u32(s + 1 < l.difatSectors ? quint32(l.fatSectors + s + 1) : EndOfChain);
    }
    return d;
}

QByteArray fat(const Layout &l)
{
    QByteArray f;
    f.reserve(l.fatSectors * SectorSize);
    Bytes b(f);
    for (qint64 i = 0; i < l.fatSectors; ++i)
        b.u32(FatSect);
    for (qint64 i = 0; i < l.difatSectors; ++i)
        b.u32(DifSect);
    for (qint64 i = 1; i < l.streamSectors; ++i)
        b.u32(quint32(l.firstStream() + i));
    b.u32(EndOfChain); // last stream sector
    b.u32(EndOfChain); // the directory's one sector
    while (f.size() < l.fatSectors * SectorSize)
        b.u32(FreeSect);
    return f;
}

void appendEntry(QByteArray &out, const QString &name, quint8 type, quint32 child, quint32 start,
                 quint32 size)
{
    Bytes b(out);
    const qsizetype begin = out.size();
    if (!name.isEmpty()) {
        appendCharacters(out, name.left(31), false);
        b.u16(0);
    }
    b.zeros(64 - (out.size() - begin));
    b.u16(name.isEmpty() ? 0 : quint16(2 * (name.left(31).size() + 1)));
    b.u8(type).u8(type ? 1 : 0);   // colour black (unused entries: 0); a one-node tree needs no balancing
    b.u32(NoStream).u32(NoStream); // left and right sibling
    b.u32(child);
    b.zeros(16 + 4 + 8 + 8);       // class id, state bits, creation and modification time
    b.u32(start).u32(size).u32(0); // start sector, size (64 bits)
}

QByteArray directory(const Layout &l, const QString &streamName, quint32 streamSize)
{
    QByteArray d;
    d.reserve(SectorSize);
    appendEntry(d, QStringLiteral("Root Entry"), 5, 1, EndOfChain, 0);
    appendEntry(d, streamName, 2, NoStream, quint32(l.firstStream()), streamSize);
    appendEntry(d, QString(), 0, NoStream, 0, 0);
    appendEntry(d, QString(), 0, NoStream, 0, 0);
    return d;
}

bool writeAll(QIODevice &out, const QByteArray &bytes)
{
    return out.write(bytes) == bytes.size();
}

} // namespace

bool writeCompoundFile(QIODevice &out, const QString &streamName, const QByteArray &data, QString *error)
{
    auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    if (data.size() > MaxStreamSize)
        return fail(QStringLiteral("Tablo Excel 97-2003 dosyası için çok büyük."));

    const qint64 streamSize = std::max<qint64>(data.size(), MiniStreamCutoff);
    const Layout l = layoutFor(streamSize);
    const qint64 padding = l.streamSectors * SectorSize - data.size();
    const bool ok = writeAll(out, header(l)) && writeAll(out, fat(l)) && writeAll(out, difat(l)) &&
                    writeAll(out, data) && writeAll(out, QByteArray(padding, '\0')) &&
                    writeAll(out, directory(l, streamName, quint32(streamSize)));
    if (!ok)
        return fail(out.errorString());
    return true;
}

} // namespace xls
