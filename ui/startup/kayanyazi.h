#pragma once
// The text ticker `kayanyazi` at the bottom of the main window: it shows the server's ticker text as one
// item of the HTML subset, so the text reaches the screen only through the subset's renderer, whose links
// open nothing but web and mail addresses.
#include "ui/common/onbildirimler.h"
class QString;

namespace zi::ui {

// Under the ticker's lock: stops it, drops its items, adds one HTML item with `metin` as it came (unless
// it is blank), and starts it again. An active ticker without items shows nothing.
void KayanYaziYaz(TRealTimeMarquee &kayanyazi, const QString &metin);

} // namespace zi::ui
