// Drag-and-drop in the window: which drop target takes which drag from the logs (timecodes, percent
// values, Frames log cells, operator cells), what a drop does, row deletion on the trash and its lids,
// text dragged from another program, files dropped on a field, and drags only in drag mode.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include "logs/logdrag.h"
#include "tests/window/dragsupport.h"
#include "tests/window/windowfixture.h"

namespace {

// Every drop target of the main window, by name.
const QStringList kTargets{QStringLiteral("MaskEdit1"), QStringLiteral("MaskEdit2"),
                           QStringLiteral("F3Btn"),     QStringLiteral("MaskEdit4"),
                           QStringLiteral("FrameIn"),   QStringLiteral("FrameOut"),
                           QStringLiteral("CopyBtn"),   QStringLiteral("TrashClose")};

QWidget *target(const WindowFixture &f, const QString &name)
{
    return f.widget(name.toLatin1().constData());
}

// Row 0: 00:00:10:00 + 00:00:05:00; row 1: 50 % of 00:00:10:00; row 2: 00:01:00:00 - 00:00:30:00.
void threeCalculations(const WindowFixture &f)
{
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    f.entry().operatorBox->setCurrentIndex(4);
    f.entry().percentField->setText(QStringLiteral("50"));
    f.entry().secondField->setText(QStringLiteral("00:00:10:00"));
    f.window->calculate();
    f.calculate(QStringLiteral("00:01:00:00"), 1, QStringLiteral("00:00:30:00"));
}

QStringList firstCells(const LogModel *log)
{
    QStringList cells;
    for (int row = 0; row < log->count(); ++row)
        cells << log->cell(row, 0);
    return cells;
}

} // namespace

class TestDragDrop : public QObject {
    Q_OBJECT

private slots:
    void dropTargetsTakeByTheirRules_data();
    void dropTargetsTakeByTheirRules();
    void timecodeDropsWaitForCalculations();
    void dropFillsTheField_data();
    void dropFillsTheField();
    void copyButtonCopiesTheLastValue();
    void trashDeletesARow_data();
    void trashDeletesARow();
    void deletingTheOnlyRowEmptiesTheLogs();
    void trashLids();
    void textFromAnotherProgram_data();
    void textFromAnotherProgram();
    void textOnFrameFieldsAndMemories_data();
    void textOnFrameFieldsAndMemories();
    void filesDroppedOnAFieldStillOpen();
    void dragsStartOnlyInDragMode();
};

// Each row names the log mode, the column and the row of one cell of threeCalculations, and lists
// the targets whose drag-enter accepts that cell's drag. Columns used here are 0 and 2 for the two
// values, 1 for the operator, 3 for the equals sign, 4 for the result and 6 for the description.
void TestDragDrop::dropTargetsTakeByTheirRules_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("taken");
    // Timecode cells go to the two timecode fields and F3, numbers to the percent and frame
    // fields; the copy button and the trash are in every list.
    const QStringList timecodeTargets{"MaskEdit1", "MaskEdit2", "F3Btn", "CopyBtn", "TrashClose"};
    const QStringList numberTargets{"MaskEdit4", "FrameIn", "FrameOut", "CopyBtn", "TrashClose"};
    const QStringList anyCell{"CopyBtn", "TrashClose"};
    QTest::newRow("NonDrop result") << 0 << 4 << 0 << timecodeTargets;
    QTest::newRow("DropFrm first value") << 1 << 0 << 2 << timecodeTargets;
    QTest::newRow("PAL second value of a percentage") << 2 << 2 << 1 << timecodeTargets;
    // Row 1 holds the percentage, so its first value is the number 50 and gets the number targets,
    // not the timecode ones.
    QTest::newRow("percent value") << 0 << 0 << 1 << numberTargets;
    QTest::newRow("Frames log result") << 5 << 4 << 0 << numberTargets;
    QTest::newRow("Frames log first value") << 5 << 0 << 2 << numberTargets;
    // In the Frames log even the description takes the number targets, while a description
    // elsewhere (the last row) takes only the copy button and the trash.
    QTest::newRow("Frames log description") << 5 << 6 << 0 << numberTargets;
    QTest::newRow("operator cell") << 0 << 1 << 2 << anyCell;
    QTest::newRow("Frames log operator") << 5 << 1 << 0 << anyCell;
    QTest::newRow("equals sign") << 3 << 3 << 0 << anyCell;
    QTest::newRow("description") << 4 << 6 << 1 << anyCell;
}

