#pragma once
// The tab "Duyurular".
#include "ui/common/denetci.h"
#include "ui/common/onbildirimler.h"
#include "ui/common/sekmeyukleyici.h"

#include <functional>

class QString;

namespace zi::ui {

class DuyuruDenetcisi final : public Denetci
{
    Q_OBJECT

public:
    // The controls of the main window this controller works on.
    struct Kontroller
    {
        QTabWidget *sPageControl1 = nullptr;
        QWidget *sTabSheetduyuru = nullptr;
        QWidget *syeniler = nullptr;
        QWidget *skampanyali = nullptr;
        TMesgulGosterge *gifduyuru = nullptr;
        zi::grid::GridView *cxGridduyuru = nullptr;
    };

    // Puts the text into the search box and starts the stock search as "Ara" does.
    std::function<void(const QString &metin)> AramaBaslat;

    DuyuruDenetcisi(const zi::ui::AnaPencereOrtami &ortam, const Kontroller &kontroller, QObject *parent);

    void sTabSheetduyuruShow();              // the tab is shown
    void cxGridduyuruBandedDuyuruDblClick(); // double click on an announcement
    // An announcement's search action, from this tab or the opening announcements: a blank one does
    // nothing; "#KAMPANYA#" and "#YENİ#" open their tab when this user's type shows it; any other text is
    // searched for in the stock list (AramaBaslat).
    void DuyuruAramasi(const QString &arama);

    // The loader of the list (tests watch its `bitti`) and the view's own records.
    zi::ui::SekmeYukleyici &Yukleyici() { return m_yukleyici; }
    zi::dataset::Dataset &Kayitlar() const { return *m_kayitlar; }

private:
    const Kontroller m_k;
    zi::dataset::Dataset *const m_kayitlar; // the unbound view's, owned by it
    // The view holds its own records, filled while it is locked and disabled; a failed call is told by
    // its own text.
    zi::ui::SekmeYukleyici m_yukleyici;
};

} // namespace zi::ui
