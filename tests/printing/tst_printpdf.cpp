// corvane --print-pdf: the command line read, and the program run as a script runs it: the PDF
// written without a display, the stored print settings, --format, and every failure reported in one
// line with its exit status and nothing left behind.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

#include "app/printpdf.h"
#include "documents/document.h"
#include "documents/printing/demo/samplelogs.h"
#include "documents/printing/sheetlayout.h"
#include "tests/printing/printtests.h"

// Runs the built program as a child process, with no display, a config folder of its own inside a
// fresh temporary directory and a chosen locale, and checks its exit status, its one-line messages
// and the PDF it leaves. ParseCommandLine is tested in-process. The other slots prepare settings
// with store() and a document with writeDocument(), start the program through run(), and read the
// PDF back with the PdfPageCount, PdfText and PdfInfo helpers. init() gives every row a new
// folder. The metatype declaration lets CommandLine::Kind serve as a QTest data column and in
// QCOMPARE.
Q_DECLARE_METATYPE(CommandLine::Kind)

namespace {

// Outcome of one run. exitCode stays -1 when the run timed out and was killed, or never started.
// It is -2 when the program ended by a signal or crash, and otherwise it holds the program's own
// status.
struct Run {
    int exitCode = -1;
    // Both streams are read whole after the program has ended and are decoded as UTF-8. They stay
    // empty after a timeout.
    QString out;
    QString err;
};

// How the program is run: in which locale, under a limit of `fileBlocks` on the size of the files it
// writes when given; a run that outlasts `timeoutMs` is killed and reads as failed.
struct RunOptions {
    // The C locale unless a row asks for another, so DefaultPaper(QLocale::c()) in
    // writesTheStoredChoice predicts the paper the program picks.
    QString locale = QStringLiteral("C.UTF-8");
    // Handed to ulimit -f in the shell that then execs the program, counted in that shell's
    // blocks; empty means no limit is set.
    std::optional<int> fileBlocks;
    // Two minutes by default; namedPipeInPlaceOfTheSettings shortens it so that a program stuck on
    // a pipe fails sooner.
    int timeoutMs = 120000;

    // Each named constructor changes one field and leaves the others at their defaults.
    static RunOptions inLocale(const QString &locale)
    {
        RunOptions how;
        how.locale = locale;
        return how;
    }
    static RunOptions withFileLimit(int blocks)
    {
        RunOptions how;
        how.fileBlocks = blocks;
        return how;
    }
    static RunOptions within(int milliseconds)
    {
        RunOptions how;
        how.timeoutMs = milliseconds;
        return how;
    }
};

} // namespace

class TestPrintPdf : public QObject {
    Q_OBJECT

private slots:
    void init();
    void parse_data();
    void parse();
    void parsePaper_data();
    void parsePaper();
    void helpAndVersion();
    void writesTheStoredChoice();
    void formatReplacesTheSubheading_data();
    void formatReplacesTheSubheading();
    void noDocumentPrintsTheHeader();
    void failures_data();
    void failures();
    void failureLeavesAnExistingFileAlone();
    void refusesToOverwriteADocument();
    void fileSizeLimitIsAFailure();
    void storedFormatOutsideTheList();
    void namedPipeInPlaceOfTheSettings();

private:
    void paperTitleAndCreator_data();
    void paperTitleAndCreator();

private:
    Run run(const QStringList &arguments, const RunOptions &how = RunOptions());
    void store(const QByteArray &ini);
    QString writeDocument(const QString &name, int rows);

