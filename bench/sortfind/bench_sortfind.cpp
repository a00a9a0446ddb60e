// Times sorting and searching logs of 100,000 calculations through the main window's own commands:
// Edit > Sort and a click on a header (each column kind, both directions, several starting orders),
// and Find Next in the find window through the whole log. Prints figures; asserts nothing. Runs on the
// offscreen platform with its settings in a temporary folder, so it never touches the user's store.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "bench/benchwindow.h"
#include "dialogs/dialogseam.h"
#include "logs/logheader.h"
#include "logs/logmodel.h"
#include "window/mainwindow.h"

namespace {

// Each of the six logs gets this many rows; main also multiplies it by kLogColumns to report how
// many cells one Find Next may visit.
constexpr int kRows = 100'000;
// Each case runs five times: figures() then reports the third-fastest as the median and the
// slowest as the worst.
constexpr int kSamples = 5;

// "not found" is an answer here; any other message is counted as an error.
class BenchDialogs final : public Dialogs {
public:
    // timeFind reads this before and after a click: if it has not grown, Find Next found a cell.
    int notFound = 0;
    // Any question or message other than "not found" adds here, and main exits with 1 when it is
    // not zero.
    int errors = 0;

    // The sort and find commands are expected to ask nothing, so any question counts as an error
    // and is answered with Cancel.
    Answer question(QWidget *, const QString &text, Buttons) override
    {
        ++errors;
        std::fprintf(stderr, "unexpected question: %s\n", qPrintable(text));
        return Answer::Cancel;
    }
    void error(QWidget *, const QString &text) override
    {
        // A "not found" message ends the search normally, so it returns before the error count is
        // touched.
        if (text.endsWith(QLatin1String("' not found"))) {
            ++notFound;
            return;
        }
        ++errors;
        std::fprintf(stderr, "error: %s\n", qPrintable(text));
    }
    // The file and font dialogs answer as if cancelled: an empty name, no font.
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    std::optional<QFont> font(QWidget *, const QFont &) override { return std::nullopt; }
};

// Pads to at least two digits: 7 gives "07", 42 gives "42"; 100 or more comes out unpadded.
std::string twoDigits(std::int64_t value)
{
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// Writes a frame count as hours, minutes, seconds and frames, with hours wrapping at 24; at rate
// 25, frames 112 are 4 seconds and 12 frames, giving "00:00:04:12".
std::string timecode(std::int64_t frames, int rate, char separator)
{
    const std::int64_t seconds = frames / rate;
    const std::string s(1, separator);
    return twoDigits(seconds / 3600 % 24) + s + twoDigits(seconds / 60 % 60) + s + twoDigits(seconds % 60) +
           s + twoDigits(frames % rate);
}

// How the rows stand before the sort, by their first value.
enum class Start { Random, Ascending, Descending, OrganPipe, AllEqual };

// Gives the label printed before each sort case; any value outside the five gets an empty label.
const char *startName(Start start)
{
    switch (start) {
    case Start::Random:
        return "random";
    case Start::Ascending:
        return "already sorted";
    case Start::Descending:
        return "reversed";
    case Start::OrganPipe:
        return "organ pipe";
    case Start::AllEqual:
        return "all equal";
    }
    return "";
}

// 100,000 calculations as the six logs hold them: In points over a day, durations up to ten minutes,
// and a description on every row.
std::array<LogRows, kModeCount> makeLogs(Start start)
{
    // A fixed seed gives the same rows on every call; the firsts are drawn before the loop, so
    // durations and descriptions match across every Start and only the order of In points differs.
    QRandomGenerator random(1965);
    std::vector<std::int64_t> firsts(kRows);
    for (std::int64_t &first : firsts)
        first = random.bounded(24 * 3600 * 30);
    // Organ pipe sorts ascending first, then reverses the second half: 1 2 3 4 5 6 becomes 1 2 3 6
    // 5 4, rising to the middle and falling after.
    if (start == Start::Ascending || start == Start::OrganPipe)
        std::sort(firsts.begin(), firsts.end());
    if (start == Start::Descending)
        std::sort(firsts.rbegin(), firsts.rend());
    if (start == Start::OrganPipe)
        std::reverse(firsts.begin() + kRows / 2, firsts.end());
    // Every row gets 300, so a sort by In meets nothing but ties; the draws above still run, which
    // keeps the generator in step with the other starts.
    if (start == Start::AllEqual)
        std::fill(firsts.begin(), firsts.end(), 300);

    // The draws are counted at 30 a second and scaled to each log's rate: first 900 at rate 25
    // gives 750 frames, 30 seconds in both.
    constexpr std::array<int, kModeCount> rates{30, 30, 25, 24, 15, 30};
    std::array<LogRows, kModeCount> logs;
    for (LogRows &log : logs)
        log.reserve(kRows);
    for (int i = 0; i < kRows; ++i) {
        const std::int64_t first = firsts[static_cast<std::size_t>(i)];
        // A duration below ten minutes, drawn at 30 a second.
        const std::int64_t duration = random.bounded(10 * 60 * 30);
        // One description a row, shared by all six logs.
        const std::string description = "Scene " + std::to_string(random.bounded(1, 400)) + " take " +
                                        std::to_string(random.bounded(1, 12));
        for (int mode = 0; mode < kModeCount; ++mode) {
            const int rate = rates[static_cast<std::size_t>(mode)];
            const std::int64_t in = first * rate / 30;
            const std::int64_t length = duration * rate / 30;
            LogRow row;
            // The last log holds plain frame counts as decimal text, the unscaled 30-a-second
            // values; timeSort compares its columns as numbers.
            if (mode == 5) {
                row = {std::to_string(first),
                       "+",
                       std::to_string(duration),
                       "=",
                       std::to_string(first + duration),
                       "",
                       description};
            } else {
                // Log 1 writes ';' between its fields; every other timecode log uses ':'.
                const char separator = mode == 1 ? ';' : ':';
                row = {timecode(in, rate, separator),
                       "+",
                       timecode(length, rate, separator),
                       "=",
                       timecode(in + length, rate, separator),
                       "",
                       description};
            }
            // Every row has seven cells: In, "+", duration, "=", result, an empty cell and the
            // description, which is why column 6 is the description.
            logs[static_cast<std::size_t>(mode)].push_back(std::move(row));
        }
    }
    return logs;
}

// Processor time of this thread, which other programs running on the machine do not stretch.
double threadMs()
{
    // CLOCK_THREAD_CPUTIME_ID counts only the processor time this thread has used.
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Seconds and nanoseconds are joined into milliseconds.
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Figures {
    double median;
    double worst;
};

// The samples come by value, so sorting them leaves the caller's vector as it is; the vector must
// not be empty, which kSamples guarantees.
Figures figures(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return {samples[samples.size() / 2], samples.back()};
}

// The main window and the controls looked up by object name in main; each pointer must be found
// for the timings to run.
struct Window {
    MainWindow &main;
    QAction *sort;
    QTabWidget *tabs;
    std::array<LogHeader *, kModeCount> headers;
};

struct SortTiming {
    Figures handler; // Sort armed, then the header click: keys, order, six logs, progress bar
    Figures cpu;     // the processor time of the handler
    Figures painted; // the same and the repaint it causes
    bool checked;    // the key column came out in order
};

// The logs are built once and set again before each sample, so every sample sorts the same
// starting order; the check stops at the first pair out of order and stays false for the later
// samples.
SortTiming timeSort(Window &w, Start start, int mode, int column, bool descending)
{
    std::vector<double> handler;
    std::vector<double> cpu;
    std::vector<double> painted;
    bool checked = true;
    const std::array<LogRows, kModeCount> logs = makeLogs(start);
    QElapsedTimer timer;
    for (int sample = 0; sample < kSamples; ++sample) {
        // setLogs replaces the previous sample's sorted rows with the starting order.
        w.main.setLogs(logs);
        w.tabs->setCurrentIndex(mode);
        QCoreApplication::processEvents();
        // Sort is triggered once to arm it; a second trigger is how the code asks for descending
        // order.
        w.sort->trigger();
        if (descending)
            w.sort->trigger();
        // Pending work from the tab change and the Sort action is drained here so it is not
        // counted in the click.
        QCoreApplication::processEvents();
        const double cpuStart = threadMs();
        timer.start();
        // The header's click signal is emitted as a real click would emit it; the handler figure
        // ends when the emit returns.
        Q_EMIT w.headers[static_cast<std::size_t>(mode)]->sectionClicked(column);
        handler.push_back(msSince(timer));
        cpu.push_back(threadMs() - cpuStart);
        // Running the queued events here lets the repaint land inside the painted figure.
        QCoreApplication::processEvents();
        painted.push_back(msSince(timer));

        const LogModel &key = w.main.log(mode);
        for (std::int64_t row = 1; row < key.count() && checked; ++row) {
            const QString before = key.cell(row - 1, column);
            const QString after = key.cell(row, column);
            // In the frames log every column but the description is compared as a number, since as
            // text "1000" sorts before "300"; all other columns are compared as text.
            const bool inOrder = mode == 5 && column != 6
                                     ? (descending ? before.toLongLong() >= after.toLongLong()
                                                   : before.toLongLong() <= after.toLongLong())
                                     : (descending ? before >= after : before <= after);
            checked = inOrder;
        }
    }
    return {figures(handler), figures(cpu), figures(painted), checked};
}

struct FindCase {
    const char *name;
    const char *text;
    bool wholeWord;
    bool matchCase;
};

struct FindTiming {
    Figures wall;
    Figures cpu;
};

// found counts the samples in which no "not found" message came, so five means every search
// succeeded.
FindTiming timeFind(Window &w, const FindCase &search, BenchDialogs &dialogs, int &found)
{
    auto *text = w.main.findChild<QLineEdit *>(QStringLiteral("FindEdit"));
    auto *next = w.main.findChild<QPushButton *>(QStringLiteral("Next"));
    auto *wholeWord = w.main.findChild<QCheckBox *>(QStringLiteral("WholeWordsCheck"));
    auto *matchCase = w.main.findChild<QCheckBox *>(QStringLiteral("CaseCheck"));
    std::vector<double> samples;
    std::vector<double> cpu;
    QElapsedTimer timer;
    found = 0;
    for (int sample = 0; sample < kSamples; ++sample) {
        // Editing the text starts the search from the top.
        text->setText(QString());
        // The cleared text and then the search text make an edit, which starts the search from the
        // top.
        text->setText(QLatin1String(search.text));
        wholeWord->setChecked(search.wholeWord);
        matchCase->setChecked(search.matchCase);
        // The "not found" count before the click, compared after it.
        const int reported = dialogs.notFound;
        QCoreApplication::processEvents();
        const double cpuStart = threadMs();
        timer.start();
        next->click();
        samples.push_back(msSince(timer));
        cpu.push_back(threadMs() - cpuStart);
        QCoreApplication::processEvents();
        if (dialogs.notFound == reported)
            ++found;
    }
    return {figures(samples), figures(cpu)};
}

} // namespace

int main(int argc, char *argv[])
{
    // The offscreen platform is used unless one is already chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The settings go to a temporary folder that is removed when store is destroyed at the end of
    // main.
    QTemporaryDir store;
    useSettingsFolder(store.path());

    BenchDialogs dialogs;
    // The dialogs are installed before the window exists, so any message raised while it starts is
    // counted too.
    Dialogs::install(&dialogs);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    QApplication::setOrganizationName(QStringLiteral("Brisken"));
    MainWindow main;
    (void)showFirstWindow(main);
    // The description column shown, as a person sorting by it has it.
    main.toggleDescriptions();
    QCoreApplication::processEvents();

    // Sort1, PageControl1 and HeaderControl1 to 6 are the object names the window gives its Sort
    // action, its log tabs and its headers.
    Window w{main,
             main.findChild<QAction *>(QStringLiteral("Sort1")),
             main.findChild<QTabWidget *>(QStringLiteral("PageControl1")),
             {}};
    for (int mode = 0; mode < kModeCount; ++mode)
        w.headers[static_cast<std::size_t>(mode)] =
            main.findChild<LogHeader *>(QStringLiteral("HeaderControl%1").arg(mode + 1));
    // Sorting and finding need a calculation to be available: the first one makes them so.
    main.calculate();

    struct SortCase {
        Start start;
        int mode;
        int column;
        bool descending;
        const char *what;
    };
    // Random starts cover each column kind and both directions; the other starts repeat the text
    // In sort and the numeric In sort to show how the starting order changes the time.
    const SortCase sorts[] = {
        {Start::Random, 0, 0, false, "NonDrop In, text"},
        {Start::Random, 0, 0, true, "NonDrop In, text, descending"},
        {Start::Random, 2, 4, false, "PAL Duration, text"},
        {Start::Random, 0, 6, false, "descriptions, text"},
        {Start::Random, 5, 0, false, "Frames In, numbers"},
        {Start::Random, 5, 4, true, "Frames Duration, numbers, descending"},
        {Start::Ascending, 0, 0, false, "NonDrop In, text"},
        {Start::Descending, 0, 0, false, "NonDrop In, text"},
        {Start::OrganPipe, 0, 0, false, "NonDrop In, text"},
        {Start::OrganPipe, 5, 0, false, "Frames In, numbers"},
        {Start::AllEqual, 5, 0, true, "Frames In, numbers, descending"},
    };
    std::printf("sorting %d calculations (Sort, then a header click; medians and worst of %d):\n", kRows,
                kSamples);
    for (const SortCase &c : sorts) {
        const SortTiming t = timeSort(w, c.start, c.mode, c.column, c.descending);
        std::printf("  %-15s %-38s %6.1f ms (worst %6.1f, processor %6.1f), with the repaint %6.1f ms (worst "
                    "%6.1f)%s\n",
                    startName(c.start), c.what, t.handler.median, t.handler.worst, t.cpu.median,
                    t.painted.median, t.painted.worst, t.checked ? "" : "  NOT IN ORDER");
    }

    // Find runs on the random-order rows in the first tab.
    main.setLogs(makeLogs(Start::Random));
    w.tabs->setCurrentIndex(0);
    // Find1 opens the find window whose controls timeFind looks up by name.
    main.findChild<QAction *>(QStringLiteral("Find1"))->trigger();
    // Descriptions use scene numbers 1 to 399 and takes 1 to 11, so the first four texts are never
    // found and the whole log is searched; every row has "+" in its second cell, so the last case
    // stops in the first row.
    const FindCase finds[] = {
        {"absent text, any case", "Scene 999", false, false},
        {"absent text, case", "Scene 999", false, true},
        {"absent text, whole cell", "Scene 1 take 99", true, false},
        {"absent text, whole cell and case", "Scene 1 take 99", true, true},
        {"a value in the first row", "+", false, false},
    };
    std::printf("one Find Next in the NonDrop log of %d calculations (%d cells; medians and worst of %d):\n",
                kRows, kRows * kLogColumns, kSamples);
    for (const FindCase &c : finds) {
        int found = 0;
        const FindTiming t = timeFind(w, c, dialogs, found);
        std::printf("  %-34s %6.1f ms (worst %6.1f, processor %6.1f)  %s\n", c.name, t.wall.median,
                    t.wall.worst, t.cpu.median,
                    found == kSamples ? "found"
                    : found == 0      ? "not found, the whole log searched"
                                      : "mixed");
    }
    // The dialogs are uninstalled before they are destroyed.
    Dialogs::install(nullptr);
    // The exit status is 1 when any unexpected message was seen.
    return dialogs.errors == 0 ? 0 : 1;
}
