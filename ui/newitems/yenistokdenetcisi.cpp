#include "ui/newitems/yenistokdenetcisi.h"

#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "platform/transport/connection.h"
#include "server/conversation/konusma.h"
#include "ui/common/izgara.h"
#include "ui/common/musteritipi.h"
#include "ui/common/sekmeolaylari.h"
#include "ui/newitems/yenikolonlari.h"

#include <QHeaderView>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>

namespace zi::ui {

namespace {

int EkranGenisligi(const QWidget &w)
{
    const QScreen *ekran = w.screen();
    return ekran ? ekran->geometry().width() : 0;
}

} // namespace

YeniStokDenetcisi::YeniStokDenetcisi(const zi::ui::AnaPencereOrtami &ortam, const Kontroller &kontroller,
                                     QObject *parent)
    : Denetci(ortam, parent)
    , m_k(kontroller)
    , m_yeniler(
          {.animasyon = kontroller.gifyeniler, .izgara = kontroller.cxGrid6, .veri = kontroller.YENILER},
          Bildirim::HataMetniyle)
    , m_kampanyalilar({.animasyon = kontroller.gifkampanyali,
                       .izgara = kontroller.cxkampanyali,
                       .veri = kontroller.kampstok},
                      Bildirim::HataMetniyle)
{
    m_k.cxGrid6->setColumns(zi::ui::YenilerKolonlari());
    zi::ui::SaltOkunurListe(*m_k.cxGrid6, 40, true);
    m_k.cxGrid6->setDataset(m_k.YENILER);
    m_k.cxkampanyali->setColumns(zi::ui::KampanyaliKolonlari());
    zi::ui::SaltOkunurListe(*m_k.cxkampanyali, 40, true);
    m_k.cxkampanyali->setDataset(m_k.kampstok);

    // Best fit measures the rows on screen and a few more, never more than 50: measuring the thousand it
    // would by default held the window for a tenth of a second at every resize of a long list.
    for (zi::grid::GridView *g : {m_k.cxGrid6, m_k.cxkampanyali})
        g->tableView()->horizontalHeader()->setResizeContentsPrecision(50);

    connect(m_k.cxGrid6, &zi::grid::GridView::resized, this, &YeniStokDenetcisi::cxGrid6Resize);
    connect(m_k.cxkampanyali, &zi::grid::GridView::resized, this, &YeniStokDenetcisi::cxkampanyaliResize);
    zi::ui::SekmeOlaylariniDinle(*m_k.sPageControl1, *m_k.syeniler, *this, [this] { syenilerShow(); });
    zi::ui::SekmeOlaylariniDinle(*m_k.sPageControl1, *m_k.skampanyali, *this, [this] { skampanyaliShow(); });
}

void YeniStokDenetcisi::MusteriTipiUygula(qint32 tip)
{
    const TipGorunumu &gorunum = zi::ui::Gorunum(tip);
    auto goster = [](zi::grid::GridView *g, const char *alan, bool acik) {
        g->setColumnVisible(QString::fromLatin1(alan), acik);
        g->setColumnOffered(QString::fromLatin1(alan), acik);
    };
    if (gorunum.stokMiktarlariniGorur) {
        for (zi::grid::GridView *g : {m_k.cxGrid6, m_k.cxkampanyali}) {
            for (const char *alan : {"KALAN", "ALINANSIPARIS", "VERILENSIPARIS"})
                goster(g, alan, true);
        }
    }
    if (!gorunum.kampanyalariGorur) {
        m_k.sPageControl1->setTabVisible(m_k.sPageControl1->indexOf(m_k.skampanyali), false);
        goster(m_k.cxGrid6, "K", false);
        goster(m_k.cxGrid6, "KAMPFIYAT", false);
    }
}

void YeniStokDenetcisi::syenilerShow()
{
    ListeYukle(
        m_yeniler, [](TServerMethods1Client &c, int carino) { return c.YenilerVer2(carino); }, *m_k.syeniler,
        QStringLiteral("Yeni Stoklar"));
}

void YeniStokDenetcisi::skampanyaliShow()
{
    const int tip = m_baglam.bilgi->MusteriTipi();
    ListeYukle(
        m_kampanyalilar,
        [tip](TServerMethods1Client &c, int carino) { return c.KampanyaliVer2(carino, tip); },
        *m_k.skampanyali, QStringLiteral("Kampanyalı"));
}

void YeniStokDenetcisi::ListeYukle(zi::ui::SekmeYukleyici &yukleyici, ListeCagrisi cagri, QWidget &sekme,
                                   const QString &baslik)
{
    // The work reads copies made here, never the window's record. While a load runs a second showing
    // starts nothing: the list has one writer at a time.
    const int carino = m_baglam.bilgi->CARINO();
    std::shared_ptr<const zi::rpc::Connection> sablon = m_baglam.bag->clone();
    yukleyici.Yukle({
        .getir =
            [sablon, carino, cagri = std::move(cagri)](zi::dataset::Table &satirlar) { // pool thread
                return Konus(*sablon, Acilis::Deneyerek,
                             [&](TServerMethods1Client &c) { satirlar = cagri(c, carino); });
            },
        .yuklendi = [sekmeler = m_k.sPageControl1, sekme = &sekme,
                     baslik](int adet) { zi::ui::SekmeBasligiYaz(*sekmeler, *sekme, adet, baslik); },
    });
}

void YeniStokDenetcisi::cxGrid6Resize()
{
    zi::ui::KolonlariBoyutla(*m_k.cxGrid6, EkranGenisligi(*m_k.cxGrid6));
}

void YeniStokDenetcisi::cxkampanyaliResize()
{
    if (m_k.cxkampanyali->isEnabled())
        zi::ui::KolonlariBoyutla(*m_k.cxkampanyali, EkranGenisligi(*m_k.cxkampanyali));
}

} // namespace zi::ui
