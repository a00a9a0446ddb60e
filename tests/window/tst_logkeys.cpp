// The logs from the keyboard: Ctrl+C copies the cell the keyboard is at, Delete or Backspace deletes
// its row from all six logs and Undo Delete brings deleted rows back in place, Enter or Space sorts
// by the cell's column while Sort is armed (the header shows the order until the rows change), the
// header's last section switches the descriptions in both states, Shift+Enter finds backwards, and a
// drag out of a log carries the cell's text for other programs.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "logs/logdrag.h"
#include "tests/window/dragsupport.h"
#include "tests/window/windowfixture.h"

namespace {

// Row i: first value 00:00:0i:00 (descending in i), description "Take i" with the mode after it.
std::array<LogRows, kModeCount> sampleLogs(int count)
{
    std::array<LogRows, kModeCount> logs;
    for (int i = 0; i < count; ++i) {
        const std::string first = "00:00:0" + std::to_string(count - i) + ":00";
        for (int mode = 0; mode < kModeCount; ++mode)
            logs[static_cast<std::size_t>(mode)].push_back(
                {first, "+", "00:00:05:00", "=", "00:00:1" + std::to_string(i) + ":00", "",
                 "Take " + std::to_string(i) + "/" + std::to_string(mode)});
    }
    return logs;
}

void startWithLogs(WindowFixture &f, int count)
{
    QVERIFY(f.start());
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    f.window->setLogs(sampleLogs(count));
    QCOMPARE(f.window->calcCount(), static_cast<std::int64_t>(count));
}

// The keyboard at a cell of the active log.
LogView *keyboardAt(const WindowFixture &f, int column, int row)
{
    LogView *view = f.logView(f.window->activeMode());
    view->setFocus(Qt::OtherFocusReason);
    view->setCurrentIndex(view->model()->index(row, column));
    return view;
}

// The descriptions of every log, which name the row's sample number and the log.
QList<QStringList> descriptions(const WindowFixture &f)
{
    QList<QStringList> all;
    for (int mode = 0; mode < kModeCount; ++mode) {
        QStringList cells;
        for (std::int64_t row = 0; row < f.log(mode)->count(); ++row)
            cells << f.log(mode)->cell(row, 6);
        all << cells;
    }
    return all;
}

// The descriptions every log holds when it holds the sample rows `numbers` in that order.
QList<QStringList> descriptionsOf(const QList<int> &numbers)
{
    QList<QStringList> all;
    for (int mode = 0; mode < kModeCount; ++mode) {
        QStringList cells;
        for (int n : numbers)
            cells << QStringLiteral("Take %1/%2").arg(n).arg(mode);
        all << cells;
    }
    return all;
}

void undoByKey(const WindowFixture &f)
{
    QTest::keyClick(f.entry().firstField, Qt::Key_Backspace, Qt::AltModifier);
}

} // namespace

class TestLogKeys : public QObject {
    Q_OBJECT

private slots:
    void ctrlCCopiesTheCell_data();
    void ctrlCCopiesTheCell();
    void deleteKeysDeleteTheRow_data();
    void deleteKeysDeleteTheRow();
    void undoDeleteBringsRowsBackInPlace();
    void undoAfterTheLastRowWent();
    void undoEndsAt_data();
    void undoEndsAt();
    void sortKeys_data();
    void sortKeys();
    void sortIndicatorGoesWhenRowsChange();
    void lastSectionTogglesDescriptionsBothWays();
    void shiftEnterFindsBackwards();
    void dragsOutCarryText_data();
    void dragsOutCarryText();
};

void TestLogKeys::ctrlCCopiesTheCell_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("copied");
    QTest::newRow("first value") << 0 << 0 << QStringLiteral("00:00:03:00");
    QTest::newRow("operator") << 1 << 1 << QStringLiteral("+");
    QTest::newRow("result") << 4 << 2 << QStringLiteral("00:00:12:00");
    QTest::newRow("description") << 6 << 1 << QStringLiteral("Take 1/0");
}

void TestLogKeys::ctrlCCopiesTheCell()
{
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QString, copied);
    WindowFixture f;
    startWithLogs(f, 3);
    f.window->toggleDescriptions();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(keyboardAt(f, column, row), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    QCOMPARE(f.statusText(), copied + QStringLiteral(" - copied to clipboard"));
    // Through the holding field, as a right click copies.
    QCOMPARE(f.widget<QLineEdit>("ClipStore")->text(), copied);
}

