#pragma once
// The invoice window `Tayrinti_fatura` ("Evrak Ayrıntısı"): an invoice's lines, its header from the first
// line and its totals as the server sent them. Its opener fills `fatura` and `alt`, then calls EnIyile and
// shows it.
#include <QDialog>

class QLabel;
class QPushButton;
namespace zi::grid {
class GridView;
}
namespace zi::dataset {
class Dataset;
}

namespace zi::ui {

class Tayrinti_fatura final : public QDialog
{
    Q_OBJECT

public:
    explicit Tayrinti_fatura(QWidget *AOwner);

    zi::dataset::Dataset *fatura = nullptr; // the lines
    zi::dataset::Dataset *alt = nullptr;    // the totals, one row
    zi::grid::GridView *cxGrid2 = nullptr;
    // "Evrak Bilgileri"
    QLabel *_tarih = nullptr;
    QLabel *_evrakcinsi = nullptr;
    QLabel *_saticiadi = nullptr;
    QLabel *_evrakno = nullptr;
    QLabel *_vadegun = nullptr;
    QLabel *aratoplaml = nullptr;
    QLabel *indiriml = nullptr;
    QLabel *nettutarl = nullptr;
    QLabel *vergil = nullptr;
    QLabel *geneltoplaml = nullptr;
    QPushButton *Kapat = nullptr;
    QPushButton *Button2 = nullptr; // "Excel Kaydet"

    // Best-fit column widths, then EvrakBilgileriYaz.
    void EnIyile();
    // The header texts and totals, the window's size for the screen, then the lines' number format.
    void EvrakBilgileriYaz();
    void KapatClick();
    void Button2Click();

protected:
    void showEvent(QShowEvent *event) override;
};

} // namespace zi::ui
