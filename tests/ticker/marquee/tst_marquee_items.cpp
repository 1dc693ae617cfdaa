// Items: rendering, change rules and the collection's loading and saving.
#include "tests/ticker/marquee/manualtimer.h"
#include "ticker/marquee/realtimemarquee.h"

#include <QFontMetrics>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

const QRgb kBackground = qRgb(255, 255, 255);

class MarqueeItems : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto timer = std::make_unique<ManualTimer>();
        clock = timer.get();
        marquee = std::make_unique<TRealTimeMarquee>(nullptr, std::move(timer));
        marquee->SetColor(QColor(kBackground));
        QPalette p = marquee->palette();
        p.setColor(QPalette::Text, Qt::black);
        marquee->setPalette(p);
        marquee->resize(400, 40);
        marquee->show();
    }

    TMarqueeItem *Add(const QString &text, TMarqueeStyle style = msText)
    {
        TMarqueeItem *item = marquee->Items()->Add();
        item->SetText(text);
        item->SetStyle(style);
        return item;
    }

    // Columns of the item's image (rows fromRow on) that hold anything but
    // the background.
    static std::pair<int, int> InkColumns(const QImage &image, int fromRow = 0)
    {
        int first = -1, last = -1;
        for (int x = 0; x < image.width(); ++x) {
            for (int y = fromRow; y < image.height(); ++y) {
                if (image.pixel(x, y) != kBackground) {
                    if (first < 0)
                        first = x;
                    last = x;
                    break;
                }
            }
        }
        return {first, last};
    }

    QFontMetrics Metrics() const
    {
        static QImage device(1, 1, QImage::Format_RGB32);
        return QFontMetrics(marquee->font(), &device);
    }

    ManualTimer *clock = nullptr;
    std::unique_ptr<TRealTimeMarquee> marquee;
};

TEST_F(MarqueeItems, TextItemIsOneLineWithHalfACharacterMarginEachSide)
{
    TMarqueeItem *item = Add(QStringLiteral("Hello"));
    const QFontMetrics fm = Metrics();
    const int a = fm.averageCharWidth();
    // Text extents round fractional advances up.
    EXPECT_NEAR(item->GetWidth(), fm.horizontalAdvance(QStringLiteral("Hello")) + a, 1);
    EXPECT_EQ(item->GetHeight(), fm.height());
    EXPECT_EQ(item->GetExtent(), item->GetWidth());

    const auto [first, last] = InkColumns(item->Bitmap());
    ASSERT_GE(first, 0) << "nothing drawn";
    EXPECT_GE(first, a / 2);
    EXPECT_LT(last, item->GetWidth() - a / 2);
}

// Where a line's ink lands in the item: in a vertical ticker by Alignment, which right-to-left reading
// turns around (left and right stand for the reading's start and end); a horizontal item is one line
// with its margins, whatever the direction.
TEST_F(MarqueeItems, TextAlignsByAlignmentOnTheReadingSide)
{
    enum Side { Start, Middle, End, Whole };
    const struct
    {
        const char *name;
        TMarqueeOrientation orientation;
        Qt::LayoutDirection direction;
        TMarqueeAlignment alignment;
        Side inkAt; // in picture terms: Start is the left edge
    } cases[] = {
        {"vertical, left to right, left", moVertical, Qt::LeftToRight, maLeftOrTop, Start},
        {"vertical, left to right, centre", moVertical, Qt::LeftToRight, maCenter, Middle},
        {"vertical, left to right, right", moVertical, Qt::LeftToRight, maRightOrBottom, End},
        {"vertical, right to left, left", moVertical, Qt::RightToLeft, maLeftOrTop, End},
        {"vertical, right to left, centre", moVertical, Qt::RightToLeft, maCenter, Middle},
        {"vertical, right to left, right", moVertical, Qt::RightToLeft, maRightOrBottom, Start},
        {"horizontal, left to right", moHorizontal, Qt::LeftToRight, maLeftOrTop, Whole},
        {"horizontal, right to left", moHorizontal, Qt::RightToLeft, maLeftOrTop, Whole},
    };
    // The last line is short, so it shows which side lines are pushed to.
    const QString text = QStringLiteral("aaaaaaaa bbbbbbbb cccccccc dddddddd\ne");
    const int a = Metrics().averageCharWidth();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        marquee->setLayoutDirection(c.direction);
        marquee->SetOrientation(c.orientation);
        marquee->resize(c.orientation == moVertical ? QSize(120, 200) : QSize(400, 40));
        TMarqueeItem *item = Add(c.orientation == moVertical ? text : QStringLiteral("e"));
        item->SetAlignment(c.alignment);
        if (c.orientation == moVertical) {
            EXPECT_LE(item->GetWidth(), 120);
            EXPECT_GT(item->GetHeight(), Metrics().height()) << "wrapped to several lines";
            EXPECT_EQ(item->GetExtent(), item->GetHeight());
        }
        const int width = item->GetWidth();
        const auto [first, last] = InkColumns(item->Bitmap(), item->GetHeight() - Metrics().height());
        ASSERT_GE(first, 0) << "nothing drawn";
        const bool atStart = first <= a / 2 + 2;
        const bool atEnd = last >= width - a / 2 - 3;
        EXPECT_EQ(atStart, c.inkAt == Start || c.inkAt == Whole) << first;
        EXPECT_EQ(atEnd, c.inkAt == End || c.inkAt == Whole) << last << " of " << width;
        if (c.inkAt == Middle) {
            EXPECT_NEAR(first + last, width, 4);
        }
        marquee->Items()->Clear();
    }
}

