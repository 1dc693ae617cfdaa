#include "ui/shell/anapencere.h"

#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "platform/transport/connection.h"
#include "server/shared/arkaplan.h"
#include "server/shared/bitir.h"
#include "server/shared/kimlik.h"
#include "ticker/marquee/realtimemarquee.h"
#include "ui/announcements/acilisreklam.h"
#include "ui/announcements/duyurudenetcisi.h"
#include "ui/balances/bakiyedenetcisi.h"
#include "ui/basket/sepetdenetcisi.h"
#include "ui/common/durumaciklamasi.h"
#include "ui/common/mesaj.h"
#include "ui/common/mesgul.h"
#include "ui/common/sekmeboyaci.h"
#include "ui/common/simgeler.h"
#include "ui/config/uclar.h"
#include "ui/contact/iletisimdenetcisi.h"
#include "ui/customers/carisecimdenetcisi.h"
#include "ui/login/girisformu.h"
#include "ui/newitems/yenistokdenetcisi.h"
#include "ui/orders/oncekisiparisdenetcisi.h"
#include "ui/reports/rapordenetcisi.h"
#include "ui/requests/istekdenetcisi.h"
#include "ui/startup/altbantresmi.h"
#include "ui/startup/baslangicadimlari.h"
#include "ui/statement/ekstredenetcisi.h"
#include "ui/stock/stokdenetcisi.h"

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
#include <QTimer>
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

// Between two pieces of the main window's layout built behind the login.
constexpr int kParcaAraligiMs = 1;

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
    : TForm1(ParcaParca{}, parent)
{
    yerlesimiTamamla();
}

TForm1::TForm1(ParcaParca, QWidget *parent)
    : QMainWindow(parent)
    , bagc(std::make_unique<zi::rpc::Connection>())
    , sbilgi(std::make_unique<TSonucBilgisi>())
{
    setObjectName(QStringLiteral("Form1"));
    // The connection's settings of the layout; "HostName" comes at creation.
    bagc->setParam(QStringLiteral("DriverName"), QStringLiteral("DataSnap"));
    bagc->setParam(QStringLiteral("CommunicationProtocol"), QStringLiteral("tcp/ip"));
    bagc->setParam(QStringLiteral("DatasnapContext"), QStringLiteral("datasnap/"));
    bagc->setParam(QStringLiteral("Port"), QStringLiteral("9090"));
    yerlesimParcalariniHazirla();
    kurulumAdimi(); // the frame and the menus, which FormCreate writes into
}

TForm1::~TForm1() = default;

// ---- Layout ------------------------------------------------------------------------------------------

void TForm1::yerlesimParcalariniHazirla()
{
    // Built all at once the layout held the GUI thread for longer than a glance before the login could
    // show (fonts met for the first time, seven grids, the drawn pictures): each piece here is a small
    // part of that.
    auto *ana = new QWidget(this);
    m_kurulum = {
        [this] {
            setFont(tahoma(13, true));
            resize(1350, 652);
            if (const QScreen *ekran = QGuiApplication::primaryScreen())
                move(ekran->availableGeometry().center() - rect().center());
            menuleriKur();
        },
        [this, ana] { ustBantKur(ana); },
        [this] { Image1->setPixmap(zi::ui::LogoResmi()); }, // the first text in its faces and sizes
        [this, ana] { aramaCubuguKur(ana); },
        [this, ana] { sekmeleriKur(ana); },
        [this] { izgaralariKur(0, 3); },
        [this] { izgaralariKur(3, 5); },
        [this] { izgaralariKur(5, 7); },
        [this, ana] {
            durumAciklamasiKur(ana);
            altBantKur(ana);
        },
        [this, ana] {
            auto *dikey = new QVBoxLayout(ana);
            dikey->setContentsMargins(0, 0, 0, 0);
            dikey->setSpacing(0);
            dikey->addWidget(RxGIFAnimator2);
            dikey->addWidget(Panel1);
            dikey->addWidget(Panel2);
            dikey->addWidget(sPageControl1, 1);
            dikey->addWidget(Panel3);
            dikey->addWidget(Panel5);
            setCentralWidget(ana);
            araedit->setFocus();
        },
        [this] { denetcileriKur(); },
    };
}

