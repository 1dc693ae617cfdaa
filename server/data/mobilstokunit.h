#pragma once

// Data objects of the module "mobilstokunit": the customer card, the announcement screens and
// the stock and basket objects of the server interface. The module name is part of their
// qualified type names on the wire.

#include "server/data/wireobject.h"

#include <QByteArray>
#include <QString>

// The card of a customer account.
class TMobilCariBilgisi final : public WireObject
{
public:
    void Kopyala(const TMobilCariBilgisi &source);
    const WireClass &wireClass() const override;
    static const WireClass &staticWireClass();

    ZI_WIRE_PROPERTY(QString, BILGISAYARID)
    ZI_WIRE_PROPERTY(QString, SEHIR)
    ZI_WIRE_PROPERTY(QString, FAX1)
    ZI_WIRE_PROPERTY(QString, SATICIMAIL)
    ZI_WIRE_PROPERTY(QString, SATICIADI)
    ZI_WIRE_PROPERTY(QString, CARIADI)
    ZI_WIRE_PROPERTY(QString, EMAIL)
    ZI_WIRE_PROPERTY(QString, VERGIDAIRESI)
    ZI_WIRE_PROPERTY(QString, YETKILI)
    ZI_WIRE_PROPERTY(QString, AltGrup)
    ZI_WIRE_PROPERTY(QString, TEL2)
    ZI_WIRE_PROPERTY(QString, SIFRE)
    ZI_WIRE_PROPERTY(QString, GSM)
    ZI_WIRE_PROPERTY(QString, TEL1)
    ZI_WIRE_PROPERTY(QString, ADRES2)
    ZI_WIRE_PROPERTY(double, TLBORC)
    ZI_WIRE_PROPERTY(double, TLALACAK)
    ZI_WIRE_PROPERTY(QString, ADRES1)
    ZI_WIRE_PROPERTY(QString, ULKE)
    ZI_WIRE_PROPERTY(QString, AnaGrup)
    ZI_WIRE_PROPERTY(qint32, CARINO)
    ZI_WIRE_PROPERTY(double, TLBAKIYE)
    ZI_WIRE_PROPERTY(QString, VERGINO)
    ZI_WIRE_PROPERTY(QString, MAIL)
    ZI_WIRE_PROPERTY(QString, OzelKod)
    ZI_WIRE_PROPERTY(QString, KULLANICIADI)
    ZI_WIRE_PROPERTY(QString, SATICITELEFON)
    ZI_WIRE_PROPERTY(QString, CARIKOD)
    ZI_WIRE_PROPERTY(QString, FAX2)
    ZI_WIRE_PROPERTY(QString, ILCE)
};

// An announcement screen: a numbered picture (hexadecimal text, see HexResimOku) with a title
// and the search action of a click on it. HexResimOku(ResimText()) gives the picture's bytes
// without spelling a received picture out as text first.
class TAcilisEkran final : public WireObject
{
public:
    const WireClass &wireClass() const override;
    static const WireClass &staticWireClass();

    ZI_WIRE_PROPERTY(qint32, SiraNo)
    ZI_WIRE_TEXT_PROPERTY(Resim)
    ZI_WIRE_PROPERTY(QString, Baslik)
    ZI_WIRE_PROPERTY(QString, Arama)
};

// The announcement screens, in order. It owns its screens (shared only with other places of
// the same received value that name the same screen).
class TAcilisEkranlariki final : public WireObject
{
public:
    const WireClass &wireClass() const override;
    static const WireClass &staticWireClass();

    ZI_WIRE_PROPERTY(WireArray<TAcilisEkran>, Ekranlar)
};

// A stock item. Kopyala leaves PKod and DpKod as they are.
class TMobilStok final : public WireObject
{
public:
    void Kopyala(const TMobilStok &source);
    const WireClass &wireClass() const override;
    static const WireClass &staticWireClass();

    ZI_WIRE_PROPERTY(qint32, StokNo)
    ZI_WIRE_PROPERTY(qint32, ResimVar)
    ZI_WIRE_TEXT_PROPERTY(Resim)
    ZI_WIRE_PROPERTY(qint32, Yeni)
    ZI_WIRE_PROPERTY(QString, Departman)
    ZI_WIRE_PROPERTY(double, VerilenSiparis)
    ZI_WIRE_PROPERTY(QString, AltGrup)
    ZI_WIRE_PROPERTY(qint32, Durum)
    ZI_WIRE_PROPERTY(QString, Renk)
    ZI_WIRE_PROPERTY(QString, Birim, QStringLiteral("ADET"))
    ZI_WIRE_PROPERTY(double, KDV, 20.0)
    ZI_WIRE_PROPERTY(double, AlinanSiparis)
    ZI_WIRE_PROPERTY(double, Isk2)
    ZI_WIRE_PROPERTY(QString, AnaGrup)
    ZI_WIRE_PROPERTY(QString, Kod)
    ZI_WIRE_PROPERTY(double, Isk3)
    ZI_WIRE_PROPERTY(double, ListeFiyati)
    ZI_WIRE_PROPERTY(QString, Beden)
    ZI_WIRE_PROPERTY(double, NetFiyat)
    ZI_WIRE_PROPERTY(double, Isk1)
    ZI_WIRE_PROPERTY(double, KDVliFiyat)
    ZI_WIRE_PROPERTY(double, Isk4)
    ZI_WIRE_PROPERTY(QString, OzelKod)
    ZI_WIRE_PROPERTY(qint32, Kampnayali)
    ZI_WIRE_PROPERTY(QString, Barkod)
    ZI_WIRE_PROPERTY(double, IndirimOran)
    ZI_WIRE_PROPERTY(double, Kalan)
    ZI_WIRE_PROPERTY(QString, UreticiKod)
    ZI_WIRE_PROPERTY(double, KampanyaliFiyat)
    ZI_WIRE_PROPERTY(QString, OemNo)
    ZI_WIRE_PROPERTY(qint32, BarkodNo)
    ZI_WIRE_PROPERTY(QString, PKod)
    ZI_WIRE_PROPERTY(QString, DpKod)
    ZI_WIRE_PROPERTY(QString, Adi)
    ZI_WIRE_PROPERTY(double, Fiyat)
};

