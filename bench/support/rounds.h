#pragma once
// What a benchmark of screens does around its rounds: the display it runs on, the options of its command
// line, and the median of its rounds.
//
//     int main(int argc, char *argv[])
//     {
//         zi::bench::offscreenWithoutDisplay();
//         QApplication app(argc, argv);
//         const zi::bench::Options options(app.arguments(), "bench_tabs [--latency MS] [--rounds N]");
//         const QString latency = options.text("--latency", QStringLiteral("150"));
//         const int rounds = options.number("--rounds", 5);
#include <QByteArray>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

namespace zi::bench {

// Without a display the windows go to the offscreen platform (a child process inherits it), so that a
// benchmark runs from a plain shell too; a platform the caller chose stays.
inline void offscreenWithoutDisplay()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The options "--name value" of a command line (the program's name first), as `usage` names them: an option
// it does not name, or one without its value, prints "usage: <usage>" and ends the program with 2.
class Options
{
public:
    Options(const QStringList &arguments, const char *usage)
    {
        static const QRegularExpression name(QStringLiteral("--[a-z-]+"));
        QStringList known;
        for (auto it = name.globalMatch(QString::fromLatin1(usage)); it.hasNext();)
            known << it.next().captured();
        for (qsizetype i = 1; i < arguments.size(); i += 2) {
            if (!known.contains(arguments[i]) || i + 1 >= arguments.size()) {
                std::fprintf(stderr, "usage: %s\n", usage);
                std::exit(2);
            }
            m_values[arguments[i]] = arguments[i + 1];
        }
    }

    QString text(const char *name, const QString &fallback) const
    {
        const auto it = m_values.find(QString::fromLatin1(name));
        return it == m_values.end() ? fallback : it->second;
    }
    // A count: at least `least`.
    int number(const char *name, int fallback, int least = 1) const
    {
        return std::max(least, text(name, QString::number(fallback)).toInt());
    }

private:
    std::map<QString, QString> m_values;
};

// The median of the rounds: the middle one, or the mean of the two in the middle.
inline double middle(std::vector<double> rounds)
{
    if (rounds.empty())
        return 0;
    std::sort(rounds.begin(), rounds.end());
    const size_t n = rounds.size();
    return n % 2 ? rounds[n / 2] : (rounds[n / 2 - 1] + rounds[n / 2]) / 2;
}

} // namespace zi::bench
