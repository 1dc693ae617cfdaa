// The remembered-login file: the strict ini reader, the defaults, and a writer that keeps the rest.
#include "ui/login/ayardosyasi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

unsigned kip(const QString &yol)
{
    struct stat s = {};
    return ::stat(QFile::encodeName(yol).constData(), &s) == 0 ? (s.st_mode & 0777u) : 0u;
}

QByteArray oku(const QString &yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void yaz(const QString &yol, const QByteArray &veri)
{
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(veri);
}

struct CozumDurumu
{
    const char *ad;
    QByteArray metin;
    bool gecerli;
    const char *isim; // the value of kullanici/isim when valid, nullptr when the key should be missing
};

} // namespace

TEST(IniBelgesi, ReadsWellFormedTextAndRejectsEverythingElse)
{
    const QByteArray buyuk = "[kullanici]\nisim=" + QByteArray(IniBelgesi::kEnBuyukBoy, 'A') + "\n";
    const std::vector<CozumDurumu> durumlar = {
        {"crlf", "[kullanici]\r\nisim=BAYI\r\nsifre=1234\r\nhatırla=1\r\n", true, "BAYI"},
        {"mark, comments, blanks, case", "\xEF\xBB\xBF; yorum\n# yorum\n\n [ KULLANICI ] \n  ISIM =  BAYI \n",
         true, "BAYI"},
        {"quoted keeps blanks", "[kullanici]\nisim=\" A B \"\n", true, " A B "},
        {"equals in value", "[kullanici]\nisim=a=b\n", true, "a=b"},
        {"no trailing newline", "[kullanici]\nisim=X", true, "X"},
        {"other section only", "[diger]\nisim=X\n", true, nullptr},
        {"empty file", "", true, nullptr},
        {"not utf-8", "[kullanici]\nisim=\xff\xfe\n", false, nullptr},
        {"unclosed section", "[kullanici\nisim=X\n", false, nullptr},
        {"empty section name", "[ ]\nisim=X\n", false, nullptr},
        {"line without equals", "[kullanici]\nisim\n", false, nullptr},
        {"key before any section", "isim=X\n[kullanici]\n", false, nullptr},
        {"empty key", "[kullanici]\n=X\n", false, nullptr},
        {"repeated key", "[kullanici]\nisim=X\nISIM=Y\n", false, nullptr},
        {"repeated section", "[kullanici]\nisim=X\n[Kullanici]\nsifre=Y\n", false, nullptr},
        {"nul byte", QByteArray("[kullanici]\nisim=X\0Y\n", 20), false, nullptr},
        {"escape character", "[kullanici]\nisim=\x1b[31m\n", false, nullptr},
        {"too large", buyuk, false, nullptr},
    };
    for (const CozumDurumu &d : durumlar) {
        SCOPED_TRACE(d.ad);
        QString hata;
        const auto belge = IniBelgesi::Coz(d.metin, &hata);
        ASSERT_EQ(belge.has_value(), d.gecerli) << hata.toStdString();
        if (!d.gecerli) {
            EXPECT_TRUE(hata.startsWith(QStringLiteral("Ayar dosyası"))) << hata.toStdString();
            continue;
        }
        const auto isim = belge->Deger(QStringLiteral("kullanici"), QStringLiteral("isim"));
        if (d.isim)
            EXPECT_EQ(isim, QString::fromUtf8(d.isim));
        else
            EXPECT_FALSE(isim.has_value());
    }
}

TEST(IniBelgesi, RefusesNamesAndValuesTheTextCannotHold)
{
    IniBelgesi belge;
    EXPECT_FALSE(belge.DegerAyarla(QStringLiteral("kullanici"), QStringLiteral("a=b"), QStringLiteral("x")));
    EXPECT_FALSE(belge.DegerAyarla(QStringLiteral("kul]"), QStringLiteral("a"), QStringLiteral("x")));
    EXPECT_FALSE(belge.DegerAyarla(QStringLiteral("kullanici"), QStringLiteral("a"), QStringLiteral("x\ny")));
    EXPECT_EQ(belge.Yaz(), QByteArray());
    // Whatever it accepts reads back the same, however awkward.
    const QString garip = QStringLiteral(" \"tırnak\" ; # = [ ] ");
    ASSERT_TRUE(belge.DegerAyarla(QStringLiteral("kullanici"), QStringLiteral("hatırla"), garip));
    const auto geri = IniBelgesi::Coz(belge.Yaz());
    ASSERT_TRUE(geri.has_value());
    EXPECT_EQ(geri->Deger(QStringLiteral("KULLANICI"), QStringLiteral("hatırla")), garip);
}

