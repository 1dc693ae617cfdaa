// Every member the client's catalogue declares is served, takes the inputs the
// client sends and answers with the kinds the client reads.
#include "platform/protocol/answer.h"
#include "platform/protocol/codec.h"
#include "platform/protocol/rpcerror.h"
#include "server/data/wireform.h"
#include "server/proxim/proximcatalogue.h"
#include "standin/core/rpc.h"
#include "tests/standin/servicefixture.h"
#include "ticker/html/simplehtml.h"

using namespace zi::test;
using zi::rpc::DataType;
using zi::rpc::Direction;
using zi::rpc::Expect;
namespace demo = standin::demo;

namespace {

Expect expectOf(DataType t)
{
    switch (t) {
    case DataType::String:
        return Expect::String;
    case DataType::Int32:
        return Expect::Int32;
    case DataType::Int64:
        return Expect::Int64;
    case DataType::Double:
        return Expect::Double;
    case DataType::Boolean:
        return Expect::Boolean;
    case DataType::Object:
        return Expect::Object;
    case DataType::Stream:
        return Expect::Stream;
    case DataType::JsonArray:
        return Expect::Array;
    default:
        return Expect::Table;
    }
}

} // namespace

TEST_F(ServiceTest, EveryCatalogueMemberAnswersInTheShapeTheClientReads)
{
    standin::RpcServer rpc(*service, {});
    const V manager = login(demo::kMachineManager);
    int served = 0, objects = 0;
    for (int m = 0; m < proxim::kMemberCount; ++m) {
        const auto member = static_cast<proxim::Member>(m);
        if (!proxim::hasSignature(member))
            continue;
        const QString name = QString::fromLatin1(proxim::memberName(member));
        // Declared by the client with a shape, but called by no screen: the server need not have them.
        static const QStringList uncalled = {QStringLiteral("DSServerModuleCreate"),
                                             QStringLiteral("CikisGonder"),
                                             QStringLiteral("StokAraGetirNubra"),
                                             QStringLiteral("BelgeIndir2"),
                                             QStringLiteral("KornetsaVer"),
                                             QStringLiteral("ResimVer6"),
                                             QStringLiteral("CarileriVer"),
                                             QStringLiteral("BuyukResimVer"),
                                             QStringLiteral("KurlariAl"),
                                             QStringLiteral("BalonGetir2"),
                                             QStringLiteral("MobilStokaraGeri"),
                                             QStringLiteral("MobilStokaraAdimli"),
                                             QStringLiteral("MobilStokara"),
                                             QStringLiteral("MobilStokNoAra"),
                                             QStringLiteral("SepetMobilVer"),
                                             QStringLiteral("AcilisEkranlarVer")};
        if (uncalled.contains(name))
            continue;
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(service->has(name));
        std::vector<V> args;
        std::vector<Expect> expected;
        for (const zi::rpc::ParameterInfo &p : proxim::memberParameters(member)) {
            if (p.direction != Direction::In) {
                expected.push_back(expectOf(p.type));
                continue;
            }
            const QString n = p.name.toLower();
            switch (p.type) {
            case DataType::Object:
                args.push_back(manager);
                break;
            case DataType::Int32:
                if (n.contains(QLatin1String("carino")) || n == QLatin1String("cario"))
                    args.push_back(i(1001));
                else if (n == QLatin1String("n") || n == QLatin1String("raporno"))
                    args.push_back(i(6));
                else
                    args.push_back(i(n == QLatin1String("sirano") ? 0 : 1)); // 0: as the client sends it
                break;
            case DataType::Double:
                args.push_back(d(n.startsWith(QLatin1String("tarih")) ? standin::oleToday() : 1));
                break;
            default:
                args.push_back(n.endsWith(QLatin1String("idsi"))
                                   ? V::string(QString::fromLatin1(demo::kMachineDealer))
                                   : V::string(QStringLiteral("ZI")));
            }
        }
        EXPECT_EQ(service->inputCount(name), static_cast<int>(args.size()));
        const QByteArray answer =
            rpc.answer(zi::rpc::encodeRequest(QString(QStringLiteral("TServerMethods1.") + name), args));
        try {
            const std::vector<V> values = zi::rpc::decodeAnswer(answer, expected);
            // Data objects read back with the client's own reader and write out the same text.
            for (const V &v : values)
                if (v.kind() == zi::rpc::ValueKind::Object) {
                    const std::string_view json(v.json().constData(), static_cast<size_t>(v.json().size()));
                    EXPECT_EQ(Marshal(*Unmarshal(json)), v.json());
                    ++objects;
                }
        } catch (const zi::rpc::Error &e) {
            ADD_FAILURE() << e.text().toStdString();
        } catch (const std::exception &e) {
            ADD_FAILURE() << e.what();
        }
        ++served;
    }
    EXPECT_EQ(served, 48);
    EXPECT_EQ(objects, 6); // each object-returning member gave a real object
}

TEST_F(ServiceTest, TickerTextIsHtmlTheClientReads)
{
    const QString text = std::get<QString>(call("KayanYaziGetir").result);
    const TSimpleHTML doc(text);
    EXPECT_TRUE(doc.IsValid()) << text.toStdString();
}
