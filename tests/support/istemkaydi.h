#pragma once
// Records every prompt a test's screens raise and answers it, so that a test reads what the user was told
// and says what the user answers:
//
//     zi::test::IstemKaydi istemler;                       // prompts answered from here on
//     istemler.diyalog("onaysip", [](QDialog &d) { ...; return int(QDialog::Accepted); });
//     istemler.yanit("Satırı Silmek İstiyor musunuz ?", TModalResult::mrYes);
//     ... EXPECT_EQ(istemler.mesajlar(), QStringList{zi::test::kBaglantiKurulamiyor});
//
// A dialog is answered by the handler registered for its object name, else by `diyalogYaniti` (which
// cancels). A message box is answered by the next answer queued for its text, else by `mesajYaniti`,
// whose default is No where the box has a No and OK otherwise. The pause between connection tries is
// shortened meanwhile, so a failed opening's eleven tries take no time.
#include "server/shared/baglantiac.h"
#include "server/shared/istem.h"
#include "tests/support/qtyazdir.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <functional>
#include <map>

namespace zi::test {

// What the program says when it cannot reach the order server.
inline const QString kBaglantiKurulamiyor = QStringLiteral("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!");

class IstemKaydi
{
public:
    explicit IstemKaydi(int denemeBeklemesiMs = 0)
        : m_bekleme(denemeBeklemesiMs)
    {
        // The login that stands in for the real one in a logged-in main window (AnaPencereOturumu).
        diyalog(QStringLiteral("giris"), [](QDialog &) { return int(QDialog::Accepted); });
    }
    IstemKaydi(const IstemKaydi &) = delete;
    IstemKaydi &operator=(const IstemKaydi &) = delete;

    using DiyalogIsleyici = std::function<int(QDialog &)>;
    void diyalog(const QString &ad, DiyalogIsleyici isleyici) { m_diyaloglar[ad] = std::move(isleyici); }
    void yanit(const QString &metin, TModalResult sonuc) { m_yanitlar[metin].append(sonuc); }
    DiyalogIsleyici diyalogYaniti = [](QDialog &) { return int(QDialog::Rejected); };
    std::function<TModalResult(const Istem &)> mesajYaniti = [](const Istem &i) {
        return i.dugmeler.contains(TMsgDlgBtn::mbNo) ? TModalResult::mrNo : TModalResult::mrOk;
    };
    // Runs at every prompt before it is answered, e.g. to see what the screen shows at that moment.
    std::function<void(const Istem &)> gozlemci;

    // Every prompt, in order (dialogs too).
    QList<Istem> istemler;

    // The texts of the message boxes (MesajGoster), in order; with `duzlerle`, the plain boxes too.
    QStringList mesajlar(bool duzlerle = false) const
    {
        QStringList l;
        for (const Istem &i : istemler) {
            if (i.tur == Istem::Tur::Mesaj || (duzlerle && i.tur == Istem::Tur::DuzMesaj))
                l << i.metin;
        }
        return l;
    }
    // The message boxes (MesajGoster) themselves, in order, for their type and buttons.
    QList<Istem> mesajKutulari() const
    {
        QList<Istem> l;
        for (const Istem &i : istemler) {
            if (i.tur == Istem::Tur::Mesaj)
                l << i;
        }
        return l;
    }
    // The plain boxes' texts: a failed connection try's, each in one.
    QStringList duzMesajlar() const
    {
        QStringList l;
        for (const Istem &i : istemler) {
            if (i.tur == Istem::Tur::DuzMesaj)
                l << i.metin;
        }
        return l;
    }
    qsizetype denemeler() const { return duzMesajlar().size(); }
    // The object names of the dialogs shown, in order (the dialogs themselves may be gone).
    const QStringList &diyaloglar() const { return m_diyalogAdlari; }
    void temizle()
    {
        istemler.clear();
        m_diyalogAdlari.clear();
    }

private:
    int yanitla(const Istem &i)
    {
        istemler.append(i);
        if (gozlemci)
            gozlemci(i);
        if (i.tur == Istem::Tur::Diyalog) {
            m_diyalogAdlari << i.diyalog->objectName();
            auto it = m_diyaloglar.find(i.diyalog->objectName());
            return it == m_diyaloglar.end() ? diyalogYaniti(*i.diyalog) : it->second(*i.diyalog);
        }
        if (i.tur == Istem::Tur::Mesaj && !m_yanitlar[i.metin].isEmpty())
            return int(m_yanitlar[i.metin].takeFirst());
        return int(mesajYaniti(i));
    }

    std::map<QString, DiyalogIsleyici> m_diyaloglar;
    QStringList m_diyalogAdlari;
    std::map<QString, QList<TModalResult>> m_yanitlar;
    BaglantiBeklemesiKapsami m_bekleme;
    IstemYanitlayiciKapsami m_kapsam{[this](const Istem &i) { return yanitla(i); }};
};

} // namespace zi::test
