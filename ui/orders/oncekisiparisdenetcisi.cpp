#include "ui/orders/oncekisiparisdenetcisi.h"

#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "platform/transport/connection.h"
#include "server/conversation/konusma.h"
#include "server/data/baglantiu.h"
#include "ui/balances/satirdegerleri.h"
#include "ui/common/izgara.h"
#include "ui/common/mesaj.h"
#include "ui/common/sekmeolaylari.h"
#include "ui/common/sekmeyukleyici.h"
#include "ui/common/tekkonusma.h"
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
    m_yukleyici = new zi::ui::SekmeYukleyici(m_k.gifoncekiler, m_k.cxGrid3, m_k.ONCEKILER, this);
    connect(m_yukleyici, &zi::ui::SekmeYukleyici::bitti, this, &OncekiSiparisDenetcisi::yuklendi);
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
    std::shared_ptr<zi::rpc::Connection> sablon = m_baglam.bag->clone();
    // A showing while the list still loads starts nothing: one writer of the list at a time.
    m_yukleyici->Yukle([sablon, carino]() -> std::optional<zi::dataset::Table> { // pool thread
        std::optional<zi::dataset::Table> tablo;
        try {
            if (!Konus(*sablon, BaglantiUyarisi::Sessiz,
                       [&](TServerMethods1Client &c) { tablo = OkuyucuKopyasi(c.OncekiSiparisler(carino)); }))
                return std::nullopt;
        } catch (...) {
            // A failed call is reported as the failed connection is: the list keeps what it held.
            return std::nullopt;
        }
        return tablo;
    });
}

void OncekiSiparisDenetcisi::yuklendi()
{
    m_k.cxGrid3->bestFit();
    m_k.cxGrid3->setColumnWidth(u"VERENINNOTU", 200);
    m_k.cxGrid3->setColumnWidth(u"ALANNOTU", 200);
}

void OncekiSiparisDenetcisi::S1Click()
{
    const int satir = m_k.cxGrid3->focusedRow();
    if (satir < 0 || m_yukleyici->Yukleniyor())
        return;
    SatirDegerleri r(*m_k.ONCEKILER, satir);
    const int id = r.TamSayi("IDNO");
    if (!r.TamamMi())
        return;
    const int carino = m_baglam.bilgi->CARINO();

    Tayrinti_siparis d(m_pencere);
    zi::dataset::Table satirlar;
    TSiparisDipAyrinti dip;
    try {
        // Without the lines there is nothing to show: the footer is not asked for then.
        if (!Konus(*m_baglam.bag, BaglantiUyarisi::SonMesajla, [&](TServerMethods1Client &c) {
                satirlar = OkuyucuKopyasi(c.SiparisAyrintisi2(carino, id));
            }))
            return;
        Konus(*m_baglam.bag, BaglantiUyarisi::SonMesajla, [&](TServerMethods1Client &c) {
            if (const TSiparisDipAyrinti *gelen = c.SiparisAytintisiDip(0, id))
                dip.Kopyala(*gelen);
        });
    } catch (...) {
        HataGoster(std::current_exception());
        return;
    }
    d.cxGrid2->beginUpdate();
    d.sepet->setData(std::move(satirlar));
    zi::ui::FloatAlanlariBicimle(*d.sepet);
    d.cxGrid2->endUpdate();
    d.asagi->Kopyala(dip);
    d.SepetHesapla();
    ModalGoster(d);
}

void OncekiSiparisDenetcisi::cxGridDBTableView2DblClick()
{
    S1Click();
}

void OncekiSiparisDenetcisi::T1Click()
{
    tumSiparisleriGoster(0);
}

void OncekiSiparisDenetcisi::S3Click()
{
    if (const std::optional<int> stokno = odakliStok())
        tumSiparisleriGoster(*stokno);
}

std::optional<int> OncekiSiparisDenetcisi::odakliStok()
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

void OncekiSiparisDenetcisi::tumSiparisleriGoster(int stokno)
{
    Ttumsiparisler d(m_pencere);
    d.bilgi = m_baglam.bilgi;
    d.stokno = stokno;
    d.bagim = m_baglam.bag->clone();
    const qint32 tip = m_baglam.bilgi->MusteriTipi();
    if (tip == 1 || tip == 2)
        d.KolonGoster(QStringLiteral("ELDEKI"), true);
    if (tip == 3)
        d.KolonGoster(QStringLiteral("DURUM"), false);
    if (!d.Getir())
        return;
    d.Goster();
    ModalGoster(d);
}

void OncekiSiparisDenetcisi::StokHareketleri1Click()
{
    const std::optional<int> stokno = odakliStok();
    if (!stokno)
        return;
    const int carino = m_baglam.bilgi->CARINO();
    zi::dataset::Table paket;
    try {
        if (!Konus(*m_baglam.bag, BaglantiUyarisi::Sessiz,
                   [&](TServerMethods1Client &c) { paket = c.StokHareketVer(carino, *stokno); }))
            return;
    } catch (...) {
        HataGoster(std::current_exception());
        return;
    }
    std::unique_ptr<Thareket_stok> d = Thareket_stok::Ac(m_pencere, std::move(paket));
    ModalGoster(*d);
}

} // namespace zi::ui
