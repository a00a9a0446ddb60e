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
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "mainwindow/calculatebutton.h"
#include "mainwindow/columnlayout.h"
#include "mainwindow/logarea.h"
#include "mainwindow/logheader.h"
#include "mainwindow/logmodel.h"
#include "mainwindow/logview.h"
#include "settings/preferences.h"
#include "tests/mainwindow/windowfixture.h"

namespace {

// A zero timecode, used both as an operand and as the text fields hold after they are cleared.
const QString kZero = QStringLiteral("00:00:00:00");

// The seven cells of a log row, in column order: first value, operator, second value, equals,
// result, auxiliary, description.
QStringList rowOf(const LogModel *log, int row)
{
    QStringList cells;
    for (int column = 0; column < 7; ++column)
        cells << log->cell(row, column);
    return cells;
}

// The mouse moving over a control with no button held.
void hover(QWidget *control, QPoint position)
{
    // Sent straight to the control, so no real cursor moves. The global position is mapped from
    // the local one so both agree for any handler that reads either.
    QMouseEvent move(QEvent::MouseMove, position, control->mapToGlobal(position), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(control, &move);
}

// Builds expected rows from plain literals for comparison with rowOf.
QStringList cells(std::initializer_list<const char *> texts)
{
    QStringList list;
    for (const char *text : texts)
        list << QLatin1String(text);
    return list;
}

} // namespace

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

void TestMainWindow::firstCalculationFromTheKeyboard()
{
    WindowFixture f;
    QVERIFY(f.start());
    TCalcMainForm &w = *f.window;
    QCOMPARE(QApplication::focusWidget(), f.entry().MaskEdit1);
    QVERIFY(!w.Save1->isEnabled());
    QVERIFY(!w.EditBtn->isEnabled());

    // Focus is looked up again for each burst. The second burst ends up in the second field, as
    // MaskEdit2 shows below, because focus has moved on after the '+'.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1000+"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("500"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    QCOMPARE(w.calcCount(), 1);
    // The timecode logs 0, 2, 3 and 4 use colons; log 1 uses semicolons.
    const QStringList timecodes = cells({"00:00:10:00", "+", "00:00:05:00", "=", "00:00:15:00", "", ""});
    for (int mode : {0, 2, 3, 4})
        QCOMPARE(rowOf(w.log(mode), 0), timecodes);
    QCOMPARE(rowOf(w.log(1), 0), cells({"00;00;10;00", "+", "00;00;05;00", "=", "00;00;15;00", "", ""}));
    // The Frames log at its default 30 fps counts 10 s as 300 frames and 5 s as 150, giving 450.
    QCOMPARE(rowOf(w.log(5), 0), cells({"300", "+", "150", "=", "450", "", ""}));
    QCOMPARE(f.entry().MaskEdit1->text(), QStringLiteral("00:00:10:00"));
    QCOMPARE(f.entry().MaskEdit2->text(), QStringLiteral("00:00:05:00"));
    QCOMPARE(f.entry().MaskEdit3->text(), QStringLiteral("00:00:15:00"));
    QCOMPARE(w.StatusPanel0->text(), QStringLiteral("Total Calculations: 1"));
    QCOMPARE(w.StatusPanel1->text(), QStringLiteral("50.00%"));
    // After a calculation, focus goes back to the first field for the next entry.
    QCOMPARE(QApplication::focusWidget(), f.entry().MaskEdit1);
    QVERIFY(w.workChanged());

    // All of these, and the Edit button, start disabled and turn on only once a calculation
    // exists.
    for (QAction *command : {w.Save1, w.Export1, w.Print1, w.PrintPreview1, w.New1, w.Sort1, w.Find1})
        QVERIFY2(command->isEnabled(), qPrintable(command->objectName()));
    QVERIFY(w.EditBtn->isEnabled());
    QVERIFY(w.toolButton(w.Save1)->isEnabled());
}

void TestMainWindow::logsScrollToTheirLastFiveRows()
{
    WindowFixture f;
    QVERIFY(f.start());
    for (int i = 1; i <= 5; ++i)
        f.calculate(QStringLiteral("00:00:0%1:00").arg(i), 0, kZero);
    for (int mode = 0; mode < kModeCount; ++mode)
        QCOMPARE(f.window->StringGrid(mode)->topRow(), 0);
    f.calculate(QStringLiteral("00:00:06:00"), 0, kZero);
    for (int mode = 0; mode < kModeCount; ++mode) {
        QCOMPARE(f.window->log(mode)->count(), 6);
        // A sixth row scrolls every log down by one, so rows 1 to 5 stay in view.
        QCOMPARE(f.window->StringGrid(mode)->topRow(), 1);
    }
    f.calculate(QStringLiteral("00:00:07:00"), 0, kZero);
    QCOMPARE(f.window->StringGrid(5)->topRow(), 2);
    // A log on another tab shows its last rows as soon as its tab is chosen.
    f.window->Panel3->PageControl1->setCurrentIndex(3);
    // The tab's log already stands at 2 when its tab is chosen, as does the log of tab 0.
    QCOMPARE(f.window->StringGrid(3)->verticalScrollBar()->value(), 2);
    QCOMPARE(f.window->StringGrid(0)->verticalScrollBar()->value(), 2);
}

void TestMainWindow::rangeFailure_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("firstField");

    // Each error names the field by its label: Out for the first field, In for the second. PAL
    // allows frames 0 to 24, non-drop 0 to 29, film 0 to 23 and the user rate of 15 allows 0 to
    // 14. Hours stop at 23.
    QTest::newRow("PAL first field") << 2 << "00:00:00:25" << kZero
                                     << "Out - 00:00:00:25 is not valid timecode!" << true;
    QTest::newRow("non-drop second field") << 0 << kZero << "00:00:00:30"
                                           << "In - 00:00:00:30 is not valid timecode!" << false;
    // Both fields are out of range here (61 seconds; 24 frames on film), and only the first field
    // is reported.
    QTest::newRow("first field named before the second")
        << 3 << "00:00:61:00"
        << "00:00:00:24"
        << "Out - 00:00:61:00 is not valid timecode!" << true;
    QTest::newRow("film frames") << 3 << kZero << "00:00:00:24"
                                 << "In - 00:00:00:24 is not valid timecode!" << false;
    QTest::newRow("user rate 15") << 4 << "00:00:00:15" << kZero << "Out - 00:00:00:15 is not valid timecode!"
                                  << true;
    QTest::newRow("hours") << 1 << "24;00;00;00" << kZero << "Out - 24;00;00;00 is not valid timecode!"
                           << true;
}

