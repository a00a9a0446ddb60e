// The window's document commands driven headless: save, open and New with each answer of "Save
// Current Work?", malformed documents, a file dropped on the window, the command line's document, export,
// and a description edited in place surviving a save and an open.
#include <QButtonGroup>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <fstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "documents/documentio.h"
#include "documents/exportdialog.h"
#include "documents/exportformat.h"
#include "logs/logarea.h"
#include "logs/logmodel.h"
#include "logs/logview.h"
#include "settings/preferencesdialog.h"
#include "settings/settingsmodel.h"
#include "tests/documents/documenttext.h"
#include "tests/support/memoryuse.h"
#include "tests/window/windowfixture.h"

namespace {

using Answer = Dialogs::Answer;

// Every logged row of the six logs, "mode: cell|cell|...|cell".
QStringList WindowCells(const MainWindow &w)
{
    // Builds one string per logged row, walking mode 0 to kModeCount-1 and each log's rows in
    // order, so a whole window compares as one list; for example the first calculation in mode 0
    // becomes "0: 00:00:10:00|+|00:00:05:00|=|00:00:15:00||". The comparisons with Flatten and
    // InAllModes below rely on this same prefix and '|' layout.
    QStringList out;
    for (int mode = 0; mode < kModeCount; ++mode) {
        // The row counter is std::int64_t to match what count() is compared against.
        for (std::int64_t r = 0; r < w.log(mode).count(); ++r) {
            QStringList cells;
            for (int column = 0; column < kLogColumns; ++column)
                cells << w.log(mode).cell(r, column);
            out << QString::number(mode) + QStringLiteral(": ") + cells.join(QLatin1Char('|'));
        }
    }
    return out;
}

// A document of `count` rows, the same in every section, and the rows it gives each log.
struct SampleDocument {
    // The whole file as written to disk, header and every section included.
    QByteArray bytes;
    // The cells each log should hold after opening, one string per row, without the "mode: "
    // prefix WindowCells adds.
    QStringList rows;
};

// Row i starts at second i+10 and ends at second i+15, so row 0 is "00:00:10:00 + 00:00:05:00 =
// 00:00:15:00  Take 1 " and gives the cells "00:00:10:00|+|00:00:05:00|=|00:00:15:00||Take 1". The
// empty sixth cell is the auxiliary column, which the file line does not carry. Counts up to 44
// keep the result's seconds field below 60.
SampleDocument Sample(int count, const QString &take)
{
    SampleDocument sample;
    QByteArrayList lines;
    for (int i = 0; i < count; ++i) {
        // arg(value, 2, 10, '0') pads to two decimal digits, so 10 stays "10" and a single digit
        // would gain a leading zero.
        const QString first = QStringLiteral("00:00:%1:00").arg(i + 10, 2, 10, QLatin1Char('0'));
        const QString result = QStringLiteral("00:00:%1:00").arg(i + 15, 2, 10, QLatin1Char('0'));
        const QString description = take + QLatin1Char(' ') + QString::number(i + 1);
        lines << QStringLiteral("%1 + 00:00:05:00 = %2  %3 ").arg(first, result, description).toUtf8();
        sample.rows << QStringLiteral("%1|+|00:00:05:00|=|%2||%3").arg(first, result, description);
    }
    // The header lines are the file tag and the row count; the same lines are given for every
    // section.
    sample.bytes = Document({"CorvaneFile", QByteArray::number(count)}, lines);
    return sample;
}

// Returns the full path on success and an empty string when the file cannot be opened or is
// written short; callers pass the result on without checking it.
QString WriteFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

// An unreadable or missing file yields an empty array, which fails any comparison with expected
// bytes instead of stopping the test.
QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A path that no file can take: its parent is a regular file.
QString UnwritablePath(const QTemporaryDir &dir)
{
    // A regular file named "blocker" makes "blocker/doc.cvf" impossible to create, because the
    // operating system refuses a path whose parent is not a directory.
    WriteFile(dir, QStringLiteral("blocker"), "a file, not a folder");
    return dir.filePath(QStringLiteral("blocker/doc.cvf"));
}

// Two calculations, left unsaved.
void TwoCalculations(WindowFixture &f)
{
    // Operator 0 adds and 1 subtracts, as the saved rows in saveWritesTheDocument show: 10s + 5s =
    // 15s and 60s - 20s = 40s.
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    f.calculate(QStringLiteral("00:01:00:00"), 1, QStringLiteral("00:00:20:00"));
}

// The commands that need calculations and are built: Save, Export and New.
QList<QAction *> DocumentCommands(const WindowFixture &f)
{
    // These three are off in a fresh window and on once there are calculations or an opened
    // document; several tests loop over this list to check that.
    return {f.action("Save1"), f.action("Export1"), f.action("New1")};
}

} // namespace

// Each slot builds its own WindowFixture, with its own window, fake dialogs and storeDir, so
// queued dialog answers and files written do not pass from one test to the next.
class TestDocumentCommands : public QObject {
    Q_OBJECT

private slots:
    void saveWritesTheDocument();
    // QtTest runs each _data slot first and then the matching test once for every row it adds.
    void saveThatDoesNotHappen_data();
    void saveThatDoesNotHappen();
    void openAnswers_data();
    void openAnswers();
    void newAnswers_data();
    void newAnswers();
    void malformedDocumentChangesNothing_data();
    void malformedDocumentChangesNothing();
    void documentTooLargeForMemoryChangesNothing();
    void openedFiguresShowAPercentageOnlyWhenFinite_data();
    void openedFiguresShowAPercentageOnlyWhenFinite();
    void openingEnablesCommandsAndScrolls();
    void openingAnEmptyDocument();
    void closeAfterAFailedSaveStaysOpen();
    void droppedFilesOpenTheFirst();
    void dropsThatAreNoFile_data();
    void dropsThatAreNoFile();
    void commandLineDocumentAtFirstActivation_data();
    void commandLineDocumentAtFirstActivation();
    void commandLineDocumentThatFailsIsReportedOnce_data();
    void commandLineDocumentThatFailsIsReportedOnce();
    void exportWritesTheChosenLog();
    void exportSettingsFollowTheStore();
    void cellsEditedInPlaceSaveAndOpenUnchanged();
};

