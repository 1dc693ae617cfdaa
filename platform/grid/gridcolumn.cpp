#include "platform/grid/gridcolumn.h"

namespace zi::grid {

namespace {

bool numeric(const QVariant &v, double *out)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
        *out = v.toDouble();
        return true;
    default:
        return false;
    }
}

} // namespace

const IconEntry *findIconEntry(const QList<IconEntry> &entries, const QVariant &value)
{
    if (value.isNull())
        return nullptr;
    double number = 0;
    const bool isNumber = numeric(value, &number);
    const QString text = isNumber ? QString() : value.toString();
    for (const IconEntry &entry : entries) {
        double key = 0;
        if (numeric(entry.value, &key)) {
            if (isNumber && key == number)
                return &entry;
        } else if (!isNumber && entry.value.toString() == text) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace zi::grid