void TestMainWindow::rangeFailure()
{
    QFETCH(int, tab);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, message);
    QFETCH(bool, firstField);

    WindowFixture f;
    QVERIFY(f.start());
    f.window->Panel3->PageControl1->setCurrentIndex(tab);
    // The error answer has to be armed before the calculation raises the box.
    f.dialogs.expectError();
    f.calculate(first, 0, second);

    QCOMPARE(f.dialogs.errors, QStringList{message});
    QCOMPARE(f.window->calcCount(), 0);
    for (int mode = 0; mode < kModeCount; ++mode)
        QCOMPARE(f.window->log(mode)->count(), 0);
    // The cast gives both arms of the conditional one pointer type.
    QLineEdit *offending = firstField ? static_cast<QLineEdit *>(f.entry().MaskEdit1) : f.entry().MaskEdit2;
    QCOMPARE(QApplication::focusWidget(), offending);
    // The offending field gets focus with its whole text selected, ready to be typed over.
    QCOMPARE(offending->selectedText(), offending->text());
    QCOMPARE(f.entry().MaskEdit1->text(), first);
    QCOMPARE(f.window->StatusPanel0->text(), QStringLiteral("Total Calculations: 0"));
    QVERIFY(!f.window->Save1->isEnabled());
    // A failed first calculation logs nothing and leaves the work unchanged, so Save stays off.
    QVERIFY(!f.window->workChanged());
}

void TestMainWindow::rangeFailureAfterACalculationKeepsTheLog()
{
    WindowFixture f;
    QVERIFY(f.start());
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    f.window->Panel3->PageControl1->setCurrentIndex(2);
    f.dialogs.expectError();
    f.calculate(QStringLiteral("00:00:00:25"), 0, kZero);
    // The failed second calculation leaves the earlier row, the count and the percentage as they
    // were.
    QCOMPARE(f.window->calcCount(), 1);
    QCOMPARE(f.window->log(2)->count(), 1);
    QCOMPARE(f.window->StatusPanel0->text(), QStringLiteral("Total Calculations: 1"));
    QCOMPARE(f.window->StatusPanel1->text(), QStringLiteral("50.00%"));
}

void TestMainWindow::conversionFailure_data()
{
    QTest::addColumn<bool>("frameMode");
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("text");

    // Index 0 is '+' with Frame Mode's first field. Index 4 is '%' with the percentage field
    // MaskEdit4.
    QTest::newRow("frame number that is not a number") << true << 0 << "12a";
    QTest::newRow("percentage that is not a number") << false << 4 << "1.2.3";
}

void TestMainWindow::conversionFailure()
{
    QFETCH(bool, frameMode);
    QFETCH(int, op);
    QFETCH(QString, text);

    WindowFixture f;
    QVERIFY(f.start());
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    if (frameMode)
        f.window->FrameMode1->trigger();
    QLineEdit *field = frameMode ? f.entry().FrameIn : f.entry().MaskEdit4;
    f.entry().OperandCombo->setCurrentIndex(op);
    field->setText(text);
    f.dialogs.expectError();
    // Called directly, so the error comes from the conversion and not from any key handling.
    f.window->CalculateBtnClick();

    QCOMPARE(f.dialogs.errors.size(), 1);
    // The message has to quote the text that failed to convert.
    QVERIFY2(f.dialogs.errors.first().contains(text), qPrintable(f.dialogs.errors.first()));
    QCOMPARE(f.window->calcCount(), 1);
    for (int mode = 0; mode < kModeCount; ++mode)
        QCOMPARE(f.window->log(mode)->count(), 1);
    // The earlier calculation stays in all six logs, and the field keeps focus and its text for
    // correction.
    QCOMPARE(QApplication::focusWidget(), field);
    QCOMPARE(field->text(), text);
}

void TestMainWindow::rangeCheckingOffLetsAnyTimecodeThrough()
{
    WindowFixture f;
    QVERIFY(f.start());
    QVERIFY(f.window->ValidityCheck->isChecked());
    // Triggering the switch stores it at once, before anything else happens.
    f.window->ValidityCheck->trigger();
    QCOMPARE(WindowFixture::stored(QStringLiteral("StartWith/Validity")), QStringLiteral("0"));
    QVERIFY(!f.window->preferences().settings().validity);
    f.window->Panel3->PageControl1->setCurrentIndex(2);
    f.calculate(QStringLiteral("00:00:00:25"), 0, kZero);
    QCOMPARE(f.window->calcCount(), 1);
    // With no check, 25 frames on PAL carries into the seconds: 00:00:00:25 plus zero gives
    // 00:00:01:00.
    QCOMPARE(f.window->log(2)->cell(0, 4), QStringLiteral("00:00:01:00"));
}

void TestMainWindow::frameModeCalculation()
{
    WindowFixture f;
    QVERIFY(f.start());
    f.window->FrameMode1->trigger();
    f.entry().FrameIn->setText(QStringLiteral("45"));
    f.entry().OperandCombo->setCurrentIndex(0);
    f.entry().FrameOut->setText(QStringLiteral("10"));
    f.window->CalculateBtnClick();

    // 45 + 10 = 55 frames. At 30 fps that is 1 s 15 f + 10 f = 1 s 25 f.
    QCOMPARE(rowOf(f.window->log(0), 0),
             cells({"00:00:01:15", "+", "00:00:00:10", "=", "00:00:01:25", "", ""}));
    // The PAL log reads the same 45 frames at 25 fps as 1 s 20 f.
    QCOMPARE(f.window->log(2)->cell(0, 0), QStringLiteral("00:00:01:20"));
    QCOMPARE(f.window->log(2)->cell(0, 2), QStringLiteral("00:00:00:10"));
    QCOMPARE(rowOf(f.window->log(5), 0), cells({"45", "+", "10", "=", "55", "", ""}));
    QCOMPARE(f.entry().FrameDur->text(), QStringLiteral("55"));
    QCOMPARE(QApplication::focusWidget(), f.entry().FrameIn);

    // No range check in Frame Mode, whatever the numbers.
    f.window->Panel3->PageControl1->setCurrentIndex(2);
    // 29 frames would be out of range on PAL with timecode entry, yet the calculation still
    // counts.
    f.entry().FrameIn->setText(QStringLiteral("29"));
    f.window->CalculateBtnClick();
    QCOMPARE(f.window->calcCount(), 2);
}

