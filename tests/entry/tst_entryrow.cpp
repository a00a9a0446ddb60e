// The entry row driven by keys: key programs, the key map of every field, recall, chained
// calculations, Frame Mode, focus rules, hints, colours and names.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "entry/entrylayout.h"
#include "entry/entryrow.h"
#include "entry/timecodeedit.h"
#include "tests/entry/fakeentryhost.h"
#include "tests/support/entrywidgets.h"
#include "tests/support/hover.h"

namespace {

// One key press per character: '\b' Backspace, '\r' Return, '\x1b' Escape. Keys go to whichever
// control has the focus at that moment, as the user's keys do.
void Type(const QString &keys)
{
    // Each character becomes one key press. The focus widget is looked up again for every
    // character because keys move the focus: in keyMap, "+" typed in MaskEdit1 lands the next key
    // in MaskEdit2.
    for (QChar c : keys) {
        QWidget *target = QApplication::focusWidget();
        // A failed QVERIFY2 in a helper records the failure and returns only from Type, so the
        // calling test goes on to its own checks after that.
        QVERIFY2(target, "no control has the keyboard focus");
        switch (c.unicode()) {
        case u'\b':
            QTest::keyClick(target, Qt::Key_Backspace);
            break;
        case u'\r':
            QTest::keyClick(target, Qt::Key_Return);
            break;
        case 0x1b:
            QTest::keyClick(target, Qt::Key_Escape);
            break;
        default:
            // Digits, operators, letters and space go through QTest as their Latin-1 char, so the
            // key event carries that character as its text, which is what TypedCharacter reads.
            QTest::keyClick(target, c.toLatin1());
            break;
        }
    }
}

// Returns the focus widget's objectName, or an empty string when nothing has the focus; the tests
// compare it with names such as "MaskEdit2" or "OperandCombo".
QString FocusName()
{
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

// Log rows whose cells tell where they came from: mode m gives 0m:01:00:00, 0m:02:00:00 and
// 0m:03:00:00 (";" on the drop-frame log), the Frames log 100, 200 and 300; a "%" row holds the
// percent 50 in cell 0.
std::array<LogRow, kModeCount> MadeUpRows(bool percent)
{
    // rows is indexed by mode. Modes 0 to 4 get timecode rows in the loop and mode 5, the Frames
    // log, gets its counts afterwards.
    std::array<LogRow, kModeCount> rows;
    const std::string op = percent ? "%" : "-";
    for (int m = 0; m < 5; ++m) {
        // Mode 1 is the drop-frame log, so its cells use ';' as the separator.
        const char sep = m == 1 ? ';' : ':';
        auto tc = [&](char n) {
            // Builds "0m" + sep + "0n" + sep + "00" + sep + "00". For example, m = 2 and n = '3'
            // give "02:03:00:00", which recall expects for "T" on the PAL log.
            return std::string{'0', char('0' + m), sep, '0', n, sep, '0', '0', sep, '0', '0'};
        };
        // Cell 0 is the first value, 1 the operator, 2 the second value, 3 "=", 4 the result and
        // the last two are left empty. A percent row puts "50" in cell 0 and "%" in cell 1.
        rows[static_cast<std::size_t>(m)] = {percent ? "50" : tc('1'), op, tc('2'), "=", tc('3'), "", ""};
    }
    // Frames-log cells hold plain counts (100, 200, 300) rather than timecodes, which is what the
    // number fields are expected to recall.
    rows[5] = {percent ? "50" : "100", op, "200", "=", "300", "", ""};
    return rows;
}

} // namespace

// init builds a new host, window, row and set of control handles before each test and cleanup
// removes them after it, so no test sees focus, logs or field text left behind by another.
class TestEntryRow : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeEntryHost> host;
    // Owns the top-level widget. The EntryRow and every control the tests touch are its children
    // and are destroyed with it.
    std::unique_ptr<QWidget> window;
    // A raw pointer, because the window owns the row as its parent. cleanup resets it to null once
    // the window has been destroyed.
    EntryRow *panel = nullptr;
    // Built from the window. It gives the tests typed handles to the row's controls (firstField,
    // operatorBox, frameIn and so on) in place of lookups by name.
    std::unique_ptr<EntryWidgets> ui;

    // findChild matches by object name, such as "MaskEdit1" or "FrameIn". It returns null when no
    // child has that name.
    QLineEdit *field(const QString &name) const { return panel->findChild<QLineEdit *>(name); }
    // The operator list is a combo box, not a line edit, so tests that key any control look it up
    // as a plain QWidget.
    QWidget *control(const QString &name) const { return panel->findChild<QWidget *>(name); }
    // Tab into a control, as the user does.
    void enter(QWidget *w)
    {
        // Clearing the focus first makes setFocus deliver a fresh focus-in with TabFocusReason
        // even when w already has the focus. Tab entry is what makes the timecode fields select
        // their whole text.
        w->clearFocus();
        w->setFocus(Qt::TabFocusReason);
    }
    // Switches between the timecode fields and the three frame-number fields (FrameIn, FrameOut,
    // FrameDur).
    void setFrameMode(bool on) { panel->setFrameMode(on); }
    // The label set's captions and their places, as the window gives them.
    void setLabelSet(int labelSet)
    {
        // Label set 0 is In-Out, 1 is Out-In and 2 is TC1-TC2. Recall chooses the log cell by
        // these label sets, and set 1 is the one a fresh row shows, as captionsAndNames checks.
        const std::array<std::array<QString, 3>, 3> captions{
            {{"In", "Out", "Duration"}, {"Out", "In", "Duration"}, {"TC1", "TC2", "Total"}}};
        // Every label set is given the same default caption places here; captionsAndNames passes
        // other places directly.
        panel->setLabels(labelSet, captions[static_cast<std::size_t>(labelSet)], kDefaultCaptionLefts);
    }

private Q_SLOTS:
    void init();
    void cleanup();

    // Each *_data slot supplies the rows that the test of the same name runs once each, reading
    // the columns with QFETCH and QTEST.
    void typing_data();
    void typing();
    void dropFrameSeparator();
    void everyTypedKeyZeroesResult_data();
    void everyTypedKeyZeroesResult();
    void keyMap_data();
    void keyMap();
    void frameKeysZeroFrameDur_data();
    void frameKeysZeroFrameDur();
    void secondFieldChainsWithNewOperator();
    void secondFieldChainOnTheFramesTab();
    void frameOutChainsWithOperatorInForce();
    void rejectedChainLeavesFields();
    void emptyFrameFieldsShowWhatWasRead_data();
    void emptyFrameFieldsShowWhatWasRead();
    void calculationShownCarriesTheOutcome();
    void openOperatorListTakesKeys();
    void recall_data();
    void recall();
    void recallWithoutCalculations();
    void places_data();
    void places();
    void separatorAndZero();
    void focusRules();
    void digitsAfterAPercentage_data();
    void digitsAfterAPercentage();
    void clickIntoATimecodeField_data();
    void clickIntoATimecodeField();
    void platformEditingNeverChangesTimecode();
    void chordsReachWindowShortcuts();
    void statusHints_data();
    void statusHints();
    void fieldColour();
    void captionsAndNames();
    void rowFitsItsTexts();
};

