// The order confirmation against the stand-in: its delivery states, cargo types and carriers, the checks of
// "Evet" in their order, and what it hands back.
#include "platform/dataset/table.h"
#include "tests/support/istemkaydi.h"
#include "tests/support/sahtesunucu.h"
#include "tests/support/standinoturumu.h"
#include "ui/basket/onaysip.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

using namespace zi::ui;

namespace {

class OnaySip : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(oturum.baslat()) << oturum.hata().toStdString();
        oturum.girisYap(standin::demo::kMachineDealer);
    }

    static std::unique_ptr<TONAYSIP> ac(zi::test::StandinOturumu &o)
    {
        return std::make_unique<TONAYSIP>(nullptr, o.baglam(), QStringLiteral("Vadesi geçmiş bakiyeniz var."),
                                          QStringLiteral("1.234,50"));
    }
    std::unique_ptr<TONAYSIP> ac() { return ac(oturum); }

    static void kargoSec(TONAYSIP &d, int indeks)
    {
        d.kargocombo->setCurrentIndex(indeks);
        Q_EMIT d.kargocombo->activated(indeks);
    }

    // The texts of the message boxes asked so far, emptied.
    QStringList uyarilar()
    {
        const QStringList l = istemler.mesajlar();
        istemler.temizle();
        return l;
    }

    zi::test::StandinOturumu oturum;
    zi::test::IstemKaydi istemler;
};

TEST_F(OnaySip, ShowsWhoOrdersWhatAndPreselectsTheSecondDeliveryState)
{
    auto d = ac();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Sipariş Onay"));
    EXPECT_EQ(d->Label2->text(), QStringLiteral("Kullanıcı: ") + oturum.sbilgi.ADI() +
                                     QStringLiteral("\nCari     : ") + oturum.sbilgi.CariAdi() +
                                     QStringLiteral("\nTutar    : 1.234,50"));
    EXPECT_EQ(d->Label3->text(), QStringLiteral("Vadesi geçmiş bakiyeniz var."));
    ASSERT_EQ(d->teslimSecimi->buttons().size(), 3);
    EXPECT_EQ(d->teslimSecimi->checkedId(), 1);
    EXPECT_EQ(d->teslimSecimi->button(1)->text(), QStringLiteral("Gelip Alınacak"));
    EXPECT_EQ(d->kargoSecimi->buttons().size(), 3);
    EXPECT_EQ(d->kargoSecimi->checkedId(), -1);
    EXPECT_TRUE(uyarilar().isEmpty());
    EXPECT_FALSE(d->Doldurulamadi());
}

// The second delivery state is preselected where there is one; a single one is preselected itself.
TEST(OnaySipTeslimleri, TheSecondStateIsPreselectedOrTheOnlyOneOrNone)
{
    // Rows of id and name, as the server lists delivery states and cargo types.
    const auto liste = [](int adet) {
        return [adet](const zi::rpc::Request &) {
            return zi::test::Cevap([adet](zi::rpc::AnswerWriter &w) {
                const zi::rpc::TableColumn sutunlar[] = {
                    {QStringLiteral("ID"), zi::rpc::ColumnType::Int32},
                    {QStringLiteral("ADI"), zi::rpc::ColumnType::String}};
                w.beginTable(sutunlar);
                for (int i = 0; i < adet; ++i) {
                    w.beginRow();
                    w.cellInt(10 + i);
                    w.cellString(QStringLiteral("Seçenek %1").arg(i));
                    w.endRow();
                }
                w.endTable();
            });
        };
    };
    zi::test::IstemKaydi istemler;
    const struct
    {
        int adet;
        int secili; // the preselected item's index, -1 for none
    } durumlar[] = {{2, 1}, {1, 0}, {0, -1}};
    for (const auto &d : durumlar) {
        zi::test::SahteSunucu sunucu(
            {{QStringLiteral("TeslimVer"), liste(d.adet)}, {QStringLiteral("KargoVer"), liste(2)}});
        zi::rpc::Connection bag;
        bag.setParam(QStringLiteral("HostName"), QStringLiteral("127.0.0.1"));
        bag.setParam(QStringLiteral("Port"), QString::number(sunucu.port()));
        TSonucBilgisi bilgi;
        TONAYSIP o(nullptr, Baglam{&bag, &bilgi}, QString(), QStringLiteral("0,00"));
        ASSERT_EQ(o.teslimSecimi->buttons().size(), d.adet);
        EXPECT_EQ(o.teslimSecimi->checkedId(), d.secili) << d.adet;
        EXPECT_EQ(o.kargoSecimi->checkedId(), -1) << "no cargo type is preselected";
        EXPECT_TRUE(istemler.mesajlar(true).isEmpty());
    }
}

