// The customer selection at its edges, against a scripted server: the search text as sent, counters as
// given or missing, accounts without a valid number, lists of none and of ten thousand, and reports that
// arrive wrong.
#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "server/data/wireform.h"
#include "tests/support/istemkaydi.h"
#include "tests/support/sahtesunucu.h"
#include "ui/customers/aramametni.h"
#include "ui/customers/raporindir.h"
#include "ui/customers/seccari.h"
#include "ui/customers/tarihsec.h"

#include <QAction>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <gtest/gtest.h>
#include <optional>
#include <thread>

using namespace zi::ui;

using zi::rpc::AnswerWriter;
using zi::rpc::ColumnType;
using zi::rpc::Request;
using zi::test::Cevap;
using zi::test::SahteSunucu;

namespace {

struct Hesap
{
    std::optional<int> carino; // null when unset
    QString kod;
    QString adi;
};

// An account list with the columns the window reads (the server may send more or fewer).
QByteArray hesapListesi(const std::vector<Hesap> &hesaplar)
{
    return Cevap([&](AnswerWriter &w) {
        const zi::rpc::TableColumn sutunlar[] = {{QStringLiteral("CARINO"), ColumnType::Int32},
                                                 {QStringLiteral("CARIKOD"), ColumnType::String},
                                                 {QStringLiteral("CARIADI"), ColumnType::String},
                                                 {QStringLiteral("SATICISI"), ColumnType::String},
                                                 {QStringLiteral("TLBAKIYE"), ColumnType::Double},
                                                 {QStringLiteral("DURUM"), ColumnType::String}};
        w.beginTable(sutunlar);
        for (const Hesap &h : hesaplar) {
            w.beginRow();
            if (h.carino)
                w.cellInt(*h.carino);
            else
                w.cellNull();
            w.cellString(h.kod);
            w.cellString(h.adi);
            w.cellString(u"Ayşe Kaya");
            w.cellDouble(-1234.5);
            w.cellString(u"A");
            w.endRow();
        }
        w.endTable();
    });
}

QByteArray tamsayi(int n)
{
    return Cevap([n](AnswerWriter &w) { w.addInt(n); });
}

class SecimSinirlari : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_ev.isValid());
        qputenv("HOME", QFile::encodeName(m_ev.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_ev.filePath(QStringLiteral("config"))));
        m_bag.setParam(QStringLiteral("HostName"), QStringLiteral("127.0.0.1"));
        m_bag.setParam(QStringLiteral("Port"), QString::number(m_sunucu.port()));
        m_bilgi.setADI(QStringLiteral("TEMSILCI"));
        m_bilgi.setSirano(13);
        m_bilgi.setMusteriTipi(1);
        m_bilgi.CariSec(1001, QStringLiteral("120.01.001"), QStringLiteral("Öztürk"));
        m_pencere = std::make_unique<Tseccari>(nullptr, Baglam{&m_bag, &m_bilgi});
        m_pencere->show();
    }

    void listele(const std::vector<Hesap> &hesaplar)
    {
        const QByteArray cevap = hesapListesi(hesaplar);
        m_sunucu.cevapla(QStringLiteral("CariAra"), [cevap](const Request &) { return cevap; });
        QTest::keyClick(m_pencere->Edit1, Qt::Key_Return);
    }

    QTemporaryDir m_ev;
    SahteSunucu m_sunucu{{}};
    zi::rpc::Connection m_bag;
    TSonucBilgisi m_bilgi;
    zi::test::IstemKaydi istemler;
    std::unique_ptr<Tseccari> m_pencere;
};

TEST(AramaMetni, DotlessIBecomesIAndTheEndsAreCut)
{
    const std::pair<QString, QString> durumlar[] = {
        {QString(), QString()},
        {QStringLiteral(" \t\r\n\x01"), QString()},
        {QStringLiteral("ışık"), QStringLiteral("işik")},
        {QStringLiteral("IİıiĞÜŞÖÇ"), QStringLiteral("IİiiĞÜŞÖÇ")},
        {QStringLiteral("  FREN  BALATA\u00a0 "), QStringLiteral("FREN  BALATA\u00a0")}, // not a blank
    };
    for (const auto &[girdi, cikti] : durumlar)
        EXPECT_EQ(AramaMetni(girdi), cikti) << girdi.toStdString();
}

