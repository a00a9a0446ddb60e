// The document commands: save and open through the dialog seam, failures in error boxes, the old file
// kept whole by a failed save, and the "Save Current Work?" question.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "documents/documentio.h"
#include "tests/documents/documenttext.h"
#include "tests/support/scripteddialogs.h"

Q_DECLARE_METATYPE(Dialogs::Answer)

namespace {

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Lowers the largest file this process may write, the way a nearly full disk stops a save part way.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        m_active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    bool active() const { return m_active; }

private:
    rlimit m_saved{};
    void (*m_savedHandler)(int) = nullptr;
    bool m_active = false;
};

// The system's words for an error number, as a failed file operation reports them.
QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Writes `bytes` into a named pipe as soon as a reader opens it, without ever blocking: a reader that
// should not open the pipe at all leaves the feeder trying until it is stopped. A reader that opens
// it wrongly gets its bytes and an end, so a faulty open fails the test instead of hanging it.
class PipeFeeder {
public:
    PipeFeeder(const QString &path, QByteArray bytes, std::chrono::milliseconds delay)
        : m_thread([this, name = QFile::encodeName(path), bytes = std::move(bytes), delay] {
              const auto start = std::chrono::steady_clock::now();
              while (!m_stop) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
                  if (std::chrono::steady_clock::now() - start < delay)
                      continue;
                  const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                  if (fd < 0)
                      continue; // no reader yet
                  ::fcntl(fd, F_SETFL, 0);
                  opened = true;
                  [[maybe_unused]] const auto written = ::write(fd, bytes.constData(), bytes.size());
                  ::close(fd);
                  return;
              }
          })
    {
    }
    ~PipeFeeder()
    {
        m_stop = true;
        m_thread.join();
    }
    PipeFeeder(const PipeFeeder &) = delete;
    PipeFeeder &operator=(const PipeFeeder &) = delete;

    std::atomic<bool> opened = false; // a reader opened the pipe

private:
    std::atomic<bool> m_stop = false;
    std::thread m_thread;
};

// What a child process did: whether it ended normally, the signal that ended it otherwise, and what
// it wrote to the parent.
struct ChildOutcome {
    bool exited = false;
    int signal = 0;
    QByteArray output;
};

// Runs `work` in a forked child and returns what it wrote; the child never returns into the test.
ChildOutcome InChild(const std::function<QByteArray()> &work)
{
    int fds[2];
    if (::pipe(fds) != 0)
        qFatal("pipe failed");
    const pid_t pid = ::fork();
    if (pid < 0)
        qFatal("fork failed");
    if (pid == 0) {
        ::close(fds[0]);
        const QByteArray output = work();
        qsizetype at = 0;
        while (at < output.size()) {
            const auto written = ::write(fds[1], output.constData() + at, output.size() - at);
            if (written <= 0)
                break;
            at += written;
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    ChildOutcome outcome;
    char buffer[4096];
    for (;;) {
        const auto got = ::read(fds[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        outcome.output.append(buffer, got);
    }
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    outcome.exited = WIFEXITED(status);
    outcome.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return outcome;
}

// In a child process of its own mount namespace, mounts a tmpfs of `bytes` on `folder`; false when
// the system does not allow it (no privilege to make a mount namespace).
bool MountSmallDisk(const QString &folder, const char *size)
{
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, size) == 0;
}

// Fills the disk under `path` to the last byte.
void FillDisk(const QString &path)
{
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    while (fd >= 0 && ::write(fd, "f", 1) == 1) {
    }
    if (fd >= 0)
        ::close(fd);
}

// Two calculations in every log.
struct SampleLogs {
    std::array<LogRows, kModeCount> logs;
    explicit SampleLogs(int rows = 2)
    {
        for (int r = 0; r < rows; ++r) {
            for (LogRows &log : logs)
                log.push_back(Rows({QStringLiteral("00:00:%1:00|+|00:00:05:00|=|00:00:15:00||Scene %1")
                                        .arg(r, 2, 10, QLatin1Char('0'))})[0]);
        }
    }
    DocumentLogs source() { return LogsOf(logs, static_cast<std::int64_t>(logs[0].size())); }
};

} // namespace

class TestDocumentIo : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void saveWritesDocument();
    void saveCancelled();
    void failedSaveReported_data();
    void failedSaveReported();
    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();
    void fullDiskReported_data();
    void fullDiskReported();
    void fileSizeSignalIgnored();
    void saveRefusesNonRegularFile();
    void openOnlyRegularFiles_data();
    void openOnlyRegularFiles();
    void openRefusesOversizedFile();
    void readDocumentFile_data();
    void readDocumentFile();
    void openAsksForFile();
    void openCancelled();
    void openNamedFileAsksNothing();
    void offerToSaveWork_data();
    void offerToSaveWork();
    void openStopsWhenSaveDidNotHappen();
    void commandLineFileName_data();
    void commandLineFileName();

private:
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }
};

