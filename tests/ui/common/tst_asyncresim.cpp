#include "tests/standin/fixture/standinprocess.h"
#include "tests/standin/httpclient.h"
#include "tests/support/pictures.h"
#include "ui/common/asyncresim.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <atomic>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

using namespace zi::ui;

namespace {

QByteArray pngBaytlari(QColor renk, QSize boy = {3, 2})
{
    return zi::test::pictureBytes("PNG", boy, renk);
}

TEST(ResimYukle, ContentTypeChoosesTheDecoder)
{
    const QByteArray png = pngBaytlari(Qt::red);
    struct Durum
    {
        QByteArray tur, icerik;
        bool sonuc;
    };
    const Durum durumlar[] = {
        {"image/png", png, true},
        {"image/PNG", png, true},
        {"xxxxx/png", png, true}, // only the length of the prefix counts
        {"image/png; charset=binary", png, false},
        {"image/gif", png, false},
        {"image/jpeg", png, false}, // the header's decoder, not a guess from the content
        {"image/png", "not a picture", false},
        {"image/png", png.left(png.size() / 2), false},
        {"", png, false},
        {"png", png, false},
    };
    for (const Durum &d : durumlar) {
        QImage hedef(1, 1, QImage::Format_RGB32);
        hedef.fill(Qt::blue);
        EXPECT_EQ(TAsyncResim::ResimYukle(d.tur, d.icerik, hedef), d.sonuc) << d.tur.constData();
        EXPECT_EQ(hedef.size(), d.sonuc ? QSize(3, 2) : QSize(1, 1)) << d.tur.constData();
    }
}

class AsyncResim : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_standin = std::make_unique<zi::test::StandinProcess>();
        ASSERT_TRUE(s_standin->start()) << s_standin->errorString().toStdString();
    }
    static void TearDownTestSuite() { s_standin.reset(); }

    static QString adres(int id)
    {
        return s_standin->httpBase() + "/resimgoster.ashx?id=" + QString::number(id);
    }

    // Sets the address and waits until its answer has been handled.
    static void yukle(TAsyncResim &r, const QString &url)
    {
        r.SetUrl(url);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !r.Yukleniyor(); }, 60000));
    }

    static std::unique_ptr<zi::test::StandinProcess> s_standin;
};
std::unique_ptr<zi::test::StandinProcess> AsyncResim::s_standin;

TEST_F(AsyncResim, ListedTypesShowAndOthersLeaveThePicture)
{
    TAsyncResim r;
    r.resize(200, 100);
    r.show();

    yukle(r, adres(standin::demo::kPictureUpperJpeg));
    EXPECT_EQ(r.Resim().size(), QSize(64, 48));

    const QImage once = r.Resim();
    for (int id : {standin::demo::kPictureCharset, standin::demo::kPictureGif, standin::demo::kPictureEmpty,
                   999999 /* unknown item: 404 */}) {
        yukle(r, adres(id));
        EXPECT_EQ(r.Resim(), once) << id;
    }
    yukle(r, adres(standin::demo::kPictureBmp));
    EXPECT_EQ(r.Resim().size(), QSize(64, 48));
    EXPECT_NE(r.Resim(), once);
    yukle(r, adres(standin::demo::kPictureJpg));
    EXPECT_EQ(r.Resim().size(), QSize(64, 48));

    // A real stock picture of the catalogue.
    int stok = 0;
    for (int id = 1; id < 100 && !stok; ++id) {
        if (zi::test::httpGet(s_standin->httpPort(), "/resimgoster.ashx?id=" + QByteArray::number(id))
                .status == 200)
            stok = id;
    }
    ASSERT_NE(stok, 0);
    yukle(r, adres(stok) + "&resim=2");
    EXPECT_EQ(r.Resim().size(), QSize(320, 240));
}

TEST_F(AsyncResim, SameAddressTwiceAndEmptyAddressSendNothingNew)
{
    TAsyncResim r;
    QSignalSpy istekler(r.findChild<QNetworkAccessManager *>(), &QNetworkAccessManager::finished);
    yukle(r, adres(standin::demo::kPictureJpg));
    r.SetUrl(adres(standin::demo::kPictureJpg));
    EXPECT_FALSE(r.Yukleniyor());
    const QImage once = r.Resim();
    r.SetUrl(QString());
    EXPECT_FALSE(r.Yukleniyor());
    EXPECT_EQ(r.Resim(), once);
    QCoreApplication::processEvents();
    EXPECT_EQ(istekler.count(), 1);
    EXPECT_EQ(r.Url(), QString());
}

// A host that accepts and stays silent until the test answers for it.
class SessizSunucu
{
public:
    SessizSunucu() { EXPECT_TRUE(m_sunucu.listen(QHostAddress::LocalHost, 0)); }
    QString adres() const { return QStringLiteral("http://127.0.0.1:%1/a.png").arg(m_sunucu.serverPort()); }
    QTcpSocket *bekle()
    {
        if (!QTest::qWaitFor([&] { return m_sunucu.hasPendingConnections(); }, 10000))
            return nullptr;
        QTcpSocket *s = m_sunucu.nextPendingConnection();
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return s->bytesAvailable() > 0 || s->waitForReadyRead(10); }, 10000));
        return s;
    }

private:
    QTcpServer m_sunucu;
};

