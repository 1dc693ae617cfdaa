// The call frame of the typed client against a scripted server: what goes out
// at which ordinal, what comes back, and who owns what afterwards.

#include "platform/protocol/codec.h"
#include "platform/protocol/rpcerror.h"
#include "server/client/servermethods.h"
#include "server/data/wireform.h"
#include "tests/platform/transport/testserver.h"
#include "tests/support/loopback.h"
#include "tests/support/thrown.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <mutex>

using namespace zi::rpc;
using namespace zi::rpc::test;
using zi::methods::Member;

namespace {

template<class F>
Error errorOf(F &&f)
{
    return zi::test::expectThrown<Error>(std::forward<F>(f), Error(Error::Kind::Usage, QString()));
}

// A server that answers each method from a table and remembers the requests.
class ScriptedServer
{
public:
    using Reply = std::function<QByteArray(const Request &)>;

    explicit ScriptedServer(std::map<QString, Reply> replies)
        : m_replies(std::move(replies))
        , m_server(serving([this](const QByteArray &payload) {
            const Request request = decodeRequest(payload);
            std::lock_guard lock(m_mutex);
            m_requests.push_back(request);
            const auto it = m_replies.find(request.method.mid(int(qstrlen("TServerMethods1."))));
            return it == m_replies.end() ? encodeError(QStringLiteral("%1 bulunamadı").arg(request.method))
                                         : it->second(request);
        }))
    {}

    std::uint16_t port() const { return m_server.port(); }
    std::vector<Request> requests()
    {
        std::lock_guard lock(m_mutex);
        return m_requests;
    }

private:
    std::map<QString, Reply> m_replies;
    std::mutex m_mutex;
    std::vector<Request> m_requests;
    TestServer m_server;
};

QByteArray answer(const std::function<void(AnswerWriter &)> &fill)
{
    AnswerWriter w;
    fill(w);
    return w.finish();
}

QByteArray readerAnswer(const QString &column, int value)
{
    return answer([&](AnswerWriter &w) {
        const TableColumn columns[] = {{column, ColumnType::Int32}};
        w.beginTable(columns);
        w.beginRow();
        w.cellInt(value);
        w.endRow();
        w.endTable();
    });
}

std::unique_ptr<TSonucBilgisi> loginCopy(int carino)
{
    auto record = std::make_unique<TSonucBilgisi>();
    record->setCARINO(carino);
    return record;
}

class ProximTest : public ::testing::Test
{
protected:
    void start(std::map<QString, ScriptedServer::Reply> replies)
    {
        server = std::make_unique<ScriptedServer>(std::move(replies));
        connection = zi::test::loopbackConnection(server->port());
        connection->open();
    }

    std::unique_ptr<ScriptedServer> server;
    std::unique_ptr<Connection> connection;
};

TEST(ProximClient, RefusesANullOrClosedConnection)
{
    const QString text =
        QStringLiteral("Connection cannot be nil.  Make sure the connection has been opened.");
    EXPECT_EQ(errorOf([] { TServerMethods1Client client{std::shared_ptr<TDBXConnection>()}; }).text(), text);
    Connection closed;
    EXPECT_EQ(errorOf([&] { TServerMethods1Client client(closed); }).text(), text);
}

TEST_F(ProximTest, PreparesNothingUntilAMemberIsCalledAndOnceAfterwards)
{
    start(
        {{"AcilisReklamAdet", [](const Request &) { return answer([](AnswerWriter &w) { w.addInt(3); }); }}});
    TServerMethods1Client client(*connection);
    for (int m = 0; m < zi::methods::kMemberCount; ++m)
        EXPECT_EQ(client.command(Member(m)), nullptr) << m;

    EXPECT_EQ(client.AcilisReklamAdet(), 3);
    const Command *first = client.command(Member::AcilisReklamAdet);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text(), QStringLiteral("TServerMethods1.AcilisReklamAdet"));
    EXPECT_EQ(client.AcilisReklamAdet(), 3);
    EXPECT_EQ(client.command(Member::AcilisReklamAdet), first);
    for (int m = 0; m < zi::methods::kMemberCount; ++m)
        if (Member(m) != Member::AcilisReklamAdet) {
            EXPECT_EQ(client.command(Member(m)), nullptr) << zi::methods::memberName(Member(m));
        }
}