TEST_F(SecimSinirlari, SendsTheSearchBoxTrimmedAndInCapitals)
{
    const QString uzun(10000, QLatin1Char('A'));
    struct Durum
    {
        QString kutu;       // put into the box
        QString gosterilen; // what the box then shows
        QString gonderilen;
    };
    const Durum durumlar[] = {
        {QString(), QString(), QString()},
        {QStringLiteral("     "), QStringLiteral("     "), QString()},
        {QStringLiteral("  fren balata  "), QStringLiteral("  FREN BALATA  "), QStringLiteral("FREN BALATA")},
        {QStringLiteral("\tışık"), QStringLiteral("\tIŞIK"), QStringLiteral("IŞIK")},
        {uzun + QLatin1Char(' '), uzun + QLatin1Char(' '), uzun},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.kutu.left(20).toStdString());
        m_pencere->Edit1->setText(d.kutu);
        EXPECT_EQ(m_pencere->Edit1->text(), d.gosterilen);
        listele({{1001, QStringLiteral("K1"), QStringLiteral("Bir")}});
        const auto istekler = m_sunucu.istekler(QStringLiteral("CariAra"));
        ASSERT_FALSE(istekler.empty());
        EXPECT_EQ(istekler.back().args.at(1).toString(), d.gonderilen);
        EXPECT_EQ(m_pencere->CARILER->recordCount(), 1);
        // The box keeps what it held, selected for the next search.
        EXPECT_EQ(m_pencere->Edit1->selectedText(), d.gosterilen);
    }
    EXPECT_TRUE(istemler.istemler.isEmpty());
}

TEST_F(SecimSinirlari, CountersAsTheServerGivesThemOrNone)
{
    TTusSonuclari sayac;
    sayac.setAlindi(1);
    sayac.setOnaylandi(2);
    sayac.setGoruldu(3);
    sayac.setParcaliHazirlandi(4);
    sayac.setHazirlandi(5);
    sayac.setSevkEdildi(6);
    const QByteArray nesne = Marshal(sayac);
    m_sunucu.cevapla(QStringLiteral("TusSonuclariVer"), [nesne](const Request &) {
        return Cevap([&](AnswerWriter &w) { w.addObject(nesne); });
    });
    m_pencere->TusSonuclari();
    const std::pair<QPushButton *, const char *> tuslar[] = {
        {m_pencere->alinditus, "1"},         {m_pencere->onaylanditus, "2"},  {m_pencere->goruldutus, "3"},
        {m_pencere->parcalihazirlandi, "4"}, {m_pencere->hazirlanditus, "5"}, {m_pencere->sevktus, "6"},
    };
    for (const auto &[tus, yazi] : tuslar)
        EXPECT_EQ(tus->text(), QString::fromLatin1(yazi)) << tus->objectName().toStdString();

    // No counters at all: the captions claim nothing.
    auto bos = std::make_unique<Tseccari>(nullptr, Baglam{&m_bag, &m_bilgi});
    m_sunucu.cevapla(QStringLiteral("TusSonuclariVer"),
                     [](const Request &) { return Cevap([](AnswerWriter &w) { w.addNull(); }); });
    bos->TusSonuclari();
    for (QPushButton *tus : {bos->alinditus, bos->onaylanditus, bos->goruldutus, bos->parcalihazirlandi,
                             bos->hazirlanditus, bos->sevktus})
        EXPECT_TRUE(tus->text().isEmpty()) << tus->objectName().toStdString();

    // The basket count: nothing below one.
    for (const auto &[n, yazi] : {std::pair{0, ""}, {-3, ""}, {1, "1"}, {250, "250"}}) {
        m_sunucu.cevapla(QStringLiteral("SepetSayisi"), [n = n](const Request &) { return tamsayi(n); });
        m_pencere->SepetSayisiYaz();
        EXPECT_EQ(m_pencere->sepettus->text(), QString::fromLatin1(yazi)) << n;
    }
    EXPECT_TRUE(istemler.istemler.isEmpty());
}

