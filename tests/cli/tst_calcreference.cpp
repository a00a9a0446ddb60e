// corvane-calc's output stays byte for byte what it was: generated calculations in every option set,
// their output compared block by block with checksums recorded from an earlier build.
#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdint>

namespace {

// A small generator of its own (xorshift64*), so that the input is the same on every platform and
// with every standard library.
class Generator {
public:
    explicit Generator(std::uint64_t seed) : m_state(seed ? seed : 1) {}
    std::uint64_t next()
    {
        m_state ^= m_state >> 12;
        m_state ^= m_state << 25;
        m_state ^= m_state >> 27;
        return m_state * 0x2545F4914F6CDD1DULL;
    }
    // 0 .. bound - 1
    int below(int bound) { return static_cast<int>(next() % static_cast<std::uint64_t>(bound)); }
    bool chance(int percent) { return below(100) < percent; }
    template <typename T, std::size_t N> const T &pick(const T (&items)[N]) { return items[below(int(N))]; }

private:
    std::uint64_t m_state;
};

QByteArray TwoDigits(int value)
{
    return QByteArray::number(value).rightJustified(2, '0');
}

// A timecode as the program has always taken it: two digits per field, ':' or ';' between them.
// Mostly within the limits, with the drop-frame minute starts and frames 00 and 01 often.
QByteArray Timecode(Generator &g, int largestFrame, bool clean)
{
    const bool inRange = clean || g.chance(90);
    const int hours = inRange ? g.below(24) : g.below(100);
    const int minutes = inRange ? g.below(60) : g.below(100);
    const int seconds = g.chance(25) ? 0 : (inRange ? g.below(60) : g.below(100));
    const int frames = g.chance(25) ? g.below(2) : (inRange ? g.below(largestFrame + 1) : g.below(100));
    QByteArray text;
    const int fields[] = {hours, minutes, seconds, frames};
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            text += g.chance(80) ? ':' : ';';
        text += TwoDigits(fields[i]);
    }
    return text;
}

QByteArray Percentage(Generator &g)
{
    static const char *const forms[] = {"50", "12.5", "0",   "100",    "-3",
                                        "+7", ".5",   "1e2", "150.25", "33.333"};
    if (g.chance(50))
        return g.pick(forms);
    return QByteArray::number(g.below(400)) + '.' + QByteArray::number(g.below(100));
}

QByteArray FrameNumber(Generator &g)
{
    static const char *const edges[] = {"0",           "-1",     "+2",      "1800",    "17982",
                                        "17981",       "107892", "2589407", "2589408", "2147483647",
                                        "-2147483648", "-17982", "45",      "3598",    "1799"};
    if (g.chance(20))
        return g.pick(edges);
    const int value = g.chance(50) ? g.below(200000) : g.below(5000000);
    return (g.chance(10) ? "-" : "") + QByteArray::number(value);
}

// Blanks between and around the words: spaces, tabs, sometimes a CR before the line end.
QByteArray Blanks(Generator &g)
{
    static const char *const blanks[] = {" ", " ", " ", "  ", "\t", " \t "};
    return g.pick(blanks);
}

// One input line that the program has always read the same way: a calculation (accepted, out of
// range, or with a bad operator or percentage) or a line of the wrong word count without operators.
QByteArray Line(Generator &g, bool frameMode, int largestFrame, bool clean)
{
    static const char *const operators[] = {"+", "+", "-", "-", "x", "*", "/", "%", "~"};
    static const char *const notOperators[] = {"^", "++", "=", "plus", "xx", "--"};
    static const char *const badNumbers[] = {"half", "5O", "4x5", "99999999999", "1,5"};
    QByteArray line;
    if (!clean && g.chance(3)) {
        // One, two or five words, none of them an operator.
        const int count = g.pick({1, 2, 5});
        for (int i = 0; i < count; ++i) {
            if (i > 0)
                line += Blanks(g);
            line += frameMode ? FrameNumber(g) : Timecode(g, largestFrame, clean);
        }
        return line;
    }
    const bool badOperator = !clean && g.chance(4);
    const QByteArray op = badOperator ? QByteArray(g.pick(notOperators)) : QByteArray(g.pick(operators));
    QByteArray first;
    if (op == "%")
        first = !clean && g.chance(5) ? QByteArray(g.pick(badNumbers)) : Percentage(g);
    else
        first = frameMode ? FrameNumber(g) : Timecode(g, largestFrame, clean);
    QByteArray second = frameMode ? FrameNumber(g) : Timecode(g, largestFrame, clean);
    if (frameMode && !clean && g.chance(2))
        second = g.pick(badNumbers);
    if (g.chance(10))
        line += Blanks(g);
    line += first + Blanks(g) + op + Blanks(g) + second;
    if (g.chance(10))
        line += Blanks(g);
    if (g.chance(10))
        line += '\r';
    return line;
}

struct Config {
    const char *name;
    QStringList arguments;
    bool frameMode;
    int largestFrame;
    bool clean = false; // every line accepted
};

