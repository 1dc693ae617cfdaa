// The self-update downloads the setup program from the download host, starts it with "/silent" and ends;
// every failed request ends with "Hata Oluştu !" and starts nothing.
#include "server/shared/bitir.h"
#include "tests/standin/fixture/standinprocess.h"
#include "tests/support/closedport.h"
#include "tests/support/istemkaydi.h"
#include "ui/common/mesaj.h"
#include "ui/config/uclar.h"
#include "ui/update/dosyaindir.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

using namespace zi::ui;

namespace {

// Answers every request with one canned response, or the one set for its path, and counts the requests.
class SabitHttp
{
public:
    explicit SabitHttp(QByteArray yanit, const QHostAddress &adres = QHostAddress::LocalHost)
        : m_yanit(std::move(yanit))
    {
        m_sunucu.listen(adres);
        QObject::connect(&m_sunucu, &QTcpServer::newConnection, &m_sunucu, [this] {
            while (QTcpSocket *s = m_sunucu.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    m_gelen += s->readAll();
                    if (!m_gelen.contains("\r\n\r\n"))
                        return;
                    ++m_istek;
                    const QByteArray yol = m_gelen.left(m_gelen.indexOf("\r\n")).split(' ').value(1);
                    const QByteArray yanit = m_yollar.value(yol, m_yanit);
                    m_gelen.clear();
                    if (m_bekleyen > 0) {
                        m_soket = s;
                        s->write(yanit.left(yanit.size() - m_bekleyen));
                        return;
                    }
                    s->write(yanit);
                    s->disconnectFromHost();
                });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    quint16 port() const { return m_sunucu.serverPort(); }
    int istek() const { return m_istek; }
    void yolIcin(const QByteArray &yol, const QByteArray &yanit) { m_yollar.insert(yol, yanit); }
    // Holds back the answer's last `bayt` bytes until gonder() is called.
    void bekletSonu(qsizetype bayt) { m_bekleyen = bayt; }
    void gonder()
    {
        if (m_soket) {
            m_soket->write(m_yanit.right(m_bekleyen));
            m_soket->disconnectFromHost();
        }
    }

private:
    QTcpServer m_sunucu;
    QByteArray m_yanit;
    QHash<QByteArray, QByteArray> m_yollar;
    QByteArray m_gelen;
    int m_istek = 0;
    qsizetype m_bekleyen = 0;
    QPointer<QTcpSocket> m_soket;
};

// A whole answer of the given type ("" for none) and body, its length announced.
QByteArray tamYanit(const QByteArray &tur, const QByteArray &govde)
{
    return "HTTP/1.1 200 OK\r\n" + (tur.isEmpty() ? QByteArray() : "Content-Type: " + tur + "\r\n") +
           "Content-Length: " + QByteArray::number(govde.size()) + "\r\n\r\n" + govde;
}

QByteArray oku(const QString &yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A "setup program" that writes the arguments it was started with into `kayit`, whole or not at all.
QByteArray kayitBetigi(const QString &kayit)
{
    const QByteArray k = QFile::encodeName(kayit);
    return "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + k + ".tmp'\nmv '" + k + ".tmp' '" + k + "'\n";
}

class Dosyaindir : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_ev.isValid());
        // The Downloads folder follows the home and configuration folders.
        qputenv("HOME", QFile::encodeName(m_ev.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_ev.filePath(QStringLiteral(".config"))));
    }
    void TearDown() override { zi::config::UclariSifirla(); }

    void indirmeHost(quint16 port)
    {
        zi::config::UcNoktalar u = zi::config::VarsayilanUclar();
        u.indirmeHost = QStringLiteral("127.0.0.1");
        u.indirmePort = port;
        zi::config::UclariDegistir(u);
    }

    // Shows the window as the login does and waits until it has come to rest.
    std::unique_ptr<Tdosyaindir> calistir(int surum)
    {
        auto pencere = Tdosyaindir::Yeni(nullptr, surum);
        pencere->show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_bitis.has_value() || !mesajlar().isEmpty(); }, 60000));
        return pencere;
    }

    QString kurulum() const { return m_ev.filePath(QStringLiteral("Downloads/ZirurIrizoSetup.exe")); }

    QTemporaryDir m_ev;
    // The prompts shown, in order.
    const QList<Istem> &mesajlar() const { return m_istemler.istemler; }

    zi::test::IstemKaydi m_istemler;
    std::optional<int> m_bitis;
    ProgramBitirmeKancasi m_kanca{[this](int kod) { m_bitis = kod; }};
};

} // namespace

