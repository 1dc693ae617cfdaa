// The reports window: both reports against the stand-in with their groups and sums, the dates as they go
// out and results that lack a field against a scripted server, an unreachable server, and who may open it.
#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "platform/grid/groupproxy.h"
#include "platform/protocol/rpcerror.h"
#include "platform/transport/connection.h"
#include "server/shared/para.h"
#include "tests/support/istemkaydi.h"
#include "tests/support/olaysayaci.h"
#include "tests/support/paylasilanstandin.h"
#include "tests/support/sahtesunucu.h"
#include "ui/reports/rapordenetcisi.h"
#include "ui/reports/raporform.h"
#include "ui/reports/raporkolonlari.h"

#include <QAction>
#include <QBackingStore>
#include <QDateEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

using namespace zi::ui;

using namespace standin::demo;
using zi::dataset::ColumnInfo;
using zi::dataset::FieldType;
using zi::dataset::Table;
using zi::rpc::AnswerWriter;
using zi::rpc::ColumnType;
using zi::rpc::Request;
using zi::test::Cevap;

namespace {

double gun(const QDate &t)
{
    return zi::dataset::dayNumberFromDateTime(QDateTime(t, QTime(0, 0)));
}

double toplam(const zi::dataset::Dataset &v, const char *alan, const std::function<bool(int)> &dahil = {})
{
    const int a = v.fieldIndex(QString::fromLatin1(alan));
    double t = 0;
    for (int r = 0; r < v.recordCount(); ++r) {
        if (!dahil || dahil(r))
            t += v.value(r, a).toDouble();
    }
    return t;
}

class RaporPenceresi : public zi::test::PaylasilanStandin<RaporPenceresi>
{
protected:
    std::unique_ptr<Traporform> ac(const char *makine)
    {
        o.girisYap(makine);
        auto w = std::make_unique<Traporform>(nullptr, o.baglam());
        w->show();
        return w;
    }

