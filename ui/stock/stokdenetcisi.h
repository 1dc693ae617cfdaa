#pragma once
// The stock list tab "Stok Listesi": the search box, "Ara" and "Temizle", the background search and the stock
// grid.
#include "ui/common/denetci.h"

#include <functional>

class QLineEdit;
class QTabWidget;
class QToolButton;
class QWidget;
class TMesgulGosterge;
class QChar;
namespace zi::grid {
class GridView;
}
namespace zi::dataset {
class Dataset;
}

class StokDenetcisi final : public Denetci
{
    Q_OBJECT

public:
    // The controls of the main window this controller works on.
    struct Kontroller
    {
        QLineEdit *araedit = nullptr;
        QToolButton *SpeedButton2 = nullptr;
        QToolButton *SpeedButton1 = nullptr;
        TMesgulGosterge *gifstokara = nullptr;
        QTabWidget *sPageControl1 = nullptr;
        QWidget *sstoklistesi = nullptr;
        zi::grid::GridView *cxGrid1 = nullptr;
        zi::dataset::Dataset *stok = nullptr;
    };

    StokDenetcisi(const AnaPencereOrtami &ortam, const Kontroller &kontroller, QObject *parent);

    void MusteriTipiUygula(qint32 tip) override;

    void araeditKeyPress(QChar &Key); // a character typed into the search box, which may be replaced
    void SpeedButton2Click();         // "Ara"
    void SpeedButton1Click();         // "Temizle"
    void cxGrid1Resize();             // the grid's layout rule on resize
    void HesapDegisti(); // after an account switch: the list emptied, its caption, the tab and the search box

private:
    const Kontroller m_k;
};
