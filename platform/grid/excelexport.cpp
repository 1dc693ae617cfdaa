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
#include <memory>

namespace zi::grid {

using zi::dataset::FieldType;

namespace {

struct ExportColumn
{
    int column;
    int field;
    XlsWriter::NumberFormat format; // of its numbers, worked out once
};

XlsWriter::NumberFormat numberFormatFor(const DatasetModel &model, int column, int field)
{
    QString format = model.column(column).displayFormat;
    if (format.isEmpty() && field >= 0)
        format = model.dataset()->displayFormat(field);
    return format.contains(QLatin1String(".00")) ? XlsWriter::NumberFormat::Amount
                                                 : XlsWriter::NumberFormat::General;
}

bool writeCell(XlsWriter &sheet, int row, int x, const DatasetModel &model, const ExportColumn &col,
               int datasetRow)
{
    const zi::dataset::Table &table = model.dataset()->table();
    if (table.isNull(datasetRow, col.field))
        return true;
    const GridColumn &c = model.column(col.column);
    if (c.presentation == Presentation::Icon)
        return sheet.setCell(row, x, model.cellText(datasetRow, col.column));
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

bool writeSummaryCell(XlsWriter &sheet, int row, int x, const ExportColumn &col, const SummaryValue &value)
{
    if (value.value.isNull())
        return true;
    if (value.kind == Summary::Count)
        return sheet.setCell(row, x, value.value.toDouble());
    return sheet.setCell(row, x, value.value.toDouble(), col.format);
}

QString tooLargeForExcel()
{
    return QStringLiteral("Tablo Excel dosyasına sığmıyor: en çok %1 satır ve %2 sütun yazılabilir.")
        .arg(XlsWriter::MaxRows)
        .arg(XlsWriter::MaxColumns);
}

} // namespace

bool GridView::fillWorkbook(XlsWriter &sheet) const
{
    QList<ExportColumn> cols;
    for (int c = 0; c < m_model->columnCount(); ++c) {
        const GridColumn &column = m_model->column(c);
        if (tableView()->isColumnHidden(c) || m_model->fieldOf(c) < 0 ||
            column.presentation == Presentation::Picture)
            continue;
        cols.append({c, m_model->fieldOf(c), numberFormatFor(*m_model, c, m_model->fieldOf(c))});
    }
    bool ok = true;
    for (int x = 0; x < cols.size(); ++x) {
        ok = sheet.setCell(0, x, m_model->column(cols[x].column).title()) && ok;
        // The grid's widths carry over, at about seven pixels a character.
        sheet.setColumnWidth(x, qMax(4.0, tableView()->columnWidth(cols[x].column) / 7.0));
    }

    int row = 1;
    const auto writeRows = [&](const QList<int> &datasetRows) {
        for (int datasetRow : datasetRows) {
            for (int x = 0; x < cols.size(); ++x)
                ok = writeCell(sheet, row, x, *m_model, cols[x], datasetRow) && ok;
            ++row;
        }
    };
    const auto datasetRowsOf = [&](const QList<int> &filterRows) {
        QList<int> rows;
        rows.reserve(filterRows.size());
        for (int r : filterRows)
            rows.append(m_filter->mapToSource(m_filter->index(r, 0)).row());
        return rows;
    };
    const bool anyFooter = std::any_of(cols.begin(), cols.end(), [&](const ExportColumn &c) {
        return m_model->column(c.column).footer != Summary::None;
    });
    const bool anyGroupFooter = std::any_of(cols.begin(), cols.end(), [&](const ExportColumn &c) {
        return m_model->column(c.column).groupFooter != Summary::None;
    });

    QList<int> allRows;
    for (int r = 0; r < m_filter->rowCount(); ++r)
        allRows.append(r);
    if (m_group->groupColumn() >= 0) {
        // Every group expanded, whatever the screen shows.
        for (int g = 0; g < m_group->groupCount(); ++g) {
            ok = sheet.setCell(row++, 0, m_group->groupText(g)) && ok;
            const QList<int> rows = datasetRowsOf(m_group->groupSourceRows(g));
            writeRows(rows);
            if (anyGroupFooter) {
                for (int x = 0; x < cols.size(); ++x) {
                    const Summary kind = m_model->column(cols[x].column).groupFooter;
                    if (kind != Summary::None)
                        ok = writeSummaryCell(sheet, row, x, cols[x],
                                              computeSummary(*m_model, cols[x].column, kind, rows)) &&
                             ok;
                }
                ++row;
            }
        }
    } else {
        writeRows(datasetRowsOf(allRows));
    }
    if (anyFooter && isFooterVisible()) {
        const QList<int> rows = datasetRowsOf(allRows);
        for (int x = 0; x < cols.size(); ++x) {
            const Summary kind = m_model->column(cols[x].column).footer;
            if (kind != Summary::None)
                ok = writeSummaryCell(sheet, row, x, cols[x],
                                      computeSummary(*m_model, cols[x].column, kind, rows)) &&
                     ok;
        }
    }
    return ok;
}

bool GridView::exportToExcel(const QString &path, QString *error) const
{
    XlsWriter sheet;
    if (!fillWorkbook(sheet)) {
        if (error)
            *error = tooLargeForExcel();
        return false;
    }
    return sheet.save(path, error);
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
    // The cells are read here, since the dataset lives on this thread; encoding
    // and writing a sheet of tens of thousands of rows, on a slow or network
    // drive too, would freeze the window, so they run on a pool thread that
    // touches nothing of the grid.
    auto sheet = std::make_shared<XlsWriter>();
    if (!fillWorkbook(*sheet)) {
        result.status = ExcelSaveResult::Failed;
        result.error = tooLargeForExcel();
        return result;
    }
    result.status = ExcelSaveResult::Writing;
    auto *watcher = new QFutureWatcher<ExcelSaveResult>(this);
    connect(watcher, &QFutureWatcher<ExcelSaveResult>::finished, this, [this, watcher] {
        const ExcelSaveResult written = watcher->result();
        watcher->deleteLater();
        Q_EMIT excelSaved(written);
    });
    watcher->setFuture(QtConcurrent::run([sheet, path = result.path] {
        ExcelSaveResult written;
        written.path = path;
        written.status = sheet->save(path, &written.error) ? ExcelSaveResult::Saved : ExcelSaveResult::Failed;
        return written;
    }));
    return result;
}

} // namespace zi::grid
