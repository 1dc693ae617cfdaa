#pragma once
// A conversation over one opening of the connection, for the windows that open it once and report the
// failure's own text instead of retrying (the balances dialog, the order lines window, the receipt
// download):
//
//     try {
//         TekAcilistaKonus(*bagim, [&](TServerMethods1Client &c) { tablo = kopya(*c.BakiyelerVer2(carino));
//         });
//     } catch (...) {
//         HataGoster(std::current_exception()); // the failure's own text, as an error
//     }
//
// The connection `sablon` is cloned (its settings only) and the clone is opened once, without BaglantiAc's
// tries and boxes; a failure to open, or of a call inside `is`, is thrown after the client is freed and the
// clone closed. On the GUI thread the conversation runs on the pool while the window keeps painting and
// holds input back (GirdiTutarakCalistir), so `is` touches no widget.
#include "server/client/servermethods.h"

#include <exception>
#include <functional>

namespace zi::rpc {
class Connection;
}

namespace zi::ui {

void TekAcilistaKonus(const zi::rpc::Connection &sablon,
                      const std::function<void(TServerMethods1Client &)> &is);

// A copy of the rows a reader holds (the client frees the reader with the conversation); none for no reader.
zi::dataset::Table OkuyucuKopyasi(const TDBXReader *okuyucu);

// Shows the text of a failure (HataMetni) as an error message with one "Tamam" button.
void HataGoster(std::exception_ptr hata);

} // namespace zi::ui
