#pragma once
// The program's prompts (message boxes and modal dialogs) as the code that asks sees them, and the one
// seam through which every prompt passes. Nothing here draws: the program's dialogs are installed by the
// UI (ui/common/mesaj.h); without them a prompt is written as a warning and answered as if closed.
//
// Seam for tests:
//  - When a prompt answerer is installed (IstemYanitlayiciKapsami), no window opens: the answerer receives
//    an Istem (kind, caption, text, type, buttons, the dialog for ModalGoster) and its return value is the
//    prompt's result (a TModalResult for message boxes, a QDialog::DialogCode or the dialog's own result
//    for ModalGoster). A dialog answerer may fill the dialog's fields first.
//  - Prompts may be asked from any thread. Off the GUI thread they are handed to the GUI thread and the
//    caller blocks until they are answered, so the GUI thread must keep running its event loop meanwhile
//    (tests: QTest::qWaitFor / QTRY_*, never QFuture::waitForFinished). The answerer always runs on the
//    GUI thread.
#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>

class QDialog;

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

// A plain message box: the program's title as caption, one "Tamam" button, centred on the screen.
void DuzMesajGoster(const QString &metin);

// The message font size of the dialogs, in points; start-up sets 15.
void MesajFontBoyutuAyarla(int punto);
int MesajFontBoyutu();

// The sound a message type plays: 48, 16, 64, 32, or 0 for none.
int MesajSesi(TMsgDlgType tip);

// The caption of a message type: "Uyarı", "Hata", "Bilgi", "Soru"; the program's title for a custom one.
QString MesajBasligi(TMsgDlgType tip);
// Escape and the window's close box answer with Cancel, else No, else OK.
TMsgDlgBtn KacisDugmesi(TMsgDlgButtons dugmeler);

// The program's title, the caption of plain boxes and custom messages ("ZirurIrizo B2B" once the main
// window exists; the application name before).
void ProgramBasligiAyarla(const QString &baslik);
QString ProgramBasligi();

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

// How a prompt is shown when no answerer takes it; runs on the GUI thread. The UI installs the program's
// dialogs (MesajPencereleriniKur in ui/common/mesaj.h).
using IstemGosterici = std::function<int(const Istem &)>;
void IstemGostericisiAyarla(IstemGosterici gosterici);

// Asks `istem` on the GUI thread (from any thread, waiting there): the answerer when one is installed,
// else the presenter, else a warning and `yanitYoksa`.
int IstemSor(const Istem &istem, int yanitYoksa);
