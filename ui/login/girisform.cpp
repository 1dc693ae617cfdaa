#include "ui/login/girisform.h"

#include "platform/transport/connection.h"
#include "server/conversation/konusma.h"
#include "server/data/baglantiu.h"
#include "server/shared/arkaplan.h"
#include "server/shared/bitir.h"
#include "server/shared/kimlik.h"
#include "server/shared/klasor.h"
#include "ui/common/mesaj.h"
#include "ui/common/mesgulgosterge.h"
#include "ui/common/musteritipi.h"
#include "ui/common/yazitipleri.h"
#include "ui/config/uclar.h"
#include "ui/customers/seccari.h"
#include "ui/login/ayardosyasi.h"
#include "ui/login/formistekyeni.h"
#include "ui/update/dosyaindir.h"

#include <QApplication>
#include <QCheckBox>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMutex>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <atomic>

namespace zi::ui {

namespace {

const QString kGiris = QStringLiteral("Giriş");
const QString kBaglaniyor = QStringLiteral("Bağlanıyor...");
const QString kGirisBitti = QStringLiteral("Giriş!");
const QString kHatali = QStringLiteral("Kullanıcı Adı ve Şifre Hatalı Lütfen Tekrar Deneyiniz !");

// The seller's contact lines under the form.
const QString kIletisim = QStringLiteral("ZirurIrizo Otomotiv Yedek Parça San. ve Tic. A.Ş.\n"
                                         "Organize Sanayi Bölgesi 12. Cadde No: 4\n"
                                         "16140 Nilüfer / BURSA\n"
                                         "E-posta: siparis@ziruririzo.com.tr\n"
                                         "Tel: 0 224 411 00 00 - 0 224 411 00 01");

QString AyarDosyasiYolu()
{
    return VeriKlasoruAl() + QLatin1String("/ayar.ini");
}

// The maker of the customer selection a test registered, if any.
struct CariSecimKaydi
{
    QMutex kilit;
    CariSecimYapici yapici;
};
CariSecimKaydi &CariSecim()
{
    static CariSecimKaydi kayit;
    return kayit;
}

// Everything typed into the two boxes is upper case; the letters map without regard to the Turkish
// dotted and dotless i, as the server stores names and passwords.
void BuyukHarfYap(QLineEdit *kutu)
{
    QObject::connect(kutu, &QLineEdit::textEdited, kutu, [kutu](const QString &metin) {
        const QString buyuk = metin.toUpper();
        if (buyuk == metin)
            return;
        const int imlec = int(metin.left(kutu->cursorPosition()).toUpper().size());
        kutu->setText(buyuk);
        kutu->setCursorPosition(imlec);
    });
}

// The box's whole text selected and the focus in it, to type again.
void KutuyaDon(QLineEdit *kutu)
{
    kutu->selectAll();
    kutu->setFocus(Qt::OtherFocusReason);
}

QLabel *BaslikEtiketi(const QString &metin, QWidget *sahip)
{
    auto *etiket = new QLabel(metin, sahip);
    etiket->setAutoFillBackground(true);
    QPalette p = etiket->palette();
    p.setColor(QPalette::Window, QColor(190, 20, 30));
    p.setColor(QPalette::WindowText, Qt::white);
    etiket->setPalette(p);
    return etiket;
}

} // namespace

CariSecimYapici CariSecimPenceresiAyarla(CariSecimYapici yapici)
{
    CariSecimKaydi &kayit = CariSecim();
    QMutexLocker kilit(&kayit.kilit);
    return std::exchange(kayit.yapici, std::move(yapici));
}

Tgirisform::Tgirisform(QWidget *sahip, const Baglam &baglam)
    : QDialog(sahip)
    , bagim(baglam.bag)
    , Bilgim(baglam.bilgi)
{
    setObjectName(QStringLiteral("girisform"));
    setWindowTitle(kGiris);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(369, 554);
    // The password box echoes "*". The rule is given here, before any box exists: a box keeps the style
    // rules it met first until it is polished, so with the program's style sheet on, a sheet set on the
    // box itself after it was made went unseen and the style's own dot showed.
    setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    setFont(YerlesimYazisi(QStringLiteral("Tahoma"), 13, true));

    // Created in tab order: "Giriş", "Vazgeç", the check box, the name, the password.
    Button1 = new QPushButton(kGiris, this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(40, 372, 140, 34);
    Button2 = new QPushButton(QStringLiteral("Vazgeç"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(189, 372, 140, 34);
    // Enter belongs to the two boxes' own rules, never to a default button.
    for (QPushButton *d : {Button1, Button2}) {
        d->setAutoDefault(false);
        d->setDefault(false);
    }
    benihatirla = new QCheckBox(QStringLiteral("Beni hatırla"), this);
    benihatirla->setObjectName(QStringLiteral("benihatirla"));
    benihatirla->setGeometry(40, 338, 289, 24);
    benihatirla->setChecked(true);
    adi = new QLineEdit(this);
    adi->setObjectName(QStringLiteral("adi"));
    adi->setGeometry(40, 238, 289, 28);
    sifre = new QLineEdit(this);
    sifre->setObjectName(QStringLiteral("sifre"));
    sifre->setGeometry(40, 300, 289, 28);
    sifre->setEchoMode(QLineEdit::Password);
    BuyukHarfYap(adi);
    BuyukHarfYap(sifre);
    adi->installEventFilter(this);
    sifre->installEventFilter(this);
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, benihatirla);
    setTabOrder(benihatirla, adi);
    setTabOrder(adi, sifre);

    Label1 = BaslikEtiketi(QStringLiteral(" Kullanıcı Adı:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(40, 216, 289, 22);
    Label2 = BaslikEtiketi(QStringLiteral(" Şifre:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(40, 278, 289, 22);

    RxGIFAnimator1 = new TMesgulGosterge(this, 32);
    RxGIFAnimator1->setObjectName(QStringLiteral("RxGIFAnimator1"));
    RxGIFAnimator1->setGeometry(168, 412, 32, 32);
    RxGIFAnimator1->hide();

    RxLabel1 = new QLabel(kIletisim, this);
    RxLabel1->setObjectName(QStringLiteral("RxLabel1"));
    RxLabel1->setGeometry(6, 448, 357, 100);
    RxLabel1->setAlignment(Qt::AlignCenter);
    // Where Arial is missing another face takes its place, wider or taller: the lines take the largest size
    // up to 15 px, and down to 9, at which all five fit the band.
    QFont iletisim = YerlesimYazisi(QStringLiteral("Arial"), 15, true);
    iletisim.setPixelSize(SigdiranBoyut(iletisim, kIletisim, RxLabel1->size(), 15, 9));
    RxLabel1->setFont(iletisim);
    QPalette ip = RxLabel1->palette();
    ip.setColor(QPalette::WindowText, Qt::black);
    RxLabel1->setPalette(ip);
    auto *golge = new QGraphicsDropShadowEffect(RxLabel1);
    golge->setColor(Qt::white);
    golge->setOffset(1, 1);
    golge->setBlurRadius(0);
    RxLabel1->setGraphicsEffect(golge);

    connect(Button1, &QPushButton::clicked, this, &Tgirisform::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tgirisform::Button2Click);

    FormCreate();
    adi->setFocus(Qt::OtherFocusReason);
}

Tgirisform::~Tgirisform() = default;

void Tgirisform::FormCreate()
{
    idsi = BilgisayarIdAl();
    AyarOku();
}

void Tgirisform::AyarOku()
{
    bool varmi = false;
    const KullaniciAyari ayar = KullaniciAyariOku(AyarDosyasiYolu(), &varmi);
    if (!varmi)
        return;
    benihatirla->setChecked(ayar.hatirla);
    if (benihatirla->isChecked()) {
        adi->setText(ayar.isim);
        sifre->setText(ayar.sifre);
    }
}

bool Tgirisform::AyarKaydet()
{
    // The name is written even when "Beni hatırla" is off (the box decides whether it is filled in at the
    // next start), but the password is not: a user who unticks the box asks not to be remembered, and
    // the file holds it in plain text.
    KullaniciAyari ayar;
    ayar.isim = adi->text();
    ayar.hatirla = benihatirla->isChecked();
    if (ayar.hatirla)
        ayar.sifre = sifre->text();
    // The write ends with a flush to the disk, which may take long: it runs off the GUI thread, and the
    // login goes on only once it is done.
    const QString yol = AyarDosyasiYolu();
    QString hata;
    bool yazildi = false;
    GirdiTutarakCalistir([&] { yazildi = KullaniciAyariYaz(yol, ayar, &hata); });
    if (yazildi)
        return true;
    MesajGoster(hata, TMsgDlgType::mtError, {TMsgDlgBtn::mbOK}, TMsgDlgBtn::mbOK);
    return false;
}

void Tgirisform::showEvent(QShowEvent *olay)
{
    QDialog::showEvent(olay);
    if (QScreen *ekran = screen())
        move(ekran->availableGeometry().center() - rect().center());
}

void Tgirisform::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient zemin(0, 0, 0, height());
    zemin.setColorAt(0.0, QColor(150, 12, 22));
    zemin.setColorAt(0.36, QColor(214, 40, 48));
    zemin.setColorAt(0.37, QColor(238, 238, 240));
    zemin.setColorAt(1.0, QColor(196, 200, 208));
    p.fillRect(rect(), zemin);

    // The brand at the top: a white wheel mark and the name.
    p.setPen(QPen(Qt::white, 6));
    p.setBrush(Qt::NoBrush);
    const QPointF merkez(width() / 2.0, 74);
    p.drawEllipse(merkez, 38, 38);
    for (int i = 0; i < 6; ++i) {
        QLineF kol(merkez, merkez + QPointF(38, 0));
        kol.setAngle(i * 60.0 + 30.0);
        p.drawLine(kol);
    }
    QFont marka = YerlesimYazisi(QStringLiteral("Tahoma"), 30, true);
    p.setFont(marka);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 118, width(), 38), Qt::AlignCenter, QStringLiteral("ZirurIrizo B2B"));
    marka.setPixelSize(14);
    marka.setBold(false);
    p.setFont(marka);
    p.drawText(QRect(0, 154, width(), 22), Qt::AlignCenter, QStringLiteral("Bayi Sipariş Sistemi"));
}

bool Tgirisform::eventFilter(QObject *nesne, QEvent *olay)
{
    if (olay->type() == QEvent::KeyPress && (nesne == adi || nesne == sifre)) {
        const int tus = static_cast<QKeyEvent *>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            // Consumed here either way, so the dialog never treats Enter as its own.
            if (nesne == adi)
                adiKeyDown();
            else
                sifreKeyDown();
            return true;
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

void Tgirisform::keyPressEvent(QKeyEvent *olay)
{
    // Escape would end the program through the rejected dialog; only "Vazgeç" and the close box do that.
    if (olay->key() == Qt::Key_Escape) {
        olay->accept();
        return;
    }
    QDialog::keyPressEvent(olay);
}

bool Tgirisform::Dolu(QLineEdit *kutu, const QString &uyari)
{
    if (!kutu->text().trimmed().isEmpty())
        return true;
    QApplication::beep();
    MesajGoster(uyari, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK}, TMsgDlgBtn::mbOK);
    KutuyaDon(kutu);
    return false;
}

void Tgirisform::adiKeyDown()
{
    if (Dolu(adi, QStringLiteral("Lütfen kullanıcı adını giriniz !")))
        KutuyaDon(sifre);
}

void Tgirisform::sifreKeyDown()
{
    // One login at a time: the button is disabled while one runs.
    if (Dolu(sifre, QStringLiteral("Lütfen kullanıcı şifresini giriniz !")) && Button1->isEnabled())
        Button1Click();
}

QString Tgirisform::DisIpAl()
{
    return QStringLiteral("127.0.0.1");
}

void Tgirisform::Button1Click()
{
    if (!Button1->isEnabled())
        return;
    Button1->setText(kBaglaniyor);
    Button1->setEnabled(false);
    RxGIFAnimator1->show();
    Async([] { DisIpAl(); })->Await(this, [this] {
        Button1->setText(kGirisBitti);
        RxGIFAnimator1->hide();
        Devamet();
    });
}

void Tgirisform::Devamet()
{
    if (!bagim || !Bilgim) {
        HesapSonucu(false);
        return;
    }
    bagim->setParam(QStringLiteral("HostName"), zi::config::SaticiHost());
    // The template is copied here, where the connection lives; the work only clones and uses its copy.
    std::shared_ptr<const zi::rpc::Connection> sablon = bagim->clone();
    // The work fills a record of its own; the window's record changes only in the continuation, on the GUI
    // thread, so nothing reads it half-written and a window closed meanwhile is never written to.
    auto basarili = std::make_shared<std::atomic<bool>>(false);
    auto bilgi = std::make_shared<TSonucBilgisi>();
    const QString id = idsi;
    Async([sablon, basarili, bilgi, id] {
        // Every failure (no connection, a server error, no record) is "Bağlantı Kurulamadı !" below.
        bool bulundu = false;
        if (!Konus(*sablon, Acilis::Deneyerek,
                   [&](TServerMethods1Client &c) {
                       if (const TSonucBilgisi *gelen = c.BuyukGetir(id)) {
                           bilgi->Kopyala(*gelen);
                           bulundu = true;
                       }
                   }) ||
            !bulundu)
            return;
        bilgi->setBilgiSayarAdi(BilgisayarAdiAl());
        bilgi->setBilgisayarKullanici(KullaniciAdiAl());
        bilgi->setIcip(YerelIpAl());
        bilgi->setBILGISAYARID(BilgisayarIdAl());
        bilgi->setDisip(DisIpAl());
        basarili->store(true);
    })->Await(this, [this, basarili, bilgi] {
        if (basarili->load())
            Bilgim->Kopyala(*bilgi);
        HesapSonucu(basarili->load());
    });
}

void Tgirisform::TekrarDenet()
{
    Button1->setEnabled(true);
    KutuyaDon(adi);
}

void Tgirisform::HesapSonucu(bool basarili)
{
    RxGIFAnimator1->hide();
    if (!basarili) {
        MesajGoster(QStringLiteral("Bağlantı Kurulamadı !"), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK},
                    TMsgDlgBtn::mbOK);
        TekrarDenet();
        return;
    }
    if (Bilgim->Version() != zi::config::ProgramSurumu())
        GuncellemeIndir();
    if (!Bilgim->Varmi()) {
        IstekFormuAc();
        ProgramiBitir(0);
        return;
    }
    if (adi->text() != Bilgim->ADI() || sifre->text() != Bilgim->SIFRE()) {
        MesajGoster(kHatali, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK}, TMsgDlgBtn::mbOK);
        TekrarDenet();
        return;
    }
    // A settings file that cannot be written stops the login here, with only "Vazgeç" left.
    if (!AyarKaydet())
        return;
    if (Bilgim->AKTIF() != 1) {
        MesajGoster(kHatali, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK}, TMsgDlgBtn::mbOK);
        TekrarDenet();
        return;
    }
    if (Gorunum(Bilgim->MusteriTipi()).cariSecer) {
        CariSecimGoster();
        return;
    }
    accept();
}

void Tgirisform::GuncellemeIndir()
{
    std::unique_ptr<Tdosyaindir> pencere = Tdosyaindir::Yeni(this, Bilgim->Version());
    ModalGoster(*pencere);
}

void Tgirisform::IstekFormuAc()
{
    Tformistekyeni form(this);
    form.setWindowTitle(QStringLiteral("ZirurIrizo B2B İstek Formu"));
    // The id goes in as it is; the page takes the blank after "kullanici=" as part of the address.
    form.Navigate(QUrl(zi::config::WebAdresi(QStringLiteral("/")).toString() +
                       QStringLiteral("formmailgonder.aspx?carino=0&kullanici= &id=") + idsi));
    ModalGoster(form);
}

void Tgirisform::CariSecimGoster()
{
    CariSecimYapici yapici;
    {
        CariSecimKaydi &kayit = CariSecim();
        QMutexLocker kilit(&kayit.kilit);
        yapici = kayit.yapici;
    }
    if (yapici) {
        CariSecimiAc(yapici(this, {.bag = bagim, .bilgi = Bilgim}));
        return;
    }
    // Made, styled, filled and shown in one go, the selection held the GUI thread for more than a frame:
    // it is made in this turn of the event loop (the login's, which stays as it is meanwhile), styled in
    // the next (the style polishes each control as it first shows, most of the showing's time), filled and
    // shown in the one after.
    m_cariSecimi = std::make_unique<Tseccari>(this, Baglam{bagim, Bilgim});
    QTimer::singleShot(1, Qt::PreciseTimer, this, [this] {
        m_cariSecimi->ensurePolished();
        QTimer::singleShot(1, Qt::PreciseTimer, this, [this] {
            auto *pencere = static_cast<Tseccari *>(m_cariSecimi.get());
            pencere->SepetSayisiYaz();
            pencere->TusSonuclari();
            CariSecimiAc(std::move(m_cariSecimi));
        });
    });
}

void Tgirisform::CariSecimiAc(std::unique_ptr<QDialog> secim)
{
    if (!secim || ModalGoster(*secim) != QDialog::Accepted) {
        ProgramiBitir(0);
        return;
    }
    accept();
}

void Tgirisform::Button2Click()
{
    ProgramiBitir(0);
}

} // namespace zi::ui
