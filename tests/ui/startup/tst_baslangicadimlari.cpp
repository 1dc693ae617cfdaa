// The main window's start-up against the stand-in: the header, the ticker, the three banners, the opening
// announcements' count and the tab badges; a server that cannot be reached; and calls that fail.
#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "server/shared/arkaplan.h"
#include "server/shared/bitir.h"
#include "tests/standin/fixture/standinprocess.h"
#include "tests/support/anapencereoturumu.h"
#include "tests/support/istemkaydi.h"
#include "ticker/marquee/realtimemarquee.h"
#include "ui/announcements/acilisreklam.h"
#include "ui/announcements/resimkutusu.h"
#include "ui/common/sekmeboyaci.h"
#include "ui/shell/anapencere.h"
#include "ui/startup/bannerfilmi.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace zi::ui;

namespace {

class Baslangic : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The real opening announcements, run as the user would.
        istemler.diyalog(QStringLiteral("acilisreklam"),
                         [this](QDialog &d) { return duyurulariGez(static_cast<Tacilisreklam &>(d)); });
    }

    // Starts the stand-in with `argumanlar` and the window against it; waits for the start-up's end.
    TForm1 &baslat(QStringList argumanlar = {QStringLiteral("--demo")}, bool gercekDuyurular = false)
    {
        // An earlier window's works still running would find their stand-in gone and report it into this
        // case: they end first, against the stand-in they were started for.
        EXPECT_TRUE(QTest::qWaitFor(
            [] {
                const ArkaplanSayaci s = ArkaplanIsleri();
                return s.biten >= s.baslayan;
            },
            60000));
        ana.reset();
        standin = std::make_unique<zi::test::StandinProcess>(argumanlar);
        EXPECT_TRUE(standin->start()) << standin->errorString().toStdString();
        zi::test::AnaPencereOturumu::Secenekler s;
        // What the login leaves behind for the demo dealer; the server is not asked, for it may be down.
        s.makine = nullptr;
        s.giris = [](TSonucBilgisi &bilgi) {
            bilgi.setADI(QString::fromLatin1(standin::demo::kDealerUser));
            bilgi.setSIFRE(QString::fromLatin1(standin::demo::kPassword));
            bilgi.setCARINO(standin::demo::kDealerAccount);
            bilgi.setMusteriTipi(3);
            bilgi.setCariAdi(QStringLiteral("Öztürk <b>Otomotiv</b>"));
            bilgi.setSaticiAdi(QStringLiteral("Ayşe"));
            bilgi.setSaticiTelefon(QStringLiteral("0212"));
            bilgi.setSaticiMail(QStringLiteral("a@b.c"));
        };
        s.gercekAcilisReklami = gercekDuyurular;
        s.acilisReklam = [this](QWidget *, const Baglam &) {
            ++duyuruPencereleri;
            return TForm1::AcilisReklamPenceresi{std::make_unique<QDialog>(), [] { return QString(); }};
        };
        s.goster = false;
        s.beklemeMs = 60000;
        ana = std::make_unique<zi::test::AnaPencereOturumu>(*standin, std::move(s));
        EXPECT_TRUE(ana->hazir()) << ana->hata().toStdString();
        return ana->pencere();
    }

    QString mesajlar() const { return istemler.mesajlar(true).join(QLatin1Char('|')); }
    // The message boxes, plain ones included, in order.
    QList<Istem> kutular() const
    {
        QList<Istem> l;
        for (const Istem &i : istemler.istemler) {
            if (i.tur != Istem::Tur::Diyalog)
                l << i;
        }
        return l;
    }

    static QString baslik(TForm1 &f, QWidget *sekme)
    {
        return f.Yerlesim().sPageControl1->tabText(f.Yerlesim().sPageControl1->indexOf(sekme));
    }

    // The real opening announcements, run as the user would: once the first screen is in, Right, and once
    // the second is in, a click on its picture.
    int duyurulariGez(Tacilisreklam &d)
    {
        auto *surucu = new QTimer(&d);
        surucu->setInterval(10);
        QObject::connect(surucu, &QTimer::timeout, &d, [&d] {
            if (d.Yukleniyor() || !d.isVisible())
                return;
            if (d.Sirasi() == 1 && d.Label2->text() == QStringLiteral("1 / 3"))
                QTest::keyClick(&d, Qt::Key_Right);
            else if (d.Sirasi() == 2 && d.Label2->text() == QStringLiteral("2 / 3") &&
                     d.arama == QStringLiteral("#YENİ#"))
                QTest::mouseClick(d.cxImage1, Qt::LeftButton);
        });
        surucu->start();
        ++duyuruPencereleri;
        return d.exec();
    }

    int duyuruPencereleri = 0;
    zi::test::IstemKaydi istemler;
    ProgramBitirmeKancasi bitis{[](int) {}};
    std::unique_ptr<zi::test::StandinProcess> standin;
    std::unique_ptr<zi::test::AnaPencereOturumu> ana;
};

