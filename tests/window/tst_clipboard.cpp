// The clipboard: what the holding field takes, the test and separators of a pasted timecode, Paste into
// every field on the drop-frame and PAL tabs, Copy from the focused field, Copy Duration, the menus of
// the timecode fields and of the result field, and a right click on a log cell.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "tests/window/dragsupport.h"
#include "tests/window/windowfixture.h"
#include "window/clipboardrules.h"

namespace {

// Set as the status text just before an action, so that a status still reading this afterwards
// shows the action said nothing.
const QString kMarker = QStringLiteral("(status before)");

// Sets the system clipboard's plain text; tests set "before" ahead of a copy so that a copy which
// does nothing leaves a text they can detect.
void setClipboard(const QString &text)
{
    QApplication::clipboard()->setText(text);
}

QString clipboard()
{
    return QApplication::clipboard()->text();
}

// The entries of a field's menu as it pops up, by their texts and shortcuts.
QStringList menuOf(QLineEdit *field)
{
    field->setFocus(Qt::OtherFocusReason);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(3, 3), field->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(field, &event);
    // The menu is looked up as the active popup; when none is up, the list holds only "(no menu)",
    // so the comparison fails showing that instead of dereferencing a null menu.
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        return {QStringLiteral("(no menu)")};
    QStringList entries;
    // Each entry reads "text|shortcut", such as "&Copy|Ctrl+C"; an action with no shortcut ends at
    // the bar, as "&Copy|".
    for (QAction *action : menu->actions())
        entries << action->text() + QLatin1Char('|') + action->shortcut().toString();
    // Closing the popup here means a later call finds the next field's menu as the active popup,
    // not this one.
    menu->close();
    return entries;
}

} // namespace

// Data-driven slots pair by name: each "x_data" fills the table whose rows "x" then runs once each
// through QFETCH.
class TestClipboard : public QObject {
    Q_OBJECT

private slots:
    void heldText_data();
    void heldText();
    void pastedTimecode_data();
    void pastedTimecode();
    void pasteIntoATimecodeField_data();
    void pasteIntoATimecodeField();
    void pasteIntoTheNumberFields();
    void copyTheFocusedField_data();
    void copyTheFocusedField();
    void copyWithNoFieldDoesNothing();
    void copyDuration();
    void fieldMenus();
    void rightClickCopiesACell();
};

// The held text is the clipboard's first line, cut at the first CR or LF and kept to 11
// characters, so "01:02:03:04 TAKE 2" holds "01:02:03:04" and a text starting with a line break
// holds nothing.
void TestClipboard::heldText_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("held");
    QTest::newRow("timecode") << "01:02:03:04"
                              << "01:02:03:04";
    QTest::newRow("longer text") << "01:02:03:04 TAKE 2"
                                 << "01:02:03:04";
    QTest::newRow("first line") << "01:02\r\n03:04:05:06"
                                << "01:02";
    QTest::newRow("line feed") << "12\n34"
                               << "12";
    QTest::newRow("starts with a line break") << "\n01:02:03:04"
                                              << "";
    QTest::newRow("empty") << ""
                           << "";
}

// Checks the rule as a plain function, with no window.
void TestClipboard::heldText()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, held);
    QCOMPARE(HeldClipboardText(clipboard), held);
}

