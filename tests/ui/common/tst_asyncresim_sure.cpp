// The picture control's downloads end within their time, however the host behaves: one that never
// answers, one that trickles an endless answer, one that sends a whole picture too slowly. Each keeps the
// picture it had, drops the connection, and the next address loads as usual.
#include "ui/common/asyncresim.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace zi::ui;

using namespace std::chrono_literals;

namespace {

QByteArray png(QColor renk)
{
    QImage img(3, 2, QImage::Format_RGB32);
    img.fill(renk);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return b;
}

QByteArray yanit(const QByteArray &govde, qint64 boy = -1)
{
    return "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " +
           QByteArray::number(boy < 0 ? govde.size() : boy) + "\r\n\r\n" + govde;
}

// Answers by the request's path: "/yesil" and "/mavi" at once with a picture of that colour, "/sessiz"
// never, "/damla" with an endless picture one byte at a time, "/yavas" with a whole picture one byte at
// a time. Remembers which connections the client has closed.
class KotuSunucu
{
public:
    KotuSunucu()
    {
        EXPECT_TRUE(m_sunucu.listen(QHostAddress::LocalHost));
        QObject::connect(&m_sunucu, &QTcpServer::newConnection, &m_sunucu, [this] {
            while (QTcpSocket *s = m_sunucu.nextPendingConnection())
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { oku(s); });
        });
    }

    QString adres(const char *yol, int n) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2?%3").arg(m_sunucu.serverPort()).arg(yol).arg(n);
    }
    // True once the connection that asked for `yol` has been closed by the client.
    bool kapandi(const QByteArray &yol) const { return m_kapanan.value(yol, false); }

private:
    void oku(QTcpSocket *s)
    {
        QByteArray &gelen = m_gelen[s];
        gelen += s->readAll();
        if (!gelen.contains("\r\n\r\n"))
            return;
        const QByteArray hedef = gelen.left(gelen.indexOf("\r\n")).split(' ').value(1);
        const QByteArray yol = hedef.left(hedef.indexOf('?'));
        m_gelen.remove(s);
        m_kapanan[yol] = false;
        QObject::connect(s, &QTcpSocket::disconnected, s, [this, s, yol] {
            m_kapanan[yol] = true;
            s->deleteLater();
        });
        if (yol == "/yesil" || yol == "/mavi") {
            s->write(yanit(png(yol == "/yesil" ? Qt::green : Qt::blue)));
        } else if (yol == "/damla") {
            damlat(s, yanit(QByteArray(1 << 20, 'x')));
        } else if (yol == "/yavas") {
            damlat(s, yanit(png(Qt::red)));
        }
    }

    // Sends `veri` a byte every 20 ms, for seconds on end: far longer than the control may wait.
    static void damlat(QTcpSocket *s, const QByteArray &veri)
    {
        auto *saat = new QTimer(s);
        auto gonderilen = std::make_shared<qsizetype>(0);
        QObject::connect(saat, &QTimer::timeout, s, [s, saat, veri, gonderilen] {
            if (*gonderilen >= veri.size() || s->state() != QAbstractSocket::ConnectedState) {
                saat->stop();
                return;
            }
            s->write(veri.mid((*gonderilen)++, 1));
        });
        saat->start(20);
    }

    QHash<QTcpSocket *, QByteArray> m_gelen;
    QHash<QByteArray, bool> m_kapanan;
    QTcpServer m_sunucu; // last: its connections go first, while what they report to still stands
};

TEST(AsyncResimSuresi, ADownloadEndsWithinItsTimeAndKeepsThePicture)
{
    KotuSunucu sunucu;
    TAsyncResim r;
    // The bad hosts get a short time; the good pictures around them a long one, so that a loaded machine
    // cannot make a good download look timed out.
    constexpr auto sure = 300ms;
    constexpr auto bolSure = 20s;

    struct Durum
    {
        const char *ad;
        const char *yol;
    };
    const Durum durumlar[] = {
        {"host never answers", "/sessiz"},
        {"endless answer, a byte at a time", "/damla"},
        {"whole picture, too slowly", "/yavas"},
    };
    int n = 0;
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        r.SetIndirmeSuresi(bolSure);
        r.SetUrl(sunucu.adres("/yesil", ++n));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !r.Yukleniyor(); }, 10000));
        const QImage once = r.Resim();
        ASSERT_EQ(once.pixelColor(0, 0), QColor(Qt::green));

        QElapsedTimer gecen;
        gecen.start();
        r.SetIndirmeSuresi(sure);
        r.SetUrl(sunucu.adres(d.yol, n));
        ASSERT_TRUE(r.Yukleniyor());
        // The host would go on for far longer than this wait.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !r.Yukleniyor(); }, 10000));
        EXPECT_GE(gecen.elapsed(), 0.9 * sure.count());
        EXPECT_EQ(r.Resim(), once);
        EXPECT_TRUE(QTest::qWaitFor([&] { return sunucu.kapandi(d.yol); }, 10000));

        r.SetIndirmeSuresi(bolSure);
        r.SetUrl(sunucu.adres("/mavi", n));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !r.Yukleniyor(); }, 10000));
        EXPECT_EQ(r.Resim().pixelColor(0, 0), QColor(Qt::blue));
    }
}

} // namespace
