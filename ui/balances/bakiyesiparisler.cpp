#include "ui/balances/bakiyesiparisler.h"

#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "platform/transport/connection.h"
#include "server/client/servermethods.h"
#include "server/conversation/konusma.h"
#include "server/data/baglantiu.h"
#include "server/shared/istem.h"
#include "ui/balances/bakiyedegistir.h"
#include "ui/balances/fiyatdegistir.h"
#include "ui/balances/parakutusu.h"
#include "ui/balances/satirdegerleri.h"
#include "ui/balances/siparisaltpaneli.h"
#include "ui/balances/siparissatirkolonlari.h"
#include "ui/common/durumaciklamasi.h"
#include "ui/common/excelkaydet.h"
#include "ui/common/izgara.h"
#include "ui/common/mesaj.h"
#include "ui/common/musteritipi.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>

namespace zi::ui {

namespace {

bool Onaylandi(const char *soru, TMsgDlgBtn ilk)
{
    return MesajGoster(QString::fromUtf8(soru), TMsgDlgType::mtConfirmation,
                       {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, ilk) == TModalResult::mrYes;
}

// What a deletion and a quantity change read first from the focused line, in this order.
struct BakiyeSatiri
{
    qint32 stokno, sirano, stokhar;
    double miktar, kalan;
};

BakiyeSatiri BakiyeSatiriOku(SatirDegerleri &r)
{
    return {r.TamSayi("STOK_STOKNO"), r.TamSayi("SIRANO"), r.TamSayi("STOKHAR_NO"), r.Sayi("MIKTAR"),
            r.Sayi("KALAN")};
}

} // namespace

Tbakiyesiparisler::Tbakiyesiparisler(QWidget *AOwner, const Baglam &baglam)
    : QDialog(AOwner)
    , bagim(baglam.bag)
    , bilgi(baglam.bilgi)
    , asagi(std::make_unique<TSiparisDipAyrinti>())
{
    setObjectName(QStringLiteral("bakiyesiparisler"));
    setWindowTitle(QStringLiteral("Bakiye Siparişler"));
    bakiyesepet = new zi::dataset::Dataset(this);
    bakiyesepet->setObjectName(QStringLiteral("bakiyesepet"));

    auto *dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(4, 4, 4, 4);
    dikey->setSpacing(2);
    cxGrid2 = new zi::grid::GridView(this);
    cxGrid2->setObjectName(QStringLiteral("cxGrid2"));
    cxGrid2->setColumns(zi::ui::BakiyeKolonlari());
    zi::ui::SaltOkunurListe(*cxGrid2, 40, true);
    cxGrid2->setDataset(bakiyesepet);
    dikey->addWidget(cxGrid2, 1);
    auto *serit = new QWidget(this);
    serit->setObjectName(QStringLiteral("Panel3"));
    zi::ui::DurumAciklamasiKur(*serit, QStringLiteral("Durum Açıklaması:"));
    dikey->addWidget(serit);
    Panel1 = new TSiparisAltPaneli(this);
    dikey->addWidget(Panel1);
    Button1 = Panel1->Button1;
    Button2 = Panel1->Button2;

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    B1 = PopupMenu1->addAction(QStringLiteral("Bakiyeyi Sil"));
    B1->setObjectName(QStringLiteral("B1"));
    PopupMenu1->addSeparator();
    B2 = PopupMenu1->addAction(QStringLiteral("Bakiye Değiştir"));
    B2->setObjectName(QStringLiteral("B2"));
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("F1Ayrac"));
    F1 = PopupMenu1->addAction(QStringLiteral("Fiyat Değiştir"));
    F1->setObjectName(QStringLiteral("F1"));
    F1->setVisible(false);
    cxGrid2->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cxGrid2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu1->popup(cxGrid2->mapToGlobal(p)); });

    connect(B1, &QAction::triggered, this, &Tbakiyesiparisler::B1Click);
    connect(B2, &QAction::triggered, this, &Tbakiyesiparisler::B2Click);
    connect(F1, &QAction::triggered, this, &Tbakiyesiparisler::F1Click);
    connect(Button1, &QPushButton::clicked, this, &Tbakiyesiparisler::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tbakiyesiparisler::Button2Click);
    connect(cxGrid2, &zi::grid::GridView::resized, this, &Tbakiyesiparisler::cxGrid2Resize);
    connect(cxGrid2, &zi::grid::GridView::focusedRowChanged, this,
            &Tbakiyesiparisler::cxGridDBTableView1FocusedRecordChanged);
}

