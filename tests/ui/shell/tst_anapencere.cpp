// The main window's start-up, customer types, announcements hand-over, close question and partner site:
// the login and FormCreate by hand, with a login that fills the record the way the real one does and a
// server that cannot be reached; the rest on the real window logged in at a stand-in.
#include "platform/grid/gridview.h"
#include "platform/transport/connection.h"
#include "server/shared/arkaplan.h"
#include "server/shared/bitir.h"
#include "standin/core/media.h"
#include "tests/standin/fixture/standinprocess.h"
#include "tests/support/anapencereoturumu.h"
#include "tests/support/istemkaydi.h"
#include "ticker/marquee/realtimemarquee.h"
#include "ui/announcements/acilisreklam.h"
#include "ui/common/mesaj.h"
#include "ui/common/mesgulgosterge.h"
#include "ui/common/salvine.h"
#include "ui/common/sekmeboyaci.h"
#include "ui/common/yazitipleri.h"
#include "ui/config/uclar.h"
#include "ui/login/girisform.h"
#include "ui/shell/anapencere.h"
#include "ui/shell/baslangic.h"
#include "ui/startup/bannerlar.h"

#include <QAction>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <functional>
#include <gtest/gtest.h>

using namespace zi::ui;

namespace zi::ui {
struct TForm1Erisim
{
    static void acilisReklamGoster(TForm1 &f) { f.AcilisReklamGoster(); }
};
} // namespace zi::ui
using zi::ui::TForm1Erisim;

namespace {

// Records URLs the window asks the desktop to open.
class UrlKaydedici : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> acilanlar;
public Q_SLOTS:
    void ac(const QUrl &u) { acilanlar.append(u); }
};

struct GirisAyari
{
    bool kabul = true;
    qint32 tip = 3;
    QString disip = QStringLiteral("127.0.0.1");
};

// The login and FormCreate themselves, against a server that cannot be reached: the start-up's
// conversations fail (their boxes answered), which these tests do not look at.
class AnaPencere : public ::testing::Test
{
protected:
    void SetUp() override
    {
        zi::config::UclariDegistir({QStringLiteral("127.0.0.9"), 9311, 8311, QStringLiteral("127.0.0.9"),
                                    8312, QStringLiteral("ortak.example")});
        zi::ui::TForm1::GirisFormuAyarla([this](QWidget *sahip, const Baglam &baglam) {
            girisSahibi = sahip;
            girisBaglami = baglam;
            if (giris.kabul) {
                // What the login leaves behind on success.
                TSonucBilgisi *bilgi = baglam.bilgi;
                bilgi->setMusteriTipi(giris.tip);
                bilgi->setDisip(giris.disip);
                bilgi->setADI(QStringLiteral("AHMET"));
                bilgi->setCariAdi(QStringLiteral("Öztürk Otomotiv"));
                bilgi->setSaticiAdi(QStringLiteral("Ayşe"));
                bilgi->setSaticiTelefon(QStringLiteral("0212"));
                bilgi->setSaticiMail(QStringLiteral("a@b.c"));
            }
            auto d = std::make_unique<QDialog>();
            d->setObjectName(QString::fromLatin1(zi::test::kGirisDiyalogu));
            return d;
        });
        // The login answers as set; what happens while it is up, before it answers.
        istemler.diyalog(QString::fromLatin1(zi::test::kGirisDiyalogu), [this](QDialog &d) {
            if (girisSirasinda)
                girisSirasinda(d);
            return int(giris.kabul ? QDialog::Accepted : QDialog::Rejected);
        });
    }
    void TearDown() override
    {
        zi::ui::TForm1::GirisFormuAyarla({});
        zi::ui::TForm1::AcilisReklamAyarla({});
        zi::config::UclariSifirla();
    }

    std::unique_ptr<zi::ui::TForm1> olustur()
    {
        auto f = std::make_unique<zi::ui::TForm1>();
        f->FormCreate();
        return f;
    }

    // The message boxes other than those of the start-up's failing conversations.
    QStringList mesajlar() const
    {
        QStringList l = istemler.mesajlar();
        l.removeAll(zi::test::kBaglantiKurulamiyor);
        return l;
    }

