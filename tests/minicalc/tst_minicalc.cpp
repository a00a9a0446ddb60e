// The mini calculator driven by its keys and keypad: digit entry, "00", calculations with Enter,
// chained operators, the operator signs, Frame Mode, recall, Clear, the field selector and its
// transitions, the key-release timer, and its command, position and names. Every case runs the
// main window's real entry row and logs.
#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include "logs/logmodel.h"
#include "minicalc/minirules.h"
#include "tests/minicalc/minifixture.h"
#include "tests/support/hover.h"

namespace {

const QString kZero = QStringLiteral("00:00:00:00");

QStringList rowOf(const LogModel *log, int row)
{
    QStringList cells;
    for (int column = 0; column < 5; ++column)
        cells << log->cell(row, column);
    return cells;
}

// The button of that accessible name below `node`, as a screen reader finds it.
QAccessibleInterface *accessibleButton(QAccessibleInterface *node, const QString &name)
{
    if (node->role() == QAccessible::Button && node->text(QAccessible::Name) == name)
        return node;
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface *found = accessibleButton(node->child(i), name))
            return found;
    }
    return nullptr;
}

// The selector's states, by the captions of the default label set.
const QString kFirst = QStringLiteral("Out");
const QString kSecond = QStringLiteral("In");
const QString kResult = QStringLiteral("Dur");

} // namespace

class TestMiniCalc : public QObject {
    Q_OBJECT

private slots:
    void digitsEnterFromTheRight_data();
    void digitsEnterFromTheRight();
    void keypadClickActsAsTyping_data();
    void keypadClickActsAsTyping();
    void doubleZero_data();
    void doubleZero();
    void enterCalculatesAndRepeats();
    void chainedOperator();
    void operatorSigns_data();
    void operatorSigns();
    void dropFrameSeparator();
    void frameModeChain();
    void frameDisplayDot_data();
    void frameDisplayDot();
    void recallLetters_data();
    void recallLetters();
    void clearKey();
    void selectorTransitions_data();
    void selectorTransitions();
    void rejectedEnterKeepsTheOperands_data();
    void rejectedEnterKeepsTheOperands();
    void rejectedChainKeepsTheOperands();
    void activationLeavesPercentageEntry();
    void releaseTimerRunsOnlyWhileAKeyIsDown_data();
    void releaseTimerRunsOnlyWhileAKeyIsDown();
    void calculateImagesFollowTheMouse();
    void commandShowsAndHides();
    void closeBoxStoresThePosition();
    void storedPositionIsApplied();
    void storedPositionOffTheScreenComesInside();
    void accessibleNames();
    void placeBeside_data();
    void placeBeside();
    void opensBesideTheMainWindow();
    void windowShowsAllItHolds();
    void escapeHides();
};

void TestMiniCalc::digitsEnterFromTheRight_data()
{
    QTest::addColumn<bool>("keypad");
    QTest::newRow("keypad") << true;
    QTest::newRow("keyboard") << false;
}

void TestMiniCalc::digitsEnterFromTheRight()
{
    QFETCH(bool, keypad);
    MiniFixture f;
    QVERIFY(f.open());
    QCOMPARE(f.selector()->text(), kFirst);
    QCOMPARE(QApplication::focusWidget(), f.display());

    const char *buttons[] = {"SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton4"};
    const QStringList shown{"00:00:00:01", "00:00:00:12", "00:00:01:23", "00:00:12:34"};
    for (int i = 0; i < 4; ++i) {
        if (keypad)
            f.click(buttons[i]);
        else
            f.type(QString::number(i + 1));
        QCOMPARE(f.display()->text(), shown[i]);
        QCOMPARE(f.entry().firstField->text(), shown[i]);
    }
    // Backspace at the end takes the last digit away.
    f.type(QStringLiteral("\b"));
    QCOMPARE(f.display()->text(), QStringLiteral("00:00:01:23"));
    QCOMPARE(f.entry().firstField->text(), QStringLiteral("00:00:01:23"));
    QCOMPARE(f.window->calcCount(), 0);
}

void TestMiniCalc::keypadClickActsAsTyping_data()
{
    QTest::addColumn<bool>("frameMode");
    QTest::addColumn<QString>("before"); // typed into the first field, then in the mini calculator
    QTest::addColumn<QString>("typedThere");
    QTest::addColumn<QString>("shown");  // the display in use after the click on "2"
    QTest::addColumn<QString>("copied"); // what Ctrl+C copies; empty where Copy does not reach

    // The display opens with its whole text selected: the key starts a new value.
    QTest::newRow("after opening") << false << "1234" << QString() << "00:00:00:02"
                                   << "00:00:00:02";
    // After a chained calculation the frame display waits, selected, for the second value.
    QTest::newRow("frame mode, after a chain") << true << QString() << "10+5+"
                                               << "2" << QString();
}

