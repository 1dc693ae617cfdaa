#pragma once
// The requests to the seller from the general menu: "Mail Gönder" and "Şifre Değiştirme İsteği".
#include "ui/common/denetci.h"
#include "ui/common/onbildirimler.h"

#include <functional>

namespace zi::ui {

class IstekDenetcisi final : public zi::ui::Denetci
{
    Q_OBJECT

public:
    // The controls of the main window this controller works on.
    struct Kontroller
    {
        QAction *M1 = nullptr;
        QAction *N4 = nullptr;
    };

    IstekDenetcisi(const zi::ui::AnaPencereOrtami &ortam, const Kontroller &kontroller, QObject *parent);

    void M1Click(); // "Mail Gönder"
    void N4Click(); // "Şifre Değiştirme İsteği"

private:
    const Kontroller m_k;
};

} // namespace zi::ui