    // Working directory, config home and home of every file a row makes. Replacing it in init()
    // destroys the previous QTemporaryDir, which removes that folder and its contents.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestPrintPdf::init()
{
    // Each row needs a new folder: failures() compares directory listings, and mkfifo fails on an
    // existing pipe.cvf, so anything left from an earlier row would break them.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Starts the program with the given arguments and waits for it. The environment is the test's own,
// minus every variable that names a display. XDG_CONFIG_HOME points at config/ in the folder and
// LC_ALL is set to the chosen locale, so the stored settings and the paper come only from what the
// row prepared.
Run TestPrintPdf::run(const QStringList &arguments, const RunOptions &how)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // As from a script on a machine without a display: no platform chosen, no X server.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // store() writes below this same config/ folder, so the user's own settings file is not the
    // one in use.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir->filePath(QStringLiteral("config")));
    // LC_ALL overrides every other locale variable, so the paper chosen by locale follows
    // how.locale alone.
    environment.insert(QStringLiteral("LC_ALL"), how.locale);
    process.setProcessEnvironment(environment);
    // Relative names in the arguments, such as out.pdf or missing.cvf, resolve inside the
    // temporary folder, and the expected messages quote them as given.
    process.setWorkingDirectory(m_dir->path());
    // With a limit, sh sets ulimit -f and then execs the program, so the limit binds the program
    // itself. $0 takes the program path and "$@" the arguments that follow it in the list.
    if (how.fileBlocks)
        process.start(QStringLiteral("/bin/sh"),
                      QStringList{QStringLiteral("-c"),
                                  QStringLiteral("ulimit -f %1 && exec \"$0\" \"$@\"").arg(*how.fileBlocks),
                                  QStringLiteral(CORVANE_PROGRAM)} +
                          arguments);
    else
        process.start(QStringLiteral(CORVANE_PROGRAM), arguments);
    Run result;
    // waitForFinished returns false both on a timeout and when the program could not be started.
    // Either way the Run keeps exitCode -1 and empty output.
    if (!process.waitForFinished(how.timeoutMs)) {
        process.kill();
        return result;
    }
    // A crash or a death by signal reads as -2, so a program ended by the file-size signal cannot
    // pass for exit status 1.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// Writes raw INI text as the program's settings file, creating the folders first. The QFile closes
// when it goes out of scope, so the text is on disk before run() starts the program.
void TestPrintPdf::store(const QByteArray &ini)
{
    QDir().mkpath(m_dir->filePath(QStringLiteral("config/Brisken")));
    QFile file(m_dir->filePath(QStringLiteral("config/Brisken/CorvaneCalc.conf")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(ini);
}

// Builds `rows` sample logs, serialises them with WriteDocument and writes them to `name` in the
// folder. It returns the full path, or an empty string when the file cannot be opened.
// writesTheStoredChoice rebuilds a sample from the same count, and its page count matches only if
// MakeSampleLogs gives the same logs for the same count.
QString TestPrintPdf::writeDocument(const QString &name, int rows)
{
    const SampleLogs sample = MakeSampleLogs(rows);
    const QString fileName = m_dir->filePath(name);
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(WriteDocument(sample.logs()));
    return fileName;
}

// Each row gives the arguments without the program name and the kind expected. For print rows it
// also gives the output, the document and the format, with -1 meaning no --format; Usage rows
// leave the last three unchecked.
void TestPrintPdf::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Kind>("kind");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("document");
    QTest::addColumn<int>("format");

    using K = CommandLine::Kind;
    QTest::newRow("nothing") << QStringList{} << K::Window << ""
                             << "" << -1;
    // Arguments without --print-pdf open the window, whatever they are.
    QTest::newRow("a document for the window") << QStringList{"my", "log.cvf"} << K::Window << ""
                                               << "" << -1;
    QTest::newRow("help") << QStringList{"--help"} << K::Help << ""
                          << "" << -1;
    QTest::newRow("-h") << QStringList{"-h"} << K::Help << ""
                        << "" << -1;
    QTest::newRow("version") << QStringList{"--version"} << K::Version << ""
                             << "" << -1;
    QTest::newRow("print without a document")
        << QStringList{"--print-pdf", "out.pdf"} << K::PrintPdf << "out.pdf"
        << "" << -1;
    QTest::newRow("print a document")
        << QStringList{"--print-pdf", "out.pdf", "log.cvf"} << K::PrintPdf << "out.pdf"
        << "log.cvf" << -1;
    QTest::newRow("format before") << QStringList{"--print-pdf", "out.pdf", "--format", "2", "log.cvf"}
                                   << K::PrintPdf << "out.pdf"
                                   << "log.cvf" << 2;
    // --format may come before or after the document, with its value as the next word or after =.
    QTest::newRow("format after") << QStringList{"--print-pdf", "out.pdf", "log.cvf", "--format=5"}
                                  << K::PrintPdf << "out.pdf"
                                  << "log.cvf" << 5;
    // Words left after the output are joined with one space into the document name: Reel and 4.cvf
    // give "Reel 4.cvf".
    QTest::newRow("an unquoted path comes together")
        << QStringList{"--print-pdf", "out.pdf", "Reel", "4.cvf"} << K::PrintPdf << "out.pdf"
        << "Reel 4.cvf" << -1;
    // After -- no word is read as an option, so names that start with a dash become the output and
    // the document.
    QTest::newRow("-- before a name with a dash")
        << QStringList{"--print-pdf", "--", "-out.pdf", "-log.cvf"} << K::PrintPdf << "-out.pdf"
        << "-log.cvf" << -1;
    // --help wins even when it follows --print-pdf.
    QTest::newRow("help inside") << QStringList{"--print-pdf", "--help"} << K::Help << ""
                                 << "" << -1;
    QTest::newRow("no output") << QStringList{"--print-pdf"} << K::Usage << ""
                               << "" << -1;
    QTest::newRow("only a format") << QStringList{"--print-pdf", "--format", "1"} << K::Usage << ""
                                   << "" << -1;
    // The format must be a whole number from 0 to 5. Here 6, -1, a word, a missing value or a
    // second --format each make a usage error.
    QTest::newRow("format 6") << QStringList{"--print-pdf", "out.pdf", "--format", "6"} << K::Usage << ""
                              << "" << -1;
    QTest::newRow("format -1") << QStringList{"--print-pdf", "out.pdf", "--format=-1"} << K::Usage << ""
                               << "" << -1;
    QTest::newRow("format word") << QStringList{"--print-pdf", "out.pdf", "--format", "PAL"} << K::Usage << ""
                                 << "" << -1;
    QTest::newRow("format without a value")
        << QStringList{"--print-pdf", "out.pdf", "--format"} << K::Usage << ""
        << "" << -1;
    QTest::newRow("format twice") << QStringList{"--print-pdf", "o.pdf", "--format", "1", "--format", "2"}
                                  << K::Usage << ""
                                  << "" << -1;
    QTest::newRow("unknown option") << QStringList{"--print-pdf", "out.pdf", "--landscape"} << K::Usage << ""
                                    << "" << -1;
}

// Runs the parser in-process. For Usage only a non-empty error is required, and the other fields
// are not checked.
void TestPrintPdf::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Kind, kind);
    QFETCH(QString, output);
    QFETCH(QString, document);
    QFETCH(int, format);
    const CommandLine line = ParseCommandLine(arguments);
    QCOMPARE(line.kind, kind);
    if (kind == CommandLine::Kind::Usage) {
        QVERIFY(!line.error.isEmpty());
        return;
    }
    QCOMPARE(line.pdf.output, output);
    QCOMPARE(line.pdf.document, document);
    // An absent format reads as -1, matching the column.
    QCOMPARE(line.pdf.format.value_or(-1), format);
}

// The paper column holds the size expected. It is an empty string when none was given, so the
// locale decides later, and "?" for a usage error whose message must name --paper.
void TestPrintPdf::parsePaper_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("paper"); // empty: wrong usage