    GirisAyari giris;
    std::function<void(QDialog &)> girisSirasinda;
    QWidget *girisSahibi = nullptr;
    Baglam girisBaglami;
    QList<int> bitisler;
    zi::test::IstemKaydi istemler;
    ProgramBitirmeKancasi bitis{[this](int kod) { bitisler.append(kod); }};
};

TEST_F(AnaPencere, StartsWithTheBuildsEndpointsAndRunsTheStartUpAfterTheLogin)
{
    auto f = olustur();
    EXPECT_TRUE(bitisler.isEmpty());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("ZirurIrizo B2B Programı"));
    EXPECT_EQ(ProgramBasligi(), QStringLiteral("ZirurIrizo B2B"));
    // Qt appends an application display name to every window title; the windows carry their own captions.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    EXPECT_EQ(MesajFontBoyutu(), 15);
    // The login is made with the main window and given its connection and login record.
    EXPECT_EQ(girisSahibi, f.get());
    EXPECT_EQ(girisBaglami.bag, f->bagc.get());
    EXPECT_EQ(girisBaglami.bilgi, f->sbilgi.get());
    EXPECT_EQ(f->bagc->param(QStringLiteral("HostName")), QStringLiteral("127.0.0.9"));
    EXPECT_EQ(f->bagc->param(QStringLiteral("Port")), QStringLiteral("9311"));
    EXPECT_EQ(f->Yerlesim().partnersitesi1->text(), QStringLiteral("ortak.example"));
    EXPECT_FALSE(f->sbilgi->BILGISAYARID().isEmpty());
    EXPECT_FALSE(f->isVisible()) << "the window is shown by the start-up after FormCreate";

    ASSERT_TRUE(QTest::qWaitFor([&] { return f->BaslangicBitti(); }, 10000));
    EXPECT_EQ(f->Yerlesim().kullanicilbl->text(), QStringLiteral("AHMET"));
    EXPECT_EQ(f->Yerlesim().cariadilbl->text(), QStringLiteral("Öztürk Otomotiv"));
    EXPECT_EQ(f->Yerlesim().saticilbl->text(), QStringLiteral("Ayşe Telefonu: 0212 email: a@b.c"));
    EXPECT_EQ(f->Yerlesim().sPageControl1->currentWidget(), f->Yerlesim().sstoklistesi);
    EXPECT_TRUE(mesajlar().isEmpty());
}

TEST_F(AnaPencere, AWindowThatGoesAwayDuringItsStartUpNeitherWaitsForItNorReceivesIt)
{
    // Right after FormCreate the start-up work is still to hand the header over to the window: it cannot
    // end before the GUI thread runs its event loop again.
    const quint64 once = ArkaplanIsleri().baslayan;
    auto f = olustur();
    const quint64 baslayan = ArkaplanIsleri().baslayan;
    ASSERT_GT(baslayan, once) << "the start-up work was started";
    bool dongu = false;
    QTimer::singleShot(0, [&] { dongu = true; });
    f.reset();
    // A window that ran the event loop in its end to wait for the work would run any handler there, on a
    // half-destroyed window, and would never end while a step waits on a message box below it.
    EXPECT_FALSE(dongu);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dongu; }, 2000));
    // Once every work has ended, its hand-overs and its continuation have run or been dropped.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ArkaplanIsleri().biten >= baslayan; }, 60000));
    EXPECT_TRUE(mesajlar().isEmpty());
}

TEST_F(AnaPencere, AnyLoginOtherThanSuccessEndsAtOnce)
{
    const struct
    {
        bool kabul;
        const char *disip;
    } durumlar[] = {{false, "127.0.0.1"}, {true, "   "}, {true, ""}};
    for (const auto &d : durumlar) {
        giris.kabul = d.kabul;
        giris.disip = QString::fromLatin1(d.disip);
        bitisler.clear();
        const quint64 once = ArkaplanIsleri().baslayan;
        auto f = olustur();
        EXPECT_EQ(bitisler, QList<int>{0}) << d.kabul << " '" << d.disip << "'";
        EXPECT_EQ(ArkaplanIsleri().baslayan, once) << "a start-up work was started";
        EXPECT_FALSE(f->BaslangicBitti());
        EXPECT_FALSE(f->isVisible());
        EXPECT_TRUE(mesajlar().isEmpty());
    }
}

