#pragma once
// A server in front of the stand-in that answers some methods itself (the basket's and the balances' tests).
#include "platform/protocol/codec.h"
#include "platform/protocol/frame.h"
#include "tests/platform/transport/testserver.h"

#include <QByteArray>
#include <QString>
#include <arpa/inet.h>
#include <cstdint>
#include <functional>
#include <netinet/in.h>
#include <optional>
#include <sys/socket.h>
#include <unistd.h>

namespace sepettest {

// A server in front of the stand-in on `port`: the methods `kendisi` gives an answer payload for are answered
// so, the others go to the stand-in and its answers come back. For a server that answers otherwise than the
// stand-in while it holds the same data.
inline zi::rpc::test::TestServer::Handler
OnundekiSunucu(quint16 port, std::function<std::optional<QByteArray>(const QString &yontem)> kendisi)
{
    using namespace zi::rpc::test;
    return [port, kendisi = std::move(kendisi)](int fd) {
        const int ileri = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in adres{};
        adres.sin_family = AF_INET;
        adres.sin_port = htons(port);
        adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (ileri < 0 || ::connect(ileri, reinterpret_cast<const sockaddr *>(&adres), sizeof adres) != 0) {
            if (ileri >= 0)
                ::close(ileri);
            return;
        }
        std::optional<QByteArray> gelen = readFrame(fd); // the greeting first
        while (gelen) {
            std::optional<QByteArray> cevap;
            try {
                const zi::rpc::Request istek = zi::rpc::decodeRequest(*gelen);
                if (const std::optional<QByteArray> kendi = kendisi(istek.method))
                    cevap = numbered(*kendi, istek.id);
            } catch (const std::exception &) {
                // Not a request (the greeting): the stand-in answers it.
            }
            if (!cevap && writeFrame(ileri, *gelen))
                cevap = readFrame(ileri);
            if (!cevap || !writeFrame(fd, *cevap))
                break;
            gelen = readFrame(fd);
        }
        ::close(ileri);
    };
}

// An integer answer payload.
inline QByteArray TamSayiCevabi(std::int32_t deger)
{
    zi::rpc::AnswerWriter w;
    w.addInt(deger);
    return w.finish();
}

} // namespace sepettest