// Separators become the tab's own (semicolons on drop frame, colons otherwise); fewer than four
// fields or bare digits are aligned from the right in pairs, so "1020304" reads as 01:02:03:04 and
// "2512" as 00:00:25:12.
void TestClipboard::pastedTimecode_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("dropFrame");
    QTest::addColumn<QString>("pasted"); // empty: no timecode
    QTest::addColumn<QString>("reason");
    QTest::newRow("colons on the drop-frame tab") << "01:02:03:04" << true << "01;02;03;04"
                                                  << "";
    QTest::newRow("semicolons on PAL") << "01;02;03;04" << false << "01:02:03:04"
                                       << "";
    QTest::newRow("mixed separators") << "01:02;03:04" << false << "01:02:03:04"
                                      << "";
    // Field values are not range-checked by this reading: 99 frames and 99 minutes pass through
    // unchanged.
    QTest::newRow("no range check here") << "99:99:99:99" << false << "99:99:99:99"
                                         << "";
    QTest::newRow("one digit fields") << "1:2:3:4" << true << "01;02;03;04"
                                      << "";
    QTest::newRow("full stops") << "01.02.03.04" << false << "01:02:03:04"
                                << "";
    QTest::newRow("commas") << "01,02,03,04" << false << "01:02:03:04"
                            << "";
    QTest::newRow("blanks") << "01 02 03 04" << false << "01:02:03:04"
                            << "";
    QTest::newRow("two fields read from the right") << "10:00" << false << "00:00:10:00"
                                                    << "";
    QTest::newRow("plain digits right-aligned") << "1020304" << false << "01:02:03:04"
                                                << "";
    QTest::newRow("four plain digits") << "2512" << true << "00;00;25;12"
                                       << "";
    QTest::newRow("blanks and line ends around") << "\t 01:02:03:04 \r\n"
                                                 << false << "01:02:03:04"
                                                 << "";
    QTest::newRow("trailing word") << "01:02:03:04 TAKE 2" << false << "01:02:03:04"
                                   << "";
    // Blanks before the timecode are dropped and a trailing word is ignored, even when the whole
    // text is longer than 11 characters.
    QTest::newRow("leading blank, longer than 11") << "   01:02:03:04 TAKE 2" << false << "01:02:03:04"
                                                   << "";
    QTest::newRow("only the first line") << "10:00\n20:00:00:00" << false << "00:00:10:00"
                                         << "";
    // A refused text gives no timecode and a reason, the sentence the window puts after "is not a
    // timecode: ".
    QTest::newRow("dashes") << "01-02-03-04" << true << ""
                            << "'-' is not a digit or a separator.";
    QTest::newRow("letter in the frames") << "01:02:03:0x" << false << ""
                                          << "'x' is not a digit or a separator.";
    // The offending character is quoted whole even when it is not ASCII.
    QTest::newRow("accented letter named whole")
        << QString::fromUtf8("01:02:03:0\u00E9") << false << ""
        << QString::fromUtf8("'\u00E9' is not a digit or a separator.");
    QTest::newRow("three digits in a field") << "01:02:003:04" << false << ""
                                             << "a field has more than two digits.";
    QTest::newRow("nine plain digits") << "123456789" << false << ""
                                       << "a number without separators has more than eight digits.";
    QTest::newRow("five fields") << "01:02:03:04:05" << false << ""
                                 << "it has more than four fields.";
    // A word after a blank is ignored, but a digit or separator after one is refused: "10:00 5"
    // could mean more than one timecode.
    QTest::newRow("a number after the timecode") << "10:00 5" << false << ""
                                                 << "a number or separator after a blank makes it ambiguous.";
    QTest::newRow("a word") << "take 2" << false << ""
                            << "'t' is not a digit or a separator.";
    // An empty text and a blank first line give the same reason, as only the first line is read.
    QTest::newRow("empty") << "" << true << ""
                           << "it is empty.";
    QTest::newRow("blank first line") << " \n01:02:03:04" << true << ""
                                      << "it is empty.";
}

// value_or turns a refused reading into an empty string, so the rows' empty `pasted` column stands
// for "no timecode".
void TestClipboard::pastedTimecode()
{
    QFETCH(QString, clipboard);
    QFETCH(bool, dropFrame);
    QFETCH(QString, pasted);
    QFETCH(QString, reason);
    const TimecodeReading reading = ReadPastedTimecode(clipboard, dropFrame);
    QCOMPARE(reading.timecode.value_or(QString()), pasted);
    QCOMPARE(reading.reason, reason);
}

