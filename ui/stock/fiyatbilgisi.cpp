#include "ui/stock/fiyatbilgisi.h"

#include "platform/dataset/dataset.h"
#include "platform/grid/celldelegate.h"
#include "server/shared/para.h"

#include <QPainter>

namespace zi::ui {

QString FiyatBilgisiMetni(double liste, double kampanya, double net, double kdvli, bool kampanyaGorur,
                          const QLocale &yerel)
{
    const QString satirSonu = QStringLiteral("\r\n");
    QString metin = QStringLiteral("Liste Fiyatı: ") + ParaBicimle(liste, yerel) + satirSonu;
    if (kampanyaGorur && kampanya > 0)
        metin += QStringLiteral("Kampanyalı Fiyat: ") + ParaBicimle(kampanya, yerel) + satirSonu;
    metin += QStringLiteral("NetFiyat: ") + ParaBicimle(net, yerel) + satirSonu;
    metin += QStringLiteral("KDV li Fiyat: ") + ParaBicimle(kdvli, yerel) + satirSonu;
    return metin;
}

QString FiyatBilgisiMetni(const zi::dataset::Dataset &stok, int satir, bool kampanyaGorur)
{
    auto oku = [&](QStringView alan) {
        const int f = stok.fieldIndex(alan);
        return f < 0 ? 0.0 : stok.table().toDouble(satir, f);
    };
    return FiyatBilgisiMetni(oku(u"LISTEFIYAT1"), oku(u"KAMPFIYAT"), oku(u"NETFIYAT"), oku(u"KDVDAHIL"),
                             kampanyaGorur);
}

void FiyatBilgisiCiz(const zi::grid::CellPaint &hucre, const QString &metin)
{
    QPainter &p = *hucre.painter;
    p.save();
    p.fillRect(hucre.rect, hucre.background);
    p.setPen(hucre.foreground);
    // The line breaks of the text end its lines; the one after the last line adds none.
    QString satirlar = metin;
    satirlar.remove(QLatin1Char('\r'));
    if (satirlar.endsWith(QLatin1Char('\n')))
        satirlar.chop(1);
    p.drawText(hucre.rect.adjusted(10, 0, -10, 0), Qt::AlignRight | Qt::AlignVCenter | Qt::TextWordWrap,
               satirlar);
    p.restore();
}

} // namespace zi::ui
