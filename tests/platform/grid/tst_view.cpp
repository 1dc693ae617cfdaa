#include "platform/grid/datasetmodel.h"
#include "platform/grid/gridheader.h"
#include "platform/grid/gridview.h"
#include "platform/grid/groupproxy.h"
#include "tests/platform/grid/gridfixture.h"
#include "tests/platform/grid/wholenumbers.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <utility>

using namespace gridtest;

namespace {

// Types text as key presses carrying the characters (Turkish letters too).
void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

struct ViewFixture : ::testing::Test
{
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        dataset.setData(stockTable(30));
        dataset.formatFloatFields();
        grid.setColumns(stockColumns());
        grid.setDataset(&dataset);
        grid.setRowSelect(true);
        grid.setFooterVisible(true);
        grid.resize(1030, 500);
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    Dataset dataset;
    GridView grid;
    // The view shows the model itself until it filters, sorts or groups.
    QAbstractItemModelTester tester{grid.tableView()->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal};
    QAbstractItemModelTester filterTester{grid.groups()->sourceModel(),
                                          QAbstractItemModelTester::FailureReportingMode::Fatal};
};

} // namespace

TEST_F(ViewFixture, WeightSizingGivesEachVisibleColumnItsShare)
{
    // Visible weights: Seç 1, Kod 2, Açıklama 3, Durum 1, Fiyat 2, Fiyat Bilgisi 2 = 11.
    grid.setColumnVisible(u"MARKA", true);
    grid.setColumnWidth(u"MARKA", 77);
    grid.setColumnVisible(u"MARKA", false);
    const auto widthsAt = [&](int width) {
        grid.resize(width, 500);
        grid.sizeColumnsByWeight();
        return QList<int>{grid.columnWidth(u"SEC"),   grid.columnWidth(u"KOD"),
                          grid.columnWidth(u"ADI"),   grid.columnWidth(u"DURUM"),
                          grid.columnWidth(u"FIYAT"), grid.columnWidth(u"Fiyat Bilgisi")};
    };
    EXPECT_EQ(widthsAt(1030), (QList<int>{90, 180, 270, 90, 180, 180})); // 1000 / 11 = 90
    EXPECT_EQ(widthsAt(1031), (QList<int>{91, 182, 273, 91, 182, 182})); // 1001 / 11 = 91
    grid.setColumnVisible(u"MARKA", true);
    EXPECT_EQ(grid.columnWidth(u"MARKA"), 77); // hidden columns keep theirs
    grid.setColumnVisible(u"MARKA", false);

    // Weights summing to 20, as the screens have them.
    grid.setColumnVisible(u"Fiyat Bilgisi", false);
    QList<GridColumn> cols = grid.columns();
    for (GridColumn &c : cols)
        c.weight = c.visible ? 4 : 1; // five visible columns
    grid.setColumns(cols);
    EXPECT_EQ(widthsAt(1030).mid(0, 5), (QList<int>{200, 200, 200, 200, 200}));
    EXPECT_EQ(widthsAt(1031).mid(0, 5), (QList<int>{200, 200, 200, 200, 200}));
    // Too narrow to share anything: the widths stay as they were.
    EXPECT_EQ(widthsAt(20).mid(0, 5), (QList<int>{200, 200, 200, 200, 200}));
}

TEST_F(ViewFixture, BestFitAndAutomaticWidthFollowTheContent)
{
    grid.show();
    dataset.setCurrentRow(7);
    dataset.setValue(u"ADI", QStringLiteral("Çok uzun bir açıklama metni, sütunu genişletmeli"));
    dataset.post();
    grid.setColumnWidth(u"ADI", 20);
    grid.setColumnWidth(u"KOD", 500);
    grid.bestFit();
    const QFontMetrics metrics(grid.tableView()->font());
    EXPECT_GE(grid.columnWidth(u"ADI"), metrics.horizontalAdvance(dataset.value(u"ADI").toString()));
    EXPECT_LT(grid.columnWidth(u"KOD"), 200); // shrinks to its content too

    // Automatic width: the visible columns fill the grid, keeping their proportions.
    grid.setAutoColumnWidth(true);
    const auto visibleTotal = [&] {
        int total = 0;
        for (const GridColumn &c : grid.columns()) {
            if (c.visible)
                total += grid.columnWidth(c.field.isEmpty() ? c.caption : c.field);
        }
        return total;
    };
    EXPECT_EQ(visibleTotal(), grid.tableView()->viewport()->width());
    EXPECT_GT(grid.columnWidth(u"ADI"), grid.columnWidth(u"KOD"));
    grid.resize(700, 400);
    EXPECT_EQ(visibleTotal(), grid.tableView()->viewport()->width());
}

