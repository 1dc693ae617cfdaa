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

bool evetMi(const QString &soru)
{
    return MesajGoster(soru, TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo},
                       TMsgDlgBtn::mbNo) == TModalResult::mrYes;
}

void bildir(const QString &metin, TMsgDlgType tip)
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
        secimiDegistir(m_k.sepet->currentRow());
    else
        SepetSatirDuzenle(sirano.toInt());
}

void SepetDenetcisi::cxGridDBTableView1DblClick()
{
    Deitir1Click();
}

bool SepetDenetcisi::SepetSecimYaz(int sirano, int secim)
{
    return cagir([&](TServerMethods1Client &c, std::unique_ptr<TSonucBilgisi> &&) {
               c.SepetSecimGuncelle(sirano, secim);
               return 0;
           })
        .has_value();
}

void SepetDenetcisi::secimiDegistir(int satir)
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

void SepetDenetcisi::hepsiniIsaretle(int secim)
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
    aramaKutusunaDon();
}

void SepetDenetcisi::Button4Click()
{
    hepsiniIsaretle(1);
}

void SepetDenetcisi::Button5Click()
{
    hepsiniIsaretle(0);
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
    if (!evetMi(QStringLiteral("Satırı silmek istiyor musunuz ")))
        return;
    const QString aciklama = sepet.displayText(satir, sepet.fieldIndex(u"BARKOD")) + QLatin1Char('-') +
                             sepet.displayText(satir, sepet.fieldIndex(u"STOKADI"));
    const std::optional<int> sonuc =
        cagir([&](TServerMethods1Client &c, std::unique_ptr<TSonucBilgisi> &&kopya) {
            return c.SepetSatirSil(std::move(kopya), sirano.toInt(), aciklama);
        });
    if (!sonuc)
        return;
    SepetYukle();
    if (*sonuc == 1)
        bildir(QStringLiteral("Satır silindi !"), TMsgDlgType::mtInformation);
    else
        bildir(QStringLiteral("Satır silinemedi !"), TMsgDlgType::mtError);
}

void SepetDenetcisi::HepsiniSil1Click()
{
    if (!VeriVarmi(m_k.sepet))
        return;
    if (!evetMi(QStringLiteral("Tüm Sepeti Silmek İstiyor musunuz ")))
        return;
    if (!cagir([](TServerMethods1Client &c, std::unique_ptr<TSonucBilgisi> &&kopya) {
            return c.SepetHepsiniSil(std::move(kopya));
        }))
        return;
    // What the server answers is a count of its own; what it holds afterwards tells whether the basket is
    // empty.
    if (!SepetYukle())
        return;
    if (m_k.sepet->recordCount() == 0)
        bildir(QStringLiteral("Sepet Silindi !"), TMsgDlgType::mtInformation);
    else
        bildir(QStringLiteral("Sepet silinemedi !"), TMsgDlgType::mtError);
}

} // namespace zi::ui
