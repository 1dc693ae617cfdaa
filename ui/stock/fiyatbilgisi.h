#pragma once
// The owner-drawn "Fiyat Bilgisi" cell of the stock list's narrow column set: the row's prices one under
// the other, right-aligned.
#include "ui/common/onbildirimler.h"

#include <QLocale>
#include <QString>

namespace zi::grid {
struct CellPaint;
}

namespace zi::ui {

// "Liste Fiyatı: ", then "Kampanyalı Fiyat: " only for a campaign price above 0 (and never for a customer
// who sees no campaigns), "NetFiyat: " and "KDV li Fiyat: ", each line ended by a line break.
QString FiyatBilgisiMetni(double liste, double kampanya, double net, double kdvli, bool kampanyaGorur,
                          const QLocale &yerel = QLocale());

// The text of a row of the stock dataset; an empty price reads as 0.
QString FiyatBilgisiMetni(const zi::dataset::Dataset &stok, int satir, bool kampanyaGorur);

// Paints the cell: its row's background, the text 10 pixels in from both sides, right-aligned, centred
// vertically, wrapped at words.
void FiyatBilgisiCiz(const zi::grid::CellPaint &hucre, const QString &metin);

} // namespace zi::ui
