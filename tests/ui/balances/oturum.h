#pragma once
// What the tests of the order screens share: a demo stand-in with the main window's connection and a
// login record as the login leaves it, direct calls to see what the stand-in holds, and a recorder of the
// prompts the screens raise that answers them as the test says.
#include "platform/dataset/table.h"
#include "platform/transport/connection.h"
#include "server/conversation/konusma.h"
#include "server/data/baglantiu.h"
#include "server/shared/istem.h"
#include "tests/standin/fixture/standinprocess.h"
#include "ui/common/tekkonusma.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>

namespace zi::test {

struct DemoKullanici
{
    const char *ad;
    qint32 tip;
    int carino;
};
inline const DemoKullanici kBayi{standin::demo::kDealerUser, 3, standin::demo::kDealerAccount};
inline const DemoKullanici kYonetici{standin::demo::kManagerUser, 2, standin::demo::kDealerAccount};
inline const DemoKullanici kTemsilci{standin::demo::kRepUser, 1, standin::demo::kDealerAccount};

class DemoOturumu
{
public:
    explicit DemoOturumu(QStringList arguments = {QStringLiteral("--demo")})
        : standin(std::move(arguments))
    {}

    // Starts the stand-in and points the connection at it; the record is `k`'s as the login leaves it.
    bool baslat(const DemoKullanici &k)
    {
        if (!standin.start())
            return false;
        bagc.setParam(QStringLiteral("HostName"), standin.host());
        bagc.setParam(QStringLiteral("Port"), QString::number(standin.port()));
        kullanici(k);
        return true;
    }
    void kullanici(const DemoKullanici &k)
    {
        sbilgi.setADI(QString::fromLatin1(k.ad));
        sbilgi.setSIFRE(QString::fromLatin1(standin::demo::kPassword));
        sbilgi.setMusteriTipi(k.tip);
        sbilgi.setCARINO(k.carino);
    }

    // One call on a clone of the connection, off the screens' paths; throws what the call throws.
    void sor(const std::function<void(TServerMethods1Client &)> &is) { zi::ui::TekAcilistaKonus(bagc, is); }
    zi::dataset::Table tablo(const std::function<TDBXReader *(TServerMethods1Client &)> &cagri)
    {
        zi::dataset::Table t;
        sor([&](TServerMethods1Client &c) { t = zi::ui::OkuyucuKopyasi(cagri(c)); });
        return t;
    }
    zi::dataset::Table bakiyeler(int carino)
    {
        return tablo([carino](TServerMethods1Client &c) { return c.BakiyelerVer2(carino); });
    }

    StandinProcess standin;
    zi::rpc::Connection bagc;
    TSonucBilgisi sbilgi;
};

// The row of `t` whose `alan` equals `deger`; -1 for none.
inline int SatirBul(const zi::dataset::Table &t, QStringView alan, const QVariant &deger)
{
    const int c = t.columnIndex(alan);
    for (int r = 0; c >= 0 && r < t.rowCount(); ++r) {
        if (t.value(r, c) == deger)
            return r;
    }
    return -1;
}

// Records every prompt and answers it: a dialog by the handler registered for its object name (a dialog
// without one is cancelled), a message box by the next answer queued for its text, else No where the box
// has a No, else OK.
class IstemKaydi
{
public:
    using DiyalogIsleyici = std::function<int(QDialog &)>;

    void diyalog(const QString &ad, DiyalogIsleyici isleyici) { m_diyaloglar[ad] = std::move(isleyici); }
    void yanit(const QString &metin, TModalResult sonuc) { m_yanitlar[metin].append(sonuc); }

    QList<Istem> istemler;
    // Runs at every prompt before it is answered, e.g. to see what the screen shows at that moment.
    std::function<void(const Istem &)> gozlemci;

    // The texts of the message boxes, in order; the plain boxes (a failed try's) among them.
    QStringList mesajlar(bool duzlerle = false) const
    {
        QStringList l;
        for (const Istem &i : istemler) {
            if (i.tur == Istem::Tur::Mesaj || (duzlerle && i.tur == Istem::Tur::DuzMesaj))
                l << i.metin;
        }
        return l;
    }
    int duzMesajSayisi() const
    {
        int n = 0;
        for (const Istem &i : istemler)
            n += i.tur == Istem::Tur::DuzMesaj;
        return n;
    }
    // The object names of the dialogs shown, in order (the dialogs themselves may be gone).
    QStringList diyaloglar() const { return m_diyalogAdlari; }

private:
    int yanitla(const Istem &i)
    {
        istemler.append(i);
        if (gozlemci)
            gozlemci(i);
        if (i.tur == Istem::Tur::Diyalog) {
            m_diyalogAdlari << i.diyalog->objectName();
            auto it = m_diyaloglar.find(i.diyalog->objectName());
            return it == m_diyaloglar.end() ? int(QDialog::Rejected) : it->second(*i.diyalog);
        }
        if (i.tur == Istem::Tur::Mesaj && !m_yanitlar[i.metin].isEmpty())
            return int(m_yanitlar[i.metin].takeFirst());
        if (i.tur == Istem::Tur::Mesaj && i.dugmeler.contains(TMsgDlgBtn::mbNo))
            return int(TModalResult::mrNo);
        return int(TModalResult::mrOk);
    }

    std::map<QString, DiyalogIsleyici> m_diyaloglar;
    QStringList m_diyalogAdlari;
    std::map<QString, QList<TModalResult>> m_yanitlar;
    IstemYanitlayiciKapsami m_kapsam{[this](const Istem &i) { return yanitla(i); }};
};

} // namespace zi::test