void TestMainWindow::frameModeToggle()
{
    WindowFixture f;
    QVERIFY(f.start());
    QVERIFY(!f.window->FrameMode1->isChecked());
    QVERIFY(!f.entry().FrameIn->isVisible());
    f.window->FrameMode1->trigger();
    QVERIFY(f.entry().FrameIn->isVisible());
    QVERIFY(f.entry().FrameOut->isVisible());
    QVERIFY(f.entry().FrameDur->isVisible());
    // Turning Frame Mode on moves focus to the first frame field and stores the switch as "1".
    // Turning it off gives focus back to the first timecode field.
    QCOMPARE(QApplication::focusWidget(), f.entry().FrameIn);
    QCOMPARE(WindowFixture::stored(QStringLiteral("StartWith/FrameMode")), QStringLiteral("1"));
    QVERIFY(f.window->preferences().settings().frameMode);

    f.window->FrameMode1->trigger();
    QVERIFY(!f.entry().FrameIn->isVisible());
    QCOMPARE(QApplication::focusWidget(), f.entry().MaskEdit1);
    QCOMPARE(WindowFixture::stored(QStringLiteral("StartWith/FrameMode")), QStringLiteral("0"));
}

void TestMainWindow::tabChangeBeforeCalculations()
{
    WindowFixture f;
    QVERIFY(f.start());
    // With no calculation, a tab change keeps the typed value and only swaps the separator to suit
    // the new tab.
    f.entry().MaskEdit1->setText(QStringLiteral("01:02:03:04"));
    f.window->Panel3->PageControl1->setCurrentIndex(1);
    QCOMPARE(f.entry().fieldSeparator(), ';');
    QCOMPARE(f.window->calcState().FieldSeparator, ';');
    QCOMPARE(f.entry().MaskEdit1->text(), QStringLiteral("01;02;03;04"));
    QCOMPARE(QApplication::focusWidget(), f.entry().MaskEdit1);
    f.window->Panel3->PageControl1->setCurrentIndex(2);
    QCOMPARE(f.entry().MaskEdit1->text(), QStringLiteral("01:02:03:04"));
    QCOMPARE(f.window->calcState().FieldSeparator, ':');
}

void TestMainWindow::tabChangeAfterCalculations_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("result");

    QTest::newRow("NonDrop") << 0 << "00:01:00:00"
                             << "00:00:05:00"
                             << "00:01:05:00";
    // 00:01:00:00 is 1800 frames at 30 fps. Drop-frame numbering skips frame numbers 00 and 01 at
    // the start of that minute, so the same count reads 00;01;00;02.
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
    // Two calculations, so the logs' last row is the 00:01:00:00 + 00:00:05:00 one, not the first.
    f.calculate(QStringLiteral("00:00:10:00"), 1, QStringLiteral("00:00:05:00"));
    f.calculate(QStringLiteral("00:01:00:00"), 0, QStringLiteral("00:00:05:00"));
    f.entry().OperandCombo->setCurrentIndex(3);
    // Going away to tab 3, or to 4 when the target is 3, makes the final change a real one. Index
    // 3 is chosen on both sides of the move to check that the operator comes back from the log.
    f.window->Panel3->PageControl1->setCurrentIndex(tab == 3 ? 4 : 3);
    f.entry().OperandCombo->setCurrentIndex(3);
    f.window->Panel3->PageControl1->setCurrentIndex(tab);
    // On return the fields show the tab log's last calculation, including its '+', and focus is
    // back on the first field.
    QCOMPARE(f.entry().MaskEdit1->text(), first);
    QCOMPARE(f.entry().MaskEdit2->text(), second);
    QCOMPARE(f.entry().MaskEdit3->text(), result);
    QCOMPARE(f.entry().OperandCombo->currentText(), QStringLiteral("+"));
    QCOMPARE(QApplication::focusWidget(), f.entry().MaskEdit1);
}

void TestMainWindow::tabChangeAfterAPercentage()
{
    WindowFixture f;
    QVERIFY(f.start());
    // Index 4 is '%': 50 percent of 00:00:10:00 gives 00:00:05:00. The log holds the percentage
    // itself in column 0.
    f.entry().OperandCombo->setCurrentIndex(4);
    f.entry().MaskEdit4->setText(QStringLiteral("50"));
    f.entry().MaskEdit2->setText(QStringLiteral("00:00:10:00"));
    f.window->CalculateBtnClick();
    QCOMPARE(f.window->log(0)->cell(0, 0), QStringLiteral("50"));
    QCOMPARE(f.window->log(0)->cell(0, 4), QStringLiteral("00:00:05:00"));
    // After a percentage calculation the percentage panel is left empty.
    QVERIFY(f.window->StatusPanel1->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), f.entry().MaskEdit4);

    // The typed 7 is not kept: after the tab change the field shows 50 again from the log, with
    // '%' still chosen.
    f.entry().MaskEdit4->setText(QStringLiteral("7"));
    f.window->Panel3->PageControl1->setCurrentIndex(2);
    QVERIFY(f.entry().MaskEdit4->isVisible());
    QCOMPARE(f.entry().MaskEdit4->text(), QStringLiteral("50"));
    QCOMPARE(f.entry().OperandCombo->currentText(), QStringLiteral("%"));
}

void TestMainWindow::newAnswered_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

void TestMainWindow::newAnswered()
{
    QFETCH(bool, yes);
    WindowFixture f;
    QVERIFY(f.start());
    TCalcMainForm &w = *f.window;
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    // Edit mode and a changed operator are set first so the test can see that New undoes both.
    w.EditBtn->click();
    QVERIFY(w.Panel3->editMode());
    f.entry().OperandCombo->setCurrentIndex(1);

    // The answer has to be armed before New asks its question.
    f.dialogs.expectQuestion(yes ? Dialogs::Answer::Yes : Dialogs::Answer::No);
    w.New1->trigger();
    QCOMPARE(f.dialogs.questions, QStringList{QStringLiteral("Clear all calculations?")});

    // Either answer clears the entry fields and leaves description editing.
    QCOMPARE(f.entry().MaskEdit1->text(), kZero);
    QCOMPARE(f.entry().MaskEdit2->text(), kZero);
    QCOMPARE(f.entry().MaskEdit3->text(), kZero);
    QCOMPARE(f.entry().OperandCombo->currentIndex(), 0);
    QVERIFY(!w.Panel3->editMode());
    QVERIFY(!w.EditBtn->isChecked());
    QCOMPARE(QApplication::focusWidget(), f.entry().MaskEdit1);

    // Yes empties every log, though each still shows its one blank row. No keeps the calculation.
    QCOMPARE(w.calcCount(), yes ? 0 : 1);
    for (int mode = 0; mode < kModeCount; ++mode) {
        QCOMPARE(w.log(mode)->count(), yes ? 0 : 1);
        QCOMPARE(w.log(mode)->rowCount(), 1);
    }
    // After Yes nothing is left to save, export, print, sort or find, so those commands turn off.
    // Open stays available either way.
    QCOMPARE(w.workChanged(), !yes);
    for (QAction *command : {w.Save1, w.Export1, w.Print1, w.PrintPreview1, w.New1, w.Sort1, w.Find1})
        QCOMPARE(command->isEnabled(), !yes);
    QCOMPARE(w.EditBtn->isEnabled(), !yes);
    QVERIFY(w.Open1->isEnabled());

    if (yes) {
        // Closing after New answered Yes asks nothing.
        QVERIFY(w.close());
    }
}