TEST_F(AnaPencere, TheProgramsWindowBuildsItsLayoutBehindTheLoginAndHasItWholeAfterwards)
{
    const struct
    {
        bool gosterilir; // the login is shown and its loop runs until the layout stands
        bool kabul;
    } durumlar[] = {{true, true}, {false, true}, {false, false}};
    for (const auto &d : durumlar) {
        giris.kabul = d.kabul;
        giris.tip = 1;
        bitisler.clear();
        zi::ui::TForm1 f{zi::ui::TForm1::ParcaParca{}};
        bool ilkGorunuste = false, dongudeTamam = false;
        girisSirasinda = [&](QDialog &diyalog) {
            // Nothing of the tabs is built before the login shows: that is what held it back.
            ilkGorunuste = f.Yerlesim().partnersitesi1 && !f.Yerlesim().sPageControl1 && !f.centralWidget();
            if (!d.gosterilir)
                return;
            diyalog.show();
            dongudeTamam =
                QTest::qWaitFor([&] { return f.Yerlesim().cxGridduyuru && f.centralWidget(); }, 10000);
            diyalog.hide();
        };
        f.FormCreate();
        girisSirasinda = {};
        EXPECT_TRUE(ilkGorunuste) << d.gosterilir << d.kabul;
        EXPECT_EQ(dongudeTamam, d.gosterilir) << d.kabul;
        EXPECT_EQ(bitisler, d.kabul ? QList<int>{} : QList<int>{0});
        // Whatever the login's loop did not reach is there once FormCreate returns, in its place.
        for (QWidget *w : std::initializer_list<QWidget *>{
                 f.Yerlesim().cxGrid1, f.Yerlesim().cxGrid2, f.Yerlesim().cxGrid3, f.Yerlesim().cxGrid5,
                 f.Yerlesim().cxGrid6, f.Yerlesim().cxkampanyali, f.Yerlesim().cxGridduyuru,
                 f.Yerlesim().Panel3, f.Yerlesim().kayanyazi})
            ASSERT_TRUE(w && f.centralWidget()->isAncestorOf(w)) << d.gosterilir << d.kabul;
        EXPECT_FALSE(f.Yerlesim().Image1->pixmap().isNull());
        EXPECT_EQ(f.Yerlesim().sPageControl1->count(), 9);
        // The customer-type table met the grids and the controllers it works on.
        EXPECT_EQ(!f.Yerlesim().musteritus->isHidden(), d.kabul);
        EXPECT_EQ(f.Yerlesim().cxGrid1->isColumnVisible(u"KALAN"), d.kabul);
    }
}

TEST_F(AnaPencere, OnlyTheProgramsOwnLoginIsReadiedAheadAndFormCreateShowsThatOne)
{
    // A login put in place by a test fills the login record as it is made: made ahead of FormCreate, the
    // record FormCreate starts afresh would lose what it wrote. It is made by FormCreate, as before.
    {
        zi::ui::TForm1 f{zi::ui::TForm1::ParcaParca{}};
        EXPECT_FALSE(f.GirisiHazirla());
        EXPECT_EQ(girisSahibi, nullptr);
        f.FormCreate();
        EXPECT_EQ(girisSahibi, &f);
        EXPECT_TRUE(bitisler.isEmpty());
        EXPECT_EQ(f.sbilgi->ADI(), QStringLiteral("AHMET"));
    }
    // The program's own login, readied a part per call, is the one FormCreate shows, and only one is made.
    zi::ui::TForm1::GirisFormuAyarla({});
    bitisler.clear();
    zi::ui::TForm1 f{zi::ui::TForm1::ParcaParca{}};
    int parcalar = 0;
    while (f.GirisiHazirla())
        ASSERT_LT(++parcalar, 100);
    QList<Tgirisform *> hazir;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *g = qobject_cast<Tgirisform *>(w))
            hazir.append(g);
    }
    ASSERT_EQ(hazir.size(), 1);
    EXPECT_FALSE(hazir[0]->isVisible());
    QDialog *gosterilen = nullptr;
    istemler.diyalog(QStringLiteral("girisform"), [&](QDialog &d) {
        gosterilen = &d;
        return int(QDialog::Rejected);
    });
    f.FormCreate();
    EXPECT_EQ(gosterilen, hazir[0]);
    EXPECT_EQ(bitisler, QList<int>{0});
}

