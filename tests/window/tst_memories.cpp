// The function-key memories: the arming of "Program Function Key", store and recall by button, by
// F1 ... F12 and Shift+F1 ... Shift+F12 in the timecode fields and by a drop, the texts that show a
// memory, the store written after each store and read at the next start.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "tests/support/hover.h"
#include "tests/window/dragsupport.h"
#include "tests/window/windowfixture.h"
#include "window/memories.h"

namespace {

const QString kZero = QStringLiteral("00:00:00:00");

void focusAndType(QLineEdit *field, const QString &digits)
{
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    QTest::keyClicks(field, digits);
}

bool samePicture(const QIcon &icon, const char *file)
{
    return icon.pixmap(QSize(16, 16)).toImage() ==
           QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(file))).pixmap(QSize(16, 16)).toImage();
}

} // namespace

class TestMemories : public QObject {
    Q_OBJECT

private slots:
    void arming_data();
    void arming();
    void memoryTexts_data();
    void memoryTexts();
    void memoriesKeepElevenCharacters();
    void freshStoreRecallsZero();
    void storeThenRecall_data();
    void storeThenRecall();
    void keysActOnlyInTheTimecodeFields();
    void programKeyShowsItsState();
    void buttonWithNoFieldStoresTheHeldText();
    void dropOnAMemoryButton();
    void storeWithoutATimecodeStoresNothing_data();
    void storeWithoutATimecodeStoresNothing();
    void recallOfANonTimecodeIsRefused_data();
    void recallOfANonTimecodeIsRefused();
    void memoriesSurviveARestart();
    void newDisarms();
};

void TestMemories::arming_data()
{
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("armed");
    QTest::newRow("idle") << QStringList{} << false << false;
    QTest::newRow("armed by a click") << QStringList{"click"} << true << true;
    QTest::newRow("two clicks") << QStringList{"click", "click"} << false << false;
    QTest::newRow("key after arming") << QStringList{"click", "key"} << false << false;
    QTest::newRow("held by Shift") << QStringList{"shift"} << true << false;
    QTest::newRow("Shift key ends idle") << QStringList{"shift", "key"} << false << false;
    QTest::newRow("Shift key while armed") << QStringList{"click", "shift", "key"} << false << false;
    QTest::newRow("click after a key") << QStringList{"click", "key", "click"} << true << true;
}

void TestMemories::arming()
{
    QFETCH(QStringList, events);
    QFETCH(bool, down);
    QFETCH(bool, armed);
    FunctionMemories memories;
    for (const QString &event : events) {
        if (event == QLatin1String("click"))
            memories.clickProgramKey();
        else if (event == QLatin1String("shift"))
            memories.holdForShift();
        else
            memories.finishKey();
    }
    QCOMPARE(memories.programKeyDown(), down);
    QCOMPARE(memories.armed(), armed);
}

void TestMemories::memoryTexts_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("memory");
    QTest::addColumn<bool>("dropFrame");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("hint");
    QTest::newRow("colon form") << 12 << "12:34:56:07" << false << "F12 = 12:34:56:07"
                                << "12:34:56:07";
    QTest::newRow("drop-frame tab") << 12 << "12:34:56:07" << true << "F12 = 12;34;56;07"
                                    << "12;34;56;07";
    QTest::newRow("semicolons on another tab") << 3 << "01;00;00;00" << false << "F3 = 01;00;00;00"
                                               << "01;00;00;00";
    // A memory that is no timecode (a hand-edited store) is shown as it is.
    QTest::newRow("short text") << 1 << "1:2" << true << "F1 = 1:2"
                                << "1:2";
}

void TestMemories::memoryTexts()
{
    QFETCH(int, n);
    QFETCH(QString, memory);
    QFETCH(bool, dropFrame);
    QFETCH(QString, status);
    QFETCH(QString, hint);
    QCOMPARE(MemoryStatusText(n, memory, dropFrame), status);
    QCOMPARE(MemoryShown(memory, dropFrame), hint);
}

void TestMemories::memoriesKeepElevenCharacters()
{
    FunctionMemories memories;
    for (int n = 1; n <= kMemoryCount; ++n)
        QCOMPARE(memories.memory(n), kZero);
    memories.store(4, QStringLiteral("01:02:03:04 TAKE 2"));
    QCOMPARE(memories.memory(4), QStringLiteral("01:02:03:04"));
    FunctionMemories::Texts stored;
    stored.fill(QStringLiteral("23:59:59:29 and more"));
    stored[0] = QString();
    memories.load(stored);
    QCOMPARE(memories.memory(1), QString());
    QCOMPARE(memories.memory(12), QStringLiteral("23:59:59:29"));
}

