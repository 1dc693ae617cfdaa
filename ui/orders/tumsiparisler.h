#pragma once
// The order lines window `Ttumsiparisler` ("Sipariş Hareketleri"): the order lines of one stock item, or of
// every item for `stokno` 0. It keeps `bagim`, a clone of the main window's connection made when it is
// created, for its whole life.
#include "ui/common/baglam.h"
#include "ui/common/onbildirimler.h"

#include <QDialog>
#include <memory>

namespace zi::ui {

class Ttumsiparisler final : public QDialog
{
    Q_OBJECT

public:
    Ttumsiparisler(QWidget *AOwner, const Baglam &baglam);
    ~Ttumsiparisler() override;

    int stokno = 0;

    zi::dataset::Dataset *bakiyesepet = nullptr;
    zi::grid::GridView *cxGrid1 = nullptr;
    QPushButton *Button1 = nullptr; // "Kapat"
    QPushButton *Button2 = nullptr; // "Excel Kaydet"

    // Loads the lines over one opening of `bagim`; false, after the failure's own text, when it failed.
    bool Getir();
    // Left and top edges 50, the screen's width less 100 and its height less 150.
    void Goster();
    // Shows a column and offers it in the column chooser, or hides it and withholds it.
    void KolonGoster(const QString &alan, bool acik);
    void Button1Click();
    void Button2Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    const std::unique_ptr<zi::rpc::Connection> bagim; // the window's own clone
    TSonucBilgisi *const bilgi;                       // the main window's login record
};

} // namespace zi::ui
