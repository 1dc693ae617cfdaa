#include "server/shared/istem.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <atomic>
#include <mutex>
#include <utility>

namespace {

std::atomic<int> g_fontBoyutu{15};
IstemYanitlayici g_yanitlayici; // touched on the GUI thread only
IstemGosterici g_gosterici;     // likewise

std::mutex g_baslikKilidi;
QString g_programBasligi; // guarded by g_baslikKilidi

// Runs `f` on the GUI thread and waits for its result; the GUI thread keeps its event loop meanwhile.
template<class F>
int guiIpligindeCalistir(F f)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        return f();
    int sonuc = 0;
    QMetaObject::invokeMethod(app, std::move(f), Qt::BlockingQueuedConnection, &sonuc);
    return sonuc;
}

} // namespace

TModalResult DugmeSonucu(TMsgDlgBtn b)
{
    switch (b) {
    case TMsgDlgBtn::mbYes:
        return TModalResult::mrYes;
    case TMsgDlgBtn::mbNo:
        return TModalResult::mrNo;
    case TMsgDlgBtn::mbOK:
        return TModalResult::mrOk;
    case TMsgDlgBtn::mbCancel:
        return TModalResult::mrCancel;
    case TMsgDlgBtn::mbAbort:
        return TModalResult::mrAbort;
    case TMsgDlgBtn::mbRetry:
        return TModalResult::mrRetry;
    case TMsgDlgBtn::mbIgnore:
        return TModalResult::mrIgnore;
    case TMsgDlgBtn::mbAll:
        return TModalResult::mrAll;
    case TMsgDlgBtn::mbNoToAll:
        return TModalResult::mrNoToAll;
    case TMsgDlgBtn::mbYesToAll:
        return TModalResult::mrYesToAll;
    case TMsgDlgBtn::mbHelp:
        return TModalResult::mrHelp;
    case TMsgDlgBtn::mbClose:
        return TModalResult::mrClose;
    }
    return TModalResult::mrNone;
}

int MesajSesi(TMsgDlgType tip)
{
    switch (tip) {
    case TMsgDlgType::mtWarning:
        return 48;
    case TMsgDlgType::mtError:
        return 16;
    case TMsgDlgType::mtInformation:
        return 64;
    case TMsgDlgType::mtConfirmation:
        return 32;
    case TMsgDlgType::mtCustom:
        break;
    }
    return 0;
}

QString MesajBasligi(TMsgDlgType tip)
{
    switch (tip) {
    case TMsgDlgType::mtWarning:
        return QStringLiteral("Uyarı");
    case TMsgDlgType::mtError:
        return QStringLiteral("Hata");
    case TMsgDlgType::mtInformation:
        return QStringLiteral("Bilgi");
    case TMsgDlgType::mtConfirmation:
        return QStringLiteral("Soru");
    case TMsgDlgType::mtCustom:
        break;
    }
    return ProgramBasligi();
}

TMsgDlgBtn KacisDugmesi(TMsgDlgButtons d)
{
    if (d.contains(TMsgDlgBtn::mbCancel))
        return TMsgDlgBtn::mbCancel;
    if (d.contains(TMsgDlgBtn::mbNo))
        return TMsgDlgBtn::mbNo;
    return TMsgDlgBtn::mbOK;
}

void MesajFontBoyutuAyarla(int punto)
{
    if (punto > 0)
        g_fontBoyutu = punto;
}

int MesajFontBoyutu()
{
    return g_fontBoyutu;
}

void ProgramBasligiAyarla(const QString &baslik)
{
    const std::lock_guard kilit(g_baslikKilidi);
    g_programBasligi = baslik;
}

QString ProgramBasligi()
{
    {
        const std::lock_guard kilit(g_baslikKilidi);
        if (!g_programBasligi.isEmpty())
            return g_programBasligi;
    }
    return QCoreApplication::applicationName();
}

void IstemGostericisiAyarla(IstemGosterici gosterici)
{
    g_gosterici = std::move(gosterici);
}

int IstemSor(const Istem &istem, int yanitYoksa)
{
    return guiIpligindeCalistir([&istem, yanitYoksa]() -> int {
        if (g_yanitlayici)
            return g_yanitlayici(istem);
        if (g_gosterici)
            return g_gosterici(istem);
        qWarning("%s: %s", qUtf8Printable(istem.baslik), qUtf8Printable(istem.metin));
        return yanitYoksa;
    });
}

TModalResult MesajGoster(const QString &metin, TMsgDlgType tip, TMsgDlgButtons dugmeler, TMsgDlgBtn ilkDugme)
{
    Istem istem;
    istem.tur = Istem::Tur::Mesaj;
    istem.baslik = MesajBasligi(tip);
    istem.metin = metin;
    istem.tip = tip;
    istem.dugmeler = dugmeler;
    istem.ilkDugme = ilkDugme;
    istem.ses = MesajSesi(tip);
    return static_cast<TModalResult>(IstemSor(istem, static_cast<int>(DugmeSonucu(KacisDugmesi(dugmeler)))));
}

void DuzMesajGoster(const QString &metin)
{
    Istem istem;
    istem.tur = Istem::Tur::DuzMesaj;
    istem.baslik = ProgramBasligi();
    istem.metin = metin;
    istem.tip = TMsgDlgType::mtCustom;
    istem.dugmeler = {TMsgDlgBtn::mbOK};
    istem.ilkDugme = TMsgDlgBtn::mbOK;
    IstemSor(istem, static_cast<int>(TModalResult::mrOk));
}

IstemYanitlayiciKapsami::IstemYanitlayiciKapsami(IstemYanitlayici yanitlayici)
    : m_onceki(std::exchange(g_yanitlayici, std::move(yanitlayici)))
{}

IstemYanitlayiciKapsami::~IstemYanitlayiciKapsami()
{
    g_yanitlayici = std::move(m_onceki);
}
