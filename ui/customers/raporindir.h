#pragma once
// The customer selection's PDF reports: fetched with RaporGetir, saved in the user's documents folder as
// "rapor" + (report number + account number) + ".pdf", and opened in the system's PDF viewer.
//
// A report replaces an earlier file of the same name only once it has arrived whole and been written; a
// report that does not arrive, arrives cut short or cannot be written leaves the earlier file as it was,
// opens nothing and tells the user why.
#include "server/client/servermethods.h"
#include "ui/common/onbildirimler.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace zi::ui {

struct RaporIstegi
{
    int raporno = 0;
    int carino = 0;
    QString saticiadi;
    double tarih1 = 0;
    double tarih2 = 0;
};

// `klasor` + "/rapor" + (raporno + carino) + ".pdf"; empty when there is no folder. Different requests may
// share a name (6 + 1234 and 7 + 1233): a later download replaces the earlier file.
QString RaporYolu(const QString &klasor, int raporno, int carino);

// Checks what RaporGetir handed over (the stream, from its start, must hold exactly `boy` bytes, and
// more than none) and writes it to `yol`. Returns an empty text on success, else the reason in Turkish.
QString RaporKaydet(TStream *akis, std::int64_t boy, const QString &yol);

// Fetches the report over a clone of `bag`, opened once without tries, for the user of `bilgi`, saves it
// in the documents folder and opens it; returns whether it was opened. Called on the GUI thread: the wait
// holds input back but keeps painting, and the file is written on the pool. A connection that cannot be
// opened is told by its error's text; every other failure by a message box of its own.
bool RaporGoster(const zi::rpc::Connection &bag, const TSonucBilgisi &bilgi, const RaporIstegi &istek);

// Shows a saved PDF in the system's viewer (QDesktopServices) unless a test has put its own opener in
// place for the scope's lifetime (GUI thread). The opener returns whether the viewer came up.
using PdfAcici = std::function<bool(const QString &yol)>;
class PdfAciciKapsami
{
public:
    explicit PdfAciciKapsami(PdfAcici acici);
    ~PdfAciciKapsami();
    PdfAciciKapsami(const PdfAciciKapsami &) = delete;
    PdfAciciKapsami &operator=(const PdfAciciKapsami &) = delete;

private:
    PdfAcici m_onceki;
};
bool PdfAc(const QString &yol);

} // namespace zi::ui