TEST_F(ViewFixture, FooterFollowsFiltersAndDataChanges)
{
    // 30 rows, prices 10.25 * (1 + ... + 30) = 4766.25.
    EXPECT_EQ(grid.footerText(u"KOD"), QStringLiteral("30"));
    EXPECT_EQ(grid.footerText(u"FIYAT"), QStringLiteral("4.766,25"));
    EXPECT_EQ(grid.footerText(u"ADI"), QString());

    EXPECT_EQ(grid.filterValues(u"MARKA"), (QStringList{"ACME", "BOSCH", "ZETA"}));
    grid.setColumnFilter(u"MARKA", {QStringLiteral("BOSCH")}); // rows 0, 3, ..., 27
    EXPECT_EQ(grid.visibleRowCount(), 10);
    EXPECT_EQ(grid.footerText(u"KOD"), QStringLiteral("10"));
    EXPECT_EQ(grid.footerText(u"FIYAT"), QStringLiteral("1.486,25")); // 10.25 * (1 + 4 + ... + 28)

    dataset.setCurrentRow(0);
    dataset.setValue(u"FIYAT", 1000.0);
    dataset.post();
    EXPECT_EQ(grid.footerText(u"FIYAT"), QStringLiteral("2.476,00"));
    dataset.append();
    dataset.setValue(u"MARKA", QStringLiteral("BOSCH"));
    dataset.setValue(u"FIYAT", 0.5);
    dataset.post();
    EXPECT_EQ(grid.footerText(u"KOD"), QStringLiteral("11"));
    EXPECT_EQ(grid.footerText(u"FIYAT"), QStringLiteral("2.476,50"));

    grid.clearFilter();
    EXPECT_EQ(grid.footerText(u"KOD"), QStringLiteral("31"));
    // Locked: no recomputation until unlocked.
    grid.beginUpdate();
    dataset.emptyDataset();
    EXPECT_EQ(grid.footerText(u"KOD"), QStringLiteral("31"));
    grid.endUpdate();
    EXPECT_EQ(grid.footerText(u"KOD"), QStringLiteral("0"));
    EXPECT_EQ(grid.footerText(u"FIYAT"), QString()); // no value to sum
}

TEST_F(ViewFixture, FocusAndTotalsSurviveFilteringAndSortingSwitchedOnAndOff)
{
    grid.show();
    // An edit with nothing filtered reaches the totals: row 3 costs 41.00.
    dataset.setCurrentRow(3);
    dataset.setValue(u"FIYAT", 1000.0);
    dataset.post();
    EXPECT_EQ(grid.footerText(u"FIYAT"), QStringLiteral("5.725,25"));
    ASSERT_EQ(grid.focusedRow(), 3);

    const std::pair<const char *, std::function<void()>> steps[] = {
        {"filtered to its brand", [&] { grid.setColumnFilter(u"MARKA", {QStringLiteral("BOSCH")}); }},
        {"filter removed", [&] { grid.clearFilter(); }},
        {"sorting on", [&] { grid.setSortingEnabled(true); }},
        {"sorted by price, descending",
         [&] { grid.tableView()->sortByColumn(grid.columnIndex(u"FIYAT"), Qt::DescendingOrder); }},
        {"sorting off", [&] { grid.setSortingEnabled(false); }},
    };
    for (const auto &[what, step] : steps) {
        SCOPED_TRACE(what);
        step();
        EXPECT_EQ(grid.focusedRow(), 3);
        const QModelIndex current = grid.tableView()->currentIndex();
        EXPECT_EQ(current.data(DatasetModel::DatasetRowRole).toInt(), 3);
    }
    EXPECT_EQ(grid.tableView()->model()->index(0, grid.columnIndex(u"KOD")).data(), QStringLiteral("K000"))
        << "rows are in dataset order again";
    EXPECT_EQ(grid.footerText(u"KOD"), QStringLiteral("30"));
    EXPECT_EQ(grid.footerText(u"FIYAT"), QStringLiteral("5.725,25"));
}