// A click on a key does what typing the key does: the display keeps the focus and its selection.
void TestMiniCalc::keypadClickActsAsTyping()
{
    QFETCH(bool, frameMode);
    QFETCH(QString, before);
    QFETCH(QString, typedThere);
    QFETCH(QString, shown);
    QFETCH(QString, copied);

    MiniFixture f;
    QVERIFY(f.start());
    if (frameMode)
        f.action("FrameMode1")->trigger();
    if (!before.isEmpty()) {
        f.entry().firstField->setFocus();
        QTest::keyClicks(f.entry().firstField, before);
    }
    f.action("MiniCalc1")->trigger();
    QVERIFY(f.miniActive());
    f.type(typedThere);

    QLineEdit *inUse = frameMode ? f.frames() : f.display();
    f.click("SpeedButton2");
    QCOMPARE(inUse->text(), shown);
    QCOMPARE(frameMode ? f.entry().frameOut->text() : f.entry().firstField->text(), shown);
    // The keyboard still reaches the display: Ctrl+C copies it.
    QCOMPARE(QApplication::focusWidget(), inUse);
    if (!copied.isEmpty()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), copied);
    }
}

void TestMiniCalc::doubleZero_data()
{
    QTest::addColumn<bool>("keypad");
    QTest::newRow("00 key") << true;
    QTest::newRow("period key") << false;
}

void TestMiniCalc::doubleZero()
{
    QFETCH(bool, keypad);
    MiniFixture f;
    QVERIFY(f.open());
    f.type(QStringLiteral("12"));
    f.releaseTimer()->stop();
    for (const KeypadKey &key : kKeypad)
        f.key(key.objectName)->setDown(false);

    if (keypad)
        f.click("DoubleZeroBtn");
    else
        f.type(QStringLiteral("."));
    QCOMPARE(f.display()->text(), QStringLiteral("00:00:12:00"));
    QCOMPARE(f.entry().firstField->text(), QStringLiteral("00:00:12:00"));
    // Only the "00" key shows pressed: its zeros are not the 0 key's.
    QVERIFY(!f.key("SpeedButton10")->isDown());
    if (!keypad)
        QVERIFY(f.key("DoubleZeroBtn")->isDown());

    // The two zeros of "." also start a new value over a whole selection, as the "00" key does.
    f.display()->selectAll();
    f.type(QStringLiteral("."));
    QCOMPARE(f.display()->text(), kZero);
}

void TestMiniCalc::enterCalculatesAndRepeats()
{
    MiniFixture f;
    QVERIFY(f.open());
    f.type(QStringLiteral("10+5\r"));

    QCOMPARE(f.window->calcCount(), 1);
    QCOMPARE(rowOf(f.log(0), 0), QStringList({"00:00:00:10", "+", "00:00:00:05", "=", "00:00:00:15"}));
    QCOMPARE(f.display()->text(), QStringLiteral("00:00:00:15"));
    QCOMPARE(f.indicator()->text(), QStringLiteral("="));
    QCOMPARE(f.selector()->text(), kResult);
    QCOMPARE(f.statusText(), QStringLiteral("Total Calculations: 1"));
    // The display waits, selected, for the next key.
    QCOMPARE(QApplication::focusWidget(), f.display());
    QCOMPARE(f.display()->selectedText(), f.display()->text());

    // Enter again: the result is the first value of the same operation.
    f.type(QStringLiteral("\r"));
    QCOMPARE(f.window->calcCount(), 2);
    QCOMPARE(rowOf(f.log(0), 1), QStringList({"00:00:00:15", "+", "00:00:00:05", "=", "00:00:00:20"}));
    QCOMPARE(f.display()->text(), QStringLiteral("00:00:00:20"));
    QCOMPARE(f.selector()->text(), kResult);
}

void TestMiniCalc::chainedOperator()
{
    MiniFixture f;
    QVERIFY(f.open());
    f.type(QStringLiteral("10+5+"));

    QCOMPARE(f.window->calcCount(), 1);
    QCOMPARE(f.display()->text(), QStringLiteral("00:00:00:15"));
    QCOMPARE(f.selector()->text(), kSecond);
    QCOMPARE(f.indicator()->text(), QStringLiteral("+"));
    QCOMPARE(f.entry().firstField->text(), QStringLiteral("00:00:00:15"));

    f.type(QStringLiteral("2\r"));
    QCOMPARE(f.window->calcCount(), 2);
    QCOMPARE(rowOf(f.log(0), 1), QStringList({"00:00:00:15", "+", "00:00:00:02", "=", "00:00:00:17"}));
    QCOMPARE(f.display()->text(), QStringLiteral("00:00:00:17"));
}

