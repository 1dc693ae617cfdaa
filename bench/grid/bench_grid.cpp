// Showing a large result: a 100,000 x 30 dataset assigned to a shown grid and
// its first screen painted, beside the same rows loaded into a
// QStandardItemModel shown in a QTableView; then scrolling to the last row;
// and the table's memory beside the size of the JSON answer it comes from.

#include "bench/support/paired.h"
#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "platform/grid/savedialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

using namespace zi::dataset;
using namespace zi::grid;

namespace {

constexpr int kRows = 100000;
constexpr int kColumns = 30;
// Rows an .xls sheet holds; one goes to the captions.
constexpr int XlsWriterRows = 65536;

// A stock-search-like answer: codes and names, quantities, prices, flags, a date.
QList<ColumnInfo> schema()
{
    QList<ColumnInfo> cols;
    for (int c = 0; c < kColumns; ++c) {
        FieldType type = FieldType::String;
        if (c >= 12 && c < 18)
            type = FieldType::Int32;
        else if (c >= 18 && c < 28)
            type = FieldType::Double;
        else if (c == 28)
            type = FieldType::Bool;
        else if (c == 29)
            type = FieldType::DateTime;
        cols.append({QStringLiteral("ALAN%1").arg(c), type});
    }
    return cols;
}

QString textCell(int row, int column)
{
    static const char *words[] = {"FİLTRE", "BALATA", "RULMAN",    "KEÇE",
                                  "VİDA",   "CONTA",  "AMORTİSÖR", "ŞANZIMAN"};
    if (column % 3 == 0)
        return QStringLiteral("K%1-%2").arg(row, 6, 10, QLatin1Char('0')).arg(column);
    return QString::fromUtf8(words[(row + column) % 8]) + QLatin1Char(' ') + QString::number(row % 977);
}

// The table as a decoder fills it, and the JSON text of the same answer
// (column descriptions, then rows as arrays).
Table buildTable(QByteArray *json, int rows = kRows)
{
    const QList<ColumnInfo> cols = schema();
    Table table(cols);
    table.reserve(rows);
    if (json) {
        json->reserve(40 * 1024 * 1024);
        json->append("{\"columns\":[");
        for (int c = 0; c < kColumns; ++c) {
            json->append(c ? ",{\"name\":\"" : "{\"name\":\"").append(cols[c].name.toUtf8());
            json->append("\",\"type\":\"").append(fieldTypeName(cols[c].type).toUtf8()).append("\"}");
        }
        json->append("],\"rows\":[");
    }
    for (int r = 0; r < rows; ++r) {
        table.beginRow();
        if (json)
            json->append(r ? ",[" : "[");
        for (int c = 0; c < kColumns; ++c) {
            QByteArray text;
            switch (cols[c].type) {
            case FieldType::String: {
                const QByteArray utf8 = textCell(r, c).toUtf8();
                table.setUtf8(c, utf8);
                text = '"' + utf8 + '"';
                break;
            }
            case FieldType::Int32:
                table.setInt32(c, (r * 7 + c) % 500);
                text = QByteArray::number((r * 7 + c) % 500);
                break;
            case FieldType::Double: {
                const double v = ((r * 31 + c * 17) % 100000) / 100.0;
                table.setDouble(c, v);
                text = QByteArray::number(v, 'g', 15);
                break;
            }
            case FieldType::Bool:
                table.setBool(c, r % 2);
                text = r % 2 ? "true" : "false";
                break;
            default: {
                const double v = 45000 + r % 1000;
                table.setDouble(c, v);
                text = QByteArray::number(v, 'g', 15);
                break;
            }
            }
            if (json)
                json->append(c ? "," : "").append(text);
        }
        if (json)
            json->append(']');
        table.endRow();
    }
    if (json)
        json->append("]}");
    table.squeeze();
    return table;
}

QList<GridColumn> gridColumns()
{
    QList<GridColumn> cols;
    for (const ColumnInfo &info : schema()) {
        GridColumn c;
        c.field = info.name;
        c.caption = info.name;
        c.presentation = info.type == FieldType::Double ? Presentation::Number : Presentation::Text;
        cols.append(c);
    }
    return cols;
}

const Table &sourceTable()
{
    static const Table table = buildTable(nullptr);
    return table;
}

void settle()
{
    QApplication::processEvents();
}

std::map<std::string, double> g_seconds;
std::map<std::string, zi::bench::PairedRatio> g_ratios;

// The grid over the dataset, shown at the benchmarks' size.
void showOver(GridView &grid, Dataset &dataset)
{
    grid.setDataset(&dataset);
    grid.resize(1600, 900);
    grid.show();
    settle();
}

// A shown grid that is given a fresh copy of the large table and paints its
// first screen, or scrolls from the top to the last row and paints that.
struct ShownGrid
{
    ShownGrid()
    {
        m_grid.setColumns(gridColumns());
        showOver(m_grid, m_dataset);
    }
    double assignAndPaint()
    {
        Table copy = sourceTable().clone();
        m_dataset.emptyDataset();
        settle();
        QElapsedTimer timer;
        timer.start();
        m_dataset.setData(std::move(copy));
        m_dataset.formatFloatFields();
        m_grid.tableView()->viewport()->repaint();
        return timer.nsecsElapsed() / 1e9;
    }
    double scrollToEnd()
    {
        m_grid.tableView()->scrollToTop();
        m_grid.tableView()->viewport()->repaint();
        QElapsedTimer timer;
        timer.start();
        m_grid.tableView()->scrollToBottom();
        m_grid.tableView()->viewport()->repaint();
        return timer.nsecsElapsed() / 1e9;
    }
    GridView m_grid;
    Dataset m_dataset;
};

void BM_GridAssignAndPaint(benchmark::State &state)
{
    ShownGrid shown;
    double best = 1e9;
    for (auto _ : state) {
        const double s = shown.assignAndPaint();
        best = qMin(best, s);
        state.SetIterationTime(s);
    }
    g_seconds["grid_first_paint"] = best;

    // Scrolling to the last row of a filled grid against filling it, in turn.
    g_ratios["scroll_end"] = zi::bench::pairedMeasured([&] { return shown.scrollToEnd(); },
                                                       [&] { return shown.assignAndPaint(); }, 7);
    state.counters["rows"] = double(shown.m_grid.tableView()->model()->rowCount());
}

// What the stock search does when its answer arrives: a read-only grid with
// a row count in the footer, detached while the rows were loaded, attached
// and its first screen painted. Measured at two sizes, in turn: the attach and
// the first paint should not grow with the rows.
struct DetachedGrid
{
    explicit DetachedGrid(int rows)
        : m_rows(rows)
    {
        QList<GridColumn> cols = gridColumns();
        cols[0].footer = Summary::Count;
        m_grid.setColumns(cols);
        m_grid.setReadOnly(true);
        m_grid.setRowSelect(true);
        m_grid.setIncrementalSearch(true);
        m_grid.setFilterButtons(true);
        m_grid.setFooterVisible(true);
        showOver(m_grid, m_dataset);
    }
    double attachAndPaint()
    {
        m_grid.detach();
        Table copy = m_rows == kRows ? sourceTable().clone() : buildTable(nullptr, m_rows);
        m_dataset.setData(std::move(copy));
        m_dataset.formatFloatFields();
        settle();
        QElapsedTimer timer;
        timer.start();
        m_grid.attach();
        m_grid.repaint();
        return timer.nsecsElapsed() / 1e9;
    }
    int m_rows;
    GridView m_grid;
    Dataset m_dataset;
};

// One side of a pair: the median of a few attaches in a row. A single attach and paint lasts a few
// milliseconds, so one late wake-up of the shared machine would decide a pair on its own; the median of
// five keeps each pair's ratio near the grid's own, and the median of the pairs is the verdict.
double medianAttach(DetachedGrid &grid)
{
    std::vector<double> times;
    for (int i = 0; i < 5; ++i)
        times.push_back(grid.attachAndPaint());
    return zi::bench::median(times);
}

void BM_GridAttachAndPaint(benchmark::State &state)
{
    DetachedGrid large(kRows);
    DetachedGrid small(kRows / 100);
    for (auto _ : state) {
        const zi::bench::PairedRatio r = zi::bench::pairedMeasured([&] { return medianAttach(large); },
                                                                   [&] { return medianAttach(small); }, 15);
        g_ratios["attach_paint"] = r;
        state.SetIterationTime(r.oursSeconds);
    }
}

void BM_StandardModelAssignAndPaint(benchmark::State &state)
{
    QTableView view;
    view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view.resize(1600, 900);
    view.show();
    settle();
    double best = 1e9;
    for (auto _ : state) {
        const Table &table = sourceTable();
        QElapsedTimer timer;
        timer.start();
        auto model = std::make_unique<QStandardItemModel>(table.rowCount(), table.columnCount());
        for (int r = 0; r < table.rowCount(); ++r) {
            for (int c = 0; c < table.columnCount(); ++c)
                model->setItem(r, c, new QStandardItem(table.string(r, c)));
        }
        view.setModel(model.get());
        view.viewport()->repaint();
        const double s = timer.nsecsElapsed() / 1e9;
        best = qMin(best, s);
        state.SetIterationTime(s);
        view.setModel(nullptr);
        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
    }
    g_seconds["standard_first_paint"] = best;
}

void BM_TableMemory(benchmark::State &state)
{
    QByteArray json;
    qsizetype bytes = 0;
    for (auto _ : state) {
        json.clear();
        const Table table = buildTable(&json);
        bytes = table.memoryUsage();
    }
    state.counters["table_MB"] = double(bytes) / (1 << 20);
    state.counters["json_MB"] = double(json.size()) / (1 << 20);
    g_seconds["memory_ratio"] = double(bytes) / double(json.size());
}

// "Excel Kaydet" on the largest grid the format holds: how long the GUI thread
// is held until saveToExcel() returns, beside the whole export done on the
// calling thread (exportToExcel), which is what the GUI thread would otherwise do.
void BM_ExcelSave(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stok.xls"));
    Dataset dataset;
    dataset.setData(buildTable(nullptr, XlsWriterRows - 1));
    dataset.formatFloatFields();
    GridView grid;
    grid.setColumns(gridColumns());
    grid.setDataset(&dataset);
    setSaveFileNameHook([&](QWidget *, const QString &, const QString &) { return path; });
    const auto held = [&] {
        QElapsedTimer timer;
        timer.start();
        bool done = false;
        const auto connection =
            QObject::connect(&grid, &GridView::excelSaved, [&](const ExcelSaveResult &) { done = true; });
        const ExcelSaveResult started = grid.saveToExcel();
        const double s = timer.nsecsElapsed() / 1e9;
        while (started.status == ExcelSaveResult::Writing && !done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        QObject::disconnect(connection);
        return s;
    };
    const auto whole = [&] {
        QElapsedTimer timer;
        timer.start();
        grid.exportToExcel(path);
        return timer.nsecsElapsed() / 1e9;
    };
    for (auto _ : state) {
        const zi::bench::PairedRatio r = zi::bench::pairedMeasured(held, whole, 5);
        g_ratios["excel"] = r;
        state.SetIterationTime(r.oursSeconds);
    }
    setSaveFileNameHook({});
}

// Incremental search, a key that matches no row: the whole column is read
// once, beside a bare case-insensitive scan of the same texts in the table.
void BM_SearchMiss(benchmark::State &state)
{
    Dataset dataset;
    dataset.setData(sourceTable().clone());
    GridView grid;
    grid.setColumns(gridColumns());
    grid.setDataset(&dataset);
    grid.setIncrementalSearch(true);
    grid.resize(1600, 900);
    grid.show();
    settle();
    QTableView *table = grid.tableView();
    table->setCurrentIndex(table->model()->index(0, 1));
    const auto search = [&] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("#"));
        QElapsedTimer timer;
        timer.start();
        QApplication::sendEvent(table, &press);
        return timer.nsecsElapsed() / 1e9;
    };
    const Table &t = dataset.table();
    const auto scan = [&] {
        QElapsedTimer timer;
        timer.start();
        int found = 0;
        for (int r = 0; r < t.rowCount(); ++r)
            found += t.string(r, 1).startsWith(QStringLiteral("#"), Qt::CaseInsensitive);
        benchmark::DoNotOptimize(found);
        return timer.nsecsElapsed() / 1e9;
    };
    for (auto _ : state) {
        const zi::bench::PairedRatio r = zi::bench::pairedMeasured(search, scan, 7);
        g_ratios["search_miss"] = r;
        state.SetIterationTime(r.oursSeconds);
    }
}

