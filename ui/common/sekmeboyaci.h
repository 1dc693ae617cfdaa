#pragma once
// The tab badge painter: tab captions of the form count=Title are painted as the title with a small red
// "(count)" in the tab's top right corner. Whoever loads a tab writes the count into its caption.
//
// It is a proxy style, so every QTabBar of the program is painted by it once it is the application's
// style (over the "Salvine" style, salvine.h).
#include <QProxyStyle>
#include <QString>

class QStyleOptionTab;

namespace zi::ui {

// The parsed caption.
struct TSonuc
{
    qint32 sayi = 0; // the badge count; 0 when there is no "=" or the part before it is not a whole number
    QString baslik;  // the title to draw
};

// Only the first "=" separates; the title after it keeps at most 100 characters. A caption without "="
// is the title, whole.
TSonuc BaslikAyir(const QString &baslik);

// The badge text colour: pure red.
inline constexpr QRgb RozetRengi = 0xffff0000;

class TTabColorControlStyleHook final : public QProxyStyle
{
    Q_OBJECT

public:
    // Takes ownership of `temel` (null: the application's default style).
    explicit TTabColorControlStyleHook(QStyle *temel = nullptr);

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;

    // A tab bar with this property (a QSize) gets tabs of exactly that size, whatever their captions.
    static constexpr const char *SabitBoyutOzelligi = "ziSekmeBoyutu";

    // Paints the label part of one tab (icon, title, badge) into `r`: what DrawTab does per tab.
    void DrawTab(QPainter *p, const QStyleOptionTab &tab, const QWidget *widget) const;
};

} // namespace zi::ui
