// The account statement against the stand-in: the tab and its running balance over the demo accounts (one
// of which settles to zero), the windows behind its rows, "PDF Al" saving a real receipt and what it does
// when the receipt cannot be fetched, and the tab and the windows with the server unreachable.
#include "platform/dataset/dataset.h"
#include "platform/dataset/floatformat.h"
#include "platform/grid/gridview.h"
#include "server/shared/baglantiac.h"
#include "standin/core/demoaccounts.h"
#include "tests/platform/grid/wholenumbers.h"
#include "tests/support/istemkaydi.h"
#include "tests/support/standinoturumu.h"
#include "ui/common/mesgulgosterge.h"
#include "ui/statement/ayrinti_fatura.h"
#include "ui/statement/ayrinti_tahsilat.h"
#include "ui/statement/ekstrebakiye.h"
#include "ui/statement/ekstredenetcisi.h"
#include "ui/statement/makbuz.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace zi::ui;

namespace {

using zi::dataset::FieldType;
using zi::dataset::Table;
using zi::test::kBaglantiKurulamiyor;
using zi::test::SatirBul;

const QString kDekontEksik =
    QStringLiteral("Ödeme dekontu eksik geldi; dosya kaydedilmedi. Lütfen tekrar deneyin !");
const QByteArray kEskiDekont("%PDF-1.4 daha once alinan dekont");
constexpr int kKapanmisHesap = standin::demo::kDealerAccount + standin::demo::kAccountCount - 1;

class Ekstre : public ::testing::Test
{
protected:
    explicit Ekstre(QStringList arguments = {QStringLiteral("--demo")})
        : oturum(std::move(arguments))
    {
        sekmeler.addTab(new QWidget, QStringLiteral("Stok Listesi"));
        sekmeler.addTab(sccariekstre, QStringLiteral("Cari Ekstre"));
        sekmeler.resize(1000, 700);
        // The receipts go to the documents folder of a home of the test's own.
        eskiHome = qgetenv("HOME");
        qputenv("HOME", home.path().toLocal8Bit());
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_DOCUMENTS_DIR");
    }
    ~Ekstre() override { qputenv("HOME", eskiHome); }

    // The stand-in started and the record of the user of `makine` as the login leaves it.
    bool baslat(const char *makine = standin::demo::kMachineDealer)
    {
        if (!oturum.baslat())
            return false;
        oturum.girisYap(makine);
        denetci = std::make_unique<EkstreDenetcisi>(
            zi::ui::AnaPencereOrtami{.pencere = &sekmeler,
                                     .baglam = {.bag = &oturum.bagc, .bilgi = &oturum.sbilgi}},
            EkstreDenetcisi::Kontroller{.sPageControl1 = &sekmeler,
                                        .sccariekstre = sccariekstre,
                                        .gifekstre = &gif,
                                        .cxGrid5 = cxGrid5,
                                        .EKSTRE = &EKSTRE,
                                        .H1 = &H1},
            nullptr);
        return true;
    }

    void sekmeyiGoster()
    {
        denetci->sccariekstreShow();
        EXPECT_TRUE(QTest::qWaitFor([this] { return cxGrid5->isEnabled() && !gif.isVisible(); }, 20000));
    }

    // Focuses the first row of the type and chooses "Hareket İncele"; false when there is none.
    bool incele(const QString &turadi, int atla = 0)
    {
        for (int r = 0; r < EKSTRE.recordCount(); ++r) {
            if (EKSTRE.value(r, EKSTRE.fieldIndex(u"TURADI")).toString() == turadi && atla-- == 0) {
                cxGrid5->focusRow(r);
                H1.trigger();
                return true;
            }
        }
        return false;
    }

    QVariant odakli(QStringView alan) const
    {
        return EKSTRE.value(cxGrid5->focusedRow(), EKSTRE.fieldIndex(alan));
    }