void TestMemories::freshStoreRecallsZero()
{
    WindowFixture f;
    QVERIFY(f.start());
    const EntryWidgets fields = f.entry();
    for (int n = 1; n <= kMemoryCount; ++n) {
        focusAndType(fields.firstField, QStringLiteral("1234"));
        f.button(QStringLiteral("F%1Btn").arg(n).toLatin1().constData())->click();
        QCOMPARE(fields.firstField->text(), kZero);
        QCOMPARE(fields.firstField->selectedText(), kZero);
    }
}

void TestMemories::storeThenRecall_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // The memory recalled on the PAL tab, and on the drop-frame tab.
    QTest::newRow("armed button, drop-frame second field") << 1 << "armed button" << 5 << "1000000"
                                                           << "01:00:00:00";
    QTest::newRow("armed key, PAL first field") << 2 << "armed key" << 9 << "2003040"
                                                << "02:00:30:40";
    QTest::newRow("Shift+F7, first field") << 0 << "shift first" << 7 << "12345678"
                                           << "12:34:56:78";
    QTest::newRow("Shift+F1 is stored as GF1") << 3 << "shift second" << 1 << "5000"
                                               << "00:00:50:00";
    QTest::newRow("Shift+F12") << 1 << "shift second" << 12 << "12345607"
                               << "12:34:56:07";
}

void TestMemories::storeThenRecall()
{
    QFETCH(int, tab);
    QFETCH(QString, how);
    QFETCH(int, n);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    WindowFixture f;
    QVERIFY(f.start());
    f.selectTab(tab);
    const EntryWidgets fields = f.entry();
    QLineEdit *field = how.endsWith(QLatin1String("first")) || how == QLatin1String("armed key")
                           ? fields.firstField
                           : fields.secondField;
    QLineEdit *other = field == fields.firstField ? fields.secondField : fields.firstField;
    focusAndType(field, typed);
    const QString shownBefore = field->text();
    const auto fKey = static_cast<Qt::Key>(Qt::Key_F1 + n - 1);
    QAction *program = f.action("ProgF");
    if (how.startsWith(QLatin1String("armed"))) {
        f.button("ProgF")->click();
        QVERIFY(program->isChecked());
        if (how == QLatin1String("armed button"))
            f.button(QStringLiteral("F%1Btn").arg(n).toLatin1().constData())->click();
        else
            QTest::keyClick(field, fKey);
    } else {
        QTest::keyClick(field, fKey, Qt::ShiftModifier);
    }
    // Storing leaves the field alone and "Program Function Key" idle.
    QCOMPARE(field->text(), shownBefore);
    QVERIFY(!program->isChecked());
    QVERIFY(samePicture(program->icon(), "progf"));
    // All twelve are written at once, the first under its own name.
    const QString name = n == 1 ? QStringLiteral("GF1") : QStringLiteral("F%1").arg(n);
    QCOMPARE(WindowFixture::stored(QStringLiteral("Function/") + name), stored);
    QCOMPARE(WindowFixture::stored(QStringLiteral("Function/F12")),
             n == 12 ? stored : QStringLiteral("00:00:00:00"));
    QCOMPARE(WindowFixture::stored(QStringLiteral("Function/GF1")), n == 1 ? stored : kZero);

    // Recalled into the other field with the key, in the tab's form, selected; nothing is calculated.
    for (const int recallTab : {2, 1}) {
        f.selectTab(recallTab);
        focusAndType(other, QStringLiteral("99"));
        QTest::keyClick(other, fKey);
        const QString expected =
            recallTab == 1 ? QString(stored).replace(QLatin1Char(':'), QLatin1Char(';')) : stored;
        QCOMPARE(other->text(), expected);
        QCOMPARE(other->selectedText(), expected);
    }
    QCOMPARE(f.window->calcCount(), 0);
}

void TestMemories::keysActOnlyInTheTimecodeFields()
{
    WindowFixture f;
    QVERIFY(f.start());
    const EntryWidgets fields = f.entry();
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    focusAndType(fields.firstField, QStringLiteral("1000000"));
    QTest::keyClick(fields.firstField, Qt::Key_F7, Qt::ShiftModifier);
    QCOMPARE(WindowFixture::stored(QStringLiteral("Function/F7")), QStringLiteral("01:00:00:00"));

    // Neither timecode field has the focus: F7 recalls nothing, Shift+F7 stores nothing.
    f.button("ProgF")->click();
    for (QWidget *elsewhere : std::initializer_list<QWidget *>{fields.operatorBox, f.logView(0)}) {
        elsewhere->setFocus(Qt::OtherFocusReason);
        QCOMPARE(QApplication::focusWidget(), elsewhere);
        QTest::keyClick(elsewhere, Qt::Key_F7);
        QTest::keyClick(elsewhere, Qt::Key_F7, Qt::ShiftModifier);
    }
    QCOMPARE(WindowFixture::stored(QStringLiteral("Function/F7")), QStringLiteral("01:00:00:00"));
    QCOMPARE(fields.firstField->text(), QStringLiteral("01:00:00:00"));
    // ... and the arming waits for a memory key.
    QVERIFY(f.action("ProgF")->isChecked());
    fields.secondField->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(fields.secondField, Qt::Key_F8);
    QCOMPARE(WindowFixture::stored(QStringLiteral("Function/F8")), QStringLiteral("00:00:05:00"));
}

