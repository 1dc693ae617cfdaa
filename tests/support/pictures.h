#pragma once
// The bytes of a picture of one colour in a given format ("PNG", "JPEG", "BMP"), as a web host or a
// dataset's picture field would hold them.
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>

namespace zi::test {

inline QByteArray pictureBytes(const char *format, QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace zi::test