void TestDocumentCommands::saveWritesTheDocument()
{
    WindowFixture f;
    QVERIFY(f.start());
    MainWindow &w = *f.window;
    TwoCalculations(f);
    // Two calculations leave the work unsaved, which is the state Save must clear.
    QVERIFY(w.workChanged());

    const QString path = f.storeDir.filePath(QStringLiteral("work.cvf"));
    // The fake dialogs answer the next save-file dialog with this path instead of showing one.
    f.dialogs.expectSaveFile(path);
    f.action("Save1")->trigger();
    // The save dialog is offered only the document filter.
    QCOMPARE(f.dialogs.fileFilters, QStringList{kDocumentSaveFilter});
    QVERIFY(!w.workChanged());

    const QByteArray bytes = ReadFile(path);
    // The file opens with the tag, the count "2", then the first section's heading and its rows,
    // all lines ending in CRLF and each section ending with an empty line. The three spaces after
    // each result are the two separators before the description, which is empty here, and the one
    // after it.
    QVERIFY(bytes.startsWith("CorvaneFile\r\n2\r\nNonDropFrame Timecode\r\n"
                             "00:00:10:00 + 00:00:05:00 = 00:00:15:00   \r\n"
                             "00:01:00:00 - 00:00:20:00 = 00:00:40:00   \r\n\r\n"
                             "DropFrame Timecode\r\n"));
    // The middle sections are checked only for their heading being present.
    QVERIFY(bytes.contains("\r\nUser (15fps) Timecode\r\n"));
    // At 30fps 10s is 300 frames and 5s is 150, so 300 + 150 = 450; 60s - 20s is 1800 - 600 =
    // 1200.
    QVERIFY(bytes.contains("\r\nFrames (30fps)\r\n300 + 150 = 450   \r\n1800 - 600 = 1200   \r\n\r\n"));
    // Reading the saved bytes back must give a document whose rows match the window's logs cell
    // for cell.
    const DocumentReadResult read = ReadDocument(bytes);
    QVERIFY2(read.document, qPrintable(read.error));
    QCOMPARE(read.document->calcCount, 2);
    QCOMPARE(Flatten(*read.document), WindowCells(w));

    // Saved work closes without a question.
    QVERIFY(w.close());
}

void TestDocumentCommands::saveThatDoesNotHappen_data()
{
    QTest::addColumn<bool>("cancelled");
    QTest::newRow("dialog cancelled") << true;
    QTest::newRow("file cannot be written") << false;
}

void TestDocumentCommands::saveThatDoesNotHappen()
{
    QFETCH(bool, cancelled);
    WindowFixture f;
    QVERIFY(f.start());
    MainWindow &w = *f.window;
    TwoCalculations(f);

    // An empty path stands for a cancelled save dialog; otherwise the path cannot be created, so
    // the write fails.
    const QString path = cancelled ? QString() : UnwritablePath(f.storeDir);
    f.dialogs.expectSaveFile(path);
    // The error box appears only when a write was attempted, so it is queued only in that case.
    if (!cancelled)
        f.dialogs.expectError();
    // saveDocument returns false both when the dialog is cancelled and when the file cannot be
    // written, and the work stays unsaved in both cases.
    QVERIFY(!w.saveDocument());
    QVERIFY(w.workChanged());
    if (!cancelled) {
        QCOMPARE(f.dialogs.errors.size(), 1);
        QVERIFY2(f.dialogs.errors.first().startsWith(QStringLiteral("Cannot save file \"%1\".").arg(path)),
                 qPrintable(f.dialogs.errors.first()));
        // A failed save leaves no partial file behind.
        QVERIFY(!QFile::exists(path));
    }
    // The work is still unsaved, so closing asks again.
    f.dialogs.expectQuestion(Answer::Cancel);
    QVERIFY(!w.close());
}

void TestDocumentCommands::openAnswers_data()
{
    QTest::addColumn<int>("answer");
    // Yes only: the name the save dialog answers, "" for a cancelled save.
    QTest::addColumn<QString>("saveAs");
    QTest::addColumn<bool>("opens");

    QTest::newRow("Yes saves, then opens") << int(Answer::Yes) << QStringLiteral("before.cvf") << true;
    QTest::newRow("Yes with a cancelled save stops") << int(Answer::Yes) << QString() << false;
    QTest::newRow("No opens and drops the work") << int(Answer::No) << QString() << true;
    QTest::newRow("Cancel stops") << int(Answer::Cancel) << QString() << false;
}

