#pragma once
// The real main window, logged in at a stand-in and with its start-up ended, for the tests and the
// benchmarks that drive the whole window:
//
//     zi::test::StandinProcess standin;                      // started by the test
//     zi::test::AnaPencereOturumu ana(standin);              // the demo dealer, no opening announcements
//     ASSERT_TRUE(ana.hazir()) << ana.hata().toStdString();
//     QTest::keyClicks(ana.y().araedit, "FREN");
//
// The program's endpoints point at the stand-in while the object lives. The login dialog is not shown: the
// login record becomes what the server keeps for the machine of a demo user (or what `giris` makes of it),
// as the login leaves it; that login's dialog accepts itself. Prompts are the test's business (IstemKaydi).
#include "ui/shell/anapencere.h"

#include <QSize>
#include <QString>
#include <functional>
#include <memory>

namespace zi::test {

class StandinProcess;

// The object name of the dialog that stands in for the login (IstemKaydi accepts it).
inline constexpr const char *kGirisDiyalogu = "giris";

class AnaPencereOturumu
{
public:
    struct Secenekler
    {
        // The registered machine whose user logs in (standin::demo::kMachine...); null asks the server
        // nothing: the record is then a fresh one, as `giris` fills it (for a server that cannot be reached).
        const char *makine = "ZI-DEMO-BAYI";
        // Changes the record after the server's, before the window applies it (null: as it is).
        std::function<void(TSonucBilgisi &)> giris{};
        // The opening announcements: none unless the test makes the window (null: none shown).
        zi::ui::TForm1::AcilisReklamUretici acilisReklam{};
        // The program's own opening announcements instead (`acilisReklam` is then not used).
        bool gercekAcilisReklami = false;
        QSize boyut{1350, 652};
        bool goster = true;
        int beklemeMs = 120000;
        // Whether the start-up's end (and the window's showing) is waited for. A test that watches the
        // start-up itself takes the window as soon as it is logged in, sized and shown, its start-up running.
        bool baslangiciBekle = true;
    };

    explicit AnaPencereOturumu(StandinProcess &standin);
    AnaPencereOturumu(StandinProcess &standin, Secenekler secenekler);
    ~AnaPencereOturumu();
    AnaPencereOturumu(const AnaPencereOturumu &) = delete;
    AnaPencereOturumu &operator=(const AnaPencereOturumu &) = delete;

    // Whether the window stands logged in with its start-up ended (begun, unless waited for); what went
    // wrong otherwise.
    bool hazir() const { return m_hata.isEmpty(); }
    const QString &hata() const { return m_hata; }

    zi::ui::TForm1 &pencere() { return *m_pencere; }
    const zi::ui::AnaPencereYerlesimi &y() const { return m_pencere->Yerlesim(); }
    TSonucBilgisi &bilgi() { return *m_pencere->sbilgi; }

private:
    std::unique_ptr<zi::ui::TForm1> m_pencere;
    QString m_hata;
};

} // namespace zi::test