TEST_F(Dosyaindir, DownloadsReplacesAndStartsTheSetupThenEnds)
{
    // The "setup program" records the arguments it was started with.
    const QString kayit = m_ev.filePath(QStringLiteral("kayit.txt"));
    const QByteArray betik = kayitBetigi(kayit);
    const QString betikYolu = m_ev.filePath(QStringLiteral("kurulum.sh"));
    {
        QFile f(betikYolu);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(betik);
    }
    zi::test::StandinProcess standin({QStringLiteral("--demo"), QStringLiteral("--stock-count"),
                                      QStringLiteral("10"), QStringLiteral("--setup-file"), betikYolu});
    ASSERT_TRUE(standin.start()) << standin.errorString().toStdString();
    indirmeHost(standin.httpPort());

    // An old copy is replaced.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(kurulum()).absolutePath()));
    {
        QFile f(kurulum());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(100000, 'x'));
    }

    auto pencere = calistir(2);
    EXPECT_TRUE(pencere->sLabel1->text().endsWith(QStringLiteral("\nVersion: 2-3")));
    EXPECT_TRUE(mesajlar().isEmpty()) << (mesajlar().isEmpty() ? "" : mesajlar()[0].metin.toStdString());
    EXPECT_EQ(m_bitis, 0);
    EXPECT_EQ(Tdosyaindir::KurulumDosyasiYolu(), kurulum());
    EXPECT_EQ(oku(kurulum()), betik);
    EXPECT_EQ(pencere->bilgi->text(), Tdosyaindir::IlerlemeMetni(betik.size(), betik.size()));
    EXPECT_EQ(pencere->ProgressBar1->maximum(), betik.size());
    EXPECT_EQ(pencere->ProgressBar1->value(), betik.size());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(kayit); }, 30000));
    EXPECT_EQ(oku(kayit), QByteArray("/silent\n"));

    // Shown again (after another window was in front), it does not download a second time: a download
    // would begin from the event loop by removing the file it writes. What is posted after the showing
    // runs after that beginning would have.
    pencere->hide();
    {
        QFile f(kurulum());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kalmali");
    }
    pencere->show();
    bool sonra = false;
    QMetaObject::invokeMethod(
        qApp, [&] { sonra = true; }, Qt::QueuedConnection);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sonra; }, 10000));
    EXPECT_EQ(oku(kurulum()), QByteArray("kalmali"));
}

// Only a complete download of a program from the download host itself is started. Every other answer,
// however it comes, is reported and leaves no file behind that anything could start.
TEST_F(Dosyaindir, AnythingButTheWholeSetupIsReportedAndStartsNothing)
{
    const QByteArray hata = "Hata Oluştu !\nHata: ";
    const QByteArray betik = "#!/bin/sh\ntouch /tmp/calisti\n";
    struct Durum
    {
        const char *ad;
        QByteArray yanit; // empty: nothing listens; "{PORT}" stands for another host's port
        QByteArray metin; // the message, or its start
    };
    const Durum durumlar[] = {
        {"missing file", "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\n\r\nnot found",
         hata + "404 Not Found"},
        {"server error", "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 4\r\n\r\n#!/b",
         hata + "500 Internal Server Error"},
        {"cut short", "HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\nabc",
         hata + "İndirme sunucusu bağlantıyı dosya bitmeden kapattı."},
        {"unreachable host", QByteArray(), hata + "İndirme sunucusu bağlantıyı kabul etmedi."},
        {"error page sent as success",
         tamYanit("text/html; charset=utf-8", "<!DOCTYPE html><html><body>Dosya yok</body></html>"),
         hata + "Gelen dosya bir kurulum programı değil (türü: text/html)."},
        {"empty body", tamYanit("application/octet-stream", ""), hata + "Sunucu boş bir dosya gönderdi."},
        {"script sent as text", tamYanit("text/x-shellscript", betik),
         hata + "Gelen dosya bir kurulum programı değil (türü: text/x-shellscript)."},
        {"chunked, ended between chunks",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + QByteArray::number(betik.size(), 16) +
             "\r\n" + betik + "\r\n",
         hata + "İndirme sunucusu bağlantıyı dosya bitmeden kapattı."},
        {"a page streamed in chunks",
         "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nTransfer-Encoding: chunked\r\n\r\n"
         "d\r\n<html></html>\r\n0\r\n\r\n",
         hata + "Gelen dosya bir kurulum programı değil (türü: text/html)."},
        {"a page sent without a type",
         tamYanit("", "\xEF\xBB\xBF\r\n  <!DOCTYPE HTML><html><body>Yok</body></html>"),
         hata + "Gelen dosya bir kurulum programı değil (bir web sayfası)."},
        {"a page streamed without a length or a type",
         "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n<html><body>Bakımdayız</body></html>",
         hata + "Gelen dosya bir kurulum programı değil (bir web sayfası)."},
        {"nothing in chunks", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n",
         hata + "Sunucu boş bir dosya gönderdi."},
        {"chunked, cut short inside a chunk",
         "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nTransfer-Encoding: chunked\r\n\r\n"
         "400\r\n" +
             betik,
         hata},
        {"compressed though asked for as it is",
         "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Encoding: gzip\r\n"
         "Content-Length: 3\r\n\r\n\x1f\x8b\x08",
         hata + "Sunucu dosyayı sıkıştırarak gönderdi; tam indiği doğrulanamıyor."},
        {"redirect to another host",
         "HTTP/1.1 302 Found\r\nLocation: http://localhost:{PORT}/exe/ZirurIrizoSetup.exe\r\n"
         "Content-Length: 0\r\n\r\n",
         hata + "İndirme başka bir sunucuya yönlendirildi."},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        m_istemler.temizle();
        m_bitis.reset();
        // Another host with a proper setup program, which must never be asked.
        SabitHttp baskasi(tamYanit("application/octet-stream", betik), QHostAddress::Any);
        std::optional<SabitHttp> sunucu;
        if (!d.yanit.isEmpty()) {
            sunucu.emplace(QByteArray(d.yanit).replace("{PORT}", QByteArray::number(baskasi.port())));
            indirmeHost(sunucu->port());
        } else {
            indirmeHost(zi::test::closedPort());
        }
        auto pencere = calistir(4);
        ASSERT_EQ(mesajlar().size(), 1);
        EXPECT_TRUE(mesajlar()[0].metin.startsWith(QString::fromUtf8(d.metin)))
            << mesajlar()[0].metin.toStdString();
        EXPECT_GT(mesajlar()[0].metin.size(), QString::fromUtf8(hata).size());
        EXPECT_EQ(mesajlar()[0].tip, TMsgDlgType::mtError);
        EXPECT_EQ(m_bitis, 0);
        EXPECT_FALSE(QFile::exists(kurulum()));
        EXPECT_TRUE(QDir(QFileInfo(kurulum()).absolutePath()).entryList(QDir::Files).isEmpty());
        if (sunucu) {
            EXPECT_EQ(sunucu->istek(), 1);
        }
        EXPECT_EQ(baskasi.istek(), 0);
    }
}

