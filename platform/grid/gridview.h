#pragma once

// A grid view over a dataset, configured by a column table: presentations
// (text, formatted numbers, icons by value, pictures, check boxes, owner-drawn
// cells), header filter buttons, a column chooser listing the offered
// columns, a footer with summaries, grouping, incremental search, weighted
// and best-fit column widths, named looks and the Excel export.
//
// The view is virtual: it reads cells from the dataset as it paints, so a
// dataset of any size is shown at once.

#include "platform/dataset/dataset.h"
#include "platform/grid/celldelegate.h"
#include "platform/grid/gridcolumn.h"

#include <QColor>
#include <QMenu>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

class QMenu;
class QTableView;
class QVBoxLayout;
class QModelIndex;

namespace zi::grid {

class DatasetModel;
class FilterProxy;
class GroupProxy;
class GridHeader;
class GridFooter;
class GridTable;
struct ColumnLimit;
struct ExcelSnapshot;

struct ExcelSaveResult
{
    // Writing: the file is being written in the background; excelSaved()
    // tells how it ended.
    enum Status { Cancelled, Saved, Failed, Writing };
    Status status = Cancelled;
    QString path;
    // A Turkish message for the user when the file could not be written.
    QString error;
};

class GridView final : public QWidget
{
    Q_OBJECT

public:
    explicit GridView(QWidget *parent = nullptr);
    ~GridView() override;

    // Columns, addressed by field name (or by caption for unbound columns).
    // Setting the columns drops filters, grouping and cell painters.
    void setColumns(const QList<GridColumn> &columns);
    const QList<GridColumn> &columns() const;
    int columnIndex(QStringView name) const;
    void setColumnVisible(QStringView name, bool visible);
    bool isColumnVisible(QStringView name) const;
    void setColumnOffered(QStringView name, bool offered);
    // Titles of the columns the chooser lists, in column order.
    QStringList offeredColumns() const;
    void setColumnWidth(QStringView name, int width);
    int columnWidth(QStringView name) const;
    void setCellPainter(QStringView name, CellPainter painter);

    // Data source. Detaching shows no rows and reads nothing from the dataset
    // until attach(), so that a loader may fill it meanwhile.
    void setDataset(zi::dataset::Dataset *dataset);
    zi::dataset::Dataset *dataset() const;
    void detach();
    void attach();
    bool isAttached() const;
    // Unbound mode: the grid owns a dataset with these fields, which the
    // screen fills itself.
    zi::dataset::Dataset *makeUnbound(const QList<zi::dataset::ColumnInfo> &fields);

    // Options.
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return m_readOnly; }
    void setRowSelect(bool wholeRow);
    void setRowHeight(int height);
    int rowHeight() const;
    void setHeaderHeight(int height);
    void setHeaderVisible(bool visible);
    void setFooterVisible(bool visible);
    bool isFooterVisible() const;
    void setIncrementalSearch(bool on) { m_incrementalSearch = on; }
    void setFilterButtons(bool on);
    // Whether the user may drag column edges (the program always may).
    void setColumnsResizable(bool on);
    void setSortingEnabled(bool on);
    void setAlternatingRows(bool on);
    void setRowIndicator(bool on);
    void setAutoColumnWidth(bool on);
    // Known looks: "VS2010". Any other name keeps the standard look; look()
    // tells which one is in use.
    void setLook(const QString &name);
    QString look() const { return m_look; }
    void setGridLineColor(const QColor &color);

    // Grouping by one column; an empty name removes it. Groups start expanded.
    void setGroupColumn(QStringView name);
    QString groupColumn() const;
    void expandAllGroups();
    void collapseAllGroups();
    GroupProxy *groups() const;

    // Value filters of the header buttons.
    void setColumnFilter(QStringView name, const QStringList &values);
    void clearFilter();
    // The distinct texts present in a column, sorted; what the filter menu lists.
    QStringList filterValues(QStringView name) const;
    // Visible rows after filtering, group rows not counted.
    int visibleRowCount() const;

    // Footer and group summaries as shown.
    QString footerText(QStringView name) const;

    // Incremental search: the text typed so far in the focused column.
    QString searchText() const { return m_searchText; }

