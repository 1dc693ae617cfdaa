#include "platform/grid/gridview.h"

#include "platform/grid/datasetmodel.h"
#include "platform/grid/filterproxy.h"
#include "platform/grid/gridfooter.h"
#include "platform/grid/gridheader.h"
#include "platform/grid/groupproxy.h"
#include "platform/grid/savedialog.h"
#include "platform/grid/sizing.h"
#include "platform/grid/summary.h"

#include <QActionGroup>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSet>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <numeric>

namespace zi::grid {

using zi::dataset::Dataset;

// The table inside the grid; it hands typed keys to the incremental search.
class GridTable final : public QTableView
{
public:
    explicit GridTable(GridView *grid)
        : QTableView(grid)
        , m_grid(grid)
    {}
    int contentWidth(int column) const { return sizeHintForColumn(column); }
    // The width a cell asks for its text, margins included.
    int cellWidth(const QModelIndex &index) const
    {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        return itemDelegate()->sizeHint(option, index).width();
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (m_grid->handleGroupKey(event) || m_grid->handleSearchKey(event))
            return;
        QTableView::keyPressEvent(event);
    }
    // Typing searches only through the grid's own incremental search.
    void keyboardSearch(const QString &) override {}
    void focusOutEvent(QFocusEvent *event) override
    {
        m_grid->m_searchText.clear();
        QTableView::focusOutEvent(event);
    }

private:
    GridView *m_grid;
};

namespace {

const QString kVs2010Style = QStringLiteral(
    "QTableView { gridline-color: #d5dfe5; selection-background-color: #c3dcf5; selection-color: black;"
    " alternate-background-color: #f3f7fb; }"
    "QHeaderView::section { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f4f7fc, stop:1 "
    "#d6e1f0);"
    " border: 0px; border-right: 1px solid #aab8cc; border-bottom: 1px solid #aab8cc; padding-left: 4px; }");

// Upper case as Turkish has it (i and İ, ı and I are pairs), one character
// for one, so that a search compares a cell's head in place.
char16_t upperTurkish(QChar c)
{
    switch (c.unicode()) {
    case u'i':
        return u'İ';
    case u'ı':
        return u'I';
    default:
        return c.toUpper().unicode();
    }
}

QString upperTurkish(QStringView text)
{
    QString upper(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        upper[i] = upperTurkish(text[i]);
    return upper;
}

bool startsWithUpper(QStringView text, QStringView upperPrefix)
{
    if (text.size() < upperPrefix.size())
        return false;
    for (qsizetype i = 0; i < upperPrefix.size(); ++i) {
        if (upperTurkish(text[i]) != upperPrefix[i].unicode())
            return false;
    }
    return true;
}

} // namespace

GridView::GridView(QWidget *parent)
    : QWidget(parent)
    , m_model(std::make_unique<DatasetModel>())
    , m_filter(std::make_unique<FilterProxy>())
    , m_group(std::make_unique<GroupProxy>())
{
    m_filter->setSourceModel(m_model.get());
    m_group->setSource(m_filter.get(), m_model.get());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_table = new GridTable(this);
    m_header = new GridHeader(m_table);
    m_table->setHorizontalHeader(m_header);
    m_delegate = new CellDelegate(m_model.get(), m_table);
    m_table->setItemDelegate(m_delegate);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setWordWrap(true);
    m_table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setMinimumSectionSize(8);
    m_table->verticalHeader()->setVisible(false);
    m_header->setSectionResizeMode(QHeaderView::Interactive);
    m_header->setStretchLastSection(false);
    m_header->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(m_table);
    m_footer = new GridFooter(m_header, this);
    m_footer->hide();
    layout->addWidget(m_footer);

    useViewModel();

    connect(m_header, &GridHeader::filterButtonClicked, this,
            [this](int column, const QPoint &pos) { showPopup(createFilterMenu(column), pos); });
    connect(m_header, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { showPopup(createColumnChooserMenu(), m_header->mapToGlobal(pos)); });
    connect(m_table, &QAbstractItemView::clicked, this, &GridView::onClicked);
    connect(m_table, &QAbstractItemView::doubleClicked, this, &GridView::onDoubleClicked);
    connect(m_table->horizontalScrollBar(), &QScrollBar::valueChanged, m_footer,
            qOverload<>(&QWidget::update));
    connect(m_model.get(), &DatasetModel::checkToggled, this, &GridView::checkToggled);

    // Footers and auto widths follow every change of the rows shown: the
    // filter's while it is in use, the model's while the view shows the model
    // itself (the filter then has no mapping and keeps some changes to itself).
    const auto changed = [this] { dataRowsChanged(); };
    const auto filterChanged = [this] {
        if (m_table && m_table->model() != m_model.get())
            dataRowsChanged();
    };
    const auto modelChanged = [this] {
        if (m_table && m_table->model() == m_model.get())
            dataRowsChanged();
    };
    const auto follow = [this](QAbstractItemModel *source, const auto &slot) {
        connect(source, &QAbstractItemModel::modelReset, this, slot);
        connect(source, &QAbstractItemModel::rowsInserted, this, slot);
        connect(source, &QAbstractItemModel::dataChanged, this, slot);
        connect(source, &QAbstractItemModel::layoutChanged, this, slot);
    };
    follow(m_filter.get(), filterChanged);
    follow(m_model.get(), modelChanged);
    connect(m_filter.get(), &QAbstractItemModel::rowsRemoved, this, filterChanged);
    // The filter drops a deleted row before the dataset has let it go; the
    // totals are right only once the model has finished the removal.
    connect(m_model.get(), &QAbstractItemModel::rowsRemoved, this, changed);
    connect(m_filter.get(), &FilterProxy::filtersChanged, this, [this] {
        QSet<int> active;
        for (int c = 0; c < m_model->columnCount(); ++c) {
            if (m_filter->isFiltered(c))
                active.insert(c);
        }
        m_header->setActiveFilters(active);
        useViewModel();
    });
    // The table moves its spans itself after these signals, so the spans are
    // set anew once it has.
    const auto spansLater = [this] {
        if (m_spansPending)
            return;
        m_spansPending = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_spansPending = false;
                refreshSpans();
            },
            Qt::QueuedConnection);
    };
    connect(m_group.get(), &QAbstractItemModel::modelReset, this, spansLater);
    connect(m_group.get(), &QAbstractItemModel::rowsInserted, this, spansLater);
    connect(m_group.get(), &QAbstractItemModel::rowsRemoved, this, spansLater);
}

