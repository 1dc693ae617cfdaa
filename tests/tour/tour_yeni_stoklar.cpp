// "Yeni Stoklar" and "Kampanyalı Stoklar" of a dealer, once their rows are in.
#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "tests/tour/tur.h"
#include "ui/common/mesgul.h"
#include "ui/shell/anapencere.h"

#include <QTabWidget>

namespace {

using zi::tur::Tur;

QWidget *liste(Tur &t, QWidget *TForm1::*sekme, zi::grid::GridView *TForm1::*izgara,
               zi::dataset::Dataset *TForm1::*veri, TMesgulGosterge *TForm1::*animasyon)
{
    if (!Tur::anaPencereHazir())
        return nullptr;
    TForm1 *ana = Tur::anaPencere();
    if (t.ilkKez())
        ana->sPageControl1->setCurrentWidget(ana->*sekme);
    const bool yuklendi =
        (ana->*izgara)->isEnabled() && (ana->*animasyon)->isHidden() && (ana->*veri)->recordCount() > 0;
    return yuklendi ? Tur::anaPencereyiHazirla() : nullptr;
}

QWidget *yeniStoklar(Tur &t)
{
    return liste(t, &TForm1::syeniler, &TForm1::cxGrid6, &TForm1::YENILER, &TForm1::gifyeniler);
}

QWidget *kampanyaliStoklar(Tur &t)
{
    return liste(t, &TForm1::skampanyali, &TForm1::cxkampanyali, &TForm1::kampstok, &TForm1::gifkampanyali);
}

const bool kayit =
    zi::tur::AdimEkle({QStringLiteral("yeni_stoklar"), 610, zi::tur::kBayi, yeniStoklar, {}}) &&
    zi::tur::AdimEkle({QStringLiteral("kampanyali_stoklar"), 620, zi::tur::kBayi, kampanyaliStoklar, {}});

} // namespace
