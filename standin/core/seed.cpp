#include "standin/core/seed.h"

#include "standin/core/demoaccounts.h"
#include "standin/core/media.h"
#include "standin/core/seed_orders.h"
#include "standin/core/service.h"

#include <random>

namespace standin {
namespace {

// Each kind of part with the group it is filed under and its list price range in TL.
struct Product
{
    const char *name, *group;
    int lowest, highest;
};
const Product kProducts[] = {
    {"Yağ Filtresi", "Filtre", 150, 450},
    {"Hava Filtresi", "Filtre", 200, 600},
    {"Polen Filtresi", "Filtre", 150, 500},
    {"Yakıt Filtresi", "Filtre", 250, 900},
    {"Fren Balatası Ön", "Fren", 800, 2500},
    {"Fren Balatası Arka", "Fren", 600, 2000},
    {"Fren Diski", "Fren", 1200, 4500},
    {"Debriyaj Seti", "Şanzıman", 4500, 15000},
    {"Amortisör Ön", "Süspansiyon", 1500, 5000},
    {"Amortisör Arka", "Süspansiyon", 1200, 4000},
    {"Buji", "Ateşleme", 80, 450},
    {"Triger Kayışı", "Motor", 400, 1500},
    {"Triger Seti", "Motor", 2000, 7500},
    {"Su Pompası", "Soğutma", 900, 3500},
    {"Radyatör", "Soğutma", 2500, 9000},
    {"Far Ampulü H7", "Elektrik", 60, 400},
    {"Silecek Süpürgesi", "Aksesuar", 150, 600},
    {"Rotil", "Süspansiyon", 350, 1200},
    {"Rot Başı", "Süspansiyon", 300, 1000},
    {"Porya Rulmanı", "Süspansiyon", 600, 2500},
    {"Şanzıman Yağı 75W-90 1 Lt", "Yağ", 350, 1200},
    {"Motor Yağı 10W-40 4 Lt", "Yağ", 900, 2500},
    {"Egzoz Susturucusu", "Egzoz", 1500, 5000},
    {"Termostat", "Soğutma", 300, 1200},
    {"Yakıt Pompası", "Yakıt Sistemi", 1500, 6000},
    {"Şarj Dinamosu", "Elektrik", 4000, 14000},
    {"Marş Motoru", "Elektrik", 3500, 12000},
    {"Klima Kompresörü", "Klima", 8000, 25000},
    {"Salıncak Burcu", "Süspansiyon", 150, 600},
    {"Viraj Demiri Lastiği", "Süspansiyon", 80, 350},
    {"Kapı Kolu", "Kaporta", 200, 900},
    {"Ayna Camı", "Kaporta", 150, 700},
    {"Silindir Kapak Contası", "Motor", 250, 1200},
    {"Ateşleme Bobini", "Ateşleme", 700, 2500},
    {"Oksijen Sensörü", "Elektrik", 1200, 4500},
};
const char *const kVehicles[] = {
    "Fiat Doblo 1.3",     "Renault Clio 1.5", "Ford Transit 2.2", "Toyota Corolla 1.6", "VW Passat 2.0",
    "Hyundai Accent 1.4", "Opel Astra 1.6",   "Peugeot 206 1.4",  "Fiat Egea 1.4",      "Dacia Duster 1.5"};
const char *const kMakers[] = {"Bosch", "Mahle", "Valeo", "SKF", "Febi", "Mann", "Sachs", "TRW", "Başbuğ"};

struct Account
{
    const char *kod, *adi, *yetkili, *ilce, *il;
};
const Account kAccounts[] = {
    {"120.01.001", "Öztürk Otomotiv Ltd. Şti.", "Hakan Öztürk", "Ostim", "Ankara"},
    {"120.01.002", "Yıldız Oto Yedek Parça", "Serkan Yıldız", "Bayrampaşa", "İstanbul"},
    {"120.01.003", "Çağlar Motorlu Araçlar", "Çağlar Aksoy", "Nilüfer", "Bursa"},
    {"120.01.004", "Güneş Otomotiv", "Gülşen Güneş", "Bornova", "İzmir"},
    {"120.01.005", "Şahin Kardeşler Oto", "İbrahim Şahin", "Selçuklu", "Konya"},
    {"120.01.006", "Demirtaş Yedek Parça A.Ş.", "Özlem Demirtaş", "Şehitkamil", "Gaziantep"},
    {"120.01.007", "Ağaoğlu Oto Elektrik", "Mustafa Ağaoğlu", "Seyhan", "Adana"},
    {"120.01.008", "Işık Rulman ve Yedek Parça", "Ümit Işık", "Tepebaşı", "Eskişehir"},
    {"120.01.009", "Kılıç Oto Sanayi", "Büşra Kılıç", "Melikgazi", "Kayseri"},
    {"120.01.010", "Erdoğan Motor", "Cem Erdoğan", "Atakum", "Samsun"},
    {"120.01.011", "Aydın Oto Aksesuar", "Şükrü Aydın", "Muratpaşa", "Antalya"},
    {"120.01.012", "Koç Yedek Parça", "Gökhan Koç", "Ortahisar", "Trabzon"},
};

class Rng
{
public:
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_gen); }
    bool chance(int percent) { return between(1, 100) <= percent; }
    QString digits(int n)
    {
        QString s;
        for (int i = 0; i < n; ++i)
            s += QChar(u'0' + between(0, 9));
        return s;
    }

private:
    std::mt19937 m_gen{20261214};
};

