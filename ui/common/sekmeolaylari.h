#pragma once
// The show and hide events of one tab of a tab widget, for the controller that owns the tab.
//
//     zi::ui::SekmeOlaylariniDinle(*k.sPageControl1, *k.syeniler, *this, [this] { syenilerShow(); });
//
// `gosterildi` runs each time `sekme` becomes the current tab, `gizlendi` each time it stops being it.
// When the current tab changes, the hide of the tab left runs before the show of the tab shown, whoever
// listens to which. Both stop when `baglam` is destroyed.
#include "ui/common/onbildirimler.h"

#include <functional>

class QObject;

namespace zi::ui {

void SekmeOlaylariniDinle(QTabWidget &sekmeler, QWidget &sekme, QObject &baglam,
                          std::function<void()> gosterildi, std::function<void()> gizlendi = {});

} // namespace zi::ui
