#include "ui/customers/seccarikolonlari.h"

#include "ui/common/kolonlar.h"

namespace zi::ui {

QList<zi::grid::GridColumn> CariKolonlari()
{
    struct Alan
    {
        const char *ad;
        bool acik;
    };
    static const Alan alanlar[] = {
        {"CARINO", false},
        {"CARIKOD", true},
        {"CARIADI", true},
        {"SATICISI", true},
        {"TLBAKIYE", true},
        {"DURUM", true},
        {"OZELKOD", false},
        {"KOD1", false},
        {"KOD2", false},
        {"KOD3", false},
        {"KOD4", false},
        {"KOD5", false},
        {"TEL1", false},
        {"TEL2", false},
        {"ILCE", false},
        {"IL", false},
        {"GSM", false},
        {"SEPET", true},
        {"YETKILI", false},
        {"INDIRIM", false},
        {"VADE", false},
        {"VADEKONTROLGUN", false},
        {"VADEKONTROLAY", false},
        {"VERGIDAIRESI", false},
        {"VERGINO", false},
        {"ADRES1", false},
        {"ADRES2", false},
        {"ANAGRUP", false},
        {"ALTGRUP", false},
        {"FAX1", false},
        {"FAX2", false},
        {"EMAIL", false},
        {"ALINDI", true},
        {"ONAYLANDI", true},
        {"GORULDU", true},
        {"HAZIRLANDI", true},
        {"PARCALIHAZIRLANDI", true},
    };
    QList<zi::grid::GridColumn> kolonlar;
    for (const Alan &a : alanlar) {
        zi::grid::GridColumn k = Kolon(a.ad, a.ad, a.acik ? Acik : Gizli, 1);
        if (qstrcmp(a.ad, "TLBAKIYE") == 0)
            k.presentation = zi::grid::Presentation::Number;
        if (qstrcmp(a.ad, "CARIKOD") == 0)
            k = SatirSayisi(k);
        kolonlar.append(k);
    }
    return kolonlar;
}

} // namespace zi::ui
