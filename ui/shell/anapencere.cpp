#include "ui/shell/anapencere.h"

#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "platform/transport/connection.h"
#include "server/shared/arkaplan.h"
#include "server/shared/bitir.h"
#include "server/shared/kimlik.h"
#include "ticker/marquee/realtimemarquee.h"
#include "ui/announcements/duyurukolonlari.h"
#include "ui/basket/sepetkolonlari.h"
#include "ui/common/mesaj.h"
#include "ui/common/mesgul.h"
#include "ui/common/sekmeboyaci.h"
#include "ui/common/simgeler.h"
#include "ui/config/uclar.h"
#include "ui/login/girisformu.h"
#include "ui/newitems/yenikolonlari.h"
#include "ui/stock/stokkolonlari.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

TForm1::GirisFormuUretici &girisFormuUretici()
{
    static TForm1::GirisFormuUretici u;
    return u;
}

TForm1::AcilisReklamUretici &acilisReklamUretici()
{
    static TForm1::AcilisReklamUretici u;
    return u;
}

QFont tahoma(int piksel, bool kalin)
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(piksel);
    f.setBold(kalin);
    return f;
}

QFrame *panel(const QString &ad, int yukseklik, QWidget *ebeveyn)
{
    auto *p = new QFrame(ebeveyn);
    p->setObjectName(ad);
    if (yukseklik >= 0)
        p->setFixedHeight(yukseklik);
    return p;
}

template<typename T>
T *adli(T *w, const QString &ad)
{
    w->setObjectName(ad);
    return w;
}

zi::grid::GridView *izgara(QWidget *sekme, const QString &ad, QMenu *menu)
{
    auto *g = adli(new zi::grid::GridView(sekme), ad);
    auto *l = new QVBoxLayout(sekme);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(g);
    if (menu) {
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(g, &QWidget::customContextMenuRequested, menu,
                         [g, menu](const QPoint &p) { menu->popup(g->mapToGlobal(p)); });
    }
    return g;
}

void saltOkunur(zi::grid::GridView *g, int satir, bool baslikYuksek)
{
    g->setReadOnly(true);
    g->setRowSelect(true);
    g->setIncrementalSearch(true);
    g->setRowHeight(satir);
    if (baslikYuksek)
        g->setHeaderHeight(40);
    g->setFilterButtons(true);
    g->setFooterVisible(true);
}

} // namespace

void TForm1::GirisFormuAyarla(GirisFormuUretici uretici)
{
    girisFormuUretici() = std::move(uretici);
}

void TForm1::AcilisReklamAyarla(AcilisReklamUretici uretici)
{
    acilisReklamUretici() = std::move(uretici);
}

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent)
    , bagc(std::make_unique<zi::rpc::Connection>())
{
    setObjectName(QStringLiteral("Form1"));
    // The connection's settings of the layout; "HostName" comes at creation.
    bagc->setParam(QStringLiteral("DriverName"), QStringLiteral("DataSnap"));
    bagc->setParam(QStringLiteral("CommunicationProtocol"), QStringLiteral("tcp/ip"));
    bagc->setParam(QStringLiteral("DatasnapContext"), QStringLiteral("datasnap/"));
    bagc->setParam(QStringLiteral("Port"), QStringLiteral("9090"));
    yerlesimKur();
}

TForm1::~TForm1() = default;

// ---- Layout ------------------------------------------------------------------------------------------

void TForm1::yerlesimKur()
{
    setFont(tahoma(13, true));
    resize(1350, 652);
    if (const QScreen *ekran = QGuiApplication::primaryScreen())
        move(ekran->availableGeometry().center() - rect().center());

    menuleriKur();

    auto *ana = new QWidget(this);
    auto *dikey = new QVBoxLayout(ana);
    dikey->setContentsMargins(0, 0, 0, 0);
    dikey->setSpacing(0);
    ustBantKur(ana);
    aramaCubuguKur(ana);
    sekmeleriKur(ana);
    durumAciklamasiKur(ana);
    altBantKur(ana);
    dikey->addWidget(RxGIFAnimator2);
    dikey->addWidget(Panel1);
    dikey->addWidget(Panel2);
    dikey->addWidget(sPageControl1, 1);
    dikey->addWidget(Panel3);
    dikey->addWidget(Panel5);
    setCentralWidget(ana);
    araedit->setFocus();
}

