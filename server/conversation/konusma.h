#pragma once
// One conversation with the order server, with the same set-up, clean-up and failure rules everywhere.
//
//     bool baglandi = Konus(*sablon, BaglantiUyarisi::Sessiz, [&](TServerMethods1Client &istemci) {
//         tablo = istemci.YenilerVer2(carino);
//     });
//
// The conversation clones the connection `sablon` (its settings only; `sablon` itself is never opened),
// opens the clone with BaglantiAc, creates a TServerMethods1Client on it and runs `is`. Whatever happens,
// the client is freed and the clone closed and freed before Konus returns. It returns false when the
// connection could not be opened (BaglantiAc has then shown its boxes); an exception thrown by a call
// inside `is` propagates after the clean-up, for the caller to report (background work: Async reports it).
//
// Konus may be called on any thread. On the GUI thread the conversation runs on the pool while the window
// keeps painting and holds input back (GirdiTutarakCalistir): `is` must then touch no widget, only the
// client and the caller's variables. A login record sent as an object argument is a fresh copy (Kopya),
// which the client frees; results the client hands out are valid only inside `is`: copy what you keep.
#include "server/client/servermethods.h"

#include <functional>
#include <memory>

namespace zi::rpc {
class Connection;
}
class TSonucBilgisi;

// Whether a failed opening ends with "Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!" after the per-try
// boxes (BaglantiAc's `uyar`).
enum class BaglantiUyarisi { Sessiz = 0, SonMesajla = 1 };

bool Konus(const zi::rpc::Connection &sablon, BaglantiUyarisi uyari,
           const std::function<void(TServerMethods1Client &istemci)> &is);

// A fresh copy of the login record, for an object argument.
std::unique_ptr<TSonucBilgisi> Kopya(const TSonucBilgisi &bilgi);
