#include "standin/core/database.h"

#include <sqlite3.h>

namespace standin {

Database::Database(const QString &path)
{
    const QByteArray p = path.toUtf8();
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(p.constData(), &m_db, flags, nullptr) != SQLITE_OK) {
        const QString text =
            m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("bellek yetersiz");
        sqlite3_close(m_db);
        m_db = nullptr;
        throw MethodError(QStringLiteral("Veritabanı açılamadı: ") + text);
    }
    sqlite3_busy_timeout(m_db, 5000);
    if (path != QLatin1String(":memory:")) {
        exec("PRAGMA journal_mode=WAL");
        exec("PRAGMA synchronous=NORMAL");
    }
    exec("PRAGMA foreign_keys=ON");
}

Database::~Database()
{
    sqlite3_close_v2(m_db);
}

void Database::fail(const char *what) const
{
    throw MethodError(QStringLiteral("Veritabanı hatası (%1): %2")
                          .arg(QString::fromUtf8(what), QString::fromUtf8(sqlite3_errmsg(m_db))));
}

void Database::exec(const char *sql)
{
    char *err = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        const QString text = QString::fromUtf8(err ? err : "?");
        sqlite3_free(err);
        throw MethodError(QStringLiteral("Veritabanı hatası: ") + text);
    }
}

int Database::run(const QString &sql, const std::vector<QVariant> &params)
{
    Statement s(*this, sql);
    s.bind(params);
    while (s.step()) {
    }
    return sqlite3_changes(m_db);
}

std::vector<std::vector<QVariant>> Database::rows(const QString &sql, const std::vector<QVariant> &params)
{
    Statement s(*this, sql);
    s.bind(params);
    std::vector<std::vector<QVariant>> out;
    while (s.step()) {
        std::vector<QVariant> row(static_cast<size_t>(s.columnCount()));
        for (int i = 0; i < s.columnCount(); ++i)
            row[static_cast<size_t>(i)] = s.column(i);
        out.push_back(std::move(row));
    }
    return out;
}

QVariant Database::scalar(const QString &sql, const std::vector<QVariant> &params)
{
    Statement s(*this, sql);
    s.bind(params);
    return s.step() ? s.column(0) : QVariant();
}

qint64 Database::lastInsertId() const
{
    return sqlite3_last_insert_rowid(m_db);
}

QVariant coerce(const QVariant &v, ColType type)
{
    if (!v.isValid() || v.isNull())
        return {};
    switch (type) {
    case ColType::Integer:
        return QVariant(static_cast<qint32>(v.toLongLong()));
    case ColType::Double:
    case ColType::Date:
        return QVariant(v.toDouble());
    case ColType::Boolean:
        return QVariant(v.toLongLong() != 0);
    case ColType::String:
        return QVariant(v.toString());
    }
    return v;
}

Table Database::table(const std::vector<Column> &columns, const QString &sql,
                      const std::vector<QVariant> &params)
{
    Statement s(*this, sql);
    s.bind(params);
    if (s.columnCount() != static_cast<int>(columns.size()))
        throw MethodError(QStringLiteral("Sunucu iç hatası: sütun sayısı uyuşmuyor"));
    Table t;
    t.columns = columns;
    while (s.step()) {
        std::vector<QVariant> row(columns.size());
        for (size_t i = 0; i < columns.size(); ++i)
            row[i] = coerce(s.column(static_cast<int>(i)), columns[i].type);
        t.rows.push_back(std::move(row));
    }
    return t;
}

Database::Statement::Statement(Database &db, const QString &sql)
    : m_db(db)
{
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(db.m_db, text.constData(), static_cast<int>(text.size()), &m_stmt, nullptr) !=
        SQLITE_OK)
        db.fail("prepare");
}

Database::Statement::~Statement()
{
    sqlite3_finalize(m_stmt);
}

void Database::Statement::bind(const std::vector<QVariant> &params)
{
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
    for (size_t i = 0; i < params.size(); ++i) {
        const int idx = static_cast<int>(i) + 1;
        const QVariant &v = params[i];
        int rc = SQLITE_OK;
        if (!v.isValid() || v.isNull()) {
            rc = sqlite3_bind_null(m_stmt, idx);
        } else {
            switch (v.typeId()) {
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
                rc = sqlite3_bind_int64(m_stmt, idx, v.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(m_stmt, idx, v.toDouble());
                break;
            case QMetaType::QByteArray: {
                const QByteArray b = v.toByteArray();
                rc = sqlite3_bind_blob64(m_stmt, idx, b.constData(), static_cast<sqlite3_uint64>(b.size()),
                                         SQLITE_TRANSIENT);
                break;
            }
            default: {
                const QByteArray s = v.toString().toUtf8();
                rc = sqlite3_bind_text64(m_stmt, idx, s.constData(), static_cast<sqlite3_uint64>(s.size()),
                                         SQLITE_TRANSIENT, SQLITE_UTF8);
            }
            }
        }
        if (rc != SQLITE_OK)
            m_db.fail("bind");
    }
}

bool Database::Statement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    m_db.fail("step");
}

int Database::Statement::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}

QVariant Database::Statement::column(int i) const
{
    switch (sqlite3_column_type(m_stmt, i)) {
    case SQLITE_INTEGER:
        return QVariant(static_cast<qlonglong>(sqlite3_column_int64(m_stmt, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_stmt, i));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, i)),
                                          sqlite3_column_bytes(m_stmt, i)));
    case SQLITE_BLOB: {
        const void *p = sqlite3_column_blob(m_stmt, i);
        return QVariant(QByteArray(static_cast<const char *>(p), sqlite3_column_bytes(m_stmt, i)));
    }
    default:
        return {};
    }
}

void Database::Statement::reset()
{
    sqlite3_reset(m_stmt);
}

Database::Transaction::Transaction(Database &db)
    : m_db(db)
{
    m_db.exec("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction()
{
    if (!m_done) {
        try {
            m_db.exec("ROLLBACK");
        } catch (...) {
        }
    }
}

void Database::Transaction::commit()
{
    m_db.exec("COMMIT");
    m_done = true;
}

} // namespace standin
