#include "ui/stock/stokkolonlari.h"

#include "ui/common/kolonlar.h"
#include "ui/common/simgeler.h"

namespace zi::ui {

using zi::grid::GridColumn;
using zi::grid::Presentation;

QList<GridColumn> StokKolonlari()
{
    const auto M = Presentation::Number;
    QList<GridColumn> l{
        Simgeli(Kolon("DURUM", "Durum", Acik, 1), DurumSimgeleri()),
        Simgeli(Kolon("DEPO2", "DEPO", Gizli, 1),
                {{QStringLiteral("VAR"), DurumSimgesi(1), QStringLiteral("Var")}}),
        SatirSayisi(Sarili(Kolon("OEM1", "Oem1", Gizli, 2))),
        Sarili(Kolon("OEM2", "Oem2", Gizli, 2)),
        Sarili(Kolon("OEM3", "Oem3", Gizli, 2)),
        Sarili(Kolon("BARKOD", "Barkod", Acik, 2)),
        Sarili(Kolon("ADI", "Açıklama", Acik, 3)),
        Sarili(Kolon("OEM4", "Oem4", Gizli, 2)),
        Kolon("STOK_STOKNO", "", HicSunulmaz, 1, M),
        Sarili(Kolon("FINISHKOD", "Finish Kod", Gizli, 2)),
        Sarili(Kolon("URETICIKODU", "Üretici Kod", Gizli, 2)),
        Simgeli(Kolon("RESIM", "Resim", Acik, 1), ResimSimgeleri()),
        Kolon("BARKOD_BARKODNO", "", HicSunulmaz, 1),
        Sarili(Kolon("DIGERADI", "Diğer Adı", Gizli, 3)),
        Kolon("DPKOD", "", HicSunulmaz, 2),
        Sarili(Kolon("OEMNO", "Oem No", Gizli, 2)),
        Sarili(Kolon("BIRIM", "Birim", Gizli, 1)),
        Sarili(Kolon("MARKA", "Marka", Acik, 2)),
        Sarili(Kolon("MODEL", "Model", Acik, 2)),
        Sarili(Kolon("ANAGRUP", "Ana Grup", Gizli, 2)),
        Sarili(Kolon("OZELKOD", "Özel Kod", Acik, 2)),
        Kolon("KALAN", "", HicSunulmaz, 1, M),
        Kolon("PKOD", "", HicSunulmaz, 1),
        Kolon("KDV", "", Gizli, 1, M),
        Kolon("ALINANSIPARIS", "", HicSunulmaz, 1, M),
        Kolon("VERILENSIPARIS", "", HicSunulmaz, 1, M),
        Kolon("LISTEFIYAT1", "Liste Fiyatı", Gizli, 2),
        Kolon("KAMPFIYAT", "Kampanyalı Fiyat", Gizli, 2),
        Sarili(Kolon("FIYAT", "Liste Fiyatı", Gizli, 2)),
        Simgeli(Kolon("Y", "Yeni", Acik, 1),
                {{0, QIcon(), QStringLiteral("Hayır")}, {1, EvetSimgesi(), QStringLiteral("Evet")}}),
        Simgeli(Kolon("K", "Kampanyalı", Acik, 1), KampanyaSimgeleri()),
        Ortali(Kolon("INDIRIMYAZI", "İndirim Oran", Acik, 2)),
        Sarili(Kolon("NETFIYAT", "Net Fiyatı", Gizli, 2)),
        Sarili(Kolon("KDVDAHIL", "KDV Dahil Fiyat", Acik, 3)),
    };
    GridColumn fiyat = Kolon("", FiyatBilgisiBasligi, Acik, 2, Presentation::OwnerDrawn);
    fiyat.searchable = false;
    l.append(fiyat);
    return l;
}

} // namespace zi::ui
