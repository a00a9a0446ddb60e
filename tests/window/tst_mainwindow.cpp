// The main window driven headless: calculations from the keyboard, range and conversion failures,
// tabs, Frame Mode, New, the close question, the settings it starts from and stores, the column
// layout, divider drags, description editing, the Calculate button, accessible names and the status bar
// as a screen reader reads it.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "entry/calculatebutton.h"
#include "logs/columnlayout.h"
#include "logs/logarea.h"
#include "logs/logheader.h"
#include "logs/logmodel.h"
#include "logs/logview.h"
#include "settings/preferencesdialog.h"
#include "settings/settingsmodel.h"
#include "tests/support/hover.h"
#include "tests/window/windowfixture.h"

namespace {

// The all-zero timecode. It is used as a second operand that adds nothing, and it is the text that
// New leaves in each entry field.
const QString kZero = QStringLiteral("00:00:00:00");

// Returns the seven cell texts of one log row, in the order the accessibility test names them:
// Out, operator, In, equals, Duration, auxiliary and description. It stops at column 7 because the
// header's eighth section is only the description switch and has no cell behind it.
QStringList rowOf(const LogModel *log, int row)
{
    QStringList cells;
    for (int column = 0; column < 7; ++column)
        cells << log->cell(row, column);
    return cells;
}

// Turns a brace list of Latin-1 literals into a QStringList, so that expected rows can be written
// inline and compared with rowOf in one QCOMPARE.
QStringList cells(std::initializer_list<const char *> texts)
{
    QStringList list;
    for (const char *text : texts)
        list << QLatin1String(text);
    return list;
}

} // namespace

// Drives the main window through a fresh WindowFixture in every slot. Each *_data slot feeds its
// rows to the slot of the same name through QFETCH. The dialogs the window would show are answered
// from the fixture's queue, so each expectQuestion, expectError or expectSaveFile must be queued
// before the action that asks.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void firstCalculationFromTheKeyboard();
    void logsScrollToTheirLastFiveRows();
    void rangeFailure_data();
    void rangeFailure();
    void rangeFailureAfterACalculationKeepsTheLog();
    void conversionFailure_data();
    void conversionFailure();
    void rangeCheckingOffLetsAnyTimecodeThrough();
    void frameModeCalculation();
    void frameModeToggle();
    void tabChangeBeforeCalculations();
    void tabChangeAfterCalculations_data();
    void tabChangeAfterCalculations();
    void tabChangeAfterAPercentage();
    void newAnswered_data();
    void newAnswered();
    void closeQuestion_data();
    void closeQuestion();
    void freshStoreGivesEveryDefault();
    void storedStartTabAndLabels();
    void unreadableRatesDoNotStopTheStart();
    void percentagesToggle();
    void balloonHelpToggle();
    void lastHeaderSectionTogglesDescriptions();
    void descriptionsSurviveARestart();
    void windowFollowsTheSettings();
    void columnLayoutWidths();
    void preferencesCommand();
    void dividerDragResizesEveryLog();
    void editModeEntersAndLeaves();
    void cellEditedInOneLogOnly();
    void calculateButtonImages();
    void accessibleNames();
    void statusBarIsReadAloud();
    void logColumnsAreAnnounced();
};

// Typed digits need no separators: "1000" becomes 00:00:10:00 and "500" becomes 00:00:05:00.
// Return calculates and fills every log in its own mode.
void TestMainWindow::firstCalculationFromTheKeyboard()
{
    WindowFixture f;
    QVERIFY(f.start());
    MainWindow &w = *f.window;
    QCOMPARE(QApplication::focusWidget(), f.entry().firstField);
    QVERIFY(!f.action("Save1")->isEnabled());
    QVERIFY(!f.button("EditBtn")->isEnabled());

    // The next keyClicks asks again for the focus widget. So "+" must have moved the keyboard on
    // to the second field, or "500" would land in the first field and the expectations below would
    // fail.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1000+"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("500"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    QCOMPARE(w.calcCount(), 1);
    const QStringList timecodes = cells({"00:00:10:00", "+", "00:00:05:00", "=", "00:00:15:00", "", ""});
    // NonDrop, PAL, Film and User logs all show this row with colons. At ten seconds no frame
    // field reaches any of their rates.
    for (int mode : {0, 2, 3, 4})
        QCOMPARE(rowOf(f.log(mode), 0), timecodes);
    // The drop-frame log writes the same values with semicolons between the fields.
    QCOMPARE(rowOf(f.log(1), 0), cells({"00;00;10;00", "+", "00;00;05;00", "=", "00;00;15;00", "", ""}));
    // The Frames-30 log counts frames: 10 s × 30 = 300, 5 s × 30 = 150, and 300 + 150 = 450.
    QCOMPARE(rowOf(f.log(5), 0), cells({"300", "+", "150", "=", "450", "", ""}));
    QCOMPARE(f.entry().firstField->text(), QStringLiteral("00:00:10:00"));
    QCOMPARE(f.entry().secondField->text(), QStringLiteral("00:00:05:00"));
    QCOMPARE(f.entry().resultField->text(), QStringLiteral("00:00:15:00"));
    QCOMPARE(f.statusText(), QStringLiteral("Total Calculations: 1"));
    // Matches 5 seconds taken as a share of 10 seconds, shown with two decimals.
    QCOMPARE(f.percentText(), QStringLiteral("50.00%"));
    // After a calculation the keyboard goes back to the first field, ready for the next entry.
    QCOMPARE(QApplication::focusWidget(), f.entry().firstField);
    QVERIFY(w.workChanged());

    for (QAction *command : {f.action("Save1"), f.action("Export1"), f.action("New1")})
        QVERIFY2(command->isEnabled(), qPrintable(command->objectName()));
    QVERIFY(f.button("EditBtn")->isEnabled());
    QVERIFY(f.button("SaveBtn")->isEnabled());
}

// A log view holds five rows. Once the log passes five, it scrolls so its newest five show, and
// the top row becomes count − 5: 6 rows give 1 and 7 rows give 2.
void TestMainWindow::logsScrollToTheirLastFiveRows()
{
    WindowFixture f;
    QVERIFY(f.start());
    for (int i = 1; i <= 5; ++i)
        f.calculate(QStringLiteral("00:00:0%1:00").arg(i), 0, kZero);
    for (int mode = 0; mode < kModeCount; ++mode)
        QCOMPARE(f.logView(mode)->topRow(), 0);
    f.calculate(QStringLiteral("00:00:06:00"), 0, kZero);
    for (int mode = 0; mode < kModeCount; ++mode) {
        QCOMPARE(f.log(mode)->count(), 6);
        QCOMPARE(f.logView(mode)->topRow(), 1);
    }
    f.calculate(QStringLiteral("00:00:07:00"), 0, kZero);
    // Only the Frames log is checked here. The tab switch below shows that the hidden logs have
    // scrolled too.
    QCOMPARE(f.logView(5)->topRow(), 2);
    // A log on another tab shows its last rows as soon as its tab is chosen.
    f.selectTab(3);
    // The scroll bar value equals the top row. Seven rows minus the five that fit gives 2.
    QCOMPARE(f.logView(3)->verticalScrollBar()->value(), 2);
    QCOMPARE(f.logView(0)->verticalScrollBar()->value(), 2);
}