// Each target is only entered and left, never dropped on, so one drag is asked of all eight
// targets in turn.
void TestDragDrop::dropTargetsTakeByTheirRules()
{
    QFETCH(int, mode);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QStringList, taken);
    WindowFixture f;
    QVERIFY(f.start());
    f.window->toggleDescriptions();
    threeCalculations(f);
    // The tab of the mode is selected before the drag is built from that mode's log.
    f.selectTab(mode);
    const auto drag = dragFrom(f, mode, column, row);
    for (const QString &name : kTargets) {
        // QVERIFY2 prints the target's name, so a failure shows which target broke its rule.
        QVERIFY2(dragEnter(target(f, name), *drag) == taken.contains(name), qPrintable(name));
        // Leaving after every enter matters for the trash, whose enter opens its lid; without it
        // the next target would be asked with the trash still open.
        dragLeave(target(f, name));
    }
    // Asking changes nothing.
    QCOMPARE(f.window->calcCount(), 3);
}

// With no calculation yet the logs hold no value to drop, so only the copy button takes the drag.
void TestDragDrop::timecodeDropsWaitForCalculations()
{
    WindowFixture f;
    QVERIFY(f.start());
    // The one empty row of an empty log.
    const auto drag = dragFrom(f, 0, 4, 0);
    // The empty log still shows one empty row in its view, so row 0 can be dragged from it.
    for (const QString &name : kTargets)
        QVERIFY2(dragEnter(target(f, name), *drag) == (name == QLatin1String("CopyBtn")), qPrintable(name));
    // Another program's (or another Corvane's) drag data is refused everywhere.
    QMimeData foreign;
    // The data carries the log-cell format but a payload that is not a drag state, so only the
    // format matches.
    foreign.setData(QLatin1String(kLogCellMimeType), QByteArray("not ours"));
    // One calculation is made first, so the targets would take a real drag; the refusal below is
    // due to the payload alone.
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    for (const QString &name : kTargets)
        QVERIFY2(!dragEnter(target(f, name), foreign), qPrintable(name));
}

// Each row drags one cell onto one field and gives the text the field must show afterwards.
void TestDragDrop::dropFillsTheField_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("shown");
    QTest::newRow("result onto the second field") << 0 << 4 << 2 << "MaskEdit2"
                                                  << "00:00:30:00";
    // Row 0's second value is 00:00:05:00; the drop-frame log writes it with semicolons, and the
    // field shows it that way.
    QTest::newRow("drop-frame value onto the first field") << 1 << 2 << 0 << "MaskEdit1"
                                                           << "00;00;05;00";
    // The Frames log gives row 0's 00:00:15:00 result as 450, and row 2's 00:00:30:00 second value
    // as 900.
    QTest::newRow("Frames result onto FrameIn") << 5 << 4 << 0 << "FrameIn"
                                                << "450";
    QTest::newRow("Frames value onto FrameOut") << 5 << 2 << 2 << "FrameOut"
                                                << "900";
    QTest::newRow("percent onto the percent field") << 2 << 0 << 1 << "MaskEdit4"
                                                    << "50";
}

// A drop fills the field with the dragged text but leaves the calculation count at three.
void TestDragDrop::dropFillsTheField()
{
    QFETCH(int, mode);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QString, field);
    QFETCH(QString, shown);
    WindowFixture f;
    QVERIFY(f.start());
    threeCalculations(f);
    f.selectTab(mode);
    auto *edit = f.widget<QLineEdit>(field.toLatin1().constData());
    // dragAndDrop returns whether the drop was taken, so a refused drop fails here before the text
    // is compared.
    QVERIFY(dragAndDrop(edit, *dragFrom(f, mode, column, row)));
    QCOMPARE(edit->text(), shown);
    // Nothing is calculated by a drop.
    QCOMPARE(f.window->calcCount(), 3);
    // Only the timecode fields are checked for focus; the frame and percent fields may be plain
    // line edits.
    if (qobject_cast<TimecodeEdit *>(edit)) {
        // The timecode field takes the focus with its text selected.
        QCOMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(edit->selectedText(), shown);
    }
}

