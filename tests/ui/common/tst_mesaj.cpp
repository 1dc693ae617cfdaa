#include "server/shared/bitir.h"
#include "tests/support/modalsurucu.h"
#include "ui/common/mesaj.h"
#include "ui/common/salvine.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>

using namespace zi::ui;

// Stands for the main window, whose class the program's style sheet gives one font for all it holds.
class TForm1 final : public QMainWindow
{
    Q_OBJECT
};

namespace {

QStringList sekmeSirasi(QDialog *dlg)
{
    QStringList basliklar;
    for (QWidget *w = dlg->nextInFocusChain(); w != dlg; w = w->nextInFocusChain()) {
        if (auto *b = qobject_cast<QPushButton *>(w))
            basliklar << b->text();
    }
    return basliklar;
}

class Mesaj : public ::testing::Test
{
protected:
    void SetUp() override { ProgramBasligiAyarla(QStringLiteral("ZirurIrizo B2B")); }
};

TEST_F(Mesaj, CaptionAndSoundFollowTheType)
{
    struct Durum
    {
        TMsgDlgType tip;
        const char *baslik;
        int ses;
    };
    const Durum durumlar[] = {{TMsgDlgType::mtWarning, "Uyarı", 48},
                              {TMsgDlgType::mtError, "Hata", 16},
                              {TMsgDlgType::mtInformation, "Bilgi", 64},
                              {TMsgDlgType::mtConfirmation, "Soru", 32},
                              {TMsgDlgType::mtCustom, "ZirurIrizo B2B", 0}};
    for (const Durum &d : durumlar) {
        Istem alinan;
        IstemYanitlayiciKapsami kapsam([&](const Istem &i) {
            alinan = i;
            return static_cast<int>(TModalResult::mrOk);
        });
        EXPECT_EQ(MesajGoster("metin", d.tip, {TMsgDlgBtn::mbOK}, TMsgDlgBtn::mbOK), TModalResult::mrOk);
        EXPECT_EQ(alinan.tur, Istem::Tur::Mesaj);
        EXPECT_EQ(alinan.baslik, QString::fromUtf8(d.baslik));
        EXPECT_EQ(alinan.ses, d.ses);
        EXPECT_EQ(alinan.metin, "metin");

        std::unique_ptr<QDialog> dlg(
            MesajDiyaloguOlustur("metin", d.tip, {TMsgDlgBtn::mbOK}, TMsgDlgBtn::mbOK));
        EXPECT_EQ(dlg->windowTitle(), QString::fromUtf8(d.baslik));
        EXPECT_EQ(dlg->findChild<QLabel *>("simge") != nullptr, d.tip != TMsgDlgType::mtCustom);
    }
}

TEST_F(Mesaj, EveryButtonHasItsCaptionInStandardOrder)
{
    std::unique_ptr<QDialog> dlg(MesajDiyaloguOlustur(
        "x", TMsgDlgType::mtWarning,
        {TMsgDlgBtn::mbClose, TMsgDlgBtn::mbHelp, TMsgDlgBtn::mbYesToAll, TMsgDlgBtn::mbNoToAll,
         TMsgDlgBtn::mbAll, TMsgDlgBtn::mbIgnore, TMsgDlgBtn::mbRetry, TMsgDlgBtn::mbAbort,
         TMsgDlgBtn::mbCancel, TMsgDlgBtn::mbOK, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbYes},
        TMsgDlgBtn::mbYes));
    dlg->show();
    QList<QPushButton *> dugmeler = dlg->findChildren<QPushButton *>();
    std::sort(dugmeler.begin(), dugmeler.end(), [](auto *a, auto *b) { return a->x() < b->x(); });
    QStringList basliklar;
    for (auto *b : dugmeler)
        basliklar << b->text();
    EXPECT_EQ(basliklar, (QStringList{"Evet", "Hayır", "Tamam", "Vazgeç", "İptal", "Tekrar", "Atla", "&All",
                                      "Tümüne Hayır", "Tümüne Evet", "Yardım", "&Close"}));
}

TEST_F(Mesaj, FirstButtonLeadsTheTabOrderButNeverChangesTheEnterButton)
{
    struct Durum
    {
        TMsgDlgButtons dugmeler;
        TMsgDlgBtn ilk;
        QStringList sira;
        const char *enter;
    };
    const Durum durumlar[] = {
        {{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo, {"Hayır", "Evet"}, "Evet"},
        {{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbYes, {"Evet", "Hayır"}, "Evet"},
        {{TMsgDlgBtn::mbOK}, TMsgDlgBtn::mbYes, {"Tamam"}, "Tamam"}, // a first button not shown is skipped
        {{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel},
         TMsgDlgBtn::mbCancel,
         {"Vazgeç", "Evet", "Tamam"},
         "Tamam"},
        {{TMsgDlgBtn::mbAbort, TMsgDlgBtn::mbRetry, TMsgDlgBtn::mbIgnore},
         TMsgDlgBtn::mbIgnore,
         {"Atla", "İptal", "Tekrar"},
         "Tekrar"},
    };
    for (const Durum &d : durumlar) {
        std::unique_ptr<QDialog> dlg(
            MesajDiyaloguOlustur("soru?", TMsgDlgType::mtConfirmation, d.dugmeler, d.ilk));
        dlg->show();
        QApplication::setActiveWindow(dlg.get());
        EXPECT_EQ(sekmeSirasi(dlg.get()), d.sira);
        auto *odak = qobject_cast<QPushButton *>(dlg->focusWidget());
        ASSERT_NE(odak, nullptr);
        EXPECT_EQ(odak->text(), QString::fromUtf8(d.enter));
        EXPECT_TRUE(odak->isDefault());
    }
}

TEST_F(Mesaj, MessageUsesTheSettableFontSize)
{
    const int onceki = MesajFontBoyutu();
    MesajFontBoyutuAyarla(21); // not the default of 15, so that a setter doing nothing shows
    std::unique_ptr<QDialog> dlg(
        MesajDiyaloguOlustur("yazı", TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK}, TMsgDlgBtn::mbOK));
    EXPECT_EQ(dlg->findChild<QLabel *>("metin")->font().pointSize(), 21);
    EXPECT_EQ(dlg->findChild<QLabel *>("metin")->text(), "yazı");
    MesajFontBoyutuAyarla(onceki);
}

// The close question, over the main window in the program's look: its text is drawn at the message font
// size whatever the window's own font, and at the program's size it keeps its question mark on its line.
TEST_F(Mesaj, RealDialogDrawsTheTextAtTheMessageFontSizeOnOneLine)
{
    const int onceki = MesajFontBoyutu();
    qApp->setStyleSheet(SalvineStilSayfasi());
    const auto geriAl = qScopeGuard([onceki] {
        qApp->setStyleSheet(QString());
        MesajFontBoyutuAyarla(onceki);
        MesajSahibiAyarla(nullptr);
    });
    TForm1 ana;
    ana.show();
    MesajSahibiAyarla(&ana);
    const QString soru = QStringLiteral("Programdan Çıkmak İstiyor musunuz ?");
    for (int punto : {15, 21}) {
        SCOPED_TRACE(punto);
        MesajFontBoyutuAyarla(punto);
        int boyut = 0;
        int yukseklik = 0;
        int satir = 0;
        ModalGelinceYap([&](QWidget *w) {
            const auto *etiket = w->findChild<QLabel *>("metin");
            boyut = etiket->font().pointSize();
            // Laid out the way the label draws it, in the room the label has.
            const QFontMetrics fm(etiket->font());
            yukseklik = fm.boundingRect(etiket->contentsRect(), int(etiket->alignment()) | Qt::TextWordWrap,
                                        etiket->text())
                            .height();
            satir = fm.height();
            w->findChild<QPushButton *>("mbNo")->click();
        });
        EXPECT_EQ(MesajGoster(soru, TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo},
                              TMsgDlgBtn::mbNo),
                  TModalResult::mrNo);
        EXPECT_EQ(boyut, punto);
        EXPECT_GT(satir, 0);
        if (punto == 15) {
            EXPECT_EQ(yukseklik, satir) << "the question wraps";
        }
    }
}

// A plain box (a failed connection try) speaks Turkish too.
TEST_F(Mesaj, PlainBoxHasOneTamamButton)
{
    QString baslik;
    QStringList dugmeler;
    ModalGelinceYap([&](QWidget *w) {
        baslik = w->windowTitle();
        const auto liste = w->findChildren<QPushButton *>();
        for (QPushButton *b : liste)
            dugmeler << b->text();
        if (!liste.isEmpty())
            liste.first()->click();
    });
    DuzMesajGoster(QStringLiteral("Connection refused"));
    EXPECT_EQ(baslik, "ZirurIrizo B2B");
    EXPECT_EQ(dugmeler, QStringList{"Tamam"});
}

// The real modal dialog: Enter answers with the Enter button, Escape with No when there is no Cancel.
TEST_F(Mesaj, RealDialogAnswersEnterAndEscape)
{
    QMainWindow ana;
    ana.show();
    MesajSahibiAyarla(&ana);
    QWidget *sahip = nullptr;
    ModalGelinceYap([&](QWidget *w) {
        sahip = w->parentWidget(); // centred over the main window
        QTest::keyClick(w, Qt::Key_Return);
    });
    EXPECT_EQ(MesajGoster("Silinsin mi?", TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo},
                          TMsgDlgBtn::mbNo),
              TModalResult::mrYes);
    EXPECT_EQ(sahip, &ana);

