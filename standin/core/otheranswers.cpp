// The other answers a seller's server may give where the client's contract leaves them open: the changing
// members whose integer results the client does not read answer 0, 2 and -1 in turn when they made the
// change, and 1 when they refused it (and left the data as it was). A client that reads those integers as
// success or failure tells the dealer the wrong thing against this server; one that looks at what the server
// then holds does not.
#include "standin/core/service.h"

#include <atomic>
#include <memory>

namespace standin {
namespace {

// The members whose integer result says nothing the client may rely on. The add and the line change of the
// basket are not among them: their 1 means done.
constexpr const char *kOpenResults[] = {"SepetSatirSil",       "SepetHepsiniSil",     "BakiyeDuzenle",
                                        "BakiyeDegistir",      "BakiyeFiyatDegistir", "MailGonserCari",
                                        "MailGonserCariNormal"};

constexpr std::int32_t kDone[] = {0, 2, -1};
constexpr std::int32_t kRefused = 1;

} // namespace

void answerOtherWays(Service &s)
{
    auto turn = std::make_shared<std::atomic<unsigned>>(0);
    for (const char *name : kOpenResults) {
        const MethodEntry *found = s.entry(QString::fromLatin1(name));
        if (!found)
            continue;
        const MethodEntry plain = *found;
        // What the plain method answers tells whether it changed anything: above 0 when it did.
        s.add(name, plain.inputs, [fn = plain.fn, turn](Service &sv, const Args &a) {
            Answer answer = fn(sv, a);
            const auto *result = std::get_if<std::int32_t>(&answer.result);
            if (!result)
                return answer;
            answer.result = *result > 0 ? kDone[turn->fetch_add(1) % std::size(kDone)] : kRefused;
            return answer;
        });
    }
}

} // namespace standin
