#include "server/client/servermethods.h"

#include "platform/protocol/rpcerror.h"
#include "server/data/wireform.h"

#include <functional>
#include <string_view>
#include <vector>

using zi::methods::Member;
using zi::rpc::Command;
using zi::rpc::Direction;
using zi::rpc::Error;
using zi::rpc::Parameter;

TDSAdminClient::TDSAdminClient(std::shared_ptr<TDBXConnection> ADBXConnection)
    : FDBXConnection(std::move(ADBXConnection))
{
    if (!FDBXConnection)
        throw Error(Error::Kind::Usage,
                    QStringLiteral("Connection cannot be nil.  Make sure the connection has been opened."));
}

TDSAdminClient::~TDSAdminClient() = default;

// One member call: writes the inputs to their ordinals in declaration order,
// runs the command, reads the outs in declaration order, then the result from
// the last ordinal.
class TServerMethods1Client::Frame
{
public:
    Frame(TServerMethods1Client &client, Member member)
        : m_command(client.commandFor(member))
    {}

    Frame &in(const QString &value)
    {
        input().setString(value);
        return *this;
    }
    Frame &in(int value)
    {
        input().setInt32(value);
        return *this;
    }
    Frame &in(double value)
    {
        input().setDouble(value);
        return *this;
    }
    Frame &in(bool value)
    {
        input().setBoolean(value);
        return *this;
    }
    Frame &in(const char *) = delete; // would silently become a Boolean
    Frame &in(TDBXCallback *callback)
    {
        input().setCallback(callback);
        return *this;
    }
    template<class T>
    Frame &in(std::unique_ptr<T> &&object)
    {
        Parameter &p = input();
        if (!object) {
            p.setNull();
            return *this;
        }
        QByteArray json = Marshal(*object); // a failure here leaves the argument with the caller
        p.setJsonValue(std::move(json));
        object.reset(); // sent: the argument is gone, whatever the call does next
        return *this;
    }
    // Several inputs at once, written in the order given (the declaration order).
    template<class A, class B, class... Rest>
    Frame &in(A &&first, B &&second, Rest &&...rest)
    {
        in(std::forward<A>(first));
        return in(std::forward<B>(second), std::forward<Rest>(rest)...);
    }

    Frame &out(std::int64_t &target)
    {
        Parameter &p = output();
        m_reads.push_back([&p, &target] { target = p.getInt64(); });
        return *this;
    }
    Frame &out(int &target)
    {
        Parameter &p = output();
        m_reads.push_back([&p, &target] { target = p.getInt32(); });
        return *this;
    }
    Frame &out(double &target)
    {
        Parameter &p = output();
        m_reads.push_back([&p, &target] { target = p.getDouble(); });
        return *this;
    }
    Frame &out(bool &target)
    {
        Parameter &p = output();
        m_reads.push_back([&p, &target] { target = p.getBoolean(); });
        return *this;
    }
    Frame &out(QString &target)
    {
        Parameter &p = output();
        m_reads.push_back([&p, &target] { target = p.getString(); });
        return *this;
    }

    Frame &run()
    {
        m_command.executeUpdate();
        for (auto &read : m_reads)
            read();
        return *this;
    }

    QString string() { return result().getString(); }
    int integer() { return result().getInt32(); }
    bool boolean() { return result().getBoolean(); }
    TDBXReader *reader() { return result().reader(); }
    TStream *stream() { return result().stream(); }
    TJSONArray *jsonArray() { return result().jsonArray(); }
    OleVariant dataPacket() { return result().takeDataPacket(); }
    template<class T>
    T *object()
    {
        Parameter &p = result();
        if (p.isNull())
            return nullptr;
        const QByteArray json = p.getJsonValue();
        std::unique_ptr<T> object;
        try {
            object = UnmarshalAs<T>(std::string_view(json.constData(), size_t(json.size())));
        } catch (const WireError &e) {
            throw Error(Error::Kind::Protocol, e.message());
        }
        return m_command.freeOnExecute(std::move(object));
    }

private:
    Parameter &next(Direction direction)
    {
        Parameter &p = m_command.parameter(m_ordinal++);
        if (p.info().direction != direction)
            throw Error(
                Error::Kind::Usage,
                QStringLiteral("%1: %2 parametresinin yönü uyuşmuyor.").arg(m_command.text(), p.info().name));
        return p;
    }
    Parameter &input() { return next(Direction::In); }
    Parameter &output() { return next(Direction::Out); }
    Parameter &result() { return m_command.parameter(m_command.parameterCount() - 1); }