bool TForm1::kurulumAdimi()
{
    if (m_kurulumSirasi >= m_kurulum.size())
        return false;
    m_kurulum[m_kurulumSirasi++]();
    if (m_kurulumSirasi == m_kurulum.size())
        m_kurulum.clear();
    return true;
}

void TForm1::kurulumuSurdur()
{
    // One piece per turn of whatever event loop runs (the login's). A timer, not a posted call: posted
    // calls run before the timers that are due, so the pieces would follow one another ahead of painting.
    if (kurulumAdimi())
        QTimer::singleShot(kParcaAraligiMs, Qt::PreciseTimer, this, &TForm1::kurulumuSurdur);
}

bool TForm1::eventFilter(QObject *nesne, QEvent *olay)
{
    if (nesne == m_girisPenceresi && olay->type() == QEvent::Paint) {
        m_girisPenceresi->removeEventFilter(this);
        m_girisPenceresi = nullptr;
        QTimer::singleShot(kParcaAraligiMs, Qt::PreciseTimer, this, &TForm1::kurulumuSurdur);
    }
    return QMainWindow::eventFilter(nesne, olay);
}

void TForm1::yerlesimiTamamla()
{
    while (kurulumAdimi()) {
    }
}

void TForm1::ustBantKur(QWidget *ana)
{
    RxGIFAnimator2 = adli(new QLabel(ana), QStringLiteral("RxGIFAnimator2"));
    RxGIFAnimator2->setAlignment(Qt::AlignCenter);
    RxGIFAnimator2->setFixedHeight(0);
    // Pictures and texts from the server may be wider than a small screen: they are cut, never widening
    // the window beyond the screen (a window must fit 1024 × 768 with every control reachable).
    RxGIFAnimator2->setMinimumWidth(1);

    Panel1 = panel(QStringLiteral("Panel1"), 100, ana);
    auto *yatay = new QHBoxLayout(Panel1);
    yatay->setContentsMargins(4, 0, 4, 0);
    Image1 = adli(new QLabel(Panel1), QStringLiteral("Image1")); // its picture is a piece of its own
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
        (*degerler[i])->setMinimumWidth(1);
        satirlar->addWidget(b, i, 0);
        satirlar->addWidget(*degerler[i], i, 1);
    }
    satirlar->setColumnStretch(1, 1);
    yatay->addLayout(satirlar, 1);

    RxGIFAnimator1 = adli(new QLabel(Panel1), QStringLiteral("RxGIFAnimator1"));
    RxGIFAnimator1->setAlignment(Qt::AlignCenter);
    RxGIFAnimator1->setPixmap(zi::ui::BasBannerResmi());
    RxGIFAnimator1->setFixedHeight(100);
    RxGIFAnimator1->setMinimumWidth(1);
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

    sPageControl1->setCurrentWidget(sstoklistesi);
}

void TForm1::izgaralariKur(int ilk, int son)
{
    // Each grid is configured by the controller of its tab (denetcileriKur).
    struct Izgara
    {
        zi::grid::GridView **alan;
        QWidget *sekme;
        const char *ad;
        QMenu *menu;
    };
    const Izgara izgaralar[] = {
        {&cxGrid1, sstoklistesi, "cxGrid1", popstok},
        {&cxGrid2, ssepet, "cxGrid2", PopupMenu1},
        {&cxGrid3, sonceki, "cxGrid3", poponceki},
        {&cxGrid5, sccariekstre, "cxGrid5", popekstre},
        {&cxGrid6, syeniler, "cxGrid6", nullptr},
        {&cxkampanyali, skampanyali, "cxkampanyali", nullptr},
        {&cxGridduyuru, sTabSheetduyuru, "cxGridduyuru", nullptr},
    };
    for (int i = ilk; i < son; ++i)
        *izgaralar[i].alan =
            izgara(izgaralar[i].sekme, QString::fromLatin1(izgaralar[i].ad), izgaralar[i].menu);
}