void TestMiniCalc::operatorSigns_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<int>("operatorIndex");
    QTest::newRow("plus") << "+" << QByteArray("PlusBtn") << "+" << 0;
    QTest::newRow("minus") << "-" << QByteArray("MinusBtn") << "-" << 1;
    QTest::newRow("star shows x") << "*" << QByteArray("MultiplyBtn") << "x" << 2;
    QTest::newRow("x") << "x" << QByteArray() << "x" << 2;
    QTest::newRow("X shows x") << "X" << QByteArray() << "x" << 2;
    QTest::newRow("divide") << "/" << QByteArray("DivideBtn") << "/" << 3;
    QTest::newRow("tilde") << "~" << QByteArray("TildBtn") << "~" << 5;
    QTest::newRow("grave accent") << "`" << QByteArray() << "`" << 5;
}

void TestMiniCalc::operatorSigns()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, button);
    QFETCH(QString, sign);
    QFETCH(int, operatorIndex);
    for (bool keypad : {false, true}) {
        if (keypad && button.isEmpty())
            continue;
        MiniFixture f;
        QVERIFY(f.open());
        f.type(QStringLiteral("3"));
        if (keypad)
            f.click(button.constData());
        else
            f.type(typed);
        QCOMPARE(f.entry().operatorBox->currentIndex(), operatorIndex);
        QCOMPARE(f.indicator()->text(), sign);
        QCOMPARE(f.selector()->text(), kSecond);
        // The typed key shows its button pressed (the grave accent the tilde's, "x" the multiply key's).
        const char *shown = operatorIndex == 5   ? "TildBtn"
                            : operatorIndex == 2 ? "MultiplyBtn"
                                                 : button.constData();
        QVERIFY(f.key(shown)->isDown());
    }
}

void TestMiniCalc::dropFrameSeparator()
{
    MiniFixture f;
    QVERIFY(f.open());
    f.selectTab(1);
    QCOMPARE(f.display()->text(), QStringLiteral("00;00;00;00"));
    QVERIFY(f.miniActive());
    f.mini()->activate();
    f.type(QStringLiteral("1"));
    QCOMPARE(f.display()->text(), QStringLiteral("00;00;00;01"));
    QCOMPARE(f.entry().firstField->text(), QStringLiteral("00;00;00;01"));
    f.type(QStringLiteral("+2\r"));
    QCOMPARE(f.log(1)->cell(0, 4), QStringLiteral("00;00;00;03"));
    QCOMPARE(f.display()->text(), QStringLiteral("00;00;00;03"));
    // Back on a non-drop tab the display shows the last result with colons.
    f.selectTab(0);
    QCOMPARE(f.display()->text(), QStringLiteral("00:00:00:03"));
}

void TestMiniCalc::frameModeChain()
{
    MiniFixture f;
    QVERIFY(f.start());
    f.action("FrameMode1")->trigger();
    f.action("MiniCalc1")->trigger();
    QVERIFY(f.miniActive());
    QVERIFY(f.frames()->isVisible());
    QVERIFY(!f.display()->isVisible());
    QCOMPARE(QApplication::focusWidget(), f.frames());

    f.type(QStringLiteral("100+"));
    QCOMPARE(f.entry().frameIn->text(), QStringLiteral("100"));
    f.type(QStringLiteral("40"));
    QCOMPARE(f.entry().frameOut->text(), QStringLiteral("40"));
    f.type(QStringLiteral("+"));
    QCOMPARE(f.window->calcCount(), 1);
    QCOMPARE(f.log(5)->cell(0, 4), QStringLiteral("140"));
    // The chained calculation's result count is the frame display's and the next first value.
    QCOMPARE(f.frames()->text(), QStringLiteral("140"));
    QCOMPARE(f.entry().frameIn->text(), QStringLiteral("140"));
    QCOMPARE(f.selector()->text(), kSecond);
    QCOMPARE(f.indicator()->text(), QStringLiteral("+"));

    f.type(QStringLiteral("5\r"));
    QCOMPARE(f.window->calcCount(), 2);
    QCOMPARE(rowOf(f.log(5), 1), QStringList({"140", "+", "5", "=", "145"}));
    QCOMPARE(f.frames()->text(), QStringLiteral("145"));
    QCOMPARE(f.selector()->text(), kResult);

    // Frame Mode off: the timecode display is back.
    f.action("FrameMode1")->trigger();
    QVERIFY(!f.frames()->isVisible());
    QVERIFY(f.display()->isVisible());
}

