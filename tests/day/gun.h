#pragma once
// A user's day with the whole program: a list of named steps that drive the real windows as the user would
// (typing, clicking, answering dialogs and message boxes) and check what the user sees and what the stand-in
// then holds. The day host (gunkonak.h) runs the program in its own process against a stand-in it owns, and
// calls the current step every 20 ms from whatever event loop runs then (a modal dialog's too), until the
// step says it is done or fails.
//
//     bool arama(Gun &g)
//     {
//         zi::ui::TForm1 *ana = Gun::anaPencere();
//         if (g.ilkKez()) {                                   // start once...
//             g.yaz(ana->araedit, QStringLiteral("FREN"));
//             g.tikla(ana->SpeedButton2);                     // pressed from the event loop
//             return false;
//         }
//         if (!ana->araedit->isEnabled())                     // ...and look again on the next call
//             return false;
//         return ana->stok->recordCount() > 0 || g.hata(QStringLiteral("the search found nothing"));
//     }
//
// A step never waits inside: an action that opens a modal window or runs a call is started from the event
// loop (tikla, sec, sonra), so that the step is asked again meanwhile. A failed check ends the day with the
// step's name and what was seen; so does a step not done in its time, or a message box no step answers.
#include <QString>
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
class StandinProcess;
}

namespace zi::gun {

class Gun;

struct Adim
{
    QString ad; // lower case, digits and '_': also the benchmark's goal name
    // True once the step is done; false to be asked again; g.hata(...) to fail.
    std::function<bool(Gun &)> yap;
};

class Gun
{
public:
    Gun(QString kullanici, QString klasor, zi::test::StandinProcess &standin);

    const QString &kullanici() const { return m_kullanici; }
    // The day's own folder: the stand-in's database, the files the day saves.
    const QString &klasor() const { return m_klasor; }
    zi::test::StandinProcess &standin() { return m_standin; }

    // True on the first call of the current step.
    bool ilkKez() const { return m_ilkKez; }
    // Fails the current step with what was seen; returns false, for `return g.hata(...)`.
    bool hata(const QString &gorulen);
    bool basarisiz() const { return !m_hata.isEmpty(); }
    const QString &hataMetni() const { return m_hata; }
    // Prints a line under the step's name.
    void not_(const QString &metin) const;

    // What the step keeps between its calls (cleared when the next step begins), and what the day keeps
    // for later steps (kept).
    QVariant &adimVerisi(const QString &ad) { return m_adimVerisi[ad]; }
    QVariant &gunVerisi(const QString &ad) { return m_gunVerisi[ad]; }

    // ---- What the user sees ----
    static zi::ui::TForm1 *anaPencere();
    // True once the main window stands with its start-up work ended, nothing modal over it and no call
    // holding the user's input back.
    static bool anaPencereHazir();
    static QWidget *modal();
    // The modal window in front when it has this object name.
    static QWidget *modalAdli(const char *ad);
    // The text of the message box in front, if one is.
    static std::optional<QString> mesaj();

    // ---- What the user does (from the event loop, so that the step returns at once) ----
    static void tikla(QAbstractButton *dugme);
    static void sec(QAction *oge);
    static void sonra(std::function<void()> is);
    // Clears the box and types `metin` into it, key by key.
    static void yaz(QLineEdit *kutu, const QString &metin);
    // Types `metin` where it stands, key by key (Turkish letters too).
    static void tuslar(QWidget *hedef, const QString &metin);
    // Double-clicks the grid's cell of a dataset row in the column of `baslik` (the focused column if empty).
    static void ciftTikla(zi::grid::GridView *izgara, int satir, const QString &baslik = {});
    // Answers the message box in front with a button ("mbYes", "mbOK", ...) when its text contains
    // `beklenen`; fails the step when another message stands. True once answered.
    bool mesajiYanitla(const QString &beklenen, const char *dugme = "mbOK");

    // ---- What the stand-in holds ----
    // The first column of the first row of a query on the stand-in's database (read-only), or nothing.
    std::optional<QVariant> sorgu(const QString &sql) const;
    qint64 sayi(const QString &sql) const;

    // ---- For the runner ----
    void adimaBasla(const QString &ad);
    void sonrakiCagri() { m_ilkKez = false; }
    const QString &adim() const { return m_adim; }
    QString veritabani() const;

private:
    QString m_kullanici;
    QString m_klasor;
    zi::test::StandinProcess &m_standin;
    QString m_adim;
    QString m_hata;
    bool m_ilkKez = true;
    std::map<QString, QVariant> m_adimVerisi;
    std::map<QString, QVariant> m_gunVerisi;
};

// Prints a line to stdout, flushed at once (the host's and the stand-in's lines interleave).
void Yaz(const QString &satir);

} // namespace zi::gun
