// What the main window does to the mini calculator and what arrives from outside: the timecodes
// the entry row loads, the fields taking the focus, the frame fields, each calculation, the tab's
// separator, the label set, Clear, and drops of the program's own drags.
#include <QComboBox>
#include <QTest>

#include "logs/logmodel.h"
#include "tests/minicalc/minifixture.h"

namespace {

const QString kZero = QStringLiteral("00:00:00:00");

// Moves the focus within the active main window to a field, as Tab or a click would.
void enter(QWidget *field)
{
    field->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), field);
}

} // namespace

class TestMiniCalcLink : public QObject {
    Q_OBJECT

private slots:
    void entryLoadsShowInTheDisplay();
    void fieldFocusMovesTheSelector_data();
    void fieldFocusMovesTheSelector();
    void focusComingBackWithTheWindowIsNoEntry();
    void calculationsShowTheirResult();
    void tabChangeShowsSeparatorAndResult();
    void clearFromTheMainWindow();
    void displayShowsTheNamedField_data();
    void displayShowsTheNamedField();
    void frameFieldsShowInTheFrameDisplay();
    void labelSetCaptions();
    void timecodeArrivingAsTheUsersValue_data();
    void timecodeArrivingAsTheUsersValue();
    void dropsOnTheDisplays_data();
    void dropsOnTheDisplays();
};

void TestMiniCalcLink::entryLoadsShowInTheDisplay()
{
    MiniFixture f;
    QVERIFY(f.start());
    QCOMPARE(f.mini()->timecodeText(), kZero);
    QTest::keyClicks(f.entry().firstField, QStringLiteral("123"));
    QCOMPARE(f.mini()->timecodeText(), QStringLiteral("00:00:01:23"));
    QTest::keyClick(f.entry().firstField, '+');
    // Every key of a timecode field starts a new result, which the display shows as zero.
    QCOMPARE(f.mini()->timecodeText(), kZero);
    QTest::keyClicks(f.entry().secondField, QStringLiteral("45"));
    QCOMPARE(f.mini()->timecodeText(), QStringLiteral("00:00:00:45"));
    // A text written into a field from outside is not a load.
    f.entry().firstField->setText(QStringLiteral("01:00:00:00"));
    QCOMPARE(f.mini()->timecodeText(), QStringLiteral("00:00:00:45"));
}

void TestMiniCalcLink::fieldFocusMovesTheSelector_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<bool>("frameMode");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("frames");
    // After 00:00:10:00 + 00:00:05:00, "-" chosen; the displays hold 11:11:11:11 and 999 before and
    // show the values of the field entered after.
    QTest::newRow("first field") << QByteArray("MaskEdit1") << false << "Out"
                                 << ""
                                 << "00:00:10:00"
                                 << "0";
    QTest::newRow("percentage") << QByteArray("MaskEdit4") << false << "Out"
                                << ""
                                << "00:00:10:00"
                                << "0";
    QTest::newRow("second field") << QByteArray("MaskEdit2") << false << "In"
                                  << "-"
                                  << "00:00:05:00"
                                  << "0";
    QTest::newRow("result field") << QByteArray("MaskEdit3") << false << "Dur"
                                  << "="
                                  << "00:00:15:00"
                                  << "0";
    QTest::newRow("FrameIn") << QByteArray("FrameIn") << true << "Out"
                             << " "
                             << "00:00:10:00"
                             << "300";
    QTest::newRow("FrameOut") << QByteArray("FrameOut") << true << "In"
                              << "-"
                              << "00:00:05:00"
                              << "150";
    QTest::newRow("FrameDur") << QByteArray("FrameDur") << true << "Dur"
                              << "="
                              << "00:00:15:00"
                              << "450";
}

void TestMiniCalcLink::fieldFocusMovesTheSelector()
{
    QFETCH(QByteArray, field);
    QFETCH(bool, frameMode);
    QFETCH(QString, caption);
    QFETCH(QString, sign);
    QFETCH(QString, display);
    QFETCH(QString, frames);
    MiniFixture f;
    QVERIFY(f.start());
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    f.entry().operatorBox->setCurrentIndex(field == "MaskEdit4" ? 4 : 1);
    if (frameMode) {
        f.action("FrameMode1")->trigger();
        f.entry().frameIn->setText(QStringLiteral("300"));
        f.entry().frameOut->setText(QStringLiteral("150"));
        f.entry().frameDur->setText(QStringLiteral("450"));
    }
    enter(f.entry().operatorBox);
    f.mini()->showTimecode(QStringLiteral("11:11:11:11"));
    f.mini()->showFrames(QStringLiteral("999"));
    f.mini()->setOperatorSign(QStringLiteral("?"));

    enter(findNamed<QWidget>(f.entry().row, field.constData()));
    QCOMPARE(f.mini()->fieldCaption(), caption);
    QCOMPARE(f.mini()->operatorSign(), sign);
    QCOMPARE(f.mini()->timecodeText(), display);
    QCOMPARE(f.mini()->framesText(), frames);
}