void TestMiniCalc::frameDisplayDot_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("room for two zeros") << "1234567"
                                        << "123456700";
    QTest::newRow("eight characters take one zero") << "12345678"
                                                    << "123456780";
    QTest::newRow("full") << "123456789"
                          << "123456789";
}

void TestMiniCalc::frameDisplayDot()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    MiniFixture f;
    QVERIFY(f.start());
    f.action("FrameMode1")->trigger();
    f.action("MiniCalc1")->trigger();
    QVERIFY(f.miniActive());
    f.type(before);
    QCOMPARE(f.frames()->text(), before);
    f.type(QStringLiteral("."));
    QCOMPARE(f.frames()->text(), after);
    QCOMPARE(f.entry().frameIn->text(), after);
}

void TestMiniCalc::recallLetters_data()
{
    QTest::addColumn<bool>("frameMode");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("recalled");
    // After 00:00:10:00 + 00:00:05:00 with the label set "Out - In - Duration".
    QTest::newRow("T in the frame display") << true << "t"
                                            << "450" << true;
    QTest::newRow("I in the frame display") << true << "I"
                                            << "150" << true;
    QTest::newRow("O in the frame display") << true << "o"
                                            << "300" << true;
    QTest::newRow("T in the timecode display recalls nothing") << false << "T"
                                                               << "00:00:15:00" << false;
    QTest::newRow("D in the timecode display") << false << "d"
                                               << "00:00:15:00" << true;
    QTest::newRow("I in the timecode display") << false << "i"
                                               << "00:00:05:00" << true;
    QTest::newRow("O in the timecode display") << false << "O"
                                               << "00:00:10:00" << true;
}

void TestMiniCalc::recallLetters()
{
    QFETCH(bool, frameMode);
    QFETCH(QString, letter);
    QFETCH(QString, shown);
    QFETCH(bool, recalled);
    MiniFixture f;
    QVERIFY(f.open());
    // Without a calculation a letter recalls nothing.
    f.type(letter);
    QCOMPARE(f.display()->text(), kZero);

    f.mini()->activate();
    f.type(QStringLiteral("1000+500\r"));
    if (frameMode) {
        f.action("FrameMode1")->trigger();
        QVERIFY(f.miniActive());
        f.mini()->activate();
    }
    f.type(letter);
    QLineEdit *shownIn = frameMode ? f.frames() : f.display();
    QCOMPARE(shownIn->text(), shown);
    QCOMPARE(f.selector()->text(), kFirst);
    if (!recalled)
        return;
    QCOMPARE(shownIn->selectedText(), shown);
    // The recalled value is the new first value in the main window too.
    if (frameMode)
        QCOMPARE(f.entry().frameIn->text(), shown);
    else
        QCOMPARE(f.entry().firstField->text(), shown);
}

void TestMiniCalc::clearKey()
{
    MiniFixture f;
    QVERIFY(f.open());
    f.type(QStringLiteral("1000+500\r"));
    QCOMPARE(f.selector()->text(), kResult);
    f.click("ClearBtn");
    for (QLineEdit *field :
         {static_cast<QLineEdit *>(f.entry().firstField), static_cast<QLineEdit *>(f.entry().secondField),
          static_cast<QLineEdit *>(f.entry().resultField), f.display()})
        QCOMPARE(field->text(), kZero);
    QCOMPARE(f.frames()->text(), QStringLiteral("0"));
    QCOMPARE(f.selector()->text(), kFirst);
    QCOMPARE(f.indicator()->text(), QString());
    QCOMPARE(QApplication::focusWidget(), f.display());
    QCOMPARE(f.display()->selectedText(), kZero);
    // The logs keep their calculation.
    QCOMPARE(f.window->calcCount(), 1);
}

void TestMiniCalc::selectorTransitions_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("calculations"); // made by the event

    const QStringList states{"first", "second", "result"};
    struct Row {
        const char *event;
        const char *to[3];
        int calculations[3];
    };
    const Row table[] = {
        {"digit", {"first", "second", "first"}, {0, 0, 0}},
        {"operator", {"second", "second", "second"}, {0, 1, 0}},
        {"enter", {"result", "result", "result"}, {1, 1, 1}},
        {"calculate button", {"result", "result", "result"}, {1, 1, 1}},
        {"selector click", {"second", "first", "result"}, {0, 0, 0}},
        {"clear", {"first", "first", "first"}, {0, 0, 0}},
        {"drop on the display", {"first", "second", "first"}, {0, 0, 0}},
    };
    for (const Row &row : table) {
        for (int s = 0; s < 3; ++s)
            QTest::addRow("%s from %s", row.event, qPrintable(states[s]))
                << states[s] << row.event << row.to[s] << row.calculations[s];
    }
}

