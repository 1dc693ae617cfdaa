// How long the GUI thread stands still during the login and the main window's start-up, against a stand-in
// that waits 150 ms before every answer (a dealer's line). Each round is a fresh process that runs the real
// program: a demo dealer's name and password are typed into the real login window and "Giriş" is pressed,
// and a stall probe watches the GUI thread from the press until the login window closes, then until the
// start-up work has ended. Waiting on the server is no stall; the GUI thread being busy is.
//
//   bench_startup [--latency MS] [--rounds N]      (150 ms, 5 rounds)
//
// The goals are read on the median round, as one round's worst gap is much at the mercy of a shared
// machine (a disk flush, another process); the worst round is printed beside it. Without a display the
// rounds run on the offscreen platform; the remembered login goes to a temporary home.
#include "bench/support/guistallprobe.h"
#include "bench/support/rounds.h"
#include "server/shared/kimlik.h"
#include "tests/standin/fixture/standinprocess.h"
#include "tests/support/adimsurucusu.h"
#include "tests/support/modalsurucu.h"
#include "tests/support/programortami.h"
#include "ui/login/girisform.h"
#include "ui/shell/anapencere.h"
#include "ui/shell/baslangic.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

using namespace zi::ui;

namespace {

constexpr double kStallTargetMs = 50;
constexpr int kRoundTimeoutMs = 60000;

// What one round measured, as the round prints it for the parent:
// "ROUND login_ms=.. login_gap_ms=.. login_gap_at_ms=.. startup_ms=.. startup_gap_ms=.. startup_gap_at_ms=.."
struct Round
{
    double loginMs = 0, loginGapMs = 0, loginGapAtMs = 0;
    double startupMs = 0, startupGapMs = 0, startupGapAtMs = 0;
};

// Drives the windows as they come: the login window, then the main window until its start-up has ended.
class Driver : public QObject
{
public:
    Driver()
    {
        m_poll.setTimerType(Qt::PreciseTimer);
        m_poll.setInterval(2);
        connect(&m_poll, &QTimer::timeout, this, &Driver::look);
        m_poll.start();
        m_clock.start();
    }

    bool ok() const { return m_ok; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The login's end is taken where its window hides: the start-up goes on from there in the same call.
        if (watched == m_login && event->type() == QEvent::Hide && m_probe.isRunning() && !m_loginDone) {
            m_probe.stop();
            m_round.loginMs = m_probe.elapsedMs();
            m_round.loginGapMs = m_probe.longestGapMs();
            m_round.loginGapAtMs = m_probe.longestGapAtMs();
            m_loginDone = true;
            m_probe.start();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void look()
    {
        if (m_clock.elapsed() > kRoundTimeoutMs)
            return fail(QStringLiteral("zaman aşımı"));
        QWidget *modal = QApplication::activeModalWidget();
        if (const auto text = MesajMetni(modal))
            return fail(QStringLiteral("beklenmeyen mesaj: ") + *text);
        if (!m_pressed) {
            auto *login = qobject_cast<Tgirisform *>(modal);
            if (login && login->isVisible() && login->Button1->isEnabled())
                press(login);
            return;
        }
        zi::ui::TForm1 *main = zi::test::Kosu::anaPencere();
        if (!m_loginDone || !main || !main->BaslangicBitti())
            return;
        m_probe.stop();
        m_poll.stop();
        m_round.startupMs = m_probe.elapsedMs();
        m_round.startupGapMs = m_probe.longestGapMs();
        m_round.startupGapAtMs = m_probe.longestGapAtMs();
        std::printf("ROUND login_ms=%.1f login_gap_ms=%.1f login_gap_at_ms=%.1f startup_ms=%.1f "
                    "startup_gap_ms=%.1f startup_gap_at_ms=%.1f\n",
                    m_round.loginMs, m_round.loginGapMs, m_round.loginGapAtMs, m_round.startupMs,
                    m_round.startupGapMs, m_round.startupGapAtMs);
        std::fflush(stdout);
        m_ok = true;
        QCoreApplication::exit(0);
    }

    void press(Tgirisform *login)
    {
        m_pressed = true;
        m_login = login;
        login->installEventFilter(this);
        QTest::keyClicks(login->adi, QString::fromLatin1(standin::demo::kDealerUser));
        QTest::keyClicks(login->sifre, QString::fromLatin1(standin::demo::kPassword));
        m_probe.start();
        QTest::mouseClick(login->Button1, Qt::LeftButton);
    }

    [[noreturn]] static void fail(const QString &why)
    {
        // Leaving the loops would reject the login window, and the program would end itself with 0.
        std::fprintf(stderr, "bench_startup: %s\n", qPrintable(why));
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(1);
    }

    QTimer m_poll;
    QElapsedTimer m_clock;
    zi::bench::GuiStallProbe m_probe;
    QPointer<Tgirisform> m_login;
    bool m_pressed = false;
    bool m_loginDone = false;
    bool m_ok = false;
    Round m_round;
};

// One round: the program in this process against the stand-in on the given ports.
int runRound(int argc, char *argv[], quint16 port, quint16 httpPort)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    // The login remembers itself in the user's settings: keep the real ones out of it.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    zi::bench::offscreenWithoutDisplay();
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);