    QTest::newRow("none: the locale's") << QStringList{"--print-pdf", "out.pdf"} << "";
    QTest::newRow("A4") << QStringList{"--print-pdf", "out.pdf", "--paper", "A4", "log.cvf"} << "A4";
    // Sizes match in any case and come back in one spelling: letter gives Letter.
    QTest::newRow("any case, with =") << QStringList{"--print-pdf", "out.pdf", "--paper=letter"} << "Letter";
    QTest::newRow("unknown size") << QStringList{"--print-pdf", "out.pdf", "--paper", "A13"} << "?";
    QTest::newRow("without a value") << QStringList{"--print-pdf", "out.pdf", "--paper"} << "?";
    QTest::newRow("twice") << QStringList{"--print-pdf", "out.pdf", "--paper=A4", "--paper=A5"} << "?";
}

// "?" rows need a usage error that mentions --paper. The others need a print command with that
// paper and out.pdf as the output.
void TestPrintPdf::parsePaper()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, paper);
    const CommandLine line = ParseCommandLine(arguments);
    if (paper == QLatin1String("?")) {
        QCOMPARE(line.kind, CommandLine::Kind::Usage);
        QVERIFY2(line.error.contains(QStringLiteral("--paper")), qPrintable(line.error));
        return;
    }
    QCOMPARE(line.kind, CommandLine::Kind::PrintPdf);
    QCOMPARE(line.pdf.paper, paper);
    QCOMPARE(line.pdf.output, QStringLiteral("out.pdf"));
}

