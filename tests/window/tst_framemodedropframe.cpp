// Frame Mode in the window: frame numbers typed into the frame fields show in the drop-frame log as
// the labels a drop-frame count gives them, and the log's result is their drop-frame sum.
#include <QtTest>

#include "tests/support/dropframecount.h"
#include "tests/window/windowfixture.h"

namespace {

// Types `first`, "+" and `second` into the frame fields and presses Enter, as a user would.
void TypeFrameCalculation(const WindowFixture &f, qint64 first, char op, qint64 second)
{
    const EntryWidgets entry = f.entry();
    QTest::keyClicks(entry.frameIn, QString::number(first));
    QTest::keyClick(entry.frameIn, op);
    QTest::keyClicks(entry.frameOut, QString::number(second));
    QTest::keyClick(entry.frameOut, Qt::Key_Return);
}

} // namespace

class TestFrameModeDropFrame : public QObject {
    Q_OBJECT

private slots:
    void typedFrameNumbers_data();
    void typedFrameNumbers();
    void aroundMinuteStarts();
};

void TestFrameModeDropFrame::typedFrameNumbers_data()
{
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("second");
    QTest::addColumn<int>("tab");
    QTest::newRow("ten minutes") << qint64(17982) << qint64(0) << 0;
    QTest::newRow("two minutes") << qint64(3598) << qint64(0) << 0;
    QTest::newRow("one hour") << qint64(107892) << qint64(0) << 0;
    QTest::newRow("into the second minute, on the drop-frame tab") << qint64(1799) << qint64(1) << 1;
    QTest::newRow("ten minutes, on the drop-frame tab") << qint64(17981) << qint64(1) << 1;
    QTest::newRow("an hour, on the PAL tab") << qint64(107891) << qint64(1) << 2;
}

void TestFrameModeDropFrame::typedFrameNumbers()
{
    QFETCH(qint64, first);
    QFETCH(qint64, second);
    QFETCH(int, tab);
    WindowFixture f;
    QVERIFY(f.start());
    f.selectTab(tab);
    f.action("FrameMode1")->trigger();
    QCOMPARE(QApplication::focusWidget(), f.entry().frameIn);
    TypeFrameCalculation(f, first, '+', second);

    QCOMPARE(f.window->calcCount(), 1);
    const QMap<qint64, QString> labels = CountDropFrameLabels({first, second, first + second});
    const LogModel *dropLog = f.log(1);
    QCOMPARE(dropLog->cell(0, 0), labels.value(first));
    QCOMPARE(dropLog->cell(0, 2), labels.value(second));
    QCOMPARE(dropLog->cell(0, 4), labels.value(first + second));
    QCOMPARE(f.log(5)->cell(0, 4), QString::number(first + second));
    if (tab == 1)
        QCOMPARE(f.entry().resultField->text(), labels.value(first + second));
}

// Frame numbers on both sides of the first eleven minute starts and of every ten-minute start of
// the day, typed one calculation after another.
void TestFrameModeDropFrame::aroundMinuteStarts()
{
    QList<qint64> frames;
    const QList<qint64> all = FramesAroundMinuteStarts();
    for (qsizetype i = 0; i < all.size(); ++i) {
        const qsizetype minute = i / 5;
        if (all.at(i) >= 0 && (minute <= 11 || minute % 10 == 0))
            frames << all.at(i);
    }
    QList<qint64> wanted = frames;
    for (const qint64 frame : frames)
        wanted << frame + 1;
    const QMap<qint64, QString> labels = CountDropFrameLabels(wanted);

    WindowFixture f;
    QVERIFY(f.start());
    f.selectTab(1);
    f.action("FrameMode1")->trigger();
    const LogModel *dropLog = f.log(1);
    for (qsizetype row = 0; row < frames.size(); ++row) {
        const qint64 frame = frames.at(row);
        TypeFrameCalculation(f, frame, '+', 1);
        QCOMPARE(f.window->calcCount(), row + 1);
        QCOMPARE(dropLog->cell(row, 0), labels.value(frame));
        QCOMPARE(dropLog->cell(row, 4), labels.value(frame + 1));
    }
}

QTEST_MAIN(TestFrameModeDropFrame)
#include "tst_framemodedropframe.moc"