void TestMemories::programKeyShowsItsState()
{
    WindowFixture f;
    QVERIFY(f.start());
    QAction *program = f.action("ProgF");
    QToolButton *button = f.button("ProgF");
    QVERIFY(samePicture(program->icon(), "progf"));
    button->click();
    QVERIFY(program->isChecked());
    QVERIFY(samePicture(program->icon(), "progf-armed"));
    QCOMPARE(button->accessibleDescription(), QStringLiteral("Armed: the next memory key stores"));
    button->click();
    QVERIFY(!program->isChecked());
    QVERIFY(samePicture(program->icon(), "progf"));
    QCOMPARE(button->accessibleDescription(), QString());

    Hover(button);
    QCOMPARE(f.statusText(), QStringLiteral("Program Function Key or Shift + Function Key"));
    Hover(f.button("F4Btn"));
    QCOMPARE(f.statusText(), QStringLiteral("F4 = 00:00:00:00"));
}

void TestMemories::buttonWithNoFieldStoresTheHeldText()
{
    WindowFixture f;
    QVERIFY(f.start());
    f.calculate(QStringLiteral("00:01:00:00"), 0, QStringLiteral("00:00:00:02"));
    // A right click copies the cell into the holding field too; the log then has the focus.
    pressCell(f, 0, 4, 0, Qt::RightButton);
    f.logView(0)->setFocus(Qt::OtherFocusReason);
    f.button("ProgF")->click();
    f.button("F2Btn")->click();
    QCOMPARE(WindowFixture::stored(QStringLiteral("Function/F2")), QStringLiteral("00:01:00:02"));
    // A recall leaves the memory in the holding field: the next store takes it.
    f.button("F2Btn")->click();
    f.button("ProgF")->click();
    f.button("F3Btn")->click();
    QCOMPARE(WindowFixture::stored(QStringLiteral("Function/F3")), QStringLiteral("00:01:00:02"));
}

void TestMemories::dropOnAMemoryButton()
{
    WindowFixture f;
    QVERIFY(f.start());
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    f.selectTab(1);
    // The drop-frame result is stored in colon form, without arming.
    const auto result = dragFrom(f, 1, 4, 0);
    QVERIFY(dragAndDrop(f.button("F6Btn"), *result));
    QCOMPARE(WindowFixture::stored(QStringLiteral("Function/F6")), QStringLiteral("00:00:15:00"));
    Hover(f.button("F6Btn"));
    QCOMPARE(f.statusText(), QStringLiteral("F6 = 00;00;15;00"));
    QCOMPARE(f.action("F6Btn")->toolTip(), QStringLiteral("00;00;15;00"));
    // A drop ends an arming too.
    f.button("ProgF")->click();
    QVERIFY(dragAndDrop(f.button("F6Btn"), *dragFrom(f, 1, 0, 0)));
    QCOMPARE(WindowFixture::stored(QStringLiteral("Function/F6")), QStringLiteral("00:00:10:00"));
    QVERIFY(!f.action("ProgF")->isChecked());
    QVERIFY(samePicture(f.action("ProgF")->icon(), "progf"));
    // An operator cell and a Frames log value are no timecodes.
    QVERIFY(!dragAndDrop(f.button("F6Btn"), *dragFrom(f, 1, 1, 0)));
    f.selectTab(5);
    QVERIFY(!dragAndDrop(f.button("F6Btn"), *dragFrom(f, 5, 4, 0)));
    QCOMPARE(WindowFixture::stored(QStringLiteral("Function/F6")), QStringLiteral("00:00:10:00"));
}

void TestMemories::storeWithoutATimecodeStoresNothing_data()
{
    QTest::addColumn<int>("column"); // the log cell pressed before the store
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("status");
    // A left press empties the holding field: nothing is left to store.
    QTest::newRow("after a click on a log cell")
        << 4 << 0 << int(Qt::LeftButton) << "F2 not stored: select a timecode field first";
    // A right click copies the cell; a Frames log count is no timecode.
    QTest::newRow("after copying a frame count")
        << 4 << 5 << int(Qt::RightButton) << "F2 not stored: 1802 is not a timecode";
}

