#include "ui/shell/yerlesim.h"

#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "ticker/marquee/realtimemarquee.h"
#include "ui/common/durumaciklamasi.h"
#include "ui/common/mesgulgosterge.h"
#include "ui/common/sekmeboyaci.h"
#include "ui/common/simgeler.h"
#include "ui/common/yazitipleri.h"
#include "ui/startup/altbantresmi.h"
#include "ui/startup/bannerlar.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace zi::ui {

namespace {

QFont Tahoma(int piksel, bool kalin)
{
    return YerlesimYazisi(QStringLiteral("Tahoma"), piksel, kalin);
}

template<typename T>
T *Adli(T *w, const QString &ad)
{
    w->setObjectName(ad);
    return w;
}

QFrame *Panel(const QString &ad, int yukseklik, QWidget *ebeveyn)
{
    auto *p = Adli(new QFrame(ebeveyn), ad);
    p->setFixedHeight(yukseklik);
    return p;
}

zi::grid::GridView *Izgara(QWidget *sekme, const QString &ad, QMenu *menu)
{
    auto *g = Adli(new zi::grid::GridView(sekme), ad);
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

AnaPencereYerlesimi::AnaPencereYerlesimi() = default;
AnaPencereYerlesimi::~AnaPencereYerlesimi() = default;

YerlesimKurucu::YerlesimKurucu(QMainWindow &pencere, AnaPencereYerlesimi &yerlesim)
    : m_pencere(pencere)
    , m_y(yerlesim)
    , m_ana(new QWidget(&pencere))
{
    // Built all at once the layout held the GUI thread for longer than a glance before the login could
    // show (fonts met for the first time, seven grids, the drawn pictures): each piece here is a small
    // part of that.
    m_parcalar = {
        [this] {
            m_pencere.setFont(Tahoma(13, true));
            m_pencere.resize(1350, 652);
            if (const QScreen *ekran = QGuiApplication::primaryScreen())
                m_pencere.move(ekran->availableGeometry().center() - m_pencere.rect().center());
            MenuleriKur();
        },
        [this] { UstBantKur(); },
        [this] { m_y.Image1->setPixmap(LogoResmi()); }, // the first text in its faces and sizes
        [this] { AramaCubuguKur(); },
        [this] { SekmeleriKur(); },
        [this] { IzgaralariKur(0, 3); },
        [this] { IzgaralariKur(3, 5); },
        [this] { IzgaralariKur(5, 7); },
        [this] {
            m_y.Panel3 = Panel(QStringLiteral("Panel3"), 27, m_ana);
            DurumAciklamasiKur(*m_y.Panel3, QStringLiteral("Durum Açıklaması:    "));
            AltBantKur();
        },
        [this] {
            auto *dikey = new QVBoxLayout(m_ana);
            dikey->setContentsMargins(0, 0, 0, 0);
            dikey->setSpacing(0);
            dikey->addWidget(m_y.RxGIFAnimator2);
            dikey->addWidget(m_y.Panel1);
            dikey->addWidget(m_y.Panel2);
            dikey->addWidget(m_y.sPageControl1, 1);
            dikey->addWidget(m_y.Panel3);
            dikey->addWidget(m_y.Panel5);
            m_pencere.setCentralWidget(m_ana);
            m_y.araedit->setFocus();
        },
    };
}

YerlesimKurucu::~YerlesimKurucu() = default;

bool YerlesimKurucu::Adim()
{
    if (Bitti())
        return false;
    m_parcalar[m_sira++]();
    return true;
}

void YerlesimKurucu::Tamamla()
{
    while (Adim()) {
    }
}

void YerlesimKurucu::UstBantKur()
{
    m_y.RxGIFAnimator2 = Adli(new QLabel(m_ana), QStringLiteral("RxGIFAnimator2"));
    m_y.RxGIFAnimator2->setAlignment(Qt::AlignCenter);
    m_y.RxGIFAnimator2->setFixedHeight(0);
    // Pictures and texts from the server may be wider than a small screen: they are cut, never widening
    // the window beyond the screen (a window must fit 1024 × 768 with every control reachable).
    m_y.RxGIFAnimator2->setMinimumWidth(1);

    m_y.Panel1 = Panel(QStringLiteral("Panel1"), 100, m_ana);
    auto *yatay = new QHBoxLayout(m_y.Panel1);
    yatay->setContentsMargins(4, 0, 4, 0);
    m_y.Image1 = Adli(new QLabel(m_y.Panel1), QStringLiteral("Image1")); // its picture is a piece of its own
    yatay->addWidget(m_y.Image1);

    auto *satirlar = new QGridLayout;
    satirlar->setVerticalSpacing(2);
    const struct
    {
        const char *baslik;
        QLabel **deger;
        const char *ad;
    } basliklar[] = {
        {"Kullanıcı: ", &m_y.kullanicilbl, "kullanicilbl"},
        {"Firma: ", &m_y.cariadilbl, "cariadilbl"},
        {"Temsilci: ", &m_y.saticilbl, "saticilbl"},
    };
    int satir = 0;
    for (const auto &b : basliklar) {
        auto *etiket = new QLabel(QString::fromUtf8(b.baslik), m_y.Panel1);
        etiket->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        *b.deger = Adli(new QLabel(m_y.Panel1), QString::fromLatin1(b.ad));
        (*b.deger)->setTextInteractionFlags(Qt::TextSelectableByMouse);
        (*b.deger)->setMinimumWidth(1);
        satirlar->addWidget(etiket, satir, 0);
        satirlar->addWidget(*b.deger, satir, 1);
        ++satir;
    }
    satirlar->setColumnStretch(1, 1);
    yatay->addLayout(satirlar);

    m_y.RxGIFAnimator1 = Adli(new QLabel(m_y.Panel1), QStringLiteral("RxGIFAnimator1"));
    m_y.RxGIFAnimator1->setAlignment(Qt::AlignCenter);
    m_y.RxGIFAnimator1->setPixmap(BasBannerResmi());
    BasBannerYerlestir(*yatay, *m_y.RxGIFAnimator1);

    m_y.Button3 = Adli(new QToolButton(m_y.Panel1), QStringLiteral("Button3"));
    m_y.Button3->setIcon(MenuSimgesi());
    m_y.Button3->setIconSize(QSize(32, 32));
    m_y.Button3->setPopupMode(QToolButton::MenuButtonPopup);
    m_y.Button3->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_y.Button3->setMenu(m_y.Genelmenu);
    yatay->addWidget(m_y.Button3);
}

void YerlesimKurucu::AramaCubuguKur()
{
    m_y.Panel2 = Panel(QStringLiteral("Panel2"), 35, m_ana);
    auto *yatay = new QHBoxLayout(m_y.Panel2);
    yatay->setContentsMargins(6, 2, 6, 2);
    yatay->setSpacing(4);
    auto *simge = new QLabel(m_y.Panel2);
    simge->setPixmap(AramaSimgesi().pixmap(24, 24));
    yatay->addWidget(simge);
    m_y.araedit = Adli(new QLineEdit(m_y.Panel2), QStringLiteral("araedit"));
    m_y.araedit->setMinimumWidth(320);
    m_y.araedit->setMaximumWidth(520);
    yatay->addWidget(m_y.araedit, 1);
    m_y.SpeedButton2 = Adli(new QToolButton(m_y.Panel2), QStringLiteral("SpeedButton2"));
    m_y.SpeedButton2->setIcon(AramaSimgesi());
    m_y.SpeedButton2->setToolTip(QStringLiteral("Ara"));
    yatay->addWidget(m_y.SpeedButton2);
    m_y.SpeedButton1 = Adli(new QToolButton(m_y.Panel2), QStringLiteral("SpeedButton1"));
    m_y.SpeedButton1->setIcon(TemizleSimgesi());
    m_y.SpeedButton1->setToolTip(QStringLiteral("Temizle"));
    yatay->addWidget(m_y.SpeedButton1);
    m_y.musteritus =
        Adli(new QPushButton(QStringLiteral("Başka Cari Seç"), m_y.Panel2), QStringLiteral("musteritus"));
    m_y.musteritus->hide();
    yatay->addWidget(m_y.musteritus);
    const struct
    {
        TMesgulGosterge **alan;
        const char *ad;
    } animasyonlar[] = {
        {&m_y.gifstokara, "gifstokara"},       {&m_y.gifyeniler, "gifyeniler"},
        {&m_y.gifkampanyali, "gifkampanyali"}, {&m_y.gifduyuru, "gifduyuru"},
        {&m_y.gifoncekiler, "gifoncekiler"},   {&m_y.gifsepet, "gifsepet"},
        {&m_y.gifekstre, "gifekstre"},
    };
    for (const auto &a : animasyonlar) {
        *a.alan = Adli(new TMesgulGosterge(m_y.Panel2), QString::fromLatin1(a.ad));
        yatay->addWidget(*a.alan);
    }
    yatay->addStretch(1);
}

void YerlesimKurucu::SekmeleriKur()
{
    m_y.sPageControl1 = Adli(new QTabWidget(m_ana), QStringLiteral("sPageControl1"));
    QTabWidget &sekmeler = *m_y.sPageControl1;
    sekmeler.setIconSize(QSize(32, 32));
    sekmeler.tabBar()->setProperty(TTabColorControlStyleHook::SabitBoyutOzelligi, QSize(120, 45));
    sekmeler.tabBar()->setFont(Tahoma(13, false));
    sekmeler.tabBar()->setExpanding(false);
    sekmeler.setDocumentMode(false);

    const struct
    {
        QWidget **alan;
        const char *ad;
        const char *baslik;
        int simge;
    } sekmeListesi[] = {
        {&m_y.sstoklistesi, "sstoklistesi", "Stok Listesi", 0},
        {&m_y.ssepet, "ssepet", "Sepet", 8},
        {&m_y.sonceki, "sonceki", "Önceki Siparişler", 3},
        {&m_y.sccariekstre, "sccariekstre", "Cari Ekstre", 1},
        {&m_y.syeniler, "syeniler", "Yeni Stoklar", 10},
        {&m_y.skampanyali, "skampanyali", "Kampanyalı Stoklar", 6},
        {&m_y.sTabSheetduyuru, "sTabSheetduyuru", "Duyurular", 5},
        {&m_y.sTabbakiyeler, "sTabbakiyeler", "Bakiyeler", 7},
        {&m_y.tab_iletisim, "tab_iletisim", "İletişim", 20},
    };
    for (const auto &s : sekmeListesi) {
        *s.alan = Adli(new QWidget(&sekmeler), QString::fromLatin1(s.ad));
        sekmeler.addTab(*s.alan, SekmeSimgesi(s.simge), QString::fromUtf8(s.baslik));
    }

    const struct
    {
        zi::dataset::Dataset **alan;
        const char *ad;
    } veriler[] = {
        {&m_y.stok, "stok"},     {&m_y.sepet, "sepet"},     {&m_y.ONCEKILER, "ONCEKILER"},
        {&m_y.EKSTRE, "EKSTRE"}, {&m_y.YENILER, "YENILER"}, {&m_y.kampstok, "kampstok"},
    };
    for (const auto &v : veriler)
        *v.alan = Adli(new zi::dataset::Dataset(&m_pencere), QString::fromLatin1(v.ad));

    sekmeler.setCurrentWidget(m_y.sstoklistesi);
}

void YerlesimKurucu::IzgaralariKur(int ilk, int son)
{
    // Each grid is configured by the controller of its tab.
    const struct
    {
        zi::grid::GridView **alan;
        QWidget *sekme;
        const char *ad;
        QMenu *menu;
    } izgaralar[] = {
        {&m_y.cxGrid1, m_y.sstoklistesi, "cxGrid1", m_y.popstok},
        {&m_y.cxGrid2, m_y.ssepet, "cxGrid2", m_y.PopupMenu1},
        {&m_y.cxGrid3, m_y.sonceki, "cxGrid3", m_y.poponceki},
        {&m_y.cxGrid5, m_y.sccariekstre, "cxGrid5", m_y.popekstre},
        {&m_y.cxGrid6, m_y.syeniler, "cxGrid6", nullptr},
        {&m_y.cxkampanyali, m_y.skampanyali, "cxkampanyali", nullptr},
        {&m_y.cxGridduyuru, m_y.sTabSheetduyuru, "cxGridduyuru", nullptr},
    };
    for (int i = ilk; i < son; ++i)
        *izgaralar[i].alan =
            Izgara(izgaralar[i].sekme, QString::fromLatin1(izgaralar[i].ad), izgaralar[i].menu);
}

void YerlesimKurucu::AltBantKur()
{
    m_y.Panel5 = Panel(QStringLiteral("Panel5"), 40, m_ana);
    auto *dikey = new QVBoxLayout(m_y.Panel5);
    dikey->setContentsMargins(0, 0, 0, 0);
    dikey->setSpacing(0);
    const QFont arial = YerlesimYazisi(QStringLiteral("Arial"), 24);

    m_y.RealTimeMarquee1 = Adli(new TRealTimeMarquee(m_y.Panel5), QStringLiteral("RealTimeMarquee1"));
    m_y.RealTimeMarquee1->setFont(arial);
    m_y.RealTimeMarquee1->SetSpacing(5);
    m_y.RealTimeMarquee1->setFixedHeight(0);
    m_y.RealTimeMarquee1->hide();
    dikey->addWidget(m_y.RealTimeMarquee1, 1);

    m_y.Image3 = std::make_unique<TAltBantResmi>(*m_y.RealTimeMarquee1, AltBandResmi().toImage());
    m_y.RealTimeMarquee1->SetOnDrawItem(
        [resim = m_y.Image3.get()](TRealTimeMarquee *, TMarqueeItem *, QImage &Bitmap) {
            RealTimeMarquee1DrawItem(*resim, Bitmap);
        });

    m_y.kayanyazi = Adli(new TRealTimeMarquee(m_y.Panel5), QStringLiteral("kayanyazi"));
    m_y.kayanyazi->setFont(arial);
    m_y.kayanyazi->SetSpacing(5);
    m_y.kayanyazi->setFixedHeight(40);
    dikey->addWidget(m_y.kayanyazi);
}

void YerlesimKurucu::MenuleriKur()
{
    auto menu = [this](const char *ad) { return Adli(new QMenu(&m_pencere), QString::fromLatin1(ad)); };
    auto oge = [](QMenu *m, const char *ad, const char *baslik) {
        if (!m->actions().isEmpty())
            m->addSeparator();
        QAction *a = m->addAction(QString::fromUtf8(baslik));
        a->setObjectName(QString::fromLatin1(ad));
        return a;
    };
    m_y.Genelmenu = menu("Genelmenu");
    m_y.M1 = oge(m_y.Genelmenu, "M1", "Mail Gönder");
    m_y.N4 = oge(m_y.Genelmenu, "N4", "Şifre Değiştirme İsteği");
    m_y.partnersitesi1 = oge(m_y.Genelmenu, "partnersitesi1", "partnersitesi1");
    m_y.G1 = oge(m_y.Genelmenu, "G1", "Çıkış");
    m_y.R1 = oge(m_y.Genelmenu, "R1", "Raporlar");
    m_y.R1->setVisible(false);

    m_y.popstok = menu("popstok");
    m_y.S2 = oge(m_y.popstok, "S2", "Sepete Ekle");
    m_y.B1 = oge(m_y.popstok, "B1", "Sipariş Bakiyeleriniz");
    m_y.S3 = oge(m_y.popstok, "S3", "Siparişleri Göster");
    m_y.StokHareketleri1 = oge(m_y.popstok, "StokHareketleri1", "Stok Hareketleri");

    m_y.PopupMenu1 = menu("PopupMenu1");
    m_y.Deitir1 = oge(m_y.PopupMenu1, "Deitir1", "Satır Değiştir");
    m_y.SatrSil1 = oge(m_y.PopupMenu1, "SatrSil1", "Satır Sil");
    m_y.HepsiniSil1 = oge(m_y.PopupMenu1, "HepsiniSil1", "Hepsini Sil");

    m_y.poponceki = menu("poponceki");
    m_y.S1 = oge(m_y.poponceki, "S1", "Siparişi İncele");
    m_y.SipariBakiyeleriniz1 = oge(m_y.poponceki, "SipariBakiyeleriniz1", "Sipariş Bakiyeleriniz");
    m_y.T1 = oge(m_y.poponceki, "T1", "Tüm Siparişler");

    m_y.popekstre = menu("popekstre");
    m_y.H1 = oge(m_y.popekstre, "H1", "Hareket İncele");
}

} // namespace zi::ui
