#include "ui/orders/oncekisiparisdenetcisi.h"

#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "platform/transport/connection.h"
#include "server/conversation/konusma.h"
#include "server/data/baglantiu.h"
#include "ui/balances/satirdegerleri.h"
#include "ui/common/izgara.h"
#include "ui/common/mesaj.h"
#include "ui/common/musteritipi.h"
#include "ui/common/sekmeolaylari.h"
#include "ui/orders/ayrinti_siparis.h"
#include "ui/orders/hareket_stok.h"
#include "ui/orders/sipariskolonlari.h"
#include "ui/orders/tumsiparisler.h"

#include <QAction>

namespace zi::ui {

OncekiSiparisDenetcisi::OncekiSiparisDenetcisi(const zi::ui::AnaPencereOrtami &ortam,
                                               const Kontroller &kontroller, QObject *parent)
    : Denetci(ortam, parent)
    , m_k(kontroller)
{
    m_k.cxGrid3->setColumns(zi::ui::OncekiSiparisKolonlari());
    zi::ui::SaltOkunurListe(*m_k.cxGrid3, 40, true);
    m_k.cxGrid3->setAlternatingRows(true);
    m_k.cxGrid3->setGridLineColor(Qt::white);
    m_k.cxGrid3->setDataset(m_k.ONCEKILER);
    connect(&m_yukleyici, &zi::ui::SekmeYukleyici::bitti, this, &OncekiSiparisDenetcisi::Yuklendi);
    connect(m_k.cxGrid3, &zi::grid::GridView::rowDoubleClicked, this,
            &OncekiSiparisDenetcisi::cxGridDBTableView2DblClick);
    const std::pair<QAction *, void (OncekiSiparisDenetcisi::*)()> ogeler[] = {
        {m_k.S1, &OncekiSiparisDenetcisi::S1Click},
        {m_k.T1, &OncekiSiparisDenetcisi::T1Click},
        {m_k.S3, &OncekiSiparisDenetcisi::S3Click},
        {m_k.StokHareketleri1, &OncekiSiparisDenetcisi::StokHareketleri1Click},
    };
    for (const auto &[oge, isleyici] : ogeler) {
        if (oge)
            connect(oge, &QAction::triggered, this, isleyici);
    }
    zi::ui::SekmeOlaylariniDinle(*m_k.sPageControl1, *m_k.sonceki, *this, [this] { soncekiShow(); });
}

void OncekiSiparisDenetcisi::soncekiShow()
{
    const int carino = m_baglam.bilgi->CARINO();
    std::shared_ptr<const zi::rpc::Connection> sablon = m_baglam.bag->clone();
    // A showing while the list still loads starts nothing: one writer of the list at a time.
    m_yukleyici.Yukle({
        .getir =
            [sablon, carino](zi::dataset::Table &satirlar) { // pool thread
                return Konus(*sablon, Acilis::Deneyerek, [&](TServerMethods1Client &c) {
                    if (const TDBXReader *okuyucu = c.OncekiSiparisler(carino))
                        satirlar = okuyucu->table().clone();
                });
            },
        .uygula = {},
        .yuklendi = {},
    });
}

void OncekiSiparisDenetcisi::Yuklendi()
{
    m_k.cxGrid3->bestFit();
    m_k.cxGrid3->setColumnWidth(u"VERENINNOTU", 200);
    m_k.cxGrid3->setColumnWidth(u"ALANNOTU", 200);
}

void OncekiSiparisDenetcisi::S1Click()
{
    const int satir = m_k.cxGrid3->focusedRow();
    if (satir < 0 || m_yukleyici.Yukleniyor())
        return;
    SatirDegerleri r(*m_k.ONCEKILER, satir);
    const int id = r.TamSayi("IDNO");
    if (!r.TamamMi())
        return;
    Tayrinti_siparis d(m_pencere, m_baglam);
    if (d.Yukle(id))
        ModalGoster(d);
}

void OncekiSiparisDenetcisi::cxGridDBTableView2DblClick()
{
    S1Click();
}

void OncekiSiparisDenetcisi::T1Click()
{
    TumSiparisleriGoster(0);
}

void OncekiSiparisDenetcisi::S3Click()
{
    if (const std::optional<int> stokno = OdakliStok())
        TumSiparisleriGoster(*stokno);
}

std::optional<int> OncekiSiparisDenetcisi::OdakliStok()
{
    const int satir = m_k.cxGrid1 ? m_k.cxGrid1->focusedRow() : -1;
    if (satir < 0 || !m_k.stok)
        return std::nullopt;
    SatirDegerleri r(*m_k.stok, satir);
    const int stokno = r.TamSayi("STOK_STOKNO");
    if (!r.TamamMi())
        return std::nullopt;
    return stokno;
}

void OncekiSiparisDenetcisi::TumSiparisleriGoster(int stokno)
{
    Ttumsiparisler d(m_pencere, m_baglam);
    d.stokno = stokno;
    const TipGorunumu &gorunum = Gorunum(m_baglam.bilgi->MusteriTipi());
    if (gorunum.stokMiktarlariniGorur)
        d.KolonGoster(QStringLiteral("ELDEKI"), true);
    if (!gorunum.durumuGorur)
        d.KolonGoster(QStringLiteral("DURUM"), false);
    if (!d.Getir())
        return;
    d.Goster();
    ModalGoster(d);
}

void OncekiSiparisDenetcisi::StokHareketleri1Click()
{
    const std::optional<int> stokno = OdakliStok();
    if (!stokno)
        return;
    Thareket_stok d(m_pencere, m_baglam);
    if (d.Yukle(*stokno))
        ModalGoster(d);
}

} // namespace zi::ui
