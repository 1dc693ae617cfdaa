#pragma once
// What a benchmark of screens does around its rounds: the display it runs on, the options of its command
// line, and the median of its rounds.
//
//     int main(int argc, char *argv[])
//     {
//         zi::bench::offscreenWithoutDisplay();
//         QApplication app(argc, argv);
//         const zi::bench::Options options(app.arguments(), {"--latency", "--rounds"});
//         if (!options.ok()) {
//             std::fprintf(stderr, "usage: bench_tabs [--latency MS] [--rounds N]\n");
//             return 2;
//         }
//         const QString latency = options.text("--latency", QStringLiteral("150"));
//         const int rounds = options.number("--rounds", 5);
#include <QByteArray>
#include <QStringList>
#include <algorithm>
#include <initializer_list>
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

// The options "--name value" of a command line (the program's name first). An option not among `known`,
// or one without its value, makes the command line wrong.
class Options
{
public:
    Options(const QStringList &arguments, std::initializer_list<const char *> known)
    {
        QStringList names;
        for (const char *name : known)
            names << QString::fromLatin1(name);
        for (qsizetype i = 1; i < arguments.size(); i += 2) {
            if (!names.contains(arguments[i]) || i + 1 >= arguments.size()) {
                m_ok = false;
                return;
            }
            m_values[arguments[i]] = arguments[i + 1];
        }
    }

    bool ok() const { return m_ok; }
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
    bool m_ok = true;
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
