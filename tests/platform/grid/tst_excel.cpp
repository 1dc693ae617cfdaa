#include "platform/grid/gridview.h"
#include "platform/grid/savedialog.h"
#include "tests/platform/grid/gridfixture.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <freexl.h>
#include <gtest/gtest.h>

using namespace gridtest;

namespace {

// A workbook opened with libfreexl, read cell by cell.
class Workbook
{
public:
    explicit Workbook(const QString &path)
    {
        if (freexl_open(QFile::encodeName(path).constData(), &m_handle) != FREEXL_OK) {
            m_handle = nullptr;
            return;
        }
        freexl_select_active_worksheet(m_handle, 0);
        freexl_worksheet_dimensions(m_handle, &m_rows, &m_columns);
    }
    ~Workbook()
    {
        if (m_handle)
            freexl_close(m_handle);
    }
    bool isOpen() const { return m_handle != nullptr; }
    unsigned rows() const { return m_rows; }
    unsigned columns() const { return m_columns; }
    QVariant cell(unsigned row, unsigned short column) const
    {
        FreeXL_CellValue value;
        if (freexl_get_cell_value(m_handle, row, column, &value) != FREEXL_OK)
            return QStringLiteral("<error>");
        switch (value.type) {
        case FREEXL_CELL_INT:
            return double(value.value.int_value);
        case FREEXL_CELL_DOUBLE:
            return value.value.double_value;
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
            return QString::fromUtf8(value.value.text_value);
        default:
            return {};
        }
    }

private:
    const void *m_handle = nullptr;
    unsigned m_rows = 0;
    unsigned short m_columns = 0;
};

struct ExcelFixture : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        dataset.setData(stockTable(10000));
        dataset.formatFloatFields();
        grid.setColumns(stockColumns());
        grid.setDataset(&dataset);
        grid.setFooterVisible(true);
    }
    void TearDown() override { setSaveFileNameHook({}); }

    // saveToExcel() and, when it writes in the background, how that ended.
    ExcelSaveResult saveAndWait()
    {
        QSignalSpy saved(&grid, &GridView::excelSaved);
        const ExcelSaveResult result = grid.saveToExcel();
        if (result.status != ExcelSaveResult::Writing || !saved.wait(30000))
            return result;
        return saved.at(0).at(0).value<ExcelSaveResult>();
    }

    QTemporaryDir dir;
    Dataset dataset;
    GridView grid;
};

} // namespace

TEST_F(ExcelFixture, ExportReadsBackCellByCell)
{
    const QString path = dir.filePath(QStringLiteral("stok.xls"));
    QString error;
    ASSERT_TRUE(grid.exportToExcel(path, &error)) << error.toStdString();
    Workbook book(path);
    ASSERT_TRUE(book.isOpen());
    // Visible columns with data: Seç, Kod, Açıklama, Durum, Fiyat (owner-drawn
    // and hidden columns stay out). Captions, 10,000 rows, then the footer.
    EXPECT_EQ(book.columns(), 5u);
    EXPECT_EQ(book.rows(), 1u + 10000u + 1u);
    const QStringList captions{"Seç", "Kod", "Açıklama", "Durum", "Fiyat"};
    for (unsigned short x = 0; x < 5; ++x)
        EXPECT_EQ(book.cell(0, x).toString(), captions[x]);
    for (int row : {0, 1, 2, 3, 4, 5, 4999, 9999}) {
        SCOPED_TRACE(row);
        const unsigned r = unsigned(row) + 1;
        EXPECT_EQ(book.cell(r, 0).toDouble(), row % 2);
        EXPECT_EQ(book.cell(r, 1).toString(), QStringLiteral("K%1").arg(row, 3, 10, QLatin1Char('0')));
        EXPECT_EQ(book.cell(r, 2).toString(), dataset.value(row, dataset.fieldIndex(u"ADI")).toString());
        EXPECT_EQ(book.cell(r, 3).toString(), statusIcons().at(row % 6).text);
        EXPECT_DOUBLE_EQ(book.cell(r, 4).toDouble(), 10.25 * (row + 1));
    }
    EXPECT_EQ(book.cell(2, 2).toString(), QStringLiteral("Şaft Keçesi"));
    EXPECT_EQ(book.cell(10001, 1).toDouble(), 10000.0);                          // footer: row count
    EXPECT_DOUBLE_EQ(book.cell(10001, 4).toDouble(), 10.25 * 10000 * 10001 / 2); // footer: sum
}

