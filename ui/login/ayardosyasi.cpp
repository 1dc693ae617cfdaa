#include "ui/login/ayardosyasi.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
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

// Replaces the file at `yol` whole with `metin` followed by what is left to read of `kuyruk` (when given),
// through a new file beside it that is renamed over it. The new file is created readable and writable by
// its owner alone, by the very call that creates it: the password is in it in plain text, and a file that
// is opened once while its mode still lets others in stays readable through that descriptor whatever its
// mode becomes later. Unnamed temporary files, which would hide it until it is complete, are not offered by
// every file system (network home folders among them), so none is relied on.
bool GizliDegistir(const QString &yol, const QByteArray &metin, QIODevice *kuyruk, QString *neden)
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
    auto hepsiniYaz = [fd, &hata](const QByteArray &parca) {
        for (qsizetype yazilan = 0; yazilan < parca.size() && hata == 0;) {
            const ssize_t n = ::write(fd, parca.constData() + yazilan, size_t(parca.size() - yazilan));
            if (n > 0)
                yazilan += n;
            else if (n < 0 && errno != EINTR)
                hata = errno;
        }
    };
    hepsiniYaz(metin);
    while (kuyruk && hata == 0 && !kuyruk->atEnd()) {
        const QByteArray parca = kuyruk->read(IniBelgesi::kEnBuyukBoy);
        if (parca.isEmpty()) {
            hata = EIO; // the old file ended early or could not be read: the new one would lack its end
            break;
        }
        hepsiniYaz(parca);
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

QString DegerMetni(const QString &deger)
{
    // Quotes keep outer blanks, and a value that is itself quoted, through the reader's trimming.
    const bool tirnak = deger != Kirp(deger) || (deger.size() >= 2 && deger.startsWith(QLatin1Char('"')) &&
                                                 deger.endsWith(QLatin1Char('"')));
    return tirnak ? QLatin1Char('"') + deger + QLatin1Char('"') : deger;
}

bool BosYaDaYorum(const QString &kirpik)
{
    return kirpik.isEmpty() || kirpik.startsWith(QLatin1Char(';')) || kirpik.startsWith(QLatin1Char('#'));
}

} // namespace

