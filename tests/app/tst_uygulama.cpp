// The whole program as a process against the stand-in: how it ends (exit code, main window or not), the
// remembered login across runs, the messages of a failed login followed by another try, the request form
// of an unknown machine and the self-update that starts the downloaded setup with "/silent".
#include "server/shared/kimlik.h"
#include "tests/standin/fixture/standinprocess.h"
#include "tests/support/closedport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Sonuc
{
    int kod = -1;
    bool bitti = false;
    QStringList satirlar;
    QString hata;

    bool anaPencere() const { return !satirlar.filter(QStringLiteral("ANA_PENCERE")).isEmpty(); }
    QStringList mesajlar() const
    {
        QStringList l;
        for (const QString &s : satirlar) {
            if (s.startsWith(QLatin1String("MESAJ ")))
                l << s.mid(6);
        }
        return l;
    }
};

class Uygulama : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_ev.isValid()); }

    // Starts the stand-in with `secenekler` plus this machine registered for `kullanici` (none: unknown).
    void standinBaslat(const QString &kullanici, QStringList secenekler = {})
    {
        secenekler.prepend(QStringLiteral("--demo"));
        if (!kullanici.isEmpty())
            secenekler << QStringLiteral("--machine") << BilgisayarIdAl() + QLatin1Char('=') + kullanici;
        m_standin = std::make_unique<zi::test::StandinProcess>(secenekler);
        ASSERT_TRUE(m_standin->start()) << m_standin->errorString().toStdString();
        m_port = m_standin->port();
        m_httpPort = m_standin->httpPort();
    }

    Sonuc calistir(const QStringList &adimlar, int sureMs = 60000)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_ev.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_ev.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_ev.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
        env.remove(QStringLiteral("XDG_DOWNLOAD_DIR"));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QStringLiteral(ZI_KONAK),
                QStringList{QStringLiteral("--port"), QString::number(m_port), QStringLiteral("--http-port"),
                            QString::number(m_httpPort)} +
                    adimlar);
        Sonuc s;
        if (!p.waitForStarted()) {
            s.hata = p.errorString();
            return s;
        }
        s.bitti = p.waitForFinished(sureMs);
        if (!s.bitti) {
            p.kill();
            p.waitForFinished();
        }
        s.kod = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        s.satirlar =
            QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return s;
    }

    QString ayarYolu() const { return m_ev.filePath(QStringLiteral("config/ziruririzo/ayar.ini")); }

    QTemporaryDir m_ev;
    std::unique_ptr<zi::test::StandinProcess> m_standin;
    quint16 m_port = 1;
    quint16 m_httpPort = 1;
};