void TForm1::durumAciklamasiKur(QWidget *ana)
{
    Panel3 = panel(QStringLiteral("Panel3"), 27, ana);
    zi::ui::DurumAciklamasiKur(*Panel3, QStringLiteral("Durum Açıklaması:    "));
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

    Image3 = std::make_unique<TAltBantResmi>(*RealTimeMarquee1, zi::ui::AltBandResmi().toImage());
    RealTimeMarquee1->SetOnDrawItem(
        [resim = Image3.get()](TRealTimeMarquee *, TMarqueeItem *, QImage &Bitmap) {
            RealTimeMarquee1DrawItem(*resim, Bitmap);
        });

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

    // A record with its defaults; the object itself stays, for the controllers hold it.
    sbilgi->Kopyala(TSonucBilgisi());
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
    // The layout's remaining pieces are built while the login is up, from its first painting on (before it,
    // they would only hold the login back); what the login's loop did not reach is built when it returns,
    // before anything reads the controls.
    if (giris && m_kurulumSirasi < m_kurulum.size()) {
        m_girisPenceresi = giris.get();
        giris->installEventFilter(this);
    }
    const int sonuc = giris ? ModalGoster(*giris) : QDialog::Rejected;
    yerlesimiTamamla();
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
    for (Denetci *d : m_denetciler)
        d->MusteriTipiUygula(tip);
}

std::shared_ptr<BaslangicBaglami> TForm1::baslangicBaglami()
{
    auto b = std::make_shared<BaslangicBaglami>();
    b->pencere = this;
    b->sablon = bagc->clone();
    b->bilgi.Kopyala(*sbilgi);
    b->acilisadet = _acilisadet.load();
    b->kullanicilbl = kullanicilbl;
    b->cariadilbl = cariadilbl;
    b->saticilbl = saticilbl;
    b->RxGIFAnimator1 = RxGIFAnimator1;
    b->RxGIFAnimator2 = RxGIFAnimator2;
    b->Panel5 = Panel5;
    b->Image3 = Image3.get();
    b->RealTimeMarquee1 = RealTimeMarquee1;
    b->kayanyazi = kayanyazi;
    b->sPageControl1 = sPageControl1;
    b->ssepet = ssepet;
    b->syeniler = syeniler;
    b->skampanyali = skampanyali;
    b->sTabSheetduyuru = sTabSheetduyuru;
    b->sTabbakiyeler = sTabbakiyeler;
    return b;
}

void TForm1::BaslangicIsiniBaslat()
{
    m_baslangicBitti = false;
    // The window may go away while the work runs (the program's end does not wait for it). So the work
    // reads its own copies and reaches the window only through hand-overs that run while it lives; and the
    // window never waits for the work, which may be waiting for the GUI thread in a hand-over or in a
    // message box a step raises.
    auto baglam = baslangicBaglami();
    Async([baglam] {
        AnaBilgiAl(*baglam);
        KayanYaziAl(*baglam);
        BannerREsimAl(*baglam);
        BannerREsimAlUst(*baglam);
        BannerREsimAlAlt(*baglam);
        AcilisReklamAdetAl(*baglam);
        BalonYaz(*baglam);
    })->Await(this, [this, baglam] {
        _acilisadet = baglam->acilisadet.load();
        m_baslangicBitti = true;
        AcilisReklamGoster();
    });
}

