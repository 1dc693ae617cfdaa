#pragma once
// Test failures print Qt's texts as texts, and JSON values (the stand-in's request log) as compact JSON.
// GoogleTest finds PrintTo by argument-dependent lookup, so it stands in the namespace of QString, the
// global one.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(const QJsonArray &a, std::ostream *os)
{
    *os << QJsonDocument(a).toJson(QJsonDocument::Compact).toStdString();
}

inline void PrintTo(const QJsonValue &v, std::ostream *os)
{
    const std::string dizi = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact).toStdString();
    *os << dizi.substr(1, dizi.size() - 2);
}
