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

QLabel *Adli(QLabel *l, const char *ad)
{
    l->setObjectName(QString::fromLatin1(ad));
    return l;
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

    auto *bilgi = new QGroupBox(QStringLiteral("Sipariş Bilgileri"), this);
    auto *form = new QFormLayout(bilgi);
    form->setContentsMargins(6, 2, 6, 4);
    form->setVerticalSpacing(2);
    QLabel **degerler[] = {&_sipdurun, &_teslimcinsi, &_kargocinsi, &_kargo, &_veren};
    const char *adlar[] = {"_sipdurun", "_teslimcinsi", "_kargocinsi", "_kargo", "_veren"};
    const char *basliklar[] = {"Sipariş Durumu:", "Teslim Cinsi:", "Kargo Cinsi:", "Kargo:", "Veren:"};
    for (int i = 0; i < 5; ++i) {
        *degerler[i] = Adli(new QLabel(bilgi), adlar[i]);
        (*degerler[i])->setMinimumWidth(120);
        form->addRow(QString::fromUtf8(basliklar[i]), *degerler[i]);
    }
    yatay->addWidget(bilgi, 2);

    auto *sizin = new QGroupBox(QStringLiteral("Mesajınız:"), this);
    _sizin = NotKutusu("_sizin", sizin);
    yatay->addWidget(sizin, 3);
    auto *bizim = new QGroupBox(QStringLiteral("Siparişi Alanın Notu:"), this);
    _bizim = NotKutusu("_bizim", bizim);
    yatay->addWidget(bizim, 3);

    auto *tutar = new QGroupBox(QStringLiteral("Tutar"), this);
    auto *tform = new QFormLayout(tutar);
    tform->setContentsMargins(6, 2, 6, 4);
    tform->setVerticalSpacing(2);
    QLabel **toplamlar[] = {&aratoplaml, &indiriml, &nettutarl, &vergil, &geneltoplaml};
    const char *tadlar[] = {"aratoplaml", "indiriml", "nettutarl", "vergil", "geneltoplaml"};
    const char *tbasliklar[] = {"Toplam:", "İndirim Toplam:", "Ara Toplam:", "Vergi:", "Genel Toplam:"};
    for (int i = 0; i < 5; ++i) {
        *toplamlar[i] = Adli(new QLabel(tutar), tadlar[i]);
        (*toplamlar[i])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        (*toplamlar[i])->setMinimumWidth(110);
        tform->addRow(QString::fromUtf8(tbasliklar[i]), *toplamlar[i]);
    }
    QFont kalin = geneltoplaml->font();
    kalin.setBold(true);
    geneltoplaml->setFont(kalin);
    yatay->addWidget(tutar, 2);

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