void TestEntryRow::init()
{
    host = std::make_unique<FakeEntryHost>();
    window = std::make_unique<QWidget>();
    // The row gets the fake host by reference, so every calculation it asks for lands in
    // host->requests and its rows in host->logs.
    panel = new EntryRow(*host, window.get());
    ui = std::make_unique<EntryWidgets>(window.get());
    // The window and the row both take the row's preferred size, so the layout tests start from
    // the natural row width.
    window->resize(panel->sizeHint());
    panel->resize(panel->sizeHint());
    window->show();
    // Keyboard focus and QApplication::focusWidget work only in an active window. Type and
    // FocusName depend on both, so init waits until the window is active.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void TestEntryRow::cleanup()
{
    // Tears down in reverse order of need: the handles go before the widgets they point to, and
    // the window (and with it the row) goes before the host the row refers to.
    ui.reset();
    window.reset();
    host.reset();
    // The row was deleted with the window, so the pointer is cleared rather than left dangling.
    panel = nullptr;
}

void TestEntryRow::typing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("start");
    // With -1 the field keeps the whole-text selection from Tab entry; otherwise the caret (and
    // any selection) is set after entry.
    QTest::addColumn<int>("caret");  // -1: entered by Tab, whole text selected
    QTest::addColumn<int>("length"); // selection from the caret
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caretAfter");
    QTest::addColumn<int>("lengthAfter");

    // The starting texts: all zeros, or eight distinct digits so that each row shows which digit
    // moved where.
    const QString zero = QStringLiteral("00:00:00:00");
    const QString full = QStringLiteral("12:34:56:78");
    // After Tab entry, digits come in from the right and push earlier ones left: "1" gives
    // 00:00:00:01, "12" gives 00:00:00:12 and "123" gives 00:00:01:23, with the caret left at the
    // end (11).
    QTest::newRow("1") << "MaskEdit1" << zero << -1 << 0 << "1"
                       << "00:00:00:01" << 11 << 0;
    QTest::newRow("1 2") << "MaskEdit1" << zero << -1 << 0 << "12"
                         << "00:00:00:12" << 11 << 0;
    QTest::newRow("1 2 3") << "MaskEdit1" << zero << -1 << 0 << "123"
                           << "00:00:01:23" << 11 << 0;
    QTest::newRow("1 2 3 4") << "MaskEdit1" << zero << -1 << 0 << "1234"
                             << "00:00:12:34" << 11 << 0;
    QTest::newRow("second field 1 2 3 4") << "MaskEdit2" << zero << -1 << 0 << "1234"
                                          << "00:00:12:34" << 11 << 0;
    // Backspace after "1234" moves the digits back one place to the right: 00:00:12:34 becomes
    // 00:00:01:23.
    QTest::newRow("1 2 3 4 Backspace") << "MaskEdit1" << zero << -1 << 0 << "1234\b"
                                       << "00:00:01:23" << 11 << 0;
    // A dot enters two zeros at once: "12" then "." gives 00:00:12:00.
    QTest::newRow("dot enters two zeros") << "MaskEdit2" << zero << -1 << 0 << "12."
                                          << "00:00:12:00" << 11 << 0;
    // When Tab has selected the whole of 12:34:56:78, the first digit starts again from zero: "5"
    // gives 00:00:00:05.
    QTest::newRow("Tab entry then 5") << "MaskEdit1" << full << -1 << 0 << "5"
                                      << "00:00:00:05" << 11 << 0;
    // Backspace with the caret at the end drops the last digit and shifts the rest right behind a
    // new zero: 12:34:56:78 becomes 01:23:45:67.
    QTest::newRow("Backspace at 11") << "MaskEdit1" << full << 11 << 0 << "\b"
                                     << "01:23:45:67" << 11 << 0;
    // These rows fix the result of Backspace at a caret inside the text: caret 0 gives 02:34:56:78
    // with one character selected at 0, caret 2 the same text with the selection at 3, and caret 7
    // gives 01:23:45:78.
    QTest::newRow("Backspace at 0") << "MaskEdit1" << full << 0 << 0 << "\b"
                                    << "02:34:56:78" << 0 << 1;
    QTest::newRow("Backspace at 2") << "MaskEdit2" << full << 2 << 0 << "\b"
                                    << "02:34:56:78" << 3 << 1;
    QTest::newRow("Backspace at 7") << "MaskEdit2" << full << 7 << 0 << "\b"
                                    << "01:23:45:78" << 7 << 1;
    // With the caret at 4, "7" overwrites the '4' in place. The caret then skips the separator at
    // 5 and highlights the digit at 6.
    QTest::newRow("caret 4 then 7") << "MaskEdit1" << full << 4 << 0 << "7"
                                    << "12:37:56:78" << 6 << 1;
    // The second digit, 9, overwrites the highlighted '5' at 6, and the selection moves on to the
    // digit at 7.
    QTest::newRow("caret 4 then 7 9") << "MaskEdit1" << full << 4 << 0 << "79"
                                      << "12:37:96:78" << 7 << 1;
    // With the caret at 2, just before a separator, the digit writes nothing. It only moves the
    // caret onto the digit at 3 and highlights it.
    QTest::newRow("digit before a separator") << "MaskEdit1" << full << 2 << 0 << "5" << full << 3 << 1;
    // The highlighted '7' at 9 becomes '0' and the highlight moves to the '8' at 10.
    QTest::newRow("highlighted digit overwritten") << "MaskEdit2" << full << 9 << 1 << "0"
                                                   << "12:34:56:08" << 10 << 1;
    // The selection from 3 to 7 covers "34:56". Backspace zeroes those digits, keeps the
    // separators and leaves one character highlighted at 3.
    QTest::newRow("selection Backspace zeroes it") << "MaskEdit1" << full << 3 << 5 << "\b"
                                                   << "12:00:00:78" << 3 << 1;
    QTest::newRow("two characters Backspace") << "MaskEdit2" << full << 9 << 2 << "\b"
                                              << "12:34:56:00" << 9 << 1;
    // Backspace with the whole text selected after Tab entry gives all zeros and highlights the
    // first digit.
    QTest::newRow("whole text Backspace") << "MaskEdit1" << full << -1 << 0 << "\b" << zero << 0 << 1;
    // A key that is no digit writes nothing, but still moves the caret from the separator at 5
    // onto the digit at 6 and highlights it.
    QTest::newRow("other key keeps digits") << "MaskEdit1" << full << 5 << 0 << "q" << full << 6 << 1;
}

void TestEntryRow::typing()
{
    QFETCH(QString, name);
    QFETCH(QString, start);
    QFETCH(int, caret);
    QFETCH(int, length);
    QFETCH(QString, keys);
    // Every field named in typing_data is a timecode field, so the cast matches the object found
    // by name.
    auto *edit = static_cast<TimecodeEdit *>(field(name));
    edit->setText(start);
    enter(edit);
    // Confirms that Tab entry selected the whole text before the row's own caret or selection is
    // applied.
    QCOMPARE(edit->selectedText(), edit->text());
    if (caret >= 0 && length > 0)
        edit->setSelection(caret, length);
    else if (caret >= 0)
        edit->setCursorPosition(caret);
    Type(keys);
    QTEST(edit->text(), "text");
    QTEST(edit->cursorPosition(), "caretAfter");
    QTEST(static_cast<int>(edit->selectedText().size()), "lengthAfter");
    // None of these keys moves the focus out of the field being typed in.
    QCOMPARE(FocusName(), name);
}

void TestEntryRow::dropFrameSeparator()
{
    // Mode 1 shows drop-frame timecodes, separated by ';'.
    panel->setMode(1);
    enter(ui->firstField);
    Type(QStringLiteral("1234."));
    // "1234" shifts in from the right and the dot adds two zeros, giving 00;12;34;00 in the
    // drop-frame separator.
    QCOMPARE(ui->firstField->text(), QStringLiteral("00;12;34;00"));
    // The typed keys zeroed the result, and the result is shown in the same separator.
    QCOMPARE(ui->resultField->text(), QStringLiteral("00;00;00;00"));
    panel->setMode(0);
    // Going back to mode 0 reshapes the same digits with ':'.
    QCOMPARE(ui->firstField->text(), QStringLiteral("00:12:34:00"));
}

void TestEntryRow::everyTypedKeyZeroesResult_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("result");
    // In a timecode field any typed key zeroes the result, even one that writes no digit, such as
    // "q" or Escape.
    QTest::newRow("digit") << "MaskEdit1"
                           << "5"
                           << "00:00:00:00";
    QTest::newRow("dot") << "MaskEdit2"
                         << "."
                         << "00:00:00:00";
    QTest::newRow("Backspace") << "MaskEdit1"
                               << "\b"
                               << "00:00:00:00";
    QTest::newRow("other key") << "MaskEdit2"
                               << "q"
                               << "00:00:00:00";
    QTest::newRow("Escape") << "MaskEdit1"
                            << "\x1b"
                            << "00:00:00:00";
    // In Frame Mode, typing in a number field leaves the timecode result as it was.
    QTest::newRow("number field leaves it") << "FrameIn"
                                            << "5"
                                            << "01:02:03:04";
}

void TestEntryRow::everyTypedKeyZeroesResult()
{
    QFETCH(QString, name);
    QFETCH(QString, keys);
    // Rows whose field name starts with "Frame" need Frame Mode, since the frame fields are shown
    // only then.
    setFrameMode(name.startsWith(QLatin1String("Frame")));
    ui->resultField->setText(QStringLiteral("01:02:03:04"));
    enter(field(name));
    // Left is a caret key, not a typed key, so it must not clear the result; this check shows that
    // only the keys typed next do.
    QTest::keyClick(field(name), Qt::Key_Left); // caret keys are no typed keys
    QCOMPARE(ui->resultField->text(), QStringLiteral("01:02:03:04"));
    Type(keys);
    QTEST(ui->resultField->text(), "result");
}

