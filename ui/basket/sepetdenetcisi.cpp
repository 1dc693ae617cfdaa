#include "ui/basket/sepetdenetcisi.h"

#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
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
    , m_yukleyici({.animasyon = kontroller.gifsepet, .izgara = kontroller.cxGrid2, .veri = kontroller.sepet},
                  Bildirim::HataMetniyle)
{
    m_k.cxGrid2->setColumns(zi::ui::SepetKolonlari());
    m_k.cxGrid2->setReadOnly(true);
    m_k.cxGrid2->setRowSelect(false);
    m_k.cxGrid2->setIncrementalSearch(true);
    m_k.cxGrid2->setRowHeight(60);
    m_k.cxGrid2->setFooterVisible(true);
    m_k.cxGrid2->setDataset(m_k.sepet);
    m_s = zi::ui::SepetSekmesiKur(*m_k.ssepet);

    connect(&m_yukleyici, &zi::ui::SekmeYukleyici::bitti, this, [this](bool basarili) {
        // A load that came in has written both already. After a failed one the basket shows what it held;
        // a basket never loaded keeps the caption the start-up gave it.
        if (!basarili && m_k.sepet->fieldCount() > 0)
            ToplamlariYaz();
    });
    connect(m_k.cxGrid2, &zi::grid::GridView::rowDoubleClicked, this,
            [this] { cxGridDBTableView1DblClick(); });
    connect(m_k.cxGrid2, &zi::grid::GridView::resized, this, &SepetDenetcisi::cxGrid2Resize);
    connect(m_k.cxGrid2, &zi::grid::GridView::excelSaved, this, &SepetDenetcisi::ExcelBitti);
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
    m_gorunum = zi::ui::Gorunum(tip);
    auto goster = [this](const char *alan, bool acik) {
        m_k.cxGrid2->setColumnVisible(QString::fromLatin1(alan), acik);
        m_k.cxGrid2->setColumnOffered(QString::fromLatin1(alan), acik);
    };
    if (m_gorunum.stokMiktarlariniGorur)
        goster("KALAN", true);
    if (!m_gorunum.durumuGorur)
        goster("DURUM", false);
}

// ---- Loading -------------------------------------------------------------------------------------------

void SepetDenetcisi::ssepetShow()
{
    m_s.lbluyarbakiye->clear();
    UyariyiGetir();
    const int nesil = ++m_sonNesil;
    const int carino = m_baglam.bilgi->CARINO();
    std::shared_ptr<const zi::rpc::Connection> sablon = m_baglam.bag->clone();
    m_yukleyici.Yukle({
        .getir =
            [sablon, carino](Table &satirlar) { // pool thread
                return Konus(*sablon, Acilis::Deneyerek,
                             [&](TServerMethods1Client &c) { satirlar = c.SepetVer2(carino); });
            },
        // Only the newest answer is applied, and with it the caption and the totals.
        .uygula = [this, nesil](Table &&satirlar) { YuklemeyiUygula(nesil, std::move(satirlar)); },
        .yuklendi = {},
    });
}

void SepetDenetcisi::SepetAl()
{
    SepetYukle();
}

bool SepetDenetcisi::SepetYukle()
{
    const int nesil = ++m_sonNesil;
    const int carino = m_baglam.bilgi->CARINO();
    Table tablo;
    const KonusmaSonucu sonuc = Konus(*m_baglam.bag, Acilis::DeneyerekSonMesajla,
                                      [&](TServerMethods1Client &c) { tablo = c.SepetVer2(carino); });
    if (!sonuc.Bildir(Bildirim::HataMetniyle))
        return false;
    YuklemeyiUygula(nesil, std::move(tablo));
    return true;
}

void SepetDenetcisi::YuklemeyiUygula(int nesil, Table &&tablo)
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
    ToplamlariYaz();
}

void SepetDenetcisi::ToplamlariYaz()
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

void SepetDenetcisi::UyariyiGetir()
{
    const int nesil = ++m_uyariNesli;
    const int carino = m_baglam.bilgi->CARINO();
    std::shared_ptr<const zi::rpc::Connection> sablon = m_baglam.bag->clone();
    auto metin = std::make_shared<QString>();
    Async([sablon, carino, metin] {
        // Whatever fails, the label stays empty and nothing is shown.
        if (!Konus(*sablon, Acilis::Deneyerek,
                   [&](TServerMethods1Client &c) { *metin = c.CariVadeGunGecmismiBul(carino); }))
            metin->clear();
    })->Await(this, [this, metin, nesil] {
        // Only the warning of the latest showing of the tab.
        if (nesil == m_uyariNesli)
            m_s.lbluyarbakiye->setText(*metin);
    });
}

bool SepetDenetcisi::GuncelSepet()
{
    if (m_k.sepet->fieldCount() > 0 && !m_sunucuBelirsiz)
        return true;
    return SepetYukle();
}

void SepetDenetcisi::BelirsizIsaretle()
{
    m_sunucuBelirsiz = true;
    m_belirsizNesli = m_sonNesil;
}

bool SepetDenetcisi::SonucuIsle(const KonusmaSonucu &sonuc)
{
    if (sonuc.CevapKayboldu())
        BelirsizIsaretle();
    return sonuc.Bildir(Bildirim::HataMetniyle);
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
        ExcelBitti(sonuc);
}

void SepetDenetcisi::ExcelBitti(const zi::grid::ExcelSaveResult &sonuc)
{
    if (sonuc.status == zi::grid::ExcelSaveResult::Failed)
        MesajGoster(sonuc.error, TMsgDlgType::mtError, {TMsgDlgBtn::mbOK}, TMsgDlgBtn::mbOK);
}

void SepetDenetcisi::AramaKutusunaDon()
{
    if (m_k.araedit && m_k.araedit->isEnabled()) {
        m_k.araedit->selectAll();
        m_k.araedit->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace zi::ui
