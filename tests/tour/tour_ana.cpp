// The main window after the login, once its start-up work has ended: a dealer's, and the seller's user's
// (after the customer selection, tour_cari_secim.cpp).
#include "tests/tour/tur.h"
#include "ui/shell/anapencere.h"

#include <QDialog>

using namespace zi::ui;

namespace {

using zi::tur::Tur;

QWidget *anaPencere(Tur &t)
{
    if (!t.girisYap())
        return nullptr;
    const zi::ui::TForm1 *ana = Tur::anaPencere();
    if (!ana || !ana->BaslangicBitti())
        return nullptr;
    // A dialog the start-up opened over the window (the opening announcements) has its own step, which
    // closes it after its picture; if it still stands, it is closed here, as the user would.
    if (auto *d = qobject_cast<QDialog *>(Tur::modal()); d && !Tur::mesaj()) {
        t.not_(QStringLiteral("closed \"%1\", which the start-up opened").arg(d->objectName()));
        d->reject();
        return nullptr;
    }
    return Tur::modal() ? nullptr : Tur::anaPencereyiHazirla();
}

// The customer selection comes up inside the login, so the main window comes only once it is left.
QWidget *anaPencereCariSecimle(Tur &t)
{
    if (t.girisYap() && !Tur::anaPencere()) {
        if (QWidget *m = Tur::modal(); m && m->objectName() == QLatin1String("seccari"))
            return t.atla(QStringLiteral("the customer selection stands and no step chooses an account"));
    }
    return anaPencere(t);
}

const bool kayit =
    zi::tur::AdimEkle({QStringLiteral("ana_bayi"), 200, zi::tur::kBayi, anaPencere, {}}) &&
    zi::tur::AdimEkle({QStringLiteral("ana_yonetici"), 1100, zi::tur::kYonetici, anaPencereCariSecimle, {}});

} // namespace
