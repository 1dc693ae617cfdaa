// "Bakiyeler" with the balances dialog in it, the same dialog opened from the previous orders, the quantity
// dialog (a dealer's), and the price dialog (the seller's manager's).
#include "platform/grid/gridview.h"
#include "tests/tour/tur.h"
#include "ui/balances/bakiyesiparisler.h"
#include "ui/balances/siparisalti.h"
#include "ui/shell/anapencere.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace {

using zi::tur::Tur;

QWidget *modalAdli(const char *ad)
{
    QWidget *m = Tur::modal();
    return m && m->objectName() == QLatin1String(ad) ? m : nullptr;
}

void modaliKapat(Tur &)
{
    if (auto *d = qobject_cast<QDialog *>(Tur::modal()))
        d->reject();
}

// The tab shown, its dialog loaded and the first line's footer in.
Tbakiyesiparisler *sekmedekiDiyalog()
{
    TForm1 *ana = Tur::anaPencere();
    if (!ana)
        return nullptr;
    if (ana->sPageControl1->currentWidget() != ana->sTabbakiyeler) {
        if (!Tur::anaPencereHazir())
            return nullptr;
        ana->sPageControl1->setCurrentWidget(ana->sTabbakiyeler);
    }
    auto *d = qobject_cast<Tbakiyesiparisler *>(ana->benimbakiyesiparisler.data());
    if (!d || !d->Yuklendi() || d->Panel1->_sipdurun->text().isEmpty())
        return nullptr;
    return d;
}

QWidget *bakiyeler(Tur &)
{
    return sekmedekiDiyalog() ? Tur::anaPencereyiHazirla() : nullptr;
}

QWidget *siparisBakiyeleriniz(Tur &t)
{
    TForm1 *ana = Tur::anaPencere();
    if (!ana)
        return nullptr;
    if (t.ilkKez()) {
        QAction *oge = ana->SipariBakiyeleriniz1;
        QTimer::singleShot(0, oge, [oge] { oge->trigger(); });
    }
    QWidget *d = modalAdli("bakiyesiparisler");
    auto *b = qobject_cast<Tbakiyesiparisler *>(d);
    return b && !b->Panel1->_sipdurun->text().isEmpty() ? b : nullptr;
}

// Focuses the first line and chooses the item from the event loop, answering a confirmation with Yes.
QWidget *degisiklik(Tur &t, void (Tbakiyesiparisler::*islem)(), const char *pencere)
{
    static bool secildi = false;
    if (t.ilkKez())
        secildi = false;
    if (QWidget *m = modalAdli(pencere))
        return m;
    if (QWidget *m = modalAdli("MesajDiyalogu")) {
        if (auto *evet = m->findChild<QPushButton *>(QStringLiteral("mbYes")))
            evet->click();
        return nullptr;
    }
    if (secildi)
        return nullptr;
    Tbakiyesiparisler *d = sekmedekiDiyalog();
    if (!d)
        return nullptr;
    secildi = true;
    d->cxGrid2->focusRow(0);
    QTimer::singleShot(0, d, [d, islem] { (d->*islem)(); });
    return nullptr;
}

QWidget *bakiyeDegistir(Tur &t)
{
    return degisiklik(t, &Tbakiyesiparisler::B2Click, "bakiyedegistir");
}

QWidget *fiyatDegistir(Tur &t)
{
    if (!Tur::anaPencere()) {
        if (QWidget *m = Tur::modal(); m && m->objectName() == QLatin1String("seccari"))
            return t.atla(QStringLiteral("the customer selection stands and no step chooses an account"));
        return nullptr;
    }
    return degisiklik(t, &Tbakiyesiparisler::F1Click, "fiyatdegistir");
}

const bool kayit = zi::tur::AdimEkle({QStringLiteral("siparis_bakiyeleriniz"), 708, zi::tur::kBayi,
                                      siparisBakiyeleriniz, modaliKapat}) &&
                   zi::tur::AdimEkle({QStringLiteral("bakiyeler"), 740, zi::tur::kBayi, bakiyeler, {}}) &&
                   zi::tur::AdimEkle({QStringLiteral("bakiye_degistir"), 742, zi::tur::kBayi, bakiyeDegistir,
                                      modaliKapat}) &&
                   zi::tur::AdimEkle({QStringLiteral("fiyat_degistir"), 1740, zi::tur::kYonetici,
                                      fiyatDegistir, modaliKapat});

} // namespace
