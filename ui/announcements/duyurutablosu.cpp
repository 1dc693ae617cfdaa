#include "ui/announcements/duyurutablosu.h"

#include "ui/announcements/duyururesmi.h"

namespace zi::ui {

QList<zi::dataset::ColumnInfo> DuyuruAlanlari()
{
    return {{QStringLiteral("duyuru"), zi::dataset::FieldType::Blob},
            {QStringLiteral("baslik"), zi::dataset::FieldType::String},
            {QStringLiteral("arama"), zi::dataset::FieldType::String}};
}

zi::dataset::Table DuyuruTablosu(const std::vector<DuyuruKaydi> &kayitlar)
{
    // The grid draws a picture 2 pixels inside its cell.
    const QSize hucre(kDuyuruResimGenisligi - 4, kDuyuruSatirYuksekligi - 4);
    zi::dataset::Table tablo(DuyuruAlanlari());
    tablo.reserve(int(kayitlar.size()));
    for (const DuyuruKaydi &k : kayitlar) {
        const QByteArray resim = k.resim.isEmpty() ? QByteArray() : HucreResmi(HexAkisaCevir(k.resim), hucre);
        tablo.beginRow();
        if (!resim.isEmpty())
            tablo.setBlob(0, resim);
        tablo.setString(1, k.baslik);
        tablo.setString(2, k.arama);
        tablo.endRow();
    }
    return tablo;
}

} // namespace zi::ui
