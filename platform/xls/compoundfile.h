#pragma once

// The compound file ("structured storage", version 3 with 512-byte sectors)
// that holds an .xls workbook as its one stream.

#include <QByteArray>
#include <QString>

class QIODevice;

namespace xls {

// Largest stream this writer puts in a compound file.
inline constexpr qint64 MaxStreamSize = 0x7FFFFFFF - 0x1000000;

// Writes a compound file with one stream, streamName, holding data. Streams
// shorter than the 4096-byte mini-stream cutoff are padded with zeros up to
// it, so every stream lives in regular sectors. False, with *error set, when
// the device fails or the stream is too large.
bool writeCompoundFile(QIODevice &out, const QString &streamName, const QByteArray &data, QString *error);

} // namespace xls