// Help goes to standard output with status 0 and nothing on standard error. The version line is
// compared after trimming its newline.
void TestPrintPdf::helpAndVersion()
{
    const Run help = run({QStringLiteral("--help")});
    QCOMPARE(help.exitCode, 0);
    QVERIFY(
        help.out.contains(QStringLiteral("--print-pdf OUT.pdf [--format N] [--paper SIZE] [DOCUMENT.cvf]")));
    QVERIFY(help.out.contains(QStringLiteral("--paper SIZE")));
    QVERIFY(help.err.isEmpty());
    const Run version = run({QStringLiteral("--version")});
    QCOMPARE(version.exitCode, 0);
    QCOMPARE(version.out.trimmed(), QStringLiteral("Corvane 1.65"));
}

// Without --format the stored choice prints, with the stored heading and subheading, in the pages of
// File > Print.
void TestPrintPdf::writesTheStoredChoice()
{
    // Stores a format, both headings and Date=0; the PrintSettings built below repeat them field
    // by field.
    store("[Print]\nRadio=3\nHeading=Harbour Reel\nSubheading=Film cut\nDate=0\n");
    const QString document = writeDocument(QStringLiteral("reel.cvf"), 60);
    const Run result = run({QStringLiteral("--print-pdf"), QStringLiteral("reel.pdf"), document});
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
    const QString pdf = m_dir->filePath(QStringLiteral("reel.pdf"));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Every PDF file begins with the bytes %PDF-.
    QVERIFY(file.read(5) == "%PDF-");

    // Lays out the same logs with the same settings in-process. Its page count is the one the
    // program must have written.
    const SampleLogs sample = MakeSampleLogs(60);
    PrintSettings options;
    options.radio = 3;
    options.heading = QStringLiteral("Harbour Reel");
    options.subheading = QStringLiteral("Film cut");
    options.date = false;
    // The paper of the locale the command ran in.
    SheetOptions sheet;
    sheet.paper = DefaultPaper(QLocale::c());
    const PrintReport same(sample.logs(), options, Settings().printFont, QDateTime::currentDateTime(), sheet);
    QCOMPARE(PdfPageCount(pdf), same.pageCount());
    // Nothing but the PDF is left in the folder.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), (QStringList{"reel.cvf", "reel.pdf"}));

    // PdfText is empty when the text cannot be extracted, and the rest of the checks is then
    // skipped rather than failed.
    const std::optional<QString> text = PdfText(pdf);
    if (!text)
        QSKIP("pdftotext (poppler-utils) is not installed: the pages' text is not read back");
    // The heading and the subheading print once on each page, so each appears exactly pageCount
    // times.
    QCOMPARE(text->count(QStringLiteral("Harbour Reel")), same.pageCount());
    QCOMPARE(text->count(QStringLiteral("Film cut")), same.pageCount());
    // Two fields of one sample row, which the page must show joined by " - ".
    const QString firstRow = QString::fromStdString(sample.rows[3][0][0]);
    QVERIFY(text->contains(firstRow + QStringLiteral(" - ") + QString::fromStdString(sample.rows[3][0][2])));
}

