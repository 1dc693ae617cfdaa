#include "platform/transport/connection.h"
#include "server/shared/arkaplan.h"
#include "server/shared/baglantiac.h"
#include "tests/standin/fixture/standinprocess.h"
#include "tests/support/girdi.h"
#include "tests/support/istemkaydi.h"
#include "tests/support/loopback.h"
#include "ui/common/mesaj.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QtEndian>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <thread>

using namespace zi::ui;

namespace {

// Every try, every box and every pause in the order they come: a failed try is shown, then its connection
// is closed before the pause, so that no half-open connection waits for the next try.
TEST(BaglantiAcDene, EveryFailedTryIsShownClosedAndFollowedByThePause)
{
    const auto denemeler = [](int n) {
        QStringList l;
        for (int i = 0; i < n; ++i)
            l << "ac"
              << "kutu: Connection refused"
              << "kapat"
              << "bekle";
        return l;
    };
    const QString son = "mesaj: " + zi::test::kBaglantiKurulamiyor;
    struct Durum
    {
        int basarisizDeneme; // tries that fail before one succeeds
        int uyar;
        bool sonuc;
        QStringList olaylar;
    };
    const Durum durumlar[] = {
        {0, 1, true, {"kapat", "ac"}},
        {1, 1, true, {"kapat", "ac", "kutu: Connection refused", "kapat", "bekle", "ac"}},
        {2, 0, true, QStringList{"kapat"} + denemeler(2) + QStringList{"ac"}},
        {10, 1, true, QStringList{"kapat"} + denemeler(10) + QStringList{"ac"}},
        // The eleventh failure is the last: it waits too, then the final message when asked for.
        {11, 1, false, QStringList{"kapat"} + denemeler(11) + QStringList{son}},
        {99, 0, false, QStringList{"kapat"} + denemeler(11)},
        {99, 2, false, QStringList{"kapat"} + denemeler(11)},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(testing::Message() << d.basarisizDeneme << " failing tries, uyar " << d.uyar);
        QStringList olaylar;
        zi::test::IstemKaydi istemler;
        istemler.gozlemci = [&](const Istem &i) {
            olaylar << (i.tur == Istem::Tur::DuzMesaj ? "kutu: " : "mesaj: ") + i.metin;
        };
        int deneme = 0;
        const bool sonuc = BaglantiAcDene(
            [&] {
                olaylar << "ac";
                if (deneme++ < d.basarisizDeneme)
                    throw std::runtime_error("Connection refused");
            },
            [&] { olaylar << "kapat"; }, d.uyar, [&] { olaylar << "bekle"; });
        EXPECT_EQ(sonuc, d.sonuc);
        EXPECT_EQ(olaylar.join(" | ").toStdString(), d.olaylar.join(" | ").toStdString());
    }
}

// The one test that waits the real pause between the tries (11 x 500 ms); the others shorten it.
TEST(BaglantiAc, UnreachableServerFromBackgroundWork)
{
    zi::test::StandinProcess standin({"--fault", "refuse"});
    ASSERT_TRUE(standin.start()) << standin.errorString().toStdString();
    const auto baglanti = zi::test::loopbackConnection(standin.port());

    // Every box answered OK, and when it came.
    zi::test::IstemKaydi istemler(kBaglantiBeklemeMs);
    std::vector<qint64> zamanlar;
    QElapsedTimer kutuSaati;
    kutuSaati.start();
    istemler.gozlemci = [&](const Istem &) { zamanlar.push_back(kutuSaati.elapsed()); };
    int tik = 0;
    QTimer saat;
    QObject::connect(&saat, &QTimer::timeout, [&] { ++tik; });
    saat.start(50);

    bool bitti = false;
    bool sonuc = true;
    Async([&] { sonuc = BaglantiAc(*baglanti, 1); })->Await([&] { bitti = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return bitti; }, 60000));

    EXPECT_FALSE(sonuc);
    EXPECT_FALSE(baglanti->isOpen());
    ASSERT_EQ(istemler.istemler.size(), 12);
    ASSERT_EQ(zamanlar.size(), 12u);
    for (qsizetype i = 0; i < 11; ++i) {
        const Istem &k = istemler.istemler[i];
        EXPECT_EQ(k.tur, Istem::Tur::DuzMesaj);
        EXPECT_FALSE(k.metin.isEmpty());
        EXPECT_EQ(k.dugmeler, TMsgDlgButtons({TMsgDlgBtn::mbOK}));
        // each failure is followed by the pause before the next try (or the final message)
        EXPECT_GE(zamanlar[size_t(i) + 1] - zamanlar[size_t(i)], 500) << i;
    }
    const Istem &son = istemler.istemler[11];
    EXPECT_EQ(son.tur, Istem::Tur::Mesaj);
    EXPECT_EQ(son.metin, zi::test::kBaglantiKurulamiyor);
    EXPECT_EQ(son.baslik, "Hata");
    EXPECT_EQ(son.tip, TMsgDlgType::mtError);
    EXPECT_EQ(son.dugmeler, TMsgDlgButtons({TMsgDlgBtn::mbOK}));
    // The GUI thread kept running all along (about 110 ticks in 5.5 s).
    EXPECT_GE(tik, 50);
}

