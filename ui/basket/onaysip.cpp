#include "ui/basket/onaysip.h"

#include "platform/transport/connection.h"
#include "server/conversation/konusma.h"
#include "server/data/baglantiu.h"
#include "server/shared/arkaplan.h"
#include "server/shared/istem.h"
#include "ui/common/yazitipleri.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace zi::ui {

namespace {

struct Secenek
{
    int id = 0;
    QString ad;
};

// The rows of a reader whose first column is the id and whose second is the name.
QList<Secenek> Secenekler(zi::rpc::Reader *okuyucu)
{
    QList<Secenek> l;
    if (!okuyucu)
        return l;
    while (okuyucu->next())
        l.append({okuyucu->getInt32(0), okuyucu->getString(1)});
    return l;
}

// A radio group whose items scroll when the server offers more than fit.
QGroupBox *SecimGrubu(const QString &baslik, const char *ad, QWidget *ebeveyn, QButtonGroup **grup)
{
    auto *kutu = new QGroupBox(baslik, ebeveyn);
    kutu->setObjectName(QString::fromLatin1(ad));
    auto *l = new QVBoxLayout(kutu);
    auto *kaydirma = new QScrollArea(kutu);
    kaydirma->setWidgetResizable(true);
    kaydirma->setFrameShape(QFrame::NoFrame);
    auto *icerik = new QWidget(kaydirma);
    auto *ogeler = new QVBoxLayout(icerik);
    ogeler->setContentsMargins(0, 0, 0, 0);
    ogeler->addStretch(1);
    kaydirma->setWidget(icerik);
    kaydirma->setMinimumHeight(150);
    kaydirma->setMaximumHeight(220);
    kaydirma->viewport()->setAutoFillBackground(false);
    icerik->setAutoFillBackground(false);
    l->addWidget(kaydirma);
    l->addStretch(1);
    *grup = new QButtonGroup(kutu);
    (*grup)->setExclusive(true);
    return kutu;
}

void OgeleriDoldur(QGroupBox *kutu, QButtonGroup *grup, const QList<Secenek> &l, QList<int> &idler)
{
    for (QAbstractButton *b : grup->buttons()) {
        grup->removeButton(b);
        delete b;
    }
    idler.clear();
    auto *icerik = kutu->findChild<QScrollArea *>()->widget();
    auto *ogeler = static_cast<QVBoxLayout *>(icerik->layout());
    for (const Secenek &s : l) {
        auto *r = new QRadioButton(s.ad, icerik);
        ogeler->insertWidget(ogeler->count() - 1, r);
        grup->addButton(r, int(idler.size()));
        idler.append(s.id);
    }
}

void Uyar(const QString &metin)
{
    MesajGoster(metin, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK}, TMsgDlgBtn::mbOK);
}

} // namespace

