#pragma once
// The rows of the announcements view, made off the GUI thread from what the server sent: the picture
// (decoded from its hexadecimal text and fitted into its cell), the title and the search action.
#include "platform/dataset/table.h"
#include "server/data/wiretext.h"

#include <QList>
#include <QString>
#include <vector>

namespace zi::ui {

// The announcements view's cell: 605 pixels wide, rows 405 high.
inline constexpr int kDuyuruResimGenisligi = 605;
inline constexpr int kDuyuruSatirYuksekligi = 405;

// One announcement as the server sent it.
struct DuyuruKaydi
{
    WireText resim; // hexadecimal text; empty: no picture
    QString baslik;
    QString arama;
};

// The view's fields: "duyuru" (picture bytes), "baslik", "arama".
QList<zi::dataset::ColumnInfo> DuyuruAlanlari();

// One row per announcement, in order. An empty picture text leaves the picture cell empty; bytes that
// are not a picture leave it empty too. Throws DuyuruResmiHatasi (a Turkish message) when a picture text
// is not hexadecimal: then no row is made at all.
zi::dataset::Table DuyuruTablosu(const std::vector<DuyuruKaydi> &kayitlar);

} // namespace zi::ui