// Each row names the tab, both operands, the one error text expected, and which field should take
// the keyboard afterwards. The message gives the field's caption ("Out" for the first field, "In"
// for the second) and then the rejected text.
void TestMainWindow::rangeFailure_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("firstField");

    // PAL frames run from 00 to 24, so frame 25 is out of range.
    QTest::newRow("PAL first field") << 2 << "00:00:00:25" << kZero
                                     << "Out - 00:00:00:25 is not valid timecode!" << true;
    QTest::newRow("non-drop second field") << 0 << kZero << "00:00:00:30"
                                           << "In - 00:00:00:30 is not valid timecode!" << false;
    // Both operands are bad here: 61 seconds in the first field and frame 24 at the film rate in
    // the second. Only the first field is reported, so the check stops at the first failure.
    QTest::newRow("first field named before the second")
        << 3 << "00:00:61:00"
        << "00:00:00:24"
        << "Out - 00:00:61:00 is not valid timecode!" << true;
    QTest::newRow("film frames") << 3 << kZero << "00:00:00:24"
                                 << "In - 00:00:00:24 is not valid timecode!" << false;
    QTest::newRow("user rate 15") << 4 << "00:00:00:15" << kZero << "Out - 00:00:00:15 is not valid timecode!"
                                  << true;
    // Hours stop at 23, so 24 fails on the drop-frame tab as well.
    QTest::newRow("hours") << 1 << "24;00;00;00" << kZero << "Out - 24;00;00;00 is not valid timecode!"
                           << true;
}

// A rejected timecode changes nothing. No log gains a row, the count stays 0, Save stays off and
// there is no unsaved work. The keyboard goes to the field at fault with all its text selected, so
// the next keystroke replaces it.
void TestMainWindow::rangeFailure()
{
    QFETCH(int, tab);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, message);
    QFETCH(bool, firstField);

    WindowFixture f;
    QVERIFY(f.start());
    f.selectTab(tab);
    // Queues an acceptance for one error box. Every message shown is appended to dialogs.errors,
    // which is compared below.
    f.dialogs.expectError();
    f.calculate(first, 0, second);

    QCOMPARE(f.dialogs.errors, QStringList{message});
    QCOMPARE(f.window->calcCount(), 0);
    for (int mode = 0; mode < kModeCount; ++mode)
        QCOMPARE(f.log(mode)->count(), 0);
    // The two fields have different static types. The cast gives the conditional one common type,
    // QLineEdit *.
    QLineEdit *offending =
        firstField ? static_cast<QLineEdit *>(f.entry().firstField) : f.entry().secondField;
    QCOMPARE(QApplication::focusWidget(), offending);
    QCOMPARE(offending->selectedText(), offending->text());
    QCOMPARE(f.entry().firstField->text(), first);
    QCOMPARE(f.statusText(), QStringLiteral("Total Calculations: 0"));
    QVERIFY(!f.action("Save1")->isEnabled());
    QVERIFY(!f.window->workChanged());
}

// A failure after a good calculation leaves that calculation in place. The log, the count and the
// percentage panel all still show it.
void TestMainWindow::rangeFailureAfterACalculationKeepsTheLog()
{
    WindowFixture f;
    QVERIFY(f.start());
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    f.selectTab(2);
    f.dialogs.expectError();
    f.calculate(QStringLiteral("00:00:00:25"), 0, kZero);
    QCOMPARE(f.window->calcCount(), 1);
    QCOMPARE(f.log(2)->count(), 1);
    QCOMPARE(f.statusText(), QStringLiteral("Total Calculations: 1"));
    QCOMPARE(f.percentText(), QStringLiteral("50.00%"));
}

// Operator index 4 is the percentage operator, as the percentage test reads "%" at that index.
// Frame Mode takes its first operand in frameIn, so each row places the bad text in the field its
// mode reads.
void TestMainWindow::conversionFailure_data()
{
    QTest::addColumn<bool>("frameMode");
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("text");

    QTest::newRow("frame number that is not a number") << true << 0 << "12a";
    QTest::newRow("percentage that is not a number") << false << 4 << "1.2.3";
}

// One good calculation comes first. The failed conversion then leaves exactly one row in every
// log, returns the keyboard to the field with its text untouched, and quotes that text in the
// error.
void TestMainWindow::conversionFailure()
{
    QFETCH(bool, frameMode);
    QFETCH(int, op);
    QFETCH(QString, text);

    WindowFixture f;
    QVERIFY(f.start());
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    if (frameMode)
        f.action("FrameMode1")->trigger();
    QLineEdit *field = frameMode ? f.entry().frameIn : f.entry().percentField;
    f.entry().operatorBox->setCurrentIndex(op);
    field->setText(text);
    f.dialogs.expectError();
    f.window->calculate();

    QCOMPARE(f.dialogs.errors.size(), 1);
    QVERIFY2(f.dialogs.errors.first().contains(text), qPrintable(f.dialogs.errors.first()));
    QCOMPARE(f.window->calcCount(), 1);
    for (int mode = 0; mode < kModeCount; ++mode)
        QCOMPARE(f.log(mode)->count(), 1);
    QCOMPARE(QApplication::focusWidget(), field);
    QCOMPARE(field->text(), text);
}

// Switching the range check off is stored at once as "0" and reaches the settings model. A PAL
// frame of 25 is then accepted and carried: 00:00:00:25 + 0 gives 00:00:01:00.
void TestMainWindow::rangeCheckingOffLetsAnyTimecodeThrough()
{
    WindowFixture f;
    QVERIFY(f.start());
    QVERIFY(f.action("ValidityCheck")->isChecked());
    f.action("ValidityCheck")->trigger();
    QCOMPARE(WindowFixture::stored(QStringLiteral("StartWith/Validity")), QStringLiteral("0"));
    QVERIFY(!f.window->settings().values().validity);
    f.selectTab(2);
    f.calculate(QStringLiteral("00:00:00:25"), 0, kZero);
    QCOMPARE(f.window->calcCount(), 1);
    QCOMPARE(f.log(2)->cell(0, 4), QStringLiteral("00:00:01:00"));
}

// In Frame Mode the operands are frame counts, and each log shows them at its own rate. On
// NonDrop, 45 frames = 1 s 15 f, 10 = 0 s 10 f, and the sum 55 = 1 s 25 f. On PAL, 45 frames = 1 s
// 20 f. The Frames log keeps the raw numbers 45 + 10 = 55.
void TestMainWindow::frameModeCalculation()
{
    WindowFixture f;
    QVERIFY(f.start());
    f.action("FrameMode1")->trigger();
    f.entry().frameIn->setText(QStringLiteral("45"));
    f.entry().operatorBox->setCurrentIndex(0);
    f.entry().frameOut->setText(QStringLiteral("10"));
    f.window->calculate();

    QCOMPARE(rowOf(f.log(0), 0), cells({"00:00:01:15", "+", "00:00:00:10", "=", "00:00:01:25", "", ""}));
    QCOMPARE(f.log(2)->cell(0, 0), QStringLiteral("00:00:01:20"));
    QCOMPARE(f.log(2)->cell(0, 2), QStringLiteral("00:00:00:10"));
    QCOMPARE(rowOf(f.log(5), 0), cells({"45", "+", "10", "=", "55", "", ""}));
    QCOMPARE(f.entry().frameDur->text(), QStringLiteral("55"));
    QCOMPARE(QApplication::focusWidget(), f.entry().frameIn);

    // No range check in Frame Mode, whatever the numbers.
    f.selectTab(2);
    // 29 would be out of range as a PAL frame field. As a frame count it is accepted, so the count
    // reaches 2 with no error queued.
    f.entry().frameIn->setText(QStringLiteral("29"));
    f.window->calculate();
    QCOMPARE(f.window->calcCount(), 2);
}

