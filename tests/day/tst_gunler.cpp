// The users' days with the whole program, each in its own process with its own home (tests/day/gunkonak.h).
#include "tests/day/gunkonak.h"
#include "tests/support/programortami.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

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

// ---- The days against a server that answers the other allowed ways ----

// The message boxes a day met, in order, each with its step and the button that answered it.
QStringList mesajlar(const QString &cikti)
{
    static const QRegularExpression satir(QStringLiteral("^\\S+: message \".*\" answered \\S+$"),
                                          QRegularExpression::MultilineOption);
    QStringList l;
    for (auto it = satir.globalMatch(cikti); it.hasNext();)
        l << it.next().captured(0);
    return l;
}

// What the stand-in's database holds, table by table and row by row; the moments the server wrote down
// (the columns "tarih" and "saat") are left out, since two runs' clocks differ.
QStringList veritabani(const QString &dosya)
{
    sqlite3 *db = nullptr;
    QStringList l;
    if (sqlite3_open(dosya.toUtf8().constData(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return {QStringLiteral("<unreadable %1>").arg(dosya)};
    }
    const auto sorgula = [db](const QString &sql, const std::function<void(sqlite3_stmt *)> &satir) {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW)
                satir(st);
        }
        sqlite3_finalize(st);
    };
    QStringList tablolar;
    sorgula(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
                           "ORDER BY name"),
            [&](sqlite3_stmt *st) {
                tablolar << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
            });
    for (const QString &tablo : tablolar) {
        sorgula(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(tablo), [&](sqlite3_stmt *st) {
            QStringList hucreler{tablo};
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const QByteArray ad = sqlite3_column_name(st, c);
                if (ad == "tarih" || ad == "saat") {
                    hucreler << QStringLiteral("-");
                    continue;
                }
                // The kind first: reading the bytes may convert the value.
                if (sqlite3_column_type(st, c) == SQLITE_NULL) {
                    hucreler << QStringLiteral("NULL");
                    continue;
                }
                const QByteArray deger(static_cast<const char *>(sqlite3_column_blob(st, c)),
                                       sqlite3_column_bytes(st, c));
                hucreler << QString::fromLatin1(
                    QCryptographicHash::hash(deger, QCryptographicHash::Sha1).toHex());
            }
            l << hucreler.join(QLatin1Char('|'));
        });
    }
    sqlite3_close(db);
    return l;
}

// A server that answers the integers the client does not read otherwise, and serves the setup in chunks
// without its length or type (b2b-standin --other-answers): the day ends with the same database and the
// same messages as against the plain stand-in.
class BaskaYanitlarlaGun : public testing::TestWithParam<const char *>
{};

TEST_P(BaskaYanitlarlaGun, AyniVeritabaniVeAyniMesajlarlaBiter)
{
    QTemporaryDir dir;
    const QString gun = QString::fromLatin1(GetParam());
    Sonuc sonuclar[2];
    QStringList veriler[2];
    for (int i = 0; i < 2; ++i) {
        const QString klasor = dir.filePath(i == 0 ? QStringLiteral("duz") : QStringLiteral("baska"));
        const QStringList ek =
            i == 0 ? QStringList{}
                   : QStringList{QStringLiteral("--standin"), QStringLiteral("--other-answers")};
        sonuclar[i] = gunuCalistir(gun, klasor, QDir(klasor).filePath(QStringLiteral("ev")), ek);
        ASSERT_EQ(sonuclar[i].kod, 0)
            << (i == 0 ? "plain: " : "other answers: ") << sonuclar[i].cikti.toStdString();
        veriler[i] = veritabani(QDir(klasor).filePath(QStringLiteral("standin.db")));
    }
    const QStringList duzMesajlar = mesajlar(sonuclar[0].cikti);
    EXPECT_FALSE(duzMesajlar.isEmpty());
    EXPECT_EQ(mesajlar(sonuclar[1].cikti), duzMesajlar);
    ASSERT_FALSE(veriler[0].isEmpty());
    EXPECT_EQ(veriler[1].size(), veriler[0].size());
    for (qsizetype r = 0; r < std::min(veriler[0].size(), veriler[1].size()); ++r) {
        if (veriler[0][r] != veriler[1][r]) {
            ADD_FAILURE() << "the databases part at row " << r << ": " << veriler[0][r].toStdString() << " / "
                          << veriler[1][r].toStdString();
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Gunler, BaskaYanitlarlaGun, testing::Values("bayi", "yonetici"),
                         [](const testing::TestParamInfo<const char *> &i) { return std::string(i.param); });

} // namespace