void TForm1::ustBantKur(QWidget *ana)
{
    RxGIFAnimator2 = adli(new QLabel(ana), QStringLiteral("RxGIFAnimator2"));
    RxGIFAnimator2->setAlignment(Qt::AlignCenter);
    RxGIFAnimator2->setFixedHeight(0);

    Panel1 = panel(QStringLiteral("Panel1"), 100, ana);
    auto *yatay = new QHBoxLayout(Panel1);
    yatay->setContentsMargins(4, 0, 4, 0);
    Image1 = adli(new QLabel(Panel1), QStringLiteral("Image1"));
    Image1->setPixmap(zi::ui::LogoResmi());
    yatay->addWidget(Image1);

    auto *satirlar = new QGridLayout;
    satirlar->setVerticalSpacing(2);
    const QString basliklar[] = {QStringLiteral("Kullanıcı: "), QStringLiteral("Firma: "),
                                 QStringLiteral("Temsilci: ")};
    QLabel **degerler[] = {&kullanicilbl, &cariadilbl, &saticilbl};
    const QString adlar[] = {QStringLiteral("kullanicilbl"), QStringLiteral("cariadilbl"),
                             QStringLiteral("saticilbl")};
    for (int i = 0; i < 3; ++i) {
        auto *b = new QLabel(basliklar[i], Panel1);
        b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        *degerler[i] = adli(new QLabel(Panel1), adlar[i]);
        (*degerler[i])->setTextInteractionFlags(Qt::TextSelectableByMouse);
        satirlar->addWidget(b, i, 0);
        satirlar->addWidget(*degerler[i], i, 1);
    }
    satirlar->setColumnStretch(1, 1);
    yatay->addLayout(satirlar, 1);

    RxGIFAnimator1 = adli(new QLabel(Panel1), QStringLiteral("RxGIFAnimator1"));
    RxGIFAnimator1->setAlignment(Qt::AlignCenter);
    RxGIFAnimator1->setPixmap(zi::ui::BasBannerResmi());
    RxGIFAnimator1->setFixedHeight(100);
    yatay->addWidget(RxGIFAnimator1);

    Button3 = adli(new QToolButton(Panel1), QStringLiteral("Button3"));
    Button3->setIcon(zi::ui::MenuSimgesi());
    Button3->setIconSize(QSize(32, 32));
    Button3->setPopupMode(QToolButton::MenuButtonPopup);
    Button3->setToolButtonStyle(Qt::ToolButtonIconOnly);
    Button3->setMenu(Genelmenu);
    yatay->addWidget(Button3);
}

void TForm1::aramaCubuguKur(QWidget *ana)
{
    Panel2 = panel(QStringLiteral("Panel2"), 35, ana);
    auto *yatay = new QHBoxLayout(Panel2);
    yatay->setContentsMargins(6, 2, 6, 2);
    yatay->setSpacing(4);
    auto *simge = new QLabel(Panel2);
    simge->setPixmap(zi::ui::AramaSimgesi().pixmap(24, 24));
    yatay->addWidget(simge);
    araedit = adli(new QLineEdit(Panel2), QStringLiteral("araedit"));
    araedit->setMinimumWidth(320);
    araedit->setMaximumWidth(520);
    yatay->addWidget(araedit, 1);
    SpeedButton2 = adli(new QToolButton(Panel2), QStringLiteral("SpeedButton2"));
    SpeedButton2->setIcon(zi::ui::AramaSimgesi());
    SpeedButton2->setToolTip(QStringLiteral("Ara"));
    connect(SpeedButton2, &QToolButton::clicked, this, &TForm1::SpeedButton2Click);
    yatay->addWidget(SpeedButton2);
    SpeedButton1 = adli(new QToolButton(Panel2), QStringLiteral("SpeedButton1"));
    SpeedButton1->setIcon(zi::ui::TemizleSimgesi());
    SpeedButton1->setToolTip(QStringLiteral("Temizle"));
    yatay->addWidget(SpeedButton1);
    musteritus =
        adli(new QPushButton(QStringLiteral("Başka Cari Seç"), Panel2), QStringLiteral("musteritus"));
    musteritus->hide();
    yatay->addWidget(musteritus);
    TMesgulGosterge **animasyonlar[] = {&gifstokara,   &gifyeniler, &gifkampanyali, &gifduyuru,
                                        &gifoncekiler, &gifsepet,   &gifekstre};
    const char *adlar[] = {"gifstokara",   "gifyeniler", "gifkampanyali", "gifduyuru",
                           "gifoncekiler", "gifsepet",   "gifekstre"};
    for (int i = 0; i < 7; ++i) {
        *animasyonlar[i] = adli(new TMesgulGosterge(Panel2), QString::fromLatin1(adlar[i]));
        yatay->addWidget(*animasyonlar[i]);
    }
    yatay->addStretch(1);
}

