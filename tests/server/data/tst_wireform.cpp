#include "server/data/baglantiu.h"
#include "server/data/mobilstokunit.h"
#include "server/data/wireform.h"
#include "tests/support/numbertexts.h"
#include "tests/support/thrown.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <thread>
#include <vector>

namespace {

QString failureOf(std::string_view json)
{
    const auto error = zi::test::thrown<WireError>([&] { Unmarshal(json); });
    return error ? error->message() : QStringLiteral("<no failure>");
}

TEST(WireNumberText, FifteenSignificantDigitsHalvesAwayFromZeroAndExponentForms)
{
    for (const auto &c : zi::test::kNumberTexts) {
        EXPECT_EQ(wireDoubleText(c.value), QByteArray(c.text)) << c.text;
        EXPECT_EQ(wireDoubleText(-c.value), c.value == 0 ? QByteArray("0") : "-" + QByteArray(c.text))
            << c.text;
    }
}

TEST(WireNumberText, NonFiniteValuesAreWrittenAsNull)
{
    EXPECT_EQ(wireDoubleText(std::numeric_limits<double>::quiet_NaN()), "null");
    EXPECT_EQ(wireDoubleText(-std::numeric_limits<double>::infinity()), "null");
}

TEST(WireMarshal, FreshLoginRecordExactText)
{
    const QByteArray expected =
        R"({"type":"baglantiu.TSonucBilgisi","id":1,"fields":{"FBILGISAYARID":"","FSaticiMail":"","FSirano":0,)"
        R"("FCariAdi":"","FSIFRE":"","FSaticiNo":0,"FCARINO":0,"FAKTIF":0,"FKullanicimail":"","FADI":"",)"
        R"("FSaticiTelefon":"","Fcarikod":"","FVarmi":false,"FSaticiAdi":"","FBilgiSayarAdi":"","FDisip":"",)"
        R"("FIcip":"","FBilgisayarKullanici":"","FMusteriTipi":1,"FVersion":1}})";
    const TSonucBilgisi record;
    EXPECT_EQ(Marshal(record), expected);
    // Each value counts its own ids.
    EXPECT_EQ(Marshal(record), expected);
    EXPECT_EQ(Marshal(static_cast<const WireObject *>(nullptr)), "null");
}

TEST(WireMarshal, StringsAreEscapedAndUtf8)
{
    TSonucBilgisi record;
    record.setCariAdi(QStringLiteral("Şirket \"A\\B\"\n\t\x01 ğüİı 😀"));
    record.setSIFRE(QString(QChar(0xD800))); // a lone half surrogate cannot travel as UTF-8
    const QByteArray json = Marshal(record);
    EXPECT_TRUE(json.contains(R"("FCariAdi":"Şirket \"A\\B\"\n\t\u0001 ğüİı 😀")")) << json.constData();
    EXPECT_TRUE(json.contains("\"FSIFRE\":\"\xEF\xBF\xBD\""));
    const auto back = UnmarshalAs<TSonucBilgisi>(json.toStdString());
    EXPECT_EQ(back->CariAdi(), record.CariAdi());
}

TEST(WireMarshal, NewStockItemDefaultsAndBasketDates)
{
    const QJsonObject stock = QJsonDocument::fromJson(Marshal(TMobilStok())).object()["fields"].toObject();
    ASSERT_EQ(stock.size(), 35);
    EXPECT_EQ(stock["FBirim"].toString(), "ADET");
    EXPECT_EQ(stock["FKDV"].toDouble(), 20.0);
    EXPECT_EQ(stock["FStokNo"].toInt(-1), 0);
    EXPECT_TRUE(Marshal(TMobilStok()).contains("\"FKDV\":20,"));

    TMobilSepet line;
    line.setVERILISTARIHI(46000.5);
    const QByteArray json = Marshal(line);
    EXPECT_TRUE(json.contains("\"FTARIH\":0,")) << json.constData();
    EXPECT_TRUE(json.contains("\"FVERILISTARIHI\":46000.5,"));
    EXPECT_EQ(QJsonDocument::fromJson(json).object()["fields"].toObject().size(), 53);
}

TEST(WireMarshal, SharedObjectIsWrittenOnceThenAsReference)
{
    auto first = std::make_shared<TAcilisEkran>();
    first->setSiraNo(7);
    auto second = std::make_shared<TAcilisEkran>();
    TAcilisEkranlariki screens;
    screens.setEkranlar({first, nullptr, second, first});
    const QByteArray json = Marshal(screens);
    EXPECT_EQ(
        json,
        R"({"type":"mobilstokunit.TAcilisEkranlariki","id":1,"fields":{"FEkranlar":[)"
        R"({"type":"mobilstokunit.TAcilisEkran","id":2,"fields":{"FSiraNo":7,"FResim":"","FBaslik":"","FArama":""}},)"
        R"(null,)"
        R"({"type":"mobilstokunit.TAcilisEkran","id":3,"fields":{"FSiraNo":0,"FResim":"","FBaslik":"","FArama":""}},)"
        R"({"type":"mobilstokunit.TAcilisEkran","ref":2}]}})");

    const auto back = UnmarshalAs<TAcilisEkranlariki>(json.toStdString());
    const auto &read = back->Ekranlar();
    ASSERT_EQ(read.size(), 4u);
    EXPECT_EQ(read[0], read[3]); // one instance in both places
    EXPECT_NE(read[0], read[2]);
    EXPECT_EQ(read[1], nullptr);
    EXPECT_EQ(read[0]->SiraNo(), 7);
    EXPECT_EQ(Marshal(*back), json);
}

TEST(WireUnmarshal, EveryFieldRoundTrips)
{
    TMobilCariBilgisi card;
    card.setCARIADI(QStringLiteral("Öztürk Oto Yedek Parça"));
    card.setTLBORC(-1234.56);
    card.setTLBAKIYE(1e-7);
    card.setCARINO(std::numeric_limits<qint32>::min());
    TMobilSepet line;
    line.setTARIH(45291.25);
    line.setIDNO(9007199254740993.0);
    line.setFINISHKOD(QStringLiteral("x"));
    line.setResim(QStringLiteral("FFD8FF"));
    for (const WireObject *object :
         {static_cast<const WireObject *>(&card), static_cast<const WireObject *>(&line)}) {
        const QByteArray json = Marshal(*object);
        const auto back = Unmarshal(json.toStdString());
        EXPECT_EQ(&back->wireClass(), &object->wireClass());
        // Money and dates survive within the form's 15 digits; the text is the proof.
        EXPECT_EQ(Marshal(*back), json);
    }
}

TEST(WireUnmarshal, LargeValueReadsLikeASmallOne)
{
    // Values over a megabyte are read with the buffers that the process keeps for them.
    QByteArray picture(700 * 1024, Qt::Uninitialized);
    for (qsizetype i = 0; i < picture.size(); ++i)
        picture[i] = char(i * 7);
    auto screen = std::make_shared<TAcilisEkran>();
    screen->setResim(QString::fromLatin1(picture.toHex()));
    screen->setBaslik(QStringLiteral("Yılbaşı kampanyası"));
    TAcilisEkranlariki screens;
    screens.setEkranlar({screen, screen});
    const QByteArray json = Marshal(screens);
    ASSERT_GT(json.size(), 1 << 20);
    const auto back = UnmarshalAs<TAcilisEkranlariki>(json.toStdString());
    ASSERT_EQ(back->Ekranlar().size(), 2u);
    EXPECT_EQ(back->Ekranlar()[0], back->Ekranlar()[1]);
    EXPECT_EQ(HexResimOku(back->Ekranlar()[0]->Resim()), picture);
    EXPECT_EQ(back->Ekranlar()[0]->Baslik(), screen->Baslik());
    EXPECT_EQ(failureOf(json.toStdString() + "x").left(13), "Invalid JSON:");
}

TEST(WireUnmarshal, LargeValuesReadOnSeveralThreadsAtOnce)
{
    // One set of large buffers is kept for the process; readers that find it taken need their own.
    std::vector<std::string> texts;
    for (int t = 0; t < 4; ++t) {
        auto screen = std::make_shared<TAcilisEkran>();
        screen->setSiraNo(t);
        screen->setResim(QString(1100 * 1024, QChar(u'0' + t)));
        TAcilisEkranlariki screens;
        screens.setEkranlar({screen});
        texts.push_back(Marshal(screens).toStdString());
    }
    std::vector<int> wrong(texts.size(), 0);
    std::vector<std::thread> readers;
    for (std::size_t t = 0; t < texts.size(); ++t)
        readers.emplace_back([&, t] {
            for (int round = 0; round < 5; ++round) {
                const auto back = UnmarshalAs<TAcilisEkranlariki>(texts[t]);
                if (Marshal(*back).toStdString() != texts[t])
                    ++wrong[t];
            }
        });
    for (std::thread &reader : readers)
        reader.join();
    EXPECT_EQ(wrong, std::vector<int>(texts.size(), 0));
}

TEST(WireUnmarshal, ConstructorDefaultsHoldForMissingFields)
{
    const auto record =
        UnmarshalAs<TSonucBilgisi>(R"({"type":"baglantiu.TSonucBilgisi","id":1,"fields":{"FCARINO":42}})");
    EXPECT_EQ(record->CARINO(), 42);
    EXPECT_EQ(record->MusteriTipi(), 1);
    EXPECT_EQ(record->Version(), 1);
    EXPECT_EQ(record->Sirano(), 0);
    EXPECT_FALSE(record->Varmi());
    EXPECT_TRUE(record->ADI().isEmpty());

    const auto stock = UnmarshalAs<TMobilStok>(R"({"type":"mobilstokunit.TMobilStok","id":1})");
    EXPECT_EQ(stock->Birim(), "ADET");
    EXPECT_EQ(stock->KDV(), 20.0);

    // Members may come in any order; "fields" before "type" and "id" still fills the object.
    const auto reordered = UnmarshalAs<TTusSonuclari>(
        R"({"fields":{"FGoruldu":6,"FAlindi":1},"id":1,"type":"baglantiu.TTusSonuclari","extra":[1,{}]})");
    EXPECT_EQ(reordered->Alindi(), 1);
    EXPECT_EQ(reordered->Goruldu(), 6);
}

TEST(WireUnmarshal, KeysIgnoreLetterCaseAndNullsEmpty)
{
    const auto record = UnmarshalAs<TSonucBilgisi>(
        R"({"type":"baglantiu.TSonucBilgisi","id":1,"fields":{"fcarino":17,"FCariadi":"Bayi","FADI":null,)"
        R"("FMusteriTipi":null,"fvarmi":true,"FVersion":"3","FBILGISAYARID":12.50}})");
    EXPECT_EQ(record->CARINO(), 17);
    EXPECT_EQ(record->CariAdi(), "Bayi");
    EXPECT_TRUE(record->ADI().isEmpty());
    EXPECT_EQ(record->MusteriTipi(), 0); // null is the empty value, not the default
    EXPECT_TRUE(record->Varmi());
    EXPECT_EQ(record->Version(), 3);
    EXPECT_EQ(record->BILGISAYARID(), "12.50"); // a number's own text for a string field
}

TEST(WireUnmarshal, NumbersKeepTheTextTheyWereSentAs)
{
    // A code or barcode sent as a number must reach a string field digit for digit, and a
    // failure must show the text that was sent.
    const struct
    {
        const char *number;
        const char *text;
    } cases[] = {
        {"123456789012345678901", "123456789012345678901"},
        {"8690000000000123", "8690000000000123"},
        {"1E15", "1E15"},
        {"-0", "-0"},
        {"5e-5", "5e-5"},
        {"17 ", "17"},
    };
    for (const auto &c : cases) {
        const auto record = UnmarshalAs<TSonucBilgisi>(
            std::string(R"({"type":"baglantiu.TSonucBilgisi","id":1,"fields":{"FADI":)") + c.number + "}}");
        EXPECT_EQ(record->ADI(), QString::fromLatin1(c.text)) << c.number;
    }
    // A number below the smallest double is 0, as a number and as text alike.
    const auto card = UnmarshalAs<TMobilCariBilgisi>(
        R"({"type":"mobilstokunit.TMobilCariBilgisi","id":1,"fields":{"FTLBORC":1e-400,"FTLALACAK":"-0.001e-999",)"
        R"("FTLBAKIYE":4.94065645841247E-324}})");
    EXPECT_EQ(card->TLBORC(), 0.0);
    EXPECT_EQ(card->TLALACAK(), 0.0);
    EXPECT_EQ(card->TLBAKIYE(), std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(
        failureOf(
            R"({"type":"mobilstokunit.TMobilCariBilgisi","id":1,"fields":{"FTLBORC":"1000e-3000000000000000000000"}})"),
        "<no failure>");
    EXPECT_EQ(
        failureOf(R"({"type":"mobilstokunit.TMobilCariBilgisi","id":1,"fields":{"FTLBORC":"0.001e312"}})"),
        "'0.001e312' is not a valid floating point value");
    EXPECT_EQ(failureOf(R"({"type":"baglantiu.TSonucBilgisi","id":1,"fields":{"FCARINO":1e2}})"),
              "'1e2' is not a valid integer value");
    EXPECT_EQ(failureOf(R"({"type":"baglantiu.TSonucBilgisi","id":1,"fields":{"FADI":[1.50e3]}})"),
              "Cannot set value for field FADI as it is expected to be an array instead of string");
    EXPECT_EQ(
        failureOf(R"({"type":"baglantiu.TSonucBilgisi","fields":{},"x":1.50e3})").toStdString(),
        R"(Internal: Invalid pair name {"type":"baglantiu.TSonucBilgisi","fields":{},"x":1.50e3}: expected type or ref)");
}

TEST(WireUnmarshal, ConversionRules)
{
    const auto card = UnmarshalAs<TMobilCariBilgisi>(
        R"({"type":"mobilstokunit.TMobilCariBilgisi","id":1,"fields":{"FTLBAKIYE":1234.5,"FCARINO":"17",)"
        R"("FTLBORC":"-2.5E3","FTLALACAK":"+.5","FSEHIR":-7}})");
    EXPECT_EQ(card->TLBAKIYE(), 1234.5);
    EXPECT_EQ(card->CARINO(), 17);
    EXPECT_EQ(card->TLBORC(), -2500.0);
    EXPECT_EQ(card->TLALACAK(), 0.5);
    EXPECT_EQ(card->SEHIR(), "-7");

    const auto record = UnmarshalAs<TSonucBilgisi>(
        R"({"type":"baglantiu.TSonucBilgisi","id":1,"fields":{"FVarmi":"FALSE","FAKTIF":"+1"}})");
    EXPECT_FALSE(record->Varmi());
    EXPECT_EQ(record->AKTIF(), 1);

    const auto screens = UnmarshalAs<TAcilisEkranlariki>(
        R"({"type":"mobilstokunit.TAcilisEkranlariki","id":1,"fields":{"FEkranlar":[]}})");
    EXPECT_TRUE(screens->Ekranlar().empty());
    EXPECT_TRUE(
        UnmarshalAs<TAcilisEkranlariki>(R"({"type":"mobilstokunit.TAcilisEkranlariki","id":1,"fields":{}})")
            ->Ekranlar()
            .empty());
    EXPECT_TRUE(UnmarshalAs<TAcilisEkranlariki>(
                    R"({"type":"mobilstokunit.TAcilisEkranlariki","id":1,"fields":{"FEkranlar":null}})")
                    ->Ekranlar()
                    .empty());
}

TEST(WireUnmarshal, FailureTexts)
{
    const char *const record = R"("type":"baglantiu.TSonucBilgisi","id":1)";
    const struct
    {
        std::string json;
        const char *failure;
    } cases[] = {
        {"[1,2]", "The input value is not a valid Object"},
        {"\"text\"", "The input value is not a valid Object"},
        {R"({"type":"baglantiu.TYok","id":1,"fields":{}})",
         "Internal: Cannot instantiate type baglantiu.TYok"},
        {R"({"type":"TSonucBilgisi","id":1})", "Internal: Cannot instantiate type TSonucBilgisi"},
        {std::string("{") + record + R"(,"fields":{"FYok":1}})",
         "Internal: Field FYok cannot be found in type TSonucBilgisi"},
        {std::string("{") + record + R"(,"fields":{"FCARINO":[1]}})",
         "Cannot set value for field FCARINO as it is expected to be an array instead of Integer"},
        {std::string("{") + record + R"(,"fields":{"fadi":[]}})",
         "Cannot set value for field fadi as it is expected to be an array instead of string"},
        {std::string("{") + record + R"(,"fields":{"FADI":{"a":1}}})",
         R"(Internal: Value {"a":1} cannot be converted to be assigned to field FADI in type TSonucBilgisi)"},
        {std::string("{") + record + R"(,"fields":{"FCARINO":true}})",
         "Internal: Value true cannot be converted to be assigned to field FCARINO in type TSonucBilgisi"},
        {R"({"type":"mobilstokunit.TAcilisEkranlariki","id":1,"fields":{"FEkranlar":"x"}})",
         "Internal: Value x cannot be converted to be assigned to field FEkranlar in type "
         "TAcilisEkranlariki"},
        {R"({"type":"mobilstokunit.TAcilisEkranlariki","id":1,"fields":{"FEkranlar":[5]}})",
         "Internal: Value 5 cannot be converted to be assigned to field FEkranlar in type "
         "TAcilisEkranlariki"},
        {R"({"type":"baglantiu.TSonucBilgisi","ref":1})",
         "Internal: Object type baglantiu.TSonucBilgisi not found for id: 1"},
        {R"({"type":"mobilstokunit.TAcilisEkranlariki","id":1,"fields":{"FEkranlar":[{"type":"mobilstokunit.TAcilisEkran","ref":9}]}})",
         "Internal: Object type mobilstokunit.TAcilisEkran not found for id: 9"},
        {R"({"type":"baglantiu.TSonucBilgisi","fields":{}})",
         R"(Internal: Invalid pair name {"type":"baglantiu.TSonucBilgisi","fields":{}}: expected type or ref)"},
        {std::string("{") + record + R"(,"fields":{"FCARINO":17.5}})", "'17.5' is not a valid integer value"},
        {std::string("{") + record + R"(,"fields":{"FCARINO":"17 "}})", "'17 ' is not a valid integer value"},
        {std::string("{") + record + R"(,"fields":{"FCARINO":"2147483648"}})",
         "'2147483648' is not a valid integer value"},
        {std::string("{") + record + R"(,"fields":{"FCARINO":9223372036854775808}})",
         "'9223372036854775808' is not a valid integer value"},
        {std::string("{") + record + R"(,"fields":{"FVarmi":1}})", "'1' is not a valid boolean value"},
        {R"({"type":"mobilstokunit.TMobilCariBilgisi","id":1,"fields":{"FTLBORC":"12,5"}})",
         "'12,5' is not a valid floating point value"},
        {R"({"type":"mobilstokunit.TMobilCariBilgisi","id":1,"fields":{"FTLBORC":"inf"}})",
         "'inf' is not a valid floating point value"},
        {R"({"type":"mobilstokunit.TMobilCariBilgisi","id":1,"fields":{"FTLBORC":"1e999"}})",
         "'1e999' is not a valid floating point value"},
        {R"({"type":"mobilstokunit.TMobilCariBilgisi","id":1,"fields":{"FTLBORC":""}})",
         "'' is not a valid floating point value"},
        {std::string("{") + record + R"(,"fields":[]})", "The input value is not a valid Object"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(failureOf(c.json), QString::fromUtf8(c.failure)) << c.json;
}

TEST(WireUnmarshal, ElementsMustBeOfTheArraysClass)
{
    // Storing these would hand the screens' readers an object of another class.
    const char *const cases[] = {
        R"({"type":"mobilstokunit.TAcilisEkranlariki","id":1,"fields":{"FEkranlar":[{"type":"baglantiu.TSonucBilgisi","id":2}]}})",
        R"({"type":"mobilstokunit.TAcilisEkranlariki","id":1,"fields":{"FEkranlar":[{"type":"mobilstokunit.TAcilisEkranlariki","ref":1}]}})",
        R"({"type":"mobilstokunit.TAcilisEkranlar","id":1,"fields":{"FItems":[{"type":"mobilstokunit.TMobilStok","id":2}]}})",
    };
    for (const char *json : cases)
        EXPECT_TRUE(failureOf(json).startsWith("Internal: Value ")) << json << failureOf(json).toStdString();
}

TEST(WireUnmarshal, MalformedInputIsRefused)
{
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    const std::string cases[] = {
        "",
        "not json",
        R"({"type":"baglantiu.TSonucBilgisi","id":1,"fields":{"FADI":"x"}} trailing)",
        R"({"type":"baglantiu.TSonucBilgisi","id":1,"fields":{"FADI":"\ud800"}})", // lone surrogate
        "{\"type\":\"baglantiu.TSonucBilgisi\",\"id\":1,\"fields\":{\"FADI\":\"\xC3\x28\"}}", // invalid UTF-8
        "{\"type\":\"baglantiu.TSonucBilgisi\",\"id\":1,\"fields\":{\"FADI\":\"a\x01\"}}", // raw control code
        R"({"type":"baglantiu.TSonucBilgisi","id":1,"fields":{"FSirano":1e400}})",
        R"({"type":"baglantiu.TSonucBilgisi","id":1,"fields":{"FSirano":01}})",
        R"({"type":"baglantiu.TSonucBilgisi","id":1,"fields":{"FSirano":1,}})",
        "{\"type\":\"baglantiu.TSonucBilgisi\",\"id\":1,\"x\":" + deep + "}",
        R"({"type":"mobilstokunit.TAcilisEkranlariki","id":1,"fields":{"FEkranlar":[{"type":"mobilstokunit.TAcilisEkran","id":1}]}})",
        // Members that the reading does not use must still be sound JSON.
        R"({"type":"baglantiu.TSonucBilgisi","id":1,"x":[1 2]})",
        R"({"type":"baglantiu.TSonucBilgisi","id":1,"x":{"a" 1}})",
        R"({"type":"baglantiu.TSonucBilgisi","id":1,"x":tru})",
        R"({"type":"baglantiu.TSonucBilgisi","id":1,"type":nul})",
        R"({"type":"baglantiu.TSonucBilgisi","id":1,"fields":{},"fields":{"a":nul}})",
        R"({"fields":{"FADI":[}},"type":"baglantiu.TSonucBilgisi","id":1})",
        R"({"type":"mobilstokunit.TAcilisEkranlariki","id":1,"fields":{"FEkranlar":[{"type":"mobilstokunit.TAcilisEkran","id":2},{"type":"mobilstokunit.TAcilisEkran","ref":2,"fields":[1,,2]}]}})",
        R"({"type":"baglantiu.TSonucBilgisi","id":1} })",
        R"({"type":"baglantiu.TSonucBilgisi","id":1}{})",
        R"([1,2] x)",
        // A picture is read straight from the text; its escapes and bytes are still checked.
        R"({"type":"mobilstokunit.TAcilisEkran","id":1,"fields":{"FResim":"FF\qD8"}})",
        "{\"type\":\"mobilstokunit.TAcilisEkran\",\"id\":1,\"fields\":{\"FResim\":\"FF\xC3\x28\"}}",
        "{\"type\":\"mobilstokunit.TAcilisEkran\",\"id\":1,\"fields\":{\"FResim\":\"FF\x01\"}}",
    };
    for (const std::string &json : cases) {
        const QString failure = failureOf(json);
        EXPECT_NE(failure, "<no failure>") << json.substr(0, 120);
        EXPECT_FALSE(failure.isEmpty());
    }
}

TEST(WireUnmarshal, TypedReadingRefusesAnotherClass)
{
    EXPECT_THROW(UnmarshalAs<TTusSonuclari>(R"({"type":"baglantiu.TSonucBilgisi","id":1})"), WireError);
    EXPECT_NO_THROW(UnmarshalAs<TSonucBilgisi>(R"({"type":"baglantiu.TSonucBilgisi","id":1})"));
}

TEST(WireRegistry, ElevenQualifiedNamesWithTheirFieldCounts)
{
    const struct
    {
        const char *name;
        std::size_t fields;
    } expected[] = {
        {"baglantiu.TSonucBilgisi", 20},      {"baglantiu.TSiparisDipAyrinti", 8},
        {"baglantiu.TTusSonuclari", 6},       {"mobilstokunit.TMobilCariBilgisi", 30},
        {"mobilstokunit.TAcilisEkran", 4},    {"mobilstokunit.TAcilisEkranlariki", 1},
        {"mobilstokunit.TMobilStok", 35},     {"mobilstokunit.TMobilSepet", 53},
        {"mobilstokunit.TMobilStoklar", 1},   {"mobilstokunit.TMobilSepetler", 1},
        {"mobilstokunit.TAcilisEkranlar", 1},
    };
    ASSERT_EQ(allWireClasses().size(), std::size(expected));
    for (const auto &e : expected) {
        const WireClass *cls = findWireClass(e.name);
        ASSERT_NE(cls, nullptr) << e.name;
        EXPECT_EQ(cls->fields.size(), e.fields) << e.name;
        // A fresh object reads back from its own text as the same text.
        const QByteArray json = Marshal(*cls->create());
        EXPECT_EQ(Marshal(*Unmarshal(json.toStdString())), json) << e.name;
    }
}

} // namespace