void TestMiniCalc::selectorTransitions()
{
    QFETCH(QString, from);
    QFETCH(QString, event);
    QFETCH(QString, to);
    QFETCH(int, calculations);
    MiniFixture f;
    FakeDragReader drags;
    drags.drag = LogDrag{QStringLiteral("00:00:07:00"), false, false, true};
    f.mini()->setDragReader(&drags);
    QVERIFY(f.open());

    // A calculation first, so that the display can be dropped on; it leaves the selector at "result".
    f.type(QStringLiteral("5+6\r"));
    if (from != QLatin1String("result"))
        f.type(QStringLiteral("1"));
    if (from == QLatin1String("second"))
        f.type(QStringLiteral("+2"));
    const QMap<QString, QString> captions{{"first", kFirst}, {"second", kSecond}, {"result", kResult}};
    QCOMPARE(f.selector()->text(), captions[from]);
    const qint64 before = f.window->calcCount();

    if (event == QLatin1String("digit"))
        f.type(QStringLiteral("3"));
    else if (event == QLatin1String("operator"))
        f.type(QStringLiteral("-"));
    else if (event == QLatin1String("enter"))
        f.type(QStringLiteral("\r"));
    else if (event == QLatin1String("calculate button"))
        QTest::mouseClick(f.calculateButton(), Qt::LeftButton);
    else if (event == QLatin1String("selector click"))
        QTest::mouseClick(f.selector(), Qt::LeftButton);
    else if (event == QLatin1String("clear"))
        f.click("ClearBtn");
    else if (event == QLatin1String("drop on the display"))
        QVERIFY(MiniFixture::dragAndDrop(f.display()));

    QCOMPARE(f.selector()->text(), captions[to]);
    QCOMPARE(f.window->calcCount() - before, calculations);
    // The indicator goes with the state: empty for the first field, "=" for the result.
    if (to == QLatin1String("first"))
        QCOMPARE(f.indicator()->text(), QString());
    else if (to == QLatin1String("result"))
        QCOMPARE(f.indicator()->text(), QStringLiteral("="));
    else
        QCOMPARE(f.indicator()->text(), f.entry().operatorBox->currentText());
}

void TestMiniCalc::rejectedEnterKeepsTheOperands_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("nextKeys");
    QTest::addColumn<QString>("nextResult");

    // PAL has 25 frames to the second; the second value is mended and entered again.
    QTest::newRow("frame past the rate") << 2 << "10+30\r"
                                         << "In - 00:00:00:30 is not valid timecode!"
                                         << "00:00:00:10"
                                         << "00:00:00:30"
                                         << "00:00:00:30"
                                         << "20\r"
                                         << "00:00:01:05";
    // The next operator chains from the operands as they stand, not from an empty result.
    QTest::newRow("out of range, then an operator") << 0 << "99999999+1\r"
                                                    << "Out - 99:99:99:99 is not valid timecode!"
                                                    << "99:99:99:99"
                                                    << "00:00:00:01"
                                                    << "00:00:00:01"
                                                    << "+" << QString();
}

// A refused Enter leaves the mini calculator and the fields as they were, as a refused operator does.
void TestMiniCalc::rejectedEnterKeepsTheOperands()
{
    QFETCH(int, tab);
    QFETCH(QString, keys);
    QFETCH(QString, message);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, display);
    QFETCH(QString, nextKeys);
    QFETCH(QString, nextResult);

    MiniFixture f;
    QVERIFY(f.open());
    f.selectTab(tab);
    QVERIFY(f.miniActive());
    f.mini()->activate();
    f.dialogs.expectError();
    f.type(keys);
    QCOMPARE(f.dialogs.errors, QStringList({message}));
    QCOMPARE(f.window->calcCount(), 0);
    QCOMPARE(f.entry().firstField->text(), first);
    QCOMPARE(f.entry().secondField->text(), second);
    QCOMPARE(f.display()->text(), display);
    QCOMPARE(f.selector()->text(), kSecond);
    QCOMPARE(f.indicator()->text(), QStringLiteral("+"));
    QVERIFY(f.miniActive());
    QCOMPARE(QApplication::focusWidget(), f.display());

    if (nextResult.isEmpty()) {
        // The chained calculation is refused again, with the same operands.
        f.dialogs.expectError();
        f.type(nextKeys);
        QCOMPARE(f.dialogs.errors.size(), 2);
        QCOMPARE(f.dialogs.errors.last(), message);
        QCOMPARE(f.window->calcCount(), 0);
        QCOMPARE(f.entry().firstField->text(), first);
        QCOMPARE(f.entry().secondField->text(), second);
    } else {
        f.type(nextKeys);
        QCOMPARE(f.window->calcCount(), 1);
        QCOMPARE(f.log(tab)->cell(0, 4), nextResult);
    }
}

