// What the customer selection asks of the server and does with a chosen account.
#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "platform/protocol/rpcerror.h"
#include "server/conversation/konusma.h"
#include "server/data/baglantiu.h"
#include "server/shared/bitir.h"
#include "server/shared/veri.h"
#include "ui/balances/bakiyesiparisler.h"
#include "ui/common/mesaj.h"
#include "ui/common/musteritipi.h"
#include "ui/customers/aramametni.h"
#include "ui/customers/raporindir.h"
#include "ui/customers/seccari.h"
#include "ui/customers/tarihsec.h"

#include <QAction>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <optional>

namespace zi::ui {

// Every conversation of the window: the main connection opened once, without tries; a failure in the
// opening or in a call is told by its error's text, and the window keeps what it showed.

void Tseccari::SepetSayisiYaz()
{
    std::unique_ptr<TSonucBilgisi> kopya = Kopya(*bilgim);
    int n = 0;
    if (!Konus(*bag, Acilis::TekSefer, [&](TServerMethods1Client &c) {
             n = c.SepetSayisi(std::move(kopya));
         }).Bildir(Bildirim::HataMetniyle))
        return;
    sepettus->setText(n < 1 ? QString() : QString::number(n));
}

void Tseccari::TusSonuclari()
{
    std::unique_ptr<TSonucBilgisi> kopya = Kopya(*bilgim);
    std::optional<TTusSonuclari> sayaclar;
    if (!Konus(*bag, Acilis::TekSefer, [&](TServerMethods1Client &c) {
             if (const TTusSonuclari *gelen = c.TusSonuclariVer(std::move(kopya))) {
                 sayaclar.emplace();
                 sayaclar->Kopyala(*gelen);
             }
         }).Bildir(Bildirim::HataMetniyle))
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

void Tseccari::Listele(const ListeCagrisi &cagri)
{
    if (!m_kartGosterildi && !m_kartIsitildi) {
        m_kartIsitildi = true;
        QTimer::singleShot(1, this, [this] { KartiIsit(0); });
    }
    std::unique_ptr<TSonucBilgisi> kopya = Kopya(*bilgim);
    std::optional<zi::dataset::Table> tablo;
    if (!Konus(*bag, Acilis::TekSefer, [&](TServerMethods1Client &c) {
             const zi::rpc::Reader *okuyucu = cagri(c, std::move(kopya));
             if (!okuyucu)
                 throw zi::rpc::Error(zi::rpc::Error::Kind::Protocol,
                                      QStringLiteral("Sunucu cari listesini göndermedi."));
             tablo = okuyucu->table().clone();
         }).Bildir(Bildirim::HataMetniyle))
        return;
    SonrakiTurdaBoya();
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
    Listele([&metin](TServerMethods1Client &c, std::unique_ptr<TSonucBilgisi> kopya) {
        return c.CariAra(std::move(kopya), metin);
    });
    AramaKutusunaDon();
}

void Tseccari::TumCarileriListele()
{
    Edit1->clear();
    CariListele();
}

void Tseccari::DurumListele(int kod)
{
    Listele([kod](TServerMethods1Client &c, std::unique_ptr<TSonucBilgisi> kopya) {
        return c.CariSepetVer(std::move(kopya), kod);
    });
    if (kod == 1)
        AramaKutusunaDon();
}

int Tseccari::OdakCarino() const
{
    return AlanDegeri("CARINO").toInt();
}

void Tseccari::CariSec()
{
    if (cxGrid1->focusedRow() < 0)
        return;
    const int n = OdakCarino();
    if (n <= 0)
        return;
    // One change under the record's guard: background work copying it meanwhile sees the old account or
    // the new one, never a mix.
    bilgim->CariSec(n, Alan("CARIKOD"), Alan("CARIADI"));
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
    kopya->setCARINO(OdakCarino());
    auto pencere = std::make_unique<Tbakiyesiparisler>(this, Baglam{.bag = bag, .bilgi = kopya.get()});
    pencere->setWindowState(pencere->windowState() | Qt::WindowMaximized);
    if (Gorunum(bilgim->MusteriTipi()).fiyatlariDegistirir) {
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

bool Tseccari::TarihSor(bool ikiTarih, double &tarih1, double &tarih2)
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

void Tseccari::RaporAl(int raporno, int carino, const QString &saticiadi, bool ikiTarih)
{
    RaporIstegi istek{raporno, carino, saticiadi, 0, 0};
    if (!TarihSor(ikiTarih, istek.tarih1, istek.tarih2))
        return;
    RaporGoster(*bag, *bilgim, istek);
}

void Tseccari::CariOzetiGoster()
{
    if (cxGrid1->focusedRow() < 0 || OdakCarino() <= 0)
        return;
    RaporAl(6, OdakCarino(), Alan("SATICISI"), false);
}

void Tseccari::CariAlisSatisTablosu()
{
    if (cxGrid1->focusedRow() < 0 || OdakCarino() <= 0)
        return;
    RaporAl(7, OdakCarino(), Alan("SATICISI"), true);
}

void Tseccari::CariTopluAlacakVadeleri()
{
    // A manager asks for every account, a sales representative for his own.
    RaporAl(6, 0, Gorunum(bilgim->MusteriTipi()).fiyatlariDegistirir ? QStringLiteral(".") : bilgim->ADI(),
            false);
}

} // namespace zi::ui