// The copy button puts the dragged value on the clipboard and reports it in the status bar.
void TestDragDrop::copyButtonCopiesTheLastValue()
{
    WindowFixture f;
    QVERIFY(f.start());
    threeCalculations(f);
    QWidget *copyButton = target(f, QStringLiteral("CopyBtn"));
    // Row 2's second value is 00:00:30:00, as threeCalculations subtracted it.
    QVERIFY(dragAndDrop(copyButton, *dragFrom(f, 0, 2, 2)));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("00:00:30:00"));
    QCOMPARE(f.statusText(), QStringLiteral("00:00:30:00 - copied to clipboard"));
    // An operator cell gives no value of its own: the value of the drag before it is copied.
    QVERIFY(dragAndDrop(copyButton, *dragFrom(f, 0, 4, 0)));
    // The clipboard is cleared so that the check below proves the operator drop wrote 00:00:15:00
    // again.
    QApplication::clipboard()->clear();
    QVERIFY(dragAndDrop(copyButton, *dragFrom(f, 0, 1, 2)));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("00:00:15:00"));
    // The ClipStore field keeps the same copied value.
    QCOMPARE(f.widget<QLineEdit>("ClipStore")->text(), QStringLiteral("00:00:15:00"));
}

// left holds the first value of each row still in log 0 after the drop on the trash.
void TestDragDrop::trashDeletesARow_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("middle row by its description") << 6 << 1 << QStringList{"00:00:10:00", "00:01:00:00"};
    QTest::newRow("middle row by its operator") << 1 << 1 << QStringList{"00:00:10:00", "00:01:00:00"};
    QTest::newRow("last row by its result") << 4 << 2 << QStringList{"00:00:10:00", "50"};
    // Deleting row 0 moves the percentage row up, so the first cells start with 50.
    QTest::newRow("first row by the equals sign") << 3 << 0 << QStringList{"50", "00:01:00:00"};
}

// Any cell of a row, its operator and equals sign included, deletes the whole row when dropped on
// the trash.
void TestDragDrop::trashDeletesARow()
{
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QStringList, left);
    WindowFixture f;
    QVERIFY(f.start());
    f.window->toggleDescriptions();
    threeCalculations(f);
    // All six logs are copied before the drop so each one can be checked for the same row gone.
    const QList<LogRows> before{f.log(0)->rows(), f.log(1)->rows(), f.log(2)->rows(),
                                f.log(3)->rows(), f.log(4)->rows(), f.log(5)->rows()};
    QVERIFY(dragAndDrop(target(f, QStringLiteral("TrashClose")), *dragFrom(f, 0, column, row)));
    // The row is removed from the calculation count as well as from the logs.
    QCOMPARE(f.window->calcCount(), 2);
    QCOMPARE(firstCells(f.log(0)), left);
    // The same calculation goes from every log.
    for (int mode = 0; mode < kModeCount; ++mode) {
        LogRows expected = before[mode];
        // Erasing the row from the copy gives what each log must hold: the other rows, in their
        // old order.
        expected.erase(expected.begin() + row);
        QCOMPARE(f.log(mode)->rows(), expected);
    }
    // A deletion counts as a change: the work is marked changed and Save is enabled.
    QVERIFY(f.window->workChanged());
    QVERIFY(f.action("Save1")->isEnabled());
    QCOMPARE(f.statusText(), QStringLiteral("Total Calculations: 2"));
    // The same drag again deletes the row that moved up into its place.
    if (row < 2) {
        QVERIFY(dragAndDrop(target(f, QStringLiteral("TrashClose")), *dragFrom(f, 0, column, row)));
        QCOMPARE(f.window->calcCount(), 1);
    }
    // With changed work, close asks a question; it is answered No and close must still return
    // true.
    f.dialogs.expectQuestion(Dialogs::Answer::No);
    QVERIFY(f.window->close());
}