void TestDocumentIo::initTestCase()
{
    // A pipe whose reader went away must not end the test.
    std::signal(SIGPIPE, SIG_IGN);
}

void TestDocumentIo::init()
{
    QVERIFY(m_dir.isValid());
    QDir(m_dir.path()).removeRecursively();
    QVERIFY(QDir().mkpath(m_dir.path()));
}

void TestDocumentIo::saveWritesDocument()
{
    ScriptedDialogs dialogs;
    SampleLogs sample;
    dialogs.expectSaveFile(path(QStringLiteral("work.cvf")));
    QVERIFY(SaveDocumentCommand(nullptr, sample.source()));
    QVERIFY(dialogs.allAnswered());
    QCOMPARE(dialogs.fileFilters, QStringList{kDocumentSaveFilter});
    QCOMPARE(ReadAll(path(QStringLiteral("work.cvf"))), WriteDocument(sample.source()));
}

void TestDocumentIo::saveCancelled()
{
    ScriptedDialogs dialogs;
    SampleLogs sample;
    dialogs.expectSaveFile(QString());
    QVERIFY(!SaveDocumentCommand(nullptr, sample.source()));
    QVERIFY(dialogs.errors.isEmpty());
    QVERIFY(QDir(m_dir.path()).isEmpty());
}

void TestDocumentIo::failedSaveReported_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("setup");
    QTest::newRow("folder that is a file") << "plain.txt/work.cvf"
                                           << "file plain.txt";
    QTest::newRow("folder in place of the file") << "work.cvf"
                                                 << "folder work.cvf";
    QTest::newRow("missing folder") << "nowhere/deeper/work.cvf"
                                    << "";
}

void TestDocumentIo::failedSaveReported()
{
    QFETCH(QString, target);
    QFETCH(QString, setup);
    if (setup.startsWith(QStringLiteral("file ")))
        QVERIFY(WriteAll(path(setup.mid(5)), "old"));
    if (setup.startsWith(QStringLiteral("folder ")))
        QVERIFY(QDir(m_dir.path()).mkpath(setup.mid(7) + QStringLiteral("/inside")));

    ScriptedDialogs dialogs;
    SampleLogs sample;
    dialogs.expectSaveFile(path(target));
    dialogs.expectError();
    QVERIFY(!SaveDocumentCommand(nullptr, sample.source()));
    QVERIFY(dialogs.allAnswered());
    QVERIFY2(
        dialogs.errors.value(0).startsWith(QStringLiteral("Cannot save file \"%1\". ").arg(path(target))),
        qPrintable(dialogs.errors.value(0)));
    // The system's reason follows the name.
    QVERIFY(dialogs.errors.value(0).size() >
            QStringLiteral("Cannot save file \"%1\". ").arg(path(target)).size());
    if (setup.startsWith(QStringLiteral("file ")))
        QCOMPARE(ReadAll(path(setup.mid(5))), QByteArray("old"));
    if (setup.startsWith(QStringLiteral("folder ")))
        QVERIFY(QFileInfo(path(setup.mid(7) + QStringLiteral("/inside"))).isDir());
}

