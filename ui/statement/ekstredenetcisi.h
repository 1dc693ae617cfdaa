#pragma once
// The tab "Cari Ekstre" and the document windows behind it.
#include "ui/common/denetci.h"
#include "ui/common/onbildirimler.h"
#include "ui/common/sekmeyukleyici.h"

namespace zi::ui {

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
    const Kontroller m_k;
    // Any failure of a load is told as a connection that could not be made.
    zi::ui::SekmeYukleyici m_yukleyici{
        {.animasyon = m_k.gifekstre, .izgara = m_k.cxGrid5, .veri = m_k.EKSTRE}, Bildirim::BaglantiMetniyle};
};

} // namespace zi::ui
