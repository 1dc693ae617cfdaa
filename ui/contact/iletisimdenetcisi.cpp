#include "ui/contact/iletisimdenetcisi.h"

#include "ui/common/sekmeolaylari.h"
#include "ui/config/uclar.h"

#include <QLabel>
#include <QVBoxLayout>

#if ZI_WEBENGINE
#include <QWebEngineView>
#include <unistd.h>
#endif

namespace zi::ui {

IletisimDenetcisi::IletisimDenetcisi(const zi::ui::AnaPencereOrtami &ortam, const Kontroller &kontroller,
                                     QObject *parent)
    : Denetci(ortam, parent)
    , m_k(kontroller)
{
    zi::ui::SekmeOlaylariniDinle(*m_k.sPageControl1, *m_k.tab_iletisim, *this,
                                 [this] { tab_iletisimShow(); });
}

void IletisimDenetcisi::TarayiciKur()
{
    auto *yerlesim = new QVBoxLayout(m_k.tab_iletisim);
    yerlesim->setContentsMargins(0, 0, 0, 0);
#if ZI_WEBENGINE
    // Chromium refuses to start its sandbox as root; the page must still show for an administrator who
    // runs the client. Set before the first browser is made, the variable is read by WebEngine only.
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    auto *tarayici = new QWebEngineView(m_k.tab_iletisim);
    connect(tarayici, &QWebEngineView::loadFinished, this, &IletisimDenetcisi::yuklendi);
    m_tarayici = tarayici;
#else
    auto *bilgi = new QLabel(m_k.tab_iletisim);
    bilgi->setAlignment(Qt::AlignCenter);
    bilgi->setTextFormat(Qt::RichText);
    bilgi->setOpenExternalLinks(true);
    m_tarayici = bilgi;
#endif
    m_tarayici->setObjectName(QStringLiteral("WebBrowser1"));
    yerlesim->addWidget(m_tarayici);
}

void IletisimDenetcisi::tab_iletisimShow()
{
    if (!m_tarayici)
        TarayiciKur();
    m_adres = zi::config::WebAdresi(QStringLiteral("/iletisim.html"));
#if ZI_WEBENGINE
    static_cast<QWebEngineView *>(m_tarayici)->setUrl(m_adres);
#else
    const QString adres = m_adres.toString(QUrl::FullyEncoded).toHtmlEscaped();
    static_cast<QLabel *>(m_tarayici)
        ->setText(QStringLiteral("İletişim sayfamız: <a href=\"%1\">%1</a>").arg(adres));
    Q_EMIT yuklendi(true);
#endif
}

} // namespace zi::ui
