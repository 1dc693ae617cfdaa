#pragma once
// The menu item "Raporlar" of the seller's people.
#include "ui/common/denetci.h"
#include "ui/common/onbildirimler.h"

#include <functional>

namespace zi::ui {

class RaporDenetcisi final : public zi::ui::Denetci
{
    Q_OBJECT

public:
    // The controls of the main window this controller works on.
    struct Kontroller
    {
        QAction *R1 = nullptr;
    };

    RaporDenetcisi(const zi::ui::AnaPencereOrtami &ortam, const Kontroller &kontroller, QObject *parent);

    void MusteriTipiUygula(qint32 tip) override;

    void R1Click(); // "Raporlar"

private:
    const Kontroller m_k;
};

} // namespace zi::ui
