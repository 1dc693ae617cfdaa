#include "ui/newitems/yenikolonlari.h"

#include "ui/common/kolonlar.h"
#include "ui/common/simgeler.h"

namespace zi::ui {

using zi::grid::GridColumn;
using zi::grid::Presentation;

QList<GridColumn> YenilerKolonlari()
{
    const auto M = Presentation::Number;
    QList<GridColumn> l = StokBasKolonlari();
    l += StokOrtaKolonlari();
    l += {
        Kolon("FIYAT", "Liste Fiyatı2", Gizli, 2, M),
        Simgeli(Kolon("K", "Kampanyalı", Acik, 1), KampanyaSimgeleri()),
        Kolon("LISTEFIYAT1", "Liste Fiyatı", Acik, 2, M),
        Kolon("KAMPFIYAT", "Kampanyalı Fiyatı", Acik, 2, M),
        Ortali(Kolon("INDIRIMYAZI", "Indirim Oran", Acik, 2)),
        Kolon("INDIRIM", "İndirim Oran", HicSunulmaz, 1, M),
        Kolon("NETFIYAT", "Net Fiyatı", Acik, 2, M),
        Kolon("KDVDAHIL", "KDV Dahil Fiyat", Acik, 2, M),
    };
    return l;
}

QList<GridColumn> KampanyaliKolonlari()
{
    const auto M = Presentation::Number;
    QList<GridColumn> l = StokBasKolonlari();
    l.append(Simgeli(Kolon("RESIM", "Resim", Acik, 1), ResimSimgeleri()));
    l += StokOrtaKolonlari();
    l += {
        Kolon("ESKIFIYAT", "Liste Fiyatı", Acik, 2, M),
        Kolon("FIYAT", "Kampanyalı Fiyatı", Acik, 2, M),
        Simgeli(Kolon("Y", "Yeni", Acik, 1),
                {{0, HayirSimgesi(), QStringLiteral("Hayır")}, {1, EvetSimgesi(), QStringLiteral("Evet")}}),
        Simgeli(Kolon("K", "Kampanyalı", Acik, 1),
                {{0, HayirSimgesi(), QString()}, {1, KampanyaSimgesi(), QStringLiteral("Evet")}}),
        Kolon("INDIRIM", "İndirim Oran", HicSunulmaz, 1, M),
        Kolon("INDIRIMYAZI", "İndirim Oran", Acik, 2),
        Kolon("NETFIYAT", "Net Fiyatı", Acik, 2, M),
        Kolon("KDVDAHIL", "KDV Dahil Fiyat", Acik, 2, M),
        Simgeli(Kolon("DURUM", "Durum", Acik, 1), DurumSimgeleri()),
    };
    // Every text cell of the campaign list wraps (and is centred vertically, as all cells are).
    for (GridColumn &c : l) {
        if (c.presentation == Presentation::Text)
            c.wrap = true;
    }
    return l;
}

} // namespace zi::ui
