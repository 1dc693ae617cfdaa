// The add-to-basket dialog with an item's picture, the basket, and the order confirmation.
#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "tests/tour/tur.h"
#include "ui/basket/onaysip.h"
#include "ui/basket/stokayarinti.h"
#include "ui/common/asyncresim.h"
#include "ui/common/mesgulgosterge.h"
#include "ui/shell/anapencere.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

using namespace zi::ui;

namespace {

using zi::tur::Tur;

int alan(const zi::dataset::Dataset &d, const char *ad)
{
    return d.fieldIndex(QString::fromLatin1(ad));
}

// An item of the list with a picture that is not in the basket yet, or -1.
int resimliYeniStok(const zi::ui::TForm1 &ana)
{
    const zi::dataset::Dataset &stok = *ana.Yerlesim().stok;
    for (int s = 0; s < stok.recordCount(); ++s) {
        if (stok.value(s, alan(stok, "RESIM")).toInt() != 1)
            continue;
        const QVariant no = stok.value(s, alan(stok, "STOK_STOKNO"));
        bool sepette = false;
        for (int b = 0; b < ana.Yerlesim().sepet->recordCount() && !sepette; ++b)
            sepette = ana.Yerlesim().sepet->value(b, alan(*ana.Yerlesim().sepet, "STOKNO")) == no;
        if (!sepette)
            return s;
    }
    return -1;
}

QWidget *sepeteEkle(Tur &t)
{
    if (auto *d = qobject_cast<Tstokayarinti *>(Tur::modal()))
        return d->AsyncResim1->Resim().isNull() ? nullptr : d;
    zi::ui::TForm1 *ana = Tur::anaPencere();
    if (!Tur::anaPencereHazir())
        return nullptr;
    // The seller's session comes here without a list: it searches first.
    if (t.ilkKez() && ana->Yerlesim().stok->recordCount() == 0) {
        ana->Yerlesim().sPageControl1->setCurrentWidget(ana->Yerlesim().sstoklistesi);
        ana->Yerlesim().araedit->setText(QStringLiteral("FILTRE"));
        ana->Yerlesim().SpeedButton2->click();
        return nullptr;
    }
    if (!ana->Yerlesim().araedit->isEnabled())
        return nullptr;
    if (ana->Yerlesim().stok->recordCount() == 0)
        return t.atla(QStringLiteral("the search found nothing"));
    const int satir = resimliYeniStok(*ana);
    if (satir < 0)
        return t.atla(QStringLiteral("no item with a picture outside the basket in the list"));
    if (!t.adimVerisi(QStringLiteral("acildi")).toBool()) {
        t.adimVerisi(QStringLiteral("acildi")) = true;
        ana->Yerlesim().cxGrid1->focusRow(satir);
        // The dialog is modal: opened from the event loop so that this step is asked again meanwhile.
        QTimer::singleShot(0, ana, [ana] {
            Q_EMIT ana->Yerlesim().cxGrid1->rowDoubleClicked(ana->Yerlesim().cxGrid1->focusedRow(), 0);
        });
    }
    return nullptr;
}

QWidget *sepet(Tur &t)
{
    if (!Tur::anaPencereHazir())
        return nullptr;
    zi::ui::TForm1 *ana = Tur::anaPencere();
    if (t.ilkKez()) {
        ana->Yerlesim().sPageControl1->setCurrentWidget(ana->Yerlesim().ssepet);
        return nullptr;
    }
    if (!ana->Yerlesim().cxGrid2->isEnabled() || ana->Yerlesim().gifsepet->isVisible())
        return nullptr;
    return Tur::anaPencereyiHazirla();
}

QWidget *siparisOnay(Tur &t)
{
    if (auto *d = qobject_cast<TONAYSIP *>(Tur::modal())) {
        if (d->kargoSecimi->checkedId() < 0 && d->kargoSecimi->button(1)) {
            d->kargoSecimi->button(1)->click();
            d->aciklamagir->setPlainText(QStringLiteral("Siparişi öğleden önce hazırlarsanız sevinirim."));
            return nullptr;
        }
        return d;
    }
    if (!t.ilkKez())
        return nullptr;
    zi::ui::TForm1 *ana = Tur::anaPencere();
    if (!Tur::anaPencereHazir() || ana->Yerlesim().sPageControl1->currentWidget() != ana->Yerlesim().ssepet)
        return t.atla(QStringLiteral("the basket is not on show"));
    Tur::tikla(ana->Yerlesim().ssepet->findChild<QPushButton *>(QStringLiteral("Button1")));
    return nullptr;
}

const bool kayit = zi::tur::AdimEkle({QStringLiteral("sepete_ekle"), 330, zi::tur::kBayi, sepeteEkle,
                                      zi::tur::ModaliKapat}) &&
                   // The seller's people see the discount rates and may type the price.
                   zi::tur::AdimEkle({QStringLiteral("sepete_ekle_satici"), 1150, zi::tur::kYonetici,
                                      sepeteEkle, zi::tur::ModaliKapat}) &&
                   zi::tur::AdimEkle({QStringLiteral("sepet"), 340, zi::tur::kBayi, sepet, {}}) &&
                   zi::tur::AdimEkle({QStringLiteral("siparis_onay"), 350, zi::tur::kBayi, siparisOnay,
                                      zi::tur::ModaliKapat});

} // namespace
