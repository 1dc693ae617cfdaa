// The customer selection of the seller's people ("Cari Seç"), which the login opens for customer types 1
// and 2 before the main window.
#include "tests/tour/tur.h"
#include "ui/login/girisformu.h"

namespace {

using zi::tur::Tur;

QWidget *cariSecim(Tur &t)
{
    if (!t.girisYap())
        return nullptr;
    if (QWidget *m = Tur::modal(); m && m->objectName() == QLatin1String("seccari"))
        return m;
    if (Tur::anaPencere())
        return t.atla(QStringLiteral("no customer selection: the login went straight on to the main window"));
    return nullptr;
}

const bool kayit = zi::tur::AdimEkle({QStringLiteral("cari_secim"), 1000, zi::tur::kYonetici, cariSecim, {}});

} // namespace