Tbakiyesiparisler::~Tbakiyesiparisler() = default;

int Tbakiyesiparisler::exec()
{
    // A list that could not be loaded is not shown; the failure has been reported.
    if (!m_yuklendi)
        return QDialog::Rejected;
    return QDialog::exec();
}

void Tbakiyesiparisler::KolonGoster(const QString &alan, bool acik)
{
    cxGrid2->setColumnVisible(alan, acik);
    cxGrid2->setColumnOffered(alan, acik);
}

void Tbakiyesiparisler::BakiyeAlalim()
{
    if (m_yukleniyor)
        return;
    if (!bagim || !bilgi) {
        m_yuklendi = false;
        return;
    }
    const QPointer<Tbakiyesiparisler> bu(this);
    m_yukleniyor = true;
    zi::dataset::Table tablo;
    const KonusmaSonucu sonuc = BakiyeGetirici()(tablo);
    if (!bu)
        return;
    m_yukleniyor = false;
    if (!sonuc) {
        m_yuklendi = false;
        sonuc.Bildir(Bildirim::HataMetniyle);
        return;
    }
    BakiyeleriYaz(std::move(tablo));
}

std::function<KonusmaSonucu(zi::dataset::Table &)> Tbakiyesiparisler::BakiyeGetirici() const
{
    const std::shared_ptr<const zi::rpc::Connection> sablon = bagim->clone();
    const int carino = bilgi->CARINO();
    return [sablon, carino](zi::dataset::Table &satirlar) {
        return Konus(*sablon, Acilis::TekSefer, [&](TServerMethods1Client &c) {
            if (const TDBXReader *okuyucu = c.BakiyelerVer2(carino))
                satirlar = okuyucu->table().clone();
        });
    };
}

void Tbakiyesiparisler::BakiyeleriYaz(zi::dataset::Table &&satirlar)
{
    cxGrid2->beginUpdate();
    bakiyesepet->setData(std::move(satirlar));
    zi::ui::FloatAlanlariBicimle(*bakiyesepet);
    cxGrid2->endUpdate();
    m_yuklendi = true;
    ToplamlariHesapla();
    if (m_dipBekliyor)
        QMetaObject::invokeMethod(this, &Tbakiyesiparisler::DipGetir, Qt::QueuedConnection);
}

void Tbakiyesiparisler::ToplamlariHesapla()
{
    Panel1->ToplamYaz(SiparisToplamlariHesapla(bakiyesepet->table()));
    SiparisDipYaz();
}

void Tbakiyesiparisler::Goster()
{
    // An opener that shows the window maximised keeps it so: a size would undo it.
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const QScreen *ekran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!ekran)
        return;
    const QRect alan = ekran->availableGeometry();
    setGeometry(alan.left() + 50, y(), alan.width() - 100, alan.height() - 150);
}

void Tbakiyesiparisler::cxGridDBTableView1FocusedRecordChanged(int satir)
{
    if (satir < 0 || m_dipBekliyor)
        return;
    // Fetched once the event that moved the focus has ended (a load moves it while it fills the list);
    // quick moves give one fetch, for the row focused by then.
    m_dipBekliyor = true;
    QMetaObject::invokeMethod(this, &Tbakiyesiparisler::DipGetir, Qt::QueuedConnection);
}

void Tbakiyesiparisler::DipGetir()
{
    // A fetch or a load under way looks again when it ends.
    if (m_dipAliniyor || m_yukleniyor)
        return;
    while (m_dipBekliyor) {
        m_dipBekliyor = false;
        const int satir = cxGrid2->focusedRow();
        if (satir < 0)
            return;
        bool tamam = false;
        const int idno = bakiyesepet->value(satir, bakiyesepet->fieldIndex(u"IDNO")).toInt(&tamam);
        if (!tamam)
            asagi->Kopyala(TSiparisDipAyrinti());
        else if (!SiparisDipAl(idno))
            return;
        SiparisDipYaz();
    }
}

