// Parses ticker text, then measures, draws and hit-tests whatever it parsed,
// and checks that a valid document serialises to text that parses back to
// the same serialisation.

#include "ticker/html/simplehtml.h"

#include <QGuiApplication>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_html";
    static char *argv[] = {name, nullptr};
    // Lives until the process ends: tearing the application down in the exit
    // handlers, after Qt's own globals are gone, crashes.
    static QGuiApplication *const app = new QGuiApplication(argc, argv);
    (void)app;
}

// The first byte chooses how the rest is read: as UTF-8, or as raw UTF-16
// code units (which reaches lone surrogates and every 16-bit value).
QString textOf(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return QString();
    const bool utf16 = data[0] & 1;
    const char *bytes = reinterpret_cast<const char *>(data + 1);
    const qsizetype length = static_cast<qsizetype>(size - 1);
    if (!utf16)
        return QString::fromUtf8(bytes, length);
    QString text(length / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = QChar(static_cast<char16_t>(static_cast<std::uint8_t>(bytes[2 * i]) |
                                              (static_cast<std::uint8_t>(bytes[2 * i + 1]) << 8)));
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    ensureApplication();
    // A DUR element pauses drawing for half a second; the pause itself is
    // tested elsewhere and would only slow the fuzzer down here.
    QString text = textOf(data, size);
    text.replace(QStringLiteral("dur"), QStringLiteral("dux"), Qt::CaseInsensitive);

    TSimpleHTML doc(text);
    // No file access while fuzzing: pictures come from the handler, present
    // for some sources and missing for others.
    doc.OnGetImage = [](TSimpleHTML *, const QString &uri, QImage &image) {
        if (uri.size() % 2) {
            image = QImage(3, 2, QImage::Format_RGB32);
            image.fill(Qt::red);
        }
    };

    (void)doc.InnerText();
    const QString inner = doc.InnerHTML();
    (void)doc.OuterHTML();
    if (doc.IsValid()) {
        const TSimpleHTML again(inner);
        if (!again.IsValid() || again.InnerHTML() != inner)
            std::abort();
    }

    TCompatibleCanvas measure;
    const QSize size2 = doc.Extend(measure);
    if (size2.width() < 0 || size2.height() < 0)
        std::abort();

    QImage image(std::clamp(size2.width() + 8, 1, 1024), std::clamp(size2.height(), 1, 256),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    TSimpleLinks links;
    {
        TCanvas canvas(image);
        canvas.SetTextFlags(size % 3 == 0 ? kTextRightToLeft : 0u);
        const TRect rect{4, 0, image.width() - 4, image.height()};
        doc.Draw(canvas, rect);
        const int found = doc.CollectLinks(canvas, rect, links);
        if (found != links.Count())
            std::abort();
    }
    for (int x = 0; x < image.width(); x += 7)
        (void)links.IndexOfLinkAt(x, image.height() / 2);
    return 0;
}
