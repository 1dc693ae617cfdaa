// The grid's "Excel Kaydet": the visible columns of every filtered row, with
// group rows and footers when the grid shows them, written through XlsWriter.

#include "platform/grid/datasetmodel.h"
#include "platform/grid/filterproxy.h"
#include "platform/grid/gridview.h"
#include "platform/grid/groupproxy.h"
#include "platform/grid/savedialog.h"
#include "platform/grid/summary.h"
#include "platform/xls/xlswriter.h"

#include <QFutureWatcher>
#include <QTableView>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <memory>
#include <utility>

namespace zi::grid {

using zi::dataset::FieldType;

// What the export reads of the grid, taken at once on the GUI thread, where
// the dataset lives: a copy of the dataset's table, so that edits made while
// the file is written do not reach it, and of everything else the sheet needs
// from the grid and its proxies. The sheet is filled from this alone, on any
// thread.
struct ExcelSnapshot
{
    struct Column
    {
        int field;
        XlsWriter::NumberFormat format; // of its numbers, worked out once
        QString title;
        double width; // in characters
        Summary footer;
        Summary groupFooter;
        // Icon columns: the text of each exported non-null cell, by dataset
        // row (the icon's text comes from the model).
        QList<QString> texts;
    };
    struct Group
    {
        QString text;
        QList<int> rows; // dataset rows
    };

    zi::dataset::Table table;
    QList<Column> columns;
    // Every row that passes the filters, as dataset rows in the grid's order.
    QList<int> rows;
    // When the grid is grouped: every group, expanded, in the grid's order.
    bool grouped = false;
    QList<Group> groups;
    bool footer = false;

