#pragma once
// An order server that answers each method from a table the test gives and keeps every request, for what
// the stand-in will not send: odd account numbers, missing counters, reports cut short, a banner of a few
// bytes, a single delivery state.
//
//     zi::test::SahteSunucu sunucu({{"SepetSayisi", [](const zi::rpc::Request &) { return Tamsayi(0); }}});
//     baglanti.setParam("Port", QString::number(sunucu.port()));
#include "platform/protocol/codec.h"
#include "tests/platform/transport/testserver.h"

#include <QString>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

namespace zi::test {

class SahteSunucu
{
public:
    using Cevap = std::function<QByteArray(const zi::rpc::Request &)>;

    explicit SahteSunucu(std::map<QString, Cevap> cevaplar)
        : m_cevaplar(std::move(cevaplar))
        , m_sunucu(zi::rpc::test::serving([this](const QByteArray &yuk) {
            const zi::rpc::Request istek = zi::rpc::decodeRequest(yuk);
            const QString ad = istek.method.mid(int(qstrlen("TServerMethods1.")));
            Cevap cevap;
            {
                std::lock_guard kilit(m_kilit);
                m_istekler.push_back(istek);
                const auto it = m_cevaplar.find(ad);
                if (it != m_cevaplar.end())
                    cevap = it->second;
            }
            return cevap ? cevap(istek) : zi::rpc::encodeError(QStringLiteral("%1 bulunamadı").arg(ad));
        }))
    {}

    std::uint16_t port() const { return m_sunucu.port(); }

    void cevapla(const QString &ad, Cevap cevap)
    {
        std::lock_guard kilit(m_kilit);
        m_cevaplar[ad] = std::move(cevap);
    }

    // The requests of one method, in order.
    std::vector<zi::rpc::Request> istekler(const QString &ad)
    {
        std::lock_guard kilit(m_kilit);
        std::vector<zi::rpc::Request> l;
        for (const zi::rpc::Request &i : m_istekler) {
            if (i.method.endsWith(QLatin1Char('.') + ad))
                l.push_back(i);
        }
        return l;
    }

private:
    std::mutex m_kilit;
    std::map<QString, Cevap> m_cevaplar;
    std::vector<zi::rpc::Request> m_istekler;
    zi::rpc::test::TestServer m_sunucu;
};

inline QByteArray Cevap(const std::function<void(zi::rpc::AnswerWriter &)> &doldur)
{
    zi::rpc::AnswerWriter w;
    doldur(w);
    return w.finish();
}

} // namespace zi::test
