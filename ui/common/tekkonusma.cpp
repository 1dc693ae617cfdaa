#include "ui/common/tekkonusma.h"

#include "platform/transport/connection.h"
#include "server/shared/arkaplan.h"
#include "server/shared/istem.h"

namespace zi::ui {

void TekAcilistaKonus(const zi::rpc::Connection &sablon,
                      const std::function<void(TServerMethods1Client &)> &is)
{
    std::unique_ptr<zi::rpc::Connection> klon = sablon.clone();
    GirdiTutarakCalistir([&] {
        // The client goes before the clone closes, on every path: what it handed out is freed with it.
        struct Kapatici
        {
            zi::rpc::Connection &baglanti;
            ~Kapatici() { baglanti.close(); }
        } kapatici{*klon};
        klon->open();
        TServerMethods1Client istemci(*klon);
        is(istemci);
    });
}

zi::dataset::Table OkuyucuKopyasi(const TDBXReader *okuyucu)
{
    return okuyucu ? okuyucu->table().clone() : zi::dataset::Table();
}

void HataGoster(std::exception_ptr hata)
{
    MesajGoster(HataMetni(hata), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK}, TMsgDlgBtn::mbOK);
}

} // namespace zi::ui
