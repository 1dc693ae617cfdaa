#include "ui/basket/stokayarinti.h"

#include "platform/edit/amountedit.h"
#include "server/shared/istem.h"
#include "ui/basket/urunresmi.h"
#include "ui/config/uclar.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <climits>
#include <cmath>
#include <utility>

namespace zi::ui {

using zi::widgets::AmountEdit;

namespace {

constexpr int kEnAzAdet = 1;
constexpr int kEnCokAdet = 10000;

template<typename T>
T *Adli(T *w, const char *ad)
{
    w->setObjectName(QString::fromLatin1(ad));
    return w;
}

AmountEdit *TutarKutusu(QWidget *ebeveyn, const char *ad)
{
    auto *k = Adli(new AmountEdit(ebeveyn), ad);
    k->setReadOnly(true);
    k->setMinimumWidth(140);
    return k;
}

bool EnterMi(const QEvent *olay)
{
    if (olay->type() != QEvent::KeyPress)
        return false;
    const int tus = static_cast<const QKeyEvent *>(olay)->key();
    return tus == Qt::Key_Return || tus == Qt::Key_Enter;
}

} // namespace

Tstokayarinti::Tstokayarinti(QWidget *AOwner, int _stokno, double _maxadet)
    : QDialog(AOwner)
    , stokno(_stokno)
    , maxadet(_maxadet)
{
    setObjectName(QStringLiteral("stokayarinti"));
    setWindowTitle(QStringLiteral("Sepete Ekle"));
    // A remaining stock of 3.7 allows at most 3; none (or a broken number) leaves the layout's maximum.
    const double tam = std::isfinite(maxadet) ? std::trunc(maxadet) : 0.0;
    m_azami = tam <= 0 ? kEnCokAdet : tam >= double(INT_MAX) ? INT_MAX : int(tam);
    YerlesimKur();
    Fsira = 1;
    adet->setFocus(Qt::OtherFocusReason);
}

void Tstokayarinti::YerlesimKur()
{
    auto *ana = new QVBoxLayout(this);

    auto *baslik = new QGridLayout;
    const std::pair<const char *, QLabel **> satirlar[] = {
        {"Barkod:", &barkod}, {"Açıklama:", &adi}, {"Finish Kod:", &finishkod},
        {"Marka:", &marka},   {"Model:", &model},
    };
    const char *adlar[] = {"barkod", "adi", "finishkod", "marka", "model"};
    for (int i = 0; i < 5; ++i) {
        auto *b = new QLabel(QString::fromUtf8(satirlar[i].first), this);
        b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        *satirlar[i].second = Adli(new QLabel(this), adlar[i]);
        QFont kalin = (*satirlar[i].second)->font();
        kalin.setBold(true);
        (*satirlar[i].second)->setFont(kalin);
        (*satirlar[i].second)->setTextInteractionFlags(Qt::TextSelectableByMouse);
        (*satirlar[i].second)->setMinimumWidth(1);
        baslik->addWidget(b, i, 0);
        baslik->addWidget(*satirlar[i].second, i, 1);
    }
    baslik->setColumnStretch(1, 1);
    ana->addLayout(baslik);

    auto *orta = new QHBoxLayout;
    auto *resimSutunu = new QVBoxLayout;
    auto *resimAlani = new QWidget(this);
    resimAlani->setFixedSize(380, 285);
    auto *ust = new QGridLayout(resimAlani);
    ust->setContentsMargins(0, 0, 0, 0);
    Image1 = Adli(new QLabel(resimAlani), "Image1");
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(zi::ui::YerTutucuResim(QSize(380, 285)));
    AsyncResim1 = Adli(new zi::ui::UrunResmi(resimAlani), "AsyncResim1");
    ust->addWidget(Image1, 0, 0);
    ust->addWidget(AsyncResim1, 0, 0);
    resimSutunu->addWidget(resimAlani);
    auto *resimTuslari = new QHBoxLayout;
    Button1 = Adli(new QPushButton(QStringLiteral("Önceki"), this), "Button1");
    Button2 = Adli(new QPushButton(QStringLiteral("Sonraki"), this), "Button2");
    resimTuslari->addWidget(Button1);
    resimTuslari->addWidget(Button2);
    resimSutunu->addLayout(resimTuslari);
    orta->addLayout(resimSutunu);

    auto *tutarlar = new QGridLayout;
    adet = Adli(new QSpinBox(this), "adet");
    adet->setRange(kEnAzAdet, kEnCokAdet);
    adet->setValue(1);
    adet->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    adet->setAlignment(Qt::AlignRight);
    Label2 = Adli(new QLabel(QStringLiteral("Fiyat:"), this), "Label2");
    birimfiyat = TutarKutusu(this, "birimfiyat");
    indirimoran = Adli(new QLabel(QStringLiteral("İndirim:"), this), "indirimoran");
    indtutar = TutarKutusu(this, "indtutar");
    kdvdahiltutar = TutarKutusu(this, "kdvdahiltutar");
    geneltutar = TutarKutusu(this, "geneltutar");
    int satir = 0;
    auto ekle = [&](QLabel *etiket, QWidget *kutu) {
        etiket->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        tutarlar->addWidget(etiket, satir, 0);
        tutarlar->addWidget(kutu, satir, 1);
        ++satir;
    };
    ekle(new QLabel(QStringLiteral("Adet:"), this), adet);
    ekle(Label2, birimfiyat);
    ekle(indirimoran, indtutar);
    ekle(new QLabel(QStringLiteral("KDV Dahil:"), this), kdvdahiltutar);
    ekle(new QLabel(QStringLiteral("Tutar:"), this), geneltutar);

    GridPanel2 = Adli(new QWidget(this), "GridPanel2");
    auto *oranlar = new QGridLayout(GridPanel2);
    oranlar->setContentsMargins(0, 6, 0, 0);
    AmountEdit **kutular[] = {&edindirim1, &edindirim2, &edindirim3, &edindirim4};
    const char *kutuAdlari[] = {"edindirim1", "edindirim2", "edindirim3", "edindirim4"};
    const char *basliklar[] = {"İsk", "İsk2", "İsk3", "İsk4"};
    for (int i = 0; i < 4; ++i) {
        *kutular[i] = TutarKutusu(GridPanel2, kutuAdlari[i]);
        (*kutular[i])->setMinimumWidth(70);
        oranlar->addWidget(new QLabel(QString::fromUtf8(basliklar[i]), GridPanel2), 0, i);
        oranlar->addWidget(*kutular[i], 1, i);
    }
    GridPanel2->hide();
    tutarlar->addWidget(GridPanel2, satir++, 0, 1, 2);
    tutarlar->setRowStretch(satir, 1);
    orta->addLayout(tutarlar, 1);
    ana->addLayout(orta, 1);

    auto *alt = new QHBoxLayout;
    alt->addStretch(1);
    ParcaliTus1 = Adli(new QPushButton(QStringLiteral("Sipariş ekle"), this), "ParcaliTus1");
    ParcaliTus2 = Adli(new QPushButton(QStringLiteral("Vazgeç"), this), "ParcaliTus2");
    alt->addWidget(ParcaliTus1);
    alt->addWidget(ParcaliTus2);
    ana->addLayout(alt);

    // Enter belongs to the boxes (the quantity confirms, the price does not): no button takes it.
    for (QPushButton *t : {Button1, Button2, ParcaliTus1, ParcaliTus2}) {
        t->setAutoDefault(false);
        t->setDefault(false);
    }
    connect(Button1, &QPushButton::clicked, this, &Tstokayarinti::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tstokayarinti::Button2Click);
    connect(ParcaliTus1, &QPushButton::clicked, this, &Tstokayarinti::ParcaliTus1Click);
    connect(ParcaliTus2, &QPushButton::clicked, this, &QDialog::reject);
    adet->installEventFilter(this);
    // The box's own text: the spin box tells only of values within its limits, and a 0 being typed counts.
    if (auto *yazi = adet->findChild<QLineEdit *>()) {
        yazi->installEventFilter(this);
        connect(yazi, &QLineEdit::textChanged, this, &Tstokayarinti::SatirHesapla);
    }
    for (AmountEdit *k :
         {birimfiyat, indtutar, kdvdahiltutar, geneltutar, edindirim1, edindirim2, edindirim3, edindirim4})
        k->installEventFilter(this);
}

void Tstokayarinti::FiyatDuzenlenebilir(bool acik, bool paneliGoster)
{
    for (AmountEdit *k : {birimfiyat, edindirim1, edindirim2, edindirim3, edindirim4})
        k->setReadOnly(!acik);
    GridPanel2->setVisible(paneliGoster);
}

zi::ui::IndirimOranlari Tstokayarinti::Oranlar() const
{
    return {edindirim1->value(), edindirim2->value(), edindirim3->value(), edindirim4->value()};
}

int Tstokayarinti::AzamiAdet() const
{
    return m_azami;
}

int Tstokayarinti::Adet() const
{
    bool tamam = false;
    const int yazilan = adet->text().trimmed().toInt(&tamam);
    if (tamam && yazilan >= adet->minimum() && yazilan <= adet->maximum())
        return yazilan;
    return adet->value();
}

void Tstokayarinti::SatirHesapla()
{
    const zi::ui::SatirTutarlari s =
        zi::ui::SatirHesapla(zi::ui::AdetOku(adet->text()), birimfiyat->value(), Oranlar(), kdvoran);
    indtutar->setValue(s.indtutar);
    kdvdahiltutar->setValue(s.kdvdahiltutar);
    geneltutar->setValue(s.geneltutar);
}

void Tstokayarinti::KdvCikar()
{
    birimfiyat->setValue(zi::ui::KdvCikar(birimfiyat->value()));
    SatirHesapla();
}

void Tstokayarinti::ResimYukle(bool numarali)
{
    QUrl adres = zi::config::WebAdresi(QStringLiteral("/resimgoster.ashx"));
    QUrlQuery sorgu;
    sorgu.addQueryItem(QStringLiteral("id"), QString::number(stokno));
    if (numarali)
        sorgu.addQueryItem(QStringLiteral("resim"), QString::number(Fsira));
    adres.setQuery(sorgu);
    AsyncResim1->SetUrl(adres.toString());
}

void Tstokayarinti::FormShow()
{
    const bool indirim = zi::ui::IndirimVarmi(Oranlar());
    indirimoran->setVisible(indirim);
    indtutar->setVisible(indirim);
    SatirHesapla();
    ResimYukle(false);
}

void Tstokayarinti::FormActivate()
{
    adet->selectAll();
    // The stock limits what can be typed; a line that holds more keeps showing what it holds until the
    // limit is applied (StokSiniriniUygula), so that the dealer sees his quantity and is told of the cut.
    adet->setMaximum(std::max(m_azami, adet->value()));
}

void Tstokayarinti::AdetYaz(int miktar)
{
    adet->setMaximum(std::max(adet->maximum(), miktar));
    adet->setValue(miktar);
}

void Tstokayarinti::StokSiniriniUygula()
{
    bool tamam = false;
    const int yazilan = adet->text().trimmed().toInt(&tamam);
    if (!tamam || yazilan <= m_azami)
        return;
    m_istenen = yazilan;
    adet->setMaximum(m_azami);
    adet->setValue(m_azami);
}

bool Tstokayarinti::KesintiyiBildir()
{
    if (m_istenen == 0)
        return false;
    const int istenen = std::exchange(m_istenen, 0);
    MesajGoster(QStringLiteral("İstenen adet (%1) stokta kalandan fazla: adet %2 olarak düzeltildi !")
                    .arg(istenen)
                    .arg(m_azami),
                TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK}, TMsgDlgBtn::mbOK);
    adet->setFocus(Qt::OtherFocusReason);
    adet->selectAll();
    return true;
}

