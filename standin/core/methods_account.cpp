// Login, account selection, statements and their documents, reports and requests.
#include "standin/core/lines.h"
#include "standin/core/media.h"
#include "standin/core/service.h"
#include "standin/core/wireout.h"

#include <QDate>
#include <QLocale>
#include <cmath>

namespace standin {
namespace {

using C = ColType;

QString visibleFilter(const Caller &c, std::vector<QVariant> &params)
{
    if (c.tip == 2)
        return QStringLiteral("1 = 1");
    if (c.tip == 1) {
        params.push_back(c.saticino);
        return QStringLiteral("c.saticino = ?");
    }
    params.push_back(c.sirano);
    return QStringLiteral("c.carino = (SELECT carino FROM kullanici WHERE sirano = ?)");
}

Table accountTable(Database &db, const QString &filter, const std::vector<QVariant> &params)
{
    static const std::vector<Column> cols = {
        {"CARINO", C::Integer},
        {"CARIKOD", C::String},
        {"CARIADI", C::String},
        {"SATICISI", C::String},
        {"TLBAKIYE", C::Double},
        {"DURUM", C::String},
        {"OZELKOD", C::String},
        {"KOD1", C::String},
        {"KOD2", C::String},
        {"KOD3", C::String},
        {"KOD4", C::String},
        {"KOD5", C::String},
        {"TEL1", C::String},
        {"TEL2", C::String},
        {"ILCE", C::String},
        {"IL", C::String},
        {"GSM", C::String},
        {"SEPET", C::Integer},
        {"YETKILI", C::String},
        {"INDIRIM", C::Double},
        {"VADE", C::Integer},
        {"VADEKONTROLGUN", C::Integer},
        {"VADEKONTROLAY", C::Integer},
        {"VERGIDAIRESI", C::String},
        {"VERGINO", C::String},
        {"ADRES1", C::String},
        {"ADRES2", C::String},
        {"ANAGRUP", C::String},
        {"ALTGRUP", C::String},
        {"FAX1", C::String},
        {"FAX2", C::String},
        {"EMAIL", C::String},
        {"ALINDI", C::Integer},
        {"ONAYLANDI", C::Integer},
        {"GORULDU", C::Integer},
        {"HAZIRLANDI", C::Integer},
        {"PARCALIHAZIRLANDI", C::Integer},
    };
    const QString inner = QStringLiteral(
        "SELECT c.carino, c.carikod, c.cariadi, COALESCE(sa.adi, '') AS saticisi, "
        "ROUND(COALESCE((SELECT SUM(borc - alacak) FROM ekstre e WHERE e.carino = c.carino), 0), 2) AS bak, "
        "c.ozelkod, c.kod1, c.kod2, c.kod3, c.kod4, c.kod5, c.tel1, c.tel2, c.ilce, c.il, c.gsm, "
        "(SELECT COUNT(*) FROM sepet b WHERE b.carino = c.carino) AS sepet, c.yetkili, c.indirim, c.vade, "
        "c.vadekontrolgun, c.vadekontrolay, c.vergidairesi, c.vergino, c.adres1, c.adres2, c.anagrup, "
        "c.altgrup, "
        "c.fax1, c.fax2, c.email, "
        "(SELECT COUNT(*) FROM siparis p WHERE p.carino = c.carino AND p.durum = 0) AS d0, "
        "(SELECT COUNT(*) FROM siparis p WHERE p.carino = c.carino AND p.durum = 1) AS d1, "
        "(SELECT COUNT(*) FROM siparis p WHERE p.carino = c.carino AND p.durum = 2) AS d2, "
        "(SELECT COUNT(*) FROM siparis p WHERE p.carino = c.carino AND p.durum = 4) AS d4, "
        "(SELECT COUNT(*) FROM siparis p WHERE p.carino = c.carino AND p.durum = 3) AS d3 "
        "FROM cari c LEFT JOIN satici sa ON sa.saticino = c.saticino WHERE ");
    const QString sql =
        QStringLiteral(
            "SELECT carino, carikod, cariadi, saticisi, bak, CASE WHEN bak > 0 THEN 'B' WHEN bak < 0 "
            "THEN 'A' ELSE '' END, ozelkod, kod1, kod2, kod3, kod4, kod5, tel1, tel2, ilce, il, gsm, "
            "sepet, yetkili, indirim, vade, vadekontrolgun, vadekontrolay, vergidairesi, vergino, "
            "adres1, adres2, anagrup, altgrup, fax1, fax2, email, d0, d1, d2, d4, d3 FROM (") +
        inner + filter + QStringLiteral(") ORDER BY cariadi");
    return db.table(cols, sql, params);
}

WireObject loginRecord(Service &sv, const QString &machine)
{
    const auto rows = sv.db().rows(
        QStringLiteral(
            "SELECT COALESCE(sa.mail, ''), k.sirano, c.cariadi, k.sifre, k.saticino, k.carino, k.aktif, "
            "k.mail, k.adi, COALESCE(sa.telefon, ''), c.carikod, COALESCE(sa.adi, ''), k.musteritipi, "
            "COALESCE(k.version, ?) FROM makine m JOIN kullanici k ON k.sirano = m.kullanici "
            "JOIN cari c ON c.carino = k.carino LEFT JOIN satici sa ON sa.saticino = k.saticino "
            "WHERE m.bilgisayarid = ?"),
        {sv.options().clientVersion, machine});
    WireWriter w("baglantiu.TSonucBilgisi");
    if (rows.empty()) {
        // An unknown machine still gets a record: the client opens the request form on FVarmi false.
        w.str("FBILGISAYARID", machine).str("FSaticiMail", {}).integer("FSirano", 0).str("FCariAdi", {});
        w.str("FSIFRE", {}).integer("FSaticiNo", 0).integer("FCARINO", 0).integer("FAKTIF", 0);
        w.str("FKullanicimail", {}).str("FADI", {}).str("FSaticiTelefon", {}).str("Fcarikod", {});
        w.boolean("FVarmi", false).str("FSaticiAdi", {}).str("FBilgiSayarAdi", {}).str("FDisip", {});
        w.str("FIcip", {}).str("FBilgisayarKullanici", {}).integer("FMusteriTipi", 1);
        w.integer("FVersion", sv.options().clientVersion);
        return WireObject{w.finish()};
    }
    const auto &r = rows.front();
    w.str("FBILGISAYARID", machine).str("FSaticiMail", r[0].toString()).integer("FSirano", r[1].toInt());
    w.str("FCariAdi", r[2].toString()).str("FSIFRE", r[3].toString()).integer("FSaticiNo", r[4].toInt());
    w.integer("FCARINO", r[5].toInt()).integer("FAKTIF", r[6].toInt()).str("FKullanicimail", r[7].toString());
    w.str("FADI", r[8].toString()).str("FSaticiTelefon", r[9].toString()).str("Fcarikod", r[10].toString());
    w.boolean("FVarmi", true).str("FSaticiAdi", r[11].toString()).str("FBilgiSayarAdi", {}).str("FDisip", {});
    w.str("FIcip", {}).str("FBilgisayarKullanici", {}).integer("FMusteriTipi", r[12].toInt());
    w.integer("FVersion", r[13].toInt());
    return WireObject{w.finish()};
}

WireObject accountCard(Service &sv, int carino, const QString &machine)
{
    const auto rows = sv.db().rows(
        QStringLiteral(
            "SELECT c.il, c.fax1, COALESCE(sa.mail, ''), COALESCE(sa.adi, ''), c.cariadi, c.email, "
            "c.vergidairesi, c.yetkili, c.altgrup, c.tel2, COALESCE(k.sifre, ''), c.gsm, c.tel1, c.adres2, "
            "COALESCE((SELECT SUM(borc) FROM ekstre e WHERE e.carino = c.carino), 0), "
            "COALESCE((SELECT SUM(alacak) FROM ekstre e WHERE e.carino = c.carino), 0), c.adres1, c.ulke, "
            "c.anagrup, c.carino, c.vergino, COALESCE(k.mail, ''), c.ozelkod, COALESCE(k.adi, ''), "
            "COALESCE(sa.telefon, ''), c.carikod, c.fax2, c.ilce FROM cari c "
            "LEFT JOIN satici sa ON sa.saticino = c.saticino "
            "LEFT JOIN kullanici k ON k.sirano = (SELECT MIN(sirano) FROM kullanici WHERE carino = "
            "c.carino AND musteritipi IN (3, 4)) WHERE c.carino = ?"),
        {carino});
    if (rows.empty())
        return {};
    const auto &r = rows.front();
    const double borc = round2(r[14].toDouble()), alacak = round2(r[15].toDouble());
    WireWriter w("mobilstokunit.TMobilCariBilgisi");
    w.str("FBILGISAYARID", machine).str("FSEHIR", r[0].toString()).str("FFAX1", r[1].toString());
    w.str("FSATICIMAIL", r[2].toString()).str("FSATICIADI", r[3].toString()).str("FCARIADI", r[4].toString());
    w.str("FEMAIL", r[5].toString()).str("FVERGIDAIRESI", r[6].toString()).str("FYETKILI", r[7].toString());
    w.str("FAltGrup", r[8].toString()).str("FTEL2", r[9].toString()).str("FSIFRE", r[10].toString());
    w.str("FGSM", r[11].toString()).str("FTEL1", r[12].toString()).str("FADRES2", r[13].toString());
    w.number("FTLBORC", borc).number("FTLALACAK", alacak).str("FADRES1", r[16].toString());
    w.str("FULKE", r[17].toString()).str("FAnaGrup", r[18].toString()).integer("FCARINO", r[19].toInt());
    w.number("FTLBAKIYE", round2(borc - alacak))
        .str("FVERGINO", r[20].toString())
        .str("FMAIL", r[21].toString());
    w.str("FOzelKod", r[22].toString()).str("FKULLANICIADI", r[23].toString());
    w.str("FSATICITELEFON", r[24].toString())
        .str("FCARIKOD", r[25].toString())
        .str("FFAX2", r[26].toString());
    w.str("FILCE", r[27].toString());
    return WireObject{w.finish()};
}

void checkDate(double d)
{
    if (!std::isfinite(d) || d < -657434 || d > 2958465) // the platform's date range
        throw MethodError(QStringLiteral("Geçersiz tarih"));
}

QString dateText(double ole)
{
    return QDate(1899, 12, 30)
        .addDays(static_cast<qint64>(std::floor(ole)))
        .toString(QStringLiteral("dd.MM.yyyy"));
}

QString money(double v)
{
    return QLocale(QLocale::Turkish, QLocale::Turkey).toString(v, 'f', 2);
}

} // namespace

void addAccountMethods(Service &s)
{
    s.add("BuyukGetir", 1, [](Service &sv, const Args &a) { return Answer{{}, loginRecord(sv, a.str(0))}; });

    s.add("CariAra", 2, [](Service &sv, const Args &a) {
        const Caller c = sv.caller(a.object(0));
        const QStringList words = foldSearch(a.str(1)).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        std::vector<QVariant> params;
        QString filter = visibleFilter(c, params);
        for (qsizetype i = 0; i < words.size() && i < 8; ++i) {
            filter += QStringLiteral(" AND instr(c.arama, ?) > 0");
            params.push_back(words[i]);
        }
        return Answer{{}, Reader{accountTable(sv.db(), filter, params)}};
    });

    s.add("CariSepetVer", 2, [](Service &sv, const Args &a) {
        const Caller c = sv.caller(a.object(0));
        const int n = a.int32(1);
        static const int states[] = {0, 0, 1, 2, 3, 4, 5}; // list codes 2..7 to order states
        if (n < 1 || n > 7)
            throw MethodError(QStringLiteral("Geçersiz liste kodu: %1").arg(n));
        std::vector<QVariant> params;
        QString filter = visibleFilter(c, params);
        if (n == 1) {
            filter += QStringLiteral(" AND EXISTS (SELECT 1 FROM sepet b WHERE b.carino = c.carino)");
        } else {
            filter += QStringLiteral(
                " AND EXISTS (SELECT 1 FROM siparis p WHERE p.carino = c.carino AND p.durum = ?)");
            params.push_back(states[n - 1]);
        }
        return Answer{{}, Reader{accountTable(sv.db(), filter, params)}};
    });

    s.add("SepetSayisi", 1, [](Service &sv, const Args &a) {
        const Caller c = sv.caller(a.object(0));
        std::vector<QVariant> params;
        const QString filter = visibleFilter(c, params);
        const int n =
            sv.db()
                .scalar(QStringLiteral("SELECT COUNT(*) FROM cari c WHERE ") + filter +
                            QStringLiteral(" AND EXISTS (SELECT 1 FROM sepet b WHERE b.carino = c.carino)"),
                        params)
                .toInt();
        return Answer{{}, std::int32_t{n}};
    });

    s.add("TusSonuclariVer", 1, [](Service &sv, const Args &a) {
        const Caller c = sv.caller(a.object(0));
        std::vector<QVariant> params;
        const QString filter = visibleFilter(c, params);
        int counts[6] = {};
        for (const auto &r :
             sv.db().rows(QStringLiteral("SELECT p.durum, COUNT(*) FROM siparis p JOIN cari c ON "
                                         "c.carino = p.carino WHERE ") +
                              filter + QStringLiteral(" GROUP BY p.durum"),
                          params)) {
            const int d = r[0].toInt();
            if (d >= 0 && d < 6)
                counts[d] = r[1].toInt();
        }
        WireWriter w("baglantiu.TTusSonuclari");
        w.integer("FAlindi", counts[0])
            .integer("FOnaylandi", counts[1])
            .integer("FParcaliHazirlandi", counts[3]);
        w.integer("FSevkEdildi", counts[5]).integer("FHazirlandi", counts[4]).integer("FGoruldu", counts[2]);
        return Answer{{}, WireObject{w.finish()}};
    });

    s.add("CariEkstreVer", 1, [](Service &sv, const Args &a) {
        return Answer{
            {},
            Reader{sv.db().table(
                {{"CARINO", C::Integer},
                 {"TARIH", C::Date},
                 {"TURADI", C::String},
                 {"EVRAK", C::String},
                 {"BORC", C::Double},
                 {"ALACAK", C::Double},
                 {"KUR", C::String},
                 {"BAKIYE", C::Double},
                 {"D", C::String},
                 {"IDNO", C::Integer},
                 {"ACIKLAMA", C::String}},
                QStringLiteral("SELECT carino, tarih, turadi, evrak, borc, alacak, kur, 0.0, ' ', idno, "
                               "aciklama FROM ekstre WHERE carino = ? ORDER BY tarih, id"),
                {a.int32(0)})}};
    });

    s.add("FaturaGetir", 2, [](Service &sv, const Args &a) {
        const int carino = a.int32(0), idno = a.int32(1);
        static const std::vector<Column> cols = {
            {"OEMNO", C::String},
            {"STOKADI", C::String},
            {"FINISHKOD", C::String},
            {"MARKA", C::String},
            {"MODEL", C::String},
            {"ANAGRUP", C::String},
            {"BIRIM", C::String},
            {"STOKHAR_MIKTAR", C::Double},
            {"STOKHAR_TLBIRIMFIYATI", C::Double},
            {"STOKHAR_TLTUTAR", C::Double},
            {"STOKHAR_INDIRIM1", C::Double},
            {"STOKHAR_INDIRIM2", C::Double},
            {"KDV", C::Double},
            {"STOKHAR_TOPLAMINDIRIM", C::Double},
            {"STOKHAR_TOPLAMMASRAF", C::Double},
            {"STOKHAR_NETTLBIRIMFIYATI", C::Double},
            {"STOKHAR_NETTLTUTAR", C::Double},
            {"OZELKOD", C::String},
            {"BARKOD", C::String},
            {"STOKHAR_HAREKETTARIHI", C::Date},
            {"STOKHAR_HAREKETTIPI2", C::String},
            {"EVRAKNO", C::String},
            {"STOKHAR_TLVERGI", C::Double},
            {"IRSALIYEEVRAKNO", C::String},
            {"STOKHAR_IRSTARIHI", C::Date},
            {"SATIRACIKLMASI", C::String},
            {"STOKHAR_SAAT", C::String},
            {"STOKHAR_VADE", C::Double},
            {"SIPARISEVRAKNO", C::String},
            {"SIPARISTARIHI", C::Date},
            {"IRSALIYETIP2", C::String},
            {"STOKHAR_INDIRIM3", C::Double},
            {"STOKHAR_INDIRIM4", C::Double},
            {"STOKHAR_KURTL", C::Double},
            {"STOKCARIKOD", C::String},
            {"STOKHAR_CARINO", C::Integer},
            {"KUR_KURSIMGE", C::String},
            {"SATICIADI", C::String},
            {"URETICIKODU", C::String},
            {"DPKOD", C::String},
            {"PKOD", C::String},
            {"IDNO", C::Integer},
            {"STOKHAR_INDIRIM5", C::Double},
            {"STOKHAR_INDIRIM6", C::Double},
            {"STOKHAR_INDIRIM7", C::Double},
            {"STOKHAR_INDIRIM8", C::Double},
            {"STOKHAR_DOVIZBIRIMFIYATI", C::Double},
            {"STOKHAR_DOVIZVERGI", C::Double},
            {"STOKHAR_DOVIZTUTAR", C::Double},
            {"STOKHAR_PARTI", C::String},
            {"STOKHAR_BEDEN", C::String},
            {"STOKHAR_RENK", C::String},
            {"STOKHAR_MASRAF1", C::Double},
            {"STOKHAR_MASRAF2", C::Double},
            {"STOKHAR_DOVIZTOPLAMINDIRIM", C::Double},
            {"STOKHAR_DOVIZTOPLAMMASRAF", C::Double},
            {"STOKHAR_NETDOVIZBIRIMFIYATI", C::Double},
            {"STOKHAR_NETDOVIZTUTAR", C::Double},
            {"SIPARISTIPI", C::String},
            {"IRSALIYETIPINO", C::Integer},
            {"SUBE_NO", C::Integer},
            {"ENADI", C::String},
            {"BELGENO", C::String},
        };
        Table t;
        t.columns = cols;
        const auto rows = sv.db().rows(
            QStringLiteral(
                "SELECT s.oemno, s.adi, s.finishkod, s.marka, s.model, s.anagrup, s.birim, l.miktar, "
                "l.fiyat, l.ind1, l.ind2, l.kdv, s.ozelkod, s.barkod, f.tarih, f.tipi, f.evrakno, f.vade, "
                "c.carikod, f.carino, COALESCE(sa.adi, ''), s.ureticikodu, s.dpkod, s.pkod, f.idno "
                "FROM fatura_satir l JOIN fatura f ON f.idno = l.idno JOIN stok s ON s.stokno = l.stokno "
                "JOIN cari c ON c.carino = f.carino LEFT JOIN satici sa ON sa.saticino = f.saticino "
                "WHERE f.carino = ? AND f.idno = ? ORDER BY l.id"),
            {carino, idno});
        for (const auto &r : rows) {
            const double miktar = r[7].toDouble(), fiyat = r[8].toDouble(), kdv = r[11].toDouble();
            const double tutar = round2(miktar * fiyat);
            const double net = discounted(tutar, r[9].toDouble(), r[10].toDouble(), 0, 0);
            const QString evrak = r[16].toString();
            t.rows.push_back(
                {r[0], r[1], r[2], r[3], r[4], r[5], r[6], miktar, fiyat, tutar, r[9], r[10], kdv,
                 round2(tutar - net), 0.0, miktar != 0 ? round2(net / miktar) : 0.0, net, r[12], r[13], r[14],
                 r[15], evrak, round2(net * kdv / 100.0), QString(QStringLiteral("IRS") + evrak.mid(3)),
                 r[14], QString(), QStringLiteral("10:00:00"), r[17], QString(), QVariant(), QString(), 0.0,
                 0.0, 1.0, r[18], r[19], QStringLiteral("TL"), r[20], r[21], r[22], r[23], r[24],
                 // Discounts beyond the second, foreign currency, lot and branch: unused here.
                 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, QString(), QString(), QString(), 0.0, 0.0, 0.0, 0.0, 0.0,
                 0.0, QStringLiteral("Alınan Sipariş"), QVariant(1), QVariant(1), QString(), evrak});
        }
        return Answer{{}, Reader{std::move(t)}};
    });

    s.add("FaturaAltGetir", 1, [](Service &sv, const Args &a) {
        const auto rows = sv.db().rows(
            QStringLiteral(
                "SELECT miktar, fiyat, ind1, ind2, kdv FROM fatura_satir WHERE idno = ? ORDER BY id"),
            {a.int32(0)});
        Table t;
        t.columns = {{"TOPLAM", C::Double},
                     {"TOPLAMINDIRIM", C::Double},
                     {"MATRAH", C::Double},
                     {"KDVTUTAR", C::Double},
                     {"KDVDAHIL", C::Double}};
        if (!rows.empty()) {
            double toplam = 0, matrah = 0, kdv = 0;
            for (const auto &r : rows) {
                const double tutar = round2(r[0].toDouble() * r[1].toDouble());
                const double net = discounted(tutar, r[2].toDouble(), r[3].toDouble(), 0, 0);
                toplam = round2(toplam + tutar);
                matrah = round2(matrah + net);
                kdv = round2(kdv + round2(net * r[4].toDouble() / 100.0));
            }
            t.rows.push_back({toplam, round2(toplam - matrah), matrah, kdv, round2(matrah + kdv)});
        }
        return Answer{{}, Reader{std::move(t)}};
    });

    s.add("Tahsilat", 1, [](Service &sv, const Args &a) {
        return Answer{
            {},
            Reader{sv.db().table(
                {{"Tarih", C::Date},
                 {"Türü", C::String},
                 {"Cins", C::String},
                 {"Vade", C::Date},
                 {"Tutar", C::Double},
                 {"Açıklama", C::String},
                 {"EvrakNo", C::String},
                 {"Ref", C::String},
                 {"Saat", C::String},
                 {"Kur", C::String},
                 {"KurTL", C::Double},
                 {"Döviz Tutar", C::Double}},
                QStringLiteral("SELECT tarih, turu, cins, vade, tutar, aciklama, evrakno, ref, saat, "
                               "'TL', 1.0, tutar FROM tahsilat WHERE idno = ?"),
                {a.int32(0)})}};
    });

    s.add("SanalposSiranoVer", 1, [](Service &sv, const Args &a) {
        const QVariant v =
            sv.db().scalar(QStringLiteral("SELECT sanalpos FROM tahsilat WHERE idno = ?"), {a.int32(0)});
        return Answer{{}, std::int32_t{v.isValid() ? v.toInt() : 0}};
    });

    s.add("SAnalPosPdfVer", 1, [](Service &sv, const Args &a) {
        const QByteArray pdf =
            sv.db()
                .scalar(QStringLiteral("SELECT pdf FROM sanalpos WHERE sirano = ?"), {a.int32(0)})
                .toByteArray();
        return Answer{{std::int64_t{pdf.size()}}, Stream{pdf}};
    });

    s.add("RaporGetir", 7, [](Service &sv, const Args &a) {
        const int raporno = a.int32(0);
        a.int32(1);
        a.int32(2);
        const int carino = a.int32(3);
        const QString satici = a.str(4);
        const double t1 = a.dbl(5), t2 = a.dbl(6);
        checkDate(t1);
        checkDate(t2);
        QStringList lines;
        QString title;
        if (carino > 0) {
            const QString name =
                sv.db()
                    .scalar(QStringLiteral("SELECT carikod || ' ' || cariadi FROM cari WHERE carino = ?"),
                            {carino})
                    .toString();
            title = (raporno == 7 ? QStringLiteral("Cari Alış Satış Tablosu: ")
                                  : QStringLiteral("Cari Özeti: ")) +
                    name;
            // The summary (one date) lists everything up to that day; the table (two dates)
            // lists its range and carries what lies before it over as one line.
            const bool summary = raporno != 7;
            const double from = summary ? -1e9 : std::floor(t1), to = std::floor(t2) + 1;
            lines << (summary ? QStringLiteral("Tarih: %1").arg(dateText(t2))
                              : QStringLiteral("Tarih aralığı: %1 - %2").arg(dateText(t1), dateText(t2)));
            double bakiye = 0;
            bool carried = summary;
            for (const auto &r :
                 sv.db().rows(QStringLiteral("SELECT tarih, turadi, evrak, borc, alacak FROM ekstre "
                                             "WHERE carino = ? AND tarih < ? ORDER BY tarih, id"),
                              {carino, to})) {
                if (!carried && r[0].toDouble() >= from) {
                    lines << QStringLiteral("Devreden bakiye  %1").arg(money(bakiye));
                    carried = true;
                }
                bakiye += r[3].toDouble() - r[4].toDouble();
                if (r[0].toDouble() < from)
                    continue;
                lines << QStringLiteral("%1  %2  %3  Borç %4  Alacak %5  Bakiye %6")
                             .arg(dateText(r[0].toDouble()), r[1].toString(), r[2].toString(),
                                  money(r[3].toDouble()), money(r[4].toDouble()), money(bakiye));
            }
            if (!carried)
                lines << QStringLiteral("Devreden bakiye  %1").arg(money(bakiye));
        } else {
            // A manager sends "." for every account, a sales rep his own user name.
            title = QStringLiteral("Cari Toplu Alacak Vadeleri");
            lines << QStringLiteral("Tarih: %1  Satıcı: %2").arg(dateText(t1), satici);
            for (const auto &r : sv.db().rows(
                     QStringLiteral(
                         "SELECT c.carikod, c.cariadi, COALESCE(SUM(e.borc - e.alacak), 0) FROM cari c "
                         "LEFT JOIN satici sa ON sa.saticino = c.saticino LEFT JOIN ekstre e ON "
                         "e.carino = c.carino WHERE ? = '.' OR sa.adi = ? OR c.saticino = (SELECT saticino "
                         "FROM kullanici WHERE adi = ? AND musteritipi = 1) GROUP BY c.carino ORDER BY "
                         "c.cariadi"),
                     {satici, satici, satici}))
                lines << QStringLiteral("%1  %2  %3 TL")
                             .arg(r[0].toString(), r[1].toString(), money(r[2].toDouble()));
        }
        const QByteArray pdf = media::pdf(title, lines);
        return Answer{{std::int64_t{pdf.size()}}, Stream{pdf}};
    });

    s.add("RaporAlinanSiparisler", 3, [](Service &sv, const Args &a) {
        const Caller c = sv.caller(a.object(0));
        const double t1 = a.dbl(1), t2 = a.dbl(2);
        checkDate(t1);
        checkDate(t2);
        std::vector<QVariant> params;
        const QString filter = visibleFilter(c, params);
        params.push_back(std::floor(t1));
        params.push_back(std::floor(t2) + 1);
        const Table lines =
            orderLineTable(sv.db(),
                           QStringLiteral("WHERE p.carino IN (SELECT c.carino FROM cari c WHERE ") + filter +
                               QStringLiteral(") AND p.tarih >= ? AND p.tarih < ?"),
                           params);
        QHash<int, std::array<double, 3>> sums;
        const auto col = [&](const char *n) {
            return static_cast<size_t>(lines.indexOf(QString::fromLatin1(n)));
        };
        for (const auto &r : lines.rows) {
            auto &sum = sums[r[col("IDNO")].toInt()];
            sum[0] = round2(sum[0] + r[col("VERGITUTARI")].toDouble());
            sum[1] = round2(sum[1] + r[col("NETTUTAR")].toDouble());
            sum[2] = round2(sum[2] + r[col("TUTAR")].toDouble());
        }
        Table t;
        t.columns = {{"SATICIADI", C::String},  {"IDNO", C::Double},     {"CARINO", C::Integer},
                     {"TARIH", C::Date},        {"KUR", C::String},      {"KURTL", C::Double},
                     {"VERENIDNO", C::Integer}, {"KARGO", C::String},    {"TESLIM", C::String},
                     {"VEREN", C::String},      {"CARIKOD", C::String},  {"CARIADI", C::String},
                     {"DURUM", C::String},      {"KARGOADI", C::String}, {"VERGI", C::Double},
                     {"NETTUTAR", C::Double},   {"TUTAR", C::Double}};
        params.clear();
        const QString filter2 = visibleFilter(c, params);
        params.push_back(std::floor(t1));
        params.push_back(std::floor(t2) + 1);
        for (const auto &r : sv.db().rows(
                 QStringLiteral(
                     "SELECT COALESCE(sa.adi, ''), p.idno, p.carino, p.tarih, p.verenid, COALESCE(kt.adi, "
                     "''), COALESCE(te.adi, ''), COALESCE(k.adi, ''), c.carikod, c.cariadi, p.durum, "
                     "COALESCE(kf.adi, '') FROM siparis p JOIN cari c ON c.carino = p.carino "
                     "LEFT JOIN satici sa ON sa.saticino = c.saticino LEFT JOIN kargotur kt ON "
                     "kt.id = p.kargoturid LEFT JOIN teslim te ON te.id = p.teslimid LEFT JOIN kullanici k "
                     "ON k.sirano = p.verenid LEFT JOIN kargofirma kf ON kf.sirano = p.kargoid WHERE ") +
                     filter2 + QStringLiteral(" AND p.tarih >= ? AND p.tarih < ? ORDER BY p.tarih, p.idno"),
                 params)) {
            const auto sum = sums.value(r[1].toInt());
            t.rows.push_back({r[0], r[1].toDouble(), r[2], r[3], QStringLiteral("TL"), 1.0, r[4], r[5], r[6],
                              r[7], r[8], r[9],
                              QString::fromUtf8(kOrderStates[std::clamp(r[10].toInt(), 0, 5)]), r[11], sum[0],
                              sum[1], sum[2]});
        }
        return Answer{{}, Reader{std::move(t)}};
    });

    s.add("RaporEnCokSatilanStoklar", 3, [](Service &sv, const Args &a) {
        const Caller c = sv.caller(a.object(0));
        const double t1 = a.dbl(1), t2 = a.dbl(2);
        checkDate(t1);
        checkDate(t2);
        std::vector<QVariant> params;
        const QString filter = visibleFilter(c, params);
        params.push_back(std::floor(t1));
        params.push_back(std::floor(t2) + 1);
        const Table lines =
            orderLineTable(sv.db(),
                           QStringLiteral("WHERE p.carino IN (SELECT c.carino FROM cari c WHERE ") + filter +
                               QStringLiteral(") AND p.tarih >= ? AND p.tarih < ?"),
                           params);
        const auto col = [&](const char *n) {
            return static_cast<size_t>(lines.indexOf(QString::fromLatin1(n)));
        };
        struct Sum
        {
            QString barkod, adi;
            double miktar = 0, net = 0, vergi = 0, tutar = 0;
        };
        std::map<int, Sum> sums;
        for (const auto &r : lines.rows) {
            Sum &s = sums[r[col("STOKNO")].toInt()];
            s.barkod = r[col("BARKOD")].toString();
            s.adi = r[col("STOKADI")].toString();
            s.miktar += r[col("MIKTAR")].toDouble();
            s.net = round2(s.net + r[col("NETTUTAR")].toDouble());
            s.vergi = round2(s.vergi + r[col("VERGITUTARI")].toDouble());
            s.tutar = round2(s.tutar + r[col("TUTAR")].toDouble());
        }
        std::vector<std::pair<int, Sum>> sorted(sums.begin(), sums.end());
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const auto &x, const auto &y) { return x.second.miktar > y.second.miktar; });
        Table t;
        t.columns = {{"BARKOD", C::String},    {"KOD", C::String},    {"ADI", C::String},
                     {"DEPARTMAN", C::String}, {"MIKTAR", C::Double}, {"NETTUTAR", C::Double},
                     {"TLVERGI", C::Double},   {"TUTAR", C::Double}};
        for (const auto &[stokno, s] : sorted) {
            const auto item =
                sv.db().rows(QStringLiteral("SELECT kod, departman FROM stok WHERE stokno = ?"), {stokno});
            const QVariant kod = item.empty() ? QVariant() : item[0][0];
            const QVariant departman = item.empty() ? QVariant() : item[0][1];
            t.rows.push_back({s.barkod, kod, s.adi, departman, s.miktar, s.net, s.vergi, s.tutar});
        }
        return Answer{{}, Reader{std::move(t)}};
    });

    s.add("BalonGetir", 1, [](Service &sv, const Args &a) {
        const Caller c = sv.caller(a.object(0));
        // The basket and the open orders are the account's own: nobody counts another's.
        sv.requireAccount(c, c.carino);
        Table t;
        t.columns = {{"SEPET", C::Integer},
                     {"YENI", C::Integer},
                     {"KAMPANYALI", C::Integer},
                     {"DUYURU", C::Integer},
                     {"BAKIYE", C::Double}};
        Database &db = sv.db();
        t.rows.push_back(
            {db.scalar(QStringLiteral("SELECT COUNT(*) FROM sepet WHERE carino = ?"), {c.carino}),
             db.scalar(QStringLiteral("SELECT COUNT(*) FROM stok WHERE yeni = 1")),
             db.scalar(QStringLiteral("SELECT COUNT(*) FROM stok WHERE kampanya = 1")),
             db.scalar(QStringLiteral("SELECT COUNT(*) FROM duyuru")),
             db.scalar(QStringLiteral("SELECT COUNT(*) FROM siparis_satir l JOIN siparis p ON p.idno = "
                                      "l.idno WHERE p.carino = ? AND l.kalan > 0"),
                       {c.carino})
                 .toDouble()});
        return Answer{{}, Reader{std::move(t)}};
    });

    s.add("MobilCariBilgisiGetir", 2, [](Service &sv, const Args &a) {
        int carino = a.int32(0);
        const QString machine = a.str(1);
        if (carino <= 0) {
            const QVariant v =
                sv.db().scalar(QStringLiteral("SELECT k.carino FROM makine m JOIN kullanici k ON "
                                              "k.sirano = m.kullanici WHERE m.bilgisayarid = ?"),
                               {machine});
            if (!v.isValid())
                return Answer{{}, WireObject{}};
            carino = v.toInt();
        }
        return Answer{{}, accountCard(sv, carino, machine)};
    });

    const auto mail = [](Service &sv, const Args &a, int count, const char *kind) {
        QStringList parts;
        for (int i = 0; i < count; ++i)
            parts << a.str(static_cast<size_t>(i));
        sv.db().run(
            QStringLiteral("INSERT INTO mesaj(tur, bilgisayarid, baslik, icerik, tarih) VALUES (?,?,?,?,?)"),
            {QString::fromLatin1(kind), parts.value(0), parts.value(1), parts.mid(2).join(QLatin1Char('\n')),
             oleDate(QDateTime::currentDateTime())});
        return Answer{{}, std::int32_t{1}};
    };
    s.add("MailGonserCari", 16, [mail](Service &sv, const Args &a) { return mail(sv, a, 16, "talep"); });
    s.add("MailGonserCariNormal", 17, [mail](Service &sv, const Args &a) { return mail(sv, a, 17, "mail"); });
}

} // namespace standin
