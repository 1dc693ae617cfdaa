#include "server/data/mobilstokunit.h"
#include "server/data/wireform.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <optional>

namespace {

std::optional<QByteArray> hexBytes(const auto &text)
{
    try {
        return HexResimOku(text);
    } catch (const WireError &) {
        return std::nullopt;
    }
}

// Long enough for two wide decoding steps and a scalar tail.
QString hexRun(char16_t digit = u'A')
{
    return QString(150, QChar(digit));
}

// A picture field holds its text compactly, but must give back, write and read exactly the
// text that a plain string field would.
TEST(WireText, EveryFormKeepsTheTextOnTheWire)
{
    QString lateBad = hexRun(u'b');
    lateBad[100] = u'g'; // inside the second wide step
    QString highByte = hexRun();
    highByte[20] = QChar(0xC4); // a Latin-1 letter where a digit is expected
    QString lateLower = hexRun(u'7');
    lateLower[130] = u'c'; // letters only in the tail
    const QString texts[] = {
        QString(),
        QStringLiteral("FFD8FF"),
        QStringLiteral("ffd8ff"),
        QStringLiteral("0123456789"),
        QStringLiteral("FfD8"), // mixed letter case cannot be spelled back from bytes
        QStringLiteral("0123456789ABCDEF").repeated(4) + QStringLiteral("abcdef"), // mixed, late
        QStringLiteral("0123456789abcdef").repeated(4),
        QStringLiteral("abcdef0123456789").repeated(4) + QStringLiteral("ABCDEF"),
        hexRun(u'f') + QStringLiteral("F"),
        lateLower,
        QStringLiteral("ABC"), // odd length
        lateBad,
        highByte,
        QStringLiteral("Öztürk \"Oto\"\\\n\t\x01"), // Latin-1 with escapes
        QStringLiteral("İstanbul şubesi 😀"),        // beyond Latin-1
        QString(QChar(0xD800)),                     // a lone surrogate half
    };
    for (const QString &text : texts) {
        SCOPED_TRACE(text.toStdString());
        const WireText stored(text);
        EXPECT_EQ(stored.toString(), text);
        EXPECT_EQ(stored.size(), text.size());
        if (!(text.size() == 1 && text[0].isSurrogate())) {
            EXPECT_EQ(WireText::fromUtf8(text.toUtf8().toStdString()), stored);
        }

        TAcilisEkran screen;
        screen.setResim(text);
        screen.setBaslik(text);
        const QByteArray json = Marshal(screen);
        const QJsonObject fields =
            QJsonDocument::fromJson(json).object()[QStringLiteral("fields")].toObject();
        EXPECT_EQ(fields[QStringLiteral("FResim")], fields[QStringLiteral("FBaslik")]) << json.constData();
        const auto back = UnmarshalAs<TAcilisEkran>(json.toStdString());
        EXPECT_EQ(back->Resim(), back->Baslik());
        EXPECT_EQ(Marshal(*back), json);
        EXPECT_EQ(hexBytes(screen.ResimText()), hexBytes(text));
    }
}

TEST(WireText, PictureTextIsHeldAsItsBytes)
{
    const QString text = QStringLiteral("FFD8FFE000104A464946").repeated(50);
    TMobilStok stock;
    stock.setResim(text);
    EXPECT_EQ(stock.ResimText().form(), WireText::Form::HexUpper);
    EXPECT_EQ(stock.ResimText().bytes(), QByteArray::fromHex(text.toLatin1()));
    TMobilStok copy;
    copy.Kopyala(stock);
    EXPECT_EQ(copy.Resim(), text);
    stock.setResim(QString());
    EXPECT_TRUE(stock.ResimText().isEmpty());
    EXPECT_EQ(copy.Resim(), text) << "the copy shares nothing that the source can change";
}

TEST(WireText, EscapesNullsAndNumbersReadIntoAPictureField)
{
    const auto escaped = UnmarshalAs<TAcilisEkran>(
        "{\"type\":\"mobilstokunit.TAcilisEkran\",\"id\":1,\"fields\":{\"FResim\":\"F\\u0046D8\\\"\"}} \n");
    EXPECT_EQ(escaped->Resim(), QStringLiteral("FFD8\""));
    const auto screen = UnmarshalAs<TAcilisEkran>(
        R"({"type":"mobilstokunit.TAcilisEkran","id":1,"fields":{"FResim":1234,"FBaslik":null}})");
    EXPECT_EQ(screen->Resim(), QStringLiteral("1234"));
    const auto cleared = UnmarshalAs<TAcilisEkran>(
        R"({"type":"mobilstokunit.TAcilisEkran","id":1,"fields":{"FResim":"FFD8","FResim":null}})");
    EXPECT_TRUE(cleared->Resim().isEmpty());
}

} // namespace