// For formats 4 and 5 the rate in the subheading comes from the [StartWith] values that the test
// stores, 48 and 29.97.
void TestPrintPdf::formatReplacesTheSubheading_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("subheading");
    QTest::newRow("PAL") << "2"
                         << "25 fps PAL";
    QTest::newRow("user rate from the store") << "4"
                                              << "User Definable - 48fps";
    QTest::newRow("frames rate from the store") << "5"
                                                << "Frames - 29.97fps";
}

void TestPrintPdf::formatReplacesTheSubheading()
{
    QFETCH(QString, format);
    QFETCH(QString, subheading);
    // Stores a subheading that --format must replace, and the rates that formats 4 and 5 print.
    store("[StartWith]\nUserFrames=48\nFrames=29.97\n[Print]\nRadio=0\nSubheading=Stored one\n");
    const QString document = writeDocument(QStringLiteral("reel.cvf"), 3);
    const Run result = run({QStringLiteral("--print-pdf"), QStringLiteral("out.pdf"),
                            QStringLiteral("--format"), format, document});
    QCOMPARE(result.exitCode, 0);
    const std::optional<QString> text = PdfText(m_dir->filePath(QStringLiteral("out.pdf")));
    if (!text)
        QSKIP("pdftotext (poppler-utils) is not installed: the subheading is not read back");
    QVERIFY2(text->contains(subheading), qPrintable(*text));
    // The stored subheading must appear nowhere, not even next to the new one.
    QVERIFY(!text->contains(QStringLiteral("Stored one")));
}

// With no document and no store, one page of defaults prints. The page count is checked by
// PdfPageCount and, when the tool is there, by PdfInfoPages; the text is checked only when it can
// be read.
void TestPrintPdf::noDocumentPrintsTheHeader()
{
    const Run result = run({QStringLiteral("--print-pdf"), QStringLiteral("empty.pdf")});
    QCOMPARE(result.exitCode, 0);
    const QString pdf = m_dir->filePath(QStringLiteral("empty.pdf"));
    QCOMPARE(PdfPageCount(pdf), 1);
    if (const std::optional<int> pages = PdfInfoPages(pdf))
        QCOMPARE(*pages, 1);
    if (const std::optional<QString> text = PdfText(pdf)) {
        QVERIFY(text->contains(QStringLiteral("Timecode Data")));
        QVERIFY(text->contains(QStringLiteral("30 fps Non-Drop Frame")));
        QVERIFY(text->contains(QStringLiteral("Page 1 of 1")));
    }
}

