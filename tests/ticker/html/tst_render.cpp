#include "tests/support/qtyazdir.h"
#include "ticker/html/simplehtml.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <thread>
#include <vector>

void PrintTo(const TRect &r, std::ostream *os)
{
    *os << '(' << r.Left << ',' << r.Top << ',' << r.Right << ',' << r.Bottom << ')';
}

namespace {

constexpr QSize kImageSize(400, 60);
const QRgb kWhite = qRgb(255, 255, 255);

QImage blankImage()
{
    QImage image(kImageSize, QImage::Format_RGB32);
    image.fill(kWhite);
    return image;
}

QFont baseFont(int points = 10, bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

// Metrics in the resolution of the images drawn into.
QFontMetrics metrics(int points, bool bold = false)
{
    static const QImage device = blankImage();
    return QFontMetrics(baseFont(points, bold), &device);
}

int advance(const QString &text, int points = 10, bool bold = false)
{
    return metrics(points, bold).horizontalAdvance(text);
}

void setUp(TCanvas &canvas, std::uint32_t flags = 0)
{
    canvas.SetFont(baseFont());
    canvas.SetFontColor(Qt::black);
    canvas.SetBrushColor(Qt::white);
    canvas.SetBrushStyle(Qt::SolidPattern);
    canvas.SetTextFlags(flags);
}

QImage draw(TSimpleHTML &doc, const TRect &rect, std::uint32_t flags = 0)
{
    QImage image = blankImage();
    {
        TCanvas canvas(image);
        setUp(canvas, flags);
        doc.Draw(canvas, rect);
    }
    return image;
}

QImage draw(const QString &html, const TRect &rect, std::uint32_t flags = 0)
{
    TSimpleHTML doc(html);
    return draw(doc, rect, flags);
}

// The same text painted directly at a known place, to compare pixels with.
QImage reference(const QString &text, const QFont &font, int x, int top, bool rtl = false)
{
    QImage image = blankImage();
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
    p.drawText(QPoint(x, top + QFontMetrics(font, &image).ascent()), text);
    return image;
}

bool samePixels(const QImage &a, const QImage &b, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

// Bounding box of the pixels that match the predicate.
QRect inkWhere(const QImage &image, const std::function<bool(QRgb)> &match)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (match(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

QRect ink(const QImage &image)
{
    return inkWhere(image, [](QRgb p) { return p != kWhite; });
}

struct SizeCase
{
    const char16_t *html;
    std::vector<int> path;
    int startPoints;
    int points;
    std::uint32_t marks;
};

TEST(RenderLayout, AWorkerThreadDrawsTheSamePixels)
{
    // The ticker prepares its items on its timer thread.
    const QString html = u"x<sup>2</sup> <a href=q><b>bold</b></a> <font color=red size=+3>big</font>"_qs;
    const QImage here = draw(html, TRect{2, 0, 398, 60});
    QImage there;
    std::thread worker([&] { there = draw(html, TRect{2, 0, 398, 60}); });
    worker.join();
    EXPECT_EQ(here, there);
    EXPECT_FALSE(ink(here).isNull());
}

TEST(RenderStyle, FontSizesAndMarksNest)
{
    const SizeCase cases[] = {
        {u"<font size=+2>a</font>", {0}, 10, 12, 0},
        {u"<font size=-2>a</font>", {0}, 10, 8, 0},
        {u"<font size=14>a</font>", {0}, 10, 14, 0},
        {u"<font size=big>a</font>", {0}, 10, 10, 0},
        {u"<font size=+x>a</font>", {0}, 10, 10, 0},
        {u"<sup>a</sup>", {0}, 10, 7, kTextSuperscript},
        {u"<sub>a</sub>", {0}, 10, 7, kTextSubscript},
        {u"<small>a</small>", {0}, 10, 8, 0},
        {u"<big>a</big>", {0}, 10, 13, 0},
        {u"<sup>a</sup>", {0}, 12, 8, kTextSuperscript},
        {u"<small>a</small>", {0}, 12, 9, 0},
        {u"<big>a</big>", {0}, 12, 15, 0},
        {u"<sup><sub>y</sub></sup>", {0, 0}, 10, 5, kTextSuperscript | kTextSubscript},
        {u"<font size=+2><font size=+2>a</font></font>", {0, 0}, 10, 14, 0},
        // Sizes from outside stay within sane bounds.
        {u"<font size=-20>a</font>", {0}, 10, kMinFontPoints, 0},
        {u"<font size=0>a</font>", {0}, 10, kMinFontPoints, 0},
        {u"<font size=+99999>a</font>", {0}, 10, kMaxFontPoints, 0},
        {u"<font size=99999999999>a</font>", {0}, 10, 10, 0},
    };
    for (const SizeCase &c : cases) {
        TSimpleHTML doc(QString::fromUtf16(c.html));
        TCompatibleCanvas canvas;
        setUp(canvas);
        canvas.SetFontSize(c.startPoints);
        TSimpleHTMLNode *node = &doc;
        node->ApplyStyle(canvas);
        for (const int i : c.path) {
            node = node->Children(i);
            node->ApplyStyle(canvas);
        }
        EXPECT_EQ(canvas.FontSize(), c.points) << QString::fromUtf16(c.html).toStdString();
        EXPECT_EQ(canvas.TextFlags(), c.marks) << QString::fromUtf16(c.html).toStdString();
    }
}

TEST(RenderStyle, TagsAndAttributes)
{
    const struct
    {
        const char16_t *html;
        std::uint32_t startFlags;
        std::function<bool(const TCanvas &)> holds;
    } cases[] = {
        {u"<b>a</b>", 0, [](const TCanvas &c) { return c.Font().bold(); }},
        {u"<strong>a</strong>", 0, [](const TCanvas &c) { return c.Font().bold(); }},
        {u"<i>a</i>", 0, [](const TCanvas &c) { return c.Font().italic(); }},
        {u"<u>a</u>", 0, [](const TCanvas &c) { return c.Font().underline(); }},
        {u"<s>a</s>", 0, [](const TCanvas &c) { return c.Font().strikeOut(); }},
        {u"<strike>a</strike>", 0, [](const TCanvas &c) { return c.Font().strikeOut(); }},
        {u"<font face='DejaVu Serif'>a</font>", 0,
         [](const TCanvas &c) { return c.Font().family() == u"DejaVu Serif"; }},
        {u"<font color=red bgcolor=#00f>a</font>", 0,
         [](const TCanvas &c) {
             return c.FontColor() == QColor(Qt::red) && c.BrushColor() == QColor(Qt::blue);
         }},
        {u"<font color=WebRed bgcolor=#12>a</font>", 0,
         [](const TCanvas &c) {
             return c.FontColor() == QColor(Qt::black) && c.BrushColor() == QColor(Qt::white);
         }},
        // Other tags change nothing but the reading direction.
        {u"<a href=x color=red>a</a>", 0,
         [](const TCanvas &c) { return c.FontColor() == QColor(Qt::black) && !c.Font().bold(); }},
        {u"<span dir=RtL>a</span>", 0, [](const TCanvas &c) { return c.TextFlags() == kTextRightToLeft; }},
        {u"<b dir=ltr>a</b>", kTextRightToLeft | kTextSubscript,
         [](const TCanvas &c) { return c.TextFlags() == kTextSubscript && c.Font().bold(); }},
        {u"<span dir=up>a</span>", kTextRightToLeft,
         [](const TCanvas &c) { return c.TextFlags() == kTextRightToLeft; }},
    };
    for (const auto &c : cases) {
        TSimpleHTML doc(QString::fromUtf16(c.html));
        TCompatibleCanvas canvas;
        setUp(canvas, c.startFlags);
        doc.Children(0)->ApplyStyle(canvas);
        EXPECT_TRUE(c.holds(canvas)) << QString::fromUtf16(c.html).toStdString();
    }
}

TEST(RenderStyle, DesktopColourNamesAreSafeOffTheGuiThread)
{
    // The ticker renders on its timer thread while the GUI thread may change
    // the application palette: the two must never share it unguarded.
    const QPalette original = QGuiApplication::palette();
    QPalette red = original, blue = original;
    red.setColor(QPalette::Button, Qt::red);
    blue.setColor(QPalette::Button, Qt::blue);
    const QColor classic = QColor::fromRgb(0xF0F0F0);

    std::atomic<bool> stop{false};
    std::atomic<bool> unexpected{false};
    std::thread renderer([&] {
        while (!stop) {
            const QColor c = HTMLColorToColor(u"BtnFace"_qs, Qt::black);
            if (c != QColor(Qt::red) && c != QColor(Qt::blue) && c != classic &&
                c != original.color(QPalette::Button))
                unexpected = true;
        }
    });
    for (int i = 0; i < 20000; ++i) {
        QGuiApplication::setPalette(i % 2 ? red : blue);
        if (i % 100 == 0)
            RefreshSystemColours();
    }
    stop = true;
    renderer.join();
    EXPECT_FALSE(unexpected);

    // Once the GUI thread has taken the palette in, other threads see it.
    QGuiApplication::setPalette(red);
    RefreshSystemColours();
    QColor seen;
    std::thread([&] { seen = HTMLColorToColor(u"btnface"_qs, Qt::black); }).join();
    EXPECT_EQ(seen, QColor(Qt::red));
    EXPECT_EQ(HTMLColorToColor(u"BtnFace"_qs, Qt::black), QColor(Qt::red));

    QGuiApplication::setPalette(original);
    RefreshSystemColours();
}

TEST(RenderLayout, ChildrenMeasureInTheirOwnStyleAndTheCanvasIsRestored)
{
    TSimpleHTML doc(u"x<sup>2</sup><b>y</b>"_qs);
    QImage image = blankImage();
    TCanvas canvas(image);
    setUp(canvas, kTextRightToLeft);
    const TCanvasState before = canvas.State();

    const QSize size = doc.Extend(canvas);
    EXPECT_EQ(size.width(), advance(u"x"_qs) + advance(u"2"_qs, 7) + advance(u"y"_qs, 10, true));
    EXPECT_EQ(size.height(), metrics(10).height());

    TSimpleLinks links;
    doc.Draw(canvas, TRect{0, 0, 400, 60});
    doc.CollectLinks(canvas, TRect{0, 0, 400, 60}, links);
    EXPECT_EQ(canvas.FontSize(), 10);
    EXPECT_EQ(canvas.TextFlags(), before.TextFlags);
    EXPECT_EQ(canvas.Font(), before.Font);

    // A snapshot put back onto another canvas leaves the first as it was.
    TCompatibleCanvas other;
    {
        TCanvasRecall recall(&canvas);
        canvas.SetFontSize(30);
        recall.SetReference(&other);
        EXPECT_EQ(canvas.FontSize(), 10);
        other.SetFontSize(40);
    }
    EXPECT_NE(other.FontSize(), 40);
}

TEST(RenderLayout, TextIsPlacedByTheMarks)
{
    const int height = kImageSize.height();
    const struct
    {
        const char16_t *html;
        int points;
        int top; // of the line the text is drawn in
    } cases[] = {
        {u"<sup>2</sup>", 7, 0},
        {u"<sub>2</sub>", 7, height - metrics(7).height()},
        {u"<sup><sub>y</sub></sup>", 5, 0},
        {u"<sub><sup>y</sup></sub>", 5, 0},
        {u"2", 10, (height - metrics(10).height()) / 2},
    };
    for (const auto &c : cases) {
        const QString html = QString::fromUtf16(c.html);
        const QImage image = draw(html, TRect{4, 0, 400, height});
        const QString text = TSimpleHTML(html).InnerText();
        EXPECT_TRUE(samePixels(image, reference(text, baseFont(c.points), 4, c.top), image.rect()))
            << html.toStdString();
    }
}

TEST(RenderLayout, RightToLeftTextIsRightAligned)
{
    const QImage rtl = draw(u"<span dir=rtl>abc</span>"_qs, TRect{0, 0, 300, 60});
    const int top = (60 - metrics(10).height()) / 2;
    EXPECT_TRUE(
        samePixels(rtl, reference(u"abc"_qs, baseFont(), 300 - advance(u"abc"_qs), top, true), rtl.rect()));

    // Left-to-right inside a right-to-left item switches back.
    const QImage ltr = draw(u"<span dir=ltr>abc</span>"_qs, TRect{0, 0, 300, 60}, kTextRightToLeft);
    EXPECT_TRUE(samePixels(ltr, reference(u"abc"_qs, baseFont(), 0, top), ltr.rect()));
}

TEST(RenderLayout, SolidBrushGivesAnOpaqueBackground)
{
    const int top = (60 - metrics(10).height()) / 2;
    const QRect cell(10, top, advance(u"ab"_qs), metrics(10).height());
    const auto green = [](QRgb p) { return p == qRgb(0, 255, 0); };

    EXPECT_EQ(inkWhere(draw(u"<font bgcolor=lime>ab</font>"_qs, TRect{10, 0, 400, 60}), green), cell);

    TSimpleHTML doc(u"<font bgcolor=lime>ab</font>"_qs);
    QImage image = blankImage();
    {
        TCanvas canvas(image);
        setUp(canvas);
        canvas.SetBrushStyle(Qt::NoBrush);
        doc.Draw(canvas, TRect{10, 0, 400, 60});
    }
    EXPECT_TRUE(inkWhere(image, green).isNull());
    EXPECT_FALSE(ink(image).isNull());
}

TEST(RenderLayout, InvalidDocumentsDrawAsFarAsTheirTreeGoes)
{
    const QImage image = draw(u"<b>bold</b> <i>lost"_qs, TRect{0, 0, 400, 60});
    const int top = (60 - metrics(10).height()) / 2;
    EXPECT_TRUE(samePixels(image, reference(u"bold"_qs, baseFont(10, true), 0, top), image.rect()));
}

struct LinkCase
{
    const char16_t *html;
    std::uint32_t flags;
    const char16_t *linkText; // drawn where the link is
    int points;
    bool bold;
    int left; // relative to the rectangle given
    int width;
};

TEST(RenderLinks, RectanglesLieExactlyOverTheLinkText)
{
    const int height = 40;
    const TRect area{3, 0, 397, height};
    const LinkCase cases[] = {
        {u"go <a href=x>here</a> now", 0, u"here", 10, false, advance(u"go "_qs), advance(u"here"_qs)},
        {u"<font size=+4>big</font> <a href=x>link</a>", 0, u"link", 10, false,
         advance(u"big"_qs, 14) + advance(u" "_qs), advance(u"link"_qs)},
        {u"<a href=x><b>bold</b> text</a>", 0, u"bold", 10, true, 0,
         advance(u"bold"_qs, 10, true) + advance(u" text"_qs)},
        {u"go <a href=x>here</a>", kTextRightToLeft, nullptr, 10, false,
         area.Width() - advance(u"go "_qs) - advance(u"here"_qs), advance(u"here"_qs)},
    };
    for (const LinkCase &c : cases) {
        const QString html = QString::fromUtf16(c.html);
        TSimpleHTML doc(html);
        QImage image = blankImage();
        TSimpleLinks links;
        {
            TCanvas canvas(image);
            setUp(canvas, c.flags);
            doc.Draw(canvas, area);
            EXPECT_EQ(doc.CollectLinks(canvas, area, links), 1) << html.toStdString();
        }
        ASSERT_EQ(links.Count(), 1) << html.toStdString();
        const int h = metrics(c.points).height();
        const TRect expected{area.Left + c.left, (height - h) / 2, area.Left + c.left + c.width,
                             (height - h) / 2 + h};
        EXPECT_EQ(links.Bounds(0), expected) << html.toStdString();
        EXPECT_EQ(links.Links(0), u"x");
        if (c.linkText) {
            const QImage ref = reference(QString::fromUtf16(c.linkText), baseFont(c.points, c.bold),
                                         expected.Left, expected.Top);
            QRect glyphs = expected.toQRect();
            glyphs.setWidth(advance(QString::fromUtf16(c.linkText), c.points, c.bold));
            EXPECT_TRUE(samePixels(image, ref, glyphs)) << html.toStdString();
        }
    }
}

TEST(RenderLinks, OnlyAnchorsWithHrefCountAndMarksPlaceThem)
{
    TSimpleLinks links;
    TCompatibleCanvas canvas;
    setUp(canvas);
    EXPECT_EQ(
        TSimpleHTML(u"<a>plain</a> <a href=''>x</a>"_qs).CollectLinks(canvas, TRect{0, 0, 400, 40}, links),
        0);

    TSimpleHTML doc(u"<a href=1>a<a href=2>b</a></a><sup><a href=3>s</a></sup><sub><a href=4>t</a></sub>"_qs);
    EXPECT_EQ(doc.CollectLinks(canvas, TRect{0, 0, 400, 40}, links), 3);
    ASSERT_EQ(links.Count(), 3);
    EXPECT_EQ(links.Links(0), u"1"); // the inner anchor is part of the outer link
    EXPECT_EQ(links.Bounds(0).Width(), advance(u"ab"_qs));
    EXPECT_EQ(links.Bounds(1),
              (TRect{advance(u"ab"_qs), 0, advance(u"ab"_qs) + advance(u"s"_qs, 7), metrics(7).height()}));
    EXPECT_EQ(links.Bounds(2).Bottom, 40);
    EXPECT_EQ(links.Bounds(2).Left, links.Bounds(1).Right);
}

TEST(RenderLinks, IndexOfLinkAtFindsTheFirstRegion)
{
    TSimpleLinks links;
    links.Add(u"a"_qs, TRect{0, 0, 10, 10});
    links.Add(u"b"_qs, TRect{5, 5, 20, 20});
    links.Add(u"c"_qs, QRegion(QRect(30, 0, 5, 5), QRegion::Ellipse));
    const struct
    {
        int x, y, index;
    } cases[] = {{0, 0, 0},    {7, 7, 0},   {10, 7, 1},   {15, 15, 1},
                 {20, 20, -1}, {10, 2, -1}, {-1, -1, -1}, {32, 2, 2}};
    for (const auto &c : cases)
        EXPECT_EQ(links.IndexOfLinkAt(c.x, c.y), c.index) << c.x << ',' << c.y;
    EXPECT_EQ(links.Bounds(1), (TRect{5, 5, 20, 20}));
    links.Clear();
    EXPECT_EQ(links.Count(), 0);
    EXPECT_EQ(links.IndexOfLinkAt(7, 7), -1);
}

QImage solid(int w, int h, QColor color)
{
    QImage picture(w, h, QImage::Format_RGB32);
    picture.fill(color);
    return picture;
}

TEST(RenderPictures, SpacingAndPlacement)
{
    const auto red = [](QRgb p) { return p == qRgb(255, 0, 0); };
    const auto redPicture = [](TSimpleHTML *, const QString &, QImage &image) {
        image = solid(4, 4, Qt::red);
    };

    // The picture starts 2 pixels after "a", and "b" 20 pixels after it.
    TSimpleHTML doc(u"a<img src=x.bmp width=16 height=16 hspace=2 />b"_qs);
    doc.OnGetImage = redPicture;
    TCompatibleCanvas measure;
    setUp(measure);
    EXPECT_EQ(doc.Extend(measure).width(), advance(u"a"_qs) + 20 + advance(u"b"_qs));
    const QImage image = draw(doc, TRect{0, 0, 400, 60});
    const int a = advance(u"a"_qs);
    EXPECT_EQ(inkWhere(image, red), QRect(a + 2, (60 - 16) / 2, 16, 16));
    const QImage b = reference(u"b"_qs, baseFont(), a + 20, (60 - metrics(10).height()) / 2);
    EXPECT_TRUE(samePixels(image, b, QRect(a + 18, 0, 400 - a - 18, 60)));

    const struct
    {
        const char16_t *html;
        std::uint32_t flags;
        QRect where;
    } cases[] = {
        {u"<sup><img src=p width=8 height=6 hspace=1 vspace=3 /></sup>", 0, QRect(11, 3, 8, 6)},
        {u"<sub><img src=p width=8 height=6 vspace=3 /></sub>", 0, QRect(10, 60 - 6 - 3, 8, 6)},
        {u"<img src=p width=8 height=6 vspace=3 />", 0, QRect(10, 27, 8, 6)},
        {u"<img src=p width=8 height=6 hspace=2 />", kTextRightToLeft, QRect(300 - 8 - 2, 27, 8, 6)},
        {u"<img src=p />", 0, QRect(10, 28, 4, 4)},
    };
    for (const auto &c : cases) {
        TSimpleHTML placed(QString::fromUtf16(c.html));
        placed.OnGetImage = redPicture;
        EXPECT_EQ(inkWhere(draw(placed, TRect{10, 0, 300, 60}, c.flags), red), c.where)
            << QString::fromUtf16(c.html).toStdString();
    }
}

TEST(RenderPictures, AFailedPictureIsTriedOnceAndTakesOnlyItsSpacing)
{
    int calls = 0;
    TSimpleHTML doc(u"<img src=nope /><img src=nope hspace=3 vspace=1 /><img src=Nope width=5 />"_qs);
    doc.OnGetImage = [&](TSimpleHTML *sender, const QString &, QImage &) {
        EXPECT_EQ(sender, &doc);
        ++calls;
    };
    TCompatibleCanvas canvas;
    setUp(canvas);
    EXPECT_EQ(doc.Children(0)->Extend(canvas), QSize(0, 0));
    EXPECT_EQ(doc.Children(1)->Extend(canvas), QSize(6, 2));
    EXPECT_EQ(doc.Children(2)->Extend(canvas), QSize(5, 0));
    EXPECT_EQ(ink(draw(doc, TRect{0, 0, 400, 60})), QRect());
    TSimpleLinks links;
    doc.CollectLinks(canvas, TRect{0, 0, 400, 60}, links);
    EXPECT_EQ(calls, 2); // "nope" and "Nope": sources are case-sensitive
}

TEST(RenderPictures, SizesAndTheCacheAreBounded)
{
    TCompatibleCanvas canvas;
    setUp(canvas);
    EXPECT_EQ(TSimpleHTML(u"<img width=999999999 height=-5 hspace=abc vspace=99999 />"_qs).Extend(canvas),
              QSize(kMaxPictureSide, 2 * kMaxPictureSpacing));

    QString html;
    for (int i = 0; i < kMaxCachedPictures + 50; ++i)
        html += u"<img src=p" + QString::number(i) + u" />";
    html += u"<img src=huge />";
    TSimpleHTML doc(html);
    int calls = 0;
    doc.OnGetImage = [&](TSimpleHTML *, const QString &uri, QImage &image) {
        ++calls;
        image = uri == u"huge" ? solid(kMaxPictureSide + 1, 1, Qt::red) : solid(2, 2, Qt::red);
    };
    doc.Extend(canvas);
    EXPECT_EQ(calls, kMaxCachedPictures);
    EXPECT_TRUE(doc.GetImage(u"huge"_qs).isNull());

    TSimpleHTML big(u"<img src=huge />"_qs);
    big.OnGetImage = doc.OnGetImage;
    EXPECT_TRUE(big.GetImage(u"huge"_qs).isNull());
}

TEST(RenderPictures, LocalPictureFilesAreReadOnlyWhenPlainAndSmall)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString good = dir.filePath(u"good.png"_qs);
    ASSERT_TRUE(solid(3, 2, Qt::blue).save(good));
    const QString wide = dir.filePath(u"wide.png"_qs);
    ASSERT_TRUE(solid(kMaxPictureSide + 1, 1, Qt::blue).save(wide));
    const QString junk = dir.filePath(u"junk.png"_qs);
    const QString large = dir.filePath(u"large.png"_qs);
    {
        QFile f(junk);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\x89PNG not really");
        QFile l(large);
        QFile g(good);
        ASSERT_TRUE(g.open(QIODevice::ReadOnly));
        ASSERT_TRUE(l.open(QIODevice::WriteOnly));
        l.write(g.readAll());
        ASSERT_TRUE(l.resize(kMaxPictureFileBytes + 1));
    }

    QImage image;
    EXPECT_TRUE(LoadPictureFile(good, image));
    EXPECT_EQ(image.size(), QSize(3, 2));
    for (const QString &bad :
         {wide, junk, large, dir.filePath(u"missing.png"_qs), dir.path(), u"/dev/zero"_qs, QString()}) {
        EXPECT_FALSE(LoadPictureFile(bad, image)) << bad.toStdString();
        EXPECT_TRUE(image.isNull());
    }

    // Without a handler a document reads the local file itself.
    TSimpleHTML doc(u"<img src='" + good + u"' />");
    TCompatibleCanvas canvas;
    EXPECT_EQ(doc.Extend(canvas), QSize(3, 2));
}

TEST(RenderPause, DurDelaysDrawingOnlyAndIsBounded)
{
    TSimpleHTML doc(u"a<dur>b</dur>"_qs);
    TCompatibleCanvas canvas;
    setUp(canvas);
    TSimpleLinks links;

    QElapsedTimer clock;
    doc.Extend(canvas);
    doc.CollectLinks(canvas, TRect{0, 0, 400, 60}, links);
    EXPECT_EQ(doc.PausesTaken(), 0) << "measuring never pauses";

    // The pause dispatches nothing, so the ticker cannot be re-entered
    // while one of its items is being drawn.
    bool dispatched = false;
    QTimer::singleShot(0, [&] { dispatched = true; });
    clock.start();
    draw(doc, TRect{0, 0, 400, 60});
    EXPECT_GE(clock.elapsed(), 500);
    EXPECT_EQ(doc.PausesTaken(), 1);
    EXPECT_FALSE(dispatched);
    EXPECT_TRUE(QTest::qWaitFor([&] { return dispatched; }, 5000));

    // Text cannot hold the ticker for long: pauses per document are capped.
    TSimpleHTML many(QString(u"<dur/>"_qs).repeated(20));
    clock.restart();
    draw(many, TRect{0, 0, 400, 60});
    EXPECT_GE(clock.elapsed(), kMaxHtmlPauses * 500);
    EXPECT_EQ(many.PausesTaken(), kMaxHtmlPauses);
}

} // namespace
