// The login window as it first stands, before anything is typed.
#include "tests/tour/tur.h"
#include "ui/login/girisform.h"

#include <QPushButton>

using namespace zi::ui;

namespace {

QWidget *girisPenceresi(zi::tur::Tur &)
{
    auto *giris = qobject_cast<Tgirisform *>(zi::tur::Tur::modal());
    return giris && giris->Button1->isEnabled() ? giris : nullptr;
}

const bool kayit = zi::tur::AdimEkle({QStringLiteral("giris"), 100, zi::tur::kBayi, girisPenceresi, {}});

} // namespace