    // Whether the sheet's rows and columns stay within the format's.
    bool fits() const;
};

bool ExcelSnapshot::fits() const
{
    const bool groupFooters = std::any_of(columns.begin(), columns.end(),
                                          [](const Column &c) { return c.groupFooter != Summary::None; });
    qsizetype sheetRows = 1 + (footer ? 1 : 0); // the captions, the footer
    if (grouped) {
        for (const Group &group : groups)
            sheetRows += 1 + group.rows.size() + (groupFooters ? 1 : 0);
    } else {
        sheetRows += rows.size();
    }
    return sheetRows <= XlsWriter::MaxRows && columns.size() <= XlsWriter::MaxColumns;
}

namespace {

XlsWriter::NumberFormat numberFormatFor(const DatasetModel &model, int column, int field)
{
    QString format = model.column(column).displayFormat;
    if (format.isEmpty() && field >= 0)
        format = model.dataset()->displayFormat(field);
    return format.contains(QLatin1String(".00")) ? XlsWriter::NumberFormat::Amount
                                                 : XlsWriter::NumberFormat::General;
}

bool writeCell(XlsWriter &sheet, int row, int x, const zi::dataset::Table &table,
               const ExcelSnapshot::Column &col, int datasetRow)
{
    if (table.isNull(datasetRow, col.field))
        return true;
    if (!col.texts.isEmpty())
        return sheet.setCell(row, x, col.texts.at(datasetRow));
    switch (table.columnType(col.field)) {
    case FieldType::Int32:
    case FieldType::Int64:
    case FieldType::Double:
    case FieldType::Bool:
        return sheet.setCell(row, x, table.toDouble(datasetRow, col.field), col.format);
    case FieldType::DateTime: {
        const QDateTime when = zi::dataset::dateTimeFromDayNumber(table.toDouble(datasetRow, col.field));
        if (when.time().msecsSinceStartOfDay() == 0)
            return sheet.setCell(row, x, when.date());
        return sheet.setCell(row, x, when);
    }
    case FieldType::String:
        return sheet.setCell(row, x, table.string(datasetRow, col.field));
    case FieldType::Blob:
        return true;
    }
    return true;
}

bool writeSummaryCell(XlsWriter &sheet, int row, int x, const ExcelSnapshot::Column &col,
                      const SummaryValue &value)
{
    if (value.value.isNull())
        return true;
    if (value.kind == Summary::Count)
        return sheet.setCell(row, x, value.value.toDouble());
    return sheet.setCell(row, x, value.value.toDouble(), col.format);
}

// False when the grid does not fit the format's rows and columns.
bool fillWorkbook(XlsWriter &sheet, const ExcelSnapshot &snapshot)
{
    const QList<ExcelSnapshot::Column> &cols = snapshot.columns;
    const zi::dataset::Table &table = snapshot.table;
    bool ok = true;
    for (int x = 0; x < cols.size(); ++x) {
        ok = sheet.setCell(0, x, cols[x].title) && ok;
        sheet.setColumnWidth(x, cols[x].width);
    }

    int row = 1;
    const auto writeRows = [&](const QList<int> &datasetRows) {
        for (int datasetRow : datasetRows) {
            for (int x = 0; x < cols.size(); ++x)
                ok = writeCell(sheet, row, x, table, cols[x], datasetRow) && ok;
            ++row;
        }
    };
    const auto writeSummaries = [&](Summary ExcelSnapshot::Column::*kindOf, const QList<int> &datasetRows) {
        for (int x = 0; x < cols.size(); ++x) {
            const Summary kind = cols[x].*kindOf;
            if (kind != Summary::None)
                ok = writeSummaryCell(sheet, row, x, cols[x],
                                      computeSummary(table, cols[x].field, kind, datasetRows)) &&
                     ok;
        }
    };
    const bool anyGroupFooter = std::any_of(cols.begin(), cols.end(), [](const ExcelSnapshot::Column &c) {
        return c.groupFooter != Summary::None;
    });

    if (snapshot.grouped) {
        for (const ExcelSnapshot::Group &group : snapshot.groups) {
            ok = sheet.setCell(row++, 0, group.text) && ok;
            writeRows(group.rows);
            if (anyGroupFooter) {
                writeSummaries(&ExcelSnapshot::Column::groupFooter, group.rows);
                ++row;
            }
        }
    } else {
        writeRows(snapshot.rows);
    }
    if (snapshot.footer)
        writeSummaries(&ExcelSnapshot::Column::footer, snapshot.rows);
    return ok;
}

QString tooLargeForExcel()
{
    return QStringLiteral("Tablo Excel dosyasına sığmıyor: en çok %1 satır ve %2 sütun yazılabilir.")
        .arg(XlsWriter::MaxRows)
        .arg(XlsWriter::MaxColumns);
}

// The sheet written out, or false with the message.
bool writeWorkbook(const ExcelSnapshot &snapshot, const QString &path, QString *error)
{
    XlsWriter sheet;
    if (!fillWorkbook(sheet, snapshot)) {
        if (error)
            *error = tooLargeForExcel();
        return false;
    }
    return sheet.save(path, error);
}

} // namespace

ExcelSnapshot GridView::excelSnapshot() const
{
    ExcelSnapshot snapshot;
    const auto datasetRowsOf = [&](const QList<int> &filterRows) {
        QList<int> rows;
        rows.reserve(filterRows.size());
        for (int r : filterRows)
            rows.append(m_filter->mapToSource(m_filter->index(r, 0)).row());
        return rows;
    };
    QList<int> filterRows;
    filterRows.reserve(m_filter->rowCount());
    for (int r = 0; r < m_filter->rowCount(); ++r)
        filterRows.append(r);
    snapshot.rows = datasetRowsOf(filterRows);
    if (m_group->groupColumn() >= 0) {
        // Every group expanded, whatever the screen shows.
        snapshot.grouped = true;
        snapshot.groups.reserve(m_group->groupCount());
        for (int g = 0; g < m_group->groupCount(); ++g)
            snapshot.groups.append({m_group->groupText(g), datasetRowsOf(m_group->groupSourceRows(g))});
    }

    for (int c = 0; c < m_model->columnCount(); ++c) {
        const GridColumn &column = m_model->column(c);
        const int field = m_model->fieldOf(c);
        if (tableView()->isColumnHidden(c) || field < 0 || column.presentation == Presentation::Picture)
            continue;
        // The grid's widths carry over, at about seven pixels a character.
        ExcelSnapshot::Column col{field,
                                  numberFormatFor(*m_model, c, field),
                                  column.title(),
                                  qMax(4.0, tableView()->columnWidth(c) / 7.0),
                                  column.footer,
                                  column.groupFooter,
                                  {}};
        if (column.presentation == Presentation::Icon) {
            const zi::dataset::Table &table = m_model->dataset()->table();
            col.texts.resize(table.rowCount());
            for (int row : std::as_const(snapshot.rows)) {
                if (!table.isNull(row, field))
                    col.texts[row] = m_model->cellText(row, c);
            }
        }
        snapshot.columns.append(std::move(col));
    }
    snapshot.footer = isFooterVisible() &&
                      std::any_of(snapshot.columns.begin(), snapshot.columns.end(),
                                  [](const ExcelSnapshot::Column &c) { return c.footer != Summary::None; });
    if (m_model->dataset())
        snapshot.table = m_model->dataset()->table().clone();
    return snapshot;
}

bool GridView::exportToExcel(const QString &path, QString *error) const
{
    return writeWorkbook(excelSnapshot(), path, error);
}

ExcelSaveResult GridView::saveToExcel()
{
    ExcelSaveResult result;
    const QString chosen = askSaveFileName(this, QStringLiteral("Excel Kaydet"), excelFileFilter());
    if (chosen.isEmpty())
        return result;
    result.path = excelFileName(chosen);
    if (result.path.isEmpty()) {
        result.status = ExcelSaveResult::Failed;
        result.error = QStringLiteral("Geçerli bir dosya adı seçilmedi.");
        return result;
    }
    // Only what has to be read here is read here, since the dataset lives on
    // this thread: a copy of the rows as they are now and the grid's shape.
    // Filling and encoding a sheet of tens of thousands of rows and writing
    // it, on a slow or network drive too, would freeze the window, so they run
    // on a pool thread that touches nothing of the grid.
    auto snapshot = std::make_shared<const ExcelSnapshot>(excelSnapshot());
    if (!snapshot->fits()) {
        // Past the format's size by its layout; whether a cell actually falls
        // outside it (trailing cells may all be empty) the fill itself tells.
        XlsWriter probe;
        if (!fillWorkbook(probe, *snapshot)) {
            result.status = ExcelSaveResult::Failed;
            result.error = tooLargeForExcel();
            return result;
        }
    }
    result.status = ExcelSaveResult::Writing;
    auto *watcher = new QFutureWatcher<ExcelSaveResult>(this);
    connect(watcher, &QFutureWatcher<ExcelSaveResult>::finished, this, [this, watcher] {
        const ExcelSaveResult written = watcher->result();
        watcher->deleteLater();
        Q_EMIT excelSaved(written);
    });
    watcher->setFuture(QtConcurrent::run([snapshot, path = result.path] {
        ExcelSaveResult written;
        written.path = path;
        written.status =
            writeWorkbook(*snapshot, path, &written.error) ? ExcelSaveResult::Saved : ExcelSaveResult::Failed;
        return written;
    }));
    return result;
}

} // namespace zi::grid
