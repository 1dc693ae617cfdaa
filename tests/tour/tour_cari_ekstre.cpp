// "Cari Ekstre" with its running balance, and the invoice and collection windows behind its rows.
#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "tests/tour/tur.h"
#include "ui/common/mesgul.h"
#include "ui/shell/anapencere.h"

#include <QAction>
#include <QDialog>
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

QWidget *cariEkstre(Tur &)
{
    TForm1 *ana = Tur::anaPencere();
    if (!ana || !Tur::anaPencereHazir())
        return nullptr;
    ana->sPageControl1->setCurrentWidget(ana->sccariekstre);
    if (!ana->cxGrid5->isEnabled() || ana->gifekstre->isVisible() || ana->EKSTRE->recordCount() == 0)
        return nullptr;
    return Tur::anaPencereyiHazirla();
}

// The first row whose type name contains `tur`, with "Hareket İncele" chosen from the event loop.
QWidget *belge(Tur &t, const QString &tur, const char *pencere)
{
    TForm1 *ana = Tur::anaPencere();
    if (!ana)
        return nullptr;
    if (t.ilkKez()) {
        const zi::dataset::Dataset &e = *ana->EKSTRE;
        int satir = -1;
        for (int r = 0; r < e.recordCount() && satir < 0; ++r) {
            if (e.value(r, e.fieldIndex(u"TURADI")).toString().contains(tur))
                satir = r;
        }
        if (satir < 0)
            return t.atla(QStringLiteral("the statement has no row of type ") + tur);
        ana->cxGrid5->focusRow(satir);
        QAction *h1 = ana->H1;
        QTimer::singleShot(0, h1, [h1] { h1->trigger(); });
    }
    return modalAdli(pencere);
}

QWidget *fatura(Tur &t)
{
    return belge(t, QStringLiteral("Fatura"), "ayrinti_fatura");
}

QWidget *tahsilat(Tur &t)
{
    return belge(t, QStringLiteral("Tahsilat"), "ayrinti_tahsilat");
}

const bool kayit =
    zi::tur::AdimEkle({QStringLiteral("cari_ekstre"), 720, zi::tur::kBayi, cariEkstre, {}}) &&
    zi::tur::AdimEkle({QStringLiteral("evrak_fatura"), 722, zi::tur::kBayi, fatura, modaliKapat}) &&
    zi::tur::AdimEkle({QStringLiteral("evrak_tahsilat"), 724, zi::tur::kBayi, tahsilat, modaliKapat});

} // namespace