void TestDragDrop::deletingTheOnlyRowEmptiesTheLogs()
{
    WindowFixture f;
    QVERIFY(f.start());
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    const auto drag = dragFrom(f, 0, 4, 0);
    // Row 1 is past the only row: nothing is deleted (the row equal to the count is no row).
    DragState pastTheEnd = *LogDragFromData(*drag);
    pastTheEnd.row = 1;
    const std::unique_ptr<QMimeData> past(LogDragData(pastTheEnd));
    // The drop is still taken, but the count stays at 1.
    QVERIFY(dragAndDrop(target(f, QStringLiteral("TrashClose")), *past));
    QCOMPARE(f.window->calcCount(), 1);

    QVERIFY(dragAndDrop(target(f, QStringLiteral("TrashClose")), *drag));
    QCOMPARE(f.window->calcCount(), 0);
    for (int mode = 0; mode < kModeCount; ++mode) {
        QCOMPARE(f.log(mode)->count(), 0);
        // Each view keeps its single empty row while the log model holds none.
        QCOMPARE(f.logView(mode)->model()->rowCount(), 1);
    }
    // Every listed action and the Edit button are disabled once the last row goes.
    for (const char *name : {"Save1", "Export1", "Print1", "PrintPreview1", "Sort1", "Find1", "New1"})
        QVERIFY2(!f.action(name)->isEnabled(), name);
    QVERIFY(!f.button("EditBtn")->isEnabled());
    // Emptying the logs leaves no changed work, so the close below expects no question.
    QVERIFY(!f.window->workChanged());
    QCOMPARE(f.statusText(), QStringLiteral("Total Calculations: 0"));
    // The trash refuses drags now, and closing asks nothing.
    QVERIFY(!dragEnter(target(f, QStringLiteral("TrashClose")), *dragFrom(f, 0, 4, 0)));
    QVERIFY(f.window->close());
}

// The trash is two labels, the shut lid TrashClose and the open one TrashOpen, and only one is
// shown at a time.
void TestDragDrop::trashLids()
{
    WindowFixture f;
    QVERIFY(f.start());
    auto *closed = f.widget<QLabel>("TrashClose");
    auto *open = f.widget<QLabel>("TrashOpen");
    QVERIFY(closed->isVisible() && open->isHidden());
    QCOMPARE(open->toolTip(), QStringLiteral("Drag items to delete row"));
    // With no calculations the trash takes nothing and stays shut.
    QVERIFY(!dragEnter(closed, *dragFrom(f, 0, 4, 0)));
    QVERIFY(closed->isVisible() && open->isHidden());
    dragLeave(closed);

    threeCalculations(f);
    const auto drag = dragFrom(f, 0, 4, 0);
    // As the toolkit delivers it: the drag enters the shut lid, which opens the trash; the drag then
    // leaves the lid that was hidden and enters the open one; moving off closes the trash again.
    QVERIFY(dragEnter(closed, *drag));
    QVERIFY(open->isVisible() && closed->isHidden());
    // Leaving the now hidden shut lid must not close the trash again.
    dragLeave(closed);
    QVERIFY(dragEnter(open, *drag));
    QVERIFY(open->isVisible() && closed->isHidden());
    // Leaving the open lid shows the shut lid once more.
    dragLeave(open);
    QVERIFY(closed->isVisible() && open->isHidden());

    // A drop closes it, on the open lid, and on the hidden lid that a drop without a move reaches.
    QVERIFY(dragEnter(closed, *drag));
    dragLeave(closed);
    QVERIFY(dragEnter(open, *drag));
    // The drop deletes row 0 and puts the shut lid back.
    QVERIFY(dropOn(open, *drag));
    QVERIFY(closed->isVisible() && open->isHidden());
    QCOMPARE(f.window->calcCount(), 2);
    // A fresh drag is built, since the old one names a row that has since changed.
    const auto next = dragFrom(f, 0, 4, 0);
    QVERIFY(dragEnter(closed, *next));
    // Entering the shut lid hid it, yet the drop without a move still lands on it; it deletes a
    // row and shuts the trash.
    QVERIFY(dropOn(closed, *next));
    QVERIFY(closed->isVisible() && open->isHidden());
    QCOMPARE(f.window->calcCount(), 1);
}