void TestEntryRow::keyMap_data()
{
    QTest::addColumn<QString>("name");
    // The operator index follows the list's items: 0 "+", 1 "-", 2 "x", 3 "/", 4 "%", 5 "~".
    QTest::addColumn<int>("op");      // operator before the key
    QTest::addColumn<bool>("frames"); // Frame Mode
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("opAfter");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("percent"); // the percentage field shown
    QTest::addColumn<int>("calculations");
    QTest::addColumn<QString>("text"); // the keyed field's text afterwards; empty: not checked

    // The empty string means the keyed field's text is not checked.
    const QString any;
    // The first timecode field.
    QTest::newRow("first +") << "MaskEdit1" << 1 << false << "+" << 0 << "MaskEdit2" << false << 0 << any;
    QTest::newRow("first -") << "MaskEdit1" << 0 << false << "-" << 1 << "MaskEdit2" << false << 0 << any;
    QTest::newRow("first *") << "MaskEdit1" << 0 << false << "*" << 2 << "MaskEdit2" << false << 0 << any;
    QTest::newRow("first /") << "MaskEdit1" << 0 << false << "/" << 3 << "MaskEdit2" << false << 0 << any;
    // Both "~" and the grave accent select index 5, the "~" operation.
    QTest::newRow("first ~") << "MaskEdit1" << 0 << false << "~" << 5 << "MaskEdit2" << false << 0 << any;
    QTest::newRow("first grave") << "MaskEdit1" << 0 << false << "`" << 5 << "MaskEdit2" << false << 0 << any;
    // "%" shows the percentage field and puts the focus in it (MaskEdit4).
    QTest::newRow("first %") << "MaskEdit1" << 0 << false << "%" << 4 << "MaskEdit4" << true << 0 << any;
    // Enter and "=" in the first field calculate once and leave the focus there. The field keeps
    // 00:00:10:00.
    QTest::newRow("first Enter") << "MaskEdit1" << 1 << false << "\r" << 1 << "MaskEdit1" << false << 1
                                 << "00:00:10:00";
    QTest::newRow("first =") << "MaskEdit1" << 1 << false << "=" << 1 << "MaskEdit1" << false << 1 << any;
    // Space in the first field moves the focus to the operator list without calculating.
    QTest::newRow("first space") << "MaskEdit1" << 1 << false << " " << 1 << "OperandCombo" << false << 0
                                 << any;
    // "x" and "X" are multiply, as the operator list shows it.
    QTest::newRow("first x") << "MaskEdit1" << 0 << false << "x" << 2 << "MaskEdit2" << false << 0
                             << "00:00:10:00";
    QTest::newRow("first X") << "MaskEdit1" << 0 << false << "X" << 2 << "MaskEdit2" << false << 0 << any;
    // A key with no meaning here neither calculates nor changes the focus or the digits.
    QTest::newRow("first other key") << "MaskEdit1" << 1 << false << "q" << 1 << "MaskEdit1" << false << 0
                                     << "00:00:10:00";
    // The second timecode field.
    QTest::newRow("second +") << "MaskEdit2" << 1 << false << "+" << 0 << "MaskEdit2" << false << 1 << any;
    QTest::newRow("second ~") << "MaskEdit2" << 0 << false << "~" << 5 << "MaskEdit2" << false << 1 << any;
    QTest::newRow("second %") << "MaskEdit2" << 0 << false << "%" << 4 << "MaskEdit4" << true << 0 << any;
    // Enter, "=" and space in the second field calculate and send the focus back to the first
    // field.
    QTest::newRow("second Enter") << "MaskEdit2" << 1 << false << "\r" << 1 << "MaskEdit1" << false << 1
                                  << any;
    QTest::newRow("second =") << "MaskEdit2" << 1 << false << "=" << 1 << "MaskEdit1" << false << 1 << any;
    QTest::newRow("second space") << "MaskEdit2" << 1 << false << " " << 1 << "MaskEdit1" << false << 1
                                  << any;
    QTest::newRow("second x") << "MaskEdit2" << 0 << false << "x" << 2 << "MaskEdit2" << false << 1 << any;
    QTest::newRow("second X") << "MaskEdit2" << 0 << false << "X" << 2 << "MaskEdit2" << false << 1 << any;
    QTest::newRow("second other key")
        << "MaskEdit2" << 1 << false << "q" << 1 << "MaskEdit2" << false << 0 << "00:00:05:00";
    // The operator list: every key but the operators, "%", Enter and "=" stands for "+".
    QTest::newRow("list digit") << "OperandCombo" << 1 << false << "5" << 0 << "MaskEdit2" << false << 0
                                << any;
    QTest::newRow("list dot") << "OperandCombo" << 1 << false << "." << 0 << "MaskEdit2" << false << 0 << any;
    QTest::newRow("list Backspace") << "OperandCombo" << 1 << false << "\b" << 0 << "MaskEdit2" << false << 0
                                    << any;
    QTest::newRow("list space") << "OperandCombo" << 1 << false << " " << 0 << "MaskEdit2" << false << 0
                                << any;
    QTest::newRow("list recall letter")
        << "OperandCombo" << 1 << false << "I" << 0 << "MaskEdit2" << false << 0 << any;
    QTest::newRow("list x") << "OperandCombo" << 0 << false << "x" << 2 << "MaskEdit2" << false << 0 << any;
    QTest::newRow("list X") << "OperandCombo" << 0 << false << "X" << 2 << "MaskEdit2" << false << 0 << any;
    QTest::newRow("list other key") << "OperandCombo" << 1 << false << "q" << 0 << "MaskEdit2" << false << 0
                                    << any;
    // With "%" in force, another key also falls back to "+", which hides the percentage field.
    QTest::newRow("list % leaves percentage")
        << "OperandCombo" << 4 << false << "q" << 0 << "MaskEdit2" << false << 0 << any;
    QTest::newRow("list -") << "OperandCombo" << 0 << false << "-" << 1 << "MaskEdit2" << false << 0 << any;
    QTest::newRow("list *") << "OperandCombo" << 0 << false << "*" << 2 << "MaskEdit2" << false << 0 << any;
    QTest::newRow("list grave") << "OperandCombo" << 0 << false << "`" << 5 << "MaskEdit2" << false << 0
                                << any;
    QTest::newRow("list % shows percentage")
        << "OperandCombo" << 0 << false << "%" << 4 << "MaskEdit4" << true << 0 << any;
    // "%" pressed while "%" is already in force keeps the percentage shown and moves on to the
    // second field.
    QTest::newRow("list % again") << "OperandCombo" << 4 << false << "%" << 4 << "MaskEdit2" << true << 0
                                  << any;
    QTest::newRow("list Enter") << "OperandCombo" << 1 << false << "\r" << 1 << "MaskEdit1" << false << 1
                                << any;
    QTest::newRow("list =") << "OperandCombo" << 1 << false << "=" << 1 << "MaskEdit1" << false << 1 << any;
    // In Frame Mode the second place is FrameOut, so that is where the list sends the focus.
    QTest::newRow("list digit in Frame Mode")
        << "OperandCombo" << 1 << true << "5" << 0 << "FrameOut" << false << 0 << any;
    // The percentage field.
    QTest::newRow("percent digits") << "MaskEdit4" << 4 << false << "12" << 4 << "MaskEdit4" << true << 0
                                    << "12";
    QTest::newRow("percent dot") << "MaskEdit4" << 4 << false << "5.5" << 4 << "MaskEdit4" << true << 0
                                 << "5.5";
    QTest::newRow("percent Backspace")
        << "MaskEdit4" << 4 << false << "12\b" << 4 << "MaskEdit4" << true << 0 << "1";
    // An operator in the percentage field sets that operator, hides the field and goes to the
    // first field (FrameIn in Frame Mode) without calculating.
    QTest::newRow("percent +") << "MaskEdit4" << 4 << false << "+" << 0 << "MaskEdit1" << false << 0 << any;
    QTest::newRow("percent /") << "MaskEdit4" << 4 << false << "/" << 3 << "MaskEdit1" << false << 0 << any;
    QTest::newRow("percent + in Frame Mode")
        << "MaskEdit4" << 4 << true << "+" << 0 << "FrameIn" << false << 0 << any;
    QTest::newRow("percent x") << "MaskEdit4" << 4 << false << "x" << 2 << "MaskEdit1" << false << 0 << any;
    QTest::newRow("percent X") << "MaskEdit4" << 4 << false << "X" << 2 << "MaskEdit1" << false << 0 << any;
    // "%" or space in the percentage field moves on to the second field and keeps the typed "50".
    QTest::newRow("percent %") << "MaskEdit4" << 4 << false << "%" << 4 << "MaskEdit2" << true << 0 << "50";
    QTest::newRow("percent space") << "MaskEdit4" << 4 << false << " " << 4 << "MaskEdit2" << true << 0
                                   << "50";
    // Enter in the percentage field calculates and keeps the focus there for the next percentage.
    QTest::newRow("percent Enter") << "MaskEdit4" << 4 << false << "\r" << 4 << "MaskEdit4" << true << 1
                                   << "50";
    QTest::newRow("percent other key")
        << "MaskEdit4" << 4 << false << "q" << 4 << "MaskEdit4" << true << 0 << "50";
    // The first frame field.
    QTest::newRow("in digits") << "FrameIn" << 1 << true << "75" << 1 << "FrameIn" << false << 0 << "75";
    QTest::newRow("in Backspace") << "FrameIn" << 1 << true << "75\b" << 1 << "FrameIn" << false << 0 << "7";
    QTest::newRow("in dot ignored") << "FrameIn" << 1 << true << "." << 1 << "FrameIn" << false << 0 << "100";
    // An operator or space in FrameIn sets the operator where one applies and moves to FrameOut
    // without calculating.
    QTest::newRow("in +") << "FrameIn" << 1 << true << "+" << 0 << "FrameOut" << false << 0 << "100";
    QTest::newRow("in ~") << "FrameIn" << 0 << true << "~" << 5 << "FrameOut" << false << 0 << "100";
    QTest::newRow("in x") << "FrameIn" << 0 << true << "x" << 2 << "FrameOut" << false << 0 << "100";
    QTest::newRow("in X") << "FrameIn" << 0 << true << "X" << 2 << "FrameOut" << false << 0 << "100";
    QTest::newRow("in space") << "FrameIn" << 1 << true << " " << 1 << "FrameOut" << false << 0 << "100";
    QTest::newRow("in % ignored") << "FrameIn" << 1 << true << "%" << 1 << "FrameIn" << false << 0 << "100";
    // Enter in FrameIn calculates once and keeps the focus.
    QTest::newRow("in Enter") << "FrameIn" << 1 << true << "\r" << 1 << "FrameIn" << false << 1 << "100";
    QTest::newRow("in other key") << "FrameIn" << 1 << true << "q" << 1 << "FrameIn" << false << 0 << "100";
    // The second frame field.
    QTest::newRow("out digits") << "FrameOut" << 1 << true << "75" << 1 << "FrameOut" << false << 0 << "75";
    QTest::newRow("out dot ignored") << "FrameOut" << 1 << true << "." << 1 << "FrameOut" << false << 0
                                     << "40";
    // An operator or space in FrameOut calculates and stays there, the frame counterpart of the
    // second timecode field.
    QTest::newRow("out +") << "FrameOut" << 1 << true << "+" << 0 << "FrameOut" << false << 1 << "40";
    QTest::newRow("out x") << "FrameOut" << 1 << true << "x" << 2 << "FrameOut" << false << 1 << "40";
    QTest::newRow("out X") << "FrameOut" << 1 << true << "X" << 2 << "FrameOut" << false << 1 << "40";
    QTest::newRow("out space") << "FrameOut" << 1 << true << " " << 1 << "FrameOut" << false << 1 << "40";
    QTest::newRow("out % ignored") << "FrameOut" << 1 << true << "%" << 1 << "FrameOut" << false << 0 << "40";
    // Enter and "=" in FrameOut calculate and go back to FrameIn.
    QTest::newRow("out Enter") << "FrameOut" << 1 << true << "\r" << 1 << "FrameIn" << false << 1 << "40";
    QTest::newRow("out =") << "FrameOut" << 1 << true << "=" << 1 << "FrameIn" << false << 1 << "40";
}

