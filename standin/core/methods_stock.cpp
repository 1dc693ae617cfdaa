// Stock searches and the new and campaign item lists.
#include "standin/core/service.h"

namespace standin {
namespace {

using C = ColType;

const std::vector<Column> &stockColumns()
{
    static const std::vector<Column> cols = {
        {"DURUM", C::Integer},
        {"DEPO2", C::String},
        {"OEM1", C::String},
        {"OEM2", C::String},
        {"OEM3", C::String},
        {"BARKOD", C::String},
        {"ADI", C::String},
        {"OEM4", C::String},
        {"STOK_STOKNO", C::Integer},
        {"FINISHKOD", C::String},
        {"URETICIKODU", C::String},
        {"RESIM", C::Integer},
        {"BARKOD_BARKODNO", C::String},
        {"DIGERADI", C::String},
        {"DPKOD", C::String},
        {"OEMNO", C::String},
        {"BIRIM", C::String},
        {"MARKA", C::String},
        {"MODEL", C::String},
        {"ANAGRUP", C::String},
        {"OZELKOD", C::String},
        {"KALAN", C::Double},
        {"PKOD", C::String},
        {"KDV", C::Double},
        {"ALINANSIPARIS", C::Double},
        {"VERILENSIPARIS", C::Double},
        {"LISTEFIYAT1", C::Double},
        {"KAMPFIYAT", C::Double},
        {"FIYAT", C::Double},
        {"ESKIFIYAT", C::Double},
        {"Y", C::Integer},
        {"K", C::Integer},
        {"INDIRIMYAZI", C::String},
        {"INDIRIM", C::Double},
        {"NETFIYAT", C::Double},
        {"KDVDAHIL", C::Double},
        {"IND1", C::Double},
        {"IND2", C::Double},
        {"IND3", C::Double},
        {"IND4", C::Double},
        {"KOD", C::String},
        {"ALTGRUP", C::String},
        {"DEPARTMAN", C::String},
    };
    return cols;
}

const char *const kStockSelect =
    "SELECT durum, depo2, oem1, oem2, oem3, barkod, adi, oem4, stokno, finishkod, ureticikodu, resim, "
    "CAST(barkodno AS TEXT), digeradi, dpkod, oemno, birim, marka, model, anagrup, ozelkod, kalan, pkod, "
    "kdv, "
    "alinansiparis, verilensiparis, listefiyat, kampfiyat, fiyat, listefiyat, yeni, kampanya, indirimyazi, "
    "indirim, netfiyat, kdvdahil, ind1, ind2, ind3, ind4, kod, altgrup, departman FROM stok ";

QString likeEscape(const QString &word)
{
    QString out;
    for (QChar c : word) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        out += c;
    }
    return QLatin1Char('%') + out + QLatin1Char('%');
}

} // namespace

