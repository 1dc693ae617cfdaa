#pragma once
// What the stand-in received, read by a test: the arguments a screen sent, where the server ignores or
// tolerates an argument and so what it holds afterwards cannot show a wrong one.
//
//     zi::test::IstekGunlugu gunluk;
//     zi::test::StandinOturumu o(gunluk.ile({QStringLiteral("--demo")})); // the stand-in writes the log
//     gunluk.isaretle();                                                  // earlier calls are not read
//     ... the screen acts ...
//     const QList<QJsonArray> c = gunluk.cagrilar(u"SepetGuncelle2");    // each call's arguments, in order
//     EXPECT_EQ(c.at(0).at(2).toInt(), 0);
//
// The stand-in writes a call's line before it answers it (`--request-log`, docs/standin.md), so once a
// screen has its answer its call is in the log.
#include "tests/support/qtyazdir.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace zi::test {

class IstekGunlugu
{
public:
    IstekGunlugu()
        : m_yol(m_klasor.filePath(QStringLiteral("istekler.jsonl")))
    {}
    IstekGunlugu(const IstekGunlugu &) = delete;
    IstekGunlugu &operator=(const IstekGunlugu &) = delete;

    // The stand-in's arguments with the log's.
    QStringList ile(QStringList argumanlar) const
    {
        argumanlar << QStringLiteral("--request-log") << m_yol;
        return argumanlar;
    }

    // From here on: what was logged so far is not read.
    void isaretle() { m_bas = QFile(m_yol).size(); }

    // The arguments of each call of `uye` since the mark, in order.
    QList<QJsonArray> cagrilar(QStringView uye) const
    {
        QList<QJsonArray> l;
        for (const QJsonObject &s : satirlar()) {
            if (s.value(QStringLiteral("method")).toString() == uye)
                l << s.value(QStringLiteral("args")).toArray();
        }
        return l;
    }

    // The members called since the mark, in order.
    QStringList uyeler() const
    {
        QStringList l;
        for (const QJsonObject &s : satirlar())
            l << s.value(QStringLiteral("method")).toString();
        return l;
    }

private:
    QList<QJsonObject> satirlar() const
    {
        QFile f(m_yol);
        QList<QJsonObject> l;
        if (!f.open(QIODevice::ReadOnly) || !f.seek(m_bas))
            return l;
        for (const QByteArray &satir : f.readAll().split('\n')) {
            // A line still being written has no end yet, and does not parse.
            const QJsonDocument d = QJsonDocument::fromJson(satir);
            if (d.isObject())
                l << d.object();
        }
        return l;
    }

    QTemporaryDir m_klasor;
    QString m_yol;
    qint64 m_bas = 0;
};

} // namespace zi::test