// A redirect that stays on the download host is still followed, and the file it leads to is started.
TEST_F(Dosyaindir, ARedirectWithinTheDownloadHostIsFollowed)
{
    const QString kayit = m_ev.filePath(QStringLiteral("kayit.txt"));
    const QByteArray betik = kayitBetigi(kayit);
    SabitHttp sunucu(
        "HTTP/1.1 302 Found\r\nLocation: /exe/3/ZirurIrizoSetup.exe\r\nContent-Length: 0\r\n\r\n");
    sunucu.yolIcin("/exe/3/ZirurIrizoSetup.exe", tamYanit("application/x-msdownload", betik));
    indirmeHost(sunucu.port());

    auto pencere = calistir(4);
    EXPECT_TRUE(mesajlar().isEmpty()) << (mesajlar().isEmpty() ? "" : mesajlar()[0].metin.toStdString());
    EXPECT_EQ(m_bitis, 0);
    EXPECT_EQ(sunucu.istek(), 2);
    EXPECT_EQ(oku(kurulum()), betik);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(kayit); }, 30000));
    EXPECT_EQ(oku(kayit), QByteArray("/silent\n"));
}

// A host may send the setup without announcing its length or its type: streamed in chunks, or up to the
// connection's end. The file is saved and started all the same; without a length the label keeps "bilgi"
// and the bar stays empty.
TEST_F(Dosyaindir, TheSetupIsTakenWithoutALengthOrAType)
{
    const QString kayit = m_ev.filePath(QStringLiteral("kayit.txt"));
    const QByteArray betik = kayitBetigi(kayit);
    auto parcali = [](const QByteArray &govde) -> QByteArray {
        const qsizetype yari = govde.size() / 2;
        return QByteArray::number(yari, 16) + "\r\n" + govde.left(yari) + "\r\n" +
               QByteArray::number(govde.size() - yari, 16) + "\r\n" + govde.mid(yari) + "\r\n0\r\n\r\n";
    };
    struct Durum
    {
        const char *ad;
        QByteArray yanit;
        bool boyVar; // the length is announced: the progress is shown
    };
    const Durum durumlar[] = {
        {"in chunks, neither length nor type",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + parcali(betik), false},
        {"in chunks, with a type",
         "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nTransfer-Encoding: chunked\r\n\r\n" +
             parcali(betik),
         false},
        {"up to the connection's end, neither length nor type",
         "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + betik, false},
        {"a length without a type", tamYanit("", betik), true},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        m_istemler.temizle();
        m_bitis.reset();
        QFile::remove(kayit);
        SabitHttp sunucu(d.yanit);
        indirmeHost(sunucu.port());

        auto pencere = calistir(4);
        EXPECT_TRUE(mesajlar().isEmpty()) << (mesajlar().isEmpty() ? "" : mesajlar()[0].metin.toStdString());
        EXPECT_EQ(m_bitis, 0);
        EXPECT_EQ(oku(kurulum()), betik);
        if (d.boyVar) {
            EXPECT_EQ(pencere->bilgi->text(), Tdosyaindir::IlerlemeMetni(betik.size(), betik.size()));
            EXPECT_EQ(pencere->ProgressBar1->value(), pencere->ProgressBar1->maximum());
        } else {
            EXPECT_EQ(pencere->bilgi->text(), QStringLiteral("bilgi"));
            EXPECT_EQ(pencere->ProgressBar1->value(), pencere->ProgressBar1->minimum());
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(kayit); }, 30000));
        EXPECT_EQ(oku(kayit), QByteArray("/silent\n"));
    }
}

