#pragma once
// The order details window `Tayrinti_siparis` ("Sipariş Ayrıntısı"): an order's lines with their totals and
// the order's footer, the seller's note included. Its opener fills `sepet` and `asagi`, then calls
// SepetHesapla and shows it.
#include <QDialog>
#include <memory>

class QPushButton;
class TSiparisDipAyrinti;
namespace zi::grid {
class GridView;
}
namespace zi::dataset {
class Dataset;
}

namespace zi::ui {

class TSiparisAltPaneli;

class Tayrinti_siparis final : public QDialog
{
    Q_OBJECT

public:
    explicit Tayrinti_siparis(QWidget *AOwner);
    ~Tayrinti_siparis() override;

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
};

} // namespace zi::ui