void goal(const char *name, double measured, double target)
{
    std::printf("GOAL %s: %.3f <= %.3f %s\n", name, measured, target, measured <= target ? "ok" : "MISSED");
}

} // namespace

BENCHMARK(BM_GridAssignAndPaint)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridAttachAndPaint)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StandardModelAssignAndPaint)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchMiss)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExcelSave)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const double ours = g_seconds["grid_first_paint"];
    const double baseline = g_seconds["standard_first_paint"];
    std::printf("\nassign 100000 x 30 and paint the first screen: grid %.1f ms, QStandardItemModel %.1f ms\n",
                ours * 1e3, baseline * 1e3);
    if (baseline > 0)
        goal("grid_vs_standard_model_time", ours / baseline, 0.1);
    const zi::bench::PairedRatio &scroll = g_ratios["scroll_end"];
    std::printf("scroll to the last row and paint: %.2f ms; assign and paint %.1f ms (medians)\n",
                scroll.oursSeconds * 1e3, scroll.baselineSeconds * 1e3);
    zi::bench::printGoal("scroll_to_end_vs_first_paint", scroll, 1.0);
    const zi::bench::PairedRatio &attach = g_ratios["attach_paint"];
    std::printf("attach a detached read-only grid and paint it: %d rows %.2f ms, %d rows %.2f ms (medians)\n",
                kRows, attach.oursSeconds * 1e3, kRows / 100, attach.baselineSeconds * 1e3);
    zi::bench::printGoal("attach_paint_100k_vs_1k_rows", attach, 1.1);
    goal("table_memory_vs_json_size", g_seconds["memory_ratio"], 2.0);
    const zi::bench::PairedRatio &search = g_ratios["search_miss"];
    std::printf("incremental search, a key matching none of %d rows: %.1f ms; bare scan %.1f ms (medians)\n",
                kRows, search.oursSeconds * 1e3, search.baselineSeconds * 1e3);
    zi::bench::printGoal("search_miss_vs_bare_scan", search, 4.0);
    const zi::bench::PairedRatio &excel = g_ratios["excel"];
    std::printf("Excel Kaydet, %d x %d: GUI thread held %.1f ms, whole export %.1f ms (medians)\n",
                XlsWriterRows - 1, kColumns, excel.oursSeconds * 1e3, excel.baselineSeconds * 1e3);
    zi::bench::printGoal("excel_gui_thread_vs_whole_export", excel, 0.5);
    return 0;
}
