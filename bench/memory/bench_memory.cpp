// Measures the memory the main window takes to open documents through File > Open: the resident size
// before, its peak while opening, and what it keeps afterwards, for a normal document of 100,000
// calculations and for crafted documents of empty rows. Prints figures; asserts nothing. Each
// measure runs in a child process of its own on the offscreen platform, with its settings in a
// temporary folder.
//
//     bench_memory                      # every document below
//     bench_memory normal empty-19      # some of them: normal, empty-19, empty-96
//     bench_memory --limit 200 empty-96 # the open with 200 MB more address space than the window has
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <malloc.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "bench/benchwindow.h"
#include "dialogs/dialogseam.h"
#include "documents/document.h"
#include "engine/calculation.h"
#include "logs/logmodel.h"
#include "window/mainwindow.h"

namespace {

// The file dialogs answer with one document's name; errors are counted and printed.
class BenchDialogs final : public Dialogs {
public:
    QString fileName;
    QStringList errors;

    Answer question(QWidget *, const QString &, Buttons) override { return Answer::No; }
    void error(QWidget *, const QString &text) override { errors << text; }
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override
    {
        return fileName;
    }
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    std::optional<QFont> font(QWidget *, const QFont &) override { return std::nullopt; }
};

// A value of /proc/self/status in megabytes ("VmRSS", "VmHWM").
double statusMegabytes(const char *name)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(name) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(prefix, 0) == 0)
            return std::strtod(line.c_str() + prefix.size(), nullptr) / 1024.0;
    }
    return -1;
}

// The peak resident size (VmHWM) starts again from the current one.
void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

std::string timecodeText(std::int64_t frames)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d:%02d", static_cast<int>(frames / 108000 % 24),
                  static_cast<int>(frames / 1800 % 60), static_cast<int>(frames / 30 % 60),
                  static_cast<int>(frames % 30));
    return text;
}

