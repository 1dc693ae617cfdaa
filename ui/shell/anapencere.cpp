#include "ui/shell/anapencere.h"

#include "platform/transport/connection.h"
#include "server/shared/bitir.h"
#include "server/shared/kimlik.h"
#include "ui/announcements/acilisreklam.h"
#include "ui/announcements/duyurudenetcisi.h"
#include "ui/balances/bakiyedenetcisi.h"
#include "ui/basket/sepetdenetcisi.h"
#include "ui/common/mesaj.h"
#include "ui/config/uclar.h"
#include "ui/contact/iletisimdenetcisi.h"
#include "ui/customers/carisecimdenetcisi.h"
#include "ui/login/girisform.h"
#include "ui/newitems/yenistokdenetcisi.h"
#include "ui/orders/oncekisiparisdenetcisi.h"
#include "ui/reports/rapordenetcisi.h"
#include "ui/requests/istekdenetcisi.h"
#include "ui/startup/baslangicadimlari.h"
#include "ui/statement/ekstredenetcisi.h"
#include "ui/stock/stokdenetcisi.h"

#include <QAction>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QTimer>

namespace zi::ui {

namespace {

TForm1::GirisFormuUretici &GirisFormuUreticisi()
{
    static TForm1::GirisFormuUretici u;
    return u;
}

TForm1::AcilisReklamUretici &AcilisReklamUreticisi()
{
    static TForm1::AcilisReklamUretici u;
    return u;
}

// Between two pieces of the main window's layout built behind the login.
constexpr int kParcaAraligiMs = 1;

} // namespace

void TForm1::GirisFormuAyarla(GirisFormuUretici uretici)
{
    GirisFormuUreticisi() = std::move(uretici);
}

void TForm1::AcilisReklamAyarla(AcilisReklamUretici uretici)
{
    AcilisReklamUreticisi() = std::move(uretici);
}

TForm1::TForm1(QWidget *parent)
    : TForm1(ParcaParca{}, parent)
{
    YerlesimiTamamla();
}

TForm1::TForm1(ParcaParca, QWidget *parent)
    : QMainWindow(parent)
    , bagc(std::make_unique<zi::rpc::Connection>())
    , sbilgi(std::make_unique<TSonucBilgisi>())
    , m_baglam{.bag = bagc.get(), .bilgi = sbilgi.get()}
    , m_kurucu(*this, m_y)
{
    setObjectName(QStringLiteral("Form1"));
    // The connection's settings of the layout; "HostName" comes at creation.
    bagc->setParam(QStringLiteral("DriverName"), QStringLiteral("DataSnap"));
    bagc->setParam(QStringLiteral("CommunicationProtocol"), QStringLiteral("tcp/ip"));
    bagc->setParam(QStringLiteral("DatasnapContext"), QStringLiteral("datasnap/"));
    bagc->setParam(QStringLiteral("Port"), QStringLiteral("9090"));
    KurulumAdimi(); // the frame and the menus, which FormCreate writes into
    connect(m_y.partnersitesi1, &QAction::triggered, this, &TForm1::partnersitesi1Click);
    connect(m_y.G1, &QAction::triggered, this, &TForm1::G1Click);
}

TForm1::~TForm1()
{
    // The controllers hold raw pointers to the widgets: they go first.
    m_denetciler.clear();
}

// ---- Layout ------------------------------------------------------------------------------------------

bool TForm1::KurulumAdimi()
{
    if (m_kurucu.Adim())
        return true;
    if (!m_denetciler.empty())
        return false;
    DenetcileriKur();
    return true;
}

void TForm1::KurulumuSurdur()
{
    // One piece per turn of whatever event loop runs (the login's). A timer, not a posted call: posted
    // calls run before the timers that are due, so the pieces would follow one another ahead of painting.
    if (KurulumAdimi() || (!m_girisTamam && OnBoyamaAdimi()))
        QTimer::singleShot(kParcaAraligiMs, Qt::PreciseTimer, this, &TForm1::KurulumuSurdur);
}

bool TForm1::OnBoyamaAdimi()
{
    // The window's first painting draws every band at once, and what it draws for the first time costs
    // most: the letters of each face and size, the style's drawings, the icons at their size. Each band is
    // drawn once ahead into a picture no one sees, so that the first painting finds them ready. The bottom
    // band is only styled: its tickers keep a picture of their own, made for the size they are shown at.
    QWidget *const cizilenler[] = {m_y.Panel1, m_y.Panel2, m_y.sPageControl1, m_y.Panel3};
    if (m_onBoyanan == 0)
        m_y.Panel5->ensurePolished();
    if (m_onBoyanan >= std::size(cizilenler))
        return false;
    QWidget *bant = cizilenler[m_onBoyanan++];
    QImage resim(bant->sizeHint().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    bant->render(&resim);
    return true;
}

std::array<QWidget *, 4> TForm1::SonraBoyananBantlar() const
{
    return {m_y.Panel2, m_y.sPageControl1, m_y.Panel3, m_y.Panel5};
}

void TForm1::BantBantGoster()
{
    for (QWidget *bant : SonraBoyananBantlar())
        bant->setUpdatesEnabled(false);
    showMaximized();
    QTimer::singleShot(1, Qt::PreciseTimer, this, [this] { SonrakiBandiAc(0); });
}

void TForm1::SonrakiBandiAc(size_t i)
{
    // From a timer, not a posted call, so that the painting a band asks for runs before the next band's turn.
    const std::array<QWidget *, 4> bantlar = SonraBoyananBantlar();
    bantlar[i]->setUpdatesEnabled(true);
    if (i + 1 < bantlar.size())
        QTimer::singleShot(1, Qt::PreciseTimer, this, [this, i] { SonrakiBandiAc(i + 1); });
}

bool TForm1::eventFilter(QObject *nesne, QEvent *olay)
{
    if (nesne == m_girisPenceresi && olay->type() == QEvent::Paint) {
        m_girisPenceresi->removeEventFilter(this);
        m_girisPenceresi = nullptr;
        QTimer::singleShot(kParcaAraligiMs, Qt::PreciseTimer, this, &TForm1::KurulumuSurdur);
    }
    return QMainWindow::eventFilter(nesne, olay);
}

void TForm1::YerlesimiTamamla()
{
    while (KurulumAdimi()) {
    }
}

void TForm1::DenetcileriKur()
{
    const AnaPencereYerlesimi &y = m_y;
    const AnaPencereOrtami o{.pencere = this, .baglam = {.bag = bagc.get(), .bilgi = sbilgi.get()}};

    auto stok = std::make_unique<StokDenetcisi>(o,
                                                StokDenetcisi::Kontroller{
                                                    .araedit = y.araedit,
                                                    .SpeedButton2 = y.SpeedButton2,
                                                    .SpeedButton1 = y.SpeedButton1,
                                                    .gifstokara = y.gifstokara,
                                                    .sPageControl1 = y.sPageControl1,
                                                    .sstoklistesi = y.sstoklistesi,
                                                    .cxGrid1 = y.cxGrid1,
                                                    .stok = y.stok,
                                                },
                                                nullptr);
    auto sepet = std::make_unique<SepetDenetcisi>(o,
                                                  SepetDenetcisi::Kontroller{
                                                      .sPageControl1 = y.sPageControl1,
                                                      .ssepet = y.ssepet,
                                                      .gifsepet = y.gifsepet,
                                                      .cxGrid2 = y.cxGrid2,
                                                      .sepet = y.sepet,
                                                      .cxGrid1 = y.cxGrid1,
                                                      .stok = y.stok,
                                                      .cxGrid6 = y.cxGrid6,
                                                      .YENILER = y.YENILER,
                                                      .cxkampanyali = y.cxkampanyali,
                                                      .kampstok = y.kampstok,
                                                      .S2 = y.S2,
                                                      .Deitir1 = y.Deitir1,
                                                      .SatrSil1 = y.SatrSil1,
                                                      .HepsiniSil1 = y.HepsiniSil1,
                                                      .araedit = y.araedit,
                                                  },
                                                  nullptr);
    auto yeniler = std::make_unique<YeniStokDenetcisi>(o,
                                                       YeniStokDenetcisi::Kontroller{
                                                           .sPageControl1 = y.sPageControl1,
                                                           .syeniler = y.syeniler,
                                                           .skampanyali = y.skampanyali,
                                                           .gifyeniler = y.gifyeniler,
                                                           .gifkampanyali = y.gifkampanyali,
                                                           .cxGrid6 = y.cxGrid6,
                                                           .cxkampanyali = y.cxkampanyali,
                                                           .YENILER = y.YENILER,
                                                           .kampstok = y.kampstok,
                                                       },
                                                       nullptr);
    auto duyurular = std::make_unique<DuyuruDenetcisi>(o,
                                                       DuyuruDenetcisi::Kontroller{
                                                           .sPageControl1 = y.sPageControl1,
                                                           .sTabSheetduyuru = y.sTabSheetduyuru,
                                                           .syeniler = y.syeniler,
                                                           .skampanyali = y.skampanyali,
                                                           .gifduyuru = y.gifduyuru,
                                                           .cxGridduyuru = y.cxGridduyuru,
                                                       },
                                                       nullptr);
    auto iletisim = std::make_unique<IletisimDenetcisi>(o,
                                                        IletisimDenetcisi::Kontroller{
                                                            .sPageControl1 = y.sPageControl1,
                                                            .tab_iletisim = y.tab_iletisim,
                                                        },
                                                        nullptr);
    auto oncekiler = std::make_unique<OncekiSiparisDenetcisi>(o,
                                                              OncekiSiparisDenetcisi::Kontroller{
                                                                  .sPageControl1 = y.sPageControl1,
                                                                  .sonceki = y.sonceki,
                                                                  .gifoncekiler = y.gifoncekiler,
                                                                  .cxGrid3 = y.cxGrid3,
                                                                  .ONCEKILER = y.ONCEKILER,
                                                                  .cxGrid1 = y.cxGrid1,
                                                                  .stok = y.stok,
                                                                  .S1 = y.S1,
                                                                  .T1 = y.T1,
                                                                  .S3 = y.S3,
                                                                  .StokHareketleri1 = y.StokHareketleri1,
                                                              },
                                                              nullptr);
    auto ekstre = std::make_unique<EkstreDenetcisi>(o,
                                                    EkstreDenetcisi::Kontroller{
                                                        .sPageControl1 = y.sPageControl1,
                                                        .sccariekstre = y.sccariekstre,
                                                        .gifekstre = y.gifekstre,
                                                        .cxGrid5 = y.cxGrid5,
                                                        .EKSTRE = y.EKSTRE,
                                                        .H1 = y.H1,
                                                    },
                                                    nullptr);
    auto bakiyeler = std::make_unique<BakiyeDenetcisi>(o,
                                                       BakiyeDenetcisi::Kontroller{
                                                           .sPageControl1 = y.sPageControl1,
                                                           .sTabbakiyeler = y.sTabbakiyeler,
                                                           .SipariBakiyeleriniz1 = y.SipariBakiyeleriniz1,
                                                       },
                                                       nullptr);
    auto cariSecim = std::make_unique<CariSecimDenetcisi>(o,
                                                          CariSecimDenetcisi::Kontroller{
                                                              .musteritus = y.musteritus,
                                                              .kullanicilbl = y.kullanicilbl,
                                                              .cariadilbl = y.cariadilbl,
                                                              .saticilbl = y.saticilbl,
                                                          },
                                                          nullptr);
    auto raporlar = std::make_unique<RaporDenetcisi>(o, RaporDenetcisi::Kontroller{.R1 = y.R1}, nullptr);
    auto istekler =
        std::make_unique<IstekDenetcisi>(o, IstekDenetcisi::Kontroller{.M1 = y.M1, .N4 = y.N4}, nullptr);

    // Where one screen starts another.
    duyurular->AramaBaslat = [s = stok.get()](const QString &metin) { s->Ara(metin); };
    m_duyuruAramasi = [d = duyurular.get()](const QString &arama) { d->DuyuruAramasi(arama); };
    cariSecim->SepetAl = [s = sepet.get()] { s->SepetAl(); };
    cariSecim->StokHesapDegisti = [s = stok.get()] { s->HesapDegisti(); };

    m_denetciler.push_back(std::move(stok));
    m_denetciler.push_back(std::move(sepet));
    m_denetciler.push_back(std::move(yeniler));
    m_denetciler.push_back(std::move(duyurular));
    m_denetciler.push_back(std::move(iletisim));
    m_denetciler.push_back(std::move(oncekiler));
    m_denetciler.push_back(std::move(ekstre));
    m_denetciler.push_back(std::move(bakiyeler));
    m_denetciler.push_back(std::move(cariSecim));
    m_denetciler.push_back(std::move(raporlar));
    m_denetciler.push_back(std::move(istekler));
}

// ---- Start-up -----------------------------------------------------------------------------------------

void TForm1::FormCreate()
{
    _acilisadet = 0;
    _acilisgoruldu = false;

    setWindowTitle(QStringLiteral("ZirurIrizo B2B Programı"));
    MesajFontBoyutuAyarla(15);
    ProgramBasligiAyarla(QStringLiteral("ZirurIrizo B2B"));
    MesajSahibiAyarla(this);

    // A record with its defaults; the object itself stays, for the controllers hold it.
    sbilgi->Kopyala(TSonucBilgisi());
    sbilgi->setBilgiSayarAdi(BilgisayarAdiAl());
    sbilgi->setBilgisayarKullanici(KullaniciAdiAl());
    sbilgi->setIcip(YerelIpAl());
    sbilgi->setBILGISAYARID(BilgisayarIdAl());

    bagc->setParam(QStringLiteral("HostName"), zi::config::SaticiHost());
    bagc->setParam(QStringLiteral("Port"), QString::number(zi::config::SaticiPort()));

    m_y.partnersitesi1->setText(zi::config::PartnerHost());

    GirisYap();
    // Under a test's end hook the login may have "ended the program": nothing more happens then.
    if (!m_girisTamam)
        return;
    BaslangiciBaslat();
}

std::unique_ptr<QDialog> TForm1::GirisFormuYap()
{
    if (GirisFormuUreticisi())
        return GirisFormuUreticisi()(this, m_baglam);
    // No owner window: the main window is not shown yet, so the login needs a taskbar button.
    return std::make_unique<Tgirisform>(nullptr, m_baglam);
}

bool TForm1::GirisiHazirla()
{
    if (GirisFormuUreticisi() || m_girisTamam)
        return false;
    if (!m_hazirGiris) {
        m_hazirGiris = GirisFormuYap();
        return true;
    }
    // The dialog's own painting first, then a control per call: at once the drawing cost about as much as
    // making it.
    const QList<QWidget *> kontroller = m_hazirGiris->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    QWidget *const cizilecek =
        m_girisOnBoyanan == 0 ? m_hazirGiris.get() : kontroller.value(m_girisOnBoyanan - 1);
    if (!cizilecek)
        return false;
    ++m_girisOnBoyanan;
    if (!cizilecek->isHidden()) {
        QImage resim(cizilecek->size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        cizilecek->render(&resim, {}, {},
                          cizilecek == m_hazirGiris.get()
                              ? QWidget::DrawWindowBackground
                              : QWidget::RenderFlags(QWidget::DrawWindowBackground | QWidget::DrawChildren));
    }
    return true;
}

void TForm1::GirisYap()
{
    m_girisTamam = false;
    std::unique_ptr<QDialog> giris = m_hazirGiris ? std::move(m_hazirGiris) : GirisFormuYap();
    // The layout's remaining pieces are built while the login is up, from its first painting on (before it,
    // they would only hold the login back); what the login's loop did not reach is built when it returns,
    // before anything reads the controls.
    if (giris && m_denetciler.empty()) {
        m_girisPenceresi = giris.get();
        giris->installEventFilter(this);
    }
    const int sonuc = giris ? ModalGoster(*giris) : QDialog::Rejected;
    YerlesimiTamamla();
    if (sonuc != QDialog::Accepted) {
        ProgramiBitir(0);
        return;
    }
    giris.reset();

    if (sbilgi->Disip().trimmed().isEmpty()) {
        ProgramiBitir(0);
        return;
    }
    for (const std::unique_ptr<Denetci> &d : m_denetciler)
        d->MusteriTipiUygula(sbilgi->MusteriTipi());
    m_girisTamam = true;
}

void TForm1::BaslangiciBaslat()
{
    m_baslangicBitti = false;
    const AnaPencereYerlesimi &y = m_y;
    BaslangicIsiniBaslat(*this, m_baglam,
                         {
                             .kullanicilbl = y.kullanicilbl,
                             .cariadilbl = y.cariadilbl,
                             .saticilbl = y.saticilbl,
                             .RxGIFAnimator1 = y.RxGIFAnimator1,
                             .RxGIFAnimator2 = y.RxGIFAnimator2,
                             .Panel5 = y.Panel5,
                             .Image3 = y.Image3.get(),
                             .RealTimeMarquee1 = y.RealTimeMarquee1,
                             .kayanyazi = y.kayanyazi,
                             .sekmeler = {.sPageControl1 = y.sPageControl1,
                                          .ssepet = y.ssepet,
                                          .syeniler = y.syeniler,
                                          .skampanyali = y.skampanyali,
                                          .sTabSheetduyuru = y.sTabSheetduyuru,
                                          .sTabbakiyeler = y.sTabbakiyeler},
                         },
                         [this](qint32 acilisadet) {
                             _acilisadet = acilisadet;
                             m_baslangicBitti = true;
                             AcilisReklamGoster();
                         });
}

void TForm1::AcilisReklamGoster()
{
    if (_acilisgoruldu || _acilisadet == 0)
        return;
    AcilisReklamPenceresi p;
    if (AcilisReklamUreticisi()) {
        p = AcilisReklamUreticisi()(this, m_baglam);
    } else {
        auto d = std::make_unique<Tacilisreklam>(this, Baglam{.bag = bagc.get(), .bilgi = sbilgi.get()});
        Tacilisreklam *ham = d.get();
        p.arama = [ham] { return ham->arama; };
        p.diyalog = std::move(d);
    }
    if (!p.diyalog)
        return;
    if (ModalGoster(*p.diyalog) != QDialog::Accepted)
        return;
    const QString arama = p.arama ? p.arama() : QString();
    // The dialog goes before a search starts.
    p.diyalog.reset();
    m_duyuruAramasi(arama);
}

// ---- Closing and the general menu ----------------------------------------------------------------------

void TForm1::FormCloseQuery(bool &CanClose)
{
    const TModalResult r =
        MesajGoster(QStringLiteral("Programdan Çıkmak İstiyor musunuz ?"), TMsgDlgType::mtConfirmation,
                    {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbYes);
    CanClose = false;
    if (r == TModalResult::mrYes)
        ProgramiBitir(0);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    bool kapanabilir = true;
    FormCloseQuery(kapanabilir);
    if (kapanabilir)
        event->accept();
    else
        event->ignore();
}

void TForm1::G1Click()
{
    close();
}

void TForm1::partnersitesi1Click()
{
    QDesktopServices::openUrl(zi::config::PartnerAdresi());
    m_y.araedit->selectAll();
    m_y.araedit->setFocus();
}

} // namespace zi::ui