void TestEntryRow::keyMap()
{
    QFETCH(QString, name);
    QFETCH(int, op);
    QFETCH(bool, frames);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    // Range checking is turned off here. The check at the end of this test allows no rejected
    // calculation for any row.
    panel->setRangeChecking(false);
    setFrameMode(frames);
    ui->firstField->setText(QStringLiteral("00:00:10:00"));
    ui->secondField->setText(QStringLiteral("00:00:05:00"));
    // Fixed values for every field, so each row can check what the keyed field still holds.
    ui->percentField->setText(QStringLiteral("50"));
    ui->frameIn->setText(QStringLiteral("100"));
    ui->frameOut->setText(QStringLiteral("40"));
    ui->operatorBox->setCurrentIndex(op);
    // The percentage field is shown exactly when "%" (index 4) is in force.
    QCOMPARE(!ui->percentField->isHidden(), op == 4);

    enter(control(name));
    QCOMPARE(FocusName(), name);
    Type(keys);
    QTEST(ui->operatorBox->currentIndex(), "opAfter");
    QTEST(FocusName(), "focus");
    QTEST(!ui->percentField->isHidden(), "percent");
    QTEST(static_cast<int>(host->requests.size()), "calculations");
    // The text is compared only for rows that give one.
    if (!text.isEmpty())
        QCOMPARE(field(name)->text(), text);
    QVERIFY(host->rejections.empty());
}

void TestEntryRow::frameKeysZeroFrameDur_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("keys");
    // Every key listed, including ones the frame fields ignore ("." and "%"), is tried in both
    // frame fields.
    for (const char *name : {"FrameIn", "FrameOut"}) {
        // Backspace is spelled out in the row name because '\b' would print as a control
        // character.
        for (const char *keys : {"7", "\b", ".", "%", "q"})
            QTest::addRow("%s %s", name, keys[0] == '\b' ? "Backspace" : keys) << name << keys;
    }
}

void TestEntryRow::frameKeysZeroFrameDur()
{
    QFETCH(QString, name);
    QFETCH(QString, keys);
    setFrameMode(true);
    ui->frameDur->setText(QStringLiteral("99"));
    enter(field(name));
    Type(keys);
    // Each key typed in a frame field resets the frame result to 0, even a key that changes
    // nothing else.
    QCOMPARE(ui->frameDur->text(), QStringLiteral("0"));
}

void TestEntryRow::secondFieldChainsWithNewOperator()
{
    ui->firstField->setText(QStringLiteral("00:00:10:00"));
    ui->operatorBox->setCurrentIndex(1); // "-"
    ui->secondField->setText(QStringLiteral("00:00:04:00"));
    enter(ui->secondField);
    Type(QStringLiteral("+"));
    // "+" in the second field calculates once with the new operator: 10 s + 4 s = 14 s, not 10 s −
    // 4 s.
    QCOMPARE(host->requests.size(), 1u);
    QCOMPARE(int(host->requests[0].op), 0); // the new operator is applied
    QCOMPARE(ui->resultField->text(), QStringLiteral("00:00:14:00"));
    // The result, 00:00:14:00, is copied into the first field so the chain goes on from it.
    QCOMPARE(ui->firstField->text(), QStringLiteral("00:00:14:00"));
    QCOMPARE(ui->operatorBox->currentIndex(), 0);
    QCOMPARE(FocusName(), QStringLiteral("MaskEdit2"));
    // The second field is left fully selected, so the next digits replace the old operand.
    QCOMPARE(ui->secondField->selectedText(), ui->secondField->text());
    // The next operand and Enter go on from the result.
    Type(QStringLiteral("100\r"));
    QCOMPARE(host->requests.size(), 2u);
    QCOMPARE(host->requests[1].first, std::string("00:00:14:00"));
    QCOMPARE(ui->resultField->text(), QStringLiteral("00:00:15:00"));
}

void TestEntryRow::secondFieldChainOnTheFramesTab()
{
    // The Frames log holds counts: the result field, and so the next first value, read zero there.
    panel->setMode(5);
    ui->firstField->setText(QStringLiteral("00:00:10:00"));
    ui->secondField->setText(QStringLiteral("00:00:04:00"));
    enter(ui->secondField);
    Type(QStringLiteral("+"));
    QCOMPARE(host->requests.size(), 1u);
    // The log's result cell holds the count, 420 for 00:00:10:00 + 00:00:04:00, which the timecode
    // result field cannot show.
    QCOMPARE(host->logs[5].back()[4], std::string("420"));
    QCOMPARE(ui->resultField->text(), QStringLiteral("00:00:00:00"));
    QCOMPARE(ui->firstField->text(), QStringLiteral("00:00:00:00"));
    QCOMPARE(FocusName(), QStringLiteral("MaskEdit2"));
}

void TestEntryRow::frameOutChainsWithOperatorInForce()
{
    setFrameMode(true);
    ui->frameIn->setText(QStringLiteral("100"));
    ui->operatorBox->setCurrentIndex(1); // "-"
    ui->frameOut->setText(QStringLiteral("40"));
    enter(ui->frameOut);
    Type(QStringLiteral("+"));
    QCOMPARE(host->requests.size(), 1u);
    // In Frame Mode the calculation runs first, with the "-" still in force: 100 − 40 = 60. After
    // that the operator turns to "+".
    QCOMPARE(int(host->requests[0].op), 1); // computed before the new operator is set
    QCOMPARE(ui->frameDur->text(), QStringLiteral("60"));
    // FrameIn takes the count 60, ready for the next step of the chain.
    QCOMPARE(ui->frameIn->text(), QStringLiteral("60"));
    QCOMPARE(ui->operatorBox->currentIndex(), 0);
    QCOMPARE(FocusName(), QStringLiteral("FrameOut"));
    // FrameOut keeps the focus with its text selected, so "5" replaces the 40.
    QCOMPARE(ui->frameOut->selectedText(), ui->frameOut->text());
    // Space calculates with the new "+": 60 + 5 = 65, carried into FrameIn.
    Type(QStringLiteral("5 "));
    QCOMPARE(host->requests.size(), 2u);
    QCOMPARE(int(host->requests[1].op), 0);
    QCOMPARE(ui->frameIn->text(), QStringLiteral("65"));
}

