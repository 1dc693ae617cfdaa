#pragma once
// The screen tour: every screen registers the steps that bring it up, and the tour (scripts/tour.sh) runs
// them in order against the stand-in and writes one picture per step.
//
// A step belongs to the session of one demo user. Each session is one run of the real program, with this
// machine registered for that user at a fresh stand-in; its steps run in their order, and the sessions in
// the order of their first steps. A file tests/tour/tour_<screen>.cpp adds its steps and nothing else:
//
//     namespace {
//     QWidget *stokListesi(zi::tur::Tur &t)
//     {
//         zi::ui::TForm1 *ana = zi::tur::Tur::anaPencere();
//         if (t.ilkKez()) {
//             ana->Yerlesim().araedit->setText(QStringLiteral("FREN"));
//             zi::tur::Tur::tikla(ana->Yerlesim().SpeedButton2);
//         }
//         if (!aramaBitti(ana))                        // the screen's own sign that its rows are in
//             return nullptr;                          // not yet: asked again on the next tick
//         return zi::tur::Tur::anaPencereyiHazirla();  // the main window at 1024x768
//     }
//     const bool kayit =
//         zi::tur::AdimEkle({QStringLiteral("stok_listesi"), 300, zi::tur::kBayi, stokListesi, {}});
//     } // namespace
//
// A step's function is called by the step driver (tests/support/adimsurucusu.h) every 20 ms, from whatever
// event loop runs then (a modal dialog's too), until it returns the widget to picture or skips with
// t.atla(reason). So it must never wait inside: it starts what it needs once (ilkKez) and looks again on the
// next call. A button that opens a modal window is pressed with t.tikla, which presses it from the event
// loop and so returns at once. The picture is taken one tick after the widget is returned, so that its
// layout and paint have settled; then the step's `sonra` runs, where a dialog's step closes its dialog.
#include "tests/support/adimsurucusu.h"

#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace zi::tur {

inline const QString kBayi = QStringLiteral("BAYI");         // dealer, type 3
inline const QString kYonetici = QStringLiteral("YONETICI"); // the seller's user, type 2 (all accounts)
// Sessions whose server is set up otherwise, for the screens only they reach; the login types the name as
// it stands. kKayitsiz: this machine is not registered (the request form). kGuncelleme: the server asks
// for a newer client and answers slowly, so that the self-update window stands a while before its
// download ends.
inline const QString kKayitsiz = QStringLiteral("KAYITSIZ");
inline const QString kGuncelleme = QStringLiteral("GUNCELLEME");

// Orders in use: the dealer's session 100-999 (login window 100, main window 200), the seller's user's
// 1000-1999 (customer selection 1000, main window 1100), kKayitsiz 2000-2099, kGuncelleme 2100-2199. A
// screen's steps go after its session's main window.

class Tur;

struct Adim
{
    QString ad;        // the picture's file name without ".png": lower case, digits and '_'
    int sira = 0;      // order among all steps; leave gaps for the steps of other screens
    QString kullanici; // the demo user whose session this step runs in
    std::function<QWidget *(Tur &)> getir;
    // Optional: runs once the picture is taken, e.g. to close the dialog the step brought up.
    std::function<void(Tur &)> sonra;
};

// Registers a step; meant for a namespace-scope initialiser. A second step of the same name or order is
// refused when the tour starts.
bool AdimEkle(Adim adim);
// Every step registered, in order.
std::vector<Adim> Adimlar();

// What a step sees of the running program and does in it (zi::test::Kosu: ilkKez, adimVerisi, girisYap,
// anaPencere, anaPencereHazir, modal, mesaj, tikla, sec, not_ ...), and the tour's own.
class Tur : public zi::test::Kosu
{
public:
    using Kosu::Kosu;

    // Skips the current step with a reason the tour prints; returns nullptr, for `return t.atla(...)`.
    QWidget *atla(const QString &neden)
    {
        Kosu::atla(neden);
        return nullptr;
    }

    // Brings the main window to 1024x768 and returns it.
    static QWidget *anaPencereyiHazirla();
};

// A step's `sonra` that closes the dialog it pictured, the modal window in front, as its "Vazgeç" would.
void ModaliKapat(Tur &t);

} // namespace zi::tur
