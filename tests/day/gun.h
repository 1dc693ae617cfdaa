#pragma once
// A user's day with the whole program: a list of named steps that drive the real windows as the user would
// (typing, clicking, answering dialogs and message boxes) and check what the user sees and what the stand-in
// then holds. The day host (gunkonak.h) runs the program in its own process against a stand-in it owns, and
// the step driver (tests/support/adimsurucusu.h) calls the current step every 20 ms from whatever event loop
// runs then (a modal dialog's too), until the step says it is done or fails.
//
//     bool arama(Gun &g)
//     {
//         zi::ui::TForm1 *ana = Gun::anaPencere();
//         if (g.ilkKez()) {                                   // start once...
//             Gun::yaz(ana->Yerlesim().araedit, QStringLiteral("FREN"));
//             Gun::tikla(ana->Yerlesim().SpeedButton2);       // pressed from the event loop
//             return false;
//         }
//         if (!ana->Yerlesim().araedit->isEnabled())          // ...and look again on the next call
//             return false;
//         return ana->Yerlesim().stok->recordCount() > 0 || g.hata(QStringLiteral("the search found
//         nothing"));
//     }
//
// A step never waits inside: an action that opens a modal window or runs a call is started from the event
// loop (tikla, sec, sonra), so that the step is asked again meanwhile. A failed check ends the day with the
// step's name and what was seen; so does a step not done in its time, or a message box no step answers.
#include "tests/support/adimsurucusu.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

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

// What a step sees of the running program and does in it (zi::test::Kosu: ilkKez, adimVerisi, hata, not_,
// girisYap, anaPencere, anaPencereHazir, modal, mesaj, tikla, sec, sonra, yaz, tuslar, ciftTikla,
// mesajiYanitla ...), and the day's own: its folder and the stand-in's database.
class Gun : public zi::test::Kosu
{
public:
    Gun(QString kullanici, QString klasor, zi::test::StandinProcess &standin);

    // The day's own folder: the stand-in's database, the files the day saves.
    const QString &klasor() const { return m_klasor; }
    zi::test::StandinProcess &standin() { return m_standin; }

    // What the day keeps for later steps.
    QVariant &gunVerisi(const QString &ad) { return kosuVerisi(ad); }

    // ---- What the stand-in holds ----
    // The first column of the first row of a query on the stand-in's database (read-only), or nothing.
    std::optional<QVariant> sorgu(const QString &sql) const;
    qint64 sayi(const QString &sql) const;
    QString veritabani() const;

private:
    QString m_klasor;
    zi::test::StandinProcess &m_standin;
};

using zi::test::Yaz;

} // namespace zi::gun
