// Ticker text, banners and opening announcements.
#include "standin/core/media.h"
#include "standin/core/service.h"
#include "standin/core/wireout.h"

namespace standin {
namespace {

void writeScreen(WireWriter &w, const std::vector<QVariant> &r)
{
    w.integer("FSiraNo", r[0].toInt())
        .str("FResim", QString::fromLatin1(media::hexText(r[1].toByteArray())))
        .str("FBaslik", r[2].toString())
        .str("FArama", r[3].toString());
}

Answer banner(Service &sv, int no)
{
    const QByteArray bytes =
        sv.db().scalar(QStringLiteral("SELECT resim FROM banner WHERE no = ?"), {no}).toByteArray();
    return Answer{{std::int64_t{bytes.size()}}, Stream{bytes}};
}

} // namespace

void addContentMethods(Service &s)
{
    s.add("KayanYaziGetir", 0, [](Service &sv, const Args &) {
        QString text =
            sv.db().scalar(QStringLiteral("SELECT deger FROM ayar WHERE anahtar = 'kayanyazi'")).toString();
        // Links point at our own web host, whose port is known only now.
        text.replace(QStringLiteral("{WEB}"),
                     QStringLiteral("http://127.0.0.1:%1").arg(sv.options().httpPort));
        return Answer{{}, text};
    });
    s.add("BannerResimVer", 0, [](Service &sv, const Args &) { return banner(sv, 1); });
    s.add("BannerResimVer2", 0, [](Service &sv, const Args &) { return banner(sv, 2); });
    s.add("BannerResimVer3", 0, [](Service &sv, const Args &) { return banner(sv, 3); });
    s.add("AcilisReklamAdet", 0, [](Service &sv, const Args &) {
        return Answer{{},
                      std::int32_t{sv.db().scalar(QStringLiteral("SELECT COUNT(*) FROM duyuru")).toInt()}};
    });
    s.add("AcilisREklamVer", 1, [](Service &sv, const Args &a) {
        const int sira = a.int32(0);
        if (sira < 0)
            return Answer{{}, WireObject{}};
        const auto rows =
            sv.db().rows(QStringLiteral("SELECT sirano, resim, baslik, arama FROM duyuru ORDER BY "
                                        "sirano LIMIT 1 OFFSET ?"),
                         {sira});
        if (rows.empty())
            return Answer{{}, WireObject{}};
        WireWriter w("mobilstokunit.TAcilisEkran");
        writeScreen(w, rows.front());
        return Answer{{}, WireObject{w.finish()}};
    });
    s.add("AcilisEkranlarVer2", 0, [](Service &sv, const Args &) {
        const auto rows =
            sv.db().rows(QStringLiteral("SELECT sirano, resim, baslik, arama FROM duyuru ORDER BY sirano"));
        WireWriter w("mobilstokunit.TAcilisEkranlariki");
        w.objects(
            "FEkranlar", static_cast<int>(rows.size()),
            [&](WireWriter &e, int i) { writeScreen(e, rows[static_cast<size_t>(i)]); },
            "mobilstokunit.TAcilisEkran");
        return Answer{{}, WireObject{w.finish()}};
    });
}

} // namespace standin
