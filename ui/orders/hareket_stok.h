#pragma once
// The stock movements window `Thareket_stok` ("Stok Hareketleri"): the data packet of a stock item's
// movements as the server sends it, its numbers without a display format.
#include "platform/dataset/table.h"

#include <QDialog>
#include <memory>

class QPushButton;
namespace zi::grid {
class GridView;
}
namespace zi::dataset {
class Dataset;
}

namespace zi::ui {

class Thareket_stok final : public QDialog
{
    Q_OBJECT

public:
    // The window with its owner, the packet (taken over) as the whole content of `har`.
    static std::unique_ptr<Thareket_stok> Ac(QWidget *AOwner, zi::dataset::Table &&_data);

    zi::dataset::Dataset *har = nullptr;
    zi::grid::GridView *cxGrid1DBTableView1 = nullptr;
    QPushButton *Button1 = nullptr; // "Kapat"

    void Button1Click();

private:
    explicit Thareket_stok(QWidget *AOwner);
};

} // namespace zi::ui
