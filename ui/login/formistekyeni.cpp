#include "ui/login/formistekyeni.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#if ZI_WEBENGINE
#include <QWebEngineView>
#include <unistd.h>
#else
#include <QDesktopServices>
#endif

namespace zi::ui {

namespace {

#if ZI_WEBENGINE
void KorumaliAlaniAyarla()
{
    // Chromium refuses to start its sandbox as root; the browser must still come up for an administrator
    // who runs the client. Set before the first browser is made, the variable is read by WebEngine only.
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}
#endif

} // namespace

Tformistekyeni::Tformistekyeni(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("formistekyeni"));
    setWindowTitle(QStringLiteral("formistekyeni"));
    resize(780, 555);

    auto *kutu = new QVBoxLayout(this);
    kutu->setContentsMargins(0, 0, 0, 0);
    kutu->setSpacing(0);

#if ZI_WEBENGINE
    KorumaliAlaniAyarla();
    auto *tarayici = new QWebEngineView(this);
    connect(tarayici, &QWebEngineView::loadFinished, this, &Tformistekyeni::yuklendi);
    sitem = tarayici;
#else
    auto *bilgi = new QLabel(this);
    bilgi->setAlignment(Qt::AlignCenter);
    bilgi->setWordWrap(true);
    bilgi->setTextInteractionFlags(Qt::TextSelectableByMouse);
    sitem = bilgi;
#endif
    sitem->setObjectName(QStringLiteral("sitem"));
    kutu->addWidget(sitem, 1);

    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFixedHeight(41);
    auto *satir = new QHBoxLayout(panel);
    satir->setContentsMargins(6, 6, 6, 6);
    Kapat = new QPushButton(QStringLiteral("Kapat"), panel);
    Kapat->setObjectName(QStringLiteral("Kapat"));
    Kapat->setFixedWidth(131);
    Kapat->setAutoDefault(false);
    satir->addWidget(Kapat);
    satir->addStretch();
    kutu->addWidget(panel);
    connect(Kapat, &QPushButton::clicked, this, &QDialog::close);
}

Tformistekyeni::~Tformistekyeni() = default;

void Tformistekyeni::Navigate(const QUrl &adres)
{
    m_adres = adres;
#if ZI_WEBENGINE
    static_cast<QWebEngineView *>(sitem)->setUrl(adres);
#else
    static_cast<QLabel *>(sitem)->setText(QStringLiteral("İstek formu tarayıcınızda açıldı:\n") +
                                          adres.toString());
    Q_EMIT yuklendi(QDesktopServices::openUrl(adres));
#endif
}

} // namespace zi::ui
