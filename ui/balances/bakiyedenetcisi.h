#pragma once
// The tab "Bakiyeler", which hosts the open order balances, and the menu item that opens them.
#include "ui/common/denetci.h"
#include "ui/common/onbildirimler.h"
#include "ui/common/sekmeyukleyici.h"

#include <QPointer>

namespace zi::ui {

class Tbakiyesiparisler;

class BakiyeDenetcisi final : public zi::ui::Denetci
{
    Q_OBJECT

public:
    // The controls of the main window this controller works on.
    struct Kontroller
    {
        QTabWidget *sPageControl1 = nullptr;
        QWidget *sTabbakiyeler = nullptr;
        QAction *SipariBakiyeleriniz1 = nullptr;
    };

    BakiyeDenetcisi(const zi::ui::AnaPencereOrtami &ortam, const Kontroller &kontroller, QObject *parent);

    void sTabbakiyelerShow();         // the tab is shown
    void sTabbakiyelerHide();         // the tab is left
    void SipariBakiyeleriniz1Click(); // "Sipariş Bakiyeleriniz" of the previous orders

private:
    // A new dialog on the main window's connection and login record, with the columns and the menu item
    // the customer type sees; `sekmede` for the tab, which also shows ALINANSIPARIS and VERILENSIPARIS.
    Tbakiyesiparisler *YeniDiyalog(QWidget *sahip, bool sekmede);
    // Loads the list of the dialog the tab holds in the background and shows the dialog once its list is
    // in. A showing while an earlier load still runs is loaded when that load ends.
    void SekmedekiniYukle();

    const Kontroller m_k;
    // The tab's loads, one at a time; the list, its grid and its failure rule are the dialog's own.
    zi::ui::SekmeYukleyici m_yukleyici{{}, Bildirim::HataMetniyle};
    bool m_yuklemeBekliyor = false;
    // The dialog embedded in the tab while it is shown, else null.
    QPointer<Tbakiyesiparisler> benimbakiyesiparisler;
};

} // namespace zi::ui