IniBelgesi::Satir IniBelgesi::SatirOku(QByteArray ham, QByteArray son, const QString &bolum)
{
    Satir satir;
    satir.ham = std::move(ham);
    satir.son = std::move(son);
    QStringDecoder cevirici(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString metin = cevirici.decode(satir.ham);
    const bool okunur = !cevirici.hasError() && !KontrolKarakteriVar(metin);
    const QString kirpik = Kirp(metin);
    // A section line is known by its first character even when the rest cannot be read: the lines under it
    // are then in a section of no name, never in the one before it.
    const qsizetype ilk =
        std::find_if(satir.ham.cbegin(), satir.ham.cend(), [](char c) { return c != ' ' && c != '\t'; }) -
        satir.ham.cbegin();
    if (ilk < satir.ham.size() && satir.ham.at(ilk) == '[') {
        satir.tur = Tur::Baslik;
        if (okunur && kirpik.endsWith(QLatin1Char(']'))) {
            const QString ad = Kirp(kirpik.mid(1, kirpik.size() - 2));
            if (GecerliAd(ad))
                satir.bolum = ad;
        }
        return satir;
    }
    if (!okunur || bolum.isNull())
        return satir;
    const qsizetype esit = kirpik.indexOf(QLatin1Char('='));
    if (BosYaDaYorum(kirpik) || esit < 0)
        return satir;
    const QString anahtar = Kirp(kirpik.left(esit));
    if (!GecerliAd(anahtar))
        return satir;
    QString deger = Kirp(kirpik.mid(esit + 1));
    if (deger.size() >= 2 && deger.startsWith(QLatin1Char('"')) && deger.endsWith(QLatin1Char('"')))
        deger = deger.mid(1, deger.size() - 2);
    satir.tur = Tur::Anahtar;
    satir.bolum = bolum;
    satir.anahtar = anahtar;
    satir.deger = deger;
    return satir;
}

qsizetype IniBelgesi::OkunanBoy(QByteArrayView veri)
{
    if (veri.size() <= kEnBuyukBoy)
        return veri.size();
    return veri.first(kEnBuyukBoy).lastIndexOf('\n') + 1;
}

IniBelgesi IniBelgesi::Coz(QByteArrayView veri)
{
    IniBelgesi belge;
    if (veri.startsWith("\xEF\xBB\xBF")) {
        belge.m_isaret = veri.first(3).toByteArray();
        veri = veri.sliced(3);
    }
    QString bolum; // null outside any section whose name can be read
    while (!veri.isEmpty()) {
        const qsizetype bitis = veri.indexOf('\n');
        QByteArray ham = (bitis < 0 ? veri : veri.first(bitis)).toByteArray();
        QByteArray son = bitis < 0 ? QByteArray() : QByteArray("\n");
        veri = bitis < 0 ? QByteArrayView() : veri.sliced(bitis + 1);
        // A carriage return ends a line with the line feed after it, or the text's last line on its own.
        if (ham.endsWith('\r')) {
            ham.chop(1);
            son.prepend('\r');
        }
        Satir satir = SatirOku(std::move(ham), std::move(son), bolum);
        if (satir.tur == Tur::Baslik)
            bolum = satir.bolum;
        belge.m_satirlar.append(std::move(satir));
    }
    return belge;
}

qsizetype IniBelgesi::AnahtarSatiri(const QString &bolum, const QString &anahtar) const
{
    for (qsizetype i = 0; i < m_satirlar.size(); ++i) {
        const Satir &s = m_satirlar.at(i);
        if (s.tur == Tur::Anahtar && AdEsit(s.bolum, bolum) && AdEsit(s.anahtar, anahtar))
            return i;
    }
    return -1;
}

std::optional<QString> IniBelgesi::Deger(const QString &bolum, const QString &anahtar) const
{
    const qsizetype i = AnahtarSatiri(bolum, anahtar);
    if (i < 0)
        return std::nullopt;
    return m_satirlar.at(i).deger;
}

QByteArray IniBelgesi::SatirSonu() const
{
    if (!m_satirlar.isEmpty() && m_satirlar.constFirst().son.endsWith('\n'))
        return m_satirlar.constFirst().son;
    return QByteArrayLiteral("\r\n");
}

void IniBelgesi::SatirEkle(qsizetype sira, Satir satir)
{
    const QByteArray son = SatirSonu();
    // The line before it may be the text's last, without a whole end of its own.
    if (sira > 0 && !m_satirlar.at(sira - 1).son.endsWith('\n')) {
        QByteArray &onceki = m_satirlar[sira - 1].son;
        onceki = onceki.isEmpty() ? son : onceki + '\n';
    }
    satir.son = son;
    m_satirlar.insert(sira, std::move(satir));
}

bool IniBelgesi::DegerAyarla(const QString &bolum, const QString &anahtar, const QString &deger)
{
    if (!GecerliAd(bolum) || !GecerliAd(anahtar) || KontrolKarakteriVar(deger))
        return false;
    if (const qsizetype i = AnahtarSatiri(bolum, anahtar); i >= 0) {
        Satir &s = m_satirlar[i];
        s.ham = (s.anahtar + QLatin1Char('=') + DegerMetni(deger)).toUtf8();
        s.deger = deger;
        return true;
    }
    Satir yeni;
    yeni.ham = (anahtar + QLatin1Char('=') + DegerMetni(deger)).toUtf8();
    yeni.tur = Tur::Anahtar;
    yeni.anahtar = anahtar;
    yeni.deger = deger;

    qsizetype baslik = 0;
    while (baslik < m_satirlar.size() &&
           !(m_satirlar.at(baslik).tur == Tur::Baslik && !m_satirlar.at(baslik).bolum.isNull() &&
             AdEsit(m_satirlar.at(baslik).bolum, bolum)))
        ++baslik;
    if (baslik < m_satirlar.size()) {
        yeni.bolum = m_satirlar.at(baslik).bolum;
        // After the section's last line that says something: blank lines and comments before the next
        // section stay with it.
        qsizetype sira = baslik + 1;
        for (qsizetype i = baslik + 1; i < m_satirlar.size() && m_satirlar.at(i).tur != Tur::Baslik; ++i) {
            if (m_satirlar.at(i).tur == Tur::Anahtar ||
                !BosYaDaYorum(Kirp(QString::fromUtf8(m_satirlar.at(i).ham))))
                sira = i + 1;
        }
        SatirEkle(sira, std::move(yeni));
        return true;
    }

    // A new section at the end, a blank line apart from what is before it.
    if (!m_satirlar.isEmpty() && !Kirp(QString::fromUtf8(m_satirlar.constLast().ham)).isEmpty())
        SatirEkle(m_satirlar.size(), Satir{});
    Satir baslikSatiri;
    baslikSatiri.ham = (QLatin1Char('[') + bolum + QLatin1Char(']')).toUtf8();
    baslikSatiri.tur = Tur::Baslik;
    baslikSatiri.bolum = bolum;
    SatirEkle(m_satirlar.size(), std::move(baslikSatiri));
    yeni.bolum = bolum;
    SatirEkle(m_satirlar.size(), std::move(yeni));
    return true;
}

QByteArray IniBelgesi::Yaz() const
{
    QByteArray metin = m_isaret;
    for (const Satir &s : m_satirlar)
        metin += s.ham + s.son;
    return metin;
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
    // One byte more than is read tells whether the file goes on.
    const QByteArray veri = dosya.read(IniBelgesi::kEnBuyukBoy + 1);
    const IniBelgesi belge = IniBelgesi::Coz(QByteArrayView(veri).first(IniBelgesi::OkunanBoy(veri)));
    if (const auto hatirla = belge.Deger(kBolum, kHatirla)) {
        qlonglong sayi = 0;
        if (TamSayiOku(*hatirla, &sayi))
            ayar.hatirla = sayi != 0;
    }
    ayar.isim = belge.Deger(kBolum, kIsim).value_or(QString());
    ayar.sifre = belge.Deger(kBolum, kSifre).value_or(QString());
    return ayar;
}

bool KullaniciAyariYaz(const QString &yol, const KullaniciAyari &ayar, QString *hata)
{
    auto hataVer = [&](const QString &neden) {
        if (hata)
            *hata = QStringLiteral("\"%1\" ayar dosyasına yazılamıyor: %2").arg(yol, neden);
        return false;
    };

    // The file is the one the reader sees: its part that is read is edited, what lies beyond it is copied
    // after it as it stands.
    QFile eski(yol);
    IniBelgesi belge;
    QIODevice *kuyruk = nullptr;
    if (eski.open(QIODevice::ReadOnly)) {
        const QByteArray veri = eski.read(IniBelgesi::kEnBuyukBoy + 1);
        const qsizetype boy = IniBelgesi::OkunanBoy(veri);
        belge = IniBelgesi::Coz(QByteArrayView(veri).first(boy));
        if (boy < veri.size()) {
            if (!eski.seek(boy))
                return hataVer(QStringLiteral("dosyanın sonu okunamıyor"));
            kuyruk = &eski;
        }
    }
    if (!belge.DegerAyarla(kBolum, kIsim, ayar.isim) || !belge.DegerAyarla(kBolum, kSifre, ayar.sifre) ||
        !belge.DegerAyarla(kBolum, kHatirla, ayar.hatirla ? QStringLiteral("1") : QStringLiteral("0")))
        return hataVer(QStringLiteral("değerde kontrol karakteri var"));

    QString neden;
    if (!GizliDegistir(yol, belge.Yaz(), kuyruk, &neden))
        return hataVer(neden);
    return true;
}

} // namespace zi::ui
