#pragma once
// The real main window, logged in at a stand-in of its own as a demo dealer, for the basket's end-to-end
// tests: prompts are recorded and answered (dialogs by the test), and a second client of the test's own
// reads what the server holds.
#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "platform/transport/connection.h"
#include "server/client/servermethods.h"
#include "server/shared/baglantiac.h"
#include "server/shared/istem.h"
#include "tests/standin/fixture/standinprocess.h"
#include "ui/basket/onaysip.h"
#include "ui/basket/stokayarinti.h"
#include "ui/common/mesgulgosterge.h"
#include "ui/config/uclar.h"
#include "ui/shell/anapencere.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace sepettest {

inline const QString kBaglantiYok = QStringLiteral("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!");

// One line of an order or a basket as the server holds it.
struct Satir
{
    int stokno;
    double miktar;
    auto operator<=>(const Satir &) const = default;
};

class SepetYolu : public ::testing::Test
{
protected:
    // Extra arguments for the stand-in, before SetUp.
    QStringList standinSecenekleri{QStringLiteral("--demo")};

    void SetUp() override
    {
        standin = std::make_unique<zi::test::StandinProcess>(standinSecenekleri);
        ASSERT_TRUE(standin->start()) << standin->errorString().toStdString();
        zi::config::UclariDegistir({QStringLiteral("127.0.0.1"), standin->port(), standin->httpPort(),
                                    QStringLiteral("127.0.0.1"), standin->httpPort(),
                                    QStringLiteral("ortak.example")});
        zi::ui::TForm1::GirisFormuAyarla([](QWidget *, const zi::ui::Baglam &baglam) {
            TSonucBilgisi *bilgi = baglam.bilgi;
            std::unique_ptr<zi::rpc::Connection> klon = baglam.bag->clone();
            klon->open();
            TServerMethods1Client c(*klon);
            bilgi->Kopyala(*c.BuyukGetir(QString::fromLatin1(standin::demo::kMachineDealer)));
            bilgi->setDisip(QStringLiteral("127.0.0.1"));
            return std::make_unique<QDialog>();
        });
        zi::ui::TForm1::AcilisReklamAyarla(
            [](QWidget *, const zi::ui::Baglam &) { return zi::ui::TForm1::AcilisReklamPenceresi{}; });
        f = std::make_unique<zi::ui::TForm1>();
        f->FormCreate();
        ASSERT_TRUE(QTest::qWaitFor([&] { return f->BaslangicBitti(); }, 30000));
        f->resize(1350, 652);
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
        mesajlar.clear();
        gozBaglan();
    }

    void TearDown() override
    {
        f.reset();
        zi::ui::TForm1::GirisFormuAyarla({});
        zi::ui::TForm1::AcilisReklamAyarla({});
        zi::config::UclariSifirla();
    }

    // The test's own client, on the stand-in as it now listens.
    void gozBaglan()
    {
        goz = std::make_unique<zi::rpc::Connection>();
        goz->setParam(QStringLiteral("HostName"), QStringLiteral("127.0.0.1"));
        goz->setParam(QStringLiteral("Port"), QString::number(standin->port()));
        goz->open();
    }

    // ---- Driving the window ----

    QPushButton *dugme(const char *ad) const
    {
        return f->Yerlesim().ssepet->findChild<QPushButton *>(QString::fromLatin1(ad));
    }

