// The customer selection of the seller's people ("Cari Seçimi"), which the login opens for customer types
// 1 and 2 before the main window: the accounts listed with one focused, the focused account's open order
// balances ("Bakiyelerini Göster"), then the date dialog of its reports; after that an account is chosen,
// so that the session goes on to the main window. At the end of the session the same window comes again
// from the main window's "Başka Cari Seç".
#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "tests/tour/tur.h"
#include "ui/balances/bakiyesiparisler.h"
#include "ui/balances/siparisaltpaneli.h"
#include "ui/customers/seccari.h"
#include "ui/customers/tarihsec.h"
#include "ui/shell/anapencere.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

using namespace zi::ui;

namespace {

using zi::tur::Tur;

// The demo account shown focused and then chosen.
constexpr int kSecilen = 1005;

Tseccari *secimPenceresi()
{
    return qobject_cast<Tseccari *>(Tur::modal());
}

void odakla(Tseccari &w)
{
    const int alan = w.CARILER->fieldIndex(u"CARINO");
    for (int r = 0; r < w.CARILER->recordCount(); ++r) {
        if (w.CARILER->value(r, alan).toInt() == kSecilen)
            w.cxGrid1->focusRow(r);
    }
}

// Lists every account once and gives the window when its rows are in, the demo account focused.
QWidget *listelenmis(Tseccari &w)
{
    if (!w.property("tur_listelendi").toBool()) {
        w.setProperty("tur_listelendi", true);
        Tur::tikla(w.tumcaritus);
        return nullptr;
    }
    if (w.CARILER->recordCount() == 0)
        return nullptr;
    odakla(w);
    return &w;
}

QWidget *cariSecim(Tur &t)
{
    if (!t.girisYap())
        return nullptr;
    Tseccari *w = secimPenceresi();
    if (!w) {
        if (Tur::anaPencere())
            return t.atla(
                QStringLiteral("no customer selection: the login went straight on to the main window"));
        return nullptr;
    }
    return listelenmis(*w);
}

QWidget *cariBakiyeleri(Tur &t)
{
    if (auto *d = qobject_cast<Tbakiyesiparisler *>(Tur::modal())) {
        // Opened maximised; the tour's display has no window manager to do it.
        const QRect ekran = d->screen()->availableGeometry();
        if (d->isMaximized() && !d->property("tur_ekrani_kapladi").toBool()) {
            d->setProperty("tur_ekrani_kapladi", true);
            d->setGeometry(ekran);
            return nullptr;
        }
        // An account without open lines has no footer to wait for.
        const bool dipGeldi = d->bakiyesepet->recordCount() == 0 || !d->Panel1->_sipdurun->text().isEmpty();
        return d->Yuklendi() && dipGeldi ? d : nullptr;
    }
    if (!t.ilkKez())
        return nullptr;
    Tseccari *w = secimPenceresi();
    if (!w)
        return t.atla(QStringLiteral("the customer selection is not standing"));
    odakla(*w);
    // The window is modal: its action runs from the event loop, so this step returns at once.
    Tur::sec(w->BakiyeleriniGoster1);
    return nullptr;
}

// "Başka Cari Seç" of the main window: the same window, over the main window; left without a choice.
QWidget *baskaCariSec(Tur &t)
{
    if (Tseccari *w = secimPenceresi())
        return listelenmis(*w);
    if (!t.ilkKez())
        return nullptr;
    zi::ui::TForm1 *ana = Tur::anaPencere();
    if (!ana || !Tur::anaPencereHazir())
        return t.atla(QStringLiteral("the main window is not standing"));
    if (ana->Yerlesim().musteritus->isHidden())
        return t.atla(QStringLiteral("\"Başka Cari Seç\" is hidden for this user"));
    Tur::tikla(ana->Yerlesim().musteritus);
    return nullptr;
}

QWidget *tarihSecimi(Tur &t)
{
    if (auto *d = qobject_cast<Ttarihsec *>(Tur::modal()))
        return d;
    Tseccari *w = secimPenceresi();
    if (!w)
        return t.atla(QStringLiteral("the customer selection is not standing"));
    if (t.ilkKez()) {
        odakla(*w);
        // The dialog is modal: its action runs from the event loop, so this step returns at once.
        Tur::sec(w->CariAlisSatisTablosu1);
    }
    return nullptr;
}

// Closes the date dialog and chooses the account, as the user would.
void hesabiSec(Tur &)
{
    if (auto *d = qobject_cast<Ttarihsec *>(Tur::modal()))
        d->reject();
    QTimer::singleShot(0, [] {
        if (Tseccari *w = secimPenceresi()) {
            odakla(*w);
            w->Button1->click();
        }
    });
}

const bool kayit =
    zi::tur::AdimEkle({QStringLiteral("cari_secim"), 1000, zi::tur::kYonetici, cariSecim, {}}) &&
    zi::tur::AdimEkle({QStringLiteral("cari_secim_bakiyeler"), 1005, zi::tur::kYonetici, cariBakiyeleri,
                       zi::tur::ModaliKapat}) &&
    zi::tur::AdimEkle(
        {QStringLiteral("cari_secim_tarih"), 1010, zi::tur::kYonetici, tarihSecimi, hesabiSec}) &&
    zi::tur::AdimEkle(
        {QStringLiteral("baska_cari_sec"), 1800, zi::tur::kYonetici, baskaCariSec, zi::tur::ModaliKapat});

} // namespace