// Each row drops text onto the second field of a tab; status is the status-bar text expected on
// refusal, or empty when the status must stay as it was.
void TestDragDrop::textFromAnotherProgram_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown"); // empty: refused
    QTest::addColumn<QString>("status");
    QTest::newRow("timecode on PAL") << 2 << "01:02:03:04"
                                     << "01:02:03:04"
                                     << "";
    QTest::newRow("timecode on DropFrm") << 1 << "01:02:03:04"
                                         << "01;02;03;04"
                                         << "";
    // Only the leading timecode is taken; the word after it and the following line are dropped.
    QTest::newRow("trailing word and lines") << 0 << "10:00:00:00 TAKE 2\nmore"
                                             << "10:00:00:00"
                                             << "";
    QTest::newRow("one digit hours") << 0 << "1:00:00:00"
                                     << "01:00:00:00"
                                     << "";
    // Blanks separate the fields as colons do, and the line end is ignored.
    QTest::newRow("blanks between fields") << 2 << " 01 02 03 04\r\n"
                                           << "01:02:03:04"
                                           << "";
    // Seven digits are read as 01020304, the missing leading zero added, and shown with the
    // drop-frame tab's semicolons.
    QTest::newRow("plain digits") << 1 << "1020304"
                                  << "01;02;03;04"
                                  << "";
    QTest::newRow("no timecode")
        << 0 << "hello"
        << ""
        << "Dropped text 'hello' is not a timecode: 'h' is not a digit or a separator.";
    // The first field, 100, has three digits, so the text is refused with that reason.
    QTest::newRow("three digit field")
        << 0 << "100:00"
        << ""
        << "Dropped text '100:00' is not a timecode: a field has more than two "
           "digits.";
}

// Text from another program goes through the same reading as a paste, so no calculation is needed
// first.
void TestDragDrop::textFromAnotherProgram()
{
    QFETCH(int, tab);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QString, status);
    // Taken even before any calculation: it is read as a paste is.
    WindowFixture f;
    QVERIFY(f.start());
    f.selectTab(tab);
    QMimeData data;
    data.setText(text);
    const EntryWidgets fields = f.entry();
    fields.secondField->setFocus(Qt::OtherFocusReason);
    // Typing 77 leaves user text in the field, which a refused drop must keep.
    QTest::keyClicks(fields.secondField, QStringLiteral("77"));
    const QString before = fields.secondField->text();
    const QString marker = QStringLiteral("(status before)");
    // The marker shows whether the drop wrote to the status panel: it stays only when the text was
    // taken.
    f.widget<QLabel>("StatusPanel0")->setText(marker);
    // The drop itself is taken even when the text is refused, so dragAndDrop returns true in every
    // row.
    QVERIFY(dragAndDrop(fields.secondField, data));
    // A refused text leaves what the user typed, and says why.
    QCOMPARE(fields.secondField->text(), shown.isEmpty() ? before : shown);
    QCOMPARE(f.statusText(), status.isEmpty() ? marker : status);
    // The percentage and the trash take only the logs' drags.
    for (const char *name : {"MaskEdit4", "TrashClose"})
        QVERIFY2(!dragEnter(f.widget(name), data), name);
}

// Each row drops one text onto FrameOut, FrameIn and F3; frame and memory give what FrameOut shows
// and what F3 stores.
void TestDragDrop::textOnFrameFieldsAndMemories_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("frame");  // what FrameOut takes; empty: refused
    QTest::addColumn<QString>("memory"); // what F3 keeps; empty: refused
    // 1500 is taken as a frame number by FrameOut, while F3 reads its digits as the timecode
    // 00:00:15:00.
    QTest::newRow("plain number") << "1500"
                                  << "1500"
                                  << "00:00:15:00";
    QTest::newRow("number with blanks and a line end") << " 42 \r\n"
                                                       << "42"
                                                       << "00:00:00:42";
    // A negative number is a frame number but no timecode, so F3 refuses it.
    QTest::newRow("negative number") << "-7"
                                     << "-7"
                                     << "";
    // A timecode is refused by the frame fields yet stored by F3; loose separators such as dots
    // are read too.
    QTest::newRow("timecode") << "01:02:03:04"
                              << ""
                              << "01:02:03:04";
    QTest::newRow("loose timecode") << "1.2.3.4"
                                    << ""
                                    << "01:02:03:04";
    QTest::newRow("ten digits") << "1234567890"
                                << ""
                                << "";
    QTest::newRow("a word") << "take"
                            << ""
                            << "";
}

