#pragma once
// The stock status legend under the grids whose "Durum" column shows a picture: the title, then the six
// pictures with their texts, left to right " Stok mevcut  ", " Telefon Açınız  ", " Yolda  ",
// " Tedarik Sürecinde ", " Özel Sipariş  ", " Yok  ".
#include "ui/common/onbildirimler.h"

#include <QString>

namespace zi::ui {

// Lays the legend out in `serit`, which has no layout yet.
void DurumAciklamasiKur(QWidget &serit, const QString &baslik);

} // namespace zi::ui