void TForm1::sekmeleriKur(QWidget *ana)
{
    sPageControl1 = adli(new QTabWidget(ana), QStringLiteral("sPageControl1"));
    sPageControl1->setIconSize(QSize(32, 32));
    sPageControl1->tabBar()->setProperty(TTabColorControlStyleHook::SabitBoyutOzelligi, QSize(120, 45));
    sPageControl1->tabBar()->setFont(tahoma(13, false));
    sPageControl1->tabBar()->setExpanding(false);
    sPageControl1->setDocumentMode(false);

    struct Sekme
    {
        QWidget **alan;
        const char *ad;
        const char *baslik;
        int simge;
    };
    const Sekme sekmeler[] = {
        {&sstoklistesi, "sstoklistesi", "Stok Listesi", 0},
        {&ssepet, "ssepet", "Sepet", 8},
        {&sonceki, "sonceki", "Önceki Siparişler", 3},
        {&sccariekstre, "sccariekstre", "Cari Ekstre", 1},
        {&syeniler, "syeniler", "Yeni Stoklar", 10},
        {&skampanyali, "skampanyali", "Kampanyalı Stoklar", 6},
        {&sTabSheetduyuru, "sTabSheetduyuru", "Duyurular", 5},
        {&sTabbakiyeler, "sTabbakiyeler", "Bakiyeler", 7},
        {&tab_iletisim, "tab_iletisim", "İletişim", 20},
    };
    for (const Sekme &s : sekmeler) {
        *s.alan = adli(new QWidget(sPageControl1), QString::fromLatin1(s.ad));
        sPageControl1->addTab(*s.alan, zi::ui::SekmeSimgesi(s.simge), QString::fromUtf8(s.baslik));
    }

    auto veri = [this](const char *ad) {
        return adli(new zi::dataset::Dataset(this), QString::fromLatin1(ad));
    };
    stok = veri("stok");
    sepet = veri("sepet");
    ONCEKILER = veri("ONCEKILER");
    EKSTRE = veri("EKSTRE");
    YENILER = veri("YENILER");
    kampstok = veri("kampstok");

    cxGrid1 = izgara(sstoklistesi, QStringLiteral("cxGrid1"), popstok);
    cxGrid1->setColumns(zi::ui::StokKolonlari());
    saltOkunur(cxGrid1, 60, false);
    cxGrid1->setDataset(stok);

    cxGrid2 = izgara(ssepet, QStringLiteral("cxGrid2"), PopupMenu1);
    cxGrid2->setColumns(zi::ui::SepetKolonlari());
    cxGrid2->setReadOnly(true);
    cxGrid2->setRowHeight(60);
    cxGrid2->setFooterVisible(true);
    cxGrid2->setDataset(sepet);

    cxGrid3 = izgara(sonceki, QStringLiteral("cxGrid3"), poponceki);
    cxGrid3->setReadOnly(true);
    cxGrid3->setDataset(ONCEKILER);

    cxGrid5 = izgara(sccariekstre, QStringLiteral("cxGrid5"), popekstre);
    cxGrid5->setReadOnly(true);
    cxGrid5->setDataset(EKSTRE);

    cxGrid6 = izgara(syeniler, QStringLiteral("cxGrid6"), nullptr);
    cxGrid6->setColumns(zi::ui::YenilerKolonlari());
    saltOkunur(cxGrid6, 40, true);
    cxGrid6->setDataset(YENILER);

    cxkampanyali = izgara(skampanyali, QStringLiteral("cxkampanyali"), nullptr);
    cxkampanyali->setColumns(zi::ui::KampanyaliKolonlari());
    saltOkunur(cxkampanyali, 40, true);
    cxkampanyali->setDataset(kampstok);

    cxGridduyuru = izgara(sTabSheetduyuru, QStringLiteral("cxGridduyuru"), nullptr);
    cxGridduyuru->setColumns(zi::ui::DuyuruKolonlari());
    cxGridduyuru->makeUnbound({{QStringLiteral("duyuru"), zi::dataset::FieldType::Blob},
                               {QStringLiteral("baslik"), zi::dataset::FieldType::String},
                               {QStringLiteral("arama"), zi::dataset::FieldType::String}});
    cxGridduyuru->setReadOnly(true);
    cxGridduyuru->setHeaderVisible(false);
    cxGridduyuru->setSortingEnabled(false);
    cxGridduyuru->setRowHeight(405);
    cxGridduyuru->setColumnWidth(QStringLiteral("duyuru"), 605);

    sPageControl1->setCurrentWidget(sstoklistesi);
}