    zi::test::IstemKaydi istemler;
};

TEST_F(RaporPenceresi, ReceivedOrdersAreGroupedBySellerWithTheirSums)
{
    struct Durum
    {
        const char *makine;
        QStringList saticilar;
    };
    for (const Durum &d : {Durum{kMachineManager,
                                 {QStringLiteral("Ayşe Kaya"), QStringLiteral("Hüseyin Çelik"),
                                  QStringLiteral("Mehmet Yılmaz")}},
                           Durum{kMachineRep, {QStringLiteral("Mehmet Yılmaz")}}}) {
        SCOPED_TRACE(d.makine);
        auto w = ac(d.makine);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Raporlar"));
        EXPECT_TRUE(w->windowState().testFlag(Qt::WindowMaximized));
        EXPECT_EQ(w->tarih1->date(), QDate::currentDate());
        w->tarih1->setDate(QDate::currentDate().addDays(-120));
        w->Button1->click();
        const zi::dataset::Dataset &v = *w->siparis;
        ASSERT_GT(v.recordCount(), 0);
        zi::grid::GroupProxy *gruplar = w->cxGrid1->groups();
        ASSERT_EQ(gruplar->groupCount(), d.saticilar.size());
        const int tutar = w->cxGrid1->columnIndex(u"TUTAR");
        const int tarih = w->cxGrid1->columnIndex(u"TARIH");
        const int satici = v.fieldIndex(u"SATICIADI");
        for (int g = 0; g < gruplar->groupCount(); ++g) {
            SCOPED_TRACE(gruplar->groupText(g).toStdString());
            EXPECT_TRUE(gruplar->groupText(g).contains(d.saticilar[g]));
            EXPECT_FALSE(gruplar->isExpanded(g)) << "one line per seller";
            const auto bu = [&](int r) { return v.value(r, satici).toString() == d.saticilar[g]; };
            EXPECT_EQ(gruplar->groupFooterText(g, tutar), ParaBicimle(toplam(v, "TUTAR", bu)));
            EXPECT_EQ(gruplar->groupFooterText(g, tarih),
                      QString::number(gruplar->groupSourceRows(g).size()));
        }
        EXPECT_EQ(w->cxGrid1->footerText(u"TUTAR"), ParaBicimle(toplam(v, "TUTAR")));
        EXPECT_EQ(w->cxGrid1->footerText(u"TARIH"), QString::number(v.recordCount()));
        // Every floating-point field in the money format, IDNO and KURTL too.
        for (const char *alan : {"IDNO", "KURTL", "TUTAR"})
            EXPECT_EQ(v.displayFormat(v.fieldIndex(QString::fromLatin1(alan))),
                      QStringLiteral("#,###,##0.00"));
        EXPECT_TRUE(istemler.istemler.isEmpty());
    }
}

TEST_F(RaporPenceresi, SoldStockFillsItsOwnTabAndLeavesTheOther)
{
    auto w = ac(kMachineManager);
    w->tarih1->setDate(QDate::currentDate().addDays(-120));
    w->Button1->click();
    const int siparisler = w->siparis->recordCount();
    ASSERT_GT(siparisler, 0);

    w->sPageControl1->setCurrentWidget(w->tabstok);
    w->tarih1->setDate(QDate::currentDate()); // a day without orders: the other tab keeps its rows
    w->Button1->click();
    EXPECT_EQ(w->siparis->recordCount(), siparisler);
    EXPECT_EQ(w->stok->recordCount(), 0);

    w->tarih1->setDate(QDate::currentDate().addDays(-120));
    w->Button1->click();
    const zi::dataset::Dataset &v = *w->stok;
    ASSERT_GT(v.recordCount(), 0);
    EXPECT_EQ(v.currentRow(), 0);
    for (const char *alan : {"MIKTAR", "NETTUTAR", "TLVERGI", "TUTAR"})
        EXPECT_EQ(w->cxGrid2->footerText(QString::fromLatin1(alan)), ParaBicimle(toplam(v, alan))) << alan;
    EXPECT_EQ(w->siparis->recordCount(), siparisler);
    EXPECT_TRUE(istemler.istemler.isEmpty());
}

TEST_F(RaporPenceresi, AnUnreachableServerLeavesBothGridsWithoutAClosingWarning)
{
    // A stand-in of the test's own, which goes away while the window is open.
    zi::test::StandinOturumu kendi;
    ASSERT_TRUE(kendi.baslat()) << kendi.hata().toStdString();
    kendi.girisYap(kMachineManager);
    Traporform pencere(nullptr, kendi.baglam());
    Traporform *w = &pencere;
    w->show();
    w->tarih1->setDate(QDate::currentDate().addDays(-120));
    w->Button1->click();
    const int siparisler = w->siparis->recordCount();
    ASSERT_GT(siparisler, 0);
    kendi.standin().stop();
    for (QWidget *sekme : {w->tabsiparis, w->tabstok}) {
        istemler.temizle();
        w->sPageControl1->setCurrentWidget(sekme);
        w->Button1->click();
        EXPECT_EQ(istemler.istemler.size(), kBaglantiDenemeSayisi);
        EXPECT_EQ(istemler.duzMesajlar().size(), kBaglantiDenemeSayisi) << "no closing warning";
        EXPECT_EQ(w->siparis->recordCount(), siparisler);
        EXPECT_EQ(w->stok->recordCount(), 0);
    }
}

// Against a scripted server: what goes out, and results the window refuses.
TEST_F(RaporPenceresi, TheDatesGoAsTheyStandAndAResultWithoutTheReportsFieldsIsRefused)
{
    const auto tablo = [](bool tutarYok) {
        return [tutarYok](const Request &) {
            return Cevap([&](AnswerWriter &w) {
                std::vector<zi::rpc::TableColumn> sutunlar;
                for (const ColumnInfo &a : zi::ui::AlinanSiparisAlanlari()) {
                    if (tutarYok && a.name == QLatin1String("TUTAR"))
                        continue;
                    sutunlar.push_back({a.name, a.type == FieldType::String     ? ColumnType::String
                                                : a.type == FieldType::Int32    ? ColumnType::Int32
                                                : a.type == FieldType::DateTime ? ColumnType::DateTime
                                                                                : ColumnType::Double});
                }
                w.beginTable(sutunlar);
                w.beginRow();
                for (const zi::rpc::TableColumn &s : sutunlar) {
                    if (s.type == ColumnType::String)
                        w.cellString(u"Mehmet Yılmaz");
                    else
                        w.cellInt(45000);
                }
                w.endRow();
                w.endTable();
            });
        };
    };
    zi::test::SahteSunucu sunucu({{QStringLiteral("RaporAlinanSiparisler"), tablo(false)}});
    TSonucBilgisi bilgi;
    bilgi.setADI(QStringLiteral("YONETICI"));
    zi::rpc::Connection bag;
    bag.setParam(QStringLiteral("HostName"), QStringLiteral("127.0.0.1"));
    bag.setParam(QStringLiteral("Port"), QString::number(sunucu.port()));
    Traporform w(nullptr, Baglam{&bag, &bilgi});

    // Right after opening: today only.
    w.Button1->click();
    // A range whose end is before its start goes out as it is.
    w.tarih1->setDate(QDate(2025, 5, 10));
    w.tarih2->setDate(QDate(2025, 5, 1));
    w.Button1->click();
    const auto istekler = sunucu.istekler(QStringLiteral("RaporAlinanSiparisler"));
    ASSERT_EQ(istekler.size(), 2u);
    EXPECT_EQ(istekler[0].args.at(0).kind(), zi::rpc::ValueKind::Object);
    EXPECT_EQ(istekler[0].args.at(1).toDouble(), gun(QDate::currentDate()));
    EXPECT_EQ(istekler[0].args.at(2).toDouble(), gun(QDate::currentDate()));
    EXPECT_EQ(istekler[1].args.at(1).toDouble(), gun(QDate(2025, 5, 10)));
    EXPECT_EQ(istekler[1].args.at(2).toDouble(), gun(QDate(2025, 5, 1)));
    ASSERT_EQ(w.siparis->recordCount(), 1);
    // Whole numbers stand in for the floating-point fields, kept as such.
    EXPECT_EQ(w.siparis->fieldType(w.siparis->fieldIndex(u"IDNO")), FieldType::Double);
    EXPECT_TRUE(istemler.istemler.isEmpty());

    sunucu.cevapla(QStringLiteral("RaporAlinanSiparisler"), tablo(true));
    w.Button1->click();
    ASSERT_EQ(istemler.mesajKutulari().size(), 1);
    EXPECT_EQ(istemler.mesajKutulari()[0].metin,
              QStringLiteral("Rapor okunamadı: sunucunun sonucunda TUTAR alanı yok."));
    EXPECT_EQ(istemler.mesajKutulari()[0].tip, TMsgDlgType::mtError);
    EXPECT_EQ(w.siparis->recordCount(), 1);
}

TEST(RaporAlanlari, AResultIsTakenIntoTheReportsOwnFields)
{
    const QList<ColumnInfo> alanlar = {{QStringLiteral("AD"), FieldType::String},
                                       {QStringLiteral("ADET"), FieldType::Int32},
                                       {QStringLiteral("TUTAR"), FieldType::Double}};
    struct Durum
    {
        const char *ad;
        QList<ColumnInfo> sutunlar;
        QVariantList satir;
        QString hata; // empty: taken
    };
    const Durum durumlar[] = {
        {"same fields in another order, one more",
         {{QStringLiteral("tutar"), FieldType::Double},
          {QStringLiteral("FAZLA"), FieldType::String},
          {QStringLiteral("ADET"), FieldType::Int32},
          {QStringLiteral("AD"), FieldType::String}},
         {2.5, QStringLiteral("x"), 3, QStringLiteral("Kalem")},
         {}},
        {"whole numbers for each other",
         {{QStringLiteral("AD"), FieldType::String},
          {QStringLiteral("ADET"), FieldType::Double},
          {QStringLiteral("TUTAR"), FieldType::Int64}},
         {QStringLiteral("Kalem"), 3.0, qlonglong(7)},
         {}},
        {"a field missing",
         {{QStringLiteral("AD"), FieldType::String}, {QStringLiteral("ADET"), FieldType::Int32}},
         {QStringLiteral("Kalem"), 3},
         QStringLiteral("Rapor okunamadı: sunucunun sonucunda TUTAR alanı yok.")},
        {"text for a number",
         {{QStringLiteral("AD"), FieldType::String},
          {QStringLiteral("ADET"), FieldType::Int32},
          {QStringLiteral("TUTAR"), FieldType::String}},
         {QStringLiteral("Kalem"), 3, QStringLiteral("12")},
         QStringLiteral("Rapor okunamadı: TUTAR alanı double yerine string olarak geldi.")},
        {"a fraction for a whole number",
         {{QStringLiteral("AD"), FieldType::String},
          {QStringLiteral("ADET"), FieldType::Double},
          {QStringLiteral("TUTAR"), FieldType::Double}},
         {QStringLiteral("Kalem"), 2.5, 1.0},
         QStringLiteral("Rapor okunamadı: ADET alanının 1. satırdaki değeri geçersiz.")},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        Table kaynak(d.sutunlar);
        kaynak.beginRow();
        kaynak.endRow();
        for (int c = 0; c < d.satir.size(); ++c)
            ASSERT_TRUE(kaynak.setValue(0, c, d.satir[c]));
        try {
            const Table t = zi::ui::SabitAlanlaraAktar(kaynak, alanlar);
            EXPECT_TRUE(d.hata.isEmpty());
            EXPECT_EQ(t.columns(), alanlar);
            EXPECT_EQ(t.string(0, 0), QStringLiteral("Kalem"));
            EXPECT_EQ(t.int32(0, 1), 3);
        } catch (const zi::rpc::Error &e) {
            EXPECT_EQ(e.text(), d.hata);
        }
    }
}

// The menu item writes the pages of the window's buffer before the window shows: the window then paints
// into that buffer, not into one made anew at another size, and paints again after it was hidden and shown.
TEST_F(RaporPenceresi, TheWindowPaintsIntoTheBufferWrittenBeforeItShowed)
{
    zi::test::OlaySayaci boyamalar(QEvent::Paint);
    o.girisYap(kMachineManager);
    Traporform w(nullptr, o.baglam());
    w.installEventFilter(&boyamalar);
    w.EkraniKapla();
    w.winId();
    for (int dilim = 0; w.TamponDilimiYaz(dilim); ++dilim) {
    }
    ASSERT_TRUE(w.backingStore());
    const QSize yazilan = w.backingStore()->size();
    w.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return boyamalar.sayi > 0; }, 5000));
    EXPECT_EQ(w.size(), yazilan);
    EXPECT_EQ(w.backingStore()->size(), yazilan);
    w.hide();
    boyamalar.sayi = 0;
    w.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return boyamalar.sayi > 0; }, 5000));
}