void Tstokayarinti::showEvent(QShowEvent *olay)
{
    QDialog::showEvent(olay);
    if (m_gosterildi)
        return;
    if (const QScreen *ekran = screen())
        move(ekran->availableGeometry().center() - rect().center());
    FormShow();
    m_gosterildi = true;
    // Activation may come later or, on some platforms, not at all: the limits must stand before typing.
    FormActivate();
}

void Tstokayarinti::changeEvent(QEvent *olay)
{
    QDialog::changeEvent(olay);
    if (olay->type() == QEvent::ActivationChange && isActiveWindow() && m_gosterildi)
        FormActivate();
}

void Tstokayarinti::Button1Click()
{
    Fsira = std::max(Fsira - 1, 1);
    ResimYukle(true);
}

void Tstokayarinti::Button2Click()
{
    Fsira = std::min(Fsira + 1, 4);
    ResimYukle(true);
}

void Tstokayarinti::ParcaliTus1Click()
{
    bool tamam = false;
    const int yazilan = adet->text().trimmed().toInt(&tamam);
    if (!tamam || yazilan < adet->minimum()) {
        // Enter may confirm a box that holds 0 or nothing: say so rather than send a quantity the
        // dealer did not mean.
        MesajGoster(
            QStringLiteral("Lütfen %1 ile %2 arasında bir adet giriniz !").arg(adet->minimum()).arg(m_azami),
            TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK}, TMsgDlgBtn::mbOK);
        adet->setFocus(Qt::OtherFocusReason);
        adet->selectAll();
        return;
    }
    // A quantity the stock cut, here or as the box was left, is told first: what is sent is what the
    // dealer then sees and confirms again.
    StokSiniriniUygula();
    if (KesintiyiBildir())
        return;
    accept();
}