void TestMainWindow::closeQuestion_data()
{
    QTest::addColumn<bool>("calculate");
    QTest::addColumn<int>("answer");
    // Yes shows the save dialog: "" cancels it, "doc.cvf" saves into a temporary folder.
    QTest::addColumn<QString>("saveAs");
    // Whether the window ends up closed.
    QTest::addColumn<bool>("closes");

    // -1 means no question is expected at all, because without a calculation there is nothing to
    // save.
    QTest::newRow("no calculation: no question") << false << -1 << QString() << true;
    QTest::newRow("No closes") << true << int(Dialogs::Answer::No) << QString() << true;
    QTest::newRow("Cancel keeps the window") << true << int(Dialogs::Answer::Cancel) << QString() << false;
    QTest::newRow("Yes with a save closes")
        << true << int(Dialogs::Answer::Yes) << QStringLiteral("doc.cvf") << true;
    // Unsaved work is never lost: a cancelled save keeps the window.
    QTest::newRow("Yes with a cancelled save keeps the window")
        << true << int(Dialogs::Answer::Yes) << QString() << false;
}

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
    // An empty path answers the save dialog with a cancel; otherwise the file goes into the
    // fixture's store folder.
    const QString saved = saveAs.isEmpty() ? QString() : f.storeDir.filePath(saveAs);
    if (answer >= 0)
        f.dialogs.expectQuestion(static_cast<Dialogs::Answer>(answer));
    if (answer == int(Dialogs::Answer::Yes))
        f.dialogs.expectSaveFile(saved);
    // A new position and a column 0 width of 95 give the stored layout values something to check
    // against.
    f.window->move(260, 140);
    f.window->GridSize(0, 95);

    QCOMPARE(f.window->close(), closes);
    // Every armed answer must have been used, so an expected question that never came fails here.
    QVERIFY(f.dialogs.allAnswered());
    QCOMPARE(f.dialogs.questions,
             answer >= 0 ? QStringList{QStringLiteral("Save Current Work?")} : QStringList());
    QCOMPARE(f.window->isVisible(), !closes);
    // QFile::exists of an empty path is false, which matches the cases where nothing is saved.
    QCOMPARE(QFile::exists(saved), !saved.isEmpty());
    if (closes) {
        // The layout is saved at exit: position and column widths.
        const int extra = f.window->preferences().layout().extraEven;
        // The store keeps the base width: 95 minus column 0's even-column extra.
        QCOMPARE(WindowFixture::stored(QStringLiteral("Grid/1A")), QString::number(95 - extra));
        QCOMPARE(WindowFixture::stored(QStringLiteral("Postion/MainLeft")),
                 QString::number(f.window->pos().x()));
        QCOMPARE(WindowFixture::stored(QStringLiteral("Postion/MainTop")),
                 QString::number(f.window->pos().y()));
    } else {
        // While the window stays open, no layout is stored and the work still counts as changed.
        QCOMPARE(WindowFixture::stored(QStringLiteral("Grid/1A")), QString());
        QVERIFY(f.window->workChanged());
    }
}

