#include "standin/core/seed.h"

namespace standin {

void createSchema(Database &db)
{
    auto guard = db.lock();
    db.exec(R"SQL(
CREATE TABLE IF NOT EXISTS satici(saticino INTEGER PRIMARY KEY, adi TEXT NOT NULL, mail TEXT, telefon TEXT);
CREATE TABLE IF NOT EXISTS cari(carino INTEGER PRIMARY KEY, carikod TEXT NOT NULL, cariadi TEXT NOT NULL,
  arama TEXT NOT NULL DEFAULT '', saticino INTEGER, yetkili TEXT, adres1 TEXT, adres2 TEXT, ilce TEXT, il TEXT,
  ulke TEXT, tel1 TEXT, tel2 TEXT, fax1 TEXT, fax2 TEXT, gsm TEXT, email TEXT, vergidairesi TEXT, vergino TEXT,
  anagrup TEXT, altgrup TEXT, ozelkod TEXT, kod1 TEXT, kod2 TEXT, kod3 TEXT, kod4 TEXT, kod5 TEXT,
  indirim REAL DEFAULT 0, vade INTEGER DEFAULT 30, vadekontrolgun INTEGER DEFAULT 0, vadekontrolay INTEGER DEFAULT 0);
CREATE TABLE IF NOT EXISTS kullanici(sirano INTEGER PRIMARY KEY, adi TEXT NOT NULL UNIQUE, sifre TEXT NOT NULL,
  carino INTEGER NOT NULL, musteritipi INTEGER NOT NULL, aktif INTEGER NOT NULL, mail TEXT, saticino INTEGER,
  version INTEGER);
CREATE TABLE IF NOT EXISTS makine(bilgisayarid TEXT PRIMARY KEY, kullanici INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS stok(stokno INTEGER PRIMARY KEY, kod TEXT, barkod TEXT, barkodno INTEGER, adi TEXT,
  digeradi TEXT, arama TEXT NOT NULL, marka TEXT, model TEXT, finishkod TEXT, oem1 TEXT, oem2 TEXT, oem3 TEXT,
  oem4 TEXT, oemno TEXT, ureticikodu TEXT, dpkod TEXT, pkod TEXT, birim TEXT, departman TEXT, anagrup TEXT,
  altgrup TEXT, ozelkod TEXT, kdv REAL, listefiyat REAL, kampfiyat REAL, fiyat REAL, ind1 REAL, ind2 REAL,
  ind3 REAL, ind4 REAL, indirim REAL, indirimyazi TEXT, netfiyat REAL, kdvdahil REAL, durum INTEGER, depo2 TEXT,
  kalan REAL, alinansiparis REAL, verilensiparis REAL, resim INTEGER, yeni INTEGER, kampanya INTEGER);
CREATE INDEX IF NOT EXISTS stok_yeni ON stok(yeni);
CREATE INDEX IF NOT EXISTS stok_kampanya ON stok(kampanya);
CREATE TABLE IF NOT EXISTS sepet(sirano INTEGER PRIMARY KEY AUTOINCREMENT, carino INTEGER NOT NULL,
  stokno INTEGER NOT NULL, miktar REAL, fiyat REAL, kdv REAL, ind1 REAL, ind2 REAL, ind3 REAL, ind4 REAL,
  k INTEGER, sec INTEGER NOT NULL DEFAULT 1, verenid INTEGER, tarih REAL, saat TEXT);
CREATE INDEX IF NOT EXISTS sepet_cari ON sepet(carino);
CREATE TABLE IF NOT EXISTS teslim(id INTEGER PRIMARY KEY, adi TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS kargotur(id INTEGER PRIMARY KEY, adi TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS kargofirma(sirano INTEGER PRIMARY KEY, tur INTEGER NOT NULL, adi TEXT NOT NULL,
  uyari TEXT NOT NULL DEFAULT '');
CREATE TABLE IF NOT EXISTS siparis(idno INTEGER PRIMARY KEY AUTOINCREMENT, carino INTEGER NOT NULL, tarih REAL,
  saat TEXT, teslimid INTEGER, kargoturid INTEGER, kargoid INTEGER, aciklama TEXT NOT NULL DEFAULT '',
  bizimmesaj TEXT NOT NULL DEFAULT '', saticinotu TEXT NOT NULL DEFAULT '', verenid INTEGER, durum INTEGER);
CREATE INDEX IF NOT EXISTS siparis_cari ON siparis(carino);
CREATE TABLE IF NOT EXISTS siparis_satir(sirano INTEGER PRIMARY KEY AUTOINCREMENT, idno INTEGER NOT NULL,
  stokno INTEGER NOT NULL, miktar REAL, teslimedilen REAL, kalan REAL, fiyat REAL, ilkfiyat REAL, kdv REAL,
  ind1 REAL, ind2 REAL, ind3 REAL, ind4 REAL, verenid INTEGER);
CREATE INDEX IF NOT EXISTS siparis_satir_idno ON siparis_satir(idno);
CREATE TABLE IF NOT EXISTS ekstre(id INTEGER PRIMARY KEY AUTOINCREMENT, carino INTEGER NOT NULL, tarih REAL,
  turadi TEXT, evrak TEXT, borc REAL, alacak REAL, kur TEXT, idno INTEGER, aciklama TEXT);
CREATE INDEX IF NOT EXISTS ekstre_cari ON ekstre(carino);
CREATE TABLE IF NOT EXISTS fatura(idno INTEGER PRIMARY KEY, carino INTEGER NOT NULL, tarih REAL, evrakno TEXT,
  vade REAL, saticino INTEGER, tipi TEXT);
CREATE TABLE IF NOT EXISTS fatura_satir(id INTEGER PRIMARY KEY AUTOINCREMENT, idno INTEGER NOT NULL,
  stokno INTEGER NOT NULL, miktar REAL, fiyat REAL, ind1 REAL, ind2 REAL, kdv REAL);
CREATE INDEX IF NOT EXISTS fatura_satir_idno ON fatura_satir(idno);
CREATE TABLE IF NOT EXISTS tahsilat(idno INTEGER PRIMARY KEY, carino INTEGER NOT NULL, tarih REAL, turu TEXT,
  cins TEXT, vade REAL, tutar REAL, aciklama TEXT, evrakno TEXT, ref TEXT, saat TEXT, sanalpos INTEGER);
CREATE TABLE IF NOT EXISTS sanalpos(sirano INTEGER PRIMARY KEY, pdf BLOB NOT NULL);
CREATE TABLE IF NOT EXISTS duyuru(sirano INTEGER PRIMARY KEY, resim BLOB, baslik TEXT, arama TEXT);
CREATE TABLE IF NOT EXISTS banner(no INTEGER PRIMARY KEY, resim BLOB);
CREATE TABLE IF NOT EXISTS resim(id INTEGER PRIMARY KEY, mime TEXT NOT NULL, data BLOB NOT NULL);
CREATE TABLE IF NOT EXISTS ayar(anahtar TEXT PRIMARY KEY, deger TEXT);
CREATE TABLE IF NOT EXISTS mesaj(id INTEGER PRIMARY KEY AUTOINCREMENT, tur TEXT, bilgisayarid TEXT, baslik TEXT,
  icerik TEXT, tarih REAL);
)SQL");
}

bool isEmpty(Database &db)
{
    auto guard = db.lock();
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM kullanici")).toInt() == 0 &&
           db.scalar(QStringLiteral("SELECT COUNT(*) FROM stok")).toInt() == 0;
}

void registerMachine(Database &db, const QString &machineId, const QString &user)
{
    auto guard = db.lock();
    const QVariant sirano = db.scalar(QStringLiteral("SELECT sirano FROM kullanici WHERE adi = ?"), {user});
    if (!sirano.isValid())
        throw MethodError(QStringLiteral("Bilinmeyen kullanıcı: ") + user);
    if (machineId.isEmpty())
        throw MethodError(QStringLiteral("Boş makine kimliği"));
    db.run(QStringLiteral("INSERT OR REPLACE INTO makine(bilgisayarid, kullanici) VALUES (?, ?)"),
           {machineId, sirano});
}

} // namespace standin
