#pragma once
// The stock movements window `Thareket_stok` ("Stok Hareketleri"): the data packet of a stock item's
// movements as the server sends it, its numbers without a display format. Its opener creates it with the
// main window's connection and login record, loads a stock item's movements (Yukle) and shows it when that
// succeeded.
#include "ui/common/baglam.h"
#include "ui/common/onbildirimler.h"

#include <QDialog>

namespace zi::ui {

class Thareket_stok final : public QDialog
{
    Q_OBJECT

public:
    Thareket_stok(QWidget *AOwner, const Baglam &baglam);

    // The packet of the movements of `stokno` becomes the whole content of `har`, over a connection opened
    // with tries (no final message). False when it did not come: the tries have been shown, or a failed
    // call's own text.
    bool Yukle(int stokno);

    zi::dataset::Dataset *har = nullptr;
    zi::grid::GridView *cxGrid1DBTableView1 = nullptr;
    QPushButton *Button1 = nullptr; // "Kapat"

    void Button1Click();

private:
    const Baglam m_baglam;
};

} // namespace zi::ui
