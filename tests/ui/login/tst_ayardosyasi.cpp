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

} // namespace

TEST(IniBelgesi, ReadsEachLineOnItsOwn)
{
    struct Durum
    {
        const char *ad;
        QByteArray metin;
        const char *isim; // the value of kullanici/isim, nullptr when it cannot be read
    };
    const QByteArray buyuk = "[kullanici]\nisim=" + QByteArray(IniBelgesi::kEnBuyukBoy, 'A') + "\n";
    const Durum durumlar[] = {
        {"crlf", "[kullanici]\r\nisim=BAYI\r\nsifre=1234\r\nhatırla=1\r\n", "BAYI"},
        {"mark, comments, blanks, case", "\xEF\xBB\xBF; yorum\n# yorum\n\n [ KULLANICI ] \n  ISIM =  BAYI \n",
         "BAYI"},
        {"quoted keeps blanks", "[kullanici]\nisim=\" A B \"\n", " A B "},
        {"equals in value", "[kullanici]\nisim=a=b\n", "a=b"},
        {"no trailing newline", "[kullanici]\nisim=X", "X"},
        {"other section only", "[diger]\nisim=X\n", nullptr},
        {"empty file", "", nullptr},
        // What cannot be read is passed over; the lines around it are read as they stand.
        {"a line without equals", "[kullanici]\nbozuk satır\nisim=X\n", "X"},
        {"a key before any section", "isim=Y\n[kullanici]\nisim=X\n", "X"},
        {"a key before any section, alone", "isim=Y\n", nullptr},
        {"an empty key", "[kullanici]\n=Y\nisim=X\n", "X"},
        {"a repeated key reads as its first", "[kullanici]\nisim=X\nISIM=Y\n", "X"},
        {"a repeated section reads as one", "[kullanici]\nsifre=Y\n[diger]\na=b\n[Kullanici]\nisim=X\n", "X"},
        {"a value in its repeat does not hide the first", "[kullanici]\nisim=X\n[kullanici]\nisim=Y\n", "X"},
        {"another line not UTF-8", "[kullanici]\nsifre=\xff\xfe\nisim=X\n", "X"},
        {"its own line not UTF-8", "[kullanici]\nisim=\xff\xfe\n", nullptr},
        {"another line with a nul byte", QByteArrayLiteral("[kullanici]\nsifre=A\0B\nisim=X\n"), "X"},
        {"its own line with an escape character", "[kullanici]\nisim=\x1b[31m\n", nullptr},
        {"a lone carriage return", "[kullanici]\nsifre=A\rB\nisim=X\n", "X"},
        {"an unclosed section is none", "[kullanici]\n[diger\nisim=Y\n[kullanici]\nisim=X\n", "X"},
        {"keys under an unclosed section", "[kullanici\nisim=X\n", nullptr},
        {"keys under an unreadable section line", "[kullan\xff]\nisim=X\n", nullptr},
        {"an empty section name", "[ ]\nisim=X\n", nullptr},
        {"only the first 64 KiB, in whole lines", "[kullanici]\nisim=X\n" + buyuk, "X"},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QByteArrayView okunan = QByteArrayView(d.metin).first(IniBelgesi::OkunanBoy(d.metin));
        const IniBelgesi belge = IniBelgesi::Coz(okunan);
        const auto isim = belge.Deger(QStringLiteral("kullanici"), QStringLiteral("isim"));
        if (d.isim)
            EXPECT_EQ(isim, QString::fromUtf8(d.isim));
        else
            EXPECT_FALSE(isim.has_value());
        // Untouched, the text writes back byte for byte.
        EXPECT_EQ(belge.Yaz(), okunan.toByteArray());
    }
    // A single line over the limit leaves nothing to read.
    EXPECT_EQ(IniBelgesi::OkunanBoy(buyuk), 12);
    EXPECT_EQ(IniBelgesi::OkunanBoy(QByteArray(IniBelgesi::kEnBuyukBoy + 1, 'A')), 0);
}