TEST_F(ProximTest, CommandTextsKeepTheServersSpelling)
{
    start({{"AcilisREklamVer", [](const Request &) { return answer([](AnswerWriter &w) { w.addNull(); }); }},
           {"SAnalPosPdfVer", [](const Request &) {
                return answer([](AnswerWriter &w) {
                    w.addInt(0);
                    w.addNull();
                });
            }}});
    TServerMethods1Client client(*connection);
    EXPECT_EQ(client.AcilisREklamVer(0), nullptr); // a null object result comes back as null
    std::int64_t size = -1;
    client.SAnalPosPdfVer(7, size);
    EXPECT_EQ(size, 0);
    const auto requests = server->requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, QStringLiteral("TServerMethods1.AcilisREklamVer"));
    EXPECT_EQ(requests[1].method, QStringLiteral("TServerMethods1.SAnalPosPdfVer"));
}

TEST_F(ProximTest, ObjectArgumentsAreConsumedAndNullIsSentAsNull)
{
    int calls = 0;
    start({{"SepetSayisi", [&](const Request &) {
                return ++calls == 2 ? encodeError(u"sepet yok")
                                    : answer([](AnswerWriter &w) { w.addInt(4); });
            }}});
    TServerMethods1Client client(*connection);

    auto copy = loginCopy(1001);
    EXPECT_EQ(client.SepetSayisi(std::move(copy)), 4);
    EXPECT_EQ(copy, nullptr);

    auto failing = loginCopy(1001);
    EXPECT_EQ(errorOf([&] { client.SepetSayisi(std::move(failing)); }).text(), QStringLiteral("sepet yok"));
    EXPECT_EQ(failing, nullptr); // gone although the call failed after the marshalling

    EXPECT_EQ(client.SepetSayisi(nullptr), 4);
    const auto requests = server->requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].args.at(0).kind(), ValueKind::Object);
    const auto sent = UnmarshalAs<TSonucBilgisi>(requests[0].args[0].json().toStdString());
    EXPECT_EQ(sent->CARINO(), 1001);
    EXPECT_TRUE(requests[2].args.at(0).isNull());
}

TEST_F(ProximTest, InputsAfterOutsKeepTheirOrdinals)
{
    start({{"BelgeIndir2", [](const Request &) {
                return answer([](AnswerWriter &w) {
                    w.addInt(5);
                    w.addString(u"fatura.pdf");
                    w.addStream("%PDF-");
                });
            }}});
    TServerMethods1Client client(*connection);
    std::int64_t size = 0;
    QString name;
    TStream *stream = client.BelgeIndir2(42, size, name, loginCopy(1001));

    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(size, 5);
    EXPECT_EQ(name, QStringLiteral("fatura.pdf"));
    EXPECT_EQ(stream->bytes(), QByteArray("%PDF-"));
    EXPECT_EQ(stream->position(), 0); // handed over as delivered, not read

    const auto sent = server->requests().at(0).args; // ordinals 0 and 3 only
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].toInt32(), 42);
    EXPECT_EQ(sent[1].kind(), ValueKind::Object);
}

TEST_F(ProximTest, MembersWithoutAResultReadNothing)
{
    start({{"SepetSecimGuncelle", [](const Request &) { return answer([](AnswerWriter &) {}); }}});
    TServerMethods1Client client(*connection);
    EXPECT_NO_THROW(client.SepetSecimGuncelle(3, 1));
    EXPECT_NO_THROW(client.SepetSecimGuncelle(4, 0));
    EXPECT_EQ(server->requests().size(), 2u);
}

// One value as the server received it: strings quoted, numbers as written, a login record by its account.
QString sent(const Value &v)
{
    switch (v.kind()) {
    case ValueKind::Null:
        return QStringLiteral("null");
    case ValueKind::Boolean:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case ValueKind::Integer:
        return QString::number(v.toInt64());
    case ValueKind::Double:
        return QString::number(v.toDouble(), 'g', 17) + QStringLiteral("d");
    case ValueKind::String:
        return QLatin1Char('"') + v.toString() + QLatin1Char('"');
    case ValueKind::Object: {
        const QJsonObject o = QJsonDocument::fromJson(v.json()).object();
        const QString type = o.value(QLatin1String("type")).toString().section(QLatin1Char('.'), -1);
        const QJsonValue carino = o.value(QLatin1String("fields")).toObject().value(QLatin1String("FCARINO"));
        return carino.isUndefined() ? type : type + QStringLiteral("(%1)").arg(carino.toInt());
    }
    case ValueKind::Callback:
        return QStringLiteral("callback");
    default:
        return valueKindName(v.kind());
    }
}

