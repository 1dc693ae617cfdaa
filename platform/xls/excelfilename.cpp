#include "platform/xls/xlswriter.h"

QString excelFileName(const QString &chosen)
{
    const qsizetype nameStart = chosen.lastIndexOf(u'/') + 1;
    if (nameStart >= chosen.size())
        return {};
    // A leading dot marks a hidden file here, not an extension.
    const qsizetype dot = chosen.lastIndexOf(u'.');
    const QString base = dot > nameStart ? chosen.left(dot) : chosen;
    return base + QStringLiteral(".xls");
}
