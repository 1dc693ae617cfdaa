#include "tests/day/kesinti.h"

#include "server/shared/arkaplan.h"
#include "server/shared/baglantiac.h"
#include "tests/standin/fixture/standinprocess.h"
#include "tests/support/istemkaydi.h"

#include <algorithm>

using namespace zi::ui;

namespace zi::gun {

Adim StandinDurdur()
{
    return {QStringLiteral("standin_durdur"), [](Gun &g) {
                g.gunVerisi(QStringLiteral("port")) = g.standin().port();
                g.standin().stop();
                return !g.standin().isRunning() || g.hata(QStringLiteral("the stand-in does not stop"));
            }};
}

Adim StandinBaslat(const QStringList &ek, const QString &ad)
{
    return {ad, [ek](Gun &g) { return StandinGeriGetir(g, ek); }};
}

void StandinKes(Gun &g)
{
    g.gunVerisi(QStringLiteral("port")) = g.standin().port();
    g.standin().kill();
}

bool StandinGeriGetir(Gun &g, const QStringList &ek)
{
    return g.standin().restart(ek, 60000) ||
           g.hata(QStringLiteral("the stand-in does not start again: ") + g.standin().errorString());
}

bool KesintiMesaji(Gun &g, const QStringList &ekranin)
{
    const std::optional<QString> metin = Gun::mesaj();
    if (!metin)
        return false;
    QString tur;
    if (metin->contains(kDenemeHatasi)) {
        // The user is told which server did not answer: where the stand-in was.
        const QString yer = QStringLiteral("127.0.0.1:%1").arg(g.gunVerisi(QStringLiteral("port")).toInt());
        if (!metin->contains(yer))
            return g.hata(QStringLiteral("a failed try names no %1: \"%2\"").arg(yer, *metin));
        tur = QStringLiteral("deneme");
    } else if (*metin == zi::test::kBaglantiKurulamiyor) {
        tur = QStringLiteral("son");
    } else {
        for (const QString &e : ekranin) {
            if (metin->contains(e))
                tur = QStringLiteral("ekran:") + e;
        }
    }
    if (tur.isEmpty())
        return g.hata(QStringLiteral("with the stand-in down the screen says \"%1\"").arg(*metin));
    QVariant &sayi = g.adimVerisi(tur);
    sayi = sayi.toInt() + 1;
    g.mesajiYanitla(*metin);
    return true;
}

bool KesintiBildirildi(Gun &g, bool kesin)
{
    const int son = g.adimVerisi(QStringLiteral("son")).toInt();
    const int deneme = g.adimVerisi(QStringLiteral("deneme")).toInt();
    const ArkaplanSayaci isler = ArkaplanIsleri();
    if (son == 0 || isler.baslayan != isler.biten)
        return false;
    return !kesin || deneme == son * kBaglantiDenemeSayisi ||
           g.hata(QStringLiteral("the final failure came after %1 failed tries, not %2")
                      .arg(deneme)
                      .arg(son * kBaglantiDenemeSayisi));
}

int Goruldu(Gun &g, const QString &metin)
{
    return g.adimVerisi(QStringLiteral("ekran:") + metin).toInt();
}

Adim SayiyiTut(const QString &ad, const QString &anahtar, const QString &sql)
{
    return {ad, [anahtar, sql](Gun &g) {
                const qint64 n = g.sayi(sql);
                g.gunVerisi(anahtar) = n;
                g.not_(QStringLiteral("%1 = %2").arg(anahtar).arg(n));
                return n >= 0 || g.hata(QStringLiteral("the stand-in's database does not answer ") + sql);
            }};
}

Adim SayiArtti(const QString &ad, const QString &anahtar, const QString &sql, int fark)
{
    return {ad, [anahtar, sql, fark](Gun &g) {
                const qint64 once = g.gunVerisi(anahtar).toLongLong();
                const qint64 simdi = g.sayi(sql);
                return simdi == once + fark ||
                       g.hata(QStringLiteral("%1 went from %2 to %3 over the day, not by %4")
                                  .arg(anahtar)
                                  .arg(once)
                                  .arg(simdi)
                                  .arg(fark));
            }};
}

namespace {

std::vector<Adim>::iterator bul(std::vector<Adim> &adimlar, const QString &ad)
{
    auto it = std::find_if(adimlar.begin(), adimlar.end(), [&](const Adim &a) { return a.ad == ad; });
    Q_ASSERT(it != adimlar.end());
    return it;
}

} // namespace

void Araya(std::vector<Adim> &adimlar, const QString &sonra, std::vector<Adim> eklenecek)
{
    adimlar.insert(bul(adimlar, sonra) + 1, eklenecek.begin(), eklenecek.end());
}

void Degistir(std::vector<Adim> &adimlar, const QString &ad, std::vector<Adim> yeni)
{
    auto it = adimlar.erase(bul(adimlar, ad));
    adimlar.insert(it, yeni.begin(), yeni.end());
}

} // namespace zi::gun
