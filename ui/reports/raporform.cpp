#include "ui/reports/raporform.h"

#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "platform/protocol/rpcerror.h"
#include "platform/transport/connection.h"
#include "server/conversation/konusma.h"
#include "server/data/baglantiu.h"
#include "ui/common/adli.h"
#include "ui/reports/raporkolonlari.h"

#include <QBackingStore>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWindow>
#include <optional>

namespace zi::ui {

namespace {

QDateEdit *TarihKutusu(const char *ad, QWidget *sahip)
{
    auto *kutu = Adli(new QDateEdit(QDate::currentDate(), sahip), ad);
    kutu->setCalendarPopup(true);
    kutu->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return kutu;
}

// A read-only grid on its own tab, in the look the window asks for.
zi::grid::GridView *Izgara(QWidget *sekme, const char *ad, zi::dataset::Dataset *veri,
                           const QList<zi::grid::GridColumn> &kolonlar)
{
    auto *g = Adli(new zi::grid::GridView(sekme), ad);
    g->setColumns(kolonlar);
    g->setReadOnly(true);
    g->setRowSelect(true);
    g->setFooterVisible(true);
    g->setLook(QStringLiteral("VS2010"));
    g->setDataset(veri);
    auto *l = new QVBoxLayout(sekme);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(g);
    return g;
}

double GunSayisi(const QDateEdit &kutu)
{
    return zi::dataset::dayNumberFromDateTime(QDateTime(kutu.date(), QTime(0, 0)));
}

} // namespace

Traporform::Traporform(QWidget *AOwner, const Baglam &baglam)
    : QDialog(AOwner)
    , bag(baglam.bag->clone())
    , sbilgi(baglam.bilgi)
{
    setObjectName(QStringLiteral("raporform"));
    setWindowTitle(QStringLiteral("Raporlar"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    siparis = Adli(new zi::dataset::Dataset(this), "siparis");
    stok = Adli(new zi::dataset::Dataset(this), "stok");
    siparis->setFields(zi::ui::AlinanSiparisAlanlari());
    stok->setFields(zi::ui::SatilanStokAlanlari());

    auto *dikey = new QVBoxLayout(this);
    auto *ust = new QHBoxLayout;
    Label1 = Adli(new QLabel(QStringLiteral("Tarihler"), this), "Label1");
    tarih1 = TarihKutusu("tarih1", this);
    tarih2 = TarihKutusu("tarih2", this);
    Button1 = Adli(new QPushButton(QStringLiteral("Göster"), this), "Button1");
    Button1->setAutoDefault(false);
    Button1->setMinimumWidth(110);
    connect(Button1, &QPushButton::clicked, this, &Traporform::Button1Click);
    ust->addWidget(Label1);
    ust->addWidget(tarih1);
    ust->addWidget(tarih2);
    ust->addWidget(Button1);
    ust->addStretch(1);
    dikey->addLayout(ust);

    sPageControl1 = Adli(new QTabWidget(this), "sPageControl1");
    tabsiparis = Adli(new QWidget(sPageControl1), "tabsiparis");
    tabstok = Adli(new QWidget(sPageControl1), "tabstok");
    sPageControl1->addTab(tabsiparis, QStringLiteral("Alınan Siparişler"));
    sPageControl1->addTab(tabstok, QStringLiteral("Satılan Stoklar"));
    dikey->addWidget(sPageControl1, 1);

    cxGrid1 = Izgara(tabsiparis, "cxGrid1", siparis, zi::ui::AlinanSiparisKolonlari());
    cxGrid1->setRowIndicator(true);
    cxGrid1->setGroupColumn(u"SATICIADI");
    cxGrid2 = Izgara(tabstok, "cxGrid2", stok, zi::ui::SatilanStokKolonlari());
}

Traporform::~Traporform() = default;

void Traporform::EkraniKapla()
{
    // Maximised; the work area is its size as well where no window manager maximises it.
    if (const QScreen *ekran = screen())
        setGeometry(ekran->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
}

void Traporform::showEvent(QShowEvent *olay)
{
    EkraniKapla();
    QDialog::showEvent(olay);
}

bool Traporform::TamponDilimiYaz(int dilim)
{
    // The window's first painting goes into a buffer as large as the window, fresh from the system: the
    // first write to each of its pages costs the system a page fault, some 9 ms for the whole window on top
    // of the painting itself. Written ahead, a slice a turn, the painting finds them in place.
    constexpr qsizetype kSayfa = 4096;
    constexpr qsizetype kDilim = 256 * 1024; // a millisecond or two
    QBackingStore *tampon = backingStore();
    if (!tampon)
        return false;
    if (dilim == 0) {
        // Maximised, the window shows in the work area less its frame.
        QSize boyut = size();
        if (const QScreen *ekran = screen(); ekran && windowHandle() && isMaximized())
            boyut = ekran->availableGeometry().marginsRemoved(windowHandle()->frameMargins()).size();
        tampon->resize(boyut);
    }
    QPaintDevice *cihaz = tampon->paintDevice();
    if (!cihaz || cihaz->devType() != QInternal::Image)
        return false;
    auto *resim = static_cast<QImage *>(cihaz);
    const qsizetype bas = qsizetype(dilim) * kDilim;
    if (bas >= resim->sizeInBytes())
        return false;
    uchar *bayt = resim->bits();
    for (qsizetype i = bas; i < qMin(resim->sizeInBytes(), bas + kDilim); i += kSayfa)
        bayt[i] = 0;
    return true;
}

void Traporform::Button1Click()
{
    if (sPageControl1->currentWidget() == tabsiparis)
        SiparisRaporuGetir();
    else
        StokRaporuGetir();
}

void Traporform::SiparisRaporuGetir()
{
    Doldur(
        *siparis, *cxGrid1, zi::ui::AlinanSiparisAlanlari(),
        [](TServerMethods1Client &c, std::unique_ptr<TSonucBilgisi> kopya, double t1, double t2) {
            return c.RaporAlinanSiparisler(std::move(kopya), t1, t2);
        },
        false);
}

void Traporform::StokRaporuGetir()
{
    Doldur(
        *stok, *cxGrid2, zi::ui::SatilanStokAlanlari(),
        [](TServerMethods1Client &c, std::unique_ptr<TSonucBilgisi> kopya, double t1, double t2) {
            return c.RaporEnCokSatilanStoklar(std::move(kopya), t1, t2);
        },
        true);
}

void Traporform::Doldur(zi::dataset::Dataset &veri, zi::grid::GridView &izgara,
                        const QList<zi::dataset::ColumnInfo> &alanlar, const RaporCagrisi &cagri,
                        bool ilkSatir)
{
    // The dates go as they stand: no order between them is asked for.
    const double t1 = GunSayisi(*tarih1);
    const double t2 = GunSayisi(*tarih2);
    std::unique_ptr<TSonucBilgisi> kopya = Kopya(*sbilgi);
    std::optional<zi::dataset::Table> tablo;
    // BaglantiAc's tries, with no closing warning; a failed request is told by its error's text.
    if (!Konus(*bag, Acilis::Deneyerek, [&](TServerMethods1Client &c) {
             const zi::rpc::Reader *okuyucu = cagri(c, std::move(kopya), t1, t2);
             if (!okuyucu)
                 throw zi::rpc::Error(zi::rpc::Error::Kind::Protocol,
                                      QStringLiteral("Rapor okunamadı: sunucu sonuç göndermedi."));
             tablo = zi::ui::SabitAlanlaraAktar(okuyucu->table(), alanlar);
         }).Bildir(Bildirim::HataMetniyle))
        return;
    izgara.beginUpdate();
    veri.setData(std::move(*tablo));
    veri.formatFloatFields();
    if (ilkSatir)
        veri.first();
    izgara.endUpdate();
    // One line per seller with its footer.
    izgara.collapseAllGroups();
}

} // namespace zi::ui