void TestDocumentCommands::openAnswers()
{
    QFETCH(int, answer);
    QFETCH(QString, saveAs);
    QFETCH(bool, opens);

    WindowFixture f;
    QVERIFY(f.start());
    MainWindow &w = *f.window;
    TwoCalculations(f);
    // Description editing is switched on so the test can see that a completed open turns it off
    // and a stopped one keeps it.
    f.button("EditBtn")->click();
    QVERIFY(f.logArea()->editMode());
    const QStringList before = WindowCells(w);
    const SampleDocument sample = Sample(3, QStringLiteral("Take"));
    const QString document = WriteFile(f.storeDir, QStringLiteral("sample.cvf"), sample.bytes);

    // Answers are queued in the order the dialogs come: the question, then the save dialog only
    // for Yes, then the open dialog only when the open goes ahead.
    f.dialogs.expectQuestion(static_cast<Answer>(answer));
    const QString savedPath = saveAs.isEmpty() ? QString() : f.storeDir.filePath(saveAs);
    if (answer == int(Answer::Yes))
        f.dialogs.expectSaveFile(savedPath);
    if (opens)
        f.dialogs.expectOpenFile(document);
    f.action("Open1")->trigger();
    // Exactly one question is asked, whichever the answer.
    QCOMPARE(f.dialogs.questions, QStringList{kSaveCurrentWork});

    if (opens) {
        // Every log takes the same three rows, since the sample gives each section the same lines.
        QCOMPARE(WindowCells(w), InAllModes(sample.rows));
        QCOMPARE(w.calcCount(), 3);
        QVERIFY(!w.workChanged());
        QVERIFY(!f.logArea()->editMode());
        QVERIFY(!f.button("EditBtn")->isChecked());
        QVERIFY(f.button("EditBtn")->isEnabled());
    } else {
        // Nothing changes, description editing included.
        QCOMPARE(WindowCells(w), before);
        QCOMPARE(w.calcCount(), 2);
        QVERIFY(w.workChanged());
        QVERIFY(f.logArea()->editMode());
        QVERIFY(f.button("EditBtn")->isChecked());
    }
    // When Yes saved under a name, the file holds the work as it was before the open replaced it.
    if (!savedPath.isEmpty()) {
        const DocumentReadResult saved = ReadDocument(ReadFile(savedPath));
        QVERIFY2(saved.document, qPrintable(saved.error));
        QCOMPARE(Flatten(*saved.document), before);
    }
}

void TestDocumentCommands::newAnswers_data()
{
    // -1: the question is not asked.
    QTest::addColumn<int>("saveAnswer");
    // Yes only: the name the save dialog answers, "" for a cancelled save.
    QTest::addColumn<QString>("saveAs");
    QTest::addColumn<int>("clearAnswer");
    QTest::addColumn<bool>("cleared");

    QTest::newRow("Cancel keeps everything") << int(Answer::Cancel) << QString() << -1 << false;
    QTest::newRow("Yes with a cancelled save keeps everything")
        << int(Answer::Yes) << QString() << -1 << false;
    QTest::newRow("Yes saves, then Yes clears")
        << int(Answer::Yes) << QStringLiteral("before.cvf") << int(Answer::Yes) << true;
    QTest::newRow("Yes saves, then No keeps the logs")
        << int(Answer::Yes) << QStringLiteral("before.cvf") << int(Answer::No) << false;
    QTest::newRow("No, then Yes drops the work") << int(Answer::No) << QString() << int(Answer::Yes) << true;
    QTest::newRow("No, then No keeps the work") << int(Answer::No) << QString() << int(Answer::No) << false;
    QTest::newRow("saved work: only the clear question") << -1 << QString() << int(Answer::Yes) << true;
}

// New offers to save unsaved work before it asks to clear, as Open and Exit do.
void TestDocumentCommands::newAnswers()
{
    QFETCH(int, saveAnswer);
    QFETCH(QString, saveAs);
    QFETCH(int, clearAnswer);
    QFETCH(bool, cleared);

    WindowFixture f;
    QVERIFY(f.start());
    MainWindow &w = *f.window;
    TwoCalculations(f);
    f.button("EditBtn")->click();
    QVERIFY(f.logArea()->editMode());
    // In the -1 row the work is saved first, so New finds nothing unsaved and asks only whether to
    // clear.
    if (saveAnswer < 0) {
        f.dialogs.expectSaveFile(f.storeDir.filePath(QStringLiteral("saved.cvf")));
        QVERIFY(w.saveDocument());
    }
    const bool unsavedBefore = w.workChanged();
    // The data row's expectation of a save question rests on this: work is unsaved exactly when a
    // save answer is given.
    QCOMPARE(unsavedBefore, saveAnswer >= 0);
    // Digits typed but not calculated, to see whether New resets the entry field.
    f.entry().firstField->setText(QStringLiteral("00:00:42:00"));
    const QStringList before = WindowCells(w);

    QStringList questions;
    // The expected questions are built in the order New asks them: save first, then clear.
    if (saveAnswer >= 0) {
        f.dialogs.expectQuestion(static_cast<Answer>(saveAnswer));
        questions << kSaveCurrentWork;
    }
    const QString savedPath = saveAs.isEmpty() ? QString() : f.storeDir.filePath(saveAs);
    if (saveAnswer == int(Answer::Yes))
        f.dialogs.expectSaveFile(savedPath);
    if (clearAnswer >= 0) {
        f.dialogs.expectQuestion(static_cast<Answer>(clearAnswer));
        questions << QStringLiteral("Clear all calculations?");
    }
    f.action("New1")->trigger();
    // Every queued answer must have been consumed, so no dialog expected by the row was skipped.
    QVERIFY(f.dialogs.allAnswered());
    QCOMPARE(f.dialogs.questions, questions);

    // clearAnswer -1 marks the rows stopped at the first question: Cancel, or Yes whose save
    // dialog was cancelled.
    if (clearAnswer < 0) {
        // Stopped at the first question: nothing changes, the digits typed and description editing
        // included.
        QCOMPARE(WindowCells(w), before);
        QVERIFY(w.workChanged());
        QCOMPARE(f.entry().firstField->text(), QStringLiteral("00:00:42:00"));
        QVERIFY(f.logArea()->editMode());
        return;
    }
    // Answering No to the clear question keeps the logs but, as the next lines show, still resets
    // the entry field and ends description editing.
    QCOMPARE(WindowCells(w), cleared ? QStringList() : before);
    QCOMPARE(w.calcCount(), cleared ? 0 : 2);
    // The work stays unsaved only when it was neither saved nor cleared.
    QCOMPARE(w.workChanged(), !cleared && savedPath.isEmpty() && unsavedBefore);
    QCOMPARE(f.entry().firstField->text(), QStringLiteral("00:00:00:00"));
    QVERIFY(!f.logArea()->editMode());
    if (!savedPath.isEmpty()) {
        const DocumentReadResult saved = ReadDocument(ReadFile(savedPath));
        QVERIFY2(saved.document, qPrintable(saved.error));
        QCOMPARE(Flatten(*saved.document), before);
    }
}

