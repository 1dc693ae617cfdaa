#pragma once
// The step driver of the hosts that run the whole program in their own process and drive its real windows
// as a user would: the screen tour (tests/tour, one picture per step) and the users' days (tests/day, a
// verdict per step; bench/day measures the GUI thread's stalls per step).
//
// A run is a list of named steps. AdimSurucusu calls the current step on the GUI thread every 20 ms, from
// whatever event loop runs then (a modal dialog's too), until the step is done, skipped or failed; a step
// not done in its time fails, and so does a message box that stands while no step answers it. A step never
// waits inside: it starts what it needs once (ilkKez) and looks again on the next call. An action that opens
// a modal window or runs a call is started from the event loop (tikla, sec, sonra), so that the step returns
// at once; a step whose own action runs a nested event loop is not asked again until that action returns.
//
// Kosu is what a step sees of the running program and does in it. The tour's Tur and the day's Gun derive
// from it and add their own (the picture's window; the day's folder and the stand-in's database):
//
//     bool arama(zi::test::Kosu &k)
//     {
//         zi::ui::TForm1 *ana = Kosu::anaPencere();
//         if (k.ilkKez()) {
//             Kosu::yaz(ana->Yerlesim().araedit, QStringLiteral("FREN"));
//             Kosu::tikla(ana->Yerlesim().SpeedButton2);          // pressed from the event loop
//             return false;
//         }
//         if (!Kosu::anaPencereHazir())                          // not yet: asked again in 20 ms
//             return false;
//         return ana->Yerlesim().stok->recordCount() > 0 || k.hata(QStringLiteral("nothing found"));
//     }
//
// The host makes the Kosu, hands AdimSurucusu the steps, runs the program's event loop and ends where the
// driver's `bitir` says: once every step is done (0) or one failed (1, "<kaynak>: step <name> failed: <what
// was seen>" on stderr).
#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class QAbstractButton;
class QAction;
class QLineEdit;
class QWidget;
namespace zi::ui {
class TForm1;
}
namespace zi::grid {
class GridView;
}

namespace zi::test {

class Kosu
{
public:
    // `kullanici`: the demo user this run logs in as.
    explicit Kosu(QString kullanici);
    virtual ~Kosu() = default;
    Kosu(const Kosu &) = delete;
    Kosu &operator=(const Kosu &) = delete;

    const QString &kullanici() const { return m_kullanici; }
    // The current step's name.
    const QString &adim() const { return m_adim; }

    // True on the first call of the current step.
    bool ilkKez() const { return m_ilkKez; }
    // What the step keeps between its calls (cleared when the next step begins), and what the run keeps for
    // later steps.
    QVariant &adimVerisi(const QString &ad) { return m_adimVerisi[ad]; }
    QVariant &kosuVerisi(const QString &ad) { return m_kosuVerisi[ad]; }

    // Fails the current step with what was seen; returns false, for `return k.hata(...)`. The first
    // failure of a call is the one told.
    bool hata(const QString &gorulen);
    bool basarisiz() const { return !m_hata.isEmpty(); }
    const QString &hataMetni() const { return m_hata; }
    // Skips the current step with a reason the driver prints (the step counts as done); returns true.
    bool atla(const QString &neden);
    bool atlandi() const { return !m_atlamaNedeni.isEmpty(); }
    const QString &atlamaNedeni() const { return m_atlamaNedeni; }
    // Prints a line under the step's name.
    void not_(const QString &metin) const;

    // ---- What the user sees ----
    // The visible main window, or nullptr.
    static zi::ui::TForm1 *anaPencere();
    // True once the main window stands with its start-up work ended, nothing modal over it and no call
    // holding the user's input back (a nested event loop with no window in front: the user cannot click the
    // main window then, so neither does a step).
    static bool anaPencereHazir();
    // The active modal window, or nullptr.
    static QWidget *modal();
    // The modal window in front when it has this object name.
    static QWidget *modalAdli(const char *ad);
    // The text of the message box in front, if one is.
    static std::optional<QString> mesaj();

