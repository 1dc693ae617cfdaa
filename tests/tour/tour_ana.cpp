// The main window after the login: a dealer's, and the seller's user's with the customer selection that
// comes up inside the login for customer types 1 and 2.
#include "tests/tour/tur.h"
#include "ui/login/girisformu.h"

namespace {

using zi::tur::Tur;

QWidget *anaPencere(Tur &t)
{
    if (!t.girisYap() || !Tur::anaPencereHazir())
        return nullptr;
    return Tur::anaPencereyiHazirla();
}

// A modal window over the login that is neither the login nor a message box: the customer selection.
QWidget *cariSecimPenceresi()
{
    QWidget *m = Tur::modal();
    if (!m || qobject_cast<Tgirisform *>(m) || Tur::mesajVar() || Tur::anaPencere())
        return nullptr;
    return m;
}

QWidget *cariSecim(Tur &t)
{
    if (!t.girisYap())
        return nullptr;
    if (QWidget *secim = cariSecimPenceresi())
        return secim;
    if (Tur::anaPencere())
        return t.atla(
            QStringLiteral("no customer selection yet: the login went straight on to the main window"));
    return nullptr;
}

QWidget *anaPencereSecimle(Tur &t)
{
    if (t.girisYap() && cariSecimPenceresi())
        return t.atla(QStringLiteral("the customer selection stands and no step chooses an account"));
    return anaPencere(t);
}

const bool kayit =
    zi::tur::AdimEkle({QStringLiteral("ana_bayi"), 200, zi::tur::kBayi, anaPencere}) &&
    zi::tur::AdimEkle({QStringLiteral("cari_secim"), 1000, zi::tur::kYonetici, cariSecim}) &&
    zi::tur::AdimEkle({QStringLiteral("ana_yonetici"), 1100, zi::tur::kYonetici, anaPencereSecimle});

} // namespace