void TestDocumentCommands::malformedDocumentChangesNothing_data()
{
    // In each row only the start of the error text is compared, so the message may go on with
    // further detail.
    QTest::addColumn<QByteArray>("bytes"); // empty: no such file
    QTest::addColumn<QString>("message");  // the start of the error box's text

    // The replaced line is row 7 of the sample (10+7 = 17, 15+7 = 22, "Take 8");
    // QByteArray::replace changes every occurrence, so each section loses the end of its last row.
    const SampleDocument eight = Sample(8, QStringLiteral("Take"));
    QByteArray shortRows = eight.bytes;
    shortRows.replace("00:00:17:00 + 00:00:05:00 = 00:00:22:00  Take 8 \r\n",
                      "00:00:17:00 + 00:00:05:00\r\n");
    QTest::newRow("missing file") << QByteArray() << QStringLiteral("Cannot open file");
    QTest::newRow("not a document") << QByteArray("Dear editor,\r\n")
                                    << QStringLiteral("Not a Corvane file!");
    // The count line is a word rather than a number.
    QTest::newRow("count not a number")
        << Document({"CorvaneFile", "eight"}, {}) << QStringLiteral("Cannot open file");
    // The header promises nine rows but only one follows.
    QTest::newRow("fewer rows than the count")
        << Document({"CorvaneFile", "9"}, {"a + b = c  d "}) << QStringLiteral("Cannot open file");
    QTest::newRow("a row with too few fields") << shortRows << QStringLiteral("Cannot open file");
    // A valid header followed by raw bytes that are no row at all.
    QTest::newRow("binary") << (QByteArray("CorvaneFile\r\n1\r\n") + QByteArray(3, '\0') + "\x01\x02")
                            << QStringLiteral("Cannot open file");
}

void TestDocumentCommands::malformedDocumentChangesNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);

    WindowFixture f;
    QVERIFY(f.start());
    MainWindow &w = *f.window;
    TwoCalculations(f);
    const QStringList before = WindowCells(w);
    // With no bytes the path points to a file that is never created.
    const QString path = bytes.isEmpty() ? f.storeDir.filePath(QStringLiteral("missing.cvf"))
                                         : WriteFile(f.storeDir, QStringLiteral("bad.cvf"), bytes);

    // No drops the current work without saving, so the open dialog and then the error box follow.
    f.dialogs.expectQuestion(Answer::No);
    f.dialogs.expectOpenFile(path);
    f.dialogs.expectError();
    w.openDocument();
    QVERIFY2(f.dialogs.errors.first().startsWith(message), qPrintable(f.dialogs.errors.first()));
    // A failed open leaves the logs, the count and the unsaved state as they were.
    QCOMPARE(WindowCells(w), before);
    QCOMPARE(w.calcCount(), 2);
    QVERIFY(w.workChanged());
    // The commands stay on, since the two calculations are still there.
    for (QAction *command : DocumentCommands(f))
        QVERIFY(command->isEnabled());
}

// The address space the program holds now, in bytes.
rlim_t AddressSpaceInUse()
{
    // The VmSize line of /proc/self/status gives the process's virtual memory in kB, for example
    // "VmSize:   123456 kB" gives 123456 << 10 = 126418944 bytes.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmSize:", 0) == 0)
            return static_cast<rlim_t>(std::stoull(line.substr(7))) << 10;
    }
    // Returns 0 when no VmSize line is found.
    return 0;
}

