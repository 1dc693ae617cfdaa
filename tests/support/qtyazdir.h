#pragma once
// Test failures print Qt's texts as texts. GoogleTest finds PrintTo by argument-dependent lookup, so it
// stands in the namespace of QString, the global one.
#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
