#pragma once
// The reports window `Traporform` ("Raporlar") of the seller's people: the orders received, grouped by
// seller, and the stock items sold, over a date range.
//
//     Traporform pencere(sahip, baglam);   // keeps a clone of the connection; reads the record, never writes
//     it ModalGoster(pencere);
//
// "Göster" fills the active tab's grid on the GUI thread through Konus: the window keeps painting and
// holds input back while it waits. A connection that cannot be opened ends the report after BaglantiAc's
// per-try boxes, with no closing warning; a failed request is told by its error's text; either way the
// grids keep what they showed.
#include "ui/common/baglam.h"
#include "ui/common/onbildirimler.h"

#include <QDialog>
#include <functional>
#include <memory>

class QDateEdit;
namespace zi::dataset {
class Dataset;
struct ColumnInfo;
} // namespace zi::dataset

namespace zi::ui {

class Traporform final : public QDialog
{
    Q_OBJECT

public:
    // The window clones `baglam.bag` for its life and reads `baglam.bilgi`, the main window's record.
    Traporform(QWidget *AOwner, const Baglam &baglam);
    ~Traporform() override;

    QLabel *Label1 = nullptr; // "Tarihler"
    QDateEdit *tarih1 = nullptr;
    QDateEdit *tarih2 = nullptr;
    QPushButton *Button1 = nullptr; // "Göster"
    QTabWidget *sPageControl1 = nullptr;
    QWidget *tabsiparis = nullptr; // "Alınan Siparişler"
    QWidget *tabstok = nullptr;    // "Satılan Stoklar"
    zi::grid::GridView *cxGrid1 = nullptr;
    zi::grid::GridView *cxGrid2 = nullptr;
    zi::dataset::Dataset *siparis = nullptr;
    zi::dataset::Dataset *stok = nullptr;

    // The screen's work area, maximised: where the window shows. Called ahead, before the window shows, the
    // layout is made at that size then and not in the showing.
    void EkraniKapla();

    // Writes one slice of the pages of the window's buffer, made on the first at the size the window shows
    // in: called a slice a turn once the window has been made (winId), before it shows. False once all are
    // written, or where the buffer is no image.
    bool TamponDilimiYaz(int dilim);

    void Button1Click(); // "Göster": the active tab's report
    void SiparisRaporuGetir();
    void StokRaporuGetir();

protected:
    void showEvent(QShowEvent *olay) override;

private:
    using RaporCagrisi = std::function<zi::rpc::Reader *(
        TServerMethods1Client &, std::unique_ptr<TSonucBilgisi>, double tarih1, double tarih2)>;
    void Doldur(zi::dataset::Dataset &veri, zi::grid::GridView &izgara,
                const QList<zi::dataset::ColumnInfo> &alanlar, const RaporCagrisi &cagri, bool ilkSatir);

    const std::unique_ptr<zi::rpc::Connection> bag; // the window's own clone
    TSonucBilgisi *const sbilgi;                    // the main window's record, never changed here
};

} // namespace zi::ui