// A document that does not fit the memory left is refused with a message, and the logs stay as they
// were. The open runs in a child process whose address space is limited to 48 MB more than it holds;
// the document (600,000 calculations of empty rows, a 29 MB file) needs some 54 MB more for its logs.
void TestDocumentCommands::documentTooLargeForMemoryChangesNothing()
{
    // A sanitizer allocator stops the process where an allocation fails, so the refusal could not
    // be observed.
    if (CORVANE_SANITIZED_ALLOCATOR)
        QSKIP("the sanitizer's allocator ends the program where memory runs out");
    WindowFixture f;
    QVERIFY(f.start());
    MainWindow &w = *f.window;
    TwoCalculations(f);
    const QStringList before = WindowCells(w);
    // Each row is "      \r\n", eight bytes, so a section's rows take 4.8 MB and six sections
    // about 29 MB.
    const int count = 600'000;
    const QString path = f.storeDir.filePath(QStringLiteral("large.cvf"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray rows = QByteArray("      \r\n").repeated(count);
        file.write("CorvaneFile\r\n" + QByteArray::number(count) + "\r\n");
        for (int mode = 0; mode < kModeCount; ++mode)
            file.write("Section\r\n" + rows + "\r\n");
    }

    // fork keeps the address-space limit, and anything the open does, inside the child; the
    // parent's window and its test run are untouched.
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // The child ends here whatever happens: an exception must not reach the test's own handler,
        // which would go on running the tests in the child.
        int code = 0;
        try {
            // The answers are queued on the child's copy of the fixture, since the parent never
            // runs the open.
            f.dialogs.expectQuestion(Answer::No); // "Save Current Work?"
            f.dialogs.expectOpenFile(path);
            f.dialogs.expectError();
            // The limit is taken just before setrlimit, so the child has 48 MB of room above what
            // it already maps, less than the document needs.
            const rlim_t bytes = AddressSpaceInUse() + (rlim_t(48) << 20);
            const rlimit limit{bytes, bytes};
            // Soft and hard limits are the same, so the child cannot raise them again, and
            // allocations past them fail.
            setrlimit(RLIMIT_AS, &limit);
            w.openDocument();
            const bool told = f.dialogs.errors.size() == 1 &&
                              f.dialogs.errors.first().contains(QStringLiteral("not enough memory"));
            const bool unchanged = w.calcCount() == 2 && WindowCells(w) == before && w.workChanged();
            // Exit codes: 0 passed, 2 no memory message, 3 logs changed, 4 an exception escaped.
            code = !told ? 2 : !unchanged ? 3 : 0;
        } catch (...) {
            code = 4;
        }
        // _exit ends the child without running atexit handlers or static destructors, so it leaves
        // no test output or teardown of its own.
        _exit(code);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    // A child ended by a signal is reported with the signal's number instead of an exit code.
    QVERIFY2(!WIFSIGNALED(status),
             qPrintable(QStringLiteral("the open ended the program on signal %1").arg(WTERMSIG(status))));
    // The checks run from the gravest to the mildest, so the first that fails names what went
    // wrong.
    QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) != 4, "the open let an exception through");
    QVERIFY2(WEXITSTATUS(status) != 2, "the open did not say there was not enough memory");
    QVERIFY2(WEXITSTATUS(status) != 3, "the logs changed");
    QCOMPARE(WEXITSTATUS(status), 0);
}

void TestDocumentCommands::openedFiguresShowAPercentageOnlyWhenFinite_data()
{
    QTest::addColumn<QByteArray>("framesRow");
    QTest::addColumn<QString>("percentage");
    // 300 and 150 give 50.00%, the second as a share of the first.
    QTest::newRow("ordinary") << QByteArray("300 + 150 = 450   ") << QStringLiteral("50.00%");
    // 1e308 over 1e-300 exceeds the largest double, so the share is infinite and no percentage is
    // shown.
    QTest::newRow("tiny first, huge second") << QByteArray("1e-300 + 1e308 = 0   ") << QString();
    // 1e-4000 reads as zero, so 150 over it has no finite value either.
    QTest::newRow("first below the smallest double") << QByteArray("1e-4000 + 150 = 0   ") << QString();
}

// A calculation that fails its range check restates the percentage of the last row, here one of an
// opened document whose Frames cells are any decimal numbers: one that is no finite number shows
// nothing, never "inf%".
void TestDocumentCommands::openedFiguresShowAPercentageOnlyWhenFinite()
{
    QFETCH(QByteArray, framesRow);
    QFETCH(QString, percentage);
    WindowFixture f;
    QVERIFY(f.start());
    const QByteArrayList timecodeRow{"00:00:10:00 + 00:00:05:00 = 00:00:15:00   "};
    // The first kModeCount-1 sections hold an ordinary timecode row and only the last, Frames,
    // holds the row under test.
    QList<QByteArrayList> sections(kModeCount - 1, timecodeRow);
    sections << QByteArrayList{framesRow};
    const QString path = WriteFile(f.storeDir, QStringLiteral("figures.cvf"),
                                   SectionsDocument({"CorvaneFile", "1"}, sections));
    // A fresh window has no unsaved work, so no question comes before the open dialog.
    f.dialogs.expectOpenFile(path);
    f.action("Open1")->trigger();
    QCOMPARE(f.window->calcCount(), 1);

    f.dialogs.expectError();
    // This calculation is refused with an error, so the count stays 1 and the percentage shown is
    // the opened Frames row's.
    f.calculate(QStringLiteral("00:00:00:30"), 0, QStringLiteral("00:00:00:00"));
    QCOMPARE(f.window->calcCount(), 1);
    QCOMPARE(f.percentText(), percentage);
}

