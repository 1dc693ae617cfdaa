#pragma once
// The badge counts the start-up writes into five tab captions ("count=Title", which the tab painter draws
// as the title with the count in red).
#include "ui/common/onbildirimler.h"

#include <QString>
#include <vector>

namespace zi::ui {

// One row of the server's badge counts, by position.
struct BalonSatiri
{
    qint32 sepet = 0;
    qint32 yeni = 0;
    qint32 kampanyali = 0;
    qint32 duyuru = 0;
    double bakiye = 0; // counted by the server as a floating-point number
};

// The tabs whose captions carry the counts.
struct BalonSekmeleri
{
    QTabWidget *sPageControl1 = nullptr;
    QWidget *ssepet = nullptr;
    QWidget *syeniler = nullptr;
    QWidget *skampanyali = nullptr;
    QWidget *sTabSheetduyuru = nullptr;
    QWidget *sTabbakiyeler = nullptr;
};

// The balances count as the caption shows it: the shortest decimal text of 15 significant digits, with
// the user's decimal separator and no decimal part for a whole value (2.0 gives "2", 2.5 "2,5" in
// Turkish). A count with a fraction is not a whole number, so the painter shows no badge for it.
QString BakiyeSayisi(double bakiye);

// GUI thread. Writes the five captions of every row, in order (so the last row stands); no row changes
// no caption.
void BalonlariYaz(const BalonSekmeleri &sekmeler, const std::vector<BalonSatiri> &satirlar);

} // namespace zi::ui