// Each toggle is stored at once ("1", then "0") and moves the keyboard: to frameIn when Frame Mode
// turns on, and back to firstField when it turns off.
void TestMainWindow::frameModeToggle()
{
    WindowFixture f;
    QVERIFY(f.start());
    QVERIFY(!f.action("FrameMode1")->isChecked());
    QVERIFY(!f.entry().frameIn->isVisible());
    f.action("FrameMode1")->trigger();
    QVERIFY(f.entry().frameIn->isVisible());
    QVERIFY(f.entry().frameOut->isVisible());
    QVERIFY(f.entry().frameDur->isVisible());
    QCOMPARE(QApplication::focusWidget(), f.entry().frameIn);
    QCOMPARE(WindowFixture::stored(QStringLiteral("StartWith/FrameMode")), QStringLiteral("1"));
    QVERIFY(f.window->settings().values().frameMode);

    f.action("FrameMode1")->trigger();
    QVERIFY(!f.entry().frameIn->isVisible());
    QCOMPARE(QApplication::focusWidget(), f.entry().firstField);
    QCOMPARE(WindowFixture::stored(QStringLiteral("StartWith/FrameMode")), QStringLiteral("0"));
}

// Before any calculation, a tab change rewrites the separators of the typed text for the new mode.
// DropFrm gets semicolons, and PAL gets colons back.
void TestMainWindow::tabChangeBeforeCalculations()
{
    WindowFixture f;
    QVERIFY(f.start());
    f.entry().firstField->setText(QStringLiteral("01:02:03:04"));
    f.selectTab(1);
    QCOMPARE(f.entry().row->fieldSeparator(), ';');
    QCOMPARE(f.entry().row->fieldSeparator(), ';');
    QCOMPARE(f.entry().firstField->text(), QStringLiteral("01;02;03;04"));
    QCOMPARE(QApplication::focusWidget(), f.entry().firstField);
    f.selectTab(2);
    QCOMPARE(f.entry().firstField->text(), QStringLiteral("01:02:03:04"));
    QCOMPARE(f.entry().row->fieldSeparator(), ':');
}

// The last calculation, 00:01:00:00 + 00:00:05:00, as each tab shows it after a switch. On DropFrm
// the frame numbers 00 and 01 are dropped at minute 1, so 1800 frames read 00;01;00;02. Adding 150
// frames gives 1950, which reads 00;01;05;02.
void TestMainWindow::tabChangeAfterCalculations_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("result");

    QTest::newRow("NonDrop") << 0 << "00:01:00:00"
                             << "00:00:05:00"
                             << "00:01:05:00";
    QTest::newRow("DropFrm") << 1 << "00;01;00;02"
                             << "00;00;05;00"
                             << "00;01;05;02";
    QTest::newRow("PAL") << 2 << "00:01:00:00"
                         << "00:00:05:00"
                         << "00:01:05:00";
    QTest::newRow("Frames") << 5 << kZero << kZero << kZero;
}

void TestMainWindow::tabChangeAfterCalculations()
{
    QFETCH(int, tab);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, result);

    WindowFixture f;
    QVERIFY(f.start());
    // The first calculation uses operator 1 and the second uses operator 0. Only the second, "+",
    // should come back on the tab switch.
    f.calculate(QStringLiteral("00:00:10:00"), 1, QStringLiteral("00:00:05:00"));
    f.calculate(QStringLiteral("00:01:00:00"), 0, QStringLiteral("00:00:05:00"));
    // The operator is changed on two tabs in turn. The check of "+" below then shows that the
    // switch restores the last calculation's operator, not the one left in the box.
    f.entry().operatorBox->setCurrentIndex(3);
    // Goes through a tab other than the target first, so the final selectTab is a real change of
    // tab.
    f.selectTab(tab == 3 ? 4 : 3);
    f.entry().operatorBox->setCurrentIndex(3);
    f.selectTab(tab);
    QCOMPARE(f.entry().firstField->text(), first);
    QCOMPARE(f.entry().secondField->text(), second);
    QCOMPARE(f.entry().resultField->text(), result);
    QCOMPARE(f.entry().operatorBox->currentText(), QStringLiteral("+"));
    QCOMPARE(QApplication::focusWidget(), f.entry().firstField);
}

// 50% of 00:00:10:00 is 00:00:05:00. The log keeps "50" as the first operand. The percentage panel
// stays empty for a percentage calculation, and the keyboard stays in the percentage field.
void TestMainWindow::tabChangeAfterAPercentage()
{
    WindowFixture f;
    QVERIFY(f.start());
    f.entry().operatorBox->setCurrentIndex(4);
    f.entry().percentField->setText(QStringLiteral("50"));
    f.entry().secondField->setText(QStringLiteral("00:00:10:00"));
    f.window->calculate();
    QCOMPARE(f.log(0)->cell(0, 0), QStringLiteral("50"));
    QCOMPARE(f.log(0)->cell(0, 4), QStringLiteral("00:00:05:00"));
    QVERIFY(f.percentText().isEmpty());
    QCOMPARE(QApplication::focusWidget(), f.entry().percentField);

    // Text typed after the calculation is dropped on a tab change. The field shows the last
    // calculation's 50, and the operator box stays on "%".
    f.entry().percentField->setText(QStringLiteral("7"));
    f.selectTab(2);
    QVERIFY(f.entry().percentField->isVisible());
    QCOMPARE(f.entry().percentField->text(), QStringLiteral("50"));
    QCOMPARE(f.entry().operatorBox->currentText(), QStringLiteral("%"));
}

void TestMainWindow::newAnswered_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

// New asks two questions in order: whether to save the current work, answered No here, and then
// whether to clear all calculations, answered from the row. Either answer resets the entry fields
// and leaves description editing. Only Yes empties the logs and the unsaved-work flag.
void TestMainWindow::newAnswered()
{
    QFETCH(bool, yes);
    WindowFixture f;
    QVERIFY(f.start());
    MainWindow &w = *f.window;
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    f.button("EditBtn")->click();
    QVERIFY(f.logArea()->editMode());
    f.entry().operatorBox->setCurrentIndex(1);

    // The unsaved calculation is not saved; the answers to saving it are checked with the documents.
    f.dialogs.expectQuestion(Dialogs::Answer::No);
    // The queue answers questions in the order queued. This second answer reaches the clear
    // question.
    f.dialogs.expectQuestion(yes ? Dialogs::Answer::Yes : Dialogs::Answer::No);
    f.action("New1")->trigger();
    QCOMPARE(f.dialogs.questions,
             (QStringList{QStringLiteral("Save Current Work?"), QStringLiteral("Clear all calculations?")}));

    // Either answer clears the entry fields and leaves description editing.
    QCOMPARE(f.entry().firstField->text(), kZero);
    QCOMPARE(f.entry().secondField->text(), kZero);
    QCOMPARE(f.entry().resultField->text(), kZero);
    QCOMPARE(f.entry().operatorBox->currentIndex(), 0);
    QVERIFY(!f.logArea()->editMode());
    QVERIFY(!f.button("EditBtn")->isChecked());
    QCOMPARE(QApplication::focusWidget(), f.entry().firstField);

    QCOMPARE(w.calcCount(), yes ? 0 : 1);
    for (int mode = 0; mode < kModeCount; ++mode) {
        QCOMPARE(f.log(mode)->count(), yes ? 0 : 1);
        // A log shows one row even when it holds no calculation, so rowCount stays 1 while count
        // is 0 or 1.
        QCOMPARE(f.log(mode)->rowCount(), 1);
    }
    QCOMPARE(w.workChanged(), !yes);
    for (QAction *command : {f.action("Save1"), f.action("Export1"), f.action("New1")})
        QCOMPARE(command->isEnabled(), !yes);
    QCOMPARE(f.button("EditBtn")->isEnabled(), !yes);
    QVERIFY(f.action("Open1")->isEnabled());

    if (yes) {
        // Closing after New answered Yes asks nothing.
        QVERIFY(w.close());
    }
}

