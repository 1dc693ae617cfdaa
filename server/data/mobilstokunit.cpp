// The field tables list every field in declaration order: that order is the order of the
// members of the JSON "fields" object.

#include "server/data/mobilstokunit.h"

using wire_detail::field;

const WireClass &TMobilCariBilgisi::staticWireClass()
{
    static const WireField fields[] = {
        field<&TMobilCariBilgisi::FBILGISAYARID>("FBILGISAYARID"),
        field<&TMobilCariBilgisi::FSEHIR>("FSEHIR"),
        field<&TMobilCariBilgisi::FFAX1>("FFAX1"),
        field<&TMobilCariBilgisi::FSATICIMAIL>("FSATICIMAIL"),
        field<&TMobilCariBilgisi::FSATICIADI>("FSATICIADI"),
        field<&TMobilCariBilgisi::FCARIADI>("FCARIADI"),
        field<&TMobilCariBilgisi::FEMAIL>("FEMAIL"),
        field<&TMobilCariBilgisi::FVERGIDAIRESI>("FVERGIDAIRESI"),
        field<&TMobilCariBilgisi::FYETKILI>("FYETKILI"),
        field<&TMobilCariBilgisi::FAltGrup>("FAltGrup"),
        field<&TMobilCariBilgisi::FTEL2>("FTEL2"),
        field<&TMobilCariBilgisi::FSIFRE>("FSIFRE"),
        field<&TMobilCariBilgisi::FGSM>("FGSM"),
        field<&TMobilCariBilgisi::FTEL1>("FTEL1"),
        field<&TMobilCariBilgisi::FADRES2>("FADRES2"),
        field<&TMobilCariBilgisi::FTLBORC>("FTLBORC"),
        field<&TMobilCariBilgisi::FTLALACAK>("FTLALACAK"),
        field<&TMobilCariBilgisi::FADRES1>("FADRES1"),
        field<&TMobilCariBilgisi::FULKE>("FULKE"),
        field<&TMobilCariBilgisi::FAnaGrup>("FAnaGrup"),
        field<&TMobilCariBilgisi::FCARINO>("FCARINO"),
        field<&TMobilCariBilgisi::FTLBAKIYE>("FTLBAKIYE"),
        field<&TMobilCariBilgisi::FVERGINO>("FVERGINO"),
        field<&TMobilCariBilgisi::FMAIL>("FMAIL"),
        field<&TMobilCariBilgisi::FOzelKod>("FOzelKod"),
        field<&TMobilCariBilgisi::FKULLANICIADI>("FKULLANICIADI"),
        field<&TMobilCariBilgisi::FSATICITELEFON>("FSATICITELEFON"),
        field<&TMobilCariBilgisi::FCARIKOD>("FCARIKOD"),
        field<&TMobilCariBilgisi::FFAX2>("FFAX2"),
        field<&TMobilCariBilgisi::FILCE>("FILCE"),
    };
    static const WireClass cls{
        "mobilstokunit.TMobilCariBilgisi", "TMobilCariBilgisi",
        []() -> std::unique_ptr<WireObject> { return std::make_unique<TMobilCariBilgisi>(); }, fields};
    return cls;
}

const WireClass &TMobilCariBilgisi::wireClass() const
{
    return staticWireClass();
}

void TMobilCariBilgisi::Kopyala(const TMobilCariBilgisi &source)
{
    *this = source;
}

const WireClass &TAcilisEkran::staticWireClass()
{
    static const WireField fields[] = {
        field<&TAcilisEkran::FSiraNo>("FSiraNo"),
        field<&TAcilisEkran::FResim>("FResim"),
        field<&TAcilisEkran::FBaslik>("FBaslik"),
        field<&TAcilisEkran::FArama>("FArama"),
    };
    static const WireClass cls{
        "mobilstokunit.TAcilisEkran", "TAcilisEkran",
        []() -> std::unique_ptr<WireObject> { return std::make_unique<TAcilisEkran>(); }, fields};
    return cls;
}

const WireClass &TAcilisEkran::wireClass() const
{
    return staticWireClass();
}

const WireClass &TAcilisEkranlariki::staticWireClass()
{
    static const WireField fields[] = {
        field<&TAcilisEkranlariki::FEkranlar>("FEkranlar"),
    };
    static const WireClass cls{
        "mobilstokunit.TAcilisEkranlariki", "TAcilisEkranlariki",
        []() -> std::unique_ptr<WireObject> { return std::make_unique<TAcilisEkranlariki>(); }, fields};
    return cls;
}

const WireClass &TAcilisEkranlariki::wireClass() const
{
    return staticWireClass();
}