TEST_F(AsyncResim, DestroyedWhileLoadingDropsTheDownload)
{
    SessizSunucu sunucu;
    auto r = std::make_unique<TAsyncResim>();
    r->SetUrl(sunucu.adres());
    QTcpSocket *s = sunucu.bekle();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(r->Yukleniyor());

    r.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return s->state() == QAbstractSocket::UnconnectedState; }, 10000));
    // Whatever still comes has nobody to reach (AddressSanitizer watches this in the sanitizer build).
    s->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: 4\r\n\r\nabcd");
    QCoreApplication::processEvents();
}

void pngYanitla(QTcpSocket *s, const QByteArray &png)
{
    s->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " +
             QByteArray::number(png.size()) + "\r\n\r\n" + png);
    s->flush();
}

// The picture fills the control as far as its shape allows, centred; the strips it leaves show the
// control's background.
TEST_F(AsyncResim, PaintsThePictureScaledToFitAndCentred)
{
    SessizSunucu sunucu;
    TAsyncResim r;
    r.resize(200, 100);
    r.SetUrl(sunucu.adres());
    QTcpSocket *s = sunucu.bekle();
    ASSERT_NE(s, nullptr);
    pngYanitla(s, pngBaytlari(Qt::red, {20, 20}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !r.Yukleniyor(); }, 60000));
    ASSERT_EQ(r.Resim().size(), QSize(20, 20));

    const QImage ekran = r.grab().toImage();
    ASSERT_EQ(ekran.size(), QSize(200, 100));
    const struct
    {
        QPoint nokta;
        bool resim; // inside the picture, scaled to 100 x 100 between x 50 and 150
    } noktalar[] = {
        {{100, 50}, true}, {{52, 2}, true},    {{147, 97}, true},  {{5, 5}, false},
        {{10, 50}, false}, {{190, 50}, false}, {{195, 95}, false}, {{47, 50}, false},
    };
    for (const auto &n : noktalar)
        EXPECT_EQ(ekran.pixelColor(n.nokta) == QColor(Qt::red), n.resim)
            << n.nokta.x() << "," << n.nokta.y() << ": " << ekran.pixelColor(n.nokta).name().toStdString();
}

// Answers a request the control has given up with a picture it must not show; true once the control
// has dropped the connection, after which nothing of it can reach the control.
bool gecYanitla(QTcpSocket *s)
{
    pngYanitla(s, pngBaytlari(Qt::green));
    const bool birakti =
        QTest::qWaitFor([&] { return s->state() == QAbstractSocket::UnconnectedState; }, 10000);
    QCoreApplication::processEvents();
    return birakti;
}

TEST_F(AsyncResim, NewerAddressWinsOverALateOlderAnswer)
{
    SessizSunucu sunucu;
    TAsyncResim r;
    r.SetUrl(sunucu.adres());
    QTcpSocket *eski = sunucu.bekle();
    ASSERT_NE(eski, nullptr);

    yukle(r, adres(standin::demo::kPictureJpg));
    ASSERT_EQ(r.Resim().size(), QSize(64, 48));

    EXPECT_TRUE(gecYanitla(eski));
    EXPECT_EQ(r.Resim().size(), QSize(64, 48));
}

// Clearing the address (the dialog moving to an item without a picture) cancels the download still
// running: the connection is dropped at once and the old item's picture never shows.
TEST_F(AsyncResim, EmptyAddressCancelsTheRunningDownload)
{
    SessizSunucu sunucu;
    TAsyncResim r;
    yukle(r, adres(standin::demo::kPictureJpg));
    const QImage once = r.Resim();
    r.SetUrl(sunucu.adres());
    QTcpSocket *s = sunucu.bekle();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(r.Yukleniyor());

    r.SetUrl(QString());
    EXPECT_FALSE(r.Yukleniyor());
    EXPECT_TRUE(gecYanitla(s));
    EXPECT_EQ(r.Resim(), once);
}

// A host that answers with an endless picture: the control gives up at its size limit instead of
// buffering for ever.
TEST_F(AsyncResim, OversizedAnswerIsAbandoned)
{
    std::promise<quint16> port;
    auto portGelecek = port.get_future();
    std::atomic<qint64> gonderilen{0};
    std::thread sunucuIpligi([&] {
        QTcpServer sunucu;
        sunucu.listen(QHostAddress::LocalHost, 0);
        port.set_value(sunucu.serverPort());
        if (!sunucu.waitForNewConnection(10000))
            return;
        std::unique_ptr<QTcpSocket> s(sunucu.nextPendingConnection());
        s->waitForReadyRead(5000);
        const qint64 boy = 4 * TAsyncResim::kEnBuyukYanit;
        s->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " + QByteArray::number(boy) +
                 "\r\n\r\n");
        const QByteArray parca(1 << 20, 'x');
        while (gonderilen < boy && s->state() == QAbstractSocket::ConnectedState) {
            if (s->write(parca) < 0 || !s->waitForBytesWritten(10000))
                break;
            gonderilen += parca.size();
        }
    });

    TAsyncResim r;
    yukle(r, adres(standin::demo::kPictureJpg));
    const QImage once = r.Resim();
    yukle(r, QStringLiteral("http://127.0.0.1:%1/buyuk.png").arg(portGelecek.get()));
    sunucuIpligi.join();
    EXPECT_LT(gonderilen.load(), 2 * TAsyncResim::kEnBuyukYanit);
    EXPECT_EQ(r.Resim(), once);
}

} // namespace
