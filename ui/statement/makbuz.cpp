#include "ui/statement/makbuz.h"

#include "platform/transport/results.h"

#include <QDesktopServices>
#include <QSaveFile>
#include <QUrl>

namespace zi::ui {

namespace {

std::function<bool(const QString &)> &Acici()
{
    static std::function<bool(const QString &)> a;
    return a;
}

} // namespace

std::optional<QByteArray> MakbuzOku(zi::rpc::ByteStream &akis, std::int64_t boy)
{
    if (boy == 0)
        return std::nullopt;
    akis.seek(0);
    QByteArray bellek;
    char tampon[1024];
    for (;;) {
        const std::int64_t okunan = akis.read(tampon, sizeof tampon);
        if (okunan > 0)
            bellek.append(tampon, static_cast<qsizetype>(okunan));
        if (okunan < static_cast<std::int64_t>(sizeof tampon))
            break;
    }
    if (bellek.size() != boy)
        return std::nullopt;
    return bellek;
}

bool MakbuzYaz(const QByteArray &baytlar, const QString &yol, QString *hata)
{
    QSaveFile dosya(yol);
    if (!dosya.open(QIODevice::WriteOnly) || dosya.write(baytlar) != baytlar.size() || !dosya.commit()) {
        if (hata)
            *hata = dosya.errorString();
        return false;
    }
    return true;
}

QString MakbuzYolu(const QString &klasor, int sirano)
{
    return klasor + QStringLiteral("/sanalposodeme") + QString::number(sirano) + QStringLiteral(".pdf");
}

bool BelgeAc(const QString &yol)
{
    if (Acici())
        return Acici()(yol);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(yol));
}

BelgeAciciKapsami::BelgeAciciKapsami(std::function<bool(const QString &)> yeni)
    : m_onceki(std::move(Acici()))
{
    Acici() = std::move(yeni);
}

BelgeAciciKapsami::~BelgeAciciKapsami()
{
    Acici() = std::move(m_onceki);
}

} // namespace zi::ui
