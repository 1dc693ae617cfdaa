// The windows the login opens instead of the main window: the request form of a machine the server does
// not know, and the self-update window when the server asks for another client version.
#include "tests/tour/tur.h"
#include "ui/login/formistekyeni.h"
#include "ui/update/dosyaindir.h"

#include <QVariant>

using namespace zi::ui;

namespace {

using zi::tur::Tur;

QWidget *istekFormu(Tur &t)
{
    if (!t.girisYap())
        return nullptr;
    auto *form = qobject_cast<Tformistekyeni *>(Tur::modal());
    if (!form) {
        if (Tur::anaPencere())
            return t.atla(
                QStringLiteral("the server knows this machine: the login went on to the main window"));
        return nullptr;
    }
    // The browser names its page once loaded (a build without one shows the address at once); the page
    // then needs a moment to paint.
    const QVariant baslik = form->sitem->property("title");
    if (baslik.isValid() && baslik.toString() != QStringLiteral("Erişim Talebi"))
        return nullptr;
    QVariant &bekleme = t.adimVerisi(QStringLiteral("bekleme"));
    bekleme = bekleme.toInt() + 1;
    return bekleme.toInt() > 25 ? form : nullptr;
}

// While the download runs: the stand-in of this session answers late, so the picture comes first and the
// session ends after it, before the setup program would be started.
QWidget *guncelleme(Tur &t)
{
    if (!t.girisYap())
        return nullptr;
    auto *pencere = qobject_cast<Tdosyaindir *>(Tur::modal());
    if (!pencere) {
        if (Tur::anaPencere())
            return t.atla(QStringLiteral("the server asked for no other version: no update"));
        return nullptr;
    }
    return pencere->basladi ? pencere : nullptr;
}

const bool kayit =
    zi::tur::AdimEkle({QStringLiteral("istek_formu"), 2000, zi::tur::kKayitsiz, istekFormu, {}}) &&
    zi::tur::AdimEkle({QStringLiteral("guncelleme"), 2100, zi::tur::kGuncelleme, guncelleme, {}});

} // namespace
