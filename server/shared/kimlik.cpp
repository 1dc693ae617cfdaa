// Machine identity on Linux. The server registered the ids the Windows client computed, so the forms
// stay the same; only the sources differ: sysfs and udev's database in place of the management query and
// NetBIOS.
#include "server/shared/kimlik.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostInfo>
#include <algorithm>
#include <pwd.h>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace {

constexpr qint64 kEnFazlaOkuma = 4096; // sysfs attributes are short; never read more than this

std::optional<QByteArray> dosyaOku(const QString &yol)
{
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.read(kEnFazlaOkuma);
}

// sysfs ends its values with a newline; anything else in the text is the device's own.
QString satirSonunuAt(const QByteArray &ham)
{
    QByteArray b = ham;
    while (b.endsWith('\n') || b.endsWith('\0'))
        b.chop(1);
    return QString::fromLatin1(b);
}

// Leading and trailing codes 0 to 32 removed (not Unicode white space).
QString kirp(const QString &s)
{
    qsizetype bas = 0, son = s.size();
    while (bas < son && s.at(bas).unicode() <= 32)
        ++bas;
    while (son > bas && s.at(son - 1).unicode() <= 32)
        --son;
    return s.mid(bas, son - bas);
}

bool adOnce(const QString &a, const QString &b)
{
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

bool sanalBlokAygiti(const QString &ad, const QFileInfo &bilgi)
{
    static const char *const onekler[] = {"loop", "ram", "zram", "dm-", "md", "nbd", "sr", "fd", "zd"};
    for (const char *o : onekler) {
        if (ad.startsWith(QLatin1String(o)))
            return true;
    }
    const QString hedef = bilgi.isSymLink() ? bilgi.symLinkTarget() : bilgi.absoluteFilePath();
    return hedef.contains(QLatin1String("/devices/virtual/"));
}

// SCSI unit serial number page: byte 3 holds the length, the serial follows from byte 4.
std::optional<QString> vpdSeri(const QByteArray &sayfa)
{
    if (sayfa.size() < 4 || static_cast<unsigned char>(sayfa[1]) != 0x80)
        return std::nullopt;
    const int uzunluk = static_cast<unsigned char>(sayfa[3]);
    if (sayfa.size() < 4 + uzunluk)
        return std::nullopt;
    return QString::fromLatin1(sayfa.mid(4, uzunluk));
}

std::optional<QString> udevSeri(const QString &kok, const QString &aygit)
{
    const auto numara = dosyaOku(kok + QLatin1String("/sys/block/") + aygit + QLatin1String("/dev"));
    if (!numara)
        return std::nullopt;
    const auto veri = dosyaOku(kok + QLatin1String("/run/udev/data/b") + satirSonunuAt(*numara).trimmed());
    if (!veri)
        return std::nullopt;
    for (const QByteArray &satir : veri->split('\n')) {
        static const QByteArray anahtar("E:ID_SERIAL_SHORT=");
        if (satir.startsWith(anahtar))
            return QString::fromLatin1(satir.mid(anahtar.size()));
    }
    return std::nullopt;
}

std::optional<QByteArray> macCoz(const QString &metin)
{
    const QStringList parcalar = metin.trimmed().split(QLatin1Char(':'));
    if (parcalar.size() != 6)
        return std::nullopt;
    QByteArray bayt;
    for (const QString &p : parcalar) {
        bool tamam = false;
        const uint v = p.toUInt(&tamam, 16);
        if (!tamam || p.size() != 2 || v > 0xff)
            return std::nullopt;
        bayt.append(static_cast<char>(v));
    }
    return bayt;
}

} // namespace

QString DiskSeriNoAl(const QString &kok)
{
    const QString blok = kok + QLatin1String("/sys/block");
    QDir dizin(blok);
    if (!dizin.exists() || !dizin.isReadable())
        throw std::runtime_error("Disk bilgisi okunamadı.");
    QStringList adlar = dizin.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    std::sort(adlar.begin(), adlar.end(), adOnce);
    for (const QString &ad : adlar) {
        const QString yol = blok + QLatin1Char('/') + ad;
        if (sanalBlokAygiti(ad, QFileInfo(yol)))
            continue;
        if (const auto cikarilabilir = dosyaOku(yol + QLatin1String("/removable"));
            cikarilabilir && satirSonunuAt(*cikarilabilir).trimmed() == QLatin1String("1"))
            continue;
        // The first physical disk decides, even when it has no serial.
        std::optional<QString> seri;
        for (const char *kaynak : {"/device/serial", "/serial"}) {
            if (const auto v = dosyaOku(yol + QLatin1String(kaynak))) {
                seri = satirSonunuAt(*v);
                break;
            }
        }
        if (!seri)
            seri = udevSeri(kok, ad);
        if (!seri) {
            if (const auto sayfa = dosyaOku(yol + QLatin1String("/device/vpd_pg80")))
                seri = vpdSeri(*sayfa);
        }
        return seri.value_or(QString()).toUpper();
    }
    return {};
}

