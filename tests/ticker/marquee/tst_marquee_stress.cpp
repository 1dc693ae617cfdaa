// Items and properties changed from two threads while the real timer scrolls.
#include "ticker/marquee/realtimemarquee.h"

#include <QApplication>
#include <QElapsedTimer>
#include <atomic>
#include <gtest/gtest.h>
#include <random>
#include <thread>
#include <vector>

#if defined(__SANITIZE_THREAD__)
#define STRESS_UNDER_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define STRESS_UNDER_TSAN 1
#endif
#endif
#ifdef STRESS_UNDER_TSAN
// Items render on the timer thread while this test's threads measure others:
// the font libraries beneath Qt set up their tables lazily with atomics that
// ThreadSanitizer cannot see, as the distribution does not build them for it.
extern "C" const char *__tsan_default_suppressions()
{
    return "race:libfontconfig.so\n"
           "race:libharfbuzz.so\n"
           "race:libfreetype.so\n";
}
#endif

namespace {

const QString kTexts[] = {
    QStringLiteral("Yeni kampanya: <b>%50</b> <a href=\"https://example.com/k\">indirim</a>"),
    QStringLiteral("düz metin, çok uzun bir satır ğüşıöç ĞÜŞİÖÇ"),
    QStringLiteral("<font size=+4 color=red>büyük</font><sub>alt</sub><sup>üst</sup>"),
    QStringLiteral("<b>kırık <i>html"),
    QString(),
};

TEST(MarqueeStress, ChangesFromOtherThreadsWhileScrolling)
{
    auto marquee = std::make_unique<TRealTimeMarquee>();
    marquee->resize(600, 40);
    marquee->show();
    std::atomic<int> drawn{0};
    marquee->SetOnDrawItem([&](TRealTimeMarquee *, TMarqueeItem *item, QImage &bitmap) {
        ++drawn;
        bitmap = QImage(20 + item->Tag() % 200, 30, QImage::Format_RGB32);
        bitmap.fill(Qt::darkGreen);
    });
    marquee->SetInterval(1);
    marquee->SetSpacing(5);
    marquee->Items()->LoadFromStrings({kTexts[0], kTexts[1]}, mtsHTML);
    marquee->SetActive(true);

    std::atomic<bool> stop{false};
    std::thread items([&] {
        std::mt19937 rng(1);
        while (!stop) {
            TMarqueeCollection &list = *marquee->Items();
            switch (rng() % 6) {
            case 0: {
                list.BeginUpdate();
                list.Clear();
                const int n = int(rng() % 4);
                for (int i = 0; i < n; ++i) {
                    TMarqueeItem *item = list.Add();
                    item->SetText(kTexts[rng() % 5]);
                    item->SetStyle(TMarqueeStyle(rng() % 3));
                    item->SetTag(int(rng() % 1000));
                }
                list.EndUpdate();
                break;
            }
            case 1:
                list.LoadFromStrings({kTexts[rng() % 5], kTexts[rng() % 5]}, TMarqueeTextStyle(rng() % 2));
                break;
            case 2: {
                std::lock_guard guard(*marquee);
                if (list.Count() > 0)
                    list.Items(int(rng() % unsigned(list.Count())))->SetText(kTexts[rng() % 5]);
                break;
            }
            case 3: {
                std::lock_guard guard(*marquee);
                if (list.Count() > 0)
                    list.Delete(int(rng() % unsigned(list.Count())));
                break;
            }
            case 4: {
                std::lock_guard guard(*marquee);
                if (list.Count() > 0) {
                    TMarqueeItem *item = list.Items(0);
                    item->SetAlignment(TMarqueeAlignment(rng() % 3));
                    item->SetStyle(TMarqueeStyle(rng() % 3));
                    item->GetExtent();
                }
                break;
            }
            default:
                list.Insert(0)->SetText(kTexts[rng() % 5]);
                break;
            }
        }
    });
    std::thread properties([&] {
        std::mt19937 rng(2);
        while (!stop) {
            switch (rng() % 8) {
            case 0:
                marquee->SetStep(std::uint8_t(rng() % 40));
                break;
            case 1:
                marquee->SetSpacing(TPercent(rng() % 101));
                break;
            case 2:
                marquee->SetLoopSpacing(TPercent(rng() % 101));
                break;
            case 3:
                marquee->SetActive(rng() % 4 != 0);
                break;
            case 4:
                marquee->SetNumLoops(rng() % 3);
                break;
            case 5:
                marquee->Reset();
                break;
            case 6:
                marquee->SetOrientation(rng() % 2 ? moVertical : moHorizontal);
                break;
            default: {
                QString link;
                marquee->LinkAt(QPoint(int(rng() % 600), 20), link);
                marquee->SetInterval(1 + rng() % 3);
                (void)marquee->LoopCount();
                (void)marquee->VisibleCount();
                break;
            }
            }
        }
    });

    // The GUI thread keeps painting, resizing and restyling meanwhile.
    QElapsedTimer clock;
    clock.start();
    int round = 0;
    while (clock.elapsed() < 3000) {
        QApplication::processEvents();
        switch (++round % 50) {
        case 0:
            marquee->resize(300 + round % 400, 20 + round % 60);
            break;
        case 10: {
            QFont f = marquee->font();
            f.setPointSize(8 + round % 10);
            marquee->setFont(f);
            break;
        }
        case 20:
            marquee->SetColor(round % 100 ? Qt::white : Qt::yellow);
            break;
        case 30:
            marquee->setLayoutDirection(round % 100 ? Qt::LeftToRight : Qt::RightToLeft);
            break;
        case 40:
            (void)marquee->Picture();
            break;
        default:
            marquee->repaint();
            break;
        }
    }
    stop = true;
    items.join();
    properties.join();
    EXPECT_GT(drawn.load(), 0);

    // Destroyed while still scrolling: the destructor waits for a running tick.
    marquee->SetActive(true);
    marquee->Items()->Add()->SetText(QStringLiteral("son"));
    marquee.reset();
}

// Exposes the event firers, so that a test can fire them as fast as it likes.
class FiringMarquee : public TRealTimeMarquee
{
public:
    using TRealTimeMarquee::Click;
    using TRealTimeMarquee::DoLink;
    using TRealTimeMarquee::DoMouseEnter;
    using TRealTimeMarquee::DoWrap;
};

TEST(MarqueeStress, HandlersMayBeReplacedFromAnotherThreadWhileTheyFire)
{
    FiringMarquee marquee;
    marquee.SetLinkOpener([](const QUrl &) {});
    std::atomic<bool> stop{false};
    std::atomic<long> calls{0};
    // Each handler owns heap state that a replaced handler frees.
    const auto handler = [&](int seed) {
        return [&calls, state = std::vector<int>(64, seed)](auto &&...) {
            long sum = 0;
            for (const int v : state)
                sum += v;
            calls += sum > 0 ? 1 : 0;
        };
    };
    marquee.SetOnLink(handler(1));
    std::thread setter([&] {
        for (int i = 2; !stop; ++i) {
            marquee.SetOnWrap(handler(i));
            marquee.SetOnLink(handler(i));
            marquee.SetOnMouseEnter(handler(i));
            marquee.SetOnClick(handler(i));
        }
    });
    for (int i = 0; i < 100000; ++i) {
        marquee.DoWrap();
        marquee.DoLink(u"https://example.com/"_qs);
        marquee.DoMouseEnter();
        marquee.Click();
    }
    stop = true;
    setter.join();
    EXPECT_GT(calls.load(), 0);
}

} // namespace