bool Tbakiyesiparisler::SiparisDipAl(int idno)
{
    if (!bagim)
        return true;
    const QPointer<Tbakiyesiparisler> bu(this);
    m_dipAliniyor = true;
    TSiparisDipAyrinti dip;
    const KonusmaSonucu sonuc = Konus(*bagim, Acilis::TekSefer, [&](TServerMethods1Client &c) {
        if (const TSiparisDipAyrinti *gelen = c.SiparisAytintisiDip(0, idno))
            dip.Kopyala(*gelen);
    });
    if (!bu)
        return false;
    m_dipAliniyor = false;
    if (sonuc.Bildir(Bildirim::HataMetniyle))
        asagi->Kopyala(dip);
    return bool(bu);
}

void Tbakiyesiparisler::SiparisDipYaz()
{
    Panel1->DipYaz(*asagi, false);
}

void Tbakiyesiparisler::Gonder(const std::function<void(TServerMethods1Client &)> &degisiklik, qint32 sirano,
                               qint32 stokhar, const std::vector<AlanDegisimi> &degisimler,
                               const QString &yapildi, const QString &yapilmadi)
{
    if (!bagim || !bilgi)
        return;
    const QPointer<Tbakiyesiparisler> bu(this);
    // A failed change leaves the list as it was: nothing changed that it would show.
    if (!Konus(*bagim, Acilis::TekSefer, degisiklik).Bildir(Bildirim::HataMetniyle) || !bu)
        return;
    BakiyeAlalim();
    // A reload that failed has told its own failure: what the server holds is not known.
    if (!bu || yapildi.isEmpty() || !Yuklendi())
        return;
    // What the server answered is a number of its own; the line it now lists tells whether the change was
    // made. A refused change leaves the line as it was (or no longer listed, closed meanwhile); the server
    // may keep a value in its own precision, so values equal to the kuruş count as the same.
    const zi::dataset::Dataset &veri = *bakiyesepet;
    const int siraAlani = veri.fieldIndex(u"SIRANO"), stokharAlani = veri.fieldIndex(u"STOKHAR_NO");
    int satir = siraAlani < 0 || stokharAlani < 0 ? veri.recordCount() : 0;
    while (satir < veri.recordCount() && (veri.value(satir, siraAlani).toInt() != sirano ||
                                          veri.value(satir, stokharAlani).toInt() != stokhar))
        ++satir;
    bool yapilmis = false;
    if (satir < veri.recordCount()) {
        bool istendigiGibi = true, olduguGibi = true;
        for (const AlanDegisimi &d : degisimler) {
            // A column the list does not carry tells nothing.
            const int f = veri.fieldIndex(QString::fromLatin1(d.alan));
            if (f < 0)
                continue;
            const double simdi = veri.table().toDouble(satir, f);
            istendigiGibi = istendigiGibi && std::abs(simdi - d.istenen) < 0.005;
            olduguGibi = olduguGibi && std::abs(simdi - d.once) < 0.005;
        }
        yapilmis = istendigiGibi || !olduguGibi;
    }
    if (yapilmis)
        MesajGoster(yapildi, TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK}, TMsgDlgBtn::mbOK);
    else
        MesajGoster(yapilmadi, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK}, TMsgDlgBtn::mbOK);
}

void Tbakiyesiparisler::B1Click()
{
    const int satir = cxGrid2->focusedRow();
    if (satir < 0 || !bilgi)
        return;
    SatirDegerleri r(*bakiyesepet, satir);
    const BakiyeSatiri s = BakiyeSatiriOku(r);
    const QString barkod = r.Yazi("BARKOD");
    if (!r.TamamMi())
        return;
    if (!Onaylandi("Sipariş Bakiyesini Silmek İstiyor musunuz ?", TMsgDlgBtn::mbNo))
        return;
    auto kopya = Kopya(*bilgi);
    // No message follows a deletion: the list shows it.
    Gonder(
        [&](TServerMethods1Client &c) {
            c.BakiyeDuzenle(std::move(kopya), s.stokno, s.sirano, s.stokhar, s.miktar, s.kalan, barkod);
        },
        s.sirano, s.stokhar, {}, {}, {});
}