    Command &m_command;
    int m_ordinal = 0;
    std::vector<std::function<void()>> m_reads;
};

TServerMethods1Client::TServerMethods1Client(std::shared_ptr<TDBXConnection> ADBXConnection)
    : TDSAdminClient(std::move(ADBXConnection))
{}

TServerMethods1Client::TServerMethods1Client(zi::rpc::Connection &connection)
    : TServerMethods1Client(connection.session())
{}

TServerMethods1Client::~TServerMethods1Client()
{
    // In declaration order; each command frees whatever it still owns.
    for (auto &command : m_commands)
        command.reset();
}

Command &TServerMethods1Client::commandFor(Member member)
{
    std::unique_ptr<Command> &slot = m_commands[size_t(member)];
    if (!slot) {
        slot = FDBXConnection->createCommand();
        slot->setCommandType(QStringLiteral("DataSnap.ServerMethod"));
        slot->setText(QStringLiteral("TServerMethods1.") + QLatin1String(zi::methods::memberName(member)));
        slot->prepare(zi::methods::memberParameters(member));
    }
    return *slot;
}

using F = TServerMethods1Client;

// --- the members, one line each ------------------------------------------------

TSonucBilgisi *F::BuyukGetir(const QString &idsi)
{
    return Frame(*this, Member::BuyukGetir).in(idsi).run().object<TSonucBilgisi>();
}

OleVariant F::StokAraGetir(const QString &kod, std::unique_ptr<TSonucBilgisi> &&bilgi)
{
    return Frame(*this, Member::StokAraGetir).in(kod).in(std::move(bilgi)).run().dataPacket();
}

OleVariant F::YenilerVer2(int carino)
{
    return Frame(*this, Member::YenilerVer2).in(carino).run().dataPacket();
}

OleVariant F::KampanyaliVer2(int cario, int satici)
{
    return Frame(*this, Member::KampanyaliVer2).in(cario).in(satici).run().dataPacket();
}

OleVariant F::StokHareketVer(int carino, int stokno)
{
    return Frame(*this, Member::StokHareketVer).in(carino).in(stokno).run().dataPacket();
}

OleVariant F::SepetVer2(int carino)
{
    return Frame(*this, Member::SepetVer2).in(carino).run().dataPacket();
}

int F::SepetEkle2(std::unique_ptr<TSonucBilgisi> &&bilgim, int carino, int stokno, const QString &barkod,
                  const QString &stokadi, double miktar, double kdv, double fiyat, double ind1, int verenid,
                  int k, double ind2, double ind3, double ind4)
{
    return Frame(*this, Member::SepetEkle2)
        .in(std::move(bilgim), carino, stokno, barkod, stokadi, miktar, kdv, fiyat, ind1, verenid, k, ind2,
            ind3, ind4)
        .run()
        .integer();
}

int F::SepetGuncelle2(std::unique_ptr<TSonucBilgisi> &&bilgim, int carino, int stokno, const QString &barkod,
                      const QString &stokadi, double miktar, double kdv, double fiyat, double ind1,
                      int verenid, int _sepetsirano, double ind2, double ind3, double ind4)
{
    return Frame(*this, Member::SepetGuncelle2)
        .in(std::move(bilgim), carino, stokno, barkod, stokadi, miktar, kdv, fiyat, ind1, verenid,
            _sepetsirano, ind2, ind3, ind4)
        .run()
        .integer();
}

int F::SepetSatirSil(std::unique_ptr<TSonucBilgisi> &&bilgi, int satirno, const QString &aciklamam)
{
    return Frame(*this, Member::SepetSatirSil).in(std::move(bilgi)).in(satirno).in(aciklamam).run().integer();
}