void TestMiniCalc::rejectedChainKeepsTheOperands()
{
    MiniFixture f;
    QVERIFY(f.open());
    f.selectTab(2);
    QVERIFY(f.miniActive());
    f.mini()->activate();
    f.dialogs.expectError();
    f.type(QStringLiteral("10+30+"));
    QCOMPARE(f.dialogs.errors, QStringList({"In - 00:00:00:30 is not valid timecode!"}));
    QCOMPARE(f.window->calcCount(), 0);
    // The operands stay as typed, the operator as it was, and the display waits for the second again.
    QCOMPARE(f.entry().firstField->text(), QStringLiteral("00:00:00:10"));
    QCOMPARE(f.entry().secondField->text(), QStringLiteral("00:00:00:30"));
    QCOMPARE(f.entry().operatorBox->currentIndex(), 0);
    QCOMPARE(f.selector()->text(), kSecond);
    QVERIFY(f.miniActive());
    f.type(QStringLiteral("20\r"));
    QCOMPARE(f.window->calcCount(), 1);
    QCOMPARE(f.log(2)->cell(0, 4), QStringLiteral("00:00:01:05"));
}

void TestMiniCalc::activationLeavesPercentageEntry()
{
    MiniFixture f;
    QVERIFY(f.start());
    QTest::keyClick(f.entry().firstField, '%');
    QVERIFY(f.entry().percentField->isVisible());
    f.action("MiniCalc1")->trigger();
    QVERIFY(f.miniActive());
    QCOMPARE(f.entry().operatorBox->currentIndex(), 0);
    QVERIFY(f.entry().percentField->isHidden());
}

void TestMiniCalc::releaseTimerRunsOnlyWhileAKeyIsDown_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("shownDown"); // empty: the Calculate image
    QTest::newRow("digit") << "7" << QByteArray("SpeedButton7");
    QTest::newRow("zero") << "0" << QByteArray("SpeedButton10");
    QTest::newRow("operator") << "*" << QByteArray("MultiplyBtn");
    QTest::newRow("enter") << "\r" << QByteArray();
}

void TestMiniCalc::releaseTimerRunsOnlyWhileAKeyIsDown()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, shownDown);
    MiniFixture f;
    QVERIFY(f.open());
    QTimer *timer = f.releaseTimer();
    QCOMPARE(timer->interval(), 100);
    QVERIFY(!timer->isActive());
    // A key that shows nothing pressed starts no timer.
    f.type(QStringLiteral("q"));
    QVERIFY(!timer->isActive());

    f.type(typed);
    QVERIFY(timer->isActive());
    if (shownDown.isEmpty())
        QCOMPARE(f.calculateButton()->image(), CalculateButton::Image::Down);
    else
        QVERIFY(f.key(shownDown.constData())->isDown());
    // The tick releases the key and stops: an idle keypad wakes nobody up.
    QTRY_VERIFY(!timer->isActive());
    for (const KeypadKey &key : kKeypad)
        QVERIFY2(!f.key(key.objectName)->isDown(), key.objectName);
    QCOMPARE(f.calculateButton()->image(), CalculateButton::Image::Normal);
    QTest::qWait(250);
    QVERIFY(!timer->isActive());
}