void TestDocumentCommands::openingEnablesCommandsAndScrolls()
{
    WindowFixture f;
    QVERIFY(f.start());
    MainWindow &w = *f.window;
    // A fresh window has no calculations, so the document commands and Edit are off.
    for (QAction *command : DocumentCommands(f))
        QVERIFY(!command->isEnabled());
    QVERIFY(!f.button("EditBtn")->isEnabled());

    const SampleDocument sample = Sample(8, QStringLiteral("Scene"));
    f.dialogs.expectOpenFile(WriteFile(f.storeDir, QStringLiteral("eight.cvf"), sample.bytes));
    w.openDocument();
    // Exactly one dialog is shown, the open dialog with its own title and filter.
    QCOMPARE(f.dialogs.shown, QStringList{kDocumentOpenTitle});
    QCOMPARE(f.dialogs.fileFilters, QStringList{kDocumentOpenFilter});

    QCOMPARE(WindowCells(w), InAllModes(sample.rows));
    QCOMPARE(w.calcCount(), 8);
    QVERIFY(!w.workChanged());
    QCOMPARE(f.statusText(), QStringLiteral("Total Calculations: 8"));
    for (QAction *command : DocumentCommands(f)) {
        QVERIFY2(command->isEnabled(), qPrintable(command->objectName()));
        // Not every command has a toolbar button; f.button returns null for those and the check is
        // skipped.
        if (QToolButton *button = f.button(command))
            QVERIFY2(button->isEnabled(), qPrintable(command->objectName()));
    }
    QVERIFY(f.button("EditBtn")->isEnabled());
    // Rows 4 to 8 in view in every log, the hidden tabs' logs too once they are shown.
    for (int mode = 0; mode < kModeCount; ++mode) {
        f.selectTab(mode);
        // topRow is zero-based, so 3 means row 4 is at the top and the view has scrolled to the
        // last row.
        QCOMPARE(f.logView(mode)->topRow(), 3);
    }
    // The next calculation follows the opened rows.
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    // The count continues from the eight opened rows rather than starting again at 1.
    QCOMPARE(w.calcCount(), 9);
    QCOMPARE(f.log(0)->count(), 9);
}

void TestDocumentCommands::openingAnEmptyDocument()
{
    WindowFixture f;
    QVERIFY(f.start());
    MainWindow &w = *f.window;
    TwoCalculations(f);
    f.dialogs.expectQuestion(Answer::No);
    f.dialogs.expectOpenFile(
        WriteFile(f.storeDir, QStringLiteral("empty.cvf"), Document({"CorvaneFile", "0"}, {})));
    w.openDocument();
    QCOMPARE(w.calcCount(), 0);
    for (int mode = 0; mode < kModeCount; ++mode) {
        // No calculations are counted, while the model still reports one row.
        QCOMPARE(f.log(mode)->count(), 0);
        QCOMPARE(f.log(mode)->rowCount(), 1);
    }
    // Even with no rows the document commands stay on, and saving writes the empty document.
    for (QAction *command : DocumentCommands(f))
        QVERIFY(command->isEnabled());
    const QString path = f.storeDir.filePath(QStringLiteral("empty-again.cvf"));
    f.dialogs.expectSaveFile(path);
    QVERIFY(w.saveDocument());
    // An empty document is written as the header with count 0 and each of the six headings
    // followed by an empty line.
    QCOMPARE(ReadFile(path),
             QByteArray("CorvaneFile\r\n0\r\nNonDropFrame Timecode\r\n\r\nDropFrame Timecode\r\n\r\n"
                        "PAL Timecode\r\n\r\nFilm Timecode\r\n\r\nUser (15fps) Timecode\r\n\r\n"
                        "Frames (30fps)\r\n\r\n"));
}

void TestDocumentCommands::closeAfterAFailedSaveStaysOpen()
{
    WindowFixture f;
    QVERIFY(f.start());
    TwoCalculations(f);
    // Yes leads to the save dialog, answered with a path that cannot be written, then the error
    // box; the failed save keeps the window and its unsaved work.
    f.dialogs.expectQuestion(Answer::Yes);
    f.dialogs.expectSaveFile(UnwritablePath(f.storeDir));
    f.dialogs.expectError();
    QVERIFY(!f.window->close());
    QVERIFY(f.window->isVisible());
    QVERIFY(f.window->workChanged());
}

void TestDocumentCommands::droppedFilesOpenTheFirst()
{
    WindowFixture f;
    QVERIFY(f.start());
    MainWindow &w = *f.window;
    QVERIFY(w.acceptDrops());
    TwoCalculations(f);
    const SampleDocument first = Sample(3, QStringLiteral("First"));
    QList<QUrl> urls;
    // The space in the name checks that the URL is turned back into the local path.
    urls << QUrl::fromLocalFile(WriteFile(f.storeDir, QStringLiteral("first file.cvf"), first.bytes));
    urls << QUrl::fromLocalFile(
        WriteFile(f.storeDir, QStringLiteral("second.cvf"), Sample(4, QStringLiteral("Second")).bytes));
    urls << QUrl::fromLocalFile(
        WriteFile(f.storeDir, QStringLiteral("third.cvf"), Sample(5, QStringLiteral("Third")).bytes));
    QMimeData data;
    data.setUrls(urls);

    const QPoint where = w.rect().center();
    // The enter event is accepted because the URLs are local files.
    QDragEnterEvent enter(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(where), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The unsaved work is offered for saving first; no open dialog is shown.
    f.dialogs.expectQuestion(Answer::No);
    QApplication::sendEvent(&w, &drop);
    QVERIFY(drop.isAccepted());
    // QTRY retries until the timeout, since the open may run after sendEvent returns.
    QTRY_VERIFY(f.dialogs.allAnswered());
    QTRY_COMPARE(WindowCells(w), InAllModes(first.rows));
    QCOMPARE(f.dialogs.questions, QStringList{kSaveCurrentWork});

    // The drop is used once: File > Open shows the dialog again.
    f.dialogs.expectOpenFile(QString());
    w.openDocument();
    QCOMPARE(WindowCells(w), InAllModes(first.rows));
}

void TestDocumentCommands::dropsThatAreNoFile_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<QString>("text");
    // Text alone carries no URL to open.
    QTest::newRow("plain text") << QList<QUrl>() << QStringLiteral("00:00:10:00");
    // The first URL is not a local file, so the drop is refused even though the second is.
    QTest::newRow("a web address first") << QList<QUrl>{QUrl(QStringLiteral("https://example.com/a.cvf")),
                                                        QUrl::fromLocalFile(QStringLiteral("/tmp/a.cvf"))}
                                         << QString();
}