// A document of `count` calculations as an editor makes them: In and Out points through the day,
// "+", "-" and "~" in turn, and a description on every row.
QByteArray normalDocument(std::int64_t count)
{
    std::array<LogRows, kModeCount> logs;
    for (LogRows &log : logs)
        log.reserve(static_cast<std::size_t>(count));
    CalcState state;
    const Operator operators[] = {Operator::Add, Operator::Subtract, Operator::Difference};
    for (std::int64_t i = 0; i < count; ++i) {
        CalcRequest request;
        request.first = timecodeText(i * 997 % 2'000'000);
        request.second = timecodeText(i * 131 % 50'000);
        request.op = operators[i % 3];
        CalcOutcome outcome = computeCalculation(state, request);
        for (int mode = 0; mode < kModeCount; ++mode) {
            LogRow &row = outcome.rows[static_cast<std::size_t>(mode)];
            row[6] = "Scene " + std::to_string(i / 20 + 1) + "/" + std::to_string(i % 20 + 1);
            logs[static_cast<std::size_t>(mode)].push_back(std::move(row));
        }
    }
    return WriteDocument(LogsOf(logs, count));
}

// A crafted document of `count` calculations whose rows are six spaces: every cell empty.
QByteArray emptyRowsDocument(std::int64_t count)
{
    QByteArray out = "CorvaneFile\r\n" + QByteArray::number(count) + "\r\n";
    out.reserve(out.size() + kModeCount * (count * 8 + 32));
    for (int mode = 0; mode < kModeCount; ++mode) {
        out += "Section\r\n";
        for (std::int64_t i = 0; i < count; ++i)
            out += "      \r\n";
        out += "\r\n";
    }
    return out;
}

struct Scenario {
    const char *name;
    const char *what;
    std::int64_t count;
    bool empty;
};

const Scenario kScenarios[] = {
    {"normal", "100,000 calculations with descriptions", 100'000, false},
    {"empty-19", "400,000 calculations of empty rows (crafted)", 400'000, true},
    {"empty-96", "2,000,000 calculations of empty rows (crafted)", 2'000'000, true},
};

// Runs `work` in a child process and waits for it; false when the child did not end with status 0.
template <typename Work> bool inChild(Work work)
{
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        const int status = work();
        std::fflush(stdout);
        std::_Exit(status);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return false;
    if (WIFSIGNALED(status))
        std::printf("  the program ended on signal %d (%s)\n", WTERMSIG(status), strsignal(WTERMSIG(status)));
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int measure(int argc, char *argv[], const Scenario &scenario, const QString &fileName, long limitMegabytes)
{
    QTemporaryDir store;
    useSettingsFolder(store.path());
    BenchDialogs dialogs;
    dialogs.fileName = fileName;
    Dialogs::install(&dialogs);

    QApplication app(argc, argv);
    MainWindow window;
    if (!showFirstWindow(window))
        std::printf("  (window not exposed)\n");
    QCoreApplication::processEvents();
    malloc_trim(0);
    const double before = statusMegabytes("VmRSS");
    if (limitMegabytes > 0) {
        const auto held = static_cast<rlim_t>(statusMegabytes("VmSize") * 1024) << 10;
        const rlim_t bytes = held + (static_cast<rlim_t>(limitMegabytes) << 20);
        const rlimit limit{bytes, bytes};
        setrlimit(RLIMIT_AS, &limit);
    }
    resetPeak();

    QElapsedTimer timer;
    timer.start();
    window.openDocument();
    QCoreApplication::processEvents();
    const double seconds = msSince(timer) / 1e3;
    const double peak = statusMegabytes("VmHWM");
    const double kept = statusMegabytes("VmRSS");
    malloc_trim(0);
    const double keptTrimmed = statusMegabytes("VmRSS");

    std::printf("  opened %lld of %lld calculations in %.2f s\n", static_cast<long long>(window.calcCount()),
                static_cast<long long>(scenario.count), seconds);
    for (const QString &error : std::as_const(dialogs.errors))
        std::printf("  message: %s\n",
                    qPrintable(QString(error).replace(QLatin1Char('\n'), QLatin1Char(' '))));
    std::printf("  resident before %.0f MB; peak %.0f MB (+%.0f); kept %.0f MB (+%.0f), %.0f MB once freed "
                "memory is returned (+%.0f)\n",
                before, peak, peak - before, kept, kept - before, keptTrimmed, keptTrimmed - before);
    Dialogs::install(nullptr);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    long limitMegabytes = 0;
    std::vector<const Scenario *> chosen;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--limit") == 0 && i + 1 < argc) {
            limitMegabytes = std::strtol(argv[++i], nullptr, 10);
            continue;
        }
        for (const Scenario &scenario : kScenarios) {
            if (std::strcmp(argv[i], scenario.name) == 0)
                chosen.push_back(&scenario);
        }
    }
    if (chosen.empty()) {
        for (const Scenario &scenario : kScenarios)
            chosen.push_back(&scenario);
    }

    QTemporaryDir folder;
    int failures = 0;
    for (const Scenario *scenario : chosen) {
        const QString fileName =
            folder.filePath(QString::fromLatin1(scenario->name) + QStringLiteral(".cvf"));
        // Made in a child of its own, so that the measuring child starts without its memory.
        inChild([&] {
            QFile file(fileName);
            const QByteArray bytes =
                scenario->empty ? emptyRowsDocument(scenario->count) : normalDocument(scenario->count);
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() ? 0 : 1;
        });
        std::printf(
            "%s: %s, %.1f MB%s\n", scenario->name, scenario->what,
            static_cast<double>(QFile(fileName).size()) / 1e6,
            limitMegabytes > 0
                ? qPrintable(QStringLiteral(", address space limited to %1 MB more than the window takes")
                                 .arg(limitMegabytes))
                : "");
        if (!inChild([&] { return measure(argc, argv, *scenario, fileName, limitMegabytes); }))
            ++failures;
        QFile::remove(fileName);
    }
    return failures == 0 ? 0 : 1;
}
