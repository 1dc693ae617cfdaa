// One conversation with the order server: each opening's rule, the result it gives for every way a
// conversation ends, the clone closed on every path, nothing thrown, and the two ways a failure is told.
#include "platform/transport/connection.h"
#include "server/conversation/konusma.h"
#include "server/data/baglantiu.h"
#include "server/shared/baglantiac.h"
#include "tests/standin/fixture/standinprocess.h"
#include "tests/support/closedport.h"
#include "tests/support/istemkaydi.h"
#include "tests/support/loopback.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using zi::test::StandinProcess;
using Durum = KonusmaSonucu::Durum;

// Stands between the client and a stand-in, passing the bytes both ways, and counts the client's
// connections that are still open: a conversation that left its clone open shows here.
class Aktarici : public QObject
{
public:
    explicit Aktarici(quint16 hedef)
        : m_hedef(hedef)
    {
        m_dinleyici.listen(QHostAddress::LocalHost);
        connect(&m_dinleyici, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *istemci = m_dinleyici.nextPendingConnection())
                Bagla(istemci);
        });
    }
    quint16 port() const { return m_dinleyici.serverPort(); }
    int acik = 0;

private:
    void Bagla(QTcpSocket *istemci)
    {
        ++acik;
        auto *sunucu = new QTcpSocket(istemci);
        auto aktar = [](QTcpSocket *kaynak, QTcpSocket *hedef) {
            if (hedef->state() == QAbstractSocket::ConnectedState)
                hedef->write(kaynak->readAll());
        };
        connect(istemci, &QTcpSocket::readyRead, sunucu, [=] { aktar(istemci, sunucu); });
        connect(sunucu, &QTcpSocket::connected, istemci, [=] { aktar(istemci, sunucu); });
        connect(sunucu, &QTcpSocket::readyRead, istemci, [=] { aktar(sunucu, istemci); });
        connect(sunucu, &QTcpSocket::disconnected, istemci, [=] { istemci->disconnectFromHost(); });
        connect(istemci, &QTcpSocket::disconnected, this, [this, istemci] {
            --acik;
            istemci->deleteLater();
        });
        sunucu->connectToHost(QHostAddress::LocalHost, m_hedef);
    }

    quint16 m_hedef;
    QTcpServer m_dinleyici;
};

class Konusma : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // One member fails with a text of the server's own; the others answer.
        s_standin = new StandinProcess({QStringLiteral("--demo"), QStringLiteral("--fail"),
                                        QStringLiteral("AcilisReklamAdet=sunucu bozuk")});
        ASSERT_TRUE(s_standin->start()) << s_standin->errorString().toStdString();
        // Every call gets half its answer, then the line is cut.
        s_kopan =
            new StandinProcess({QStringLiteral("--demo"), QStringLiteral("--fault"), QStringLiteral("drop")});
        ASSERT_TRUE(s_kopan->start()) << s_kopan->errorString().toStdString();
    }
    static void TearDownTestSuite()
    {
        delete s_standin;
        delete s_kopan;
        s_standin = s_kopan = nullptr;
    }
    static StandinProcess *s_standin;
    static StandinProcess *s_kopan;

    zi::test::IstemKaydi istemler;
};
StandinProcess *Konusma::s_standin = nullptr;
StandinProcess *Konusma::s_kopan = nullptr;

