#pragma once
// The order details window `Tayrinti_siparis` ("Sipariş Ayrıntısı"): an order's lines with their totals and
// the order's footer, the seller's note included. Its opener creates it with the main window's connection
// and login record, loads an order (Yukle) and shows it when that succeeded.
#include "ui/common/baglam.h"
#include "ui/common/onbildirimler.h"

#include <QDialog>
#include <memory>

namespace zi::ui {

class TSiparisAltPaneli;

class Tayrinti_siparis final : public QDialog
{
    Q_OBJECT

public:
    Tayrinti_siparis(QWidget *AOwner, const Baglam &baglam);
    ~Tayrinti_siparis() override;

    // The lines of order `idno` and its footer, each over a connection opened with tries and the final
    // message, then SepetHesapla. False when the window is not to be shown: the lines did not come, or a
    // call failed (its own text has been shown). A footer whose connection failed stays empty.
    bool Yukle(int idno);

    std::unique_ptr<TSiparisDipAyrinti> asagi; // the order's footer
    zi::dataset::Dataset *sepet = nullptr;     // the order's lines
    zi::grid::GridView *cxGrid2 = nullptr;
    TSiparisAltPaneli *Panel1 = nullptr; // footer, totals and buttons
    QPushButton *Button1 = nullptr;      // "Kapat"
    QPushButton *Button2 = nullptr;      // "Excel Kaydet"

    // The totals of the lines, then SiparisBilgileriYaz.
    void SepetHesapla();
    // The footer texts, and the window's size for the screen.
    void SiparisBilgileriYaz();
    void Button1Click();
    void Button2Click();
    // Weighted column widths on every resize, whatever the screen's width.
    void cxGrid2Resize();

private:
    const Baglam m_baglam;
};

} // namespace zi::ui