const WireClass &TMobilStok::staticWireClass()
{
    static const WireField fields[] = {
        field<&TMobilStok::FStokNo>("FStokNo"),
        field<&TMobilStok::FResimVar>("FResimVar"),
        field<&TMobilStok::FResim>("FResim"),
        field<&TMobilStok::FYeni>("FYeni"),
        field<&TMobilStok::FDepartman>("FDepartman"),
        field<&TMobilStok::FVerilenSiparis>("FVerilenSiparis"),
        field<&TMobilStok::FAltGrup>("FAltGrup"),
        field<&TMobilStok::FDurum>("FDurum"),
        field<&TMobilStok::FRenk>("FRenk"),
        field<&TMobilStok::FBirim>("FBirim"),
        field<&TMobilStok::FKDV>("FKDV"),
        field<&TMobilStok::FAlinanSiparis>("FAlinanSiparis"),
        field<&TMobilStok::FIsk2>("FIsk2"),
        field<&TMobilStok::FAnaGrup>("FAnaGrup"),
        field<&TMobilStok::FKod>("FKod"),
        field<&TMobilStok::FIsk3>("FIsk3"),
        field<&TMobilStok::FListeFiyati>("FListeFiyati"),
        field<&TMobilStok::FBeden>("FBeden"),
        field<&TMobilStok::FNetFiyat>("FNetFiyat"),
        field<&TMobilStok::FIsk1>("FIsk1"),
        field<&TMobilStok::FKDVliFiyat>("FKDVliFiyat"),
        field<&TMobilStok::FIsk4>("FIsk4"),
        field<&TMobilStok::FOzelKod>("FOzelKod"),
        field<&TMobilStok::FKampnayali>("FKampnayali"),
        field<&TMobilStok::FBarkod>("FBarkod"),
        field<&TMobilStok::FIndirimOran>("FIndirimOran"),
        field<&TMobilStok::FKalan>("FKalan"),
        field<&TMobilStok::FUreticiKod>("FUreticiKod"),
        field<&TMobilStok::FKampanyaliFiyat>("FKampanyaliFiyat"),
        field<&TMobilStok::FOemNo>("FOemNo"),
        field<&TMobilStok::FBarkodNo>("FBarkodNo"),
        field<&TMobilStok::FPKod>("FPKod"),
        field<&TMobilStok::FDpKod>("FDpKod"),
        field<&TMobilStok::FAdi>("FAdi"),
        field<&TMobilStok::FFiyat>("FFiyat"),
    };
    static const WireClass cls{"mobilstokunit.TMobilStok", "TMobilStok",
                               []() -> std::unique_ptr<WireObject> { return std::make_unique<TMobilStok>(); },
                               fields};
    return cls;
}

const WireClass &TMobilStok::wireClass() const
{
    return staticWireClass();
}

void TMobilStok::Kopyala(const TMobilStok &source)
{
    // These two codes belong to the receiving item and are never taken over.
    const QString pKod = FPKod;
    const QString dpKod = FDpKod;
    *this = source;
    FPKod = pKod;
    FDpKod = dpKod;
}

const WireClass &TMobilSepet::staticWireClass()
{
    static const WireField fields[] = {
        field<&TMobilSepet::FKARGOID>("FKARGOID"),
        field<&TMobilSepet::FStokNo>("FStokNo"),
        field<&TMobilSepet::FTARIH>("FTARIH", WireKind::Date),
        field<&TMobilSepet::FSIRANO>("FSIRANO"),
        field<&TMobilSepet::FCARIADI>("FCARIADI"),
        field<&TMobilSepet::FVERILISTARIHI>("FVERILISTARIHI", WireKind::Date),
        field<&TMobilSepet::FDurum>("FDurum"),
        field<&TMobilSepet::FMIKTAR>("FMIKTAR"),
        field<&TMobilSepet::FVERENIDNO>("FVERENIDNO"),
        field<&TMobilSepet::FNETTUTAR>("FNETTUTAR"),
        field<&TMobilSepet::FKDVLITUTAR>("FKDVLITUTAR"),
        field<&TMobilSepet::FKDV>("FKDV"),
        field<&TMobilSepet::FAKTAR>("FAKTAR"),
        field<&TMobilSepet::FSAAT>("FSAAT"),
        field<&TMobilSepet::FVERGITUTARI>("FVERGITUTARI"),
        field<&TMobilSepet::FPKod>("FPKod"),
        field<&TMobilSepet::FMODEL>("FMODEL"),
        field<&TMobilSepet::FINDIRIMTUTAR>("FINDIRIMTUTAR"),
        field<&TMobilSepet::FSTOK_STOKNO>("FSTOK_STOKNO"),
        field<&TMobilSepet::FBIRIMFIYAT>("FBIRIMFIYAT"),
        field<&TMobilSepet::FSEC>("FSEC"),
        field<&TMobilSepet::FOEM2>("FOEM2"),
        field<&TMobilSepet::FOEM3>("FOEM3"),
        field<&TMobilSepet::FAnaGrup>("FAnaGrup"),
        field<&TMobilSepet::FMARKA>("FMARKA"),
        field<&TMobilSepet::FVEREN>("FVEREN"),
        field<&TMobilSepet::FSTOKADI>("FSTOKADI"),
        field<&TMobilSepet::FOEM1>("FOEM1"),
        field<&TMobilSepet::FCARINO>("FCARINO"),
        field<&TMobilSepet::FVERENSIRANO>("FVERENSIRANO"),
        field<&TMobilSepet::FACIKLAMA>("FACIKLAMA"),
        field<&TMobilSepet::FINDIRIMORANI2>("FINDIRIMORANI2"),
        field<&TMobilSepet::FOEM4>("FOEM4"),
        field<&TMobilSepet::FKUR>("FKUR"),
        field<&TMobilSepet::FINDIRIMORANI3>("FINDIRIMORANI3"),
        field<&TMobilSepet::FSIPARISNO>("FSIPARISNO"),
        field<&TMobilSepet::FIDNO>("FIDNO"),
        field<&TMobilSepet::FOzelKod>("FOzelKod"),
        field<&TMobilSepet::FDpKod>("FDpKod"),
        field<&TMobilSepet::FKURTL>("FKURTL"),
        field<&TMobilSepet::FINDIRIMORANI1>("FINDIRIMORANI1"),
        field<&TMobilSepet::FDIGERADI>("FDIGERADI"),
        field<&TMobilSepet::FBarkod>("FBarkod"),
        field<&TMobilSepet::FTUTAR>("FTUTAR"),
        field<&TMobilSepet::FURETICIKODU>("FURETICIKODU"),
        field<&TMobilSepet::FKalan>("FKalan"),
        field<&TMobilSepet::FFINISHKOD>("FFINISHKOD"),
        field<&TMobilSepet::FCARIKOD>("FCARIKOD"),
        field<&TMobilSepet::FNETBIRIMFIYAT>("FNETBIRIMFIYAT"),
        field<&TMobilSepet::FOemNo>("FOemNo"),
        field<&TMobilSepet::FTESLIMID>("FTESLIMID"),
        field<&TMobilSepet::FResimVar>("FResimVar"),
        field<&TMobilSepet::FResim>("FResim"),
    };
    static const WireClass cls{
        "mobilstokunit.TMobilSepet", "TMobilSepet",
        []() -> std::unique_ptr<WireObject> { return std::make_unique<TMobilSepet>(); }, fields};
    return cls;
}