// The saveAs column is the file name the save dialog returns. An empty string stands for a
// cancelled dialog, and "doc.cvf" is written under the fixture's store folder.
void TestMainWindow::closeQuestion_data()
{
    QTest::addColumn<bool>("calculate");
    QTest::addColumn<int>("answer");
    // Yes shows the save dialog: "" cancels it, "doc.cvf" saves into a temporary folder.
    QTest::addColumn<QString>("saveAs");
    QTest::addColumn<bool>("closes");

    QTest::newRow("no calculation: no question") << false << -1 << QString() << true;
    QTest::newRow("No closes") << true << int(Dialogs::Answer::No) << QString() << true;
    QTest::newRow("Cancel keeps the window") << true << int(Dialogs::Answer::Cancel) << QString() << false;
    QTest::newRow("Yes with a save closes")
        << true << int(Dialogs::Answer::Yes) << QStringLiteral("doc.cvf") << true;
    // Unsaved work is never lost: a cancelled save keeps the window.
    QTest::newRow("Yes with a cancelled save keeps the window")
        << true << int(Dialogs::Answer::Yes) << QString() << false;
}

// Close asks the save question only when there is a calculation. The window stays open on Cancel,
// or on Yes with a cancelled save. Only a close that goes through writes the layout to the store.
void TestMainWindow::closeQuestion()
{
    QFETCH(bool, calculate);
    QFETCH(int, answer);
    QFETCH(QString, saveAs);
    QFETCH(bool, closes);

    WindowFixture f;
    QVERIFY(f.start());
    if (calculate)
        f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    // The file must not exist before the close. The QFile::exists check below then shows whether
    // the save wrote it.
    const QString saved = saveAs.isEmpty() ? QString() : f.storeDir.filePath(saveAs);
    if (answer >= 0)
        f.dialogs.expectQuestion(static_cast<Dialogs::Answer>(answer));
    if (answer == int(Dialogs::Answer::Yes))
        f.dialogs.expectSaveFile(saved);
    // The position and column width are set to known values so the stored ones can be checked
    // exactly after the close.
    f.window->move(260, 140);
    f.logArea()->setColumnWidth(0, 95);

    QCOMPARE(f.window->close(), closes);
    QCOMPARE(f.dialogs.questions,
             answer >= 0 ? QStringList{QStringLiteral("Save Current Work?")} : QStringList());
    QCOMPARE(f.window->isVisible(), !closes);
    QCOMPARE(QFile::exists(saved), !saved.isEmpty());
    if (closes) {
        // The layout is saved at exit: position and column widths.
        const int extra = f.window->settings().layout().extraEven;
        // Widths are stored without the per-column extra. Column 0 is even, so the stored value is
        // 95 − extraEven.
        QCOMPARE(WindowFixture::stored(QStringLiteral("Grid/1A")), QString::number(95 - extra));
        QCOMPARE(WindowFixture::stored(QStringLiteral("Postion/MainLeft")),
                 QString::number(f.window->pos().x()));
        QCOMPARE(WindowFixture::stored(QStringLiteral("Postion/MainTop")),
                 QString::number(f.window->pos().y()));
    } else {
        // Nothing is stored when the window stays open, and the calculation still counts as
        // unsaved work.
        QCOMPARE(WindowFixture::stored(QStringLiteral("Grid/1A")), QString());
        QVERIFY(f.window->workChanged());
    }
}

