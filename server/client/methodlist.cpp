#include "server/client/methodlist.h"

#include "platform/protocol/rpcerror.h"

#include <QStringList>
#include <array>
#include <optional>

namespace zi::methods {

namespace {

// Parameters as "name:T", a leading '>' for an out parameter; T is S string,
// I Integer, L Int64, D Double, B Boolean, O data object, C callback. Results:
// S, I, B, O as above, R reader, V data packet, T stream, A JSON array; empty
// for none.
struct Signature
{
    Member member;
    const char *parameters;
    const char *result;
};

constexpr const char *kLogin = "bilgi:O";
constexpr const char *kBasketLine =
    "bilgim:O carino:I stokno:I barkod:S stokadi:S miktar:D kdv:D fiyat:D ind1:D "
    "verenid:I %1:I ind2:D ind3:D ind4:D";
constexpr const char *kBalance = "k:O stokno:I sepetsirano:I siparissirano:I Adet:D Bakiye:D barkod:S";
constexpr const char *kMail =
    "idsi:S baslik:S firmaadi:S adres1:S adres2:S ilce:S sehir:S telefon:S fax:S vd:S "
    "vn:S yetkili:S kullaniciadi:S sifre:S mail:S kargoambar:S";

const Signature kSignatures[] = {
    // login
    {Member::BuyukGetir, "idsi:S", "O"},
    // stock and item lists
    {Member::StokAraGetir, "kod:S bilgi:O", "V"},
    {Member::YenilerVer2, "carino:I", "V"},
    {Member::KampanyaliVer2, "cario:I satici:I", "V"},
    {Member::StokHareketVer, "carino:I stokno:I", "V"},
    // basket
    {Member::SepetVer2, "carino:I", "V"},
    {Member::SepetEkle2, nullptr, "I"},     // kBasketLine with "k"
    {Member::SepetGuncelle2, nullptr, "I"}, // kBasketLine with "_sepetsirano"
    {Member::SepetSatirSil, "bilgi:O satirno:I aciklamam:S", "I"},
    {Member::SepetHepsiniSil, kLogin, "I"},
    {Member::SepetSecimGuncelle, "sirano:I secim:I", ""},
    {Member::CariVadeGunGecmismiBul, "carino:I", "S"},
    // orders
    {Member::TeslimVer, "", "R"},
    {Member::KargoVer, "", "R"},
    {Member::KargolarVer, "gn:I", "R"},
    {Member::SiparisKaydet, "BB:O _carino:I _teslim:I _kargo:I _aciklama:S _verenid:I _kargoyeni:I", "B"},
    {Member::OncekiSiparisler, "carino:I", "R"},
    {Member::SiparisAyrintisi2, "carino:I idnosu:I", "R"},
    {Member::SiparisAytintisiDip, "carino:I siranosu:I", "O"},
    {Member::TumSiparislerVer, "carino:I stokno:I", "R"},
    // open order balances
    {Member::BakiyelerVer2, "carino:I", "R"},
    {Member::BakiyeDuzenle, kBalance, "I"},
    {Member::BakiyeDegistir, kBalance, "I"},
    {Member::BakiyeFiyatDegistir, nullptr, "I"}, // kBalance, then fiyat and ind
    // account statement and documents
    {Member::CariEkstreVer, "carino:I", "R"},
    {Member::FaturaGetir, "carino:I idnosu:I", "R"},
    {Member::FaturaAltGetir, "idnosu:I", "R"},
    {Member::Tahsilat, "idnosu:I", "R"},
    {Member::SanalposSiranoVer, "idnosu:I", "I"},
    {Member::SAnalPosPdfVer, "sirano:I >boy:L", "T"},
    // customer account selection
    {Member::CariAra, "bil:O aranan:S", "R"},
    {Member::CariSepetVer, "bil:O n:I", "R"},
    {Member::SepetSayisi, "bil:O", "I"},
    {Member::TusSonuclariVer, "bil:O", "O"},
    {Member::RaporGetir, "raporno:I bolum:I idno:I carino:I saticiadi:S tarih1:D tarih2:D >size:L", "T"},
    // reports
    {Member::RaporAlinanSiparisler, "bilgi:O tarih1:D tarih2:D", "R"},
    {Member::RaporEnCokSatilanStoklar, "bilgi:O tarih1:D tarih2:D", "R"},
    // badges, ticker, banners and announcements
    {Member::BalonGetir, "bil:O", "R"},
    {Member::KayanYaziGetir, "", "S"},
    {Member::BannerResimVer, ">size:L", "T"},
    {Member::BannerResimVer2, ">size:L", "T"},
    {Member::BannerResimVer3, ">size:L", "T"},
    {Member::AcilisReklamAdet, "", "I"},
    {Member::AcilisREklamVer, "sira:I", "O"},
    {Member::AcilisEkranlarVer2, "", "O"},
    // requests to the seller
    {Member::MobilCariBilgisiGetir, "sirano:I _idsi:S", "O"},
    {Member::MailGonserCari, kMail, "I"},
    {Member::MailGonserCariNormal, nullptr, "I"}, // kMail, then konu
    // members no screen calls
    {Member::DSServerModuleCreate, "Sender:O", ""},
    {Member::CikisGonder, kLogin, ""},
    {Member::StokAraGetirNubra,
     "kod:S _deparman:S _anagrup:S _altgrup:S _kampanya:B _yeni:B _var:B _resim:B bilgi:O", "V"},
    {Member::BelgeIndir2, "sirano:I >size:L >adi:S bilgi:O", "T"},
    {Member::KornetsaVer, "", "T"},
    {Member::ResimVer6, "stokno:I >boy:L", "A"},
    {Member::CarileriVer, "", "A"},
    {Member::BuyukResimVer, "stokno:I >boy:I", "S"},
    {Member::KurlariAl, ">usd:D >eur:D", "I"},
    {Member::BalonGetir2, "carino:I >sepet:I >yenistok:I >kampnayali:I >duyuru:I >Bakiye:I >dosya:I", "I"},
    {Member::MobilStokaraGeri, "kod:S bilgi:O neresi:I nekadar:I geri:C", "I"},
    {Member::MobilStokaraAdimli, "kod:S bilgi:O neresi:I nekadar:I ilk:I Adet:I >kalan:B >toplam:I", "O"},
};

QString parametersOf(const Signature &s)
{
    if (s.parameters)
        return QString::fromLatin1(s.parameters);
    switch (s.member) {
    case Member::SepetEkle2:
        return QString::fromLatin1(kBasketLine).arg(QLatin1String("k"));
    case Member::SepetGuncelle2:
        return QString::fromLatin1(kBasketLine).arg(QLatin1String("_sepetsirano"));
    case Member::BakiyeFiyatDegistir:
        return QString::fromLatin1(kBalance) + QLatin1String(" fiyat:D ind:D");
    case Member::MailGonserCariNormal:
        return QString::fromLatin1(kMail) + QLatin1String(" konu:S");
    default:
        return {};
    }
}

zi::rpc::DataType typeOf(QChar code)
{
    using zi::rpc::DataType;
    switch (code.toLatin1()) {
    case 'S':
        return DataType::String;
    case 'I':
        return DataType::Int32;
    case 'L':
        return DataType::Int64;
    case 'D':
        return DataType::Double;
    case 'B':
        return DataType::Boolean;
    case 'O':
        return DataType::Object;
    case 'C':
        return DataType::Callback;
    case 'R':
        return DataType::Reader;
    case 'V':
        return DataType::DataPacket;
    case 'T':
        return DataType::Stream;
    case 'A':
        return DataType::JsonArray;
    }
    qFatal("unknown type code in the method catalogue");
}

std::vector<zi::rpc::ParameterInfo> parse(const Signature &s)
{
    std::vector<zi::rpc::ParameterInfo> out;
    const QStringList tokens = parametersOf(s).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString token : tokens) {
        zi::rpc::ParameterInfo p;
        if (token.startsWith(QLatin1Char('>'))) {
            p.direction = zi::rpc::Direction::Out;
            token.remove(0, 1);
        }
        const qsizetype colon = token.lastIndexOf(QLatin1Char(':'));
        p.name = token.left(colon);
        p.type = typeOf(token.at(colon + 1));
        out.push_back(std::move(p));
    }
    if (*s.result)
        out.push_back({QStringLiteral("ReturnParameter"), typeOf(QLatin1Char(s.result[0])),
                       zi::rpc::Direction::Result});
    return out;
}

struct Catalogue
{
    std::array<std::optional<std::vector<zi::rpc::ParameterInfo>>, kMemberCount> parameters;
    Catalogue()
    {
        for (const Signature &s : kSignatures)
            parameters[size_t(s.member)] = parse(s);
    }
};

const Catalogue &catalogue()
{
    static const Catalogue c;
    return c;
}

#define ZI_PROXIM_NAME(name) #name,
constexpr const char *kNames[] = {ZI_PROXIM_MEMBERS(ZI_PROXIM_NAME)};
#undef ZI_PROXIM_NAME
static_assert(std::size(kNames) == 120);

} // namespace

const char *memberName(Member member)
{
    return kNames[size_t(member)];
}

bool hasSignature(Member member)
{
    return catalogue().parameters[size_t(member)].has_value();
}

const std::vector<zi::rpc::ParameterInfo> &memberParameters(Member member)
{
    const auto &p = catalogue().parameters[size_t(member)];
    if (!p)
        throw zi::rpc::Error(
            zi::rpc::Error::Kind::Usage,
            QStringLiteral("%1 üyesinin imzası bilinmiyor.").arg(QLatin1String(memberName(member))));
    return *p;
}

} // namespace zi::methods