// Tab 1 is the drop-frame tab and tab 2 PAL, as the row names show; `second` picks the second
// timecode field as the target instead of the first.
void TestClipboard::pasteIntoATimecodeField_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("second");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("status"); // empty: pasted, nothing said
    QTest::newRow("DropFrm, colons") << 1 << false << "01:02:03:04"
                                     << "01;02;03;04"
                                     << "";
    QTest::newRow("PAL, semicolons") << 2 << true << "01;02;03;04"
                                     << "01:02:03:04"
                                     << "";
    QTest::newRow("DropFrm, longer text") << 1 << true << "01:02:03:04 TAKE 2"
                                          << "01;02;03;04"
                                          << "";
    QTest::newRow("PAL, second line ignored") << 2 << false << "10:00:00:00\r\n11:00:00:00"
                                              << "10:00:00:00"
                                              << "";
    QTest::newRow("PAL, one digit hours") << 2 << false << "1:02:03:04"
                                          << "01:02:03:04"
                                          << "";
    QTest::newRow("DropFrm, plain digits") << 1 << true << "2512"
                                           << "00;00;25;12"
                                           << "";
    // A refused text leaves what was typed (55) in the field.
    QTest::newRow("DropFrm, dashes")
        << 1 << false << "01-02-03-04"
        << "00;00;00;55"
        << "Clipboard text '01-02-03-04' is not a timecode: '-' is not a digit or a "
           "separator.";
    // Typing 55 shows as frames, so the field reads 00:00:00:55 on PAL and 00;00;00;55 on drop
    // frame.
    QTest::newRow("PAL, letter") << 2 << true << "01:02:03:0x"
                                 << "00:00:00:55"
                                 << "Clipboard text '01:02:03:0x' is not a timecode: 'x' is not a digit or a "
                                    "separator.";
    // The status quotes only the first 24 characters followed by "...", while the reason still
    // names the text's first bad character, 'S'.
    QTest::newRow("PAL, long text cut short") << 2 << false << "Scene 4, take 2, the long one"
                                              << "00:00:00:55"
                                              << "Clipboard text 'Scene 4, take 2, the lon...' is not a "
                                                 "timecode: 'S' is not a digit or a separator.";
    // The empty row clears the clipboard instead of setting an empty text.
    QTest::newRow("DropFrm, empty clipboard") << 1 << true << ""
                                              << "00;00;00;55"
                                              << "Clipboard text '' is not a timecode: it is empty.";
}

void TestClipboard::pasteIntoATimecodeField()
{
    QFETCH(int, tab);
    QFETCH(bool, second);
    QFETCH(QString, clipboard);
    QFETCH(QString, field);
    QFETCH(QString, status);
    WindowFixture f;
    QVERIFY(f.start());
    f.selectTab(tab);
    // The other field is read before the paste to show the paste changes only the focused field.
    QLineEdit *target = second ? f.entry().secondField : f.entry().firstField;
    QLineEdit *other = second ? f.entry().firstField : f.entry().secondField;
    target->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(target, QStringLiteral("55"));
    const QString untouched = other->text();
    if (clipboard.isEmpty())
        QApplication::clipboard()->clear();
    else
        setClipboard(clipboard);
    // An accepted paste says nothing, so the marker must survive it; a refused one replaces it
    // with its message.
    f.widget<QLabel>("StatusPanel0")->setText(kMarker);

    // Ctrl+V in the field is the Edit menu's Paste.
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(target->text(), field);
    QCOMPARE(other->text(), untouched);
    // A text that is no timecode is not taken, and not without a word.
    QCOMPARE(f.statusText(), status.isEmpty() ? kMarker : status);
    if (status.isEmpty()) {
        // An accepted paste leaves the whole new text selected in the field.
        QCOMPARE(target->selectedText(), field);
        // The holding field keeps what was pasted, for a memory key with no field.
        QCOMPARE(f.widget<QLineEdit>("ClipStore")->text(), field);
    }
    // Pasting fills a field but never runs a calculation.
    QCOMPARE(f.window->calcCount(), 0);
}

