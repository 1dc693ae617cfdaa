#pragma once
// The collection window `Tayrinti_tahsilat` ("Evrak Ayrıntı"): a collection's rows, and "PDF Al" for its
// virtual-POS payment receipt when it has one (`sirano` above 0).
#include <QDialog>

class QPushButton;
namespace zi::rpc {
class Connection;
}
namespace zi::grid {
class GridView;
}
namespace zi::dataset {
class Dataset;
}

namespace zi::ui {

class Tayrinti_tahsilat final : public QDialog
{
    Q_OBJECT

public:
    explicit Tayrinti_tahsilat(QWidget *AOwner);

    zi::rpc::Connection *con = nullptr; // the main window's connection; not owned
    int sirano = 0;                     // the receipt's number; 0 when there is none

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
};

} // namespace zi::ui