void TForm1::durumAciklamasiKur(QWidget *ana)
{
    Panel3 = panel(QStringLiteral("Panel3"), 27, ana);
    auto *yatay = new QHBoxLayout(Panel3);
    yatay->setContentsMargins(6, 0, 6, 0);
    yatay->setSpacing(2);
    yatay->addWidget(new QLabel(QStringLiteral("Durum Açıklaması:    "), Panel3));
    // Left to right in the legend; the icons are those of the "Durum" columns.
    const struct
    {
        int deger;
        const char *metin;
    } ogeler[] = {{1, " Stok mevcut  "},      {2, " Telefon Açınız  "}, {3, " Yolda  "},
                  {5, " Tedarik Sürecinde "}, {4, " Özel Sipariş  "},   {0, " Yok  "}};
    for (const auto &o : ogeler) {
        auto *simge = new QLabel(Panel3);
        simge->setPixmap(zi::ui::DurumSimgesi(o.deger).pixmap(18, 18));
        yatay->addWidget(simge);
        yatay->addWidget(new QLabel(QString::fromUtf8(o.metin), Panel3));
    }
    yatay->addStretch(1);
}

void TForm1::altBantKur(QWidget *ana)
{
    Panel5 = panel(QStringLiteral("Panel5"), 40, ana);
    auto *dikey = new QVBoxLayout(Panel5);
    dikey->setContentsMargins(0, 0, 0, 0);
    dikey->setSpacing(0);
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(24);

    RealTimeMarquee1 = adli(new TRealTimeMarquee(Panel5), QStringLiteral("RealTimeMarquee1"));
    RealTimeMarquee1->setFont(arial);
    RealTimeMarquee1->SetSpacing(5);
    RealTimeMarquee1->setFixedHeight(0);
    RealTimeMarquee1->hide();
    dikey->addWidget(RealTimeMarquee1, 1);

    Image3 = adli(new QLabel(Panel5), QStringLiteral("Image3"));
    Image3->setPixmap(zi::ui::AltBandResmi());
    Image3->hide();

    kayanyazi = adli(new TRealTimeMarquee(Panel5), QStringLiteral("kayanyazi"));
    kayanyazi->setFont(arial);
    kayanyazi->SetSpacing(5);
    kayanyazi->setFixedHeight(40);
    dikey->addWidget(kayanyazi);
}

void TForm1::menuleriKur()
{
    auto menu = [this](const char *ad) { return adli(new QMenu(this), QString::fromLatin1(ad)); };
    auto oge = [](QMenu *m, const char *ad, const char *baslik) {
        if (!m->actions().isEmpty())
            m->addSeparator();
        QAction *a = m->addAction(QString::fromUtf8(baslik));
        a->setObjectName(QString::fromLatin1(ad));
        return a;
    };
    Genelmenu = menu("Genelmenu");
    M1 = oge(Genelmenu, "M1", "Mail Gönder");
    N4 = oge(Genelmenu, "N4", "Şifre Değiştirme İsteği");
    partnersitesi1 = oge(Genelmenu, "partnersitesi1", "partnersitesi1");
    G1 = oge(Genelmenu, "G1", "Çıkış");
    R1 = oge(Genelmenu, "R1", "Raporlar");
    R1->setVisible(false);
    connect(partnersitesi1, &QAction::triggered, this, &TForm1::partnersitesi1Click);
    connect(G1, &QAction::triggered, this, &TForm1::G1Click);

    popstok = menu("popstok");
    S2 = oge(popstok, "S2", "Sepete Ekle");
    B1 = oge(popstok, "B1", "Sipariş Bakiyeleriniz");
    S3 = oge(popstok, "S3", "Siparişleri Göster");
    StokHareketleri1 = oge(popstok, "StokHareketleri1", "Stok Hareketleri");

    PopupMenu1 = menu("PopupMenu1");
    Deitir1 = oge(PopupMenu1, "Deitir1", "Satır Değiştir");
    SatrSil1 = oge(PopupMenu1, "SatrSil1", "Satır Sil");
    HepsiniSil1 = oge(PopupMenu1, "HepsiniSil1", "Hepsini Sil");

    poponceki = menu("poponceki");
    S1 = oge(poponceki, "S1", "Siparişi İncele");
    SipariBakiyeleriniz1 = oge(poponceki, "SipariBakiyeleriniz1", "Sipariş Bakiyeleriniz");
    T1 = oge(poponceki, "T1", "Tüm Siparişler");

    popekstre = menu("popekstre");
    H1 = oge(popekstre, "H1", "Hareket İncele");
}