void TestMiniCalcLink::focusComingBackWithTheWindowIsNoEntry()
{
    MiniFixture f;
    // Created with the caption "In"; the first activation's field sets the selector.
    QCOMPARE(f.mini()->field(), MiniCalc::Field::Second);
    QVERIFY(f.open());
    QCOMPARE(f.mini()->field(), MiniCalc::Field::First);
    // The same field taking the focus back with its window is no new entry.
    f.mini()->setField(MiniCalc::Field::Result);
    f.window->activateWindow();
    QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == f.window.get(); }));
    QCOMPARE(QApplication::focusWidget(), f.entry().firstField);
    QCOMPARE(f.mini()->field(), MiniCalc::Field::Result);
}

void TestMiniCalcLink::calculationsShowTheirResult()
{
    MiniFixture f;
    QVERIFY(f.start());
    f.action("FrameMode1")->trigger();
    f.mini()->setOperatorSign(QStringLiteral("+"));
    f.entry().frameIn->setText(QStringLiteral("45"));
    f.entry().frameOut->setText(QStringLiteral("10"));
    f.window->calculate();
    QCOMPARE(f.window->calcCount(), 1);
    QCOMPARE(f.mini()->timecodeText(), f.entry().resultField->text());
    QCOMPARE(f.mini()->framesText(), QStringLiteral("55"));
    QCOMPARE(f.mini()->fieldCaption(), QStringLiteral("Dur"));
    // FrameIn kept the focus, so no field entry follows; the sign is left as it was.
    QCOMPARE(QApplication::focusWidget(), f.entry().frameIn);
    QCOMPARE(f.mini()->operatorSign(), QStringLiteral("+"));
}

void TestMiniCalcLink::tabChangeShowsSeparatorAndResult()
{
    MiniFixture f;
    QVERIFY(f.start());
    QTest::keyClicks(f.entry().firstField, QStringLiteral("12"));
    QCOMPARE(f.mini()->timecodeText(), QStringLiteral("00:00:00:12"));
    f.selectTab(1);
    // The text of the field the selector names, as the new tab shows it, with the drop-frame
    // separator.
    QCOMPARE(f.mini()->timecodeText(), QStringLiteral("00;00;00;12"));
    f.mini()->showTimecode(QStringLiteral("00:00:01:02"));
    QCOMPARE(f.mini()->timecodeText(), QStringLiteral("00;00;01;02"));
    f.selectTab(3);
    QCOMPARE(f.mini()->timecodeText(), f.entry().firstField->text());
    // After a calculation the result is named and shown, on a new tab too.
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    QCOMPARE(f.mini()->field(), MiniCalc::Field::Result);
    f.selectTab(2);
    QCOMPARE(f.mini()->timecodeText(), QStringLiteral("00:00:15:00"));
}

void TestMiniCalcLink::displayShowsTheNamedField_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("selector clicked after typing in the mini") << "mini";
    QTest::newRow("selector clicked after typing in the second field") << "second field";
    QTest::newRow("tab changed after a calculation") << "tab";
}

