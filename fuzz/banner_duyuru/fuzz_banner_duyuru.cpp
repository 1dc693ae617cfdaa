// The pictures the server sends for the banners and the announcements. The first byte chooses the reader:
// 'G' the header and upper banners (GIF), 'B' the bottom banner (BMP), anything else the announcements,
// whose pictures come as hexadecimal text (the rest of the input, read as Latin-1 text).
#include "server/data/wiretext.h"
#include "ui/announcements/duyururesmi.h"
#include "ui/announcements/duyurutablosu.h"
#include "ui/announcements/ekranyukle.h"
#include "ui/startup/bannerlar.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

using namespace zi::ui;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray girdi(reinterpret_cast<const char *>(data) + 1, static_cast<qsizetype>(size - 1));
    switch (data[0]) {
    case 'G':
        if (const auto gif = GifCoz(girdi);
            gif && (gif->boyut.width() > kBannerEnUzunKenar || gif->boyut.height() > kBannerEnUzunKenar))
            __builtin_trap(); // a banner within the bounds, always
        break;
    case 'B':
        if (const auto bmp = BmpCoz(girdi); bmp && (bmp->isNull() || bmp->height() > kBantEnYuksek))
            __builtin_trap();
        break;
    default: {
        const WireText metin(QString::fromLatin1(girdi));
        EkranResmiCoz(metin);
        try {
            const zi::dataset::Table t = DuyuruTablosu({{metin, QString(), QString()}});
            if (t.rowCount() != 1)
                __builtin_trap(); // one announcement, one row
        } catch (const DuyuruResmiHatasi &) {
        }
        break;
    }
    }
    return 0;
}