// Every member of the typed client, called with values that differ from one another: what the server
// receives, in order. A member that sent two of its inputs in each other's places, or left one out,
// shows here. The server answers every call with an error: only the request counts.
TEST_F(ProximTest, EveryMemberSendsItsInputsInTheirOrder)
{
    start({});
    TServerMethods1Client client(*connection);
    const auto k = [](int carino) { return loginCopy(carino); };
    std::int64_t i64 = 0;
    int i32 = 0;
    double f1 = 0, f2 = 0;
    bool b = false;
    QString s;
    zi::rpc::Callback geri;
    using C = TServerMethods1Client;
    struct Row
    {
        const char *member;
        std::function<void(C &)> call;
        const char *sent; // "d" marks a Double
    };
    const Row rows[] = {
        {"BuyukGetir", [](C &c) { c.BuyukGetir("ZI-1"); }, R"("ZI-1")"},
        {"StokAraGetir", [&](C &c) { c.StokAraGetir("fren", k(1001)); }, R"("fren", TSonucBilgisi(1001))"},
        {"YenilerVer2", [](C &c) { c.YenilerVer2(1001); }, "1001"},
        {"KampanyaliVer2", [](C &c) { c.KampanyaliVer2(1001, 3); }, "1001, 3"},
        {"StokHareketVer", [](C &c) { c.StokHareketVer(1001, 7); }, "1001, 7"},
        {"SepetVer2", [](C &c) { c.SepetVer2(1002); }, "1002"},
        {"SepetEkle2",
         [&](C &c) {
             c.SepetEkle2(k(1001), 1002, 7, "869", "Fren", 2.5, 20.25, 10.5, 1.25, 11, 3, 2.25, 3.25, 4.25);
         },
         R"(TSonucBilgisi(1001), 1002, 7, "869", "Fren", 2.5d, 20.25d, 10.5d, 1.25d, 11, 3, 2.25d, 3.25d, 4.25d)"},
        {"SepetGuncelle2",
         [&](C &c) {
             c.SepetGuncelle2(k(1001), 1002, 7, "869", "Fren", 2.5, 20.25, 10.5, 1.25, 11, 41, 2.25, 3.25,
                              4.25);
         },
         R"(TSonucBilgisi(1001), 1002, 7, "869", "Fren", 2.5d, 20.25d, 10.5d, 1.25d, 11, 41, 2.25d, 3.25d, 4.25d)"},
        {"SepetSatirSil", [&](C &c) { c.SepetSatirSil(k(1001), 41, "869-Fren"); },
         R"(TSonucBilgisi(1001), 41, "869-Fren")"},
        {"SepetHepsiniSil", [&](C &c) { c.SepetHepsiniSil(k(1003)); }, "TSonucBilgisi(1003)"},
        {"SepetSecimGuncelle", [](C &c) { c.SepetSecimGuncelle(41, 1); }, "41, 1"},
        {"CariVadeGunGecmismiBul", [](C &c) { c.CariVadeGunGecmismiBul(1001); }, "1001"},
        {"TeslimVer", [](C &c) { c.TeslimVer(); }, ""},
        {"KargoVer", [](C &c) { c.KargoVer(); }, ""},
        {"KargolarVer", [](C &c) { c.KargolarVer(2); }, "2"},
        {"SiparisKaydet", [&](C &c) { c.SiparisKaydet(k(1001), 1002, 3, 2, "Acil", 11, 5); },
         R"(TSonucBilgisi(1001), 1002, 3, 2, "Acil", 11, 5)"},
        {"OncekiSiparisler", [](C &c) { c.OncekiSiparisler(1001); }, "1001"},
        {"SiparisAyrintisi2", [](C &c) { c.SiparisAyrintisi2(1001, 77); }, "1001, 77"},
        {"SiparisAytintisiDip", [](C &c) { c.SiparisAytintisiDip(1001, 77); }, "1001, 77"},
        {"TumSiparislerVer", [](C &c) { c.TumSiparislerVer(1001, 7); }, "1001, 7"},
        {"BakiyelerVer2", [](C &c) { c.BakiyelerVer2(1001); }, "1001"},
        {"BakiyeDuzenle", [&](C &c) { c.BakiyeDuzenle(k(1001), 7, 41, 42, 2.5, 1.5, "869"); },
         R"(TSonucBilgisi(1001), 7, 41, 42, 2.5d, 1.5d, "869")"},
        {"BakiyeDegistir", [&](C &c) { c.BakiyeDegistir(k(1001), 7, 41, 42, 2.5, 1.5, "869"); },
         R"(TSonucBilgisi(1001), 7, 41, 42, 2.5d, 1.5d, "869")"},
        {"BakiyeFiyatDegistir",
         [&](C &c) { c.BakiyeFiyatDegistir(k(1001), 7, 41, 42, 2.5, 1.5, "869", 99.5, 5.5); },
         R"(TSonucBilgisi(1001), 7, 41, 42, 2.5d, 1.5d, "869", 99.5d, 5.5d)"},
        {"CariEkstreVer", [](C &c) { c.CariEkstreVer(1001); }, "1001"},
        {"FaturaGetir", [](C &c) { c.FaturaGetir(1001, 50001); }, "1001, 50001"},
        {"FaturaAltGetir", [](C &c) { c.FaturaAltGetir(50001); }, "50001"},
        {"Tahsilat", [](C &c) { c.Tahsilat(60001); }, "60001"},
        {"SanalposSiranoVer", [](C &c) { c.SanalposSiranoVer(60001); }, "60001"},
        {"SAnalPosPdfVer", [&](C &c) { c.SAnalPosPdfVer(701, i64); }, "701"},
        {"CariAra", [&](C &c) { c.CariAra(k(1001), "sahin"); }, R"(TSonucBilgisi(1001), "sahin")"},
        {"CariSepetVer", [&](C &c) { c.CariSepetVer(k(1001), 2); }, "TSonucBilgisi(1001), 2"},
        {"SepetSayisi", [&](C &c) { c.SepetSayisi(k(1001)); }, "TSonucBilgisi(1001)"},
        {"TusSonuclariVer", [&](C &c) { c.TusSonuclariVer(k(1001)); }, "TSonucBilgisi(1001)"},
        {"RaporGetir", [&](C &c) { c.RaporGetir(6, 7, 14, 1001, "TEMSILCI", 46000.25, 46030.75, i64); },
         R"(6, 7, 14, 1001, "TEMSILCI", 46000.25d, 46030.75d)"},
        {"RaporAlinanSiparisler", [&](C &c) { c.RaporAlinanSiparisler(k(1001), 46000.25, 46030.75); },
         "TSonucBilgisi(1001), 46000.25d, 46030.75d"},
        {"RaporEnCokSatilanStoklar", [&](C &c) { c.RaporEnCokSatilanStoklar(k(1001), 46000.25, 46030.75); },
         "TSonucBilgisi(1001), 46000.25d, 46030.75d"},
        {"BalonGetir", [&](C &c) { c.BalonGetir(k(1001)); }, "TSonucBilgisi(1001)"},
        {"KayanYaziGetir", [](C &c) { c.KayanYaziGetir(); }, ""},
        {"BannerResimVer", [&](C &c) { c.BannerResimVer(i64); }, ""},
        {"BannerResimVer2", [&](C &c) { c.BannerResimVer2(i64); }, ""},
        {"BannerResimVer3", [&](C &c) { c.BannerResimVer3(i64); }, ""},
        {"AcilisReklamAdet", [](C &c) { c.AcilisReklamAdet(); }, ""},
        {"AcilisREklamVer", [](C &c) { c.AcilisREklamVer(2); }, "2"},
        {"AcilisEkranlarVer2", [](C &c) { c.AcilisEkranlarVer2(); }, ""},
        {"MobilCariBilgisiGetir", [](C &c) { c.MobilCariBilgisiGetir(5, "ZI-1"); }, R"(5, "ZI-1")"},
        {"MailGonserCari",
         [](C &c) {
             c.MailGonserCari("id", "b", "f", "a1", "a2", "i", "s", "t", "x", "vd", "vn", "y", "k", "p", "m",
                              "ka");
         },
         R"("id", "b", "f", "a1", "a2", "i", "s", "t", "x", "vd", "vn", "y", "k", "p", "m", "ka")"},
        {"MailGonserCariNormal",
         [](C &c) {
             c.MailGonserCariNormal("id", "b", "f", "a1", "a2", "i", "s", "t", "x", "vd", "vn", "y", "k", "p",
                                    "m", "ka", "ko");
         },
         R"("id", "b", "f", "a1", "a2", "i", "s", "t", "x", "vd", "vn", "y", "k", "p", "m", "ka", "ko")"},
        {"DSServerModuleCreate", [](C &c) { c.DSServerModuleCreate(std::make_unique<TAcilisEkran>()); },
         "TAcilisEkran"},
        {"CikisGonder", [&](C &c) { c.CikisGonder(k(1001)); }, "TSonucBilgisi(1001)"},
        {"StokAraGetirNubra",
         [&](C &c) {
             c.StokAraGetirNubra("fren", "Binek", "Fren", "Balata", true, false, true, false, k(1001));
         },
         R"("fren", "Binek", "Fren", "Balata", true, false, true, false, TSonucBilgisi(1001))"},
        {"BelgeIndir2", [&](C &c) { c.BelgeIndir2(42, i64, s, k(1001)); }, "42, TSonucBilgisi(1001)"},
        {"KornetsaVer", [](C &c) { c.KornetsaVer(); }, ""},
        {"ResimVer6", [&](C &c) { c.ResimVer6(7, i64); }, "7"},
        {"CarileriVer", [](C &c) { c.CarileriVer(); }, ""},
        {"BuyukResimVer", [&](C &c) { c.BuyukResimVer(7, i32); }, "7"},
        {"KurlariAl", [&](C &c) { c.KurlariAl(f1, f2); }, ""},
        {"BalonGetir2", [&](C &c) { c.BalonGetir2(1001, i32, i32, i32, i32, i32, i32); }, "1001"},
        {"MobilStokaraGeri", [&](C &c) { c.MobilStokaraGeri("fren", k(1001), 10, 20, &geri); },
         R"("fren", TSonucBilgisi(1001), 10, 20, callback)"},
        {"MobilStokaraAdimli", [&](C &c) { c.MobilStokaraAdimli("fren", k(1001), 10, 20, 30, 40, b, i32); },
         R"("fren", TSonucBilgisi(1001), 10, 20, 30, 40)"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.member);
        const size_t once = server->requests().size();
        const auto hata = zi::test::thrown<Error>([&] { row.call(client); });
        ASSERT_TRUE(hata) << "the server answers every call with an error";
        EXPECT_EQ(hata->kind(), Error::Kind::Server) << hata->text().toStdString();
        const auto requests = server->requests();
        ASSERT_EQ(requests.size(), once + 1);
        EXPECT_EQ(requests.back().method, QStringLiteral("TServerMethods1.") + QLatin1String(row.member));
        QStringList values;
        for (const Value &v : requests.back().args)
            values << sent(v);
        EXPECT_EQ(values.join(QStringLiteral(", ")).toStdString(), row.sent);
    }
}