// With an empty store the window starts with every default: the NonDrop tab, tabs on top, the
// range check, percentages and hints on, descriptions and Frame Mode off, a user rate of 15 and a
// frames rate of 30.
void TestMainWindow::freshStoreGivesEveryDefault()
{
    WindowFixture f;
    QVERIFY(f.start());
    MainWindow &w = *f.window;
    QCOMPARE(w.activeMode(), 0);
    const QStringList captions{QStringLiteral("NonDrop"), QStringLiteral("DropFrm"),
                               QStringLiteral("PAL"),     QStringLiteral("Film/24P"),
                               QStringLiteral("User-15"), QStringLiteral("Frames-30")};
    for (int tab = 0; tab < kModeCount; ++tab)
        QCOMPARE(f.logArea()->tabCaption(tab), captions.at(tab));
    QCOMPARE(f.tabs()->tabPosition(), QTabWidget::North);
    QVERIFY(f.action("ValidityCheck")->isChecked());
    QVERIFY(f.action("Percentages1")->isChecked());
    QVERIFY(f.action("Balloon1")->isChecked());
    QVERIFY(!f.action("Descriptions1")->isChecked());
    QVERIFY(!f.action("FrameMode1")->isChecked());
    QCOMPARE(QApplication::focusWidget(), f.entry().firstField);
    QCOMPARE(w.calcState().userFps, 15);
    QCOMPARE(w.calcState().framesFps, 30.0);

    QCOMPARE(f.entry().firstCaption->text(), QStringLiteral("Out"));
    QCOMPARE(f.entry().secondCaption->text(), QStringLiteral("In"));
    QCOMPARE(f.entry().resultCaption->text(), QStringLiteral("Duration"));
    QCOMPARE(w.fieldCaptions(),
             (std::array<QString, 3>{QStringLiteral("Out"), QStringLiteral("In"), QStringLiteral("Dur")}));
    for (int mode = 0; mode < kModeCount; ++mode) {
        const LogHeader *header = f.header(mode);
        // Seven column sections plus the eighth, "-", which switches the descriptions.
        QCOMPARE(header->count(), 8);
        QCOMPARE(header->sectionText(0), QStringLiteral("Out"));
        QCOMPARE(header->sectionText(2), QStringLiteral("In"));
        QCOMPARE(header->sectionText(4), QStringLiteral("Duration"));
        QCOMPARE(header->sectionText(6), QStringLiteral("Descriptions"));
        QCOMPARE(header->sectionText(7), QStringLiteral("-"));
        QVERIFY(f.logView(mode)->isColumnHidden(6));
        QCOMPARE(f.logView(mode)->font().bold(), true);
        QCOMPARE(f.logView(mode)->font().pointSize(), 11);
        QCOMPARE(f.logView(mode)->palette().color(QPalette::Text), QColor(0, 0, 128));
        QCOMPARE(f.log(mode)->rowCount(), 1);
    }

    const LayoutState &layout = w.settings().layout();
    for (int column = 0; column < 7; ++column) {
        // The shown width of a column is its base width plus a per-layout extra. Even columns take
        // extraEven and odd columns take extraOdd.
        const int extra = column % 2 == 0 ? layout.extraEven : layout.extraOdd;
        QCOMPARE(f.logArea()->columnWidth(column),
                 kDefaultColumnBaseWidth[static_cast<std::size_t>(column)] + extra);
    }
    // 339 pixels with the description column hidden, or 416 on a high-dpi layout.
    QCOMPARE(w.width(), layout.highDpi ? 416 : 339);
    QVERIFY(f.widget<QLabel>("StatusPanel0")->width() >= 225);
    QVERIFY(f.widget<QLabel>("StatusPanel1")->width() >= 50);
    QCOMPARE(f.widget<QLabel>("StatusPanel1")->alignment() & Qt::AlignRight, Qt::AlignRight);
    QVERIFY(!f.widget<QProgressBar>("ProgressBar1")->isVisible());
    QVERIFY(!f.widget<QLineEdit>("ClipStore")->isVisible());
    QVERIFY(f.widget<QLabel>("TrashClose")->isVisible());
    QVERIFY(!f.widget<QLabel>("TrashOpen")->isVisible());
    QCOMPARE(w.versionText(), QStringLiteral("Version 1.65"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Corvane"));
}

// Stored start values are read at start-up. StartCombo 1 opens on DropFrm with semicolons.
// LabelCombo 2 gives the TC1/Total captions, and their short form Tot. TabCombo 1 puts the tabs at
// the bottom. Frames 29.97 renames the Frames tab. Descriptions 1 shows column 6 and widens the
// window to 460. Balloon 0 turns the hints off.
void TestMainWindow::storedStartTabAndLabels()
{
    WindowFixture f({{QStringLiteral("StartWith/StartCombo"), QStringLiteral("1")},
                     {QStringLiteral("StartWith/LabelCombo"), QStringLiteral("2")},
                     {QStringLiteral("StartWith/TabCombo"), QStringLiteral("1")},
                     {QStringLiteral("StartWith/Frames"), QStringLiteral("29.97")},
                     {QStringLiteral("StartWith/Descriptions"), QStringLiteral("1")},
                     {QStringLiteral("StartWith/Balloon"), QStringLiteral("0")}});
    QVERIFY(f.start());
    MainWindow &w = *f.window;
    QVERIFY(!f.action("Balloon1")->isChecked());
    QVERIFY(!w.hintShown(f.button("NewBtn")));
    QCOMPARE(w.activeMode(), 1);
    QCOMPARE(f.entry().row->fieldSeparator(), ';');
    QCOMPARE(f.entry().firstField->text(), QStringLiteral("00;00;00;00"));
    QCOMPARE(f.logArea()->tabCaption(5), QStringLiteral("Frm-29.97"));
    QCOMPARE(w.calcState().framesFps, 29.97);
    QCOMPARE(f.tabs()->tabPosition(), QTabWidget::South);
    QCOMPARE(f.entry().firstCaption->text(), QStringLiteral("TC1"));
    QCOMPARE(f.entry().resultCaption->text(), QStringLiteral("Total"));
    QCOMPARE(f.header(3)->sectionText(4), QStringLiteral("Total"));
    QCOMPARE(w.fieldCaptions()[2], QStringLiteral("Tot"));
    QCOMPARE(w.labelSet(), 2);
    QVERIFY(f.action("Descriptions1")->isChecked());
    QVERIFY(!f.logView(0)->isColumnHidden(6));
    QCOMPARE(w.width(), w.settings().layout().highDpi ? 559 : 460);
}

// No error box must be queued, since none is expected. The rates only need to come out usable,
// with a user rate of at least 1 and a positive frames rate, so that a calculation still goes
// through.
void TestMainWindow::unreadableRatesDoNotStopTheStart()
{
    // A hand-edited store: neither rate converts. The start-up runs once, without error boxes.
    WindowFixture f({{QStringLiteral("StartWith/Frames"), QStringLiteral("1.2.3")},
                     {QStringLiteral("StartWith/UserFrames"), QStringLiteral("x")}});
    QVERIFY(f.start());
    QVERIFY(f.dialogs.errors.isEmpty());
    QVERIFY(f.window->calcState().userFps >= 1);
    QVERIFY(f.window->calcState().framesFps > 0);
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    QCOMPARE(f.window->calcCount(), 1);
}

void TestMainWindow::percentagesToggle()
{
    WindowFixture f;
    QVERIFY(f.start());
    // Turning percentages off clears the panel, is stored as "0", and keeps the panel empty
    // through a calculation.
    f.action("Percentages1")->trigger();
    QVERIFY(f.percentText().isEmpty());
    QCOMPARE(WindowFixture::stored(QStringLiteral("StartWith/Percentages")), QStringLiteral("0"));
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    QVERIFY(f.percentText().isEmpty());
    f.action("Percentages1")->trigger();
    // Turning them back on shows "0.0%" rather than the 50.00% the calculation would give. The
    // panel is not recomputed from the last calculation when the setting is switched back on.
    QCOMPARE(f.percentText(), QStringLiteral("0.0%"));
    QCOMPARE(WindowFixture::stored(QStringLiteral("StartWith/Percentages")), QStringLiteral("1"));
    QVERIFY(f.window->settings().values().percentages);
}

// Switching hints off removes them from NewBtn and from the log header, while F1Btn, ProgF and the
// trash keep theirs. The choice is stored as "0".
void TestMainWindow::balloonHelpToggle()
{
    WindowFixture f;
    QVERIFY(f.start());
    MainWindow &w = *f.window;
    QWidget *newButton = f.button("NewBtn");
    QWidget *f1Button = f.button("F1Btn");
    QVERIFY(w.hintShown(newButton));
    f.action("Balloon1")->trigger();
    QCOMPARE(WindowFixture::stored(QStringLiteral("StartWith/Balloon")), QStringLiteral("0"));
    QVERIFY(!w.hintShown(newButton));
    QVERIFY(!w.hintShown(f.header(0)));
    QVERIFY(w.hintShown(f1Button));
    QVERIFY(w.hintShown(f.button("ProgF")));
    QVERIFY(w.hintShown(f.widget<QLabel>("TrashClose")));

    // The switch is applied at each activation from the tick.
    f.activate();
    QVERIFY(!w.hintShown(newButton));
    f.action("Balloon1")->trigger();
    QVERIFY(w.hintShown(newButton));
}

// Section 7 of any log header switches the descriptions for all six logs, stores the choice and
// widens the window. A second click on header 0 brings back exactly the starting width. Section 2
// does nothing while sorting is not armed.
void TestMainWindow::lastHeaderSectionTogglesDescriptions()
{
    WindowFixture f;
    QVERIFY(f.start());
    MainWindow &w = *f.window;
    const int width = w.width();
    Q_EMIT f.header(3)->sectionClicked(7);
    QVERIFY(f.action("Descriptions1")->isChecked());
    QCOMPARE(WindowFixture::stored(QStringLiteral("StartWith/Descriptions")), QStringLiteral("1"));
    for (int mode = 0; mode < kModeCount; ++mode)
        QVERIFY(!f.logView(mode)->isColumnHidden(6));
    QVERIFY(w.width() > width);
    // Other sections sort only when sorting is armed: nothing happens.
    Q_EMIT f.header(3)->sectionClicked(2);
    QVERIFY(f.action("Descriptions1")->isChecked());
    Q_EMIT f.header(0)->sectionClicked(7);
    QVERIFY(!f.action("Descriptions1")->isChecked());
    QCOMPARE(w.width(), width);
}

// A second MainWindow reads the store the first one wrote at its close. It comes up with
// descriptions shown in all six logs and at the same width.
void TestMainWindow::descriptionsSurviveARestart()
{
    WindowFixture f;
    QVERIFY(f.start());
    f.window->toggleDescriptions();
    QVERIFY(f.action("Descriptions1")->isChecked());
    const int width = f.window->width();
    QVERIFY(f.window->close());

    // The next run reads the same store.
    MainWindow next;
    next.show();
    next.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&next));
    // The first activation has run by the time the window is active, so the state below is the
    // state after start-up.
    QVERIFY(!next.firstActivationPending());
    QVERIFY(findNamed<QAction>(&next, "Descriptions1")->isChecked());
    for (int mode = 0; mode < kModeCount; ++mode)
        QVERIFY(!findNamed<LogView>(&next, QStringLiteral("StringGrid%1").arg(mode + 1))->isColumnHidden(6));
    QCOMPARE(next.width(), width);
}

