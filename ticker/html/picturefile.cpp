// Pictures named in ticker text are local files only when nobody handles
// them otherwise. The text comes from the order server, so the loader reads
// nothing but a plain file of bounded size holding a picture of bounded
// dimensions: no devices, pipes or sockets, no unbounded reads or
// allocations.

#include "ticker/html/simplehtml.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

bool LoadPictureFile(const QString &Path, QImage &Image)
{
    Image = QImage();
    if (Path.isEmpty() || Path.contains(QChar(0)))
        return false;
    const QFileInfo info(Path);
    if (!info.exists() || !info.isFile() || info.size() <= 0 || info.size() > kMaxPictureFileBytes)
        return false;
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Read at most the allowed size, whatever the file grew to since.
    QByteArray bytes = file.read(kMaxPictureFileBytes + 1);
    if (bytes.isEmpty() || bytes.size() > kMaxPictureFileBytes)
        return false;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxPictureSide || size.height() > kMaxPictureSide)
        return false;
    QImage picture;
    if (!reader.read(&picture) || picture.isNull() || picture.width() > kMaxPictureSide ||
        picture.height() > kMaxPictureSide)
        return false;
    Image = std::move(picture);
    return true;
}
