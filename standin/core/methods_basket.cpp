// The basket: lines added, changed, selected and deleted, and the overdue warning.
#include "standin/core/lines.h"
#include "standin/core/service.h"

#include <QDateTime>
#include <QLocale>

namespace standin {
namespace {

QString nowTime()
{
    return QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
}

// Quantities are whole, positive and bounded as the add-to-basket dialog allows;
// prices and rates finite and not negative, rates at most 100.
void checkLine(double miktar, double fiyat, std::initializer_list<double> rates)
{
    if (!(miktar > 0) || miktar > 1e6)
        throw MethodError(QStringLiteral("Geçersiz miktar"));
    if (fiyat < 0 || fiyat > 1e12)
        throw MethodError(QStringLiteral("Geçersiz fiyat"));
    for (double r : rates)
        if (r < 0 || r > 100)
            throw MethodError(QStringLiteral("Geçersiz indirim oranı"));
}

} // namespace

void addBasketMethods(Service &s)
{
    s.add("SepetVer2", 1, [](Service &sv, const Args &a) {
        return Answer{{}, DataPacket{basketTable(sv.db(), a.int32(0))}};
    });

    s.add("SepetEkle2", 14, [](Service &sv, const Args &a) {
        const Caller c = sv.caller(a.object(0));
        const int carino = a.int32(1), stokno = a.int32(2);
        const double miktar = a.dbl(5), kdv = a.dbl(6), fiyat = a.dbl(7), i1 = a.dbl(8);
        const int verenid = a.int32(9), k = a.int32(10);
        const double i2 = a.dbl(11), i3 = a.dbl(12), i4 = a.dbl(13);
        a.str(3);
        a.str(4);
        sv.requireAccount(c, carino);
        checkLine(miktar, fiyat, {i1, i2, i3, i4});
        if (!sv.db().scalar(QStringLiteral("SELECT 1 FROM stok WHERE stokno = ?"), {stokno}).isValid())
            return Answer{{}, std::int32_t{0}};
        sv.db().run(
            QStringLiteral("INSERT INTO sepet(carino, stokno, miktar, fiyat, kdv, ind1, ind2, ind3, ind4, k, "
                           "sec, verenid, tarih, saat) VALUES (?,?,?,?,?,?,?,?,?,?,1,?,?,?)"),
            {carino, stokno, miktar, fiyat, kdv, i1, i2, i3, i4, k, verenid ? verenid : c.sirano, oleToday(),
             nowTime()});
        return Answer{{}, std::int32_t{1}};
    });

    s.add("SepetGuncelle2", 14, [](Service &sv, const Args &a) {
        const Caller c = sv.caller(a.object(0));
        const int carino = a.int32(1);
        a.int32(2);
        a.str(3);
        a.str(4);
        const double miktar = a.dbl(5), kdv = a.dbl(6), fiyat = a.dbl(7), i1 = a.dbl(8);
        a.int32(9);
        const int sirano = a.int32(10);
        const double i2 = a.dbl(11), i3 = a.dbl(12), i4 = a.dbl(13);
        sv.requireAccount(c, carino);
        checkLine(miktar, fiyat, {i1, i2, i3, i4});
        const int changed = sv.db().run(
            QStringLiteral("UPDATE sepet SET miktar = ?, kdv = ?, fiyat = ?, ind1 = ?, ind2 = ?, ind3 = ?, "
                           "ind4 = ? WHERE sirano = ? AND carino = ?"),
            {miktar, kdv, fiyat, i1, i2, i3, i4, sirano, carino});
        return Answer{{}, std::int32_t{changed == 1 ? 1 : 0}};
    });

    s.add("SepetSatirSil", 3, [](Service &sv, const Args &a) {
        const Caller c = sv.caller(a.object(0));
        const int satirno = a.int32(1);
        const QString aciklama = a.str(2);
        const QVariant owner =
            sv.db().scalar(QStringLiteral("SELECT carino FROM sepet WHERE sirano = ?"), {satirno});
        if (!owner.isValid())
            return Answer{{}, std::int32_t{0}};
        sv.requireAccount(c, owner.toInt());
        sv.db().run(QStringLiteral("DELETE FROM sepet WHERE sirano = ?"), {satirno});
        sv.db().run(
            QStringLiteral("INSERT INTO mesaj(tur, baslik, icerik, tarih) VALUES ('sepetsil', ?, ?, ?)"),
            {c.adi, aciklama, oleToday()});
        return Answer{{}, std::int32_t{1}};
    });

    s.add("SepetHepsiniSil", 1, [](Service &sv, const Args &a) {
        const Caller c = sv.caller(a.object(0));
        sv.requireAccount(c, c.carino);
        const int n = sv.db().run(QStringLiteral("DELETE FROM sepet WHERE carino = ?"), {c.carino});
        return Answer{{}, std::int32_t{n}};
    });

    s.add("SepetSecimGuncelle", 2, [](Service &sv, const Args &a) {
        const int sirano = a.int32(0), secim = a.int32(1);
        sv.db().run(QStringLiteral("UPDATE sepet SET sec = ? WHERE sirano = ?"), {secim ? 1 : 0, sirano});
        return Answer{};
    });

    s.add("CariVadeGunGecmismiBul", 1, [](Service &sv, const Args &a) {
        const int carino = a.int32(0);
        // Debit older than the account's term, less everything paid since.
        const auto rows = sv.db().rows(
            QStringLiteral(
                "SELECT COALESCE(SUM(e.borc), 0), COALESCE((SELECT SUM(alacak) FROM ekstre WHERE "
                "carino = ?), 0), c.vade FROM cari c LEFT JOIN ekstre e ON e.carino = c.carino AND "
                "e.tarih < ? - c.vade WHERE c.carino = ?"),
            {carino, oleToday(), carino});
        if (rows.empty() || !rows[0][2].isValid())
            return Answer{{}, QString()};
        const double gecmis = round2(rows[0][0].toDouble() - rows[0][1].toDouble());
        if (gecmis <= 0)
            return Answer{{}, QString()};
        const QString tutar = QLocale(QLocale::Turkish, QLocale::Turkey).toString(gecmis, 'f', 2);
        return Answer{{},
                      QStringLiteral("Vadesi %1 günü geçmiş %2 TL bakiyeniz bulunmaktadır. Lütfen ödemenizi "
                                     "yapınız.")
                          .arg(rows[0][2].toInt())
                          .arg(tutar)};
    });
}

} // namespace standin
