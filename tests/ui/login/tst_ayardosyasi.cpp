// The remembered-login file: the strict ini reader, the defaults, and a writer that keeps the rest.
#include "ui/login/ayardosyasi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdarg>
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <mutex>
#include <sys/stat.h>
#include <vector>

using namespace zi::ui;

// Watches the folder of a save at the moment each file comes into being: the calls that create files and
// change modes pass through here, so a file's mode is seen before its first byte is written, whichever
// library creates it. A file system without unnamed temporary files (such as a network home folder) is
// played by refusing O_TMPFILE, as such a file system does.
namespace {

struct Olusan
{
    QByteArray ad;
    unsigned kip;
};

struct KlasorGozcusu
{
    QByteArray klasor; // with a trailing '/'
    bool adsizDosyaYok = false;
    std::mutex kilit;
    std::vector<Olusan> olusanlar;      // named files, with the mode they were created with
    bool adsizGoruldu = false;          // an unnamed file: nobody else can open it, whatever its mode
    std::vector<unsigned> acilanKipler; // modes set later that let others in
};

KlasorGozcusu *g_gozcu = nullptr;

template<typename F>
F gercegi(const char *ad)
{
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, ad));
}

bool klasorde(const char *yol)
{
    return g_gozcu && yol && QByteArray(yol).startsWith(g_gozcu->klasor);
}

int izleyerekAc(int (*gercek)(const char *, int, ...), const char *yol, int bayraklar, va_list ap)
{
    const bool kipli = (bayraklar & O_CREAT) || (bayraklar & O_TMPFILE) == O_TMPFILE;
    const mode_t kip = kipli ? mode_t(va_arg(ap, unsigned)) : 0;
    const bool adsiz = (bayraklar & O_TMPFILE) == O_TMPFILE && g_gozcu &&
                       QByteArray(QByteArray(yol) + '/').startsWith(g_gozcu->klasor);
    if (adsiz && g_gozcu->adsizDosyaYok) {
        errno = EOPNOTSUPP;
        return -1;
    }
    const int fd = gercek(yol, bayraklar, kip);
    if (fd >= 0 && adsiz) {
        std::lock_guard<std::mutex> l(g_gozcu->kilit);
        g_gozcu->adsizGoruldu = true;
    } else if (fd >= 0 && kipli && klasorde(yol)) {
        struct stat s = {};
        ::fstat(fd, &s);
        std::lock_guard<std::mutex> l(g_gozcu->kilit);
        g_gozcu->olusanlar.push_back(
            {QByteArray(yol).mid(g_gozcu->klasor.size()), unsigned(s.st_mode & 0777)});
    }
    return fd;
}

void kipIzle(mode_t kip)
{
    if (g_gozcu && (kip & 077)) {
        std::lock_guard<std::mutex> l(g_gozcu->kilit);
        g_gozcu->acilanKipler.push_back(unsigned(kip & 0777));
    }
}

} // namespace

extern "C" {

int open(const char *yol, int bayraklar, ...)
{
    static const auto gercek = gercegi<int (*)(const char *, int, ...)>("open");
    va_list ap;
    va_start(ap, bayraklar);
    const int fd = izleyerekAc(gercek, yol, bayraklar, ap);
    va_end(ap);
    return fd;
}

int open64(const char *yol, int bayraklar, ...)
{
    static const auto gercek = gercegi<int (*)(const char *, int, ...)>("open64");
    va_list ap;
    va_start(ap, bayraklar);
    const int fd = izleyerekAc(gercek, yol, bayraklar, ap);
    va_end(ap);
    return fd;
}

int fchmod(int fd, mode_t kip)
{
    static const auto gercek = gercegi<int (*)(int, mode_t)>("fchmod");
    kipIzle(kip);
    return gercek(fd, kip);
}

int chmod(const char *yol, mode_t kip)
{
    static const auto gercek = gercegi<int (*)(const char *, mode_t)>("chmod");
    if (klasorde(yol))
        kipIzle(kip);
    return gercek(yol, kip);
}

} // extern "C"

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

TEST_F(KullaniciAyari_, NoFileWithThePasswordIsEverOpenToOthers)
{
    struct Durum
    {
        const char *ad;
        bool adsizDosyaYok; // the file system offers no unnamed temporary files
        mode_t umask;
        int eskiKip; // the mode of a file already there, or -1 for the first save
    };
    const Durum durumlar[] = {
        {"first save, no unnamed temporary files", true, 022, -1},
        {"first save, no unnamed temporary files, open umask", true, 0, -1},
        {"over a file others may read, no unnamed temporary files", true, 022, 0644},
        {"first save, unnamed temporary files, open umask", false, 0, -1},
    };
    KullaniciAyari a;
    a.isim = QStringLiteral("BAYI");
    a.sifre = QStringLiteral("GIZLI");
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        QFile::remove(yol());
        if (d.eskiKip >= 0) {
            yaz(yol(), "[kullanici]\r\nisim=ESKI\r\n");
            ASSERT_EQ(::chmod(QFile::encodeName(yol()).constData(), mode_t(d.eskiKip)), 0);
        }
        KlasorGozcusu gozcu;
        gozcu.klasor = QFile::encodeName(m_klasor.path()) + '/';
        gozcu.adsizDosyaYok = d.adsizDosyaYok;
        const mode_t eskiUmask = ::umask(d.umask);
        g_gozcu = &gozcu;
        QString hata;
        const bool yazildi = KullaniciAyariYaz(yol(), a, &hata);
        g_gozcu = nullptr;
        ::umask(eskiUmask);

        ASSERT_TRUE(yazildi) << hata.toStdString();
        ASSERT_TRUE(!gozcu.olusanlar.empty() || gozcu.adsizGoruldu) << "the save was not seen";
        for (const Olusan &o : gozcu.olusanlar)
            EXPECT_EQ(o.kip & 077, 0u) << o.ad.constData() << " was created with mode 0" << std::oct << o.kip;
        for (unsigned kip : gozcu.acilanKipler)
            ADD_FAILURE() << "a mode of 0" << std::oct << kip << " was set on the way";
        EXPECT_EQ(kip(yol()), 0600);
        EXPECT_EQ(KullaniciAyariOku(yol()).sifre, a.sifre);
        EXPECT_EQ(QDir(m_klasor.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("ayar.ini")});
    }
}

TEST_F(KullaniciAyari_, AFailedWriteNamesTheFileAndLeavesNothingBehind)
{
    struct Durum
    {
        const char *ad;
        QString hedef;
    };
    // The folder the file should go into is a plain file; a folder with something in it stands where the
    // file should be, so the finished file cannot take its place.
    const QString engel = m_klasor.filePath(QStringLiteral("klasor"));
    yaz(engel, "x");
    const QString dolu = m_klasor.filePath(QStringLiteral("dolu"));
    ASSERT_TRUE(QDir().mkpath(dolu + QStringLiteral("/icerik")));
    const Durum durumlar[] = {
        {"folder is a file", engel + QStringLiteral("/ayar.ini")},
        {"target is a folder", dolu},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        QString hata;
        EXPECT_FALSE(KullaniciAyariYaz(d.hedef, KullaniciAyari{}, &hata));
        EXPECT_TRUE(hata.contains(d.hedef)) << hata.toStdString();
        EXPECT_EQ(QDir(m_klasor.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("klasor")});
    }
}
