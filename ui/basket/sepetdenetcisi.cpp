#include "ui/basket/sepetdenetcisi.h"

#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "platform/protocol/rpcerror.h"
#include "platform/transport/connection.h"
#include "server/conversation/konusma.h"
#include "server/data/baglantiu.h"
#include "server/shared/arkaplan.h"
#include "server/shared/istem.h"
#include "server/shared/para.h"
#include "ui/basket/sepetkolonlari.h"
#include "ui/basket/sepettoplam.h"
#include "ui/common/izgara.h"
#include "ui/common/sekmeolaylari.h"
#include "ui/common/sekmeyukleyici.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

namespace zi::ui {

using zi::dataset::Table;

SepetDenetcisi::SepetDenetcisi(const zi::ui::AnaPencereOrtami &ortam, const Kontroller &kontroller,
                               QObject *parent)
    : Denetci(ortam, parent)
    , m_k(kontroller)
{
    m_k.cxGrid2->setColumns(zi::ui::SepetKolonlari());
    m_k.cxGrid2->setReadOnly(true);
    m_k.cxGrid2->setRowSelect(false);
    m_k.cxGrid2->setIncrementalSearch(true);
    m_k.cxGrid2->setRowHeight(60);
    m_k.cxGrid2->setFooterVisible(true);
    m_k.cxGrid2->setDataset(m_k.sepet);
    m_s = zi::ui::SepetSekmesiKur(*m_k.ssepet);
    m_yukleyici = std::make_unique<zi::ui::SekmeYukleyici>(m_k.gifsepet, m_k.cxGrid2, m_k.sepet, nullptr);

    connect(m_yukleyici.get(), &zi::ui::SekmeYukleyici::bitti, this, [this](bool basarili) {
        // A load that came in has written both already. After a failed one the basket shows what it held;
        // a basket never loaded keeps the caption the start-up gave it.
        if (!basarili && m_k.sepet->fieldCount() > 0)
            toplamlariYaz();
    });
    connect(m_k.cxGrid2, &zi::grid::GridView::rowDoubleClicked, this,
            [this] { cxGridDBTableView1DblClick(); });
    connect(m_k.cxGrid2, &zi::grid::GridView::resized, this, &SepetDenetcisi::cxGrid2Resize);
    connect(m_k.cxGrid2, &zi::grid::GridView::excelSaved, this, &SepetDenetcisi::excelBitti);
    connect(m_k.Deitir1, &QAction::triggered, this, &SepetDenetcisi::Deitir1Click);
    connect(m_k.SatrSil1, &QAction::triggered, this, &SepetDenetcisi::SatrSil1Click);
    connect(m_k.HepsiniSil1, &QAction::triggered, this, &SepetDenetcisi::HepsiniSil1Click);
    connect(m_s.Button1, &QPushButton::clicked, this, &SepetDenetcisi::Button1Click);
    connect(m_s.Button2, &QPushButton::clicked, this, &SepetDenetcisi::Button2Click);
    connect(m_s.Button4, &QPushButton::clicked, this, &SepetDenetcisi::Button4Click);
    connect(m_s.Button5, &QPushButton::clicked, this, &SepetDenetcisi::Button5Click);

    connect(m_k.S2, &QAction::triggered, this, &SepetDenetcisi::S2Click);
    connect(m_k.cxGrid1, &zi::grid::GridView::rowDoubleClicked, this,
            [this] { cxGrid1DBTableView1DblClick(); });
    connect(m_k.cxGrid6, &zi::grid::GridView::rowDoubleClicked, this,
            [this] { cxGridDBTableView5DblClick(); });
    connect(m_k.cxkampanyali, &zi::grid::GridView::rowDoubleClicked, this,
            [this] { cxGridDBTableViewkampanyaliDblClick(); });
    zi::ui::SekmeOlaylariniDinle(*m_k.sPageControl1, *m_k.ssepet, *this, [this] { ssepetShow(); });
}

SepetDenetcisi::~SepetDenetcisi() = default;

void SepetDenetcisi::MusteriTipiUygula(qint32 tip)
{
    m_tip = tip;
    auto goster = [this](const char *alan, bool acik) {
        m_k.cxGrid2->setColumnVisible(QString::fromLatin1(alan), acik);
        m_k.cxGrid2->setColumnOffered(QString::fromLatin1(alan), acik);
    };
    if (tip == 1 || tip == 2)
        goster("KALAN", true);
    if (tip == 3)
        goster("DURUM", false);
}

// ---- Loading -------------------------------------------------------------------------------------------

void SepetDenetcisi::ssepetShow()
{
    m_s.lbluyarbakiye->clear();
    uyariyiGetir();
    const int nesil = ++m_sonNesil;
    const int carino = m_baglam.bilgi->CARINO();
    std::shared_ptr<zi::rpc::Connection> sablon = m_baglam.bag->clone();
    m_yukleyici->Yukle(
        zi::ui::SekmeYukleyici::Is([this, sablon, carino, nesil]() -> std::optional<std::function<void()>> {
            std::optional<Table> tablo; // pool thread: `this` rides along for the hand-over only
            if (!Konus(*sablon, BaglantiUyarisi::Sessiz,
                       [&](TServerMethods1Client &c) { tablo = c.SepetVer2(carino); }))
                return std::nullopt;
            auto satirlar = std::make_shared<Table>(std::move(*tablo));
            return std::function<void()>(
                [this, satirlar, nesil] { yuklemeyiUygula(nesil, std::move(*satirlar)); });
        }));
}

void SepetDenetcisi::SepetAl()
{
    SepetYukle();
}

bool SepetDenetcisi::SepetYukle()
{
    const int nesil = ++m_sonNesil;
    const int carino = m_baglam.bilgi->CARINO();
    std::optional<Table> tablo;
    try {
        if (!Konus(*m_baglam.bag, BaglantiUyarisi::SonMesajla,
                   [&](TServerMethods1Client &c) { tablo = c.SepetVer2(carino); }))
            return false;
    } catch (...) {
        BeklenmeyenHataBildir(std::current_exception());
        return false;
    }
    yuklemeyiUygula(nesil, std::move(*tablo));
    return true;
}

void SepetDenetcisi::yuklemeyiUygula(int nesil, Table &&tablo)
{
    // An answer older than what the basket shows (a reload or a change made since it was asked for)
    // would bring back a state the server no longer holds.
    if (nesil <= m_uygulananNesil)
        return;
    m_uygulananNesil = nesil;
    m_k.sepet->setData(std::move(tablo));
    zi::ui::FloatAlanlariBicimle(*m_k.sepet);
    if (nesil > m_belirsizNesli)
        m_sunucuBelirsiz = false;
    toplamlariYaz();
}

void SepetDenetcisi::toplamlariYaz()
{
    zi::ui::SekmeBasligiYaz(*m_k.sPageControl1, *m_k.ssepet, m_k.sepet->recordCount(),
                            QStringLiteral("Sepet"));
    SepetToplamHesapla();
}

void SepetDenetcisi::SepetToplamHesapla()
{
    const zi::ui::SepetToplamlari t = zi::ui::SepetToplamHesapla(*m_k.sepet);
    m_s.aratoplaml->setText(ParaBicimle(t.ara));
    m_s.indiriml->setText(ParaBicimle(t.ind));
    m_s.vergil->setText(ParaBicimle(t.vergi));
    m_s.nettutarl->setText(ParaBicimle(t.net));
    m_s.geneltoplaml->setText(ParaBicimle(t.genel));
}

void SepetDenetcisi::uyariyiGetir()
{
    const int nesil = ++m_uyariNesli;
    const int carino = m_baglam.bilgi->CARINO();
    std::shared_ptr<zi::rpc::Connection> sablon = m_baglam.bag->clone();
    auto metin = std::make_shared<QString>();
    Async([sablon, carino, metin] {
        try {
            Konus(*sablon, BaglantiUyarisi::Sessiz,
                  [&](TServerMethods1Client &c) { *metin = c.CariVadeGunGecmismiBul(carino); });
        } catch (...) {
            metin->clear();
        }
    })->Await(this, [this, metin, nesil] {
        // Only the warning of the latest showing of the tab.
        if (nesil == m_uyariNesli)
            m_s.lbluyarbakiye->setText(*metin);
    });
}

bool SepetDenetcisi::guncelSepet()
{
    if (m_k.sepet->fieldCount() > 0 && !m_sunucuBelirsiz)
        return true;
    return SepetYukle();
}

void SepetDenetcisi::belirsizIsaretle()
{
    m_sunucuBelirsiz = true;
    m_belirsizNesli = m_sonNesil;
}

std::optional<int> SepetDenetcisi::cagir(const SayiliCagri &cagri)
{
    std::unique_ptr<TSonucBilgisi> kopya = Kopya(*m_baglam.bilgi);
    int sonuc = 0;
    try {
        if (!Konus(*m_baglam.bag, BaglantiUyarisi::SonMesajla,
                   [&](TServerMethods1Client &c) { sonuc = cagri(c, std::move(kopya)); }))
            return std::nullopt;
    } catch (...) {
        cagriHatasi(std::current_exception());
        return std::nullopt;
    }
    return sonuc;
}

void SepetDenetcisi::cagriHatasi(std::exception_ptr hata)
{
    try {
        std::rethrow_exception(hata);
    } catch (const zi::rpc::Error &e) {
        if (e.breaksConnection())
            belirsizIsaretle();
    } catch (...) {
    }
    BeklenmeyenHataBildir(hata);
}

// ---- Grid, export --------------------------------------------------------------------------------------

void SepetDenetcisi::cxGrid2Resize()
{
    if (!m_k.cxGrid2->isEnabled())
        return;
    const QScreen *ekran = m_k.cxGrid2->screen();
    zi::ui::KolonlariBoyutla(*m_k.cxGrid2, ekran ? ekran->geometry().width() : 0);
}

void SepetDenetcisi::Button2Click()
{
    const zi::grid::ExcelSaveResult sonuc = m_k.cxGrid2->saveToExcel();
    if (sonuc.status == zi::grid::ExcelSaveResult::Failed)
        excelBitti(sonuc);
}

void SepetDenetcisi::excelBitti(const zi::grid::ExcelSaveResult &sonuc)
{
    if (sonuc.status == zi::grid::ExcelSaveResult::Failed)
        MesajGoster(sonuc.error, TMsgDlgType::mtError, {TMsgDlgBtn::mbOK}, TMsgDlgBtn::mbOK);
}

void SepetDenetcisi::aramaKutusunaDon()
{
    if (m_k.araedit && m_k.araedit->isEnabled()) {
        m_k.araedit->selectAll();
        m_k.araedit->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace zi::ui