void TestEntryRow::emptyFrameFieldsShowWhatWasRead_data()
{
    QTest::addColumn<bool>("frameMode");
    QTest::addColumn<QString>("first");
    QTest::addColumn<bool>("accepted");
    // Frame Mode and the timecode row with 00:00:01:00 are accepted. 00:00:00:30 is rejected at
    // the row's starting mode.
    QTest::newRow("Frame Mode") << true << "00:00:00:00" << true;
    QTest::newRow("timecodes") << false << "00:00:01:00" << true;
    QTest::newRow("rejected") << false << "00:00:00:30" << false;
}

void TestEntryRow::emptyFrameFieldsShowWhatWasRead()
{
    QFETCH(bool, frameMode);
    QFETCH(QString, first);
    QFETCH(bool, accepted);
    setFrameMode(frameMode);
    ui->firstField->setText(first);
    // Both frame fields are emptied so the test can show what the calculation read from them.
    ui->frameIn->clear();
    ui->frameOut->clear();
    panel->calculate();
    QCOMPARE(host->requests.size(), 1u);
    // The host collects a rejection only for a calculation that was not accepted.
    QCOMPARE(host->rejections.empty(), accepted);
    // The request takes the fields as they are; the calculation's reading of them (0) shows after.
    QCOMPARE(host->requests[0].frameIn, std::string());
    QCOMPARE(host->requests[0].frameOut, std::string());
    // Both frame fields show "0" afterwards, whether the calculation was accepted or rejected.
    QCOMPARE(ui->frameIn->text(), QStringLiteral("0"));
    QCOMPARE(ui->frameOut->text(), QStringLiteral("0"));
}

void TestEntryRow::calculationShownCarriesTheOutcome()
{
    std::vector<CalcOutcome> shown;
    // The panel is the context object, so the connection ends when the panel is destroyed and
    // never outlives the local vector.
    QObject::connect(panel, &EntryRow::calculationShown, panel,
                     [&shown](const CalcOutcome &outcome) { shown.push_back(outcome); });
    // Mode 2 is the PAL tab, whose row the outcome is checked against.
    panel->setMode(2);
    ui->firstField->setText(QStringLiteral("00:00:10:00"));
    ui->secondField->setText(QStringLiteral("00:00:05:00"));
    panel->calculate();
    QCOMPARE(shown.size(), 1u);
    QCOMPARE(int(shown[0].status), int(CalcStatus::Accepted));
    // Cell 4 of the mode-2 row, the result, is what the result field shows.
    QCOMPARE(QString::fromStdString(shown[0].rows[2][4]), ui->resultField->text());
    // A rejected calculation shows nothing.
    ui->firstField->setText(QStringLiteral("00:00:00:25"));
    panel->calculate();
    QCOMPARE(shown.size(), 1u);
}

void TestEntryRow::rejectedChainLeavesFields()
{
    // A rejected calculation ends the key's action: the first field keeps the operand the user
    // typed rather than taking the result field, which the key has just set to zero.
    panel->setMode(2); // PAL: frame 25 is out of range
    // Sets up 10 s − 25 frames, with the focus in the second field.
    ui->firstField->setText(QStringLiteral("00:00:10:00"));
    ui->operatorBox->setCurrentIndex(1);
    ui->secondField->setText(QStringLiteral("00:00:00:25"));
    enter(ui->secondField);
    Type(QStringLiteral("+"));
    QCOMPARE(host->rejections.size(), 1u);
    // The first field keeps 00:00:10:00 because the rejected calculation produced no result to
    // carry.
    QCOMPARE(ui->firstField->text(), QStringLiteral("00:00:10:00"));
    // In the timecode fields the operator is switched to "+" before the calculation runs, so the
    // change stays even though the calculation was rejected.
    QCOMPARE(ui->operatorBox->currentIndex(), 0);
    QCOMPARE(FocusName(), QStringLiteral("MaskEdit2"));

    // Frame Mode: a frame number that does not convert leaves operator and first number alone.
    host->rejections.clear();
    setFrameMode(true);
    ui->frameIn->setText(QStringLiteral("100"));
    ui->operatorBox->setCurrentIndex(1);
    // "4x" is not a frame number, so the calculation is rejected.
    ui->frameOut->setText(QStringLiteral("4x"));
    enter(ui->frameOut);
    Type(QStringLiteral("+"));
    QCOMPARE(host->rejections.size(), 1u);
    // In Frame Mode the operator changes only after an accepted calculation, so "-" is still in
    // force.
    QCOMPARE(ui->operatorBox->currentIndex(), 1);
    QCOMPARE(ui->frameIn->text(), QStringLiteral("100"));
}

void TestEntryRow::openOperatorListTakesKeys()
{
    enter(ui->operatorBox);
    // With the list open, keys go to its popup view rather than to the combo box itself.
    ui->operatorBox->showPopup();
    // QTRY_VERIFY polls until the popup shows, since opening and closing it may not happen at
    // once.
    QTRY_VERIFY(ui->operatorBox->view()->isVisible());
    QTest::keyClick(ui->operatorBox->view(), '-');
    // "-" picks index 1, closes the list and moves the focus to the second field.
    QCOMPARE(ui->operatorBox->currentIndex(), 1);
    QTRY_VERIFY(!ui->operatorBox->view()->isVisible());
    QCOMPARE(FocusName(), QStringLiteral("MaskEdit2"));

    enter(ui->operatorBox);
    ui->operatorBox->showPopup();
    QTRY_VERIFY(ui->operatorBox->view()->isVisible());
    QTest::keyClick(ui->operatorBox->view(), 'd');
    // A key with no meaning here, 'd', picks "+".
    QCOMPARE(ui->operatorBox->currentIndex(), 0);
    QTRY_VERIFY(!ui->operatorBox->view()->isVisible());
}

void TestEntryRow::recall_data()
{
    QTest::addColumn<QString>("name");
    // The label set (0 In-Out, 1 Out-In, 2 TC1-TC2), the tab (mode) whose log is read, and whether
    // the last row is a "%" row.
    QTest::addColumn<int>("labels");
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("percentRow");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");

    // An empty text means the field must keep what it had.
    const QString none; // nothing recalled: the field keeps its text
    // With Out-In, "I" reads cell 2 of the last row (00:02:00:00) and "O" reads cell 0
    // (00:01:00:00). The letters work in either case.
    QTest::newRow("I, Out-In") << "MaskEdit2" << 1 << 0 << false << "I"
                               << "00:02:00:00";
    QTest::newRow("i, Out-In") << "MaskEdit1" << 1 << 0 << false << "i"
                               << "00:02:00:00";
    QTest::newRow("O, Out-In") << "MaskEdit1" << 1 << 0 << false << "O"
                               << "00:01:00:00";
    // After "%", cell 0 holds the percentage, so in a timecode field the letter that would read
    // cell 0 recalls nothing. The letter for cell 2 still works.
    QTest::newRow("O, Out-In, after %") << "MaskEdit1" << 1 << 0 << true << "o" << none;
    QTest::newRow("I, Out-In, after %") << "MaskEdit2" << 1 << 0 << true << "I"
                                        << "00:02:00:00";
    // With In-Out and TC1-TC2, "I" reads cell 0 and "O" reads cell 2.
    QTest::newRow("I, In-Out") << "MaskEdit2" << 0 << 0 << false << "I"
                               << "00:01:00:00";
    QTest::newRow("I, In-Out, after %") << "MaskEdit2" << 0 << 0 << true << "I" << none;
    QTest::newRow("O, In-Out, after %") << "MaskEdit2" << 0 << 0 << true << "O"
                                        << "00:02:00:00";
    QTest::newRow("I, TC1-TC2") << "MaskEdit1" << 2 << 0 << false << "I"
                                << "00:01:00:00";
    QTest::newRow("I, TC1-TC2, after %") << "MaskEdit1" << 2 << 0 << true << "I" << none;
    QTest::newRow("O, TC1-TC2") << "MaskEdit1" << 2 << 0 << false << "O"
                                << "00:02:00:00";
    // "D", "P" and "T", in either case, read the result in cell 4 (00:03:00:00).
    QTest::newRow("D") << "MaskEdit1" << 1 << 0 << false << "D"
                       << "00:03:00:00";
    QTest::newRow("p") << "MaskEdit2" << 0 << 0 << true << "p"
                       << "00:03:00:00";
    QTest::newRow("T") << "MaskEdit2" << 2 << 0 << false << "T"
                       << "00:03:00:00";
    // The log read is the current tab's. Tab 2 gives the 02 rows, tab 4 the 04 rows, and tab 1
    // gives ';'-separated text.
    QTest::newRow("PAL log") << "MaskEdit1" << 1 << 2 << false << "T"
                             << "02:03:00:00";
    QTest::newRow("user log") << "MaskEdit2" << 1 << 4 << false << "I"
                              << "04:02:00:00";
    QTest::newRow("drop-frame log") << "MaskEdit1" << 1 << 1 << false << "D"
                                    << "01;03;00;00";
    // The Frames log holds counts, so a timecode field recalls nothing on tab 5.
    QTest::newRow("Frames tab recalls nothing") << "MaskEdit1" << 1 << 5 << false << "D" << none;
    // The number fields read the Frames log, whatever the tab, and know no "%" exception.
    QTest::newRow("FrameIn I, Out-In") << "FrameIn" << 1 << 0 << false << "I"
                                       << "200";
    QTest::newRow("FrameIn O, Out-In") << "FrameIn" << 1 << 2 << false << "O"
                                       << "100";
    QTest::newRow("FrameOut I, In-Out, after %") << "FrameOut" << 0 << 0 << true << "i"
                                                 << "50";
    QTest::newRow("FrameOut t") << "FrameOut" << 2 << 3 << false << "t"
                                << "300";
    // The percentage field also recalls counts: "D" gives 300, the Frames-log result, on the
    // timecode tab 0.
    QTest::newRow("percentage D") << "MaskEdit4" << 1 << 0 << false << "D"
                                  << "300";
    QTest::newRow("percentage O, Out-In, after %") << "MaskEdit4" << 1 << 0 << true << "O"
                                                   << "50";
}

