#include "platform/dataset/table.h"
#include "platform/protocol/answer.h"
#include "platform/protocol/codec.h"
#include "platform/protocol/frame.h"
#include "platform/protocol/rpcerror.h"
#include "platform/protocol/tablescan.h"
#include "tests/support/thrown.h"

#include <bit>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

using namespace zi::rpc;

namespace {

// Runs f and returns the error it threw; fails the test when nothing was thrown.
template<class F>
Error errorOf(F &&f)
{
    return zi::test::expectThrown<Error>(std::forward<F>(f), Error(Error::Kind::Usage, QString()));
}

TEST(Frame, SplitsAndJoinsFramesWhateverTheChunking)
{
    const QByteArray a = "{\"a\":1}";
    const QByteArray b(70000, 'x'); // large enough to cross the buffer's compaction point
    const QByteArray stream = encodeFrame(a) + encodeFrame(b) + encodeFrame("");
    for (const int chunk : {1, 3, 4096, int(stream.size())}) {
        FrameBuffer buffer;
        QList<QByteArray> frames;
        for (qsizetype i = 0; i < stream.size(); i += chunk) {
            buffer.append(stream.mid(i, chunk));
            while (auto f = buffer.takeFrame())
                frames.append(*f);
        }
        ASSERT_EQ(frames.size(), 3) << chunk;
        EXPECT_EQ(frames[0], a);
        EXPECT_EQ(frames[1], b);
        EXPECT_EQ(frames[2], QByteArray());
        EXPECT_EQ(buffer.pendingBytes(), 0);
    }
}

TEST(Frame, RefusesOversizeLengthBeforeThePayloadArrives)
{
    FrameBuffer buffer(1000);
    char header[4];
    writeFrameHeader(header, 1001);
    EXPECT_EQ(errorOf([&] { buffer.append(QByteArrayView(header, 4)); }).kind(), Error::Kind::Protocol);
    // "HTTP" read as a length is far over any sane limit: another program on the port is found out.
    FrameBuffer http;
    EXPECT_EQ(errorOf([&] { http.append("HTTP/1.1 400 Bad Request\r\n"); }).kind(), Error::Kind::Protocol);
    EXPECT_EQ(errorOf([] { encodeFrame(QByteArray(11, 'x'), 10); }).kind(), Error::Kind::Protocol);
}

TEST(Greeting, AcceptsOnlyOurServer)
{
    const Greeting sent{QStringLiteral("tcp/ip"), QStringLiteral("datasnap/")};
    const Greeting got = decodeGreeting(encodeGreeting(sent));
    EXPECT_EQ(got.protocol, sent.protocol);
    EXPECT_EQ(got.context, sent.context);
    checkGreetingAnswer(greetingAnswer());

    EXPECT_EQ(errorOf([] { checkGreetingAnswer("{\"hello\":\"other\",\"version\":1}"); }).kind(),
              Error::Kind::Protocol);
    EXPECT_EQ(errorOf([] { checkGreetingAnswer("{\"hello\":\"zi-rpc\",\"version\":2}"); }).kind(),
              Error::Kind::Protocol);
    EXPECT_EQ(errorOf([] { checkGreetingAnswer("SSH-2.0-OpenSSH"); }).kind(), Error::Kind::Protocol);
    const Error refused = errorOf([] { checkGreetingAnswer(encodeError(u"bağlam yok")); });
    EXPECT_EQ(refused.kind(), Error::Kind::Server);
    EXPECT_EQ(refused.text(), QStringLiteral("bağlam yok"));
    EXPECT_THROW(decodeGreeting("{\"hello\":\"zi-rpc\",\"version\":7}"), Error);
}

TEST(Request, RoundTripsEveryArgumentKind)
{
    const QString tricky = QStringLiteral("çığ \"tırnak\" \\ yeni\nsatır\t\x01 😀");
    const std::vector<Value> args{
        Value(),
        Value::boolean(true),
        Value::integer(-2147483648LL),
        Value::integer(std::numeric_limits<std::int64_t>::max()),
        Value::number(0.1),
        Value::number(-1.5e300),
        Value::number(45291.75), // a date-time day number
        Value::string(tricky),
        Value::string(QString()),
        Value::objectJson(R"({"type":"baglantiu.TSonucBilgisi","id":1,"fields":{"FCARINO":7}})"),
        Value::arrayJson("[1,\"a\",null]"),
        Value::callback(),
    };
    const Request r = decodeRequest(encodeRequest(u"TServerMethods1.StokAraGetir", args));
    EXPECT_EQ(r.method, QStringLiteral("TServerMethods1.StokAraGetir"));
    ASSERT_EQ(r.args.size(), args.size());
    EXPECT_TRUE(r.args[0].isNull());
    EXPECT_TRUE(r.args[1].toBool());
    EXPECT_EQ(r.args[2].toInt32(), -2147483648);
    EXPECT_EQ(r.args[3].toInt64(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(r.args[4].toDouble(), 0.1); // exact: the shortest text reads back to the same double
    EXPECT_EQ(r.args[5].toDouble(), -1.5e300);
    EXPECT_EQ(r.args[6].toDouble(), 45291.75);
    EXPECT_EQ(r.args[7].toString(), tricky);
    EXPECT_EQ(r.args[8].kind(), ValueKind::String);
    EXPECT_TRUE(r.args[8].toString().isEmpty());
    EXPECT_EQ(r.args[9].kind(), ValueKind::Object);
    EXPECT_EQ(r.args[9].json(),
              QByteArray(R"({"type":"baglantiu.TSonucBilgisi","id":1,"fields":{"FCARINO":7}})"));
    EXPECT_EQ(r.args[10].json(), QByteArray("[1,\"a\",null]"));
    EXPECT_EQ(r.args[11].kind(), ValueKind::Callback);
}

TEST(Request, RefusesWhatCannotTravel)
{
    const Value nan = Value::number(std::nan(""));
    EXPECT_EQ(errorOf([&] { encodeRequest(u"M", std::span(&nan, 1)); }).kind(), Error::Kind::Usage);
    const Value stream = Value::stream("x");
    EXPECT_EQ(errorOf([&] { encodeRequest(u"M", std::span(&stream, 1)); }).kind(), Error::Kind::Usage);
}

TEST(Request, MalformedRequestsFailWithProtocolError)
{
    const char *cases[] = {
        "",
        "not json",
        "[1,2]",
        "{\"method\":\"M\"}",
        "{\"args\":[]}",
        "{\"method\":5,\"args\":[]}",
        "{\"method\":\"M\",\"args\":{}}",
        "{\"method\":\"M\",\"args\":[],\"extra\":1}",
        "{\"method\":\"M\",\"args\":[],\"method\":\"N\"}",
        "{\"method\":\"M\",\"args\":[{\"stream\":\"AA==\"}]}",
        "{\"method\":\"M\",\"args\":[18446744073709551615]}",
        "{\"method\":\"M\",\"args\":[]} trailing",
        "{\"method\":\"\xff\xfe\",\"args\":[]}",
    };
    for (const char *text : cases)
        EXPECT_EQ(errorOf([&] { decodeRequest(QByteArray(text)); }).kind(), Error::Kind::Protocol) << text;
}

TEST(Value, NumbersConvertOnlyWhenExact)
{
    EXPECT_EQ(Value::number(5.0).toInt32(), 5);
    EXPECT_EQ(Value::integer(5).toDouble(), 5.0);
    EXPECT_THROW(Value::number(5.5).toInt32(), Error);
    EXPECT_THROW(Value::integer(1LL << 31).toInt32(), Error);
    EXPECT_THROW(Value::number(9.3e18).toInt64(), Error);
    EXPECT_THROW(Value::string("1").toInt32(), Error);
    EXPECT_THROW(Value().toString(), Error);
}

QByteArray fullAnswer()
{
    AnswerWriter w;
    w.addInt(12345678901LL); // an out byte count
    w.addString(u"Ürün \"A\"");
    w.addDouble(-2.25);
    w.addBool(false);
    w.addNull();
    w.addObject(R"({"type":"baglantiu.TTusSonuclari","id":1,"fields":{"Fbir":3}})");
    w.addArray("[{\"a\":1},2]");
    w.addStream(QByteArray("\0\x01\xff pdf", 7));
    const TableColumn columns[] = {
        {QStringLiteral("STOKADI"), ColumnType::String}, {QStringLiteral("STOKNO"), ColumnType::Int32},
        {QStringLiteral("BUYUK"), ColumnType::Int64},    {QStringLiteral("FIYAT"), ColumnType::Double},
        {QStringLiteral("SECIM"), ColumnType::Bool},     {QStringLiteral("TARIH"), ColumnType::DateTime},
        {QStringLiteral("RESIM"), ColumnType::Blob},
    };
    w.beginTable(columns);
    w.beginRow();
    w.cellString(u"Çay bardağı");
    w.cellInt(42);
    w.cellInt(-(1LL << 40));
    w.cellDouble(19.99);
    w.cellBool(true);
    w.cellDouble(45291.5);
    w.cellBlob(QByteArray("\x89PNG", 4));
    w.endRow();
    w.beginRow();
    for (int i = 0; i < 7; ++i)
        w.cellNull();
    w.endRow();
    w.beginRow();
    w.cellUtf8("");
    w.cellDouble(7.0); // a whole double from storage fits an integer column
    w.cellInt(0);
    w.cellInt(3); // a whole number fits a double column
    w.cellBool(false);
    w.cellInt(45292);
    w.cellBlob(QByteArray());
    w.endRow();
    w.endTable();
    return w.finish();
}

TEST(Answer, RoundTripsEveryResultKind)
{
    const Expect expected[] = {Expect::Int64,   Expect::String, Expect::Double,
                               Expect::Boolean, Expect::Object, Expect::Object,
                               Expect::Array,   Expect::Stream, Expect::Table};
    const std::vector<Value> v = decodeAnswer(fullAnswer(), expected);
    ASSERT_EQ(v.size(), 9u);
    EXPECT_EQ(v[0].toInt64(), 12345678901LL);
    EXPECT_EQ(v[1].toString(), QStringLiteral("Ürün \"A\""));
    EXPECT_EQ(v[2].toDouble(), -2.25);
    EXPECT_FALSE(v[3].toBool());
    EXPECT_TRUE(v[4].isNull());
    EXPECT_EQ(v[5].json(), QByteArray(R"({"type":"baglantiu.TTusSonuclari","id":1,"fields":{"Fbir":3}})"));
    EXPECT_EQ(v[6].json(), QByteArray("[{\"a\":1},2]"));
    EXPECT_EQ(v[7].bytes(), QByteArray("\0\x01\xff pdf", 7));

    const zi::dataset::Table &t = *v[8].tableData();
    ASSERT_EQ(t.columnCount(), 7);
    ASSERT_EQ(t.rowCount(), 3);
    EXPECT_EQ(t.columnType(1), zi::dataset::FieldType::Int32);
    EXPECT_EQ(t.columnType(5), zi::dataset::FieldType::DateTime);
    EXPECT_EQ(t.columnIndex(u"stokadi"), 0); // looked up without regard to case
    EXPECT_EQ(t.string(0, 0), QStringLiteral("Çay bardağı"));
    EXPECT_EQ(t.int32(0, 1), 42);
    EXPECT_EQ(t.int64(0, 2), -(1LL << 40));
    EXPECT_EQ(t.toDouble(0, 3), 19.99);
    EXPECT_TRUE(t.toBool(0, 4));
    EXPECT_EQ(t.toDouble(0, 5), 45291.5);
    EXPECT_EQ(t.blob(0, 6), QByteArray("\x89PNG", 4));
    for (int c = 0; c < 7; ++c)
        EXPECT_TRUE(t.isNull(1, c)) << c;
    EXPECT_FALSE(t.isNull(2, 0)); // the empty text is not null
    EXPECT_EQ(t.int32(2, 1), 7);
    EXPECT_EQ(t.toDouble(2, 3), 3.0);
    EXPECT_FALSE(t.isNull(2, 6));
    EXPECT_TRUE(t.blob(2, 6).isEmpty());
}

TEST(Answer, ErrorAnswerRaisesTheServersText)
{
    // Answers that hold a data object are read by another front end: the same for them.
    for (const std::vector<Expect> &expected : {std::vector<Expect>{}, std::vector<Expect>{Expect::Object}}) {
        const Error e = errorOf([&] { decodeAnswer(encodeError(u"Stok bulunamadı"), expected); });
        EXPECT_EQ(e.kind(), Error::Kind::Server);
        EXPECT_FALSE(e.breaksConnection());
        EXPECT_EQ(e.text(), QStringLiteral("Stok bulunamadı"));
    }
}

TEST(Answer, NullStreamReadsAsNoBytes)
{
    const Expect expected[] = {Expect::Stream};
    const auto v = decodeAnswer("{\"values\":[null]}", expected);
    EXPECT_TRUE(v[0].bytes().isEmpty());
}

TEST(Answer, ObjectValueIsTheServersOwnTextByteForByte)
{
    // The wire reader decides what a number means for its field, so it must see the server's own
    // text: a code sent as a number keeps every digit, and one beyond 64 bits fails nothing.
    const QByteArray object = "{\"type\":\"baglantiu.TSonucBilgisi\", \"id\":1,\n \"fields\":{\"FADI\":12.50,"
                              "\"Fcarikod\":1E15,\"FSaticiTelefon\":123456789012345678901234,"
                              "\"FSIFRE\":\"\\u00c7\\/\xc5\x9f\",\"x\":[-0.0e-0,{},[]]}}";
    const QByteArray table = R"({"table":{"columns":[{"name":"A","type":"int64"}],"rows":[[12]]}})";
    const QByteArray answer = "{\"values\":[\"\xc3\xbc\", " + object + " ,7," + table + ",null]}";
    const Expect expected[] = {Expect::String, Expect::Object, Expect::Int32, Expect::Table, Expect::Object};
    const auto check = [&](const std::vector<Value> &v) {
        ASSERT_EQ(v.size(), 5u);
        EXPECT_EQ(v[0].toString(), QStringLiteral("ü"));
        EXPECT_EQ(v[1].json(), object);
        EXPECT_EQ(v[2].toInt32(), 7);
        EXPECT_EQ(v[3].tableData()->int64(0, 0), 12);
        EXPECT_TRUE(v[4].isNull());
    };
    check(decodeAnswer(answer, expected));
    // Whatever lies in the padding past the payload is not read as part of it.
    const QByteArray padded = answer + QByteArray(qsizetype(kAnswerPadding), '1');
    check(decodeAnswerPadded(padded.constData(), size_t(answer.size()), expected));
    const Expect alone[] = {Expect::Object};
    EXPECT_EQ(decodeAnswer(QByteArray("{\"values\":[" + object + "]}"), alone)[0].json(), object);
}

TEST(Answer, MalformedOrMismatchedAnswersFailWithProtocolError)
{
    const char *table = R"({"values":[{"table":{"columns":[{"name":"A","type":"int32"}],"rows":%1}}]})";
    auto withRows = [&](const char *rows) {
        return QString::fromUtf8(table).arg(QString::fromUtf8(rows)).toUtf8();
    };
    const std::vector<std::pair<QByteArray, std::vector<Expect>>> cases{
        {"", {}},
        {"{\"values\":[1]", {Expect::Int32}},
        {"{\"values\":[]}", {Expect::Int32}},
        {"{\"values\":[1,2]}", {Expect::Int32}},
        {"{\"values\":[\"1\"]}", {Expect::Int32}},
        {"{\"values\":[1.5]}", {Expect::Int32}},
        {"{\"values\":[4294967296]}", {Expect::Int32}},
        {"{\"values\":[null]}", {Expect::String}},
        {"{\"values\":[null]}", {Expect::Table}},
        {"{\"values\":[\"x\"]}", {Expect::Table}},
        {"{\"values\":[{\"stream\":\"***\"}]}", {Expect::Stream}},
        {"{\"values\":[{\"stream\":\"AA==\",\"x\":1}]}", {Expect::Stream}},
        {"{\"values\":[1],\"error\":\"e\"}", {Expect::Int32}},
        {"{\"values\":[1],\"values\":[1]}", {Expect::Int32}},
        {"{\"result\":1}", {Expect::Int32}},
        {"{\"values\":[1]} x", {Expect::Int32}},
        {withRows("[[1],[2,3]]"), {Expect::Table}},
        {withRows("[[]]"), {Expect::Table}},
        {withRows("[[1.5]]"), {Expect::Table}},
        {withRows("[[\"1\"]]"), {Expect::Table}},
        {withRows("[[2147483648]]"), {Expect::Table}},
        {withRows("[1]"), {Expect::Table}},
        {withRows("{}"), {Expect::Table}},
        {R"({"values":[{"table":{"rows":[],"columns":[]}}]})", {Expect::Table}},
        {R"({"values":[{"table":{"columns":[{"name":"A","type":"int32"},{"name":"a","type":"string"}],"rows":[]}}]})",
         {Expect::Table}},
        {R"({"values":[{"table":{"columns":[{"name":"A","type":"money"}],"rows":[]}}]})", {Expect::Table}},
        {R"({"values":[{"table":{"columns":[{"name":"","type":"bool"}],"rows":[]}}]})", {Expect::Table}},
        {R"({"values":[{"table":{"columns":[{"name":"B","type":"blob"}],"rows":[["%%"]]}}]})",
         {Expect::Table}},
        {R"({"values":[{"table":{"columns":[],"rows":[]},"x":1}]})", {Expect::Table}},
        // An object value is handed on as it came, but only once it is sound JSON.
        {"{\"values\":[{\"a\":tru}]}", {Expect::Object}},
        {"{\"values\":[{\"a\":1,}]}", {Expect::Object}},
        {"{\"values\":[{\"a\" 1}]}", {Expect::Object}},
        {"{\"values\":[{\"a\":01}]}", {Expect::Object}},
        {"{\"values\":[{\"a\":1.}]}", {Expect::Object}},
        {"{\"values\":[{\"a\":\"\x01\"}]}", {Expect::Object}},
        {"{\"values\":[{\"a\":\"\xff\"}]}", {Expect::Object}},
        {"{\"values\":[{\"a\":\"\\x\"}]}", {Expect::Object}},
        {"{\"values\":[{\"a\":[1}]}", {Expect::Object}},
        {"{\"values\":[{\"a\":1}}", {Expect::Object}},
        {"{\"values\":[{\"a\":1}]} x", {Expect::Object}},
        {"{\"values\":[{\"a\":1}],\"values\":[{}]}", {Expect::Object}},
        {"{\"error\":\"e\",\"values\":[{}]}", {Expect::Object}},
        {"{\"values\":[[1]]}", {Expect::Object}},
        {"{\"values\":[\"{}\"]}", {Expect::Object}},
        {"[{}]", {Expect::Object}},
        {"{\"values\":[{}]}", {Expect::Object, Expect::Int32}},
        {"{\"values\":[{},123456789012345678901234]}", {Expect::Object, Expect::Int64}},
        {"{\"values\":[{},1.5]}", {Expect::Object, Expect::Int32}},
        {"{\"values\":[{},{\"stream\":1}]}", {Expect::Object, Expect::Stream}},
        {"{\"values\":[{\"a\":" + QByteArray(1100, '[') + QByteArray(1100, ']') + "}]}", {Expect::Object}},
    };
    for (const auto &[text, expected] : cases) {
        const Error e = errorOf([&] { decodeAnswer(text, expected); });
        EXPECT_EQ(e.kind(), Error::Kind::Protocol) << text.constData();
        EXPECT_FALSE(e.text().isEmpty());
    }
}

TEST(AnswerWriter, RefusesMalformedTables)
{
    const TableColumn columns[] = {{QStringLiteral("A"), ColumnType::Int32},
                                   {QStringLiteral("B"), ColumnType::String}};
    const std::pair<const char *, std::function<void(AnswerWriter &)>> misuses[] = {
        {"text in a number column",
         [](AnswerWriter &w) {
             w.beginRow();
             w.cellString(u"x");
         }},
        {"a number beyond int32",
         [](AnswerWriter &w) {
             w.beginRow();
             w.cellInt(1LL << 32);
         }},
        {"a fraction in an integer column",
         [](AnswerWriter &w) {
             w.beginRow();
             w.cellDouble(1.5);
         }},
        {"a short row",
         [](AnswerWriter &w) {
             w.beginRow();
             w.cellInt(1);
             w.endRow();
         }},
        {"text that is not UTF-8",
         [](AnswerWriter &w) {
             w.beginRow();
             w.cellInt(1);
             w.cellUtf8("\xc3");
         }},
        {"finished with the table open", [](AnswerWriter &w) { w.finish(); }},
        {"a value inside the table", [](AnswerWriter &w) { w.addInt(1); }},
    };
    for (const auto &[name, misuse] : misuses) {
        const Error e = errorOf([&] {
            AnswerWriter w;
            w.beginTable(columns);
            misuse(w);
        });
        EXPECT_EQ(e.kind(), Error::Kind::Usage) << name;
    }
    const TableColumn twice[] = {{QStringLiteral("A"), ColumnType::Int32},
                                 {QStringLiteral("a"), ColumnType::Int32}};
    EXPECT_EQ(errorOf([&] { AnswerWriter().beginTable(twice); }).kind(), Error::Kind::Usage);
}

// A request's number travels with it, and only the answer that echoes it is
// taken as the call's: every other frame is a protocol failure, which closes
// the connection, and never a value handed to the caller.
TEST(RequestNumber, AnAnswerCountsOnlyUnderItsRequestsNumber)
{
    const Value arg = Value::string(QStringLiteral("x"));
    const Request request = decodeRequest(encodeRequest(u"TServerMethods1.M", std::span(&arg, 1), 41));
    EXPECT_EQ(request.id, 41);
    EXPECT_EQ(request.args.size(), 1u);
    EXPECT_EQ(decodeRequest(encodeRequest(u"M", {})).id, 0);
    // Its number is found even where the rest cannot be read, so the error answer reaches the call.
    EXPECT_EQ(requestIdOf(R"({"method":5,"id":8})"), 8);
    EXPECT_EQ(requestIdOf(R"({"method":"M","args":[]})"), 0);
    EXPECT_EQ(requestIdOf("not json"), 0);
    for (const char *bad :
         {R"({"id":0,"method":"M","args":[]})", R"({"id":"1","method":"M","args":[]})",
          R"({"id":1.5,"method":"M","args":[]})", R"({"id":1,"id":2,"method":"M","args":[]})"})
        EXPECT_EQ(errorOf([&] { decodeRequest(QByteArray(bad)); }).kind(), Error::Kind::Protocol) << bad;

    const auto answerWith = [](RequestId id) {
        AnswerWriter w(id);
        w.addInt(5);
        return w.finish();
    };
    struct Case
    {
        QByteArray answer;
        RequestId expected;
        Error::Kind kind; // Usage: no failure
        const char *says;
    };
    const Case cases[] = {
        {answerWith(7), 7, Error::Kind::Usage, ""},
        {R"({"values":[5],"id":7})", 7, Error::Kind::Usage, ""},
        {answerWith(7), 0, Error::Kind::Usage, ""},
        {answerWith(0), 0, Error::Kind::Usage, ""},
        {encodeError(u"Stok yok", 7), 7, Error::Kind::Server, "Stok yok"},
        {answerWith(6), 7, Error::Kind::Protocol, "başka bir isteğe ait"},
        {answerWith(0), 7, Error::Kind::Protocol, "istek numarası yok"},
        {encodeError(u"Stok yok", 6), 7, Error::Kind::Protocol, "başka bir isteğe ait"},
        {encodeError(u"İstek okunamadı"), 7, Error::Kind::Protocol,
         "Sunucu isteği okuyamadı: İstek okunamadı"},
        {R"({"id":"7","values":[5]})", 7, Error::Kind::Protocol, "istek numarası"},
        {R"({"id":7,"id":7,"values":[5]})", 7, Error::Kind::Protocol, "yinelenen"},
        {R"({"id":-1,"values":[5]})", 0, Error::Kind::Protocol, "istek numarası"},
        // The number is checked before the values are read as this call's.
        {R"({"id":6,"values":["not a number"]})", 7, Error::Kind::Protocol, "başka bir isteğe ait"},
    };
    for (const Case &c : cases) {
        // Both front ends: answers that hold a data object are read on demand.
        for (const std::vector<Expect> &expected :
             {std::vector<Expect>{Expect::Int32}, std::vector<Expect>{Expect::Object}}) {
            const bool object = expected[0] == Expect::Object;
            QByteArray text = c.answer;
            if (object)
                text.replace("[5]", "[{}]");
            SCOPED_TRACE(text.toStdString());
            if (c.kind == Error::Kind::Usage) {
                EXPECT_EQ(decodeAnswer(text, expected, c.expected).size(), 1u);
                continue;
            }
            const Error e = errorOf([&] { decodeAnswer(text, expected, c.expected); });
            EXPECT_EQ(e.kind(), c.kind) << e.what();
            EXPECT_TRUE(e.text().contains(QString::fromUtf8(c.says))) << e.what();
        }
    }
}

} // namespace

TEST(Answer, LargeTablesKeepEveryRowAndRefuseABadRowAnywhere)
{
    const TableColumn columns[] = {{QStringLiteral("KOD"), ColumnType::String},
                                   {QStringLiteral("ADET"), ColumnType::Int32},
                                   {QStringLiteral("FIYAT"), ColumnType::Double}};
    AnswerWriter w;
    w.beginTable(columns);
    for (int r = 0; r < 300; ++r) {
        w.beginRow();
        if (r % 7)
            w.cellUtf8(QByteArray(QByteArray::number(r) + "-ş"));
        else
            w.cellNull();
        w.cellInt(r);
        if (r % 2)
            w.cellDouble(r / 4.0);
        else
            w.cellNull();
        w.endRow();
    }
    w.endTable();
    const QByteArray good = w.finish();
    const Expect expected[] = {Expect::Table};
    const auto v = decodeAnswer(good, expected);
    const zi::dataset::Table &t = *v[0].tableData();
    ASSERT_EQ(t.rowCount(), 300);
    for (int r = 0; r < 300; ++r) {
        ASSERT_EQ(t.string(r, 0), r % 7 ? QString::number(r) + QStringLiteral("-ş") : QString()) << r;
        ASSERT_EQ(t.isNull(r, 0), r % 7 == 0) << r;
        ASSERT_EQ(t.int32(r, 1), r) << r;
        ASSERT_EQ(t.isNull(r, 2), r % 2 == 0) << r;
        ASSERT_EQ(t.toDouble(r, 2), r % 2 ? r / 4.0 : 0.0) << r;
    }

    // One bad row, first, in the middle or last, fails the whole table; so
    // do rows whose shape does not match, however the cells are nested.
    const QByteArray lastRow = "[\"299-\xc5\x9f\",299,74.75]";
    ASSERT_TRUE(good.contains(lastRow));
    const QByteArray middleRow = "[\"150-\xc5\x9f\",150,null]";
    ASSERT_TRUE(good.contains(middleRow));
    const std::pair<QByteArray, QByteArray> replacements[] = {
        {lastRow, "[\"299\",299]"},
        {lastRow, "[\"299\",299,1,2]"},
        {lastRow, "[\"299\",299,[1,2,3,4,5,6,7,8]]"},
        {lastRow, "[\"299\",299,\"x\"]"},
        {middleRow, "[]"},
        {middleRow, "[[1,2,3,4,5,6,7,8,9,10],150,null]"},
        {middleRow, "{\"a\":1,\"b\":2,\"c\":3}"},
        {middleRow, "[\"150\",150.5,null]"},
        {"[null,0,null]", "[null,0]"},
    };
    for (const auto &[from, to] : replacements) {
        QByteArray bad = good;
        bad.replace(from, to);
        ASSERT_NE(bad, good);
        const Error e = errorOf([&] { decodeAnswer(bad, expected); });
        EXPECT_EQ(e.kind(), Error::Kind::Protocol) << to.constData();
        // Nor does the one-pass reader take it when threads share the columns.
        EXPECT_FALSE(scanTableAnswer(bad.constData(), size_t(bad.size()), 0, 3)) << to.constData();
    }
    // An escape anywhere is left to the general decoder, which reads it.
    QByteArray escaped = good;
    escaped.replace(middleRow, "[\"150-\\\"\",150,null]");
    EXPECT_FALSE(scanTableAnswer(escaped.constData(), size_t(escaped.size()), 0, 3));
    EXPECT_EQ(decodeAnswer(escaped, expected)[0].tableData()->string(150, 0), QStringLiteral("150-\""));
    EXPECT_EQ(errorOf([&] {
                  QByteArray bad = good;
                  decodeAnswer(bad.replace(middleRow, "[\"150\",150]"), expected);
              }).text(),
              QStringLiteral("Tablo satırında 2 hücre var, 3 olmalı."));
}

namespace {

// Cell by cell, bit for bit: the one-pass reader must read exactly what the
// general decoder reads.
void expectSameTable(const zi::dataset::Table &a, const zi::dataset::Table &b)
{
    ASSERT_EQ(a.columns(), b.columns());
    ASSERT_EQ(a.rowCount(), b.rowCount());
    for (int r = 0; r < a.rowCount(); ++r)
        for (int c = 0; c < a.columnCount(); ++c) {
            ASSERT_EQ(a.isNull(r, c), b.isNull(r, c)) << r << "," << c;
            if (a.columnType(c) == zi::dataset::FieldType::Double ||
                a.columnType(c) == zi::dataset::FieldType::DateTime)
                ASSERT_EQ(std::bit_cast<std::uint64_t>(a.toDouble(r, c)),
                          std::bit_cast<std::uint64_t>(b.toDouble(r, c)))
                    << r << "," << c << ": " << a.toDouble(r, c) << " vs " << b.toDouble(r, c);
            else
                ASSERT_EQ(a.value(r, c), b.value(r, c)) << r << "," << c;
        }
}

// The table value inside an answer that holds only it.
QByteArray tableValueOf(const QByteArray &answer)
{
    const qsizetype start = answer.indexOf("{\"table\"");
    return answer.mid(start, answer.lastIndexOf(']') - start);
}

} // namespace

TEST(TableScan, ReadsWhatItTakesExactlyAsTheGeneralDecoder)
{
    const TableColumn columns[] = {
        {QStringLiteral("KOD"), ColumnType::String}, {QStringLiteral("ADET"), ColumnType::Int32},
        {QStringLiteral("NO"), ColumnType::Int64},   {QStringLiteral("FIYAT"), ColumnType::Double},
        {QStringLiteral("VAR"), ColumnType::Bool},   {QStringLiteral("TARIH"), ColumnType::DateTime},
    };
    const char *texts[] = {"",         "Çelik Somun", "a],[b",
                           "😀 ğüşöçı", "]]]",         "0123456789abcdefghijklmnopqrstuvwxyz"};
    const double fixed[] = {0.1,
                            -2.25,
                            20,
                            1e22,
                            1e23,
                            0.30000000000000004,
                            9007199254740993.0,
                            5e-324,
                            1.7976931348623157e308,
                            45291.75,
                            123456789.12345679,
                            2.2250738585072014e-308};
    const std::int64_t whole[] = {0,
                                  -1,
                                  std::numeric_limits<std::int32_t>::min(),
                                  std::numeric_limits<std::int32_t>::max(),
                                  123456789012345678LL,
                                  -(1LL << 59)};
    std::uint64_t seed = 0x9E3779B97F4A7C15ULL;
    const auto next = [&] {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        return seed;
    };
    AnswerWriter w(9);
    w.beginTable(columns);
    for (int r = 0; r < 600; ++r) {
        w.beginRow();
        if (r % 11 == 3)
            w.cellNull();
        else
            w.cellUtf8(texts[r % std::size(texts)]);
        w.cellInt(std::int32_t(whole[r % std::size(whole)] % 2147483648LL));
        w.cellInt(whole[(r + 2) % std::size(whole)]);
        // Every shape of number the writer makes: the fixed hard cases, then random bit patterns.
        double d = fixed[r % std::size(fixed)];
        // (Whole numbers from 1E18 to 1E21 are written in full, which only the general decoder reads.)
        if (r >= int(std::size(fixed)))
            do
                d = std::bit_cast<double>(next());
            while (!std::isfinite(d) || (std::abs(d) >= 1e18 && std::abs(d) < 1e21));
        if (r % 13 == 5)
            w.cellNull();
        else
            w.cellDouble(d);
        w.cellBool(r % 3 == 0);
        w.cellDouble(45000 + r / 7.0);
        w.endRow();
    }
    w.endTable();
    const QByteArray answer = w.finish();
    QByteArray blanks = answer;
    blanks.replace(",", " , "); // texts with a comma change alike for both readers
    // A large table's columns are read by several threads at once.
    for (const QByteArray &text : {answer, blanks})
        for (int threads : {1, 3}) {
            SCOPED_TRACE(testing::Message() << threads << " threads" << (text == blanks ? ", blanks" : ""));
            const std::shared_ptr<zi::dataset::Table> scanned =
                scanTableAnswer(text.constData(), size_t(text.size()), 9, threads);
            ASSERT_TRUE(scanned) << "the writer's own form is read in one pass";
            expectSameTable(*scanned, decodeTable(tableValueOf(text)));
        }

    // Blanks wherever JSON allows them change nothing.
    const QByteArray spaced =
        " {\n\"id\" : 9 ,\t\"values\": [ {\"table\" :{ \"columns\" :[ {\"name\":\"A\" , \"type\" :"
        "\"double\"} ] , \"rows\" : [ [ 1.5 ] ,\r\n[ null ] , [ -3e-2 ] ] } } ] }\n";
    const std::shared_ptr<zi::dataset::Table> spacedTable =
        scanTableAnswer(spaced.constData(), size_t(spaced.size()), 9);
    ASSERT_TRUE(spacedTable);
    expectSameTable(*spacedTable, decodeTable(tableValueOf(spaced)));
}

// What the one-pass reader declines goes to the general decoder, which reads it
// or refuses it as it always has; what the reader does take must never be an
// answer the general decoder refuses.
TEST(TableScan, DeclinesWhatItDoesNotReadAndTheGeneralDecoderDecides)
{
    const auto answer = [](const char *type, const char *cell) -> QByteArray {
        return QByteArray(R"({"id":4,"values":[{"table":{"columns":[{"name":"A","type":")") + type +
               R"("}],"rows":[[)" + cell + "]]}}]}";
    };
    struct Case
    {
        QByteArray text;
        bool readable; // by the general decoder
    };
    const Case cases[] = {
        {answer("string", R"("tırnak \" içinde")"), true},
        {answer("string", R"("\u00c7")"), true},
        {answer("blob", R"("iVBORw==")"), true},
        {answer("int64", "1234567890123456789"), true},
        {answer("double", "16103276411517024256"), true},
        {answer("double", "-16103276411517024256"), false},
        {answer("double", "-0"), true},
        {answer("double", "-0.0"), true},
        {answer("double", "1e400"), false},
        {answer("int32", "7.0"), false},
        {answer("int32", "2147483648"), false},
        {answer("int32", "01"), false},
        {answer("double", "1."), false},
        {answer("double", ".5"), false},
        {answer("bool", "1"), false},
        {answer("string", "\"\x01\""), false},
        {answer("string", "\"\xff\""), false},
        {answer("string", "\"a\",\"b\""), false},
        {R"({"id":4,"values":[{"table":{"columns":[{"name":"A","type":"int32"},{"name":"a","type":"int32"}],"rows":[]}}]})",
         false},
        {R"({"id":4,"values":[{"table":{"rows":[],"columns":[]}}]})", false},
        {R"({"id":5,"values":[{"table":{"columns":[{"name":"A","type":"int32"}],"rows":[]}}]})", false},
        {R"({"values":[{"table":{"columns":[{"name":"A","type":"int32"}],"rows":[]}}]})", false},
        {answer("int32", "1") + " x", false},
    };
    const Expect expected[] = {Expect::Table};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_FALSE(scanTableAnswer(c.text.constData(), size_t(c.text.size()), 4));
        if (c.readable) {
            const auto v = decodeAnswer(c.text, expected, 4);
            expectSameTable(*v[0].tableData(), decodeTable(tableValueOf(c.text)));
        } else {
            EXPECT_EQ(errorOf([&] { decodeAnswer(c.text, expected, 4); }).kind(), Error::Kind::Protocol);
        }
    }
}