// A Turkish EAN-13 (prefix 869) with its check digit, so that the barcodes scan.
QString ean13(int stokno)
{
    QString code = QStringLiteral("869") + QString::number(100000000LL + stokno * 7919LL % 900000000LL);
    int sum = 0;
    for (int c = 0; c < 12; ++c)
        sum += code.at(c).digitValue() * (c % 2 ? 3 : 1);
    return code + QChar(u'0' + (10 - sum % 10) % 10);
}

struct StockPrice
{
    double fiyat, kdv, i1, i2;
};

void seedStock(Database &db, Rng &rng, int count, std::vector<StockPrice> &prices)
{
    Database::Statement st(
        db,
        QStringLiteral(
            "INSERT INTO stok VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,"
            "?,?,?,?,?,?,?,?,?)"));
    const int np = static_cast<int>(std::size(kProducts)), nv = static_cast<int>(std::size(kVehicles));
    prices.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int stokno = i + 1;
        const Product &kind = kProducts[i % np];
        const QString product = QString::fromUtf8(kind.name);
        const QString vehicle = QString::fromUtf8(kVehicles[(i / np) % nv]);
        const QString maker = QString::fromUtf8(kMakers[(i * 7 + i / (np * nv)) % std::size(kMakers)]);
        const int variant = i / (np * nv);
        const QString adi = product + QLatin1Char(' ') + vehicle +
                            (variant ? QStringLiteral(" Tip %1").arg(variant + 1) : QString());
        const QString kod = QStringLiteral("ZI-%1").arg(stokno, 6, 10, QLatin1Char('0'));
        const QString barkod = ean13(stokno);
        const QString oem1 = QStringLiteral("%1%2").arg(rng.between(10, 99)).arg(rng.digits(6));
        const QString oem2 = rng.chance(50) ? rng.digits(8) : QString();
        const QString finish = QStringLiteral("FN-%1").arg(rng.digits(5));
        const QString model = vehicle.section(QLatin1Char(' '), 0, 1);
        const double liste = rng.between(kind.lowest * 100, kind.highest * 100) / 100.0;
        const double kdv = rng.chance(90) ? 20.0 : 10.0;
        const bool kampanya = rng.chance(8);
        const bool yeni = rng.chance(6);
        const double kampfiyat = kampanya ? round2(liste * (100 - rng.between(10, 30)) / 100.0) : 0.0;
        const double fiyat = kampanya ? kampfiyat : liste;
        const double i1 = kampanya ? 0 : (rng.chance(60) ? rng.between(1, 6) * 5 : 0);
        const double i2 = i1 > 0 && rng.chance(30) ? 5 : 0;
        const double net = discounted(fiyat, i1, i2, 0, 0);
        const double indirim = fiyat > 0 ? round2((1 - net / liste) * 100) : 0;
        const QString indirimYazi =
            kampanya ? QStringLiteral("%") + QString::number(indirim, 'g', 4) : discountText(i1, i2, 0, 0);
        const double kalan = rng.chance(75) ? rng.between(1, 400) : 0;
        const int durum = kalan > 0 ? 1 : std::array{0, 2, 3, 4, 5}[static_cast<size_t>(rng.between(0, 4))];
        const QString group = QString::fromUtf8(kind.group);
        const bool light =
            vehicle.contains(QStringLiteral("Transit")) || vehicle.contains(QStringLiteral("Doblo"));
        const QString arama = foldSearch(
            QStringList{kod, barkod, adi, maker, model, oem1, oem2, finish}.join(QLatin1Char(' ')));
        st.bind({stokno,
                 kod,
                 barkod,
                 100000 + stokno,
                 adi,
                 QString(product + QStringLiteral(" (") + maker + QLatin1Char(')')),
                 arama,
                 maker,
                 model,
                 finish,
                 oem1,
                 oem2,
                 rng.chance(20) ? rng.digits(8) : QString(),
                 QString(),
                 oem1,
                 QString(QStringLiteral("U") + rng.digits(6)),
                 QStringLiteral("DP%1").arg(i % 50),
                 QStringLiteral("P%1").arg(i % 9),
                 QStringLiteral("ADET"),
                 light ? QStringLiteral("Hafif Ticari") : QStringLiteral("Binek"),
                 group,
                 QString(group + QStringLiteral(" Parçaları")),
                 rng.chance(10) ? QStringLiteral("ÖZEL") : QString(),
                 kdv,
                 liste,
                 kampfiyat,
                 fiyat,
                 i1,
                 i2,
                 0.0,
                 0.0,
                 indirim,
                 indirimYazi,
                 net,
                 round2(net * (1 + kdv / 100)),
                 durum,
                 kalan > 0 ? QStringLiteral("VAR") : QStringLiteral("YOK"),
                 kalan,
                 rng.between(0, 40) * 1.0,
                 rng.between(0, 40) * 1.0,
                 rng.chance(70) ? 1 : 0,
                 yeni ? 1 : 0,
                 kampanya ? 1 : 0});
        st.step();
        prices.push_back({fiyat, kdv, i1, i2});
    }
}

