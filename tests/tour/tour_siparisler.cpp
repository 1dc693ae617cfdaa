// The screens of the orders after they are sent: "Önceki Siparişler" and the windows behind it (an order's
// details, the order lines of every item, a stock item's movements for an item the dealer was invoiced for,
// put into the stock list as its search would), the balances dialog opened from it, "Cari Ekstre" with the
// invoice and collection windows behind its rows, and "Bakiyeler" with the quantity dialog (a dealer's) and
// the price dialog (the seller's manager's).
#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "platform/transport/connection.h"
#include "server/conversation/konusma.h"
#include "server/shared/arkaplan.h"
#include "tests/tour/tur.h"
#include "ui/balances/bakiyesiparisler.h"
#include "ui/balances/siparisaltpaneli.h"
#include "ui/common/mesgulgosterge.h"
#include "ui/shell/anapencere.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <memory>

using namespace zi::ui;

namespace {

using zi::tur::Tur;

// The rows of a reader, copied before the conversation frees it.
zi::dataset::Table Kopyasi(const TDBXReader *okuyucu)
{
    return okuyucu ? okuyucu->table().clone() : zi::dataset::Table();
}

// A tab shown and its list loaded in the background: the main window at 1024x768.
QWidget *sekme(QWidget *zi::ui::AnaPencereYerlesimi::*sayfa,
               zi::grid::GridView *zi::ui::AnaPencereYerlesimi::*izgara,
               TMesgulGosterge *zi::ui::AnaPencereYerlesimi::*animasyon,
               zi::dataset::Dataset *zi::ui::AnaPencereYerlesimi::*veri)
{
    zi::ui::TForm1 *ana = Tur::anaPencere();
    if (!ana || !Tur::anaPencereHazir())
        return nullptr;
    ana->Yerlesim().sPageControl1->setCurrentWidget(ana->Yerlesim().*sayfa);
    if (!(ana->Yerlesim().*izgara)->isEnabled() || (ana->Yerlesim().*animasyon)->isVisible() ||
        (ana->Yerlesim().*veri)->recordCount() == 0)
        return nullptr;
    return Tur::anaPencereyiHazirla();
}

QWidget *oncekiSiparisler(Tur &)
{
    return sekme(&zi::ui::AnaPencereYerlesimi::sonceki, &zi::ui::AnaPencereYerlesimi::cxGrid3,
                 &zi::ui::AnaPencereYerlesimi::gifoncekiler, &zi::ui::AnaPencereYerlesimi::ONCEKILER);
}

QWidget *siparisAyrintisi(Tur &t)
{
    zi::ui::TForm1 *ana = Tur::anaPencere();
    if (!ana)
        return nullptr;
    if (t.ilkKez()) {
        ana->Yerlesim().cxGrid3->focusRow(0);
        Tur::sec(ana->Yerlesim().S1);
    }
    return Tur::modalAdli("ayrinti_siparis");
}

QWidget *tumSiparisler(Tur &t)
{
    zi::ui::TForm1 *ana = Tur::anaPencere();
    if (!ana)
        return nullptr;
    if (t.ilkKez())
        Tur::sec(ana->Yerlesim().T1);
    return Tur::modalAdli("tumsiparisler");
}

QWidget *stokHareketleri(Tur &t)
{
    zi::ui::TForm1 *ana = Tur::anaPencere();
    if (!ana)
        return nullptr;
    if (t.ilkKez()) {
        std::shared_ptr<zi::rpc::Connection> sablon = ana->bagc->clone();
        auto bilgi = std::make_shared<TSonucBilgisi>();
        bilgi->Kopyala(*ana->sbilgi);
        auto bulunan = std::make_shared<zi::dataset::Table>();
        // The first invoice's first item, looked up by its barcode as the dealer would search for it.
        Async([sablon, bilgi, bulunan] {
            // A failed look-up finds nothing, and the step is skipped.
            static_cast<void>(Konus(*sablon, Acilis::Deneyerek, [&](TServerMethods1Client &c) {
                const zi::dataset::Table ekstre = Kopyasi(c.CariEkstreVer(bilgi->CARINO()));
                for (int r = 0; r < ekstre.rowCount(); ++r) {
                    if (!ekstre.string(r, ekstre.columnIndex(u"TURADI")).contains(QLatin1String("Fatura")))
                        continue;
                    const zi::dataset::Table fatura =
                        Kopyasi(c.FaturaGetir(bilgi->CARINO(), ekstre.int32(r, ekstre.columnIndex(u"IDNO"))));
                    if (fatura.rowCount() > 0)
                        *bulunan =
                            c.StokAraGetir(fatura.string(0, fatura.columnIndex(u"BARKOD")), Kopya(*bilgi));
                    return;
                }
            }));
        })->Await(ana, [&t, bulunan] {
            t.adimVerisi(QStringLiteral("stok")) = QVariant::fromValue(bulunan);
        });
    }
    const auto stok = t.adimVerisi(QStringLiteral("stok")).value<std::shared_ptr<zi::dataset::Table>>();
    if (!stok)
        return nullptr;
    if (!t.adimVerisi(QStringLiteral("secildi")).toBool()) {
        if (stok->rowCount() == 0)
            return t.atla(QStringLiteral("no invoiced stock item was found"));
        t.adimVerisi(QStringLiteral("secildi")) = true;
        ana->Yerlesim().sPageControl1->setCurrentWidget(ana->Yerlesim().sstoklistesi);
        // In place of what an earlier search listed, whose first item need not have been invoiced.
        ana->Yerlesim().stok->setData(std::move(*stok));
        ana->Yerlesim().cxGrid1->focusRow(0);
        Tur::sec(ana->Yerlesim().StokHareketleri1);
    }
    return Tur::modalAdli("hareket_stok");
}

QWidget *cariEkstre(Tur &)
{
    return sekme(&zi::ui::AnaPencereYerlesimi::sccariekstre, &zi::ui::AnaPencereYerlesimi::cxGrid5,
                 &zi::ui::AnaPencereYerlesimi::gifekstre, &zi::ui::AnaPencereYerlesimi::EKSTRE);
}

// The first row whose type name contains `tur`, with "Hareket İncele" chosen from the event loop.
QWidget *belge(Tur &t, const QString &tur, const char *pencere)
{
    zi::ui::TForm1 *ana = Tur::anaPencere();
    if (!ana)
        return nullptr;
    if (t.ilkKez()) {
        const zi::dataset::Dataset &e = *ana->Yerlesim().EKSTRE;
        int satir = -1;
        for (int r = 0; r < e.recordCount() && satir < 0; ++r) {
            if (e.value(r, e.fieldIndex(u"TURADI")).toString().contains(tur))
                satir = r;
        }
        if (satir < 0)
            return t.atla(QStringLiteral("the statement has no row of type ") + tur);
        ana->Yerlesim().cxGrid5->focusRow(satir);
        Tur::sec(ana->Yerlesim().H1);
    }
    return Tur::modalAdli(pencere);
}

QWidget *fatura(Tur &t)
{
    return belge(t, QStringLiteral("Fatura"), "ayrinti_fatura");
}

QWidget *tahsilat(Tur &t)
{
    return belge(t, QStringLiteral("Tahsilat"), "ayrinti_tahsilat");
}

// The tab shown, its dialog loaded and the first line's footer in.
Tbakiyesiparisler *sekmedekiDiyalog()
{
    zi::ui::TForm1 *ana = Tur::anaPencere();
    if (!ana || !Tur::sekmeyeGec(ana->Yerlesim().sTabbakiyeler))
        return nullptr;
    auto *d =
        ana->Yerlesim().sTabbakiyeler->findChild<Tbakiyesiparisler *>(QString(), Qt::FindDirectChildrenOnly);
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
    zi::ui::TForm1 *ana = Tur::anaPencere();
    if (!ana)
        return nullptr;
    if (t.ilkKez()) {
        Tur::sec(ana->Yerlesim().SipariBakiyeleriniz1);
    }
    QWidget *d = Tur::modalAdli("bakiyesiparisler");
    auto *b = qobject_cast<Tbakiyesiparisler *>(d);
    return b && !b->Panel1->_sipdurun->text().isEmpty() ? b : nullptr;
}

// Focuses the first line and chooses the item from the event loop, answering a confirmation with Yes.
QWidget *degisiklik(Tur &t, void (Tbakiyesiparisler::*islem)(), const char *pencere)
{
    QVariant &secildi = t.adimVerisi(QStringLiteral("secildi"));
    if (QWidget *m = Tur::modalAdli(pencere))
        return m;
    if (QWidget *m = Tur::modalAdli("MesajDiyalogu")) {
        if (auto *evet = m->findChild<QPushButton *>(QStringLiteral("mbYes")))
            evet->click();
        return nullptr;
    }
    if (secildi.toBool())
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

const bool kayit =
    zi::tur::AdimEkle({QStringLiteral("onceki_siparisler"), 700, zi::tur::kBayi, oncekiSiparisler, {}}) &&
    zi::tur::AdimEkle(
        {QStringLiteral("siparis_ayrintisi"), 702, zi::tur::kBayi, siparisAyrintisi, zi::tur::ModaliKapat}) &&
    zi::tur::AdimEkle(
        {QStringLiteral("tum_siparisler"), 704, zi::tur::kBayi, tumSiparisler, zi::tur::ModaliKapat}) &&
    zi::tur::AdimEkle(
        {QStringLiteral("stok_hareketleri"), 706, zi::tur::kBayi, stokHareketleri, zi::tur::ModaliKapat}) &&
    zi::tur::AdimEkle({QStringLiteral("cari_ekstre"), 720, zi::tur::kBayi, cariEkstre, {}}) &&
    zi::tur::AdimEkle({QStringLiteral("evrak_fatura"), 722, zi::tur::kBayi, fatura, zi::tur::ModaliKapat}) &&
    zi::tur::AdimEkle(
        {QStringLiteral("evrak_tahsilat"), 724, zi::tur::kBayi, tahsilat, zi::tur::ModaliKapat}) &&
    zi::tur::AdimEkle({QStringLiteral("siparis_bakiyeleriniz"), 708, zi::tur::kBayi, siparisBakiyeleriniz,
                       zi::tur::ModaliKapat}) &&
    zi::tur::AdimEkle({QStringLiteral("bakiyeler"), 740, zi::tur::kBayi, bakiyeler, {}}) &&
    zi::tur::AdimEkle(
        {QStringLiteral("bakiye_degistir"), 742, zi::tur::kBayi, bakiyeDegistir, zi::tur::ModaliKapat}) &&
    zi::tur::AdimEkle(
        {QStringLiteral("fiyat_degistir"), 1740, zi::tur::kYonetici, fiyatDegistir, zi::tur::ModaliKapat});

} // namespace