TEST(IniBelgesi, SettingAValueChangesOnlyItsLine)
{
    struct Durum
    {
        const char *ad;
        QByteArray once;
        QByteArray sonra; // after isim=YENI is set
    };
    const Durum durumlar[] = {
        {"replaced where it stands, its key as written", "; not\r\n[Kullanici]\r\n  ISIM = ESKI \r\nx=1\r\n",
         "; not\r\n[Kullanici]\r\nISIM=YENI\r\nx=1\r\n"},
        {"the first of a repeated key", "[kullanici]\nisim=A\nisim=B\n", "[kullanici]\nisim=YENI\nisim=B\n"},
        {"in the repeat of a section", "[kullanici]\na=1\n[kullanici]\nisim=A\n",
         "[kullanici]\na=1\n[kullanici]\nisim=YENI\n"},
        {"added after the section's last line, before blanks and comments",
         "[kullanici]\na=1\nbozuk\n\n; pencere\n[pencere]\nen=800\n",
         "[kullanici]\na=1\nbozuk\nisim=YENI\n\n; pencere\n[pencere]\nen=800\n"},
        {"added to the first appearance of a section", "[kullanici]\na=1\n[kullanici]\nb=2",
         "[kullanici]\na=1\nisim=YENI\n[kullanici]\nb=2"},
        {"a new section at the end, in the text's line ends", "[diger]\na=1",
         "[diger]\na=1\n\n[kullanici]\nisim=YENI\n"},
        {"past an unclosed section of the same name", "[kullanici\nisim=A\n",
         "[kullanici\nisim=A\n\n[kullanici]\nisim=YENI\n"},
        {"unreadable lines stay as they are", "\xEF\xBB\xBF[kullanici]\r\nsifre=\xff\r\nisim=A\r\n\x1b\r\n",
         "\xEF\xBB\xBF[kullanici]\r\nsifre=\xff\r\nisim=YENI\r\n\x1b\r\n"},
        {"a last line ending in a lone carriage return", "[diger]\na=1\r",
         "[diger]\na=1\r\n\n[kullanici]\nisim=YENI\n"},
        {"an empty text", "", "[kullanici]\r\nisim=YENI\r\n"},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        IniBelgesi belge = IniBelgesi::Coz(d.once);
        ASSERT_TRUE(
            belge.DegerAyarla(QStringLiteral("kullanici"), QStringLiteral("isim"), QStringLiteral("YENI")));
        EXPECT_EQ(belge.Yaz(), d.sonra);
        EXPECT_EQ(IniBelgesi::Coz(belge.Yaz()).Deger(QStringLiteral("kullanici"), QStringLiteral("isim")),
                  QStringLiteral("YENI"));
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
    EXPECT_EQ(IniBelgesi::Coz(belge.Yaz()).Deger(QStringLiteral("KULLANICI"), QStringLiteral("hatırla")),
              garip);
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

    // A line that cannot be read costs only the value it holds, if any; the others are read.
    struct Bozuk
    {
        const char *ad;
        QByteArray metin;
        KullaniciAyari beklenen;
    };
    const KullaniciAyari hepsi{QStringLiteral("BAYI"), QStringLiteral("1234"), false};
    const Bozuk bozuklar[] = {
        {"a stray line", "[kullanici]\r\nisim=BAYI\r\nbozuk satır\r\nsifre=1234\r\nhatırla=0\r\n", hepsi},
        {"a repeated section", "[kullanici]\r\nisim=BAYI\r\n[kullanici]\r\nsifre=1234\r\nhatırla=0\r\n",
         hepsi},
        {"the name's line not UTF-8",
         "[kullanici]\r\nisim=BAY\xDD\r\nsifre=1234\r\nhatırla=0\r\n",
         {QString(), QStringLiteral("1234"), false}},
        {"the password's line with a control character",
         "[kullanici]\r\nisim=BAYI\r\nsifre=12\x01\r\nhatırla=0\r\n",
         {QStringLiteral("BAYI"), QString(), false}},
        {"a file past the part that is read",
         "[kullanici]\r\nisim=BAYI\r\nsifre=1234\r\nhatırla=0\r\n" + QByteArray(IniBelgesi::kEnBuyukBoy, ';'),
         hepsi},
    };
    for (const Bozuk &d : bozuklar) {
        SCOPED_TRACE(d.ad);
        yaz(yol(), d.metin);
        a = KullaniciAyariOku(yol(), &varmi);
        EXPECT_TRUE(varmi);
        EXPECT_EQ(a.isim, d.beklenen.isim);
        EXPECT_EQ(a.sifre, d.beklenen.sifre);
        EXPECT_EQ(a.hatirla, d.beklenen.hatirla);
    }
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
    EXPECT_EQ(oku(yol()), QByteArray("[pencere]\r\nen=800\r\n[Kullanici]\r\nISIM=BAY\xC4\xB0 \xC3\x96Z\r\n"
                                     "tema=koyu\r\nsifre=\" 12 34 \"\r\nhat\xC4\xB1rla=1\r\n"));
    EXPECT_EQ(kip(yol()), 0600);

    // Lines that cannot be read, and whatever lies past the part that is read, stay as they are.
    const QByteArray kuyruk = "\r\n[sonra]\r\n" + QByteArray(IniBelgesi::kEnBuyukBoy, 'k') + "\r\nson=1\r\n";
    yaz(yol(),
        "[kullanici]\r\nisim=ESKI\r\nbozuk satır\r\n\xff\xfe\r\n[kullanici]\r\nsifre=ESKI\r\n" + kuyruk);
    ASSERT_TRUE(KullaniciAyariYaz(yol(), a));
    EXPECT_EQ(oku(yol()),
              QByteArray("[kullanici]\r\nisim=BAY\xC4\xB0 \xC3\x96Z\r\nbozuk satır\r\n\xff\xfe\r\n"
                         "hat\xC4\xB1rla=1\r\n[kullanici]\r\nsifre=\" 12 34 \"\r\n") +
                  kuyruk);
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