// Every word of the text must occur in the item's code, barcode, names, OEM
// numbers, brand or model; the result is capped so that an empty text stays cheap.
Table searchStock(Database &db, const QString &text, int limit)
{
    const QStringList words = foldSearch(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString sql = QString::fromLatin1(kStockSelect);
    std::vector<QVariant> params;
    for (qsizetype i = 0; i < words.size() && i < 8; ++i) {
        sql += i == 0 ? QStringLiteral("WHERE ") : QStringLiteral("AND ");
        sql += QStringLiteral("arama LIKE ? ESCAPE '\\' ");
        params.push_back(likeEscape(words[i]));
    }
    sql += QStringLiteral("ORDER BY adi, stokno");
    if (limit > 0)
        sql += QStringLiteral(" LIMIT %1").arg(limit);
    return db.table(stockColumns(), sql, params);
}

void addStockMethods(Service &s)
{
    s.add("StokAraGetir", 2, [](Service &sv, const Args &a) {
        const QString kod = a.str(0);
        const Caller c = sv.caller(a.object(1));
        Q_UNUSED(c);
        return Answer{{}, DataPacket{searchStock(sv.db(), kod, sv.options().searchLimit)}};
    });
    s.add("YenilerVer2", 1, [](Service &sv, const Args &a) {
        a.int32(0);
        return Answer{
            {},
            DataPacket{sv.db().table(stockColumns(), QString::fromLatin1(kStockSelect) +
                                                         QStringLiteral("WHERE yeni = 1 ORDER BY adi"))}};
    });
    s.add("KampanyaliVer2", 2, [](Service &sv, const Args &a) {
        a.int32(0);
        a.int32(1);
        return Answer{
            {},
            DataPacket{sv.db().table(stockColumns(), QString::fromLatin1(kStockSelect) +
                                                         QStringLiteral("WHERE kampanya = 1 ORDER BY adi"))}};
    });
    s.add("StokHareketVer", 2, [](Service &sv, const Args &a) {
        const int carino = a.int32(0);
        const int stokno = a.int32(1);
        const std::vector<Column> cols = {
            {"TARIH", C::Date},           {"TURU", C::String},       {"EVRAKSERI", C::String},
            {"EVRAKSIRA", C::Integer},    {"MIKTAR", C::Double},     {"TLBIRIMFIYAT", C::Double},
            {"TLVERGI", C::Double},       {"TLTUTAR", C::Double},    {"TOPLAMINDIRIM", C::Double},
            {"NETBIRIMFIYAT", C::Double}, {"NETTLTUTAR", C::Double}, {"KDVDAHILBIRIMFIYAT", C::Double},
            {"KDVDAHILTUTAR", C::Double}, {"BARKOD", C::String},     {"INDIRIM1", C::Double},
            {"INDIRIM2", C::Double},      {"INDIRIM3", C::Double},   {"INDIRIM4", C::Double},
            {"INDIRIM5", C::Double},      {"INDIRIM6", C::Double},   {"INDIRIM7", C::Double},
            {"INDIRIM8", C::Double},      {"MASRAF1", C::Double},    {"MASRAF2", C::Double},
            {"TOPLAMMASRAF", C::Double},  {"VADE", C::Double},       {"STOKCARIKOD", C::String},
            {"SATICI", C::String},
        };
        Table t;
        t.columns = cols;
        const auto rows = sv.db().rows(
            QStringLiteral(
                "SELECT f.tarih, f.tipi, f.evrakno, f.idno, l.miktar, l.fiyat, l.ind1, l.ind2, l.kdv, "
                "s.barkod, f.vade, c.carikod, COALESCE(sa.adi, '') FROM fatura_satir l "
                "JOIN fatura f ON f.idno = l.idno JOIN stok s ON s.stokno = l.stokno "
                "JOIN cari c ON c.carino = f.carino LEFT JOIN satici sa ON sa.saticino = c.saticino "
                "WHERE f.carino = ? AND l.stokno = ? ORDER BY f.tarih, f.idno"),
            {carino, stokno});
        for (const auto &r : rows) {
            const double miktar = r[4].toDouble(), fiyat = r[5].toDouble(), kdv = r[8].toDouble();
            const double tutar = round2(miktar * fiyat);
            const double net = discounted(tutar, r[6].toDouble(), r[7].toDouble(), 0, 0);
            const double vergi = round2(net * kdv / 100.0);
            const double netBirim = miktar != 0 ? round2(net / miktar) : 0;
            const QString evrak = r[2].toString();
            t.rows.push_back({r[0],
                              r[1],
                              evrak.left(3),
                              QVariant(r[3].toInt()),
                              miktar,
                              fiyat,
                              vergi,
                              tutar,
                              round2(tutar - net),
                              netBirim,
                              net,
                              round2(netBirim * (1 + kdv / 100.0)),
                              round2(net + vergi),
                              r[9],
                              r[6].toDouble(),
                              r[7].toDouble(),
                              0.0,
                              0.0,
                              0.0,
                              0.0,
                              0.0,
                              0.0,
                              0.0,
                              0.0,
                              0.0,
                              r[10].toDouble(),
                              r[11],
                              r[12]});
        }
        return Answer{{}, DataPacket{std::move(t)}};
    });
}

} // namespace standin
