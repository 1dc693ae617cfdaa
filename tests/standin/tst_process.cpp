// The stand-in as other tests use it: started by the fixture on free ports.
#include "server/client/servermethods.h"
#include "tests/standin/fixture/standinprocess.h"
#include "tests/standin/httpclient.h"
#include "tests/support/loopback.h"

#include <QTcpSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using zi::test::StandinProcess;

TEST(StandinProcess, StartsOnFreePortsAndStopsCleanly)
{
    StandinProcess a, b;
    ASSERT_TRUE(a.start()) << a.errorString().toStdString();
    ASSERT_TRUE(b.start()) << b.errorString().toStdString();
    EXPECT_NE(a.port(), 0);
    EXPECT_NE(a.port(), b.port());
    EXPECT_NE(a.httpPort(), a.port());
    EXPECT_EQ(zi::test::httpGet(a.httpPort(), "/iletisim.html").status, 200);
    const quint16 stopped = a.port();
    a.stop();
    // Stopped means gone: nothing answers on its port any more, while the other one still does.
    QTcpSocket s;
    s.connectToHost(QStringLiteral("127.0.0.1"), stopped);
    EXPECT_FALSE(s.waitForConnected(5000));
    EXPECT_EQ(s.error(), QAbstractSocket::ConnectionRefusedError);
    QTcpSocket t;
    t.connectToHost(QStringLiteral("127.0.0.1"), b.port());
    EXPECT_TRUE(t.waitForConnected(5000));
}

TEST(StandinProcess, ReportsABadOption)
{
    StandinProcess p({QStringLiteral("--no-such-option")});
    EXPECT_FALSE(p.start());
    EXPECT_NE(p.errorString().indexOf(QStringLiteral("bilinmeyen")), -1) << p.errorString().toStdString();
}

TEST(StandinProcess, ServesTheGivenSetupFile)
{
    QTemporaryDir dir;
    const QString setup = dir.filePath(QStringLiteral("setup.bin"));
    QFile f(setup);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const QByteArray bytes(70000, '\x5a');
    f.write(bytes);
    f.close();
    StandinProcess p({QStringLiteral("--demo"), QStringLiteral("--setup-file"), setup});
    ASSERT_TRUE(p.start()) << p.errorString().toStdString();
    const auto a = zi::test::httpGet(p.httpPort(), "/exe/ZirurIrizoSetup.exe");
    EXPECT_EQ(a.status, 200);
    EXPECT_EQ(a.contentType, "application/octet-stream");
    EXPECT_EQ(a.body, bytes);
}

// A basket line added before a restart on the same file is still there after it, and the demo data is
// not seeded a second time over it.
TEST(StandinProcess, KeepsItsDataInTheGivenFileAcrossARestart)
{
    QTemporaryDir dir;
    const QStringList arguments = {QStringLiteral("--demo"), QStringLiteral("--stock-count"),
                                   QStringLiteral("50"), QStringLiteral("--db"),
                                   dir.filePath(QStringLiteral("standin.db"))};
    const auto basket = [](const StandinProcess &p) {
        const auto c = zi::test::loopbackConnection(p.port());
        c->open();
        TServerMethods1Client client(*c);
        const OleVariant t = client.SepetVer2(standin::demo::kDealerAccount);
        QList<double> quantities;
        for (int r = 0; r < t.rowCount(); ++r)
            quantities << t.toDouble(r, t.columnIndex(u"MIKTAR"));
        return quantities;
    };
    QList<double> before;
    {
        StandinProcess p(arguments);
        ASSERT_TRUE(p.start()) << p.errorString().toStdString();
        before = basket(p);
        const auto c = zi::test::loopbackConnection(p.port());
        c->open();
        TServerMethods1Client client(*c);
        auto me = std::make_unique<TSonucBilgisi>();
        me->Kopyala(*client.BuyukGetir(QString::fromLatin1(standin::demo::kMachineDealer)));
        ASSERT_EQ(client.SepetEkle2(std::move(me), standin::demo::kDealerAccount, 7, QString(), QString(), 77,
                                    20, 10, 0, 0, 0, 0, 0, 0),
                  1);
    }
    StandinProcess again(arguments);
    ASSERT_TRUE(again.start()) << again.errorString().toStdString();
    EXPECT_EQ(basket(again), before + QList<double>{77});
}