TEST_F(ProximTest, ResultsOfDifferentMembersStayValidTogetherUntilTheClose)
{
    start({{"KargoVer", [](const Request &) { return readerAnswer(QStringLiteral("A"), 1); }},
           {"TeslimVer", [](const Request &) { return readerAnswer(QStringLiteral("B"), 2); }},
           {"TusSonuclariVer", [](const Request &) {
                TTusSonuclari counters;
                return answer([&](AnswerWriter &w) { w.addObject(Marshal(counters)); });
            }}});
    TServerMethods1Client client(*connection);
    TDBXReader *a = client.KargoVer();
    TDBXReader *b = client.TeslimVer();
    TTusSonuclari *counters = client.TusSonuclariVer(loginCopy(1));
    ASSERT_NE(counters, nullptr);
    ASSERT_TRUE(a->next());
    ASSERT_TRUE(b->next());
    EXPECT_EQ(a->getInt32(a->columnIndex(u"A")), 1);
    EXPECT_EQ(b->getInt32(b->columnIndex(u"B")), 2);

    connection->close();
    EXPECT_TRUE(client.command(Member::KargoVer)->isAttached() == false);
    EXPECT_EQ(errorOf([&] { client.KargoVer(); }).kind(), Error::Kind::Connection);
    EXPECT_EQ(errorOf([&] { client.AcilisReklamAdet(); }).kind(), Error::Kind::Connection);
    // and freeing the client now is safe (checked under the sanitizers)
}

