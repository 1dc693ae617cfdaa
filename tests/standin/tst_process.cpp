// The stand-in as other tests use it: started by the fixture on free ports.
#include "tests/standin/fixture/standinprocess.h"
#include "tests/standin/httpclient.h"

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
    a.stop();
    EXPECT_FALSE(a.isRunning());
    QTcpSocket s;
    s.connectToHost(QStringLiteral("127.0.0.1"), b.port());
    EXPECT_TRUE(s.waitForConnected(5000));
}

TEST(StandinProcess, ReportsABadOption)
{
    StandinProcess p({QStringLiteral("--no-such-option")});
    EXPECT_FALSE(p.start());
    EXPECT_NE(p.errorString().indexOf(QStringLiteral("bilinmeyen")), -1) << p.errorString().toStdString();
}

TEST(StandinProcess, ServesTheGivenSetupFileAndKeepsAFileDatabase)
{
    QTemporaryDir dir;
    const QString setup = dir.filePath(QStringLiteral("setup.bin"));
    QFile f(setup);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const QByteArray bytes(70000, '\x5a');
    f.write(bytes);
    f.close();
    const QString db = dir.filePath(QStringLiteral("standin.db"));
    {
        StandinProcess p(
            {QStringLiteral("--demo"), QStringLiteral("--db"), db, QStringLiteral("--setup-file"), setup});
        ASSERT_TRUE(p.start()) << p.errorString().toStdString();
        const auto a = zi::test::httpGet(p.httpPort(), "/exe/ZirurIrizoSetup.exe");
        EXPECT_EQ(a.status, 200);
        EXPECT_EQ(a.contentType, "application/octet-stream");
        EXPECT_EQ(a.body, bytes);
    }
    // A second start on the same file finds the data and does not seed again.
    StandinProcess again({QStringLiteral("--demo"), QStringLiteral("--db"), db});
    ASSERT_TRUE(again.start()) << again.errorString().toStdString();
    EXPECT_EQ(zi::test::httpGet(again.httpPort(), "/iletisim.html").status, 200);
}
