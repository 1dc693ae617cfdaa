// The seller's web host and the download host.
#include "standin/core/demoaccounts.h"
#include "standin/core/http.h"
#include "standin/core/seed.h"
#include "tests/standin/fixture/standinprocess.h"
#include "tests/standin/httpclient.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using zi::test::httpGet;
using zi::test::rawHttp;
namespace demo = standin::demo;

namespace {

class WebHostTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_process = new zi::test::StandinProcess(
            {QStringLiteral("--demo"), QStringLiteral("--stock-count"), QStringLiteral("200")});
        ASSERT_TRUE(s_process->start()) << s_process->errorString().toStdString();
    }
    static void TearDownTestSuite()
    {
        delete s_process;
        s_process = nullptr;
    }
    static quint16 port() { return s_process->httpPort(); }
    static zi::test::StandinProcess *s_process;
};
zi::test::StandinProcess *WebHostTest::s_process = nullptr;

QByteArray decodedFormat(const QByteArray &bytes)
{
    QBuffer b;
    b.setData(bytes);
    QImageReader r(&b);
    return r.canRead() ? r.format() : QByteArray();
}

} // namespace

TEST_F(WebHostTest, StockPicturesAreRealPicturesOfTheirContentType)
{
    int pictures = 0, missing = 0;
    for (int id = 1; id <= 30; ++id) {
        for (const char *suffix : {"", "&resim=1", "&resim=4"}) {
            const auto a = httpGet(port(), "/resimgoster.ashx?id=" + QByteArray::number(id) + suffix);
            if (a.status == 404) {
                ++missing;
                continue;
            }
            ASSERT_EQ(a.status, 200);
            ++pictures;
            const QByteArray format = decodedFormat(a.body);
            EXPECT_TRUE((a.contentType == "image/png" && format == "png") ||
                        (a.contentType == "image/jpeg" && format == "jpeg"))
                << id << " " << a.contentType.constData() << " " << format.constData();
        }
    }
    EXPECT_GT(pictures, 30);
    EXPECT_GT(missing, 0); // items without pictures exist
}

TEST_F(WebHostTest, UnknownOrMalformedPictureAddressesAreNotFound)
{
    for (const char *target : {"/resimgoster.ashx?id=999999", "/resimgoster.ashx?id=abc", "/resimgoster.ashx",
                               "/resimgoster.ashx?id=1&resim=5", "/resimgoster.ashx?id=1&resim=0",
                               "/resimgoster.ashx?id=-99", "/yok.html", "/exe/baska.exe"}) {
        const auto a = httpGet(port(), target);
        EXPECT_EQ(a.status, 404) << target;
        EXPECT_FALSE(a.contentType.startsWith("image/")) << target;
    }
}

TEST_F(WebHostTest, TestPictureIdsAnswerTheAwkwardCases)
{
    struct Case
    {
        int id;
        QByteArray contentType, format;
    };
    const Case cases[] = {
        {demo::kPictureUpperJpeg, "image/JPEG", "jpeg"},
        {demo::kPictureCharset, "image/png; charset=binary", "png"},
        {demo::kPictureGif, "image/gif", "gif"},
        {demo::kPictureEmpty, "image/png", ""},
        {demo::kPictureBmp, "image/bmp", "bmp"},
        {demo::kPictureJpg, "image/jpg", "jpeg"},
    };
    for (const Case &c : cases) {
        const auto a = httpGet(port(), "/resimgoster.ashx?id=" + QByteArray::number(c.id));
        EXPECT_EQ(a.status, 200) << c.id;
        EXPECT_EQ(a.contentType, c.contentType) << c.id;
        EXPECT_EQ(decodedFormat(a.body), c.format) << c.id;
    }
}

TEST_F(WebHostTest, PagesAndTheRequestForm)
{
    const auto contact = httpGet(port(), "/iletisim.html");
    EXPECT_EQ(contact.status, 200);
    EXPECT_EQ(contact.contentType, "text/html; charset=utf-8");
    EXPECT_TRUE(QString::fromUtf8(contact.body).contains(QStringLiteral("İletişim")));

    // The login sends the blank unencoded, as its address is written.
    const auto form = httpGet(port(), "/formmailgonder.aspx?carino=0&kullanici= &id=AB12<x>");
    EXPECT_EQ(form.status, 200);
    EXPECT_TRUE(form.body.contains("<form"));
    EXPECT_TRUE(form.body.contains("AB12&lt;x&gt;")); // the id is escaped, never markup
    EXPECT_FALSE(form.body.contains("AB12<x>"));

    const auto sent =
        httpGet(port(), "/formmailgonder.aspx?carino=0&id=AB12&gonder=1&firma=%C3%96z%20Oto&telefon=0312");
    EXPECT_TRUE(QString::fromUtf8(sent.body).contains(QStringLiteral("Talebiniz Alındı")));
    const auto incomplete = httpGet(port(), "/formmailgonder.aspx?carino=0&id=AB12&gonder=1&firma=&telefon=");
    EXPECT_TRUE(QString::fromUtf8(incomplete.body).contains(QStringLiteral("zorunludur")));

    const auto setup = httpGet(port(), "/exe/ZirurIrizoSetup.exe");
    EXPECT_EQ(setup.status, 200);
    EXPECT_EQ(setup.contentType, "application/octet-stream");
    EXPECT_FALSE(setup.body.isEmpty());
}

