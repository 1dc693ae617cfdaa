// The basket tab's actions on its lines: the selection of one line or all, and deleting.
#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "server/conversation/konusma.h"
#include "server/data/baglantiu.h"
#include "server/shared/istem.h"
#include "server/shared/veri.h"
#include "ui/basket/sepetdenetcisi.h"
#include "ui/common/mesgulgosterge.h"

#include <QLabel>

namespace zi::ui {

namespace {

bool EvetMi(const QString &soru)
{
    return MesajGoster(soru, TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo},
                       TMsgDlgBtn::mbNo) == TModalResult::mrYes;
}

void Bildir(const QString &metin, TMsgDlgType tip)
{
    MesajGoster(metin, tip, {TMsgDlgBtn::mbOK}, TMsgDlgBtn::mbOK);
}

} // namespace

void SepetDenetcisi::Deitir1Click()
{
    const int satir = m_k.cxGrid2->focusedRow();
    const int siraAlani = m_k.sepet->fieldIndex(u"SIRANO");
    if (satir < 0 || siraAlani < 0)
        return;
    const QVariant sirano = m_k.sepet->value(satir, siraAlani);
    m_k.sepet->locate(u"SIRANO", sirano);
    if (m_k.cxGrid2->focusedColumnCaption() == QStringLiteral("Seç"))
        SecimiDegistir(m_k.sepet->currentRow());
    else
        SepetSatirDuzenle(sirano.toInt());
}

void SepetDenetcisi::cxGridDBTableView1DblClick()
{
    Deitir1Click();
}

bool SepetDenetcisi::SepetSecimYaz(int sirano, int secim)
{
    return SonucuIsle(Konus(*m_baglam.bag, Acilis::DeneyerekSonMesajla,
                            [&](TServerMethods1Client &c) { c.SepetSecimGuncelle(sirano, secim); }));
}

void SepetDenetcisi::SecimiDegistir(int satir)
{
    zi::dataset::Dataset &sepet = *m_k.sepet;
    const int sec = sepet.fieldIndex(u"SEC");
    const int siraAlani = sepet.fieldIndex(u"SIRANO");
    if (sec < 0 || siraAlani < 0 || satir < 0)
        return;
    const QVariant eski = sepet.value(satir, sec);
    const int yeni = eski.toInt() == 0 ? 1 : 0;
    const QVariant sirano = sepet.value(satir, siraAlani);
    // The tick on screen is now newer than any reload still on its way.
    m_uygulananNesil = ++m_sonNesil;
    const int nesil = m_sonNesil;
    sepet.setCurrentRow(satir);
    sepet.setValue(sec, yeni);
    sepet.post();
    if (!SepetSecimYaz(sirano.toInt(), yeni) && m_uygulananNesil == nesil &&
        sepet.locate(u"SIRANO", sirano)) {
        // The server keeps the old selection: so does the screen, or the order would hold other lines than
        // the ones shown ticked.
        sepet.setValue(sec, eski);
        sepet.post();
    }
    SepetToplamHesapla();
}

void SepetDenetcisi::HepsiniIsaretle(int secim)
{
    zi::dataset::Dataset &sepet = *m_k.sepet;
    const int sec = sepet.fieldIndex(u"SEC");
    const int siraAlani = sepet.fieldIndex(u"SIRANO");
    if (sec >= 0 && siraAlani >= 0) {
        QList<QVariant> satirlar;
        for (int satir = 0; satir < sepet.recordCount(); ++satir)
            satirlar.append(sepet.value(satir, siraAlani));
        m_uygulananNesil = ++m_sonNesil;
        const int nesil = m_sonNesil;
        m_k.gifsepet->show();
        for (const QVariant &sirano : satirlar) {
            // A reload applied meanwhile shows the server's state: the walk ends there.
            if (m_uygulananNesil != nesil)
                break;
            if (!sepet.locate(u"SIRANO", sirano))
                continue;
            const QVariant eski = sepet.value(sepet.currentRow(), sec);
            sepet.setValue(sec, secim);
            sepet.post();
            if (!SepetSecimYaz(sirano.toInt(), secim)) {
                // One failure is told once: the lines not yet sent keep their selection.
                if (m_uygulananNesil == nesil && sepet.locate(u"SIRANO", sirano)) {
                    sepet.setValue(sec, eski);
                    sepet.post();
                }
                break;
            }
        }
        m_k.gifsepet->hide();
    }
    SepetToplamHesapla();
    AramaKutusunaDon();
}

void SepetDenetcisi::Button4Click()
{
    HepsiniIsaretle(1);
}

void SepetDenetcisi::Button5Click()
{
    HepsiniIsaretle(0);
}

void SepetDenetcisi::SatrSil1Click()
{
    zi::dataset::Dataset &sepet = *m_k.sepet;
    const int satir = m_k.cxGrid2->focusedRow();
    const int siraAlani = sepet.fieldIndex(u"SIRANO");
    if (satir < 0 || siraAlani < 0)
        return;
    const QVariant sirano = sepet.value(satir, siraAlani);
    sepet.locate(u"SIRANO", sirano);
    if (!EvetMi(QStringLiteral("Satırı silmek istiyor musunuz ")))
        return;
    const QString aciklama = sepet.displayText(satir, sepet.fieldIndex(u"BARKOD")) + QLatin1Char('-') +
                             sepet.displayText(satir, sepet.fieldIndex(u"STOKADI"));
    std::unique_ptr<TSonucBilgisi> kopya = Kopya(*m_baglam.bilgi);
    if (!SonucuIsle(Konus(*m_baglam.bag, Acilis::DeneyerekSonMesajla, [&](TServerMethods1Client &c) {
            c.SepetSatirSil(std::move(kopya), sirano.toInt(), aciklama);
        })))
        return;
    // The server's integer answer is a number of its own; whether the line is still in the basket it holds
    // afterwards tells whether it was deleted.
    if (!SepetYukle())
        return;
    if (sepet.locate(u"SIRANO", sirano))
        Bildir(QStringLiteral("Satır silinemedi !"), TMsgDlgType::mtError);
    else
        Bildir(QStringLiteral("Satır silindi !"), TMsgDlgType::mtInformation);
}

void SepetDenetcisi::HepsiniSil1Click()
{
    if (!VeriVarmi(m_k.sepet))
        return;
    if (!EvetMi(QStringLiteral("Tüm Sepeti Silmek İstiyor musunuz ")))
        return;
    std::unique_ptr<TSonucBilgisi> kopya = Kopya(*m_baglam.bilgi);
    if (!SonucuIsle(Konus(*m_baglam.bag, Acilis::DeneyerekSonMesajla,
                          [&](TServerMethods1Client &c) { c.SepetHepsiniSil(std::move(kopya)); })))
        return;
    // What the server answers is a count of its own; what it holds afterwards tells whether the basket is
    // empty.
    if (!SepetYukle())
        return;
    if (m_k.sepet->recordCount() == 0)
        Bildir(QStringLiteral("Sepet Silindi !"), TMsgDlgType::mtInformation);
    else
        Bildir(QStringLiteral("Sepet silinemedi !"), TMsgDlgType::mtError);
}

} // namespace zi::ui
