#pragma once
// The self-update window: opened by the login when the server wants another client version. Once shown
// it downloads the setup program from the download host into the user's Downloads folder, starts it with
// "/silent" and ends the program (ProgramiBitir(0)). It starts only a complete download from the download
// host itself: a success status, no redirect to another host, a body that is not empty, as long as the host
// announced when it announced a length, uncompressed, of no type that names a web page or text, and, sent
// without a type, not beginning as a web page does. A host may stream the file without a length or a type
// (the label then keeps "bilgi" and the bar stays empty).
// Anything else (no connection, a time-out, an error status, a redirect elsewhere, a body cut short, a
// page) shows "Hata Oluştu !" with the reason, keeps no file, starts nothing and ends the program as well.
// Only a setup file that cannot be written leaves the window open; closing it returns to the login.
//
// The download runs in the background of the event loop: the window stays responsive, shows its progress,
// and cannot be closed until the download has ended.
#include "ui/common/onbildirimler.h"

#include <QDialog>
#include <QLocale>
#include <QString>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QProgressBar;
class QSaveFile;

namespace zi::ui {

class Tdosyaindir final : public QDialog
{
    Q_OBJECT

public:
    // `_y` is the version the server asked for; the caller shows the window modally and frees it.
    static std::unique_ptr<Tdosyaindir> Yeni(QWidget *AOwner, int _y);
    ~Tdosyaindir() override;

    // Set once the download has begun, so that it runs once however often the window is shown.
    bool basladi = false;

    QLabel *sLabel1 = nullptr;
    QWidget *Panel1 = nullptr;
    QLabel *bilgi = nullptr;
    QProgressBar *ProgressBar1 = nullptr;

    // The Downloads folder + "/ZirurIrizoSetup.exe" (the home folder, else the temporary folder, when the
    // system names no Downloads folder).
    static QString KurulumDosyasiYolu();
    // The progress line: "Bilgi: %" + percent, two blanks, "İndirilen: " + read/total MB, " Mb".
    static QString IlerlemeMetni(qint64 okunan, qint64 boy, const QLocale &yerel = QLocale());

protected:
    void showEvent(QShowEvent *olay) override;
    void closeEvent(QCloseEvent *olay) override;
    void reject() override;

private:
    Tdosyaindir(QWidget *AOwner, int _y);
    void FormActivate();
    void KurulumIndir();
    void NetHTTPClient1ReceiveData(qint64 okunan, qint64 boy);
    void NetHTTPClient1RequestError(const QString &hata);
    void IndirmeBitti();
    void KurulumuCalistir();
    void DosyaHatasi(const QString &neden);
    // Writes a piece of the body to the setup file as it arrives, counting it and keeping its start.
    void ParcaYaz(const QByteArray &parca);
    // Why a finished, successful answer is not the whole setup program; empty when it is.
    QString KurulumDegil(const QNetworkReply &yanit) const;

    std::unique_ptr<QNetworkAccessManager> m_ag;
    std::unique_ptr<QSaveFile> m_dosya;
    QNetworkReply *m_yanit = nullptr; // owned by m_ag until indirmeBitti takes it
    bool m_indiriyor = false;
    qint64 m_okunan = 0;
    QByteArray m_bas; // the body's first bytes
};

} // namespace zi::ui
