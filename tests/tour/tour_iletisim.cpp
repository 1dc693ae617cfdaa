// "İletişim": the seller's contact page in the tab's web view.
#include "tests/tour/tur.h"
#include "ui/shell/anapencere.h"

#include <QTabWidget>
#include <QVariant>

using namespace zi::ui;

namespace {

using zi::tur::Tur;

QWidget *iletisim(Tur &t)
{
    zi::ui::TForm1 *ana = Tur::anaPencere();
    if (!Tur::anaPencereHazir() || !Tur::sekmeyeGec(ana->Yerlesim().tab_iletisim))
        return nullptr;
    QWidget *tarayici = ana->Yerlesim().tab_iletisim->findChild<QWidget *>(QStringLiteral("WebBrowser1"));
    if (!tarayici)
        return nullptr;
    // The web view names its page once loaded; the page then needs a moment to paint.
    const QVariant baslik = tarayici->property("title");
    if (baslik.isValid() && baslik.toString() != QStringLiteral("İletişim"))
        return nullptr;
    QVariant &bekleme = t.adimVerisi(QStringLiteral("bekleme"));
    bekleme = bekleme.toInt() + 1;
    return bekleme.toInt() > 25 ? Tur::anaPencereyiHazirla() : nullptr;
}

const bool kayit = zi::tur::AdimEkle({QStringLiteral("iletisim"), 640, zi::tur::kBayi, iletisim, {}});

} // namespace