// The real window logged in at a stand-in, its start-up ended.
class GirisliPencere : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_standin = new zi::test::StandinProcess();
        ASSERT_TRUE(s_standin->start()) << s_standin->errorString().toStdString();
    }
    static void TearDownTestSuite()
    {
        delete s_standin;
        s_standin = nullptr;
    }

    // The demo dealer, as the customer type `tip`.
    std::unique_ptr<zi::test::AnaPencereOturumu> girisYap(qint32 tip = 3, bool goster = true)
    {
        zi::test::AnaPencereOturumu::Secenekler s;
        s.giris = [tip](TSonucBilgisi &b) { b.setMusteriTipi(tip); };
        s.goster = goster;
        auto ana = std::make_unique<zi::test::AnaPencereOturumu>(*s_standin, std::move(s));
        EXPECT_TRUE(ana->hazir()) << ana->hata().toStdString();
        return ana;
    }

    static zi::test::StandinProcess *s_standin;
    QList<int> bitisler;
    zi::test::IstemKaydi istemler;
    ProgramBitirmeKancasi bitis{[this](int kod) { bitisler.append(kod); }};
};
zi::test::StandinProcess *GirisliPencere::s_standin = nullptr;

TEST_F(GirisliPencere, CustomerTypeShowsAndHidesColumnsTabsAndMenus)
{
    struct Beklenen
    {
        qint32 tip;
        bool baskaCari, raporlar, kampanyaSekmesi, sepetDurum, stokKalan, stokKampFiyat, stokK, yenilerK;
    };
    const Beklenen durumlar[] = {
        {1, true, true, true, true, true, false, true, true},
        {2, true, true, true, true, true, false, true, true},
        {3, false, false, true, false, false, false, true, true},
        {4, false, false, false, true, false, false, false, false},
        {5, false, false, true, true, false, false, true, true},
        {0, false, false, true, true, false, false, true, true},
    };
    for (const Beklenen &b : durumlar) {
        // Not shown: the stock list's own layout rule switches "KAMPFIYAT" as the window takes its width.
        auto ana = girisYap(b.tip, false);
        ASSERT_TRUE(bitisler.isEmpty());
        const AnaPencereYerlesimi &y = ana->y();
        const int kamp = y.sPageControl1->indexOf(y.skampanyali);
        EXPECT_EQ(!y.musteritus->isHidden(), b.baskaCari) << b.tip;
        EXPECT_EQ(y.R1->isVisible(), b.raporlar) << b.tip;
        EXPECT_EQ(y.sPageControl1->isTabVisible(kamp), b.kampanyaSekmesi) << b.tip;
        EXPECT_EQ(y.cxGrid2->isColumnVisible(u"DURUM"), b.sepetDurum) << b.tip;
        EXPECT_EQ(y.cxGrid2->offeredColumns().contains(QStringLiteral("Durum")), b.sepetDurum) << b.tip;
        EXPECT_EQ(y.cxGrid1->isColumnVisible(u"KALAN"), b.stokKalan) << b.tip;
        EXPECT_EQ(y.cxGrid2->isColumnVisible(u"KALAN"), b.stokKalan) << b.tip;
        // A dealer must not be able to reveal the remaining stock through the column chooser either.
        EXPECT_EQ(y.cxGrid2->offeredColumns().contains(QStringLiteral("Kalan")), b.stokKalan) << b.tip;
        EXPECT_EQ(y.cxGrid6->isColumnVisible(u"ALINANSIPARIS"), b.stokKalan) << b.tip;
        EXPECT_EQ(y.cxkampanyali->isColumnVisible(u"VERILENSIPARIS"), b.stokKalan) << b.tip;
        EXPECT_EQ(y.cxGrid1->isColumnVisible(u"KAMPFIYAT"), b.stokKampFiyat) << b.tip;
        EXPECT_EQ(y.cxGrid1->isColumnVisible(u"K"), b.stokK) << b.tip;
        EXPECT_EQ(y.cxGrid1->offeredColumns().contains(QStringLiteral("Kampanyalı Fiyat")), b.tip != 4)
            << b.tip;
        EXPECT_EQ(y.cxGrid6->isColumnVisible(u"K"), b.yenilerK) << b.tip;
        EXPECT_EQ(y.cxGrid6->isColumnVisible(u"KAMPFIYAT"), b.yenilerK) << b.tip;
        // The other tabs stay, in their order.
        EXPECT_EQ(y.sPageControl1->count(), 9);
        EXPECT_EQ(BaslikAyir(y.sPageControl1->tabText(1)).baslik, QStringLiteral("Sepet"));
    }
}