void seedFixedTables(Database &db)
{
    db.exec(R"SQL(
INSERT INTO satici VALUES (1, 'Mehmet Yılmaz', 'mehmet.yilmaz@ziruririzo.com.tr', '0312 444 12 01');
INSERT INTO satici VALUES (2, 'Ayşe Kaya', 'ayse.kaya@ziruririzo.com.tr', '0312 444 12 02');
INSERT INTO satici VALUES (3, 'Hüseyin Çelik', 'huseyin.celik@ziruririzo.com.tr', '0312 444 12 03');
INSERT INTO teslim VALUES (1, 'Kargo ile Gönderilsin'), (2, 'Gelip Alınacak'), (3, 'Servis ile Teslim');
INSERT INTO kargotur VALUES (1, 'Anlaşmalı Kargo'), (2, 'Alıcı Ödemeli'), (3, 'Ambar');
INSERT INTO kargofirma VALUES (1, 1, 'Yurtiçi Kargo', 'Saat 16:00''dan sonraki siparişler ertesi gün çıkar.'),
  (2, 1, 'Aras Kargo', ''), (3, 2, 'MNG Kargo', 'Alıcı ödemeli gönderimlerde kargo ücreti size aittir.'),
  (4, 3, 'Öz Aydın Ambarı', 'Ambar teslimleri Salı ve Cuma günleri yapılır.'), (5, 3, 'Karadeniz Nakliyat', '');
INSERT INTO ayar VALUES ('kayanyazi', '<B>ZirurIrizo B2B</B> sistemine hoş geldiniz. <FONT COLOR="#C00000">Kampanyalı ürünlerde %30''a varan indirim!</FONT> Sorularınız için <A HREF="{WEB}/iletisim.html">iletişim sayfamızı</A> ziyaret edin.');
)SQL");
}