// The single setters show their change at once, and setValidity also stores it. apply puts a whole
// Settings set in force without storing it. gridColors[0] colours the entry field because mode 0
// is the active one.
void TestMainWindow::windowFollowsTheSettings()
{
    WindowFixture f;
    QVERIFY(f.start());
    SettingsModel &settings = f.window->settings();
    // A toggle of the settings in force shows at once, and is stored.
    settings.setFrameMode(true);
    QVERIFY(f.action("FrameMode1")->isChecked());
    QVERIFY(f.entry().frameIn->isVisible());
    QVERIFY(!f.entry().firstField->isVisible());
    settings.setPercentages(false);
    QVERIFY(!f.action("Percentages1")->isChecked());
    QVERIFY(f.percentText().isEmpty());
    settings.setValidity(false);
    QVERIFY(!f.action("ValidityCheck")->isChecked());
    QCOMPARE(WindowFixture::stored(QStringLiteral("StartWith/Validity")), QStringLiteral("0"));

    // A whole set put in force: label set, tab position, the active mode's colour, Frame Mode off.
    Settings next = settings.values();
    next.labelCombo = 2;
    next.tabCombo = 1;
    next.gridColors[0] = QStringLiteral("Teal");
    next.frameMode = false;
    settings.apply(next);
    QCOMPARE(f.window->labelSet(), 2);
    QCOMPARE(f.entry().firstCaption->text(), QStringLiteral("TC1"));
    QCOMPARE(f.header(5)->sectionText(4), QStringLiteral("Total"));
    QCOMPARE(f.tabs()->tabPosition(), QTabWidget::South);
    QCOMPARE(f.entry().firstField->palette().color(QPalette::Base), GridColour(QStringLiteral("Teal")));
    QVERIFY(!f.action("FrameMode1")->isChecked());
    QVERIFY(f.entry().firstField->isVisible());
    // Apply stores nothing.
    QCOMPARE(WindowFixture::stored(QStringLiteral("StartWith/LabelCombo")), QString());
}

// The widths are checked in pixels: 339 without descriptions and 460 with them. Each header
// section is 2 pixels wider than the log area's column: the description section is 102 for a log
// column of 100 + kGridLineRoom.
void TestMainWindow::columnLayoutWidths()
{
    WindowFixture f;
    QVERIFY(f.start());
    MainWindow &w = *f.window;
    SettingsModel &settings = w.settings();
    if (settings.layout().highDpi)
        QSKIP("the window widths of this test are those of a display under 100 dpi");

    QCOMPARE(w.width(), 339);
    f.action("Descriptions1")->trigger();
    QCOMPARE(w.width(), 460);
    QCOMPARE(f.logArea()->width(), 453);
    QCOMPARE(f.widget("Panel2")->width(), 454);
    QCOMPARE(f.tabs()->width(), 438);
    QCOMPARE(f.header(5)->width(), 430);
    QCOMPARE(f.logView(5)->width(), 429);
    for (int mode = 0; mode < kModeCount; ++mode) {
        QCOMPARE(f.header(mode)->sectionSize(0), 89);
        QCOMPARE(f.header(mode)->sectionSize(6), 102);
        QCOMPARE(f.header(mode)->sectionSize(7), 19);
        QCOMPARE(f.logView(mode)->columnWidth(6), 100 + kGridLineRoom);
    }

    // After Defaults the wider default width is used once.
    settings.setWidthResetPending(true);
    settings.apply(settings.values());
    QCOMPARE(w.width(), 456);
    QVERIFY(!settings.layout().widthResetPending);
    settings.apply(settings.values());
    QCOMPARE(w.width(), 460);

    f.action("Descriptions1")->trigger();
    QCOMPARE(w.width(), 339);
}

// The dialog runs its own event loop inside trigger. The zero-delay timer fires inside that loop,
// which is why shown can be true when trigger returns. It notes that the dialog is visible and
// presses Cancel.
void TestMainWindow::preferencesCommand()
{
    WindowFixture f;
    QVERIFY(f.start());
    MainWindow &w = *f.window;
    w.move(230, 120);
    f.logArea()->setColumnWidth(4, 90);
    // Changed in the store behind the dialog's back: the dialog loads it when it opens.
    WindowFixture::openStore()->setValue(QStringLiteral("StartWith/UserFrames"), QStringLiteral("25"));
    WindowFixture::openStore()->setValue(QStringLiteral("StartWith/Frames"), QStringLiteral("23.98"));

    auto *preferences = f.widget<PreferencesDialog>("Preferences");
    bool shown = false;
    QTimer::singleShot(0, &w, [&] {
        shown = preferences->isVisible();
        findNamed<QPushButton>(preferences, "CancelBtn")->click();
    });
    f.action("Preferences1")->trigger();
    QVERIFY(shown);
    QVERIFY(!preferences->isVisible());

    // The layout was saved before the dialog opened.
    QCOMPARE(WindowFixture::stored(QStringLiteral("Grid/1E")),
             QString::number(90 - w.settings().layout().extraEven));
    QCOMPARE(WindowFixture::stored(QStringLiteral("Postion/MainLeft")), QString::number(w.pos().x()));
    // The rates and captions follow the dialog.
    QCOMPARE(w.calcState().userFps, 25);
    QCOMPARE(w.calcState().framesFps, 23.98);
    QCOMPARE(f.logArea()->tabCaption(4), QStringLiteral("User-25"));
    QCOMPARE(f.logArea()->tabCaption(5), QStringLiteral("Frm-23.98"));
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    // At the user rate of 25, 10 s + 5 s still reads 00:00:15:00.
    QCOMPARE(f.log(4)->cell(0, 4), QStringLiteral("00:00:15:00"));
    // At 23.98 frames per second, 10 s is 239.8 frames, which the Frames log shows as 240.
    QCOMPARE(f.log(5)->cell(0, 0), QStringLiteral("240"));
}