// The window shows its header first and the bands below it a turn each: none stays unpainted.
TEST_F(GirisliPencere, ShownBandByBandEveryBandIsPaintedSoonAfter)
{
    auto ana = girisYap(3, /*goster=*/false);
    ASSERT_TRUE(ana->hazir());
    const auto &y = ana->y();
    const QList<QWidget *> bantlar = {y.Panel1, y.Panel2, y.sPageControl1, y.Panel3, y.Panel5};
    // A band counts as painted when it or a control on it is (the bottom band is covered by its tickers).
    struct BoyamaSayaci : QObject
    {
        QList<QWidget *> bantlar;
        QSet<QWidget *> boyananlar;
        bool eventFilter(QObject *nesne, QEvent *olay) override
        {
            auto *w = qobject_cast<QWidget *>(nesne);
            if (w && olay->type() == QEvent::Paint) {
                for (QWidget *bant : bantlar)
                    if (bant == w || bant->isAncestorOf(w))
                        boyananlar.insert(bant);
            }
            return false;
        }
    } sayac;
    sayac.bantlar = bantlar;
    qApp->installEventFilter(&sayac);

    ana->pencere().BantBantGoster();
    EXPECT_TRUE(ana->pencere().isVisible());
    EXPECT_TRUE(y.Panel1->updatesEnabled());
    EXPECT_FALSE(y.Panel5->updatesEnabled()) << "the last band waits for its turn";
    EXPECT_TRUE(QTest::qWaitFor([&] { return sayac.boyananlar.size() == bantlar.size(); }, 5000))
        << sayac.boyananlar.size() << " of " << bantlar.size() << " bands painted";
    qApp->removeEventFilter(&sayac);
    for (QWidget *bant : bantlar)
        EXPECT_TRUE(bant->updatesEnabled()) << bant->objectName().toStdString();
}

TEST_F(GirisliPencere, CloseQuestionYesEndsNoKeepsTheWindow)
{
    auto ana = girisYap();
    TForm1 &f = ana->pencere();
    const QString soru = QStringLiteral("Programdan Çıkmak İstiyor musunuz ?");

    istemler.yanit(soru, TModalResult::mrNo);
    EXPECT_FALSE(f.close());
    ASSERT_EQ(istemler.mesajlar(), QStringList{soru});
    const Istem &ilk = istemler.istemler.last();
    EXPECT_EQ(ilk.tip, TMsgDlgType::mtConfirmation);
    EXPECT_EQ(ilk.dugmeler, (TMsgDlgButtons{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}));
    EXPECT_EQ(ilk.ilkDugme, TMsgDlgBtn::mbYes);
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(bitisler.isEmpty());

    // "Çıkış" asks the same question; Yes ends the program even while the start-up work runs.
    istemler.yanit(soru, TModalResult::mrYes);
    f.Yerlesim().G1->trigger();
    EXPECT_EQ(istemler.mesajlar().size(), 2);
    EXPECT_EQ(bitisler, QList<int>{0});

    // Closing the question box itself answers No.
    istemler.yanit(soru, TModalResult::mrCancel);
    f.close();
    EXPECT_EQ(bitisler, QList<int>{0});
}