// Whatever moves the selector or loads the fields, the display shows the value of the field the
// selector names, and digits typed then start from that field's value.
void TestMiniCalcLink::displayShowsTheNamedField()
{
    QFETCH(QString, how);
    MiniFixture f;
    QLineEdit *first = f.entry().firstField;
    QLineEdit *second = f.entry().secondField;
    if (how == QLatin1String("mini")) {
        QVERIFY(f.open());
        f.type(QStringLiteral("1+500"));
        QCOMPARE(second->text(), QStringLiteral("00:00:05:00"));
        f.selector()->click();
        QCOMPARE(f.mini()->fieldCaption(), QStringLiteral("Out"));
        QCOMPARE(f.display()->text(), QStringLiteral("00:00:00:01"));
        // The next digit starts a new first value; the second stays.
        f.type(QStringLiteral("2"));
        QCOMPARE(first->text(), QStringLiteral("00:00:00:02"));
        QCOMPARE(second->text(), QStringLiteral("00:00:05:00"));
        QCOMPARE(f.display()->text(), QStringLiteral("00:00:00:02"));
        return;
    }
    QVERIFY(f.start());
    QTest::keyClicks(first, QStringLiteral("1+"));
    QCOMPARE(QApplication::focusWidget(), second);
    QTest::keyClicks(second, QStringLiteral("500"));
    QCOMPARE(f.mini()->timecodeText(), QStringLiteral("00:00:05:00"));
    if (how == QLatin1String("second field")) {
        f.selector()->click();
    } else {
        QTest::keyClick(second, Qt::Key_Return);
        QCOMPARE(f.window->calcCount(), 1);
        // The focus is back in the first field, which the selector names.
        QCOMPARE(QApplication::focusWidget(), first);
        QCOMPARE(f.mini()->fieldCaption(), QStringLiteral("Out"));
        QTest::keyClick(first, Qt::Key_3, Qt::AltModifier);
        QCOMPARE(f.window->activeMode(), 2);
    }
    QCOMPARE(f.mini()->fieldCaption(), QStringLiteral("Out"));
    QCOMPARE(f.mini()->timecodeText(), first->text());
}

void TestMiniCalcLink::clearFromTheMainWindow()
{
    MiniFixture f;
    QVERIFY(f.open());
    f.type(QStringLiteral("7"));
    f.mini()->showFrames(QStringLiteral("77"));
    // The Clear command while the display has the focus runs the mini calculator's activation.
    QVERIFY(f.mini()->timecodeDisplayHasFocus());
    f.display()->deselect();
    f.action("Clear1")->trigger();
    QCOMPARE(f.mini()->framesText(), QStringLiteral("0"));
    QCOMPARE(f.mini()->timecodeText(), kZero);
    QCOMPARE(f.display()->selectedText(), kZero);
    QCOMPARE(f.entry().firstField->text(), kZero);
}

void TestMiniCalcLink::frameFieldsShowInTheFrameDisplay()
{
    MiniFixture f;
    QVERIFY(f.start());
    f.action("FrameMode1")->trigger();
    QTest::keyClicks(f.entry().frameIn, QStringLiteral("25"));
    QCOMPARE(f.mini()->framesText(), QStringLiteral("25"));
    enter(f.entry().frameOut);
    QCOMPARE(f.mini()->field(), MiniCalc::Field::Second);
    QTest::keyClicks(f.entry().frameOut, QStringLiteral("7"));
    QCOMPARE(f.mini()->framesText(), QStringLiteral("7"));
    // FrameIn changed while the selector names the second field: the frame display keeps showing
    // the second value, and the text stays FrameIn's.
    f.entry().frameIn->setText(QStringLiteral("1000"));
    QCOMPARE(f.mini()->framesText(), QStringLiteral("7"));
    QCOMPARE(f.entry().frameOut->text(), QStringLiteral("7"));
    QCOMPARE(f.entry().frameIn->text(), QStringLiteral("1000"));
}

void TestMiniCalcLink::labelSetCaptions()
{
    MiniFixture f({{QStringLiteral("StartWith/LabelCombo"), QStringLiteral("2")}});
    QVERIFY(f.start());
    QCOMPARE(f.mini()->fieldCaption(), QStringLiteral("TC1"));
    enter(f.entry().secondField);
    QCOMPARE(f.mini()->fieldCaption(), QStringLiteral("TC2"));
    f.mini()->setField(MiniCalc::Field::Result);
    QCOMPARE(f.mini()->fieldCaption(), QStringLiteral("Tot"));
    // The selector is set by a caption of the label set in force, and by no other.
    QVERIFY(f.mini()->setFieldCaption(QStringLiteral("TC1")));
    QCOMPARE(f.mini()->field(), MiniCalc::Field::First);
    QVERIFY(!f.mini()->setFieldCaption(QStringLiteral("Out")));
    QCOMPARE(f.mini()->field(), MiniCalc::Field::First);
}