// Dragging one header divider resizes that column in all six logs. The window follows while the
// divider moves, but the width is stored only on release.
void TestMainWindow::dividerDragResizesEveryLog()
{
    WindowFixture f;
    QVERIFY(f.start());
    MainWindow &w = *f.window;
    const LayoutState &layout = w.settings().layout();
    LogHeader *header = f.header(0);
    QWidget *surface = header->viewport();
    // The divider is the last pixel of section 2. Moving it by 120 − start brings the section to
    // 120.
    const int divider = header->sectionViewportPosition(2) + header->sectionSize(2) - 1;
    const int start = header->sectionSize(2);
    const int column = f.logArea()->columnWidth(2);
    // The header section is 2 pixels wider than the log area's column, so 120 maps to a column of
    // 118, and to 118 + kGridLineRoom in each view.
    QCOMPARE(start, column + 2);

    QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(divider, 8));
    QTest::mouseMove(surface, QPoint(divider + 120 - start, 8));
    for (int mode = 0; mode < kModeCount; ++mode) {
        QCOMPARE(f.header(mode)->sectionSize(2), 120);
        QCOMPARE(f.logView(mode)->columnWidth(2), 118 + kGridLineRoom);
    }
    // The window follows while the divider moves; nothing is stored before the release.
    const int logWidth = NeededWidth(f.logArea()->columnWidths(), false);
    // During the drag the window is 32 pixels wider than the logs need, and the header is 1 pixel
    // narrower than the view.
    QCOMPARE(w.width(), logWidth + 32);
    QCOMPARE(f.logView(3)->width(), logWidth);
    QCOMPARE(f.header(3)->width(), logWidth - 1);
    QCOMPARE(WindowFixture::stored(QStringLiteral("Grid/1C")), QString());

    QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(divider + 120 - start, 8));
    // The stored base width leaves out the even-column extra: 118 − extraEven.
    QCOMPARE(WindowFixture::stored(QStringLiteral("Grid/1C")), QString::number(118 - layout.extraEven));
    QCOMPARE(w.settings().values().columnBaseWidth[2], 118 - layout.extraEven);

    // A section is held within its limits while dragged.
    const int divider0 = header->sectionViewportPosition(0) + header->sectionSize(0) - 1;
    QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(divider0, 8));
    // The pointer goes to x = 2, but the section stops at its 20-pixel minimum.
    QTest::mouseMove(surface, QPoint(2, 8));
    QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(2, 8));
    QCOMPARE(header->sectionSize(0), 20);
    QCOMPARE(f.logView(4)->columnWidth(0), 16 + kGridLineRoom);
}

// The Edit button turns description editing on and shows the descriptions, storing "1". Every
// log's keyboard goes to the description of row 0, the only row here. Leaving editing keeps the
// descriptions shown. Turning the descriptions off ends editing and releases the button.
void TestMainWindow::editModeEntersAndLeaves()
{
    WindowFixture f;
    QVERIFY(f.start());
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    QVERIFY(!f.action("Descriptions1")->isChecked());
    QVERIFY(!f.log(0)->isEditable());

    QTest::mouseClick(f.button("EditBtn"), Qt::LeftButton);
    QVERIFY(f.button("EditBtn")->isChecked());
    QVERIFY(f.logArea()->editMode());
    // Editing descriptions shows them.
    QVERIFY(f.action("Descriptions1")->isChecked());
    QCOMPARE(WindowFixture::stored(QStringLiteral("StartWith/Descriptions")), QStringLiteral("1"));
    // Every log is at the last row's description (see tst_descriptionediting for the keyboard).
    for (int mode = 0; mode < kModeCount; ++mode) {
        QVERIFY(f.log(mode)->isEditable());
        QCOMPARE(f.logView(mode)->currentIndex(), f.log(mode)->index(0, 6));
    }

    QTest::mouseClick(f.button("EditBtn"), Qt::LeftButton);
    QVERIFY(!f.button("EditBtn")->isChecked());
    QVERIFY(!f.logArea()->editMode());
    for (int mode = 0; mode < kModeCount; ++mode)
        QVERIFY(!f.log(mode)->isEditable());
    QVERIFY(f.action("Descriptions1")->isChecked());

    // Switching descriptions off leaves editing and releases the button.
    QTest::mouseClick(f.button("EditBtn"), Qt::LeftButton);
    QVERIFY(f.logArea()->editMode());
    f.action("Descriptions1")->trigger();
    QVERIFY(!f.logArea()->editMode());
    QVERIFY(!f.button("EditBtn")->isChecked());
}

// Outside edit mode, edit opens no editor. In edit mode, an edit goes into the PAL log only, and
// the same row in the other five logs stays empty.
void TestMainWindow::cellEditedInOneLogOnly()
{
    WindowFixture f;
    QVERIFY(f.start());
    MainWindow &w = *f.window;
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    f.calculate(QStringLiteral("00:00:20:00"), 0, QStringLiteral("00:00:05:00"));

    // Not in drag mode.
    LogView *pal = f.logView(2);
    const QModelIndex description = f.log(2)->index(1, 6);
    pal->setCurrentIndex(description);
    pal->edit(description);
    QVERIFY(pal->indexWidget(description) == nullptr);

    QTest::mouseClick(f.button("EditBtn"), Qt::LeftButton);
    f.selectTab(2);
    pal->setFocus();
    pal->setCurrentIndex(description);
    pal->edit(description);
    auto *editor = qobject_cast<QLineEdit *>(pal->indexWidget(description));
    QVERIFY(editor);
    // Descriptions are limited to 100 characters.
    QCOMPARE(editor->maxLength(), 100);
    QTest::keyClicks(editor, QStringLiteral("Scene 4"));
    // The editor hands its text over once the key has been handled.
    QTest::keyClick(editor, Qt::Key_Return);
    // QTRY_COMPARE waits for the model, because the text arrives only after the key event has been
    // handled.
    QTRY_COMPARE(f.log(2)->cell(1, 6), QStringLiteral("Scene 4"));
    for (int mode : {0, 1, 3, 4, 5})
        QCOMPARE(f.log(mode)->cell(1, 6), QString());

    // A value cell takes no spaces and at most 20 characters.
    const QModelIndex result = f.log(2)->index(0, 4);
    pal->setCurrentIndex(result);
    pal->edit(result);
    editor = qobject_cast<QLineEdit *>(pal->indexWidget(result));
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("00:00:16:00 take two and more"));
    QTest::keyClick(editor, Qt::Key_Return);
    // Spaces are dropped and the value is cut to 20 characters. "00:00:16:00" is 11 characters and
    // "taketwoan" adds 9.
    QTRY_COMPARE(f.log(2)->cell(0, 4), QStringLiteral("00:00:16:00taketwoan"));
    QCOMPARE(f.log(0)->cell(0, 4), QStringLiteral("00:00:15:00"));

    // Leaving edit mode ends an open edit and keeps what was typed.
    pal->edit(description);
    editor = qobject_cast<QLineEdit *>(pal->indexWidget(description));
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Scene 5"));
    // Clicking Edit off commits the open editor, so "Scene 5" reaches the model without Return.
    QTest::mouseClick(f.button("EditBtn"), Qt::LeftButton);
    QCOMPARE(f.log(2)->cell(1, 6), QStringLiteral("Scene 5"));
    QVERIFY(w.workChanged());
}