    void ara(const QString &metin)
    {
        f->Yerlesim().araedit->setText(metin);
        QTest::keyClick(f->Yerlesim().araedit, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return f->Yerlesim().araedit->isEnabled(); }, 60000));
    }

    void sepetiGoster()
    {
        f->Yerlesim().sPageControl1->setCurrentWidget(f->Yerlesim().sstoklistesi);
        f->Yerlesim().sPageControl1->setCurrentWidget(f->Yerlesim().ssepet);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return f->Yerlesim().cxGrid2->isEnabled() && f->Yerlesim().cxGrid2->isAttached() &&
                       !f->Yerlesim().gifsepet->isVisible();
            },
            60000));
    }

    // Clicks and double-clicks the cell of a dataset row in a column, as the user would.
    static void ciftTikla(zi::grid::GridView *izgara, int satir, QStringView kolon)
    {
        izgara->focusRow(satir);
        QTableView *t = izgara->tableView();
        const QModelIndex hedef = t->model()->index(t->currentIndex().row(), izgara->columnIndex(kolon));
        t->scrollTo(hedef);
        const QPoint nokta = t->visualRect(hedef).center();
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, nokta);
        QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, nokta);
    }

    // ---- Reading ----

    static int satirBul(const zi::dataset::Dataset &veri, QStringView alan, const QVariant &deger)
    {
        const int f = veri.fieldIndex(alan);
        for (int s = 0; s < veri.recordCount(); ++s)
            if (veri.value(s, f) == deger)
                return s;
        return -1;
    }
    static QVariant deger(const zi::dataset::Dataset &veri, int satir, QStringView alan)
    {
        return veri.value(satir, veri.fieldIndex(alan));
    }
    double genelToplam() const
    {
        const QString metin =
            f->Yerlesim().ssepet->findChild<QLabel *>(QStringLiteral("geneltoplaml"))->text();
        return QString(metin).remove(QLatin1Char(',')).toDouble();
    }
    // The basket's lines as the window shows them: selected, and not selected.
    std::pair<std::multiset<Satir>, std::multiset<Satir>> ekrandakiSepet() const
    {
        std::multiset<Satir> secili, secilmemis;
        for (int s = 0; s < f->Yerlesim().sepet->recordCount(); ++s) {
            const Satir satir{deger(*f->Yerlesim().sepet, s, u"STOKNO").toInt(),
                              deger(*f->Yerlesim().sepet, s, u"MIKTAR").toDouble()};
            (deger(*f->Yerlesim().sepet, s, u"SEC").toInt() == 1 ? secili : secilmemis).insert(satir);
        }
        return {secili, secilmemis};
    }

    std::unique_ptr<TSonucBilgisi> kopya() const
    {
        auto k = std::make_unique<TSonucBilgisi>();
        k->Kopyala(*f->sbilgi);
        return k;
    }
    std::multiset<Satir> sunucudakiSepet(bool seciliMi) const
    {
        TServerMethods1Client c(*goz);
        const zi::dataset::Table t = c.SepetVer2(f->sbilgi->CARINO());
        std::multiset<Satir> l;
        for (int s = 0; s < t.rowCount(); ++s)
            if ((t.int32(s, t.columnIndex(u"SEC")) == 1) == seciliMi)
                l.insert({t.int32(s, t.columnIndex(u"STOKNO")), t.toDouble(s, t.columnIndex(u"MIKTAR"))});
        return l;
    }
    // Order numbers the account has, and the lines and note of one.
    std::set<int> siparisler() const
    {
        TServerMethods1Client c(*goz);
        zi::rpc::Reader *r = c.OncekiSiparisler(f->sbilgi->CARINO());
        std::set<int> l;
        while (r->next())
            l.insert(r->getInt32(r->columnIndex(u"IDNO")));
        return l;
    }
    std::multiset<Satir> siparisSatirlari(int idno) const
    {
        TServerMethods1Client c(*goz);
        zi::rpc::Reader *r = c.SiparisAyrintisi2(f->sbilgi->CARINO(), idno);
        std::multiset<Satir> l;
        while (r->next())
            l.insert({r->getInt32(r->columnIndex(u"STOKNO")), r->getDouble(r->columnIndex(u"MIKTAR"))});
        return l;
    }

    // ---- Prompts ----

    QStringList metinler(Istem::Tur tur = Istem::Tur::Mesaj) const
    {
        QStringList l;
        for (const Istem &i : mesajlar)
            if (i.tur == tur)
                l.append(i.metin);
        return l;
    }
    qsizetype denemeler() const { return metinler(Istem::Tur::DuzMesaj).size(); }

    int yanitla(const Istem &i)
    {
        if (i.tur == Istem::Tur::Diyalog) {
            if (auto *d = qobject_cast<zi::ui::Tstokayarinti *>(i.diyalog))
                return stokYaniti ? stokYaniti(*d) : int(QDialog::Rejected);
            if (auto *d = qobject_cast<zi::ui::TONAYSIP *>(i.diyalog))
                return onayYaniti ? onayYaniti(*d) : int(QDialog::Rejected);
            return QDialog::Accepted; // the login
        }
        mesajlar.append(i);
        return int(i.tip == TMsgDlgType::mtConfirmation ? soruYaniti : TModalResult::mrOk);
    }

    // The dialog shown, a quantity typed and Enter pressed, as the dealer does.
    static int adetGir(zi::ui::Tstokayarinti &d, const QString &adet)
    {
        d.show();
        d.adet->setFocus();
        d.adet->selectAll();
        QTest::keyClicks(d.adet, adet);
        QTest::keyClick(d.adet, Qt::Key_Return);
        return d.result();
    }

    std::unique_ptr<zi::test::StandinProcess> standin;
    std::unique_ptr<zi::ui::TForm1> f;
    std::unique_ptr<zi::rpc::Connection> goz;
    QList<Istem> mesajlar;
    TModalResult soruYaniti = TModalResult::mrYes;
    std::function<int(zi::ui::Tstokayarinti &)> stokYaniti;
    std::function<int(zi::ui::TONAYSIP &)> onayYaniti;
    IstemYanitlayiciKapsami istemler{[this](const Istem &i) { return yanitla(i); }};
    BaglantiBeklemesiKapsami bekleme{1};
};

} // namespace sepettest