void TestDocumentIo::failedSaveKeepsOldFile_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("limit"); // the largest file the save may write
    // Written at once; then kept in the file's buffer and written when the save ends.
    QTest::newRow("large document") << 400 << 16384;
    QTest::newRow("small document") << 2 << 100;
}

// A save cut short keeps the old file and names the system's reason, not "Unknown error".
void TestDocumentIo::failedSaveKeepsOldFile()
{
    QFETCH(int, rows);
    QFETCH(int, limit);
    const QString target = path(QStringLiteral("work.cvf"));
    const QByteArray old = WriteDocument(SampleLogs(1).source());
    QVERIFY(WriteAll(target, old));

    ScriptedDialogs dialogs;
    SampleLogs sample(rows);
    QVERIFY(WriteDocument(sample.source()).size() > limit);
    dialogs.expectSaveFile(target);
    dialogs.expectError();
    {
        FileSizeLimit sizeLimit(static_cast<rlim_t>(limit));
        QVERIFY(sizeLimit.active());
        QVERIFY(!SaveDocumentCommand(nullptr, sample.source()));
    }
    QVERIFY(dialogs.allAnswered());
    QCOMPARE(dialogs.errors.value(0),
             QStringLiteral("Cannot save file \"%1\". %2").arg(target, SystemReason(EFBIG)));
    QCOMPARE(ReadAll(target), old);
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("work.cvf")});
}

void TestDocumentIo::fullDiskReported_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("filledBefore");
    QTest::newRow("disk full before the save") << 2 << true;
    QTest::newRow("disk fills during the save") << 400 << false;
}

// A full disk: the error box gives the system's reason. Runs where a small tmpfs can be mounted in a
// mount namespace of its own (as root), and is skipped elsewhere.
void TestDocumentIo::fullDiskReported()
{
    QFETCH(int, rows);
    QFETCH(bool, filledBefore);
    const QString disk = path(QStringLiteral("disk"));
    QVERIFY(QDir().mkpath(disk));
    const QString target = disk + QStringLiteral("/work.cvf");
    SampleLogs sample(rows);
    const QByteArray bytes = WriteDocument(sample.source());

    const ChildOutcome child = InChild([&]() -> QByteArray {
        if (!MountSmallDisk(disk, "size=64k"))
            return "skip";
        if (filledBefore)
            FillDisk(disk + QStringLiteral("/filler"));
        ScriptedDialogs dialogs;
        dialogs.expectError();
        const bool written = WriteFileReporting(nullptr, target, bytes);
        const QStringList left = QDir(disk).entryList(QDir::Files);
        return (written ? "written" : "failed") + QByteArray("\n") + left.join(u' ').toUtf8() + "\n" +
               dialogs.errors.value(0).toUtf8();
    });
    QVERIFY(child.exited);
    if (child.output == "skip")
        QSKIP("a tmpfs cannot be mounted here (needs a mount namespace, as root)");
    const QList<QByteArray> lines = child.output.split('\n');
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), QByteArray("failed"));
    // The half-written file is gone again.
    QCOMPARE(lines.at(1), QByteArray(filledBefore ? "filler" : ""));
    QCOMPARE(QString::fromUtf8(lines.at(2)),
             QStringLiteral("Cannot save file \"%1\". %2").arg(target, SystemReason(ENOSPC)));
}

// A limit on the size of files stops the save with a message instead of ending the program.
void TestDocumentIo::fileSizeSignalIgnored()
{
    const QString target = path(QStringLiteral("work.cvf"));
    SampleLogs sample(400);
    const QByteArray bytes = WriteDocument(sample.source());
    const ChildOutcome child = InChild([&]() -> QByteArray {
        std::signal(SIGXFSZ, SIG_DFL); // as the program starts
        IgnoreFileSizeSignal();
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 16384;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return "no limit";
        ScriptedDialogs dialogs;
        dialogs.expectError();
        const bool written = WriteFileReporting(nullptr, target, bytes);
        return (written ? "written\n" : "failed\n") + dialogs.errors.value(0).toUtf8();
    });
    QVERIFY2(child.exited, qPrintable(QStringLiteral("ended by signal %1").arg(child.signal)));
    QCOMPARE(QString::fromUtf8(child.output),
             QStringLiteral("failed\nCannot save file \"%1\". %2").arg(target, SystemReason(EFBIG)));
    QVERIFY(!QFileInfo::exists(target));
}