const WireClass &TMobilSepet::wireClass() const
{
    return staticWireClass();
}

void TMobilSepet::Kopyala(const TMobilSepet &source)
{
    *this = source;
}

const WireClass &TMobilStoklar::staticWireClass()
{
    static const WireField fields[] = {
        field<&TMobilStoklar::FItems>("FItems"),
    };
    static const WireClass cls{
        "mobilstokunit.TMobilStoklar", "TMobilStoklar",
        []() -> std::unique_ptr<WireObject> { return std::make_unique<TMobilStoklar>(); }, fields};
    return cls;
}

const WireClass &TMobilStoklar::wireClass() const
{
    return staticWireClass();
}

const WireClass &TMobilSepetler::staticWireClass()
{
    static const WireField fields[] = {
        field<&TMobilSepetler::FItems>("FItems"),
    };
    static const WireClass cls{
        "mobilstokunit.TMobilSepetler", "TMobilSepetler",
        []() -> std::unique_ptr<WireObject> { return std::make_unique<TMobilSepetler>(); }, fields};
    return cls;
}

const WireClass &TMobilSepetler::wireClass() const
{
    return staticWireClass();
}

const WireClass &TAcilisEkranlar::staticWireClass()
{
    static const WireField fields[] = {
        field<&TAcilisEkranlar::FItems>("FItems"),
    };
    static const WireClass cls{
        "mobilstokunit.TAcilisEkranlar", "TAcilisEkranlar",
        []() -> std::unique_ptr<WireObject> { return std::make_unique<TAcilisEkranlar>(); }, fields};
    return cls;
}

const WireClass &TAcilisEkranlar::wireClass() const
{
    return staticWireClass();
}

namespace {

int hexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return -1;
}

} // namespace

QByteArray HexResimOku(QStringView text)
{
    QByteArray bytes;
    bytes.reserve((text.size() + 1) / 2);
    for (qsizetype i = 0; i < text.size(); i += 2) {
        const QStringView pair = text.mid(i, 2);
        const int high = hexDigit(pair[0].unicode());
        const int low = pair.size() > 1 ? hexDigit(pair[1].unicode()) : 0;
        if (high < 0 || low < 0)
            throw WireError(QStringLiteral("'%1' is not a valid integer value").arg(pair));
        // A lone last digit is a byte of its own value, not a high nibble.
        bytes.append(char(pair.size() > 1 ? high * 16 + low : high));
    }
    return bytes;
}

QByteArray HexResimOku(const WireText &text)
{
    switch (text.form()) {
    case WireText::Form::HexUpper:
    case WireText::Form::HexLower:
        return text.bytes();
    case WireText::Form::Latin1:
    case WireText::Form::Utf16:
        break;
    }
    // Not a whole run of digit pairs: read it as text, which also gives the failure.
    return HexResimOku(text.toString());
}
