// The ticker control driven tick by tick with a hand-fired timer.
#include "tests/ticker/marquee/manualtimer.h"
#include "ticker/marquee/realtimemarquee.h"

#include <QApplication>
#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

const QRgb kBackground = qRgb(255, 255, 255);

class MarqueeControl : public ::testing::Test
{
protected:
    void Make(int width, int height)
    {
        auto timer = std::make_unique<ManualTimer>();
        clock = timer.get();
        marquee = std::make_unique<TRealTimeMarquee>(nullptr, std::move(timer));
        marquee->SetColor(QColor(kBackground));
        marquee->resize(width, height);
        marquee->show();
        UseBlockItems(*marquee, height);
    }

    // Column (or row) x of the picture at mid-height.
    QRgb At(int x, int y = -1)
    {
        const QImage picture = marquee->Picture();
        return picture.pixel(x, y < 0 ? picture.height() / 2 : y);
    }

    ManualTimer *clock = nullptr;
    std::unique_ptr<TRealTimeMarquee> marquee;
};

TEST_F(MarqueeControl, GapsArePercentagesOfTheExtentRoundedHalfUp)
{
    Make(1350, 40);
    marquee->SetSpacing(5);
    marquee->SetLoopSpacing(100);
    EXPECT_EQ(marquee->GapBetweenItems(), 68); // 67.5 rounds up
    EXPECT_EQ(marquee->GapBetweenLoops(), 1350);

    marquee->SetSpacing(0);
    marquee->SetLoopSpacing(33);
    EXPECT_EQ(marquee->GapBetweenItems(), 0);
    EXPECT_EQ(marquee->GapBetweenLoops(), 446); // 445.5

    // A vertical ticker measures along its height, and follows resizes.
    marquee->SetOrientation(moVertical);
    EXPECT_EQ(marquee->GapBetweenLoops(), 13); // 13.2
    marquee->resize(1350, 300);
    EXPECT_EQ(marquee->GapBetweenLoops(), 99);
}

TEST_F(MarqueeControl, LongItemWrapsOnceWhenItsTrailingEdgeLeaves)
{
    Make(1350, 40);
    AddBlock(*marquee, 2000);
    int wraps = 0;
    marquee->SetOnWrap([&](TRealTimeMarquee *) { ++wraps; });
    marquee->SetActive(true);

    ASSERT_EQ(clock->Ticks(1), 1);
    EXPECT_EQ(At(1349), BlockColour(0)) << "enters at the right edge";
    EXPECT_EQ(At(1348), kBackground);

    ASSERT_EQ(clock->Ticks(3348), 3348);
    QCoreApplication::processEvents();
    EXPECT_EQ(wraps, 0);
    EXPECT_EQ(At(0), BlockColour(0)) << "one column of the trailing edge is still in";

    ASSERT_EQ(clock->Ticks(1), 1); // tick 3350
    QCoreApplication::processEvents();
    EXPECT_EQ(wraps, 1);
    EXPECT_EQ(marquee->LoopCount(), 1u);
    EXPECT_EQ(marquee->VisibleCount(), 1u);
    EXPECT_EQ(At(0), kBackground);
    EXPECT_EQ(At(1349), kBackground) << "the next copy starts at the edge";

    ASSERT_EQ(clock->Ticks(1), 1);
    EXPECT_EQ(At(1349), BlockColour(0));
    QCoreApplication::processEvents();
    EXPECT_EQ(wraps, 1);
}

TEST_F(MarqueeControl, ItemsFollowEachOtherAcrossTheGaps)
{
    Make(300, 20);
    marquee->SetSpacing(0);
    marquee->SetLoopSpacing(10); // 30 px
    AddBlock(*marquee, 50);
    AddBlock(*marquee, 40);
    marquee->SetActive(true);

    clock->Ticks(60);
    // Item 0 occupies [240, 290); item 1 entered right behind it with no gap.
    EXPECT_EQ(At(239), kBackground);
    EXPECT_EQ(At(240), BlockColour(0));
    EXPECT_EQ(At(289), BlockColour(0));
    EXPECT_EQ(At(290), BlockColour(1));
    EXPECT_EQ(At(299), BlockColour(1));

    clock->Ticks(40);
    // Item 1 is fully in; the loop gap of 30 px follows it.
    EXPECT_EQ(At(299), kBackground);
    clock->Ticks(20); // the first item's next copy enters, 0 px in
    EXPECT_EQ(At(299), kBackground);
    clock->Ticks(1);
    EXPECT_EQ(At(299), BlockColour(0));
}