// However many threads share the columns, the reader takes exactly the answers
// one thread takes, and reads them alike: texts full of brackets and commas
// look like rows to anything that does not follow the quotes.
TEST(TableScan, AnyNumberOfThreadsReadsAsOne)
{
    const TableColumn columns[] = {
        {QStringLiteral("A"), ColumnType::String},
        {QStringLiteral("B"), ColumnType::Int32},
        {QStringLiteral("C"), ColumnType::String},
    };
    // Texts full of brackets and commas, or plain ones.
    for (const bool bracketed : {true, false}) {
        SCOPED_TRACE(bracketed ? "bracketed texts" : "plain texts");
        AnswerWriter w(7);
        w.beginTable(columns);
        for (int r = 0; r < 400; ++r) {
            w.beginRow();
            if (r == 202) {
                w.cellUtf8("orta");
                w.cellInt(r);
                w.cellNull();
                w.endRow();
                continue;
            }
            const QByteArray n = QByteArray::number(r);
            w.cellUtf8(bracketed ? QByteArray(QByteArray("],[").repeated(r % 9) + "[" + n + ",")
                                 : QByteArray("Çelik Somun " + n));
            w.cellInt(r);
            if (r % 5 == 2)
                w.cellNull();
            else
                w.cellUtf8(bracketed ? QByteArray(QByteArray("[1,2],[3,").repeated(r % 4 + 1) + "]]")
                                     : QByteArray("OEM-" + n));
            w.endRow();
        }
        w.endTable();
        const QByteArray good = w.finish();
        const QByteArray middleRow = "[\"orta\",202,null]";
        ASSERT_TRUE(good.contains(middleRow));

        struct Case
        {
            const char *what;
            QByteArray text;
        };
        const auto replaced = [&](const QByteArray &with) {
            return QByteArray(good).replace(middleRow, with);
        };
        const Case cases[] = {
            {"the writer's form", good},
            {"blanks between rows", QByteArray(good).replace("],[\"", "] ,\n [\"")},
            {"a row too short", replaced("[\"x\",202]")},
            {"a row nested", replaced("[\"x\",[202],null]")},
            {"the rows end early", replaced("[\"x\",202,null]]")},
            {"no comma between rows", replaced("[\"x\",202,null] ")},
            {"a stray quote", replaced("[\"x\",202,null,\"]")},
            {"an escape", replaced("[\"x\\\"\",202,null]")},
            {"a bracket outside texts", replaced("[\"x\",202,null],[")},
            {"a row that looks like two", replaced("[\"x],[\",202,null]")},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.what);
            const std::shared_ptr<zi::dataset::Table> once =
                scanTableAnswer(c.text.constData(), size_t(c.text.size()), 7, 1);
            for (int threads = 2; threads <= 9; ++threads) {
                SCOPED_TRACE(testing::Message() << threads << " threads");
                const std::shared_ptr<zi::dataset::Table> together =
                    scanTableAnswer(c.text.constData(), size_t(c.text.size()), 7, threads);
                ASSERT_EQ(bool(together), bool(once));
                if (once)
                    expectSameTable(*together, *once);
            }
        }
        const std::shared_ptr<zi::dataset::Table> table =
            scanTableAnswer(good.constData(), size_t(good.size()), 7, 3);
        ASSERT_TRUE(table);
        expectSameTable(*table, decodeTable(tableValueOf(good)));
    }
}
