#pragma once
// The web request form shown for a machine the server does not know: the seller's request page in a
// browser filling the window, and "Kapat" below it. The opener sets the caption and the address.
//
// Without Qt WebEngine in the build, the page opens in the user's default browser instead and the
// window shows its address.
#include "ui/common/onbildirimler.h"

#include <QDialog>
#include <QUrl>

namespace zi::ui {

class Tformistekyeni final : public QDialog
{
    Q_OBJECT

public:
    explicit Tformistekyeni(QWidget *parent = nullptr);
    ~Tformistekyeni() override;

    // Loads `adres` into the browser.
    void Navigate(const QUrl &adres);
    QUrl Adres() const { return m_adres; }

    QWidget *sitem = nullptr; // the browser (a QWebEngineView when the build has one)
    QPushButton *Kapat = nullptr;

Q_SIGNALS:
    // The browser has finished loading the page, `basarili` when it came without error.
    void yuklendi(bool basarili);

private:
    QUrl m_adres;
};

} // namespace zi::ui