TEST_F(WebHostTest, StrictAboutWhatItReads)
{
    const std::pair<QByteArray, int> cases[] = {
        {"POST /iletisim.html HTTP/1.1\r\nContent-Length: 0\r\n\r\n", 405},
        {"POST /iletisim.html HTTP/1.1\r\nContent-Length: 200000\r\n\r\n" + QByteArray(200000, 'x'), 405},
        {"DELETE /iletisim.html HTTP/1.1\r\n\r\n", 405},
        {"GET /iletisim.html HTTP/2.0\r\n\r\n", 505},
        {"GET iletisim.html HTTP/1.1\r\n\r\n", 400},
        {"get /iletisim.html HTTP/1.1\r\n\r\n", 400},
        {"GET /iletisim.html\r\n\r\n", 400},
        {"\r\n\r\n", 400},
        {"GET /ilet\x01isim.html HTTP/1.1\r\n\r\n", 400},
        {"GET /iletisim.html HTTP/1.1\r\nBozuk baslik\r\n\r\n", 400},
        {"GET /iletisim.html HTTP/1.1\r\nX: " + QByteArray(9000, 'a') + "\r\n\r\n", 431},
        {"GET /iletisim.html HTTP/1.0\r\nHost: a\r\n\r\n", 200},
    };
    for (const auto &[request, status] : cases)
        EXPECT_EQ(rawHttp(port(), request).status, status) << request.left(60).constData();
    EXPECT_EQ(httpGet(port(), "/iletisim.html").status, 200); // still serving
}

// A client that sends its head a byte at a time, never pausing long enough for
// one read to time out, still gets its answer (408) within the head's deadline
// instead of holding a connection thread for as long as it likes.
TEST_F(WebHostTest, ASlowHeadIsCutOffByItsDeadline)
{
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port());
    ASSERT_TRUE(socket.waitForConnected(5000));
    socket.write("GET /iletisim.html HTTP/1.1\r\nX: ");
    QElapsedTimer dribbling;
    dribbling.start();
    QByteArray answer;
    while (answer.isEmpty() && socket.state() == QAbstractSocket::ConnectedState &&
           dribbling.elapsed() < 30000) {
        socket.write("a");
        socket.waitForBytesWritten(1000);
        if (socket.waitForReadyRead(1000))
            answer += socket.readAll();
    }
    // The answer may have come with the close, which ends the loop before it is read.
    answer += socket.readAll();
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 408")) << answer.left(40).constData();
    EXPECT_LT(dribbling.elapsed(), 20000);
}

namespace {

// The body of a chunked answer.
QByteArray dechunked(QByteArray body)
{
    QByteArray out;
    for (;;) {
        const qsizetype eol = body.indexOf("\r\n");
        bool ok = false;
        const qsizetype size = eol < 0 ? -1 : body.left(eol).toLongLong(&ok, 16);
        if (!ok || size < 0 || body.size() < eol + 2 + size + 2)
            return "<not chunked>";
        if (size == 0)
            return body.mid(eol + 2) == "\r\n" ? out : QByteArray("<trailing bytes>");
        out += body.mid(eol + 2, size);
        body.remove(0, eol + 2 + size + 2);
    }
}

} // namespace

// The other way a download host may serve the setup program: in chunks, with neither its length nor a
// content type.
TEST(WebHostOtherAnswers, ServesTheSetupChunkedWithoutLengthOrType)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("setup.exe"));
    QByteArray setup;
    for (int n = 0; n < 3000; ++n)
        setup += QByteArray::number(n * 7919) + ' ';
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(setup);
    }
    for (const bool other : {false, true}) {
        SCOPED_TRACE(other ? "other answers" : "plain");
        QStringList args{QStringLiteral("--setup-file"), file};
        if (other)
            args << QStringLiteral("--other-answers");
        zi::test::StandinProcess p(args);
        ASSERT_TRUE(p.start()) << p.errorString().toStdString();
        const auto a = httpGet(p.httpPort(), "/exe/ZirurIrizoSetup.exe");
        EXPECT_EQ(a.status, 200);
        const QByteArray head = a.head.toLower();
        EXPECT_EQ(head.contains("content-length:"), !other);
        EXPECT_EQ(head.contains("content-type:"), !other);
        EXPECT_EQ(head.contains("transfer-encoding: chunked"), other);
        EXPECT_EQ(other ? dechunked(a.body) : a.body, setup);
        // The other pages keep their length and type.
        const auto page = httpGet(p.httpPort(), "/iletisim.html");
        EXPECT_EQ(page.contentType, "text/html; charset=utf-8");
        EXPECT_TRUE(page.head.toLower().contains("content-length:"));
    }
}

TEST(HttpParser, DecodesPathAndQuery)
{
    int status = 0;
    const auto r =
        standin::parseHttpRequest("GET /resimgoster.ashx?id=5&resim=2 HTTP/1.1\r\nHost: x\r\n\r\n", &status);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->path, QStringLiteral("/resimgoster.ashx"));
    EXPECT_EQ(r->query.queryItemValue(QStringLiteral("resim")), QStringLiteral("2"));
    const auto blank = standin::parseHttpRequest("GET /f.aspx?kullanici= &id=A B HTTP/1.1\r\n\r\n", &status);
    ASSERT_TRUE(blank);
    EXPECT_EQ(blank->query.queryItemValue(QStringLiteral("id"), QUrl::FullyDecoded), QStringLiteral("A B"));
}
