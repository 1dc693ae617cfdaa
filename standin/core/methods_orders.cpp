// Orders: delivery and cargo choices, sending the selected basket lines,
// previous orders, their details and the open order balances.
#include "standin/core/lines.h"
#include "standin/core/service.h"
#include "standin/core/wireout.h"

#include <QTime>

namespace standin {
namespace {

using C = ColType;

// The account of an order line that still has an open balance; -1 for none. A closed line (its balance
// deleted, or delivered) is no longer changed: the change is refused with 0.
int openLineOwner(Database &db, int sirano)
{
    const QVariant v = db.scalar(QStringLiteral("SELECT p.carino FROM siparis_satir l JOIN siparis p ON "
                                                "p.idno = l.idno WHERE l.sirano = ? AND l.kalan > 0"),
                                 {sirano});
    return v.isValid() ? v.toInt() : -1;
}

// The three balance changes share their inputs: k, stokno, sepetsirano,
// siparissirano, Adet, Bakiye, barkod; the line is found by its number.
struct BalanceArgs
{
    Caller caller;
    int line = 0;
    double adet = 0, bakiye = 0;
};

BalanceArgs balanceArgs(Service &sv, const Args &a)
{
    BalanceArgs b;
    b.caller = sv.caller(a.object(0));
    a.int32(1);
    b.line = a.int32(2);
    const int other = a.int32(3);
    b.adet = a.dbl(4);
    b.bakiye = a.dbl(5);
    a.str(6);
    if (b.line == 0)
        b.line = other;
    return b;
}

} // namespace

void addOrderMethods(Service &s)
{
    s.add("TeslimVer", 0, [](Service &sv, const Args &) {
        return Answer{{},
                      Reader{sv.db().table({{"ID", C::Integer}, {"ADI", C::String}},
                                           QStringLiteral("SELECT id, adi FROM teslim ORDER BY id"))}};
    });
    s.add("KargoVer", 0, [](Service &sv, const Args &) {
        return Answer{{},
                      Reader{sv.db().table({{"ID", C::Integer}, {"ADI", C::String}},
                                           QStringLiteral("SELECT id, adi FROM kargotur ORDER BY id"))}};
    });
    s.add("KargolarVer", 1, [](Service &sv, const Args &a) {
        return Answer{{},
                      Reader{sv.db().table({{"SIRANO", C::Integer}, {"ADI", C::String}, {"UYARI", C::String}},
                                           QStringLiteral("SELECT sirano, adi, uyari FROM kargofirma WHERE "
                                                          "tur = ? ORDER BY sirano"),
                                           {a.int32(0)})}};
    });

    s.add("SiparisKaydet", 7, [](Service &sv, const Args &a) {
        const Caller c = sv.caller(a.object(0));
        const int carino = a.int32(1), teslim = a.int32(2), kargo = a.int32(3);
        const QString aciklama = a.str(4);
        const int verenid = a.int32(5), firma = a.int32(6);
        sv.requireAccount(c, carino);
        Database &db = sv.db();
        // An order needs selected lines and choices the server knows; otherwise nothing is stored.
        const int selected =
            db.scalar(QStringLiteral("SELECT COUNT(*) FROM sepet WHERE carino = ? AND sec = 1"), {carino})
                .toInt();
        if (selected == 0 ||
            !db.scalar(QStringLiteral("SELECT 1 FROM teslim WHERE id = ?"), {teslim}).isValid() ||
            !db.scalar(QStringLiteral("SELECT 1 FROM kargotur WHERE id = ?"), {kargo}).isValid())
            return Answer{{}, false};
        Database::Transaction tx(db);
        db.run(QStringLiteral(
                   "INSERT INTO siparis(carino, tarih, saat, teslimid, kargoturid, kargoid, aciklama, "
                   "bizimmesaj, saticinotu, verenid, durum) VALUES (?,?,?,?,?,?,?,'','',?,0)"),
               {carino, oleToday(), QTime::currentTime().toString(QStringLiteral("HH:mm:ss")), teslim, kargo,
                firma, aciklama, verenid ? verenid : c.sirano});
        const qint64 idno = db.lastInsertId();
        db.run(QStringLiteral(
                   "INSERT INTO siparis_satir(idno, stokno, miktar, teslimedilen, kalan, fiyat, ilkfiyat, "
                   "kdv, ind1, ind2, ind3, ind4, verenid) SELECT ?, stokno, miktar, 0, miktar, fiyat, "
                   "fiyat, kdv, ind1, ind2, ind3, ind4, verenid FROM sepet WHERE carino = ? AND sec = 1 "
                   "ORDER BY sirano"),
               {idno, carino});
        db.run(QStringLiteral("DELETE FROM sepet WHERE carino = ? AND sec = 1"), {carino});
        tx.commit();
        return Answer{{}, true};
    });

    s.add("OncekiSiparisler", 1, [](Service &sv, const Args &a) {
        const std::vector<Column> cols = {
            {"IDNO", C::Integer},      {"TARIH", C::Date},         {"KARGO", C::String},
            {"TESLIM", C::String},     {"VEREN", C::String},       {"VERGI", C::Double},
            {"NETTUTAR", C::Double},   {"TUTAR", C::Double},       {"DURUM", C::String},
            {"KARGOADI", C::String},   {"VERENINNOTU", C::String}, {"ALANNOTU", C::String},
            {"CARINO", C::Integer},    {"KUR", C::String},         {"KURTL", C::Double},
            {"VERENIDNO", C::Integer}, {"CARIKOD", C::String},     {"CARIADI", C::String},
        };
        const int carino = a.int32(0);
        const Table lines = orderLineTable(sv.db(), QStringLiteral("WHERE p.carino = ?"), {carino});
        const int idnoCol = lines.indexOf(QStringLiteral("IDNO")),
                  netCol = lines.indexOf(QStringLiteral("NETTUTAR")),
                  vergiCol = lines.indexOf(QStringLiteral("VERGITUTARI")),
                  tutarCol = lines.indexOf(QStringLiteral("TUTAR"));
        QHash<int, std::array<double, 3>> sums;
        for (const auto &r : lines.rows) {
            auto &sum = sums[r[static_cast<size_t>(idnoCol)].toInt()];
            sum[0] = round2(sum[0] + r[static_cast<size_t>(vergiCol)].toDouble());
            sum[1] = round2(sum[1] + r[static_cast<size_t>(netCol)].toDouble());
            sum[2] = round2(sum[2] + r[static_cast<size_t>(tutarCol)].toDouble());
        }
        Table t;
        t.columns = cols;
        const auto rows = sv.db().rows(
            QStringLiteral(
                "SELECT p.idno, p.tarih, COALESCE(kt.adi, ''), COALESCE(te.adi, ''), COALESCE(k.adi, ''), "
                "p.durum, COALESCE(kf.adi, ''), p.aciklama, p.bizimmesaj, p.carino, p.verenid, c.carikod, "
                "c.cariadi FROM siparis p JOIN cari c ON c.carino = p.carino "
                "LEFT JOIN kargotur kt ON kt.id = p.kargoturid LEFT JOIN teslim te ON te.id = p.teslimid "
                "LEFT JOIN kargofirma kf ON kf.sirano = p.kargoid LEFT JOIN kullanici k ON "
                "k.sirano = p.verenid WHERE p.carino = ? ORDER BY p.idno DESC"),
            {carino});
        for (const auto &r : rows) {
            const auto sum = sums.value(r[0].toInt());
            const int durum = std::clamp(r[5].toInt(), 0, 5);
            t.rows.push_back({r[0], r[1], r[2], r[3], r[4], sum[0], sum[1], sum[2],
                              QString::fromUtf8(kOrderStates[durum]), r[6], r[7], r[8], r[9],
                              QStringLiteral("TL"), 1.0, r[10], r[11], r[12]});
        }
        return Answer{{}, Reader{std::move(t)}};
    });

    s.add("SiparisAyrintisi2", 2, [](Service &sv, const Args &a) {
        const int carino = a.int32(0), idno = a.int32(1);
        return Answer{{},
                      Reader{orderLineTable(sv.db(), QStringLiteral("WHERE p.carino = ? AND p.idno = ?"),
                                            {carino, idno})}};
    });

    s.add("SiparisAytintisiDip", 2, [](Service &sv, const Args &a) {
        a.int32(0);
        const int idno = a.int32(1);
        const auto rows = sv.db().rows(
            QStringLiteral(
                "SELECT p.aciklama, p.durum, COALESCE(k.adi, ''), COALESCE(kf.adi, ''), p.bizimmesaj, "
                "COALESCE(te.adi, ''), COALESCE(kt.adi, ''), p.saticinotu FROM siparis p "
                "LEFT JOIN kullanici k ON k.sirano = p.verenid LEFT JOIN kargofirma kf ON "
                "kf.sirano = p.kargoid LEFT JOIN teslim te ON te.id = p.teslimid "
                "LEFT JOIN kargotur kt ON kt.id = p.kargoturid WHERE p.idno = ?"),
            {idno});
        if (rows.empty())
            return Answer{{}, WireObject{}};
        const auto &r = rows.front();
        WireWriter w("baglantiu.TSiparisDipAyrinti");
        w.str("FSizinMesaj", r[0].toString())
            .str("FDurumu", QString::fromUtf8(kOrderStates[std::clamp(r[1].toInt(), 0, 5)]))
            .str("FVeren", r[2].toString())
            .str("FKargo", r[3].toString())
            .str("FBizimMesaj", r[4].toString())
            .str("FTeslimCinsi", r[5].toString())
            .str("FKargoCinsi", r[6].toString())
            .str("FSaticiNotu", r[7].toString());
        return Answer{{}, WireObject{w.finish()}};
    });

    s.add("TumSiparislerVer", 2, [](Service &sv, const Args &a) {
        const int carino = a.int32(0), stokno = a.int32(1);
        if (stokno == 0)
            return Answer{{},
                          Reader{orderLineTable(sv.db(), QStringLiteral("WHERE p.carino = ?"), {carino})}};
        return Answer{{},
                      Reader{orderLineTable(sv.db(), QStringLiteral("WHERE p.carino = ? AND l.stokno = ?"),
                                            {carino, stokno})}};
    });

    s.add("BakiyelerVer2", 1, [](Service &sv, const Args &a) {
        return Answer{{},
                      Reader{orderLineTable(sv.db(), QStringLiteral("WHERE p.carino = ? AND l.kalan > 0"),
                                            {a.int32(0)})}};
    });

    s.add("BakiyeDuzenle", 7, [](Service &sv, const Args &a) {
        const BalanceArgs b = balanceArgs(sv, a);
        const int owner = openLineOwner(sv.db(), b.line);
        if (owner < 0)
            return Answer{{}, std::int32_t{0}};
        sv.requireAccount(b.caller, owner);
        sv.db().run(QStringLiteral("UPDATE siparis_satir SET kalan = 0 WHERE sirano = ?"), {b.line});
        return Answer{{}, std::int32_t{1}};
    });

    s.add("BakiyeDegistir", 7, [](Service &sv, const Args &a) {
        const BalanceArgs b = balanceArgs(sv, a);
        if (!(b.bakiye > 0) || b.bakiye > 1e6)
            throw MethodError(QStringLiteral("Geçersiz bakiye miktarı"));
        const int owner = openLineOwner(sv.db(), b.line);
        if (owner < 0)
            return Answer{{}, std::int32_t{0}};
        sv.requireAccount(b.caller, owner);
        // The ordered quantity follows: what was delivered plus the new open balance.
        sv.db().run(
            QStringLiteral("UPDATE siparis_satir SET kalan = ?, miktar = teslimedilen + ? WHERE sirano = ?"),
            {b.bakiye, b.bakiye, b.line});
        return Answer{{}, std::int32_t{1}};
    });

    s.add("BakiyeFiyatDegistir", 9, [](Service &sv, const Args &a) {
        const BalanceArgs b = balanceArgs(sv, a);
        const double fiyat = a.dbl(7), ind = a.dbl(8);
        if (fiyat < 0 || fiyat > 1e12 || ind < 0 || ind > 100)
            throw MethodError(QStringLiteral("Geçersiz fiyat veya indirim oranı"));
        if (b.caller.tip != 2)
            throw MethodError(QStringLiteral("Fiyat değiştirme yetkiniz yok"));
        const int owner = openLineOwner(sv.db(), b.line);
        if (owner < 0)
            return Answer{{}, std::int32_t{0}};
        sv.requireAccount(b.caller, owner);
        sv.db().run(QStringLiteral("UPDATE siparis_satir SET fiyat = ?, ind1 = ? WHERE sirano = ?"),
                    {fiyat, ind, b.line});
        return Answer{{}, std::int32_t{1}};
    });
}

} // namespace standin
