#include "server/shared/klasor.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString BelgelerKlasoruAl()
{
    QString yol = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    while (yol.size() > 1 && yol.endsWith(QLatin1Char('/')))
        yol.chop(1);
    return yol;
}

QString VeriKlasoruAl()
{
    // The remembered-login file lives here; on Linux that is the user's configuration folder.
    QString taban = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    while (taban.endsWith(QLatin1Char('/')))
        taban.chop(1);
    const QString yol = taban + QLatin1String("/ziruririzo");
    if (taban.isEmpty()) // never make folders at the file-system root
        return yol;
    if (!QFileInfo(yol).isDir()) // follows links, so a link to a folder counts as there
        QDir().mkpath(yol);
    return yol;
}
