#include "ui/common/sekmeboyaci.h"

#include <QPainter>
#include <QStyleOptionTab>
#include <QTabBar>

namespace zi::ui {

TSonuc BaslikAyir(const QString &baslik)
{
    TSonuc s;
    s.baslik = baslik;
    const qsizetype esit = baslik.indexOf(QLatin1Char('='));
    if (esit < 0)
        return s;
    s.baslik = baslik.mid(esit + 1, 100);
    // Every writer puts a whole number there, but the balances badge can carry a fraction: such a count
    // paints no badge rather than failing the paint.
    bool tamam = false;
    const int sayi = QStringView(baslik).left(esit).toInt(&tamam, 10);
    s.sayi = tamam ? sayi : 0;
    return s;
}

TTabColorControlStyleHook::TTabColorControlStyleHook(QStyle *temel)
    : QProxyStyle(temel)
{}

QSize TTabColorControlStyleHook::sizeFromContents(ContentsType type, const QStyleOption *option,
                                                  const QSize &size, const QWidget *widget) const
{
    if (type == CT_TabBarTab && widget) {
        const QVariant sabit = widget->property(SabitBoyutOzelligi);
        if (sabit.isValid())
            return sabit.toSize();
    }
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

void TTabColorControlStyleHook::drawControl(ControlElement element, const QStyleOption *option,
                                            QPainter *painter, const QWidget *widget) const
{
    if (element == CE_TabBarTabLabel) {
        if (const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option)) {
            DrawTab(painter, *tab, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void TTabColorControlStyleHook::DrawTab(QPainter *p, const QStyleOptionTab &tab, const QWidget *widget) const
{
    QRect r = tab.rect;
    if (r.isEmpty())
        return;

    const bool secili = tab.state & State_Selected;
    const bool yan = tab.shape == QTabBar::RoundedWest || tab.shape == QTabBar::TriangularWest ||
                     tab.shape == QTabBar::RoundedEast || tab.shape == QTabBar::TriangularEast;
    const bool alt = tab.shape == QTabBar::RoundedSouth || tab.shape == QTabBar::TriangularSouth;
    const bool sol = tab.shape == QTabBar::RoundedWest || tab.shape == QTabBar::TriangularWest;

    const bool simgeVar = !tab.icon.isNull();
    const QSize simgeBoyu = simgeVar ? tab.iconSize : QSize();
    const int bosluk = simgeVar ? 3 : 0;
    const int kayma = !secili ? 0 : (alt ? 1 : (yan ? 0 : -1));

    p->save();
    // Nothing of a tab, however long its title, paints over its neighbours.
    p->setClipRect(r, Qt::IntersectClip);
    p->setFont(widget ? widget->font() : p->font());
    const TSonuc s = BaslikAyir(tab.text);

    QRect yazi = r;
    if (simgeVar) {
        const QIcon::Mode kip = (tab.state & State_Enabled) ? QIcon::Normal : QIcon::Disabled;
        const QPixmap pm =
            tab.icon.pixmap(simgeBoyu, p->device() ? p->device()->devicePixelRatioF() : 1.0, kip);
        QRect simge;
        if (!yan) {
            simge = QRect(QPoint(r.left() + bosluk, r.top() + (r.height() - simgeBoyu.height()) / 2 + kayma),
                          simgeBoyu);
            yazi.setLeft(simge.right() + 1);
        } else if (sol) {
            simge = QRect(QPoint(r.left() + (r.width() - simgeBoyu.width()) / 2,
                                 r.bottom() - bosluk - simgeBoyu.height() + 1),
                          simgeBoyu);
            yazi.setBottom(simge.top() - 1);
        } else {
            simge =
                QRect(QPoint(r.left() + (r.width() - simgeBoyu.width()) / 2, r.top() + bosluk), simgeBoyu);
            yazi.setTop(simge.bottom() + 1);
        }
        p->drawPixmap(simge, pm);
    }

    yazi.translate(0, kayma);
    p->setPen(tab.palette.color((tab.state & State_Enabled) ? QPalette::Active : QPalette::Disabled,
                                QPalette::WindowText));

    if (yan) {
        // Side tabs: the title turned along the edge, no badge.
        p->translate(yazi.center());
        p->rotate(sol ? -90 : 90);
        const QRect donmus(-yazi.height() / 2, -yazi.width() / 2, yazi.height(), yazi.width());
        p->drawText(donmus, Qt::AlignCenter, s.baslik);
        p->restore();
        return;
    }

    QRect baslik = yazi.adjusted(0, 5, 0, -5);
    p->drawText(baslik, Qt::AlignCenter | Qt::TextWordWrap, s.baslik);
    if (s.sayi > 0) {
        const QRect rozet = baslik.adjusted(2, -3, -2, 3);
        p->setPen(QColor::fromRgb(RozetRengi));
        p->drawText(rozet, Qt::AlignRight | Qt::AlignTop,
                    QLatin1Char('(') + QString::number(s.sayi) + QLatin1Char(')'));
    }
    p->restore();
}

} // namespace zi::ui