QString okunanMetin(const QString &yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST_F(Uygulama, CancellingTheLoginEndsWithExitCodeZeroAndNoMainWindow)
{
    const Sonuc s = calistir({QStringLiteral("--vazgec")});
    ASSERT_TRUE(s.bitti) << s.hata.toStdString();
    EXPECT_EQ(s.kod, 0);
    EXPECT_FALSE(s.anaPencere());
    EXPECT_EQ(s.satirlar.value(0), QStringLiteral("GIRIS_FORMU ad= sifre= hatirla=1"));
}

TEST_F(Uygulama, ADealerLogsInAfterAWrongPasswordAndIsRememberedNextTime)
{
    standinBaslat(QStringLiteral("BAYI"));
    ASSERT_FALSE(QFile::exists(ayarYolu()));
    Sonuc s = calistir({QStringLiteral("--giris"), QStringLiteral("BAYI"), QStringLiteral("9999"),
                        QStringLiteral("--mesaj"), QStringLiteral("--giris"), QStringLiteral("BAYI"),
                        QStringLiteral("1234")});
    ASSERT_TRUE(s.bitti);
    EXPECT_EQ(s.kod, 3) << s.satirlar.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(s.satirlar.value(0), QStringLiteral("GIRIS_FORMU ad= sifre= hatirla=1"));
    EXPECT_EQ(s.mesajlar(),
              QStringList{QStringLiteral("Kullanıcı Adı ve Şifre Hatalı Lütfen Tekrar Deneyiniz !")});
    EXPECT_TRUE(s.satirlar.contains(QStringLiteral("ANA_PENCERE tip=3 kampanya=1")));

    // The file after the first match: the three keys, written by the program.
    const QString ayar = okunanMetin(ayarYolu());
    EXPECT_TRUE(ayar.contains(QStringLiteral("[kullanici]"))) << ayar.toStdString();
    EXPECT_TRUE(ayar.contains(QStringLiteral("isim=BAYI"))) << ayar.toStdString();
    EXPECT_TRUE(ayar.contains(QStringLiteral("sifre=1234"))) << ayar.toStdString();
    EXPECT_TRUE(ayar.contains(QStringLiteral("hatırla=1"))) << ayar.toStdString();

    s = calistir({QStringLiteral("--vazgec")});
    EXPECT_EQ(s.kod, 0);
    EXPECT_EQ(s.satirlar.value(0), QStringLiteral("GIRIS_FORMU ad=BAYI sifre=1234 hatirla=1"));

    // "hatırla" = 0: nothing filled in, although the file holds the name and password.
    QString kapali = ayar;
    kapali.replace(QStringLiteral("hatırla=1"), QStringLiteral("hatırla=0"));
    QFile f(ayarYolu());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(kapali.toUtf8());
    f.close();
    s = calistir({QStringLiteral("--vazgec")});
    EXPECT_EQ(s.kod, 0);
    EXPECT_EQ(s.satirlar.value(0), QStringLiteral("GIRIS_FORMU ad= sifre= hatirla=0"));
}

TEST_F(Uygulama, AnInactiveAccountGetsTheWrongPasswordMessageAndMayTryAgain)
{
    standinBaslat(QStringLiteral("PASIF"));
    const Sonuc s = calistir({QStringLiteral("--giris"), QStringLiteral("PASIF"), QStringLiteral("1234"),
                              QStringLiteral("--mesaj"), QStringLiteral("--vazgec")});
    ASSERT_TRUE(s.bitti);
    EXPECT_EQ(s.kod, 0);
    EXPECT_FALSE(s.anaPencere());
    EXPECT_EQ(s.mesajlar(),
              QStringList{QStringLiteral("Kullanıcı Adı ve Şifre Hatalı Lütfen Tekrar Deneyiniz !")});
    // The name and password matched, so they are remembered although the account is inactive.
    EXPECT_TRUE(okunanMetin(ayarYolu()).contains(QStringLiteral("isim=PASIF")));
}

TEST_F(Uygulama, AnUnreachableServerShowsEveryTryThenTheFailureAndLetsTheUserTryAgain)
{
    m_port = zi::test::closedPort();
    const Sonuc s = calistir({QStringLiteral("--bekleme"), QStringLiteral("5"), QStringLiteral("--giris"),
                              QStringLiteral("BAYI"), QStringLiteral("1234"), QStringLiteral("--mesajlar"),
                              QStringLiteral("12"), QStringLiteral("--vazgec")});
    ASSERT_TRUE(s.bitti);
    EXPECT_EQ(s.kod, 0);
    const QStringList m = s.mesajlar();
    ASSERT_EQ(m.size(), 12) << s.satirlar.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(m.last(), QStringLiteral("Bağlantı Kurulamadı !"));
    EXPECT_FALSE(m.first().isEmpty());
    EXPECT_FALSE(s.anaPencere());
}

TEST_F(Uygulama, AnUnknownMachineOpensTheRequestFormAndEndsWhenItCloses)
{
    standinBaslat(QString());
    const Sonuc s = calistir({QStringLiteral("--giris"), QStringLiteral("BAYI"), QStringLiteral("1234"),
                              QStringLiteral("--istek-kapat")});
    ASSERT_TRUE(s.bitti);
    EXPECT_EQ(s.kod, 0);
    EXPECT_FALSE(s.anaPencere());
    const QStringList istek = s.satirlar.filter(QStringLiteral("ISTEK_FORMU "));
    ASSERT_EQ(istek.size(), 1) << s.satirlar.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(istek[0],
              QStringLiteral("ISTEK_FORMU http://127.0.0.1:%1/formmailgonder.aspx?carino=0&kullanici= &id=%2")
                  .arg(m_httpPort)
                  .arg(BilgisayarIdAl()));
}

TEST_F(Uygulama, AnotherVersionDownloadsTheSetupStartsItSilentlyAndEnds)
{
    const QString kayit = m_ev.filePath(QStringLiteral("kurulum-argumanlari.txt"));
    const QString betik = m_ev.filePath(QStringLiteral("kurulum.sh"));
    {
        QFile f(betik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1.tmp' && mv '%1.tmp' '%1'\n")
                    .arg(kayit)
                    .toUtf8());
    }
    standinBaslat(QStringLiteral("BAYI"), {QStringLiteral("--client-version"), QStringLiteral("2"),
                                           QStringLiteral("--setup-file"), betik});
    const Sonuc s = calistir({QStringLiteral("--giris"), QStringLiteral("BAYI"), QStringLiteral("1234")});
    ASSERT_TRUE(s.bitti);
    EXPECT_EQ(s.kod, 0) << s.satirlar.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(s.anaPencere());
    EXPECT_TRUE(s.mesajlar().isEmpty());
    // The setup runs on its own after the client has ended.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(kayit); }, 10000));
    EXPECT_EQ(okunanMetin(kayit), QStringLiteral("/silent\n"));
    EXPECT_EQ(okunanMetin(m_ev.filePath(QStringLiteral("Downloads/ZirurIrizoSetup.exe"))),
              okunanMetin(betik));
}

} // namespace
