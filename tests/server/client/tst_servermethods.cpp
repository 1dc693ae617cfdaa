// The call frame of the typed client against a scripted server: what goes out
// at which ordinal, what comes back, and who owns what afterwards.

#include "platform/protocol/codec.h"
#include "platform/protocol/rpcerror.h"
#include "server/client/servermethods.h"
#include "server/data/wireform.h"
#include "tests/platform/transport/testserver.h"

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
    try {
        f();
    } catch (const Error &e) {
        return e;
    }
    ADD_FAILURE() << "no error thrown";
    return Error(Error::Kind::Usage, QString());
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
        connection = std::make_unique<Connection>();
        connection->setParam(QStringLiteral("HostName"), QStringLiteral("127.0.0.1"));
        connection->setParam(QStringLiteral("Port"), QString::number(server->port()));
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

    const Command *command = client.command(Member::BelgeIndir2);
    ASSERT_EQ(command->parameterCount(), 5);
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
    client.SepetSecimGuncelle(3, 1);
    EXPECT_EQ(client.command(Member::SepetSecimGuncelle)->parameterCount(), 2);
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
