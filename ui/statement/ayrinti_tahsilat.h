#pragma once
// The collection window `Tayrinti_tahsilat` ("Evrak Ayrıntı"): a collection's rows, and "PDF Al" for its
// virtual-POS payment receipt when it has one (`sirano` above 0). Its opener creates it with the main
// window's connection and login record, loads a collection (Yukle) and shows it when that succeeded.
#include "ui/common/baglam.h"
#include "ui/common/onbildirimler.h"

#include <QDialog>

namespace zi::ui {

class Tayrinti_tahsilat final : public QDialog
{
    Q_OBJECT

public:
    Tayrinti_tahsilat(QWidget *AOwner, const Baglam &baglam);

    int sirano = 0; // the receipt's number; 0 when there is none

    // The rows of collection `idno` and its receipt's number, over a connection opened with tries and the
    // final message; then EnIyile, and "PDF Al" shown for a receipt. A collection whose connection failed
    // stays empty, without "PDF Al". False when a call failed (its own text has been shown): the window is
    // not to be shown then.
    bool Yukle(int idno);

    zi::dataset::Dataset *TAH = nullptr;
    zi::grid::GridView *cxGrid2 = nullptr;
    QPushButton *belgeyaz = nullptr; // "PDF Al", hidden until the opener shows it
    QPushButton *Kapat = nullptr;
    QPushButton *Button2 = nullptr; // "Excel Kaydet"

    // The number format of the rows.
    void EnIyile();
    // Fetches the receipt into "sanalposodeme<sirano>.pdf" in the documents folder and opens it. An earlier
    // copy is replaced only by a complete receipt; a receipt that cannot be fetched whole is reported.
    void belgeyazClick();
    void KapatClick();
    void Button2Click();

private:
    zi::rpc::Connection *const con; // the main window's connection, cloned for the receipt's download
};

} // namespace zi::ui