GridView::~GridView()
{
    // The view goes first, so that it never reads a model being destroyed.
    delete m_table;
    m_table = nullptr;
}

QTableView *GridView::tableView() const
{
    return m_table;
}

QAbstractItemModel *GridView::viewModel() const
{
    if (m_group->groupColumn() >= 0)
        return m_group.get();
    // The filter maps every row as soon as it is asked for one: a grid that
    // neither filters nor sorts shows the model itself, so that attaching a
    // large result costs nothing per row.
    if (m_filter->hasFilters() || m_sorting)
        return m_filter.get();
    return m_model.get();
}

void GridView::useViewModel()
{
    QAbstractItemModel *wanted = viewModel();
    QAbstractItemModel *current = m_table->model();
    if (current == wanted)
        return;
    // Filtering used to keep the focused row; the grouped view never did.
    const bool grouping = current == m_group.get() || wanted == m_group.get();
    const int focused = grouping ? -1 : focusedRow();
    QItemSelectionModel *oldSelection = m_table->selectionModel();
    m_table->setModel(wanted);
    // The view makes a new selection model for the new model and leaves the old one.
    delete oldSelection;
    connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { onCurrentChanged(current); });
    applyColumnState();
    refreshSpans();
    // The rows shown changed without a signal of the new model.
    dataRowsChanged();
    if (focused >= 0)
        focusRow(focused);
}

int GridView::datasetRowOf(const QModelIndex &viewIndex) const
{
    if (!viewIndex.isValid())
        return -1;
    const QVariant kind = viewIndex.data(GroupProxy::RowKindRole);
    if (kind.isValid() && kind.toInt() != GroupProxy::DataRow)
        return -1;
    const QVariant row = viewIndex.data(DatasetModel::DatasetRowRole);
    return row.isValid() ? row.toInt() : -1;
}

// ---- columns

void GridView::setColumns(const QList<GridColumn> &columns)
{
    // Filters and grouping name columns by position: a new table drops them.
    if (m_group->groupColumn() >= 0) {
        m_group->setGroupColumn(-1);
        useViewModel();
    }
    m_model->setColumns(columns);
    m_filter->clearFilters();
    m_naturalWidths.clear();
    m_delegate->clearCellPainters();
    applyColumnState();
}

