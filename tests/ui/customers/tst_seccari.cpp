// The customer selection against the stand-in: the counters, the listings, the card, choosing an account
// for the later conversations, the balances of a listed account, the three reports, and an unreachable
// server.
#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "platform/protocol/rpcerror.h"
#include "platform/transport/connection.h"
#include "server/conversation/konusma.h"
#include "server/shared/arkaplan.h"
#include "server/shared/bitir.h"
#include "tests/support/istekgunlugu.h"
#include "tests/support/istemkaydi.h"
#include "tests/support/paylasilanstandin.h"
#include "tests/support/pdf.h"
#include "tests/support/thrown.h"
#include "ui/balances/bakiyesiparisler.h"
#include "ui/customers/raporindir.h"
#include "ui/customers/seccari.h"
#include "ui/customers/tarihsec.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <optional>

using namespace zi::ui;

using namespace standin::demo;

namespace {

class SecimPenceresi : public zi::test::PaylasilanStandin<SecimPenceresi>
{
public:
    static QStringList StandinArgumanlari() { return gunluk().ile(PaylasilanStandin::StandinArgumanlari()); }

protected:
    // What the suite's stand-in received.
    static zi::test::IstekGunlugu &gunluk()
    {
        static zi::test::IstekGunlugu g;
        return g;
    }

    void SetUp() override
    {
        PaylasilanStandin::SetUp();
        ASSERT_TRUE(m_ev.isValid());
        // The reports go to the documents folder of a home of the test's own.
        qputenv("HOME", QFile::encodeName(m_ev.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_ev.filePath(QStringLiteral("config"))));
    }

    // The window as an opener leaves it before showing it.
    std::unique_ptr<Tseccari> ac(const char *makine)
    {
        o.girisYap(makine);
        auto w = std::make_unique<Tseccari>(nullptr, o.baglam());
        w->SepetSayisiYaz();
        w->TusSonuclari();
        w->show();
        return w;
    }

    static int satirBul(const Tseccari &w, int carino)
    {
        const int alan = w.CARILER->fieldIndex(u"CARINO");
        for (int r = 0; r < w.CARILER->recordCount(); ++r) {
            if (w.CARILER->value(r, alan).toInt() == carino)
                return r;
        }
        return -1;
    }

    static QList<int> carinolar(const Tseccari &w)
    {
        QList<int> l;
        const int alan = w.CARILER->fieldIndex(u"CARINO");
        for (int r = 0; r < w.CARILER->recordCount(); ++r)
            l << w.CARILER->value(r, alan).toInt();
        std::sort(l.begin(), l.end());
        return l;
    }

    static void enter(QLineEdit *kutu) { QTest::keyClick(kutu, Qt::Key_Return); }