// A save never replaces a named pipe or a device with a file.
void TestDocumentIo::saveRefusesNonRegularFile()
{
    const QString pipe = path(QStringLiteral("pipe.cvf"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ScriptedDialogs dialogs;
    dialogs.expectError();
    QVERIFY(!WriteFileReporting(nullptr, pipe, WriteDocument(SampleLogs().source())));
    QVERIFY(dialogs.allAnswered());
    QCOMPARE(
        dialogs.errors.value(0),
        QStringLiteral("Cannot save file \"%1\". It is not a regular file (it is a named pipe).").arg(pipe));
    struct stat info {};
    QCOMPARE(::lstat(QFile::encodeName(pipe).constData(), &info), 0);
    QVERIFY(S_ISFIFO(info.st_mode));
}

void TestDocumentIo::openOnlyRegularFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("error"); // empty: the document opens
    const QString notRegular =
        QStringLiteral("Cannot open file \"%1\". It is not a regular file (it is %2).");
    QTest::newRow("named pipe without a writer") << "pipe" << notRegular.arg("%1", "a named pipe");
    QTest::newRow("named pipe fed a document") << "fed pipe" << notRegular.arg("%1", "a named pipe");
    QTest::newRow("link to a named pipe") << "link to pipe" << notRegular.arg("%1", "a named pipe");
    QTest::newRow("endless device") << "/dev/zero" << notRegular.arg("%1", "a device");
    QTest::newRow("empty device") << "/dev/null" << notRegular.arg("%1", "a device");
    QTest::newRow("folder") << "folder" << notRegular.arg("%1", "a folder");
    QTest::newRow("link to a document") << "link to document"
                                        << "";
}

// Opening, whether from the dialog, a drop or the command line, reads regular files only; a named
// pipe is never opened, as that would wait for a writer or read without end.
void TestDocumentIo::openOnlyRegularFiles()
{
    QFETCH(QString, kind);
    QFETCH(QString, error);
    const QByteArray document = WriteDocument(SampleLogs().source());
    const QString pipe = path(QStringLiteral("pipe.cvf"));
    const QString regular = path(QStringLiteral("work.cvf"));
    const bool device = kind.startsWith(QLatin1Char('/'));
    QString name = device ? kind : path(kind + QStringLiteral(".cvf"));
    if (device) {
        if (!QFileInfo::exists(name))
            QSKIP("the device is missing here");
    } else if (kind.endsWith(QStringLiteral("pipe"))) {
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        name = kind == QStringLiteral("link to pipe") ? name : pipe;
        if (name != pipe)
            QVERIFY(QFile::link(pipe, name));
    } else if (kind == QStringLiteral("folder")) {
        QVERIFY(QDir().mkpath(name));
    } else {
        QVERIFY(WriteAll(regular, document));
        QVERIFY(QFile::link(regular, name));
    }

    // Every pipe gets a late writer, so that a faulty open returns instead of waiting for ever.
    const bool fed = kind == QStringLiteral("fed pipe");
    std::optional<PipeFeeder> feeder;
    if (kind.endsWith(QStringLiteral("pipe")))
        feeder.emplace(pipe, fed ? document : QByteArray(), std::chrono::milliseconds(fed ? 0 : 2000));

    ScriptedDialogs dialogs;
    if (!error.isEmpty())
        dialogs.expectError();
    const std::optional<CalcDocument> opened = OpenDocumentCommand(nullptr, name);
    QVERIFY(dialogs.allAnswered());
    if (feeder) {
        QVERIFY(!feeder->opened);
        feeder.reset();
    }
    if (error.isEmpty()) {
        QVERIFY(opened);
        QCOMPARE(opened->calcCount, 2);
    } else {
        QVERIFY(!opened);
        QCOMPARE(dialogs.errors.value(0), error.arg(name));
    }
}

// A file larger than any document is refused before it is read.
void TestDocumentIo::openRefusesOversizedFile()
{
    const QString name = path(QStringLiteral("huge.cvf"));
    {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(WriteDocument(SampleLogs().source())) > 0);
        // A sparse file: large, but it takes no room on the disk.
        QVERIFY(file.resize(kLargestDocumentBytes + 1));
    }
    ScriptedDialogs dialogs;
    dialogs.expectError();
    QVERIFY(!OpenDocumentCommand(nullptr, name));
    QVERIFY(dialogs.allAnswered());
    QCOMPARE(dialogs.errors.value(0),
             QStringLiteral("Cannot open file \"%1\". At 257 MB it is larger than the largest document "
                            "this program reads (256 MB).")
                 .arg(name));
}