    zi::test::UclariStandineYonelt(port, httpPort);

    Driver driver;
    ProgramiCalistir(app);
    return driver.ok() ? 0 : 1;
}

std::optional<Round> parseRound(const QString &output)
{
    static const QRegularExpression line(QStringLiteral(
        "ROUND login_ms=([\\d.]+) login_gap_ms=([\\d.]+) login_gap_at_ms=([\\d.]+) startup_ms=([\\d.]+) "
        "startup_gap_ms=([\\d.]+) startup_gap_at_ms=([\\d.]+)"));
    const auto m = line.match(output);
    if (!m.hasMatch())
        return std::nullopt;
    const auto v = [&m](int i) { return m.captured(i).toDouble(); };
    return Round{v(1), v(2), v(3), v(4), v(5), v(6)};
}

void summary(const char *what, const std::vector<double> &elapsed, const std::vector<double> &gaps)
{
    std::printf("%s: median %.0f ms; longest GUI gap median %.1f ms, worst round %.1f ms\n", what,
                zi::bench::middle(elapsed), zi::bench::middle(gaps),
                *std::max_element(gaps.begin(), gaps.end()));
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 4 && QByteArray(argv[1]) == "--round")
        return runRound(argc, argv, static_cast<quint16>(std::atoi(argv[2])),
                        static_cast<quint16>(std::atoi(argv[3])));

    QCoreApplication app(argc, argv);
    const zi::bench::Options options(app.arguments(), "bench_startup [--latency MS] [--rounds N]");
    const QString latency = options.text("--latency", QStringLiteral("150"));
    const int rounds = options.number("--rounds", 5);

    zi::test::StandinProcess standin(
        {QStringLiteral("--demo"), QStringLiteral("--latency"), latency, QStringLiteral("--machine"),
         BilgisayarIdAl() + QLatin1Char('=') + QLatin1String(standin::demo::kDealerUser)});
    if (!standin.start()) {
        std::fprintf(stderr, "bench_startup: %s\n", qPrintable(standin.errorString()));
        return 1;
    }
    std::printf("stand-in: %s ms before every answer; dealer %s; %d rounds, each a fresh program; the probe "
                "ticks every 5 ms\n",
                qPrintable(latency), standin::demo::kDealerUser, rounds);

    std::vector<double> loginMs, loginGap, startupMs, startupGap;
    for (int r = 1; r <= rounds; ++r) {
        QProcess round;
        round.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        round.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--round"), QString::number(standin.port()),
                     QString::number(standin.httpPort())});
        if (!round.waitForFinished(kRoundTimeoutMs + 10000)) {
            round.kill();
            round.waitForFinished();
        }
        const auto got = parseRound(QString::fromUtf8(round.readAllStandardOutput()));
        if (!got || round.exitStatus() != QProcess::NormalExit || round.exitCode() != 0) {
            std::fprintf(stderr, "bench_startup: round %d failed\n", r);
            return 1;
        }
        std::printf("round %d: login %.0f ms, longest GUI gap %.1f ms (from %.0f ms on); start-up %.0f ms, "
                    "longest GUI gap %.1f ms (from %.0f ms on)\n",
                    r, got->loginMs, got->loginGapMs, got->loginGapAtMs, got->startupMs, got->startupGapMs,
                    got->startupGapAtMs);
        loginMs.push_back(got->loginMs);
        loginGap.push_back(got->loginGapMs);
        startupMs.push_back(got->startupMs);
        startupGap.push_back(got->startupGapMs);
    }
    summary("login (press of \"Giriş\" to its window closing)", loginMs, loginGap);
    summary("start-up (login closed to the start-up work's end)", startupMs, startupGap);
    zi::bench::printGoal("gui_stall_login_ms", zi::bench::middle(loginGap), kStallTargetMs);
    zi::bench::printGoal("gui_stall_startup_ms", zi::bench::middle(startupGap), kStallTargetMs);
    return 0;
}
