// The reports window of the seller's people ("Raporlar"): the received orders of the last four months,
// grouped by seller, then the stock items sold over the same range.
#include "platform/dataset/dataset.h"
#include "tests/tour/tur.h"
#include "ui/reports/raporform.h"
#include "ui/shell/anapencere.h"

#include <QAction>
#include <QDateEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace zi::ui;

namespace {

using zi::tur::Tur;

Traporform *raporPenceresi()
{
    return qobject_cast<Traporform *>(Tur::modal());
}

// Shows the report of `sekme` over the last 120 days once, and gives the window when its rows are in.
QWidget *raporGoster(Traporform *w, QWidget *Traporform::*sekme, zi::dataset::Dataset *Traporform::*veri)
{
    if (!w)
        return nullptr;
    const QByteArray isaret = "tur_" + (w->*sekme)->objectName().toLatin1();
    if (!w->property(isaret.constData()).toBool()) {
        w->setProperty(isaret.constData(), true);
        w->sPageControl1->setCurrentWidget(w->*sekme);
        w->tarih1->setDate(QDate::currentDate().addDays(-120));
        Tur::tikla(w->Button1);
        return nullptr;
    }
    return (w->*veri)->recordCount() > 0 ? w : nullptr;
}

QWidget *alinanSiparisler(Tur &t)
{
    if (t.ilkKez()) {
        zi::ui::TForm1 *ana = Tur::anaPencere();
        if (!Tur::anaPencereHazir() || !ana)
            return t.atla(QStringLiteral("the main window is not standing"));
        if (!ana->Yerlesim().R1->isVisible())
            return t.atla(QStringLiteral("\"Raporlar\" is hidden for this user"));
        // The window is modal: its menu item runs from the event loop, so this step returns at once.
        Tur::sec(ana->Yerlesim().R1);
        return nullptr;
    }
    return raporGoster(raporPenceresi(), &Traporform::tabsiparis, &Traporform::siparis);
}

QWidget *satilanStoklar(Tur &)
{
    return raporGoster(raporPenceresi(), &Traporform::tabstok, &Traporform::stok);
}

const bool kayit =
    zi::tur::AdimEkle({QStringLiteral("raporlar"), 1500, zi::tur::kYonetici, alinanSiparisler, {}}) &&
    zi::tur::AdimEkle(
        {QStringLiteral("raporlar_stok"), 1510, zi::tur::kYonetici, satilanStoklar, zi::tur::ModaliKapat});

} // namespace