TONAYSIP::TONAYSIP(QWidget *AOwner, const Baglam &baglam, const QString &mesaj, const QString &_toplam)
    : QDialog(AOwner)
    , bagc(baglam.bag)
    , sbilgi(baglam.bilgi)
    , toplam(_toplam)
{
    setObjectName(QStringLiteral("ONAYSIP"));
    setWindowTitle(QStringLiteral("Sipariş Onay"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    YerlesimKur();
    Label3->setText(mesaj);
    Label2->setText(QStringLiteral("Kullanıcı: ") + sbilgi->ADI() + QLatin1Char('\n') +
                    QStringLiteral("Cari     : ") + sbilgi->CariAdi() + QLatin1Char('\n') +
                    QStringLiteral("Tutar    : ") + toplam);
    m_yukleme = TeslimKargoTurleriYukle();
}

void TONAYSIP::YerlesimKur()
{
    auto *ana = new QVBoxLayout(this);
    auto *ust = new QHBoxLayout;
    teslimbox = SecimGrubu(QStringLiteral("Teslim Durumu"), "teslimbox", this, &teslimSecimi);
    boxkargo = SecimGrubu(QStringLiteral("Kargo Türleri"), "boxkargo", this, &kargoSecimi);
    ust->addWidget(teslimbox);
    ust->addWidget(boxkargo);

    auto *kargoKutusu = new QGroupBox(QStringLiteral("Kargo"), this);
    auto *kl = new QVBoxLayout(kargoKutusu);
    kargocombo = new QComboBox(kargoKutusu);
    kargocombo->setObjectName(QStringLiteral("kargocombo"));
    kargocombo->setEditable(false);
    kargocombo->setMinimumWidth(200);
    uyarikargo = new QLabel(kargoKutusu);
    uyarikargo->setObjectName(QStringLiteral("uyarikargo"));
    uyarikargo->setWordWrap(true);
    uyarikargo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    kl->addWidget(kargocombo);
    kl->addWidget(uyarikargo, 1);
    ust->addWidget(kargoKutusu);

    auto *mesajKutusu = new QGroupBox(QStringLiteral("Mesaj"), this);
    auto *ml = new QVBoxLayout(mesajKutusu);
    aciklamagir = new QPlainTextEdit(mesajKutusu);
    aciklamagir->setObjectName(QStringLiteral("aciklamagir"));
    aciklamagir->setMinimumWidth(220);
    ml->addWidget(aciklamagir);
    ust->addWidget(mesajKutusu, 1);
    ana->addLayout(ust);

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(SabitAralikliYazi(true));
    Label2->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(SabitAralikliYazi(true));
    Label3->setWordWrap(true);
    Label3->setStyleSheet(QStringLiteral("color: #ff0000;"));
    Label1 = new QLabel(QStringLiteral("Yukarıda bilgileri verilen siparişi onaylıyor musunuz ?"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    QFont kalin = Label1->font();
    kalin.setBold(true);
    Label1->setFont(kalin);
    ana->addWidget(Label2);
    ana->addWidget(Label3);
    ana->addWidget(Label1);

    auto *tuslar = new QHBoxLayout;
    tuslar->addStretch(1);
    Button1 = new QPushButton(QStringLiteral("Evet"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Hayır"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    for (QPushButton *t : {Button1, Button2})
        t->setAutoDefault(false);
    tuslar->addWidget(Button1);
    tuslar->addWidget(Button2);
    tuslar->addStretch(1);
    ana->addLayout(tuslar);
    resize(900, 460);

    connect(kargoSecimi, &QButtonGroup::idClicked, this, [this] { boxkargoClick(); });
    connect(kargocombo, &QComboBox::activated, this, [this] { kargocomboChange(); });
    connect(Button1, &QPushButton::clicked, this, &TONAYSIP::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

QString TONAYSIP::Aciklama() const
{
    return aciklamagir->toPlainText();
}

KonusmaSonucu TONAYSIP::TeslimKargoTurleriYukle()
{
    QList<Secenek> teslimler, kargolar;
    const KonusmaSonucu sonuc = Konus(*bagc, Acilis::DeneyerekSonMesajla, [&](TServerMethods1Client &c) {
        teslimler = Secenekler(c.TeslimVer());
        kargolar = Secenekler(c.KargoVer());
    });
    if (!sonuc.Bildir(Bildirim::HataMetniyle))
        return sonuc;
    OgeleriDoldur(teslimbox, teslimSecimi, teslimler, m_teslimIdleri);
    // The second state is the usual one; a single state is taken as it is.
    const int ilk = m_teslimIdleri.size() > 1 ? 1 : 0;
    if (QAbstractButton *b = teslimSecimi->button(ilk))
        b->setChecked(true);
    OgeleriDoldur(boxkargo, kargoSecimi, kargolar, m_kargoTurIdleri);
    return sonuc;
}

void TONAYSIP::boxkargoClick()
{
    uyarikargo->clear();
    const int secili = kargoSecimi->checkedId();
    if (secili >= 0)
        KargolarYukle(m_kargoTurIdleri.value(secili));
}

void TONAYSIP::KargolarYukle(int gn)
{
    std::optional<zi::dataset::Table> tablo;
    const KonusmaSonucu sonuc = Konus(*bagc, Acilis::DeneyerekSonMesajla, [&](TServerMethods1Client &c) {
        if (zi::rpc::Reader *r = c.KargolarVer(gn))
            tablo = r->table().clone();
    });
    if (sonuc.Bildir(Bildirim::HataMetniyle) && tablo)
        KargolariDoldur(std::move(*tablo));
}

void TONAYSIP::KargolariDoldur(zi::dataset::Table &&kargolar)
{
    kargo.setData(std::move(kargolar));
    kargocombo->clear();
    kargocombo->addItem(QStringLiteral(" "), -1);
    // Each entry keeps its own row, so that two carriers of the same name stay two choices.
    const int ad = kargo.fieldIndex(u"ADI");
    for (int satir = 0; satir < kargo.recordCount(); ++satir)
        kargocombo->addItem(ad < 0 ? QString() : kargo.displayText(satir, ad), satir);
    kargocombo->setCurrentIndex(-1);
    if (kargocombo->count() == 2) {
        kargocombo->setCurrentIndex(1);
        kargocomboChange();
    }
}

int TONAYSIP::SeciliKargoSatiri() const
{
    if (kargocombo->currentIndex() <= 0)
        return -1;
    const int satir = kargocombo->currentData().toInt();
    return satir >= 0 && satir < kargo.recordCount() ? satir : -1;
}

void TONAYSIP::kargocomboChange()
{
    const int satir = SeciliKargoSatiri();
    const int uyari = kargo.fieldIndex(u"UYARI");
    uyarikargo->setText(satir < 0 || uyari < 0 ? QString() : kargo.displayText(satir, uyari));
}

void TONAYSIP::Button1Click()
{
    if (teslimSecimi->checkedId() < 0) {
        Uyar(QStringLiteral("Lütfen Teslim Durumu Seçiniz !"));
        return;
    }
    if (kargoSecimi->checkedId() < 0) {
        Uyar(QStringLiteral("Lütfen Kargo Türünü Seçiniz !"));
        return;
    }
    const int satir = SeciliKargoSatiri();
    if (satir < 0) {
        Uyar(QStringLiteral("Lütfen Kargo  Seçiniz !"));
        kargocombo->setFocus(Qt::OtherFocusReason);
        return;
    }
    const int sirano = kargo.fieldIndex(u"SIRANO");
    KN = sirano < 0 ? 0 : kargo.value(satir, sirano).toInt();
    td = m_teslimIdleri.value(teslimSecimi->checkedId());
    kt = m_kargoTurIdleri.value(kargoSecimi->checkedId());
    accept();
}

} // namespace zi::ui
