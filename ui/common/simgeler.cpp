#include "ui/common/simgeler.h"

#include <QFont>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zi::ui {
namespace {

QPixmap BosResim(int g, int y)
{
    QPixmap p(g, y);
    p.fill(Qt::transparent);
    return p;
}

// A rounded badge with a glyph: the house look of every small icon.
QPixmap Rozet(const QColor &renk, const QString &isaret, int boyut = 32, bool daire = false)
{
    QPixmap p = BosResim(boyut, boyut);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QRectF r(1.5, 1.5, boyut - 3, boyut - 3);
    QLinearGradient grad(r.topLeft(), r.bottomLeft());
    grad.setColorAt(0, renk.lighter(135));
    grad.setColorAt(1, renk.darker(115));
    g.setPen(QPen(renk.darker(150), 1));
    g.setBrush(grad);
    if (daire)
        g.drawEllipse(r);
    else
        g.drawRoundedRect(r, boyut / 5.0, boyut / 5.0);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(qMax(6, int(boyut * (isaret.size() > 1 ? 0.42 : 0.6))));
    g.setFont(f);
    g.setPen(Qt::white);
    g.drawText(r, Qt::AlignCenter, isaret);
    return p;
}

QIcon Onbellekli(const QString &ad, const std::function<QIcon()> &ciz)
{
    static QHash<QString, QIcon> onbellek;
    auto it = onbellek.constFind(ad);
    if (it != onbellek.constEnd())
        return *it;
    QIcon i = ciz();
    onbellek.insert(ad, i);
    return i;
}

// A cached icon `boyut` pixels square, which `ciz` draws smoothly on a clear ground.
QIcon CizilenSimge(const QString &ad, int boyut, const std::function<void(QPainter &g)> &ciz)
{
    return Onbellekli(ad, [&] {
        QPixmap p = BosResim(boyut, boyut);
        {
            QPainter g(&p);
            g.setRenderHint(QPainter::Antialiasing);
            ciz(g);
        }
        return QIcon(p);
    });
}

// The wheel of the brand (a rim and six spokes) in white on the logo's red tile, `boyut` square.
QPixmap CarkIsareti(int boyut)
{
    QPixmap p = BosResim(boyut, boyut);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QRectF kare(0.5, 0.5, boyut - 1, boyut - 1);
    QLinearGradient grad(kare.topLeft(), kare.bottomLeft());
    grad.setColorAt(0, QColor(0xa8, 0x24, 0x36));
    grad.setColorAt(1, QColor(0x6e, 0x10, 0x1e));
    g.setBrush(grad);
    g.setPen(Qt::NoPen);
    g.drawRoundedRect(kare, boyut / 5.0, boyut / 5.0);

    const QPointF merkez(boyut / 2.0, boyut / 2.0);
    const double yaricap = boyut * 0.32;
    g.setPen(QPen(Qt::white, std::max(1.5, boyut / 14.0)));
    g.setBrush(Qt::NoBrush);
    g.drawEllipse(merkez, yaricap, yaricap);
    for (int i = 0; i < 6; ++i) {
        QLineF kol(merkez, merkez + QPointF(yaricap, 0));
        kol.setAngle(i * 60.0 + 30.0);
        g.drawLine(kol);
    }
    return p;
}

} // namespace

QIcon ProgramSimgesi()
{
    return Onbellekli(QStringLiteral("program"), [] {
        // One drawing per size: a scaled-down large wheel loses its spokes at 16 px.
        QIcon simge;
        for (int boyut : {16, 32, 48, 64})
            simge.addPixmap(CarkIsareti(boyut));
        return simge;
    });
}

