#include "server/shared/kimlik.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication uygulama(argc, argv);
    const QByteArray id = BilgisayarIdAl().toUtf8();
    std::fputs(id.constData(), stdout);
    std::fputc('\n', stdout);
    return id.isEmpty() ? 1 : 0;
}
