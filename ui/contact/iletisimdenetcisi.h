#pragma once
// The tab "İletişim": the seller's contact page in an embedded web view, loaded again each time the tab is
// shown. Without Qt WebEngine in the build the tab shows the page's address as a link instead.
#include "ui/common/denetci.h"
#include "ui/common/onbildirimler.h"

#include <QUrl>

namespace zi::ui {

class IletisimDenetcisi final : public zi::ui::Denetci
{
    Q_OBJECT

public:
    // The controls of the main window this controller works on.
    struct Kontroller
    {
        QTabWidget *sPageControl1 = nullptr;
        QWidget *tab_iletisim = nullptr;
    };

    IletisimDenetcisi(const zi::ui::AnaPencereOrtami &ortam, const Kontroller &kontroller, QObject *parent);

    void tab_iletisimShow(); // the tab is shown

    // The browser `WebBrowser1` inside the tab, made at the tab's first showing (null before).
    QWidget *WebBrowser1() const { return m_tarayici; }
    // The address last asked for.
    QUrl Adres() const { return m_adres; }

Q_SIGNALS:
    // The page has finished loading, `basarili` when it came without error.
    void yuklendi(bool basarili);

private:
    void TarayiciKur();

    const Kontroller m_k;
    QWidget *m_tarayici = nullptr; // child of the tab
    QUrl m_adres;
};

} // namespace zi::ui
