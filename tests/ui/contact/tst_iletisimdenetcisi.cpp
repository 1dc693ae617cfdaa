// "İletişim": the seller's contact page in the tab's web view, loaded again at every showing; a web host
// that cannot be reached leaves an empty page and asks nothing.
#include "tests/standin/fixture/standinprocess.h"
#include "tests/support/istemkaydi.h"
#include "ui/config/uclar.h"
#include "ui/contact/iletisimdenetcisi.h"

#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QWebEngineView>
#include <gtest/gtest.h>

using namespace zi::ui;

namespace {

class Iletisim : public ::testing::Test
{
protected:
    Iletisim()
    {
        sekmeler.addTab(new QWidget, QStringLiteral("Stok Listesi"));
        sekmeler.addTab(&tab_iletisim, QStringLiteral("İletişim"));
        sekmeler.resize(900, 600);
        sekmeler.show();
    }
    ~Iletisim() override { zi::config::UclariSifirla(); }

    void WebHost(quint16 port)
    {
        zi::config::UclariDegistir({QStringLiteral("127.0.0.1"), 1, port, QStringLiteral("127.0.0.1"), port,
                                    QStringLiteral("ortak.example")});
    }

    // Shows the tab and returns whether the page loaded.
    std::optional<bool> Goster()
    {
        QSignalSpy yuklendi(&denetci, &IletisimDenetcisi::yuklendi);
        sekmeler.setCurrentIndex(0);
        sekmeler.setCurrentWidget(&tab_iletisim);
        if (!yuklendi.wait(60000))
            return std::nullopt;
        return yuklendi.first().at(0).toBool();
    }

    QTabWidget sekmeler;
    QWidget tab_iletisim; // goes before the tab widget that holds it
    IletisimDenetcisi denetci{
        zi::ui::AnaPencereOrtami{},
        IletisimDenetcisi::Kontroller{.sPageControl1 = &sekmeler, .tab_iletisim = &tab_iletisim}, nullptr};
    zi::test::IstemKaydi istemler;
};

QString SayfaMetni(QWebEngineView *v)
{
    QString metin;
    bool geldi = false;
    v->page()->toPlainText([&](const QString &m) {
        metin = m;
        geldi = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return geldi; }, 30000));
    return metin;
}

TEST_F(Iletisim, EachShowingLoadsTheContactPageIntoTheTab)
{
    zi::test::StandinProcess standin;
    ASSERT_TRUE(standin.start()) << standin.errorString().toStdString();
    WebHost(standin.httpPort());
    EXPECT_EQ(denetci.WebBrowser1(), nullptr) << "made at the first showing, not before";
    EXPECT_EQ(Goster(), std::optional<bool>(true));
    auto *tarayici = qobject_cast<QWebEngineView *>(denetci.WebBrowser1());
    ASSERT_NE(tarayici, nullptr);
    EXPECT_EQ(tarayici->objectName(), QStringLiteral("WebBrowser1"));
    EXPECT_EQ(tarayici->parentWidget(), &tab_iletisim);
    EXPECT_EQ(tarayici->url(), QUrl(standin.httpBase() + QStringLiteral("/iletisim.html")));
    EXPECT_EQ(tarayici->title(), QStringLiteral("İletişim"));
    EXPECT_TRUE(SayfaMetni(tarayici).contains(QStringLiteral("0312 444 12 00")));

    // Shown again: loaded again, into the same view.
    EXPECT_EQ(Goster(), std::optional<bool>(true));
    EXPECT_EQ(denetci.WebBrowser1(), tarayici);
    EXPECT_EQ(tab_iletisim.findChildren<QWebEngineView *>().size(), 1);
    EXPECT_TRUE(istemler.istemler.isEmpty());
}

TEST_F(Iletisim, AWebHostThatCannotBeReachedAsksNothing)
{
    zi::test::StandinProcess standin;
    ASSERT_TRUE(standin.start()) << standin.errorString().toStdString();
    const quint16 port = standin.httpPort();
    standin.stop();
    WebHost(port);
    EXPECT_EQ(Goster(), std::optional<bool>(false));
    EXPECT_TRUE(istemler.istemler.isEmpty());
    EXPECT_TRUE(denetci.WebBrowser1()->isVisible());
}

} // namespace