    // Opens the first collection that has a receipt, puts an earlier copy of the receipt in its place,
    // runs `once` and chooses "PDF Al"; the receipt's path, empty when no collection has one. The opener
    // of saved documents counts into `acilan`.
    QString eskiDekontunUstunePdfAl(const std::function<void()> &once = {})
    {
        QString yol;
        istemler.diyalog(QStringLiteral("ayrinti_tahsilat"), [&](QDialog &q) {
            auto &d = static_cast<Tayrinti_tahsilat &>(q);
            if (d.sirano > 0 && yol.isEmpty()) {
                yol = MakbuzYolu(home.path() + QStringLiteral("/Documents"), d.sirano);
                QDir().mkpath(home.path() + QStringLiteral("/Documents"));
                QFile eski(yol);
                EXPECT_TRUE(eski.open(QIODevice::WriteOnly));
                eski.write(kEskiDekont);
                eski.close();
                if (once)
                    once();
                d.belgeyaz->click();
            }
            return int(QDialog::Rejected);
        });
        for (int i = 0; yol.isEmpty() && incele(QStringLiteral("Tahsilat"), i); ++i) {
        }
        return yol;
    }
    static QByteArray dosya(const QString &yol)
    {
        QFile f(yol);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    zi::test::StandinOturumu oturum;
    zi::test::IstemKaydi istemler;
    QTemporaryDir home;
    QByteArray eskiHome;
    QTabWidget sekmeler;
    QWidget *sccariekstre = new QWidget;
    TMesgulGosterge gif;
    zi::grid::GridView *cxGrid5 = new zi::grid::GridView(sccariekstre);
    zi::dataset::Dataset EKSTRE;
    QAction H1;
    std::unique_ptr<EkstreDenetcisi> denetci;
    int acilan = 0;
    BelgeAciciKapsami acici{[this](const QString &) {
        ++acilan;
        return true;
    }};
};

TEST_F(Ekstre, TheDemoAccountsStatementCarriesItsRunningBalanceInTheServersOrder)
{
    ASSERT_TRUE(baslat()) << oturum.hata().toStdString();
    sekmeyiGoster();
    ASSERT_GT(EKSTRE.recordCount(), 10);
    const Table &t = EKSTRE.table();
    qint64 kurus = 0;
    for (int r = 0; r < t.rowCount(); ++r) {
        kurus += std::llround(t.toDouble(r, t.columnIndex(u"BORC")) * 100) -
                 std::llround(t.toDouble(r, t.columnIndex(u"ALACAK")) * 100);
        EXPECT_EQ(t.toDouble(r, t.columnIndex(u"BAKIYE")), static_cast<double>(kurus) / 100) << "row " << r;
        EXPECT_EQ(t.string(r, t.columnIndex(u"D")), kurus > 0 ? QStringLiteral("B") : QStringLiteral("A"));
    }
    EXPECT_EQ(EKSTRE.displayFormat(EKSTRE.fieldIndex(u"BAKIYE")), QStringLiteral("#,###,##0.00"));
    EXPECT_FALSE(cxGrid5->tableView()->isSortingEnabled()) << "the balance follows the server's order";
    EXPECT_EQ(sekmeler.tabText(1), QStringLiteral("Cari Ekstre"));

    // An account without movements: an empty statement, without a message.
    oturum.sbilgi.setCARINO(9999);
    sekmeyiGoster();
    EXPECT_EQ(EKSTRE.recordCount(), 0);
    EXPECT_TRUE(istemler.istemler.isEmpty());
}

TEST_F(Ekstre, AnAccountThatPaidAllItOwedEndsAtExactlyZero)
{
    ASSERT_TRUE(baslat(standin::demo::kMachineManager)) << oturum.hata().toStdString();
    oturum.sbilgi.setCARINO(kKapanmisHesap);
    sekmeyiGoster();
    const Table &t = EKSTRE.table();
    ASSERT_GT(t.rowCount(), 1);
    const int son = t.rowCount() - 1;
    EXPECT_EQ(t.toDouble(son, t.columnIndex(u"BAKIYE")), 0);
    EXPECT_EQ(t.string(son, t.columnIndex(u"D")), QStringLiteral(" "));
    EXPECT_EQ(EKSTRE.displayText(son, EKSTRE.fieldIndex(u"BAKIYE")), QStringLiteral("0.00"));
    // The amounts summed as they come do not settle: the case is a real one.
    double toplam = 0;
    for (int r = 0; r < t.rowCount(); ++r)
        toplam += t.toDouble(r, t.columnIndex(u"BORC")) - t.toDouble(r, t.columnIndex(u"ALACAK"));
    EXPECT_NE(toplam, 0.0);
}

TEST_F(Ekstre, AnInvoiceRowOpensTheInvoiceWithTheServersTotals)
{
    ASSERT_TRUE(baslat()) << oturum.hata().toStdString();
    sekmeyiGoster();
    bool gosterildi = false;
    istemler.diyalog(QStringLiteral("ayrinti_fatura"), [&](QDialog &q) {
        auto &d = static_cast<Tayrinti_fatura &>(q);
        gosterildi = true;
        const int idno = odakli(u"IDNO").toInt();
        const Table satirlar = oturum.tablo(
            [&](TServerMethods1Client &c) { return c.FaturaGetir(oturum.sbilgi.CARINO(), idno); });
        const Table alt = oturum.tablo([&](TServerMethods1Client &c) { return c.FaturaAltGetir(idno); });
        EXPECT_EQ(d.fatura->recordCount(), satirlar.rowCount());
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Evrak Ayrıntısı"));
        EXPECT_EQ(d._evrakno->text(), odakli(u"EVRAK").toString());
        EXPECT_EQ(d._vadegun->text(), QStringLiteral("30")) << "the plain form, taken before the format";
        EXPECT_EQ(d._evrakcinsi->text(), QStringLiteral("Satış Faturası"));
        const auto tutar = [&alt](QStringView alan) {
            return zi::dataset::formatFloat(alt.toDouble(0, alt.columnIndex(alan)), u"#,###,##0.00");
        };
        EXPECT_EQ(d.aratoplaml->text(), tutar(u"TOPLAM"));
        EXPECT_EQ(d.vergil->text(), tutar(u"KDVTUTAR"));
        EXPECT_EQ(d.geneltoplaml->text(), tutar(u"KDVDAHIL"));
        EXPECT_EQ(d.geneltoplaml->text(),
                  EKSTRE.displayText(cxGrid5->focusedRow(), EKSTRE.fieldIndex(u"BORC")));
        EXPECT_EQ(d.fatura->displayFormat(d.fatura->fieldIndex(u"STOKHAR_VADE")),
                  QStringLiteral("#,###,##0.00"));
        return int(QDialog::Rejected);
    });
    ASSERT_TRUE(incele(QStringLiteral("Satış Faturası")));
    EXPECT_TRUE(gosterildi);
    // A double click does the same.
    gosterildi = false;
    Q_EMIT cxGrid5->rowDoubleClicked(cxGrid5->focusedRow(), 0);
    EXPECT_TRUE(gosterildi);
    // A carried-over balance has no document behind it.
    ASSERT_TRUE(incele(QStringLiteral("Devir")));
    EXPECT_EQ(istemler.diyaloglar().size(), 2);
    EXPECT_TRUE(istemler.mesajlar(true).isEmpty());
}

TEST_F(Ekstre, ACollectionShowsPdfAlExactlyWhenItHasAReceiptWhichIsSavedAsARealPdfAndOpened)
{
    ASSERT_TRUE(baslat()) << oturum.hata().toStdString();
    sekmeyiGoster();
    QStringList acilanlar;
    BelgeAciciKapsami acici([&](const QString &yol) {
        acilanlar << yol;
        return true;
    });
    struct Gorulen
    {
        int sirano;
        bool pdfAl;
    };
    QList<Gorulen> gorulenler;
    istemler.diyalog(QStringLiteral("ayrinti_tahsilat"), [&](QDialog &q) {
        auto &d = static_cast<Tayrinti_tahsilat &>(q);
        EXPECT_EQ(d.TAH->recordCount(), 1);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Evrak Ayrıntı"));
        gorulenler << Gorulen{d.sirano, !d.belgeyaz->isHidden()};
        if (d.sirano > 0)
            d.belgeyaz->click();
        return int(QDialog::Rejected);
    });
    for (const QString &tur : {QStringLiteral("Tahsilat"), QStringLiteral("Tediye")}) {
        for (int i = 0; incele(tur, i); ++i) {
        }
    }
    ASSERT_GE(gorulenler.size(), 4);
    QStringList beklenen;
    for (const Gorulen &g : gorulenler) {
        EXPECT_EQ(g.pdfAl, g.sirano > 0);
        if (g.sirano > 0)
            beklenen << MakbuzYolu(home.path() + QStringLiteral("/Documents"), g.sirano);
    }
    ASSERT_FALSE(beklenen.isEmpty());
    ASSERT_LT(beklenen.size(), gorulenler.size()) << "the demo has collections without a receipt";
    EXPECT_EQ(acilanlar, beklenen);

    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {beklenen.first(), QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(10000));
    EXPECT_EQ(pdftotext.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(pdftotext.readAllStandardOutput())
                    .contains(QStringLiteral("Sanal POS Odeme Dekontu %1").arg(gorulenler.first().sirano)));
    EXPECT_TRUE(istemler.mesajlar(true).isEmpty());
}

TEST_F(Ekstre, EveryInvoiceAndCollectionShowsEveryAmountWholeOnA1024By768Screen)
{
    ASSERT_TRUE(baslat()) << oturum.hata().toStdString();
    sekmeyiGoster();
    // The sizes the windows take on a 1024 x 768 screen: the invoice keeps 80 pixels of its width and 150
    // of its height, the collection stands at 1064 x 529 within 40 and 80 of them.
    const struct
    {
        const char *ad;
        QSize boyut;
        QStringList turler;
    } pencereler[] = {
        {"ayrinti_fatura", {1024 - 80, 768 - 150}, {QStringLiteral("Satış Faturası")}},
        {"ayrinti_tahsilat", {1024 - 40, 529}, {QStringLiteral("Tahsilat"), QStringLiteral("Tediye")}},
    };
    for (const auto &p : pencereler) {
        SCOPED_TRACE(p.ad);
        int gosterilen = 0;
        istemler.diyalog(QString::fromLatin1(p.ad), [&](QDialog &q) {
            ++gosterilen;
            const QStringList kesilen = gridtest::cutNumbersShown(q, p.boyut);
            EXPECT_TRUE(kesilen.isEmpty()) << odakli(u"EVRAK").toString().toStdString() << "\n"
                                           << kesilen.join(u'\n').toStdString();
            return int(QDialog::Rejected);
        });
        for (const QString &tur : p.turler) {
            for (int i = 0; incele(tur, i); ++i) {
            }
        }
        EXPECT_GE(gosterilen, 4);
    }
    EXPECT_TRUE(istemler.mesajlar(true).isEmpty());
}

TEST_F(Ekstre, RowsWithoutADocumentNumberOrWithAnotherTypeNameOpenNothing)
{
    ASSERT_TRUE(baslat()) << oturum.hata().toStdString();
    struct Durum
    {
        const char *ad;
        std::optional<QString> turadi;
        std::optional<int> idno;
        QStringList mesajlar;
        QStringList diyaloglar;
    };
    const Durum durumlar[] = {
        {"an invoice without a number",
         QStringLiteral("Satış Faturası"),
         std::nullopt,
         {QStringLiteral("Bu hareketin evrak numarası boş; ayrıntısı açılamıyor !")},
         {}},
        {"a collection in other letter case", QStringLiteral("TAHSILAT"), 5, {}, {}},
        {"a collection with a trailing blank", QStringLiteral("Tediye "), 5, {}, {}},
        {"no type name", std::nullopt, 5, {}, {}},
        {"an invoice the server has no lines for",
         QStringLiteral("İade Faturası"),
         999999,
         {},
         {QStringLiteral("ayrinti_fatura")}},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        zi::test::IstemKaydi kayit;
        kayit.diyalog(QStringLiteral("ayrinti_fatura"), [](QDialog &q) {
            auto &f = static_cast<Tayrinti_fatura &>(q);
            EXPECT_EQ(f.fatura->recordCount(), 0);
            EXPECT_EQ(f.aratoplaml->text(), QStringLiteral("0.00"));
            EXPECT_TRUE(f._evrakno->text().isEmpty());
            return int(QDialog::Rejected);
        });
        Table t({{QStringLiteral("TURADI"), FieldType::String},
                 {QStringLiteral("IDNO"), FieldType::Int32},
                 {QStringLiteral("BORC"), FieldType::Double}});
        t.beginRow();
        if (d.turadi)
            t.setString(0, *d.turadi);
        if (d.idno)
            t.setInt32(1, *d.idno);
        t.setDouble(2, 1);
        t.endRow();
        EKSTRE.setData(std::move(t));
        cxGrid5->focusRow(0);
        H1.trigger();
        EXPECT_EQ(kayit.mesajlar(true), d.mesajlar);
        EXPECT_EQ(kayit.diyaloglar(), d.diyaloglar);
    }
}

class EkstreMakbuzAlinamaz : public Ekstre
{
protected:
    EkstreMakbuzAlinamaz()
        : Ekstre({QStringLiteral("--demo"), QStringLiteral("--fail"),
                  QStringLiteral("SAnalPosPdfVer=Dekont hazır değil")})
    {}
};

TEST_F(EkstreMakbuzAlinamaz, AReceiptThatCannotBeFetchedLeavesTheEarlierCopyAndSaysSo)
{
    ASSERT_TRUE(baslat()) << oturum.hata().toStdString();
    sekmeyiGoster();
    const QString yol = eskiDekontunUstunePdfAl();
    ASSERT_FALSE(yol.isEmpty());
    // The server's error is not shown: the receipt has not come whole, and the user is told so.
    EXPECT_EQ(istemler.mesajlar(), QStringList{kDekontEksik});
    EXPECT_EQ(istemler.istemler.last().tip, TMsgDlgType::mtWarning);
    EXPECT_EQ(acilan, 0);
    EXPECT_EQ(dosya(yol), kEskiDekont);
}

TEST_F(Ekstre, AReceiptWhoseConnectionCannotBeOpenedShowsItsOwnTextAndLeavesTheEarlierCopy)
{
    ASSERT_TRUE(baslat()) << oturum.hata().toStdString();
    sekmeyiGoster();
    const QString yol = eskiDekontunUstunePdfAl([this] { oturum.erisilemez(); });
    ASSERT_FALSE(yol.isEmpty());
    ASSERT_EQ(istemler.mesajlar().size(), 1);
    EXPECT_EQ(istemler.istemler.last().tip, TMsgDlgType::mtError);
    EXPECT_NE(istemler.mesajlar()[0], kDekontEksik);
    EXPECT_FALSE(istemler.mesajlar()[0].isEmpty());
    EXPECT_EQ(istemler.denemeler(), 0) << "one opening, no tries";
    EXPECT_EQ(acilan, 0);
    EXPECT_EQ(dosya(yol), kEskiDekont);
}

class EkstreUlasilamaz : public Ekstre
{};

TEST_F(EkstreUlasilamaz, TheTabAndTheWindowsShowTheTriesAndTheFailure)
{
    ASSERT_TRUE(baslat()) << oturum.hata().toStdString();
    oturum.erisilemez();
    // A first load that fails leaves the statement without rows and the grid usable.
    sekmeyiGoster();
    EXPECT_EQ(istemler.denemeler(), kBaglantiDenemeSayisi);
    EXPECT_EQ(istemler.mesajlar(), QStringList{kBaglantiKurulamiyor});
    EXPECT_EQ(EKSTRE.recordCount(), 0);
    EXPECT_TRUE(cxGrid5->isAttached());

    struct Durum
    {
        const char *ad;
        const char *turadi;
        QStringList diyaloglar;
    };
    const Durum durumlar[] = {
        {"an invoice is not shown", "Satış Faturası", {}},
        {"a collection is shown empty, without \"PDF Al\"", "Tahsilat", {QStringLiteral("ayrinti_tahsilat")}},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        Table t({{QStringLiteral("TURADI"), FieldType::String}, {QStringLiteral("IDNO"), FieldType::Int32}});
        t.beginRow();
        t.setString(0, QString::fromUtf8(d.turadi));
        t.setInt32(1, 5);
        t.endRow();
        EKSTRE.setData(std::move(t));
        zi::test::IstemKaydi kayit;
        kayit.diyalog(QStringLiteral("ayrinti_tahsilat"), [](QDialog &q) {
            auto &t = static_cast<Tayrinti_tahsilat &>(q);
            EXPECT_EQ(t.TAH->recordCount(), 0);
            EXPECT_TRUE(t.belgeyaz->isHidden());
            return int(QDialog::Rejected);
        });
        ASSERT_TRUE(incele(QString::fromUtf8(d.turadi)));
        EXPECT_EQ(kayit.denemeler(), kBaglantiDenemeSayisi);
        EXPECT_EQ(kayit.mesajlar(), QStringList{kBaglantiKurulamiyor});
        EXPECT_EQ(kayit.diyaloglar(), d.diyaloglar);
    }
}

} // namespace