TEST_F(MarqueeControl, NumLoopsStopsAfterTheLastItemLeft)
{
    Make(300, 20);
    marquee->SetSpacing(10);
    marquee->SetLoopSpacing(10);
    AddBlock(*marquee, 100);
    AddBlock(*marquee, 50);
    int wraps = 0;
    marquee->SetOnWrap([&](TRealTimeMarquee *) { ++wraps; });
    marquee->SetNumLoops(1);
    marquee->SetActive(true);

    const int ticks = clock->Ticks(100000);
    ASSERT_LT(ticks, 100000) << "the ticker never stopped";
    // Item 0 enters at tick 1 (100 px + 30 gap), item 1 at 130; item 1 leaves
    // once its leading edge is 300 + 50 in: 130 + 350.
    EXPECT_EQ(ticks, 480);
    QCoreApplication::processEvents();
    EXPECT_EQ(wraps, 1);
    EXPECT_FALSE(marquee->Active());
    EXPECT_EQ(marquee->LoopCount(), 0u);
    EXPECT_EQ(marquee->VisibleCount(), 0u);
    EXPECT_FALSE(clock->Armed());
    for (int x = 0; x < 300; x += 10)
        EXPECT_EQ(At(x), kBackground) << "no item of a second loop entered, x=" << x;

    // Starting again begins afresh with the first item.
    marquee->SetActive(true);
    ASSERT_TRUE(clock->Armed());
    clock->Ticks(1);
    EXPECT_EQ(marquee->VisibleCount(), 1u);
    EXPECT_EQ(At(299), BlockColour(0));
}

TEST_F(MarqueeControl, StepZeroIsStoredAsOneAndScrollsByStep)
{
    Make(200, 20);
    marquee->SetStep(0);
    EXPECT_EQ(marquee->Step(), 1);
    marquee->SetStep(7);
    AddBlock(*marquee, 30);
    marquee->SetActive(true);
    clock->Ticks(2);
    EXPECT_EQ(At(186), BlockColour(0));
    EXPECT_EQ(At(185), kBackground);
}

TEST_F(MarqueeControl, IntervalIsClampedToTheTimersPeriods)
{
    Make(200, 20);
    const struct
    {
        std::uint32_t set, expected;
    } cases[] = {{0, 1}, {1, 1}, {10, 10}, {250, 250}, {1000000, 1000000}, {4000000000u, 1000000}};
    for (const auto &c : cases) {
        marquee->SetInterval(c.set);
        EXPECT_EQ(marquee->Interval(), c.expected) << c.set;
    }
    // The delay is read when the timer is next armed.
    marquee->SetInterval(25);
    AddBlock(*marquee, 30);
    marquee->SetActive(true);
    EXPECT_EQ(clock->lastDelay, 25u);
    marquee->SetInterval(40);
    clock->Tick();
    EXPECT_EQ(clock->lastDelay, 40u);
}

TEST_F(MarqueeControl, TimerRunsOnlyWhileActiveWithItems)
{
    Make(200, 20);
    marquee->SetActive(true);
    EXPECT_FALSE(clock->Armed()) << "no items, no timer";
    AddBlock(*marquee, 30);
    EXPECT_TRUE(clock->Armed()) << "adding an item arms it";
    marquee->Items()->Delete(0);
    EXPECT_FALSE(clock->Armed());
    AddBlock(*marquee, 30);
    EXPECT_TRUE(clock->Armed());
    marquee->SetActive(false);
    EXPECT_FALSE(clock->Armed());

    // A timer that fired after being stopped does nothing.
    marquee->SetActive(true);
    const std::uint32_t stale = clock->armed;
    marquee->SetActive(false);
    marquee->SetActive(true);
    clock->armed = stale;
    clock->Tick();
    EXPECT_EQ(marquee->VisibleCount(), 0u);
}