TEST_F(OnaySip, OneCarrierIsTakenAtOnceSeveralWaitForTheDealersChoice)
{
    auto d = ac();
    d->kargoSecimi->button(1)->click(); // "Alıcı Ödemeli": MNG only
    ASSERT_EQ(d->kargocombo->count(), 2);
    EXPECT_EQ(d->kargocombo->currentIndex(), 1);
    EXPECT_EQ(d->uyarikargo->text(), QStringLiteral("Alıcı ödemeli gönderimlerde kargo ücreti size aittir."));

    d->kargoSecimi->button(0)->click(); // "Anlaşmalı Kargo": Yurtiçi and Aras
    ASSERT_EQ(d->kargocombo->count(), 3);
    EXPECT_EQ(d->kargocombo->itemText(0), QStringLiteral(" "));
    EXPECT_EQ(d->kargocombo->currentIndex(), -1);
    EXPECT_TRUE(d->uyarikargo->text().isEmpty());
    d->Button1->click();
    EXPECT_EQ(uyarilar(), QStringList{QStringLiteral("Lütfen Kargo  Seçiniz !")});
    EXPECT_EQ(d->result(), 0) << "still open";

    kargoSec(*d, 1);
    EXPECT_EQ(d->uyarikargo->text(), QStringLiteral("Saat 16:00'dan sonraki siparişler ertesi gün çıkar."));
    kargoSec(*d, 0);
    EXPECT_TRUE(d->uyarikargo->text().isEmpty()) << "the blank entry empties the warning";
    d->Button1->click();
    EXPECT_EQ(uyarilar(), QStringList{QStringLiteral("Lütfen Kargo  Seçiniz !")});

    kargoSec(*d, 1);
    d->aciklamagir->setPlainText(QStringLiteral("\"Acil\" 'lütfen'\nikinci satır"));
    d->Button1->click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(d->td, 2);
    EXPECT_EQ(d->kt, 1);
    EXPECT_EQ(d->KN, 1);
    EXPECT_EQ(d->Aciklama(), QStringLiteral("\"Acil\" 'lütfen'\nikinci satır"));
    EXPECT_TRUE(uyarilar().isEmpty());
}

TEST_F(OnaySip, EvetChecksTheStateThenTheCargoTypeThenTheCarrier)
{
    auto d = ac();
    d->teslimSecimi->setExclusive(false);
    d->teslimSecimi->button(1)->setChecked(false);
    d->teslimSecimi->setExclusive(true);
    d->Button1->click();
    EXPECT_EQ(uyarilar(), QStringList{QStringLiteral("Lütfen Teslim Durumu Seçiniz !")});
    d->teslimSecimi->button(2)->click();
    d->Button1->click();
    EXPECT_EQ(uyarilar(), QStringList{QStringLiteral("Lütfen Kargo Türünü Seçiniz !")});
    d->kargoSecimi->button(2)->click();
    d->Button1->click();
    EXPECT_EQ(uyarilar(), QStringList{QStringLiteral("Lütfen Kargo  Seçiniz !")});
    EXPECT_EQ(d->result(), 0);
    EXPECT_EQ(d->td, 0) << "set only when every check passes";
}

TEST_F(OnaySip, CarriersOfTheSameNameStayTwoChoices)
{
    auto d = ac();
    d->kargoSecimi->button(2)->click();
    zi::dataset::Table kargolar({{QStringLiteral("SIRANO"), zi::dataset::FieldType::Int32},
                                 {QStringLiteral("ADI"), zi::dataset::FieldType::String},
                                 {QStringLiteral("UYARI"), zi::dataset::FieldType::String}});
    for (const auto &[sirano, uyari] :
         {std::pair{7, "İzmir deposundan"}, std::pair{8, "Ankara deposundan"}}) {
        kargolar.beginRow();
        kargolar.setInt32(0, sirano);
        kargolar.setString(1, u"Aras Kargo");
        kargolar.setString(2, QString::fromUtf8(uyari));
        kargolar.endRow();
    }
    d->KargolariDoldur(std::move(kargolar));
    kargoSec(*d, 2);
    EXPECT_EQ(d->uyarikargo->text(), QStringLiteral("Ankara deposundan"));
    d->Button1->click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(d->KN, 8) << "the chosen carrier, not the first of its name";
}

TEST_F(OnaySip, WithoutTheServerTheDialogIsEmptyAndOnlyHayirLeavesIt)
{
    oturum.erisilemez();
    auto d = ac();
    EXPECT_EQ(istemler.denemeler(), kBaglantiDenemeSayisi);
    EXPECT_EQ(uyarilar(), QStringList{zi::test::kBaglantiKurulamiyor});
    EXPECT_FALSE(d->Doldurulamadi()) << "shown empty";
    EXPECT_TRUE(d->teslimSecimi->buttons().isEmpty());
    EXPECT_TRUE(d->kargoSecimi->buttons().isEmpty());
    d->Button1->click();
    EXPECT_EQ(uyarilar(), QStringList{QStringLiteral("Lütfen Teslim Durumu Seçiniz !")});
    d->Button2->click();
    EXPECT_EQ(d->result(), QDialog::Rejected);
}

TEST_F(OnaySip, ACallThatFailsIsToldOnceWithItsOwnTextAndTheOrderGoesNoFurther)
{
    for (const char *yontem : {"TeslimVer", "KargoVer"}) {
        zi::test::StandinOturumu reddeden({QStringLiteral("--demo"), QStringLiteral("--fail"),
                                           QString::fromLatin1(yontem) + QStringLiteral("=Liste okunamadı")});
        ASSERT_TRUE(reddeden.baslat()) << reddeden.hata().toStdString();
        reddeden.girisYap(standin::demo::kMachineDealer);
        auto d = ac(reddeden);
        EXPECT_EQ(uyarilar(), QStringList{QStringLiteral("Liste okunamadı")}) << yontem;
        EXPECT_EQ(istemler.denemeler(), 0) << yontem;
        EXPECT_TRUE(d->Doldurulamadi()) << yontem;
    }
}

TEST_F(OnaySip, CarriersThatCannotBeLoadedLeaveTheListAsItWas)
{
    auto d = ac();
    d->kargoSecimi->button(1)->click();
    ASSERT_EQ(d->kargocombo->count(), 2);
    oturum.erisilemez();
    d->kargoSecimi->button(0)->click();
    EXPECT_EQ(istemler.denemeler(), kBaglantiDenemeSayisi);
    EXPECT_EQ(uyarilar(), QStringList{zi::test::kBaglantiKurulamiyor});
    EXPECT_EQ(d->kargocombo->count(), 2);
    EXPECT_EQ(d->kargocombo->currentIndex(), 1);
}

} // namespace