void TestEntryRow::recall()
{
    QFETCH(QString, name);
    QFETCH(int, labels);
    QFETCH(int, tab);
    QFETCH(bool, percentRow);
    QFETCH(QString, key);
    QFETCH(QString, text);
    setLabelSet(labels);
    panel->setMode(tab);
    // A row with the opposite percent flag is logged first, so recall must take the newer row.
    host->logRow(MadeUpRows(!percentRow)); // an older row that must not be read
    host->logRow(MadeUpRows(percentRow));
    // The older, first-logged row of the tab's log gets a poisoned cell 0, so any read of it would
    // show 99:99:99:99.
    host->logs[static_cast<std::size_t>(tab)].front()[0] = "99:99:99:99";
    setFrameMode(name.startsWith(QLatin1String("Frame")));
    // The percentage field is shown only while "%" is in force.
    if (name == QLatin1String("MaskEdit4"))
        ui->operatorBox->setCurrentIndex(4);
    QLineEdit *edit = field(name);
    const QString before = edit->text();

    enter(edit);
    Type(key);
    QCOMPARE(edit->text(), text.isEmpty() ? before : text);
    QCOMPARE(FocusName(), name);
    // A recalled value, like the unchanged text, ends fully selected.
    QCOMPARE(edit->selectedText(), edit->text());
    // Recall only copies from the log and never asks for a calculation.
    QVERIFY(host->requests.empty());
}

void TestEntryRow::recallWithoutCalculations()
{
    // The host's logs are empty, so no row exists to recall from in either a timecode or a frame
    // field.
    const std::pair<QLineEdit *, QString> fields[] = {{ui->firstField, QStringLiteral("12:34:56:78")},
                                                      {ui->frameIn, QStringLiteral("12")}};
    for (const auto &[edit, text] : fields) {
        setFrameMode(edit == ui->frameIn);
        edit->setText(text);
        enter(edit);
        // The caret is set inside the text so the test can see whether recall reselects it.
        edit->setCursorPosition(1);
        Type(QStringLiteral("D"));
        QCOMPARE(edit->text(), text);
        // With nothing recalled, the caret and the partial selection are left as they were, so the
        // text is not selected whole.
        QVERIFY(edit->selectedText().size() < edit->text().size());
    }
}

void TestEntryRow::places_data()
{
    QTest::addColumn<bool>("frames");
    QTest::addColumn<int>("op");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    // With "+" the three timecode fields are shown and focusFirst and focusSecond go to MaskEdit1
    // and MaskEdit2.
    QTest::newRow("timecodes") << false << 0 << QStringList{"MaskEdit1", "MaskEdit2", "MaskEdit3"}
                               << "MaskEdit1"
                               << "MaskEdit2";
    // With "%" the percentage field takes the first place in place of MaskEdit1.
    QTest::newRow("percentage") << false << 4 << QStringList{"MaskEdit4", "MaskEdit2", "MaskEdit3"}
                                << "MaskEdit4"
                                << "MaskEdit2";
    // Frame Mode shows the three frame fields. Index 5 is "~", just another operator here.
    QTest::newRow("Frame Mode") << true << 5 << QStringList{"FrameIn", "FrameOut", "FrameDur"} << "FrameIn"
                                << "FrameOut";
    // "%" in Frame Mode puts the percentage field before FrameOut.
    QTest::newRow("Frame Mode percentage")
        << true << 4 << QStringList{"MaskEdit4", "FrameOut", "FrameDur"} << "MaskEdit4"
        << "FrameOut";
}

void TestEntryRow::places()
{
    QFETCH(bool, frames);
    QFETCH(int, op);
    QFETCH(QStringList, shown);
    setFrameMode(frames);
    ui->operatorBox->setCurrentIndex(op);
    for (const char *name :
         {"MaskEdit1", "MaskEdit2", "MaskEdit3", "MaskEdit4", "FrameIn", "FrameOut", "FrameDur"})
        QVERIFY2(field(QLatin1String(name))->isVisible() == shown.contains(QLatin1String(name)), name);
    QVERIFY(ui->operatorBox->isVisible());
    panel->focusSecond();
    QTEST(FocusName(), "second");
    panel->focusFirst();
    QTEST(FocusName(), "first");
    // The focus widget is known only as a QWidget, so the line-edit properties "selectedText" and
    // "text" are read by name. The whole text must be selected.
    QCOMPARE(QApplication::focusWidget()->property("selectedText").toString(),
             QApplication::focusWidget()->property("text").toString());

    // Another operator hides the percentage field again.
    ui->operatorBox->setCurrentIndex(1);
    QVERIFY(ui->percentField->isHidden());
    QCOMPARE(ui->firstField->isVisible(), !frames);
    QCOMPARE(ui->frameIn->isVisible(), frames);
    QCOMPARE(panel->frameMode(), frames);
}

void TestEntryRow::separatorAndZero()
{
    ui->secondField->setText(QStringLiteral("12:34:56:78"));
    panel->setMode(1); // the drop-frame tab
    QCOMPARE(panel->fieldSeparator(), ';');
    // Changing the tab reshapes the text already in a field with the new separator.
    QCOMPARE(ui->secondField->text(), QStringLiteral("12;34;56;78"));
    // zeroTimecodes writes zeros in the current separator to the first, second and result fields.
    panel->zeroTimecodes();
    for (TimecodeEdit *edit : {ui->firstField, ui->secondField, ui->resultField})
        QCOMPARE(edit->text(), QStringLiteral("00;00;00;00"));
    // The Frames tab shows its timecode fields with ':'.
    panel->setMode(5);
    QCOMPARE(panel->fieldSeparator(), ':');
    QCOMPARE(ui->resultField->text(), QStringLiteral("00:00:00:00"));
}

void TestEntryRow::focusRules()
{
    // Tab into a timecode field selects it all.
    enter(ui->firstField);
    QCOMPARE(ui->firstField->selectedText(), ui->firstField->text());
    enter(ui->secondField);
    QCOMPARE(ui->secondField->selectedText(), ui->secondField->text());

    // Focus that only comes back with the window keeps the caret.
    ui->firstField->setCursorPosition(4);
    ui->firstField->clearFocus();
    // ActiveWindowFocusReason is the reason used when focus returns with the window. It must not
    // select, so the caret at 4 survives.
    ui->firstField->setFocus(Qt::ActiveWindowFocusReason);
    QVERIFY(!ui->firstField->hasSelectedText());
    QCOMPARE(ui->firstField->cursorPosition(), 4);

    // Entering the percentage field selects the first timecode field's text.
    ui->operatorBox->setCurrentIndex(4);
    // Tab into the percentage field selects both its own text and the first timecode field's text.
    enter(ui->percentField);
    QCOMPARE(ui->firstField->selectedText(), ui->firstField->text());
    QCOMPARE(ui->percentField->selectedText(), ui->percentField->text());

    // The frame fields select their text on entry; the result fields are left alone.
    setFrameMode(true);
    ui->operatorBox->setCurrentIndex(0);
    ui->frameIn->setText(QStringLiteral("123"));
    // The frame fields select their text for any focus reason, such as a mouse or a program, and
    // not only on Tab.
    ui->frameIn->setFocus(Qt::MouseFocusReason);
    QCOMPARE(ui->frameIn->selectedText(), QStringLiteral("123"));
    ui->frameOut->setText(QStringLiteral("45"));
    ui->frameOut->setFocus(Qt::OtherFocusReason);
    QCOMPARE(ui->frameOut->selectedText(), QStringLiteral("45"));
    // focusFrameIn gives FrameIn the focus with its "123" selected.
    panel->focusFrameIn();
    QCOMPARE(FocusName(), QStringLiteral("FrameIn"));
    QCOMPARE(ui->frameIn->selectedText(), QStringLiteral("123"));

    // The result field is no tab stop; Tab runs through the shown fields.
    setFrameMode(false);
    // ClickFocus keeps the result field out of the Tab chain, so Tab from the first field reaches
    // the operator list and then the second field.
    QCOMPARE(ui->resultField->focusPolicy(), Qt::ClickFocus);
    enter(ui->firstField);
    QTest::keyClick(ui->firstField, Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("OperandCombo"));
    QTest::keyClick(ui->operatorBox, Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("MaskEdit2"));
}

