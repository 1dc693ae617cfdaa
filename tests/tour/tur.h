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
//             ana->araedit->setText(QStringLiteral("FREN"));
//             zi::tur::Tur::tikla(ana->SpeedButton2);
//         }
//         if (!aramaBitti(ana))                          // the screen's own sign that its rows are in
//             return nullptr;                            // not yet: asked again on the next tick
//         return zi::tur::Tur::anaPencereyiHazirla();    // the main window at 1024x768
//     }
//     const bool kayit =
//         zi::tur::AdimEkle({QStringLiteral("stok_listesi"), 300, zi::tur::kBayi, stokListesi, {}});
//     } // namespace
//
// A step's function is called on the GUI thread every 20 ms, from whatever event loop runs then (a modal
// dialog's too), until it returns the widget to picture or skips with t.atla(reason). So it must never wait
// inside: it starts what it needs once (ilkKez) and looks again on the next call. A button that opens a
// modal window is pressed with t.tikla, which presses it from the event loop and so returns at once. The
// picture is taken one tick after the widget is returned, so that its layout and paint have settled; then
// the step's `sonra` runs, where a dialog's step closes its dialog.
#include <QString>
#include <functional>
#include <vector>

class QAbstractButton;
class QWidget;
namespace zi::ui {
class TForm1;
}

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

// What a step sees of the running program.
class Tur
{
public:
    explicit Tur(QString kullanici);

    const QString &kullanici() const { return m_kullanici; }

    // True on the first call of the current step.
    bool ilkKez() const { return m_ilkKez; }
    // Skips the current step with a reason the tour prints; returns nullptr, for `return t.atla(...)`.
    QWidget *atla(const QString &neden);
    // Prints a line about what the step did, under the step's name.
    void yaz(const QString &not_) const;

    // The visible main window, or nullptr.
    static zi::ui::TForm1 *anaPencere();
    // The active modal window, or nullptr.
    static QWidget *modal();
    // Whether a message box is the active modal window; its text into `metin` if so.
    static bool mesajVar(QString *metin = nullptr);

    // Types the session's user and password into the login window and presses "Giriş", once, as soon as
    // the window stands ready; true once that has been done.
    bool girisYap();
    // True once the main window stands with its start-up work ended and no modal window over it.
    static bool anaPencereHazir();
    // Brings the main window to 1024x768 and returns it.
    static QWidget *anaPencereyiHazirla();

    // Presses a button from the event loop, so that a modal window it opens does not hold this step.
    static void tikla(QAbstractButton *dugme);

    // ---- For the tour's runner ----
    void adimaBasla(const QString &ad);
    const QString &atlamaNedeni() const { return m_atlamaNedeni; }
    bool atlandi() const { return !m_atlamaNedeni.isEmpty(); }
    void sonrakiCagri() { m_ilkKez = false; }

private:
    QString m_kullanici;
    QString m_adim;
    QString m_atlamaNedeni;
    bool m_ilkKez = true;
    bool m_girisBasildi = false;
};

} // namespace zi::tur