const QList<GridColumn> &GridView::columns() const
{
    return m_model->columns();
}

int GridView::columnIndex(QStringView name) const
{
    return m_model->columnIndex(name);
}

void GridView::applyColumnState()
{
    const QList<GridColumn> &cols = m_model->columns();
    for (int c = 0; c < cols.size(); ++c)
        m_table->setColumnHidden(c, !cols[c].visible);
    refreshFooter();
}

void GridView::setColumnVisible(QStringView name, bool visible)
{
    const int c = columnIndex(name);
    if (c < 0)
        return;
    if (m_model->column(c).visible == visible)
        return;
    // Only the flag changes: keep the rows, filters and widths.
    m_model->columnFlags(c).visible = visible;
    m_table->setColumnHidden(c, !visible);
    refreshSpans();
    refreshFooter();
}

bool GridView::isColumnVisible(QStringView name) const
{
    const int c = columnIndex(name);
    return c >= 0 && m_model->column(c).visible;
}

void GridView::setColumnOffered(QStringView name, bool offered)
{
    const int c = columnIndex(name);
    if (c >= 0)
        m_model->columnFlags(c).offered = offered;
}

QStringList GridView::offeredColumns() const
{
    QStringList titles;
    for (const GridColumn &c : m_model->columns()) {
        if (c.offered)
            titles.append(c.title());
    }
    return titles;
}

void GridView::setColumnWidth(QStringView name, int width)
{
    const int c = columnIndex(name);
    if (c >= 0)
        m_table->setColumnWidth(c, width);
}

int GridView::columnWidth(QStringView name) const
{
    const int c = columnIndex(name);
    return c >= 0 ? m_table->columnWidth(c) : 0;
}

void GridView::setCellPainter(QStringView name, CellPainter painter)
{
    const int c = columnIndex(name);
    if (c >= 0)
        m_delegate->setCellPainter(c, std::move(painter));
    m_table->viewport()->update();
}

void GridView::showColumnChooser(const QPoint &globalPos)
{
    showPopup(createColumnChooserMenu(), globalPos);
}

std::unique_ptr<QMenu> GridView::createColumnChooserMenu()
{
    auto menu = std::make_unique<QMenu>();
    const QList<GridColumn> &cols = m_model->columns();
    for (int c = 0; c < cols.size(); ++c) {
        if (!cols[c].offered)
            continue;
        QAction *action = menu->addAction(cols[c].title());
        action->setCheckable(true);
        action->setChecked(cols[c].visible);
        const QString name = cols[c].field.isEmpty() ? cols[c].caption : cols[c].field;
        connect(action, &QAction::toggled, this, [this, name](bool on) { setColumnVisible(name, on); });
    }
    return menu;
}

void GridView::showPopup(std::unique_ptr<QMenu> menu, const QPoint &globalPos)
{
    // Not modal: the menu lives until the next one replaces it.
    m_popup = std::move(menu);
    if (m_popup)
        m_popup->popup(globalPos);
}

QMenu *GridView::popupMenu() const
{
    return m_popup && m_popup->isVisible() ? m_popup.get() : nullptr;
}

// ---- data source

void GridView::setDataset(Dataset *dataset)
{
    QObject::disconnect(m_cursorConnection);
    m_searchText.clear();
    m_model->setDataset(dataset);
    if (dataset)
        m_cursorConnection = connect(dataset, &Dataset::currentRowChanged, this, &GridView::onDatasetCursor);
    if (dataset && dataset->currentRow() >= 0)
        onDatasetCursor(dataset->currentRow());
}

Dataset *GridView::dataset() const
{
    return m_model->dataset();
}

void GridView::detach()
{
    m_searchText.clear();
    m_model->detach();
}

void GridView::attach()
{
    m_model->attach();
    if (Dataset *ds = m_model->dataset(); ds && ds->currentRow() >= 0)
        onDatasetCursor(ds->currentRow());
}

bool GridView::isAttached() const
{
    return m_model->isAttached();
}

Dataset *GridView::makeUnbound(const QList<zi::dataset::ColumnInfo> &fields)
{
    auto dataset = std::make_unique<Dataset>();
    dataset->setFields(fields);
    setDataset(dataset.get());
    m_unbound = std::move(dataset);
    return m_unbound.get();
}

