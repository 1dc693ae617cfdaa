#include "platform/transport/connection.h"
#include "server/shared/arkaplan.h"
#include "server/shared/baglantiac.h"
#include "tests/standin/fixture/standinprocess.h"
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

namespace {

const QString kSonMesaj = QStringLiteral("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!");

struct Kayit
{
    Istem istem;
    qint64 zaman;
};

// Answers every prompt with OK and notes what it was and when.
class Kayitci
{
public:
    Kayitci()
        : m_kapsam([this](const Istem &i) {
            kayitlar.push_back({i, m_saat.elapsed()});
            return static_cast<int>(TModalResult::mrOk);
        })
    {
        m_saat.start();
    }
    std::vector<Kayit> kayitlar;

private:
    QElapsedTimer m_saat;
    IstemYanitlayiciKapsami m_kapsam;
};

TEST(BaglantiAcDene, TriesElevenTimesAndWarnsOnlyWhenAsked)
{
    struct Durum
    {
        int basarisizDeneme; // tries that fail before one succeeds
        int uyar;
        bool sonuc;
        int kutu;
        bool sonMesaj;
    };
    const Durum durumlar[] = {
        {0, 1, true, 0, false},   {2, 1, true, 2, false},    {10, 1, true, 10, false},
        {11, 1, false, 11, true}, {99, 0, false, 11, false}, {99, 2, false, 11, false},
    };
    for (const Durum &d : durumlar) {
        Kayitci kayitci;
        QStringList olaylar;
        int deneme = 0;
        const bool sonuc = BaglantiAcDene(
            [&] {
                olaylar << "ac";
                if (deneme++ < d.basarisizDeneme)
                    throw std::runtime_error("Connection refused");
            },
            [&] { olaylar << "kapat"; }, d.uyar, [&] { olaylar << "bekle"; });
        EXPECT_EQ(sonuc, d.sonuc);
        EXPECT_EQ(olaylar.value(0), "kapat"); // an open connection is closed before the first try
        EXPECT_EQ(deneme, std::min(d.basarisizDeneme + 1, 11));
        EXPECT_EQ(olaylar.count("bekle"), std::min(d.basarisizDeneme, 11)); // the eleventh failure waits too
        size_t kutu = 0;
        for (const Kayit &k : kayitci.kayitlar) {
            if (k.istem.tur == Istem::Tur::DuzMesaj) {
                ++kutu;
                EXPECT_EQ(k.istem.metin, "Connection refused");
            }
        }
        EXPECT_EQ(kutu, static_cast<size_t>(d.kutu));
        EXPECT_EQ(kayitci.kayitlar.size(), static_cast<size_t>(d.kutu + (d.sonMesaj ? 1 : 0)));
    }
}

TEST(BaglantiAc, UnreachableServerFromBackgroundWork)
{
    zi::test::StandinProcess standin({"--fault", "refuse"});
    ASSERT_TRUE(standin.start()) << standin.errorString().toStdString();
    auto baglanti = std::make_unique<zi::rpc::Connection>();
    baglanti->setParam("HostName", standin.host());
    baglanti->setParam("Port", QString::number(standin.port()));

    Kayitci kayitci;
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
    ASSERT_EQ(kayitci.kayitlar.size(), 12u);
    for (size_t i = 0; i < 11; ++i) {
        const Istem &k = kayitci.kayitlar[i].istem;
        EXPECT_EQ(k.tur, Istem::Tur::DuzMesaj);
        EXPECT_FALSE(k.metin.isEmpty());
        EXPECT_EQ(k.dugmeler, TMsgDlgButtons({TMsgDlgBtn::mbOK}));
        // each failure is followed by the pause before the next try (or the final message)
        EXPECT_GE(kayitci.kayitlar[i + 1].zaman - kayitci.kayitlar[i].zaman, 500) << i;
    }
    const Istem &son = kayitci.kayitlar[11].istem;
    EXPECT_EQ(son.tur, Istem::Tur::Mesaj);
    EXPECT_EQ(son.metin, kSonMesaj);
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

TEST(BaglantiAc, ServerAnsweringAtTheThirdTryOnTheGuiThread)
{
    SelamSunucusu sunucu(2);
    zi::rpc::Connection baglanti;
    baglanti.setParam("HostName", "127.0.0.1");
    baglanti.setParam("Port", QString::number(sunucu.port()));

    Kayitci kayitci;
    EXPECT_TRUE(BaglantiAc(baglanti, 1));
    EXPECT_TRUE(baglanti.isOpen());
    ASSERT_EQ(kayitci.kayitlar.size(), 2u);
    for (const Kayit &k : kayitci.kayitlar) {
        EXPECT_EQ(k.istem.tur, Istem::Tur::DuzMesaj);
        EXPECT_TRUE(k.istem.metin.contains("Sunucu meşgul")) << qPrintable(k.istem.metin);
    }
    EXPECT_GE(kayitci.kayitlar[1].zaman - kayitci.kayitlar[0].zaman, 500);
}

} // namespace
