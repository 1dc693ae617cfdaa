// Outside input of the stand-in: HTTP request heads for the web host (first
// byte even) and request payloads for the order server (first byte odd).
#include "standin/core/http.h"
#include "standin/core/rpc.h"
#include "standin/core/seed.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

struct Server
{
    Server()
        : db(QStringLiteral(":memory:"))
    {
        standin::createSchema(db);
        standin::seedDemo(db, {40});
    }
    standin::Database db;
    standin::Service service{db, {}};
    standin::RpcServer rpc{service, {}};
    standin::WebHost web{db, {}};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Server *server = new Server; // lives for the whole run
    if (size == 0)
        return 0;
    const QByteArray input(reinterpret_cast<const char *>(data) + 1, static_cast<qsizetype>(size - 1));
    if (data[0] % 2 == 0) {
        int status = 0;
        if (const auto request = standin::parseHttpRequest(input, &status))
            standin::renderResponse(server->web.handle(*request));
    } else {
        const QByteArray answer = server->rpc.answer(input);
        if (answer.isEmpty())
            __builtin_trap(); // every request gets an answer or an error
    }
    return 0;
}
