#pragma once
// The opening announcements dialog `Tacilisreklam`: pages through the seller's announcements once after
// start-up. The main window creates it, calls Ac, shows it modally and, on OK, reads `arama`.
#include <QDialog>
#include <QString>

class TSonucBilgisi;
namespace zi::rpc {
class Connection;
}

class Tacilisreklam : public QDialog
{
    Q_OBJECT

public:
    explicit Tacilisreklam(QWidget *AOwner);
    ~Tacilisreklam() override;

    // Keeps its own clone of `_c` and copy of `_b`, and starts loading the first screen.
    void Ac(QWidget *AOwner, zi::rpc::Connection *_c, TSonucBilgisi *_b);

    // The search action of the picture clicked, read by the main window after OK.
    QString arama;
};
