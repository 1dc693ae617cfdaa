#include "platform/dataset/dataset.h"
#include "server/shared/veri.h"

#include <gtest/gtest.h>

namespace {

using zi::dataset::ColumnInfo;
using zi::dataset::Dataset;
using zi::dataset::FieldType;

// A basket with one row per value of "SEC" (an invalid QVariant for null).
std::unique_ptr<Dataset> sepet(const QList<QVariant> &secimler, FieldType tur = FieldType::Int32)
{
    auto d = std::make_unique<Dataset>();
    d->setFields({{"STOKKOD", FieldType::String}, {"SEC", tur}});
    for (qsizetype i = 0; i < secimler.size(); ++i) {
        d->append();
        d->setValue(u"STOKKOD", QStringLiteral("S%1").arg(i));
        d->setValue(u"SEC", secimler[i]);
        EXPECT_TRUE(d->post());
    }
    return d;
}

TEST(SeciliVarmi, FindsTheFirstSelectedRowAndLeavesTheCursorThere)
{
    struct Durum
    {
        QList<QVariant> secimler;
        bool sonuc;
        int satir; // current row afterwards; -2 for past the last row
    };
    const Durum durumlar[] = {
        {{0, 0, 0}, false, -2},
        {{0, 0, 1}, true, 2},
        {{1, 1, 0}, true, 0},
        {{QVariant(), 2, 1}, true, 2}, // null is not selected, nor is any other value
    };
    for (const Durum &d : durumlar) {
        auto veri = sepet(d.secimler);
        veri->last();
        EXPECT_EQ(SeciliVarmi(veri.get()), d.sonuc);
        if (d.satir == -2)
            EXPECT_TRUE(veri->eof());
        else
            EXPECT_EQ(veri->currentRow(), d.satir);
    }
    auto kayan = sepet({0.0, 1.0}, FieldType::Double);
    EXPECT_TRUE(SeciliVarmi(kayan.get()));
    auto yazi = sepet({"0", "1"}, FieldType::String);
    EXPECT_TRUE(SeciliVarmi(yazi.get()));
}

TEST(VeriVarmi, NeedsAnOpenDatasetWithRowsAndNothingMoves)
{
    EXPECT_FALSE(VeriVarmi(nullptr));
    EXPECT_FALSE(SeciliVarmi(nullptr));
    Dataset kapali;
    EXPECT_FALSE(VeriVarmi(&kapali));
    EXPECT_FALSE(SeciliVarmi(&kapali));

    auto bos = sepet({});
    EXPECT_FALSE(VeriVarmi(bos.get()));
    EXPECT_FALSE(SeciliVarmi(bos.get()));
    EXPECT_EQ(bos->currentRow(), -1);

    auto dolu = sepet({0});
    EXPECT_TRUE(VeriVarmi(dolu.get()));
}

TEST(FloatAlanlariBicimle, OnlyFloatingPointFieldsGetTheFormat)
{
    Dataset d;
    d.setFields({{"ADET", FieldType::Int32},
                 {"NO", FieldType::Int64},
                 {"TUTAR", FieldType::Double},
                 {"TARIH", FieldType::DateTime},
                 {"ACIKLAMA", FieldType::String}});
    FloatAlanlariBicimle(d);
    for (int f = 0; f < d.fieldCount(); ++f)
        EXPECT_EQ(d.displayFormat(f), d.fieldName(f) == "TUTAR" ? "#,###,##0.00" : "")
            << qPrintable(d.fieldName(f));
}

} // namespace
