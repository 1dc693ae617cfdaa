#pragma once
// Presets and rules that several grids of the main window share.
#include "ui/common/onbildirimler.h"

namespace zi::ui {

// Screens wider than this get the weighted columns; narrower ones the best fit.
inline constexpr int kGenisEkran = 1152;

// A read-only list: no editing, whole-row selection, incremental search, filter buttons, a footer, rows
// `satir` pixels high and (with `baslikYuksek`) a 40-pixel header.
void SaltOkunurListe(zi::grid::GridView &izgara, int satir, bool baslikYuksek);

// The column sizing of the lists on resize: on a screen wider than 1152 pixels every visible column gets
// its weight's share of the grid's width less 30; otherwise every visible column fits its header and cells.
void KolonlariBoyutla(zi::grid::GridView &izgara, int ekranGenisligi);

// Every double field of the dataset shows "#,###,##0.00".
void FloatAlanlariBicimle(zi::dataset::Dataset &veri);

} // namespace zi::ui
