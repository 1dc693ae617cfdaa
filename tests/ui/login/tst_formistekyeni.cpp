// The request form loads the stand-in's page in its browser and "Kapat" closes it.
#include "tests/standin/fixture/standinprocess.h"
#include "ui/login/formistekyeni.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineView>
#include <gtest/gtest.h>

using namespace zi::ui;

TEST(Formistekyeni, ShowsTheRequestPageAndCloses)
{
    zi::test::StandinProcess standin;
    ASSERT_TRUE(standin.start()) << standin.errorString().toStdString();

    Tformistekyeni form;
    form.setWindowTitle(QStringLiteral("ZirurIrizo B2B İstek Formu"));
    QSignalSpy yuklendi(&form, &Tformistekyeni::yuklendi);
    form.show();
    form.Navigate(
        QUrl(standin.httpBase() + QStringLiteral("/formmailgonder.aspx?carino=0&kullanici= &id=ZI-X 1")));
    ASSERT_TRUE(yuklendi.wait(60000));
    EXPECT_TRUE(yuklendi.first().at(0).toBool());

    auto *tarayici = qobject_cast<QWebEngineView *>(form.sitem);
    ASSERT_NE(tarayici, nullptr);
    EXPECT_EQ(tarayici->title(), QStringLiteral("Erişim Talebi"));
    // The page read the id as it was sent.
    QString metin;
    tarayici->page()->toPlainText([&](const QString &m) { metin = m; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !metin.isEmpty(); }, 30000));
    EXPECT_TRUE(metin.contains(QStringLiteral("ZI-X 1"))) << metin.toStdString();

    form.Kapat->click();
    EXPECT_FALSE(form.isVisible());
}
