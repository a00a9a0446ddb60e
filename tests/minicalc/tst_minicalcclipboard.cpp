// The mini calculator with the main window's memories, clipboard and log drags: Copy and Paste act
// on its display while it has the focus, a recall into an entry field shows in the display, and a
// real drag from a log is judged by the display's rules.
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "tests/minicalc/minifixture.h"
#include "tests/window/dragsupport.h"

class TestMiniCalcClipboard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void copyFromTheDisplay();
    void pasteIntoTheDisplay_data();
    void pasteIntoTheDisplay();
    void memoryRecallShowsInTheDisplay();
    void displayIsAMemorySource_data();
    void displayIsAMemorySource();
    void logDragsOnTheDisplays_data();
    void logDragsOnTheDisplays();
};

void TestMiniCalcClipboard::copyFromTheDisplay()
{
    MiniFixture f;
    QVERIFY(f.open());
    f.type(QStringLiteral("1234"));
    QVERIFY(f.mini()->timecodeDisplayHasFocus());
    // Ctrl+C in the mini calculator reaches the window's Copy, which copies the display's text.
    QTest::keyClick(f.display(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("00:00:12:34"));
    QCOMPARE(f.display()->selectedText(), QStringLiteral("00:00:12:34"));
    QCOMPARE(f.statusText(), QStringLiteral("00:00:12:34 - copied to clipboard"));
}

void TestMiniCalcClipboard::pasteIntoTheDisplay_data()
{
    QTest::addColumn<QString>("typed"); // what the keypad saw before the paste
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QByteArray>("field"); // the entry field that takes the text
    QTest::addColumn<QString>("caption");
    QTest::newRow("first field") << "1"
                                 << "01:02:03:04"
                                 << "01:02:03:04" << QByteArray("MaskEdit1") << "Out";
    QTest::newRow("second field") << "1+"
                                  << "01:02:03:04"
                                  << "01:02:03:04" << QByteArray("MaskEdit2") << "In";
    QTest::newRow("result turns to the first field") << "1+2\r"
                                                     << "01:02:03:04"
                                                     << "01:02:03:04" << QByteArray("MaskEdit1") << "Out";
    QTest::newRow("loose form") << "1"
                                << "1:02:03:04"
                                << "01:02:03:04" << QByteArray("MaskEdit1") << "Out";
    QTest::newRow("not a timecode keeps the field") << "12"
                                                    << "take 2"
                                                    << "00:00:00:12" << QByteArray("MaskEdit1") << "Out";
}

void TestMiniCalcClipboard::pasteIntoTheDisplay()
{
    QFETCH(QString, typed);
    QFETCH(QString, clipboard);
    QFETCH(QString, display);
    QFETCH(QByteArray, field);
    QFETCH(QString, caption);
    MiniFixture f;
    QVERIFY(f.open());
    f.type(typed);
    QApplication::clipboard()->setText(clipboard);
    QTest::keyClick(f.display(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.display()->text(), display);
    // A refused text changes nothing, the selection neither.
    const bool refused = !clipboard.contains(QLatin1Char(':'));
    QCOMPARE(f.display()->selectedText(), refused ? QString() : display);
    QCOMPARE(f.mini()->fieldCaption(), caption);
    QCOMPARE(findNamed<QLineEdit>(f.entry().row, field.constData())->text(), display);
}

void TestMiniCalcClipboard::memoryRecallShowsInTheDisplay()
{
    MiniFixture f({{QStringLiteral("Function/F5"), QStringLiteral("01:00:00:00")}});
    QVERIFY(f.open());
    // A recall into the first field from the function-key bar: the display follows the field.
    f.entry().firstField->setFocus();
    f.action("F5Btn")->trigger();
    QCOMPARE(f.entry().firstField->text(), QStringLiteral("01:00:00:00"));
    QCOMPARE(f.mini()->timecodeText(), QStringLiteral("01:00:00:00"));
}

void TestMiniCalcClipboard::displayIsAMemorySource_data()
{
    QTest::addColumn<QString>("how");
    // Armed on the main window's bar, which comes forward with the click.
    QTest::newRow("armed button") << "armed button";
    QTest::newRow("Shift+F9 in the display") << "shift key";
    QTest::newRow("armed F9 in the display") << "armed key";
}

// The mini calculator's display is a timecode source as the entry fields are: a memory key stores its
// value, and recalls into it.
void TestMiniCalcClipboard::displayIsAMemorySource()
{
    QFETCH(QString, how);
    MiniFixture f;
    QVERIFY(f.open());
    f.type(QStringLiteral("4321"));
    QCOMPARE(f.display()->text(), QStringLiteral("00:00:43:21"));
    if (how == QLatin1String("armed button")) {
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.action("ProgF")->trigger();
        f.action("F9Btn")->trigger();
    } else if (how == QLatin1String("shift key")) {
        QTest::keyClick(f.display(), Qt::Key_F9, Qt::ShiftModifier);
    } else {
        f.action("ProgF")->trigger();
        QTest::keyClick(f.display(), Qt::Key_F9);
    }
    QCOMPARE(WindowFixture::stored(QStringLiteral("Function/F9")), QStringLiteral("00:00:43:21"));
    QVERIFY(!f.action("ProgF")->isChecked());

    // F9 in the display recalls into it and into the field the selector names.
    f.mini()->open();
    QVERIFY(f.miniActive());
    f.type(QStringLiteral("+7"));
    QCOMPARE(f.mini()->field(), MiniCalc::Field::Second);
    QTest::keyClick(f.display(), Qt::Key_F9);
    QCOMPARE(f.display()->text(), QStringLiteral("00:00:43:21"));
    QCOMPARE(f.entry().secondField->text(), QStringLiteral("00:00:43:21"));
}

void TestMiniCalcClipboard::logDragsOnTheDisplays_data()
{
    QTest::addColumn<bool>("frameMode");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("shown");
    QTest::newRow("result of the NonDrop log") << false << 0 << 4 << true << "00:00:15:00";
    QTest::newRow("operator cell") << false << 0 << 1 << false << "";
    QTest::newRow("Frames log on the timecode display") << false << 5 << 4 << false << "";
    QTest::newRow("Frames log on the frame display") << true << 5 << 4 << true << "450";
    QTest::newRow("timecode on the frame display") << true << 0 << 4 << false << "";
}

void TestMiniCalcClipboard::logDragsOnTheDisplays()
{
    QFETCH(bool, frameMode);
    QFETCH(int, mode);
    QFETCH(int, column);
    QFETCH(bool, accepted);
    QFETCH(QString, shown);
    MiniFixture f;
    QVERIFY(f.start());
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    if (frameMode)
        f.action("FrameMode1")->trigger();
    f.action("MiniCalc1")->trigger();
    QVERIFY(f.miniActive());
    f.selectTab(mode);
    const std::unique_ptr<QMimeData> data = dragFrom(f, mode, column, 0);
    QLineEdit *target = frameMode ? f.frames() : f.display();
    const QString before = target->text();
    QCOMPARE(dragAndDrop(target, *data), accepted);
    QCOMPARE(target->text(), accepted ? shown : before);
}

QTEST_MAIN(TestMiniCalcClipboard)
#include "tst_minicalcclipboard.moc"