TEST_F(Konusma, EachOpeningAndEachEndGiveTheirResultCloseTheCloneAndThrowNothing)
{
    enum class Sunucu { Calisan, Kapali, Kopan };
    enum class Is { Okur, SunucuHatasi, KendiHatasi };
    const struct
    {
        const char *ad;
        Acilis acilis;
        Sunucu sunucu;
        Is is;
        Durum durum;
        bool calisti;     // the work ran
        int denemeler;    // the plain boxes of failed tries
        bool sonMesaj;    // "Bağlantı Kurulamıyor ..." after them
        const char *hata; // the error's text, or null for none, or "" for any
        bool cevapKayboldu;
    } durumlar[] = {
        {"tries, answered", Acilis::Deneyerek, Sunucu::Calisan, Is::Okur, Durum::Tamam, true, 0, false,
         nullptr, false},
        {"tries with the final message, answered", Acilis::DeneyerekSonMesajla, Sunucu::Calisan, Is::Okur,
         Durum::Tamam, true, 0, false, nullptr, false},
        {"one open, answered", Acilis::TekSefer, Sunucu::Calisan, Is::Okur, Durum::Tamam, true, 0, false,
         nullptr, false},
        {"tries, no server", Acilis::Deneyerek, Sunucu::Kapali, Is::Okur, Durum::Baglanamadi, false, 11,
         false, nullptr, false},
        {"tries with the final message, no server", Acilis::DeneyerekSonMesajla, Sunucu::Kapali, Is::Okur,
         Durum::Baglanamadi, false, 11, true, nullptr, false},
        // No box of its own: the failed open is the error, and no call was sent.
        {"one open, no server", Acilis::TekSefer, Sunucu::Kapali, Is::Okur, Durum::Hata, false, 0, false, "",
         false},
        {"tries, the server's error", Acilis::Deneyerek, Sunucu::Calisan, Is::SunucuHatasi, Durum::Hata, true,
         0, false, "sunucu bozuk", false},
        {"one open, the server's error", Acilis::TekSefer, Sunucu::Calisan, Is::SunucuHatasi, Durum::Hata,
         true, 0, false, "sunucu bozuk", false},
        {"the work's own error after a call", Acilis::DeneyerekSonMesajla, Sunucu::Calisan, Is::KendiHatasi,
         Durum::Hata, true, 0, false, "yarıda kaldı", false},
        {"the answer lost on the way", Acilis::Deneyerek, Sunucu::Kopan, Is::Okur, Durum::Hata, true, 0,
         false, "", true},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        istemler.temizle();
        Aktarici aktarici(d.sunucu == Sunucu::Kopan ? s_kopan->port() : s_standin->port());
        auto sablon = zi::test::loopbackConnection(d.sunucu == Sunucu::Kapali ? zi::test::closedPort()
                                                                              : aktarici.port());
        bool calisti = false;
        KonusmaSonucu sonuc;
        EXPECT_NO_THROW(sonuc = Konus(*sablon, d.acilis, [&](TServerMethods1Client &c) {
                            calisti = true;
                            if (d.is == Is::SunucuHatasi) {
                                c.AcilisReklamAdet();
                                return;
                            }
                            EXPECT_FALSE(c.KayanYaziGetir().isEmpty());
                            if (d.is == Is::KendiHatasi)
                                throw std::runtime_error("yarıda kaldı");
                        }));
        EXPECT_EQ(sonuc.Sonuc(), d.durum);
        EXPECT_EQ(bool(sonuc), d.durum == Durum::Tamam);
        EXPECT_EQ(sonuc.Baglanamadi(), d.durum == Durum::Baglanamadi);
        EXPECT_EQ(calisti, d.calisti);
        EXPECT_EQ(bool(sonuc.Hata()), d.hata != nullptr);
        if (d.hata && *d.hata)
            EXPECT_EQ(sonuc.HataMetni(), QString::fromUtf8(d.hata));
        else if (d.hata)
            EXPECT_FALSE(sonuc.HataMetni().isEmpty());
        else
            EXPECT_TRUE(sonuc.HataMetni().isEmpty());
        EXPECT_EQ(sonuc.CevapKayboldu(), d.cevapKayboldu);

        // Konus itself tells nothing beyond the opening's own boxes.
        EXPECT_EQ(istemler.denemeler(), d.denemeler);
        EXPECT_EQ(istemler.mesajlar(),
                  d.sonMesaj ? QStringList{zi::test::kBaglantiKurulamiyor} : QStringList{});
        // The template is never opened; the clone is closed, whatever happened.
        EXPECT_FALSE(sablon->isOpen());
        EXPECT_TRUE(QTest::qWaitFor([&] { return aktarici.acik == 0; }, 10000)) << aktarici.acik;
    }
}

TEST_F(Konusma, OnTheGuiThreadTheWorkRunsOnThePoolElsewhereInPlace)
{
    auto sablon = zi::test::loopbackConnection(s_standin->port());
    QThread *iplik = nullptr;
    ASSERT_TRUE(Konus(*sablon, Acilis::Deneyerek,
                      [&](TServerMethods1Client &) { iplik = QThread::currentThread(); }));
    EXPECT_NE(iplik, qApp->thread()) << "the window keeps painting while the conversation runs";

    QThread *cagiran = nullptr;
    bool basarili = false;
    std::unique_ptr<QThread> is(QThread::create([&] {
        cagiran = QThread::currentThread();
        basarili = bool(Konus(*sablon, Acilis::TekSefer,
                              [&](TServerMethods1Client &) { iplik = QThread::currentThread(); }));
    }));
    is->start();
    ASSERT_TRUE(is->wait(30000));
    EXPECT_TRUE(basarili);
    EXPECT_EQ(iplik, cagiran);
    EXPECT_TRUE(istemler.istemler.isEmpty());
}

// How a screen tells a failed conversation: the error's own text (the default error report) or the
// connection text; an opening with tries that failed has told its boxes already.
TEST(KonusmaBildirimi, EachRuleTellsEachFailureOnceAndSaysWhetherItSucceeded)
{
    const auto hata = std::make_exception_ptr(std::runtime_error("Stok kartı bulunamadı"));
    const struct
    {
        Durum durum;
        Bildirim kural;
        QString mesaj; // the one error message shown, or none
    } durumlar[] = {
        {Durum::Tamam, Bildirim::HataMetniyle, {}},
        {Durum::Tamam, Bildirim::BaglantiMetniyle, {}},
        {Durum::Baglanamadi, Bildirim::HataMetniyle, {}},
        {Durum::Baglanamadi, Bildirim::BaglantiMetniyle, zi::test::kBaglantiKurulamiyor},
        {Durum::Hata, Bildirim::HataMetniyle, QStringLiteral("Stok kartı bulunamadı")},
        {Durum::Hata, Bildirim::BaglantiMetniyle, zi::test::kBaglantiKurulamiyor},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(testing::Message() << int(d.durum) << '/' << int(d.kural));
        zi::test::IstemKaydi istemler;
        const KonusmaSonucu sonuc(d.durum, d.durum == Durum::Hata ? hata : nullptr);
        EXPECT_EQ(sonuc.Bildir(d.kural), d.durum == Durum::Tamam);
        EXPECT_EQ(istemler.mesajlar(true), d.mesaj.isEmpty() ? QStringList{} : QStringList{d.mesaj});
        if (!d.mesaj.isEmpty()) {
            EXPECT_EQ(istemler.istemler[0].tip, TMsgDlgType::mtError);
            EXPECT_EQ(istemler.istemler[0].dugmeler, TMsgDlgButtons{TMsgDlgBtn::mbOK});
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