TEST_F(MarqueeItems, ChangesUnprepareOnlyWhenTheyChangeTheImage)
{
    TMarqueeItem *item = Add(QStringLiteral("same"));
    item->GetWidth();
    ASSERT_TRUE(item->Prepared());

    item->SetText(QStringLiteral("same"));
    EXPECT_TRUE(item->Prepared()) << "an equal text does nothing";
    item->SetAlignment(maLeftOrTop);
    EXPECT_TRUE(item->Prepared()) << "a horizontal ticker does not bake alignment in";
    item->SetText(QStringLiteral("other"));
    EXPECT_FALSE(item->Prepared());

    marquee->SetOrientation(moVertical);
    item->GetWidth();
    item->SetAlignment(maRightOrBottom);
    EXPECT_FALSE(item->Prepared()) << "wrapped text is aligned inside the image";

    item->GetWidth();
    item->SetStyle(msHTML);
    EXPECT_FALSE(item->Prepared());
}

TEST_F(MarqueeItems, AssignCopiesTextAndStyleOnly)
{
    TMarqueeItem *source = Add(QStringLiteral("<b>x</b>"), msHTML);
    source->SetAlignment(maRightOrBottom);
    source->SetTag(7);
    TMarqueeItem *target = Add(QStringLiteral("y"));
    target->Assign(*source);
    EXPECT_EQ(target->Text(), source->Text());
    EXPECT_EQ(target->Style(), msHTML);
    EXPECT_EQ(target->Alignment(), maCenter);
    EXPECT_EQ(target->Tag(), 0);
    EXPECT_EQ(target->DisplayName(), QStringLiteral("<b>x</b>"));
    EXPECT_EQ(Add(QString())->DisplayName(), QStringLiteral("TMarqueeItem"));
}

TEST_F(MarqueeItems, HtmlItemsKeepTheirLinksInImageCoordinates)
{
    const QString text = QStringLiteral("go <a href=\"https://example.com/x\">here</a> now");
    TMarqueeItem *html = Add(text, msHTML);
    const int y = html->GetHeight() / 2;
    int first = -1, last = -1;
    QString link;
    for (int x = 0; x < html->GetWidth(); ++x) {
        if (html->LinkAt(x, y, link)) {
            EXPECT_EQ(link, QStringLiteral("https://example.com/x"));
            if (first < 0)
                first = x;
            last = x;
        }
    }
    ASSERT_GE(first, 0) << "no link found";
    EXPECT_GT(first, Metrics().horizontalAdvance(QStringLiteral("go")));
    EXPECT_LT(last, html->GetWidth() - Metrics().horizontalAdvance(QStringLiteral("now")));
    EXPECT_FALSE(html->LinkAt(0, y, link));
    EXPECT_TRUE(link.isEmpty());

    TMarqueeItem *plain = Add(text, msText);
    for (int x = 0; x < plain->GetWidth(); ++x)
        ASSERT_FALSE(plain->LinkAt(x, y, link)) << "plain text has no links";

    // Broken markup is still rendered as far as it goes.
    TMarqueeItem *broken = Add(QStringLiteral("<b>bold</b> and <i>never closed"), msHTML);
    EXPECT_GT(broken->GetWidth(), Metrics().horizontalAdvance(QStringLiteral("bold")));
    EXPECT_GE(InkColumns(broken->Bitmap()).first, 0);

    // Unpreparing forgets the links until the next rendering.
    html->Unprepare();
    EXPECT_FALSE(html->LinkAt(first, y, link));
}

