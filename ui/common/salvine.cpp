#include "ui/common/salvine.h"

#include "ui/common/sekmeboyaci.h"

#include <QApplication>
#include <QStyleFactory>

namespace zi::ui {

namespace {
const QColor kBordo(0x8b, 0x1a, 0x2b);
const QColor kZemin(0xf4, 0xf1, 0xec);
const QColor kYazi(0x2b, 0x2f, 0x36);
} // namespace

QPalette SalvinePaleti()
{
    QPalette p;
    p.setColor(QPalette::Window, kZemin);
    p.setColor(QPalette::WindowText, kYazi);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(0xf7, 0xf3, 0xee));
    p.setColor(QPalette::Text, kYazi);
    p.setColor(QPalette::Button, QColor(0xe9, 0xe4, 0xdc));
    p.setColor(QPalette::ButtonText, kYazi);
    p.setColor(QPalette::Highlight, kBordo);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(0xff, 0xfa, 0xe8));
    p.setColor(QPalette::ToolTipText, kYazi);
    p.setColor(QPalette::Link, kBordo);
    p.setColor(QPalette::Light, Qt::white);
    p.setColor(QPalette::Midlight, QColor(0xe2, 0xdc, 0xd2));
    p.setColor(QPalette::Mid, QColor(0xb8, 0xaf, 0xa2));
    p.setColor(QPalette::Dark, QColor(0x8c, 0x84, 0x78));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x9a, 0x94, 0x8c));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x9a, 0x94, 0x8c));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x9a, 0x94, 0x8c));
    return p;
}

QString SalvineStilSayfasi()
{
    // Tab bars are painted by the badge painter; a rule for them here would take the painting away
    // from it, so none is given.
    // A style sheet takes over the fonts of the widgets it styles, so the main window's own font (bold,
    // its tab captions regular) is given here too; but only to the window's own bands and lists. A rule on
    // every widget of the window would also take the ticker's font and the fonts of every dialog the
    // window owns (the order summary lines up in a fixed-pitch font).
    return QStringLiteral(R"(
QFrame#Panel1 QWidget, QFrame#Panel2 QWidget, QFrame#Panel3 QWidget { font: bold 13px "Tahoma"; }
QTabWidget#sPageControl1 > QTabBar { font: 13px "Tahoma"; }
QFrame#Panel1, QFrame#Panel2 { background: #efe9e1; border-bottom: 1px solid #d8cfc3; }
QFrame#Panel3 { background: #ebe4da; border-top: 1px solid #d8cfc3; }
QFrame#Panel5 { background: #273c57; }
QLabel#kullanicilbl, QLabel#cariadilbl, QLabel#saticilbl { color: #8b1a2b; }
QLineEdit { border: 1px solid #b8afa2; border-radius: 3px; padding: 2px 4px; background: white;
            selection-background-color: #8b1a2b; }
QLineEdit:focus { border: 1px solid #8b1a2b; }
QPushButton { border: 1px solid #a99f92; border-radius: 4px; padding: 4px 12px;
              background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fbf8f4, stop:1 #e4ddd2); }
QPushButton:hover { border-color: #8b1a2b; }
QPushButton:pressed { background: #ddd3c6; }
QPushButton:disabled { color: #9a948c; }
QToolButton { border: 1px solid transparent; border-radius: 4px; padding: 2px; }
QToolButton:hover { border-color: #a99f92; background: #f8f4ee; }
QMenu { background: #fbf9f6; border: 1px solid #b8afa2; }
QMenu::item { padding: 5px 24px 5px 20px; }
QMenu::item:selected { background: #8b1a2b; color: white; }
QMenu::separator { height: 1px; background: #d8cfc3; margin: 3px 8px; }
)");
}

QStyle *SalvineStiliOlustur()
{
    return new TTabColorControlStyleHook(QStyleFactory::create(QStringLiteral("Fusion")));
}

void SalvineUygula(QApplication &uygulama)
{
    QApplication::setStyle(SalvineStiliOlustur());
    QApplication::setPalette(SalvinePaleti());
    uygulama.setStyleSheet(SalvineStilSayfasi());
}

} // namespace zi::ui
