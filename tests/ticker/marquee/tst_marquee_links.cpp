// Links: which addresses may be opened, the hand cursor over moving links,
// and what a click does.
#include "tests/ticker/marquee/manualtimer.h"
#include "ticker/marquee/linkpolicy.h"
#include "ticker/marquee/realtimemarquee.h"

#include <QApplication>
#include <QEnterEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(OpenableLink, OnlyWebAndMailAddressesAreOpened)
{
    const struct
    {
        const char *link;
        const char *opened; // null: refused
    } cases[] = {
        {"http://example.com", "http://example.com"},
        {"https://example.com/kampanya?id=5#liste", "https://example.com/kampanya?id=5#liste"},
        {"HTTPS://Example.com/", "https://example.com/"},
        {"  http://example.com/  ", "http://example.com/"},
        {"mailto:satis@example.com", "mailto:satis@example.com"},
        {"", nullptr},
        {"   ", nullptr},
        {"file:///etc/passwd", nullptr},
        {"/usr/bin/xterm", nullptr},
        {"xterm", nullptr},
        {"C:\\Windows\\System32\\calc.exe", nullptr},
        {"..\\..\\setup.exe", nullptr},
        {"www.example.com", nullptr},
        {"javascript:alert(1)", nullptr},
        {"data:text/html,<b>x</b>", nullptr},
        {"ftp://example.com/a", nullptr},
        {"smb://host/share", nullptr},
        {"http://", nullptr},
        {"http:///etc/passwd", nullptr},
        {"mailto:", nullptr},
        {"http://exa mple.com/", nullptr},
        {"http://example.com/\n--new-window", nullptr},
        {"http://example.com/\t", "http://example.com/"}, // trailing blanks are trimmed
    };
    for (const auto &c : cases) {
        const std::optional<QUrl> url = OpenableLink(QString::fromUtf8(c.link));
        if (c.opened) {
            ASSERT_TRUE(url.has_value()) << c.link;
            EXPECT_EQ(url->toString(), QString::fromUtf8(c.opened)) << c.link;
        } else {
            EXPECT_FALSE(url.has_value()) << c.link << " -> " << url->toString().toStdString();
        }
    }
}

// A ticker whose pointer position the test sets.
class PointedMarquee : public TRealTimeMarquee
{
public:
    using TRealTimeMarquee::TRealTimeMarquee;
    QPoint pointer;

protected:
    QPoint PointerPos() const override { return pointer; }
};

class MarqueeLinks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        opened.clear();
        auto timer = std::make_unique<ManualTimer>();
        clock = timer.get();
        marquee = std::make_unique<PointedMarquee>(nullptr, std::move(timer));
        marquee->resize(300, 30);
        marquee->SetLoopSpacing(0);
        marquee->SetLinkOpener([this](const QUrl &url) { opened << url.toString(); });
        marquee->show();
    }

    // Scrolls an HTML item fully in and returns the span of its link at mid-height.
    std::pair<int, int> ShowLink(const QString &href)
    {
        TMarqueeItem *item = marquee->Items()->Add();
        item->SetText(QStringLiteral("x <a href=\"") + href + QStringLiteral("\">link text</a> y"));
        item->SetStyle(msHTML);
        marquee->SetActive(true);
        clock->Ticks(item->GetWidth() + 10);
        int first = -1, last = -1;
        QString link;
        for (int x = 0; x < marquee->width(); ++x) {
            if (marquee->LinkAt(QPoint(x, 15), link)) {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
        return {first, last};
    }

    void Move(QPoint at)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), marquee->mapToGlobal(QPointF(at)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(marquee.get(), &move);
    }

    void Enter()
    {
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(marquee.get(), &enter);
    }

    ManualTimer *clock = nullptr;
    std::unique_ptr<PointedMarquee> marquee;
    QStringList opened;
};

TEST_F(MarqueeLinks, HandCursorFollowsALinkMovingUnderAStillPointer)
{
    const auto [first, last] = ShowLink(QStringLiteral("https://example.com/"));
    ASSERT_GE(first, 0);
    ASSERT_GT(last - first, 10);
    marquee->pointer = QPoint(last - 3, 15);
    Enter();

    clock->Ticks(1);
    QApplication::processEvents();
    EXPECT_EQ(marquee->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(marquee->ActiveLink(), QStringLiteral("https://example.com/"));

    // The link moves left past the pointer, which does not move.
    clock->Ticks(5);
    QApplication::processEvents();
    EXPECT_EQ(marquee->cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(marquee->ActiveLink().isEmpty());

    // Outside the control no checks are posted.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(marquee.get(), &leave);
    marquee->pointer = QPoint(first - 10, 15);
    clock->Ticks(10);
    QApplication::processEvents();
    EXPECT_EQ(marquee->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(MarqueeLinks, ClickOpensOnlyAllowedLinksUnlessOnLinkTakesThem)
{
    const struct
    {
        const char *href;
        bool opened;
    } cases[] = {
        {"https://example.com/kampanya", true}, {"file:///etc/passwd", false}, {"/usr/bin/xterm", false}};
    for (const auto &c : cases) {
        SetUp();
        int clicks = 0;
        marquee->SetOnClick([&](TRealTimeMarquee *) { ++clicks; });
        const auto [first, last] = ShowLink(QString::fromUtf8(c.href));
        ASSERT_GE(first, 0) << c.href;
        const QPoint at((first + last) / 2, 15);
        Move(at);
        EXPECT_EQ(marquee->ActiveLink(), QString::fromUtf8(c.href));
        QTest::mouseClick(marquee.get(), Qt::LeftButton, {}, at);
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(opened, c.opened ? QStringList{QString::fromUtf8(c.href)} : QStringList{}) << c.href;
    }

    // An OnLink handler receives every link and nothing is opened.
    SetUp();
    QStringList handled;
    marquee->SetOnLink([&](TRealTimeMarquee *, const QString &link) { handled << link; });
    const auto [first, last] = ShowLink(QStringLiteral("/usr/bin/xterm"));
    const QPoint at((first + last) / 2, 15);
    Move(at);
    QTest::mouseClick(marquee.get(), Qt::LeftButton, {}, at);
    EXPECT_EQ(handled, QStringList{QStringLiteral("/usr/bin/xterm")});
    EXPECT_TRUE(opened.isEmpty());

    // Off the link, a click is only a click.
    Move(QPoint(1, 15));
    EXPECT_TRUE(marquee->ActiveLink().isEmpty());
    QTest::mouseClick(marquee.get(), Qt::LeftButton, {}, QPoint(1, 15));
    EXPECT_EQ(handled.size(), 1);
}

} // namespace
