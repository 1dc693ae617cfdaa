// The amount box: what it stores and shows for a value, what typing gives, and the read-only box.
#include "platform/edit/amountedit.h"

#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using zi::widgets::AmountEdit;

namespace {

struct AmountEditTest : ::testing::Test
{
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(window.get());
        // Holds the focus at start, so that the boxes show their format.
        auto *first = new QPushButton(QStringLiteral("x"), window.get());
        box = new AmountEdit(window.get());
        other = new AmountEdit(window.get());
        layout->addWidget(first);
        layout->addWidget(box);
        layout->addWidget(other);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        focus(first);
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    void focus(QWidget *w)
    {
        w->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([w] { return w->hasFocus(); }, 2000));
    }

    std::unique_ptr<QWidget> window;
    AmountEdit *box = nullptr;
    AmountEdit *other = nullptr;
};

TEST_F(AmountEditTest, StoresTwoDecimalsHalvesAwayFromZeroAndShowsTheFormatWithZeroEmpty)
{
    const struct
    {
        double in;
        double stored;
        const char *shown;
    } cases[] = {
        {100, 100, "100,00"},
        {1234.5, 1234.5, "1.234,50"},
        {12.3456, 12.35, "12,35"},
        {0.125, 0.13, "0,13"},
        {1.005, 1.0, "1,00"}, // the double nearest 1.005 lies below it
        {-2.345, -2.35, "-2,35"},
        {0.004, 0, ""},
        {0, 0, ""},
        {std::numeric_limits<double>::quiet_NaN(), 0, ""},
        {std::numeric_limits<double>::infinity(), 0, ""},
    };
    for (const auto &c : cases) {
        box->setValue(c.in);
        EXPECT_DOUBLE_EQ(box->value(), c.stored) << c.in;
        EXPECT_EQ(box->text(), QString::fromUtf8(c.shown)) << c.in;
    }
}

TEST_F(AmountEditTest, TypingReadsTheTypedNumberRoundedAndStoresItOnLeaving)
{
    const struct
    {
        const char *typed;
        double value;
        const char *shownAfter;
    } cases[] = {
        {"1234,567", 1234.57, "1.234,57"},
        {"12.5", 12.5, "12,50"}, // a point is taken as the decimal point, not grouping
        {"1.234,5", 1234.5, "1.234,50"},
        {"-3", -3, "-3,00"},
        {"7a,b1", 7.1, "7,10"}, // letters do not get in
        {"", 0, ""},
        {"-", 0, ""},
    };
    for (const auto &c : cases) {
        box->setValue(55);
        focus(box);
        EXPECT_EQ(box->text(), QStringLiteral("55,00")) << "the plain number while editing";
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, QString::fromUtf8(c.typed));
        EXPECT_DOUBLE_EQ(box->value(), c.value) << c.typed;
        focus(other);
        EXPECT_DOUBLE_EQ(box->value(), c.value) << c.typed;
        EXPECT_EQ(box->text(), QString::fromUtf8(c.shownAfter)) << c.typed;
    }
}

TEST_F(AmountEditTest, EnterStoresWhatIsTyped)
{
    focus(box);
    QTest::keyClicks(box, QStringLiteral("9,999"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(box->value(), 10.0);
    EXPECT_EQ(box->text(), QStringLiteral("10,00"));
}

TEST_F(AmountEditTest, AReadOnlyBoxTakesNoTypingButShowsWhatIsSet)
{
    box->setReadOnly(true);
    box->setValue(120);
    focus(box);
    QTest::keyClicks(box, QStringLiteral("5"));
    EXPECT_DOUBLE_EQ(box->value(), 120.0);
    EXPECT_EQ(box->text(), QStringLiteral("120,00"));
    box->setValue(100);
    EXPECT_EQ(box->text(), QStringLiteral("100,00"));
}

} // namespace