    // ---- What the user does (from the event loop, so that the step returns at once) ----
    static void tikla(QAbstractButton *dugme);
    static void sec(QAction *oge);
    static void sonra(std::function<void()> is);
    // Brings the main window's tab `sekme` to the front as soon as the main window stands ready; true once
    // the tab is in front.
    static bool sekmeyeGec(QWidget *sekme);
    // Clears the box and types `metin` into it, key by key.
    static void yaz(QLineEdit *kutu, const QString &metin);
    // Types `metin` where it stands, key by key (Turkish letters too).
    static void tuslar(QWidget *hedef, const QString &metin);
    // Double-clicks the grid's cell of a dataset row in the column of `baslik` (the focused column if empty).
    static void ciftTikla(zi::grid::GridView *izgara, int satir, const QString &baslik = {});
    // Answers the message box in front with a button ("mbYes", "mbOK", ...) when its text contains
    // `beklenen`; fails the step when another message stands. True once answered.
    bool mesajiYanitla(const QString &beklenen, const char *dugme = "mbOK");
    // Types the run's user and the demo password into the login window, sets "Beni hatırla" to `hatirla`
    // when given (as it stands otherwise), and presses "Giriş": once a run, as soon as the window stands
    // ready. True once that has been done.
    bool girisYap(std::optional<bool> hatirla = std::nullopt);

    // ---- For the driver ----
    void adimaBasla(const QString &ad);
    void sonrakiCagri() { m_ilkKez = false; }

private:
    QString m_kullanici;
    QString m_adim;
    QString m_hata;
    QString m_atlamaNedeni;
    bool m_ilkKez = true;
    std::map<QString, QVariant> m_adimVerisi;
    std::map<QString, QVariant> m_kosuVerisi;
};

// A step as the driver calls it: true once done; false to be asked again; Kosu::hata to fail, Kosu::atla to
// skip.
struct KosuAdimi
{
    QString ad;
    std::function<bool()> yap;
};

// What the driver tells an observer, on the GUI thread: a step begins; each call of it is about to run and
// has returned (what lies between two calls is the program's own time); the step is done.
enum class AdimOlayi { Basladi, Cagriliyor, Cagrildi, Bitti };
using AdimGozlemcisi = std::function<void(const QString &adim, AdimOlayi olay)>;

class AdimSurucusu : public QObject
{
public:
    struct Ayarlar
    {
        // The host's name in its failure lines ("tour", "day").
        QString kaynak;
        // A step's time: a guard against a hang, not a speed goal.
        int adimSuresiMs = 60000;
        // How long a message box may stand while no step answers it.
        int mesajSuresiMs = 10000;
        AdimGozlemcisi gozlemci;
        // Called once, with 0 when every step is done and 1 when one failed; the driver has stopped. It ends
        // the run: leaving a modal loop would reject its window and let the program go on by itself.
        std::function<void(int kod)> bitir;
    };

    AdimSurucusu(Kosu &kosu, std::vector<KosuAdimi> adimlar, Ayarlar ayarlar);

private:
    bool Bitti() const { return m_sira >= m_adimlar.size(); }
    void AdimaBasla();
    void Tik();
    void Sonraki();
    void Gozlemle(AdimOlayi olay);
    void Basarisiz(const QString &neden);
    void Bitir(int kod);

    Kosu &m_kosu;
    std::vector<KosuAdimi> m_adimlar;
    Ayarlar m_ayarlar;
    QTimer m_zaman;
    size_t m_sira = 0;
    QDeadlineTimer m_sure;
    QDeadlineTimer m_mesajSuresi;
    bool m_icinde = false;
};

// A line to stdout, and "<kaynak>: <line>" to stderr, flushed at once: the lines of the host, the program
// and the stand-in interleave.
void Yaz(const QString &satir);
void HataYaz(const QString &kaynak, const QString &satir);

} // namespace zi::test
