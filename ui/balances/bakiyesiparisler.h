#pragma once
// The open order balances dialog `Tbakiyesiparisler`: shown modally by its openers (the previous orders'
// "Sipariş Bakiyeleriniz", the customer selection's "Bakiyelerini Göster") or embedded in the tab
// "Bakiyeler". An opener creates it, sets `bagim` and `bilgi`, makes its role settings on `cxGrid2` and
// `F1`, calls BakiyeAlalim (and Goster when shown on its own), shows it and frees it.
#include <QDialog>

class QAction;
class QPushButton;
class TSonucBilgisi;
namespace zi::rpc {
class Connection;
}
namespace zi::grid {
class GridView;
}

class Tbakiyesiparisler : public QDialog
{
    Q_OBJECT

public:
    explicit Tbakiyesiparisler(QWidget *AOwner);
    ~Tbakiyesiparisler() override;

    // Given by the opener, never freed here.
    zi::rpc::Connection *bagim = nullptr;
    TSonucBilgisi *bilgi = nullptr;

    zi::grid::GridView *cxGrid2 = nullptr; // the balances
    QAction *F1 = nullptr;                 // "Fiyat Değiştir", hidden unless the opener shows it
    QPushButton *Button1 = nullptr;        // "Kapat"

    // Loads the open lines of `bilgi`'s account and works out the totals.
    void BakiyeAlalim();
    // Places the window for a modal showing of its own.
    void Goster();
};
