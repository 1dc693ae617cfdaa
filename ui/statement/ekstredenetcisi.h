#pragma once
// The tab "Cari Ekstre" and the document windows behind it.
#include "ui/common/denetci.h"

#include <functional>

class QAction;
class QTabWidget;
class QWidget;
namespace zi::grid {
class GridView;
}
namespace zi::dataset {
class Dataset;
}

namespace zi::ui {

class TMesgulGosterge;
class SekmeYukleyici;

class EkstreDenetcisi final : public Denetci
{
    Q_OBJECT

public:
    // The controls of the main window this controller works on.
    struct Kontroller
    {
        QTabWidget *sPageControl1 = nullptr;
        QWidget *sccariekstre = nullptr;
        TMesgulGosterge *gifekstre = nullptr;
        zi::grid::GridView *cxGrid5 = nullptr;
        zi::dataset::Dataset *EKSTRE = nullptr;
        QAction *H1 = nullptr;
    };

    EkstreDenetcisi(const zi::ui::AnaPencereOrtami &ortam, const Kontroller &kontroller, QObject *parent);

    void sccariekstreShow();           // the tab is shown
    void H1Click();                    // "Hareket İncele"
    void cxGridDBTableView4DblClick(); // double click on a statement row

private:
    void faturaGoster(int idno);
    void tahsilatGoster(int idno);

    const Kontroller m_k;
    zi::ui::SekmeYukleyici *m_yukleyici = nullptr;
};

} // namespace zi::ui
