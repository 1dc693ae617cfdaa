#pragma once
// The tab "İletişim": the seller's contact page in an embedded web view.
#include "ui/common/denetci.h"

#include <functional>

class QWidget;

class IletisimDenetcisi final : public Denetci
{
    Q_OBJECT

public:
    // The controls of the main window this controller works on.
    struct Kontroller
    {
        QWidget *tab_iletisim = nullptr;
    };

    IletisimDenetcisi(const AnaPencereOrtami &ortam, const Kontroller &kontroller, QObject *parent);

    void tab_iletisimShow(); // the tab is shown

private:
    const Kontroller m_k;
};
