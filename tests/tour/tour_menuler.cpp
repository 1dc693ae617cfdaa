// The menus a dealer opens on the main window: the general menu of the header, the row menus of the
// lists, and the stock list's column chooser. Each opens over its tab and closes after its picture.
#include "platform/grid/gridview.h"
#include "tests/tour/tur.h"
#include "ui/shell/anapencere.h"

#include <QMenu>
#include <QPointer>
#include <QTabWidget>
#include <QToolButton>
#include <QVariant>

using namespace zi::ui;

namespace {

using zi::tur::Tur;

// Shows `sekme` and opens `menu` once, and gives the menu while it is open.
QWidget *menuAc(Tur &t, QWidget *sekme, const std::function<QMenu *(zi::ui::TForm1 &)> &ac)
{
    zi::ui::TForm1 *ana = Tur::anaPencere();
    if (t.ilkKez()) {
        if (!ana || !Tur::anaPencereHazir())
            return t.atla(QStringLiteral("the main window is not standing"));
        Tur::anaPencereyiHazirla();
        if (sekme)
            ana->Yerlesim().sPageControl1->setCurrentWidget(sekme);
        t.adimVerisi(QStringLiteral("menu")) = QVariant::fromValue(QPointer<QMenu>(ac(*ana)));
        return nullptr;
    }
    QMenu *menu = t.adimVerisi(QStringLiteral("menu")).value<QPointer<QMenu>>();
    if (!menu)
        return t.atla(QStringLiteral("the menu did not open"));
    return menu->isVisible() ? menu : nullptr;
}

void menuKapat(Tur &t)
{
    if (QMenu *menu = t.adimVerisi(QStringLiteral("menu")).value<QPointer<QMenu>>())
        menu->hide();
}

// The row menu of `izgara`, where a right click in the middle of its rows would open it.
QMenu *satirMenusu(QMenu *menu, zi::grid::GridView *izgara)
{
    menu->popup(izgara->mapToGlobal(izgara->rect().center()));
    return menu;
}

struct MenuAdimi
{
    const char *ad;
    int sira;
    QWidget *zi::ui::AnaPencereYerlesimi::*sekme; // nullptr: the tab on show
    std::function<QMenu *(zi::ui::TForm1 &)> ac;
};

const MenuAdimi kMenuler[] = {
    {"menu_genel", 910, nullptr,
     [](zi::ui::TForm1 &a) {
         a.Yerlesim().Genelmenu->popup(
             a.Yerlesim().Button3->mapToGlobal(a.Yerlesim().Button3->rect().bottomLeft()));
         return a.Yerlesim().Genelmenu;
     }},
    {"menu_stok", 920, &zi::ui::AnaPencereYerlesimi::sstoklistesi,
     [](zi::ui::TForm1 &a) { return satirMenusu(a.Yerlesim().popstok, a.Yerlesim().cxGrid1); }},
    {"menu_sepet", 922, &zi::ui::AnaPencereYerlesimi::ssepet,
     [](zi::ui::TForm1 &a) { return satirMenusu(a.Yerlesim().PopupMenu1, a.Yerlesim().cxGrid2); }},
    {"menu_onceki", 924, &zi::ui::AnaPencereYerlesimi::sonceki,
     [](zi::ui::TForm1 &a) { return satirMenusu(a.Yerlesim().poponceki, a.Yerlesim().cxGrid3); }},
    {"menu_ekstre", 926, &zi::ui::AnaPencereYerlesimi::sccariekstre,
     [](zi::ui::TForm1 &a) { return satirMenusu(a.Yerlesim().popekstre, a.Yerlesim().cxGrid5); }},
    {"kolon_secici", 930, &zi::ui::AnaPencereYerlesimi::sstoklistesi,
     [](zi::ui::TForm1 &a) {
         a.Yerlesim().cxGrid1->showColumnChooser(
             a.Yerlesim().cxGrid1->mapToGlobal(a.Yerlesim().cxGrid1->rect().center()));
         return a.Yerlesim().cxGrid1->popupMenu();
     }},
};

bool kaydet()
{
    for (const MenuAdimi &m : kMenuler) {
        zi::tur::AdimEkle({QString::fromLatin1(m.ad), m.sira, zi::tur::kBayi,
                           [&m](Tur &t) {
                               zi::ui::TForm1 *ana = Tur::anaPencere();
                               return menuAc(t, ana && m.sekme ? ana->Yerlesim().*m.sekme : nullptr, m.ac);
                           },
                           menuKapat});
    }
    return true;
}

const bool kayit = kaydet();

} // namespace