void TestLogKeys::deleteKeysDeleteTheRow_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<int>>("left");
    QTest::newRow("Delete, first row") << int(Qt::Key_Delete) << 0 << QList<int>{1, 2, 3};
    QTest::newRow("Backspace, middle row") << int(Qt::Key_Backspace) << 2 << QList<int>{0, 1, 3};
    QTest::newRow("Delete, last row") << int(Qt::Key_Delete) << 3 << QList<int>{0, 1, 2};
}

void TestLogKeys::deleteKeysDeleteTheRow()
{
    QFETCH(int, key);
    QFETCH(int, row);
    QFETCH(QList<int>, left);
    WindowFixture f;
    startWithLogs(f, 4);
    f.selectTab(2);
    QVERIFY(!f.action("UndoDelete1")->isEnabled());
    QTest::keyClick(keyboardAt(f, 4, row), static_cast<Qt::Key>(key));
    QCOMPARE(f.window->calcCount(), 3);
    QCOMPARE(descriptions(f), descriptionsOf(left));
    QVERIFY(f.window->workChanged());
    QCOMPARE(f.statusText(), QStringLiteral("Total Calculations: 3"));
    QVERIFY(f.action("UndoDelete1")->isEnabled());
    // The keyboard stays in the log, on a row, for the next key.
    QVERIFY(f.logView(2)->hasFocus());
    QVERIFY(f.logView(2)->currentIndex().isValid());
}

void TestLogKeys::undoDeleteBringsRowsBackInPlace()
{
    WindowFixture f;
    startWithLogs(f, 5);
    QAction *undo = f.action("UndoDelete1");
    QCOMPARE(undo->shortcut(), QKeySequence(QStringLiteral("Alt+Backspace")));
    // Deleted by the key, then by the trash: rows 1 and 3 of the sample.
    QTest::keyClick(keyboardAt(f, 0, 1), Qt::Key_Delete);
    const std::unique_ptr<QMimeData> drag = dragFrom(f, 0, 1, 2);
    QVERIFY(dragAndDrop(f.widget<QLabel>("TrashClose"), *drag));
    QCOMPARE(descriptions(f), descriptionsOf({0, 2, 4}));

    undoByKey(f);
    QCOMPARE(descriptions(f), descriptionsOf({0, 2, 3, 4}));
    QCOMPARE(f.window->calcCount(), 4);
    QVERIFY(undo->isEnabled());
    undo->trigger();
    QCOMPARE(descriptions(f), descriptionsOf({0, 1, 2, 3, 4}));
    QCOMPARE(f.window->calcCount(), 5);
    QVERIFY(f.window->workChanged());
    QCOMPARE(f.statusText(), QStringLiteral("Total Calculations: 5"));
    // Nothing more to bring back.
    QVERIFY(!undo->isEnabled());
    undo->trigger();
    QCOMPARE(f.window->calcCount(), 5);
}

void TestLogKeys::undoAfterTheLastRowWent()
{
    WindowFixture f;
    startWithLogs(f, 1);
    QTest::keyClick(keyboardAt(f, 2, 0), Qt::Key_Backspace);
    QCOMPARE(f.window->calcCount(), 0);
    QVERIFY(!f.action("Save1")->isEnabled());
    QVERIFY(!f.action("Sort1")->isEnabled());
    // The empty row left on show deletes nothing.
    QTest::keyClick(keyboardAt(f, 2, 0), Qt::Key_Delete);
    QVERIFY(f.action("UndoDelete1")->isEnabled());
    f.action("UndoDelete1")->trigger();
    QCOMPARE(descriptions(f), descriptionsOf({0}));
    QCOMPARE(f.window->calcCount(), 1);
    // The commands that need a calculation are back, and there is work to save.
    QVERIFY(f.action("Save1")->isEnabled());
    QVERIFY(f.action("Sort1")->isEnabled());
    QVERIFY(f.button("EditBtn")->isEnabled());
    QVERIFY(f.window->workChanged());
}

