#include "tests/support/qtyazdir.h"
#include "ticker/html/simplehtml.h"

#include <QColor>
#include <gtest/gtest.h>

namespace {

// A compact picture of the tree: text nodes as "text", elements as
// TAG{name=value,...}"own text"(children...).
QString dump(const TSimpleHTMLNode *node)
{
    if (node->TagName().isEmpty())
        return u'"' + node->Text() + u'"';
    QString out = node->TagName();
    const QString html = node->OuterHTML();
    // Attributes in list order, read back through the public lookup.
    const qsizetype close = html.indexOf(u'>');
    const QString open = html.left(close);
    QStringList attributes;
    for (const QString &part : open.split(u' ', Qt::SkipEmptyParts).mid(1)) {
        const QString name = part.section(u'=', 0, 0);
        attributes << name + u'=' + node->Attributes(name);
    }
    if (!attributes.isEmpty())
        out += u'{' + attributes.join(u',') + u'}';
    if (!node->Text().isEmpty())
        out += u'"' + node->Text() + u'"';
    if (node->HasChildren()) {
        QStringList children;
        for (int i = 0; i < node->ChildCount(); ++i)
            children << dump(node->Children(i));
        out += u'(' + children.join(u' ') + u')';
    }
    return out;
}

struct TreeCase
{
    const char16_t *html;
    bool valid;
    const char16_t *tree;
};

class ParseTree : public ::testing::TestWithParam<TreeCase>
{};

TEST_P(ParseTree, BuildsTheTreeAndKeepsItOnFailure)
{
    const TreeCase &c = GetParam();
    const TSimpleHTML doc(QString::fromUtf16(c.html));
    EXPECT_EQ(doc.IsValid(), c.valid);
    EXPECT_EQ(dump(&doc), QString::fromUtf16(c.tree));
}

INSTANTIATE_TEST_SUITE_P(
    Structure, ParseTree,
    ::testing::Values(
        TreeCase{u"", true, u"HTML"}, TreeCase{u"Hello", true, u"HTML\"Hello\""},
        TreeCase{u"Hello <b>world</b>!", true, u"HTML(\"Hello \" B\"world\" \"!\")"},
        TreeCase{u"<b>x<i>y</i>z</b>", true, u"HTML(B(\"x\" I\"y\" \"z\"))"},
        TreeCase{u"<B>x</b>", true, u"HTML(B\"x\")"}, TreeCase{u"<b>x</b  >", true, u"HTML(B\"x\")"},
        TreeCase{u"<b\n>x</b>", true, u"HTML(B\"x\")"},
        // Text is kept verbatim: blanks, line breaks, quotes and ">".
        TreeCase{u" a\r\n\"b\" > c ", true, u"HTML\" a\r\n\"b\" > c \""},
        // Unknown tags are ordinary elements; only ASCII letters are upper-cased.
        TreeCase{u"<zzz1>q</ZZZ1>", true, u"HTML(ZZZ1\"q\")"}, TreeCase{u"<ş>q</ş>", true, u"HTML(ş\"q\")"},
        TreeCase{u"<ş>q</Ş>", false, u"HTML(ş\"q\")"},
        // Empty elements; there are no void elements.
        TreeCase{u"<br/>", true, u"HTML(BR)"}, TreeCase{u"<br />", true, u"HTML(BR)"},
        TreeCase{u"a<br/>b", true, u"HTML(\"a\" BR \"b\")"}, TreeCase{u"<br>", false, u"HTML(BR)"},
        TreeCase{u"<br/ >", false, u"HTML"},
        // Failures stop the scan and keep what was built.
        TreeCase{u"<b>unclosed", false, u"HTML(B)"}, TreeCase{u"<b><i></b></i>", false, u"HTML(B(I))"},
        TreeCase{u"a < b", false, u"HTML(\"a \")"}, TreeCase{u"x</b>", false, u"HTML\"x\""},
        TreeCase{u"<b>x</ b>", false, u"HTML(B\"x\")"}, TreeCase{u"<b>x</b", false, u"HTML(B\"x\")"},
        TreeCase{u"</HTML>", false, u"HTML"}, TreeCase{u"<", false, u"HTML"},
        TreeCase{u"<!DOCTYPE html>", false, u"HTML"}, TreeCase{u"<?xml?>", false, u"HTML"},
        TreeCase{u"< b>", false, u"HTML"}, TreeCase{u"<p data-x=1>", false, u"HTML"},
        // Comments produce nothing; the text around them is stored apart.
        TreeCase{u"<!-- a -->b", true, u"HTML\"b\""}, TreeCase{u"<!---->", true, u"HTML"},
        TreeCase{u"a<!-- <b> -- > -->b", true, u"HTML(\"a\" \"b\")"}, TreeCase{u"<!-->", false, u"HTML"},
        TreeCase{u"<!--->", false, u"HTML"}, TreeCase{u"<b>x<!-- c --></b>", true, u"HTML(B(\"x\"))"}));

// Attributes: values by their form.
INSTANTIATE_TEST_SUITE_P(
    Attributes, ParseTree,
    ::testing::Values(TreeCase{u"<a href = 'x' title=''></a>", true, u"HTML(A{href=x})"},
                      TreeCase{u"<font color=red color=blue></font>", true, u"HTML(FONT{color=blue})"},
                      TreeCase{u"<font color=red COLOR=blue></font>", true, u"HTML(FONT{color=blue})"},
                      // A value-less attribute removes an earlier one of that name.
                      TreeCase{u"<a href=x href></a>", true, u"HTML(A)"},
                      TreeCase{u"<a href=\"x>y/\">t</a>", true, u"HTML(A{href=x>y/}\"t\")"},
                      // Unquoted values end at a blank or ">", and hold "/" and tabs.
                      TreeCase{u"<img src=pic.bmp/>", false, u"HTML(IMG{src=pic.bmp/})"},
                      TreeCase{u"<img src=a\tb/>x</img>", true, u"HTML(IMG{src=a\tb/}\"x\")"},
                      TreeCase{u"<img src=a />", true, u"HTML(IMG{src=a})"},
                      // Only blanks may follow "=", not line breaks.
                      TreeCase{u"<a href=\nx></a>", true, u"HTML(A{href=\nx})"},
                      TreeCase{u"<a href='a&foo;b&amp;c'></a>", true, u"HTML(A{href=ab&c})"},
                      TreeCase{u"<a href=x&y></a>", true, u"HTML(A{href=x&y})"},
                      TreeCase{u"<a href=></a>", false, u"HTML"}, TreeCase{u"<a href=", false, u"HTML"},
                      TreeCase{u"<a href=x", false, u"HTML"}, TreeCase{u"<a href='x>", false, u"HTML"},
                      TreeCase{u"<a b=1 /x>", false, u"HTML{b=1}"}, TreeCase{u"<a b\"c\">", false, u"HTML"}));

TEST(ParseAttributes, FailedTagLeavesItsAttributesOnTheRoot)
{
    const TSimpleHTML doc(u"<b>x</b><a href=y title=z /x>"_qs);
    EXPECT_FALSE(doc.IsValid());
    EXPECT_EQ(doc.Attributes(u"HREF"_qs), u"y");
    EXPECT_TRUE(doc.HasAttribute(u"title"_qs));
    EXPECT_FALSE(doc.Children(0)->HasAttribute(u"href"_qs));
}

TEST(ParseAttributes, LookupIgnoresCaseAndKeepsTheSpelling)
{
    const TSimpleHTML doc(u"<a HrEf=x>t</a>"_qs);
    const TSimpleHTMLNode *a = doc.Children(0);
    EXPECT_EQ(a->Attributes(u"href"_qs), u"x");
    EXPECT_TRUE(a->HasAttribute(u"HREF"_qs));
    EXPECT_FALSE(a->HasAttribute(u"title"_qs));
    EXPECT_EQ(a->Attributes(u"title"_qs), QString());
    EXPECT_EQ(a->OuterHTML(), u"<A HrEf=\"x\">t</A>");
}

struct EntityTextCase
{
    const char16_t *html;
    const char16_t *text;
};

class EntitiesInText : public ::testing::TestWithParam<EntityTextCase>
{};

TEST_P(EntitiesInText, DecodesKnownAndKeepsTheRest)
{
    const TSimpleHTML doc(QString::fromUtf16(GetParam().html));
    EXPECT_TRUE(doc.IsValid());
    EXPECT_EQ(doc.InnerText(), QString::fromUtf16(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Text, EntitiesInText,
    ::testing::Values(EntityTextCase{u"&amp;&lt;&#65;&#x41;&foo;&#0;", u"&<A&#x41;&foo;&#0;"},
                      EntityTextCase{u"&#65601;", u"A"}, EntityTextCase{u"&NBSP;", u"&NBSP;"},
                      EntityTextCase{u"&nbsp;&trade;&hearts;&euro;&Dagger;",
                                     u"\u00A0\u2122\u2665\u20AC\u2021"},
                      EntityTextCase{u"&#;&#65&", u"&#;&#65&"},
                      // The look-ahead runs to the next ";" wherever it is.
                      EntityTextCase{u"a&b&amp;", u"a&b&"},
                      EntityTextCase{u"AT&T <b>x</b>; y", u"AT&T  x ; y"},
                      EntityTextCase{u"<b>&lt;b&gt;</b>", u"<b>"}));

TEST(Entities, TableHasSixtyDistinctNamesThatRoundTrip)
{
    int withName = 0;
    for (int u = 0; u <= 0xFFFF; ++u) {
        QString name;
        if (!CharToEntity(QChar(u), name))
            continue;
        ++withName;
        QChar back;
        ASSERT_TRUE(EntityToChar(name, back)) << name.toStdString();
        EXPECT_EQ(back.unicode(), u) << name.toStdString();
    }
    EXPECT_EQ(withName, 60);
}

TEST(Entities, EntityToCharRules)
{
    const struct
    {
        const char16_t *name;
        bool ok;
        char16_t ch;
    } cases[] = {
        {u"nbsp", true, 0x00A0},   {u"dagger", true, 0x2020}, {u"Dagger", true, 0x2021},
        {u"divide", true, 0x00F7}, {u"Nbsp", false, 0},       {u"", false, 0},
        {u"#", false, 0},          {u"#0", false, 0},         {u"#65536", false, 0},
        {u"#65", true, u'A'},      {u"#0065", true, u'A'},    {u"#65601", true, u'A'},
        {u"#x41", false, 0},       {u"#-1", false, 0},        {u"#6 5", false, 0},
        {u"#65535", true, 0xFFFF},
    };
    for (const auto &c : cases) {
        QChar ch;
        EXPECT_EQ(EntityToChar(QString::fromUtf16(c.name), ch), c.ok)
            << QString::fromUtf16(c.name).toStdString();
        if (c.ok) {
            EXPECT_EQ(ch.unicode(), c.ch);
        }
    }
}

TEST(Entities, DecodeAndEncode)
{
    const struct
    {
        const char16_t *in, *out;
    } decode[] = {{u"a&foo;b&amp;c", u"ab&c"}, {u"x&y", u"x&y"},  {u"&lt;&gt;", u"<>"},
                  {u"&amp;lt;", u"&lt;"},      {u"&a&amp;", u""}, {u"&#65;&", u"A&"}};
    for (const auto &c : decode)
        EXPECT_EQ(DecodeEntities(QString::fromUtf16(c.in)), QString::fromUtf16(c.out));

    const struct
    {
        const char16_t *in, *out;
    } encode[] = {{u"a<b", u"a&lt;b"}, {u"«x»", u"&laquo;x&raquo;"},  {u"\u00A0", u"&nbsp;"},
                  {u"'", u"'"},        {u"\"&>", u"&quot;&amp;&gt;"}, {u"ğüşİ", u"ğüşİ"}};
    for (const auto &c : encode)
        EXPECT_EQ(EncodeEntities(QString::fromUtf16(c.in)), QString::fromUtf16(c.out));
}

TEST(Serialisation, ExamplesAndRoundTrip)
{
    const TSimpleHTML font(u"<font color=red>a&lt;b</font>"_qs);
    EXPECT_EQ(font.Children(0)->OuterHTML(), u"<FONT color=\"red\">a&lt;b</FONT>");
    EXPECT_EQ(font.OuterHTML(), u"<HTML><FONT color=\"red\">a&lt;b</FONT></HTML>");

    const TSimpleHTML br(u"<br/>"_qs);
    EXPECT_EQ(br.Children(0)->OuterHTML(), u"<BR/>");
    EXPECT_EQ(br.InnerHTML(), u"<BR/>");
    EXPECT_EQ(TSimpleHTML(QString()).OuterHTML(), u"<HTML/>");

    const TSimpleHTML two(u"<b>x</b><i>y</i>"_qs);
    EXPECT_EQ(two.InnerText(), u"x y");

    // Serialising and parsing again gives the same tree.
    for (const char16_t *html :
         {u"Hi <a href='x\"y' title=\"&laquo;\">t<b>b</b>&amp;</a>!", u"<p>«</p><br/>"}) {
        const TSimpleHTML first(QString::fromUtf16(html));
        ASSERT_TRUE(first.IsValid());
        const TSimpleHTML second(first.InnerHTML());
        EXPECT_TRUE(second.IsValid());
        EXPECT_EQ(dump(&second), dump(&first));
    }
}

TEST(Nodes, ChildListAndDocument)
{
    TSimpleHTML doc(u"<b>x</b>"_qs);
    TSimpleHTMLNode *b = doc.Children(0);
    EXPECT_EQ(b->Document(), &doc);
    EXPECT_EQ(doc.Document(), &doc);
    EXPECT_EQ(doc.Index(), 0);
    EXPECT_EQ(doc.Parent(), nullptr);

    TSimpleHTMLNode *i = b->AddChild(u"i"_qs);
    i->AddChild(QString());
    EXPECT_EQ(i->TagName(), u"i"); // taken as given
    EXPECT_EQ(i->Index(), 0);
    EXPECT_EQ(i->Children(0)->Document(), &doc);
    doc.AddChild(u"U"_qs);
    EXPECT_EQ(doc.Children(1)->Index(), 1);
    doc.RemoveChild(0);
    EXPECT_EQ(doc.ChildCount(), 1);
    EXPECT_EQ(doc.Children(0)->TagName(), u"U");
    EXPECT_EQ(doc.Children(0)->Index(), 0);
    doc.RemoveAllChildren();
    EXPECT_FALSE(doc.HasChildren());
    EXPECT_EQ(doc.ChildCount(), 0);
}

TEST(Limits, DepthAndNodeCountAreBounded)
{
    const auto nested = [](int depth) -> QString {
        return QString(u"<b>"_qs).repeated(depth) + u'x' + QString(u"</b>"_qs).repeated(depth);
    };
    EXPECT_TRUE(TSimpleHTML(nested(kMaxHtmlDepth)).IsValid());
    EXPECT_FALSE(TSimpleHTML(nested(kMaxHtmlDepth + 1)).IsValid());
    EXPECT_FALSE(TSimpleHTML(nested(100000)).IsValid());

    const TSimpleHTML many(QString(u"<br/>"_qs).repeated(kMaxHtmlNodes + 10));
    EXPECT_FALSE(many.IsValid());
    EXPECT_EQ(many.ChildCount(), kMaxHtmlNodes - 1);

    QString attributes = u"<a"_qs;
    for (int k = 0; k < 300; ++k)
        attributes += u" a" + QString::number(k) + u"=1";
    EXPECT_FALSE(TSimpleHTML(attributes + u"></a>").IsValid());
}

TEST(Limits, HostileTextIsScannedInOnePass)
{
    // Each of these is quadratic for a scan that looks ahead afresh from
    // every "&" or "<!--"; they must finish at once.
    const int n = 2'000'000;
    const TSimpleHTML amps(QString(n, u'&') + u';');
    EXPECT_TRUE(amps.IsValid());
    EXPECT_EQ(amps.Text().size(), n + 1);
    EXPECT_EQ(DecodeEntities(QString(n, u'&') + u"x;").size(), 0);
    EXPECT_FALSE(TSimpleHTML(u"<!--" + QString(n, u'>')).IsValid());
    EXPECT_TRUE(TSimpleHTML(QString(u"&#12"_qs).repeated(n / 4) + u';').IsValid());
}

TEST(Colours, HexFormsNamesAndDefaults)
{
    const QColor fallback(1, 2, 3);
    const struct
    {
        const char16_t *value;
        QRgb rgb; // 0 means the fallback
    } cases[] = {
        {u"#1E90FF", 0x1E90FF},
        {u"#1e90ff", 0x1E90FF},
        {u"dodgerblue", 0x1E90FF},
        {u"DodgerBlue", 0x1E90FF},
        {u"red", 0xFF0000},
        {u"RED", 0xFF0000},
        {u"Red", 0xFF0000},
        {u"#f00", 0xFF0000},
        {u"#aBc", 0xAABBCC},
        {u"grey", 0x808080},
        {u"darkslategrey", 0x2F4F4F},
        {u"skyblue", 0xA6CAF0},
        {u"moneygreen", 0xC0DCC0},
        {u"cream", 0xFFFBF0},
        {u"medgray", 0xA0A0A4},
        {u"LtGray", 0xC0C0C0},
        {u"dkgray", 0x808080},
        {u"legacyskyblue", 0xA6CAF0},
        {u"#12345", 0},
        {u"#GGHHII", 0},
        {u"#1234567", 0},
        {u"#", 0},
        {u"", 0},
        {u"WebRed", 0},
        {u"clRed", 0},
        {u" red", 0},
        {u"default", 0},
        {u"rEd\u0130", 0},
    };
    for (const auto &c : cases) {
        const QColor got = HTMLColorToColor(QString::fromUtf16(c.value), fallback);
        EXPECT_EQ(got, c.rgb ? QColor::fromRgb(c.rgb) : fallback)
            << QString::fromUtf16(c.value).toStdString();
    }
    EXPECT_EQ(HTMLColorToColor(u"None"_qs, fallback).alpha(), 0);
    EXPECT_TRUE(HTMLColorToColor(u"BtnFace"_qs, fallback).isValid());
    EXPECT_NE(HTMLColorToColor(u"BtnFace"_qs, fallback), fallback);
}

TEST(Colours, EveryCssNameHasItsCssValue)
{
    // Qt's own table of CSS colour names is an independent reference.
    const QColor fallback(1, 2, 3);
    int checked = 0;
    for (const QString &name : QColor::colorNames()) {
        if (name == u"transparent" || name == u"skyblue")
            continue;
        EXPECT_EQ(HTMLColorToColor(name, fallback), QColor(name)) << name.toStdString();
        ++checked;
    }
    EXPECT_GE(checked, 140);
}

} // namespace
