#pragma once
// A stand-in shared by a test suite, with a demo dealer's login record and a connection set to it, for the
// tests that drive one screen's own controls against the server. Prompts are recorded and answered OK.
#include "platform/transport/connection.h"
#include "server/client/servermethods.h"
#include "server/shared/istem.h"
#include "tests/standin/fixture/standinprocess.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

class StandinOturumu : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        standin = new zi::test::StandinProcess();
        ASSERT_TRUE(standin->start()) << standin->errorString().toStdString();
    }
    static void TearDownTestSuite()
    {
        delete standin;
        standin = nullptr;
    }

    void SetUp() override
    {
        ASSERT_NE(standin, nullptr);
        baglan(standin->port());
        std::unique_ptr<zi::rpc::Connection> giris = bagc.clone();
        giris->open();
        TServerMethods1Client c(*giris);
        sbilgi.Kopyala(*c.BuyukGetir(QString::fromLatin1(standin::demo::kMachineDealer)));
    }

    // Points the connection at another server.
    void baglan(quint16 port)
    {
        bagc.setParam(QStringLiteral("HostName"), QStringLiteral("127.0.0.1"));
        bagc.setParam(QStringLiteral("Port"), QString::number(port));
    }

    // The texts of the message boxes asked so far.
    QStringList metinler() const
    {
        QStringList l;
        for (const Istem &i : mesajlar)
            if (i.tur == Istem::Tur::Mesaj)
                l.append(i.metin);
        return l;
    }
    // The connection tries that failed, each told in a plain box.
    qsizetype denemeler() const
    {
        return std::count_if(mesajlar.begin(), mesajlar.end(),
                             [](const Istem &i) { return i.tur == Istem::Tur::DuzMesaj; });
    }

    static inline zi::test::StandinProcess *standin = nullptr;
    zi::rpc::Connection bagc;
    TSonucBilgisi sbilgi;
    QList<Istem> mesajlar;
    IstemYanitlayiciKapsami istemler{[this](const Istem &i) {
        mesajlar.append(i);
        return int(TModalResult::mrOk);
    }};
};