void TestEntryRow::digitsAfterAPercentage_data()
{
    QTest::addColumn<bool>("frameMode");
    // The keys typed after the 50 % calculation has been done and the focus has stayed in the
    // percentage field.
    QTest::addColumn<QString>("keys");  // typed after 50 % of the second value was calculated
    QTest::addColumn<QString>("first"); // the first value of the last calculation
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("calculations");
    // Digits typed where the percentage waits, then an operator: a new first value.
    QTest::newRow("5929 + 1") << false << "5929+1\r"
                              << "00:00:59:29" << int(Operator::Add) << "00:00:00:01" << 2;
    QTest::newRow("12 - 4") << false << "12-4\r"
                            << "00:00:00:12" << int(Operator::Subtract) << "00:00:00:04" << 2;
    // The field takes nine characters; a timecode keeps the last eight digits, as typing does.
    QTest::newRow("more digits than a timecode holds")
        << false << "1234567890+\r"
        << "23:45:67:89" << int(Operator::Add) << "00:00:10:00" << 2;
    // In Frame Mode the digits become FrameIn's value: 75 + 5.
    QTest::newRow("frame numbers") << true << "75+5\r"
                                   << "75" << int(Operator::Add) << "5" << 2;
    // Without digits the operator only leaves the percentage, as it always did.
    QTest::newRow("operator alone") << false << "+"
                                    << "00:00:00:00" << int(Operator::Percent) << "00:00:10:00" << 1;
    // A typed decimal percentage is no timecode: the operator leaves it.
    QTest::newRow("decimal percentage") << false << "12.5+"
                                        << "00:00:00:00" << int(Operator::Percent) << "00:00:10:00" << 1;
}

void TestEntryRow::digitsAfterAPercentage()
{
    QFETCH(bool, frameMode);
    QFETCH(QString, keys);
    QFETCH(QString, first);
    QFETCH(int, op);
    QFETCH(QString, second);
    QFETCH(int, calculations);
    setFrameMode(frameMode);
    if (frameMode)
        ui->frameOut->setText(QStringLiteral("10"));
    else
        ui->secondField->setText(QStringLiteral("00:00:10:00"));
    // Entering the first field, then switching to "%" and moving to the percentage field,
    // reproduces the state in which the user types a percentage.
    enter(frameMode ? ui->frameIn : static_cast<QWidget *>(ui->firstField));
    ui->operatorBox->setCurrentIndex(int(Operator::Percent));
    // The field is shown explicitly so that it can take the focus at once.
    ui->percentField->show();
    ui->percentField->setFocus(Qt::OtherFocusReason);
    ui->percentField->selectAll();
    // "50" replaces the selected text, and Enter makes the one percentage calculation.
    Type(QStringLiteral("50\r"));
    QCOMPARE(int(host->requests.size()), 1);
    // The focus waits in the percentage field for the next percentage.
    QCOMPARE(FocusName(), QStringLiteral("MaskEdit4"));

    Type(keys);
    QCOMPARE(int(host->requests.size()), calculations);
    const CalcRequest &last = host->requests.back();
    QCOMPARE(QString::fromStdString(frameMode ? last.frameIn : last.first), first);
    QCOMPARE(int(last.op), op);
    QCOMPARE(QString::fromStdString(frameMode ? last.frameOut : last.second), second);
    // Only rows that gave a new first value make a second request. For those, the earlier
    // percentage must stay "50" and its field must be hidden.
    if (calculations == 2) {
        // The percentage keeps what it held; the first value was no percentage.
        QCOMPARE(ui->percentField->text(), QStringLiteral("50"));
        QVERIFY(ui->percentField->isHidden());
    }
}

void TestEntryRow::clickIntoATimecodeField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("caret");    // where the click lands, as a caret position
    QTest::addColumn<bool>("focused"); // the field had the focus before the click
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // A click that enters the field selects it all: the digits enter from the right.
    QTest::newRow("first field, click on the seconds") << "MaskEdit1" << 7 << false << "500"
                                                       << "00:00:05:00";
    QTest::newRow("first field, click on the hours") << "MaskEdit1" << 0 << false << "1"
                                                     << "00:00:00:01";
    QTest::newRow("second field, click on the frames") << "MaskEdit2" << 10 << false << "25"
                                                       << "00:00:00:25";
    // A click in the field that has the focus places the caret for overwriting.
    QTest::newRow("focused first field, click before the seconds") << "MaskEdit1" << 6 << true << "9"
                                                                   << "12:34:96:78";
    QTest::newRow("focused second field, click before the hours") << "MaskEdit2" << 0 << true << "9"
                                                                  << "92:34:56:78";
}

void TestEntryRow::clickIntoATimecodeField()
{
    QFETCH(QString, field);
    QFETCH(int, caret);
    QFETCH(bool, focused);
    QFETCH(QString, typed);
    QLineEdit *target = this->field(field);
    target->setText(QStringLiteral("12:34:56:78"));
    // The focus is put in the other field first, so that the click either enters the target or,
    // when focused is true, lands in it after a second entry.
    enter(target == ui->firstField ? static_cast<QWidget *>(ui->secondField) : ui->firstField);
    if (focused)
        enter(target);
    QCOMPARE(target->hasFocus(), focused);
    // A point of the field where a click puts the caret at `caret`.
    QPoint at(-1, target->height() / 2);
    for (int x = 0; x < target->width() && at.x() < 0; ++x) {
        if (target->cursorPositionAt(QPoint(x, at.y())) == caret)
            at.setX(x);
    }
    // Fails when no pixel of the field maps to that caret position at the current font and width.
    QVERIFY(at.x() >= 0);
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
    QCOMPARE(FocusName(), field);
    if (focused) {
        // The focused click leaves no selection, just the caret where the click landed.
        QVERIFY(!target->hasSelectedText());
        QCOMPARE(target->cursorPosition(), caret);
    } else {
        QCOMPARE(target->selectedText(), target->text());
    }
    Type(typed);
    QTEST(target->text(), "shown");
}