void GridView::onDatasetCursor(int row)
{
    if (m_syncingCursor || !m_model->isAttached())
        return;
    m_syncingCursor = true;
    focusRow(row);
    m_syncingCursor = false;
}

void GridView::onCurrentChanged(const QModelIndex &current)
{
    if (!m_searching)
        m_searchText.clear();
    const int row = datasetRowOf(current);
    Q_EMIT focusedRowChanged(row);
    Dataset *ds = m_model->dataset();
    if (m_syncingCursor || row < 0 || !ds || !m_model->isAttached() || ds->currentRow() == row)
        return;
    m_syncingCursor = true;
    ds->setCurrentRow(row);
    m_syncingCursor = false;
}

// ---- options

void GridView::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    // Only check columns are ever edited in place.
    m_model->setChecksLocked(readOnly);
}

void GridView::setRowSelect(bool wholeRow)
{
    m_table->setSelectionBehavior(wholeRow ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

void GridView::setRowHeight(int height)
{
    m_table->verticalHeader()->setDefaultSectionSize(qMax(8, height));
}

int GridView::rowHeight() const
{
    return m_table->verticalHeader()->defaultSectionSize();
}

void GridView::setHeaderHeight(int height)
{
    m_header->setFixedHeight(qMax(8, height));
}

void GridView::setHeaderVisible(bool visible)
{
    m_header->setVisible(visible);
}

void GridView::setFooterVisible(bool visible)
{
    m_footer->setVisible(visible);
    refreshFooter();
}

bool GridView::isFooterVisible() const
{
    return !m_footer->isHidden();
}

void GridView::setColumnsResizable(bool on)
{
    m_header->setSectionResizeMode(on ? QHeaderView::Interactive : QHeaderView::Fixed);
}

void GridView::setFilterButtons(bool on)
{
    m_header->setFilterButtons(on);
}

void GridView::setSortingEnabled(bool on)
{
    // The filter sorts: it is in place before the view sorts on enabling.
    m_sorting = on;
    if (on)
        useViewModel();
    m_table->setSortingEnabled(on);
    if (!on) {
        m_filter->sort(-1);
        useViewModel();
    }
}

void GridView::setAlternatingRows(bool on)
{
    m_table->setAlternatingRowColors(on);
    m_delegate->setAlternatingRows(on);
}

void GridView::setRowIndicator(bool on)
{
    m_table->verticalHeader()->setVisible(on);
    if (on)
        m_table->verticalHeader()->setFixedWidth(12);
    m_footer->setLeftMargin(on ? 12 : 0);
}

void GridView::setAutoColumnWidth(bool on)
{
    m_autoWidth = on;
    m_header->setStretchLastSection(false);
    if (on)
        fitColumnsToWidth();
}

void GridView::setLook(const QString &name)
{
    m_look = name == QLatin1String("VS2010") ? name : QStringLiteral("Standard");
    applyStyle();
}

void GridView::setGridLineColor(const QColor &color)
{
    m_gridLineColor = color;
    applyStyle();
}

void GridView::applyStyle()
{
    QString sheet = m_look == QLatin1String("VS2010") ? kVs2010Style : QString();
    if (m_gridLineColor.isValid())
        sheet += QStringLiteral("QTableView { gridline-color: %1; }").arg(m_gridLineColor.name());
    m_table->setStyleSheet(sheet);
}

// ---- grouping

void GridView::setGroupColumn(QStringView name)
{
    const int c = name.isEmpty() ? -1 : columnIndex(name);
    m_group->setGroupColumn(c);
    useViewModel();
    refreshSpans();
}

QString GridView::groupColumn() const
{
    const int c = m_group->groupColumn();
    return c >= 0 ? m_model->column(c).field : QString();
}

void GridView::expandAllGroups()
{
    m_group->expandAll();
}

void GridView::collapseAllGroups()
{
    m_group->collapseAll();
}

GroupProxy *GridView::groups() const
{
    return m_group.get();
}

void GridView::refreshSpans()
{
    if (!m_table || m_table->model() != m_group.get())
        return;
    m_table->clearSpans();
    int first = 0;
    while (first < m_model->columnCount() && m_table->isColumnHidden(first))
        ++first;
    const int span = m_model->columnCount() - first;
    if (span < 2)
        return;
    for (int row = 0; row < m_group->rowCount(); ++row) {
        if (m_group->rowKind(row) == GroupProxy::GroupRow)
            m_table->setSpan(row, first, 1, span);
    }
}

void GridView::onClicked(const QModelIndex &index)
{
    if (m_table->model() != m_group.get() || !index.isValid())
        return;
    if (m_group->rowKind(index.row()) == GroupProxy::GroupRow) {
        const int g = m_group->groupOfRow(index.row());
        m_group->setExpanded(g, !m_group->isExpanded(g));
    }
}

void GridView::onDoubleClicked(const QModelIndex &index)
{
    const int row = datasetRowOf(index);
    if (row >= 0)
        Q_EMIT rowDoubleClicked(row, index.column());
}

// ---- filters

void GridView::setColumnFilter(QStringView name, const QStringList &values)
{
    const int c = columnIndex(name);
    if (c >= 0)
        m_filter->setColumnFilter(c, values);
}

void GridView::clearFilter()
{
    m_filter->clearFilters();
}

QStringList GridView::filterValues(QStringView name) const
{
    const int c = columnIndex(name);
    if (c < 0)
        return {};
    QSet<QString> seen;
    const int rows = m_model->rowCount();
    for (int r = 0; r < rows; ++r)
        seen.insert(m_model->cellText(r, c));
    QStringList values(seen.begin(), seen.end());
    std::sort(values.begin(), values.end(),
              [](const QString &a, const QString &b) { return QString::localeAwareCompare(a, b) < 0; });
    return values;
}

int GridView::visibleRowCount() const
{
    return m_filter->hasFilters() ? m_filter->rowCount() : m_model->rowCount();
}

std::unique_ptr<QMenu> GridView::createFilterMenu(int column)
{
    if (column < 0 || column >= m_model->columnCount())
        return nullptr;
    // Long lists make a menu useless; the first values still help.
    constexpr int kMaxEntries = 500;
    auto menu = std::make_unique<QMenu>();
    const QString name = m_model->column(column).field.isEmpty() ? m_model->column(column).caption
                                                                 : m_model->column(column).field;
    QAction *all = menu->addAction(QStringLiteral("(Tümü)"));
    connect(all, &QAction::triggered, this, [this, column] { m_filter->setColumnFilter(column, {}); });
    menu->addSeparator();
    const QStringList chosen = m_filter->columnFilter(column);
    const QStringList values = filterValues(name);
    int n = 0;
    for (const QString &value : values) {
        if (++n > kMaxEntries) {
            menu->addAction(QStringLiteral("…"))->setEnabled(false);
            break;
        }
        QAction *action = menu->addAction(value.isEmpty() ? QStringLiteral("(Boş)") : value);
        action->setCheckable(true);
        action->setChecked(chosen.contains(value));
        connect(action, &QAction::triggered, this,
                [this, column, value] { m_filter->setColumnFilter(column, {value}); });
    }
    return menu;
}

// ---- footer

void GridView::dataRowsChanged()
{
    if (m_lock > 0) {
        m_pendingRefresh = true;
        return;
    }
    refreshFooter();
    if (m_autoWidth) {
        m_naturalWidths.clear();
        fitColumnsToWidth();
    }
}

void GridView::refreshFooter()
{
    if (m_lock > 0) {
        m_pendingRefresh = true;
        return;
    }
    QHash<int, QString> texts;
    QHash<int, Qt::Alignment> alignments;
    const bool filtered = m_filter->hasFilters();
    QList<int> rows;
    if (filtered) {
        rows.reserve(m_filter->rowCount());
        for (int r = 0; r < m_filter->rowCount(); ++r)
            rows.append(m_filter->mapToSource(m_filter->index(r, 0)).row());
    }
    for (int c = 0; c < m_model->columnCount(); ++c) {
        const Summary kind = m_model->column(c).footer;
        if (kind == Summary::None)
            continue;
        const SummaryValue value =
            filtered ? computeSummary(*m_model, c, kind, rows) : computeSummaryAll(*m_model, c, kind);
        texts.insert(c, summaryText(*m_model, c, value));
        alignments.insert(c, kind == Summary::Count ? Qt::AlignLeft : Qt::AlignRight);
    }
    m_footer->setTexts(texts, alignments);
}

QString GridView::footerText(QStringView name) const
{
    const int c = columnIndex(name);
    return c >= 0 ? m_footer->text(c) : QString();
}

// ---- locking and sizing

void GridView::beginUpdate()
{
    if (m_lock++ == 0) {
        m_table->setUpdatesEnabled(false);
        m_footer->setUpdatesEnabled(false);
    }
}

void GridView::endUpdate()
{
    if (m_lock == 0 || --m_lock > 0)
        return;
    m_table->setUpdatesEnabled(true);
    m_footer->setUpdatesEnabled(true);
    if (m_pendingRefresh) {
        m_pendingRefresh = false;
        dataRowsChanged();
    }
    m_table->viewport()->update();
}

// ---- whole numbers
//
// A cut amount is a wrong amount: every sizing below keeps a number column at
// least as wide as its widest value and its footer, and the grid scrolls
// sideways where the columns then pass its width. Text may still be cut.

namespace {

// How narrow a text column may be made to make room for the numbers.
constexpr int kTextStub = 40;

// Digits as wide as the face's widest: a value's text measured so holds any
// other text of its length, whatever digits it has.
QString widestDigits(QString text, const QFontMetrics &metrics)
{
    QChar widest = u'0';
    for (QChar d = u'1'; d <= u'9'; d = QChar(d.unicode() + 1)) {
        if (metrics.horizontalAdvance(d) > metrics.horizontalAdvance(widest))
            widest = d;
    }
    for (QChar &c : text) {
        if (c.isDigit())
            c = widest;
    }
    return text;
}

} // namespace

bool GridView::isNumberColumn(int column) const
{
    const GridColumn &c = m_model->column(column);
    if (c.presentation == Presentation::Number)
        return true;
    const Dataset *ds = m_model->dataset();
    const int field = m_model->fieldOf(column);
    if (c.presentation != Presentation::Text || c.wrap || !ds || field < 0)
        return false;
    switch (ds->fieldType(field)) {
    case zi::dataset::FieldType::Int32:
    case zi::dataset::FieldType::Int64:
    case zi::dataset::FieldType::Double:
    case zi::dataset::FieldType::DateTime:
        return true;
    default:
        return false;
    }
}

int GridView::numberFloor(int column) const
{
    // A footer is a count or a sum, whole under any column.
    int floor = 0;
    if (const QString footer = m_footer->text(column); !footer.isEmpty() && !m_footer->isHidden()) {
        QFont bold = m_footer->font();
        bold.setBold(true);
        floor = QFontMetrics(bold).horizontalAdvance(footer) + GridFooter::kTextMargins;
    }
    if (!isNumberColumn(column))
        return floor;
    const Dataset *ds = m_model->dataset();
    const int field = m_model->fieldOf(column);
    const int rows = m_model->rowCount();
    if (!ds || field < 0 || rows == 0)
        return floor;
    // The rows whose texts are the longest: where the text is a fixed format of the value (a display format,
    // or a whole number) its length grows with the value's size, so the largest and the smallest value
    // hold it; otherwise every row is looked at.
    const zi::dataset::Table &table = ds->table();
    const zi::dataset::FieldType type = ds->fieldType(field);
    const bool formatted =
        !m_model->column(column).displayFormat.isEmpty() || !ds->displayFormat(field).isEmpty();
    const bool byValue = type == zi::dataset::FieldType::Int32 || type == zi::dataset::FieldType::Int64 ||
                         (type == zi::dataset::FieldType::Double && formatted);
    QList<int> candidates;
    if (byValue) {
        int low = -1, high = -1;
        for (int r = 0; r < rows; ++r) {
            if (table.isNull(r, field))
                continue;
            const double v = table.toDouble(r, field);
            if (low < 0 || v < table.toDouble(low, field))
                low = r;
            if (high < 0 || v > table.toDouble(high, field))
                high = r;
        }
        if (low >= 0)
            candidates = {low, high};
    } else {
        candidates.reserve(rows);
        for (int r = 0; r < rows; ++r)
            candidates.append(r);
    }
    const QFontMetrics metrics(m_table->font());
    int widest = -1;
    int widestText = 0;
    for (int r : candidates) {
        const int w = metrics.horizontalAdvance(widestDigits(m_model->cellText(r, column), metrics));
        if (w > widestText) {
            widestText = w;
            widest = r;
        }
    }
    if (widest < 0)
        return floor;
    // The cell's margins as the view lays the cell out, from the widest row itself.
    const QModelIndex index = m_model->index(widest, column);
    const int margins =
        m_table->cellWidth(index) - metrics.horizontalAdvance(m_model->cellText(widest, column));
    return std::max(floor, widestText + std::max(0, margins) + 1);
}

QList<ColumnLimit> GridView::columnLimits(const QList<int> &visible) const
{
    QList<ColumnLimit> limits;
    limits.reserve(visible.size());
    for (int c : visible) {
        const Presentation p = m_model->column(c).presentation;
        const bool text = p == Presentation::Text || (p == Presentation::Icon && m_model->column(c).iconText);
        limits.append({numberFloor(c), text ? kTextStub : std::numeric_limits<int>::max()});
    }
    return limits;
}

void GridView::setVisibleWidths(const QList<int> &visible, const QList<int> &widths)
{
    beginUpdate();
    for (qsizetype i = 0; i < visible.size(); ++i)
        m_table->setColumnWidth(visible[i], std::max(1, widths[i]));
    endUpdate();
}

void GridView::sizeColumnsByWeight()
{
    QList<int> visible;
    QList<int> weights;
    for (int c = 0; c < m_model->columnCount(); ++c) {
        if (!m_table->isColumnHidden(c)) {
            visible.append(c);
            weights.append(m_model->column(c).weight);
        }
    }
    const QList<int> widths = weightedWidths(width(), weights);
    // Nothing to share (no weights, or a grid narrower than its margin): the
    // columns keep their widths rather than collapsing to nothing.
    if (widths.isEmpty() || std::all_of(widths.begin(), widths.end(), [](int w) { return w == 0; }))
        return;
    // The numbers' floors are taken from the text columns within the width the weights shared.
    const int shared = std::accumulate(widths.begin(), widths.end(), 0);
    setVisibleWidths(visible, fitWithinFloors(widths, columnLimits(visible), shared));
}

void GridView::bestFit()
{
    beginUpdate();
    for (int c = 0; c < m_model->columnCount(); ++c) {
        if (m_table->isColumnHidden(c))
            continue;
        const Presentation p = m_model->column(c).presentation;
        if (p == Presentation::OwnerDrawn || p == Presentation::Picture) {
            m_table->setColumnWidth(c, qMax(m_table->columnWidth(c), m_header->sectionSizeHint(c)));
            continue;
        }
        // The view fits the rows in sight; a number fits its widest value anywhere, and its footer.
        m_table->resizeColumnToContents(c);
        m_table->setColumnWidth(c, std::max(m_table->columnWidth(c), numberFloor(c)));
    }
    endUpdate();
}

void GridView::fitColumnsToWidth()
{
    if (!m_autoWidth)
        return;
    QList<int> visible;
    for (int c = 0; c < m_model->columnCount(); ++c) {
        if (!m_table->isColumnHidden(c))
            visible.append(c);
    }
    if (visible.isEmpty())
        return;
    if (m_naturalWidths.size() != m_model->columnCount()) {
        m_naturalWidths.clear();
        for (int c = 0; c < m_model->columnCount(); ++c) {
            const int hint = qMax(m_table->contentWidth(c), m_header->sectionSizeHint(c));
            m_naturalWidths.append(qMax(20, hint));
        }
    }
    qint64 total = 0;
    for (int c : visible)
        total += m_naturalWidths[c];
    const int available = m_table->viewport()->width();
    if (total <= 0 || available <= 0)
        return;
    QList<int> widths;
    int used = 0;
    for (int i = 0; i < visible.size(); ++i) {
        const int w =
            i + 1 == visible.size() ? available - used : int(m_naturalWidths[visible[i]] * available / total);
        widths.append(w);
        used += w;
    }
    setVisibleWidths(visible, fitWithinFloors(widths, columnLimits(visible), available));
}

void GridView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitColumnsToWidth();
    Q_EMIT resized();
}

// ---- focus and incremental search

int GridView::focusedRow() const
{
    return datasetRowOf(m_table->currentIndex());
}

int GridView::focusedColumn() const
{
    return m_table->currentIndex().isValid() ? m_table->currentIndex().column() : -1;
}

QString GridView::focusedColumnCaption() const
{
    const int c = focusedColumn();
    return c >= 0 ? m_model->column(c).caption : QString();
}

void GridView::focusRow(int datasetRow)
{
    if (datasetRow < 0 || datasetRow >= m_model->rowCount())
        return;
    const QModelIndex source = m_model->index(datasetRow, qMax(0, focusedColumn()));
    QModelIndex index = source;
    if (m_table->model() != m_model.get())
        index = m_filter->mapFromSource(source);
    if (m_table->model() == m_group.get())
        index = m_group->mapFromSource(index);
    if (!index.isValid())
        return;
    m_table->selectionModel()->setCurrentIndex(
        index,
        QItemSelectionModel::ClearAndSelect |
            (m_table->selectionBehavior() == QAbstractItemView::SelectRows ? QItemSelectionModel::Rows
                                                                           : QItemSelectionModel::NoUpdate));
    m_table->scrollTo(index);
}

bool GridView::searchFrom(int startRow, int step, const QString &text)
{
    QAbstractItemModel *model = m_table->model();
    const int rows = model->rowCount();
    const int column = focusedColumn();
    if (rows == 0 || column < 0)
        return false;
    const QString wanted = upperTurkish(text);
    const bool grouped = model == m_group.get();
    const bool direct = model == m_model.get();
    const QScopedValueRollback<bool> searching(m_searching, true);
    // A key that matches nothing reads the whole column, so the cells are
    // read from the model directly rather than through item data.
    for (int i = 0; i < rows; ++i) {
        const int row = ((startRow + i * step) % rows + rows) % rows;
        if (grouped && m_group->rowKind(row) != GroupProxy::DataRow)
            continue;
        int datasetRow = row;
        if (!direct) {
            const QModelIndex filtered =
                grouped ? m_group->mapToSource(m_group->index(row, column)) : m_filter->index(row, column);
            datasetRow = m_filter->mapToSource(filtered).row();
        }
        if (datasetRow < 0)
            continue;
        if (startsWithUpper(m_model->cellText(datasetRow, column), wanted)) {
            const QModelIndex cell = model->index(row, column);
            m_table->selectionModel()->setCurrentIndex(
                cell, QItemSelectionModel::ClearAndSelect |
                          (m_table->selectionBehavior() == QAbstractItemView::SelectRows
                               ? QItemSelectionModel::Rows
                               : QItemSelectionModel::NoUpdate));
            m_table->scrollTo(cell);
            return true;
        }
    }
    return false;
}

bool GridView::handleGroupKey(QKeyEvent *event)
{
    if (m_table->model() != m_group.get())
        return false;
    const int row = m_table->currentIndex().row();
    if (m_group->rowKind(row) != GroupProxy::GroupRow)
        return false;
    const int group = m_group->groupOfRow(row);
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Plus:
        m_group->setExpanded(group, true);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Minus:
        m_group->setExpanded(group, false);
        return true;
    default:
        return false;
    }
}

