#include "ui/statement/ayrinti_fatura.h"

#include "platform/dataset/dataset.h"
#include "platform/dataset/floatformat.h"
#include "platform/grid/gridview.h"
#include "server/conversation/konusma.h"
#include "server/data/baglantiu.h"
#include "ui/common/excelkaydet.h"
#include "ui/common/izgara.h"
#include "ui/statement/ekstrekolonlari.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace zi::ui {

namespace {

QFormLayout *Form(QGroupBox *grup)
{
    auto *f = new QFormLayout(grup);
    f->setContentsMargins(6, 2, 6, 4);
    f->setVerticalSpacing(2);
    return f;
}

QLabel *Satir(QFormLayout *f, QWidget *sahip, const char *ad, const char *baslik, bool sagda)
{
    auto *l = new QLabel(sahip);
    l->setObjectName(QString::fromLatin1(ad));
    l->setMinimumWidth(140);
    if (sagda)
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    f->addRow(QString::fromUtf8(baslik), l);
    return l;
}

} // namespace

Tayrinti_fatura::Tayrinti_fatura(QWidget *AOwner, const Baglam &baglam)
    : QDialog(AOwner)
    , m_baglam(baglam)
{
    setObjectName(QStringLiteral("ayrinti_fatura"));
    setWindowTitle(QStringLiteral("Evrak Ayrıntısı"));
    fatura = new zi::dataset::Dataset(this);
    fatura->setObjectName(QStringLiteral("fatura"));
    alt = new zi::dataset::Dataset(this);
    alt->setObjectName(QStringLiteral("alt"));

    auto *dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(4, 4, 4, 4);
    cxGrid2 = new zi::grid::GridView(this);
    cxGrid2->setObjectName(QStringLiteral("cxGrid2"));
    cxGrid2->setColumns(zi::ui::FaturaKolonlari());
    zi::ui::SaltOkunurListe(*cxGrid2, 40, true);
    cxGrid2->setLook(QStringLiteral("VS2010"));
    cxGrid2->setAutoColumnWidth(true);
    cxGrid2->setDataset(fatura);
    dikey->addWidget(cxGrid2, 1);

    auto *alti = new QHBoxLayout;
    auto *bilgi = new QGroupBox(QStringLiteral("Evrak Bilgileri"), this);
    QFormLayout *bf = Form(bilgi);
    _tarih = Satir(bf, bilgi, "_tarih", "Tarih:", false);
    _evrakcinsi = Satir(bf, bilgi, "_evrakcinsi", "Evrak Cinsi:", false);
    _saticiadi = Satir(bf, bilgi, "_saticiadi", "Temsilci:", false);
    _evrakno = Satir(bf, bilgi, "_evrakno", "Evrak No:", false);
    _vadegun = Satir(bf, bilgi, "_vadegun", "Vade (Gün):", false);
    alti->addWidget(bilgi, 2);
    alti->addStretch(1);
    auto *tutar = new QGroupBox(this);
    QFormLayout *tf = Form(tutar);
    aratoplaml = Satir(tf, tutar, "aratoplaml", "Toplam:", true);
    indiriml = Satir(tf, tutar, "indiriml", "İndirim Toplam:", true);
    nettutarl = Satir(tf, tutar, "nettutarl", "Ara Toplam:", true);
    vergil = Satir(tf, tutar, "vergil", "Vergi:", true);
    geneltoplaml = Satir(tf, tutar, "geneltoplaml", "Genel Toplam:", true);
    QFont kalin = geneltoplaml->font();
    kalin.setBold(true);
    geneltoplaml->setFont(kalin);
    alti->addWidget(tutar, 1);
    auto *dugmeler = new QVBoxLayout;
    Kapat = new QPushButton(QStringLiteral("Kapat"), this);
    Kapat->setObjectName(QStringLiteral("Kapat"));
    Button2 = new QPushButton(QStringLiteral("Excel Kaydet"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    dugmeler->addStretch(1);
    dugmeler->addWidget(Button2);
    dugmeler->addWidget(Kapat);
    alti->addLayout(dugmeler);
    dikey->addLayout(alti);
    connect(Kapat, &QPushButton::clicked, this, &Tayrinti_fatura::KapatClick);
    connect(Button2, &QPushButton::clicked, this, &Tayrinti_fatura::Button2Click);
}

bool Tayrinti_fatura::Yukle(int idno)
{
    const int carino = m_baglam.bilgi->CARINO();
    zi::dataset::Table satirlar, toplamlar;
    // An invoice without its lines or its totals is not shown.
    if (!Konus(*m_baglam.bag, Acilis::DeneyerekSonMesajla, [&](TServerMethods1Client &c) {
             if (const TDBXReader *okuyucu = c.FaturaGetir(carino, idno))
                 satirlar = okuyucu->table().clone();
         }).Bildir(Bildirim::HataMetniyle))
        return false;
    if (!Konus(*m_baglam.bag, Acilis::DeneyerekSonMesajla, [&](TServerMethods1Client &c) {
             if (const TDBXReader *okuyucu = c.FaturaAltGetir(idno))
                 toplamlar = okuyucu->table().clone();
         }).Bildir(Bildirim::HataMetniyle))
        return false;
    cxGrid2->beginUpdate();
    fatura->setData(std::move(satirlar));
    alt->setData(std::move(toplamlar));
    cxGrid2->endUpdate();
    EnIyile();
    return true;
}

void Tayrinti_fatura::EnIyile()
{
    cxGrid2->bestFit();
    EvrakBilgileriYaz();
}

void Tayrinti_fatura::EvrakBilgileriYaz()
{
    // Totals: the server's, from the first (only) row; an invoice without totals shows zeros.
    const auto tutar = [this](QLabel *l, QStringView alan) {
        const QVariant v = alt->recordCount() > 0 ? alt->value(0, alt->fieldIndex(alan)) : QVariant();
        l->setText(zi::dataset::formatFloat(v.toDouble(), zi::dataset::kFloatDisplayFormat));
    };
    tutar(aratoplaml, u"TOPLAM");
    tutar(indiriml, u"TOPLAMINDIRIM");
    tutar(nettutarl, u"MATRAH");
    tutar(geneltoplaml, u"KDVDAHIL");
    tutar(vergil, u"KDVTUTAR");
    // The header from the first line as the list shows it, before its numbers get their format.
    const auto yazi = [this](QLabel *l, QStringView alan) {
        l->setText(fatura->recordCount() > 0 ? fatura->displayText(0, fatura->fieldIndex(alan)) : QString());
    };
    yazi(_tarih, u"STOKHAR_HAREKETTARIHI");
    yazi(_evrakcinsi, u"STOKHAR_HAREKETTIPI2");
    yazi(_saticiadi, u"SATICIADI");
    yazi(_evrakno, u"EVRAKNO");
    yazi(_vadegun, u"STOKHAR_VADE");
    if (const QScreen *ekran = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect alan = ekran->availableGeometry();
        setGeometry(alan.left() + 40, y(), alan.width() - 80, alan.height() - 150);
    }
    zi::ui::FloatAlanlariBicimle(*fatura);
}

void Tayrinti_fatura::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The columns fit the width the grid has once the window stands, not the one it was laid out with.
    QTimer::singleShot(0, cxGrid2, [g = cxGrid2] { g->setAutoColumnWidth(true); });
}

void Tayrinti_fatura::KapatClick()
{
    close();
}

void Tayrinti_fatura::Button2Click()
{
    zi::ui::ExcelKaydet(*cxGrid2);
}

} // namespace zi::ui