int F::SepetHepsiniSil(std::unique_ptr<TSonucBilgisi> &&bilgi)
{
    return Frame(*this, Member::SepetHepsiniSil).in(std::move(bilgi)).run().integer();
}

void F::SepetSecimGuncelle(int sirano, int secim)
{
    Frame(*this, Member::SepetSecimGuncelle).in(sirano).in(secim).run();
}

QString F::CariVadeGunGecmismiBul(int carino)
{
    return Frame(*this, Member::CariVadeGunGecmismiBul).in(carino).run().string();
}

TDBXReader *F::TeslimVer()
{
    return Frame(*this, Member::TeslimVer).run().reader();
}

TDBXReader *F::KargoVer()
{
    return Frame(*this, Member::KargoVer).run().reader();
}

TDBXReader *F::KargolarVer(int gn)
{
    return Frame(*this, Member::KargolarVer).in(gn).run().reader();
}

bool F::SiparisKaydet(std::unique_ptr<TSonucBilgisi> &&BB, int _carino, int _teslim, int _kargo,
                      const QString &_aciklama, int _verenid, int _kargoyeni)
{
    return Frame(*this, Member::SiparisKaydet)
        .in(std::move(BB), _carino, _teslim, _kargo, _aciklama, _verenid, _kargoyeni)
        .run()
        .boolean();
}

TDBXReader *F::OncekiSiparisler(int carino)
{
    return Frame(*this, Member::OncekiSiparisler).in(carino).run().reader();
}

TDBXReader *F::SiparisAyrintisi2(int carino, int idnosu)
{
    return Frame(*this, Member::SiparisAyrintisi2).in(carino).in(idnosu).run().reader();
}

TSiparisDipAyrinti *F::SiparisAytintisiDip(int carino, int siranosu)
{
    return Frame(*this, Member::SiparisAytintisiDip).in(carino, siranosu).run().object<TSiparisDipAyrinti>();
}

TDBXReader *F::TumSiparislerVer(int carino, int stokno)
{
    return Frame(*this, Member::TumSiparislerVer).in(carino).in(stokno).run().reader();
}

TDBXReader *F::BakiyelerVer2(int carino)
{
    return Frame(*this, Member::BakiyelerVer2).in(carino).run().reader();
}

int F::BakiyeDuzenle(std::unique_ptr<TSonucBilgisi> &&k, int stokno, int sepetsirano, int siparissirano,
                     double Adet, double Bakiye, const QString &barkod)
{
    return Frame(*this, Member::BakiyeDuzenle)
        .in(std::move(k), stokno, sepetsirano, siparissirano, Adet, Bakiye, barkod)
        .run()
        .integer();
}

int F::BakiyeDegistir(std::unique_ptr<TSonucBilgisi> &&k, int stokno, int sepetsirano, int siparissirano,
                      double Adet, double Bakiye, const QString &barkod)
{
    return Frame(*this, Member::BakiyeDegistir)
        .in(std::move(k), stokno, sepetsirano, siparissirano, Adet, Bakiye, barkod)
        .run()
        .integer();
}

int F::BakiyeFiyatDegistir(std::unique_ptr<TSonucBilgisi> &&k, int stokno, int sepetsirano, int siparissirano,
                           double Adet, double Bakiye, const QString &barkod, double fiyat, double ind)
{
    return Frame(*this, Member::BakiyeFiyatDegistir)
        .in(std::move(k), stokno, sepetsirano, siparissirano, Adet, Bakiye, barkod, fiyat, ind)
        .run()
        .integer();
}

TDBXReader *F::CariEkstreVer(int carino)
{
    return Frame(*this, Member::CariEkstreVer).in(carino).run().reader();
}

TDBXReader *F::FaturaGetir(int carino, int idnosu)
{
    return Frame(*this, Member::FaturaGetir).in(carino).in(idnosu).run().reader();
}

TDBXReader *F::FaturaAltGetir(int idnosu)
{
    return Frame(*this, Member::FaturaAltGetir).in(idnosu).run().reader();
}

TDBXReader *F::Tahsilat(int idnosu)
{
    return Frame(*this, Member::Tahsilat).in(idnosu).run().reader();
}