TEST_F(ProximTest, ObjectResultOfAnotherClassOrMalformedFailsTheCall)
{
    start({{"SiparisAytintisiDip",
            [](const Request &) {
                TTusSonuclari wrong;
                return answer([&](AnswerWriter &w) { w.addObject(Marshal(wrong)); });
            }},
           {"TusSonuclariVer", [](const Request &) {
                return answer(
                    [](AnswerWriter &w) { w.addObject(R"({"type":"baglantiu.Yok","id":1,"fields":{}})"); });
            }}});
    TServerMethods1Client client(*connection);
    EXPECT_EQ(errorOf([&] { client.SiparisAytintisiDip(0, 5); }).kind(), Error::Kind::Protocol);
    const Error e = errorOf([&] { client.TusSonuclariVer(loginCopy(1)); });
    EXPECT_EQ(e.text(), QStringLiteral("Internal: Cannot instantiate type baglantiu.Yok"));
}

TEST_F(ProximTest, ObjectResultKeepsTheNumberTextsTheServerSent)
{
    // Codes the server sends as numbers reach string fields digit for digit.
    start({{"BuyukGetir", [](const Request &) {
                return answer([](AnswerWriter &w) {
                    w.addObject(R"({"type":"baglantiu.TSonucBilgisi","id":1,"fields":{"FADI":12.50,)"
                                R"("Fcarikod":1E15,"FSaticiTelefon":123456789012345678901234,"FCARINO":7}})");
                });
            }}});
    TServerMethods1Client client(*connection);
    const TSonucBilgisi *record = client.BuyukGetir(QStringLiteral("1"));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->ADI(), QStringLiteral("12.50"));
    EXPECT_EQ(record->carikod(), QStringLiteral("1E15"));
    EXPECT_EQ(record->SaticiTelefon(), QStringLiteral("123456789012345678901234"));
    EXPECT_EQ(record->CARINO(), 7);
}