void TestMiniCalc::calculateImagesFollowTheMouse()
{
    MiniFixture f;
    QVERIFY(f.open());
    f.type(QStringLiteral("4+4\r"));
    QTRY_VERIFY(!f.releaseTimer()->isActive());
    CalculateButton *images = f.calculateButton();
    Hover(images, QPoint(20, 10));
    QCOMPARE(images->image(), CalculateButton::Image::Over);
    QCOMPARE(f.statusText(), QStringLiteral("Total Calculations: 1"));
    QTest::mousePress(images, Qt::LeftButton, {}, QPoint(20, 10));
    QCOMPARE(images->image(), CalculateButton::Image::Down);
    QTest::mouseRelease(images, Qt::LeftButton, {}, QPoint(20, 10));
    QCOMPARE(f.window->calcCount(), 2);
    QCOMPARE(images->image(), CalculateButton::Image::Over);
    // Over a keypad key the normal image again; over the display the recall hint.
    Hover(f.key("SpeedButton5"), QPoint(5, 5));
    QCOMPARE(images->image(), CalculateButton::Image::Normal);
    Hover(f.display(), QPoint(10, 10));
    QCOMPARE(f.statusText(), QStringLiteral("Hit 'I, O, P(D)' to use previous calculation."));
}

void TestMiniCalc::commandShowsAndHides()
{
    MiniFixture f;
    QVERIFY(f.start());
    QAction *command = f.action("MiniCalc1");
    QVERIFY(command->isEnabled());
    QVERIFY(!f.mini()->isVisible());
    QCOMPARE(command->shortcut(), QKeySequence(QStringLiteral("Ctrl+M")));
    QTest::keyClick(f.window.get(), Qt::Key_M, Qt::ControlModifier);
    QVERIFY(f.mini()->isVisible());
    QVERIFY(command->isChecked());
    QVERIFY(f.miniActive());
    // Its key works from the mini calculator too; twice leaves the window hidden and unticked.
    QTest::keyClick(f.display(), Qt::Key_M, Qt::ControlModifier);
    QVERIFY(!f.mini()->isVisible());
    QVERIFY(!command->isChecked());
    // Hidden, it hands the keyboard back to the main window.
    QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == f.window.get(); }));
    // The toolbar button runs the same command.
    QTest::mouseClick(f.button("MiniBtn"), Qt::LeftButton);
    QVERIFY(f.mini()->isVisible());
    QVERIFY(command->isChecked());
}

void TestMiniCalc::closeBoxStoresThePosition()
{
    MiniFixture f;
    QVERIFY(f.open());
    f.mini()->move(321, 234);
    const QPoint at = f.mini()->pos();
    QVERIFY(f.mini()->close());
    QVERIFY(!f.mini()->isVisible());
    QVERIFY(!f.action("MiniCalc1")->isChecked());
    QCOMPARE(MiniFixture::stored(QStringLiteral("Postion/CalcMiniLeft")), QString::number(at.x()));
    QCOMPARE(MiniFixture::stored(QStringLiteral("Postion/CalcMiniTop")), QString::number(at.y()));
    // The layout save at exit stores the hidden window's position as well.
    f.mini()->move(at + QPoint(40, 30));
    const QPoint moved = f.mini()->pos();
    QVERIFY(moved != at);
    QVERIFY(f.window->close());
    QCOMPARE(MiniFixture::stored(QStringLiteral("Postion/CalcMiniLeft")), QString::number(f.mini()->x()));
    QCOMPARE(MiniFixture::stored(QStringLiteral("Postion/CalcMiniTop")), QString::number(f.mini()->y()));
    QVERIFY(MiniFixture::stored(QStringLiteral("Postion/CalcMiniLeft")) != QString::number(at.x()));
}

void TestMiniCalc::storedPositionIsApplied()
{
    MiniFixture f({{QStringLiteral("Postion/CalcMiniLeft"), QStringLiteral("310")},
                   {QStringLiteral("Postion/CalcMiniTop"), QStringLiteral("220")}});
    QVERIFY(f.start());
    QCOMPARE(f.mini()->pos(), QPoint(310, 220));
}

