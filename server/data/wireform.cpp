#include "wireform.h"

QByteArray Marshal(const WireObject &)
{
    throw WireError(QStringLiteral("not yet"));
}

QByteArray Marshal(const WireObject *object)
{
    return object ? Marshal(*object) : QByteArrayLiteral("null");
}

std::unique_ptr<WireObject> Unmarshal(std::string_view)
{
    throw WireError(QStringLiteral("not yet"));
}

QByteArray wireDoubleText(double)
{
    return {};
}
