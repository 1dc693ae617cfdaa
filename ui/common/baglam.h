#pragma once
// What every screen is given to talk to the server: the main window's connection and its login record,
// both owned by the main window for the life of the program.
//
//     Tbakiyesiparisler d(sahip, baglam);   // a dialog takes them in its constructor, and only so
//
// A screen never opens `bag` for a conversation: it clones it (Konus does). A dialog that keeps a clone or
// a copy of the record for its own life makes it from these when it is created, and frees it with itself.
// The customer selection changes the account of `bilgi` in place; nothing else writes it after the login.
#include "ui/common/onbildirimler.h"

namespace zi::ui {

struct Baglam
{
    zi::rpc::Connection *bag = nullptr;
    TSonucBilgisi *bilgi = nullptr;
};

} // namespace zi::ui
