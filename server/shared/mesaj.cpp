#include "mesaj.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QThread>
#include <QVBoxLayout>
#include <array>
#include <atomic>
#include <utility>

namespace {

std::atomic<int> g_fontBoyutu{15};
IstemYanitlayici g_yanitlayici; // touched on the GUI thread only
QPointer<QWidget> g_sahip;      // likewise

constexpr std::array<TMsgDlgBtn, 12> kSira = {
    TMsgDlgBtn::mbYes,     TMsgDlgBtn::mbNo,       TMsgDlgBtn::mbOK,     TMsgDlgBtn::mbCancel,
    TMsgDlgBtn::mbAbort,   TMsgDlgBtn::mbRetry,    TMsgDlgBtn::mbIgnore, TMsgDlgBtn::mbAll,
    TMsgDlgBtn::mbNoToAll, TMsgDlgBtn::mbYesToAll, TMsgDlgBtn::mbHelp,   TMsgDlgBtn::mbClose};

QString turkceBaslik(TMsgDlgBtn b)
{
    switch (b) {
    case TMsgDlgBtn::mbYes:
        return QStringLiteral("Evet");
    case TMsgDlgBtn::mbNo:
        return QStringLiteral("Hayır");
    case TMsgDlgBtn::mbOK:
        return QStringLiteral("Tamam");
    case TMsgDlgBtn::mbCancel:
        return QStringLiteral("Vazgeç");
    case TMsgDlgBtn::mbAbort:
        return QStringLiteral("İptal");
    case TMsgDlgBtn::mbRetry:
        return QStringLiteral("Tekrar");
    case TMsgDlgBtn::mbIgnore:
        return QStringLiteral("Atla");
    case TMsgDlgBtn::mbYesToAll:
        return QStringLiteral("Tümüne Evet");
    case TMsgDlgBtn::mbNoToAll:
        return QStringLiteral("Tümüne Hayır");
    case TMsgDlgBtn::mbHelp:
        return QStringLiteral("Yardım");
    case TMsgDlgBtn::mbAll:
        return QStringLiteral("&All");
    case TMsgDlgBtn::mbClose:
        return QStringLiteral("&Close");
    }
    return {};
}

QString platformBaslik(TMsgDlgBtn b)
{
    switch (b) {
    case TMsgDlgBtn::mbYes:
        return QStringLiteral("&Yes");
    case TMsgDlgBtn::mbNo:
        return QStringLiteral("&No");
    case TMsgDlgBtn::mbOK:
        return QStringLiteral("OK");
    case TMsgDlgBtn::mbCancel:
        return QStringLiteral("Cancel");
    case TMsgDlgBtn::mbAbort:
        return QStringLiteral("&Abort");
    case TMsgDlgBtn::mbRetry:
        return QStringLiteral("&Retry");
    case TMsgDlgBtn::mbIgnore:
        return QStringLiteral("&Ignore");
    case TMsgDlgBtn::mbYesToAll:
        return QStringLiteral("Yes to &All");
    case TMsgDlgBtn::mbNoToAll:
        return QStringLiteral("N&o to All");
    case TMsgDlgBtn::mbHelp:
        return QStringLiteral("&Help");
    case TMsgDlgBtn::mbAll:
        return QStringLiteral("&All");
    case TMsgDlgBtn::mbClose:
        return QStringLiteral("&Close");
    }
    return {};
}

const char *dugmeAdi(TMsgDlgBtn b)
{
    static constexpr const char *adlar[] = {"mbYes",     "mbNo",       "mbOK",     "mbCancel",
                                            "mbAbort",   "mbRetry",    "mbIgnore", "mbAll",
                                            "mbNoToAll", "mbYesToAll", "mbHelp",   "mbClose"};
    return adlar[static_cast<int>(b)];
}

QString tipBasligi(TMsgDlgType tip)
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
    return QGuiApplication::applicationDisplayName();
}

// Escape and the window's close box answer with Cancel, else No, else OK (as the platform's dialog did).
TMsgDlgBtn kacisDugmesi(TMsgDlgButtons d)
{
    if (d.contains(TMsgDlgBtn::mbCancel))
        return TMsgDlgBtn::mbCancel;
    if (d.contains(TMsgDlgBtn::mbNo))
        return TMsgDlgBtn::mbNo;
    return TMsgDlgBtn::mbOK;
}