void TestDocumentCommands::dropsThatAreNoFile()
{
    QFETCH(QList<QUrl>, urls);
    QFETCH(QString, text);
    WindowFixture f;
    QVERIFY(f.start());
    QMimeData data;
    if (!urls.isEmpty())
        data.setUrls(urls);
    if (!text.isEmpty())
        data.setText(text);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.window.get(), &enter);
    QVERIFY(!enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.window.get(), &drop);
    QVERIFY(!drop.isAccepted());
    // No dialog of any kind follows.
    QTest::qWait(20);
    QVERIFY(f.dialogs.shown.isEmpty());
}

void TestDocumentCommands::commandLineDocumentAtFirstActivation_data()
{
    QTest::addColumn<bool>("exists");
    QTest::newRow("document opens") << true;
    QTest::newRow("missing document") << false;
}

void TestDocumentCommands::commandLineDocumentAtFirstActivation()
{
    QFETCH(bool, exists);
    WindowFixture f;
    // The window exists before start(), so the command-line path is set before its first
    // activation.
    MainWindow &w = *f.window;
    const SampleDocument sample = Sample(6, QStringLiteral("Reel"));
    const QString path = exists ? WriteFile(f.storeDir, QStringLiteral("from the shell.cvf"), sample.bytes)
                                : f.storeDir.filePath(QStringLiteral("gone.cvf"));
    w.setCommandLineDocument(path);
    // For a missing file the error box comes during start(), so it is queued before.
    if (!exists)
        f.dialogs.expectError();
    QVERIFY(f.start());
    // After start() openFromCommandLine reports false in both cases.
    QVERIFY(!w.openFromCommandLine());
    // No question and no open dialog: the name is the command line's.
    QVERIFY(f.dialogs.questions.isEmpty());
    QCOMPARE(WindowCells(w), exists ? InAllModes(sample.rows) : QStringList());
    QCOMPARE(w.calcCount(), exists ? 6 : 0);
    // Save is on only when rows were opened, while Edit is on in both cases.
    QCOMPARE(f.action("Save1")->isEnabled(), exists);
    QVERIFY(f.button("EditBtn")->isEnabled());

    // Later activations open nothing; File > Open asks for a file.
    f.activate();
    // An empty answer cancels the open dialog that File > Open now shows.
    f.dialogs.expectOpenFile(QString());
    w.openDocument();
}

void TestDocumentCommands::commandLineDocumentThatFailsIsReportedOnce_data()
{
    QTest::addColumn<QByteArray>("bytes"); // empty: no such file
    QTest::addColumn<QString>("message");
    QTest::newRow("missing document") << QByteArray() << QStringLiteral("No such file or directory");
    QTest::newRow("not a document") << QByteArray("Shopping list\r\nbread\r\n")
                                    << QStringLiteral("Not a Corvane file!");
}

void TestDocumentCommands::commandLineDocumentThatFailsIsReportedOnce()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    WindowFixture f;
    MainWindow &w = *f.window;
    const QString path = bytes.isEmpty() ? f.storeDir.filePath(QStringLiteral("gone.cvf"))
                                         : WriteFile(f.storeDir, QStringLiteral("list.cvf"), bytes);
    w.setCommandLineDocument(path);
    // The desktop hands the activation back to the window while the message is still up (dismissing
    // it does so where no window manager orders the events): no second message may follow.
    f.dialogs.expectError([&w] {
        QEvent activation(QEvent::WindowActivate);
        QApplication::sendEvent(&w, &activation);
    });
    QVERIFY(f.start());
    QVERIFY(f.dialogs.allAnswered());
    QCOMPARE(f.dialogs.errors.size(), 1);
    QVERIFY2(f.dialogs.errors.first().contains(message), qPrintable(f.dialogs.errors.first()));
    QVERIFY(!w.openFromCommandLine());

    // Start-up carried on: the window takes a calculation, and later activations open nothing.
    QCOMPARE(QApplication::focusWidget(), f.entry().firstField);
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    QCOMPARE(w.calcCount(), 1);
    f.activate();
    // Over the whole run only the one error box was shown.
    QCOMPARE(f.dialogs.shown.size(), 1);
}

