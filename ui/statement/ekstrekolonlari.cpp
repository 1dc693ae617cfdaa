#include "ui/statement/ekstrekolonlari.h"

#include "ui/common/kolonlar.h"

namespace zi::ui {

using zi::grid::GridColumn;
using zi::grid::Presentation;
using zi::grid::Summary;

namespace {

GridColumn Toplamli(GridColumn c)
{
    c.footer = Summary::Sum;
    return c;
}

} // namespace

QList<GridColumn> EkstreKolonlari()
{
    const auto M = Presentation::Number;
    return {
        Kolon("CARINO", "", HicSunulmaz, 1),
        Kolon("TARIH", "Tarih", Acik, 1),
        Kolon("TURADI", "Tür Adı", Acik, 2),
        Kolon("EVRAK", "Evrak No", Acik, 1),
        Toplamli(Kolon("BORC", "Borç", Acik, 1, M)),
        Toplamli(Kolon("ALACAK", "Alacak", Acik, 1, M)),
        Kolon("KUR", "Kur", Acik, 1),
        Kolon("BAKIYE", "Bakiye", Acik, 1, M),
        Ortali(Kolon("D", "D", Acik, 1)),
        Kolon("IDNO", "", HicSunulmaz, 1),
        Kolon("ACIKLAMA", "Açıklama", Acik, 3),
    };
}

QList<GridColumn> FaturaKolonlari()
{
    const auto M = Presentation::Number;
    QList<GridColumn> l = {
        SatirSayisi(Kolon("OEMNO", "Oem No", Acik, 1)),
        Kolon("STOKADI", "Açıklama", Acik, 1),
        Kolon("FINISHKOD", "Finish Kod", Acik, 1),
        Kolon("MARKA", "Marka", Acik, 1),
        Kolon("MODEL", "Model", Acik, 1),
        Kolon("ANAGRUP", "Ana Grup", Acik, 1),
        Kolon("BIRIM", "Birim", Acik, 1),
        Toplamli(Kolon("STOKHAR_MIKTAR", "Miktar", Acik, 1, M)),
        Kolon("STOKHAR_TLBIRIMFIYATI", "Birim Fiyat", Acik, 1, M),
        Kolon("STOKHAR_TLTUTAR", "Tutar", Acik, 1, M),
        Kolon("STOKHAR_INDIRIM1", "%İnd1 ", Acik, 1, M),
        Kolon("STOKHAR_INDIRIM2", "%İnd2", Acik, 1, M),
        Kolon("KDV", "Kdv", Acik, 1, M),
        Kolon("STOKHAR_TOPLAMINDIRIM", "İndirim Tutarı", Acik, 1, M),
        Kolon("STOKHAR_TOPLAMMASRAF", "Masraf Toplamı", Acik, 1, M),
        Kolon("STOKHAR_NETTLBIRIMFIYATI", "Net Birim Fiyat", Acik, 1, M),
        Kolon("STOKHAR_NETTLTUTAR", "Net Tutar", Acik, 1, M),
        Kolon("OZELKOD", "Özel Kod", Gizli, 1),
        Kolon("BARKOD", "Barkod", Gizli, 1),
        Kolon("STOKHAR_HAREKETTARIHI", "Tarih", Gizli, 1),
        Kolon("STOKHAR_HAREKETTIPI2", "Türü", Gizli, 1),
        Kolon("EVRAKNO", "Evrak No", Gizli, 1),
        Kolon("STOKHAR_TLVERGI", "Vergi", Gizli, 1, M),
        Kolon("IRSALIYEEVRAKNO", "İrsaliye No", Gizli, 1),
        Kolon("STOKHAR_IRSTARIHI", "İrsaliye Tarihi", Gizli, 1),
        Kolon("SATIRACIKLMASI", "Açıklama", Gizli, 1),
        Kolon("STOKHAR_SAAT", "Saat", Gizli, 1),
        Kolon("STOKHAR_VADE", "Vade(Gün)", Gizli, 1, M),
        Kolon("SIPARISEVRAKNO", "Sipariş EvrakNo", Gizli, 1),
        Kolon("SIPARISTARIHI", "Sipariş Tarihi", Gizli, 1),
        Kolon("IRSALIYETIP2", "İrsaliye Tipi", Gizli, 1),
    };
    for (int i = 3; i <= 8; ++i) {
        GridColumn c = Kolon("", "", HicSunulmaz, 1, M);
        c.field = QStringLiteral("STOKHAR_INDIRIM%1").arg(i);
        c.caption = QStringLiteral("%İnd%1").arg(i);
        l.append(c);
    }
    for (const char *ad : {"STOKHAR_DOVIZBIRIMFIYATI",
                           "STOKHAR_DOVIZVERGI",
                           "STOKHAR_DOVIZTUTAR",
                           "STOKHAR_PARTI",
                           "STOKHAR_BEDEN",
                           "STOKHAR_RENK",
                           "STOKHAR_MASRAF1",
                           "STOKHAR_MASRAF2",
                           "STOKHAR_DOVIZTOPLAMINDIRIM",
                           "STOKHAR_DOVIZTOPLAMMASRAF",
                           "STOKHAR_NETDOVIZBIRIMFIYATI",
                           "STOKHAR_NETDOVIZTUTAR",
                           "STOKHAR_KURTL",
                           "SIPARISTIPI",
                           "IRSALIYETIPINO",
                           "STOKCARIKOD",
                           "SUBE_NO",
                           "STOKHAR_CARINO",
                           "KUR_KURSIMGE",
                           "URETICIKODU",
                           "DPKOD",
                           "ENADI",
                           "PKOD",
                           "BELGENO",
                           "IDNO"})
        l.append(Kolon(ad, "", HicSunulmaz, 1));
    l.append(Kolon("SATICIADI", "Satıcısı", HicSunulmaz, 1));
    return l;
}

QList<GridColumn> TahsilatKolonlari()
{
    const auto M = Presentation::Number;
    return {
        Kolon("Tarih", "Tarih", Acik, 1),
        Kolon("Türü", "Türü", Acik, 1),
        Kolon("Cins", "Cins", Acik, 1),
        Kolon("Vade", "Vade", Acik, 1),
        Kolon("Tutar", "Tutar", Acik, 1, M),
        Kolon("Açıklama", "Açıklama", Acik, 2),
        Kolon("EvrakNo", "EvrakNo", Gizli, 1),
        Kolon("Ref", "Ref", Gizli, 1),
        Kolon("Saat", "Saat", Gizli, 1),
        Kolon("Kur", "Kur", HicSunulmaz, 1),
        Kolon("KurTL", "KurTL", HicSunulmaz, 1, M),
        Kolon("Döviz Tutar", "Döviz Tutar", HicSunulmaz, 1, M),
    };
}

} // namespace zi::ui
