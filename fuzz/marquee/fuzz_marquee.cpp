// Ticker text from the server, scrolled: the first byte picks the ticker's
// direction and step, the rest is the text of an HTML item and a plain item.
// Every link the ticker reports under the pointer goes through the opening
// rule, which must never let anything but a web or mail address out.
#include "ticker/marquee/linkpolicy.h"
#include "ticker/marquee/realtimemarquee.h"

#include <QApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

class HandTimer final : public TMarqueeTimer
{
public:
    std::uint32_t Arm(std::uint32_t) override { return armed = ++last; }
    void Kill(std::uint32_t id) override
    {
        if (armed == id)
            armed = 0;
    }
    bool Tick()
    {
        if (armed == 0)
            return false;
        const std::uint32_t id = armed;
        armed = 0;
        Fire(id);
        return true;
    }
    std::uint32_t armed = 0, last = 0;
};

struct Fixture
{
    HandTimer *timer = nullptr;
    TRealTimeMarquee *marquee = nullptr;
};

Fixture &fixture()
{
    // Lives until the process ends: tearing Qt down in the exit handlers crashes.
    static Fixture *const f = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz_marquee";
        static char *argv[] = {name, nullptr};
        new QApplication(argc, argv);
        auto *fx = new Fixture;
        auto timer = std::make_unique<HandTimer>();
        fx->timer = timer.get();
        fx->marquee = new TRealTimeMarquee(nullptr, std::move(timer));
        fx->marquee->resize(300, 30);
        fx->marquee->SetSpacing(10);
        fx->marquee->SetOnImage([](TRealTimeMarquee *, const QString &, QImage &image) {
            image = QImage(8, 8, QImage::Format_RGB32);
            image.fill(Qt::blue);
        });
        fx->marquee->show();
        return fx;
    }();
    return *f;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Fixture &f = fixture();
    TRealTimeMarquee &m = *f.marquee;
    const std::uint8_t mode = size > 0 ? data[0] : 0;
    const QString text =
        size > 1 ? QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1))
                 : QString();

    m.SetActive(false);
    m.Items()->Clear();
    m.setLayoutDirection(mode & 1 ? Qt::RightToLeft : Qt::LeftToRight);
    m.SetOrientation(mode & 2 ? moVertical : moHorizontal);
    m.SetStep(std::uint8_t(1 + (mode >> 2) * 4));
    m.Reset();

    TMarqueeItem *html = m.Items()->Add();
    html->SetText(text);
    html->SetStyle(msHTML);
    m.Items()->Add()->SetText(text);
    m.SetActive(true);

    for (int tick = 0; tick < 40 && f.timer->Tick(); ++tick) {
        QString link;
        for (int x = 0; x < m.width(); x += 7) {
            if (m.LinkAt(QPoint(x, m.height() / 2), link)) {
                if (const std::optional<QUrl> url = OpenableLink(link)) {
                    const QString scheme = url->scheme();
                    if (scheme != QLatin1String("http") && scheme != QLatin1String("https") &&
                        scheme != QLatin1String("mailto"))
                        std::abort();
                }
            }
        }
    }
    (void)m.Picture();
    QApplication::processEvents();
    return 0;
}
