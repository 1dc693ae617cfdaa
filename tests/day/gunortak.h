#pragma once
// What both days do alike: the login, the look at the ticker, the lists of the main window, adding an item
// of a list to the basket.
#include "tests/day/gun.h"

#include <QStringView>

namespace zi::ui {
class TForm1;
class TMesgulGosterge;
struct AnaPencereYerlesimi;
} // namespace zi::ui
class TRealTimeMarquee;
namespace zi::dataset {
class Dataset;
}

namespace zi::gun {

// Types the day's user and the demo password into the login window, ticks "Beni hatırla" when asked, and
// presses "Giriş"; true once the main window shows.
bool GirisYap(Gun &g, bool hatirla);
// True once the ticker's picture has moved since the step's first call.
bool TickerKayiyor(Gun &g, TRealTimeMarquee &ticker);

// The row whose `alan` holds `deger`, or -1.
int Satiri(const zi::dataset::Dataset &veri, QStringView alan, const QVariant &deger);
// Shows the tab and tells when its list stands loaded, with rows, and nothing modal over it.
bool SekmeHazir(zi::ui::TForm1 *ana, QWidget *sekme, zi::grid::GridView *izgara, zi::ui::TMesgulGosterge *gif,
                zi::dataset::Dataset *veri);
// The basket tab shown and loaded (it may be empty).
bool SepetHazir(zi::ui::TForm1 *ana);

// Shows a list's tab, double-clicks an item not in the basket, types `adet` into the add-to-basket dialog
// and adds it; done once the stand-in holds the line. The item's number is kept in the day's `anahtar`.
bool ListedenEkle(Gun &g, QWidget *zi::ui::AnaPencereYerlesimi::*sekme,
                  zi::grid::GridView *zi::ui::AnaPencereYerlesimi::*izgara,
                  zi::dataset::Dataset *zi::ui::AnaPencereYerlesimi::*veri,
                  zi::ui::TMesgulGosterge *zi::ui::AnaPencereYerlesimi::*gif, int adet,
                  const QString &anahtar);

} // namespace zi::gun