void TestMiniCalc::storedPositionOffTheScreenComesInside()
{
    // Stored with most of the window past the right and bottom edges (another monitor, another scale).
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    MiniFixture f({{QStringLiteral("Postion/CalcMiniLeft"), QString::number(screen.right() - 60)},
                   {QStringLiteral("Postion/CalcMiniTop"), QString::number(screen.bottom() - 20)}});
    QVERIFY(f.start());
    QVERIFY2(screen.contains(f.mini()->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2").arg(f.mini()->x()).arg(f.mini()->y())));
}

void TestMiniCalc::accessibleNames()
{
    MiniFixture f;
    QVERIFY(f.open());
    // Every key is heard by the name of its row in the keypad table, and no two sound alike.
    QSet<QString> names;
    for (const KeypadKey &key : kKeypad) {
        QCOMPARE(f.key(key.objectName)->accessibleName(), QLatin1String(key.accessibleName));
        names.insert(f.key(key.objectName)->accessibleName().toLower());
    }
    QCOMPARE(names.size(), qsizetype(kKeypad.size()));
    QVERIFY(!names.contains(QString()));
    // A screen reader finds a key by that name and presses it, and the key types as a click does.
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(f.mini());
    const std::array<std::pair<char, const char *>, 3> presses{
        {{'1', "00:00:00:01"}, {'.', "00:00:01:00"}, {'2', "00:00:10:02"}}};
    for (const auto &[typed, shown] : presses) {
        const QString name = QLatin1String(KeyShownPressed(typed)->accessibleName);
        QAccessibleInterface *key = accessibleButton(window, name);
        QVERIFY2(key && key->actionInterface(), qPrintable(name));
        key->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(f.display()->text(), QLatin1String(shown));
    }
    QCOMPARE(f.calculateButton()->accessibleName(), QStringLiteral("Calculate"));
    QCOMPARE(f.display()->accessibleName(), QStringLiteral("Mini timecode"));
    QCOMPARE(f.frames()->accessibleName(), QStringLiteral("Mini frames"));
    QCOMPARE(f.selector()->accessibleName(), QStringLiteral("Field"));
    QCOMPARE(f.mini()->windowTitle(), QStringLiteral("Mini Calc"));
    // A screen reader hears the caption and the operator sign that a sighted user sees.
    f.type(QStringLiteral("1+"));
    QAccessibleInterface *selector = QAccessible::queryAccessibleInterface(f.selector());
    QCOMPARE(selector->text(QAccessible::Description), kSecond);
    QAccessibleInterface *sign = QAccessible::queryAccessibleInterface(f.indicator());
    QCOMPARE(sign->text(QAccessible::Name), QStringLiteral("+"));
}

void TestMiniCalc::placeBeside_data()
{
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QPoint>("placed");
    // The mini calculator's frame is 150 x 220; the gap is 8.
    QTest::newRow("room on the right") << QRect(100, 50, 340, 600) << QPoint(448, 50);
    QTest::newRow("right edge, room on the left") << QRect(1000, 50, 270, 600) << QPoint(842, 50);
    QTest::newRow("no room on either side") << QRect(60, 50, 1150, 600) << QPoint(1130, 50);
    QTest::newRow("low owner: kept on the screen") << QRect(100, 700, 340, 90) << QPoint(448, 580);
}

void TestMiniCalc::placeBeside()
{
    QFETCH(QRect, owner);
    QFETCH(QPoint, placed);
    QCOMPARE(PlaceBeside(owner, QSize(150, 220), QRect(0, 0, 1280, 800)), placed);
}

// With no position of its own the window opens beside the main window, not over its menus.
void TestMiniCalc::opensBesideTheMainWindow()
{
    MiniFixture f;
    QVERIFY(f.start());
    f.action("MiniCalc1")->trigger();
    QVERIFY(f.miniActive());
    const QRect main = f.window->frameGeometry();
    const QRect mini = f.mini()->frameGeometry();
    const QRect available = f.window->screen()->availableGeometry();
    QVERIFY2(available.contains(mini), qPrintable(QStringLiteral("%1,%2").arg(mini.x()).arg(mini.y())));
    if (available.width() >= main.width() + mini.width() + 16)
        QVERIFY(!main.intersects(mini));
    QCOMPARE(mini.top(), main.top());
}

// Only a close box, a size that cannot change, and every control wholly inside, the operator sign too.
void TestMiniCalc::windowShowsAllItHolds()
{
    MiniFixture f;
    QVERIFY(f.open());
    const Qt::WindowFlags flags = f.mini()->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QCOMPARE(f.mini()->minimumSize(), f.mini()->maximumSize());
    for (const QWidget *child : f.mini()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        QVERIFY2(f.mini()->rect().contains(child->geometry()), qPrintable(child->objectName()));
    f.type(QStringLiteral("1+2\r"));
    QCOMPARE(f.indicator()->text(), QStringLiteral("="));
    QVERIFY(f.indicator()->contentsRect().width() >=
            f.indicator()->fontMetrics().horizontalAdvance(QStringLiteral("=")));
}

void TestMiniCalc::escapeHides()
{
    MiniFixture f;
    QVERIFY(f.open());
    QTest::keyClick(f.display(), Qt::Key_Escape);
    QVERIFY(!f.mini()->isVisible());
    QVERIFY(!f.action("MiniCalc1")->isChecked());
    // The Close routine kept its place.
    QCOMPARE(WindowFixture::stored(QStringLiteral("Postion/CalcMiniLeft")), QString::number(f.mini()->x()));
}

QTEST_MAIN(TestMiniCalc)
#include "tst_minicalc.moc"