// A server whose greeting refuses the first `ret` connections and welcomes the next one. It runs on its
// own thread, so it also answers while the GUI thread itself is blocked in an open.
class SelamSunucusu
{
public:
    explicit SelamSunucusu(int ret)
    {
        std::promise<quint16> port;
        auto gelecek = port.get_future();
        m_iplik = std::thread([this, ret, port = std::move(port)]() mutable {
            QTcpServer sunucu;
            sunucu.listen(QHostAddress::LocalHost, 0);
            port.set_value(sunucu.serverPort());
            std::vector<std::unique_ptr<QTcpSocket>> acik;
            for (int n = 0; n <= ret && !m_dur; ++n) {
                while (!m_dur && !sunucu.waitForNewConnection(50)) {
                }
                if (m_dur)
                    break;
                std::unique_ptr<QTcpSocket> s(sunucu.nextPendingConnection());
                QByteArray gelen;
                while (gelen.size() < 4 || gelen.size() < 4 + qFromBigEndian<quint32>(gelen.constData())) {
                    if (!s->waitForReadyRead(5000))
                        break;
                    gelen += s->readAll();
                }
                const QByteArray cevap = n < ret ? QByteArray(R"({"error":"Sunucu meşgul"})")
                                                 : QByteArray(R"({"hello":"zi-rpc","version":1})");
                char uzunluk[4];
                qToBigEndian<quint32>(static_cast<quint32>(cevap.size()), uzunluk);
                s->write(QByteArray(uzunluk, 4) + cevap);
                s->waitForBytesWritten(5000);
                acik.push_back(std::move(s));
            }
            while (!m_dur)
                QThread::msleep(10);
        });
        m_port = gelecek.get();
    }
    ~SelamSunucusu()
    {
        m_dur = true;
        m_iplik.join();
    }
    quint16 port() const { return m_port; }

private:
    std::atomic<bool> m_dur{false};
    std::thread m_iplik;
    quint16 m_port = 0;
};

// On the GUI thread the pauses between the tries keep timers (and painting) going but hold the user's input
// back until the connection is open; each pause lasts its time.
TEST(BaglantiAc, OnTheGuiThreadPausesTickTimersAndHoldInputUntilTheOpen)
{
    constexpr int kBekleme = 200;
    zi::test::IstemKaydi istemler(kBekleme);
    SelamSunucusu sunucu(2);
    const auto baglanti = zi::test::loopbackConnection(sunucu.port());
    TusSayaci hedef;
    ASSERT_TRUE(hedef.gosterVeEtkinlestir());
    int tik = 0;
    QTimer saat;
    saat.setInterval(20);
    QObject::connect(&saat, &QTimer::timeout, [&] { ++tik; });
    saat.start();

    struct Kutu
    {
        Istem istem;
        qint64 zaman;
        int tik, tus;
    };
    std::vector<Kutu> kutular;
    QElapsedTimer zaman;
    zaman.start();
    istemler.gozlemci = [&](const Istem &i) { kutular.push_back({i, zaman.elapsed(), tik, hedef.tuslar}); };
    hedef.tusKuyrukla(); // as a user's key, typed while the first try runs
    EXPECT_TRUE(BaglantiAc(*baglanti, 1));
    const int acilistaTik = tik, acilistaTus = hedef.tuslar;
    const qint64 acilis = zaman.elapsed();

    EXPECT_TRUE(baglanti->isOpen());
    ASSERT_EQ(kutular.size(), 2u);
    for (const Kutu &k : kutular) {
        EXPECT_EQ(k.istem.tur, Istem::Tur::DuzMesaj);
        EXPECT_TRUE(k.istem.metin.contains("Sunucu meşgul")) << qPrintable(k.istem.metin);
        EXPECT_EQ(k.tus, 0);
    }
    // Each pause: from its box to the next try's box, and from the second box to the open.
    EXPECT_GE(kutular[1].zaman - kutular[0].zaman, kBekleme);
    EXPECT_GE(acilis - kutular[1].zaman, kBekleme);
    EXPECT_GE(kutular[1].tik - kutular[0].tik, 2) << "the timer stood still during the first pause";
    EXPECT_GE(acilistaTik - kutular[1].tik, 2) << "the timer stood still during the second pause";
    EXPECT_EQ(acilistaTus, 0) << "input reached the window during a pause";
    ASSERT_TRUE(QTest::qWaitFor([&] { return hedef.tuslar == 1; }, 10000))
        << "held-back input is delivered after the open";
}

} // namespace