void TestMainWindow::freshStoreGivesEveryDefault()
{
    // The fixture starts from an empty store, so every value below is a default.
    WindowFixture f;
    QVERIFY(f.start());
    TCalcMainForm &w = *f.window;
    QCOMPARE(w.activeTab(), 0);
    const QStringList captions{QStringLiteral("NonDrop"), QStringLiteral("DropFrm"),
                               QStringLiteral("PAL"),     QStringLiteral("Film/24P"),
                               QStringLiteral("User-15"), QStringLiteral("Frames-30")};
    for (int tab = 0; tab < kModeCount; ++tab)
        QCOMPARE(w.Panel3->tabCaption(tab), captions.at(tab));
    QCOMPARE(w.Panel3->PageControl1->tabPosition(), QTabWidget::North);
    QVERIFY(w.ValidityCheck->isChecked());
    QVERIFY(w.Percentages1->isChecked());
    QVERIFY(w.Balloon1->isChecked());
    QVERIFY(!w.Descriptions1->isChecked());
    QVERIFY(!w.FrameMode1->isChecked());
    QCOMPARE(QApplication::focusWidget(), f.entry().MaskEdit1);
    QCOMPARE(w.calcState().UserFps, 15);
    QCOMPARE(w.calcState().FramesFps, 30.0);

    QCOMPARE(f.entry().Label1->text(), QStringLiteral("Out"));
    QCOMPARE(f.entry().Label2->text(), QStringLiteral("In"));
    QCOMPARE(f.entry().Label4->text(), QStringLiteral("Duration"));
    // The captions are the short forms of the three value labels.
    QCOMPARE(w.FieldCaptions(),
             (std::array<QString, 3>{QStringLiteral("Out"), QStringLiteral("In"), QStringLiteral("Dur")}));
    for (int mode = 0; mode < kModeCount; ++mode) {
        const LogHeader *header = w.HeaderControl(mode);
        // Seven columns plus an eighth "-" section. Clicking that section shows and hides
        // descriptions (see lastHeaderSectionTogglesDescriptions).
        QCOMPARE(header->count(), 8);
        QCOMPARE(header->sectionText(0), QStringLiteral("Out"));
        QCOMPARE(header->sectionText(2), QStringLiteral("In"));
        QCOMPARE(header->sectionText(4), QStringLiteral("Duration"));
        QCOMPARE(header->sectionText(6), QStringLiteral("Descriptions"));
        QCOMPARE(header->sectionText(7), QStringLiteral("-"));
        QCOMPARE(header->height(), 17);
        QCOMPARE(header->toolTip(), QStringLiteral("Drag bars"));
        // Descriptions start off, so column 6 is hidden in every log.
        QVERIFY(w.StringGrid(mode)->isColumnHidden(6));
        QCOMPARE(w.StringGrid(mode)->font().bold(), true);
        QCOMPARE(w.StringGrid(mode)->font().pointSize(), 11);
        QCOMPARE(w.StringGrid(mode)->palette().color(QPalette::Text), QColor(0, 0, 128));
        QCOMPARE(w.log(mode)->rowCount(), 1);
    }

    const LayoutState &layout = w.preferences().layout();
    // Each column's width is its default base width plus the extra for even or odd columns.
    for (int column = 0; column < 7; ++column) {
        const int extra = column % 2 == 0 ? layout.extraEven : layout.extraOdd;
        QCOMPARE(w.Panel3->columnWidth(column),
                 kDefaultColumnBaseWidth[static_cast<std::size_t>(column)] + extra);
    }
    // The start width depends on the display's dpi class.
    QCOMPARE(w.width(), layout.highDpi ? 416 : 339);
    QVERIFY(w.StatusPanel0->width() >= 225);
    QVERIFY(w.StatusPanel1->width() >= 50);
    QCOMPARE(w.StatusPanel1->alignment() & Qt::AlignRight, Qt::AlignRight);
    QVERIFY(!w.ProgressBar1->isVisible());
    QVERIFY(!w.ClipStore->isVisible());
    QCOMPARE(w.ClipStore->maxLength(), 11);
    QVERIFY(w.TrashClose->isVisible());
    QVERIFY(!w.TrashOpen->isVisible());
    QCOMPARE(w.versionText(), QStringLiteral("Version 1.65"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Corvane"));
}

void TestMainWindow::storedStartTabAndLabels()
{
    // Each stored key is checked by its effect: start on tab 1, label set 2, tabs at the bottom, a
    // Frames rate of 29.97, descriptions shown and balloon help off.
    WindowFixture f({{QStringLiteral("StartWith/StartCombo"), QStringLiteral("1")},
                     {QStringLiteral("StartWith/LabelCombo"), QStringLiteral("2")},
                     {QStringLiteral("StartWith/TabCombo"), QStringLiteral("1")},
                     {QStringLiteral("StartWith/Frames"), QStringLiteral("29.97")},
                     {QStringLiteral("StartWith/Descriptions"), QStringLiteral("1")},
                     {QStringLiteral("StartWith/Balloon"), QStringLiteral("0")}});
    QVERIFY(f.start());
    TCalcMainForm &w = *f.window;
    QVERIFY(!w.Balloon1->isChecked());
    QVERIFY(!w.hintShown(w.toolButton(w.New1)));
    QCOMPARE(w.activeTab(), 1);
    QCOMPARE(f.entry().fieldSeparator(), ';');
    QCOMPARE(f.entry().MaskEdit1->text(), QStringLiteral("00;00;00;00"));
    // A fractional rate shortens the tab caption's prefix: Frm-29.97, where the default is
    // Frames-30.
    QCOMPARE(w.Panel3->tabCaption(5), QStringLiteral("Frm-29.97"));
    QCOMPARE(w.calcState().FramesFps, 29.97);
    QCOMPARE(w.Panel3->PageControl1->tabPosition(), QTabWidget::South);
    QCOMPARE(f.entry().Label1->text(), QStringLiteral("TC1"));
    QCOMPARE(f.entry().Label4->text(), QStringLiteral("Total"));
    QCOMPARE(w.HeaderControl(3)->sectionText(4), QStringLiteral("Total"));
    QCOMPARE(w.FieldCaptions()[2], QStringLiteral("Tot"));
    QCOMPARE(w.labelSet(), 2);
    QVERIFY(w.Descriptions1->isChecked());
    QVERIFY(!w.StringGrid(0)->isColumnHidden(6));
    // Shown descriptions widen the window to the same width as turning them on by hand does.
    QCOMPARE(w.width(), w.preferences().layout().highDpi ? 559 : 460);
}

void TestMainWindow::unreadableRatesDoNotStopTheStart()
{
    // A hand-edited store: neither rate converts. The start-up runs once, without error boxes.
    WindowFixture f({{QStringLiteral("StartWith/Frames"), QStringLiteral("1.2.3")},
                     {QStringLiteral("StartWith/UserFrames"), QStringLiteral("x")}});
    // Only bounds are asserted, since the fallback rates themselves are not pinned here.
    QVERIFY(f.start());
    QVERIFY(f.dialogs.errors.isEmpty());
    QVERIFY(f.window->calcState().UserFps >= 1);
    QVERIFY(f.window->calcState().FramesFps > 0);
    // The fallback rates must still be good enough to calculate with.
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    QCOMPARE(f.window->calcCount(), 1);
}

void TestMainWindow::percentagesToggle()
{
    WindowFixture f;
    QVERIFY(f.start());
    f.window->Percentages1->trigger();
    // With percentages off, the panel is empty now and stays empty through a calculation.
    QVERIFY(f.window->StatusPanel1->text().isEmpty());
    QCOMPARE(WindowFixture::stored(QStringLiteral("StartWith/Percentages")), QStringLiteral("0"));
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    QVERIFY(f.window->StatusPanel1->text().isEmpty());
    f.window->Percentages1->trigger();
    // Turning percentages back on shows 0.0%, not the 50.00% this calculation gives with
    // percentages on from the start.
    QCOMPARE(f.window->StatusPanel1->text(), QStringLiteral("0.0%"));
    QCOMPARE(WindowFixture::stored(QStringLiteral("StartWith/Percentages")), QStringLiteral("1"));
    QVERIFY(f.window->preferences().settings().percentages);
}

void TestMainWindow::balloonHelpToggle()
{
    WindowFixture f;
    QVERIFY(f.start());
    TCalcMainForm &w = *f.window;
    QWidget *newButton = w.toolButton(w.New1);
    QWidget *f1Button = w.toolButton(w.FKeys[0]);
    QVERIFY(w.hintShown(newButton));
    w.Balloon1->trigger();
    QCOMPARE(WindowFixture::stored(QStringLiteral("StartWith/Balloon")), QStringLiteral("0"));
    // Balloon help off hides the toolbar and header hints. The F-key buttons, ProgF and the trash
    // keep theirs, and the F1 hint shows its stored timecode.
    QVERIFY(!w.hintShown(newButton));
    QVERIFY(!w.hintShown(w.HeaderControl(0)));
    QVERIFY(w.hintShown(f1Button));
    QVERIFY(w.hintShown(w.toolButton(w.ProgF)));
    QVERIFY(w.hintShown(w.TrashClose));
    QCOMPARE(f1Button->toolTip(), QStringLiteral("00:00:00:00"));
    QCOMPARE(newButton->toolTip(), QStringLiteral("New"));

    // The switch is applied at each activation from the tick.
    w.FormActivate();
    QVERIFY(!w.hintShown(newButton));
    w.Balloon1->trigger();
    QVERIFY(w.hintShown(newButton));
}

void TestMainWindow::lastHeaderSectionTogglesDescriptions()
{
    WindowFixture f;
    QVERIFY(f.start());
    TCalcMainForm &w = *f.window;
    const int width = w.width();
    // Section 7 of any log's header toggles descriptions for all six logs, stores the switch and
    // widens the window.
    Q_EMIT w.HeaderControl(3)->sectionClicked(7);
    QVERIFY(w.Descriptions1->isChecked());
    QCOMPARE(WindowFixture::stored(QStringLiteral("StartWith/Descriptions")), QStringLiteral("1"));
    for (int mode = 0; mode < kModeCount; ++mode)
        QVERIFY(!w.StringGrid(mode)->isColumnHidden(6));
    QVERIFY(w.width() > width);
    // Other sections sort only when sorting is armed: nothing happens.
    Q_EMIT w.HeaderControl(3)->sectionClicked(2);
    QVERIFY(w.Descriptions1->isChecked());
    // Toggling from a different log's header switches back and restores the exact earlier width.
    Q_EMIT w.HeaderControl(0)->sectionClicked(7);
    QVERIFY(!w.Descriptions1->isChecked());
    QCOMPARE(w.width(), width);
}

void TestMainWindow::columnLayoutWidths()
{
    WindowFixture f;
    QVERIFY(f.start());
    TCalcMainForm &w = *f.window;
    TPreferences &preferences = w.preferences();
    // The pinned widths below hold only under 100 dpi.
    if (preferences.layout().highDpi)
        QSKIP("the window widths of this test are those of a display under 100 dpi");

    QCOMPARE(w.width(), 339);
    w.Descriptions1->trigger();
    QCOMPARE(w.width(), 460);
    // The nested widths shrink step by step from the window to the grid.
    QCOMPARE(w.Panel3->width(), 453);
    QCOMPARE(w.Panel2->width(), 454);
    QCOMPARE(w.Panel3->PageControl1->width(), 438);
    QCOMPARE(w.HeaderControl(5)->width(), 430);
    QCOMPARE(w.StringGrid(5)->width(), 429);
    for (int mode = 0; mode < kModeCount; ++mode) {
        QCOMPARE(w.HeaderControl(mode)->sectionSize(0), 89);
        QCOMPARE(w.HeaderControl(mode)->sectionSize(6), 102);
        QCOMPARE(w.HeaderControl(mode)->sectionSize(7), 19);
        // The header section is 2 wider than the description column's content width of 100. The
        // grid column adds kGridLineRoom to that width.
        QCOMPARE(w.StringGrid(mode)->columnWidth(6), 100 + kGridLineRoom);
    }

    // After Defaults the wider default width is used once.
    preferences.layout().widthResetPending = true;
    // With a reset pending, Apply uses the wider default width of 456 once and clears the flag.
    // The next Apply goes back to 460.
    preferences.ApplyBtnClick();
    QCOMPARE(w.width(), 456);
    QVERIFY(!preferences.layout().widthResetPending);
    preferences.ApplyBtnClick();
    QCOMPARE(w.width(), 460);

    w.Descriptions1->trigger();
    // Turning descriptions off restores the narrow start width.
    QCOMPARE(w.width(), 339);
}

void TestMainWindow::preferencesCommand()
{
    WindowFixture f;
    QVERIFY(f.start());
    TCalcMainForm &w = *f.window;
    w.move(230, 120);
    // A column 4 width of 90 and a new position are set so the layout saved before the dialog
    // opens can be checked.
    w.GridSize(4, 90);
    // Changed in the store behind the dialog's back: the dialog loads it when it opens.
    WindowFixture::openStore()->setValue(QStringLiteral("StartWith/UserFrames"), QStringLiteral("25"));
    WindowFixture::openStore()->setValue(QStringLiteral("StartWith/Frames"), QStringLiteral("23.98"));

    bool shown = false;
    // The timer fires only once the dialog's event loop runs. The lambda sees the dialog shown,
    // then cancels it so trigger() returns.
    QTimer::singleShot(0, &w, [&] {
        shown = w.preferences().isVisible();
        w.preferences().CancelBtnClick();
    });
    w.Preferences1->trigger();
    QVERIFY(shown);
    QVERIFY(!w.preferences().isVisible());

    // The layout was saved before the dialog opened.
    QCOMPARE(WindowFixture::stored(QStringLiteral("Grid/1E")),
             QString::number(90 - w.preferences().layout().extraEven));
    // Grid/1E is column 4's base width, 90 less the even-column extra.
    QCOMPARE(WindowFixture::stored(QStringLiteral("Postion/MainLeft")), QString::number(w.pos().x()));
    // The rates and captions follow the dialog.
    QCOMPARE(w.calcState().UserFps, 25);
    // Even after Cancel, the rates are the ones the dialog loaded from the store when it opened.
    QCOMPARE(w.calcState().FramesFps, 23.98);
    QCOMPARE(w.Panel3->tabCaption(4), QStringLiteral("User-25"));
    QCOMPARE(w.Panel3->tabCaption(5), QStringLiteral("Frm-23.98"));
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    // With a user rate of 25, 10 s + 5 s still gives 00:00:15:00.
    QCOMPARE(w.log(4)->cell(0, 4), QStringLiteral("00:00:15:00"));
    QCOMPARE(w.log(5)->cell(0, 0), QStringLiteral("240"));
}

void TestMainWindow::dividerDragResizesEveryLog()
{
    WindowFixture f;
    QVERIFY(f.start());
    TCalcMainForm &w = *f.window;
    const LayoutState &layout = w.preferences().layout();
    LogHeader *header = w.HeaderControl(0);
    QWidget *surface = header->viewport();
    // The divider is the last pixel of section 2.
    const int divider = header->sectionViewportPosition(2) + header->sectionSize(2) - 1;
    const int start = header->sectionSize(2);
    const int column = w.Panel3->columnWidth(2);
    // A header section is 2 wider than the layout's column width.
    QCOMPARE(start, column + 2);

    QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(divider, 8));
    // Moving the press point by 120 - start takes section 2 from its start size to exactly 120.
    QTest::mouseMove(surface, QPoint(divider + 120 - start, 8));
    for (int mode = 0; mode < kModeCount; ++mode) {
        QCOMPARE(w.HeaderControl(mode)->sectionSize(2), 120);
        // The 120 section leaves 118 for the grid column, plus kGridLineRoom.
        QCOMPARE(w.StringGrid(mode)->columnWidth(2), 118 + kGridLineRoom);
    }
    // The window follows while the divider moves; nothing is stored before the release.
    const int logWidth = NeededWidth(w.Panel3->columnWidths(), false);
    // The window is the needed log width plus 32, and the header is one narrower than the grid.
    QCOMPARE(w.width(), logWidth + 32);
    QCOMPARE(w.StringGrid(3)->width(), logWidth);
    QCOMPARE(w.HeaderControl(3)->width(), logWidth - 1);
    QCOMPARE(WindowFixture::stored(QStringLiteral("Grid/1C")), QString());

    QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(divider + 120 - start, 8));
    // Only the release stores the width, as the base 118 minus the even-column extra.
    QCOMPARE(WindowFixture::stored(QStringLiteral("Grid/1C")), QString::number(118 - layout.extraEven));
    QCOMPARE(w.preferences().settings().columnBaseWidth[2], 118 - layout.extraEven);

    // A section is held within its limits while dragged.
    const int divider0 = header->sectionViewportPosition(0) + header->sectionSize(0) - 1;
    // Dragging section 0 almost to the left edge is stopped at the 20-pixel minimum, and every log
    // follows.
    QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(divider0, 8));
    QTest::mouseMove(surface, QPoint(2, 8));
    QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(2, 8));
    QCOMPARE(header->sectionSize(0), 20);
    QCOMPARE(w.StringGrid(4)->columnWidth(0), 16 + kGridLineRoom);
}