TEST_F(MarqueeItems, OwnerDrawnItemMeasuresWhatTheHandlerDrew)
{
    int calls = 0;
    marquee->SetOnDrawItem([&](TRealTimeMarquee *, TMarqueeItem *, QImage &bitmap) {
        ++calls;
        bitmap = QImage(300, 40, QImage::Format_Indexed8);
        bitmap.setColorTable({qRgb(10, 20, 30)});
        bitmap.fill(0);
    });
    TMarqueeItem *item = Add(QString(), msOwnerDraw);
    EXPECT_EQ(item->GetWidth(), 300);
    EXPECT_EQ(item->GetHeight(), 40);
    EXPECT_EQ(item->Bitmap().pixel(150, 20), qRgb(10, 20, 30));
    item->GetExtent();
    EXPECT_EQ(calls, 1) << "rendered once";

    // A handler that throws leaves an empty item instead of ending the thread.
    marquee->SetOnDrawItem(
        [](TRealTimeMarquee *, TMarqueeItem *, QImage &) { throw std::runtime_error("x"); });
    item->Unprepare();
    EXPECT_EQ(item->GetWidth(), 0);
}

TEST_F(MarqueeItems, PicturesOfHtmlItemsComeThroughOnImage)
{
    QStringList asked;
    marquee->SetOnImage([&](TRealTimeMarquee *, const QString &uri, QImage &image) {
        asked << uri;
        image = QImage(16, 12, QImage::Format_RGB32);
        image.fill(Qt::red);
    });
    TMarqueeItem *item = Add(QStringLiteral("a<img src=\"logo.png\"/>b"), msHTML);
    EXPECT_GE(item->GetHeight(), 12);
    EXPECT_EQ(asked, QStringList{QStringLiteral("logo.png")});

    // Without a handler a missing file is an empty picture.
    marquee->SetOnImage(nullptr);
    TMarqueeItem *missing = Add(QStringLiteral("a<img src=\"/nonexistent/x.png\"/>b"), msHTML);
    EXPECT_GT(missing->GetWidth(), 0);
}

TEST_F(MarqueeItems, CollectionLoadsAndSavesStrings)
{
    marquee->Items()->LoadFromStrings({QStringLiteral("a"), QStringLiteral("b")}, mtsHTML);
    ASSERT_EQ(marquee->Items()->Count(), 2);
    EXPECT_EQ(marquee->Items()->Items(1)->Style(), msHTML);
    EXPECT_EQ(marquee->Items()->Items(1)->Alignment(), maCenter);
    QStringList saved{QStringLiteral("old")};
    marquee->Items()->SaveToStrings(saved);
    EXPECT_EQ(saved, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));

    TRealTimeMarquee other(nullptr, std::make_unique<ManualTimer>());
    other.SetItems(*marquee->Items());
    ASSERT_EQ(other.Items()->Count(), 2);
    EXPECT_EQ(other.Items()->Items(0)->Text(), QStringLiteral("a"));
    EXPECT_EQ(other.Items()->Items(0)->Style(), msHTML);

    TMarqueeItem *inserted = marquee->Items()->Insert(1);
    EXPECT_EQ(inserted->Index(), 1);
    EXPECT_EQ(marquee->Items()->Items(2)->Text(), QStringLiteral("b"));
    marquee->Items()->Delete(0);
    EXPECT_EQ(inserted->Index(), 0);
}

TEST_F(MarqueeItems, IndexesOutsideTheListAreCallerErrors)
{
    Add(QStringLiteral("only"));
    TMarqueeCollection &items = *marquee->Items();
    EXPECT_THROW(items.Items(1), std::out_of_range);
    EXPECT_THROW(items.Items(-1), std::out_of_range);
    EXPECT_THROW(items.Insert(2), std::out_of_range);
    EXPECT_THROW(items.Delete(1), std::out_of_range);
    EXPECT_EQ(items.Count(), 1);
}

} // namespace