    // Column widths: by weights (see sizing.h) and best fit; either way (and
    // with automatic width) a number column is never narrower than its widest
    // value and its footer, and the grid scrolls sideways where the columns
    // then pass its width.
    void sizeColumnsByWeight();
    void bestFit();

    // Locking for a batch of changes; nothing repaints or recomputes until
    // the last endUpdate().
    void beginUpdate();
    void endUpdate();
    bool isLocked() const { return m_lock > 0; }

    // Focus: the dataset row of the focused row (-1 for none or a group row).
    int focusedRow() const;
    int focusedColumn() const;
    QString focusedColumnCaption() const;
    void focusRow(int datasetRow);

    QTableView *tableView() const;
    DatasetModel *model() const { return m_model.get(); }

    // The grid as an Excel workbook: captions in the first row, then every row
    // that passes the filters, groups expanded, numbers as numbers. Writes on
    // the calling thread; windows use saveToExcel().
    bool exportToExcel(const QString &path, QString *error = nullptr) const;
    // "Excel Kaydet": asks for the file (filter "Excel (*.xls*)"), forces the
    // extension to xls and exports. The rows are read at once, later edits do
    // not reach the file; the file is written in the background: the result
    // is Writing and excelSaved() follows (unless the grid is gone by then).
    // Cancelled, and Failed with its message, come back at once.
    ExcelSaveResult saveToExcel();

    // The column chooser (also on the header's context menu).
    void showColumnChooser(const QPoint &globalPos);
    // The menus behind the header: built fresh each time; the caller owns them.
    std::unique_ptr<QMenu> createColumnChooserMenu();
    std::unique_ptr<QMenu> createFilterMenu(int column);
    // The filter or chooser menu the header opened, while it is open.
    QMenu *popupMenu() const;

Q_SIGNALS:
    void rowDoubleClicked(int datasetRow, int column);
    void focusedRowChanged(int datasetRow);
    void checkToggled(int datasetRow, const QString &field, bool checked);
    void resized();
    // How a saveToExcel() that answered Writing ended: Saved or Failed.
    void excelSaved(const zi::grid::ExcelSaveResult &result);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class GridTable;
    // What the Excel export needs of the grid and its dataset, read at once.
    ExcelSnapshot excelSnapshot() const;
    bool handleSearchKey(class QKeyEvent *event);
    bool handleGroupKey(class QKeyEvent *event);
    bool searchFrom(int startRow, int step, const QString &text);
    QAbstractItemModel *viewModel() const;
    int datasetRowOf(const QModelIndex &viewIndex) const;
    void useViewModel();
    void applyColumnState();
    void refreshFooter();
    void refreshSpans();
    void onCurrentChanged(const QModelIndex &current);
    void onDatasetCursor(int row);
    void onClicked(const QModelIndex &index);
    void onDoubleClicked(const QModelIndex &index);
    void fitColumnsToWidth();
    // Numbers whole: whether a column shows numbers (or dates), and the width
    // under which it would cut its widest value or its footer.
    bool isNumberColumn(int column) const;
    int numberFloor(int column) const;
    QList<ColumnLimit> columnLimits(const QList<int> &visible) const;
    void setVisibleWidths(const QList<int> &visible, const QList<int> &widths);
    void dataRowsChanged();
    void showPopup(std::unique_ptr<QMenu> menu, const QPoint &globalPos);
    void applyStyle();

    std::unique_ptr<DatasetModel> m_model;
    std::unique_ptr<FilterProxy> m_filter;
    std::unique_ptr<GroupProxy> m_group;
    std::unique_ptr<zi::dataset::Dataset> m_unbound;
    std::unique_ptr<QMenu> m_popup;
    GridTable *m_table = nullptr;
    GridHeader *m_header = nullptr;
    GridFooter *m_footer = nullptr;
    CellDelegate *m_delegate = nullptr;
    QMetaObject::Connection m_cursorConnection;
    QString m_look = QStringLiteral("Standard");
    QColor m_gridLineColor;
    QString m_searchText;
    QList<int> m_naturalWidths;
    int m_lock = 0;
    bool m_pendingRefresh = false;
    bool m_readOnly = false;
    bool m_incrementalSearch = false;
    bool m_autoWidth = false;
    bool m_syncingCursor = false;
    bool m_searching = false;
    bool m_spansPending = false;
    bool m_sorting = false;
};

} // namespace zi::grid
