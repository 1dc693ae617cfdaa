// The field tables list every field in declaration order: that order is the order of the
// members of the JSON "fields" object.

#include "server/data/baglantiu.h"

using wire_detail::field;

const WireClass &TSonucBilgisi::staticWireClass()
{
    static const WireField fields[] = {
        field<&TSonucBilgisi::FBILGISAYARID>("FBILGISAYARID"),
        field<&TSonucBilgisi::FSaticiMail>("FSaticiMail"),
        field<&TSonucBilgisi::FSirano>("FSirano"),
        field<&TSonucBilgisi::FCariAdi>("FCariAdi"),
        field<&TSonucBilgisi::FSIFRE>("FSIFRE"),
        field<&TSonucBilgisi::FSaticiNo>("FSaticiNo"),
        field<&TSonucBilgisi::FCARINO>("FCARINO"),
        field<&TSonucBilgisi::FAKTIF>("FAKTIF"),
        field<&TSonucBilgisi::FKullanicimail>("FKullanicimail"),
        field<&TSonucBilgisi::FADI>("FADI"),
        field<&TSonucBilgisi::FSaticiTelefon>("FSaticiTelefon"),
        field<&TSonucBilgisi::Fcarikod>("Fcarikod"),
        field<&TSonucBilgisi::FVarmi>("FVarmi"),
        field<&TSonucBilgisi::FSaticiAdi>("FSaticiAdi"),
        field<&TSonucBilgisi::FBilgiSayarAdi>("FBilgiSayarAdi"),
        field<&TSonucBilgisi::FDisip>("FDisip"),
        field<&TSonucBilgisi::FIcip>("FIcip"),
        field<&TSonucBilgisi::FBilgisayarKullanici>("FBilgisayarKullanici"),
        field<&TSonucBilgisi::FMusteriTipi>("FMusteriTipi"),
        field<&TSonucBilgisi::FVersion>("FVersion"),
    };
    static const WireClass cls{
        "baglantiu.TSonucBilgisi", "TSonucBilgisi",
        []() -> std::unique_ptr<WireObject> { return std::make_unique<TSonucBilgisi>(); }, fields};
    return cls;
}

const WireClass &TSonucBilgisi::wireClass() const
{
    return staticWireClass();
}

std::mutex &TSonucBilgisi::guard()
{
    static std::mutex mutex;
    return mutex;
}

void TSonucBilgisi::Kopyala(const TSonucBilgisi &source)
{
    if (&source == this)
        return;
    const std::lock_guard<std::mutex> lock(guard());
    *this = source;
}

void TSonucBilgisi::CariSec(qint32 carino, const QString &carikod, const QString &cariAdi)
{
    const std::lock_guard<std::mutex> lock(guard());
    FCARINO = carino;
    Fcarikod = carikod;
    FCariAdi = cariAdi;
}

const WireClass &TSiparisDipAyrinti::staticWireClass()
{
    static const WireField fields[] = {
        field<&TSiparisDipAyrinti::FSizinMesaj>("FSizinMesaj"),
        field<&TSiparisDipAyrinti::FDurumu>("FDurumu"),
        field<&TSiparisDipAyrinti::FVeren>("FVeren"),
        field<&TSiparisDipAyrinti::FKargo>("FKargo"),
        field<&TSiparisDipAyrinti::FBizimMesaj>("FBizimMesaj"),
        field<&TSiparisDipAyrinti::FTeslimCinsi>("FTeslimCinsi"),
        field<&TSiparisDipAyrinti::FKargoCinsi>("FKargoCinsi"),
        field<&TSiparisDipAyrinti::FSaticiNotu>("FSaticiNotu"),
    };
    static const WireClass cls{
        "baglantiu.TSiparisDipAyrinti", "TSiparisDipAyrinti",
        []() -> std::unique_ptr<WireObject> { return std::make_unique<TSiparisDipAyrinti>(); }, fields};
    return cls;
}

const WireClass &TSiparisDipAyrinti::wireClass() const
{
    return staticWireClass();
}

void TSiparisDipAyrinti::Kopyala(const TSiparisDipAyrinti &source)
{
    *this = source;
}

const WireClass &TTusSonuclari::staticWireClass()
{
    static const WireField fields[] = {
        field<&TTusSonuclari::FAlindi>("FAlindi"),
        field<&TTusSonuclari::FOnaylandi>("FOnaylandi"),
        field<&TTusSonuclari::FParcaliHazirlandi>("FParcaliHazirlandi"),
        field<&TTusSonuclari::FSevkEdildi>("FSevkEdildi"),
        field<&TTusSonuclari::FHazirlandi>("FHazirlandi"),
        field<&TTusSonuclari::FGoruldu>("FGoruldu"),
    };
    static const WireClass cls{
        "baglantiu.TTusSonuclari", "TTusSonuclari",
        []() -> std::unique_ptr<WireObject> { return std::make_unique<TTusSonuclari>(); }, fields};
    return cls;
}

const WireClass &TTusSonuclari::wireClass() const
{
    return staticWireClass();
}

void TTusSonuclari::Kopyala(const TTusSonuclari &source)
{
    *this = source;
}
