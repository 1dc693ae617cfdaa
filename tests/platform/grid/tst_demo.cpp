// A window with two grids showing every feature together. Run with
// ZI_GRID_DEMO_PNG=<file> to keep a screenshot of it.

#include "platform/dataset/floatformat.h"
#include "platform/grid/gridview.h"
#include "platform/grid/groupproxy.h"
#include "tests/platform/grid/gridfixture.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace gridtest;

namespace {

bool paintPriceCell(const Dataset &ds, const CellPaint &cell)
{
    const auto price = [&](const char *field) {
        return formatFloat(ds.value(cell.row, ds.fieldIndex(QString::fromLatin1(field))).toDouble(),
                           kFloatDisplayFormat);
    };
    QString text = QStringLiteral("Liste Fiyatı: ") + price("FIYAT") + QStringLiteral("\r\n");
    if (ds.value(cell.row, ds.fieldIndex(u"DURUM")).toInt() % 2 == 1)
        text += QStringLiteral("Kampanyalı Fiyat: ") + price("FIYAT") + QStringLiteral("\r\n");
    text +=
        QStringLiteral("NetFiyat: ") + price("FIYAT") + QStringLiteral("\r\nKDV li Fiyat: ") + price("FIYAT");
    cell.painter->fillRect(cell.rect, cell.background);
    cell.painter->setPen(cell.foreground);
    cell.painter->drawText(cell.rect.adjusted(10, 0, -10, 0),
                           Qt::AlignRight | Qt::AlignVCenter | Qt::TextWordWrap, text);
    return true;
}

} // namespace

TEST(GridDemo, WindowWithEveryFeature)
{
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Grid"));
    auto *layout = new QVBoxLayout(&window);

    Dataset stock;
    Table table = stockTable(40);
    // Thumbnails on a few rows so the picture column shows something.
    for (int r = 3; r < 40; r += 3)
        table.setValue(r, table.columnIndex(u"RESIM"),
                       pictureBytes("PNG", {48, 32}, QColor::fromHsv(r * 9 % 360, 160, 230)));
    stock.setData(std::move(table));
    stock.formatFloatFields();

    auto *flat = new GridView(&window);
    QList<GridColumn> cols = stockColumns();
    cols[0].editable = true;
    for (GridColumn &c : cols) {
        if (c.field == QLatin1String("RESIM") || c.field == QLatin1String("MARKA"))
            c.visible = true;
    }
    flat->setColumns(cols);
    flat->setDataset(&stock);
    if (qEnvironmentVariableIsEmpty("ZI_NOLOOK"))
        flat->setLook(QStringLiteral("VS2010"));
    flat->setRowSelect(true);
    flat->setRowHeight(72);
    flat->setHeaderHeight(40);
    flat->setFilterButtons(true);
    flat->setFooterVisible(true);
    flat->setAlternatingRows(true);
    flat->setRowIndicator(true);
    flat->setIncrementalSearch(true);
    flat->setCellPainter(u"Fiyat Bilgisi",
                         [&stock](const CellPaint &cell) { return paintPriceCell(stock, cell); });
    flat->setColumnFilter(u"MARKA", {QStringLiteral("BOSCH"), QStringLiteral("ZETA")});

    auto *grouped = new GridView(&window);
    QList<GridColumn> reportCols = stockColumns();
    reportCols.removeLast(); // no owner-drawn cell in the report
    reportCols[3].visible = true;
    grouped->setColumns(reportCols);
    grouped->setDataset(&stock);
    grouped->setLook(QStringLiteral("VS2010"));
    grouped->setRowSelect(true);
    grouped->setFooterVisible(true);
    grouped->setGroupColumn(u"MARKA");
    grouped->setRowHeight(26);

    layout->addWidget(new QLabel(QStringLiteral("Stok Listesi — filtre: Marka"), &window));
    layout->addWidget(flat, 3);
    layout->addWidget(new QLabel(QStringLiteral("Rapor — Marka'ya göre gruplu"), &window));
    layout->addWidget(grouped, 2);
    window.resize(1200, 900);
    window.show();
    flat->sizeColumnsByWeight();
    grouped->bestFit();
    grouped->groups()->setExpanded(0, false);
    flat->focusRow(3);
    QCoreApplication::processEvents();

    const QImage shot = window.grab().toImage();
    EXPECT_FALSE(shot.isNull());
    EXPECT_EQ(flat->visibleRowCount(), 27);
    EXPECT_EQ(flat->footerText(u"KOD"), QStringLiteral("27"));
    const QString path = qEnvironmentVariable("ZI_GRID_DEMO_PNG");
    if (!path.isEmpty()) {
        EXPECT_TRUE(shot.save(path));
    }
    QLocale::setDefault(QLocale::c());
}
