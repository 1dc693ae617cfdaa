#pragma once
// Where the client finds the seller, the download host and the partner site.
//
// The values are the build's constants (sabitler.h). Tests run the stand-in on free ports, so they may
// replace the endpoints in-process with UclariDegistir before the screens read them; the program itself
// never calls it.
#include <QString>
#include <QUrl>

namespace zi::config {

struct UcNoktalar
{
    QString saticiHost;  // order server and the seller's web host
    quint16 saticiPort;  // order server (remote-method protocol)
    quint16 webPort;     // seller's web host (pictures, pages)
    QString indirmeHost; // download host of the setup program
    quint16 indirmePort;
    QString partnerHost; // partner site of the general menu
};

// The build's constants.
UcNoktalar VarsayilanUclar();

// The endpoints in force: the build's constants unless a test replaced them. Thread-safe.
UcNoktalar Uclar();

QString SaticiHost();
quint16 SaticiPort();
QString PartnerHost();

// "http://<seller host>[:<web port>]<yol>" on the seller's web host; `yol` starts with "/".
QUrl WebAdresi(const QString &yol);
// "http://<download host>[:<port>]<yol>" on the download host.
QUrl IndirmeAdresi(const QString &yol);
// "http://<partner host>/".
QUrl PartnerAdresi();

int ProgramSurumu();

// Test seam: replaces the endpoints for the rest of the process (or until called again).
void UclariDegistir(const UcNoktalar &yeni);
// Test seam: the build's constants again.
void UclariSifirla();

} // namespace zi::config