TEST_F(Baslangic, FillsTheHeaderTickerBannersAndBadgesFromTheServer)
{
    TForm1 &f = baslat();
    EXPECT_TRUE(istemler.mesajlar().isEmpty()) << mesajlar().toStdString();

    // The header: the login's names, as plain text.
    EXPECT_EQ(f.Yerlesim().kullanicilbl->text(), QStringLiteral("BAYI"));
    EXPECT_EQ(f.Yerlesim().cariadilbl->text(), QStringLiteral("Öztürk <b>Otomotiv</b>"));
    EXPECT_EQ(f.Yerlesim().cariadilbl->textFormat(), Qt::PlainText);
    EXPECT_EQ(f.Yerlesim().saticilbl->text(), QStringLiteral("Ayşe Telefonu: 0212 email: a@b.c"));

    // The ticker: one HTML item with the server's text, scrolling, in Arial of 24 pixels.
    ASSERT_EQ(f.Yerlesim().kayanyazi->Items()->Count(), 1);
    TMarqueeItem *yazi = f.Yerlesim().kayanyazi->Items()->Items(0);
    EXPECT_EQ(yazi->Style(), msHTML);
    EXPECT_TRUE(
        yazi->Text().contains(QStringLiteral("<A HREF=\"%1/iletisim.html\">").arg(standin->httpBase())))
        << yazi->Text().toStdString();
    EXPECT_TRUE(f.Yerlesim().kayanyazi->Active());
    EXPECT_EQ(f.Yerlesim().kayanyazi->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(f.Yerlesim().kayanyazi->font().pixelSize(), 24);

    // The header banner animates the server's three-frame 240 x 100 picture.
    TBannerFilmi *bas = BannerFilmi(*f.Yerlesim().RxGIFAnimator1);
    ASSERT_NE(bas, nullptr);
    EXPECT_TRUE(bas->Oynuyor());
    EXPECT_EQ(bas->KareBoyu(), QSize(240, 100));
    EXPECT_EQ(f.Yerlesim().RxGIFAnimator1->maximumWidth(), 240);
    // The upper band opened to its 60-pixel picture.
    ASSERT_NE(BannerFilmi(*f.Yerlesim().RxGIFAnimator2), nullptr);
    EXPECT_TRUE(BannerFilmi(*f.Yerlesim().RxGIFAnimator2)->Oynuyor());
    EXPECT_EQ(f.Yerlesim().RxGIFAnimator2->height(), 60);
    // The bottom band: the 40-pixel picture strip above the 40-pixel ticker.
    EXPECT_EQ(f.Yerlesim().Panel5->height(), 80);
    EXPECT_FALSE(f.Yerlesim().RealTimeMarquee1->isHidden());
    EXPECT_EQ(f.Yerlesim().RealTimeMarquee1->height(), 40);
    EXPECT_TRUE(f.Yerlesim().RealTimeMarquee1->Active());
    ASSERT_EQ(f.Yerlesim().RealTimeMarquee1->Items()->Count(), 1);
    EXPECT_EQ(f.Yerlesim().RealTimeMarquee1->Items()->Items(0)->GetWidth(), 1200);

    // Three opening announcements: the count, the caption, and the dialog once.
    EXPECT_EQ(f._acilisadet.load(), 3);
    EXPECT_EQ(baslik(f, f.Yerlesim().sTabSheetduyuru), QStringLiteral("3=Duyurular"));
    EXPECT_EQ(duyuruPencereleri, 1);

    // The badges: the server's counts are those the tabs' own loads find.
    for (QWidget *sekme : {f.Yerlesim().ssepet, f.Yerlesim().sTabbakiyeler}) {
        const TSonuc s = BaslikAyir(baslik(f, sekme));
        EXPECT_GT(s.sayi, 0) << baslik(f, sekme).toStdString();
    }
    const TSonuc yeni = BaslikAyir(baslik(f, f.Yerlesim().syeniler));
    const TSonuc kampanyali = BaslikAyir(baslik(f, f.Yerlesim().skampanyali));
    EXPECT_EQ(yeni.baslik, QStringLiteral("Yeni Stoklar"));
    EXPECT_EQ(kampanyali.baslik, QStringLiteral("Kampanyalı"));
    f.Yerlesim().sPageControl1->setCurrentWidget(f.Yerlesim().syeniler);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return f.Yerlesim().cxGrid6->isEnabled() && f.Yerlesim().YENILER->recordCount() > 0; }, 30000));
    EXPECT_EQ(f.Yerlesim().YENILER->recordCount(), yeni.sayi);
    f.Yerlesim().sPageControl1->setCurrentWidget(f.Yerlesim().skampanyali);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return f.Yerlesim().cxkampanyali->isEnabled() && f.Yerlesim().kampstok->recordCount() > 0; },
        30000));
    EXPECT_EQ(f.Yerlesim().kampstok->recordCount(), kampanyali.sayi);
}