void TestMainWindow::editModeEntersAndLeaves()
{
    WindowFixture f;
    QVERIFY(f.start());
    TCalcMainForm &w = *f.window;
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    QVERIFY(!w.Descriptions1->isChecked());
    // Before edit mode, no log accepts edits.
    QVERIFY(!w.log(0)->isEditable());

    QTest::mouseClick(w.EditBtn, Qt::LeftButton);
    QVERIFY(w.EditBtn->isChecked());
    QVERIFY(w.Panel3->editMode());
    // Editing descriptions shows them.
    QVERIFY(w.Descriptions1->isChecked());
    // Entering edit mode turns descriptions on and stores that, and no log has a current cell.
    QCOMPARE(WindowFixture::stored(QStringLiteral("StartWith/Descriptions")), QStringLiteral("1"));
    for (int mode = 0; mode < kModeCount; ++mode) {
        QVERIFY(w.log(mode)->isEditable());
        QVERIFY(!w.StringGrid(mode)->currentIndex().isValid());
    }

    QTest::mouseClick(w.EditBtn, Qt::LeftButton);
    QVERIFY(!w.EditBtn->isChecked());
    QVERIFY(!w.Panel3->editMode());
    for (int mode = 0; mode < kModeCount; ++mode)
        QVERIFY(!w.log(mode)->isEditable());
    // Leaving edit mode keeps descriptions shown.
    QVERIFY(w.Descriptions1->isChecked());

    // Switching descriptions off leaves editing and releases the button.
    QTest::mouseClick(w.EditBtn, Qt::LeftButton);
    // Turning descriptions off while editing leaves edit mode and releases the button.
    QVERIFY(w.Panel3->editMode());
    w.Descriptions1->trigger();
    QVERIFY(!w.Panel3->editMode());
    QVERIFY(!w.EditBtn->isChecked());
}