void seedAccounts(Database &db)
{
    Database::Statement st(
        db, QStringLiteral("INSERT INTO cari(carino, carikod, cariadi, arama, saticino, yetkili, "
                           "adres1, adres2, ilce, il, ulke, tel1, tel2, fax1, fax2, gsm, email, "
                           "vergidairesi, vergino, anagrup, altgrup, ozelkod, kod1, indirim, vade) "
                           "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    int n = 0;
    for (const Account &a : kAccounts) {
        const int carino = demo::kDealerAccount + n;
        const QString adi = QString::fromUtf8(a.adi);
        st.bind({carino,
                 QString::fromLatin1(a.kod),
                 adi,
                 foldSearch(QString::fromLatin1(a.kod) + QLatin1Char(' ') + adi),
                 1 + n % 3,
                 QString::fromUtf8(a.yetkili),
                 QStringLiteral("Sanayi Sitesi %1. Blok No: %2").arg(n + 1).arg(10 + n),
                 QStringLiteral("Kat 1"),
                 QString::fromUtf8(a.ilce),
                 QString::fromUtf8(a.il),
                 QStringLiteral("Türkiye"),
                 QStringLiteral("0%1 555 10 %2").arg(312 + n).arg(10 + n, 2, 10, QLatin1Char('0')),
                 QString(),
                 QStringLiteral("0%1 555 20 %2").arg(312 + n).arg(10 + n, 2, 10, QLatin1Char('0')),
                 QString(),
                 QStringLiteral("0532 100 00 %1").arg(10 + n),
                 QStringLiteral("info@cari%1.com.tr").arg(carino),
                 QString(QString::fromUtf8(a.il) + QStringLiteral(" V.D.")),
                 QStringLiteral("%1").arg(1000000000LL + carino * 37LL),
                 n % 2 ? QStringLiteral("Bayi") : QStringLiteral("Servis"),
                 QStringLiteral("Bölge %1").arg(1 + n % 4),
                 n % 4 == 0 ? QStringLiteral("A") : QStringLiteral("B"),
                 QStringLiteral("K%1").arg(n),
                 n % 3 * 5.0,
                 30});
        st.step();
        ++n;
    }
    db.exec(R"SQL(
INSERT INTO kullanici VALUES (11, 'BAYI', '1234', 1001, 3, 1, 'bayi@cari1001.com.tr', 1, NULL);
INSERT INTO kullanici VALUES (12, 'BAYI4', '1234', 1002, 4, 1, 'bayi@cari1002.com.tr', 2, NULL);
INSERT INTO kullanici VALUES (13, 'TEMSILCI', '1234', 1001, 1, 1, 'mehmet.yilmaz@ziruririzo.com.tr', 1, NULL);
INSERT INTO kullanici VALUES (14, 'YONETICI', '1234', 1001, 2, 1, 'yonetim@ziruririzo.com.tr', 1, NULL);
INSERT INTO kullanici VALUES (15, 'PASIF', '1234', 1003, 3, 0, 'bayi@cari1003.com.tr', 3, NULL);
INSERT INTO kullanici VALUES (16, 'ESKI', '1234', 1004, 3, 1, 'bayi@cari1004.com.tr', 1, 4);
INSERT INTO makine VALUES ('ZI-DEMO-BAYI', 11), ('ZI-DEMO-BAYI4', 12), ('ZI-DEMO-TEMSILCI', 13),
  ('ZI-DEMO-YONETICI', 14), ('ZI-DEMO-PASIF', 15), ('ZI-DEMO-ESKI', 16);
)SQL");
}

void seedTrade(Database &db, Rng &rng, const std::vector<StockPrice> &prices)
{
    const double today = oleToday();
    const int stockCount = static_cast<int>(prices.size());
    Database::Statement basket(
        db, QStringLiteral("INSERT INTO sepet(carino, stokno, miktar, fiyat, kdv, ind1, ind2, "
                           "ind3, ind4, k, sec, verenid, tarih, saat) "
                           "VALUES (?,?,?,?,?,?,?,0,0,0,?,?,?,'10:15:00')"));
    Database::Statement order(db,
                              QStringLiteral("INSERT INTO siparis(carino, tarih, saat, teslimid, kargoturid, "
                                             "kargoid, aciklama, bizimmesaj, saticinotu, verenid, durum) "
                                             "VALUES (?,?,'11:30:00',?,?,?,?,?,?,?,?)"));
    Database::Statement line(
        db, QStringLiteral("INSERT INTO siparis_satir(idno, stokno, miktar, teslimedilen, kalan, "
                           "fiyat, ilkfiyat, kdv, ind1, ind2, ind3, ind4, verenid) "
                           "VALUES (?,?,?,?,?,?,?,?,?,?,0,0,?)"));
    Database::Statement invoice(db,
                                QStringLiteral("INSERT INTO fatura VALUES (?,?,?,?,?,?,'Satış Faturası')"));
    Database::Statement invLine(
        db, QStringLiteral("INSERT INTO fatura_satir(idno, stokno, miktar, fiyat, ind1, ind2, "
                           "kdv) VALUES (?,?,?,?,?,?,?)"));
    Database::Statement entry(
        db, QStringLiteral("INSERT INTO ekstre(carino, tarih, turadi, evrak, borc, alacak, kur, "
                           "idno, aciklama) VALUES (?,?,?,?,?,?,'TL',?,?)"));
    Database::Statement collection(
        db, QStringLiteral("INSERT INTO tahsilat VALUES (?,?,?,?,?,?,?,?,?,?,'14:20:00',?)"));
    Database::Statement receipt(db, QStringLiteral("INSERT INTO sanalpos VALUES (?,?)"));
    int docNo = 50000, posNo = 700;
    const auto pick = [&] { return rng.between(1, stockCount); };
    for (int n = 0; n < demo::kAccountCount; ++n) {
        const int carino = demo::kDealerAccount + n;
        const int user = n == 0 ? 11 : (n == 1 ? 12 : 13);
        for (int b = 0, lines = 2 + n % 4; b < lines; ++b) {
            const int stokno = pick();
            const StockPrice &p = prices[static_cast<size_t>(stokno - 1)];
            basket.bind({carino, stokno, rng.between(1, 10) * 1.0, p.fiyat, p.kdv, p.i1, p.i2,
                         b % 3 == 2 ? 0 : 1, user, today - rng.between(0, 5)});
            basket.step();
        }
        for (int o = 0; o < 6; ++o) {
            const int durum = (o + n) % 6;
            const int tur = 1 + (o % 3);
            const int firma = tur == 1 ? 1 + o % 2 : (tur == 2 ? 3 : 4);
            order.bind(
                {carino, today - 3 - o * 12 - n, 1 + o % 3, tur, firma,
                 o % 2 ? QStringLiteral("Acele gönderilmesini rica ederiz.") : QString(),
                 durum >= 1 ? QStringLiteral("Siparişiniz işleme alındı.") : QString(),
                 o == 1 ? QStringLiteral("Eksik ürünler tedarik edilince gönderilecektir.") : QString(), user,
                 durum});
            order.step();
            const qint64 idno = db.lastInsertId();
            for (int l = 0, lines = 2 + (o + n) % 5; l < lines; ++l) {
                const int stokno = pick();
                const StockPrice &p = prices[static_cast<size_t>(stokno - 1)];
                const double miktar = rng.between(1, 20);
                const double teslim = durum == 5 ? miktar : (durum >= 3 ? std::floor(miktar / 2) : 0);
                line.bind({idno, stokno, miktar, teslim, miktar - teslim, p.fiyat, p.fiyat, p.kdv, p.i1, p.i2,
                           user});
                line.step();
            }
        }
        entry.bind({carino, today - 200, QStringLiteral("Devir"), QStringLiteral("DVR2026"), 2500.0 + n * 100,
                    0.0, 0, QStringLiteral("Önceki dönemden devir")});
        entry.step();
        for (int f = 0; f < 10; ++f) {
            const int idno = ++docNo;
            const double date = today - 180 + f * 18 + n % 5;
            const QString evrak = QStringLiteral("FAT%1").arg(idno);
            invoice.bind({idno, carino, date, evrak, 30.0, 1 + n % 3});
            invoice.step();
            double total = 0;
            for (int l = 0, lines = 2 + f % 4; l < lines; ++l) {
                const int stokno = pick();
                const StockPrice &p = prices[static_cast<size_t>(stokno - 1)];
                const double miktar = rng.between(1, 12);
                invLine.bind({idno, stokno, miktar, p.fiyat, p.i1, p.i2, p.kdv});
                invLine.step();
                const double net = discounted(round2(miktar * p.fiyat), p.i1, p.i2, 0, 0);
                total = round2(total + net + round2(net * p.kdv / 100));
            }
            entry.bind({carino, date, QStringLiteral("Satış Faturası"), evrak, total, 0.0, idno,
                        QStringLiteral("Yedek parça satışı")});
            entry.step();
            if (f % 2 == 1) {
                // Collections pay most of what is owed, so older debits stay overdue for some accounts.
                const int tid = ++docNo;
                const double amount = round2(total * (n % 3 == 0 ? 0.6 : 1.0));
                const bool pos = f % 4 == 1;
                const int sanal = pos ? ++posNo : 0;
                const QString turu = f == 9 ? QStringLiteral("Tediye") : QStringLiteral("Tahsilat");
                const QString cins = pos ? QStringLiteral("Kredi Kartı") : QStringLiteral("Havale");
                collection.bind(
                    {tid, carino, date + 5, turu, cins, date + 5, amount,
                     pos ? QStringLiteral("Sanal POS ile ödeme") : QStringLiteral("Banka havalesi"),
                     QStringLiteral("THS%1").arg(tid), QStringLiteral("R%1").arg(tid), sanal});
                collection.step();
                entry.bind(
                    {carino, date + 5, turu, QStringLiteral("THS%1").arg(tid), 0.0, amount, tid, cins});
                entry.step();
                if (pos) {
                    receipt.bind(
                        {sanal,
                         media::pdf(QStringLiteral("Sanal POS Ödeme Dekontu %1").arg(sanal),
                                    {QStringLiteral("Cari: %1").arg(QString::fromUtf8(kAccounts[n].adi)),
                                     QStringLiteral("Tutar: %1 TL").arg(amount, 0, 'f', 2),
                                     QStringLiteral("Onay kodu: %1").arg(rng.digits(6))})});
                    receipt.step();
                }
            }
        }
    }
}

// More orders for one account of the sales rep (1010): so many of each state that the status counters of
// the account choice all differ, for the manager (all accounts) and for the rep (four accounts) alike, and
// no two buttons show the same number. Seeded last, with fixed items and no draw from the random series,
// so the orders, invoices and collections seeded before keep their numbers and values.
void seedStatusSpread(Database &db, const std::vector<StockPrice> &prices)
{
    constexpr int kCarino = 1010;
    const double today = oleToday();
    const int stockCount = static_cast<int>(prices.size());
    Database::Statement order(db,
                              QStringLiteral("INSERT INTO siparis(carino, tarih, saat, teslimid, kargoturid, "
                                             "kargoid, aciklama, bizimmesaj, saticinotu, verenid, durum) "
                                             "VALUES (?,?,'09:45:00',1,1,1,'','','',13,?)"));
    Database::Statement line(
        db, QStringLiteral("INSERT INTO siparis_satir(idno, stokno, miktar, teslimedilen, kalan, "
                           "fiyat, ilkfiyat, kdv, ind1, ind2, ind3, ind4, verenid) "
                           "VALUES (?,?,?,?,?,?,?,?,?,?,0,0,13)"));
    int k = 0;
    for (int durum = 0; durum < 6; ++durum) {
        // State d gets d + 1 more: 13 .. 18 orders a state for the manager beside 12 baskets, 5 .. 10 for
        // the rep beside 4.
        for (int o = 0; o <= durum; ++o, ++k) {
            order.bind({kCarino, today - 20 - k * 7, durum});
            order.step();
            const qint64 idno = db.lastInsertId();
            const int stokno = 1 + (k * 37) % stockCount;
            const StockPrice &p = prices[static_cast<size_t>(stokno - 1)];
            const double miktar = 1 + k % 9;
            const double teslim = durum == 5 ? miktar : (durum >= 3 ? std::floor(miktar / 2) : 0);
            line.bind({idno, stokno, miktar, teslim, miktar - teslim, p.fiyat, p.fiyat, p.kdv, p.i1, p.i2});
            line.step();
        }
    }
}

void seedMedia(Database &db)
{
    Database::Statement pic(db, QStringLiteral("INSERT INTO resim VALUES (?,?,?)"));
    for (int i = 1; i <= 12; ++i) {
        const bool isPng = i % 2 == 1;
        pic.bind({i, isPng ? QStringLiteral("image/png") : QStringLiteral("image/jpeg"),
                  isPng ? media::png(320, 240, i) : media::jpeg(320, 240, i)});
        pic.step();
    }
    Database::Statement screen(db, QStringLiteral("INSERT INTO duyuru VALUES (?,?,?,?)"));
    const char *const titles[] = {"Bahar Kampanyası Başladı", "Yeni Gelen Ürünler",
                                  "Filtrelerde Büyük İndirim"};
    const char *const actions[] = {"#KAMPANYA#", "#YENİ#", "FILTRE"};
    for (int i = 0; i < 3; ++i) {
        screen.bind({i + 1, media::jpeg(480, 320, 20 + i), QString::fromUtf8(titles[i]),
                     QString::fromUtf8(actions[i])});
        screen.step();
    }
    Database::Statement banner(db, QStringLiteral("INSERT INTO banner VALUES (?,?)"));
    banner.bind({1, media::gif(240, 100, 1, 3)});
    banner.step();
    banner.bind({2, media::gif(1200, 60, 2, 2)});
    banner.step();
    banner.bind({3, media::bmp(1200, 40, 3)});
    banner.step();
}

} // namespace

void seedDemo(Database &db, const SeedOptions &options)
{
    auto guard = db.lock();
    Database::Transaction tx(db);
    Rng rng;
    std::vector<StockPrice> prices;
    seedFixedTables(db);
    seedAccounts(db);
    seedStock(db, rng, std::max(1, options.stockCount), prices);
    seedTrade(db, rng, prices);
    seedSettledStatement(db);
    seedStatusSpread(db, prices);
    seedMedia(db);
    tx.commit();
}

} // namespace standin
