#pragma once
// An in-process service over a small seeded in-memory database, and short ways
// to call its methods and read what they give back.

#include "standin/core/demoaccounts.h"
#include "standin/core/seed.h"
#include "standin/core/service.h"
#include "tests/support/thrown.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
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

// One seeded database and its service; every bench starts from the same demo data.
class ServiceBench
{
public:
    explicit ServiceBench(int stockCount = 400)
        : db(std::make_unique<standin::Database>(QStringLiteral(":memory:")))
    {
        standin::createSchema(*db);
        standin::seedDemo(*db, {stockCount});
        service = std::make_unique<standin::Service>(*db, standin::ServiceOptions{3, 8088});
    }
    // A bench of its own on a copy of a database seeded once per run: for tables of cases that each
    // change the data, without seeding again for every case.
    static std::unique_ptr<ServiceBench>
    fresh(int stockCount, standin::ServiceOptions options = standin::ServiceOptions{3, 8088})
    {
        static QTemporaryDir dir;
        static int copies = 0;
        const QString seeded = dir.filePath(QStringLiteral("demo-%1.db").arg(stockCount));
        if (!QFile::exists(seeded)) {
            standin::Database seeding(seeded);
            standin::createSchema(seeding);
            standin::seedDemo(seeding, {stockCount});
        }
        const QString copy = dir.filePath(QStringLiteral("copy-%1.db").arg(++copies));
        EXPECT_TRUE(QFile::copy(seeded, copy)) << copy.toStdString();
        return std::unique_ptr<ServiceBench>(
            new ServiceBench(std::make_unique<standin::Database>(copy), options));
    }

    Answer call(const char *method, std::vector<V> args = {})
    {
        return service->call(QString::fromLatin1(method), args);
    }
    // The error text a call fails with, empty when it succeeds.
    QString failure(const char *method, std::vector<V> args = {})
    {
        const auto e = thrown<standin::MethodError>([&] { call(method, std::move(args)); });
        return e ? e->text() : QString();
    }
    // The login record the server hands to this machine, as the client then sends it back.
    V login(const char *machine)
    {
        return V::objectJson(std::get<standin::WireObject>(call("BuyukGetir", {s(machine)}).result).json);
    }
    // The same record after the user has chosen to act for `carino`.
    V loginWithAccount(const char *machine, int carino)
    {
        return withField(login(machine), "FCARINO", carino);
    }
    static V withField(const V &record, const char *field, const QJsonValue &value)
    {
        QJsonObject o = QJsonDocument::fromJson(record.json()).object();
        QJsonObject f = o.value(QLatin1String("fields")).toObject();
        f.insert(QString::fromLatin1(field), value);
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
    // Everything the database holds, every table row by row: equal digests, equal data.
    QByteArray digest()
    {
        QCryptographicHash h(QCryptographicHash::Sha256);
        for (const auto &t : db->rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                                     "ORDER BY name"))) {
            h.addData(t[0].toByteArray());
            for (const auto &row : db->rows(QStringLiteral("SELECT * FROM \"%1\"").arg(t[0].toString()))) {
                for (const QVariant &v : row)
                    h.addData(v.isNull() ? QByteArrayLiteral("\0null") : v.toByteArray().append('\0'));
                h.addData(QByteArrayView("\n"));
            }
        }
        return h.result();
    }

    std::unique_ptr<standin::Database> db;
    std::unique_ptr<standin::Service> service;

private:
    ServiceBench(std::unique_ptr<standin::Database> seeded, standin::ServiceOptions options)
        : db(std::move(seeded))
        , service(std::make_unique<standin::Service>(*db, options))
    {
        db->exec("PRAGMA synchronous=OFF"); // a copy thrown away after the case: no need to reach the disk
    }
};

class ServiceTest : public ::testing::Test, public ServiceBench
{};

} // namespace zi::test