// In frame mode the number fields take any text; the first-line and 11-character rules still
// apply, so "123456789012345\n6" pastes as "12345678901".
void TestClipboard::pasteIntoTheNumberFields()
{
    WindowFixture f;
    QVERIFY(f.start());
    const EntryWidgets fields = f.entry();
    // Frame mode is toggled on here and off again below, where the timecode fields are back.
    f.window->toggleFrameMode();
    // No test is made: the text is read when a calculation runs.
    setClipboard(QStringLiteral("abc"));
    fields.frameIn->setFocus(Qt::OtherFocusReason);
    f.action("Paste1")->trigger();
    QCOMPARE(fields.frameIn->text(), QStringLiteral("abc"));
    QCOMPARE(fields.frameIn->selectedText(), QStringLiteral("abc"));
    QCOMPARE(fields.firstField->text(), QStringLiteral("00:00:00:00"));
    setClipboard(QStringLiteral("123456789012345\n6"));
    fields.frameOut->setFocus(Qt::OtherFocusReason);
    f.action("Paste1")->trigger();
    QCOMPARE(fields.frameOut->text(), QStringLiteral("12345678901"));
    QCOMPARE(fields.frameIn->text(), QStringLiteral("abc"));

    f.window->toggleFrameMode();
    // Operator index 4 is chosen before the percentage field is used, as copyTheFocusedField also
    // does.
    fields.operatorBox->setCurrentIndex(4);
    fields.percentField->setFocus(Qt::OtherFocusReason);
    setClipboard(QStringLiteral("12.5"));
    f.action("Paste1")->trigger();
    QCOMPARE(fields.percentField->text(), QStringLiteral("12.5"));
    // Blanks around a number are not kept: a log cell cannot hold one.
    setClipboard(QStringLiteral(" 50 \r\n"));
    f.action("Paste1")->trigger();
    QCOMPARE(fields.percentField->text(), QStringLiteral("50"));
    // Pasting an empty clipboard empties the field.
    QApplication::clipboard()->clear();
    f.action("Paste1")->trigger();
    QCOMPARE(fields.percentField->text(), QString());
}

// After 00:00:10:00 and 00:00:05:00 with operator 0 the result is 00:00:15:00; the drop-frame tab
// shows the second field with semicolons, and the percentage field copies "0".
void TestClipboard::copyTheFocusedField_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("copied");
    QTest::newRow("first field") << 0 << "MaskEdit1"
                                 << "00:00:10:00";
    QTest::newRow("second field, drop-frame") << 1 << "MaskEdit2"
                                              << "00;00;05;00";
    QTest::newRow("result field") << 2 << "MaskEdit3"
                                  << "00:00:15:00";
    QTest::newRow("percentage") << 0 << "MaskEdit4"
                                << "0";
}

void TestClipboard::copyTheFocusedField()
{
    QFETCH(int, tab);
    QFETCH(QString, field);
    QFETCH(QString, copied);
    WindowFixture f;
    QVERIFY(f.start());
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    f.selectTab(tab);
    if (field == QLatin1String("MaskEdit4"))
        f.entry().operatorBox->setCurrentIndex(4);
    // The fixture looks widgets up by a C string, so the row's object name is converted from
    // QString.
    auto *edit = f.widget<QLineEdit>(field.toLatin1().constData());
    edit->setFocus(Qt::OtherFocusReason);
    // With the selection cleared first, the selection check below proves that Copy itself selects
    // the field's whole text.
    edit->deselect();
    setClipboard(QStringLiteral("before"));
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard(), copied);
    QCOMPARE(edit->selectedText(), copied);
    QCOMPARE(f.statusText(), copied + QStringLiteral(" - copied to clipboard"));
}

// With the focus on a log instead of an entry field, Copy must leave both the clipboard and the
// status alone.
void TestClipboard::copyWithNoFieldDoesNothing()
{
    WindowFixture f;
    QVERIFY(f.start());
    f.logView(0)->setFocus(Qt::OtherFocusReason);
    setClipboard(QStringLiteral("before"));
    f.widget<QLabel>("StatusPanel0")->setText(kMarker);
    f.action("Copy1")->trigger();
    QCOMPARE(clipboard(), QStringLiteral("before"));
    QCOMPARE(f.statusText(), kMarker);
    // A paste with no field changes no field, and says nothing.
    f.action("Paste1")->trigger();
    QCOMPARE(f.entry().firstField->text(), QStringLiteral("00:00:00:00"));
    QCOMPARE(f.statusText(), kMarker);
}