TEST_F(ExcelFixture, FilteredAndGroupedGridsExportWhatTheyShowWithGroupsExpanded)
{
    dataset.setData(stockTable(9));
    grid.setColumnFilter(u"DURUM", {QStringLiteral("Yok"), QStringLiteral("Var")}); // rows 0, 1, 6, 7
    grid.setGroupColumn(u"MARKA");
    grid.collapseAllGroups();
    const QString path = dir.filePath(QStringLiteral("grup.xls"));
    ASSERT_TRUE(grid.exportToExcel(path));
    Workbook book(path);
    ASSERT_TRUE(book.isOpen());
    // ACME: rows 1, 7; BOSCH: rows 0, 6; each group with its footer; grid footer last.
    const QList<QVariant> kod{QStringLiteral("Kod"),
                              QStringLiteral("Marka : ACME"),
                              QStringLiteral("K001"),
                              QStringLiteral("K007"),
                              QVariant(),
                              QStringLiteral("Marka : BOSCH"),
                              QStringLiteral("K000"),
                              QStringLiteral("K006"),
                              QVariant(),
                              4.0};
    ASSERT_EQ(book.rows(), unsigned(kod.size()));
    for (unsigned r = 0; r < book.rows(); ++r)
        EXPECT_EQ(book.cell(r, r == 1 || r == 5 ? 0 : 1), kod[r]) << r;
    EXPECT_DOUBLE_EQ(book.cell(4, 4).toDouble(), 20.5 + 82.0); // ACME's group footer
    EXPECT_DOUBLE_EQ(book.cell(9, 4).toDouble(), 10.25 + 20.5 + 71.75 + 82.0);
}

TEST_F(ExcelFixture, SaveAsksForTheFileAndForcesTheExtension)
{
    QString askedFilter;
    QString answer;
    setSaveFileNameHook([&](QWidget *, const QString &, const QString &filter) {
        askedFilter = filter;
        return answer;
    });
    EXPECT_EQ(grid.saveToExcel().status, ExcelSaveResult::Cancelled);
    EXPECT_EQ(askedFilter, QStringLiteral("Excel (*.xls*)"));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    struct Case
    {
        QString typed;
        QString written;
    };
    const Case cases[] = {
        {"sepet", "sepet.xls"}, {"sepet.xlsx", "sepet.xls"}, {"rapor.2024.csv", "rapor.2024.xls"}};
    for (const Case &c : cases) {
        answer = dir.filePath(c.typed);
        const ExcelSaveResult result = saveAndWait();
        EXPECT_EQ(result.status, ExcelSaveResult::Saved) << result.error.toStdString();
        EXPECT_EQ(result.path, dir.filePath(c.written));
        EXPECT_TRUE(Workbook(result.path).isOpen());
    }
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("sepet.xlsx"))));

    // A folder that cannot be written: a failure with a message, not success.
    answer = dir.filePath(QStringLiteral("yok/olmayan/dosya"));
    const ExcelSaveResult failed = saveAndWait();
    EXPECT_EQ(failed.status, ExcelSaveResult::Failed);
    EXPECT_FALSE(failed.error.isEmpty());
}

