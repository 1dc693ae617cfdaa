#pragma once
// The tab "Bakiyeler", which hosts the open order balances, and the menu item that opens them.
#include "ui/common/denetci.h"

#include <QPointer>
#include <functional>

class QAction;
class QDialog;
class QTabWidget;
class QWidget;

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
    Tbakiyesiparisler *yeniDiyalog(QWidget *sahip, bool sekmede);

    const Kontroller m_k;
    // The dialog embedded in the tab while it is shown, else null.
    QPointer<QDialog> benimbakiyesiparisler;
};

} // namespace zi::ui
