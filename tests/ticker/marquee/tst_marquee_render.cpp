// Rendering an item while the ticker's lock stays free: a long server text is
// measured and drawn without holding the lock, and a result that went out of
// date meanwhile is not shown.
#include "tests/ticker/marquee/manualtimer.h"
#include "ticker/marquee/realtimemarquee.h"

#include <QApplication>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace {

using namespace std::chrono_literals;

const QString kGated = QStringLiteral("<img src=\"kapi.png\"/>kampanya");

void RedSquare(QImage &image)
{
    image = QImage(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
}

// A picture fetch that holds the rendering that asked for it until the test
// lets it go, so that the test acts while an item is being rendered.
class Gate
{
public:
    void Fetch(QImage &image)
    {
        std::unique_lock lock(m_mutex);
        ++m_fetches;
        m_entered = true;
        m_changed.notify_all();
        // Only a ticker that keeps its lock while rendering runs into this:
        // the test's thread then cannot come to let the fetch go.
        if (!m_changed.wait_for(lock, 10s, [&] { return m_released; }))
            m_timedOut = true;
        RedSquare(image);
    }
    bool WaitEntered()
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, 10s, [&] { return m_entered; });
    }
    void Release()
    {
        std::lock_guard lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }
    bool TimedOut()
    {
        std::lock_guard lock(m_mutex);
        return m_timedOut;
    }
    int Fetches()
    {
        std::lock_guard lock(m_mutex);
        return m_fetches;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_entered = false;
    bool m_released = false;
    bool m_timedOut = false;
    int m_fetches = 0;
};

// Width of an HTML text rendered on its own by a ticker of the given font.
int ReferenceWidth(const QString &text, const QFont &font)
{
    TRealTimeMarquee reference(nullptr, std::make_unique<ManualTimer>());
    reference.setFont(font);
    reference.SetOnImage([](TRealTimeMarquee *, const QString &, QImage &image) { RedSquare(image); });
    TMarqueeItem *other = reference.Items()->Add();
    other->SetText(text);
    other->SetStyle(msHTML);
    return other->GetWidth();
}

// A running ticker with one HTML item whose picture waits at the gate.
struct Scene
{
    Scene()
    {
        auto timer = std::make_unique<ManualTimer>();
        clock = timer.get();
        marquee = std::make_unique<TRealTimeMarquee>(nullptr, std::move(timer));
        marquee->resize(300, 40);
        marquee->show();
        QApplication::processEvents();
        marquee->SetOnImage(
            [this](TRealTimeMarquee *, const QString &, QImage &image) { gate.Fetch(image); });
        item = marquee->Items()->Add();
        item->SetText(kGated);
        item->SetStyle(msHTML);
        marquee->SetActive(true);
    }

    // One tick on a thread of its own, as the real timer runs it; `during`
    // runs on this thread while the tick is inside the item's rendering.
    void TickWhileRendering(const std::function<void()> &during)
    {
        std::thread tick([this] { clock->Tick(); });
        const bool entered = gate.WaitEntered();
        EXPECT_TRUE(entered) << "the tick did not render the item";
        if (entered)
            during();
        gate.Release();
        tick.join();
        EXPECT_FALSE(gate.TimedOut()) << "the tick kept the ticker's lock while rendering";
    }

    Gate gate;
    ManualTimer *clock = nullptr;
    std::unique_ptr<TRealTimeMarquee> marquee;
    TMarqueeItem *item = nullptr;
};

TEST(MarqueeRender, TheGuiThreadPaintsAndAsksWhileAnItemRenders)
{
    Scene scene;
    scene.TickWhileRendering([&] {
        scene.marquee->repaint();
        EXPECT_EQ(scene.item->Text(), kGated);
        EXPECT_FALSE(scene.item->Prepared());
        QString link;
        EXPECT_FALSE(scene.marquee->LinkAt(QPoint(299, 20), link));
    });
    EXPECT_TRUE(scene.item->Prepared());
    EXPECT_EQ(scene.marquee->VisibleCount(), 1u);
    EXPECT_EQ(scene.item->GetWidth(), ReferenceWidth(kGated, scene.marquee->font()));
    EXPECT_EQ(scene.gate.Fetches(), 1) << "the tick used the rendering made before it";
}

TEST(MarqueeRender, AChangeWhileRenderingIsNotOvertakenByTheOldPicture)
{
    const QFont standard = QApplication::font();
    QFont big = standard;
    big.setPixelSize(30);
    const QString newText = QStringLiteral("<b>yeni metin</b>");
    struct Case
    {
        const char *what;
        std::function<void(Scene &)> change;
        // What the first item must show afterwards; a null text: no item is left.
        QString text;
        QFont font;
    };
    const Case cases[] = {
        {"new text", [&](Scene &s) { s.item->SetText(newText); }, newText, standard},
        {"new font", [&](Scene &s) { s.marquee->setFont(big); }, kGated, big},
        {"deleted", [](Scene &s) { s.marquee->Items()->Delete(0); }, QString(), standard},
        {"list reloaded", [&](Scene &s) { s.marquee->Items()->LoadFromStrings({newText}, mtsHTML); }, newText,
         standard},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        scene.TickWhileRendering([&] { c.change(scene); });
        if (c.text.isNull()) {
            EXPECT_EQ(scene.marquee->Items()->Count(), 0);
            continue;
        }
        TMarqueeItem *shown = scene.marquee->Items()->Items(0);
        ASSERT_TRUE(shown->Prepared());
        EXPECT_EQ(shown->GetWidth(), ReferenceWidth(c.text, c.font));
    }
}

} // namespace
