#pragma once
// The customer account selection `Tseccari` of the seller's people (customer types 1 and 2), opened by
// the login and by the main window's "Başka Cari Seç". An opener creates it with itself as owner, sets
// `bag` and `bilgim`, calls SepetSayisiYaz and TusSonuclari, shows it modally and frees it; OK means an
// account was chosen and written into `bilgim`.
#include <QDialog>

class TSonucBilgisi;
namespace zi::rpc {
class Connection;
}

class Tseccari : public QDialog
{
    Q_OBJECT

public:
    explicit Tseccari(QWidget *AOwner);
    ~Tseccari() override;

    // Given by the opener, never freed here: the main connection and the shared login record itself.
    zi::rpc::Connection *bag = nullptr;
    TSonucBilgisi *bilgim = nullptr;

    // The number of accounts with a basket, on the basket button.
    void SepetSayisiYaz();
    // The six order-status counters, on the other status buttons.
    void TusSonuclari();
};
