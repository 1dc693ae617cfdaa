// Tab captions carry counts that come from the server (badge counts, record counts): any text is parsed
// and painted. The first byte picks the tab's shape, state and whether it has an icon; the rest is the
// caption. Parsing keeps its promises and painting stays inside the tab.
#include "ui/common/sekmeboyaci.h"
#include "ui/common/simgeler.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionTab>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace zi::ui;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char ad[] = "fuzz_sekme_basligi";
    static char *argv[] = {ad, nullptr};
    static QApplication *uygulama = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    static TTabColorControlStyleHook stil(QStyleFactory::create(QStringLiteral("Fusion")));
    (void)uygulama;
    if (size == 0)
        return 0;

    const uint8_t secim = data[0];
    const QString baslik = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const TSonuc s = BaslikAyir(baslik);
    const qsizetype esit = baslik.indexOf(QLatin1Char('='));
    if (esit < 0 ? (s.baslik != baslik || s.sayi != 0)
                 : (s.baslik.size() > 100 || s.baslik != baslik.mid(esit + 1, 100)))
        std::abort();

    const QRect sekme(8, 8, 120, 45);
    QImage img(136, 61, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QStyleOptionTab tab;
    tab.rect = sekme;
    tab.text = baslik;
    static const QTabBar::Shape bicimler[] = {QTabBar::RoundedNorth, QTabBar::RoundedSouth,
                                              QTabBar::RoundedWest, QTabBar::RoundedEast};
    tab.shape = bicimler[secim & 3];
    tab.state = QStyle::State_Enabled | ((secim & 4) ? QStyle::State_Selected : QStyle::State_None);
    if (secim & 8) {
        tab.icon = zi::ui::SekmeSimgesi(8);
        tab.iconSize = QSize(32, 32);
    }
    {
        QPainter p(&img);
        stil.drawControl(QStyle::CE_TabBarTabLabel, &tab, &p, nullptr);
    }
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (!sekme.contains(x, y) && img.pixel(x, y) != qRgb(255, 255, 255))
                std::abort();
        }
    }
    return 0;
}
