#include "ui/startup/balonlar.h"

#include "ui/common/sekmeyukleyici.h"

#include <QLocale>
#include <QTabWidget>

namespace zi::ui {

QString BakiyeSayisi(double bakiye)
{
    QLocale yerel;
    yerel.setNumberOptions(QLocale::OmitGroupSeparator);
    return yerel.toString(bakiye, 'g', 15);
}

void BalonlariYaz(const BalonSekmeleri &s, const std::vector<BalonSatiri> &satirlar)
{
    QTabWidget &sekmeler = *s.sPageControl1;
    for (const BalonSatiri &satir : satirlar) {
        zi::ui::SekmeBasligiYaz(sekmeler, *s.ssepet, satir.sepet, QStringLiteral("Sepet"));
        zi::ui::SekmeBasligiYaz(sekmeler, *s.syeniler, satir.yeni, QStringLiteral("Yeni Stoklar"));
        zi::ui::SekmeBasligiYaz(sekmeler, *s.skampanyali, satir.kampanyali, QStringLiteral("Kampanyalı"));
        zi::ui::SekmeBasligiYaz(sekmeler, *s.sTabSheetduyuru, satir.duyuru, QStringLiteral("Duyurular"));
        const int bakiyeler = sekmeler.indexOf(s.sTabbakiyeler);
        if (bakiyeler >= 0)
            sekmeler.setTabText(bakiyeler, BakiyeSayisi(satir.bakiye) + QStringLiteral("=Bakiyeler"));
    }
}

} // namespace zi::ui
