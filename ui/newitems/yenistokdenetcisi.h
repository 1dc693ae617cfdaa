#pragma once
// The tabs "Yeni Stoklar" and "Kampanyalı Stoklar".
#include "ui/common/denetci.h"
#include "ui/common/onbildirimler.h"
#include "ui/common/sekmeyukleyici.h"

namespace zi::ui {

class YeniStokDenetcisi final : public Denetci
{
    Q_OBJECT

public:
    // The controls of the main window this controller works on.
    struct Kontroller
    {
        QTabWidget *sPageControl1 = nullptr;
        QWidget *syeniler = nullptr;
        QWidget *skampanyali = nullptr;
        TMesgulGosterge *gifyeniler = nullptr;
        TMesgulGosterge *gifkampanyali = nullptr;
        zi::grid::GridView *cxGrid6 = nullptr;
        zi::grid::GridView *cxkampanyali = nullptr;
        zi::dataset::Dataset *YENILER = nullptr;
        zi::dataset::Dataset *kampstok = nullptr;
    };

    YeniStokDenetcisi(const zi::ui::AnaPencereOrtami &ortam, const Kontroller &kontroller, QObject *parent);

    void MusteriTipiUygula(qint32 tip) override;

    void syenilerShow();       // "Yeni Stoklar" is shown
    void skampanyaliShow();    // "Kampanyalı Stoklar" is shown
    void cxGrid6Resize();      // column sizing
    void cxkampanyaliResize(); // column sizing

    // The loaders of the two lists (tests and benchmarks watch their `bitti`).
    zi::ui::SekmeYukleyici &YenilerYukleyicisi() { return m_yeniler; }
    zi::ui::SekmeYukleyici &KampanyalilarYukleyicisi() { return m_kampanyalilar; }

private:
    // Loads one of the two lists: `cagri` asks the server for the rows of the account `carino`; the count
    // goes into the caption of `sekme` with `baslik`.
    using ListeCagrisi = std::function<zi::dataset::Table(TServerMethods1Client &c, int carino)>;
    void ListeYukle(zi::ui::SekmeYukleyici &yukleyici, ListeCagrisi cagri, QWidget &sekme,
                    const QString &baslik);

    const Kontroller m_k;
    // A failed call is told by its own text.
    zi::ui::SekmeYukleyici m_yeniler;
    zi::ui::SekmeYukleyici m_kampanyalilar;
};

} // namespace zi::ui