int F::SanalposSiranoVer(int idnosu)
{
    return Frame(*this, Member::SanalposSiranoVer).in(idnosu).run().integer();
}

TStream *F::SAnalPosPdfVer(int sirano, std::int64_t &boy)
{
    return Frame(*this, Member::SAnalPosPdfVer).in(sirano).out(boy).run().stream();
}

TDBXReader *F::CariAra(std::unique_ptr<TSonucBilgisi> &&bil, const QString &aranan)
{
    return Frame(*this, Member::CariAra).in(std::move(bil)).in(aranan).run().reader();
}

TDBXReader *F::CariSepetVer(std::unique_ptr<TSonucBilgisi> &&bil, int n)
{
    return Frame(*this, Member::CariSepetVer).in(std::move(bil)).in(n).run().reader();
}

int F::SepetSayisi(std::unique_ptr<TSonucBilgisi> &&bil)
{
    return Frame(*this, Member::SepetSayisi).in(std::move(bil)).run().integer();
}

TTusSonuclari *F::TusSonuclariVer(std::unique_ptr<TSonucBilgisi> &&bil)
{
    return Frame(*this, Member::TusSonuclariVer).in(std::move(bil)).run().object<TTusSonuclari>();
}

TStream *F::RaporGetir(int raporno, int bolum, int idno, int carino, const QString &saticiadi, double tarih1,
                       double tarih2, std::int64_t &size)
{
    return Frame(*this, Member::RaporGetir)
        .in(raporno, bolum, idno, carino, saticiadi, tarih1, tarih2)
        .out(size)
        .run()
        .stream();
}

TDBXReader *F::RaporAlinanSiparisler(std::unique_ptr<TSonucBilgisi> &&bilgi, double tarih1, double tarih2)
{
    return Frame(*this, Member::RaporAlinanSiparisler).in(std::move(bilgi), tarih1, tarih2).run().reader();
}

TDBXReader *F::RaporEnCokSatilanStoklar(std::unique_ptr<TSonucBilgisi> &&bilgi, double tarih1, double tarih2)
{
    return Frame(*this, Member::RaporEnCokSatilanStoklar).in(std::move(bilgi), tarih1, tarih2).run().reader();
}

TDBXReader *F::BalonGetir(std::unique_ptr<TSonucBilgisi> &&bil)
{
    return Frame(*this, Member::BalonGetir).in(std::move(bil)).run().reader();
}

QString F::KayanYaziGetir()
{
    return Frame(*this, Member::KayanYaziGetir).run().string();
}

TStream *F::BannerResimVer(std::int64_t &size)
{
    return Frame(*this, Member::BannerResimVer).out(size).run().stream();
}

TStream *F::BannerResimVer2(std::int64_t &size)
{
    return Frame(*this, Member::BannerResimVer2).out(size).run().stream();
}

TStream *F::BannerResimVer3(std::int64_t &size)
{
    return Frame(*this, Member::BannerResimVer3).out(size).run().stream();
}

int F::AcilisReklamAdet()
{
    return Frame(*this, Member::AcilisReklamAdet).run().integer();
}

TAcilisEkran *F::AcilisREklamVer(int sira)
{
    return Frame(*this, Member::AcilisREklamVer).in(sira).run().object<TAcilisEkran>();
}

TAcilisEkranlariki *F::AcilisEkranlarVer2()
{
    return Frame(*this, Member::AcilisEkranlarVer2).run().object<TAcilisEkranlariki>();
}

TMobilCariBilgisi *F::MobilCariBilgisiGetir(int sirano, const QString &_idsi)
{
    return Frame(*this, Member::MobilCariBilgisiGetir).in(sirano).in(_idsi).run().object<TMobilCariBilgisi>();
}

int F::MailGonserCari(const QString &idsi, const QString &baslik, const QString &firmaadi,
                      const QString &adres1, const QString &adres2, const QString &ilce, const QString &sehir,
                      const QString &telefon, const QString &fax, const QString &vd, const QString &vn,
                      const QString &yetkili, const QString &kullaniciadi, const QString &sifre,
                      const QString &mail, const QString &kargoambar)
{
    return Frame(*this, Member::MailGonserCari)
        .in(idsi, baslik, firmaadi, adres1, adres2, ilce, sehir, telefon, fax, vd, vn, yetkili, kullaniciadi,
            sifre, mail, kargoambar)
        .run()
        .integer();
}

