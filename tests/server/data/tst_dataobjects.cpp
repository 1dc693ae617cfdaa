#include "server/data/baglantiu.h"
#include "server/data/mobilstokunit.h"
#include "server/data/wireform.h"
#include "tests/support/thrown.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

// Every field set to a value that differs from the defaults, so that a field left out of a
// copy shows up in the wire text.
template<class T>
std::unique_ptr<T> filled()
{
    auto object = std::make_unique<T>();
    int n = 0;
    for (const WireField &field : T::staticWireClass().fields) {
        void *p = field.write(*object);
        ++n;
        switch (field.kind) {
        case WireKind::String:
            *static_cast<QString *>(p) = QStringLiteral("değer %1").arg(n);
            break;
        case WireKind::Text:
            *static_cast<WireText *>(p) = WireText(QStringLiteral("değer %1").arg(n));
            break;
        case WireKind::Integer:
            *static_cast<qint32 *>(p) = 100 + n;
            break;
        case WireKind::Double:
        case WireKind::Date:
            *static_cast<double *>(p) = n + 0.25;
            break;
        case WireKind::Boolean:
            *static_cast<bool *>(p) = true;
            break;
        case WireKind::ObjectArray:
            break;
        }
    }
    return object;
}

template<class T>
void expectIndependentCopy()
{
    const auto source = filled<T>();
    const QByteArray sourceText = Marshal(*source);
    T copy;
    copy.Kopyala(*source);
    EXPECT_EQ(Marshal(copy), sourceText);
    copy = T();
    EXPECT_EQ(Marshal(*source), sourceText) << "changing the copy changed the source";
}

TEST(DataObjects, KopyalaCopiesEveryFieldAndStaysIndependent)
{
    expectIndependentCopy<TSonucBilgisi>();
    expectIndependentCopy<TSiparisDipAyrinti>();
    expectIndependentCopy<TTusSonuclari>();
    expectIndependentCopy<TMobilCariBilgisi>();
    expectIndependentCopy<TMobilSepet>();
}

TEST(DataObjects, StockKopyalaKeepsItsOwnCodes)
{
    const auto source = filled<TMobilStok>();
    TMobilStok target;
    target.setPKod(QStringLiteral("P-eski"));
    target.setDpKod(QStringLiteral("D-eski"));
    target.Kopyala(*source);
    EXPECT_EQ(target.PKod(), "P-eski");
    EXPECT_EQ(target.DpKod(), "D-eski");
    target.setPKod(source->PKod());
    target.setDpKod(source->DpKod());
    EXPECT_EQ(Marshal(target), Marshal(*source)); // the other 33 fields came over
}

TEST(DataObjects, CopyNeverSeesAHalfWrittenAccount)
{
    // The customer selection writes the shared record while background tasks copy it.
    TSonucBilgisi shared;
    shared.CariSec(1, QStringLiteral("K1"), QStringLiteral("Birinci Bayi"));
    std::atomic<bool> done{false};
    std::atomic<int> torn{0};
    std::vector<std::thread> readers;
    for (int r = 0; r < 3; ++r)
        readers.emplace_back([&] {
            while (!done.load()) {
                TSonucBilgisi copy;
                copy.Kopyala(shared);
                const bool first =
                    copy.CARINO() == 1 && copy.carikod() == "K1" && copy.CariAdi() == "Birinci Bayi";
                const bool second =
                    copy.CARINO() == 2 && copy.carikod() == "K2" && copy.CariAdi() == "İkinci Bayi";
                if (!first && !second)
                    ++torn;
            }
        });
    for (int i = 0; i < 20000; ++i) {
        if (i % 2)
            shared.CariSec(1, QStringLiteral("K1"), QStringLiteral("Birinci Bayi"));
        else
            shared.CariSec(2, QStringLiteral("K2"), QStringLiteral("İkinci Bayi"));
    }
    done = true;
    for (std::thread &reader : readers)
        reader.join();
    EXPECT_EQ(torn.load(), 0);
}

TEST(DataObjects, Defaults)
{
    const TSonucBilgisi record;
    EXPECT_EQ(record.MusteriTipi(), 1);
    EXPECT_EQ(record.Version(), 1);
    EXPECT_FALSE(record.Varmi());
    const TMobilStok stock;
    EXPECT_EQ(stock.Birim(), "ADET");
    EXPECT_EQ(stock.KDV(), 20.0);
    EXPECT_EQ(TTusSonuclari().Goruldu(), 0);
    EXPECT_TRUE(TSiparisDipAyrinti().SaticiNotu().isEmpty());
    EXPECT_TRUE(TAcilisEkranlariki().Ekranlar().empty());
}

TEST(HexPicture, ReadsPairsHighNibbleFirst)
{
    const struct
    {
        const char *text;
        QByteArray bytes;
    } cases[] = {
        {"FFD8FF", QByteArray("\xFF\xD8\xFF")},
        {"ffd8ff", QByteArray("\xFF\xD8\xFF")},
        {"ABC", QByteArray("\xAB\x0C")}, // a last single digit is a byte of its own
        {"", QByteArray()},
        {"00", QByteArray(1, '\0')},
        {"7", QByteArray("\x07")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HexResimOku(QString::fromLatin1(c.text)), c.bytes) << c.text;
}

TEST(HexPicture, NonHexCharacterFails)
{
    const struct
    {
        QString text;
        const char *failure;
    } cases[] = {
        {QStringLiteral("G"), "'G' is not a valid integer value"},
        {QStringLiteral("FFD8G0"), "'G0' is not a valid integer value"},
        {QStringLiteral("FF D8"), "' D' is not a valid integer value"},
        {QStringLiteral("0x"), "'0x' is not a valid integer value"},
        {QStringLiteral("F١"), "'F١' is not a valid integer value"}, // a non-Latin digit
        {QString(QChar(0xD800)), nullptr},                           // text that is not even valid UTF-16
    };
    for (const auto &c : cases) {
        const auto error = zi::test::thrown<WireError>([&] { (void)HexResimOku(c.text); });
        ASSERT_TRUE(error) << "no failure for " << c.text.toStdString();
        if (c.failure) {
            EXPECT_EQ(error->message(), QString::fromUtf8(c.failure));
        }
    }
}

} // namespace