TEST_F(ViewFixture, IncrementalSearchLandsOnTheMatchingRow)
{
    grid.setIncrementalSearch(true);
    grid.show();
    QTableView *table = grid.tableView();
    table->setFocus();
    table->setCurrentIndex(table->model()->index(0, grid.columnIndex(u"ADI")));

    // Names cycle: Çelik Vida, Şaft Keçesi, Ön Fren Balatası, İğne Rulman, Ğ Contası, Yağ Filtresi.
    typeText(table, QStringLiteral("ön"));
    EXPECT_EQ(grid.focusedRow(), 2);
    EXPECT_EQ(grid.searchText(), QStringLiteral("ön"));
    QTest::keyClick(table, Qt::Key_Down, Qt::ControlModifier); // next match
    EXPECT_EQ(grid.focusedRow(), 8);
    QTest::keyClick(table, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(grid.focusedRow(), 2);
    typeText(table, QStringLiteral("x")); // matches nothing: dropped
    EXPECT_EQ(grid.searchText(), QStringLiteral("ön"));
    EXPECT_EQ(grid.focusedRow(), 2);
    QTest::keyClick(table, Qt::Key_Escape);
    typeText(table, QStringLiteral("iğne")); // Turkish casing: i matches İ
    EXPECT_EQ(grid.focusedRow(), 3);
    EXPECT_EQ(dataset.currentRow(), 3); // the dataset cursor follows the grid

    // The check column takes no part in the search.
    table->setCurrentIndex(table->model()->index(0, grid.columnIndex(u"SEC")));
    typeText(table, QStringLiteral("k"));
    EXPECT_EQ(grid.searchText(), QString());

    // Grouped, the search passes over group rows to the data rows (every
    // "Yağ Filtresi" is a ZETA row, the last group).
    grid.setGroupColumn(u"MARKA");
    table->setCurrentIndex(table->model()->index(1, grid.columnIndex(u"ADI")));
    typeText(table, QStringLiteral("YAĞ"));
    EXPECT_EQ(grid.focusedRow(), 5);
    QTest::keyClick(table, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(grid.focusedRow(), 11);
}

TEST_F(ViewFixture, ColumnChooserOffersOnlyOfferedColumns)
{
    EXPECT_EQ(grid.offeredColumns(), (QStringList{"Kod", "Açıklama", "Marka", "Durum", "Fiyat"}));
    const std::unique_ptr<QMenu> menu = grid.createColumnChooserMenu();
    QStringList titles;
    for (QAction *a : menu->actions())
        titles.append(a->text());
    EXPECT_EQ(titles, grid.offeredColumns());
    QAction *marka = menu->actions().at(2);
    EXPECT_FALSE(marka->isChecked());
    marka->trigger();
    EXPECT_TRUE(grid.isColumnVisible(u"MARKA"));
    EXPECT_FALSE(grid.tableView()->isColumnHidden(grid.columnIndex(u"MARKA")));

    // A screen takes a column out of the chooser (and puts it back).
    grid.setColumnOffered(u"DURUM", false);
    EXPECT_EQ(grid.offeredColumns(), (QStringList{"Kod", "Açıklama", "Marka", "Fiyat"}));
    grid.setColumnOffered(u"RESIM", true);
    EXPECT_EQ(grid.offeredColumns().last(), QStringLiteral("Resim"));
}

TEST_F(ViewFixture, FilterMenuListsThePresentValues)
{
    const std::unique_ptr<QMenu> menu = grid.createFilterMenu(grid.columnIndex(u"DURUM"));
    QStringList entries;
    for (QAction *a : menu->actions()) {
        if (!a->isSeparator())
            entries.append(a->text());
    }
    // Icon columns filter by their descriptions.
    EXPECT_EQ(entries, (QStringList{"(Tümü)", "Özel Sipariş", "Tedarik Sürecinde", "Telefon Açınız", "Var",
                                    "Yok", "Yolda"}));
    menu->actions().at(2)->trigger(); // "Özel Sipariş"
    EXPECT_EQ(grid.visibleRowCount(), 5);
    menu->actions().at(0)->trigger(); // "(Tümü)"
    EXPECT_EQ(grid.visibleRowCount(), 30);
}

TEST_F(ViewFixture, HeaderFilterButtonOpensTheMenuInsteadOfSorting)
{
    grid.setFilterButtons(true);
    grid.setSortingEnabled(true);
    grid.show();
    auto *header = qobject_cast<GridHeader *>(grid.tableView()->horizontalHeader());
    ASSERT_NE(header, nullptr);
    const int adi = grid.columnIndex(u"ADI");
    const QRect button = header->filterButtonRect(adi);
    ASSERT_TRUE(button.isValid());
    const int sortedBefore = header->sortIndicatorSection();
    ASSERT_NE(sortedBefore, adi);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, button.center());
    EXPECT_EQ(header->sortIndicatorSection(), sortedBefore); // the click did not sort
    QMenu *menu = grid.popupMenu();
    ASSERT_NE(menu, nullptr);
    QAction *choice = nullptr;
    for (QAction *a : menu->actions()) {
        if (a->text() == QStringLiteral("Yağ Filtresi"))
            choice = a;
    }
    ASSERT_NE(choice, nullptr);
    choice->trigger();
    EXPECT_EQ(grid.visibleRowCount(), 5);

    // A click beside the button sorts as usual.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, button.center() - QPoint(40, 0));
    EXPECT_EQ(header->sortIndicatorSection(), adi);
}

TEST_F(ViewFixture, GroupingShowsGroupRowsAndTogglesThem)
{
    grid.setGroupColumn(u"MARKA");
    QAbstractItemModelTester groupTester(grid.tableView()->model(),
                                         QAbstractItemModelTester::FailureReportingMode::Fatal);
    GroupProxy *groups = grid.groups();
    ASSERT_EQ(groups->groupCount(), 3);
    EXPECT_EQ(grid.tableView()->model(), groups);
    EXPECT_EQ(grid.tableView()->columnSpan(0, grid.columnIndex(u"SEC")), grid.columns().size());
    grid.collapseAllGroups();
    EXPECT_EQ(groups->rowCount(), 6); // three group rows, three footers
    grid.show();
    QTableView *table = grid.tableView();
    const QRect groupRow = table->visualRect(groups->index(2, grid.columnIndex(u"KOD")));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, groupRow.center());
    EXPECT_TRUE(groups->isExpanded(1));
    EXPECT_EQ(groups->rowCount(), 16);
    // Group rows span the row at their new places, data rows span nothing.
    const int sec = grid.columnIndex(u"SEC");
    const int all = int(grid.columns().size());
    EXPECT_TRUE(QTest::qWaitFor([&] { return table->columnSpan(14, sec) == all; }, 2000)); // ZETA's group row
    EXPECT_EQ(table->columnSpan(4, sec), 1);

    // Focus and double clicks name dataset rows, never group rows.
    QSignalSpy doubled(&grid, &GridView::rowDoubleClicked);
    Q_EMIT table->doubleClicked(groups->index(2, grid.columnIndex(u"KOD"))); // the group row
    Q_EMIT table->doubleClicked(groups->index(3, grid.columnIndex(u"KOD")));
    ASSERT_EQ(doubled.count(), 1);
    EXPECT_EQ(doubled.at(0).at(0).toInt(), 0); // BOSCH's first row
    grid.focusRow(3);
    EXPECT_EQ(grid.focusedRow(), 3);

    // The keyboard folds and unfolds the focused group.
    table->setCurrentIndex(groups->index(2, grid.columnIndex(u"KOD")));
    EXPECT_EQ(grid.focusedRow(), -1); // a group row is no dataset row
    QTest::keyClick(table, Qt::Key_Left);
    EXPECT_FALSE(groups->isExpanded(1));
    QTest::keyClick(table, Qt::Key_Plus);
    EXPECT_TRUE(groups->isExpanded(1));

    // Ticking a row or editing it within its group keeps the focus where it is;
    // only a new group value moves the row.
    QSignalSpy reset(groups, &QAbstractItemModel::modelReset);
    const QModelIndex kod3 = groups->index(3, grid.columnIndex(u"KOD"));
    table->setCurrentIndex(kod3);
    ASSERT_TRUE(groups->setData(groups->index(3, sec), Qt::Checked, Qt::CheckStateRole));
    dataset.setCurrentRow(0);
    dataset.setValue(u"ADI", QStringLiteral("Yeni Ad"));
    ASSERT_TRUE(dataset.post());
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(table->currentIndex(), kod3);
    dataset.setValue(u"MARKA", QStringLiteral("ACME"));
    ASSERT_TRUE(dataset.post());
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(groups->groupSourceRows(0).size(), 11);

    grid.setGroupColumn(u"");
    EXPECT_NE(grid.tableView()->model(), groups);
    EXPECT_EQ(grid.tableView()->model()->rowCount(), 30);
}