// A basket line.
class TMobilSepet final : public WireObject
{
public:
    void Kopyala(const TMobilSepet &source);
    const WireClass &wireClass() const override;
    static const WireClass &staticWireClass();

    ZI_WIRE_PROPERTY(qint32, KARGOID)
    ZI_WIRE_PROPERTY(qint32, StokNo)
    ZI_WIRE_PROPERTY(TDate, TARIH)
    ZI_WIRE_PROPERTY(qint32, SIRANO)
    ZI_WIRE_PROPERTY(QString, CARIADI)
    ZI_WIRE_PROPERTY(TDate, VERILISTARIHI)
    ZI_WIRE_PROPERTY(qint32, Durum)
    ZI_WIRE_PROPERTY(double, MIKTAR)
    ZI_WIRE_PROPERTY(qint32, VERENIDNO)
    ZI_WIRE_PROPERTY(double, NETTUTAR)
    ZI_WIRE_PROPERTY(double, KDVLITUTAR)
    ZI_WIRE_PROPERTY(double, KDV)
    ZI_WIRE_PROPERTY(qint32, AKTAR)
    ZI_WIRE_PROPERTY(QString, SAAT)
    ZI_WIRE_PROPERTY(double, VERGITUTARI)
    ZI_WIRE_PROPERTY(QString, PKod)
    ZI_WIRE_PROPERTY(QString, MODEL)
    ZI_WIRE_PROPERTY(double, INDIRIMTUTAR)
    ZI_WIRE_PROPERTY(qint32, STOK_STOKNO)
    ZI_WIRE_PROPERTY(double, BIRIMFIYAT)
    ZI_WIRE_PROPERTY(qint32, SEC)
    ZI_WIRE_PROPERTY(QString, OEM2)
    ZI_WIRE_PROPERTY(QString, OEM3)
    ZI_WIRE_PROPERTY(QString, AnaGrup)
    ZI_WIRE_PROPERTY(QString, MARKA)
    ZI_WIRE_PROPERTY(QString, VEREN)
    ZI_WIRE_PROPERTY(QString, STOKADI)
    ZI_WIRE_PROPERTY(QString, OEM1)
    ZI_WIRE_PROPERTY(qint32, CARINO)
    ZI_WIRE_PROPERTY(qint32, VERENSIRANO)
    ZI_WIRE_PROPERTY(qint32, ACIKLAMA)
    ZI_WIRE_PROPERTY(double, INDIRIMORANI2)
    ZI_WIRE_PROPERTY(QString, OEM4)
    ZI_WIRE_PROPERTY(QString, KUR)
    ZI_WIRE_PROPERTY(double, INDIRIMORANI3)
    ZI_WIRE_PROPERTY(qint32, SIPARISNO)
    ZI_WIRE_PROPERTY(double, IDNO)
    ZI_WIRE_PROPERTY(QString, OzelKod)
    ZI_WIRE_PROPERTY(QString, DpKod)
    ZI_WIRE_PROPERTY(double, KURTL)
    ZI_WIRE_PROPERTY(double, INDIRIMORANI1)
    ZI_WIRE_PROPERTY(QString, DIGERADI)
    ZI_WIRE_PROPERTY(QString, Barkod)
    ZI_WIRE_PROPERTY(double, TUTAR)
    ZI_WIRE_PROPERTY(QString, URETICIKODU)
    ZI_WIRE_PROPERTY(double, Kalan)
    ZI_WIRE_PROPERTY(QString, FINISHKOD)
    ZI_WIRE_PROPERTY(QString, CARIKOD)
    ZI_WIRE_PROPERTY(double, NETBIRIMFIYAT)
    ZI_WIRE_PROPERTY(QString, OemNo)
    ZI_WIRE_PROPERTY(qint32, TESLIMID)
    ZI_WIRE_PROPERTY(qint32, ResimVar)
    ZI_WIRE_TEXT_PROPERTY(Resim)
};

// Lists of the server interface; on the wire their one field is FItems, the array of elements.
class TMobilStoklar final : public WireObject
{
public:
    const WireClass &wireClass() const override;
    static const WireClass &staticWireClass();

    ZI_WIRE_PROPERTY(WireArray<TMobilStok>, Items)
};

class TMobilSepetler final : public WireObject
{
public:
    const WireClass &wireClass() const override;
    static const WireClass &staticWireClass();

    ZI_WIRE_PROPERTY(WireArray<TMobilSepet>, Items)
};

class TAcilisEkranlar final : public WireObject
{
public:
    const WireClass &wireClass() const override;
    static const WireClass &staticWireClass();

    ZI_WIRE_PROPERTY(WireArray<TAcilisEkran>, Items)
};

// The bytes of a picture sent as hexadecimal text: two digits per byte, high nibble first,
// either letter case; a last single digit is one byte of that value. Throws WireError with
// the platform's integer conversion text when a character is not a hexadecimal digit.
QByteArray HexResimOku(QStringView text);
// The same for a stored picture text (ResimText()); a picture held as its bytes is not spelled
// out again.
QByteArray HexResimOku(const WireText &text);
