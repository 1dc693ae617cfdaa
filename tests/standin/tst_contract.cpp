// Every member the client's catalogue declares is served, takes the inputs the
// client sends and answers with the kinds the client reads.
#include "platform/protocol/answer.h"
#include "platform/protocol/codec.h"
#include "platform/protocol/rpcerror.h"
#include "server/client/methodlist.h"
#include "server/data/wireform.h"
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
    for (int m = 0; m < zi::methods::kMemberCount; ++m) {
        const auto member = static_cast<zi::methods::Member>(m);
        if (!zi::methods::hasSignature(member))
            continue;
        const QString name = QString::fromLatin1(zi::methods::memberName(member));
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
        for (const zi::rpc::ParameterInfo &p : zi::methods::memberParameters(member)) {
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

// The columns each screen looks up by name, with the type it reads them as
// (I integer, D floating point, S text, ? whatever the server chooses; a blank
// inside a name is written as "+"). A column
// missing or typed differently breaks that screen even though the call succeeds.
TEST_F(ServiceTest, TablesCarryTheColumnsTheScreensReadByName)
{
    const V manager = login(demo::kMachineManager);
    const double today = standin::oleToday();
    const int account = demo::kDealerAccount;
    const Table orders = table(call("OncekiSiparisler", {i(account)}));
    ASSERT_FALSE(orders.rows.empty());
    const int order = cell(orders, 0, "IDNO").toInt();
    const Table statement = table(call("CariEkstreVer", {i(account)}));
    int invoice = 0, collection = 0;
    for (size_t r = 0; r < statement.rows.size(); ++r) {
        const QString kind = cell(statement, r, "TURADI").toString();
        if (kind.contains(QStringLiteral("Fatura")) && invoice == 0)
            invoice = cell(statement, r, "IDNO").toInt();
        if (kind == QStringLiteral("Tahsilat") && collection == 0)
            collection = cell(statement, r, "IDNO").toInt();
    }
    ASSERT_GT(invoice, 0);
    ASSERT_GT(collection, 0);
    // An item the account bought, so that it has movements.
    const int stock = db->scalar(QStringLiteral("SELECT l.stokno FROM fatura_satir l JOIN fatura f ON "
                                                "f.idno = l.idno WHERE f.carino = ? LIMIT 1"),
                                 {account})
                          .toInt();

    const QString stockItem = QStringLiteral(
        "DURUM:I DEPO2:S OEM1:S OEM2:S OEM3:S OEM4:S BARKOD:S ADI:S STOK_STOKNO:I FINISHKOD:S URETICIKODU:S "
        "RESIM:I BARKOD_BARKODNO:S DIGERADI:S DPKOD:S OEMNO:S BIRIM:S MARKA:S MODEL:S ANAGRUP:S OZELKOD:S "
        "KALAN:D PKOD:S KDV:D ALINANSIPARIS:D VERILENSIPARIS:D LISTEFIYAT1:D KAMPFIYAT:D FIYAT:D ESKIFIYAT:D "
        "Y:I K:I INDIRIMYAZI:S INDIRIM:D NETFIYAT:D KDVDAHIL:D IND1:D IND2:D IND3:D IND4:D");
    const QString lines = QStringLiteral(
        "VERILISTARIHI:? BARKOD:S FINISHKOD:S OEMNO:S STOKADI:S MIKTAR:D BIRIMFIYAT:D TUTAR:D INDIRIMYAZI:S "
        "NETBIRIMFIYAT:D KDV:D VERGITUTARI:D NETTUTAR:D VEREN:S DURUM:I SIRANO:I SIPARISNO:? CARINO:I "
        "TARIH:? "
        "AKTAR:? STOKNO:I INDIRIMORANI1:D INDIRIMORANI2:D INDIRIMORANI3:D INDIRIMORANI4:D INDIRIMTUTAR:D "
        "KUR:? "
        "KURTL:D VERENIDNO:I SAAT:? TESLIMID:I KARGOID:I ACIKLAMA:S IDNO:I VERENSIRANO:I CARIKOD:S CARIADI:S "
        "OEM1:S OEM2:S OEM3:S OEM4:S STOK_STOKNO:I URETICIKODU:S DIGERADI:S DPKOD:S MARKA:S MODEL:S "
        "ANAGRUP:S "
        "OZELKOD:S PKOD:S KALAN:D");
    const QString orderLines =
        lines +
        QStringLiteral(" TESLIMEDILEN:D ILKFIYAT:D ELDEKI:? ALINANSIPARIS:D VERILENSIPARIS:D TESLIM:S "
                       "KARGO:S STOKHAR_NO:I");
    const QString accounts = QStringLiteral(
        "CARINO:I CARIKOD:S CARIADI:S SATICISI:S TLBAKIYE:D DURUM:S OZELKOD:S KOD1:S KOD2:S KOD3:S KOD4:S "
        "KOD5:S TEL1:S TEL2:S ILCE:S IL:S GSM:S SEPET:? YETKILI:S INDIRIM:? VADE:? VADEKONTROLGUN:? "
        "VADEKONTROLAY:? VERGIDAIRESI:S VERGINO:S ADRES1:S ADRES2:S ANAGRUP:S ALTGRUP:S FAX1:S FAX2:S "
        "EMAIL:S "
        "ALINDI:? ONAYLANDI:? GORULDU:? HAZIRLANDI:? PARCALIHAZIRLANDI:?");

    const struct
    {
        const char *method;
        std::vector<V> args;
        QString columns;
    } cases[] = {
        {"StokAraGetir", {s("FILTRE"), manager}, stockItem},
        {"YenilerVer2", {i(account)}, stockItem},
        {"KampanyaliVer2", {i(account), i(3)}, stockItem},
        {"SepetVer2", {i(account)}, QStringLiteral("SEC:I ") + lines},
        {"KargolarVer", {i(1)}, QStringLiteral("SIRANO:I ADI:S UYARI:S")},
        {"OncekiSiparisler",
         {i(account)},
         QStringLiteral(
             "IDNO:I TARIH:? KARGO:S TESLIM:S VEREN:S VERGI:D NETTUTAR:D TUTAR:D DURUM:? KARGOADI:S "
             "VERENINNOTU:S ALANNOTU:S CARINO:I KUR:? KURTL:D VERENIDNO:I CARIKOD:S CARIADI:S")},
        {"SiparisAyrintisi2", {i(account), i(order)}, orderLines},
        {"TumSiparislerVer", {i(account), i(0)}, orderLines},
        {"BakiyelerVer2", {i(account)}, orderLines},
        {"StokHareketVer",
         {i(account), i(stock)},
         QStringLiteral(
             "TARIH:? TURU:S EVRAKSERI:S EVRAKSIRA:? MIKTAR:D TLBIRIMFIYAT:D TLVERGI:D TLTUTAR:D "
             "TOPLAMINDIRIM:D NETBIRIMFIYAT:D NETTLTUTAR:D KDVDAHILBIRIMFIYAT:D KDVDAHILTUTAR:D "
             "BARKOD:S INDIRIM1:D INDIRIM2:D INDIRIM3:D INDIRIM4:D INDIRIM5:D INDIRIM6:D INDIRIM7:D "
             "INDIRIM8:D MASRAF1:D MASRAF2:D TOPLAMMASRAF:D VADE:? STOKCARIKOD:S SATICI:S")},
        {"CariEkstreVer",
         {i(account)},
         QStringLiteral("CARINO:I TARIH:? TURADI:S EVRAK:? BORC:D ALACAK:D KUR:? BAKIYE:D D:S IDNO:I "
                        "ACIKLAMA:?")},
        {"FaturaGetir",
         {i(account), i(invoice)},
         QStringLiteral(
             "OEMNO:S STOKADI:S FINISHKOD:S MARKA:S MODEL:S ANAGRUP:S BIRIM:S STOKHAR_MIKTAR:D "
             "STOKHAR_TLBIRIMFIYATI:D STOKHAR_TLTUTAR:D STOKHAR_INDIRIM1:D STOKHAR_INDIRIM2:D KDV:D "
             "STOKHAR_TOPLAMINDIRIM:D STOKHAR_TOPLAMMASRAF:D STOKHAR_NETTLBIRIMFIYATI:D STOKHAR_NETTLTUTAR:D "
             "OZELKOD:S BARKOD:S STOKHAR_HAREKETTARIHI:? STOKHAR_HAREKETTIPI2:S EVRAKNO:S STOKHAR_TLVERGI:D "
             "IRSALIYEEVRAKNO:S STOKHAR_IRSTARIHI:? SATIRACIKLMASI:S STOKHAR_SAAT:? STOKHAR_VADE:D "
             "SIPARISEVRAKNO:S SIPARISTARIHI:? IRSALIYETIP2:S STOKHAR_INDIRIM3:D STOKHAR_INDIRIM4:D "
             "STOKHAR_INDIRIM5:D STOKHAR_INDIRIM6:D STOKHAR_INDIRIM7:D STOKHAR_INDIRIM8:D "
             "STOKHAR_DOVIZBIRIMFIYATI:D STOKHAR_DOVIZVERGI:D STOKHAR_DOVIZTUTAR:D STOKHAR_PARTI:? "
             "STOKHAR_BEDEN:? STOKHAR_RENK:? STOKHAR_MASRAF1:D STOKHAR_MASRAF2:D "
             "STOKHAR_DOVIZTOPLAMINDIRIM:D "
             "STOKHAR_DOVIZTOPLAMMASRAF:D STOKHAR_NETDOVIZBIRIMFIYATI:D STOKHAR_NETDOVIZTUTAR:D "
             "STOKHAR_KURTL:D SIPARISTIPI:? IRSALIYETIPINO:? STOKCARIKOD:S SUBE_NO:? STOKHAR_CARINO:I "
             "KUR_KURSIMGE:S SATICIADI:S URETICIKODU:S DPKOD:S ENADI:? PKOD:S BELGENO:? IDNO:I")},
        {"FaturaAltGetir",
         {i(invoice)},
         QStringLiteral("TOPLAM:D TOPLAMINDIRIM:D MATRAH:D KDVTUTAR:D KDVDAHIL:D")},
        {"Tahsilat",
         {i(collection)},
         QStringLiteral("Tarih:? Türü:S Cins:S Vade:? Tutar:D Açıklama:S EvrakNo:? Ref:? Saat:? Kur:? "
                        "KurTL:D Döviz+Tutar:D")},
        {"CariAra", {manager, s("")}, accounts},
        {"CariSepetVer", {manager, i(1)}, accounts},
        {"RaporAlinanSiparisler",
         {manager, d(today - 400), d(today)},
         QStringLiteral(
             "SATICIADI:S IDNO:D CARINO:I TARIH:? KUR:S KURTL:D VERENIDNO:I KARGO:S TESLIM:S VEREN:S "
             "CARIKOD:S CARIADI:S DURUM:S KARGOADI:S VERGI:D NETTUTAR:D TUTAR:D")},
        {"RaporEnCokSatilanStoklar",
         {manager, d(today - 400), d(today)},
         QStringLiteral("BARKOD:S KOD:S ADI:S DEPARTMAN:S MIKTAR:D NETTUTAR:D TLVERGI:D TUTAR:D")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.method);
        const Table t = table(call(c.method, c.args));
        EXPECT_FALSE(t.rows.empty()); // the demo data fill every list the screens show
        for (const QString &entry : c.columns.split(QLatin1Char(' '))) {
            const QString name =
                entry.section(QLatin1Char(':'), 0, 0).replace(QLatin1Char('+'), QLatin1Char(' '));
            const int col = t.indexOf(name);
            ASSERT_GE(col, 0) << name.toStdString();
            const QChar want = entry.section(QLatin1Char(':'), 1).at(0);
            if (want == QLatin1Char('?'))
                continue;
            const standin::ColType expected = want == QLatin1Char('I')   ? standin::ColType::Integer
                                              : want == QLatin1Char('D') ? standin::ColType::Double
                                                                         : standin::ColType::String;
            EXPECT_EQ(t.columns[static_cast<size_t>(col)].type, expected) << name.toStdString();
        }
    }

    // Read by position: the id, then the name.
    for (const char *method : {"TeslimVer", "KargoVer"}) {
        const Table t = table(call(method));
        ASSERT_GE(t.columns.size(), 2u) << method;
        EXPECT_EQ(t.columns[0].type, standin::ColType::Integer) << method;
        EXPECT_EQ(t.columns[1].type, standin::ColType::String) << method;
    }
    const Table badges = table(call("BalonGetir", {manager}));
    ASSERT_EQ(badges.columns.size(), 5u);
    for (size_t c = 0; c < 4; ++c)
        EXPECT_EQ(badges.columns[c].type, standin::ColType::Integer);
    EXPECT_EQ(badges.columns[4].type, standin::ColType::Double);
}