TEST_F(ProximTest, UnknownMethodFailsWithTheServersText)
{
    start({});
    TServerMethods1Client client(*connection);
    const Error e = errorOf([&] { client.KayanYaziGetir(); });
    EXPECT_EQ(e.kind(), Error::Kind::Server);
    EXPECT_EQ(e.text(), QStringLiteral("TServerMethods1.KayanYaziGetir bulunamadı"));
    EXPECT_TRUE(connection->isOpen());
}

TEST(ProximCatalogue, SignaturesMatchTheMembersThatUseThem)
{
    // Same parameter types, told apart only by the command text.
    auto types = [](Member m) {
        std::vector<std::pair<DataType, Direction>> out;
        for (const auto &p : zi::methods::memberParameters(m))
            out.emplace_back(p.type, p.direction);
        return out;
    };
    EXPECT_EQ(types(Member::BakiyeDuzenle), types(Member::BakiyeDegistir));
    EXPECT_EQ(types(Member::SepetEkle2), types(Member::SepetGuncelle2));
    EXPECT_EQ(zi::methods::memberParameters(Member::SepetEkle2).at(10).name, QStringLiteral("k"));
    EXPECT_EQ(zi::methods::memberParameters(Member::SepetGuncelle2).at(10).name,
              QStringLiteral("_sepetsirano"));
    // Out byte counts sit just before the stream result.
    EXPECT_EQ(zi::methods::memberParameters(Member::RaporGetir).at(7).direction, Direction::Out);
    EXPECT_EQ(zi::methods::memberParameters(Member::RaporGetir).size(), 9u);
    EXPECT_EQ(zi::methods::memberParameters(Member::BannerResimVer).at(0).type, DataType::Int64);
    EXPECT_EQ(zi::methods::memberParameters(Member::MailGonserCariNormal).size(), 18u);
    EXPECT_STREQ(zi::methods::memberName(Member::StokHareketVer), "StokHareketVer");
    EXPECT_FALSE(zi::methods::hasSignature(Member::EchoString));
}

} // namespace