// ---- Start-up -----------------------------------------------------------------------------------------

void TForm1::FormCreate()
{
    _acilisadet = 0;
    _acilisgoruldu = false;

    setWindowTitle(QStringLiteral("ZirurIrizo B2B Programı"));
    MesajFontBoyutuAyarla(15);
    ProgramBasligiAyarla(QStringLiteral("ZirurIrizo B2B"));
    MesajSahibiAyarla(this);

    sbilgi = std::make_unique<TSonucBilgisi>();
    sbilgi->setBilgiSayarAdi(BilgisayarAdiAl());
    sbilgi->setBilgisayarKullanici(KullaniciAdiAl());
    sbilgi->setIcip(YerelIpAl());
    sbilgi->setBILGISAYARID(BilgisayarIdAl());

    bagc->setParam(QStringLiteral("HostName"), zi::config::SaticiHost());
    bagc->setParam(QStringLiteral("Port"), QString::number(zi::config::SaticiPort()));

    partnersitesi1->setText(zi::config::PartnerHost());

    GirisYap();
    // Under a test's end hook the login may have "ended the program": nothing more happens then.
    if (!m_girisTamam)
        return;
    BaslangicIsiniBaslat();
}

void TForm1::GirisYap()
{
    m_girisTamam = false;
    std::unique_ptr<QDialog> giris;
    if (girisFormuUretici()) {
        giris = girisFormuUretici()(this, bagc.get(), sbilgi.get());
    } else {
        // No owner window: the main window is not shown yet, so the login needs a taskbar button.
        auto g = std::make_unique<Tgirisform>();
        g->bagim = bagc.get();
        g->Bilgim = sbilgi.get();
        giris = std::move(g);
    }
    const int sonuc = giris ? ModalGoster(*giris) : QDialog::Rejected;
    if (sonuc != QDialog::Accepted) {
        ProgramiBitir(0);
        return;
    }
    giris.reset();

    if (sbilgi->Disip().trimmed().isEmpty()) {
        ProgramiBitir(0);
        return;
    }
    MusteriTipiUygula(sbilgi->MusteriTipi());
    m_girisTamam = true;
}

void TForm1::MusteriTipiUygula(qint32 tip)
{
    auto goster = [](zi::grid::GridView *g, const char *alan, bool acik) {
        const QString ad = QString::fromLatin1(alan);
        g->setColumnVisible(ad, acik);
        g->setColumnOffered(ad, acik);
    };
    if (tip == 1 || tip == 2) {
        musteritus->show();
        for (zi::grid::GridView *g : {cxGrid1, cxkampanyali, cxGrid2, cxGrid6})
            goster(g, "KALAN", true);
        for (zi::grid::GridView *g : {cxGrid1, cxGrid6, cxkampanyali}) {
            goster(g, "ALINANSIPARIS", true);
            goster(g, "VERILENSIPARIS", true);
        }
        R1->setVisible(true);
    }
    if (tip == 3) {
        goster(cxGrid2, "DURUM", false);
        R1->setVisible(false);
    }
    if (tip == 4) {
        sPageControl1->setTabVisible(sPageControl1->indexOf(skampanyali), false);
        goster(cxGrid1, "KAMPFIYAT", false);
        goster(cxGrid1, "K", false);
        goster(cxGrid6, "K", false);
        goster(cxGrid6, "KAMPFIYAT", false);
        R1->setVisible(false);
    }
}