void TestMainWindow::cellEditedInOneLogOnly()
{
    WindowFixture f;
    QVERIFY(f.start());
    TCalcMainForm &w = *f.window;
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    f.calculate(QStringLiteral("00:00:20:00"), 0, QStringLiteral("00:00:05:00"));

    // Not in drag mode.
    LogView *pal = w.StringGrid(2);
    // Row 1's description cell in the PAL log.
    const QModelIndex description = w.log(2)->index(1, 6);
    pal->setCurrentIndex(description);
    pal->edit(description);
    // Outside edit mode, edit() opens no editor.
    QVERIFY(pal->indexWidget(description) == nullptr);

    QTest::mouseClick(w.EditBtn, Qt::LeftButton);
    // The PAL tab is made current and its log given focus so edit() opens an editor there.
    w.Panel3->PageControl1->setCurrentIndex(2);
    pal->setFocus();
    pal->setCurrentIndex(description);
    pal->edit(description);
    auto *editor = qobject_cast<QLineEdit *>(pal->indexWidget(description));
    QVERIFY(editor);
    // A description editor holds at most 100 characters.
    QCOMPARE(editor->maxLength(), 100);
    QTest::keyClicks(editor, QStringLiteral("Scene 4"));
    // The editor hands its text over once the key has been handled.
    QTest::keyClick(editor, Qt::Key_Return);
    // Only the PAL log's description changes; the other five stay empty.
    QTRY_COMPARE(w.log(2)->cell(1, 6), QStringLiteral("Scene 4"));
    for (int mode : {0, 1, 3, 4, 5})
        QCOMPARE(w.log(mode)->cell(1, 6), QString());

    // A value cell takes no spaces and at most 20 characters.
    const QModelIndex result = w.log(2)->index(0, 4);
    pal->setCurrentIndex(result);
    pal->edit(result);
    editor = qobject_cast<QLineEdit *>(pal->indexWidget(result));
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("00:00:16:00 take two and more"));
    QTest::keyClick(editor, Qt::Key_Return);
    // Spaces are dropped and the text is cut to 20 characters: 11 from "00:00:16:00" and 9 from
    // "taketwoan".
    QTRY_COMPARE(w.log(2)->cell(0, 4), QStringLiteral("00:00:16:00taketwoan"));
    // The Nonrop log keeps the calculated result.
    QCOMPARE(w.log(0)->cell(0, 4), QStringLiteral("00:00:15:00"));

    // Leaving edit mode ends an open edit and keeps what was typed.
    pal->edit(description);
    editor = qobject_cast<QLineEdit *>(pal->indexWidget(description));
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Scene 5"));
    QTest::mouseClick(w.EditBtn, Qt::LeftButton);
    // Plain QCOMPARE: leaving edit mode commits the open editor at once, and the edit counts as
    // changed work.
    QCOMPARE(w.log(2)->cell(1, 6), QStringLiteral("Scene 5"));
    QVERIFY(w.workChanged());
}