bool Tstokayarinti::eventFilter(QObject *nesne, QEvent *olay)
{
    const bool adetKutusu = nesne == adet || nesne->parent() == adet;
    if (adetKutusu) {
        if (EnterMi(olay)) {
            ParcaliTus1Click();
            return true;
        }
        if (nesne == adet && olay->type() == QEvent::FocusOut) {
            // The dealer leaves the box (not the window, and not for a button): the stock's limit applies,
            // and he is told once the event that moved the focus has ended. "Sipariş ekle" applies and
            // tells it itself when it is clicked; "Vazgeç" sends nothing.
            const Qt::FocusReason neden = static_cast<QFocusEvent *>(olay)->reason();
            const QWidget *yeni = QApplication::focusWidget();
            if (neden != Qt::ActiveWindowFocusReason && neden != Qt::PopupFocusReason &&
                yeni != ParcaliTus1 && yeni != ParcaliTus2) {
                StokSiniriniUygula();
                if (m_istenen != 0)
                    QTimer::singleShot(0, this, [this] {
                        if (isVisible())
                            KesintiyiBildir();
                    });
            }
        }
        return QDialog::eventFilter(nesne, olay);
    }
    if (nesne == birimfiyat && EnterMi(olay)) {
        birimfiyat->setValue(birimfiyat->value());
        return true;
    }
    if (olay->type() == QEvent::KeyRelease) {
        if (static_cast<QKeyEvent *>(olay)->key() == Qt::Key_F4)
            KdvCikar();
        else
            SatirHesapla();
    }
    return QDialog::eventFilter(nesne, olay);
}

} // namespace zi::ui
