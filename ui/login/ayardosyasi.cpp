#include "ui/login/ayardosyasi.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringDecoder>
#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace zi::ui {

namespace {

const QString kBolum = QStringLiteral("kullanici");
const QString kIsim = QStringLiteral("isim");
const QString kSifre = QStringLiteral("sifre");
const QString kHatirla = QStringLiteral("hatırla");

bool AdEsit(const QString &a, const QString &b)
{
    // Windows compares profile names without case; only ASCII letters are folded there, and the names
    // this file holds differ in more than a non-ASCII letter's case.
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool KontrolKarakteriVar(const QString &s)
{
    for (QChar c : s) {
        if (c.unicode() < 0x20 && c != QLatin1Char('\t'))
            return true;
        if (c.unicode() == 0x7f)
            return true;
    }
    return false;
}

bool Bosluk(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

QString Kirp(const QString &s)
{
    qsizetype bas = 0;
    qsizetype son = s.size();
    while (bas < son && Bosluk(s.at(bas)))
        ++bas;
    while (son > bas && Bosluk(s.at(son - 1)))
        --son;
    return s.mid(bas, son - bas);
}

bool GecerliAd(const QString &ad)
{
    if (ad.isEmpty() || ad != Kirp(ad) || KontrolKarakteriVar(ad))
        return false;
    const QChar ilk = ad.front();
    return !ad.contains(QLatin1Char('=')) && !ad.contains(QLatin1Char('[')) &&
           !ad.contains(QLatin1Char(']')) && ilk != QLatin1Char(';') && ilk != QLatin1Char('#') &&
           ilk != QLatin1Char('"');
}

bool TamSayiOku(const QString &metin, qlonglong *sayi)
{
    static const QRegularExpression kBicim(QStringLiteral("^[+-]?[0-9]{1,18}$"));
    if (!kBicim.match(metin).hasMatch())
        return false;
    bool tamam = false;
    *sayi = metin.toLongLong(&tamam);
    return tamam;
}

QString SistemHatasi(int kod)
{
    return QString::fromStdString(std::generic_category().message(kod));
}

// Replaces the file at `yol` whole with `metin`, through a new file beside it that is renamed over it.
// The new file is created readable and writable by its owner alone, by the very call that creates it:
// the password is in it in plain text, and a file that is opened once while its mode still lets others
// in stays readable through that descriptor whatever its mode becomes later. Unnamed temporary files,
// which would hide it until it is complete, are not offered by every file system (network home folders
// among them), so none is relied on.
bool GizliDegistir(const QString &yol, const QByteArray &metin, QString *neden)
{
    const QFileInfo bilgi(yol);
    // A link stays a link: the file it points to is the one replaced.
    const QByteArray hedef = QFile::encodeName(bilgi.isSymLink() ? bilgi.symLinkTarget() : yol);
    QByteArray gecici;
    int fd = -1;
    for (int deneme = 0; fd < 0 && deneme < 16; ++deneme) {
        gecici = hedef + ".yeni-" + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        fd = ::open(gecici.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        *neden = SistemHatasi(errno);
        return false;
    }
    int hata = 0;
    for (qsizetype yazilan = 0; yazilan < metin.size() && hata == 0;) {
        const ssize_t n = ::write(fd, metin.constData() + yazilan, size_t(metin.size() - yazilan));
        if (n > 0)
            yazilan += n;
        else if (n < 0 && errno != EINTR)
            hata = errno;
    }
    // Flushed before the rename, so that a crash never leaves an empty file in place of the old one.
    if (hata == 0 && ::fsync(fd) != 0)
        hata = errno;
    if (::close(fd) != 0 && hata == 0 && errno != EINTR)
        hata = errno;
    if (hata == 0 && ::rename(gecici.constData(), hedef.constData()) != 0)
        hata = errno;
    if (hata != 0) {
        ::unlink(gecici.constData());
        *neden = SistemHatasi(hata);
        return false;
    }
    return true;
}

} // namespace

IniBelgesi::Bolum *IniBelgesi::BolumBul(const QString &ad)
{
    for (Bolum &b : m_bolumler) {
        if (AdEsit(b.ad, ad))
            return &b;
    }
    return nullptr;
}

const IniBelgesi::Bolum *IniBelgesi::BolumBul(const QString &ad) const
{
    return const_cast<IniBelgesi *>(this)->BolumBul(ad);
}

std::optional<IniBelgesi> IniBelgesi::Coz(QByteArrayView veri, QString *hata)
{
    auto hataVer = [hata](const QString &neden) -> std::optional<IniBelgesi> {
        if (hata)
            *hata = neden;
        return std::nullopt;
    };
    if (veri.size() > kEnBuyukBoy)
        return hataVer(QStringLiteral("Ayar dosyası çok büyük (%1 bayt)").arg(veri.size()));
    if (veri.startsWith("\xEF\xBB\xBF"))
        veri = veri.sliced(3);

    QStringDecoder cevirici(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString metin = cevirici.decode(veri);
    if (cevirici.hasError())
        return hataVer(QStringLiteral("Ayar dosyası UTF-8 değil"));

    IniBelgesi belge;
    Bolum *gecerli = nullptr;
    const QList<QStringView> satirlar = QStringView(metin).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < satirlar.size(); ++i) {
        QString satir = satirlar.at(i).toString();
        if (satir.endsWith(QLatin1Char('\r')))
            satir.chop(1);
        const QString no = QString::number(i + 1);
        if (KontrolKarakteriVar(satir))
            return hataVer(QStringLiteral("Ayar dosyası, satır %1: kontrol karakteri").arg(no));
        const QString kirpik = Kirp(satir);
        if (kirpik.isEmpty() || kirpik.startsWith(QLatin1Char(';')) || kirpik.startsWith(QLatin1Char('#')))
            continue;
        if (kirpik.startsWith(QLatin1Char('['))) {
            if (!kirpik.endsWith(QLatin1Char(']')))
                return hataVer(QStringLiteral("Ayar dosyası, satır %1: bölüm adı ']' ile bitmiyor").arg(no));
            const QString ad = Kirp(kirpik.mid(1, kirpik.size() - 2));
            if (!GecerliAd(ad))
                return hataVer(QStringLiteral("Ayar dosyası, satır %1: geçersiz bölüm adı").arg(no));
            if (belge.BolumBul(ad))
                return hataVer(QStringLiteral("Ayar dosyası, satır %1: bölüm tekrar ediyor").arg(no));
            belge.m_bolumler.append(Bolum{ad, {}});
            gecerli = &belge.m_bolumler.last();
            continue;
        }
        const qsizetype esit = kirpik.indexOf(QLatin1Char('='));
        if (esit < 0)
            return hataVer(QStringLiteral("Ayar dosyası, satır %1: '=' yok").arg(no));
        if (!gecerli)
            return hataVer(QStringLiteral("Ayar dosyası, satır %1: bölüm dışında değer").arg(no));
        const QString anahtar = Kirp(kirpik.left(esit));
        if (!GecerliAd(anahtar))
            return hataVer(QStringLiteral("Ayar dosyası, satır %1: geçersiz anahtar").arg(no));
        for (const Satir &s : std::as_const(gecerli->satirlar)) {
            if (AdEsit(s.anahtar, anahtar))
                return hataVer(QStringLiteral("Ayar dosyası, satır %1: anahtar tekrar ediyor").arg(no));
        }
        QString deger = Kirp(kirpik.mid(esit + 1));
        if (deger.size() >= 2 && deger.startsWith(QLatin1Char('"')) && deger.endsWith(QLatin1Char('"')))
            deger = deger.mid(1, deger.size() - 2);
        gecerli->satirlar.append(Satir{anahtar, deger});
    }
    return belge;
}

std::optional<QString> IniBelgesi::Deger(const QString &bolum, const QString &anahtar) const
{
    const Bolum *b = BolumBul(bolum);
    if (!b)
        return std::nullopt;
    for (const Satir &s : b->satirlar) {
        if (AdEsit(s.anahtar, anahtar))
            return s.deger;
    }
    return std::nullopt;
}

bool IniBelgesi::DegerAyarla(const QString &bolum, const QString &anahtar, const QString &deger)
{
    if (!GecerliAd(bolum) || !GecerliAd(anahtar) || KontrolKarakteriVar(deger))
        return false;
    Bolum *b = BolumBul(bolum);
    if (!b) {
        m_bolumler.append(Bolum{bolum, {}});
        b = &m_bolumler.last();
    }
    for (Satir &s : b->satirlar) {
        if (AdEsit(s.anahtar, anahtar)) {
            s.deger = deger;
            return true;
        }
    }
    b->satirlar.append(Satir{anahtar, deger});
    return true;
}

QByteArray IniBelgesi::Yaz() const
{
    QString metin;
    for (const Bolum &b : m_bolumler) {
        if (!metin.isEmpty())
            metin += QLatin1String("\r\n");
        metin += QLatin1Char('[') + b.ad + QLatin1String("]\r\n");
        for (const Satir &s : b.satirlar) {
            // Quotes keep outer blanks, and a value that is itself quoted, through the reader's trimming.
            const bool tirnak =
                s.deger != Kirp(s.deger) || (s.deger.size() >= 2 && s.deger.startsWith(QLatin1Char('"')) &&
                                             s.deger.endsWith(QLatin1Char('"')));
            metin += s.anahtar + QLatin1Char('=');
            metin += tirnak ? QLatin1Char('"') + s.deger + QLatin1Char('"') : s.deger;
            metin += QLatin1String("\r\n");
        }
    }
    return metin.toUtf8();
}

KullaniciAyari KullaniciAyariOku(const QString &yol, bool *varmi)
{
    KullaniciAyari ayar;
    QFile dosya(yol);
    const bool var = dosya.exists();
    if (varmi)
        *varmi = var;
    if (!var || !dosya.open(QIODevice::ReadOnly))
        return ayar;
    // One byte more than allowed is enough to tell a file that is too large.
    const QByteArray veri = dosya.read(IniBelgesi::kEnBuyukBoy + 1);
    const std::optional<IniBelgesi> belge = IniBelgesi::Coz(veri);
    if (!belge)
        return ayar;
    if (const auto hatirla = belge->Deger(kBolum, kHatirla)) {
        qlonglong sayi = 0;
        if (TamSayiOku(*hatirla, &sayi))
            ayar.hatirla = sayi != 0;
    }
    ayar.isim = belge->Deger(kBolum, kIsim).value_or(QString());
    ayar.sifre = belge->Deger(kBolum, kSifre).value_or(QString());
    return ayar;
}

bool KullaniciAyariYaz(const QString &yol, const KullaniciAyari &ayar, QString *hata)
{
    auto hataVer = [&](const QString &neden) {
        if (hata)
            *hata = QStringLiteral("\"%1\" ayar dosyasına yazılamıyor: %2").arg(yol, neden);
        return false;
    };

    IniBelgesi belge = [&] {
        QFile eski(yol);
        if (eski.open(QIODevice::ReadOnly)) {
            if (auto okunan = IniBelgesi::Coz(eski.read(IniBelgesi::kEnBuyukBoy + 1)))
                return *okunan;
        }
        return IniBelgesi();
    }();
    if (!belge.DegerAyarla(kBolum, kIsim, ayar.isim) || !belge.DegerAyarla(kBolum, kSifre, ayar.sifre) ||
        !belge.DegerAyarla(kBolum, kHatirla, ayar.hatirla ? QStringLiteral("1") : QStringLiteral("0")))
        return hataVer(QStringLiteral("değerde kontrol karakteri var"));

    QString neden;
    if (!GizliDegistir(yol, belge.Yaz(), &neden))
        return hataVer(neden);
    return true;
}

} // namespace zi::ui
