// "Önceki Siparişler" and the windows behind it: an order's details, the order lines of every item, and a
// stock item's movements (for an item the dealer was invoiced for, put into the stock list as its search
// would).
#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "platform/transport/connection.h"
#include "server/conversation/konusma.h"
#include "server/shared/arkaplan.h"
#include "tests/tour/tur.h"
#include "ui/common/mesgul.h"
#include "ui/common/tekkonusma.h"
#include "ui/shell/anapencere.h"

#include <QAction>
#include <QDialog>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>
#include <memory>

namespace {

using zi::tur::Tur;

// Chooses a menu item from the event loop, so that the modal window it opens does not hold the step.
void sec(QAction *oge)
{
    QTimer::singleShot(0, oge, [oge] { oge->trigger(); });
}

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

QWidget *oncekiSiparisler(Tur &)
{
    TForm1 *ana = Tur::anaPencere();
    if (!ana || !Tur::anaPencereHazir())
        return nullptr;
    ana->sPageControl1->setCurrentWidget(ana->sonceki);
    if (!ana->cxGrid3->isEnabled() || ana->gifoncekiler->isVisible() || ana->ONCEKILER->recordCount() == 0)
        return nullptr;
    return Tur::anaPencereyiHazirla();
}

QWidget *siparisAyrintisi(Tur &t)
{
    TForm1 *ana = Tur::anaPencere();
    if (!ana)
        return nullptr;
    if (t.ilkKez()) {
        ana->cxGrid3->focusRow(0);
        sec(ana->S1);
    }
    return modalAdli("ayrinti_siparis");
}

QWidget *tumSiparisler(Tur &t)
{
    TForm1 *ana = Tur::anaPencere();
    if (!ana)
        return nullptr;
    if (t.ilkKez())
        sec(ana->T1);
    return modalAdli("tumsiparisler");
}

QWidget *stokHareketleri(Tur &t)
{
    TForm1 *ana = Tur::anaPencere();
    if (!ana)
        return nullptr;
    static std::shared_ptr<zi::dataset::Table> stok;
    static bool secildi = false;
    if (t.ilkKez()) {
        stok.reset();
        secildi = false;
        std::shared_ptr<zi::rpc::Connection> sablon = ana->bagc->clone();
        auto bilgi = std::make_shared<TSonucBilgisi>();
        bilgi->Kopyala(*ana->sbilgi);
        auto bulunan = std::make_shared<zi::dataset::Table>();
        // The first invoice's first item, looked up by its barcode as the dealer would search for it.
        Async([sablon, bilgi, bulunan] {
            Konus(*sablon, BaglantiUyarisi::Sessiz, [&](TServerMethods1Client &c) {
                const zi::dataset::Table ekstre = OkuyucuKopyasi(c.CariEkstreVer(bilgi->CARINO()));
                for (int r = 0; r < ekstre.rowCount(); ++r) {
                    if (!ekstre.string(r, ekstre.columnIndex(u"TURADI")).contains(QLatin1String("Fatura")))
                        continue;
                    const zi::dataset::Table fatura = OkuyucuKopyasi(
                        c.FaturaGetir(bilgi->CARINO(), ekstre.int32(r, ekstre.columnIndex(u"IDNO"))));
                    if (fatura.rowCount() > 0)
                        *bulunan =
                            c.StokAraGetir(fatura.string(0, fatura.columnIndex(u"BARKOD")), Kopya(*bilgi));
                    return;
                }
            });
        })->Await(ana, [bulunan] { stok = bulunan; });
    }
    if (!stok)
        return nullptr;
    if (!secildi) {
        if (stok->rowCount() == 0)
            return t.atla(QStringLiteral("no invoiced stock item was found"));
        secildi = true;
        ana->sPageControl1->setCurrentWidget(ana->sstoklistesi);
        if (ana->stok->recordCount() == 0)
            ana->stok->setData(std::move(*stok));
        ana->cxGrid1->focusRow(0);
        sec(ana->StokHareketleri1);
    }
    return modalAdli("hareket_stok");
}

const bool kayit =
    zi::tur::AdimEkle({QStringLiteral("onceki_siparisler"), 700, zi::tur::kBayi, oncekiSiparisler, {}}) &&
    zi::tur::AdimEkle(
        {QStringLiteral("siparis_ayrintisi"), 702, zi::tur::kBayi, siparisAyrintisi, modaliKapat}) &&
    zi::tur::AdimEkle({QStringLiteral("tum_siparisler"), 704, zi::tur::kBayi, tumSiparisler, modaliKapat}) &&
    zi::tur::AdimEkle(
        {QStringLiteral("stok_hareketleri"), 706, zi::tur::kBayi, stokHareketleri, modaliKapat});

} // namespace