void TestDocumentIo::readDocumentFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // written to `name` unless empty
    QTest::addColumn<QString>("error");    // the error box starts with this; empty for a sound document

    const QByteArray sound = WriteDocument(SampleLogs().source());
    QTest::newRow("sound document") << "work.cvf" << sound << "";
    QTest::newRow("missing file") << "missing.cvf" << QByteArray() << "Cannot open file \"%1\". ";
    QTest::newRow("not a Corvane file")
        << "notes.txt" << QByteArray("Shopping list\r\n") << "Not a Corvane file!";
    QTest::newRow("malformed document")
        << "short.cvf" << QByteArray(sound).replace("\r\n2\r\n", "\r\n9\r\n")
        << "Cannot open file \"%1\".\nLine 2: the document claims 9 calculations";
}

void TestDocumentIo::readDocumentFile()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    if (!bytes.isEmpty())
        QVERIFY(WriteAll(path(name), bytes));

    ScriptedDialogs dialogs;
    if (!error.isEmpty())
        dialogs.expectError();
    const std::optional<CalcDocument> document = ReadDocumentFile(nullptr, path(name));
    QVERIFY(dialogs.allAnswered());
    if (error.isEmpty()) {
        QVERIFY(document);
        QCOMPARE(Flatten(*document), InAllModes({"00:00:00:00|+|00:00:05:00|=|00:00:15:00||Scene 00",
                                                 "00:00:01:00|+|00:00:05:00|=|00:00:15:00||Scene 01"}));
    } else {
        QVERIFY(!document);
        const QString expected = error.contains(QStringLiteral("%1")) ? error.arg(path(name)) : error;
        QVERIFY2(dialogs.errors.value(0).startsWith(expected), qPrintable(dialogs.errors.value(0)));
        if (!expected.endsWith(QStringLiteral(". ")) && !expected.contains(QLatin1Char('\n')))
            QCOMPARE(dialogs.errors.value(0), expected);
    }
}

void TestDocumentIo::openAsksForFile()
{
    QVERIFY(WriteAll(path(QStringLiteral("work.cvf")), WriteDocument(SampleLogs().source())));
    ScriptedDialogs dialogs;
    dialogs.expectOpenFile(path(QStringLiteral("work.cvf")));
    const std::optional<CalcDocument> document = OpenDocumentCommand(nullptr, std::nullopt);
    QVERIFY(document);
    QCOMPARE(document->calcCount, 2);
    QCOMPARE(dialogs.shown, QStringList{QStringLiteral("Open Corvane File")});
    QCOMPARE(dialogs.fileFilters, QStringList{kDocumentOpenFilter});
}

void TestDocumentIo::openCancelled()
{
    ScriptedDialogs dialogs;
    dialogs.expectOpenFile(QString());
    QVERIFY(!OpenDocumentCommand(nullptr, std::nullopt));
    QVERIFY(dialogs.allAnswered());
    QVERIFY(dialogs.errors.isEmpty());
}

