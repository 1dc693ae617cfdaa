#pragma once
// The basket's end-to-end tests: the real main window logged in as the demo dealer at a stand-in of the
// test's own, its prompts recorded and answered (the add-to-basket dialog and the order confirmation as the
// test says, questions with `soruYaniti`), the drivers of the basket's controls, and what the server holds
// read off the screens' paths.
#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "server/conversation/konusma.h"
#include "tests/support/anapencereoturumu.h"
#include "tests/support/istemkaydi.h"
#include "tests/support/standinoturumu.h"
#include "tests/ui/basket/onundekisunucu.h"
#include "ui/basket/onaysip.h"
#include "ui/basket/stokayarinti.h"
#include "ui/common/mesgulgosterge.h"
#include "ui/shell/yerlesim.h"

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
#include <memory>
#include <optional>
#include <set>

namespace sepettest {

using zi::test::kBaglantiKurulamiyor;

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
    SepetYolu()
    {
        istemler.diyalog(QStringLiteral("stokayarinti"), [this](QDialog &d) {
            auto *s = qobject_cast<zi::ui::Tstokayarinti *>(&d);
            return s && stokYaniti ? stokYaniti(*s) : int(QDialog::Rejected);
        });
        istemler.diyalog(QStringLiteral("ONAYSIP"), [this](QDialog &d) {
            auto *o = qobject_cast<zi::ui::TONAYSIP *>(&d);
            return o && onayYaniti ? onayYaniti(*o) : int(QDialog::Rejected);
        });
        istemler.mesajYaniti = [this](const Istem &i) {
            return i.tip == TMsgDlgType::mtConfirmation ? soruYaniti : TModalResult::mrOk;
        };
    }

    // The stand-in's arguments, set by a derived fixture's constructor.
    QStringList standinSecenekleri{QStringLiteral("--demo")};

    void SetUp() override
    {
        sunucu = std::make_unique<zi::test::StandinOturumu>(standinSecenekleri);
        ASSERT_TRUE(sunucu->baslat()) << sunucu->hata().toStdString();
        ana = std::make_unique<zi::test::AnaPencereOturumu>(sunucu->standin());
        ASSERT_TRUE(ana->hazir()) << ana->hata().toStdString();
        istemler.temizle();
    }

    const zi::ui::AnaPencereYerlesimi &y() const { return ana->y(); }
    TSonucBilgisi &bilgi() const { return ana->bilgi(); }

    // ---- Driving the window ----

    QPushButton *dugme(const char *ad) const
    {
        return y().ssepet->findChild<QPushButton *>(QString::fromLatin1(ad));
    }

    void ara(const QString &metin)
    {
        y().araedit->setText(metin);
        QTest::keyClick(y().araedit, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return y().araedit->isEnabled(); }, 60000));
    }

    void sepetiGoster()
    {
        y().sPageControl1->setCurrentWidget(y().sstoklistesi);
        y().sPageControl1->setCurrentWidget(y().ssepet);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return y().cxGrid2->isEnabled() && y().cxGrid2->isAttached() && !y().gifsepet->isVisible();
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
        const QString metin = y().ssepet->findChild<QLabel *>(QStringLiteral("geneltoplaml"))->text();
        return QString(metin).remove(QLatin1Char(',')).toDouble();
    }
    // The basket's lines as the window shows them: selected, and not selected.
    std::pair<std::multiset<Satir>, std::multiset<Satir>> ekrandakiSepet() const
    {
        std::multiset<Satir> secili, secilmemis;
        for (int s = 0; s < y().sepet->recordCount(); ++s) {
            const Satir satir{deger(*y().sepet, s, u"STOKNO").toInt(),
                              deger(*y().sepet, s, u"MIKTAR").toDouble()};
            (deger(*y().sepet, s, u"SEC").toInt() == 1 ? secili : secilmemis).insert(satir);
        }
        return {secili, secilmemis};
    }

    std::multiset<Satir> sunucudakiSepet(bool seciliMi) const
    {
        zi::dataset::Table t;
        sunucu->sor([&](TServerMethods1Client &c) { t = c.SepetVer2(bilgi().CARINO()); });
        std::multiset<Satir> l;
        for (int s = 0; s < t.rowCount(); ++s)
            if ((t.int32(s, t.columnIndex(u"SEC")) == 1) == seciliMi)
                l.insert({t.int32(s, t.columnIndex(u"STOKNO")), t.toDouble(s, t.columnIndex(u"MIKTAR"))});
        return l;
    }
    // Order numbers the account has, and the lines of one.
    std::set<int> siparisler() const
    {
        std::set<int> l;
        sunucu->sor([&](TServerMethods1Client &c) {
            zi::rpc::Reader *r = c.OncekiSiparisler(bilgi().CARINO());
            while (r->next())
                l.insert(r->getInt32(r->columnIndex(u"IDNO")));
        });
        return l;
    }
    std::multiset<Satir> siparisSatirlari(int idno) const
    {
        std::multiset<Satir> l;
        sunucu->sor([&](TServerMethods1Client &c) {
            zi::rpc::Reader *r = c.SiparisAyrintisi2(bilgi().CARINO(), idno);
            while (r->next())
                l.insert({r->getInt32(r->columnIndex(u"STOKNO")), r->getDouble(r->columnIndex(u"MIKTAR"))});
        });
        return l;
    }

    // ---- Prompts ----

    QStringList metinler() const { return istemler.mesajlar(); }
    qsizetype denemeler() const { return istemler.denemeler(); }
    // Whether no message box, plain or not, has come up.
    bool sessiz() const { return istemler.mesajlar(true).isEmpty(); }

    zi::test::IstemKaydi istemler;
    TModalResult soruYaniti = TModalResult::mrYes;
    std::function<int(zi::ui::Tstokayarinti &)> stokYaniti;
    std::function<int(zi::ui::TONAYSIP &)> onayYaniti;
    std::unique_ptr<zi::test::StandinOturumu> sunucu;
    std::unique_ptr<zi::test::AnaPencereOturumu> ana;
};

} // namespace sepettest
