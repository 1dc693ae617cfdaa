// The stock list after a search, in its narrow column set (a window up to 1152 pixels wide, with the price
// cell) and in its wide one.
#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "tests/tour/tur.h"
#include "ui/shell/anapencere.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

using namespace zi::ui;

namespace {

using zi::tur::Tur;

QWidget *stokListesi(Tur &t, int genislik)
{
    if (!Tur::anaPencereHazir())
        return nullptr;
    zi::ui::TForm1 *ana = Tur::anaPencere();
    if (t.ilkKez()) {
        ana->Yerlesim().sPageControl1->setCurrentWidget(ana->Yerlesim().sstoklistesi);
        if (ana->Yerlesim().stok->recordCount() == 0) {
            ana->Yerlesim().araedit->setText(QStringLiteral("FREN"));
            ana->Yerlesim().SpeedButton2->click();
        }
    }
    if (!ana->Yerlesim().araedit->isEnabled() || ana->Yerlesim().stok->recordCount() == 0)
        return nullptr;
    Tur::anaPencereyiHazirla();
    if (ana->width() != genislik)
        ana->resize(genislik, 768);
    // The layout rule runs on the grid's resize: wait until it has chosen the set for this width.
    const bool genis = genislik > 1152;
    if (ana->Yerlesim().cxGrid1->isColumnVisible(u"KDVDAHIL") != genis)
        return nullptr;
    return ana;
}

const bool kayit = zi::tur::AdimEkle({QStringLiteral("stok_listesi_dar"),
                                      310,
                                      zi::tur::kBayi,
                                      [](Tur &t) { return stokListesi(t, 1024); },
                                      {}}) &&
                   zi::tur::AdimEkle({QStringLiteral("stok_listesi_genis"), 320, zi::tur::kBayi,
                                      [](Tur &t) { return stokListesi(t, 1280); },
                                      [](Tur &) {
                                          if (QWidget *ana = Tur::anaPencere())
                                              ana->resize(1024, 768);
                                      }});

} // namespace
