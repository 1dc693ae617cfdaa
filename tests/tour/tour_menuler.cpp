// The menus a dealer opens on the main window: the general menu of the header, the row menus of the
// lists, and the stock list's column chooser. Each opens over its tab and closes after its picture.
#include "platform/grid/gridview.h"
#include "tests/tour/tur.h"
#include "ui/shell/anapencere.h"

#include <QMenu>
#include <QTabWidget>
#include <QToolButton>
#include <QVariant>

namespace {

using zi::tur::Tur;

// Shows `sekme` and opens `menu` once, and gives the menu while it is open.
QWidget *menuAc(Tur &t, QWidget *sekme, const std::function<QMenu *(TForm1 &)> &ac)
{
    TForm1 *ana = Tur::anaPencere();
    if (t.ilkKez()) {
        if (!ana || !Tur::anaPencereHazir())
            return t.atla(QStringLiteral("the main window is not standing"));
        Tur::anaPencereyiHazirla();
        if (sekme)
            ana->sPageControl1->setCurrentWidget(sekme);
        ana->setProperty("tur_menu", QVariant::fromValue<QObject *>(ac(*ana)));
        return nullptr;
    }
    auto *menu = qobject_cast<QMenu *>(ana ? ana->property("tur_menu").value<QObject *>() : nullptr);
    if (!menu)
        return t.atla(QStringLiteral("the menu did not open"));
    return menu->isVisible() ? menu : nullptr;
}

void menuKapat(Tur &)
{
    if (TForm1 *ana = Tur::anaPencere()) {
        if (auto *menu = qobject_cast<QMenu *>(ana->property("tur_menu").value<QObject *>()))
            menu->hide();
        ana->setProperty("tur_menu", {});
    }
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
    QWidget *TForm1::*sekme; // nullptr: the tab on show
    std::function<QMenu *(TForm1 &)> ac;
};

const MenuAdimi kMenuler[] = {
    {"menu_genel", 910, nullptr,
     [](TForm1 &a) {
         a.Genelmenu->popup(a.Button3->mapToGlobal(a.Button3->rect().bottomLeft()));
         return a.Genelmenu;
     }},
    {"menu_stok", 920, &TForm1::sstoklistesi, [](TForm1 &a) { return satirMenusu(a.popstok, a.cxGrid1); }},
    {"menu_sepet", 922, &TForm1::ssepet, [](TForm1 &a) { return satirMenusu(a.PopupMenu1, a.cxGrid2); }},
    {"menu_onceki", 924, &TForm1::sonceki, [](TForm1 &a) { return satirMenusu(a.poponceki, a.cxGrid3); }},
    {"menu_ekstre", 926, &TForm1::sccariekstre,
     [](TForm1 &a) { return satirMenusu(a.popekstre, a.cxGrid5); }},
    {"kolon_secici", 930, &TForm1::sstoklistesi,
     [](TForm1 &a) {
         a.cxGrid1->showColumnChooser(a.cxGrid1->mapToGlobal(a.cxGrid1->rect().center()));
         return a.cxGrid1->popupMenu();
     }},
};

bool kaydet()
{
    for (const MenuAdimi &m : kMenuler) {
        zi::tur::AdimEkle({QString::fromLatin1(m.ad), m.sira, zi::tur::kBayi,
                           [&m](Tur &t) {
                               TForm1 *ana = Tur::anaPencere();
                               return menuAc(t, ana && m.sekme ? ana->*m.sekme : nullptr, m.ac);
                           },
                           menuKapat});
    }
    return true;
}

const bool kayit = kaydet();

} // namespace
