// "Yeni Stoklar" and "Kampanyalı Stoklar" of a dealer, once their rows are in.
#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "tests/tour/tur.h"
#include "ui/common/mesgulgosterge.h"
#include "ui/shell/anapencere.h"

#include <QTabWidget>

using namespace zi::ui;

namespace {

using zi::tur::Tur;

QWidget *liste(QWidget *zi::ui::AnaPencereYerlesimi::*sekme,
               zi::grid::GridView *zi::ui::AnaPencereYerlesimi::*izgara,
               zi::dataset::Dataset *zi::ui::AnaPencereYerlesimi::*veri,
               TMesgulGosterge *zi::ui::AnaPencereYerlesimi::*animasyon)
{
    zi::ui::TForm1 *ana = Tur::anaPencere();
    if (!Tur::anaPencereHazir() || !Tur::sekmeyeGec(ana->Yerlesim().*sekme))
        return nullptr;
    const bool yuklendi = (ana->Yerlesim().*izgara)->isEnabled() &&
                          (ana->Yerlesim().*animasyon)->isHidden() &&
                          (ana->Yerlesim().*veri)->recordCount() > 0;
    return yuklendi ? Tur::anaPencereyiHazirla() : nullptr;
}

QWidget *yeniStoklar(Tur &)
{
    return liste(&zi::ui::AnaPencereYerlesimi::syeniler, &zi::ui::AnaPencereYerlesimi::cxGrid6,
                 &zi::ui::AnaPencereYerlesimi::YENILER, &zi::ui::AnaPencereYerlesimi::gifyeniler);
}

QWidget *kampanyaliStoklar(Tur &)
{
    return liste(&zi::ui::AnaPencereYerlesimi::skampanyali, &zi::ui::AnaPencereYerlesimi::cxkampanyali,
                 &zi::ui::AnaPencereYerlesimi::kampstok, &zi::ui::AnaPencereYerlesimi::gifkampanyali);
}

const bool kayit =
    zi::tur::AdimEkle({QStringLiteral("yeni_stoklar"), 610, zi::tur::kBayi, yeniStoklar, {}}) &&
    zi::tur::AdimEkle({QStringLiteral("kampanyali_stoklar"), 620, zi::tur::kBayi, kampanyaliStoklar, {}});

} // namespace