QIcon SekmeSimgesi(int indeks)
{
    struct Tanim
    {
        int indeks;
        QColor renk;
        const char *isaret;
    };
    static const Tanim tanimlar[] = {
        {0, QColor(0x2e, 0x6d, 0xb4), "St"}, {1, QColor(0x4a, 0x8a, 0x3c), "Ek"},
        {3, QColor(0x7a, 0x55, 0xa8), "Ön"}, {5, QColor(0xd0, 0x8a, 0x1c), "D"},
        {6, QColor(0xc8, 0x2a, 0x2a), "%"},  {7, QColor(0x2c, 0x8c, 0x8c), "B"},
        {8, QColor(0xe0, 0x6a, 0x10), "Sp"}, {10, QColor(0x1f, 0x9e, 0x5a), "Y"},
        {20, QColor(0x55, 0x66, 0x77), "@"},
    };
    for (const Tanim &t : tanimlar) {
        if (t.indeks == indeks)
            return Onbellekli(QStringLiteral("sekme%1").arg(indeks),
                              [&] { return Rozet(t.renk, QString::fromUtf8(t.isaret)); });
    }
    return {};
}

QIcon DurumSimgesi(int deger)
{
    static const struct
    {
        QColor renk;
        const char *isaret;
    } durumlar[] = {
        {QColor(0xc0, 0x1c, 0x1c), "✕"}, // Yok
        {QColor(0x1e, 0x9a, 0x3a), "✓"}, // Var
        {QColor(0x2a, 0x62, 0xc8), "☎"}, // Telefon Açınız
        {QColor(0xe0, 0x8a, 0x00), "➜"}, // Yolda
        {QColor(0x8a, 0x3c, 0xb4), "★"}, // Özel Sipariş
        {QColor(0xb8, 0xa0, 0x10), "⌛"}, // Tedarik Sürecinde
    };
    if (deger < 0 || deger >= int(std::size(durumlar)))
        return {};
    const auto &d = durumlar[deger];
    return Onbellekli(QStringLiteral("durum%1").arg(deger),
                      [&] { return Rozet(d.renk, QString::fromUtf8(d.isaret), 20, true); });
}

QIcon EvetSimgesi()
{
    return Onbellekli(QStringLiteral("evet"),
                      [] { return Rozet(QColor(0x1f, 0x9e, 0x5a), QStringLiteral("Y"), 20); });
}

QIcon HayirSimgesi()
{
    return Onbellekli(QStringLiteral("hayir"),
                      [] { return Rozet(QColor(0x9a, 0xa4, 0xae), QStringLiteral("–"), 20); });
}

QIcon KampanyaSimgesi()
{
    return Onbellekli(QStringLiteral("kamp"),
                      [] { return Rozet(QColor(0xc8, 0x2a, 0x2a), QStringLiteral("%"), 20); });
}

QIcon ResimVarSimgesi()
{
    return CizilenSimge(QStringLiteral("resim"), 20, [](QPainter &g) {
        g.setPen(QPen(QColor(0x33, 0x44, 0x55), 1.2));
        g.setBrush(QColor(0xdd, 0xee, 0xff));
        g.drawRoundedRect(QRectF(1.5, 3.5, 17, 13), 2, 2);
        g.setBrush(QColor(0x2e, 0x8b, 0x57));
        g.setPen(Qt::NoPen);
        QPainterPath dag;
        dag.moveTo(3, 15);
        dag.lineTo(8, 8);
        dag.lineTo(12, 13);
        dag.lineTo(14, 10);
        dag.lineTo(17, 15);
        g.drawPath(dag);
        g.setBrush(QColor(0xf0, 0xb0, 0x20));
        g.drawEllipse(QPointF(14, 7), 1.8, 1.8);
    });
}

QIcon AramaSimgesi()
{
    return CizilenSimge(QStringLiteral("ara"), 24, [](QPainter &g) {
        g.setPen(QPen(QColor(0x2e, 0x4d, 0x74), 2.6, Qt::SolidLine, Qt::RoundCap));
        g.drawEllipse(QPointF(10, 10), 6, 6);
        g.drawLine(QPointF(14.5, 14.5), QPointF(21, 21));
    });
}