const Config kConfigs[] = {
    {"default", {}, false, 29},
    {"rows", {"--rows"}, false, 29},
    {"drop-frame tab", {"--tab", "1"}, false, 29},
    {"PAL tab, label set 0", {"--tab", "2", "--labels", "0"}, false, 24},
    {"user tab 24, frames 29.97, rows",
     {"--tab", "4", "--user-fps", "24", "--frames-fps", "29.97", "--rows"},
     false,
     23},
    {"no range check", {"--no-range-check"}, false, 99},
    {"film tab, label set 2, frames 23.976", {"--tab=3", "--labels=2", "--frames-fps=23.976"}, false, 23},
    {"user rate 0, rows", {"--user-fps", "0", "--rows"}, false, 29},
    {"frame mode", {"--frame-mode"}, true, 29},
    {"frame mode, rows, user 25", {"--frame-mode", "--rows", "--user-fps", "25"}, true, 29},
    {"every line accepted, rows", {"--rows"}, false, 29, true},
    {"frame mode, every line accepted", {"--frame-mode"}, true, 29, true},
};

constexpr int kLinesPerConfig = 20000;
constexpr int kLinesPerBlock = 2000;

QByteArray Input(int configIndex)
{
    const Config &config = kConfigs[configIndex];
    Generator g(0x9E3779B97F4A7C15ULL * static_cast<std::uint64_t>(configIndex + 1));
    QByteArray input;
    for (int i = 0; i < kLinesPerConfig; ++i) {
        // Now and then a line over the 4096-byte bound, refused unread.
        if (!config.clean && g.chance(1) && g.chance(10))
            input += QByteArray(4097 + g.below(100), ' ');
        else
            input += Line(g, config.frameMode, config.largestFrame, config.clean);
        input += '\n';
    }
    return input;
}

QByteArray Digest(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(16);
}

// The checksums of one run: each block of output lines, standard error, the exit status.
QStringList Checksums(int configIndex)
{
    const Config &config = kConfigs[configIndex];
    QTemporaryDir dir;
    if (!dir.isValid())
        qFatal("no temporary folder");
    // CALC_REFERENCE_KEEP=folder keeps each input there, to be run through two builds and compared.
    const QString keep = qEnvironmentVariable("CALC_REFERENCE_KEEP");
    QFile inputFile(keep.isEmpty() ? dir.filePath(QStringLiteral("input"))
                                   : keep + QStringLiteral("/input-%1.txt").arg(configIndex));
    if (!inputFile.open(QIODevice::WriteOnly) || inputFile.write(Input(configIndex)) < 0)
        qFatal("cannot write the input");
    inputFile.close();
    QProcess process;
    process.setStandardInputFile(inputFile.fileName());
    process.start(QStringLiteral(CORVANE_CALC_PATH), config.arguments);
    if (!process.waitForFinished(300000) || process.exitStatus() != QProcess::NormalExit)
        qFatal("corvane-calc did not finish");
    const QByteArray out = process.readAllStandardOutput();
    const QByteArray err = process.readAllStandardError();

    const QString name = QString::fromLatin1(config.name);
    QStringList sums;
    const int linesPerInput = config.arguments.contains(QStringLiteral("--rows")) ? 6 : 1;
    qsizetype start = 0;
    for (int block = 0; start < out.size() || block * kLinesPerBlock < kLinesPerConfig; ++block) {
        qsizetype end = start;
        for (int n = 0; n < kLinesPerBlock * linesPerInput && end < out.size(); ++n) {
            const qsizetype feed = out.indexOf('\n', end);
            end = feed < 0 ? out.size() : feed + 1;
        }
        sums << QStringLiteral("%1|out %2|%3")
                    .arg(name)
                    .arg(block)
                    .arg(QString::fromLatin1(Digest(out.mid(start, end - start))));
        start = end;
    }
    sums << QStringLiteral("%1|err|%2").arg(name, QString::fromLatin1(Digest(err)));
    sums << QStringLiteral("%1|status|%2").arg(name).arg(process.exitCode());
    return sums;
}

QStringList Recorded()
{
    QFile file(QStringLiteral(CALC_REFERENCE_PATH));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", CALC_REFERENCE_PATH);
    QStringList lines;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (!line.isEmpty() && !line.startsWith('#'))
            lines << line;
    }
    return lines;
}

} // namespace

class TestCalcReference : public QObject {
    Q_OBJECT

private slots:
    void sameOutput_data();
    void sameOutput();
};

void TestCalcReference::sameOutput_data()
{
    QTest::addColumn<int>("config");
    for (int i = 0; i < int(std::size(kConfigs)); ++i)
        QTest::newRow(kConfigs[i].name) << i;
}

// CALC_REFERENCE_WRITE=1 records the checksums of the program as it is now (run it on a build from
// before a change that must not alter the output; then the test guards the change).
void TestCalcReference::sameOutput()
{
    QFETCH(int, config);
    const QStringList sums = Checksums(config);
    if (qEnvironmentVariableIsSet("CALC_REFERENCE_WRITE")) {
        QFile file(QStringLiteral(CALC_REFERENCE_PATH));
        QVERIFY(file.open(QIODevice::Append | QIODevice::Text));
        file.write((sums.join('\n') + '\n').toUtf8());
        return;
    }
    const QString prefix = QString::fromLatin1(kConfigs[config].name) + '|';
    QStringList recorded;
    for (const QString &line : Recorded()) {
        if (line.startsWith(prefix))
            recorded << line;
    }
    // The first differing checksum names the block of input lines to look at.
    for (qsizetype i = 0; i < std::min(sums.size(), recorded.size()); ++i)
        QCOMPARE(sums.at(i), recorded.at(i));
    QCOMPARE(sums.size(), recorded.size());
}

QTEST_APPLESS_MAIN(TestCalcReference)
#include "tst_calcreference.moc"