void TestEntryRow::platformEditingNeverChangesTimecode()
{
    // The clipboard holds a timecode-shaped text, so any paste that reached the field would show.
    QGuiApplication::clipboard()->setText(QStringLiteral("99:99:99:99"));
    ui->firstField->setText(QStringLiteral("12:34:56:78"));
    enter(ui->firstField);
    // Paste, cut, Delete and undo chords all leave the digits unchanged.
    QTest::keyClick(ui->firstField, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(ui->firstField, Qt::Key_X, Qt::ControlModifier);
    ui->firstField->setCursorPosition(3);
    QTest::keyClick(ui->firstField, Qt::Key_Delete);
    QTest::keyClick(ui->firstField, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(ui->firstField->text(), QStringLiteral("12:34:56:78"));
    // A middle click, which can paste the selection on some platforms, must not change the text
    // either.
    QTest::mouseClick(ui->firstField, Qt::MiddleButton, {}, ui->firstField->rect().center());
    QCOMPARE(ui->firstField->text(), QStringLiteral("12:34:56:78"));
    QVERIFY(!ui->firstField->acceptDrops());

    // Caret keys and copy still act as in any field.
    ui->firstField->setCursorPosition(0);
    QTest::keyClick(ui->firstField, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(ui->firstField, Qt::Key_Right, Qt::ShiftModifier);
    // Two Shift+Right presses from caret 0 select "12", and Ctrl+C copies it.
    QCOMPARE(ui->firstField->selectedText(), QStringLiteral("12"));
    QTest::keyClick(ui->firstField, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12"));

    // A text that the program puts in through a plain line-edit pointer is shaped too.
    panel->setMode(1);
    // QLineEdit::setText is not virtual, so this call reaches QLineEdit's own setText, not any
    // TimecodeEdit override. The text still comes out shaped with the drop-frame ';'.
    static_cast<QLineEdit *>(ui->secondField)->setText(QStringLiteral("01:02:03:04"));
    QCOMPARE(ui->secondField->text(), QStringLiteral("01;02;03;04"));

    // The result fields take no typing at all.
    ui->resultField->setText(QStringLiteral("01:02:03:04"));
    ui->resultField->setFocus(Qt::MouseFocusReason);
    // A digit and a Backspace typed into the result field leave its text, shaped for mode 1,
    // unchanged.
    QTest::keyClicks(ui->resultField, QStringLiteral("5\b"));
    QCOMPARE(ui->resultField->text(), QStringLiteral("01;02;03;04"));
}

void TestEntryRow::chordsReachWindowShortcuts()
{
    // The window's copy, paste, clear and memory keys act while an entry field has the focus.
    QList<QAction *> actions;
    // Actions on the window carry the chords; F5 is there as one non-Ctrl key.
    for (const QKeySequence &keys : {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::CTRL | Qt::Key_C),
                                     QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::Key_F5)}) {
        auto *action = new QAction(window.get());
        action->setShortcut(keys);
        window->addAction(action);
        actions.append(action);
    }
    setFrameMode(false);
    for (QLineEdit *edit :
         {static_cast<QLineEdit *>(ui->firstField), static_cast<QLineEdit *>(ui->secondField)}) {
        const QString before = edit->text();
        enter(edit);
        for (QAction *action : actions) {
            QSignalSpy triggered(action, &QAction::triggered);
            // Each chord is sent to the focused field and must trigger its window action exactly
            // once.
            QTest::keySequence(edit, action->shortcut());
            QCOMPARE(triggered.count(), 1);
        }
        // The chords reach the window's actions and leave the field's text unchanged.
        QCOMPARE(edit->text(), before);
    }
    setFrameMode(true);
    ui->frameIn->setText(QStringLiteral("12"));
    enter(ui->frameIn);
    // The frame fields also pass Ctrl+V on to the window, and their text stays "12".
    QSignalSpy pasted(actions[0], &QAction::triggered);
    QTest::keySequence(ui->frameIn, actions[0]->shortcut());
    QCOMPARE(pasted.count(), 1);
    QCOMPARE(ui->frameIn->text(), QStringLiteral("12"));
}

void TestEntryRow::statusHints_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hint"); // empty: the status text is left alone
    // Both timecode fields give the same recall hint.
    const QString timecode = QStringLiteral("Hit 'I, O, P(D,T)' to use previous calculation.");
    QTest::newRow("first timecode") << "MaskEdit1" << timecode;
    QTest::newRow("second timecode") << "MaskEdit2" << timecode;
    QTest::newRow("percentage") << "MaskEdit4"
                                << "Enter percent value";
    QTest::newRow("first frame") << "FrameIn"
                                 << "Enter frame value";
    QTest::newRow("second frame") << "FrameOut"
                                  << "Enter frame value";
    // The result fields, FrameDur and MaskEdit3, emit no status text on hover.
    QTest::newRow("result frames") << "FrameDur" << QString();
    QTest::newRow("result") << "MaskEdit3" << QString();
}

void TestEntryRow::statusHints()
{
    QFETCH(QString, name);
    QFETCH(QString, hint);
    QSignalSpy texts(panel, &EntryRow::statusText);
    QWidget *w = control(name);
    // Mouse tracking lets hover events reach a field without a button pressed. Only MaskEdit3 is
    // excused from having it.
    QVERIFY(w->hasMouseTracking() || name == QLatin1String("MaskEdit3"));
    Hover(w);
    // Hovering emits statusText once with the field's hint, or not at all for the result fields.
    QCOMPARE(texts.count(), hint.isEmpty() ? 0 : 1);
    if (!hint.isEmpty())
        QCOMPARE(texts.front().front().toString(), hint);
}

void TestEntryRow::fieldColour()
{
    const QColor navy(0x00, 0x00, 0x80);
    panel->setFieldColour(navy);
    for (QWidget *w :
         std::initializer_list<QWidget *>{ui->firstField, ui->secondField, ui->resultField, ui->percentField,
                                          ui->frameIn, ui->frameOut, ui->frameDur}) {
        // Every field, frame fields included, takes the colour as its base. A dark base such as
        // navy gets white text.
        QCOMPARE(w->palette().color(QPalette::Base), navy);
        QCOMPARE(w->palette().color(QPalette::Text), QColor(Qt::white));
    }
    // The operator list takes the colour as its button colour, with white text on navy.
    QCOMPARE(ui->operatorBox->palette().color(QPalette::Button), navy);
    QCOMPARE(ui->operatorBox->palette().color(QPalette::ButtonText), QColor(Qt::white));

    const QColor cream(0xff, 0xfb, 0xf0);
    panel->setFieldColour(cream);
    QCOMPARE(ui->secondField->palette().color(QPalette::Base), cream);
    // A light base such as cream gets black text.
    QCOMPARE(ui->secondField->palette().color(QPalette::Text), QColor(Qt::black));

    // No colour: the fields follow the window's palette again.
    panel->setFieldColour(QColor());
    QCOMPARE(ui->secondField->palette().color(QPalette::Base), window->palette().color(QPalette::Base));
    QCOMPARE(ui->secondField->palette().color(QPalette::Text), window->palette().color(QPalette::Text));
}

void TestEntryRow::captionsAndNames()
{
    const std::pair<const char *, const char *> names[] = {
        {"MaskEdit1", "First timecode"},     {"OperandCombo", "Operator"},
        {"MaskEdit2", "Second timecode"},    {"MaskEdit3", "Result"},
        {"MaskEdit4", "Percentage"},         {"FrameIn", "First frame number"},
        {"FrameOut", "Second frame number"}, {"FrameDur", "Result frame count"},
    };
    // Each control's accessible name describes its role, independent of its caption.
    for (const auto &[object, accessible] : names)
        QCOMPARE(control(QLatin1String(object))->accessibleName(), QLatin1String(accessible));
    QStringList items;
    for (int i = 0; i < ui->operatorBox->count(); ++i)
        items << ui->operatorBox->itemText(i);
    // The list shows "x" for multiply, which is why "x" and "X" are typed keys for it, and the
    // list cannot be edited.
    QCOMPARE(items, (QStringList{"+", "-", "x", "/", "%", "~"}));
    QVERIFY(!ui->operatorBox->isEditable());

    // A fresh row shows label set 1, Out-In.
    QCOMPARE(ui->firstCaption->text(), QStringLiteral("Out"));
    QCOMPARE(ui->secondCaption->text(), QStringLiteral("In"));
    QCOMPARE(ui->resultCaption->text(), QStringLiteral("Duration"));
    setLabelSet(2);
    QCOMPARE(ui->firstCaption->text(), QStringLiteral("TC1"));
    QCOMPARE(ui->resultCaption->text(), QStringLiteral("Total"));
    // The accessible description follows the caption above the field, and the frame fields share
    // the timecode fields' captions.
    QCOMPARE(ui->firstField->accessibleDescription(), QStringLiteral("TC1"));
    QCOMPARE(ui->frameOut->accessibleDescription(), QStringLiteral("TC2"));
    QCOMPARE(ui->frameDur->accessibleDescription(), QStringLiteral("Total"));

    // The captions stand over their fields, in the places the label set gives them.
    for (const auto &lefts : {std::array<int, 3>{38, 167, 262}, std::array<int, 3>{47, 169, 252}}) {
        panel->setLabels(2, {QStringLiteral("TC1"), QStringLiteral("TC2"), QStringLiteral("Total")}, lefts);
        const std::pair<QLabel *, QWidget *> over[] = {{ui->firstCaption, ui->firstField},
                                                       {ui->secondCaption, ui->secondField},
                                                       {ui->resultCaption, ui->resultField}};
        for (const auto &[label, edit] : over) {
            QVERIFY(label->geometry().left() >= edit->geometry().left());
            QVERIFY(label->geometry().right() <= edit->geometry().right());
            QVERIFY(label->geometry().bottom() < edit->geometry().top());
        }
    }
    // With the last caption places, "Total" starts more than 10 px inside the result field.
    QVERIFY(ui->resultCaption->x() >
            ui->resultField->x() + 10); // "Total" sits further right than at the field's edge
}

void TestEntryRow::rowFitsItsTexts()
{
    // The row is checked at its least width, its preferred width and two wider sizes.
    for (int width : {panel->minimumSizeHint().width(), panel->sizeHint().width(), 460, 700}) {
        panel->resize(width, panel->sizeHint().height());
        const int need = ui->firstField->fontMetrics().horizontalAdvance(QStringLiteral("00:00:00:00"));
        for (QLineEdit *edit :
             {static_cast<QLineEdit *>(ui->firstField), static_cast<QLineEdit *>(ui->secondField),
              static_cast<QLineEdit *>(ui->resultField)})
            QVERIFY2(edit->width() >= need + 8, qPrintable(QString::number(width)));
        QVERIFY(ui->operatorBox->width() >= ui->operatorBox->minimumSizeHint().width());
        QVERIFY(ui->firstField->height() >= ui->firstField->minimumSizeHint().height());
        for (QLabel *label : {ui->firstCaption, ui->secondCaption, ui->resultCaption}) {
            QVERIFY(label->width() >= label->sizeHint().width());
            // No caption is narrower than its text or runs past the row's right edge.
            QVERIFY(label->geometry().right() < width);
        }
        QVERIFY(ui->resultField->geometry().right() < width);
        // The controls stay in order left to right with no overlap: first field, operator list,
        // second field, result.
        QVERIFY(ui->firstField->geometry().right() < ui->operatorBox->geometry().left());
        QVERIFY(ui->operatorBox->geometry().right() < ui->secondField->geometry().left());
        QVERIFY(ui->secondField->geometry().right() < ui->resultField->geometry().left());
    }
}

QTEST_MAIN(TestEntryRow)
#include "tst_entryrow.moc"
