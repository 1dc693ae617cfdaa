// Colour values of the ticker's HTML subset: "#RRGGBB", "#RGB" or a colour
// name (the HTML and CSS names, a few classic extra names and the desktop's
// own colours).

#include "ticker/html/simplehtml.h"

#include <QGuiApplication>
#include <QHash>
#include <QPalette>
#include <QThread>
#include <mutex>
#include <optional>

namespace {

struct NamedColour
{
    const char *name; // lower case
    QRgb rgb;
    int role = -1; // a QPalette::ColorRole for the desktop's colours
    QPalette::ColorGroup group = QPalette::Active;
};

const NamedColour kColours[] = {
    {"aliceblue", 0xF0F8FF},
    {"antiquewhite", 0xFAEBD7},
    {"aqua", 0x00FFFF},
    {"aquamarine", 0x7FFFD4},
    {"azure", 0xF0FFFF},
    {"beige", 0xF5F5DC},
    {"bisque", 0xFFE4C4},
    {"black", 0x000000},
    {"blanchedalmond", 0xFFEBCD},
    {"blue", 0x0000FF},
    {"blueviolet", 0x8A2BE2},
    {"brown", 0xA52A2A},
    {"burlywood", 0xDEB887},
    {"cadetblue", 0x5F9EA0},
    {"chartreuse", 0x7FFF00},
    {"chocolate", 0xD2691E},
    {"coral", 0xFF7F50},
    {"cornflowerblue", 0x6495ED},
    {"cornsilk", 0xFFF8DC},
    {"crimson", 0xDC143C},
    {"cyan", 0x00FFFF},
    {"darkblue", 0x00008B},
    {"darkcyan", 0x008B8B},
    {"darkgoldenrod", 0xB8860B},
    {"darkgray", 0xA9A9A9},
    {"darkgreen", 0x006400},
    {"darkgrey", 0xA9A9A9},
    {"darkkhaki", 0xBDB76B},
    {"darkmagenta", 0x8B008B},
    {"darkolivegreen", 0x556B2F},
    {"darkorange", 0xFF8C00},
    {"darkorchid", 0x9932CC},
    {"darkred", 0x8B0000},
    {"darksalmon", 0xE9967A},
    {"darkseagreen", 0x8FBC8F},
    {"darkslateblue", 0x483D8B},
    {"darkslategray", 0x2F4F4F},
    {"darkslategrey", 0x2F4F4F},
    {"darkturquoise", 0x00CED1},
    {"darkviolet", 0x9400D3},
    {"deeppink", 0xFF1493},
    {"deepskyblue", 0x00BFFF},
    {"dimgray", 0x696969},
    {"dimgrey", 0x696969},
    {"dodgerblue", 0x1E90FF},
    {"firebrick", 0xB22222},
    {"floralwhite", 0xFFFAF0},
    {"forestgreen", 0x228B22},
    {"fuchsia", 0xFF00FF},
    {"gainsboro", 0xDCDCDC},
    {"ghostwhite", 0xF8F8FF},
    {"gold", 0xFFD700},
    {"goldenrod", 0xDAA520},
    {"gray", 0x808080},
    {"grey", 0x808080},
    {"green", 0x008000},
    {"greenyellow", 0xADFF2F},
    {"honeydew", 0xF0FFF0},
    {"hotpink", 0xFF69B4},
    {"indianred", 0xCD5C5C},
    {"indigo", 0x4B0082},
    {"ivory", 0xFFFFF0},
    {"khaki", 0xF0E68C},
    {"lavender", 0xE6E6FA},
    {"lavenderblush", 0xFFF0F5},
    {"lawngreen", 0x7CFC00},
    {"lemonchiffon", 0xFFFACD},
    {"lightblue", 0xADD8E6},
    {"lightcoral", 0xF08080},
    {"lightcyan", 0xE0FFFF},
    {"lightgoldenrodyellow", 0xFAFAD2},
    {"lightgray", 0xD3D3D3},
    {"lightgreen", 0x90EE90},
    {"lightgrey", 0xD3D3D3},
    {"lightpink", 0xFFB6C1},
    {"lightsalmon", 0xFFA07A},
    {"lightseagreen", 0x20B2AA},
    {"lightskyblue", 0x87CEFA},
    {"lightslategray", 0x778899},
    {"lightslategrey", 0x778899},
    {"lightsteelblue", 0xB0C4DE},
    {"lightyellow", 0xFFFFE0},
    {"lime", 0x00FF00},
    {"limegreen", 0x32CD32},
    {"linen", 0xFAF0E6},
    {"magenta", 0xFF00FF},
    {"maroon", 0x800000},
    {"mediumaquamarine", 0x66CDAA},
    {"mediumblue", 0x0000CD},
    {"mediumorchid", 0xBA55D3},
    {"mediumpurple", 0x9370DB},
    {"mediumseagreen", 0x3CB371},
    {"mediumslateblue", 0x7B68EE},
    {"mediumspringgreen", 0x00FA9A},
    {"mediumturquoise", 0x48D1CC},
    {"mediumvioletred", 0xC71585},
    {"midnightblue", 0x191970},
    {"mintcream", 0xF5FFFA},
    {"mistyrose", 0xFFE4E1},
    {"moccasin", 0xFFE4B5},
    {"navajowhite", 0xFFDEAD},
    {"navy", 0x000080},
    {"oldlace", 0xFDF5E6},
    {"olive", 0x808000},
    {"olivedrab", 0x6B8E23},
    {"orange", 0xFFA500},
    {"orangered", 0xFF4500},
    {"orchid", 0xDA70D6},
    {"palegoldenrod", 0xEEE8AA},
    {"palegreen", 0x98FB98},
    {"paleturquoise", 0xAFEEEE},
    {"palevioletred", 0xDB7093},
    {"papayawhip", 0xFFEFD5},
    {"peachpuff", 0xFFDAB9},
    {"peru", 0xCD853F},
    {"pink", 0xFFC0CB},
    {"plum", 0xDDA0DD},
    {"powderblue", 0xB0E0E6},
    {"purple", 0x800080},
    {"red", 0xFF0000},
    {"rosybrown", 0xBC8F8F},
    {"royalblue", 0x4169E1},
    {"saddlebrown", 0x8B4513},
    {"salmon", 0xFA8072},
    {"sandybrown", 0xF4A460},
    {"seagreen", 0x2E8B57},
    {"seashell", 0xFFF5EE},
    {"sienna", 0xA0522D},
    {"silver", 0xC0C0C0},
    {"skyblue", 0xA6CAF0}, // the classic desktop value, not the CSS one
    {"slateblue", 0x6A5ACD},
    {"slategray", 0x708090},
    {"slategrey", 0x708090},
    {"snow", 0xFFFAFA},
    {"springgreen", 0x00FF7F},
    {"steelblue", 0x4682B4},
    {"tan", 0xD2B48C},
    {"teal", 0x008080},
    {"thistle", 0xD8BFD8},
    {"tomato", 0xFF6347},
    {"turquoise", 0x40E0D0},
    {"violet", 0xEE82EE},
    {"wheat", 0xF5DEB3},
    {"white", 0xFFFFFF},
    {"whitesmoke", 0xF5F5F5},
    {"yellow", 0xFFFF00},
    {"yellowgreen", 0x9ACD32},
    {"moneygreen", 0xC0DCC0},
    {"cream", 0xFFFBF0},
    {"medgray", 0xA0A0A4},
    {"ltgray", 0xC0C0C0},
    {"dkgray", 0x808080},
    {"legacyskyblue", 0xA6CAF0},
    // The desktop's colours, as the application palette has them now.
    {"activeborder", 0xB4B4B4, QPalette::Window},
    {"activecaption", 0x99B4D1, QPalette::Highlight},
    {"appworkspace", 0xABABAB, QPalette::Dark},
    {"background", 0x000000, QPalette::Dark},
    {"btnface", 0xF0F0F0, QPalette::Button},
    {"btnhighlight", 0xFFFFFF, QPalette::Light},
    {"btnshadow", 0xA0A0A0, QPalette::Dark},
    {"btntext", 0x000000, QPalette::ButtonText},
    {"captiontext", 0x000000, QPalette::HighlightedText},
    {"gradientactivecaption", 0xB9D1EA, QPalette::Highlight},
    {"gradientinactivecaption", 0xD7E4F2, QPalette::Midlight},
    {"graytext", 0x6D6D6D, QPalette::Text, QPalette::Disabled},
    {"highlight", 0x0078D7, QPalette::Highlight},
    {"highlighttext", 0xFFFFFF, QPalette::HighlightedText},
    {"hotlight", 0x0066CC, QPalette::Link},
    {"inactiveborder", 0xF4F7FC, QPalette::Window},
    {"inactivecaption", 0xBFCDDB, QPalette::Mid},
    {"inactivecaptiontext", 0x000000, QPalette::WindowText, QPalette::Disabled},
    {"infobk", 0xFFFFE1, QPalette::ToolTipBase},
    {"infotext", 0x000000, QPalette::ToolTipText},
    {"menu", 0xF0F0F0, QPalette::Window},
    {"menubar", 0xF0F0F0, QPalette::Window},
    {"menuhighlight", 0x3399FF, QPalette::Highlight},
    {"menutext", 0x000000, QPalette::WindowText},
    {"scrollbar", 0xC8C8C8, QPalette::Midlight},
    {"3ddkshadow", 0x696969, QPalette::Shadow},
    {"3dlight", 0xE3E3E3, QPalette::Midlight},
    {"window", 0xFFFFFF, QPalette::Base},
    {"windowframe", 0x646464, QPalette::Shadow},
    {"windowtext", 0x000000, QPalette::WindowText},
};

const QHash<QString, const NamedColour *> &colourIndex()
{
    static const QHash<QString, const NamedColour *> index = [] {
        QHash<QString, const NamedColour *> h;
        for (const NamedColour &c : kColours)
            h.insert(QString::fromLatin1(c.name), &c);
        return h;
    }();
    return index;
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// The application palette is changed by the GUI thread without any lock, so
// only that thread reads it; others read this copy, which shares nothing
// mutable with it (the copy holds its own reference to the palette data).
struct SystemPalette
{
    std::mutex mutex;
    std::optional<QPalette> palette;
};

SystemPalette &systemPalette()
{
    // Never destroyed: rendering threads may still ask during shutdown.
    static SystemPalette *const system = new SystemPalette;
    return *system;
}

bool onGuiThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return qobject_cast<const QGuiApplication *>(app) && QThread::currentThread() == app->thread();
}

} // namespace