class MesajDiyalogu final : public QDialog
{
public:
    MesajDiyalogu(QWidget *sahip, TModalResult kacis)
        : QDialog(sahip)
        , m_kacis(kacis)
    {}
    QPushButton *enter = nullptr;

    void reject() override { done(static_cast<int>(m_kacis)); }

protected:
    void showEvent(QShowEvent *e) override
    {
        QDialog::showEvent(e);
        if (enter)
            enter->setFocus(Qt::OtherFocusReason);
    }

private:
    TModalResult m_kacis;
};

QDialog *diyalogKur(const QString &metin, TMsgDlgType tip, TMsgDlgButtons dugmeler, TMsgDlgBtn ilkDugme,
                    QWidget *sahip, bool turkce, const QString &baslik)
{
    auto *dlg = new MesajDiyalogu(sahip, DugmeSonucu(kacisDugmesi(dugmeler)));
    dlg->setObjectName(QStringLiteral("MesajDiyalogu"));
    dlg->setWindowTitle(baslik);
    dlg->setModal(true);

    auto *ust = new QHBoxLayout;
    QStyle::StandardPixmap simge = QStyle::SP_CustomBase;
    switch (tip) {
    case TMsgDlgType::mtWarning:
        simge = QStyle::SP_MessageBoxWarning;
        break;
    case TMsgDlgType::mtError:
        simge = QStyle::SP_MessageBoxCritical;
        break;
    case TMsgDlgType::mtInformation:
        simge = QStyle::SP_MessageBoxInformation;
        break;
    case TMsgDlgType::mtConfirmation:
        simge = QStyle::SP_MessageBoxQuestion;
        break;
    case TMsgDlgType::mtCustom:
        break;
    }
    if (simge != QStyle::SP_CustomBase) {
        auto *resim = new QLabel(dlg);
        resim->setObjectName(QStringLiteral("simge"));
        const int boy = dlg->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, dlg);
        resim->setPixmap(dlg->style()->standardIcon(simge, nullptr, dlg).pixmap(boy, boy));
        resim->setAlignment(Qt::AlignTop);
        ust->addWidget(resim);
    }
    auto *yazi = new QLabel(metin, dlg);
    yazi->setObjectName(QStringLiteral("metin"));
    yazi->setTextFormat(Qt::PlainText);
    yazi->setWordWrap(true);
    QFont f = yazi->font();
    f.setPointSize(MesajFontBoyutu());
    yazi->setFont(f);
    ust->addWidget(yazi, 1);

    // Buttons are created in tab order (the first button first), so the focus chain follows it, and are
    // laid out in the standard order.
    QList<TMsgDlgBtn> sekme;
    if (dugmeler.contains(ilkDugme))
        sekme << ilkDugme;
    for (TMsgDlgBtn b : kSira) {
        if (dugmeler.contains(b) && b != ilkDugme)
            sekme << b;
    }
    std::array<QPushButton *, kSira.size()> dugme{};
    for (TMsgDlgBtn b : sekme) {
        auto *btn = new QPushButton(turkce ? turkceBaslik(b) : platformBaslik(b), dlg);
        btn->setObjectName(QString::fromLatin1(dugmeAdi(b)));
        btn->setAutoDefault(false);
        const int sonuc = static_cast<int>(DugmeSonucu(b));
        QObject::connect(btn, &QPushButton::clicked, dlg, [dlg, sonuc] { dlg->done(sonuc); });
        dugme[static_cast<size_t>(b)] = btn;
    }
    auto *alt = new QHBoxLayout;
    alt->addStretch();
    for (QPushButton *btn : dugme) {
        if (btn)
            alt->addWidget(btn);
    }
    alt->addStretch();

    // The Enter button follows the set, not the first-button argument.
    for (TMsgDlgBtn b : {TMsgDlgBtn::mbOK, TMsgDlgBtn::mbYes, TMsgDlgBtn::mbRetry}) {
        if (QPushButton *btn = dugme[static_cast<size_t>(b)]) {
            dlg->enter = btn;
            btn->setDefault(true);
            break;
        }
    }

    auto *kutu = new QVBoxLayout(dlg);
    kutu->addLayout(ust);
    kutu->addLayout(alt);
    kutu->setSizeConstraint(QLayout::SetFixedSize);
    yazi->setMaximumWidth(600);
    return dlg;
}

