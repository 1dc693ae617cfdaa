#pragma once
// One screen of the opening announcements, fetched in the background: the count of screens, the screen
// itself and its picture, each only as far as the load got.
#include "ui/common/onbildirimler.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

class WireText;

namespace zi::ui {

struct EkranSonucu
{
    std::optional<qint32> adet; // the server's number of screens
    struct Ekran
    {
        QString baslik;
        QString arama;
    };
    std::optional<Ekran> ekran;  // the screen, when it arrived
    std::optional<QImage> resim; // its picture, when it decoded as a JPEG
};

// Pool thread. Opens a clone of `con` (with the per-try boxes and the final message when it cannot),
// asks for the count and for screen `i` (counted from 1), and decodes its picture. Stops at the first
// failure, which it drops: the result holds what came before it.
EkranSonucu EkranYukle(const zi::rpc::Connection &con, int i);

// The largest picture handed to the dialog: a larger one is shrunk to fit it here, off the GUI thread,
// so that showing and zooming it never holds the window.
inline const QSize kEkranEnBuyukResim(1920, 1200);

// The screen's hexadecimal picture text read as a JPEG, shrunk to fit kEkranEnBuyukResim; null when it is
// not one.
std::optional<QImage> EkranResmiCoz(const WireText &resim);

} // namespace zi::ui