QColor HTMLColorToColor(const QString &Value, const QColor &Default)
{
    if (Value.startsWith(u'#')) {
        int digits[6];
        if (Value.size() == 7) {
            for (int i = 0; i < 6; ++i)
                digits[i] = hexDigit(Value.at(i + 1));
        } else if (Value.size() == 4) {
            for (int i = 0; i < 3; ++i)
                digits[2 * i] = digits[2 * i + 1] = hexDigit(Value.at(i + 1));
        } else {
            return Default;
        }
        for (const int d : digits)
            if (d < 0)
                return Default;
        return QColor(digits[0] * 16 + digits[1], digits[2] * 16 + digits[3], digits[4] * 16 + digits[5]);
    }

    // Names compare without regard to ASCII letter case; anything else in a
    // name (or an empty name) finds nothing.
    QString key;
    key.reserve(Value.size());
    for (const QChar c : Value) {
        const char16_t u = c.unicode();
        if (u >= 0x80)
            return Default;
        key.append(u >= u'A' && u <= u'Z' ? QChar(u + 32) : c);
    }
    if (key == u"none")
        return QColor(Qt::transparent);
    if (key == u"default")
        return Default;
    const auto it = colourIndex().constFind(key);
    if (it == colourIndex().constEnd())
        return Default;
    const NamedColour *c = it.value();
    if (c->role < 0)
        return QColor::fromRgb(c->rgb);
    if (onGuiThread())
        RefreshSystemColours();
    SystemPalette &system = systemPalette();
    std::lock_guard guard(system.mutex);
    if (!system.palette)
        return QColor::fromRgb(c->rgb);
    return system.palette->color(c->group, static_cast<QPalette::ColorRole>(c->role));
}

void RefreshSystemColours()
{
    if (!onGuiThread())
        return;
    QPalette palette = QGuiApplication::palette();
    SystemPalette &system = systemPalette();
    std::lock_guard guard(system.mutex);
    system.palette = std::move(palette);
}
