#pragma once
// The account switch of the seller's people: "Başka Cari Seç".
#include "ui/common/denetci.h"
#include "ui/common/onbildirimler.h"

#include <functional>

namespace zi::ui {

class CariSecimDenetcisi final : public zi::ui::Denetci
{
    Q_OBJECT

public:
    // The controls of the main window this controller works on.
    struct Kontroller
    {
        QPushButton *musteritus = nullptr;
        QLabel *kullanicilbl = nullptr;
        QLabel *cariadilbl = nullptr;
        QLabel *saticilbl = nullptr;
    };

    // What an account switch refreshes beyond the header: the basket and the stock list.
    std::function<void()> SepetAl;
    std::function<void()> StokHesapDegisti;

    CariSecimDenetcisi(const zi::ui::AnaPencereOrtami &ortam, const Kontroller &kontroller, QObject *parent);

    void MusteriTipiUygula(qint32 tip) override;

    void CariSecimAc(); // "Başka Cari Seç"

private:
    const Kontroller m_k;
};

} // namespace zi::ui
