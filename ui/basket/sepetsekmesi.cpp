#include "ui/basket/sepetsekmesi.h"

#include "ui/common/adli.h"
#include "ui/common/yazitipleri.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace zi::ui {

SepetSekmesi SepetSekmesiKur(QWidget &ssepet)
{
    SepetSekmesi s;
    auto *dikey = qobject_cast<QBoxLayout *>(ssepet.layout());
    if (!dikey)
        dikey = new QVBoxLayout(&ssepet);

    s.panelsec = Adli(new QFrame(&ssepet), "panelsec");
    auto *secim = new QHBoxLayout(s.panelsec);
    secim->setContentsMargins(4, 4, 4, 4);
    s.Button4 = Adli(new QPushButton(QStringLiteral("Hepsini Seç"), s.panelsec), "Button4");
    s.Button5 = Adli(new QPushButton(QStringLiteral("Seçimleri Kaldır"), s.panelsec), "Button5");
    s.lbluyarbakiye = Adli(new QLabel(s.panelsec), "lbluyarbakiye");
    s.lbluyarbakiye->setFont(YerlesimYazisi(QStringLiteral("Tahoma"), 16, true));
    // Red whatever the look: the warning must stand out.
    s.lbluyarbakiye->setStyleSheet(QStringLiteral("color: #ff0000;"));
    s.lbluyarbakiye->setWordWrap(true);
    s.lbluyarbakiye->setMinimumWidth(1);
    secim->addWidget(s.Button4);
    secim->addWidget(s.Button5);
    secim->addWidget(s.lbluyarbakiye, 1);
    dikey->addWidget(s.panelsec);

    s.altPanel = Adli(new QFrame(&ssepet), "Panel4");
    auto *alt = new QHBoxLayout(s.altPanel);
    alt->setContentsMargins(4, 4, 4, 4);
    s.Button1 = Adli(new QPushButton(QStringLiteral("Gönder"), s.altPanel), "Button1");
    s.Button2 = Adli(new QPushButton(QStringLiteral("Excel Kaydet"), s.altPanel), "Button2");
    for (QPushButton *t : {s.Button1, s.Button2})
        t->setMinimumWidth(120);
    alt->addWidget(s.Button1);
    alt->addWidget(s.Button2);
    alt->addStretch(1);

    s.GroupBox2 = Adli(new QGroupBox(QStringLiteral("Mesaj"), s.altPanel), "GroupBox2");
    auto *toplamlar = new QGridLayout(s.GroupBox2);
    const struct
    {
        const char *baslik;
        const char *ad;
        QLabel **etiket;
    } satirlar[] = {
        {"Toplam:", "aratoplaml", &s.aratoplaml},           {"İndirim Toplam:", "indiriml", &s.indiriml},
        {"Ara Toplam:", "nettutarl", &s.nettutarl},         {"Vergi:", "vergil", &s.vergil},
        {"Genel Toplam:", "geneltoplaml", &s.geneltoplaml},
    };
    int i = 0;
    for (const auto &r : satirlar) {
        auto *b = new QLabel(QString::fromUtf8(r.baslik), s.GroupBox2);
        *r.etiket = Adli(new QLabel(s.GroupBox2), r.ad);
        (*r.etiket)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        toplamlar->addWidget(b, i, 0);
        toplamlar->addWidget(*r.etiket, i, 1);
        ++i;
    }
    QFont kalin = s.geneltoplaml->font();
    kalin.setBold(true);
    s.geneltoplaml->setFont(kalin);
    toplamlar->itemAtPosition(4, 0)->widget()->setFont(kalin);
    s.GroupBox2->hide();
    alt->addWidget(s.GroupBox2);
    dikey->addWidget(s.altPanel);
    return s;
}

} // namespace zi::ui