// The Calculate button shows Over while hovered and Down while pressed. The release over it
// calculates and shows Over again.
void TestMainWindow::calculateButtonImages()
{
    WindowFixture f;
    QVERIFY(f.start());
    MainWindow &w = *f.window;
    CalculateButton *button = f.widget<CalculateButton>("CalculateBtn");
    QCOMPARE(button->image(), CalculateButton::Image::Normal);
    Hover(button, QPoint(40, 15));
    QCOMPARE(button->image(), CalculateButton::Image::Over);
    QCOMPARE(f.statusText(), QStringLiteral("Total Calculations: 0"));
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(40, 15));
    QCOMPARE(button->image(), CalculateButton::Image::Down);
    f.entry().firstField->setText(QStringLiteral("00:00:10:00"));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(40, 15));
    QCOMPARE(button->image(), CalculateButton::Image::Over);
    QCOMPARE(w.calcCount(), 1);
    // A double click is a click and a double click: two calculations, as the program always did.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(40, 15));
    QTest::mouseDClick(button, Qt::LeftButton, {}, QPoint(40, 15));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(40, 15));
    QCOMPARE(w.calcCount(), 3);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    QCOMPARE(button->image(), CalculateButton::Image::Normal);
    // A control with a help text resets the image and shows its text.
    Hover(button, QPoint(40, 15));
    Hover(f.button("ClearBtn"), QPoint(5, 5));
    QCOMPARE(button->image(), CalculateButton::Image::Normal);
    QCOMPARE(f.statusText(), QStringLiteral("Clear edit boxes"));
}

// Checks a set of fixed names, then walks every visible child. Anything the keyboard can reach,
// plus every button, label and item view, must have an accessible name. Menus, scroll bars and tab
// bars are skipped.
void TestMainWindow::accessibleNames()
{
    WindowFixture f;
    QVERIFY(f.start());
    MainWindow &w = *f.window;
    const QStringList captions{QStringLiteral("NonDrop"), QStringLiteral("DropFrm"),
                               QStringLiteral("PAL"),     QStringLiteral("Film/24P"),
                               QStringLiteral("User-15"), QStringLiteral("Frames-30")};
    for (int mode = 0; mode < kModeCount; ++mode)
        QCOMPARE(f.logView(mode)->accessibleName(), captions.at(mode));
    QCOMPARE(f.button("SaveBtn")->accessibleName(), QStringLiteral("Save"));
    QCOMPARE(f.button("MiniBtn")->accessibleName(), QStringLiteral("Mini Calculator"));
    QCOMPARE(f.button("F12Btn")->accessibleName(), QStringLiteral("F12 memory"));
    QCOMPARE(f.widget<CalculateButton>("CalculateBtn")->accessibleName(), QStringLiteral("Calculate"));
    QCOMPARE(f.button("EditBtn")->accessibleName(), QStringLiteral("Edit Descriptions"));

    // Every control a person can reach or read announces a name.
    const QList<QWidget *> controls = w.findChildren<QWidget *>();
    for (QWidget *control : controls) {
        if (!control->isVisible() || qobject_cast<QMenu *>(control))
            continue;
        const bool reachable = control->focusPolicy() != Qt::NoFocus ||
                               qobject_cast<QAbstractButton *>(control) || qobject_cast<QLabel *>(control) ||
                               qobject_cast<QAbstractItemView *>(control);
        if (!reachable || control->inherits("QScrollBar") || control->inherits("QTabBar"))
            continue;
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY(accessible);
        // A status panel with nothing in it has nothing to read; its description says what it is.
        const bool emptyPanel = (control->objectName() == QLatin1String("StatusPanel0") ||
                                 control->objectName() == QLatin1String("StatusPanel1")) &&
                                !accessible->text(QAccessible::Description).isEmpty();
        QVERIFY2(
            emptyPanel || !accessible->text(QAccessible::Name).isEmpty(),
            qPrintable(control->metaObject()->className() + QStringLiteral(" ") + control->objectName()));
    }

    // The log names follow the rate captions.
    f.logArea()->setTabCaption(4, QStringLiteral("User-30"));
    QCOMPARE(f.logView(4)->accessibleName(), QStringLiteral("User-30"));
}

// A panel's accessible name is the text it shows. It follows hover help and the calculation count.
// The description stays the same, and for the percentage panel it matches its tool tip.
void TestMainWindow::statusBarIsReadAloud()
{
    WindowFixture f;
    QVERIFY(f.start());
    auto *statusPanel = f.widget<QLabel>("StatusPanel0");
    auto *percentPanel = f.widget<QLabel>("StatusPanel1");
    // What a screen reader reads of a panel: its name, and what the panel is from its description.
    auto spoken = [](QWidget *panel, QAccessible::Text text = QAccessible::Name) {
        return QAccessible::queryAccessibleInterface(panel)->text(text);
    };
    Hover(f.button("ClearBtn"), QPoint(5, 5));
    QCOMPARE(spoken(statusPanel), QStringLiteral("Clear edit boxes"));
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    QCOMPARE(spoken(statusPanel), QStringLiteral("Total Calculations: 1"));
    QCOMPARE(spoken(percentPanel), QStringLiteral("50.00%"));
    Hover(f.entry().firstField, QPoint(5, 5));
    QCOMPARE(spoken(statusPanel), QStringLiteral("Hit 'I, O, P(D,T)' to use previous calculation."));
    QCOMPARE(spoken(statusPanel, QAccessible::Description), QStringLiteral("Status"));
    QCOMPARE(spoken(percentPanel, QAccessible::Description),
             QStringLiteral("Percentage of the last calculation"));
    QCOMPARE(percentPanel->toolTip(), QStringLiteral("Percentage of the last calculation"));
}

// One calculation gives each log a row 0, so every column has a cell to ask about.
void TestMainWindow::logColumnsAreAnnounced()
{
    WindowFixture f;
    QVERIFY(f.start());
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    // Each cell of every log is announced under its column's caption, as the header above it shows.
    auto announced = [&f](int mode) {
        QAccessibleTableInterface *table =
            QAccessible::queryAccessibleInterface(f.logView(mode))->tableInterface();
        QStringList columns;
        for (int column = 0; column < table->columnCount(); ++column) {
            const QList<QAccessibleInterface *> headers =
                table->cellAt(0, column)->tableCellInterface()->columnHeaderCells();
            const QString header = headers.isEmpty() ? QString() : headers.first()->text(QAccessible::Name);
            columns << (header == table->columnDescription(column) ? header : QStringLiteral("?"));
        }
        return columns;
    };
    const QStringList fixed{QStringLiteral("Operator"), QStringLiteral("Equals"), QStringLiteral("Auxiliary"),
                            QStringLiteral("Descriptions")};
    for (int mode = 0; mode < kModeCount; ++mode)
        QCOMPARE(announced(mode), QStringList({QStringLiteral("Out"), fixed[0], QStringLiteral("In"),
                                               fixed[1], QStringLiteral("Duration"), fixed[2], fixed[3]}));

    // They follow the label set.
    SettingsModel &settings = f.window->settings();
    Settings next = settings.values();
    next.labelCombo = 2;
    // Applying label set 2 renames the announced value columns to TC1, TC2 and Total. The fixed
    // columns keep their names.
    settings.apply(next);
    for (int mode = 0; mode < kModeCount; ++mode)
        QCOMPARE(announced(mode), QStringList({QStringLiteral("TC1"), fixed[0], QStringLiteral("TC2"),
                                               fixed[1], QStringLiteral("Total"), fixed[2], fixed[3]}));
    QCOMPARE(announced(0)[4], f.header(0)->sectionText(4));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