void TestLogKeys::undoEndsAt_data()
{
    QTest::addColumn<QString>("event");
    QTest::newRow("a calculation") << QStringLiteral("calculation");
    QTest::newRow("an open") << QStringLiteral("open");
    QTest::newRow("New") << QStringLiteral("new");
}

void TestLogKeys::undoEndsAt()
{
    QFETCH(QString, event);
    WindowFixture f;
    startWithLogs(f, 3);
    QTest::keyClick(keyboardAt(f, 0, 0), Qt::Key_Delete);
    QVERIFY(f.action("UndoDelete1")->isEnabled());
    if (event == QLatin1String("calculation")) {
        f.calculate(QStringLiteral("00:00:20:00"), 0, QStringLiteral("00:00:05:00"));
    } else if (event == QLatin1String("open")) {
        f.window->setLogs(sampleLogs(3));
    } else {
        // The deletion is unsaved work: not saved, then cleared.
        f.dialogs.expectQuestion(Dialogs::Answer::No);
        f.dialogs.expectQuestion(Dialogs::Answer::Yes);
        f.window->newDocument();
    }
    const std::int64_t count = f.window->calcCount();
    QVERIFY(!f.action("UndoDelete1")->isEnabled());
    undoByKey(f);
    QCOMPARE(f.window->calcCount(), count);
}

void TestLogKeys::sortKeys_data()
{
    QTest::addColumn<int>("key");
    // Sort pressed this many times: 1 ascending, 2 descending.
    QTest::addColumn<int>("armed");
    QTest::addColumn<int>("column");
    QTest::addColumn<QList<int>>("order");
    QTest::addColumn<int>("indicator");
    // The first values fall as the sample rows rise; the results rise with them.
    QTest::newRow("Enter, first value up")
        << int(Qt::Key_Return) << 1 << 0 << QList<int>{5, 4, 3, 2, 1, 0} << 0;
    QTest::newRow("Space, result down") << int(Qt::Key_Space) << 2 << 4 << QList<int>{5, 4, 3, 2, 1, 0} << 4;
    QTest::newRow("keypad Enter, description up")
        << int(Qt::Key_Enter) << 1 << 6 << QList<int>{0, 1, 2, 3, 4, 5} << 6;
    // The operator column does not sort, as its header section does not.
    QTest::newRow("Enter, operator") << int(Qt::Key_Return) << 1 << 1 << QList<int>{0, 1, 2, 3, 4, 5} << -1;
    QTest::newRow("Enter, Sort off") << int(Qt::Key_Return) << 0 << 0 << QList<int>{0, 1, 2, 3, 4, 5} << -1;
}

void TestLogKeys::sortKeys()
{
    QFETCH(int, key);
    QFETCH(int, armed);
    QFETCH(int, column);
    QFETCH(QList<int>, order);
    QFETCH(int, indicator);
    WindowFixture f;
    startWithLogs(f, 6);
    f.window->toggleDescriptions();
    for (int i = 0; i < armed; ++i)
        f.action("Sort1")->trigger();
    // The log shows its last rows after the open.
    QVERIFY(f.logView(0)->topRow() > 0);
    QTest::keyClick(keyboardAt(f, column, 5), static_cast<Qt::Key>(key));
    QCOMPARE(descriptions(f), descriptionsOf(order));
    for (int mode = 0; mode < kModeCount; ++mode) {
        LogHeader *header = f.header(mode);
        QCOMPARE(header->isSortIndicatorShown(), indicator >= 0);
        if (indicator >= 0) {
            QCOMPARE(header->sortIndicatorSection(), indicator);
            QCOMPARE(header->sortIndicatorOrder(), armed == 1 ? Qt::AscendingOrder : Qt::DescendingOrder);
        }
    }
    if (indicator >= 0) {
        // The first rows show, and Sort is off again: the next Enter sorts nothing.
        QCOMPARE(f.logView(0)->topRow(), 0);
        QVERIFY(!f.action("Sort1")->isChecked());
        QVERIFY(f.window->workChanged());
    }
}

