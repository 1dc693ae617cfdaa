// The ticker's text: one HTML item or none, the ticker active either way, and nothing the server sends
// breaks its rendering.
#include "ticker/marquee/realtimemarquee.h"
#include "ui/startup/kayanyazi.h"

#include <QString>
#include <gtest/gtest.h>

using namespace zi::ui;

namespace {

QString IcIce(int derinlik)
{
    return QStringLiteral("<B><I><FONT COLOR=\"#FF0000\">").repeated(derinlik) + QStringLiteral("derin") +
           QStringLiteral("</FONT></I></B>").repeated(derinlik);
}

TEST(KayanYazi, HoldsOneHtmlItemWithTheTextAsItCameOrNoneForABlankText)
{
    const QString uzun = QStringLiteral("<B>Kampanya</B> %1 ").repeated(100 * 1024 / 20);
    const struct
    {
        const char *ad;
        QString metin;
        bool oge;
    } durumlar[] = {
        {"a text with a link", QStringLiteral(" <A HREF=\"http://x/iletisim.html\">iletişim</A> "), true},
        {"empty", QString(), false},
        {"only blanks", QStringLiteral(" \t \r\n "), false},
        {"100 KB", uzun, true},
        {"deeply nested", IcIce(5000), true},
        {"unclosed tags and stray brackets", QStringLiteral("<B><<A HREF=>x</I>>"), true},
    };
    TRealTimeMarquee kayanyazi;
    kayanyazi.resize(800, 40);
    for (const auto &d : durumlar) {
        KayanYaziYaz(kayanyazi, d.metin);
        EXPECT_TRUE(kayanyazi.Active()) << d.ad;
        ASSERT_EQ(kayanyazi.Items()->Count(), d.oge ? 1 : 0) << d.ad;
        if (!d.oge)
            continue;
        TMarqueeItem *oge = kayanyazi.Items()->Items(0);
        EXPECT_EQ(oge->Style(), msHTML) << d.ad;
        EXPECT_EQ(oge->Text(), d.metin) << d.ad;
        // Rendering the server's text must neither fail nor hang.
        oge->Prepare();
        EXPECT_TRUE(oge->Prepared()) << d.ad;
    }
}

} // namespace
