// b2b-standin: the order server, the seller's web host and the download host,
// on loopback, over a SQLite database; see docs/standin.md.
#include "standin/core/http.h"
#include "standin/core/rpc.h"
#include "standin/core/seed.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <csignal>
#include <cstdio>
#include <memory>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

const char kUsage[] =
    "Kullanım: b2b-standin [--port N] [--http-port M] [--db DOSYA|:memory:] [--demo] [--stock-count N]\n"
    "                      [--machine KIMLIK[=KULLANICI]]... [--client-version N] [--setup-file YOL]\n"
    "                      [--search-limit N] [--latency MS] [--exit-with-parent]\n"
    "                      [--fault refuse|drop|garbage|silent] [--fail YONTEM=METIN]... [--other-answers]\n"
    "  --latency MS  her yanıttan önce MS milisaniye bekler (yavaş hat; sunucu ve web)\n"
    "  --other-answers  istemcinin okumadığı tamsayı sonuçları ve kurulum indirmesi başka biçimde "
    "yanıtlanır\n";

struct Options
{
    quint16 port = 9090;
    quint16 httpPort = 8080;
    QString db = QStringLiteral(":memory:");
    bool demo = false;
    int stockCount = 3000;
    QList<QPair<QString, QString>> machines;
    int clientVersion = 3;
    int searchLimit = 5000;
    QString setupFile;
    bool exitWithParent = false;
    bool otherAnswers = false;
    standin::RpcOptions rpc;
};

[[noreturn]] void usage(const QString &error)
{
    std::fprintf(stderr, "b2b-standin: %s\n%s", error.toLocal8Bit().constData(), kUsage);
    std::exit(2);
}

quint16 portArg(const QString &text)
{
    bool ok = false;
    const uint v = text.toUInt(&ok);
    if (!ok || v > 65535)
        usage(QStringLiteral("geçersiz port: ") + text);
    return static_cast<quint16>(v);
}

Options parse(const QStringList &args)
{
    Options o;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString &a = args[i];
        const auto value = [&]() -> QString {
            if (i + 1 >= args.size())
                usage(a + QStringLiteral(" bir değer bekliyor"));
            return args[++i];
        };
        if (a == QLatin1String("--port")) {
            o.port = portArg(value());
        } else if (a == QLatin1String("--http-port")) {
            o.httpPort = portArg(value());
        } else if (a == QLatin1String("--db")) {
            o.db = value();
        } else if (a == QLatin1String("--demo")) {
            o.demo = true;
        } else if (a == QLatin1String("--stock-count")) {
            bool ok = false;
            o.stockCount = value().toInt(&ok);
            if (!ok || o.stockCount < 1 || o.stockCount > 1000000)
                usage(QStringLiteral("geçersiz stok sayısı"));
        } else if (a == QLatin1String("--machine")) {
            const QString v = value();
            const qsizetype eq = v.indexOf(QLatin1Char('='));
            o.machines.append({eq < 0 ? v : v.left(eq), eq < 0 ? QStringLiteral("BAYI") : v.mid(eq + 1)});
        } else if (a == QLatin1String("--client-version")) {
            bool ok = false;
            o.clientVersion = value().toInt(&ok);
            if (!ok)
                usage(QStringLiteral("geçersiz sürüm"));
        } else if (a == QLatin1String("--search-limit")) {
            bool ok = false;
            o.searchLimit = value().toInt(&ok);
            if (!ok || o.searchLimit < 0)
                usage(QStringLiteral("geçersiz arama sınırı"));
        } else if (a == QLatin1String("--latency")) {
            bool ok = false;
            o.rpc.latencyMs = value().toInt(&ok);
            if (!ok || o.rpc.latencyMs < 0 || o.rpc.latencyMs > 60000)
                usage(QStringLiteral("geçersiz gecikme (0-60000 ms)"));
        } else if (a == QLatin1String("--setup-file")) {
            o.setupFile = value();
        } else if (a == QLatin1String("--fault")) {
            const QString v = value();
            if (v == QLatin1String("refuse"))
                o.rpc.fault = standin::Fault::Refuse;
            else if (v == QLatin1String("drop"))
                o.rpc.fault = standin::Fault::Drop;
            else if (v == QLatin1String("garbage"))
                o.rpc.fault = standin::Fault::Garbage;
            else if (v == QLatin1String("silent"))
                o.rpc.fault = standin::Fault::Silent;
            else
                usage(QStringLiteral("bilinmeyen arıza: ") + v);
        } else if (a == QLatin1String("--fail")) {
            const QString v = value();
            const qsizetype eq = v.indexOf(QLatin1Char('='));
            if (eq <= 0)
                usage(QStringLiteral("--fail YONTEM=METIN bekliyor"));
            o.rpc.failures.insert(v.left(eq), v.mid(eq + 1));
        } else if (a == QLatin1String("--exit-with-parent")) {
            o.exitWithParent = true;
        } else if (a == QLatin1String("--other-answers")) {
            o.otherAnswers = true;
        } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            std::fputs(kUsage, stdout);
            std::exit(0);
        } else {
            usage(QStringLiteral("bilinmeyen seçenek: ") + a);
        }
    }
    return o;
}

} // namespace

int main(int argc, char **argv)
{
    // Stop signals are taken by sigwait below, never by a worker thread.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    QCoreApplication app(argc, argv);
    const Options o = parse(app.arguments());
    if (o.exitWithParent) {
        // A test that dies without stopping us must not leave a server behind.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() == 1)
            return 0;
    }

    QByteArray setup;
    if (!o.setupFile.isEmpty()) {
        QFile f(o.setupFile);
        if (!f.open(QIODevice::ReadOnly))
            usage(QStringLiteral("kurulum dosyası okunamadı: ") + o.setupFile);
        setup = f.readAll();
    }

    try {
        standin::Database db(o.db);
        standin::createSchema(db);
        if (o.demo && standin::isEmpty(db))
            standin::seedDemo(db, {o.stockCount});
        for (const auto &[id, user] : o.machines)
            standin::registerMachine(db, id, user);

        standin::Listener rpcListener, httpListener;
        QString error;
        if (!rpcListener.bind(o.port, o.rpc.fault != standin::Fault::Refuse, &error))
            throw standin::MethodError(QStringLiteral("sunucu portu açılamadı: ") + error);
        if (!httpListener.bind(o.httpPort, true, &error))
            throw standin::MethodError(QStringLiteral("web portu açılamadı: ") + error);

        standin::Service service(db, {o.clientVersion, httpListener.port(), o.searchLimit, o.otherAnswers});
        standin::RpcServer rpc(service, o.rpc);
        standin::WebHost web(db, setup, o.rpc.latencyMs, o.otherAnswers);
        if (o.rpc.fault != standin::Fault::Refuse)
            rpcListener.start([&rpc](int fd) { rpc.serve(fd); });
        httpListener.start([&web](int fd) { web.serve(fd); });

        std::printf("b2b-standin listening port=%u http-port=%u\n", rpcListener.port(), httpListener.port());
        std::fflush(stdout);

        int sig = 0;
        sigwait(&stopSignals, &sig);
        rpcListener.stop();
        httpListener.stop();
    } catch (const standin::MethodError &e) {
        std::fprintf(stderr, "b2b-standin: %s\n", e.text().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
