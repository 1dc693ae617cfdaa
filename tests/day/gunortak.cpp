#include "tests/day/gunortak.h"

#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "ticker/marquee/realtimemarquee.h"
#include "ui/basket/stokayarinti.h"
#include "ui/common/mesgulgosterge.h"
#include "ui/shell/anapencere.h"

#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

using namespace zi::ui;

namespace zi::gun {

bool GirisYap(Gun &g, bool hatirla)
{
    return g.girisYap(hatirla) && Gun::anaPencere() != nullptr;
}

bool TickerKayiyor(Gun &g, TRealTimeMarquee &ticker)
{
    QVariant &ilk = g.adimVerisi(QStringLiteral("ticker"));
    const QImage simdi = ticker.Picture();
    if (!ilk.isValid()) {
        ilk = simdi;
        return false;
    }
    return !simdi.isNull() && simdi != ilk.value<QImage>();
}

int Satiri(const zi::dataset::Dataset &veri, QStringView alan, const QVariant &deger)
{
    const int a = veri.fieldIndex(alan);
    for (int r = 0; a >= 0 && r < veri.recordCount(); ++r) {
        if (veri.value(r, a).toLongLong() == deger.toLongLong())
            return r;
    }
    return -1;
}

bool SekmeHazir(zi::ui::TForm1 *ana, QWidget *sekme, zi::grid::GridView *izgara, TMesgulGosterge *gif,
                zi::dataset::Dataset *veri)
{
    if (!ana || Gun::modal())
        return false;
    if (ana->Yerlesim().sPageControl1->currentWidget() != sekme) {
        if (!Gun::anaPencereHazir())
            return false;
        ana->Yerlesim().sPageControl1->setCurrentWidget(sekme);
        return false;
    }
    return izgara->isEnabled() && (!gif || gif->isHidden()) && veri->recordCount() > 0;
}

bool SepetHazir(zi::ui::TForm1 *ana)
{
    if (!ana || Gun::modal())
        return false;
    if (ana->Yerlesim().sPageControl1->currentWidget() != ana->Yerlesim().ssepet) {
        if (!Gun::anaPencereHazir())
            return false;
        ana->Yerlesim().sPageControl1->setCurrentWidget(ana->Yerlesim().ssepet);
        return false;
    }
    return ana->Yerlesim().cxGrid2->isEnabled() && ana->Yerlesim().gifsepet->isHidden();
}

bool ListedenEkle(Gun &g, QWidget *zi::ui::AnaPencereYerlesimi::*sekme,
                  zi::grid::GridView *zi::ui::AnaPencereYerlesimi::*izgara,
                  zi::dataset::Dataset *zi::ui::AnaPencereYerlesimi::*veri,
                  TMesgulGosterge *zi::ui::AnaPencereYerlesimi::*gif, int adet, const QString &anahtar)
{
    zi::ui::TForm1 *ana = Gun::anaPencere();
    QVariant &stokno = g.gunVerisi(anahtar);
    const int carino = ana->sbilgi->CARINO();
    if (auto *d = qobject_cast<Tstokayarinti *>(Gun::modal())) {
        if (g.adimVerisi(QStringLiteral("yazildi")).toBool())
            return false;
        g.adimVerisi(QStringLiteral("yazildi")) = true;
        d->adet->setFocus();
        d->adet->selectAll();
        QTest::keyClicks(d->adet, QString::number(adet));
        if (d->adet->value() != adet)
            return g.hata(QStringLiteral("the quantity box took %1 for %2").arg(d->adet->value()).arg(adet));
        Gun::tikla(d->ParcaliTus1);
        return false;
    }
    if (g.adimVerisi(QStringLiteral("yazildi")).toBool()) {
        if (Gun::modal())
            return false;
        const qint64 miktar = g.sayi(QStringLiteral("SELECT miktar FROM sepet WHERE carino=%1 AND stokno=%2")
                                         .arg(carino)
                                         .arg(stokno.toInt()));
        if (miktar < 0)
            return false; // the add is still on its way
        return miktar == adet || g.hata(QStringLiteral("the stand-in's basket holds %1 of item %2, not %3")
                                            .arg(miktar)
                                            .arg(stokno.toInt())
                                            .arg(adet));
    }
    if (g.adimVerisi(QStringLiteral("acildi")).toBool())
        return false;
    zi::dataset::Dataset &liste = *(ana->Yerlesim().*veri);
    if (!SekmeHazir(ana, ana->Yerlesim().*sekme, ana->Yerlesim().*izgara,
                    gif ? ana->Yerlesim().*gif : nullptr, &liste))
        return false;
    if (gif == nullptr && !ana->Yerlesim().araedit->isEnabled())
        return false;
    for (int r = 0; r < liste.recordCount(); ++r) {
        const int no = liste.value(r, liste.fieldIndex(u"STOK_STOKNO")).toInt();
        if (liste.value(r, liste.fieldIndex(u"KALAN")).toDouble() < adet ||
            g.sayi(QStringLiteral("SELECT COUNT(*) FROM sepet WHERE carino=%1 AND stokno=%2")
                       .arg(carino)
                       .arg(no)) != 0)
            continue;
        stokno = no;
        g.adimVerisi(QStringLiteral("acildi")) = true;
        Gun::ciftTikla(ana->Yerlesim().*izgara, r);
        return false;
    }
    return g.hata(QStringLiteral("the list has no item in stock outside the basket"));
}

} // namespace zi::gun
