#include "standin/core/lines.h"

#include "standin/core/service.h"

namespace standin {
namespace {

using C = ColType;

struct Amounts
{
    double tutar, net, indirim, vergi, netBirim;
};

Amounts amounts(double miktar, double fiyat, double kdv, double i1, double i2, double i3, double i4)
{
    Amounts a{};
    a.tutar = round2(miktar * fiyat);
    a.net = discounted(a.tutar, i1, i2, i3, i4);
    a.indirim = round2(a.tutar - a.net);
    a.vergi = round2(a.net * kdv / 100.0);
    a.netBirim = miktar != 0 ? round2(a.net / miktar) : 0;
    return a;
}

// The columns both tables share, in the order the basket grid knows them.
const std::vector<Column> &commonColumns()
{
    static const std::vector<Column> cols = {
        {"SEC", C::Integer},          {"VERILISTARIHI", C::Date},   {"BARKOD", C::String},
        {"FINISHKOD", C::String},     {"OEMNO", C::String},         {"STOKADI", C::String},
        {"MIKTAR", C::Double},        {"BIRIMFIYAT", C::Double},    {"TUTAR", C::Double},
        {"INDIRIMYAZI", C::String},   {"NETBIRIMFIYAT", C::Double}, {"KDV", C::Double},
        {"VERGITUTARI", C::Double},   {"NETTUTAR", C::Double},      {"VEREN", C::String},
        {"DURUM", C::Integer},        {"SIRANO", C::Integer},       {"SIPARISNO", C::Integer},
        {"CARINO", C::Integer},       {"TARIH", C::Date},           {"AKTAR", C::Integer},
        {"STOKNO", C::Integer},       {"INDIRIMORANI1", C::Double}, {"INDIRIMORANI2", C::Double},
        {"INDIRIMORANI3", C::Double}, {"INDIRIMTUTAR", C::Double},  {"KUR", C::String},
        {"KURTL", C::Double},         {"VERENIDNO", C::Integer},    {"SAAT", C::String},
        {"TESLIMID", C::Integer},     {"KARGOID", C::Integer},      {"ACIKLAMA", C::String},
        {"IDNO", C::Integer},         {"VERENSIRANO", C::Integer},  {"CARIKOD", C::String},
        {"CARIADI", C::String},       {"OEM1", C::String},          {"OEM2", C::String},
        {"OEM3", C::String},          {"OEM4", C::String},          {"STOK_STOKNO", C::Integer},
        {"URETICIKODU", C::String},   {"DIGERADI", C::String},      {"DPKOD", C::String},
        {"MARKA", C::String},         {"MODEL", C::String},         {"ANAGRUP", C::String},
        {"OZELKOD", C::String},       {"PKOD", C::String},          {"KALAN", C::Double},
        {"INDIRIMORANI4", C::Double},
    };
    return cols;
}

// Stock and account columns selected after the line's own values, same order in both queries.
const char *const kStockPart =
    "s.barkod, s.finishkod, s.oemno, s.adi, s.durum, s.oem1, s.oem2, s.oem3, s.oem4, s.ureticikodu, "
    "s.digeradi, s.dpkod, s.marka, s.model, s.anagrup, s.ozelkod, s.pkod, c.carikod, c.cariadi, "
    "COALESCE(k.adi, ''), s.kalan, s.alinansiparis, s.verilensiparis";

} // namespace

Table basketTable(Database &db, int carino)
{
    Table t;
    t.columns = commonColumns();
    const auto rows = db.rows(
        QStringLiteral(
            "SELECT b.sec, b.tarih, b.miktar, b.fiyat, b.kdv, b.ind1, b.ind2, b.ind3, b.ind4, b.sirano, "
            "b.carino, b.stokno, b.verenid, b.saat, ") +
            QString::fromLatin1(kStockPart) +
            QStringLiteral(
                " FROM sepet b JOIN stok s ON s.stokno = b.stokno JOIN cari c ON c.carino = b.carino "
                "LEFT JOIN kullanici k ON k.sirano = b.verenid WHERE b.carino = ? ORDER BY b.sirano"),
        {carino});
    for (const auto &r : rows) {
        const double miktar = r[2].toDouble(), fiyat = r[3].toDouble(), kdv = r[4].toDouble();
        const double i1 = r[5].toDouble(), i2 = r[6].toDouble(), i3 = r[7].toDouble(), i4 = r[8].toDouble();
        const Amounts a = amounts(miktar, fiyat, kdv, i1, i2, i3, i4);
        // r[14..] is the stock part
        t.rows.push_back({QVariant(r[0].toInt()),
                          r[1].toDouble(),
                          r[14],
                          r[15],
                          r[16],
                          r[17],
                          miktar,
                          fiyat,
                          a.tutar,
                          discountText(i1, i2, i3, i4),
                          a.netBirim,
                          kdv,
                          a.vergi,
                          a.net,
                          r[33],
                          QVariant(r[18].toInt()),
                          QVariant(r[9].toInt()),
                          QVariant(0),
                          QVariant(r[10].toInt()),
                          r[1].toDouble(),
                          QVariant(0),
                          QVariant(r[11].toInt()),
                          i1,
                          i2,
                          i3,
                          a.indirim,
                          QStringLiteral("TL"),
                          1.0,
                          QVariant(r[12].toInt()),
                          r[13],
                          QVariant(0),
                          QVariant(0),
                          QString(),
                          QVariant(0),
                          QVariant(r[12].toInt()),
                          r[31],
                          r[32],
                          r[19],
                          r[20],
                          r[21],
                          r[22],
                          QVariant(r[11].toInt()),
                          r[23],
                          r[24],
                          r[25],
                          r[26],
                          r[27],
                          r[28],
                          r[29],
                          r[30],
                          r[34].toDouble(),
                          i4});
    }
    return t;
}

Table orderLineTable(Database &db, const QString &where, const std::vector<QVariant> &params)
{
    Table t;
    t.columns = commonColumns();
    t.columns.insert(t.columns.end(), {{"TESLIMEDILEN", C::Double},
                                       {"ILKFIYAT", C::Double},
                                       {"ELDEKI", C::Double},
                                       {"ALINANSIPARIS", C::Double},
                                       {"VERILENSIPARIS", C::Double},
                                       {"TESLIM", C::String},
                                       {"KARGO", C::String},
                                       {"STOKHAR_NO", C::Integer}});
    const auto rows = db.rows(
        QStringLiteral("SELECT p.tarih, l.miktar, l.fiyat, l.kdv, l.ind1, l.ind2, l.ind3, l.ind4, l.sirano, "
                       "p.carino, l.stokno, l.verenid, p.saat, ") +
            QString::fromLatin1(kStockPart) +
            QStringLiteral(
                ", p.idno, p.teslimid, p.kargoid, p.aciklama, l.teslimedilen, l.kalan, l.ilkfiyat, "
                "COALESCE(te.adi, ''), COALESCE(kt.adi, '') "
                "FROM siparis_satir l JOIN siparis p ON p.idno = l.idno "
                "JOIN stok s ON s.stokno = l.stokno JOIN cari c ON c.carino = p.carino "
                "LEFT JOIN kullanici k ON k.sirano = l.verenid LEFT JOIN teslim te ON te.id = p.teslimid "
                "LEFT JOIN kargotur kt ON kt.id = p.kargoturid ") +
            where + QStringLiteral(" ORDER BY p.idno, l.sirano"),
        params);
    for (const auto &r : rows) {
        const double miktar = r[1].toDouble(), fiyat = r[2].toDouble(), kdv = r[3].toDouble();
        const double i1 = r[4].toDouble(), i2 = r[5].toDouble(), i3 = r[6].toDouble(), i4 = r[7].toDouble();
        const Amounts a = amounts(miktar, fiyat, kdv, i1, i2, i3, i4);
        const int idno = r[36].toInt();
        // r[13..35] is the stock part
        t.rows.push_back({QVariant(0),
                          r[0].toDouble(),
                          r[13],
                          r[14],
                          r[15],
                          r[16],
                          miktar,
                          fiyat,
                          a.tutar,
                          discountText(i1, i2, i3, i4),
                          a.netBirim,
                          kdv,
                          a.vergi,
                          a.net,
                          r[32],
                          QVariant(r[17].toInt()),
                          QVariant(r[8].toInt()),
                          QVariant(idno),
                          QVariant(r[9].toInt()),
                          r[0].toDouble(),
                          QVariant(0),
                          QVariant(r[10].toInt()),
                          i1,
                          i2,
                          i3,
                          a.indirim,
                          QStringLiteral("TL"),
                          1.0,
                          QVariant(r[11].toInt()),
                          r[12],
                          QVariant(r[37].toInt()),
                          QVariant(r[38].toInt()),
                          r[39],
                          QVariant(idno),
                          QVariant(r[11].toInt()),
                          r[30],
                          r[31],
                          r[18],
                          r[19],
                          r[20],
                          r[21],
                          QVariant(r[10].toInt()),
                          r[22],
                          r[23],
                          r[24],
                          r[25],
                          r[26],
                          r[27],
                          r[28],
                          r[29],
                          r[41].toDouble(),
                          i4,
                          r[40].toDouble(),
                          r[42].toDouble(),
                          r[33].toDouble(),
                          r[34].toDouble(),
                          r[35].toDouble(),
                          r[43],
                          r[44],
                          QVariant(r[8].toInt())});
    }
    return t;
}

} // namespace standin