void TForm1::AcilisReklamGoster()
{
    if (_acilisgoruldu || _acilisadet == 0)
        return;
    AcilisReklamPenceresi p;
    if (acilisReklamUretici()) {
        p = acilisReklamUretici()(this, bagc.get(), sbilgi.get());
    } else {
        auto d = std::make_unique<Tacilisreklam>(this);
        d->Ac(this, bagc.get(), sbilgi.get());
        Tacilisreklam *ham = d.get();
        p.arama = [ham] { return ham->arama; };
        p.diyalog = std::move(d);
    }
    if (!p.diyalog)
        return;
    if (ModalGoster(*p.diyalog) == QDialog::Accepted) {
        const QString arama = p.arama ? p.arama() : QString();
        if (arama == QStringLiteral("#KAMPANYA#")) {
            // A customer type without the campaign tab is not taken to it.
            if (sPageControl1->isTabVisible(sPageControl1->indexOf(skampanyali)))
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

// ---- Controllers ----------------------------------------------------------------------------------------

void TForm1::denetcileriKur()
{
    // Controllers hold raw pointers to the window's controls, which outlive them: the window frees its
    // controllers before its widgets.
    const AnaPencereOrtami o{this, bagc.get(), sbilgi.get()};
    m_stok = std::make_unique<StokDenetcisi>(o,
                                             StokDenetcisi::Kontroller{araedit, SpeedButton2, SpeedButton1,
                                                                       gifstokara, sPageControl1,
                                                                       sstoklistesi, cxGrid1, stok},
                                             nullptr);
    m_sepet = std::make_unique<SepetDenetcisi>(
        o,
        SepetDenetcisi::Kontroller{sPageControl1, ssepet, gifsepet, cxGrid2, sepet, cxGrid1, stok, cxGrid6,
                                   YENILER, cxkampanyali, kampstok, S2, Deitir1, SatrSil1, HepsiniSil1},
        nullptr);
    m_yeniler = std::make_unique<YeniStokDenetcisi>(
        o,
        YeniStokDenetcisi::Kontroller{sPageControl1, syeniler, skampanyali, gifyeniler, gifkampanyali,
                                      cxGrid6, cxkampanyali, YENILER, kampstok},
        nullptr);
    m_duyurular = std::make_unique<DuyuruDenetcisi>(
        o,
        DuyuruDenetcisi::Kontroller{sPageControl1, sTabSheetduyuru, syeniler, skampanyali, gifduyuru,
                                    cxGridduyuru},
        nullptr);
    m_duyurular->AramaBaslat = [this](const QString &metin) {
        araedit->setText(metin);
        SpeedButton2Click();
    };
    m_iletisim = std::make_unique<IletisimDenetcisi>(o, IletisimDenetcisi::Kontroller{tab_iletisim}, nullptr);
    m_oncekiler = std::make_unique<OncekiSiparisDenetcisi>(
        o,
        OncekiSiparisDenetcisi::Kontroller{sonceki, gifoncekiler, cxGrid3, ONCEKILER, cxGrid1, stok, S1, T1,
                                           S3, StokHareketleri1},
        nullptr);
    m_ekstre = std::make_unique<EkstreDenetcisi>(
        o, EkstreDenetcisi::Kontroller{sccariekstre, gifekstre, cxGrid5, EKSTRE, H1}, nullptr);
    m_bakiyeler = std::make_unique<BakiyeDenetcisi>(
        o, BakiyeDenetcisi::Kontroller{sTabbakiyeler, &benimbakiyesiparisler, SipariBakiyeleriniz1}, nullptr);
    m_cariSecim = std::make_unique<CariSecimDenetcisi>(
        o, CariSecimDenetcisi::Kontroller{musteritus, kullanicilbl, cariadilbl, saticilbl}, nullptr);
    m_cariSecim->SepetAl = [this] { SepetAl(); };
    m_cariSecim->StokHesapDegisti = [this] { m_stok->HesapDegisti(); };
    m_raporlar = std::make_unique<RaporDenetcisi>(o, RaporDenetcisi::Kontroller{R1}, nullptr);
    m_istekler = std::make_unique<IstekDenetcisi>(o, IstekDenetcisi::Kontroller{M1, N4}, nullptr);
    m_denetciler = {m_stok.get(),      m_sepet.get(),     m_yeniler.get(), m_duyurular.get(),
                    m_iletisim.get(),  m_oncekiler.get(), m_ekstre.get(),  m_bakiyeler.get(),
                    m_cariSecim.get(), m_raporlar.get(),  m_istekler.get()};

    m_gosterilenSekme = sPageControl1->currentWidget();
    connect(sPageControl1, &QTabWidget::currentChanged, this, &TForm1::sekmeDegisti);
}

void TForm1::sekmeDegisti(int indeks)
{
    // The hide event of the tab left, then the show event of the tab shown.
    if (m_gosterilenSekme == sTabbakiyeler)
        sTabbakiyelerHide();
    QWidget *yeni = sPageControl1->widget(indeks);
    m_gosterilenSekme = yeni;
    const std::pair<QWidget *, void (TForm1::*)()> olaylar[] = {
        {ssepet, &TForm1::ssepetShow},
        {sonceki, &TForm1::soncekiShow},
        {sccariekstre, &TForm1::sccariekstreShow},
        {syeniler, &TForm1::syenilerShow},
        {skampanyali, &TForm1::skampanyaliShow},
        {sTabSheetduyuru, &TForm1::sTabSheetduyuruShow},
        {sTabbakiyeler, &TForm1::sTabbakiyelerShow},
        {tab_iletisim, &TForm1::tab_iletisimShow},
    };
    for (const auto &[sekme, olay] : olaylar) {
        if (sekme == yeni) {
            (this->*olay)();
            break;
        }
    }
}

// ---- Handlers of the layout: one line each ---------------------------------------------------------------

void TForm1::araeditKeyPress(QChar &Key)
{
    m_stok->araeditKeyPress(Key);
}
void TForm1::SpeedButton2Click()
{
    m_stok->SpeedButton2Click();
}
void TForm1::SpeedButton1Click()
{
    m_stok->SpeedButton1Click();
}
void TForm1::cxGrid1Resize()
{
    m_stok->cxGrid1Resize();
}
void TForm1::ssepetShow()
{
    m_sepet->ssepetShow();
}
void TForm1::Deitir1Click()
{
    m_sepet->Deitir1Click();
}
void TForm1::cxGridDBTableView1DblClick()
{
    m_sepet->cxGridDBTableView1DblClick();
}
void TForm1::SatrSil1Click()
{
    m_sepet->SatrSil1Click();
}
void TForm1::HepsiniSil1Click()
{
    m_sepet->HepsiniSil1Click();
}
void TForm1::Button1Click()
{
    m_sepet->Button1Click();
}
void TForm1::Button2Click()
{
    m_sepet->Button2Click();
}
void TForm1::Button4Click()
{
    m_sepet->Button4Click();
}
void TForm1::Button5Click()
{
    m_sepet->Button5Click();
}
void TForm1::cxGrid2Resize()
{
    m_sepet->cxGrid2Resize();
}
void TForm1::SepetAl()
{
    m_sepet->SepetAl();
}
void TForm1::cxGrid1DBTableView1DblClick()
{
    m_sepet->cxGrid1DBTableView1DblClick();
}
void TForm1::S2Click()
{
    m_sepet->S2Click();
}
void TForm1::cxGridDBTableView5DblClick()
{
    m_sepet->cxGridDBTableView5DblClick();
}
void TForm1::cxGridDBTableViewkampanyaliDblClick()
{
    m_sepet->cxGridDBTableViewkampanyaliDblClick();
}
void TForm1::syenilerShow()
{
    m_yeniler->syenilerShow();
}
void TForm1::skampanyaliShow()
{
    m_yeniler->skampanyaliShow();
}
void TForm1::cxGrid6Resize()
{
    m_yeniler->cxGrid6Resize();
}
void TForm1::cxkampanyaliResize()
{
    m_yeniler->cxkampanyaliResize();
}
void TForm1::sTabSheetduyuruShow()
{
    m_duyurular->sTabSheetduyuruShow();
}
void TForm1::cxGridduyuruBandedDuyuruDblClick()
{
    m_duyurular->cxGridduyuruBandedDuyuruDblClick();
}
void TForm1::tab_iletisimShow()
{
    m_iletisim->tab_iletisimShow();
}
void TForm1::soncekiShow()
{
    m_oncekiler->soncekiShow();
}
void TForm1::S1Click()
{
    m_oncekiler->S1Click();
}
void TForm1::cxGridDBTableView2DblClick()
{
    m_oncekiler->cxGridDBTableView2DblClick();
}
void TForm1::T1Click()
{
    m_oncekiler->T1Click();
}
void TForm1::S3Click()
{
    m_oncekiler->S3Click();
}
void TForm1::StokHareketleri1Click()
{
    m_oncekiler->StokHareketleri1Click();
}
void TForm1::sccariekstreShow()
{
    m_ekstre->sccariekstreShow();
}
void TForm1::H1Click()
{
    m_ekstre->H1Click();
}
void TForm1::cxGridDBTableView4DblClick()
{
    m_ekstre->cxGridDBTableView4DblClick();
}
void TForm1::sTabbakiyelerShow()
{
    m_bakiyeler->sTabbakiyelerShow();
}
void TForm1::sTabbakiyelerHide()
{
    m_bakiyeler->sTabbakiyelerHide();
}
void TForm1::SipariBakiyeleriniz1Click()
{
    m_bakiyeler->SipariBakiyeleriniz1Click();
}
void TForm1::CariSecimAc()
{
    m_cariSecim->CariSecimAc();
}
void TForm1::R1Click()
{
    m_raporlar->R1Click();
}
void TForm1::M1Click()
{
    m_istekler->M1Click();
}
void TForm1::N4Click()
{
    m_istekler->N4Click();
}