void TestMiniCalcLink::timecodeArrivingAsTheUsersValue_data()
{
    QTest::addColumn<QString>("typed"); // leaves the selector at the field named by the caption
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QByteArray>("field");
    QTest::newRow("from the result") << "1+2\r"
                                     << "Out" << QByteArray("MaskEdit1");
    QTest::newRow("first field") << "1"
                                 << "Out" << QByteArray("MaskEdit1");
    QTest::newRow("second field") << "1+"
                                  << "In" << QByteArray("MaskEdit2");
}

void TestMiniCalcLink::timecodeArrivingAsTheUsersValue()
{
    QFETCH(QString, typed);
    QFETCH(QString, caption);
    QFETCH(QByteArray, field);
    MiniFixture f;
    QVERIFY(f.open());
    f.type(typed);
    f.selectTab(1);
    f.mini()->enterTimecode(QStringLiteral("01:02:03:04"));
    QCOMPARE(f.mini()->fieldCaption(), caption);
    QCOMPARE(f.mini()->timecodeText(), QStringLiteral("01;02;03;04"));
    QCOMPARE(f.display()->selectedText(), QStringLiteral("01;02;03;04"));
    QCOMPARE(findNamed<QLineEdit>(f.entry().row, field.constData())->text(), QStringLiteral("01;02;03;04"));
    if (caption == QLatin1String("Out"))
        QCOMPARE(f.mini()->operatorSign(), QString());
}

void TestMiniCalcLink::dropsOnTheDisplays_data()
{
    QTest::addColumn<bool>("onFrames");
    QTest::addColumn<bool>("reader");
    QTest::addColumn<bool>("calculated");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("fromFramesLog");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<bool>("fromValueCell");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("shown");

    QTest::newRow("timecode from a value cell")
        << false << true << true << "01:02:03:04" << false << false << true << true << "01:02:03:04";
    QTest::newRow("empty value reads zero")
        << false << true << true << "" << false << false << true << true << "00:00:00:00";
    QTest::newRow("no reader: not the program's drag")
        << false << false << true << "01:02:03:04" << false << false << true << false << "";
    QTest::newRow("before any calculation")
        << false << true << false << "01:02:03:04" << false << false << true << false << "";
    QTest::newRow("from the Frames log")
        << false << true << true << "450" << true << true << true << false << "";
    QTest::newRow("a percent value") << false << true << true << "50" << false << true << true << false << "";
    QTest::newRow("not a value cell")
        << false << true << true << "+" << false << false << false << false << "";
    QTest::newRow("number on the frame display")
        << true << true << true << "450" << true << true << true << true << "450";
    QTest::newRow("timecode on the frame display")
        << true << true << true << "01:02:03:04" << false << false << true << false << "";
}

void TestMiniCalcLink::dropsOnTheDisplays()
{
    QFETCH(bool, onFrames);
    QFETCH(bool, reader);
    QFETCH(bool, calculated);
    QFETCH(QString, value);
    QFETCH(bool, fromFramesLog);
    QFETCH(bool, isNumber);
    QFETCH(bool, fromValueCell);
    QFETCH(bool, accepted);
    QFETCH(QString, shown);
    MiniFixture f;
    FakeDragReader drags;
    drags.drag = LogDrag{value, fromFramesLog, isNumber, fromValueCell};
    if (reader)
        f.mini()->setDragReader(&drags);
    if (onFrames)
        f.action("FrameMode1")->trigger();
    QVERIFY(f.open());
    if (calculated) {
        f.type(QStringLiteral("3+4\r"));
        QCOMPARE(f.window->calcCount(), 1);
    }
    // The frame display passes a drop on to the first field only while it edits the first field.
    if (onFrames)
        f.type(QStringLiteral("9"));
    QLineEdit *target = onFrames ? f.frames() : f.display();
    const QString before = target->text();
    QCOMPARE(MiniFixture::dragAndDrop(target), accepted);
    if (!accepted) {
        QCOMPARE(target->text(), before);
        return;
    }
    QCOMPARE(target->text(), shown);
    // The value goes into the first field (a result selector turns to the first field).
    QCOMPARE(f.mini()->field(), MiniCalc::Field::First);
    if (onFrames) {
        QCOMPARE(f.entry().frameIn->text(), shown);
    } else {
        QCOMPARE(f.entry().firstField->text(), shown);
        QCOMPARE(QApplication::focusWidget(), f.display());
        QCOMPARE(f.display()->selectedText(), shown);
    }
}

QTEST_MAIN(TestMiniCalcLink)
#include "tst_minicalclink.moc"