void TForm1::AnaIstekteCalistir(const std::function<void()> &is)
{
    if (QThread::currentThread() == thread())
        is();
    else
        QMetaObject::invokeMethod(this, is, Qt::BlockingQueuedConnection);
}

void TForm1::BaslangicIsiniBaslat()
{
    m_baslangicBitti = false;
    // The window may go away while the work runs (the program's end does not wait for it). So the work
    // reads its own copy of the login record and reaches the window only through hand-overs that run
    // while it lives; and the window never waits for the work, which may be waiting for the GUI thread
    // in a hand-over or in a message box a step raises.
    auto baglam = std::make_shared<BaslangicBaglami>();
    baglam->pencere = this;
    baglam->bilgi.Kopyala(*sbilgi);
    Async([baglam] {
        AnaBilgiAl(*baglam);
        KayanYaziAl(*baglam);
        BannerREsimAl(*baglam);
        BannerREsimAlUst(*baglam);
        BannerREsimAlAlt(*baglam);
        AcilisReklamAdetAl(*baglam);
        BalonYaz(*baglam);
    })->Await(this, [this] {
        m_baslangicBitti = true;
        AcilisReklamGoster();
    });
}

void TForm1::AnaBilgiAl(const BaslangicBaglami &b)
{
    const QString kullanici = b.bilgi.ADI();
    const QString cari = b.bilgi.CariAdi();
    const QString satici = b.bilgi.SaticiAdi() + QStringLiteral(" Telefonu: ") + b.bilgi.SaticiTelefon() +
                           QStringLiteral(" email: ") + b.bilgi.SaticiMail();
    // The guard is read on the GUI thread only, inside the hand-over.
    AnaIplikteCalistir(b.pencere, [&b, kullanici, cari, satici] {
        b.pencere->kullanicilbl->setText(kullanici);
        b.pencere->cariadilbl->setText(cari);
        b.pencere->saticilbl->setText(satici);
    });
}

// The ticker, the banners, the announcement count and the badges are loaded by the header and tab
// screens; until they are in place these steps leave the window as it is laid out.
void TForm1::KayanYaziAl(const BaslangicBaglami &) {}
void TForm1::BannerREsimAl(const BaslangicBaglami &) {}
void TForm1::BannerREsimAlUst(const BaslangicBaglami &) {}
void TForm1::BannerREsimAlAlt(const BaslangicBaglami &) {}
void TForm1::AcilisReklamAdetAl(const BaslangicBaglami &) {}
void TForm1::BalonYaz(const BaslangicBaglami &) {}

void TForm1::AcilisReklamGoster()
{
    if (_acilisgoruldu || _acilisadet == 0 || !acilisReklamUretici())
        return;
    AcilisReklamPenceresi p = acilisReklamUretici()(this, bagc.get(), sbilgi.get());
    if (!p.diyalog)
        return;
    if (ModalGoster(*p.diyalog) == QDialog::Accepted) {
        const QString arama = p.arama ? p.arama() : QString();
        if (arama == QStringLiteral("#KAMPANYA#")) {
            sPageControl1->setCurrentWidget(skampanyali);
        } else if (arama == QStringLiteral("#YENİ#")) {
            sPageControl1->setCurrentWidget(syeniler);
        } else {
            araedit->setText(arama);
            p.diyalog.reset();
            SpeedButton2Click();
            return;
        }
    }
}

// ---- Closing and the general menu ----------------------------------------------------------------------

void TForm1::FormCloseQuery(bool &CanClose)
{
    const TModalResult r =
        MesajGoster(QStringLiteral("Programdan Çıkmak İstiyor musunuz ?"), TMsgDlgType::mtConfirmation,
                    {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbYes);
    CanClose = false;
    if (r == TModalResult::mrYes)
        ProgramiBitir(0);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    bool kapanabilir = true;
    FormCloseQuery(kapanabilir);
    if (kapanabilir)
        event->accept();
    else
        event->ignore();
}

void TForm1::G1Click()
{
    close();
}

void TForm1::partnersitesi1Click()
{
    QDesktopServices::openUrl(zi::config::PartnerAdresi());
    araedit->selectAll();
    araedit->setFocus();
}

void TForm1::SpeedButton2Click()
{
    // The stock search takes over here; until it is in place the button only keeps the box's text.
}