    // Before the main window shows (during the login) the box is centred on the screen.
    ana.hide();
    sahip = &ana;
    ModalGelinceYap([&](QWidget *w) {
        sahip = w->parentWidget();
        QTest::keyClick(w, Qt::Key_Return);
    });
    EXPECT_EQ(MesajGoster("Hatalı", TMsgDlgType::mtError, {TMsgDlgBtn::mbOK}, TMsgDlgBtn::mbOK),
              TModalResult::mrOk);
    EXPECT_EQ(sahip, nullptr);
    ana.show();
    MesajSahibiAyarla(nullptr);

    ModalGelinceYap([](QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_EQ(MesajGoster("Silinsin mi?", TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo},
                          TMsgDlgBtn::mbYes),
              TModalResult::mrNo);

    ModalGelinceYap([](QWidget *w) { w->findChild<QPushButton *>("mbNo")->click(); });
    EXPECT_EQ(MesajGoster("?", TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo},
                          TMsgDlgBtn::mbYes),
              TModalResult::mrNo);
}

// The main window going away while a box over it is open takes the box along; the box must not be freed
// a second time, and the question answers as if it had been closed.
TEST_F(Mesaj, OwnerDestroyedUnderAnOpenBox)
{
    auto ana = std::make_unique<QMainWindow>();
    ana->show();
    MesajSahibiAyarla(ana.get());
    ModalGelinceYap([&](QWidget *) { ana.reset(); });
    EXPECT_EQ(MesajGoster("Silinsin mi?", TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo},
                          TMsgDlgBtn::mbYes),
              TModalResult::mrNo);
    MesajSahibiAyarla(nullptr);
}

