#include "ui/startup/kayanyazi.h"

#include "ticker/marquee/realtimemarquee.h"

#include <QString>
#include <mutex>

namespace zi::ui {

void KayanYaziYaz(TRealTimeMarquee &kayanyazi, const QString &metin)
{
    const std::lock_guard kilit(kayanyazi);
    kayanyazi.SetActive(false);
    kayanyazi.Items()->Clear();
    if (!metin.trimmed().isEmpty()) {
        TMarqueeItem *oge = kayanyazi.Items()->Add();
        oge->SetText(metin);
        oge->SetStyle(msHTML);
    }
    kayanyazi.SetActive(true);
}

} // namespace zi::ui
