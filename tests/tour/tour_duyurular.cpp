// The opening announcements the start-up brings up over a dealer's main window, and the "Duyurular" tab.
#include "platform/grid/gridview.h"
#include "tests/tour/tur.h"
#include "ui/announcements/acilisreklam.h"
#include "ui/common/mesgulgosterge.h"
#include "ui/shell/anapencere.h"

#include <QLabel>
#include <QTabWidget>

using namespace zi::ui;

namespace {

using zi::tur::Tur;

QWidget *acilisReklam(Tur &t)
{
    if (!t.girisYap())
        return nullptr;
    if (auto *d = qobject_cast<Tacilisreklam *>(Tur::modal()))
        return !d->Yukleniyor() && !d->Label2->text().isEmpty() ? d : nullptr;
    if (Tur::anaPencereHazir())
        return t.atla(QStringLiteral("the start-up brought no opening announcements up"));
    return nullptr;
}

QWidget *duyurular(Tur &)
{
    zi::ui::TForm1 *ana = Tur::anaPencere();
    if (!Tur::anaPencereHazir() || !Tur::sekmeyeGec(ana->Yerlesim().sTabSheetduyuru))
        return nullptr;
    const bool yuklendi = ana->Yerlesim().cxGridduyuru->isEnabled() &&
                          ana->Yerlesim().gifduyuru->isHidden() &&
                          ana->Yerlesim().cxGridduyuru->visibleRowCount() > 0;
    return yuklendi ? Tur::anaPencereyiHazirla() : nullptr;
}

const bool kayit = zi::tur::AdimEkle({QStringLiteral("acilis_reklam"), 190, zi::tur::kBayi, acilisReklam,
                                      zi::tur::ModaliKapat}) &&
                   zi::tur::AdimEkle({QStringLiteral("duyurular"), 630, zi::tur::kBayi, duyurular, {}});

} // namespace
