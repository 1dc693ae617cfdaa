#pragma once

// The server's method list in declaration order (the order of the client's
// command slots) and the signatures of the members this client offers.

#include "platform/transport/command.h"

#include <QString>
#include <vector>

namespace zi::methods {

// clang-format off
#define ZI_PROXIM_MEMBERS(X)                                                                         \
    X(DSServerModuleCreate) X(EchoString) X(ReverseString) X(StokAra) X(SepetVer) X(SepetVer2)       \
    X(SepetVerGarno) X(OncekiSiparisler) X(OncekiSiparisler2) X(CariEkstreVer) X(CariEkstreVer2)     \
    X(CariEkstreVer2Baslik) X(YenilerVer) X(FimraYenilerVer) X(YenilerVerMobile) X(KampanyaliVer)    \
    X(KampanyaliVer2) X(KampanyaliVer2Garno) X(FimraKampanyaliVer) X(KampanyaliVermMobil)            \
    X(DuyuruVer) X(DuyuruVer2) X(BakiyelerVer) X(BakiyelerVer2) X(BuyukGetir) X(ResimVer5)           \
    X(SAnalPosPdfVer) X(ResimVer6) X(StokAraDostel) X(StokAraGetir) X(StokAraGetirKelmo)             \
    X(StokAraGetirTavik) X(StokAraGetirPendrosa) X(StokAraGetirGarno) X(StokAraGetirDulma)           \
    X(StokAraGetirTolvek) X(StokAraGetirZimbo) X(StokAraRasvelo2) X(YenilerVer2) X(YenilerVer2Garno) \
    X(Gudrim) X(StokAraFimra) X(StokAraRasvelo) X(TeslimVer) X(KargoVer) X(KargolarVer) X(SepetEkle) \
    X(SepetEkle2) X(SepetGuncelle) X(SepetGuncelle2) X(SepetHepsiniSil) X(CikisGonder)               \
    X(SepetSatirSil) X(SiparisKaydet) X(Oncekiler) X(SiparisAyrintisi) X(SiparisAyrintisi2)          \
    X(FaturaGetir) X(FaturaAltGetir) X(Tahsilat) X(SanalposSiranoVer) X(BakiyeDuzenle)               \
    X(BakiyeDegistir) X(BakiyeFiyatDegistir) X(SiparisAytintisiDip) X(CariAra) X(SepetSayisi)        \
    X(TusSonuclariVer) X(CariSepetVer) X(DosyaIndir) X(BelgeIndir) X(BelgeIndir2) X(KayanYaziGetir)  \
    X(BannerResimVer) X(BannerResimVer2) X(BannerResimVer3) X(RaporGetir) X(KurlariAl) X(BalonGetir) \
    X(TumSiparislerVer) X(SepetSecimGuncelle) X(MobilStokara) X(MobilStokNoAra) X(SepetMobilVer)     \
    X(MailGonserCari) X(MailGonserCariNormal) X(MobilCariBilgisiGetir) X(AcilisReklamAdet)           \
    X(AcilisREklamVer) X(AcilisEkranlarVer) X(AcilisEkranlarVer2) X(MobilStokaraGeri)                \
    X(MobilStokaraAdimli) X(DepartmanlariGetir) X(FimradeAra) X(DosyaListesi) X(DosyaListesi2)       \
    X(AcilisEkranlariVerData) X(BuyukResimVer) X(HttpResimVer) X(KucukResimVer) X(SifremiUnuttum)    \
    X(BalonGetir2) X(MobilSiparisKaydet) X(RaporAlinanSiparisler) X(RaporEnCokSatilanStoklar)        \
    X(CariDurumVer) X(AramaGonderAl) X(CarileriVer) X(KornetsaVer) X(SiparisAlinirmi)                \
    X(CariVadeGunGecmismiBul) X(DepartmanlariVer) X(AnaGrupVer) X(AltGrupVer) X(StokAraGetirNubra)   \
    X(FesliStokAraGetir) X(EkfiyatIndirimVer) X(SiparisKaydetTolvek) X(StokHareketVer)
// clang-format on

#define ZI_PROXIM_ENUM(name) name,
enum class Member : int { ZI_PROXIM_MEMBERS(ZI_PROXIM_ENUM) Count };
#undef ZI_PROXIM_ENUM

inline constexpr int kMemberCount = int(Member::Count);

// The member's name as the server spells it.
const char *memberName(Member member);
// Its parameters in declaration order, the result last. Throws for a member
// whose shape this client does not know (it does not offer those members).
const std::vector<zi::rpc::ParameterInfo> &memberParameters(Member member);
bool hasSignature(Member member);

} // namespace zi::methods