TEST_F(Dosyaindir, ASetupFileThatCannotBeWrittenLeavesTheWindowOpen)
{
    SabitHttp sunucu(tamYanit("application/octet-stream", "ok"));
    indirmeHost(sunucu.port());
    // A folder with something in it stands where the file should go, and cannot be deleted as a file.
    ASSERT_TRUE(QDir().mkpath(kurulum() + QStringLiteral("/icerik")));

    auto pencere = calistir(4);
    ASSERT_EQ(mesajlar().size(), 1);
    EXPECT_EQ(mesajlar()[0].tip, TMsgDlgType::mtError);
    EXPECT_TRUE(mesajlar()[0].metin.contains(kurulum())) << mesajlar()[0].metin.toStdString();
    // The reason in Turkish, not the file layer's English.
    EXPECT_TRUE(mesajlar()[0].metin.endsWith(QStringLiteral("\nDosyaya yazılamadı.")))
        << mesajlar()[0].metin.toStdString();
    EXPECT_FALSE(m_bitis.has_value());
    EXPECT_EQ(sunucu.istek(), 0);
    // Closing it hands back to the login.
    EXPECT_TRUE(pencere->close());
    EXPECT_EQ(pencere->result(), QDialog::Rejected);
}

TEST_F(Dosyaindir, ShowsProgressAndStaysOpenWhileDownloading)
{
    const QByteArray govde(4096, 'k');
    SabitHttp sunucu(tamYanit("application/octet-stream", govde));
    sunucu.bekletSonu(1024);
    indirmeHost(sunucu.port());
    auto pencere = Tdosyaindir::Yeni(nullptr, 4);
    pencere->show();
    // The event loop runs on while the data comes: the window shows how far it got.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pencere->ProgressBar1->value() == 3072; }, 30000));
    EXPECT_EQ(pencere->ProgressBar1->maximum(), 4096);
    EXPECT_EQ(pencere->bilgi->text(), Tdosyaindir::IlerlemeMetni(3072, 4096));
    // Neither the close box nor Escape stops the download.
    EXPECT_FALSE(pencere->close());
    QTest::keyClick(pencere.get(), Qt::Key_Escape);
    EXPECT_TRUE(pencere->isVisible());
    EXPECT_FALSE(m_bitis.has_value());

    sunucu.gonder();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_bitis.has_value() || !mesajlar().isEmpty(); }, 30000));
    // The body was no program, so starting it failed; the program ends after saying so.
    EXPECT_EQ(oku(kurulum()), govde);
    EXPECT_EQ(m_bitis, 0);
}

TEST(DosyaindirMetni, ProgressLineAndVersionLabel)
{
    constexpr qint64 mb = 1024 * 1024;
    EXPECT_EQ(Tdosyaindir::IlerlemeMetni(mb, 2 * mb, QLocale(QLocale::Turkish, QLocale::Turkey)),
              QStringLiteral("Bilgi: %50,00  İndirilen: 1,00/2,00 Mb"));
    EXPECT_EQ(Tdosyaindir::IlerlemeMetni(1500 * mb, 3000 * mb, QLocale::c()),
              QStringLiteral("Bilgi: %50.00  İndirilen: 1500.00/3000.00 Mb"));
    for (int surum : {0, 4}) {
        auto pencere = Tdosyaindir::Yeni(nullptr, surum);
        EXPECT_EQ(pencere->sLabel1->text(),
                  QStringLiteral("ZirurIrizo B2B Programının\nYeni versiyonu "
                                 "indirilecektir\nLütfen Bekleyiniz...!\nVersion: ") +
                      QString::number(surum) + QStringLiteral("-3"));
        EXPECT_EQ(pencere->bilgi->text(), QStringLiteral("bilgi"));
    }
}