void TestDocumentCommands::exportWritesTheChosenLog()
{
    WindowFixture f;
    QVERIFY(f.start());
    MainWindow &w = *f.window;
    TwoCalculations(f);
    ExportDialog &form = *f.widget<ExportDialog>("ExportForm");
    // The mode's index doubles as the suffix of the export radio button's name and the log to
    // compare.
    const int frames = static_cast<int>(TimecodeMode::Frames);

    // A cancelled save dialog writes nothing and stores nothing.
    findNamed<QAbstractButton>(&form, QStringLiteral("GridExport%1").arg(frames))->click();
    f.dialogs.expectSaveFile(QString());
    // The zero timer is queued before the trigger so it presses the form's export once the form is
    // up; the test then expects the form closed.
    QTimer::singleShot(0, &form, &ExportDialog::exportChosenLog);
    f.action("Export1")->trigger();
    QVERIFY(!form.isVisible());
    // A cancelled export stores no radio choice.
    QCOMPARE(WindowFixture::stored(QStringLiteral("Export/Radio")), QString());

    const QString path = f.storeDir.filePath(QStringLiteral("frames.txt"));
    findNamed<QCheckBox>(&form, "HeadingsChk")->setChecked(true);
    findNamed<QLineEdit>(&form, "HeadingEdit")->setText(QStringLiteral("Reel 7"));
    f.dialogs.expectSaveFile(path);
    QTimer::singleShot(0, &form, &ExportDialog::exportChosenLog);
    f.action("Export1")->trigger();
    QCOMPARE(f.dialogs.fileFilters.last(), kExportFilter);

    // The export writes the heading, the subheading for the chosen mode, then each row's cells
    // each followed by a space and the row ended by CRLF.
    QByteArray expected = "Reel 7\r\nFrames - 30fps\r\n";
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < kLogColumns; ++column)
            expected += f.log(frames)->cell(row, column).toUtf8() + ' ';
        expected += "\r\n";
    }
    QCOMPARE(ReadFile(path), expected);
    // A completed export stores the radio choice, heading and subheading, and the window's
    // settings match the form's.
    QCOMPARE(WindowFixture::stored(QStringLiteral("Export/Radio")), QString::number(frames));
    QCOMPARE(WindowFixture::stored(QStringLiteral("Export/Heading")), QStringLiteral("Reel 7"));
    QCOMPARE(WindowFixture::stored(QStringLiteral("Export/Subheading")), QStringLiteral("Frames - 30fps"));
    QCOMPARE(w.settings().values().exportOptions, form.settings());
}

void TestDocumentCommands::exportSettingsFollowTheStore()
{
    // The fixture seeds the store with these values before the window starts, and the export form
    // loads them.
    WindowFixture f({{QStringLiteral("Export/Radio"), QStringLiteral("3")},
                     {QStringLiteral("Export/UseHead"), QStringLiteral("1")},
                     {QStringLiteral("Export/Heading"), QStringLiteral("Dailies")}});
    QVERIFY(f.start());
    const ExportDialog &form = *f.widget<ExportDialog>("ExportForm");
    QCOMPARE(form.settings().radio, 3);
    QVERIFY(form.settings().useHead);
    QCOMPARE(form.settings().heading, QStringLiteral("Dailies"));

    // The preferences dialog loads the store again when it is shown; the export window follows.
    WindowFixture::openStore()->setValue(QStringLiteral("Export/Radio"), QStringLiteral("1"));
    auto *preferences = f.widget<PreferencesDialog>("Preferences");
    // The queued reject closes the preferences dialog once it is shown, so showPreferences
    // returns.
    QTimer::singleShot(0, preferences, &PreferencesDialog::reject);
    f.window->showPreferences();
    QCOMPARE(form.settings().radio, 1);
}

void TestDocumentCommands::cellsEditedInPlaceSaveAndOpenUnchanged()
{
    WindowFixture f;
    QVERIFY(f.start());
    MainWindow &w = *f.window;
    TwoCalculations(f);
    // Edit mode lets the cells take in-place editors.
    QTest::mouseClick(f.button("EditBtn"), Qt::LeftButton);

    // Descriptions with inner, leading and trailing spaces (the Frames log trims trailing spaces
    // when it saves, so its description has none), and a value cell, each typed into its editor.
    struct Edit {
        int mode;
        int row;
        int column;
        QString text;
    };
    // Each entry is mode, row, column and text: descriptions in column 6 with trailing, leading
    // and doubled inner spaces, a value cell in column 4, and a 100-character description.
    const QList<Edit> edits{{0, 0, 6, QStringLiteral("Scene 4 take 2 ")},
                            {2, 1, 6, QStringLiteral(" Reel 7,  wide")},
                            {5, 0, 6, QStringLiteral("Scene 4 take 2")},
                            {3, 1, 4, QStringLiteral("00:00:41:00")},
                            {1, 0, 6, QString(100, QLatin1Char('d'))}};
    for (const Edit &edit : edits) {
        // The tab is selected first so the log's view is shown and can open an editor.
        f.selectTab(edit.mode);
        QLineEdit *editor = f.editCell(edit.mode, edit.row, edit.column);
        QVERIFY(editor);
        // selectAll makes the typed text replace the cell rather than add to it.
        editor->selectAll();
        QTest::keyClicks(editor, edit.text);
        QTest::keyClick(editor, Qt::Key_Return);
        // QTRY waits for the committed text to reach the log.
        QTRY_COMPARE(f.log(edit.mode)->cell(edit.row, edit.column), edit.text);
    }
    // The auxiliary cell, which a document does not keep, takes nothing.
    const QModelIndex auxiliary = f.log(0)->index(0, 5);
    f.selectTab(0);
    // The view's edit() logs "edit: editing failed" when the cell cannot be edited; ignoreMessage
    // expects that warning.
    QTest::ignoreMessage(QtWarningMsg, "edit: editing failed");
    f.logView(0)->edit(auxiliary);
    QVERIFY(f.logView(0)->indexWidget(auxiliary) == nullptr);

    const QStringList edited = WindowCells(w);
    const QString path = f.storeDir.filePath(QStringLiteral("edited.cvf"));
    f.dialogs.expectSaveFile(path);
    QVERIFY(w.saveDocument());

    // A second, independent window opens the file, so the check does not depend on the first
    // window's state.
    WindowFixture other;
    QVERIFY(other.start());
    other.dialogs.expectOpenFile(path);
    other.window->openDocument();
    QCOMPARE(WindowCells(*other.window), edited);
}

// QTEST_MAIN supplies main() with a QApplication; the .moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_MAIN(TestDocumentCommands)
#include "tst_documentcommands.moc"
