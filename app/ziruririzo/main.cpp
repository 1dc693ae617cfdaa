#include "baslangic.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication uygulama(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ziruririzo"));
    return ProgramiCalistir(uygulama);
}
