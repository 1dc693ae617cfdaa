#include "ui/common/sekmeolaylari.h"

#include <QPointer>
#include <QTabWidget>
#include <vector>

namespace zi::ui {

namespace {

// One per tab widget, its child: it remembers the tab shown last and calls the listeners in order.
class SekmeDagitici final : public QObject
{
public:
    explicit SekmeDagitici(QTabWidget &sekmeler)
        : QObject(&sekmeler)
        , m_sekmeler(sekmeler)
        , m_gosterilen(sekmeler.currentWidget())
    {
        setObjectName(QStringLiteral("zi_sekmeolaylari"));
        connect(&sekmeler, &QTabWidget::currentChanged, this, &SekmeDagitici::Degisti);
    }

    struct Dinleyici
    {
        QPointer<QWidget> sekme;
        QPointer<QObject> baglam;
        std::function<void()> gosterildi;
        std::function<void()> gizlendi;
    };

    void Ekle(Dinleyici d) { m_dinleyiciler.push_back(std::move(d)); }

private:
    void Degisti(int indeks)
    {
        QWidget *yeni = m_sekmeler.widget(indeks);
        QWidget *eski = m_gosterilen;
        m_gosterilen = yeni;
        if (eski == yeni)
            return;
        // A listener may add listeners or change the tab again: the list is read from a copy.
        const std::vector<Dinleyici> dinleyiciler = m_dinleyiciler;
        for (const Dinleyici &d : dinleyiciler) {
            if (eski && d.sekme == eski && d.baglam && d.gizlendi)
                d.gizlendi();
        }
        for (const Dinleyici &d : dinleyiciler) {
            if (yeni && d.sekme == yeni && d.baglam && d.gosterildi)
                d.gosterildi();
        }
    }

    QTabWidget &m_sekmeler;
    QPointer<QWidget> m_gosterilen;
    std::vector<Dinleyici> m_dinleyiciler;
};

} // namespace

void SekmeOlaylariniDinle(QTabWidget &sekmeler, QWidget &sekme, QObject &baglam,
                          std::function<void()> gosterildi, std::function<void()> gizlendi)
{
    // Only this file makes children of this name, so the one found is a dispatcher.
    auto *dagitici = static_cast<SekmeDagitici *>(
        sekmeler.findChild<QObject *>(QStringLiteral("zi_sekmeolaylari"), Qt::FindDirectChildrenOnly));
    if (!dagitici)
        dagitici = new SekmeDagitici(sekmeler);
    dagitici->Ekle({&sekme, &baglam, std::move(gosterildi), std::move(gizlendi)});
}

} // namespace zi::ui
