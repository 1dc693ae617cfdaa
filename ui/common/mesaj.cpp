#include "ui/common/mesaj.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <memory>

namespace zi::ui {

namespace {

QPointer<QWidget> g_sahip; // GUI thread only

constexpr std::array<TMsgDlgBtn, 12> kSira = {
    TMsgDlgBtn::mbYes,     TMsgDlgBtn::mbNo,       TMsgDlgBtn::mbOK,     TMsgDlgBtn::mbCancel,
    TMsgDlgBtn::mbAbort,   TMsgDlgBtn::mbRetry,    TMsgDlgBtn::mbIgnore, TMsgDlgBtn::mbAll,
    TMsgDlgBtn::mbNoToAll, TMsgDlgBtn::mbYesToAll, TMsgDlgBtn::mbHelp,   TMsgDlgBtn::mbClose};

QString TurkceBaslik(TMsgDlgBtn b)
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

const char *DugmeAdi(TMsgDlgBtn b)
{
    static constexpr const char *adlar[] = {"mbYes",     "mbNo",       "mbOK",     "mbCancel",
                                            "mbAbort",   "mbRetry",    "mbIgnore", "mbAll",
                                            "mbNoToAll", "mbYesToAll", "mbHelp",   "mbClose"};
    return adlar[static_cast<int>(b)];
}

// The message text. A word-wrapped QLabel picks its own width for a pleasing shape, halving it for a
// short text, which puts the last word of a one-line question on a line of its own; this one is as wide
// as its longest line and wraps only where a line would pass its maximum width.
class MesajMetni final : public QLabel
{
public:
    MesajMetni(const QString &metin, QWidget *sahip)
        : QLabel(metin, sahip)
    {
        setTextFormat(Qt::PlainText);
        setWordWrap(true);
        QFont f = font();
        f.setPointSize(MesajFontBoyutu());
        setFont(f);
        // A style sheet sets the font of the widgets it styles (the program's gives the main window and
        // everything in it one font, message boxes over it included); the text's own sheet comes first.
        setStyleSheet(QStringLiteral("font-size: %1pt;").arg(MesajFontBoyutu()));
    }

    QSize sizeHint() const override
    {
        const QMargins m = contentsMargins();
        const int yan = m.left() + m.right();
        const int oda = std::max(1, maximumWidth() - yan);
        const QRect satirlar = fontMetrics().boundingRect(QRect(0, 0, oda, QWIDGETSIZE_MAX),
                                                          Qt::AlignLeft | Qt::TextWordWrap, text());
        const int genislik = std::min(satirlar.width(), oda) + yan;
        return {genislik, heightForWidth(genislik)};
    }
};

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

QDialog *DiyalogKur(const QString &metin, TMsgDlgType tip, TMsgDlgButtons dugmeler, TMsgDlgBtn ilkDugme,
                    QWidget *sahip, const QString &baslik)
{
    auto *dlg = new MesajDiyalogu(sahip, DugmeSonucu(KacisDugmesi(dugmeler)));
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
    auto *yazi = new MesajMetni(metin, dlg);
    yazi->setObjectName(QStringLiteral("metin"));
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
        auto *btn = new QPushButton(TurkceBaslik(b), dlg);
        btn->setObjectName(QString::fromLatin1(DugmeAdi(b)));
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

QWidget *AnaPencere()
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

// Shows a prompt in the program's own windows; on the GUI thread, called through the prompt seam.
int Goster(const Istem &istem)
{
    switch (istem.tur) {
    case Istem::Tur::Diyalog:
        return istem.diyalog->exec();
    case Istem::Tur::DuzMesaj: {
        std::unique_ptr<QDialog> dlg(DiyalogKur(istem.metin, TMsgDlgType::mtCustom, istem.dugmeler,
                                                TMsgDlgBtn::mbOK, nullptr, istem.baslik));
        return dlg->exec();
    }
    case Istem::Tur::Mesaj:
        break;
    }
    // The owner window deletes the box along with itself if it goes while the box is open, so the box is
    // watched rather than owned; its question then answers as if closed.
    const QPointer<QDialog> dlg =
        DiyalogKur(istem.metin, istem.tip, istem.dugmeler, istem.ilkDugme, AnaPencere(), istem.baslik);
    if (istem.ses != 0)
        QApplication::beep();
    const int sonuc = dlg->exec();
    if (!dlg)
        return static_cast<int>(DugmeSonucu(KacisDugmesi(istem.dugmeler)));
    delete dlg;
    return sonuc;
}

} // namespace

void MesajPencereleriniKur()
{
    IstemGostericisiAyarla([](const Istem &istem) -> int {
        if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
            qWarning("%s: %s", qUtf8Printable(istem.baslik), qUtf8Printable(istem.metin));
            return istem.tur == Istem::Tur::Diyalog ? int(QDialog::Rejected)
                                                    : int(DugmeSonucu(KacisDugmesi(istem.dugmeler)));
        }
        return Goster(istem);
    });
}

void MesajSahibiAyarla(QWidget *anaPencere)
{
    g_sahip = anaPencere;
}

QDialog *MesajDiyaloguOlustur(const QString &metin, TMsgDlgType tip, TMsgDlgButtons dugmeler,
                              TMsgDlgBtn ilkDugme, QWidget *sahip)
{
    return DiyalogKur(metin, tip, dugmeler, ilkDugme, sahip, MesajBasligi(tip));
}

int ModalGoster(QDialog &diyalog)
{
    Istem istem;
    istem.tur = Istem::Tur::Diyalog;
    istem.baslik = diyalog.windowTitle();
    istem.diyalog = &diyalog;
    return IstemSor(istem, QDialog::Rejected);
}

} // namespace zi::ui