// Status 2 is for a command line that cannot be used, 1 for a file that cannot be read or written.
// A message that ends in ": " leaves the reason to the system, and failures() then only requires
// that some reason follows it.
void TestPrintPdf::failures_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    QTest::newRow("no output named") << QStringList{"--print-pdf"} << 2 << "corvane: --print-pdf needs";
    QTest::newRow("format out of range") << QStringList{"--print-pdf", "out.pdf", "--format", "9"} << 2
                                         << "corvane: --format takes a number from 0 to 5, not '9'";
    QTest::newRow("unknown option") << QStringList{"--print-pdf", "out.pdf", "--colour"} << 2
                                    << "corvane: unknown option '--colour'";
    QTest::newRow("missing document") << QStringList{"--print-pdf", "out.pdf", "missing.cvf"} << 1
                                      << "corvane: cannot read 'missing.cvf': ";
    // failures() makes notes.txt and broken.cvf itself. broken.cvf begins like a document but ends
    // after two lines.
    QTest::newRow("not a Corvane file") << QStringList{"--print-pdf", "out.pdf", "notes.txt"} << 1
                                        << "corvane: cannot read 'notes.txt': Not a Corvane file!";
    QTest::newRow("broken document") << QStringList{"--print-pdf", "out.pdf", "broken.cvf"} << 1
                                     << "corvane: cannot read 'broken.cvf': ";
    QTest::newRow("a folder for a document")
        << QStringList{"--print-pdf", "out.pdf", "folder"} << 1 << "corvane: cannot read 'folder': ";
    // Neither waits for a writer nor reads without end.
    QTest::newRow("a named pipe for a document")
        << QStringList{"--print-pdf", "out.pdf", "pipe.cvf"} << 1 << "corvane: cannot read 'pipe.cvf': ";
    QTest::newRow("a device for a document")
        << QStringList{"--print-pdf", "out.pdf", "/dev/zero"} << 1 << "corvane: cannot read '/dev/zero': ";
    // nowhere/ does not exist and must not be created.
    QTest::newRow("output in a missing folder")
        << QStringList{"--print-pdf", "nowhere/out.pdf"} << 1 << "corvane: cannot write 'nowhere/out.pdf': ";
    QTest::newRow("output is a folder")
        << QStringList{"--print-pdf", "folder"} << 1 << "corvane: cannot write 'folder': ";
    // Renaming the PDF over a pipe, or over a device such as /dev/null, would replace it.
    QTest::newRow("output is a named pipe")
        << QStringList{"--print-pdf", "pipe.cvf"} << 1
        << "corvane: cannot write 'pipe.cvf': It is not a regular file (it is a named pipe).";
    QTest::newRow("output is a link to a named pipe")
        << QStringList{"--print-pdf", "pipe.pdf"} << 1
        << "corvane: cannot write 'pipe.pdf': It is not a regular file (it is a named pipe).";
}

// Every row starts from the same folder: an empty folder, a text file, a short document, a named
// pipe pipe.cvf and a symbolic link pipe.pdf to it. The listing is taken before the run, so the
// run can be shown to add or remove nothing.
void TestPrintPdf::failures()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QDir(m_dir->path()).mkdir(QStringLiteral("folder"));
    QFile notes(m_dir->filePath(QStringLiteral("notes.txt")));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("Shot list\r\n");
    notes.close();
    QFile broken(m_dir->filePath(QStringLiteral("broken.cvf")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("CorvaneFile\r\n5\r\n");
    broken.close();
    const QByteArray pipe = QFile::encodeName(m_dir->filePath(QStringLiteral("pipe.cvf")));
    // mkfifo returns 0 on success and fails when the name exists, which the new folder from init()
    // rules out.
    QCOMPARE(::mkfifo(pipe.constData(), 0600), 0);
    // The link target is relative, so it names pipe.cvf in the same folder.
    QVERIFY(QFile::link(QStringLiteral("pipe.cvf"), m_dir->filePath(QStringLiteral("pipe.pdf"))));
    // Hidden entries count, so a dot-named temporary file left by the program would show up.
    const QStringList before =
        QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    const Run result = run(arguments);
    QCOMPARE(result.exitCode, exitCode);
    // On failure nothing goes to standard output.
    QVERIFY(result.out.isEmpty());
    // One line, naming the file and the reason.
    QCOMPARE(result.err.count(QLatin1Char('\n')), 1);
    QVERIFY2(result.err.startsWith(message), qPrintable(result.err));
    // For a reason left to the system, the trimmed line must be longer than the fixed prefix;
    // "corvane: cannot read 'missing.cvf': " alone fails.
    if (message.endsWith(QLatin1String(": ")))
        QVERIFY2(result.err.trimmed().size() > message.size(), qPrintable(result.err));
    // No PDF, whole or partial, and no temporary file.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    // The listing above does not look inside folder, so a file written into it is checked for
    // here.
    QVERIFY(QDir(m_dir->filePath(QStringLiteral("folder"))).isEmpty());
    // The pipe and the link to it are still what they were.
    struct stat info {};
    // A rename over the pipe's path would leave a regular file there instead of a FIFO.
    QCOMPARE(::lstat(pipe.constData(), &info), 0);
    QVERIFY(S_ISFIFO(info.st_mode));
    // isSymLink looks at the link itself, so this fails if the link was replaced by a file.
    QVERIFY(QFileInfo(m_dir->filePath(QStringLiteral("pipe.pdf"))).isSymLink());
}

// A failing run must leave an earlier file of the output's name untouched. The later good run then
// gives a one-page PDF, which the old bytes were not, so the file was replaced.
void TestPrintPdf::failureLeavesAnExistingFileAlone()
{
    QFile old(m_dir->filePath(QStringLiteral("out.pdf")));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("%PDF-1.4 the earlier list");
    old.close();
    const Run result =
        run({QStringLiteral("--print-pdf"), QStringLiteral("out.pdf"), QStringLiteral("missing.cvf")});
    QCOMPARE(result.exitCode, 1);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("%PDF-1.4 the earlier list"));
    old.close();

    // A good run replaces it whole.
    const Run good = run({QStringLiteral("--print-pdf"), QStringLiteral("out.pdf")});
    QCOMPARE(good.exitCode, 0);
    QCOMPARE(PdfPageCount(m_dir->filePath(QStringLiteral("out.pdf"))), 1);
}

