// What the customer selection asks of the server and does with a chosen account.
#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "platform/protocol/rpcerror.h"
#include "server/conversation/konusma.h"
#include "server/data/baglantiu.h"
#include "server/shared/arkaplan.h"
#include "server/shared/bitir.h"
#include "server/shared/veri.h"
#include "ui/balances/bakiyesiparisler.h"
#include "ui/common/mesaj.h"
#include "ui/customers/aramametni.h"
#include "ui/customers/raporindir.h"
#include "ui/customers/seccari.h"
#include "ui/customers/tarihsec.h"

#include <QAction>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

namespace zi::ui {

bool Tseccari::konus(const std::function<void(TServerMethods1Client &)> &is)
{
    try {
        return Konus(*bag, BaglantiUyarisi::SonMesajla, is);
    } catch (...) {
        BeklenmeyenHataBildir(std::current_exception());
        return false;
    }
}

void Tseccari::SepetSayisiYaz()
{
    std::unique_ptr<TSonucBilgisi> kopya = Kopya(*bilgim);
    int n = 0;
    if (!konus([&](TServerMethods1Client &c) { n = c.SepetSayisi(std::move(kopya)); }))
        return;
    sepettus->setText(n < 1 ? QString() : QString::number(n));
}

void Tseccari::TusSonuclari()
{
    std::unique_ptr<TSonucBilgisi> kopya = Kopya(*bilgim);
    std::optional<TTusSonuclari> sayaclar;
    if (!konus([&](TServerMethods1Client &c) {
            if (const TTusSonuclari *gelen = c.TusSonuclariVer(std::move(kopya))) {
                sayaclar.emplace();
                sayaclar->Kopyala(*gelen);
            }
        }))
        return;
    if (!sayaclar)
        return;
    const std::pair<QPushButton *, qint32> yazilar[] = {
        {alinditus, sayaclar->Alindi()},         {onaylanditus, sayaclar->Onaylandi()},
        {goruldutus, sayaclar->Goruldu()},       {parcalihazirlandi, sayaclar->ParcaliHazirlandi()},
        {hazirlanditus, sayaclar->Hazirlandi()}, {sevktus, sayaclar->SevkEdildi()},
    };
    for (const auto &[dugme, sayi] : yazilar)
        dugme->setText(QString::number(sayi));
}

void Tseccari::listele(const ListeCagrisi &cagri)
{
    std::unique_ptr<TSonucBilgisi> kopya = Kopya(*bilgim);
    std::optional<zi::dataset::Table> tablo;
    if (!konus([&](TServerMethods1Client &c) {
            const zi::rpc::Reader *okuyucu = cagri(c, std::move(kopya));
            if (!okuyucu)
                throw zi::rpc::Error(zi::rpc::Error::Kind::Protocol,
                                     QStringLiteral("Sunucu cari listesini göndermedi."));
            tablo = okuyucu->table().clone();
        }))
        return;
    cxGrid1->beginUpdate();
    CARILER->setData(std::move(*tablo));
    FloatAlanlariBicimle(*CARILER);
    cxGrid1->endUpdate();
    cxGrid1->bestFit();
    if (!CARILER->isEmpty())
        cxGrid1->focusRow(0);
    KartGoster();
}

void Tseccari::CariListele()
{
    const QString metin = AramaMetni(Edit1->text());
    listele([&metin](TServerMethods1Client &c, std::unique_ptr<TSonucBilgisi> kopya) {
        return c.CariAra(std::move(kopya), metin);
    });
    aramaKutusunaDon();
}

void Tseccari::TumCarileriListele()
{
    Edit1->clear();
    CariListele();
}

void Tseccari::DurumListele(int kod)
{
    listele([kod](TServerMethods1Client &c, std::unique_ptr<TSonucBilgisi> kopya) {
        return c.CariSepetVer(std::move(kopya), kod);
    });
    if (kod == 1)
        aramaKutusunaDon();
}

int Tseccari::odakCarino() const
{
    return alanDegeri("CARINO").toInt();
}

void Tseccari::CariSec()
{
    if (cxGrid1->focusedRow() < 0)
        return;
    const int n = odakCarino();
    if (n <= 0)
        return;
    // One change under the record's guard: background work copying it meanwhile sees the old account or
    // the new one, never a mix.
    bilgim->CariSec(n, alan("CARIKOD"), alan("CARIADI"));
    accept();
}

void Tseccari::Vazgec()
{
    ProgramiBitir(0);
}

void Tseccari::BakiyeleriniGoster()
{
    if (cxGrid1->focusedRow() < 0)
        return;
    // The balances of the listed account, not the one the user acts for: the shared record stays as it is.
    auto kopya = std::make_unique<TSonucBilgisi>();
    kopya->Kopyala(*bilgim);
    kopya->setCARINO(odakCarino());
    auto pencere = std::make_unique<Tbakiyesiparisler>(this, Baglam{.bag = bag, .bilgi = kopya.get()});
    pencere->setWindowState(pencere->windowState() | Qt::WindowMaximized);
    if (bilgim->MusteriTipi() == 2) {
        pencere->cxGrid2->setColumnVisible(u"ILKFIYAT", true);
        pencere->cxGrid2->setColumnOffered(u"ILKFIYAT", true);
        pencere->F1->setVisible(true);
    }
    for (const QStringView alan : {u"ELDEKI", u"ALINANSIPARIS", u"VERILENSIPARIS"}) {
        pencere->cxGrid2->setColumnVisible(alan, true);
        pencere->cxGrid2->setColumnOffered(alan, true);
    }
    pencere->BakiyeAlalim();
    pencere->Goster();
    ModalGoster(*pencere);
    pencere.reset();
}

bool Tseccari::tarihSor(bool ikiTarih, double &tarih1, double &tarih2)
{
    Ttarihsec secim(this);
    if (!ikiTarih)
        secim.TekTarih();
    if (ModalGoster(secim) != QDialog::Accepted)
        return false;
    tarih1 = Ttarihsec::GunSayisi(secim.DateTimePicker1->date());
    tarih2 = ikiTarih ? Ttarihsec::GunSayisi(secim.DateTimePicker2->date()) : tarih1;
    return true;
}

void Tseccari::raporAl(int raporno, int carino, const QString &saticiadi, bool ikiTarih)
{
    RaporIstegi istek{raporno, carino, saticiadi, 0, 0};
    if (!tarihSor(ikiTarih, istek.tarih1, istek.tarih2))
        return;
    RaporGoster(*bag, *bilgim, istek);
}

void Tseccari::CariOzetiGoster()
{
    if (cxGrid1->focusedRow() < 0 || odakCarino() <= 0)
        return;
    raporAl(6, odakCarino(), alan("SATICISI"), false);
}

void Tseccari::CariAlisSatisTablosu()
{
    if (cxGrid1->focusedRow() < 0 || odakCarino() <= 0)
        return;
    raporAl(7, odakCarino(), alan("SATICISI"), true);
}

void Tseccari::CariTopluAlacakVadeleri()
{
    // A manager asks for every account, a sales representative for his own.
    raporAl(6, 0, bilgim->MusteriTipi() == 2 ? QStringLiteral(".") : bilgim->ADI(), false);
}

} // namespace zi::ui