TEST_F(MarqueeControl, EntryEdgeFollowsDirection)
{
    struct Case
    {
        const char *name;
        TMarqueeOrientation orientation;
        Qt::LayoutDirection direction;
        QPoint inside, outside;
    };
    // A 30 x 30 block after 10 ticks of 1 px in a 100 x 100 control.
    const Case cases[] = {
        {"left to right", moHorizontal, Qt::LeftToRight, {95, 50}, {85, 50}},
        {"right to left", moHorizontal, Qt::RightToLeft, {5, 50}, {15, 50}},
        {"vertical", moVertical, Qt::LeftToRight, {50, 95}, {50, 85}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Make(100, 100);
        marquee->setLayoutDirection(c.direction);
        marquee->SetOrientation(c.orientation);
        UseBlockItems(*marquee, 30);
        AddBlock(*marquee, 30);
        marquee->SetActive(true);
        clock->Ticks(10);
        EXPECT_EQ(At(c.inside.x(), c.inside.y()), BlockColour(0));
        EXPECT_EQ(At(c.outside.x(), c.outside.y()), kBackground);
        clock->Ticks(20);
        // Now 30 px in, still touching the entry edge on its trailing side.
        EXPECT_EQ(At(c.outside.x(), c.outside.y()), BlockColour(0));
    }
}

TEST_F(MarqueeControl, VerticalItemsArePlacedAcrossByAlignment)
{
    const struct
    {
        TMarqueeAlignment alignment;
        int firstColumn;
    } cases[] = {{maLeftOrTop, 0}, {maCenter, 40}, {maRightOrBottom, 80}};
    for (const auto &c : cases) {
        Make(100, 100);
        marquee->SetOrientation(moVertical);
        AddBlock(*marquee, 20)->SetAlignment(c.alignment);
        marquee->SetActive(true);
        clock->Ticks(50);
        for (int x = 0; x < 100; ++x) {
            const bool inside = x >= c.firstColumn && x < c.firstColumn + 20;
            EXPECT_EQ(At(x, 75), inside ? BlockColour(0) : kBackground)
                << "alignment " << c.alignment << " x " << x;
        }
    }
}

TEST_F(MarqueeControl, ShowingCoversTheVisibleRunAcrossTheEndOfTheList)
{
    Make(300, 20);
    marquee->SetSpacing(0);
    marquee->SetLoopSpacing(0);
    for (int i = 0; i < 5; ++i)
        AddBlock(*marquee, 100);
    marquee->SetActive(true);
    clock->Ticks(750);
    // Items 4, 0, 1, 2 are in the window; item 3 left it at tick 700.
    EXPECT_EQ(marquee->VisibleCount(), 4u);
    const bool expected[] = {true, true, true, false, true};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(marquee->Items()->Items(i)->Showing(), expected[i]) << i;
}

TEST_F(MarqueeControl, ResetStartsAfresh)
{
    Make(200, 20);
    marquee->SetSpacing(0);
    marquee->SetLoopSpacing(0);
    AddBlock(*marquee, 30);
    AddBlock(*marquee, 30);
    marquee->SetActive(true);
    clock->Ticks(150);
    EXPECT_GT(marquee->VisibleCount(), 1u);
    marquee->Reset();
    EXPECT_EQ(marquee->VisibleCount(), 0u);
    clock->Ticks(1);
    EXPECT_EQ(marquee->VisibleCount(), 1u);
    EXPECT_EQ(At(199), BlockColour(0));
    EXPECT_EQ(At(150), kBackground);
}

TEST_F(MarqueeControl, ChangedItemKeepsTheNewestInPlace)
{
    // A one-item ticker whose item is re-rendered (a font change unprepares
    // everything) keeps scrolling from where it was.
    Make(300, 30);
    marquee->SetSpacing(0);
    TMarqueeItem *item = AddBlock(*marquee, 50);
    marquee->SetActive(true);
    clock->Ticks(120);
    EXPECT_EQ(At(180), BlockColour(0));
    EXPECT_EQ(At(179), kBackground);

    QFont f = marquee->font();
    f.setPointSize(f.pointSize() + 3);
    marquee->setFont(f);
    EXPECT_FALSE(item->Prepared());
    EXPECT_EQ(marquee->VisibleCount(), 1u);
    clock->Ticks(1);
    EXPECT_EQ(At(179), BlockColour(0));
    EXPECT_EQ(At(178), kBackground);

    // Changing a showing item's size re-renders it in place too.
    item->SetText(QStringLiteral("changed"));
    item->SetTag(80);
    clock->Ticks(1);
    EXPECT_EQ(At(178), BlockColour(0));
    EXPECT_EQ(At(257), BlockColour(0));
}

TEST_F(MarqueeControl, NewGapsRebuildTheRunBehindTheNewestItem)
{
    Make(300, 20);
    marquee->SetSpacing(0);
    marquee->SetLoopSpacing(0);
    for (int i = 0; i < 3; ++i)
        AddBlock(*marquee, 50);
    marquee->SetActive(true);
    clock->Ticks(130); // items 0, 1, 2 abut at x 170, 220, 270
    ASSERT_EQ(marquee->VisibleCount(), 3u);

    // Gaps of 30 px: item 2 stays, the older ones move back towards the exit.
    marquee->SetSpacing(10);
    EXPECT_EQ(marquee->VisibleCount(), 3u);
    const struct
    {
        int x;
        QRgb colour;
    } expected[] = {{109, kBackground}, {110, BlockColour(0)}, {159, BlockColour(0)},
                    {160, kBackground}, {190, BlockColour(1)}, {239, BlockColour(1)},
                    {240, kBackground}, {270, BlockColour(2)}};
    for (const auto &e : expected)
        EXPECT_EQ(At(e.x), e.colour) << e.x;

    // Item 0 is dropped exactly when its trailing edge leaves: 160 ticks on.
    // By then items 0 and 1 of the next loop have entered.
    clock->Ticks(159);
    EXPECT_EQ(marquee->VisibleCount(), 5u);
    clock->Ticks(1);
    EXPECT_EQ(marquee->VisibleCount(), 4u);
}

TEST_F(MarqueeControl, OwnerDrawWithoutHandlerTakesOnlyTheGaps)
{
    Make(100, 20);
    marquee->SetOnDrawItem(nullptr);
    marquee->SetSpacing(0);
    marquee->SetLoopSpacing(20);
    TMarqueeItem *item = marquee->Items()->Add();
    item->SetStyle(msOwnerDraw);
    marquee->SetActive(true);
    int wraps = 0;
    marquee->SetOnWrap([&](TRealTimeMarquee *) { ++wraps; });
    clock->Ticks(100);
    EXPECT_EQ(item->GetWidth(), 0);
    EXPECT_EQ(item->GetHeight(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(wraps, 1); // a zero-wide item still loops
}

} // namespace
