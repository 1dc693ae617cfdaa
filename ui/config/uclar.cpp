#include "ui/config/uclar.h"

#include "ui/config/sabitler.h"

#include <QMutex>
#include <QMutexLocker>

namespace zi::config {
namespace {

QMutex &kilit()
{
    static QMutex m;
    return m;
}

UcNoktalar &gecerli()
{
    static UcNoktalar u = VarsayilanUclar();
    return u;
}

QUrl httpAdresi(const QString &host, quint16 port, const QString &yol)
{
    QUrl u;
    u.setScheme(QStringLiteral("http"));
    u.setHost(host);
    if (port != 80)
        u.setPort(port);
    u.setPath(yol.isEmpty() ? QStringLiteral("/") : yol);
    return u;
}

} // namespace

UcNoktalar VarsayilanUclar()
{
    return UcNoktalar{
        QString::fromUtf8(sabit::SaticiHost),  sabit::SaticiPort,  sabit::WebPort,
        QString::fromUtf8(sabit::IndirmeHost), sabit::IndirmePort, QString::fromUtf8(sabit::PartnerHost)};
}

UcNoktalar Uclar()
{
    QMutexLocker l(&kilit());
    return gecerli();
}

QString SaticiHost()
{
    return Uclar().saticiHost;
}
quint16 SaticiPort()
{
    return Uclar().saticiPort;
}
QString PartnerHost()
{
    return Uclar().partnerHost;
}

QUrl WebAdresi(const QString &yol)
{
    const UcNoktalar u = Uclar();
    return httpAdresi(u.saticiHost, u.webPort, yol);
}

QUrl IndirmeAdresi(const QString &yol)
{
    const UcNoktalar u = Uclar();
    return httpAdresi(u.indirmeHost, u.indirmePort, yol);
}

QUrl PartnerAdresi()
{
    return httpAdresi(PartnerHost(), 80, QStringLiteral("/"));
}

int ProgramSurumu()
{
    return sabit::ProgramSurumu;
}

void UclariDegistir(const UcNoktalar &yeni)
{
    QMutexLocker l(&kilit());
    gecerli() = yeni;
}

void UclariSifirla()
{
    UclariDegistir(VarsayilanUclar());
}

} // namespace zi::config