void Tbakiyesiparisler::B2Click()
{
    const int satir = cxGrid2->focusedRow();
    if (satir < 0 || !bilgi)
        return;
    SatirDegerleri r(*bakiyesepet, satir);
    const BakiyeSatiri s = BakiyeSatiriOku(r);
    const double teslim = r.Sayi("TESLIMEDILEN");
    const QString barkod = r.Yazi("BARKOD", false), aciklama = r.Yazi("ACIKLAMA", false),
                  marka = r.Yazi("MARKA", false), model = r.Yazi("MODEL", false);
    // Shown only, never sent: a line without them can still be changed.
    const QString finish = r.Yazi("FINISHKOD", false), eldeki = r.Yazi("ELDEKI", false);
    if (!r.TamamMi())
        return;
    if (!Onaylandi("Sipariş Bakiyesini Değiştirmek İstiyor musunuz ?", TMsgDlgBtn::mbYes))
        return;

    Tbakiyedegistir d(this);
    d.barkod->setText(barkod);
    d.adi->setText(aciklama);
    d.finishkod->setText(finish);
    d.marka->setText(marka);
    d.model->setText(model);
    d.alinansiparis->setText(DuzSayi(s.miktar));
    d.teslimedilen->setText(DuzSayi(teslim));
    d.eskibakiye->setText(DuzSayi(s.kalan));
    d.elimizde->setText(eldeki);
    d.elimizde->setVisible(Gorunum(bilgi->MusteriTipi()).elimizdekiniGorur);
    if (ModalGoster(d) != QDialog::Accepted)
        return;
    const std::optional<int> yeni = d.YeniBakiye();
    if (!yeni)
        return;
    auto kopya = Kopya(*bilgi);
    Gonder(
        [&](TServerMethods1Client &c) {
            c.BakiyeDegistir(std::move(kopya), s.stokno, s.sirano, s.stokhar, *yeni, *yeni, barkod);
        },
        s.sirano, s.stokhar, {{"KALAN", s.kalan, double(*yeni)}}, QStringLiteral("Bakiye Değiştirildi !"),
        QStringLiteral("Bakiye değiştirilemedi: sunucu değişikliği kabul etmedi !"));
}

void Tbakiyesiparisler::F1Click()
{
    const int satir = cxGrid2->focusedRow();
    // Only where an opener has shown the item (the seller's managers).
    if (satir < 0 || !bilgi || !F1->isVisible())
        return;
    SatirDegerleri r(*bakiyesepet, satir);
    const double miktar = r.Sayi("MIKTAR"), iskonto = r.Sayi("INDIRIMORANI1"), fiyat = r.Sayi("BIRIMFIYAT");
    const int sirano = r.TamSayi("SIRANO"), stokhar = r.TamSayi("STOKHAR_NO");
    const QString barkod = r.Yazi("BARKOD");
    if (!r.TamamMi())
        return;

    Tfiyatdegistir d(this);
    d._fiyat->DegerYaz(fiyat);
    d._iskonto->DegerYaz(iskonto);
    if (ModalGoster(d) != QDialog::Accepted)
        return;
    const std::optional<double> ind = d._iskonto->Deger(), yeniFiyat = d._fiyat->Deger();
    if (!ind || !yeniFiyat)
        return;
    auto kopya = Kopya(*bilgi);
    Gonder(
        [&](TServerMethods1Client &c) {
            c.BakiyeFiyatDegistir(std::move(kopya), 0, sirano, stokhar, miktar, miktar, barkod, *yeniFiyat,
                                  *ind);
        },
        sirano, stokhar, {{"BIRIMFIYAT", fiyat, *yeniFiyat}, {"INDIRIMORANI1", iskonto, *ind}},
        QStringLiteral("Fiyat Değiştirildi !"),
        QStringLiteral("Fiyat değiştirilemedi: sunucu değişikliği kabul etmedi !"));
}

void Tbakiyesiparisler::Button1Click()
{
    close();
}

void Tbakiyesiparisler::Button2Click()
{
    zi::ui::ExcelKaydet(*cxGrid2);
}

void Tbakiyesiparisler::cxGrid2Resize()
{
    const QScreen *ekran = screen() ? screen() : QGuiApplication::primaryScreen();
    zi::ui::KolonlariBoyutla(*cxGrid2, ekran ? ekran->geometry().width() : 0);
}

} // namespace zi::ui
