#pragma once
// The controller of a tab or a screen family of the main window.
//
// The main window is a thin host: it lays out the controls under their layout names, owns one controller
// per tab (or menu family) and hands each the controls it works on. A controller configures its grid,
// wires the events of the controls it is given, talks to the server and opens its dialogs; the handlers
// that the main window names forward to it in one line. Controllers know nothing of the main window's
// class, and nothing of each other: where one screen starts another (an announcement that searches, an
// account switch that reloads the basket) the main window hands over a callback.
#include <QObject>

class QWidget;
class TSonucBilgisi;
namespace zi::rpc {
class Connection;
}

// What every controller shares with the main window for the life of the process.
struct AnaPencereOrtami
{
    // Owner of the controller's dialogs and guard of its late answers.
    QWidget *pencere = nullptr;
    // The main connection `bagc`: conversations clone it (Konus), nobody opens it here.
    zi::rpc::Connection *bagc = nullptr;
    // The login record `sbilgi`; the customer selection changes its account in place.
    TSonucBilgisi *sbilgi = nullptr;
};

class Denetci : public QObject
{
    Q_OBJECT

public:
    Denetci(const AnaPencereOrtami &ortam, QObject *parent);

    // The customer-type rules of the layout for what this controller owns, applied once after the login.
    virtual void MusteriTipiUygula(qint32 tip);

protected:
    const AnaPencereOrtami m_ortam;
};
