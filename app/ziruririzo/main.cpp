#include "ui/shell/baslangic.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The request form and the contact page embed a web view, which shares OpenGL contexts.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication uygulama(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ziruririzo"));
    return zi::ui::ProgramiCalistir(uygulama);
}