// A document named in the place of the PDF (the output forgotten) is not overwritten.
void TestPrintPdf::refusesToOverwriteADocument()
{
    const QString document = writeDocument(QStringLiteral("reel.cvf"), 2);
    QFile file(document);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    const Run result = run({QStringLiteral("--print-pdf"), QStringLiteral("reel.cvf")});
    // Status 1 like the other file failures, and the document's bytes are then compared whole.
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.startsWith(QStringLiteral("corvane: will not write 'reel.cvf'")),
             qPrintable(result.err));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

// Under a limit on file sizes (ulimit -f) the PDF that does not fit is an ordinary failure, reported,
// with the old file left as it was; the program is not ended by the system's signal.
void TestPrintPdf::fileSizeLimitIsAFailure()
{
    // The PDF of 300 rows has to outgrow the four-block limit for this test to reach the failure.
    writeDocument(QStringLiteral("reel.cvf"), 300);
    QFile old(m_dir->filePath(QStringLiteral("out.pdf")));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("%PDF-1.4 the earlier list");
    old.close();
    // Files and hidden files are listed, so a temporary file left behind by the failed write would
    // show.
    const QStringList before = QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden);

    const Run result =
        run({QStringLiteral("--print-pdf"), QStringLiteral("out.pdf"), QStringLiteral("reel.cvf")},
            RunOptions::withFileLimit(4));
    // run() reads a death by signal as -2, so status 1 shows that the program returned on its own.
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.err.count(QLatin1Char('\n')), 1);
    QVERIFY2(result.err.startsWith(QStringLiteral("corvane: cannot write 'out.pdf': ")),
             qPrintable(result.err));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("%PDF-1.4 the earlier list"));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), before);
}

// A stored format of 9 fails with status 1 and no PDF, while --format 9 on the command line is a
// usage error with status 2.
void TestPrintPdf::storedFormatOutsideTheList()
{
    store("[Print]\nRadio=9\n");
    const Run result = run({QStringLiteral("--print-pdf"), QStringLiteral("out.pdf")});
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.contains(QStringLiteral("stored print format 9")), qPrintable(result.err));
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("out.pdf"))));
    // --format settles it.
    QCOMPARE(run({QStringLiteral("--print-pdf"), QStringLiteral("out.pdf"), QStringLiteral("--format=1")})
                 .exitCode,
             0);
}

