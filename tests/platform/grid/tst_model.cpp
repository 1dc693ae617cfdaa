#include "platform/grid/datasetmodel.h"
#include "platform/grid/filterproxy.h"
#include "platform/grid/groupproxy.h"
#include "platform/grid/sizing.h"
#include "tests/platform/grid/gridfixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <limits>
#include <thread>

using namespace gridtest;

namespace {

struct ModelFixture : ::testing::Test
{
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        dataset.setData(stockTable(12));
        dataset.formatFloatFields();
        model.setColumns(stockColumns());
        model.setDataset(&dataset);
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    QVariant cell(int row, QStringView column, int role)
    {
        return model.index(row, model.columnIndex(column)).data(role);
    }

    Dataset dataset;
    DatasetModel model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

} // namespace

TEST_F(ModelFixture, EachPresentationAnswersItsRoles)
{
    // Text and formatted numbers.
    EXPECT_EQ(cell(2, u"ADI", Qt::DisplayRole).toString(), QStringLiteral("Ön Fren Balatası"));
    EXPECT_EQ(cell(99, u"FIYAT", Qt::DisplayRole).toString(), QString());
    dataset.setCurrentRow(0);
    dataset.setValue(u"FIYAT", 1234567.891);
    dataset.post();
    EXPECT_EQ(cell(0, u"FIYAT", Qt::DisplayRole).toString(), QStringLiteral("1.234.567,89"));
    EXPECT_EQ(cell(0, u"FIYAT", Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask,
              int(Qt::AlignRight));

    // Icons by value: the icon, no text in the cell, the description elsewhere.
    EXPECT_FALSE(cell(3, u"DURUM", Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_EQ(cell(3, u"DURUM", Qt::DisplayRole), QVariant());
    EXPECT_EQ(cell(3, u"DURUM", DatasetModel::TextRole).toString(), QStringLiteral("Yolda"));
    dataset.setCurrentRow(3);
    dataset.setValue(u"DURUM", 9); // a value without an entry shows nothing
    dataset.post();
    EXPECT_EQ(cell(3, u"DURUM", Qt::DecorationRole), QVariant());

    // Pictures decode from the cell's bytes; rows without bytes have none.
    const QVariant picture = cell(0, u"RESIM", Qt::DecorationRole);
    ASSERT_EQ(picture.typeId(), QMetaType::QPixmap);
    EXPECT_EQ(picture.value<QPixmap>().size(), QSize(40, 20));
    EXPECT_EQ(cell(1, u"RESIM", Qt::DecorationRole), QVariant());

    // Check cells.
    EXPECT_EQ(cell(1, u"SEC", Qt::CheckStateRole).toInt(), int(Qt::Checked));
    EXPECT_EQ(cell(2, u"SEC", Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    EXPECT_EQ(cell(2, u"SEC", Qt::DisplayRole), QVariant());

    // Owner-drawn cells carry no data of their own, only their row.
    EXPECT_EQ(cell(4, u"Fiyat Bilgisi", Qt::DisplayRole), QVariant());
    EXPECT_EQ(cell(4, u"Fiyat Bilgisi", DatasetModel::DatasetRowRole).toInt(), 4);
}

TEST_F(ModelFixture, PictureCellsInEveryFormatAndBrokenBytes)
{
    struct Case
    {
        QByteArray bytes;
        bool decodes;
    };
    const Case cases[] = {
        {pictureBytes("PNG", {8, 6}, Qt::blue), true},
        {pictureBytes("JPEG", {8, 6}, Qt::blue), true},
        {pictureBytes("BMP", {8, 6}, Qt::blue), true},
        {QByteArray::fromBase64("R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7"), true}, // 1x1 GIF
        {pictureBytes("PNG", {8, 6}, Qt::blue).left(30), false},
        {QByteArray("not a picture"), false},
    };
    for (const Case &c : cases) {
        dataset.setCurrentRow(5);
        dataset.setValue(u"RESIM", c.bytes);
        ASSERT_TRUE(dataset.post());
        EXPECT_EQ(cell(5, u"RESIM", Qt::DecorationRole).isValid(), c.decodes)
            << c.bytes.left(4).toHex().constData();
    }
}

TEST(DatasetModelPictures, EachPictureColumnShowsItsOwnPicture)
{
    Dataset dataset;
    dataset.setFields({{"ON", FieldType::Blob}, {"ARKA", FieldType::Blob}});
    dataset.append();
    dataset.setValue(u"ON", pictureBytes("PNG", {8, 6}, Qt::red));
    dataset.setValue(u"ARKA", pictureBytes("PNG", {30, 20}, Qt::blue));
    ASSERT_TRUE(dataset.post());
    DatasetModel model;
    model.setColumns({{.field = "ON", .caption = "Ön", .presentation = Presentation::Picture},
                      {.field = "ARKA", .caption = "Arka", .presentation = Presentation::Picture}});
    model.setDataset(&dataset);
    for (int pass = 0; pass < 2; ++pass) { // decoded, then from the cache
        SCOPED_TRACE(pass);
        EXPECT_EQ(model.index(0, 0).data(Qt::DecorationRole).value<QPixmap>().size(), QSize(8, 6));
        EXPECT_EQ(model.index(0, 1).data(Qt::DecorationRole).value<QPixmap>().size(), QSize(30, 20));
    }
}

TEST_F(ModelFixture, CheckColumnWritesTheDatasetAndTellsWhichRow)
{
    QSignalSpy toggled(&model, &DatasetModel::checkToggled);
    const QModelIndex sec = model.index(4, model.columnIndex(u"SEC"));
    EXPECT_TRUE(model.flags(sec) & Qt::ItemIsUserCheckable);
    ASSERT_TRUE(model.setData(sec, Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(dataset.value(4, dataset.fieldIndex(u"SEC")).toInt(), 1);
    EXPECT_EQ(dataset.currentRow(), 4);
    ASSERT_EQ(toggled.count(), 1);
    EXPECT_EQ(toggled.at(0).at(0).toInt(), 4);
    EXPECT_EQ(toggled.at(0).at(1).toString(), QStringLiteral("SEC"));
    EXPECT_TRUE(toggled.at(0).at(2).toBool());

    model.setChecksLocked(true); // a read-only grid
    EXPECT_FALSE(model.flags(sec) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(model.setData(sec, Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_FALSE(model.setData(model.index(4, model.columnIndex(u"KOD")), Qt::Checked, Qt::CheckStateRole));
}

TEST_F(ModelFixture, FollowsDatasetChangesAndSuspendedNotifications)
{
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    dataset.append();
    dataset.setValue(u"KOD", QStringLiteral("YENİ"));
    dataset.post();
    EXPECT_EQ(model.rowCount(), 13);
    EXPECT_EQ(inserted.count(), 1);
    dataset.first();
    dataset.deleteRecord();
    EXPECT_EQ(model.rowCount(), 12);
    EXPECT_EQ(cell(0, u"KOD", Qt::DisplayRole).toString(), QStringLiteral("K001"));

    // While suspended the model keeps the row count it knows, however the
    // dataset changes, and reads nothing beyond the dataset's end.
    dataset.disableControls();
    dataset.setData(stockTable(3));
    EXPECT_EQ(model.rowCount(), 12);
    EXPECT_EQ(cell(10, u"KOD", Qt::DisplayRole), QVariant());
    dataset.enableControls();
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(reset.count(), 1);
}

TEST_F(ModelFixture, DetachedModelShowsNothingUntilAttached)
{
    model.detach();
    EXPECT_EQ(model.rowCount(), 0);
    // A loader fills the dataset meanwhile: the model does not notice.
    dataset.setData(stockTable(40));
    EXPECT_EQ(model.rowCount(), 0);
    model.attach();
    EXPECT_EQ(model.rowCount(), 40);
    EXPECT_EQ(cell(39, u"KOD", Qt::DisplayRole).toString(), QStringLiteral("K039"));
    // A dataset destroyed under the model leaves it empty, not dangling.
    {
        Dataset temporary;
        temporary.setData(stockTable(2));
        model.setDataset(&temporary);
        EXPECT_EQ(model.rowCount(), 2);
    }
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(ModelFixture, BackgroundLoaderWithSuspendedNotifications)
{
    // The loader pattern: notifications suspended, the packet assigned and
    // formatted, notifications resumed, all on a worker thread. The model
    // hears of it on its own thread and never reads a half-filled dataset.
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    std::thread loader([this] {
        dataset.disableControls();
        dataset.setData(stockTable(500));
        dataset.formatFloatFields();
        dataset.enableControls();
    });
    loader.join();
    EXPECT_EQ(model.rowCount(), 12); // not told yet: the reset is queued to this thread
    EXPECT_TRUE(QTest::qWaitFor([&] { return reset.count() == 1; }, 2000));
    EXPECT_EQ(model.rowCount(), 500);
    EXPECT_EQ(cell(499, u"FIYAT", Qt::DisplayRole).toString(), QStringLiteral("5.125,00"));
}

TEST_F(ModelFixture, FiltersAndGroupsPassTheModelTester)
{
    FilterProxy filter;
    filter.setSourceModel(&model);
    QAbstractItemModelTester filterTester(&filter, QAbstractItemModelTester::FailureReportingMode::Fatal);
    GroupProxy groups;
    groups.setSource(&filter, &model);
    QAbstractItemModelTester groupTester(&groups, QAbstractItemModelTester::FailureReportingMode::Fatal);

    groups.setGroupColumn(model.columnIndex(u"MARKA"));
    // Groups ascending: ACME, BOSCH, ZETA, each with its rows and a footer.
    ASSERT_EQ(groups.groupCount(), 3);
    EXPECT_EQ(groups.groupText(0), QStringLiteral("Marka : ACME"));
    EXPECT_EQ(groups.groupText(2), QStringLiteral("Marka : ZETA"));
    EXPECT_EQ(groups.rowCount(), 3 * (1 + 4 + 1));
    EXPECT_EQ(groups.rowKind(0), GroupProxy::GroupRow);
    EXPECT_EQ(groups.rowKind(1), GroupProxy::DataRow);
    EXPECT_EQ(groups.index(1, model.columnIndex(u"KOD")).data().toString(), QStringLiteral("K001"));
    EXPECT_EQ(groups.rowKind(5), GroupProxy::GroupFooterRow);
    // ACME rows are 1, 4, 7, 10: prices 20.5 + 51.25 + 82 + 112.75.
    EXPECT_EQ(groups.index(5, model.columnIndex(u"FIYAT")).data().toString(), QStringLiteral("266,50"));

    groups.setExpanded(1, false);
    EXPECT_EQ(groups.rowCount(), 3 * 6 - 4);
    EXPECT_EQ(groups.rowKind(7), GroupProxy::GroupFooterRow); // collapsed groups keep their footer

    // Filtering and data changes rebuild the groups.
    filter.setColumnFilter(model.columnIndex(u"MARKA"), {QStringLiteral("ZETA")});
    EXPECT_EQ(groups.groupCount(), 1);
    dataset.setCurrentRow(2);
    dataset.setValue(u"MARKA", QStringLiteral("ACME"));
    dataset.post();
    EXPECT_EQ(groups.groupCount(), 1);
    EXPECT_EQ(groups.groupSourceRows(0).size(), 3);
    filter.clearFilters();
    dataset.setData(stockTable(0));
    EXPECT_EQ(groups.rowCount(), 0);
}

TEST(Sizing, WeightUnitIsTheWholePartOfTheShare)
{
    struct Case
    {
        int width;
        int sum;
        int unit;
    };
    const Case cases[] = {
        {1030, 20, 50}, {1031, 20, 50}, {1049, 20, 50}, {1050, 20, 51}, {31, 1, 1},
        {30, 1, 0},     {10, 4, 0},     {500, 0, 0},    {1000, -3, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(weightUnit(c.width, c.sum), c.unit) << c.width << "/" << c.sum;
    EXPECT_EQ(weightedWidths(1031, {3, 2, 1, 4, 10}), (QList<int>{150, 100, 50, 200, 500}));
}

TEST(Sizing, NumbersKeepTheirFloorsAndTheTextColumnsMakeTheRoom)
{
    constexpr int kNone = std::numeric_limits<int>::max(); // a column that gives nothing (pictures)
    struct Case
    {
        const char *name;
        QList<int> widths;
        QList<ColumnLimit> limits;
        int available;
        QList<int> fitted;
    };
    const Case cases[] = {
        {"room enough: the number grows to its floor",
         {100, 100, 100},
         {{0, 40}, {0, 40}, {150, kNone}},
         400,
         {100, 100, 150}},
        {"the texts give in proportion to what they can, the rounding from the first",
         {100, 200, 100},
         {{0, 40}, {0, 40}, {160, kNone}},
         400,
         {83, 157, 160}},
        {"the texts down to their stubs and no further: the grid scrolls",
         {50, 50, 100},
         {{0, 40}, {0, 40}, {200, kNone}},
         200,
         {40, 40, 200}},
        {"pictures give nothing", {100, 100}, {{0, kNone}, {150, kNone}}, 200, {100, 150}},
        {"a text column never goes below its own floor (its footer)",
         {100, 100},
         {{90, 40}, {150, kNone}},
         200,
         {90, 150}},
        {"a number wider than its floor keeps its width", {300}, {{100, kNone}}, 200, {300}},
        {"columns without limits give alike", {100, 100}, {{}}, 150, {75, 75}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QList<int> fitted = fitWithinFloors(c.widths, c.limits, c.available);
        EXPECT_EQ(fitted, c.fitted);
        for (qsizetype i = 0; i < c.limits.size() && i < fitted.size(); ++i)
            EXPECT_GE(fitted[i], c.limits[i].floor) << i;
    }
}
