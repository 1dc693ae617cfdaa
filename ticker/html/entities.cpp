// Character entities of the ticker's HTML subset: a fixed table of sixty
// names and the decimal numeric form.

#include "ticker/html/simplehtml.h"

#include <array>

namespace {

struct Entity
{
    const char16_t *name;
    char16_t ch;
};

// Searched in this order; names are case-sensitive.
constexpr std::array<Entity, 60> kEntities{{
    {u"nbsp", 0x00A0},   {u"copy", 0x00A9},   {u"reg", 0x00AE},    {u"trade", 0x2122},  {u"sup1", 0x00B9},
    {u"sup2", 0x00B2},   {u"sup3", 0x00B3},   {u"quot", 0x0022},   {u"amp", 0x0026},    {u"lt", 0x003C},
    {u"gt", 0x003E},     {u"ndash", 0x2013},  {u"mdash", 0x2014},  {u"lsquo", 0x2018},  {u"rsquo", 0x2019},
    {u"ldquo", 0x201C},  {u"rdquo", 0x201D},  {u"bull", 0x2022},   {u"dagger", 0x2020}, {u"Dagger", 0x2021},
    {u"prime", 0x2032},  {u"Prime", 0x2033},  {u"lsaquo", 0x2039}, {u"rsaquo", 0x203A}, {u"tilde", 0x02DC},
    {u"circ", 0x02C6},   {u"spades", 0x2660}, {u"clubs", 0x2663},  {u"hearts", 0x2665}, {u"diams", 0x2666},
    {u"loz", 0x25CA},    {u"larr", 0x2190},   {u"rarr", 0x2192},   {u"uarr", 0x2191},   {u"darr", 0x2193},
    {u"harr", 0x2194},   {u"not", 0x00AC},    {u"frac14", 0x00BC}, {u"frac12", 0x00BD}, {u"frac34", 0x00BE},
    {u"plusmn", 0x00B1}, {u"laquo", 0x00AB},  {u"raquo", 0x00BB},  {u"deg", 0x00B0},    {u"ordf", 0x00AA},
    {u"ordm", 0x00BA},   {u"iexcl", 0x00A1},  {u"iquest", 0x00BF}, {u"euro", 0x20AC},   {u"cent", 0x00A2},
    {u"pound", 0x00A3},  {u"yen", 0x00A5},    {u"curren", 0x00A4}, {u"sect", 0x00A7},   {u"para", 0x00B6},
    {u"macr", 0x00AF},   {u"middot", 0x00B7}, {u"micro", 0x00B5},  {u"times", 0x00D7},  {u"divide", 0x00F7},
}};

constexpr int kLongestName = 6;

bool bodyToChar(QStringView name, QChar &ch)
{
    if (name.isEmpty())
        return false;
    if (name.front() != u'#') {
        if (name.size() > kLongestName)
            return false;
        for (const Entity &e : kEntities) {
            if (name == QStringView(e.name)) {
                ch = QChar(e.ch);
                return true;
            }
        }
        return false;
    }
    // Decimal only, wrapping at 16 bits as the characters are 16-bit units.
    quint16 value = 0;
    for (const QChar c : name.mid(1)) {
        if (c < u'0' || c > u'9')
            return false;
        value = static_cast<quint16>(value * 10u + static_cast<unsigned>(c.unicode() - u'0'));
    }
    if (value == 0)
        return false;
    ch = QChar(value);
    return true;
}

} // namespace

bool EntityToChar(const QString &Name, QChar &Ch)
{
    return bodyToChar(Name, Ch);
}

bool CharToEntity(QChar Ch, QString &Name)
{
    for (const Entity &e : kEntities) {
        if (e.ch == Ch.unicode()) {
            Name = QString::fromUtf16(e.name);
            return true;
        }
    }
    return false;
}

// Internal: decodes the body between "&" and ";" for the parser without
// copying it.
bool entityBodyToChar(QStringView body, QChar &ch)
{
    return bodyToChar(body, ch);
}

QString DecodeEntities(const QString &Value)
{
    const qsizetype amp = Value.indexOf(u'&');
    if (amp < 0)
        return Value;
    QString out;
    out.reserve(Value.size());
    out.append(QStringView(Value).left(amp));
    qsizetype i = amp;
    qsizetype semi = -1;
    const qsizetype n = Value.size();
    while (i < n) {
        const QChar c = Value.at(i);
        if (c != u'&') {
            out.append(c);
            ++i;
            continue;
        }
        if (semi != -2 && semi < i)
            semi = Value.indexOf(u';', i + 1);
        if (semi < 0) {
            // No ";" anywhere after: every "&" from here on stays as written.
            semi = -2;
            out.append(QStringView(Value).mid(i));
            break;
        }
        QChar ch;
        if (bodyToChar(QStringView(Value).mid(i + 1, semi - i - 1), ch))
            out.append(ch);
        i = semi + 1;
    }
    return out;
}

QString EncodeEntities(const QString &Value)
{
    QString out;
    out.reserve(Value.size());
    QString name;
    for (const QChar c : Value) {
        if (CharToEntity(c, name)) {
            out.append(u'&');
            out.append(name);
            out.append(u';');
        } else {
            out.append(c);
        }
    }
    return out;
}