TEST_F(Baslangic, AnUnreachableServerGivesEachStepsTriesAndFailureAndChangesNothingElse)
{
    TForm1 &f = baslat({QStringLiteral("--fault"), QStringLiteral("refuse")});
    // Six steps talk to the server; each shows its eleven tries, then the failure.
    const QList<Istem> k = kutular();
    ASSERT_EQ(k.size(), 6 * 12) << mesajlar().toStdString();
    for (int adim = 0; adim < 6; ++adim) {
        for (int deneme = 0; deneme < 11; ++deneme)
            EXPECT_EQ(k[adim * 12 + deneme].tur, Istem::Tur::DuzMesaj);
        EXPECT_EQ(k[adim * 12 + 11].metin, zi::test::kBaglantiKurulamiyor);
        EXPECT_EQ(k[adim * 12 + 11].tip, TMsgDlgType::mtError);
    }
    // The header needs no server.
    EXPECT_EQ(f.Yerlesim().kullanicilbl->text(), QStringLiteral("BAYI"));
    EXPECT_EQ(f.Yerlesim().kayanyazi->Items()->Count(), 0);
    EXPECT_FALSE(f.Yerlesim().kayanyazi->Active());
    EXPECT_EQ(BannerFilmi(*f.Yerlesim().RxGIFAnimator1), nullptr);
    EXPECT_FALSE(f.Yerlesim().RxGIFAnimator1->pixmap().isNull()) << "the built-in header banner stays";
    EXPECT_EQ(f.Yerlesim().RxGIFAnimator2->height(), 0);
    EXPECT_EQ(f.Yerlesim().Panel5->height(), 40);
    EXPECT_TRUE(f.Yerlesim().RealTimeMarquee1->isHidden());
    EXPECT_EQ(f._acilisadet.load(), 0);
    EXPECT_EQ(duyuruPencereleri, 0);
    for (QWidget *sekme : {f.Yerlesim().ssepet, f.Yerlesim().syeniler, f.Yerlesim().skampanyali,
                           f.Yerlesim().sTabSheetduyuru, f.Yerlesim().sTabbakiyeler})
        EXPECT_FALSE(baslik(f, sekme).contains(QLatin1Char('='))) << baslik(f, sekme).toStdString();
}

TEST_F(Baslangic, FailingCallsOfTheBannersAndTheCountAreSilentWhileTheTickerAndBadgesOnesAreReported)
{
    const struct
    {
        const char *ad;
        QStringList basarisiz;
        bool yaziVar, bannerVar, balonVar;
        int acilisadet;
        QStringList mesajlar;
    } durumlar[] = {
        {"banners and count",
         {"BannerResimVer", "BannerResimVer2", "BannerResimVer3", "AcilisReklamAdet"},
         true,
         false,
         true,
         0,
         {}},
        {"badges: the last step, reported", {"BalonGetir"}, true, true, false, 3, {"balon bozuk"}},
        {"ticker: the rest of the start-up is left, reported",
         {"KayanYaziGetir"},
         false,
         false,
         false,
         0,
         {"balon bozuk"}},
    };
    for (const auto &d : durumlar) {
        QStringList argumanlar{QStringLiteral("--demo")};
        for (const QString &m : d.basarisiz)
            argumanlar << QStringLiteral("--fail") << m + QStringLiteral("=balon bozuk");
        istemler.temizle();
        duyuruPencereleri = 0;
        TForm1 &f = baslat(argumanlar);
        EXPECT_EQ(istemler.mesajlar(true), d.mesajlar) << d.ad;
        EXPECT_EQ(f.Yerlesim().kayanyazi->Items()->Count(), d.yaziVar ? 1 : 0) << d.ad;
        EXPECT_EQ(BannerFilmi(*f.Yerlesim().RxGIFAnimator1) != nullptr, d.bannerVar) << d.ad;
        EXPECT_EQ(f.Yerlesim().RxGIFAnimator2->height(), d.bannerVar ? 60 : 0) << d.ad;
        EXPECT_EQ(f.Yerlesim().Panel5->height(), d.bannerVar ? 80 : 40) << d.ad;
        EXPECT_EQ(f._acilisadet.load(), d.acilisadet) << d.ad;
        EXPECT_EQ(duyuruPencereleri, d.acilisadet ? 1 : 0) << d.ad;
        EXPECT_EQ(baslik(f, f.Yerlesim().ssepet).contains(QLatin1Char('=')), d.balonVar) << d.ad;
    }
}

TEST_F(Baslangic, TheOpeningAnnouncementsPageAndHandTheirActionToTheWindow)
{
    TForm1 &f = baslat({QStringLiteral("--demo")}, true); // the real dialog
    EXPECT_EQ(duyuruPencereleri, 1);
    // The second screen's "#YENİ#" opened the new items, which load as the tab shows.
    EXPECT_EQ(f.Yerlesim().sPageControl1->currentWidget(), f.Yerlesim().syeniler);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.Yerlesim().YENILER->recordCount() > 0; }, 30000));
    EXPECT_TRUE(istemler.mesajlar().isEmpty()) << mesajlar().toStdString();
}

} // namespace
