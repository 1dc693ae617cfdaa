#pragma once
// A stand-in for a test, with the main window's connection pointed at it and a login record as the login
// leaves it, and calls of the test's own to read what the server holds:
//
//     zi::test::StandinOturumu o;                           // a stand-in of its own with the demo data
//     ASSERT_TRUE(o.baslat()) << o.hata();
//     o.girisYap(standin::demo::kMachineManager);           // the record the server keeps for that machine
//     Tbakiyesiparisler d(&pencere, o.baglam());
//     ... o.sor([&](TServerMethods1Client &c) { ... });     // off the screens' paths
//
// A test suite that shares one stand-in hands it in instead (StandinOturumu o(*paylasilan)). Prompts are
// not this class's business: see IstemKaydi.
#include "platform/dataset/table.h"
#include "platform/transport/connection.h"
#include "server/client/servermethods.h"
#include "server/data/baglantiu.h"
#include "tests/standin/fixture/standinprocess.h"
#include "tests/support/closedport.h"
#include "ui/common/baglam.h"

#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

namespace zi::test {

class StandinOturumu
{
public:
    explicit StandinOturumu(QStringList argumanlar = {QStringLiteral("--demo")})
        : m_kendi(std::make_unique<StandinProcess>(std::move(argumanlar)))
        , m_standin(m_kendi.get())
    {}
    explicit StandinOturumu(StandinProcess &paylasilan)
        : m_standin(&paylasilan)
    {}
    StandinOturumu(const StandinOturumu &) = delete;
    StandinOturumu &operator=(const StandinOturumu &) = delete;

    // Starts the stand-in (unless it is shared) and points the connection at it; false with hata(). A
    // stand-in that builds a large catalogue first is given longer than the default.
    bool baslat(int sureMs = 30000)
    {
        if (m_kendi && !m_kendi->isRunning() && !m_kendi->start(sureMs))
            return false;
        bagc.setParam(QStringLiteral("HostName"), m_standin->host());
        bagc.setParam(QStringLiteral("Port"), QString::number(m_standin->port()));
        return true;
    }
    QString hata() const { return m_standin->errorString(); }
    StandinProcess &standin() { return *m_standin; }

    // The login record the server keeps for a registered machine, as the login leaves it.
    TSonucBilgisi Giris(const char *makine)
    {
        TSonucBilgisi b;
        sor([&](TServerMethods1Client &c) { b.Kopyala(*c.BuyukGetir(QString::fromLatin1(makine))); });
        return b;
    }
    void girisYap(const char *makine) { sbilgi.Kopyala(Giris(makine)); }

    // One conversation outside the screens, on a clone opened once; throws what the call throws.
    void sor(const std::function<void(TServerMethods1Client &)> &is)
    {
        std::unique_ptr<zi::rpc::Connection> klon = bagc.clone();
        klon->open();
        {
            TServerMethods1Client c(*klon);
            is(c);
        }
        klon->close();
    }
    // The rows of a reader a call returns, copied before the client frees it.
    zi::dataset::Table tablo(const std::function<TDBXReader *(TServerMethods1Client &)> &cagri)
    {
        zi::dataset::Table t;
        sor([&](TServerMethods1Client &c) {
            if (const TDBXReader *r = cagri(c))
                t = r->table().clone();
        });
        return t;
    }

    // Points the connection at a port on which nothing listens.
    void erisilemez() { bagc.setParam(QStringLiteral("Port"), QString::number(closedPort())); }

    // What a screen's dialog is given.
    zi::ui::Baglam baglam() { return {&bagc, &sbilgi}; }

    zi::rpc::Connection bagc;
    TSonucBilgisi sbilgi;

private:
    std::unique_ptr<StandinProcess> m_kendi;
    StandinProcess *m_standin;
};

// The first row of `t` whose `alan` equals `deger`; -1 for none.
inline int SatirBul(const zi::dataset::Table &t, QStringView alan, const QVariant &deger)
{
    const int c = t.columnIndex(alan);
    for (int r = 0; c >= 0 && r < t.rowCount(); ++r) {
        if (t.value(r, c) == deger)
            return r;
    }
    return -1;
}

} // namespace zi::test
