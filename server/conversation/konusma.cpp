#include "server/conversation/konusma.h"

#include "platform/transport/connection.h"
#include "server/data/baglantiu.h"
#include "server/shared/arkaplan.h"
#include "server/shared/baglantiac.h"

bool Konus(const zi::rpc::Connection &sablon, BaglantiUyarisi uyari,
           const std::function<void(TServerMethods1Client &istemci)> &is)
{
    // The clone is made here, before any wait, from settings that only the GUI thread changes (at start-up).
    std::unique_ptr<zi::rpc::Connection> klon = sablon.clone();
    bool baglandi = false;
    GirdiTutarakCalistir([&] {
        if (!BaglantiAc(*klon, static_cast<int>(uyari)))
            return;
        baglandi = true;
        // The client goes before the clone closes, on every path: what it handed out is freed with it.
        struct Kapatici
        {
            zi::rpc::Connection &baglanti;
            ~Kapatici() { baglanti.close(); }
        } kapatici{*klon};
        TServerMethods1Client istemci(*klon);
        is(istemci);
    });
    return baglandi;
}

std::unique_ptr<TSonucBilgisi> Kopya(const TSonucBilgisi &bilgi)
{
    auto kopya = std::make_unique<TSonucBilgisi>();
    kopya->Kopyala(bilgi);
    return kopya;
}