// Puts a named pipe with no writer where the settings file belongs.
void TestPrintPdf::namedPipeInPlaceOfTheSettings()
{
    // Opening a named pipe for reading waits for a writer that never comes; the store is not read,
    // the defaults print, and standard error says why.
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("config/Brisken"))));
    const QString pipe = m_dir->filePath(QStringLiteral("config/Brisken/CorvaneCalc.conf"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // Twenty seconds instead of two minutes: a program that blocks opening the pipe is killed, and
    // exitCode stays -1.
    const Run result =
        run({QStringLiteral("--print-pdf"), QStringLiteral("defaults.pdf")}, RunOptions::within(20000));
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.err.contains(QStringLiteral("is not a regular file; the defaults are in force.")),
             qPrintable(result.err));
    QCOMPARE(PdfPageCount(m_dir->filePath(QStringLiteral("defaults.pdf"))), 1);
}

// Sizes in points come from QPageSize. The rows with --paper use a locale of the other size, so
// the option is shown to override the locale.
void TestPrintPdf::paperTitleAndCreator_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QSizeF>("points");

    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Point);
    const QSizeF letter = QPageSize(QPageSize::Letter).size(QPageSize::Point);
    QTest::newRow("A4 asked for") << QStringList{"--paper", "A4"} << "en_US.UTF-8" << a4;
    QTest::newRow("Letter asked for") << QStringList{"--paper=Letter"} << "de_DE.UTF-8" << letter;
    QTest::newRow("American locale: Letter") << QStringList{} << "en_US.UTF-8" << letter;
    QTest::newRow("German locale: A4") << QStringList{} << "de_DE.UTF-8" << a4;
    QTest::newRow("Canadian locale: Letter") << QStringList{} << "fr_CA.UTF-8" << letter;
    QTest::newRow("British locale: A4") << QStringList{} << "en_GB.UTF-8" << a4;
}

// The paper follows --paper, or the locale; the PDF is titled by the heading and subheading and
// says which program made it.
void TestPrintPdf::paperTitleAndCreator()
{
    QFETCH(QStringList, options);
    QFETCH(QString, locale);
    QFETCH(QSizeF, points);
    // The stored heading and subheading are what the title must join.
    store("[Print]\nRadio=2\nHeading=Harbour Reel\nSubheading=Quay cut\n");
    const QString document = writeDocument(QStringLiteral("reel.cvf"), 3);
    const Run result = run(QStringList{QStringLiteral("--print-pdf"), QStringLiteral("out.pdf")} + options +
                               QStringList{document},
                           RunOptions::inLocale(locale));
    QCOMPARE(result.exitCode, 0);
    const QString pdf = m_dir->filePath(QStringLiteral("out.pdf"));
    QList<QSizeF> pages;
    // PdfWords fills one size per page, in points, and returns false when the tools are missing.
    if (!PdfWords(pdf, &pages))
        QSKIP("poppler-utils are not installed: the PDF is not read back");
    QCOMPARE(pages.size(), 1);
    // Each side may differ by up to one point, since sizes in the PDF may be rounded.
    QVERIFY2(qAbs(pages.first().width() - points.width()) < 1 &&
                 qAbs(pages.first().height() - points.height()) < 1,
             qPrintable(QStringLiteral("%1 x %2").arg(pages.first().width()).arg(pages.first().height())));
    QCOMPARE(PdfInfoField(pdf, QStringLiteral("Title")), QStringLiteral("Harbour Reel - Quay cut"));
    QCOMPARE(PdfInfoField(pdf, QStringLiteral("Creator")), QStringLiteral("Corvane 1.65"));
}

// Creates the application object and runs every private slot in turn, calling init() before each
// row.
QTEST_MAIN(TestPrintPdf)
#include "tst_printpdf.moc"