// With no timecode field worked in and no timecode held, the memory keeps its value and the status
// bar says why.
void TestMemories::storeWithoutATimecodeStoresNothing()
{
    QFETCH(int, column);
    QFETCH(int, mode);
    QFETCH(int, button);
    QFETCH(QString, status);
    WindowFixture f;
    QVERIFY(f.start());
    f.calculate(QStringLiteral("00:01:00:00"), 0, QStringLiteral("00:00:00:02"));
    f.selectTab(mode);
    f.logView(mode)->setFocus(Qt::MouseFocusReason);
    pressCell(f, mode, column, 0, static_cast<Qt::MouseButton>(button));
    f.button("ProgF")->click();
    f.button("F2Btn")->click();
    QCOMPARE(f.statusText(), status);
    QVERIFY(!f.action("ProgF")->isChecked());
    // Nothing was written to the store.
    QCOMPARE(WindowFixture::stored(QStringLiteral("Function/F2")), QString());
    // The memory still recalls what it held.
    f.selectTab(0);
    focusAndType(f.entry().secondField, QStringLiteral("5"));
    f.button("F2Btn")->click();
    QCOMPARE(f.entry().secondField->text(), kZero);
}

void TestMemories::recallOfANonTimecodeIsRefused_data()
{
    QTest::addColumn<QString>("memory");
    QTest::newRow("empty") << QString();
    QTest::newRow("too short") << "1:2";
    QTest::newRow("letters") << "ab:cd:ef:gh";
}

// A memory that is no timecode (a hand-edited store) is not recalled: the field keeps what the user
// typed, which no calculation could then take as zero.
void TestMemories::recallOfANonTimecodeIsRefused()
{
    QFETCH(QString, memory);
    WindowFixture f({{QStringLiteral("Function/F4"), memory.isEmpty() ? QStringLiteral(" ") : memory}});
    QVERIFY(f.start());
    focusAndType(f.entry().firstField, QStringLiteral("1234"));
    QTest::keyClick(f.entry().firstField, Qt::Key_F4);
    QCOMPARE(f.entry().firstField->text(), QStringLiteral("00:00:12:34"));
    QCOMPARE(f.statusText(), QStringLiteral("F4 holds no timecode: nothing recalled"));
    // The other memories recall as before.
    QTest::keyClick(f.entry().firstField, Qt::Key_F5);
    QCOMPARE(f.entry().firstField->text(), kZero);
}

void TestMemories::memoriesSurviveARestart()
{
    {
        WindowFixture f;
        QVERIFY(f.start());
        focusAndType(f.entry().firstField, QStringLiteral("12345607"));
        QTest::keyClick(f.entry().firstField, Qt::Key_F12, Qt::ShiftModifier);
        focusAndType(f.entry().secondField, QStringLiteral("1000000"));
        QTest::keyClick(f.entry().secondField, Qt::Key_F1, Qt::ShiftModifier);
        QVERIFY(f.window->close());

        // The next run reads the same store.
        f.window = std::make_unique<MainWindow>();
        QVERIFY(f.start());
        QCOMPARE(f.action("F12Btn")->toolTip(), QStringLiteral("12:34:56:07"));
        Hover(f.button("F12Btn"));
        QCOMPARE(f.statusText(), QStringLiteral("F12 = 12:34:56:07"));
        f.selectTab(1);
        Hover(f.button("F12Btn"));
        QCOMPARE(f.statusText(), QStringLiteral("F12 = 12;34;56;07"));
        QCOMPARE(f.action("F12Btn")->toolTip(), QStringLiteral("12;34;56;07"));
        f.entry().firstField->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(f.entry().firstField, Qt::Key_F1);
        QCOMPARE(f.entry().firstField->text(), QStringLiteral("01;00;00;00"));
        QCOMPARE(f.action("F5Btn")->toolTip(), QStringLiteral("00;00;00;00"));
    }
    // A store holding longer texts is cut to the memory's 11 characters.
    WindowFixture g({{QStringLiteral("Function/F3"), QStringLiteral("01:00:00:00 reel")}});
    QVERIFY(g.start());
    QCOMPARE(g.action("F3Btn")->toolTip(), QStringLiteral("01:00:00:00"));
}

void TestMemories::newDisarms()
{
    WindowFixture f;
    QVERIFY(f.start());
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    f.button("ProgF")->click();
    f.dialogs.expectQuestion(Dialogs::Answer::No); // "Save Current Work?"
    f.dialogs.expectQuestion(Dialogs::Answer::Yes);
    f.window->newDocument();
    QVERIFY(!f.action("ProgF")->isChecked());
    QVERIFY(samePicture(f.action("ProgF")->icon(), "progf"));
    // The next memory key recalls.
    QTest::keyClick(f.entry().firstField, Qt::Key_F2);
    QCOMPARE(WindowFixture::stored(QStringLiteral("Function/F2")), QString());
}

QTEST_MAIN(TestMemories)
#include "tst_memories.moc"