int F::MailGonserCariNormal(const QString &idsi, const QString &baslik, const QString &firmaadi,
                            const QString &adres1, const QString &adres2, const QString &ilce,
                            const QString &sehir, const QString &telefon, const QString &fax,
                            const QString &vd, const QString &vn, const QString &yetkili,
                            const QString &kullaniciadi, const QString &sifre, const QString &mail,
                            const QString &kargoambar, const QString &konu)
{
    return Frame(*this, Member::MailGonserCariNormal)
        .in(idsi, baslik, firmaadi, adres1, adres2, ilce, sehir, telefon, fax, vd, vn, yetkili, kullaniciadi,
            sifre, mail, kargoambar, konu)
        .run()
        .integer();
}

void F::DSServerModuleCreate(std::unique_ptr<WireObject> &&Sender)
{
    Frame(*this, Member::DSServerModuleCreate).in(std::move(Sender)).run();
}

void F::CikisGonder(std::unique_ptr<TSonucBilgisi> &&bilgi)
{
    Frame(*this, Member::CikisGonder).in(std::move(bilgi)).run();
}

OleVariant F::StokAraGetirNubra(const QString &kod, const QString &_deparman, const QString &_anagrup,
                                const QString &_altgrup, bool _kampanya, bool _yeni, bool _var, bool _resim,
                                std::unique_ptr<TSonucBilgisi> &&bilgi)
{
    return Frame(*this, Member::StokAraGetirNubra)
        .in(kod, _deparman, _anagrup, _altgrup, _kampanya, _yeni, _var, _resim, std::move(bilgi))
        .run()
        .dataPacket();
}

TStream *F::BelgeIndir2(int sirano, std::int64_t &size, QString &adi, std::unique_ptr<TSonucBilgisi> &&bilgi)
{
    return Frame(*this, Member::BelgeIndir2)
        .in(sirano)
        .out(size)
        .out(adi)
        .in(std::move(bilgi))
        .run()
        .stream();
}

TStream *F::KornetsaVer()
{
    return Frame(*this, Member::KornetsaVer).run().stream();
}

TJSONArray *F::ResimVer6(int stokno, std::int64_t &boy)
{
    return Frame(*this, Member::ResimVer6).in(stokno).out(boy).run().jsonArray();
}

TJSONArray *F::CarileriVer()
{
    return Frame(*this, Member::CarileriVer).run().jsonArray();
}

QString F::BuyukResimVer(int stokno, int &boy)
{
    return Frame(*this, Member::BuyukResimVer).in(stokno).out(boy).run().string();
}

int F::KurlariAl(double &usd, double &eur)
{
    return Frame(*this, Member::KurlariAl).out(usd).out(eur).run().integer();
}

int F::BalonGetir2(int carino, int &sepet, int &yenistok, int &kampnayali, int &duyuru, int &Bakiye,
                   int &dosya)
{
    return Frame(*this, Member::BalonGetir2)
        .in(carino)
        .out(sepet)
        .out(yenistok)
        .out(kampnayali)
        .out(duyuru)
        .out(Bakiye)
        .out(dosya)
        .run()
        .integer();
}

int F::MobilStokaraGeri(const QString &kod, std::unique_ptr<TSonucBilgisi> &&bilgi, int neresi, int nekadar,
                        TDBXCallback *geri)
{
    return Frame(*this, Member::MobilStokaraGeri)
        .in(kod, std::move(bilgi), neresi, nekadar, geri)
        .run()
        .integer();
}

TMobilStoklar *F::MobilStokaraAdimli(const QString &kod, std::unique_ptr<TSonucBilgisi> &&bilgi, int neresi,
                                     int nekadar, int ilk, int Adet, bool &kalan, int &toplam)
{
    return Frame(*this, Member::MobilStokaraAdimli)
        .in(kod, std::move(bilgi), neresi, nekadar, ilk, Adet)
        .out(kalan)
        .out(toplam)
        .run()
        .object<TMobilStoklar>();
}