// A box raised by background work blocks that work until the user answers, while the GUI thread goes on.
TEST_F(Mesaj, BoxFromBackgroundWaitsForTheUserWhileTheGuiRuns)
{
    std::atomic<bool> bitti{false};
    std::atomic<int> sonuc{-1};
    QString baslik;
    int tik = 0;
    bool kapanmadanBitti = true;
    QTimer saat;
    QObject::connect(&saat, &QTimer::timeout, [&] { ++tik; });

    // The box runs its own event loop inside ours: look at it and answer from within that loop.
    ModalGelinceYap([&](QWidget *kutu) {
        baslik = kutu->windowTitle();
        saat.start(5);
        EXPECT_TRUE(QTest::qWaitFor([&] { return tik >= 5; }, 10000)); // the GUI thread runs timers
        kapanmadanBitti = bitti.load();
        kutu->findChild<QPushButton *>("mbOK")->click();
    });
    QThreadPool::globalInstance()->start([&] {
        sonuc = static_cast<int>(
            MesajGoster("Arka plandan", TMsgDlgType::mtError, {TMsgDlgBtn::mbOK}, TMsgDlgBtn::mbOK));
        bitti = true;
    });

    ASSERT_TRUE(QTest::qWaitFor([&] { return bitti.load(); }, 20000));
    EXPECT_EQ(baslik, "Hata");
    EXPECT_GE(tik, 5);
    EXPECT_FALSE(kapanmadanBitti);
    EXPECT_EQ(sonuc.load(), static_cast<int>(TModalResult::mrOk));
}

TEST_F(Mesaj, AnswererRunsOnTheGuiThreadForEveryPromptKind)
{
    QDialog dialog;
    dialog.setWindowTitle("Sepete Ekle");
    auto *kutu = new QLineEdit(&dialog);
    QList<Istem> alinanlar;
    IstemYanitlayiciKapsami kapsam([&](const Istem &i) {
        EXPECT_EQ(QThread::currentThread(), qApp->thread());
        alinanlar << i;
        if (i.diyalog) {
            i.diyalog->findChild<QLineEdit *>()->setText("5");
            return static_cast<int>(QDialog::Accepted);
        }
        return static_cast<int>(TModalResult::mrOk);
    });

    std::atomic<bool> bitti{false};
    QThreadPool::globalInstance()->start([&] {
        DuzMesajGoster("Connection refused");
        bitti = true;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return bitti.load(); }, 10000));
    EXPECT_EQ(ModalGoster(dialog), QDialog::Accepted);
    EXPECT_EQ(kutu->text(), "5");

    ASSERT_EQ(alinanlar.size(), 2);
    EXPECT_EQ(alinanlar[0].tur, Istem::Tur::DuzMesaj);
    EXPECT_EQ(alinanlar[0].baslik, "ZirurIrizo B2B");
    EXPECT_EQ(alinanlar[0].metin, "Connection refused");
    EXPECT_EQ(alinanlar[1].tur, Istem::Tur::Diyalog);
    EXPECT_EQ(alinanlar[1].baslik, "Sepete Ekle");
}

TEST(ProgramiBitir, HookObservesTheCodeAndTheRealOneEndsAtOnce)
{
    {
        QList<int> kodlar;
        ProgramBitirmeKancasi kanca([&](int kod) { kodlar << kod; });
        ProgramiBitir();
        ProgramiBitir(3);
        EXPECT_EQ(kodlar, (QList<int>{0, 3}));
    }
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ProgramiBitir(7), ::testing::ExitedWithCode(7), "");
}

} // namespace

#include "tst_mesaj.moc"
