#pragma once
// A thin, serialised wrapper over one SQLite connection. Every method of the
// server runs inside one lock, so a call sees and leaves a consistent state.

#include "standin/core/value.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <mutex>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace standin {

class Database
{
public:
    // Opens (and creates) the file, or a private in-memory database for ":memory:".
    // Throws MethodError with SQLite's text on failure.
    explicit Database(const QString &path);
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    std::unique_lock<std::recursive_mutex> lock() { return std::unique_lock(m_mutex); }

    void exec(const char *sql);
    // Runs one statement with positional parameters; returns the changed row count.
    int run(const QString &sql, const std::vector<QVariant> &params = {});
    std::vector<std::vector<QVariant>> rows(const QString &sql, const std::vector<QVariant> &params = {});
    QVariant scalar(const QString &sql, const std::vector<QVariant> &params = {});
    qint64 lastInsertId() const;
    // A table whose columns take the given names and types from the select's columns, in order.
    Table table(const std::vector<Column> &columns, const QString &sql,
                const std::vector<QVariant> &params = {});

    // Keeps statements prepared for repeated use (seeding, hot queries).
    class Statement
    {
    public:
        Statement(Database &db, const QString &sql);
        ~Statement();
        Statement(const Statement &) = delete;
        Statement &operator=(const Statement &) = delete;
        void bind(const std::vector<QVariant> &params);
        bool step(); // true while a row is there
        QVariant column(int i) const;
        int columnCount() const;
        void reset();

    private:
        Database &m_db;
        sqlite3_stmt *m_stmt = nullptr;
    };

    class Transaction
    {
    public:
        explicit Transaction(Database &db);
        ~Transaction();
        void commit();

    private:
        Database &m_db;
        bool m_done = false;
    };

private:
    [[noreturn]] void fail(const char *what) const;
    sqlite3 *m_db = nullptr;
    std::recursive_mutex m_mutex;
};

// Turns a loosely typed SQLite value into the column's declared type.
QVariant coerce(const QVariant &v, ColType type);

} // namespace standin