// A call the server answers with an error: its text, once, as an error; the list, the card and the counters
// keep what they showed.
TEST_F(SecimSinirlari, ACallThatFailsIsToldByItsTextAndTheWindowKeepsWhatItShowed)
{
    m_sunucu.cevapla(QStringLiteral("SepetSayisi"), [](const Request &) { return tamsayi(5); });
    m_pencere->SepetSayisiYaz();
    listele({{1001, QStringLiteral("K1"), QStringLiteral("Bir")},
             {1002, QStringLiteral("K2"), QStringLiteral("İki")}});
    ASSERT_EQ(m_pencere->carikod->text(), QStringLiteral("K1"));
    const auto hatali = [](const Request &i) {
        return zi::rpc::encodeError(QString(i.method + QStringLiteral(" bozuk")));
    };
    for (const char *yontem : {"SepetSayisi", "TusSonuclariVer", "CariAra", "CariSepetVer"})
        m_sunucu.cevapla(QString::fromLatin1(yontem), hatali);

    const std::tuple<const char *, std::function<void()>, QString> durumlar[] = {
        {"basket count", [&] { m_pencere->SepetSayisiYaz(); }, QStringLiteral("SepetSayisi")},
        {"counters", [&] { m_pencere->TusSonuclari(); }, QStringLiteral("TusSonuclariVer")},
        {"search", [&] { QTest::keyClick(m_pencere->Edit1, Qt::Key_Return); }, QStringLiteral("CariAra")},
        {"status list", [&] { m_pencere->onaylanditus->click(); }, QStringLiteral("CariSepetVer")},
    };
    for (const auto &[ad, eylem, yontem] : durumlar) {
        SCOPED_TRACE(ad);
        istemler.temizle();
        eylem();
        EXPECT_EQ(istemler.mesajlar(true),
                  QStringList{QStringLiteral("TServerMethods1.") + yontem + QStringLiteral(" bozuk")});
        ASSERT_EQ(istemler.mesajKutulari().size(), 1);
        EXPECT_EQ(istemler.mesajKutulari()[0].tip, TMsgDlgType::mtError);
        EXPECT_EQ(m_pencere->CARILER->recordCount(), 2);
        EXPECT_EQ(m_pencere->carikod->text(), QStringLiteral("K1"));
        EXPECT_EQ(m_pencere->sepettus->text(), QStringLiteral("5"));
        EXPECT_TRUE(m_pencere->alinditus->text().isEmpty());
    }
}