void TestMainWindow::calculateButtonImages()
{
    WindowFixture f;
    QVERIFY(f.start());
    TCalcMainForm &w = *f.window;
    CalculateButton *button = w.CalculateBtn;
    // The button's size is fixed at 90 by 33.
    QCOMPARE(button->size(), QSize(90, 33));
    QCOMPARE(button->image(), CalculateButton::Image::Normal);
    hover(button, QPoint(40, 15));
    QCOMPARE(button->image(), CalculateButton::Image::Over);
    // Hovering the button leaves the status panel's text alone.
    QCOMPARE(w.StatusPanel0->text(), QStringLiteral("Total Calculations: 0"));
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(40, 15));
    QCOMPARE(button->image(), CalculateButton::Image::Down);
    // The first field is given a value while the button is held, before the release calculates.
    f.entry().MaskEdit1->setText(QStringLiteral("00:00:10:00"));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(40, 15));
    // Releasing over the button calculates once and returns to the hover image.
    QCOMPARE(button->image(), CalculateButton::Image::Over);
    QCOMPARE(w.calcCount(), 1);
    // A double click is a click and a double click: two calculations, as the program always did.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(40, 15));
    QTest::mouseDClick(button, Qt::LeftButton, {}, QPoint(40, 15));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(40, 15));
    // The click and the double click together raise the count from 1 to 3.
    QCOMPARE(w.calcCount(), 3);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    QCOMPARE(button->image(), CalculateButton::Image::Normal);
    // A control with a help text resets the image and shows its text.
    hover(button, QPoint(40, 15));
    hover(w.toolButton(w.Clear1), QPoint(5, 5));
    // Hovering a control with help text resets the button's image and shows that text in the
    // status panel.
    QCOMPARE(button->image(), CalculateButton::Image::Normal);
    QCOMPARE(w.StatusPanel0->text(), QStringLiteral("Clear edit boxes"));
}

void TestMainWindow::accessibleNames()
{
    WindowFixture f;
    QVERIFY(f.start());
    TCalcMainForm &w = *f.window;
    const QStringList captions{QStringLiteral("NonDrop"), QStringLiteral("DropFrm"),
                               QStringLiteral("PAL"),     QStringLiteral("Film/24P"),
                               QStringLiteral("User-15"), QStringLiteral("Frames-30")};
    // Each log's accessible name is its tab caption.
    for (int mode = 0; mode < kModeCount; ++mode)
        QCOMPARE(w.StringGrid(mode)->accessibleName(), captions.at(mode));
    QCOMPARE(w.toolButton(w.Save1)->accessibleName(), QStringLiteral("Save"));
    QCOMPARE(w.toolButton(w.MiniCalc1)->accessibleName(), QStringLiteral("Mini Calculator"));
    QCOMPARE(w.toolButton(w.FKeys[11])->accessibleName(), QStringLiteral("F12 memory"));
    QCOMPARE(w.CalculateBtn->accessibleName(), QStringLiteral("Calculate"));
    QCOMPARE(w.EditBtn->accessibleName(), QStringLiteral("Edit Descriptions"));

    // Every control a person can reach or read announces a name.
    const QList<QWidget *> controls = w.findChildren<QWidget *>();
    // Visible widgets other than menus are checked. A widget counts as reachable if it takes focus
    // or is a button, label or item view. Scroll bars and tab bars are left out.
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
        const bool emptyPanel = (control == w.StatusPanel0 || control == w.StatusPanel1) &&
                                !accessible->text(QAccessible::Description).isEmpty();
        // Every reachable control needs a non-empty name. The only exception is a status panel
        // that is empty but has a description.
        QVERIFY2(
            emptyPanel || !accessible->text(QAccessible::Name).isEmpty(),
            qPrintable(control->metaObject()->className() + QStringLiteral(" ") + control->objectName()));
    }

    // The log names follow the rate captions.
    w.Panel3->setTabCaption(4, QStringLiteral("User-30"));
    // A caption change renames the log at once.
    QCOMPARE(w.StringGrid(4)->accessibleName(), QStringLiteral("User-30"));
}

void TestMainWindow::statusBarIsReadAloud()
{
    WindowFixture f;
    QVERIFY(f.start());
    TCalcMainForm &w = *f.window;
    // What a screen reader reads of a panel: its name, and what the panel is from its description.
    auto spoken = [](QWidget *panel, QAccessible::Text text = QAccessible::Name) {
        // Reads through the accessible interface, as a screen reader would, rather than through
        // the label's own text.
        return QAccessible::queryAccessibleInterface(panel)->text(text);
    };
    hover(w.toolButton(w.Clear1), QPoint(5, 5));
    QCOMPARE(spoken(w.StatusPanel0), QStringLiteral("Clear edit boxes"));
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    // A calculation replaces a hover text in panel 0. Hovering the first field then shows its hint
    // there.
    QCOMPARE(spoken(w.StatusPanel0), QStringLiteral("Total Calculations: 1"));
    QCOMPARE(spoken(w.StatusPanel1), QStringLiteral("50.00%"));
    hover(f.entry().MaskEdit1, QPoint(5, 5));
    QCOMPARE(spoken(w.StatusPanel0), QStringLiteral("Hit 'I, O, P(D,T)' to use previous calculation."));
    // The descriptions stay fixed, whatever the panels show.
    QCOMPARE(spoken(w.StatusPanel0, QAccessible::Description), QStringLiteral("Status"));
    QCOMPARE(spoken(w.StatusPanel1, QAccessible::Description), QStringLiteral("Percentage"));
}

void TestMainWindow::logColumnsAreAnnounced()
{
    WindowFixture f;
    QVERIFY(f.start());
    TCalcMainForm &w = *f.window;
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    // Each cell of every log is announced under its column's caption, as the header above it shows.
    auto announced = [&w](int mode) {
        // For each column, the first column-header cell's name is compared with the table's column
        // description. A mismatch becomes "?" and a missing header an empty name.
        QAccessibleTableInterface *table =
            QAccessible::queryAccessibleInterface(w.StringGrid(mode))->tableInterface();
        QStringList columns;
        for (int column = 0; column < table->columnCount(); ++column) {
            const QList<QAccessibleInterface *> headers =
                table->cellAt(0, column)->tableCellInterface()->columnHeaderCells();
            const QString header = headers.isEmpty() ? QString() : headers.first()->text(QAccessible::Name);
            columns << (header == table->columnDescription(column) ? header : QStringLiteral("?"));
        }
        return columns;
    };
    // These four captions do not change with the label set; only the three value columns follow
    // it.
    const QStringList fixed{QStringLiteral("Operator"), QStringLiteral("Equals"), QStringLiteral("Auxiliary"),
                            QStringLiteral("Descriptions")};
    for (int mode = 0; mode < kModeCount; ++mode)
        QCOMPARE(announced(mode), QStringList({QStringLiteral("Out"), fixed[0], QStringLiteral("In"),
                                               fixed[1], QStringLiteral("Duration"), fixed[2], fixed[3]}));

    // They follow the label set.
    w.SetLabels(2);
    for (int mode = 0; mode < kModeCount; ++mode)
        QCOMPARE(announced(mode), QStringList({QStringLiteral("TC1"), fixed[0], QStringLiteral("TC2"),
                                               fixed[1], QStringLiteral("Total"), fixed[2], fixed[3]}));
    // The announced caption is the very text the header section shows.
    QCOMPARE(announced(0)[4], w.HeaderControl(0)->sectionText(4));
}

// Widgets need a full QApplication, which QTEST_MAIN creates.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