// Ctrl+B copies the result wherever the focus is, and in frame mode copies the frame result: 100
// and 23 with operator 0 give 123, just as 10 and 5 seconds gave 15.
void TestClipboard::copyDuration()
{
    WindowFixture f;
    QVERIFY(f.start());
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    // Wherever the focus is.
    f.entry().secondField->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(f.entry().secondField, Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(clipboard(), QStringLiteral("00:00:15:00"));
    QCOMPARE(f.statusText(), QStringLiteral("00:00:15:00 - copied to clipboard"));
    f.window->toggleFrameMode();
    f.calculate(QStringLiteral("00:00:00:00"), 0, QStringLiteral("00:00:00:00"));
    f.entry().frameIn->setText(QStringLiteral("100"));
    f.entry().frameOut->setText(QStringLiteral("23"));
    f.window->calculate();
    f.action("CopyDuration1")->trigger();
    QCOMPARE(clipboard(), QStringLiteral("123"));
    QCOMPARE(f.statusText(), QStringLiteral("123 - copied to clipboard"));
}

// Both timecode fields offer Copy, Paste and Clear with their shortcuts; the result field offers
// only Copy, without one.
void TestClipboard::fieldMenus()
{
    WindowFixture f;
    QVERIFY(f.start());
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    const EntryWidgets fields = f.entry();
    const QStringList timecodeMenu{QStringLiteral("&Copy|Ctrl+C"), QStringLiteral("&Paste|Ctrl+V"),
                                   QStringLiteral("Clear|Ctrl+X")};
    QCOMPARE(menuOf(fields.firstField), timecodeMenu);
    QCOMPARE(menuOf(fields.secondField), timecodeMenu);
    QCOMPARE(menuOf(fields.resultField), QStringList{QStringLiteral("&Copy|")});

    // The result field's Copy copies the result whatever has the focus.
    fields.firstField->setFocus(Qt::OtherFocusReason);
    // Copy3 copies the result field even though the first field holds the focus.
    f.action("Copy3")->trigger();
    QCOMPARE(clipboard(), QStringLiteral("00:00:15:00"));
    QCOMPARE(f.statusText(), QStringLiteral("00:00:15:00 - copied to clipboard"));
    // The menu's Clear is the Edit menu's.
    f.action("FieldClear")->trigger();
    QCOMPARE(fields.firstField->text(), QStringLiteral("00:00:00:00"));
    QCOMPARE(fields.resultField->text(), QStringLiteral("00:00:00:00"));
}

// Descriptions are shown so that column 6 exists; the calculation 00:01:00:00 plus 00:00:00:02
// puts 00:01:00:02 in column 4 of row 0.
void TestClipboard::rightClickCopiesACell()
{
    WindowFixture f;
    QVERIFY(f.start());
    f.window->toggleDescriptions();
    f.calculate(QStringLiteral("00:01:00:00"), 0, QStringLiteral("00:00:00:02"));
    setClipboard(QStringLiteral("before"));
    // A right press copies the cell to the clipboard, reports it in the status and puts it in the
    // holding field, all at once.
    pressCell(f, 0, 4, 0, Qt::RightButton);
    QCOMPARE(clipboard(), QStringLiteral("00:01:00:02"));
    QCOMPARE(f.statusText(), QStringLiteral("00:01:00:02 - copied to clipboard"));
    QCOMPARE(f.widget<QLineEdit>("ClipStore")->text(), QStringLiteral("00:01:00:02"));

    // A description is copied whole, however long; the holding field keeps its first 11 characters.
    f.button("EditBtn")->click();
    auto *model = const_cast<LogModel *>(f.log(0));
    QVERIFY(model->setData(model->index(0, 6), QStringLiteral("Reel 12, scene 4, take 3")));
    f.button("EditBtn")->click();
    pressCell(f, 0, 6, 0, Qt::RightButton);
    QCOMPARE(clipboard(), QStringLiteral("Reel 12, scene 4, take 3"));
    // "Reel 12, sc" is the first 11 characters of the description, the holding field's limit,
    // while the clipboard gets all of it.
    QCOMPARE(f.widget<QLineEdit>("ClipStore")->text(), QStringLiteral("Reel 12, sc"));

    // A left press starts a drag and copies nothing; while descriptions are edited it empties the
    // holding field.
    pressCell(f, 0, 0, 0, Qt::LeftButton);
    QCOMPARE(f.widget<QLineEdit>("ClipStore")->text(), QStringLiteral("Reel 12, sc"));
    // This third EditBtn click brings back the description editing under which, as the comment
    // above says, a left press empties the holding field.
    f.button("EditBtn")->click();
    pressCell(f, 0, 0, 0, Qt::LeftButton);
    QCOMPARE(f.widget<QLineEdit>("ClipStore")->text(), QString());
    // Emptying the holding field leaves the clipboard as it was.
    QCOMPARE(clipboard(), QStringLiteral("Reel 12, scene 4, take 3"));
}

// QTEST_MAIN builds the application object that the clipboard, the popups and the window all need,
// then runs every slot.
QTEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"
