#include "tests/day/gun.h"

#include <QDir>
#include <sqlite3.h>

namespace zi::gun {

Gun::Gun(QString kullanici, QString klasor, zi::test::StandinProcess &standin)
    : Kosu(std::move(kullanici))
    , m_klasor(std::move(klasor))
    , m_standin(standin)
{}

QString Gun::veritabani() const
{
    return QDir(m_klasor).filePath(QStringLiteral("standin.db"));
}

std::optional<QVariant> Gun::sorgu(const QString &sql) const
{
    sqlite3 *db = nullptr;
    std::optional<QVariant> sonuc;
    if (sqlite3_open_v2(veritabani().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 5000);
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW) {
            switch (sqlite3_column_type(st, 0)) {
            case SQLITE_INTEGER:
                sonuc = QVariant(qint64(sqlite3_column_int64(st, 0)));
                break;
            case SQLITE_FLOAT:
                sonuc = QVariant(sqlite3_column_double(st, 0));
                break;
            case SQLITE_NULL:
                sonuc = QVariant();
                break;
            default:
                sonuc =
                    QVariant(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0))));
            }
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return sonuc;
}

qint64 Gun::sayi(const QString &sql) const
{
    const std::optional<QVariant> v = sorgu(sql);
    return v ? v->toLongLong() : -1;
}

} // namespace zi::gun
