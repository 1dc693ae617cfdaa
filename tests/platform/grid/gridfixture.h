#pragma once

// A stock-list-like dataset and column table shared by the grid tests.

#include "platform/dataset/dataset.h"
#include "platform/grid/gridcolumn.h"
#include "tests/support/pictures.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace gridtest {

using namespace zi::dataset;
using namespace zi::grid;

inline QIcon colourIcon(QColor colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

using zi::test::pictureBytes;

// Rows: KOD "K000".., ADI Turkish names, MARKA cycling three brands, DURUM
// 0..5, FIYAT = 10.25 * (i + 1), SEC alternating, RESIM a PNG on row 0.
inline Table stockTable(int rows)
{
    static const char16_t *names[] = {u"Çelik Vida",  u"Şaft Keçesi", u"Ön Fren Balatası",
                                      u"İğne Rulman", u"Ğ Contası",   u"Yağ Filtresi"};
    static const char16_t *brands[] = {u"BOSCH", u"ACME", u"ZETA"};
    Table t({{"KOD", FieldType::String},
             {"ADI", FieldType::String},
             {"MARKA", FieldType::String},
             {"DURUM", FieldType::Int32},
             {"FIYAT", FieldType::Double},
             {"SEC", FieldType::Int32},
             {"RESIM", FieldType::Blob}});
    const QByteArray png = pictureBytes("PNG", {40, 20}, Qt::red);
    for (int i = 0; i < rows; ++i) {
        t.beginRow();
        t.setString(0, QStringLiteral("K%1").arg(i, 3, 10, QLatin1Char('0')));
        t.setString(1, QString::fromUtf16(names[i % 6]));
        t.setString(2, QString::fromUtf16(brands[i % 3]));
        t.setInt32(3, i % 6);
        t.setDouble(4, 10.25 * (i + 1));
        t.setInt32(5, i % 2);
        if (i == 0)
            t.setBlob(6, png);
        t.endRow();
    }
    return t;
}

inline QList<IconEntry> statusIcons()
{
    return {{0, colourIcon(Qt::red), QStringLiteral("Yok")},
            {1, colourIcon(Qt::green), QStringLiteral("Var")},
            {2, colourIcon(Qt::yellow), QStringLiteral("Telefon Açınız")},
            {3, colourIcon(Qt::blue), QStringLiteral("Yolda")},
            {4, colourIcon(Qt::magenta), QStringLiteral("Özel Sipariş")},
            {5, colourIcon(Qt::cyan), QStringLiteral("Tedarik Sürecinde")}};
}

inline QList<GridColumn> stockColumns()
{
    QList<GridColumn> cols;
    GridColumn sec{.field = "SEC", .caption = "Seç", .offered = false, .presentation = Presentation::Check};
    sec.editable = true;
    sec.searchable = false;
    cols.append(sec);
    cols.append({.field = "KOD", .caption = "Kod", .weight = 2, .footer = Summary::Count});
    cols.append({.field = "ADI", .caption = "Açıklama", .weight = 3, .wrap = true});
    cols.append({.field = "MARKA", .caption = "Marka", .visible = false, .weight = 2});
    GridColumn durum{.field = "DURUM", .caption = "Durum", .presentation = Presentation::Icon};
    durum.icons = statusIcons();
    cols.append(durum);
    cols.append({.field = "FIYAT",
                 .caption = "Fiyat",
                 .weight = 2,
                 .presentation = Presentation::Number,
                 .footer = Summary::Sum,
                 .groupFooter = Summary::Sum});
    cols.append({.field = "RESIM",
                 .caption = "Resim",
                 .visible = false,
                 .offered = false,
                 .presentation = Presentation::Picture});
    cols.append({.caption = "Fiyat Bilgisi",
                 .offered = false,
                 .weight = 2,
                 .presentation = Presentation::OwnerDrawn});
    return cols;
}

} // namespace gridtest
