#pragma once

// Data objects of the module "baglantiu": the login record, the order footer and the order
// status counters. The module name is part of their qualified type names on the wire.

#include "server/data/wireobject.h"

// The login record of the logged-in user. Every server call gets a fresh copy (Kopyala into a
// new record); the shared one is never handed over.
class TSonucBilgisi final : public WireObject
{
public:
    // Takes the guard, so a background task copying the shared record never sees it half
    // written by the customer selection on the main thread.
    void Kopyala(const TSonucBilgisi &source);
    // The account the user acts for, written as one change under the guard.
    void CariSec(qint32 carino, const QString &carikod, const QString &cariAdi);
    const WireClass &wireClass() const override;
    static const WireClass &staticWireClass();

private:
    // One for all records: the writes it orders are rare and short.
    static std::mutex &guard();

    ZI_WIRE_GUARDED_PROPERTY(QString, BILGISAYARID)
    ZI_WIRE_GUARDED_PROPERTY(QString, SaticiMail)
    ZI_WIRE_GUARDED_PROPERTY(qint32, Sirano)
    ZI_WIRE_GUARDED_PROPERTY(QString, CariAdi)
    ZI_WIRE_GUARDED_PROPERTY(QString, SIFRE)
    ZI_WIRE_GUARDED_PROPERTY(qint32, SaticiNo)
    ZI_WIRE_GUARDED_PROPERTY(qint32, CARINO)
    ZI_WIRE_GUARDED_PROPERTY(qint32, AKTIF)
    ZI_WIRE_GUARDED_PROPERTY(QString, Kullanicimail)
    ZI_WIRE_GUARDED_PROPERTY(QString, ADI)
    ZI_WIRE_GUARDED_PROPERTY(QString, SaticiTelefon)
    ZI_WIRE_GUARDED_PROPERTY(QString, carikod)
    ZI_WIRE_GUARDED_PROPERTY(bool, Varmi)
    ZI_WIRE_GUARDED_PROPERTY(QString, SaticiAdi)
    ZI_WIRE_GUARDED_PROPERTY(QString, BilgiSayarAdi)
    ZI_WIRE_GUARDED_PROPERTY(QString, Disip)
    ZI_WIRE_GUARDED_PROPERTY(QString, Icip)
    ZI_WIRE_GUARDED_PROPERTY(QString, BilgisayarKullanici)
    ZI_WIRE_GUARDED_PROPERTY(qint32, MusteriTipi, 1)
    ZI_WIRE_GUARDED_PROPERTY(qint32, Version, 1)
};

// The footer texts of one order.
class TSiparisDipAyrinti final : public WireObject
{
public:
    void Kopyala(const TSiparisDipAyrinti &source);
    const WireClass &wireClass() const override;
    static const WireClass &staticWireClass();

    ZI_WIRE_PROPERTY(QString, SizinMesaj)
    ZI_WIRE_PROPERTY(QString, Durumu)
    ZI_WIRE_PROPERTY(QString, Veren)
    ZI_WIRE_PROPERTY(QString, Kargo)
    ZI_WIRE_PROPERTY(QString, BizimMesaj)
    ZI_WIRE_PROPERTY(QString, TeslimCinsi)
    ZI_WIRE_PROPERTY(QString, KargoCinsi)
    ZI_WIRE_PROPERTY(QString, SaticiNotu)
};

// Six order status counters, shown on the customer selection's buttons.
class TTusSonuclari final : public WireObject
{
public:
    void Kopyala(const TTusSonuclari &source);
    const WireClass &wireClass() const override;
    static const WireClass &staticWireClass();

    ZI_WIRE_PROPERTY(qint32, Alindi)
    ZI_WIRE_PROPERTY(qint32, Onaylandi)
    ZI_WIRE_PROPERTY(qint32, ParcaliHazirlandi)
    ZI_WIRE_PROPERTY(qint32, SevkEdildi)
    ZI_WIRE_PROPERTY(qint32, Hazirlandi)
    ZI_WIRE_PROPERTY(qint32, Goruldu)
};