TEST_F(ViewFixture, OwnerDrawnCellsGetRowSelectionAndBackground)
{
    QList<CellPaint> calls;
    grid.setCellPainter(u"Fiyat Bilgisi", [&](const CellPaint &cell) {
        calls.append(cell);
        cell.painter->fillRect(cell.rect, cell.row == 1 ? QColor(Qt::green) : cell.background);
        return true;
    });
    grid.setAlternatingRows(true);
    grid.setRowHeight(40);
    grid.show();
    grid.focusRow(2);
    const QImage shot = grid.tableView()->viewport()->grab().toImage();
    ASSERT_FALSE(calls.isEmpty());
    QHash<int, CellPaint> byRow;
    for (const CellPaint &c : calls)
        byRow.insert(c.row, c);
    ASSERT_TRUE(byRow.contains(1) && byRow.contains(2) && byRow.contains(3));
    EXPECT_TRUE(byRow[2].selected);
    EXPECT_FALSE(byRow[1].selected);
    EXPECT_EQ(byRow[2].background, grid.palette().color(QPalette::Active, QPalette::Highlight));
    const QPalette palette = grid.tableView()->viewport()->palette();
    EXPECT_EQ(byRow[1].background, palette.color(QPalette::AlternateBase)); // odd rows
    if (byRow.contains(4)) {
        EXPECT_EQ(byRow[4].background, palette.color(QPalette::Base));
    }
    EXPECT_GE(byRow[1].rect.height(), 39); // the grid line takes a pixel
    // What the handler painted is what the grid shows.
    const QPoint inRow1 = byRow[1].rect.center();
    EXPECT_EQ(shot.pixelColor(inRow1 * shot.devicePixelRatio()), QColor(Qt::green));
}