bool GridView::handleSearchKey(QKeyEvent *event)
{
    if (!m_incrementalSearch)
        return false;
    switch (event->key()) {
    case Qt::Key_Control:
    case Qt::Key_Shift:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
        return false;
    default:
        break;
    }
    const int column = focusedColumn();
    if (column < 0 || !m_model->column(column).searchable) {
        m_searchText.clear();
        return false;
    }
    const int current = qMax(0, m_table->currentIndex().row());
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (!m_searchText.isEmpty() && mods == Qt::ControlModifier &&
        (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up)) {
        const int step = event->key() == Qt::Key_Down ? 1 : -1;
        searchFrom(current + step, step, m_searchText);
        return true;
    }
    if (event->key() == Qt::Key_Backspace && !m_searchText.isEmpty()) {
        m_searchText.chop(1);
        if (!m_searchText.isEmpty())
            searchFrom(current, 1, m_searchText);
        return true;
    }
    if (event->key() == Qt::Key_Escape && !m_searchText.isEmpty()) {
        m_searchText.clear();
        return true;
    }
    const QString typed = event->text();
    if (typed.isEmpty() || (mods & (Qt::ControlModifier | Qt::AltModifier)) || !typed.at(0).isPrint() ||
        (typed == QLatin1String(" ") && m_searchText.isEmpty())) {
        m_searchText.clear();
        return false;
    }
    // A key that matches nothing is dropped, so the text always names a row.
    if (searchFrom(current, 1, m_searchText + typed))
        m_searchText += typed;
    return true;
}

} // namespace zi::grid
