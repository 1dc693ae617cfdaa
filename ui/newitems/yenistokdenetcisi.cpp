#include "ui/newitems/yenistokdenetcisi.h"

#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "platform/transport/connection.h"
#include "server/conversation/konusma.h"
#include "ui/common/izgara.h"
#include "ui/common/sekmeolaylari.h"
#include "ui/common/sekmeyukleyici.h"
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

    m_yeniler = new zi::ui::SekmeYukleyici(m_k.gifyeniler, m_k.cxGrid6, m_k.YENILER, this);
    m_kampanyalilar = new zi::ui::SekmeYukleyici(m_k.gifkampanyali, m_k.cxkampanyali, m_k.kampstok, this);
    connect(m_k.cxGrid6, &zi::grid::GridView::resized, this, &YeniStokDenetcisi::cxGrid6Resize);
    connect(m_k.cxkampanyali, &zi::grid::GridView::resized, this, &YeniStokDenetcisi::cxkampanyaliResize);
    zi::ui::SekmeOlaylariniDinle(*m_k.sPageControl1, *m_k.syeniler, *this, [this] { syenilerShow(); });
    zi::ui::SekmeOlaylariniDinle(*m_k.sPageControl1, *m_k.skampanyali, *this, [this] { skampanyaliShow(); });
}

void YeniStokDenetcisi::MusteriTipiUygula(qint32 tip)
{
    auto goster = [](zi::grid::GridView *g, const char *alan, bool acik) {
        g->setColumnVisible(QString::fromLatin1(alan), acik);
        g->setColumnOffered(QString::fromLatin1(alan), acik);
    };
    if (tip == 1 || tip == 2) {
        for (zi::grid::GridView *g : {m_k.cxGrid6, m_k.cxkampanyali}) {
            for (const char *alan : {"KALAN", "ALINANSIPARIS", "VERILENSIPARIS"})
                goster(g, alan, true);
        }
    }
    if (tip == 4) {
        m_k.sPageControl1->setTabVisible(m_k.sPageControl1->indexOf(m_k.skampanyali), false);
        goster(m_k.cxGrid6, "K", false);
        goster(m_k.cxGrid6, "KAMPFIYAT", false);
    }
}

void YeniStokDenetcisi::syenilerShow()
{
    // The work reads copies made here, never the window's record.
    const int carino = m_baglam.bilgi->CARINO();
    std::shared_ptr<const zi::rpc::Connection> sablon = m_baglam.bag->clone();
    QTabWidget *sekmeler = m_k.sPageControl1;
    QWidget *sekme = m_k.syeniler;
    // While a load runs a second showing starts nothing: the list has one writer at a time.
    m_yeniler->Yukle(
        [sablon, carino]() -> std::optional<zi::dataset::Table> {
            std::optional<zi::dataset::Table> tablo;
            if (!Konus(*sablon, BaglantiUyarisi::Sessiz,
                       [&](TServerMethods1Client &c) { tablo = c.YenilerVer2(carino); }))
                return std::nullopt;
            return tablo;
        },
        [sekmeler, sekme](int adet) {
            zi::ui::SekmeBasligiYaz(*sekmeler, *sekme, adet, QStringLiteral("Yeni Stoklar"));
        });
}

void YeniStokDenetcisi::skampanyaliShow()
{
    const int carino = m_baglam.bilgi->CARINO();
    const int tip = m_baglam.bilgi->MusteriTipi();
    std::shared_ptr<const zi::rpc::Connection> sablon = m_baglam.bag->clone();
    QTabWidget *sekmeler = m_k.sPageControl1;
    QWidget *sekme = m_k.skampanyali;
    m_kampanyalilar->Yukle(
        [sablon, carino, tip]() -> std::optional<zi::dataset::Table> {
            std::optional<zi::dataset::Table> tablo;
            if (!Konus(*sablon, BaglantiUyarisi::Sessiz,
                       [&](TServerMethods1Client &c) { tablo = c.KampanyaliVer2(carino, tip); }))
                return std::nullopt;
            return tablo;
        },
        [sekmeler, sekme](int adet) {
            zi::ui::SekmeBasligiYaz(*sekmeler, *sekme, adet, QStringLiteral("Kampanyalı"));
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
