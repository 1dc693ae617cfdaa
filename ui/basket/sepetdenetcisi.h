#pragma once
// The basket tab "Sepet", the add-to-basket dialog's launchers and the order's sending.
#include "ui/common/denetci.h"

#include <functional>

class QAction;
class QTabWidget;
class QWidget;
class TMesgulGosterge;
namespace zi::grid {
class GridView;
}
namespace zi::dataset {
class Dataset;
}

class SepetDenetcisi final : public Denetci
{
    Q_OBJECT

public:
    // The controls of the main window this controller works on.
    struct Kontroller
    {
        QTabWidget *sPageControl1 = nullptr;
        QWidget *ssepet = nullptr;
        TMesgulGosterge *gifsepet = nullptr;
        zi::grid::GridView *cxGrid2 = nullptr;
        zi::dataset::Dataset *sepet = nullptr;
        zi::grid::GridView *cxGrid1 = nullptr;
        zi::dataset::Dataset *stok = nullptr;
        zi::grid::GridView *cxGrid6 = nullptr;
        zi::dataset::Dataset *YENILER = nullptr;
        zi::grid::GridView *cxkampanyali = nullptr;
        zi::dataset::Dataset *kampstok = nullptr;
        QAction *S2 = nullptr;
        QAction *Deitir1 = nullptr;
        QAction *SatrSil1 = nullptr;
        QAction *HepsiniSil1 = nullptr;
    };

    SepetDenetcisi(const AnaPencereOrtami &ortam, const Kontroller &kontroller, QObject *parent);

    void MusteriTipiUygula(qint32 tip) override;

    void ssepetShow();                          // the tab is shown
    void Deitir1Click();                        // "Satır Değiştir"
    void cxGridDBTableView1DblClick();          // double click on a basket line
    void SatrSil1Click();                       // "Satır Sil"
    void HepsiniSil1Click();                    // "Hepsini Sil"
    void Button1Click();                        // "Gönder"
    void Button2Click();                        // "Excel Kaydet"
    void Button4Click();                        // "Hepsini Seç"
    void Button5Click();                        // "Seçimleri Kaldır"
    void cxGrid2Resize();                       // column sizing
    void SepetAl();                             // reloads the basket
    void cxGrid1DBTableView1DblClick();         // double click on the stock list
    void S2Click();                             // "Sepete Ekle" of the stock list
    void cxGridDBTableView5DblClick();          // double click on the new items
    void cxGridDBTableViewkampanyaliDblClick(); // double click on the campaign items

private:
    const Kontroller m_k;
};