QWidget *anaPencere()
{
    // Before the main window is shown (the login runs first) the boxes belong to the screen: a box owned
    // by a hidden window may open off-centre or behind the login window.
    if (g_sahip)
        return g_sahip->isVisible() ? g_sahip.data() : nullptr;
    const auto pencereler = QApplication::topLevelWidgets();
    for (QWidget *w : pencereler) {
        if (qobject_cast<QMainWindow *>(w) && w->isVisible())
            return w;
    }
    return nullptr;
}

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

bool pencereAcilabilir()
{
    return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr;
}

int gosterVeyaYanitla(const Istem &istem, const std::function<int()> &goster, int pencereYoksa)
{
    if (g_yanitlayici)
        return g_yanitlayici(istem);
    if (!pencereAcilabilir()) {
        qWarning("%s: %s", qUtf8Printable(istem.baslik), qUtf8Printable(istem.metin));
        return pencereYoksa;
    }
    return goster();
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

void MesajSahibiAyarla(QWidget *anaPencere)
{
    g_sahip = anaPencere;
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

QDialog *MesajDiyaloguOlustur(const QString &metin, TMsgDlgType tip, TMsgDlgButtons dugmeler,
                              TMsgDlgBtn ilkDugme, QWidget *sahip)
{
    return diyalogKur(metin, tip, dugmeler, ilkDugme, sahip, true, tipBasligi(tip));
}

TModalResult MesajGoster(const QString &metin, TMsgDlgType tip, TMsgDlgButtons dugmeler, TMsgDlgBtn ilkDugme)
{
    const int kacis = static_cast<int>(DugmeSonucu(kacisDugmesi(dugmeler)));
    const int sonuc = guiIpligindeCalistir([=]() -> int {
        Istem istem;
        istem.tur = Istem::Tur::Mesaj;
        istem.baslik = tipBasligi(tip);
        istem.metin = metin;
        istem.tip = tip;
        istem.dugmeler = dugmeler;
        istem.ilkDugme = ilkDugme;
        istem.ses = MesajSesi(tip);
        return gosterVeyaYanitla(
            istem,
            [&]() -> int {
                // The owner window deletes the box along with itself if it goes while the box is open,
                // so the box is watched rather than owned; its question then answers as if closed.
                const QPointer<QDialog> dlg =
                    MesajDiyaloguOlustur(metin, tip, dugmeler, ilkDugme, anaPencere());
                if (istem.ses != 0)
                    QApplication::beep();
                const int sonuc = dlg->exec();
                if (!dlg)
                    return kacis;
                delete dlg;
                return sonuc;
            },
            kacis);
    });
    return static_cast<TModalResult>(sonuc);
}

void DuzMesajGoster(const QString &metin)
{
    guiIpligindeCalistir([=]() -> int {
        Istem istem;
        istem.tur = Istem::Tur::DuzMesaj;
        istem.baslik = QGuiApplication::applicationDisplayName();
        istem.metin = metin;
        istem.tip = TMsgDlgType::mtCustom;
        istem.dugmeler = {TMsgDlgBtn::mbOK};
        istem.ilkDugme = TMsgDlgBtn::mbOK;
        return gosterVeyaYanitla(
            istem,
            [&]() -> int {
                std::unique_ptr<QDialog> dlg(diyalogKur(metin, TMsgDlgType::mtCustom, istem.dugmeler,
                                                        TMsgDlgBtn::mbOK, nullptr, false, istem.baslik));
                return dlg->exec();
            },
            static_cast<int>(TModalResult::mrOk));
    });
}

int ModalGoster(QDialog &diyalog)
{
    QDialog *d = &diyalog;
    return guiIpligindeCalistir([d]() -> int {
        Istem istem;
        istem.tur = Istem::Tur::Diyalog;
        istem.baslik = d->windowTitle();
        istem.diyalog = d;
        return gosterVeyaYanitla(
            istem, [d] { return d->exec(); }, QDialog::Rejected);
    });
}

IstemYanitlayiciKapsami::IstemYanitlayiciKapsami(IstemYanitlayici yanitlayici)
    : m_onceki(std::exchange(g_yanitlayici, std::move(yanitlayici)))
{}

IstemYanitlayiciKapsami::~IstemYanitlayiciKapsami()
{
    g_yanitlayici = std::move(m_onceki);
}
