#pragma once
// The controller of a tab or a screen family of the main window.
//
// The main window is a thin host: it builds the layout and owns one controller per tab (or menu family),
// handing each the controls it works on by name:
//
//     StokDenetcisi(ortam, {.araedit = y.araedit, .SpeedButton2 = y.SpeedButton2, ...}, nullptr);
//
// A controller configures its grid, wires the events of the controls it is given (its tab's show and hide
// among them, zi::ui::SekmeOlaylariniDinle), owns its tab loader, talks to the server and opens its
// dialogs. Controllers know nothing of the main window's class and nothing of each other: where one screen
// starts another (an announcement that searches, an account switch that reloads the basket) the main
// window hands over a callback.
#include "ui/common/baglam.h"
#include "ui/common/onbildirimler.h"

#include <QObject>

namespace zi::ui {

// What every controller shares with the main window for the life of the process.
struct AnaPencereOrtami
{
    // Owner of the controller's dialogs and guard of its late answers.
    QWidget *pencere = nullptr;
    // The main connection `bagc`, which conversations clone, and the login record `sbilgi`.
    Baglam baglam;
};

class Denetci : public QObject
{
    Q_OBJECT

public:
    Denetci(const AnaPencereOrtami &ortam, QObject *parent);

    // What the customer type sees of what this controller owns (zi::ui::Gorunum), applied once after the
    // login.
    virtual void MusteriTipiUygula(qint32 tip);

protected:
    QWidget *const m_pencere;
    const Baglam m_baglam;
};

} // namespace zi::ui
