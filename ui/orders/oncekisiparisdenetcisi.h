#pragma once
// The tab "Önceki Siparişler" and the order windows behind it, and the stock list's order menu items.
#include "ui/common/denetci.h"
#include "ui/common/onbildirimler.h"
#include "ui/common/sekmeyukleyici.h"

#include <optional>

namespace zi::ui {

class OncekiSiparisDenetcisi final : public Denetci
{
    Q_OBJECT

public:
    // The controls of the main window this controller works on.
    struct Kontroller
    {
        QTabWidget *sPageControl1 = nullptr;
        QWidget *sonceki = nullptr;
        TMesgulGosterge *gifoncekiler = nullptr;
        zi::grid::GridView *cxGrid3 = nullptr;
        zi::dataset::Dataset *ONCEKILER = nullptr;
        zi::grid::GridView *cxGrid1 = nullptr;
        zi::dataset::Dataset *stok = nullptr;
        QAction *S1 = nullptr;
        QAction *T1 = nullptr;
        QAction *S3 = nullptr;
        QAction *StokHareketleri1 = nullptr;
    };

    OncekiSiparisDenetcisi(const zi::ui::AnaPencereOrtami &ortam, const Kontroller &kontroller,
                           QObject *parent);

    void soncekiShow();                // the tab is shown
    void S1Click();                    // "Siparişi İncele"
    void cxGridDBTableView2DblClick(); // double click on an order
    void T1Click();                    // "Tüm Siparişler"
    void S3Click();                    // "Siparişleri Göster" of the stock list
    void StokHareketleri1Click();      // "Stok Hareketleri" of the stock list

private:
    // The order lines window for one stock item, or every item for 0.
    void TumSiparisleriGoster(int stokno);
    // The focused stock row's STOK_STOKNO; nothing when no row is focused or the value is missing (then
    // after a message).
    std::optional<int> OdakliStok();
    // After every load of the list, once the grid is usable again.
    void Yuklendi();

    const Kontroller m_k;
    // Any failure of a load is told as a connection that could not be made.
    zi::ui::SekmeYukleyici m_yukleyici{
        {.animasyon = m_k.gifoncekiler, .izgara = m_k.cxGrid3, .veri = m_k.ONCEKILER},
        Bildirim::BaglantiMetniyle};
};

} // namespace zi::ui