TEST_F(GirisliPencere, OpeningAnnouncementsAreShownOnceAfterTheStartUpAndActOnTheirSearch)
{
    struct Durum
    {
        qint32 adet;
        QString arama;
        bool kabul;
        int gosterim;
        QWidget *zi::ui::AnaPencereYerlesimi::*sekme; // the active tab afterwards
        QString kutu;                                 // the search box afterwards
        qint32 tip = 3;
    };
    const Durum durumlar[] = {
        {0, QStringLiteral("#KAMPANYA#"), true, 0, &zi::ui::AnaPencereYerlesimi::sstoklistesi, QString()},
        {3, QStringLiteral("#KAMPANYA#"), true, 1, &zi::ui::AnaPencereYerlesimi::skampanyali, QString()},
        {3, QStringLiteral("#YENİ#"), true, 1, &zi::ui::AnaPencereYerlesimi::syeniler, QString()},
        {3, QStringLiteral("#kampanya#"), true, 1, &zi::ui::AnaPencereYerlesimi::sstoklistesi,
         QStringLiteral("#kampanya#")},
        {3, QStringLiteral(" #KAMPANYA#"), true, 1, &zi::ui::AnaPencereYerlesimi::sstoklistesi,
         QStringLiteral(" #KAMPANYA#")},
        {3, QStringLiteral("#KAMPANYA#"), false, 1, &zi::ui::AnaPencereYerlesimi::sstoklistesi, QString()},
        // A dealer without the campaign tab stays where he is.
        {3, QStringLiteral("#KAMPANYA#"), true, 1, &zi::ui::AnaPencereYerlesimi::sstoklistesi, QString(), 4},
    };
    for (const Durum &d : durumlar) {
        auto ana = girisYap(d.tip);
        TForm1 &f = ana->pencere();
        int gosterim = 0;
        QWidget *sahip = nullptr;
        zi::ui::TForm1::AcilisReklamAyarla([&](QWidget *s, const Baglam &) {
            ++gosterim;
            sahip = s;
            zi::ui::TForm1::AcilisReklamPenceresi p;
            p.diyalog = std::make_unique<QDialog>();
            p.arama = [&] { return d.arama; };
            return p;
        });
        // The answer the dialog gets.
        istemler.diyalogYaniti = [&](QDialog &) {
            return int(d.kabul ? QDialog::Accepted : QDialog::Rejected);
        };
        // The count as the start-up's step would have read it.
        f._acilisadet = d.adet;
        TForm1Erisim::acilisReklamGoster(f);
        EXPECT_EQ(gosterim, d.gosterim) << d.arama.toStdString();
        if (d.gosterim) {
            EXPECT_EQ(sahip, &f);
        }
        EXPECT_EQ(f.Yerlesim().sPageControl1->currentWidget(), f.Yerlesim().*d.sekme)
            << d.arama.toStdString();
        EXPECT_EQ(f.Yerlesim().araedit->text(), d.kutu) << d.arama.toStdString();
        zi::ui::TForm1::AcilisReklamAyarla({});
    }
}

TEST_F(GirisliPencere, WithNothingRegisteredTheRealOpeningAnnouncementsComeOnce)
{
    auto ana = girisYap();
    TForm1 &f = ana->pencere();
    zi::ui::TForm1::AcilisReklamAyarla({});
    QList<bool> diyaloglar; // whether each was the real dialog
    istemler.diyalogYaniti = [&](QDialog &d) {
        diyaloglar.append(qobject_cast<Tacilisreklam *>(&d) != nullptr);
        return int(QDialog::Rejected);
    };
    f._acilisadet = 2;
    TForm1Erisim::acilisReklamGoster(f);
    EXPECT_EQ(diyaloglar, QList<bool>{true});
    EXPECT_EQ(f.Yerlesim().sPageControl1->currentWidget(), f.Yerlesim().sstoklistesi);
}

