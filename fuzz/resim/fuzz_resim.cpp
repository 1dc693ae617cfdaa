// The picture control's decoding of an HTTP answer: the first line is the Content-Type header's value,
// the rest the body.
#include "ui/common/asyncresim.h"

#include <QByteArray>
#include <QImage>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray girdi(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const qsizetype satir = girdi.indexOf('\n');
    const QByteArray tur = satir < 0 ? girdi : girdi.left(satir);
    const QByteArray icerik = satir < 0 ? QByteArray() : girdi.mid(satir + 1);
    QImage resim;
    if (TAsyncResim::ResimYukle(tur, icerik, resim) && resim.isNull())
        __builtin_trap(); // success always leaves a picture
    return 0;
}