// The window keeps a clone of the main connection made when it opens, and reads the main window's record
// itself at every request.
TEST_F(RaporPenceresi, TheMenuItemIsTheSellersPeoplesAndOpensTheWindowOnAClone)
{
    o.girisYap(kMachineManager);
    QWidget pencere;
    QAction R1(QStringLiteral("Raporlar"));
    RaporDenetcisi d(zi::ui::AnaPencereOrtami{.pencere = &pencere, .baglam = o.baglam()},
                     RaporDenetcisi::Kontroller{.R1 = &R1}, nullptr);
    for (const int tip : {1, 2, 3, 4, 5}) {
        R1.setVisible(false);
        d.MusteriTipiUygula(tip);
        EXPECT_EQ(R1.isVisible(), tip == 1 || tip == 2) << tip;
    }
    QStringList saticilar;
    istemler.diyalogYaniti = [&](QDialog &diyalog) {
        if (auto *w = qobject_cast<Traporform *>(&diyalog)) {
            // The record now acts for a sales representative; the main connection leads nowhere.
            o.girisYap(kMachineRep);
            o.erisilemez();
            w->tarih1->setDate(QDate::currentDate().addDays(-120));
            w->Button1->click();
            zi::grid::GroupProxy *gruplar = w->cxGrid1->groups();
            for (int g = 0; g < gruplar->groupCount(); ++g)
                saticilar << gruplar->groupText(g);
        }
        return int(QDialog::Rejected);
    };
    R1.trigger();
    EXPECT_EQ(istemler.diyaloglar(), QStringList{QStringLiteral("raporform")});
    EXPECT_TRUE(istemler.mesajlar(true).isEmpty());
    ASSERT_EQ(saticilar.size(), 1);
    EXPECT_TRUE(saticilar[0].contains(QStringLiteral("Mehmet Yılmaz")));
}

} // namespace