TEST_F(GirisliPencere, PartnerSiteOpensInTheBrowserAndTheSearchBoxTakesTheFocus)
{
    UrlKaydedici kaydedici;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &kaydedici, "ac");
    auto ana = girisYap();
    TForm1 &f = ana->pencere();
    f.activateWindow();
    f.Yerlesim().araedit->setText(QStringLiteral("FREN"));
    f.Yerlesim().sPageControl1->setFocus();
    f.Yerlesim().partnersitesi1->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    EXPECT_EQ(kaydedici.acilanlar, QList<QUrl>{QUrl(QStringLiteral("http://ortak.example/"))});
    EXPECT_EQ(f.Yerlesim().araedit->selectedText(), QStringLiteral("FREN"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.Yerlesim().araedit->hasFocus(); }, 2000));
}

// Under the program's own style and style sheet, as the real program runs.
class AnaPencereGorunumu : public GirisliPencere
{
protected:
    void SetUp() override
    {
        m_stilSayfasi = qApp->styleSheet();
        SalvineUygula(*qApp);
    }
    void TearDown() override
    {
        qApp->setStyleSheet(m_stilSayfasi);
        QApplication::setStyle(QStringLiteral("Fusion"));
    }

private:
    QString m_stilSayfasi;
};

TEST_F(AnaPencereGorunumu, TheStyleSheetLeavesTheTickerAndTheDialogsTheirOwnFonts)
{
    auto ana = girisYap(3, false);
    TForm1 &f = ana->pencere();
    QDialog ozet(&f);
    QLabel satir(QStringLiteral("Toplam: 1.234,50"), &ozet);
    // The fixed-pitch face of the order confirmation's summary.
    satir.setFont(SabitAralikliYazi(true));
    f.show();
    ozet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.ensurePolished();
    satir.ensurePolished();

    EXPECT_EQ(f.Yerlesim().kayanyazi->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(f.Yerlesim().kayanyazi->font().pixelSize(), 24);
    EXPECT_FALSE(f.Yerlesim().kayanyazi->font().bold());
    EXPECT_TRUE(QFontInfo(satir.font()).fixedPitch());
    EXPECT_EQ(satir.font().family(), SabitAralikliYazi(true).family());
    EXPECT_TRUE(satir.font().bold());
    // The window's own controls keep the layout's bold 13-pixel Tahoma, the tab captions regular.
    EXPECT_EQ(f.Yerlesim().kullanicilbl->font().family(), QStringLiteral("Tahoma"));
    EXPECT_TRUE(f.Yerlesim().kullanicilbl->font().bold());
    EXPECT_EQ(f.Yerlesim().kullanicilbl->font().pixelSize(), 13);
    EXPECT_FALSE(f.Yerlesim().sPageControl1->tabBar()->font().bold());
}

TEST_F(AnaPencereGorunumu, FitsA1024By768ScreenWithEveryControlReachable)
{
    // The most controls: "Başka Cari Seç" and "Raporlar" shown.
    auto ana = girisYap(1, false);
    TForm1 &f = ana->pencere();
    // Long texts from the server, as a real account and seller have them.
    f.Yerlesim().cariadilbl->setText(
        QStringLiteral("Öztürk Otomotiv Yedek Parça İnşaat Taahhüt Sanayi ve Ticaret Ltd. Şti."));
    f.Yerlesim().saticilbl->setText(QStringLiteral(
        "Mehmet Yılmaz Telefonu: 0532 123 45 67 email: mehmet.yilmaz@ziruririzo-otomotiv.com.tr"));
    f.Yerlesim().RxGIFAnimator2->setPixmap(QPixmap(1600, 60));
    f.resize(1024, 768);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QTest::qWait(0);

    EXPECT_LE(f.minimumSizeHint().width(), 1024);
    EXPECT_LE(f.minimumSizeHint().height(), 768);
    EXPECT_EQ(f.size(), QSize(1024, 768));
    const QRect pencere = f.rect();
    for (QWidget *w : std::initializer_list<QWidget *>{f.Yerlesim().Button3, f.Yerlesim().araedit,
                                                       f.Yerlesim().SpeedButton2, f.Yerlesim().SpeedButton1,
                                                       f.Yerlesim().musteritus, f.Yerlesim().sPageControl1,
                                                       f.Yerlesim().Panel3, f.Yerlesim().kayanyazi}) {
        const QRect alan(w->mapTo(&f, QPoint(0, 0)), w->size());
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
        EXPECT_TRUE(pencere.contains(alan)) << w->objectName().toStdString();
    }
    // Every tab can be reached, by the tab bar's scroll buttons where the row is wider than the window.
    QTabBar *sekmeler = f.Yerlesim().sPageControl1->tabBar();
    const int son = f.Yerlesim().sPageControl1->indexOf(f.Yerlesim().tab_iletisim);
    EXPECT_TRUE(sekmeler->usesScrollButtons() ||
                pencere.contains(QRect(sekmeler->mapTo(&f, sekmeler->tabRect(son).topLeft()),
                                       sekmeler->tabRect(son).size())));
}

// The header at 1024 pixels, with the server's names: its lines stay whole beside any banner the server
// sends; the banner, right of them, takes what they leave, up to its picture's width, 100 pixels high.
TEST_F(AnaPencereGorunumu, TheHeaderLinesStayWholeBesideTheBannerAt1024Pixels)
{
    auto ana = girisYap(1, false);
    TForm1 &f = ana->pencere();
    f.resize(1024, 768);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    ASSERT_TRUE(f.Yerlesim().saticilbl->text().contains(QStringLiteral(" email: ")));
    const QRect pencere = f.rect();
    QLabel *banner = f.Yerlesim().RxGIFAnimator1;
    for (const QSize resim : {QSize(240, 100), QSize(468, 60), QSize(1500, 700)}) {
        SCOPED_TRACE(testing::Message() << resim.width() << " x " << resim.height());
        const std::optional<GifBanner> gif = GifCoz(standin::media::gif(resim.width(), resim.height(), 1, 2));
        ASSERT_TRUE(gif);
        BasBannerYukle(*banner, *gif);
        QTest::qWait(0);
        for (QLabel *satir : {f.Yerlesim().kullanicilbl, f.Yerlesim().cariadilbl, f.Yerlesim().saticilbl})
            EXPECT_GE(satir->width(), satir->sizeHint().width())
                << satir->objectName().toStdString() << " is cut";
        const QRect alan(banner->mapTo(&f, QPoint(0, 0)), banner->size());
        EXPECT_GE(alan.left(), f.Yerlesim().saticilbl->mapTo(&f, QPoint(0, 0)).x() +
                                   f.Yerlesim().saticilbl->sizeHint().width());
        EXPECT_TRUE(pencere.contains(alan));
        EXPECT_LE(alan.width(), resim.width());
        EXPECT_GT(alan.width(), 1);
        EXPECT_EQ(alan.height(), 100);
    }
}

// The save dialog of "Excel Kaydet" and the edit boxes' menus are Qt's: they speak Turkish like the rest,
// on a system in any language.
TEST(QtCevirileri, QtsOwnButtonsAndMenusAreTurkish)
{
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_tr.qm")))
        GTEST_SKIP() << "Qt's Turkish translations are not installed";
    std::unique_ptr<QTranslator> ceviri(QtCevirileriniKur(*qApp));
    ASSERT_TRUE(ceviri);
    QDialogButtonBox dugmeler(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    EXPECT_EQ(dugmeler.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("İptal"));
    EXPECT_EQ(dugmeler.button(QDialogButtonBox::Save)->text().remove(QLatin1Char('&')),
              QStringLiteral("Kaydet"));
    QLineEdit kutu;
    std::unique_ptr<QMenu> menu(kutu.createStandardContextMenu());
    QStringList ogeler;
    for (const QAction *a : menu->actions())
        ogeler << a->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    EXPECT_TRUE(ogeler.contains(QStringLiteral("Yapıştır"))) << ogeler.join(QLatin1Char('|')).toStdString();
}

} // namespace

#include "tst_anapencere.moc"
