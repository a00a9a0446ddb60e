// The window and a settings store that lets it down: a named pipe in place of the file at start-up,
// and a memory stored where nothing can be written.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include "tests/window/windowfixture.h"

class TestSettingsStatus : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void namedPipeStartsOnDefaults();
    void memoryNotKeptIsReported();
};

namespace {

QString StoreFile(const WindowFixture &f)
{
    return f.storeDir.filePath(QStringLiteral("Brisken/CorvaneCalc.conf"));
}

} // namespace

void TestSettingsStatus::namedPipeStartsOnDefaults()
{
#ifdef Q_OS_UNIX
    WindowFixture f;
    QVERIFY(QDir().mkpath(f.storeDir.filePath(QStringLiteral("Brisken"))));
    QCOMPARE(::mkfifo(QFile::encodeName(StoreFile(f)).constData(), 0600), 0);
    // Reading the pipe would wait for ever: the window comes up on the defaults and says why.
    QVERIFY(f.start());
    QCOMPARE(f.statusText(),
             QStringLiteral("Settings file '%1' is not a regular file; the defaults are in force.")
                 .arg(QDir::toNativeSeparators(StoreFile(f))));
    QCOMPARE(f.entry().firstField->text(), QStringLiteral("00:00:00:00"));
#else
    QSKIP("named pipes are a Unix matter");
#endif
}

void TestSettingsStatus::memoryNotKeptIsReported()
{
    WindowFixture f;
    QVERIFY(f.start());
    // A file where the store's folder belongs: as on a full disk, nothing can be written, whoever runs
    // the test.
    QDir(f.storeDir.filePath(QStringLiteral("Brisken"))).removeRecursively();
    QFile blocker(f.storeDir.filePath(QStringLiteral("Brisken")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    f.entry().firstField->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(f.entry().firstField, Qt::Key_F7, Qt::ShiftModifier);
    QCOMPARE(f.statusText(), QStringLiteral("Settings could not be kept: '%1' cannot be written.")
                                 .arg(QDir::toNativeSeparators(StoreFile(f))));
}

QTEST_MAIN(TestSettingsStatus)
#include "tst_settingsstatus.moc"
