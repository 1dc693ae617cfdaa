#include "ui/balances/siparisaltpaneli.h"

#include "platform/dataset/floatformat.h"
#include "platform/dataset/table.h"
#include "server/data/baglantiu.h"
#include "server/shared/para.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <initializer_list>

namespace zi::ui {

SiparisToplamlari SiparisToplamlariHesapla(const zi::dataset::Table &satirlar)
{
    const int tutar = satirlar.columnIndex(u"TUTAR");
    const int indirim = satirlar.columnIndex(u"INDIRIMTUTAR");
    auto oku = [&satirlar](int satir, int sutun) {
        return sutun < 0 ? 0.0 : satirlar.toDouble(satir, sutun);
    };
    SiparisToplamlari t;
    for (int i = 0; i < satirlar.rowCount(); ++i) {
        t.ara = ParaYuvarla(t.ara + oku(i, tutar));
        t.ind = ParaYuvarla(t.ind + oku(i, indirim));
    }
    t.net = ParaYuvarla(t.ara - t.ind);
    t.vergi = ParaYuvarla(t.net * 1.2) - t.net;
    t.genel = ParaYuvarla(t.net + t.vergi);
    return t;
}

namespace {

// One value label of a group: the field it is stored in, its object name and its caption.
struct Deger
{
    QLabel **etiket;
    const char *ad;
    const char *baslik;
};

// A group of captioned value labels, one under the other.
QGroupBox *DegerGrubu(QWidget *sahip, const QString &baslik, std::initializer_list<Deger> degerler,
                      int enAzGenislik, Qt::Alignment hiza)
{
    auto *grup = new QGroupBox(baslik, sahip);
    auto *form = new QFormLayout(grup);
    form->setContentsMargins(6, 2, 6, 4);
    form->setVerticalSpacing(2);
    for (const Deger &d : degerler) {
        auto *l = new QLabel(grup);
        l->setObjectName(QString::fromLatin1(d.ad));
        l->setAlignment(hiza);
        l->setMinimumWidth(enAzGenislik);
        form->addRow(QString::fromUtf8(d.baslik), l);
        *d.etiket = l;
    }
    return grup;
}

QPlainTextEdit *NotKutusu(const char *ad, QGroupBox *grup)
{
    auto *m = new QPlainTextEdit(grup);
    m->setObjectName(QString::fromLatin1(ad));
    m->setReadOnly(true);
    m->setMaximumHeight(96); // the lines above keep the room
    auto *l = new QVBoxLayout(grup);
    l->setContentsMargins(4, 2, 4, 4);
    l->addWidget(m);
    return m;
}

} // namespace

TSiparisAltPaneli::TSiparisAltPaneli(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Panel1"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto *yatay = new QHBoxLayout(this);
    yatay->setContentsMargins(0, 4, 0, 0);

    yatay->addWidget(DegerGrubu(this, QStringLiteral("Sipariş Bilgileri"),
                                {{&_sipdurun, "_sipdurun", "Sipariş Durumu:"},
                                 {&_teslimcinsi, "_teslimcinsi", "Teslim Cinsi:"},
                                 {&_kargocinsi, "_kargocinsi", "Kargo Cinsi:"},
                                 {&_kargo, "_kargo", "Kargo:"},
                                 {&_veren, "_veren", "Veren:"}},
                                120, Qt::AlignLeft | Qt::AlignVCenter),
                     2);

    auto *sizin = new QGroupBox(QStringLiteral("Mesajınız:"), this);
    _sizin = NotKutusu("_sizin", sizin);
    yatay->addWidget(sizin, 3);
    auto *bizim = new QGroupBox(QStringLiteral("Siparişi Alanın Notu:"), this);
    _bizim = NotKutusu("_bizim", bizim);
    yatay->addWidget(bizim, 3);

    yatay->addWidget(DegerGrubu(this, QStringLiteral("Tutar"),
                                {{&aratoplaml, "aratoplaml", "Toplam:"},
                                 {&indiriml, "indiriml", "İndirim Toplam:"},
                                 {&nettutarl, "nettutarl", "Ara Toplam:"},
                                 {&vergil, "vergil", "Vergi:"},
                                 {&geneltoplaml, "geneltoplaml", "Genel Toplam:"}},
                                110, Qt::AlignRight | Qt::AlignVCenter),
                     2);
    QFont kalin = geneltoplaml->font();
    kalin.setBold(true);
    geneltoplaml->setFont(kalin);

    auto *dugmeler = new QVBoxLayout;
    Button1 = new QPushButton(QStringLiteral("Kapat"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Excel Kaydet"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    dugmeler->addStretch(1);
    dugmeler->addWidget(Button2);
    dugmeler->addWidget(Button1);
    yatay->addLayout(dugmeler);
}

void TSiparisAltPaneli::DipYaz(const TSiparisDipAyrinti &dip, bool saticiNotuyla)
{
    _sipdurun->setText(dip.Durumu());
    _teslimcinsi->setText(dip.TeslimCinsi());
    _kargocinsi->setText(dip.KargoCinsi());
    _kargo->setText(dip.Kargo());
    _veren->setText(dip.Veren());
    _sizin->setPlainText(dip.SizinMesaj());
    _bizim->setPlainText(dip.BizimMesaj());
    if (saticiNotuyla && !dip.SaticiNotu().trimmed().isEmpty()) {
        _bizim->appendPlainText(QStringLiteral("----------------------"));
        _bizim->appendPlainText(QStringLiteral("Satıcı Notu:"));
        _bizim->appendPlainText(dip.SaticiNotu());
    }
}

void TSiparisAltPaneli::ToplamYaz(const SiparisToplamlari &t, const QLocale &yerel)
{
    const auto yaz = [&yerel](QLabel *l, double deger, QStringView bicim) {
        l->setText(zi::dataset::formatFloat(deger, bicim, yerel));
    };
    yaz(aratoplaml, t.ara, zi::dataset::kFloatDisplayFormat);
    yaz(indiriml, t.ind, zi::dataset::kFloatDisplayFormat);
    yaz(nettutarl, t.net, zi::dataset::kFloatDisplayFormat);
    yaz(vergil, t.vergi, zi::dataset::kFloatDisplayFormat);
    yaz(geneltoplaml, t.genel, u"#,###,##00.00");
}

} // namespace zi::ui
