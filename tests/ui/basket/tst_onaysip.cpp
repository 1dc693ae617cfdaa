// The order confirmation against the stand-in: its delivery states, cargo types and carriers, the checks of
// "Evet" in their order, and what it hands back.
#include "platform/dataset/table.h"
#include "platform/transport/connection.h"
#include "server/client/servermethods.h"
#include "server/shared/baglantiac.h"
#include "tests/support/ortakstandin.h"
#include "ui/basket/onaysip.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace zi::ui;

namespace {

class OnaySip : public zi::test::OrtakStandin
{
protected:
    std::unique_ptr<TONAYSIP> ac()
    {
        return TONAYSIP::Ac(nullptr, &oturum.bagc, QStringLiteral("Vadesi geçmiş bakiyeniz var."),
                            &oturum.sbilgi, QStringLiteral("1.234,50"));
    }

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
    EXPECT_TRUE(d->teslimSecimi->buttons().isEmpty());
    EXPECT_TRUE(d->kargoSecimi->buttons().isEmpty());
    d->Button1->click();
    EXPECT_EQ(uyarilar(), QStringList{QStringLiteral("Lütfen Teslim Durumu Seçiniz !")});
    d->Button2->click();
    EXPECT_EQ(d->result(), QDialog::Rejected);
}

} // namespace
