#include "ui/common/durumaciklamasi.h"

#include "ui/common/simgeler.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QWidget>

namespace zi::ui {

void DurumAciklamasiKur(QWidget &serit, const QString &baslik)
{
    auto *yatay = new QHBoxLayout(&serit);
    yatay->setContentsMargins(6, 0, 6, 0);
    yatay->setSpacing(2);
    yatay->addWidget(new QLabel(baslik, &serit));
    const struct
    {
        int deger;
        const char *metin;
    } ogeler[] = {{1, " Stok mevcut  "},      {2, " Telefon Açınız  "}, {3, " Yolda  "},
                  {5, " Tedarik Sürecinde "}, {4, " Özel Sipariş  "},   {0, " Yok  "}};
    for (const auto &o : ogeler) {
        auto *simge = new QLabel(&serit);
        simge->setPixmap(DurumSimgesi(o.deger).pixmap(18, 18));
        yatay->addWidget(simge);
        yatay->addWidget(new QLabel(QString::fromUtf8(o.metin), &serit));
    }
    yatay->addStretch(1);
}

} // namespace zi::ui