TEST_F(SecimSinirlari, EachStatusButtonSendsItsListCode)
{
    const QByteArray cevap = hesapListesi({{1001, QStringLiteral("K1"), QStringLiteral("Bir")}});
    m_sunucu.cevapla(QStringLiteral("CariSepetVer"), [cevap](const Request &) { return cevap; });
    for (QPushButton *tus :
         {m_pencere->sepettus, m_pencere->alinditus, m_pencere->onaylanditus, m_pencere->goruldutus,
          m_pencere->parcalihazirlandi, m_pencere->hazirlanditus, m_pencere->sevktus})
        tus->click();
    std::vector<int> kodlar;
    for (const Request &i : m_sunucu.istekler(QStringLiteral("CariSepetVer"))) {
        EXPECT_EQ(i.args.at(0).kind(), zi::rpc::ValueKind::Object);
        kodlar.push_back(i.args.at(1).toInt32());
    }
    EXPECT_EQ(kodlar, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(SecimSinirlari, AnAccountWithoutAValidNumberCannotBeChosenNorReported)
{
    const std::pair<const char *, std::optional<int>> durumlar[] = {
        {"zero", 0}, {"negative", -5}, {"null", std::nullopt}};
    for (const auto &[ad, carino] : durumlar) {
        SCOPED_TRACE(ad);
        listele({{carino, QStringLiteral("K0"), QStringLiteral("Numarasız")}});
        ASSERT_EQ(m_pencere->cxGrid1->focusedRow(), 0);
        m_pencere->Button1->click();
        Q_EMIT m_pencere->cxGrid1->rowDoubleClicked(0, 1);
        EXPECT_TRUE(m_pencere->isVisible());
        EXPECT_EQ(m_pencere->result(), 0);
        EXPECT_EQ(m_bilgi.CARINO(), 1001);
        EXPECT_EQ(m_bilgi.carikod(), QStringLiteral("120.01.001"));
        m_pencere->CariOzetiGoster1->trigger();
        m_pencere->CariAlisSatisTablosu1->trigger();
        EXPECT_TRUE(istemler.diyaloglar().isEmpty()) << "no dates asked";
    }
    // A real number is taken.
    listele({{42, QStringLiteral("K42"), QStringLiteral("Kırk İki")}});
    m_pencere->Button1->click();
    EXPECT_EQ(m_pencere->result(), QDialog::Accepted);
    EXPECT_EQ(m_bilgi.CARINO(), 42);
    EXPECT_EQ(m_bilgi.CariAdi(), QStringLiteral("Kırk İki"));
}

// Background work copies the shared record while the user chooses on the GUI thread: every copy holds the
// number, code and name of one and the same account.
TEST_F(SecimSinirlari, TheSharedRecordStaysWholeWhileBackgroundWorkCopiesIt)
{
    listele({{7, QStringLiteral("K7"), QStringLiteral("Yedi")},
             {8, QStringLiteral("K8"), QStringLiteral("Sekiz")}});
    std::atomic<bool> dur{false};
    std::atomic<int> bozuk{0}, yedi{0}, sekiz{0};
    std::thread kopyalayan([&] {
        while (!dur) {
            TSonucBilgisi k;
            k.Kopyala(m_bilgi);
            const int n = k.CARINO();
            const QString kod = k.carikod(), ad = k.CariAdi();
            if (n == 7 && kod == QLatin1String("K7") && ad == QLatin1String("Yedi"))
                ++yedi;
            else if (n == 8 && kod == QLatin1String("K8") && ad == QLatin1String("Sekiz"))
                ++sekiz;
            else if (!(n == 1001 && kod == QLatin1String("120.01.001") && ad == QStringLiteral("Öztürk")))
                ++bozuk;
        }
    });
    for (int i = 0; i < 20000 && (yedi < 50 || sekiz < 50 || i < 2000); ++i) {
        m_pencere->cxGrid1->focusRow(i % 2);
        m_pencere->CariSec();
    }
    dur = true;
    kopyalayan.join();
    EXPECT_EQ(bozuk, 0);
    EXPECT_GT(yedi, 0);
    EXPECT_GT(sekiz, 0);
}

TEST_F(SecimSinirlari, ListsOfNoneAndOfTenThousandAccounts)
{
    listele({});
    EXPECT_EQ(m_pencere->CARILER->recordCount(), 0);
    EXPECT_EQ(m_pencere->cxGrid1->focusedRow(), -1);
    EXPECT_FALSE(m_pencere->GroupBox1->isVisible());
    m_pencere->Button1->click();
    EXPECT_EQ(m_pencere->result(), 0);

    std::vector<Hesap> cok;
    for (int i = 1; i <= 10000; ++i)
        cok.push_back({i, QStringLiteral("120.%1").arg(i), QStringLiteral("Cari %1").arg(i)});
    listele(cok);
    EXPECT_EQ(m_pencere->CARILER->recordCount(), 10000);
    EXPECT_EQ(m_pencere->cxGrid1->focusedRow(), 0);
    EXPECT_EQ(m_pencere->cxGrid1->footerText(u"CARIKOD"), QStringLiteral("10000"));
    EXPECT_EQ(m_pencere->carikod->text(), QStringLiteral("120.1"));
    EXPECT_EQ(m_pencere->bakiye->text(), QStringLiteral("-1,234.50 A"));
    EXPECT_TRUE(m_pencere->GroupBox1->isVisible());
    // Back to none: the card goes.
    listele({});
    EXPECT_FALSE(m_pencere->GroupBox1->isVisible());
}

TEST_F(SecimSinirlari, AReportThatArrivesWrongLeavesTheEarlierFileOpensNothingAndSaysWhy)
{
    QStringList acilanlar;
    PdfAciciKapsami acici([&](const QString &yol) {
        acilanlar << yol;
        return true;
    });
    istemler.diyalogYaniti = [](QDialog &d) {
        if (auto *t = qobject_cast<Ttarihsec *>(&d)) {
            t->DateTimePicker1->setDate(QDate(2025, 3, 1));
            t->DateTimePicker2->setDate(QDate(2025, 2, 1)); // sent as it stands, before the first
        }
        return int(QDialog::Accepted);
    };
    listele({{1234, QStringLiteral("K"), QStringLiteral("Bin İki Yüz Otuz Dört")}});
    const QString belgeler = m_ev.filePath(QStringLiteral("Documents"));
    ASSERT_TRUE(QDir().mkpath(belgeler));
    const QString yol = QDir(belgeler).filePath(QStringLiteral("rapor1241.pdf"));
    const QByteArray pdf = "%PDF-1.4 rapor";
    const QByteArray elli(50 * 1024 * 1024, 'x');

    struct Durum
    {
        const char *ad;
        std::function<QByteArray(const Request &)> cevap;
        QString mesaj;    // empty: saved and opened
        QByteArray dosya; // what the file holds afterwards
    };
    const auto akis = [](qint64 boy, QByteArray bayt) {
        return [boy, bayt](const Request &) {
            return Cevap([&](AnswerWriter &w) {
                w.addInt(boy);
                w.addStream(bayt);
            });
        };
    };
    const Durum durumlar[] = {
        {"size larger than the bytes", akis(pdf.size() + 1, pdf),
         QStringLiteral("Rapor alınamadı: sunucunun bildirdiği 15 bayt yerine 14 bayt geldi."), "eski"},
        {"size 0", akis(0, QByteArray()), QStringLiteral("Rapor alınamadı: sunucu boş bir rapor gönderdi."),
         "eski"},
        {"no stream",
         [](const Request &) {
             return Cevap([](AnswerWriter &w) {
                 w.addInt(3);
                 w.addNull();
             });
         },
         QStringLiteral("Rapor alınamadı: sunucunun bildirdiği 3 bayt yerine 0 bayt geldi."), "eski"},
        {"server error", [](const Request &) { return zi::rpc::encodeError(u"Rapor hazırlanamadı"); },
         QStringLiteral("Rapor alınamadı: Rapor hazırlanamadı"), "eski"},
        {"whole", akis(pdf.size(), pdf), QString(), pdf},
        {"50 MB", akis(elli.size(), elli), QString(), elli},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        istemler.temizle();
        acilanlar.clear();
        {
            QFile eski(yol);
            ASSERT_TRUE(eski.open(QIODevice::WriteOnly));
            eski.write("eski");
        }
        m_sunucu.cevapla(QStringLiteral("RaporGetir"), d.cevap);
        m_pencere->CariAlisSatisTablosu1->trigger();
        QFile dosya(yol);
        ASSERT_TRUE(dosya.open(QIODevice::ReadOnly));
        EXPECT_TRUE(dosya.readAll() == d.dosya);
        if (d.mesaj.isEmpty()) {
            EXPECT_EQ(acilanlar, QStringList{yol});
            EXPECT_TRUE(istemler.mesajlar(true).isEmpty());
            continue;
        }
        EXPECT_TRUE(acilanlar.isEmpty());
        ASSERT_EQ(istemler.mesajKutulari().size(), 1);
        EXPECT_EQ(istemler.mesajKutulari()[0].metin, d.mesaj);
        EXPECT_EQ(istemler.mesajKutulari()[0].tip, TMsgDlgType::mtError);
    }

    // What went out: the report number as the section too, the user's serial, the account, its seller, and
    // the dates in picker order.
    const Request istek = m_sunucu.istekler(QStringLiteral("RaporGetir")).back();
    ASSERT_EQ(istek.args.size(), 7u);
    EXPECT_EQ(istek.args[0].toInt32(), 7);
    EXPECT_EQ(istek.args[1].toInt32(), 7);
    EXPECT_EQ(istek.args[2].toInt32(), 13);
    EXPECT_EQ(istek.args[3].toInt32(), 1234);
    EXPECT_EQ(istek.args[4].toString(), QStringLiteral("Ayşe Kaya"));
    EXPECT_EQ(istek.args[5].toDouble(), Ttarihsec::GunSayisi(QDate(2025, 3, 1)));
    EXPECT_EQ(istek.args[6].toDouble(), Ttarihsec::GunSayisi(QDate(2025, 2, 1)));
    EXPECT_EQ(Ttarihsec::GunSayisi(QDate(2025, 3, 1)), 45717.0);
}

TEST_F(SecimSinirlari, AReportFileThatCannotBeWrittenIsToldAndNothingOpens)
{
    QStringList acilanlar;
    PdfAciciKapsami acici([&](const QString &yol) {
        acilanlar << yol;
        return true;
    });
    istemler.diyalogYaniti = [](QDialog &) { return int(QDialog::Accepted); };
    m_sunucu.cevapla(QStringLiteral("RaporGetir"), [](const Request &) {
        return Cevap([](AnswerWriter &w) {
            w.addInt(4);
            w.addStream("%PDF");
        });
    });
    // A folder stands where the file should go.
    const QString yol = m_ev.filePath(QStringLiteral("Documents/rapor6.pdf"));
    ASSERT_TRUE(QDir().mkpath(yol));
    m_pencere->CariTopluAlacak1->trigger();
    EXPECT_TRUE(acilanlar.isEmpty());
    ASSERT_EQ(istemler.mesajlar().size(), 1);
    EXPECT_TRUE(istemler.mesajlar()[0].startsWith(QStringLiteral("Rapor kaydedilemedi: ") + yol))
        << istemler.mesajlar()[0].toStdString();
    // A sales representative's bulk list goes out under his own name, for no account.
    const Request istek = m_sunucu.istekler(QStringLiteral("RaporGetir")).back();
    EXPECT_EQ(istek.args[0].toInt32(), 6);
    EXPECT_EQ(istek.args[3].toInt32(), 0);
    EXPECT_EQ(istek.args[4].toString(), QStringLiteral("TEMSILCI"));
    EXPECT_EQ(istek.args[5].toDouble(), istek.args[6].toDouble());
}

} // namespace
