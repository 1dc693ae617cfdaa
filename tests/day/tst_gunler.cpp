// The users' days with the whole program, each in its own process with its own home (tests/day/gunkonak.h).
#include "tests/day/gunkonak.h"
#include "tests/support/programortami.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Sonuc
{
    int kod = -1;
    QString cikti;
};

// Runs the host for one day and gives its exit code and its lines; a day stuck past `sureMs` is killed.
Sonuc gunuCalistir(const QString &gun, const QString &klasor, const QString &ev, const QStringList &ek = {},
                   int sureMs = 240000)
{
    QProcess p;
    p.setProcessEnvironment(zi::test::ProgramOrtami(ev));
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(ZI_GUN_KONAK),
            QStringList{QStringLiteral("--gun"), gun, QStringLiteral("--klasor"), klasor} + ek);
    Sonuc s;
    if (!p.waitForFinished(sureMs)) {
        p.kill();
        p.waitForFinished();
    }
    s.cikti = QString::fromUtf8(p.readAll());
    s.kod = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return s;
}

TEST(Gunler, BayininGunuVeIkinciAcilisindaHatirlanmasi)
{
    QTemporaryDir dir;
    const QString ev = dir.filePath(QStringLiteral("ev"));
    const Sonuc gun = gunuCalistir(QStringLiteral("bayi"), dir.path(), ev);
    ASSERT_EQ(gun.kod, 0) << gun.cikti.toStdString();
    EXPECT_TRUE(gun.cikti.contains(QStringLiteral("ADIM_BITTI kapat"))) << gun.cikti.toStdString();

    // The same home and the same stand-in database: the login window is filled.
    const Sonuc yeniden = gunuCalistir(QStringLiteral("bayi_yeniden"), dir.path(), ev);
    ASSERT_EQ(yeniden.kod, 0) << yeniden.cikti.toStdString();
}

TEST(Gunler, YoneticininGunuVeRaporlari)
{
    QTemporaryDir dir;
    const Sonuc gun =
        gunuCalistir(QStringLiteral("yonetici"), dir.path(), dir.filePath(QStringLiteral("ev")));
    ASSERT_EQ(gun.kod, 0) << gun.cikti.toStdString();
    // The three reports the viewer was handed are PDFs another program reads as text.
    static const QRegularExpression rapor(QStringLiteral("RAPOR (\\S+\\.pdf)"));
    int sayi = 0;
    for (auto it = rapor.globalMatch(gun.cikti); it.hasNext(); ++sayi) {
        const QString yol = it.next().captured(1);
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {yol, QStringLiteral("-")});
        ASSERT_TRUE(p.waitForFinished(60000)) << yol.toStdString();
        EXPECT_EQ(p.exitCode(), 0) << yol.toStdString();
        EXPECT_FALSE(QString::fromUtf8(p.readAllStandardOutput()).trimmed().isEmpty()) << yol.toStdString();
    }
    EXPECT_EQ(sayi, 3) << gun.cikti.toStdString();
}

// The stand-in goes down in the middle of the day and comes back on the same ports and database file: every
// screen touched meanwhile says so in Turkish, the day goes on in the same program, and the stand-in's
// counts prove that nothing was ordered or mailed twice (the days check that in their last steps).
struct Ariza
{
    const char *gun;
    const char *ariza;
};

void PrintTo(const Ariza &a, std::ostream *os)
{
    *os << a.gun << " " << a.ariza;
}

class ArizaliGun : public testing::TestWithParam<Ariza>
{};

TEST_P(ArizaliGun, KesintidenSonraDevamEder)
{
    QTemporaryDir dir;
    const Sonuc gun =
        gunuCalistir(QString::fromLatin1(GetParam().gun), dir.path(), dir.filePath(QStringLiteral("ev")),
                     {QStringLiteral("--ariza"), QString::fromLatin1(GetParam().ariza)});
    ASSERT_EQ(gun.kod, 0) << gun.cikti.toStdString();
    EXPECT_TRUE(gun.cikti.contains(QStringLiteral("ADIM_BITTI standin_baslat")) ||
                gun.cikti.contains(QStringLiteral("ADIM_BITTI siparis_kesintisi")))
        << gun.cikti.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Gunler, ArizaliGun,
                         testing::Values(Ariza{"bayi", "ara"}, Ariza{"bayi", "cagri"},
                                         Ariza{"yonetici", "ara"}),
                         [](const testing::TestParamInfo<Ariza> &i) {
                             return std::string(i.param.gun) + "_" + i.param.ariza;
                         });

} // namespace