void TestLogKeys::sortIndicatorGoesWhenRowsChange()
{
    WindowFixture f;
    startWithLogs(f, 4);
    const auto sortByKey = [&f] {
        f.action("Sort1")->trigger();
        QTest::keyClick(keyboardAt(f, 0, 0), Qt::Key_Return);
        QCOMPARE(f.header(3)->sortIndicatorSection(), 0);
        QVERIFY(f.header(3)->isSortIndicatorShown());
    };
    sortByKey();
    // A click on another section (here the one that switches descriptions) leaves the indicator.
    Q_EMIT f.header(0)->sectionClicked(7);
    QTest::mouseClick(f.header(0)->viewport(), Qt::LeftButton, {},
                      QPoint(f.header(0)->sectionViewportPosition(2) + 5, f.header(0)->height() / 2));
    QVERIFY(f.header(0)->isSortIndicatorShown());
    QCOMPARE(f.header(0)->sortIndicatorSection(), 0);

    f.calculate(QStringLiteral("00:00:20:00"), 0, QStringLiteral("00:00:05:00"));
    QVERIFY(!f.header(3)->isSortIndicatorShown());
    sortByKey();
    QTest::keyClick(keyboardAt(f, 0, 1), Qt::Key_Delete);
    QVERIFY(!f.header(3)->isSortIndicatorShown());
    sortByKey();
    f.action("UndoDelete1")->trigger();
    QVERIFY(!f.header(3)->isSortIndicatorShown());
    sortByKey();
    f.window->setLogs(sampleLogs(2));
    QVERIFY(!f.header(3)->isSortIndicatorShown());
}

void TestLogKeys::lastSectionTogglesDescriptionsBothWays()
{
    WindowFixture f;
    startWithLogs(f, 2);
    QAction *descriptions = f.action("Descriptions1");
    for (bool on : {false, true, false, true}) {
        QCOMPARE(descriptions->isChecked(), on);
        for (int mode = 0; mode < kModeCount; ++mode) {
            LogHeader *header = f.header(mode);
            // The last section stands within the header, where it can be seen and clicked.
            const int start = header->sectionViewportPosition(7);
            QVERIFY2(start >= 0 && start + 8 < header->width(),
                     qPrintable(
                         QStringLiteral("section 7 at %1, header %2 wide").arg(start).arg(header->width())));
            QCOMPARE(header->logicalIndexAt(start + 4), 7);
        }
        LogHeader *header = f.header(0);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(7) + 4, header->height() / 2));
        QCOMPARE(descriptions->isChecked(), !on);
    }
}

void TestLogKeys::shiftEnterFindsBackwards()
{
    WindowFixture f;
    startWithLogs(f, 3);
    f.action("Find1")->trigger();
    auto *text = f.widget<QLineEdit>("FindEdit");
    QTest::keyClicks(text, QStringLiteral("="));
    const auto at = [&f] { return f.logView(0)->currentIndex(); };
    QTest::keyClick(text, Qt::Key_Return);
    QTest::keyClick(text, Qt::Key_Return);
    QCOMPARE(at(), f.log(0)->index(1, 3));
    QTest::keyClick(text, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(at(), f.log(0)->index(0, 3));
    QVERIFY(f.statusText() != QLatin1String("Search wrapped"));
    // Back past the first row: round once to the last.
    QTest::keyClick(text, Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier);
    QCOMPARE(at(), f.log(0)->index(2, 3));
    QCOMPARE(f.statusText(), QStringLiteral("Search wrapped"));
    // Nothing to find: Shift+Enter does nothing either.
    text->clear();
    QTest::keyClick(text, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(at(), f.log(0)->index(2, 3));
}

void TestLogKeys::dragsOutCarryText_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::newRow("a value") << 0 << 4 << QStringLiteral("00:00:11:00");
    QTest::newRow("an operator") << 0 << 1 << QStringLiteral("+");
    QTest::newRow("a description") << 3 << 6 << QStringLiteral("Take 1/3");
}

void TestLogKeys::dragsOutCarryText()
{
    QFETCH(int, mode);
    QFETCH(int, column);
    QFETCH(QString, text);
    WindowFixture f;
    startWithLogs(f, 2);
    f.window->toggleDescriptions();
    f.selectTab(mode);
    const std::unique_ptr<QMimeData> drag = dragFrom(f, mode, column, 1);
    QVERIFY(drag->hasFormat(QLatin1String(kLogCellMimeType)));
    QVERIFY(drag->hasText());
    QCOMPARE(drag->text(), text);
}

QTEST_MAIN(TestLogKeys)
#include "tst_logkeys.moc"
