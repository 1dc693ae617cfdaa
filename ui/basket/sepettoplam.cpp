#include "ui/basket/sepettoplam.h"

#include "platform/dataset/dataset.h"
#include "ui/basket/satirhesabi.h"

namespace zi::ui {

SepetToplamlari SepetToplamHesapla(const zi::dataset::Dataset &sepet)
{
    SepetToplamlari t;
    const zi::dataset::Table &tablo = sepet.table();
    const int sec = tablo.columnIndex(u"SEC");
    if (sec < 0)
        return t;
    auto deger = [&tablo](int satir, int kolon) { return kolon < 0 ? 0.0 : tablo.toDouble(satir, kolon); };
    const int tutar = tablo.columnIndex(u"TUTAR");
    const int indirim = tablo.columnIndex(u"INDIRIMTUTAR");
    const int vergi = tablo.columnIndex(u"VERGITUTARI");
    for (int satir = 0; satir < tablo.rowCount(); ++satir) {
        if (tablo.isNull(satir, sec) || tablo.toDouble(satir, sec) != 1)
            continue;
        t.ara = IkiHaneYuvarla(t.ara + deger(satir, tutar));
        t.ind = IkiHaneYuvarla(t.ind + deger(satir, indirim));
        t.vergi = IkiHaneYuvarla(t.vergi + deger(satir, vergi));
    }
    t.net = IkiHaneYuvarla(t.ara - t.ind);
    t.genel = IkiHaneYuvarla(t.net + t.vergi);
    return t;
}

} // namespace zi::ui