QString MacAdresiSec(const QList<std::optional<QByteArray>> &adresler)
{
    static const QString sifir = QStringLiteral("00-00-00-00-00-00");
    QString metin;
    qsizetype i = 0;
    do {
        if (i >= adresler.size())
            break;
        if (const auto &a = adresler[i]; a && a->size() == 6)
            metin = QString::fromLatin1(a->toHex('-').toUpper());
        ++i;
    } while (i < adresler.size() && metin == sifir);
    return metin;
}

QString MacAdresiAl(const QString &kok)
{
    const QString net = kok + QLatin1String("/sys/class/net");
    QStringList adlar = QDir(net).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    std::sort(adlar.begin(), adlar.end(), adOnce);
    std::vector<std::pair<bool, std::optional<QByteArray>>> adaptorler; // (virtual, address)
    for (const QString &ad : adlar) {
        const QString yol = net + QLatin1Char('/') + ad;
        if (ad == QLatin1String("lo"))
            continue;
        if (const auto tur = dosyaOku(yol + QLatin1String("/type"));
            tur && satirSonunuAt(*tur).trimmed() == QLatin1String("772"))
            continue;
        const auto ham = dosyaOku(yol + QLatin1String("/address"));
        std::optional<QByteArray> adres;
        if (ham) {
            adres = macCoz(satirSonunuAt(*ham));
            if (!adres)
                continue; // not an Ethernet-style adapter
        }
        const bool sanal = !QFileInfo::exists(yol + QLatin1String("/device"));
        adaptorler.emplace_back(sanal, adres);
    }
    std::stable_sort(adaptorler.begin(), adaptorler.end(),
                     [](const auto &a, const auto &b) { return !a.first && b.first; });
    QList<std::optional<QByteArray>> sirali;
    for (const auto &a : adaptorler)
        sirali.append(a.second);
    return MacAdresiSec(sirali);
}

QString BilgisayarIdOlustur(const std::optional<QString> &diskSeri, const std::optional<QString> &mac)
{
    QString id = diskSeri ? kirp(*diskSeri) : QString();
    if (id.isEmpty())
        id = mac ? kirp(*mac) : QString();
    id.remove(QLatin1Char(' '));
    if (id == QLatin1String("K71WQP4R918046M"))
        id = QStringLiteral("867290358629");
    return id;
}

QString BilgisayarIdAl(const QString &kok)
{
    std::optional<QString> disk;
    try {
        disk = DiskSeriNoAl(kok);
    } catch (const std::exception &) {
    }
    std::optional<QString> mac;
    if (!disk || kirp(*disk).isEmpty())
        mac = MacAdresiAl(kok);
    return BilgisayarIdOlustur(disk, mac);
}

QString AdSinirla(const QString &ad)
{
    return ad.size() > 15 ? QString() : ad;
}

QString BilgisayarAdiAl()
{
    // The system's computer name is the short host name, without the domain.
    const QString tam = QHostInfo::localHostName();
    return AdSinirla(tam.section(QLatin1Char('.'), 0, 0));
}

QString KullaniciAdiAl()
{
    long boy = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> tampon(boy > 0 ? static_cast<size_t>(boy) : 16384);
    passwd kayit{};
    passwd *sonuc = nullptr;
    if (getpwuid_r(geteuid(), &kayit, tampon.data(), tampon.size(), &sonuc) != 0 || !sonuc)
        return {};
    return AdSinirla(QString::fromLocal8Bit(sonuc->pw_name));
}

QString YerelIpSec(const QList<QHostAddress> &adresler)
{
    const QHostAddress *ilk = nullptr;
    for (const QHostAddress &a : adresler) {
        if (a.protocol() != QAbstractSocket::IPv4Protocol)
            continue;
        if (!a.isLoopback())
            return a.toString();
        if (!ilk)
            ilk = &a;
    }
    return ilk ? ilk->toString() : QStringLiteral("127.0.0.1");
}

QString YerelIpAl()
{
    const QHostInfo bilgi = QHostInfo::fromName(QHostInfo::localHostName());
    return YerelIpSec(bilgi.error() == QHostInfo::NoError ? bilgi.addresses() : QList<QHostAddress>{});
}