void TestDragDrop::textOnFrameFieldsAndMemories()
{
    QFETCH(QString, text);
    QFETCH(QString, frame);
    QFETCH(QString, memory);
    WindowFixture f;
    QVERIFY(f.start());
    // Frame mode is switched on so that the frame fields take the drops.
    f.window->toggleFrameMode();
    QMimeData data;
    data.setText(text);
    QLineEdit *frameOut = f.entry().frameOut;
    // FrameOut starts at 9, so a refused drop can be seen leaving that text.
    frameOut->setText(QStringLiteral("9"));
    QCOMPARE(dragAndDrop(frameOut, data), !frame.isEmpty());
    QCOMPARE(frameOut->text(), frame.isEmpty() ? QStringLiteral("9") : frame);
    // FrameIn follows FrameOut's rule; only its drag-enter is checked.
    QCOMPARE(dragEnter(f.entry().frameIn, data), !frame.isEmpty());
    dragLeave(f.entry().frameIn);
    QCOMPARE(dragAndDrop(f.widget("F3Btn"), data), !memory.isEmpty());
    // F3 keeps its value under the Function/F3 setting, which stays empty when the drop is
    // refused.
    QCOMPARE(f.stored(QStringLiteral("Function/F3")), memory.isEmpty() ? QString() : memory);
}

// A file dragged onto a field is not taken as text but opened as a document, and its calculation
// comes back.
void TestDragDrop::filesDroppedOnAFieldStillOpen()
{
    WindowFixture f;
    QVERIFY(f.start());
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    const QString path = f.storeDir.filePath(QStringLiteral("dropped.cvf"));
    f.dialogs.expectSaveFile(path);
    // The save dialog is answered with the path in the store directory, so the file exists for the
    // drop.
    QVERIFY(f.window->saveDocument());
    f.dialogs.expectQuestion(Dialogs::Answer::Yes);
    // New asks about the open work; Yes lets it go on, leaving no calculations.
    f.window->newDocument();
    QCOMPARE(f.window->calcCount(), 0);
    QMimeData file;
    file.setUrls({QUrl::fromLocalFile(path)});
    // The drop targets hand a file's drag on to the window, which opens it on the drop.
    for (const char *name : {"MaskEdit2", "TrashClose", "CopyBtn", "F3Btn"}) {
        // Each drop target accepts the file's drag so that it can reach the window.
        QVERIFY2(dragEnter(f.widget(name), file), name);
        dragLeave(f.widget(name));
    }
    QVERIFY(dragAndDrop(f.entry().firstField, file));
    // QTRY_COMPARE polls until its timeout, so the document may finish opening after the drop call
    // returns.
    QTRY_COMPARE(f.window->calcCount(), 1);
    QCOMPARE(f.log(0)->cell(0, 4), QStringLiteral("00:00:15:00"));
}

// The log drag source emits pressed only for presses that do not start a drag.
void TestDragDrop::dragsStartOnlyInDragMode()
{
    WindowFixture f;
    QVERIFY(f.start());
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    auto *source = f.window->findChild<LogDragSource *>();
    QSignalSpy presses(source, &LogDragSource::pressed);
    // A left press outside edit mode raises no pressed signal.
    pressCell(f, 0, 4, 0, Qt::LeftButton);
    QCOMPARE(presses.count(), 0);
    // A right press is always passed on as pressed.
    pressCell(f, 0, 4, 0, Qt::RightButton);
    QCOMPARE(presses.count(), 1);
    // While descriptions are edited a left press edits, and is an ordinary press.
    f.button("EditBtn")->click();
    pressCell(f, 0, 4, 0, Qt::LeftButton);
    QCOMPARE(presses.count(), 2);
    // The pressed arguments give the button at index 1, the column at 2 and the row at 3.
    QCOMPARE(presses.last().at(1).value<Qt::MouseButton>(), Qt::LeftButton);
    QCOMPARE(presses.last().at(2).toInt(), 4);
    QCOMPARE(presses.last().at(3).toInt(), 0);
}

// QTEST_MAIN builds main, creating the application object the widgets and clipboard need.
QTEST_MAIN(TestDragDrop)
#include "tst_dragdrop.moc"
