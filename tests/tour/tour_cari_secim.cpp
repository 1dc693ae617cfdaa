// The customer selection of the seller's people ("Cari Seçimi"), which the login opens for customer types
// 1 and 2 before the main window: the accounts listed with one focused, then the date dialog of its
// reports; after that an account is chosen, so that the session goes on to the main window.
#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "tests/tour/tur.h"
#include "ui/customers/seccari.h"
#include "ui/customers/tarihsec.h"

#include <QAction>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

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
    if (!w->property("tur_listelendi").toBool()) {
        w->setProperty("tur_listelendi", true);
        Tur::tikla(w->tumcaritus);
        return nullptr;
    }
    if (w->CARILER->recordCount() == 0)
        return nullptr;
    odakla(*w);
    return w;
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
        QTimer::singleShot(0, w->CariAlisSatisTablosu1, &QAction::trigger);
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
    zi::tur::AdimEkle({QStringLiteral("cari_secim_tarih"), 1010, zi::tur::kYonetici, tarihSecimi, hesabiSec});

} // namespace
