#pragma once
// An in-process service over a small seeded in-memory database, and short ways
// to call its methods and read what they give back.

#include "standin/core/demoaccounts.h"
#include "standin/core/seed.h"
#include "standin/core/service.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <memory>

namespace zi::test {

using standin::Answer;
using standin::Table;
using V = zi::rpc::Value;

inline V s(const char *text)
{
    return V::string(QString::fromUtf8(text));
}
inline V i(std::int64_t v)
{
    return V::integer(v);
}
inline V d(double v)
{
    return V::number(v);
}

class ServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db = std::make_unique<standin::Database>(QStringLiteral(":memory:"));
        standin::createSchema(*db);
        standin::seedDemo(*db, {400});
        service = std::make_unique<standin::Service>(*db, standin::ServiceOptions{3, 8088});
    }

    Answer call(const char *method, std::vector<V> args = {})
    {
        return service->call(QString::fromLatin1(method), args);
    }
    // The error text a call fails with, empty when it succeeds.
    QString failure(const char *method, std::vector<V> args = {})
    {
        try {
            call(method, std::move(args));
        } catch (const standin::MethodError &e) {
            return e.text();
        }
        return {};
    }
    // The login record the server hands to this machine, as the client then sends it back.
    V login(const char *machine)
    {
        return V::objectJson(std::get<standin::WireObject>(call("BuyukGetir", {s(machine)}).result).json);
    }
    V loginWithAccount(const char *machine, int carino)
    {
        QJsonObject o = QJsonDocument::fromJson(login(machine).json()).object();
        QJsonObject f = o.value(QLatin1String("fields")).toObject();
        f.insert(QStringLiteral("FCARINO"), carino);
        o.insert(QStringLiteral("fields"), f);
        return V::objectJson(QJsonDocument(o).toJson(QJsonDocument::Compact));
    }
    static const Table &table(const Answer &a)
    {
        if (const auto *r = std::get_if<standin::Reader>(&a.result))
            return r->table;
        return std::get<standin::DataPacket>(a.result).table;
    }
    static QVariant cell(const Table &t, size_t row, const char *column)
    {
        const int c = t.indexOf(QString::fromLatin1(column));
        EXPECT_GE(c, 0) << column;
        return c < 0 || row >= t.rows.size() ? QVariant() : t.rows[row][static_cast<size_t>(c)];
    }
    static QJsonObject fields(const Answer &a)
    {
        const QJsonObject o = QJsonDocument::fromJson(std::get<standin::WireObject>(a.result).json).object();
        return o.value(QLatin1String("fields")).toObject();
    }

    std::unique_ptr<standin::Database> db;
    std::unique_ptr<standin::Service> service;
};

} // namespace zi::test