TEST_F(ExcelFixture, SaveWritesTheRowsAsTheyWereWhileTheWindowGoesOn)
{
    const QString path = dir.filePath(QStringLiteral("sepet.xls"));
    setSaveFileNameHook([&](QWidget *, const QString &, const QString &) { return path; });
    QSignalSpy saved(&grid, &GridView::excelSaved);
    const ExcelSaveResult started = grid.saveToExcel();
    ASSERT_EQ(started.status, ExcelSaveResult::Writing);
    EXPECT_EQ(started.path, path);
    // The screen goes on at once: an edit made now is not in the file.
    dataset.setValue(dataset.fieldIndex(u"KOD"), QStringLiteral("SONRA"));
    dataset.post();
    ASSERT_TRUE(saved.wait(30000));
    const auto result = saved.takeFirst().at(0).value<ExcelSaveResult>();
    EXPECT_EQ(result.status, ExcelSaveResult::Saved) << result.error.toStdString();
    Workbook book(path);
    ASSERT_TRUE(book.isOpen());
    EXPECT_EQ(book.cell(1, 1).toString(), QStringLiteral("K000"));

    // A grid closed while its file is written hears nothing and leaves a whole file.
    {
        Dataset other;
        other.setData(stockTable(20000));
        auto closing = std::make_unique<GridView>();
        closing->setColumns(stockColumns());
        closing->setDataset(&other);
        ASSERT_EQ(closing->saveToExcel().status, ExcelSaveResult::Writing);
        closing.reset();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return Workbook(path).rows() == 20001u; }, 30000));
}

TEST_F(ExcelFixture, RowsRemovedRightAfterTheSaveStayInTheFileWithTheirGroupsAndFooters)
{
    dataset.setData(stockTable(9));
    grid.setColumnFilter(u"DURUM", {QStringLiteral("Yok"), QStringLiteral("Var")}); // rows 0, 1, 6, 7
    grid.setGroupColumn(u"MARKA");
    const QString path = dir.filePath(QStringLiteral("grup.xls"));
    setSaveFileNameHook([&](QWidget *, const QString &, const QString &) { return path; });
    QSignalSpy saved(&grid, &GridView::excelSaved);
    ASSERT_EQ(grid.saveToExcel().status, ExcelSaveResult::Writing);
    // K000 and K001 go while the file is written: the rows, the groups and
    // the footers are those of the click.
    dataset.first();
    dataset.deleteRecord();
    dataset.first();
    dataset.deleteRecord();
    ASSERT_EQ(dataset.recordCount(), 7);
    ASSERT_TRUE(saved.wait(30000));
    EXPECT_EQ(saved.at(0).at(0).value<ExcelSaveResult>().status, ExcelSaveResult::Saved);
    Workbook book(path);
    ASSERT_TRUE(book.isOpen());
    ASSERT_EQ(book.rows(), 10u);
    EXPECT_EQ(book.cell(1, 0).toString(), QStringLiteral("Marka : ACME"));
    EXPECT_EQ(book.cell(2, 1).toString(), QStringLiteral("K001"));
    EXPECT_EQ(book.cell(2, 3).toString(), statusIcons().at(1).text);
    EXPECT_EQ(book.cell(6, 1).toString(), QStringLiteral("K000"));
    EXPECT_EQ(book.cell(6, 3).toString(), statusIcons().at(0).text);
    EXPECT_DOUBLE_EQ(book.cell(4, 4).toDouble(), 20.5 + 82.0);   // ACME's group footer
    EXPECT_DOUBLE_EQ(book.cell(8, 4).toDouble(), 10.25 + 71.75); // BOSCH's group footer
    EXPECT_EQ(book.cell(9, 1).toDouble(), 4.0);
    EXPECT_DOUBLE_EQ(book.cell(9, 4).toDouble(), 10.25 + 20.5 + 71.75 + 82.0);
}

TEST_F(ExcelFixture, MoreRowsThanTheFormatHoldsFailsWithoutAFile)
{
    dataset.setData(stockTable(70000));
    const QString path = dir.filePath(QStringLiteral("buyuk.xls"));
    QString error;
    EXPECT_FALSE(grid.exportToExcel(path, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}