// A dropped file or the command line's name opens without the dialog; an empty name opens nothing.
void TestDocumentIo::openNamedFileAsksNothing()
{
    QVERIFY(WriteAll(path(QStringLiteral("my work.cvf")), WriteDocument(SampleLogs().source())));
    ScriptedDialogs dialogs;
    const std::optional<CalcDocument> document =
        OpenDocumentCommand(nullptr, path(QStringLiteral("my work.cvf")));
    QVERIFY(document);
    QCOMPARE(document->calcCount, 2);
    QVERIFY(!OpenDocumentCommand(nullptr, QString()));
    QVERIFY(dialogs.shown.isEmpty());
}

void TestDocumentIo::offerToSaveWork_data()
{
    QTest::addColumn<bool>("unsavedWork");
    QTest::addColumn<Dialogs::Answer>("answer");
    QTest::addColumn<bool>("saved"); // what the save reports
    QTest::addColumn<bool>("saveRuns");
    QTest::addColumn<bool>("goesOn");

    QTest::newRow("no unsaved work") << false << Dialogs::Answer::Cancel << false << false << true;
    QTest::newRow("yes, saved") << true << Dialogs::Answer::Yes << true << true << true;
    QTest::newRow("yes, save cancelled or failed") << true << Dialogs::Answer::Yes << false << true << false;
    QTest::newRow("no") << true << Dialogs::Answer::No << false << false << true;
    QTest::newRow("cancel") << true << Dialogs::Answer::Cancel << true << false << false;
}

void TestDocumentIo::offerToSaveWork()
{
    QFETCH(bool, unsavedWork);
    QFETCH(Dialogs::Answer, answer);
    QFETCH(bool, saved);
    QFETCH(bool, saveRuns);
    QFETCH(bool, goesOn);

    ScriptedDialogs dialogs;
    if (unsavedWork)
        dialogs.expectQuestion(answer);
    bool ran = false;
    const bool result = OfferToSaveWork(nullptr, unsavedWork, [&] {
        ran = true;
        return saved;
    });
    QCOMPARE(result, goesOn);
    QCOMPARE(ran, saveRuns);
    QVERIFY(dialogs.allAnswered());
    QCOMPARE(dialogs.questions,
             unsavedWork ? QStringList{QStringLiteral("Save Current Work?")} : QStringList());
}

// The open as the window runs it: Yes, then a cancelled save dialog, asks for no file to open.
void TestDocumentIo::openStopsWhenSaveDidNotHappen()
{
    ScriptedDialogs dialogs;
    SampleLogs sample;
    dialogs.expectQuestion(Dialogs::Answer::Yes);
    dialogs.expectSaveFile(QString());
    std::optional<CalcDocument> opened;
    if (OfferToSaveWork(nullptr, true, [&] { return SaveDocumentCommand(nullptr, sample.source()); }))
        opened = OpenDocumentCommand(nullptr, std::nullopt);
    QVERIFY(!opened);
    QVERIFY(dialogs.allAnswered());
    QCOMPARE(dialogs.shown, (QStringList{QStringLiteral("Save Current Work?"), QString()}));
}

void TestDocumentIo::commandLineFileName_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("name");
    QTest::newRow("one argument") << QStringList{"/tmp/work.cvf"} << "/tmp/work.cvf";
    QTest::newRow("path split at its spaces")
        << QStringList{"/tmp/my", "work", "file.cvf"} << "/tmp/my work file.cvf";
    QTest::newRow("trailing spaces dropped") << QStringList{"/tmp/work.cvf ", " "} << "/tmp/work.cvf";
    QTest::newRow("leading space kept") << QStringList{" work.cvf"} << " work.cvf";
    QTest::newRow("none") << QStringList() << "";
}

void TestDocumentIo::commandLineFileName()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, name);
    QCOMPARE(CommandLineFileName(arguments), name);
}

QTEST_MAIN(TestDocumentIo)
#include "tst_documentio.moc"
