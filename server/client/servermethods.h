#pragma once

// TServerMethods1Client: the typed client of the order server. One member per
// server method; each writes its inputs into a command, runs it and returns
// the outs and the result.
//
// A client lives for one conversation on an open connection. It prepares a
// member's command at that member's first call and keeps it until the client
// goes. Ownership, as callers rely on it:
// - object arguments are consumed: the client frees them during the call
//   (callers pass a fresh copy, e.g. Kopyala into a new TSonucBilgisi). If the
//   marshalling itself fails, the argument stays with the caller;
// - readers, streams, JSON arrays and data objects it returns stay the
//   client's: valid until the same member is called again, the client is
//   freed or the connection is closed. Copy what you keep;
// - data packets, strings and plain values are the caller's.
// Every failure (no connection, lost connection, server error, bad answer,
// a result of the wrong class) is thrown as zi::rpc::Error with a text the
// caller can show.

#include "platform/transport/connection.h"
#include "server/client/methodlist.h"
#include "server/data/baglantiu.h"
#include "server/data/mobilstokunit.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>

using TDBXConnection = zi::rpc::Session;
using TDBXReader = zi::rpc::Reader;
using TDBXCallback = zi::rpc::Callback;
using TStream = zi::rpc::ByteStream;
using TJSONArray = zi::rpc::JsonArray;
using OleVariant = zi::dataset::Table;

// The framework's base of typed clients: the connection a client runs on and
// whether it owns what it sends and returns (always so here).
class TDSAdminClient
{
public:
    virtual ~TDSAdminClient();
    TDSAdminClient(const TDSAdminClient &) = delete;
    TDSAdminClient &operator=(const TDSAdminClient &) = delete;

protected:
    // Throws "Connection cannot be nil.  Make sure the connection has been
    // opened." for a null connection.
    explicit TDSAdminClient(std::shared_ptr<TDBXConnection> ADBXConnection);

    std::shared_ptr<TDBXConnection> FDBXConnection;
    const bool FInstanceOwner = true;
};

class TServerMethods1Client final : public TDSAdminClient
{
public:
    // ADBXConnection: the session of an opened connection (Connection::session()).
    explicit TServerMethods1Client(std::shared_ptr<TDBXConnection> ADBXConnection);
    // The same on an opened connection component.
    explicit TServerMethods1Client(zi::rpc::Connection &connection);
    ~TServerMethods1Client() override;

    // For tests: the command slot of a member, null until its first call.
    const zi::rpc::Command *command(zi::methods::Member member) const
    {
        return m_commands[size_t(member)].get();
    }

    // Login
    TSonucBilgisi *BuyukGetir(const QString &idsi);

    // Stock and item lists
    OleVariant StokAraGetir(const QString &kod, std::unique_ptr<TSonucBilgisi> &&bilgi);
    OleVariant YenilerVer2(int carino);
    OleVariant KampanyaliVer2(int cario, int satici);
    OleVariant StokHareketVer(int carino, int stokno);

    // Basket
    OleVariant SepetVer2(int carino);
    int SepetEkle2(std::unique_ptr<TSonucBilgisi> &&bilgim, int carino, int stokno, const QString &barkod,
                   const QString &stokadi, double miktar, double kdv, double fiyat, double ind1, int verenid,
                   int k, double ind2, double ind3, double ind4);
    int SepetGuncelle2(std::unique_ptr<TSonucBilgisi> &&bilgim, int carino, int stokno, const QString &barkod,
                       const QString &stokadi, double miktar, double kdv, double fiyat, double ind1,
                       int verenid, int _sepetsirano, double ind2, double ind3, double ind4);
    int SepetSatirSil(std::unique_ptr<TSonucBilgisi> &&bilgi, int satirno, const QString &aciklamam);
    int SepetHepsiniSil(std::unique_ptr<TSonucBilgisi> &&bilgi);
    void SepetSecimGuncelle(int sirano, int secim);
    QString CariVadeGunGecmismiBul(int carino);

    // Orders
    TDBXReader *TeslimVer();
    TDBXReader *KargoVer();
    TDBXReader *KargolarVer(int gn);
    bool SiparisKaydet(std::unique_ptr<TSonucBilgisi> &&BB, int _carino, int _teslim, int _kargo,
                       const QString &_aciklama, int _verenid, int _kargoyeni);
    TDBXReader *OncekiSiparisler(int carino);
    TDBXReader *SiparisAyrintisi2(int carino, int idnosu);
    TSiparisDipAyrinti *SiparisAytintisiDip(int carino, int siranosu);
    TDBXReader *TumSiparislerVer(int carino, int stokno);

