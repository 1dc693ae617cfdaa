// One conversation with the order server: the call runs on an opened clone, everything is freed and
// closed on every path, a failure to connect is told apart from a failing call.
#include "platform/transport/connection.h"
#include "server/conversation/konusma.h"
#include "server/data/baglantiu.h"
#include "server/shared/baglantiac.h"
#include "server/shared/istem.h"
#include "tests/standin/fixture/standinprocess.h"
#include "tests/support/closedport.h"
#include "tests/support/loopback.h"

#include <QCoreApplication>
#include <QThread>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using zi::test::StandinProcess;

class Konusma : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_standin = new StandinProcess();
        ASSERT_TRUE(s_standin->start()) << s_standin->errorString().toStdString();
    }
    static void TearDownTestSuite()
    {
        delete s_standin;
        s_standin = nullptr;
    }
    static StandinProcess *s_standin;

    QList<Istem> istemler;
    IstemYanitlayiciKapsami yanitlayici{[this](const Istem &i) {
        istemler.append(i);
        return int(TModalResult::mrOk);
    }};
};
StandinProcess *Konusma::s_standin = nullptr;

TEST_F(Konusma, RunsTheCallOnAnOpenedCloneOffTheGuiThreadAndLeavesTheTemplateClosed)
{
    auto sablon = zi::test::loopbackConnection(s_standin->port());
    QString yazi;
    QThread *iplik = nullptr;
    const bool baglandi = Konus(*sablon, BaglantiUyarisi::SonMesajla, [&](TServerMethods1Client &c) {
        iplik = QThread::currentThread();
        yazi = c.KayanYaziGetir();
    });
    EXPECT_TRUE(baglandi);
    EXPECT_FALSE(yazi.isEmpty());
    // Called on the GUI thread, the conversation ran on the pool while the window kept painting.
    EXPECT_NE(iplik, qApp->thread());
    EXPECT_FALSE(sablon->isOpen());
    EXPECT_TRUE(istemler.isEmpty());
}

TEST_F(Konusma, AFailingCallReachesTheCallerAndTheNextConversationWorks)
{
    auto sablon = zi::test::loopbackConnection(s_standin->port());
    EXPECT_THROW(Konus(*sablon, BaglantiUyarisi::SonMesajla,
                       [](TServerMethods1Client &c) {
                           c.AcilisReklamAdet();
                           throw std::runtime_error("yarıda kaldı");
                       }),
                 std::runtime_error);
    int adet = -1;
    EXPECT_TRUE(Konus(*sablon, BaglantiUyarisi::Sessiz,
                      [&](TServerMethods1Client &c) { adet = c.AcilisReklamAdet(); }));
    EXPECT_GE(adet, 1) << "the demo data has opening announcements";
    EXPECT_TRUE(istemler.isEmpty());
}

TEST_F(Konusma, NoConnectionShowsEveryTryAndTheFinalMessageOnlyWhenAskedAndRunsNothing)
{
    // Every try is refused at once.
    auto sablon = zi::test::loopbackConnection(zi::test::closedPort());
    const BaglantiBeklemesiKapsami kisaBekleme(5);

    for (const BaglantiUyarisi uyari : {BaglantiUyarisi::Sessiz, BaglantiUyarisi::SonMesajla}) {
        istemler.clear();
        bool calisti = false;
        EXPECT_FALSE(Konus(*sablon, uyari, [&](TServerMethods1Client &) { calisti = true; }));
        EXPECT_FALSE(calisti);
        const int sonMesaj = uyari == BaglantiUyarisi::SonMesajla ? 1 : 0;
        ASSERT_EQ(istemler.size(), 11 + sonMesaj);
        for (int i = 0; i < 11; ++i)
            EXPECT_EQ(istemler[i].tur, Istem::Tur::DuzMesaj);
        if (sonMesaj) {
            EXPECT_EQ(istemler.last().metin,
                      QStringLiteral("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!"));
        }
    }
}

TEST(KonusmaKopya, IsAFreshCopyOfTheLoginRecord)
{
    TSonucBilgisi bilgi;
    bilgi.setCARINO(1001);
    bilgi.setADI(QStringLiteral("BAYI"));
    auto kopya = Kopya(bilgi);
    EXPECT_NE(kopya.get(), &bilgi);
    EXPECT_EQ(kopya->CARINO(), 1001);
    EXPECT_EQ(kopya->ADI(), QStringLiteral("BAYI"));
}

} // namespace
