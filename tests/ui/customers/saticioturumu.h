#pragma once
// What the tests of the seller's people's screens share: a stand-in with the demo data, a connection to it,
// the login record a demo user's machine gets, and every prompt answered and written down.
//
//     SaticiOturumu o;                              // prompts answered from here on
//     o.baglan(*standin);                           // the suite's stand-in (tests/standin/fixture)
//     TSonucBilgisi bilgi = o.giris(kMachineManager);
//     o.diyalogYaniti = [](QDialog &d) { ...; return int(QDialog::Accepted); };
#include "platform/transport/connection.h"
#include "server/client/servermethods.h"
#include "server/data/baglantiu.h"
#include "server/shared/baglantiac.h"
#include "server/shared/istem.h"
#include "tests/standin/fixture/standinprocess.h"

#include <QDialog>
#include <QProcess>
#include <QTcpServer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace zi::test {

// A port on which nothing listens.
inline quint16 KapaliPort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost);
    const quint16 p = s.serverPort();
    s.close();
    return p;
}

// The demo data set with a small catalogue, started for a test suite (`ek` adds arguments); null, with the
// failure reported, when it does not start.
inline std::unique_ptr<StandinProcess> DemoStandin(const QStringList &ek = {})
{
    auto s = std::make_unique<StandinProcess>(
        QStringList{QStringLiteral("--demo"), QStringLiteral("--stock-count"), QStringLiteral("50")} + ek);
    if (!s->start()) {
        ADD_FAILURE() << s->errorString().toStdString();
        return nullptr;
    }
    return s;
}

// The text of a PDF as poppler's pdftotext reads it; empty when it cannot.
inline QString PdfMetni(const QString &yol)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), yol, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Whether poppler's pdfinfo takes the file for a PDF.
inline bool PdfGecerli(const QString &yol)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {yol});
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

class SaticiOturumu
{
public:
    SaticiOturumu() = default;
    SaticiOturumu(const SaticiOturumu &) = delete;
    SaticiOturumu &operator=(const SaticiOturumu &) = delete;

    // Points the connection at a stand-in that the test suite started.
    void baglan(const StandinProcess &s)
    {
        bag.setParam(QStringLiteral("HostName"), s.host());
        bag.setParam(QStringLiteral("Port"), QString::number(s.port()));
    }

    // The server's login record for a registered machine, as the login leaves it.
    TSonucBilgisi giris(const char *makine)
    {
        TSonucBilgisi b;
        auto klon = bag.clone();
        klon->open();
        {
            TServerMethods1Client c(*klon);
            b.Kopyala(*c.BuyukGetir(QString::fromLatin1(makine)));
        }
        klon->close();
        return b;
    }

    // One call of the client outside the screens, for what the server holds.
    void cagir(const std::function<void(TServerMethods1Client &)> &is)
    {
        auto klon = bag.clone();
        klon->open();
        {
            TServerMethods1Client c(*klon);
            is(c);
        }
        klon->close();
    }

    void erisilemez() { bag.setParam(QStringLiteral("Port"), QString::number(KapaliPort())); }

    // Message boxes of the screens (MesajGoster), then the plain boxes (connection tries, error texts).
    QList<Istem> mesajlar() const { return sec(Istem::Tur::Mesaj); }
    QList<Istem> duzMesajlar() const { return sec(Istem::Tur::DuzMesaj); }
    QStringList diyaloglar; // object names of the modal dialogs, in order

    std::function<int(QDialog &)> diyalogYaniti = [](QDialog &) { return int(QDialog::Rejected); };
    std::function<int(const Istem &)> mesajYaniti = [](const Istem &) { return int(TModalResult::mrOk); };

    zi::rpc::Connection bag;
    QList<Istem> istemler;

private:
    QList<Istem> sec(Istem::Tur tur) const
    {
        QList<Istem> l;
        for (const Istem &i : istemler) {
            if (i.tur == tur)
                l << i;
        }
        return l;
    }

    BaglantiBeklemesiKapsami m_bekleme{0};
    IstemYanitlayiciKapsami m_yanitlayici{[this](const Istem &i) -> int {
        if (i.tur == Istem::Tur::Diyalog) {
            diyaloglar << i.diyalog->objectName();
            return diyalogYaniti(*i.diyalog);
        }
        istemler << i;
        return mesajYaniti(i);
    }};
};

} // namespace zi::test

// Test failures print texts as texts.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
