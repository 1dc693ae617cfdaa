#include "tests/tour/tur.h"

#include "ui/shell/anapencere.h"

#include <QDialog>
#include <algorithm>

using namespace zi::ui;

namespace zi::tur {
namespace {

std::vector<Adim> &kayitlar()
{
    static std::vector<Adim> adimlar;
    return adimlar;
}

} // namespace

bool AdimEkle(Adim adim)
{
    kayitlar().push_back(std::move(adim));
    return true;
}

std::vector<Adim> Adimlar()
{
    std::vector<Adim> a = kayitlar();
    std::stable_sort(a.begin(), a.end(), [](const Adim &x, const Adim &y) { return x.sira < y.sira; });
    return a;
}

void ModaliKapat(Tur &)
{
    if (auto *d = qobject_cast<QDialog *>(Tur::modal()))
        d->reject();
}

QWidget *Tur::anaPencereyiHazirla()
{
    zi::ui::TForm1 *ana = anaPencere();
    if (!ana)
        return nullptr;
    if (ana->isMaximized() || ana->isFullScreen())
        ana->showNormal();
    ana->resize(1024, 768);
    return ana;
}

} // namespace zi::tur
