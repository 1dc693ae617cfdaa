#pragma once
// The program's message dialog and the one seam through which every modal prompt passes.
//
// Seam for tests (and the only way a screen shows a modal prompt):
//  - MesajGoster and DuzMesajGoster show message boxes; ModalGoster shows any QDialog modally.
//  - When a prompt answerer is installed (IstemYanitlayiciKapsami), none of them opens a window: the
//    answerer receives an Istem (kind, caption, text, type, buttons, the dialog for ModalGoster) and its
//    return value is the prompt's result (a TModalResult for message boxes, a QDialog::DialogCode or the
//    dialog's own result for ModalGoster). A dialog answerer may fill the dialog's fields first.
//  - All three may be called from any thread. Off the GUI thread they hand the prompt to the GUI thread
//    and block until it is answered, so the GUI thread must keep running its event loop meanwhile (tests:
//    QTest::qWaitFor / QTRY_*, never QFuture::waitForFinished). The answerer always runs on the GUI thread.
//  - To drive a real modal window in a test instead, see modalsurucu.h.
#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>

class QDialog;
class QWidget;

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// Declared in the standard order, which is also the order in which the dialog shows them.
enum class TMsgDlgBtn {
    mbYes,
    mbNo,
    mbOK,
    mbCancel,
    mbAbort,
    mbRetry,
    mbIgnore,
    mbAll,
    mbNoToAll,
    mbYesToAll,
    mbHelp,
    mbClose
};

class TMsgDlgButtons
{
public:
    constexpr TMsgDlgButtons() = default;
    constexpr TMsgDlgButtons(std::initializer_list<TMsgDlgBtn> list)
    {
        for (TMsgDlgBtn b : list)
            m_bits |= bit(b);
    }
    constexpr bool contains(TMsgDlgBtn b) const { return (m_bits & bit(b)) != 0; }
    constexpr bool empty() const { return m_bits == 0; }
    constexpr bool operator==(const TMsgDlgButtons &) const = default;

private:
    static constexpr std::uint16_t bit(TMsgDlgBtn b) { return std::uint16_t(1u << static_cast<unsigned>(b)); }
    std::uint16_t m_bits = 0;
};

enum class TModalResult {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrClose = 8,
    mrHelp = 9,
    mrAll = 12,
    mrNoToAll = 13,
    mrYesToAll = 14
};

TModalResult DugmeSonucu(TMsgDlgBtn b);

// Shows `metin` modally with a Turkish caption by type, Turkish button captions and a beep per type;
// returns the pressed button's result. Closing the window answers like Escape: Cancel, else No, else OK.
TModalResult MesajGoster(const QString &metin, TMsgDlgType tip, TMsgDlgButtons dugmeler, TMsgDlgBtn ilkDugme);

// A plain message box: the application title as caption, one OK button, centred on the screen.
void DuzMesajGoster(const QString &metin);

// Shows `diyalog` modally (exec) unless a prompt answerer takes it. Returns the dialog's result.
int ModalGoster(QDialog &diyalog);

// The window message dialogs are centred over: the program's main window, set by it once it exists.
// Until then (or when it is gone) a visible QMainWindow is looked for, else the screen centre is used.
void MesajSahibiAyarla(QWidget *anaPencere);

// The message font size of the dialogs; start-up sets 15.
void MesajFontBoyutuAyarla(int punto);
int MesajFontBoyutu();

// The sound a message type plays: 48, 16, 64, 32, or 0 for none.
int MesajSesi(TMsgDlgType tip);

// Builds (without showing) the dialog MesajGoster would show; exposed so tests can inspect it.
// `turkce` = false keeps the platform captions, as the plain message box does.
QDialog *MesajDiyaloguOlustur(const QString &metin, TMsgDlgType tip, TMsgDlgButtons dugmeler,
                              TMsgDlgBtn ilkDugme, QWidget *sahip = nullptr);

struct Istem
{
    enum class Tur { Mesaj, DuzMesaj, Diyalog };
    Tur tur = Tur::Mesaj;
    QString baslik; // window caption
    QString metin;  // empty for Diyalog
    TMsgDlgType tip = TMsgDlgType::mtCustom;
    TMsgDlgButtons dugmeler;
    TMsgDlgBtn ilkDugme = TMsgDlgBtn::mbOK;
    int ses = 0;                // the sound the prompt would play
    QDialog *diyalog = nullptr; // only for Diyalog
};

using IstemYanitlayici = std::function<int(const Istem &)>;

// Installs an answerer for the scope's lifetime (GUI thread only); the previous one comes back after.
class IstemYanitlayiciKapsami
{
public:
    explicit IstemYanitlayiciKapsami(IstemYanitlayici yanitlayici);
    ~IstemYanitlayiciKapsami();
    IstemYanitlayiciKapsami(const IstemYanitlayiciKapsami &) = delete;
    IstemYanitlayiciKapsami &operator=(const IstemYanitlayiciKapsami &) = delete;

private:
    IstemYanitlayici m_onceki;
};