    // Types text as the keyboard would, Turkish letters too (QTest's key clicks know ASCII only).
    static void yaz(QWidget *kutu, const QString &metin)
    {
        for (const QChar c : metin) {
            QKeyEvent bas(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(kutu, &bas);
            QKeyEvent birak(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(kutu, &birak);
        }
    }

    QTemporaryDir m_ev;
    TSonucBilgisi &m_bilgi = o.sbilgi;
    zi::test::IstemKaydi istemler;
};

TEST_F(SecimPenceresi, OpensWithTheCountersOfTheUsersAccounts)
{
    struct Durum
    {
        const char *makine;
        QString sepet; // accounts with a basket the user may act for
    };
    for (const Durum &d :
         {Durum{kMachineManager, QStringLiteral("12")}, Durum{kMachineRep, QStringLiteral("4")}}) {
        SCOPED_TRACE(d.makine);
        auto w = ac(d.makine);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Cari Seçimi"));
        EXPECT_EQ(w->sepettus->text(), d.sepet);
        TTusSonuclari beklenen;
        o.sor([&](TServerMethods1Client &c) { beklenen.Kopyala(*c.TusSonuclariVer(Kopya(m_bilgi))); });
        EXPECT_EQ(w->alinditus->text(), QString::number(beklenen.Alindi()));
        EXPECT_EQ(w->sevktus->text(), QString::number(beklenen.SevkEdildi()));
        EXPECT_NE(w->alinditus->text(), QStringLiteral("0"));
        // The list starts empty, the card hidden, the search box focused.
        EXPECT_EQ(w->CARILER->recordCount(), 0);
        EXPECT_FALSE(w->GroupBox1->isVisible());
        EXPECT_TRUE(istemler.istemler.isEmpty());
    }
}

TEST_F(SecimPenceresi, ListsBySearchTextAndByStatus)
{
    auto w = ac(kMachineManager);
    // Enter in an empty box lists what the server gives for no text: every account for a manager.
    enter(w->Edit1);
    EXPECT_EQ(w->CARILER->recordCount(), kAccountCount);
    EXPECT_EQ(w->cxGrid1->focusedRow(), 0);
    EXPECT_TRUE(w->GroupBox1->isVisible());
    EXPECT_EQ(w->carikod->text(), w->CARILER->value(0, w->CARILER->fieldIndex(u"CARIKOD")).toString());
    EXPECT_EQ(w->cxGrid1->footerText(u"CARIKOD"), QString::number(kAccountCount));
    EXPECT_TRUE(w->focusWidget() == w->Edit1);

    // Typed letters turn into capitals; the server finds the dotless-i name.
    yaz(w->Edit1, QStringLiteral("ışık"));
    EXPECT_EQ(w->Edit1->text(), QStringLiteral("IŞIK"));
    enter(w->Edit1);
    EXPECT_EQ(carinolar(*w), QList<int>{1008});
    EXPECT_EQ(w->cariadi->text(), QStringLiteral("Işık Rulman ve Yedek Parça"));
    EXPECT_EQ(w->Edit1->selectedText(), w->Edit1->text());

    // The list-all button empties the box first.
    w->tumcaritus->click();
    EXPECT_TRUE(w->Edit1->text().isEmpty());
    EXPECT_EQ(w->CARILER->recordCount(), kAccountCount);

    // Every demo account has a basket and orders in every state.
    w->cxGrid1->setFocus();
    for (QPushButton *d :
         {w->alinditus, w->onaylanditus, w->goruldutus, w->parcalihazirlandi, w->hazirlanditus, w->sevktus}) {
        SCOPED_TRACE(d->objectName().toStdString());
        w->cxGrid1->setFocus();
        d->click();
        EXPECT_EQ(w->CARILER->recordCount(), kAccountCount);
        EXPECT_FALSE(w->focusWidget() == w->Edit1) << "only the basket button goes back to the search box";
    }
    w->sepettus->click();
    EXPECT_EQ(w->CARILER->recordCount(), kAccountCount);
    EXPECT_TRUE(w->focusWidget() == w->Edit1);
    EXPECT_TRUE(istemler.istemler.isEmpty());

    // A sales representative sees his seller's accounts only.
    auto temsilci = ac(kMachineRep);
    enter(temsilci->Edit1);
    EXPECT_EQ(carinolar(*temsilci), (QList<int>{1001, 1004, 1007, 1010}));
}

TEST_F(SecimPenceresi, TheCardShowsTheFocusedAccount)
{
    auto w = ac(kMachineManager);
    enter(w->Edit1);
    const int r = satirBul(*w, 1005);
    ASSERT_GE(r, 0);
    w->cxGrid1->focusRow(r);
    EXPECT_EQ(w->carikod->text(), QStringLiteral("120.01.005"));
    EXPECT_EQ(w->cariadi->text(), QStringLiteral("Şahin Kardeşler Oto"));
    EXPECT_EQ(w->yetkili->text(), QStringLiteral("İbrahim Şahin"));
    EXPECT_EQ(w->ilce->text(), QStringLiteral("Selçuklu/Konya"));
    EXPECT_EQ(w->vergi->text(), QStringLiteral("Konya V.D./%1").arg(1000000000LL + 1005 * 37LL));
    EXPECT_EQ(w->vade->text(), QStringLiteral("30"));
    EXPECT_EQ(w->indirim->text(), QStringLiteral("5"));
    // The balance in the money format, then the status letter.
    const QString bakiye = w->bakiye->text();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^-?[0-9]{1,3}(,[0-9]{3})*\\.[0-9]{2} [AB]?$"))
                    .match(bakiye)
                    .hasMatch())
        << bakiye.toStdString();

    // A search that finds nothing hides it.
    w->Edit1->setText(QStringLiteral("BOYLE BIR CARI YOK"));
    enter(w->Edit1);
    EXPECT_EQ(w->CARILER->recordCount(), 0);
    EXPECT_FALSE(w->GroupBox1->isVisible());
}

// The hidden card is made ready with sample values while the first list is on its way, and the list and the
// card are painted a turn after they change: once the window has run its turns, the card holds nothing but
// the focused account's values, or nothing at all, and the list paints again.
TEST_F(SecimPenceresi, TheCardMadeReadyBeforeTheFirstListKeepsNothingOfIt)
{
    auto w = ac(kMachineManager);
    auto *bolucu = w->findChild<QSplitter *>(QStringLiteral("Splitter1"));
    ASSERT_TRUE(bolucu);
    const QList<QLabel *> degerler = {w->carikod,  w->cariadi,  w->yetkili, w->ozelkod, w->anagrup,
                                      w->altgrup,  w->adres1,   w->adres2,  w->ilce,    w->vergi,
                                      w->telefon1, w->telefon2, w->fax1,    w->fax2,    w->gsm,
                                      w->email,    w->indirim,  w->vade,    w->bakiye};
    w->Edit1->setText(QStringLiteral("BOYLE BIR CARI YOK"));
    enter(w->Edit1);
    QTest::qWait(50);
    EXPECT_FALSE(w->GroupBox1->isVisible());
    for (QLabel *l : degerler)
        EXPECT_TRUE(l->text().isEmpty()) << l->objectName().toStdString() << ": " << l->text().toStdString();
    EXPECT_TRUE(bolucu->updatesEnabled());

    yaz(w->Edit1, QStringLiteral("ışık"));
    enter(w->Edit1);
    QTest::qWait(50);
    EXPECT_TRUE(w->GroupBox1->isVisible());
    EXPECT_EQ(w->cariadi->text(), QStringLiteral("Işık Rulman ve Yedek Parça"));
    EXPECT_EQ(w->carikod->text(), w->CARILER->value(0, w->CARILER->fieldIndex(u"CARIKOD")).toString());
    EXPECT_TRUE(bolucu->updatesEnabled());
}

TEST_F(SecimPenceresi, ChoosingActsForTheAccountInEveryLaterCall)
{
    enum Yol { SecDugmesi, CiftTiklama };
    for (const Yol yol : {SecDugmesi, CiftTiklama}) {
        SCOPED_TRACE(yol == SecDugmesi ? "Seç" : "double click");
        auto w = ac(kMachineManager);
        const TSonucBilgisi once = [&] {
            TSonucBilgisi b;
            b.Kopyala(m_bilgi);
            return b;
        }();
        enter(w->Edit1);
        const int r = satirBul(*w, 1005);
        ASSERT_GE(r, 0);
        w->cxGrid1->focusRow(r);
        const int sepetSatiri = w->CARILER->value(r, w->CARILER->fieldIndex(u"SEPET")).toInt();
        if (yol == SecDugmesi) {
            w->Button1->click();
        } else {
            QTableView *tablo = w->cxGrid1->tableView();
            const QModelIndex hucre = tablo->model()->index(r, w->cxGrid1->columnIndex(u"CARIKOD"));
            Q_EMIT tablo->doubleClicked(hucre);
        }
        EXPECT_EQ(w->result(), QDialog::Accepted);
        EXPECT_EQ(m_bilgi.CARINO(), 1005);
        EXPECT_EQ(m_bilgi.carikod(), QStringLiteral("120.01.005"));
        EXPECT_EQ(m_bilgi.CariAdi(), QStringLiteral("Şahin Kardeşler Oto"));
        // The user stays who he is.
        EXPECT_EQ(m_bilgi.ADI(), once.ADI());
        EXPECT_EQ(m_bilgi.Sirano(), once.Sirano());
        EXPECT_EQ(m_bilgi.MusteriTipi(), once.MusteriTipi());
        EXPECT_EQ(m_bilgi.SaticiAdi(), once.SaticiAdi());

        // What the server sees next: the basket badge of the chosen account, and the basket itself.
        int balonSepet = -1, sepet = -1;
        o.sor([&](TServerMethods1Client &c) {
            zi::rpc::Reader *balon = c.BalonGetir(Kopya(m_bilgi));
            ASSERT_TRUE(balon->next());
            balonSepet = balon->getInt32(balon->columnIndex(u"SEPET"));
            sepet = c.SepetVer2(m_bilgi.CARINO()).rowCount();
        });
        EXPECT_GT(sepetSatiri, 0);
        EXPECT_EQ(balonSepet, sepetSatiri);
        EXPECT_EQ(sepet, sepetSatiri);
    }
}

// The stand-in lets a user act only for the accounts he may: his own for a dealer, his seller's for a sales
// representative, any for a manager.
TEST_F(SecimPenceresi, TheServerRefusesARecordActingForAnAccountItsUserMayNot)
{
    struct Durum
    {
        const char *makine;
        int carino;
        bool izinli;
    };
    const Durum durumlar[] = {
        {kMachineDealer, kDealerAccount, true},
        {kMachineDealer, 1005, false},
        {kMachineDealer4, 1001, false},
        {kMachineRep, 1004, true},
        {kMachineRep, 1005, false},
        {kMachineManager, 1005, true},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(std::string(d.makine) + " for " + std::to_string(d.carino));
        TSonucBilgisi b = o.Giris(d.makine);
        b.CariSec(d.carino, QString(), QString());
        std::optional<QString> hata;
        o.sor([&](TServerMethods1Client &c) {
            try {
                // A line that does not exist: nothing changes either way.
                c.SepetGuncelle2(Kopya(b), b.CARINO(), 1, QString(), QString(), 1, 20, 10, 0, 0, -1, 0, 0, 0);
            } catch (const zi::rpc::Error &e) {
                hata = e.text();
            }
        });
        EXPECT_EQ(!hata.has_value(), d.izinli) << (hata ? hata->toStdString() : std::string());
    }
}

TEST_F(SecimPenceresi, NoChoiceLeavesTheRecordAndVazgecEndsTheProgram)
{
    std::optional<int> bitis;
    ProgramBitirmeKancasi kanca([&](int kod) { bitis = kod; });
    auto w = ac(kMachineManager);
    const int carino = m_bilgi.CARINO();
    // "Seç" before any listing: no row, nothing happens.
    w->Button1->click();
    EXPECT_TRUE(w->isVisible());
    // Escape is no way out either.
    QTest::keyClick(w->Edit1, Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());
    w->close();
    EXPECT_EQ(w->result(), QDialog::Rejected);
    EXPECT_EQ(m_bilgi.CARINO(), carino);
    EXPECT_FALSE(bitis.has_value());

    auto v = ac(kMachineRep);
    v->Button2->click();
    EXPECT_EQ(bitis, 0);
}

TEST_F(SecimPenceresi, BalancesOfAListedAccountLeaveTheSharedRecordAlone)
{
    struct Durum
    {
        const char *makine;
        int carino;
        bool fiyatDegistir;
    };
    for (const Durum &d : {Durum{kMachineManager, 1005, true}, Durum{kMachineRep, 1004, false}}) {
        SCOPED_TRACE(d.makine);
        auto w = ac(d.makine);
        const int kendi = m_bilgi.CARINO();
        enter(w->Edit1);
        w->cxGrid1->focusRow(satirBul(*w, d.carino));
        std::optional<int> gorulen;
        bool fiyat = false, buyuk = false;
        zi::rpc::Connection *baglanti = nullptr;
        istemler.diyalogYaniti = [&](QDialog &diyalog) {
            auto *b = qobject_cast<Tbakiyesiparisler *>(&diyalog);
            if (b && b->bilgi) {
                gorulen = b->bilgi->CARINO();
                fiyat = b->F1->isVisible();
                buyuk = b->windowState().testFlag(Qt::WindowMaximized);
                baglanti = b->bagim;
            }
            return int(QDialog::Rejected);
        };
        w->BakiyeleriniGoster1->trigger();
        EXPECT_EQ(gorulen, d.carino);
        EXPECT_EQ(fiyat, d.fiyatDegistir);
        EXPECT_TRUE(buyuk);
        EXPECT_EQ(baglanti, &o.bagc);
        EXPECT_EQ(m_bilgi.CARINO(), kendi);
    }
}

TEST_F(SecimPenceresi, ReportsAreSavedInTheDocumentsFolderAndOpened)
{
    QStringList acilanlar;
    PdfAciciKapsami acici([&](const QString &yol) {
        acilanlar << yol;
        return true;
    });
    const QDate ilk(2024, 1, 15);
    const QDate son = QDate::currentDate();
    bool ikinciGizli = false;
    istemler.diyalogYaniti = [&](QDialog &diyalog) {
        auto *t = qobject_cast<Ttarihsec *>(&diyalog);
        if (!t)
            return int(QDialog::Rejected);
        ikinciGizli = t->DateTimePicker2->isHidden();
        t->DateTimePicker1->setDate(ikinciGizli ? son : ilk);
        t->DateTimePicker2->setDate(son);
        return int(QDialog::Accepted);
    };
    const QString belgeler = m_ev.filePath(QStringLiteral("Documents"));
    ASSERT_FALSE(QDir(belgeler).exists()) << "the folder is made when missing";

    struct Durum
    {
        const char *ad;
        const char *makine;
        QAction *Tseccari::*oge;
        int raporno;
        int carino; // the focused account, 0 for none
        bool ikiTarih;
        QStringList metinler; // in the PDF's text
        QStringList yok = {}; // not in it
    };
    const QString s = son.toString(QStringLiteral("dd.MM.yyyy"));
    const Durum durumlar[] = {
        {"account summary",
         kMachineManager,
         &Tseccari::CariOzetiGoster1,
         6,
         1005,
         false,
         {QStringLiteral("120.01.005"), QStringLiteral("Tarih: ") + s}},
        {"account table",
         kMachineManager,
         &Tseccari::CariAlisSatisTablosu1,
         7,
         1005,
         true,
         {QStringLiteral("120.01.005"), QStringLiteral("Tarih aral"), QStringLiteral("15.01.2024 - ") + s}},
        {"bulk receivables of a manager: every account",
         kMachineManager,
         &Tseccari::CariTopluAlacak1,
         6,
         0,
         false,
         {QStringLiteral(" .\n"), QStringLiteral("120.01.001"), QStringLiteral("120.01.002")}},
        {"bulk receivables of a sales representative: his own",
         kMachineRep,
         &Tseccari::CariTopluAlacak1,
         6,
         0,
         false,
         {QStringLiteral("TEMSILCI"), QStringLiteral("120.01.004")},
         {QStringLiteral("120.01.002")}},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        acilanlar.clear();
        auto w = ac(d.makine);
        enter(w->Edit1);
        if (d.carino)
            w->cxGrid1->focusRow(satirBul(*w, d.carino));
        const QString yol = QDir(belgeler).filePath(QStringLiteral("rapor%1.pdf").arg(d.raporno + d.carino));
        // An earlier download of the same name is replaced.
        if (QDir(belgeler).exists()) {
            QFile eski(yol);
            ASSERT_TRUE(eski.open(QIODevice::WriteOnly));
            eski.write("eski rapor");
        }
        (w.get()->*d.oge)->trigger();
        EXPECT_EQ(ikinciGizli, !d.ikiTarih);
        ASSERT_EQ(acilanlar, QStringList{yol});
        EXPECT_TRUE(zi::test::PdfGecerli(yol));
        const QString metin = zi::test::PdfMetni(yol);
        for (const QString &parca : d.metinler)
            EXPECT_TRUE(metin.contains(parca)) << parca.toStdString() << " not in:\n" << metin.toStdString();
        for (const QString &parca : d.yok)
            EXPECT_FALSE(metin.contains(parca)) << parca.toStdString();
        EXPECT_TRUE(istemler.mesajlar(true).isEmpty());
    }
}

// The bulk receivables list is of no account: a manager's goes out for every seller ("."), a sales
// representative's under his own name; its one date is both dates.
TEST_F(SecimPenceresi, TheBulkReceivablesListSendsNoAccountAndEverySellerOrTheUsersOwnName)
{
    PdfAciciKapsami acici([](const QString &) { return true; });
    istemler.diyalogYaniti = [](QDialog &d) {
        return qobject_cast<Ttarihsec *>(&d) ? int(QDialog::Accepted) : int(QDialog::Rejected);
    };
    for (const auto &[makine, satici] : {std::pair{kMachineManager, "."}, std::pair{kMachineRep, kRepUser}}) {
        SCOPED_TRACE(makine);
        auto w = ac(makine);
        gunluk().isaretle();
        w->CariTopluAlacak1->trigger();
        const QList<QJsonArray> cagrilar = gunluk().cagrilar(u"RaporGetir");
        ASSERT_EQ(cagrilar.size(), 1);
        const QJsonArray &a = cagrilar.first();
        EXPECT_EQ(a.at(0).toInt(), 6);
        EXPECT_EQ(a.at(2).toInt(), m_bilgi.Sirano());
        EXPECT_EQ(a.at(3).toInt(-1), 0);
        EXPECT_EQ(a.at(4).toString(), QString::fromLatin1(satici));
        EXPECT_EQ(a.at(5).toDouble(), a.at(6).toDouble());
    }
}

TEST_F(SecimPenceresi, ReportsAskForNothingWithoutAnAccountAndStopWhenTheDatesAreNotChosen)
{
    QStringList acilanlar;
    PdfAciciKapsami acici([&](const QString &yol) {
        acilanlar << yol;
        return true;
    });
    auto w = ac(kMachineManager);
    // No row: the two account reports do nothing at all.
    w->CariOzetiGoster1->trigger();
    w->CariAlisSatisTablosu1->trigger();
    w->BakiyeleriniGoster1->trigger();
    EXPECT_TRUE(istemler.diyaloglar().isEmpty());
    // The date dialog closed without "Seç": no report.
    w->CariTopluAlacak1->trigger();
    EXPECT_EQ(istemler.diyaloglar(), QStringList{QStringLiteral("tarihsec")});
    EXPECT_TRUE(acilanlar.isEmpty());
    EXPECT_FALSE(QDir(m_ev.filePath(QStringLiteral("Documents"))).exists(QStringLiteral("rapor6.pdf")));
}

// The window opens the connection once, without tries: an unreachable server is one error message with
// the opening's own text, whatever the action, and the list, the card and the counters stay.
TEST_F(SecimPenceresi, AnUnreachableServerIsToldOnceAndTheListStays)
{
    QStringList acilanlar;
    PdfAciciKapsami acici([&](const QString &yol) {
        acilanlar << yol;
        return true;
    });
    istemler.diyalogYaniti = [](QDialog &) { return int(QDialog::Accepted); }; // the dates
    auto w = ac(kMachineManager);
    enter(w->Edit1);
    const QString kod = w->carikod->text();
    const QString alindi = w->alinditus->text();
    o.erisilemez();
    const auto acilis = zi::test::thrown<zi::rpc::Error>([&] { o.bagc.clone()->open(); });
    ASSERT_TRUE(acilis);
    const QString hata = HataMetni(std::make_exception_ptr(*acilis));
    ASSERT_FALSE(hata.isEmpty());

    const std::pair<const char *, std::function<void()>> eylemler[] = {
        {"basket count", [&] { w->SepetSayisiYaz(); }},
        {"counters", [&] { w->TusSonuclari(); }},
        {"search", [&] { enter(w->Edit1); }},
        {"list all", [&] { w->tumcaritus->click(); }},
        {"status list", [&] { w->alinditus->click(); }},
        {"basket list", [&] { w->sepettus->click(); }},
        {"report", [&] { w->CariOzetiGoster1->trigger(); }},
    };
    for (const auto &[ad, eylem] : eylemler) {
        SCOPED_TRACE(ad);
        istemler.temizle();
        eylem();
        EXPECT_EQ(istemler.mesajlar(true), QStringList{hata});
        ASSERT_EQ(istemler.mesajKutulari().size(), 1);
        EXPECT_EQ(istemler.mesajKutulari()[0].tip, TMsgDlgType::mtError);
        EXPECT_EQ(w->CARILER->recordCount(), kAccountCount);
        EXPECT_EQ(w->carikod->text(), kod);
        EXPECT_TRUE(w->GroupBox1->isVisible());
        EXPECT_EQ(w->sepettus->text(), QStringLiteral("12"));
        EXPECT_EQ(w->alinditus->text(), alindi);
    }
    EXPECT_TRUE(acilanlar.isEmpty());
}

TEST_F(SecimPenceresi, TakesTheWorkAreaLessAHundredAndFitsASmallScreen)
{
    auto w = ac(kMachineManager);
    const QRect alan = w->screen()->availableGeometry();
    EXPECT_EQ(w->geometry(), QRect(alan.x() + 50, alan.y() + 50, alan.width() - 100, alan.height() - 100));
    // On a 1024 x 768 screen the window is 924 x 668: every control must fit in it.
    const QSize en = w->minimumSizeHint();
    EXPECT_LE(en.width(), 924);
    EXPECT_LE(en.height(), 668);
}

} // namespace