    // Open order balances
    TDBXReader *BakiyelerVer2(int carino);
    int BakiyeDuzenle(std::unique_ptr<TSonucBilgisi> &&k, int stokno, int sepetsirano, int siparissirano,
                      double Adet, double Bakiye, const QString &barkod);
    int BakiyeDegistir(std::unique_ptr<TSonucBilgisi> &&k, int stokno, int sepetsirano, int siparissirano,
                       double Adet, double Bakiye, const QString &barkod);
    int BakiyeFiyatDegistir(std::unique_ptr<TSonucBilgisi> &&k, int stokno, int sepetsirano,
                            int siparissirano, double Adet, double Bakiye, const QString &barkod,
                            double fiyat, double ind);

    // Account statement and documents
    TDBXReader *CariEkstreVer(int carino);
    TDBXReader *FaturaGetir(int carino, int idnosu);
    TDBXReader *FaturaAltGetir(int idnosu);
    TDBXReader *Tahsilat(int idnosu);
    int SanalposSiranoVer(int idnosu);
    TStream *SAnalPosPdfVer(int sirano, std::int64_t &boy);

    // Customer account selection
    TDBXReader *CariAra(std::unique_ptr<TSonucBilgisi> &&bil, const QString &aranan);
    TDBXReader *CariSepetVer(std::unique_ptr<TSonucBilgisi> &&bil, int n);
    int SepetSayisi(std::unique_ptr<TSonucBilgisi> &&bil);
    TTusSonuclari *TusSonuclariVer(std::unique_ptr<TSonucBilgisi> &&bil);
    TStream *RaporGetir(int raporno, int bolum, int idno, int carino, const QString &saticiadi, double tarih1,
                        double tarih2, std::int64_t &size);

    // Reports
    TDBXReader *RaporAlinanSiparisler(std::unique_ptr<TSonucBilgisi> &&bilgi, double tarih1, double tarih2);
    TDBXReader *RaporEnCokSatilanStoklar(std::unique_ptr<TSonucBilgisi> &&bilgi, double tarih1,
                                         double tarih2);

    // Badges, ticker, banners and announcements
    TDBXReader *BalonGetir(std::unique_ptr<TSonucBilgisi> &&bil);
    QString KayanYaziGetir();
    TStream *BannerResimVer(std::int64_t &size);
    TStream *BannerResimVer2(std::int64_t &size);
    TStream *BannerResimVer3(std::int64_t &size);
    int AcilisReklamAdet();
    TAcilisEkran *AcilisREklamVer(int sira);
    TAcilisEkranlariki *AcilisEkranlarVer2();

    // Requests to the seller
    TMobilCariBilgisi *MobilCariBilgisiGetir(int sirano, const QString &_idsi);
    int MailGonserCari(const QString &idsi, const QString &baslik, const QString &firmaadi,
                       const QString &adres1, const QString &adres2, const QString &ilce,
                       const QString &sehir, const QString &telefon, const QString &fax, const QString &vd,
                       const QString &vn, const QString &yetkili, const QString &kullaniciadi,
                       const QString &sifre, const QString &mail, const QString &kargoambar);
    int MailGonserCariNormal(const QString &idsi, const QString &baslik, const QString &firmaadi,
                             const QString &adres1, const QString &adres2, const QString &ilce,
                             const QString &sehir, const QString &telefon, const QString &fax,
                             const QString &vd, const QString &vn, const QString &yetkili,
                             const QString &kullaniciadi, const QString &sifre, const QString &mail,
                             const QString &kargoambar, const QString &konu);

    // Members that no screen calls
    void DSServerModuleCreate(std::unique_ptr<WireObject> &&Sender);
    void CikisGonder(std::unique_ptr<TSonucBilgisi> &&bilgi);
    OleVariant StokAraGetirNubra(const QString &kod, const QString &_deparman, const QString &_anagrup,
                                 const QString &_altgrup, bool _kampanya, bool _yeni, bool _var, bool _resim,
                                 std::unique_ptr<TSonucBilgisi> &&bilgi);
    TStream *BelgeIndir2(int sirano, std::int64_t &size, QString &adi,
                         std::unique_ptr<TSonucBilgisi> &&bilgi);
    TStream *KornetsaVer();
    TJSONArray *ResimVer6(int stokno, std::int64_t &boy);
    TJSONArray *CarileriVer();
    QString BuyukResimVer(int stokno, int &boy);
    int KurlariAl(double &usd, double &eur);
    int BalonGetir2(int carino, int &sepet, int &yenistok, int &kampnayali, int &duyuru, int &Bakiye,
                    int &dosya);
    int MobilStokaraGeri(const QString &kod, std::unique_ptr<TSonucBilgisi> &&bilgi, int neresi, int nekadar,
                         TDBXCallback *geri);
    TMobilStoklar *MobilStokaraAdimli(const QString &kod, std::unique_ptr<TSonucBilgisi> &&bilgi, int neresi,
                                      int nekadar, int ilk, int Adet, bool &kalan, int &toplam);

private:
    class Frame;
    zi::rpc::Command &commandFor(zi::methods::Member member);

    // One command slot per server method, in declaration order.
    std::array<std::unique_ptr<zi::rpc::Command>, zi::methods::kMemberCount> m_commands;
};