QIcon TemizleSimgesi()
{
    return CizilenSimge(QStringLiteral("temizle"), 24, [](QPainter &g) {
        g.setPen(QPen(QColor(0xb0, 0x30, 0x30), 2.6, Qt::SolidLine, Qt::RoundCap));
        g.drawLine(QPointF(6, 6), QPointF(18, 18));
        g.drawLine(QPointF(18, 6), QPointF(6, 18));
    });
}

QIcon MenuSimgesi()
{
    return CizilenSimge(QStringLiteral("menu"), 32, [](QPainter &g) {
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(0x8b, 0x1a, 0x2b));
        for (int i = 0; i < 3; ++i)
            g.drawRoundedRect(QRectF(5, 7 + i * 7.5, 22, 4), 2, 2);
    });
}

QPixmap LogoResmi()
{
    QPixmap p = BosResim(220, 100);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QLinearGradient grad(0, 10, 0, 90);
    grad.setColorAt(0, QColor(0xa8, 0x24, 0x36));
    grad.setColorAt(1, QColor(0x6e, 0x10, 0x1e));
    g.setBrush(grad);
    g.setPen(Qt::NoPen);
    g.drawRoundedRect(QRectF(8, 14, 72, 72), 14, 14);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(44);
    g.setFont(f);
    g.setPen(Qt::white);
    g.drawText(QRectF(8, 14, 72, 72), Qt::AlignCenter, QStringLiteral("Zİ"));
    f.setPixelSize(22);
    g.setFont(f);
    g.setPen(QColor(0x6e, 0x10, 0x1e));
    g.drawText(QRectF(88, 22, 132, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("ZirurIrizo"));
    f.setPixelSize(15);
    f.setBold(false);
    g.setFont(f);
    g.setPen(QColor(0x44, 0x4c, 0x58));
    g.drawText(QRectF(88, 52, 132, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("B2B Sipariş"));
    return p;
}

QPixmap BasBannerResmi()
{
    QPixmap p(360, 100);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QLinearGradient grad(0, 0, 360, 100);
    grad.setColorAt(0, QColor(0x27, 0x3c, 0x57));
    grad.setColorAt(1, QColor(0x8b, 0x1a, 0x2b));
    g.fillRect(p.rect(), grad);
    g.setPen(QPen(QColor(255, 255, 255, 40), 10));
    for (int x = -100; x < 460; x += 40)
        g.drawLine(x, 100, x + 100, 0);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(24);
    g.setFont(f);
    g.setPen(Qt::white);
    g.drawText(QRect(0, 14, 360, 40), Qt::AlignCenter, QStringLiteral("Bayi Sipariş Sistemi"));
    f.setPixelSize(14);
    f.setBold(false);
    g.setFont(f);
    g.drawText(QRect(0, 54, 360, 30), Qt::AlignCenter, QStringLiteral("Stok · Sepet · Sipariş · Ekstre"));
    return p;
}

QPixmap AltBandResmi()
{
    QPixmap p(600, 40);
    p.fill(QColor(0x27, 0x3c, 0x57));
    return p;
}

QPixmap MesgulKaresi(int adim, int boyut)
{
    QPixmap p = BosResim(boyut, boyut);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QPointF merkez(boyut / 2.0, boyut / 2.0);
    const double yaricap = boyut * 0.36;
    const double nokta = boyut * 0.09;
    for (int i = 0; i < 12; ++i) {
        const double aci = (i * 30.0 - 90.0) * M_PI / 180.0;
        const int yas = (adim - i + 12) % 12; // 0 = the leading dot
        QColor c(0x8b, 0x1a, 0x2b);
        c.setAlpha(255 - yas * 18);
        g.setBrush(c);
        g.setPen(Qt::NoPen);
        g.drawEllipse(merkez + QPointF(std::cos(aci) * yaricap, std::sin(aci) * yaricap), nokta, nokta);
    }
    return p;
}

} // namespace zi::ui