TEST_F(ViewFixture, UnboundGridWithPictureRows)
{
    GridView announcements;
    announcements.setColumns({{.field = "duyuru", .caption = "Duyuru", .presentation = Presentation::Picture},
                              {.field = "baslik", .visible = false, .offered = false},
                              {.field = "arama", .visible = false, .offered = false}});
    Dataset *rows = announcements.makeUnbound(
        {{"duyuru", FieldType::Blob}, {"baslik", FieldType::String}, {"arama", FieldType::String}});
    announcements.setRowHeight(405);
    announcements.setHeaderVisible(false);
    announcements.setColumnWidth(u"duyuru", 605);
    for (int i = 0; i < 3; ++i) {
        rows->append();
        rows->setValue(u"duyuru", pictureBytes("JPEG", {605, 405}, QColor(40 * i, 100, 200)));
        rows->setValue(u"baslik", QStringLiteral("Duyuru %1").arg(i));
        rows->setValue(u"arama", i == 1 ? QStringLiteral("#KAMPANYA#") : QString());
        rows->post();
    }
    EXPECT_EQ(announcements.tableView()->model()->rowCount(), 3);
    announcements.setColumnsResizable(false);
    EXPECT_EQ(announcements.rowHeight(), 405);
    EXPECT_EQ(announcements.tableView()->horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    EXPECT_EQ(announcements.columnWidth(u"duyuru"), 605);
    EXPECT_TRUE(announcements.tableView()->horizontalHeader()->isHidden());
    // Deleting from the first row on, as the loader empties the view.
    while (!rows->isEmpty()) {
        rows->first();
        rows->deleteRecord();
    }
    EXPECT_EQ(announcements.tableView()->model()->rowCount(), 0);
}

TEST(GridLook, KnownNamesApplyOthersFallBack)
{
    GridView grid;
    EXPECT_EQ(grid.look(), QStringLiteral("Standard"));
    grid.setLook(QStringLiteral("VS2010"));
    EXPECT_EQ(grid.look(), QStringLiteral("VS2010"));
    EXPECT_FALSE(grid.tableView()->styleSheet().isEmpty());
    grid.setLook(QStringLiteral("Office2077"));
    EXPECT_EQ(grid.look(), QStringLiteral("Standard"));
    EXPECT_TRUE(grid.tableView()->styleSheet().isEmpty());
    // Grid lines keep their colour across looks.
    grid.setGridLineColor(Qt::white);
    grid.setLook(QStringLiteral("VS2010"));
    EXPECT_TRUE(grid.tableView()->styleSheet().endsWith(QStringLiteral("gridline-color: #ffffff; }")));
}

TEST_F(ViewFixture, ViewFollowsTheDatasetThroughEditsFiltersAndGrouping)
{
    // A fixed sequence of mixed steps; after each one the view must show
    // exactly the dataset rows that pass the filter, with their own texts.
    QAbstractItemModelTester groupTester(grid.groups(),
                                         QAbstractItemModelTester::FailureReportingMode::Fatal);
    const int kod = dataset.fieldIndex(u"KOD");
    const int marka = dataset.fieldIndex(u"MARKA");
    const int durum = dataset.fieldIndex(u"DURUM");
    const int kodColumn = grid.columnIndex(u"KOD");
    const QStringList brands{"ACME", "BOSCH", "ZETA", "ÇAĞ"};
    const QList<IconEntry> icons = statusIcons();
    std::mt19937 random(20261214);
    const auto pick = [&](int bound) { return bound > 0 ? int(random() % unsigned(bound)) : 0; };
    QStringList filter;
    bool detached = false;
    int serial = 0;

    for (int step = 0; step < 600; ++step) {
        const int rows = dataset.recordCount();
        const int op = pick(11);
        SCOPED_TRACE(QStringLiteral("step %1, op %2").arg(step).arg(op).toStdString());
        switch (op) {
        case 0:
            dataset.append();
            dataset.setValue(u"KOD", QStringLiteral("Y%1").arg(serial++));
            dataset.setValue(u"MARKA", brands[pick(4)]);
            dataset.setValue(u"DURUM", pick(6));
            ASSERT_TRUE(dataset.post());
            break;
        case 1:
        case 2:
            if (rows == 0)
                break;
            dataset.setCurrentRow(pick(rows));
            if (pick(2))
                dataset.setValue(u"MARKA", brands[pick(4)]);
            else
                dataset.setValue(u"DURUM", pick(6));
            ASSERT_TRUE(dataset.post());
            break;
        case 3:
            if (rows == 0)
                break;
            dataset.setCurrentRow(pick(rows));
            dataset.deleteRecord();
            break;
        case 4: {
            QAbstractItemModel *view = grid.tableView()->model();
            if (view->rowCount() == 0)
                break;
            const QModelIndex check = view->index(pick(view->rowCount()), grid.columnIndex(u"SEC"));
            view->setData(check, pick(2) ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
            break;
        }
        case 5:
            filter.clear();
            for (const IconEntry &entry : icons)
                if (pick(2))
                    filter.append(entry.text);
            grid.setColumnFilter(u"DURUM", filter);
            break;
        case 6:
            grid.setGroupColumn(grid.groupColumn().isEmpty() ? u"MARKA" : u"");
            break;
        case 7:
            if (grid.groups()->groupCount() > 0) {
                const int g = pick(grid.groups()->groupCount());
                grid.groups()->setExpanded(g, !grid.groups()->isExpanded(g));
            }
            break;
        case 8:
            dataset.disableControls();
            dataset.setData(stockTable(pick(40)));
            dataset.enableControls();
            break;
        case 9:
            if (detached)
                grid.attach();
            else
                grid.detach();
            detached = !detached;
            break;
        default:
            grid.beginUpdate();
            if (rows > 0) {
                dataset.setCurrentRow(pick(rows));
                dataset.deleteRecord();
            }
            dataset.append();
            dataset.setValue(u"KOD", QStringLiteral("Y%1").arg(serial++));
            dataset.post();
            grid.endUpdate();
            break;
        }

        QList<int> expected;
        if (!detached) {
            for (int r = 0; r < dataset.recordCount(); ++r) {
                const IconEntry *entry = findIconEntry(icons, dataset.value(r, durum));
                if (filter.isEmpty() || (entry && filter.contains(entry->text)))
                    expected.append(r);
            }
        }
        // The rows the view shows, or, grouped, the rows it groups.
        const QAbstractItemModel *filtered =
            grid.groupColumn().isEmpty() ? grid.tableView()->model() : grid.groups()->sourceModel();
        ASSERT_EQ(grid.visibleRowCount(), expected.size());
        ASSERT_EQ(filtered->rowCount(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            const QModelIndex cell = filtered->index(i, kodColumn);
            ASSERT_EQ(cell.data(DatasetModel::DatasetRowRole).toInt(), expected[i]);
            ASSERT_EQ(cell.data(), dataset.value(expected[i], kod));
        }
        if (!detached && dataset.recordCount() > 0) {
            EXPECT_EQ(grid.footerText(u"KOD"), QString::number(expected.size()));
        }

        GroupProxy *groups = grid.groups();
        if (grid.groupColumn().isEmpty())
            continue;
        ASSERT_EQ(grid.tableView()->model(), groups);
        QList<int> shown;
        int inGroups = 0;
        for (int g = 0; g < groups->groupCount(); ++g) {
            const QList<int> members = groups->groupSourceRows(g);
            inGroups += int(members.size());
            for (int member : members)
                ASSERT_EQ(
                    QString(QStringLiteral("Marka : ") + dataset.value(expected[member], marka).toString())
                        .toStdString(),
                    groups->groupText(g).toStdString());
        }
        EXPECT_EQ(inGroups, expected.size());
        for (int row = 0; row < groups->rowCount(); ++row) {
            if (groups->rowKind(row) != GroupProxy::DataRow)
                continue;
            const QModelIndex cell = groups->index(row, kodColumn);
            const int datasetRow = cell.data(DatasetModel::DatasetRowRole).toInt();
            ASSERT_TRUE(groups->isExpanded(groups->groupOfRow(row)));
            ASSERT_EQ(cell.data(), dataset.value(datasetRow, kod));
            shown.append(datasetRow);
        }
        int expanded = 0;
        for (int g = 0; g < groups->groupCount(); ++g)
            expanded += groups->isExpanded(g) ? int(groups->groupSourceRows(g).size()) : 0;
        EXPECT_EQ(shown.size(), expanded);
    }
}

// A number narrower than its text is cut at its end, never broken over two lines ("2.\n61…"), while a
// text column marked to wrap still wraps.
TEST_F(ViewFixture, ANumberTooNarrowForItsColumnStaysOnOneLineWhileWrappedTextWraps)
{
    grid.setRowHeight(40);
    grid.show();
    dataset.setCurrentRow(28);
    dataset.edit();
    dataset.setValue(u"FIYAT", 2612.5);
    dataset.setValue(u"ADI", QStringLiteral("Ön Fren Balatası"));
    ASSERT_TRUE(dataset.post());
    dataset.setCurrentRow(29); // the row looked at is not the selected one, drawn in the selection's colour
    QTableView *table = grid.tableView();
    const int fiyat = grid.columnIndex(u"Fiyat");
    const int adi = grid.columnIndex(u"Açıklama");
    ASSERT_GE(fiyat, 0);
    ASSERT_GE(adi, 0);
    table->setColumnWidth(fiyat, 30);
    table->setColumnWidth(adi, 40);
    table->scrollTo(table->model()->index(28, adi));
    // Text lines in the cell: runs of pixel rows with ink, apart from the cell's grid lines.
    const QImage shot = table->viewport()->grab().toImage();
    const auto lines = [&](int column) {
        const QRect cell = table->visualRect(table->model()->index(28, column)).adjusted(2, 2, -3, -3);
        int runs = 0;
        bool inInk = false;
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            bool ink = false;
            for (int x = cell.left(); x <= cell.right() && !ink; ++x)
                ink = qGray(shot.pixel(QPoint(x, y) * shot.devicePixelRatio())) < 128;
            runs += ink && !inInk;
            inInk = ink;
        }
        return runs;
    };
    EXPECT_EQ(lines(fiyat), 1) << "2.612,50 in 30 pixels";
    EXPECT_GE(lines(adi), 2) << "Ön Fren Balatası in 40 pixels";
}

TEST_F(ViewFixture, NumbersStayWholeHoweverTheColumnsAreSizedAndTheGridScrollsWhereTheyDoNotFit)
{
    grid.show();
    dataset.setCurrentRow(5);
    dataset.edit();
    dataset.setValue(u"FIYAT", 1234567.89); // and the footer's sum is longer still
    const QString longName = QStringLiteral("Ön Fren Balatası Takımı, seramik");
    dataset.setValue(u"ADI", longName);
    ASSERT_TRUE(dataset.post());
    dataset.setCurrentRow(0);
    struct Sizing
    {
        const char *name;
        std::function<void()> apply;
    };
    const Sizing sizings[] = {
        {"by weights", [&] { grid.sizeColumnsByWeight(); }},
        {"best fit", [&] { grid.bestFit(); }},
        {"automatic width", [&] { grid.setAutoColumnWidth(true); }},
    };
    const auto visibleTotal = [&] {
        int total = 0;
        for (int c = 0; c < grid.tableView()->model()->columnCount(); ++c)
            total += grid.tableView()->isColumnHidden(c) ? 0 : grid.tableView()->columnWidth(c);
        return total;
    };
    for (const int width : {1030, 700, 250}) {
        for (const Sizing &s : sizings) {
            SCOPED_TRACE(std::string(s.name) + " at " + std::to_string(width));
            grid.setAutoColumnWidth(false);
            grid.resize(width, 400);
            s.apply();
            QCoreApplication::processEvents();
            const QStringList cut = cutNumbers(grid);
            EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
            if (width == 700 && s.name != sizings[1].name) {
                // Wide enough for the texts to make the numbers' room: nothing to scroll.
                EXPECT_LE(visibleTotal(), grid.tableView()->viewport()->width());
                EXPECT_EQ(grid.tableView()->horizontalScrollBar()->maximum(), 0);
            }
            if (width == 250) {
                EXPECT_GT(grid.tableView()->horizontalScrollBar()->maximum(), 0);
            }
        }
    }
    // Only the numbers are kept whole: a text column still gives up its width.
    grid.setAutoColumnWidth(false);
    grid.sizeColumnsByWeight();
    EXPECT_LT(grid.columnWidth(u"ADI"), QFontMetrics(grid.tableView()->font()).horizontalAdvance(longName));
}