class KullaniciAyari_ : public ::testing::Test
{
protected:
    QTemporaryDir m_klasor;
    QString yol() const { return m_klasor.filePath(QStringLiteral("ayar.ini")); }
};

TEST_F(KullaniciAyari_, MissingOrUnreadableValuesGiveTheDefaults)
{
    bool varmi = true;
    KullaniciAyari a = KullaniciAyariOku(yol(), &varmi);
    EXPECT_FALSE(varmi);
    EXPECT_TRUE(a.hatirla);
    EXPECT_TRUE(a.isim.isEmpty());

    struct Durum
    {
        QByteArray hatirla;
        bool beklenen;
    };
    for (const Durum &d : {Durum{"0", false}, Durum{"1", true}, Durum{"-3", true}, Durum{"+0", false},
                           Durum{"evet", true}, Durum{"1.5", true}, Durum{"", true}}) {
        SCOPED_TRACE(d.hatirla.toStdString());
        yaz(yol(), "[kullanici]\r\nisim=BAYI\r\nsifre=1234\r\nhat\xC4\xB1rla=" + d.hatirla + "\r\n");
        a = KullaniciAyariOku(yol(), &varmi);
        EXPECT_TRUE(varmi);
        EXPECT_EQ(a.hatirla, d.beklenen);
        EXPECT_EQ(a.isim, QStringLiteral("BAYI"));
        EXPECT_EQ(a.sifre, QStringLiteral("1234"));
    }

    // A file the reader rejects counts as all defaults, though it exists.
    yaz(yol(), "[kullanici]\r\nisim=BAYI\r\nhatırla=0\r\nbozuk satır\r\n");
    a = KullaniciAyariOku(yol(), &varmi);
    EXPECT_TRUE(varmi);
    EXPECT_TRUE(a.hatirla);
    EXPECT_TRUE(a.isim.isEmpty());
}

TEST_F(KullaniciAyari_, WritesTheThreeKeysPrivatelyAndKeepsTheRest)
{
    KullaniciAyari a;
    a.isim = QStringLiteral("BAYİ ÖZ");
    a.sifre = QStringLiteral(" 12 34 ");
    a.hatirla = false;
    ASSERT_TRUE(KullaniciAyariYaz(yol(), a));
    EXPECT_EQ(oku(yol()), QByteArray("[kullanici]\r\nisim=BAY\xC4\xB0 \xC3\x96Z\r\nsifre=\" 12 34 \"\r\n"
                                     "hat\xC4\xB1rla=0\r\n"));
    EXPECT_EQ(kip(yol()), 0600);
    const KullaniciAyari geri = KullaniciAyariOku(yol());
    EXPECT_EQ(geri.isim, a.isim);
    EXPECT_EQ(geri.sifre, a.sifre);
    EXPECT_FALSE(geri.hatirla);

    // An existing, world-readable file with more in it: the rest stays, the file becomes private.
    yaz(yol(), "[pencere]\r\nen=800\r\n[Kullanici]\r\nISIM=ESKI\r\ntema=koyu\r\n");
    QFile::setPermissions(yol(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    a.hatirla = true;
    ASSERT_TRUE(KullaniciAyariYaz(yol(), a));
    EXPECT_EQ(oku(yol()),
              QByteArray("[pencere]\r\nen=800\r\n\r\n[Kullanici]\r\nISIM=BAY\xC4\xB0 \xC3\x96Z\r\n"
                         "tema=koyu\r\nsifre=\" 12 34 \"\r\nhat\xC4\xB1rla=1\r\n"));
    EXPECT_EQ(kip(yol()), 0600);

    // A file the reader rejects is replaced by the three keys alone.
    yaz(yol(), "bozuk\r\n");
    ASSERT_TRUE(KullaniciAyariYaz(yol(), a));
    EXPECT_TRUE(oku(yol()).startsWith("[kullanici]\r\nisim="));
}

TEST_F(KullaniciAyari_, AFailedWriteNamesTheFileAndLeavesNothingBehind)
{
    // The folder the file should go into is a plain file.
    const QString engel = m_klasor.filePath(QStringLiteral("klasor"));
    yaz(engel, "x");
    const QString yanlis = engel + QStringLiteral("/ayar.ini");
    QString hata;
    EXPECT_FALSE(KullaniciAyariYaz(yanlis, KullaniciAyari{}, &hata));
    EXPECT_TRUE(hata.contains(yanlis)) << hata.toStdString();
    EXPECT_EQ(QDir(m_klasor.path()).entryList(QDir::Files), QStringList{QStringLiteral("klasor")});
}
