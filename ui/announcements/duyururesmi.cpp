#include "ui/announcements/duyururesmi.h"

#include "server/data/mobilstokunit.h"
#include "server/data/wireobject.h"
#include "server/data/wiretext.h"

#include <QBuffer>
#include <QImageReader>

namespace zi::ui {

namespace {

bool SinirlarIcinde(const QSize &boyut)
{
    return boyut.isValid() && !boyut.isEmpty() && boyut.width() <= kDuyuruEnUzunKenar &&
           boyut.height() <= kDuyuruEnUzunKenar &&
           qint64(boyut.width()) * boyut.height() <= kDuyuruEnCokPiksel;
}

} // namespace

DuyuruResmiHatasi::DuyuruResmiHatasi()
    : std::runtime_error("Duyuru resmi okunamadı: resim metni onaltılık sayılardan oluşmuyor.")
{}

QByteArray HexAkisaCevir(const WireText &metin)
{
    try {
        return HexResimOku(metin);
    } catch (const WireError &) {
        throw DuyuruResmiHatasi();
    }
}

std::optional<QImage> DuyuruResmiOku(const QByteArray &veri, const char *bicim)
{
    if (veri.isEmpty())
        return std::nullopt;
    QBuffer tampon;
    tampon.setData(veri);
    tampon.open(QIODevice::ReadOnly);
    QImageReader okuyucu(&tampon, bicim ? QByteArray(bicim) : QByteArray());
    if (bicim) {
        okuyucu.setAutoDetectImageFormat(false);
        okuyucu.setDecideFormatFromContent(false);
    }
    if (!SinirlarIcinde(okuyucu.size()))
        return std::nullopt;
    QImage resim;
    if (!okuyucu.read(&resim) || resim.isNull() || !SinirlarIcinde(resim.size()))
        return std::nullopt;
    return resim;
}

QByteArray HucreResmi(const QByteArray &veri, const QSize &hucre)
{
    std::optional<QImage> resim = DuyuruResmiOku(veri, nullptr);
    if (!resim)
        return {};
    if (resim->width() <= hucre.width() && resim->height() <= hucre.height())
        return veri;
    const QImage kucuk = resim->scaled(hucre, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QByteArray bayt;
    QBuffer tampon(&bayt);
    tampon.open(QIODevice::WriteOnly);
    const bool saydam = kucuk.hasAlphaChannel();
    if (!kucuk.save(&tampon, saydam ? "PNG" : "JPEG", saydam ? -1 : 90))
        return {};
    return bayt;
}

} // namespace zi::ui
