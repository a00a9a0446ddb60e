// Sort and find in the main window: the Sort command's three states, header clicks that sort all six
// logs by one log's column (text, or frame counts in the Frames log) both ways, rows that stay
// together, the description section, the progress bar, a bad frame count that sorts nothing; the find
// window and the search of the active log with its options, selection, scrolling, message and resets.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "tests/support/hover.h"
#include "tests/window/windowfixture.h"
#include "window/findwindow.h"
#include "window/sortcommand.h"

Q_DECLARE_METATYPE(SortCommand::State)

namespace {

using Ids = QList<int>;

// One calculation of the sample in every log: the first values, the results of NonDrop and of PAL,
// the Frames counts and the description.
struct Sample {
    const char *first;
    const char *result;
    const char *palResult;
    const char *framesFirst;
    const char *framesResult;
    const char *description;
};

constexpr std::array<Sample, 4> kSamples{{
    {"00:00:10:00", "00:00:15:00", "00:00:01:00", "10", "450", "Scene 4"},
    {"00:00:09:00", "00:00:15:00", "00:00:03:00", "9", "100", "scene 2"},
    {"-00:00:01:00", "00:00:04:00", "00:00:02:00", "100", "1000", "Take 10"},
    {"00:01:00:00", "00:01:05:00", "00:00:00:10", "-30", "9", ""},
}};

std::string semicolons(std::string text)
{
    std::replace(text.begin(), text.end(), ':', ';');
    return text;
}

// Each log's own description, so that a row moved without its description shows.
std::string describe(const char *description, int mode)
{
    const std::string text = description;
    return text.empty() || mode == 0 ? text : text + " /" + std::to_string(mode);
}

std::array<LogRows, kModeCount> sampleLogs()
{
    std::array<LogRows, kModeCount> logs;
    for (const Sample &s : kSamples) {
        for (int mode = 0; mode < kModeCount; ++mode) {
            LogRow row{s.first, "+", "00:00:05:00", "=", s.result, "", describe(s.description, mode)};
            if (mode == 1) {
                for (int cell : {0, 2, 4})
                    row[static_cast<std::size_t>(cell)] = semicolons(row[static_cast<std::size_t>(cell)]);
            } else if (mode == 2) {
                row[4] = s.palResult;
            } else if (mode == 5) {
                row[0] = s.framesFirst;
                row[2] = "150";
                row[4] = s.framesResult;
            }
            logs[static_cast<std::size_t>(mode)].push_back(row);
        }
    }
    return logs;
}

// A row of `count` calculations whose descriptions name their row: "Take 1" … and one "Marker".
std::array<LogRows, kModeCount> numberedLogs(int count, int markerRow)
{
    std::array<LogRows, kModeCount> logs;
    for (int i = 0; i < count; ++i) {
        const std::string description = i == markerRow ? "Marker" : "Take " + std::to_string(i + 1);
        for (int mode = 0; mode < kModeCount; ++mode)
            logs[static_cast<std::size_t>(mode)].push_back(
                {"00:00:10:00", "+", "00:00:05:00", "=", "00:00:15:00", "", description});
    }
    return logs;
}

// The window with one real calculation (the commands that need one are on), then the given logs.
void startWithLogs(WindowFixture &f, const std::array<LogRows, kModeCount> &logs)
{
    QVERIFY(f.start());
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    f.window->setLogs(logs);
    QCOMPARE(f.window->calcCount(), static_cast<std::int64_t>(logs[0].size()));
}

QStringList rowOf(const LogModel *log, std::int64_t row)
{
    QStringList cells;
    for (int column = 0; column < kLogColumns; ++column)
        cells << log->cell(row, column);
    return cells;
}

QStringList rowOf(const LogRows &rows, std::size_t row)
{
    QStringList cells;
    for (const std::string &cell : rows.at(row))
        cells << QString::fromStdString(cell);
    return cells;
}

// Which original row each row of every log now holds; they must agree across the six logs.
Ids orderOfLogs(const WindowFixture &f, const std::array<LogRows, kModeCount> &before)
{
    Ids order;
    for (std::int64_t row = 0; row < f.log(0)->count(); ++row) {
        int found = -1;
        for (std::size_t old = 0; old < before[0].size(); ++old) {
            if (rowOf(f.log(0), row) == rowOf(before[0], old))
                found = static_cast<int>(old);
        }
        for (int mode = 1; mode < kModeCount; ++mode) {
            if (found < 0 || rowOf(f.log(mode), row) != rowOf(before[static_cast<std::size_t>(mode)],
                                                              static_cast<std::size_t>(found)))
                return {};
        }
        order << found;
    }
    return order;
}

// A click in the middle of a header section, as a person makes it.
void clickSection(LogHeader *header, int section)
{
    const int x = header->sectionViewportPosition(section) + header->sectionSize(section) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
}

SortCommand *sortCommand(const WindowFixture &f)
{
    return findNamed<SortCommand>(f.window.get(), "SortCommand");
}

FindWindow *findWindow(const WindowFixture &f)
{
    return findNamed<FindWindow>(f.window.get(), "TFindForm");
}

// The find window's controls, opened through Edit > Find.
struct FindControls {
    explicit FindControls(const WindowFixture &f)
        : window(findWindow(f)), text(findNamed<QLineEdit>(window, "FindEdit")),
          next(findNamed<QPushButton>(window, "Next")), cancel(findNamed<QPushButton>(window, "BitBtn2")),
          wholeWord(findNamed<QCheckBox>(window, "WholeWordsCheck")),
          matchCase(findNamed<QCheckBox>(window, "CaseCheck"))
    {
    }
    FindWindow *window;
    QLineEdit *text;
    QPushButton *next;
    QPushButton *cancel;
    QCheckBox *wholeWord;
    QCheckBox *matchCase;
};

FindControls openFind(const WindowFixture &f)
{
    f.action("Find1")->trigger();
    return FindControls(f);
}

// The one selected cell of a log as (row, column); (-1, -1) when none is.
std::pair<int, int> selectedCell(const WindowFixture &f, int mode)
{
    const QModelIndexList selected = f.logView(mode)->selectionModel()->selectedIndexes();
    if (selected.size() != 1)
        return {-1, -1};
    return {selected.first().row(), selected.first().column()};
}

} // namespace

class TestSortFind : public QObject {
    Q_OBJECT

private slots:
    void sortCommandCycles();
    void sortCommandFollowsTheCalculations();
    void headerClicksWhileOffDoNothing();
    void sortsEveryLogByOneColumn_data();
    void sortsEveryLogByOneColumn();
    void gapSectionsDoNotSort();
    void lastSectionTogglesDescriptions();
    void progressShowsWhileSorting();
    void badFrameCountSortsNothing();
    void typedCellIsSortedWithItsRow();

    void findWindowControls();
    void findWindowKeepsItsTextAndBoxes();
    void findWalksRowByRow();
    void findOptions_data();
    void findOptions();
    void findSearchesTheActiveLog();
    void notFoundAndResets_data();
    void notFoundAndResets();
    void foundDescriptionIsShown();
    void foundCellScrollsIntoView_data();
    void foundCellScrollsIntoView();
    void enterInTheTextFindsNext();
};

void TestSortFind::sortCommandCycles()
{
    WindowFixture f;
    QVERIFY(f.start());
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    QAction *sort = f.action("Sort1");
    QToolButton *button = f.button("SortBtn");
    QVERIFY(sort->isEnabled());
    QCOMPARE(button->defaultAction(), sort);

    struct Step {
        SortCommand::State state;
        const char *hint;
    };
    const Step steps[] = {{SortCommand::State::Off, "Sort"},
                          {SortCommand::State::Ascending, "Sort Ascending - Click on a header"},
                          {SortCommand::State::Descending, "Sort Descending - Click on a header"},
                          {SortCommand::State::Off, "Sort"},
                          {SortCommand::State::Ascending, "Sort Ascending - Click on a header"}};
    QList<QImage> pictures;
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const Step &step = steps[i];
        if (i > 0)
            QTest::mouseClick(button, Qt::LeftButton);
        const bool armed = step.state != SortCommand::State::Off;
        QCOMPARE(sortCommand(f)->state(), step.state);
        QCOMPARE(button->isChecked(), armed);
        QCOMPARE(sort->isChecked(), armed);
        QCOMPARE(button->toolTip(), QLatin1String(step.hint));
        // The hint is what a screen reader reads of the button, besides its name.
        QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Description),
                 QLatin1String(step.hint));
        QCOMPARE(button->accessibleName(), QStringLiteral("Sort"));
        for (int mode = 0; mode < kModeCount; ++mode) {
            QCOMPARE(f.header(mode)->sortCursor(), armed);
            QCOMPARE(f.header(mode)->cursor().shape(), armed ? Qt::PointingHandCursor : Qt::ArrowCursor);
        }
        pictures << sort->icon().pixmap(QSize(16, 16)).toImage();
    }
    // Each state has its own picture; the menu item shows it too.
    QVERIFY(pictures[0] != pictures[1]);
    QVERIFY(pictures[1] != pictures[2]);
    QVERIFY(pictures[0] != pictures[2]);
    QCOMPARE(pictures[3], pictures[0]);

    // The hand stays over the sections while the mouse moves over them.
    LogHeader *header = f.header(0);
    const QPoint middle(header->sectionViewportPosition(2) + header->sectionSize(2) / 2, 8);
    QTest::mouseMove(header->viewport(), middle);
    Hover(header->viewport(), middle);
    QCOMPARE(header->cursor().shape(), Qt::PointingHandCursor);
}

void TestSortFind::sortCommandFollowsTheCalculations()
{
    WindowFixture f;
    QVERIFY(f.start());
    QVERIFY(!f.action("Sort1")->isEnabled());
    QVERIFY(!f.action("Find1")->isEnabled());
    QVERIFY(!f.button("SortBtn")->isEnabled());
    QVERIFY(!f.button("FindBtn")->isEnabled());
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    QVERIFY(f.action("Sort1")->isEnabled());
    QVERIFY(f.action("Find1")->isEnabled());
    QVERIFY(f.button("FindBtn")->isEnabled());

    // New answered Yes disarms sorting along with the commands.
    f.action("Sort1")->trigger();
    f.action("Sort1")->trigger();
    QCOMPARE(sortCommand(f)->state(), SortCommand::State::Descending);
    f.dialogs.expectQuestion(Dialogs::Answer::No); // "Save Current Work?"
    f.dialogs.expectQuestion(Dialogs::Answer::Yes);
    f.action("New1")->trigger();
    QCOMPARE(sortCommand(f)->state(), SortCommand::State::Off);
    QVERIFY(!f.action("Sort1")->isChecked());
    QVERIFY(!f.action("Sort1")->isEnabled());
    QVERIFY(!f.action("Find1")->isEnabled());
    QVERIFY(!f.header(0)->sortCursor());
}

void TestSortFind::headerClicksWhileOffDoNothing()
{
    WindowFixture f;
    const auto logs = sampleLogs();
    startWithLogs(f, logs);
    f.window->toggleDescriptions();
    for (int section : {0, 2, 4, 6})
        clickSection(f.header(0), section);
    QCOMPARE(orderOfLogs(f, logs), Ids({0, 1, 2, 3}));
    QVERIFY(f.action("Descriptions1")->isChecked());
}

void TestSortFind::sortsEveryLogByOneColumn_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("descending");
    QTest::addColumn<Ids>("order");
    // Text order: "-" before digits, capitals before small letters, an empty cell first; rows with
    // equal keys keep their order both ways.
    QTest::newRow("NonDrop first, ascending") << 0 << 0 << false << Ids{2, 1, 0, 3};
    QTest::newRow("NonDrop first, descending") << 0 << 0 << true << Ids{3, 0, 1, 2};
    QTest::newRow("NonDrop second, equal keys") << 0 << 2 << false << Ids{0, 1, 2, 3};
    QTest::newRow("NonDrop second, equal keys, descending") << 0 << 2 << true << Ids{0, 1, 2, 3};
    QTest::newRow("NonDrop result, ascending") << 0 << 4 << false << Ids{2, 0, 1, 3};
    QTest::newRow("NonDrop result, descending") << 0 << 4 << true << Ids{3, 0, 1, 2};
    QTest::newRow("NonDrop description, ascending") << 0 << 6 << false << Ids{3, 0, 2, 1};
    QTest::newRow("NonDrop description, descending") << 0 << 6 << true << Ids{1, 2, 0, 3};
    QTest::newRow("DropFrm first") << 1 << 0 << false << Ids{2, 1, 0, 3};
    // The key log decides: PAL's results are in another order than NonDrop's.
    QTest::newRow("PAL result, ascending") << 2 << 4 << false << Ids{3, 0, 2, 1};
    QTest::newRow("PAL result, descending") << 2 << 4 << true << Ids{1, 2, 0, 3};
    QTest::newRow("Film result") << 3 << 4 << false << Ids{2, 0, 1, 3};
    QTest::newRow("User first, descending") << 4 << 0 << true << Ids{3, 0, 1, 2};
    // Frame counts by number: 9 before 10 before 100.
    QTest::newRow("Frames first, ascending") << 5 << 0 << false << Ids{3, 1, 0, 2};
    QTest::newRow("Frames first, descending") << 5 << 0 << true << Ids{2, 0, 1, 3};
    QTest::newRow("Frames second, equal counts") << 5 << 2 << true << Ids{0, 1, 2, 3};
    QTest::newRow("Frames result, ascending") << 5 << 4 << false << Ids{3, 1, 0, 2};
    QTest::newRow("Frames result, descending") << 5 << 4 << true << Ids{2, 0, 1, 3};
    QTest::newRow("Frames description, as text") << 5 << 6 << false << Ids{3, 0, 2, 1};
}

void TestSortFind::sortsEveryLogByOneColumn()
{
    QFETCH(int, mode);
    QFETCH(int, column);
    QFETCH(bool, descending);
    QFETCH(Ids, order);
    WindowFixture f;
    const auto logs = sampleLogs();
    startWithLogs(f, logs);
    // Every section is in reach with the descriptions shown.
    f.window->toggleDescriptions();
    f.selectTab(mode);
    QVERIFY(f.window->workChanged());
    // Saved: the sort is what makes the work unsaved again.
    QTemporaryDir folder;
    f.dialogs.expectSaveFile(folder.filePath(QStringLiteral("sample.cvf")));
    QVERIFY(f.window->saveDocument());
    QVERIFY(!f.window->workChanged());

    f.action("Sort1")->trigger();
    if (descending)
        f.action("Sort1")->trigger();
    clickSection(f.header(mode), column);

    // Every log took the same order: each row keeps its cells and its description in every mode.
    QCOMPARE(orderOfLogs(f, logs), order);
    QCOMPARE(f.window->calcCount(), 4);
    QVERIFY(f.window->workChanged());
    // One sort per command.
    QCOMPARE(sortCommand(f)->state(), SortCommand::State::Off);
    QVERIFY(!f.button("SortBtn")->isChecked());
    QVERIFY(!f.header(mode)->sortCursor());
    QVERIFY(!f.widget<QProgressBar>("ProgressBar1")->isVisible());
}

void TestSortFind::gapSectionsDoNotSort()
{
    WindowFixture f;
    const auto logs = sampleLogs();
    startWithLogs(f, logs);
    f.action("Sort1")->trigger();
    for (int section : {1, 3, 5})
        Q_EMIT f.header(0)->sectionClicked(section);
    QCOMPARE(orderOfLogs(f, logs), Ids({0, 1, 2, 3}));
    // Still armed: the next click on a column sorts.
    QCOMPARE(sortCommand(f)->state(), SortCommand::State::Ascending);
    Q_EMIT f.header(0)->sectionClicked(0);
    QCOMPARE(orderOfLogs(f, logs), Ids({2, 1, 0, 3}));
}

void TestSortFind::lastSectionTogglesDescriptions()
{
    WindowFixture f;
    const auto logs = sampleLogs();
    startWithLogs(f, logs);
    f.action("Sort1")->trigger();
    clickSection(f.header(0), 7);
    QVERIFY(f.action("Descriptions1")->isChecked());
    QCOMPARE(WindowFixture::stored(QStringLiteral("StartWith/Descriptions")), QStringLiteral("1"));
    // Whatever the sort state: nothing was sorted and sorting is still armed.
    QCOMPARE(sortCommand(f)->state(), SortCommand::State::Ascending);
    QCOMPARE(orderOfLogs(f, logs), Ids({0, 1, 2, 3}));
    clickSection(f.header(0), 7);
    QVERIFY(!f.action("Descriptions1")->isChecked());
}

void TestSortFind::progressShowsWhileSorting()
{
    WindowFixture f;
    startWithLogs(f, sampleLogs());
    auto *progress = f.widget<QProgressBar>("ProgressBar1");
    QCOMPARE(progress->minimum(), 0);
    QCOMPARE(progress->maximum(), 100);
    QVERIFY(!progress->isVisible());
    QList<std::pair<int, bool>> shown;
    connect(progress, &QProgressBar::valueChanged, progress, [&shown, progress](int value) {
        shown << std::pair{value, progress->isVisible()};
    });
    f.action("Sort1")->trigger();
    Q_EMIT f.header(0)->sectionClicked(4);
    const QList<std::pair<int, bool>> expected{{0, true},  {40, true}, {50, true}, {60, true},
                                               {70, true}, {80, true}, {90, true}, {100, true}};
    QCOMPARE(shown, expected);
    QVERIFY(!progress->isVisible());
}

void TestSortFind::badFrameCountSortsNothing()
{
    WindowFixture f;
    auto logs = sampleLogs();
    // A percentage with a fraction, or a cell typed over in edit mode.
    logs[5][2][0] = "12.5";
    startWithLogs(f, logs);
    QTemporaryDir folder;
    f.dialogs.expectSaveFile(folder.filePath(QStringLiteral("sample.cvf")));
    QVERIFY(f.window->saveDocument());
    f.selectTab(5);

    auto *progress = f.widget<QProgressBar>("ProgressBar1");
    bool progressDuringMessage = true;
    f.dialogs.expectError([&] { progressDuringMessage = progress->isVisible(); });
    f.action("Sort1")->trigger();
    clickSection(f.header(5), 0);
    QCOMPARE(f.dialogs.errors, QStringList{QStringLiteral("Cannot sort: row 3 holds '12.5', which is not a "
                                                          "whole number of frames. Nothing was sorted.")});
    QVERIFY(!progressDuringMessage);
    QVERIFY(!progress->isVisible());
    QCOMPARE(orderOfLogs(f, logs), Ids({0, 1, 2, 3}));
    QVERIFY(!f.window->workChanged());
    QCOMPARE(sortCommand(f)->state(), SortCommand::State::Off);

    // The same cells sort as text in another column of the Frames log, and in any other log.
    f.action("Sort1")->trigger();
    f.action("Sort1")->trigger();
    clickSection(f.header(5), 2);
    QCOMPARE(orderOfLogs(f, logs), Ids({0, 1, 2, 3}));
    QVERIFY(f.window->workChanged());
    f.selectTab(0);
    f.action("Sort1")->trigger();
    clickSection(f.header(0), 0);
    QCOMPARE(orderOfLogs(f, logs), Ids({2, 1, 0, 3}));
}

void TestSortFind::typedCellIsSortedWithItsRow()
{
    WindowFixture f;
    const auto logs = sampleLogs();
    startWithLogs(f, logs);
    QTest::mouseClick(f.button("EditBtn"), Qt::LeftButton);
    LogView *view = f.logView(0);
    const QModelIndex description = f.log(0)->index(3, 6);
    view->setFocus();
    view->setCurrentIndex(description);
    view->edit(description);
    auto *editor = qobject_cast<QLineEdit *>(view->indexWidget(description));
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("Aardvark"));
    // The open edit ends, and the description typed sorts with its row.
    f.action("Sort1")->trigger();
    Q_EMIT f.header(0)->sectionClicked(6);
    QCOMPARE(f.log(0)->cell(0, 6), QStringLiteral("Aardvark"));
    QCOMPARE(f.log(0)->cell(0, 0), QStringLiteral("00:01:00:00"));
    QCOMPARE(f.log(5)->cell(0, 0), QStringLiteral("-30"));
    QCOMPARE(f.log(0)->cell(1, 6), QStringLiteral("Scene 4"));
}

void TestSortFind::findWindowControls()
{
    WindowFixture f;
    startWithLogs(f, sampleLogs());
    FindWindow *window = findWindow(f);
    QVERIFY(!window->isVisible());
    const FindControls find = openFind(f);
    QVERIFY(window->isVisible());
    QVERIFY(!window->isModal());
    QCOMPARE(window->windowTitle(), QStringLiteral("Find"));
    QCOMPARE(findNamed<QLabel>(window, "Label1")->text(), QStringLiteral("Find What"));
    QCOMPARE(find.next->text(), QStringLiteral("Find Next"));
    QCOMPARE(find.cancel->text(), QStringLiteral("Cancel"));
    QCOMPARE(find.wholeWord->text(), QStringLiteral("Match whole word only"));
    QCOMPARE(find.matchCase->text(), QStringLiteral("Match case"));
    QVERIFY(!find.wholeWord->isChecked());
    QVERIFY(!find.matchCase->isChecked());
    QVERIFY(find.text->text().isEmpty());
    QVERIFY(!find.next->isEnabled());
    QVERIFY(!find.next->icon().isNull());
    // The text sought has the window's focus, ready to be typed.
    QCOMPARE(window->focusWidget(), find.text);
    // Only a close box: no minimise or maximise box.
    QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(window->windowFlags() & Qt::WindowMinMaxButtonsHint));
    for (QWidget *control : {static_cast<QWidget *>(find.text), static_cast<QWidget *>(find.next),
                             static_cast<QWidget *>(find.cancel), static_cast<QWidget *>(find.wholeWord),
                             static_cast<QWidget *>(find.matchCase)})
        QVERIFY2(!QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name).isEmpty(),
                 qPrintable(control->objectName()));
    QCOMPARE(QAccessible::queryAccessibleInterface(find.text)->text(QAccessible::Name),
             QStringLiteral("Find What"));

    QTest::keyClicks(find.text, QStringLiteral("S"));
    QVERIFY(find.next->isEnabled());
    QTest::keyClick(find.text, Qt::Key_Backspace);
    QVERIFY(!find.next->isEnabled());

    // The main window goes on working while the find window is open.
    f.calculate(QStringLiteral("00:00:20:00"), 0, QStringLiteral("00:00:05:00"));
    QCOMPARE(f.window->calcCount(), 5);
    QVERIFY(window->isVisible());
    QTest::mouseClick(find.cancel, Qt::LeftButton);
    QVERIFY(!window->isVisible());
}

void TestSortFind::findWindowKeepsItsTextAndBoxes()
{
    WindowFixture f;
    startWithLogs(f, sampleLogs());
    FindControls find = openFind(f);
    QTest::keyClicks(find.text, QStringLiteral("Scene"));
    find.matchCase->click();
    QTest::mouseClick(find.cancel, Qt::LeftButton);
    QVERIFY(!find.window->isVisible());

    find = openFind(f);
    QCOMPARE(find.text->text(), QStringLiteral("Scene"));
    QCOMPARE(find.text->selectedText(), QStringLiteral("Scene"));
    QVERIFY(find.matchCase->isChecked());
    QVERIFY(!find.wholeWord->isChecked());
    QVERIFY(find.next->isEnabled());
    // The close box hides it as Cancel does.
    find.wholeWord->click();
    find.window->close();
    QVERIFY(!find.window->isVisible());
    find = openFind(f);
    QVERIFY(find.wholeWord->isChecked());
    QCOMPARE(find.text->text(), QStringLiteral("Scene"));
    // Find again while it is open brings it forward, as it was.
    f.action("Find1")->trigger();
    QVERIFY(find.window->isVisible());
    QCOMPARE(find.text->text(), QStringLiteral("Scene"));
}

void TestSortFind::findWalksRowByRow()
{
    WindowFixture f;
    startWithLogs(f, sampleLogs());
    const FindControls find = openFind(f);
    QTest::keyClicks(find.text, QStringLiteral("="));
    // "=" stands in column 3 of every row; past the end the search goes round once from the top.
    for (int round = 0; round < 2; ++round) {
        for (int row = 0; row < 4; ++row) {
            QTest::mouseClick(find.next, Qt::LeftButton);
            QCOMPARE(selectedCell(f, 0), std::pair(row, 3));
            QCOMPARE(f.logView(0)->currentIndex(), f.log(0)->index(row, 3));
            // Only the searched log shows the cell.
            QCOMPARE(selectedCell(f, 1), std::pair(-1, -1));
            // The status bar tells when the search went round (and keeps saying so).
            if (row == 0)
                QCOMPARE(f.statusText() == QLatin1String("Search wrapped"), round == 1);
        }
    }
    f.dialogs.expectError();
    QTest::mouseClick(find.next, Qt::LeftButton);
    QCOMPARE(f.dialogs.errors, QStringList{QStringLiteral("'=' not found")});
}

void TestSortFind::findOptions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<bool>("matchCase");
    // The cells found, as row * 10 + column, one per Find Next, before "not found".
    QTest::addColumn<Ids>("found");
    QTest::newRow("scene, any case") << QStringLiteral("scene") << false << false << Ids{6, 16};
    QTest::newRow("scene, case") << QStringLiteral("scene") << false << true << Ids{16};
    QTest::newRow("Scene, whole cell") << QStringLiteral("Scene") << true << false << Ids{};
    QTest::newRow("Scene 4, whole cell") << QStringLiteral("SCENE 4") << true << false << Ids{6};
    QTest::newRow("Scene 4, whole cell and case") << QStringLiteral("SCENE 4") << true << true << Ids{};
    QTest::newRow("value part") << QStringLiteral("00:15") << false << false << Ids{4, 14};
    QTest::newRow("whole value") << QStringLiteral("00:00:05:00") << true << false << Ids{2, 12, 22, 32};
    QTest::newRow("operator") << QStringLiteral("+") << true << true << Ids{1, 11, 21, 31};
    QTest::newRow("minus") << QStringLiteral("-") << false << false << Ids{20};
}

void TestSortFind::findOptions()
{
    QFETCH(QString, text);
    QFETCH(bool, wholeWord);
    QFETCH(bool, matchCase);
    QFETCH(Ids, found);
    WindowFixture f;
    startWithLogs(f, sampleLogs());
    f.window->toggleDescriptions();
    const FindControls find = openFind(f);
    find.text->setText(text);
    find.wholeWord->setChecked(wholeWord);
    find.matchCase->setChecked(matchCase);
    // Once round: past the end the search starts again from the top, and says so.
    for (int round = 0; round < 2; ++round) {
        for (int cell : found) {
            QTest::mouseClick(find.next, Qt::LeftButton);
            QCOMPARE(selectedCell(f, 0), std::pair(cell / 10, cell % 10));
            if (cell == found.first())
                QCOMPARE(f.statusText() == QLatin1String("Search wrapped"), round == 1);
        }
    }
    f.dialogs.expectError();
    QTest::mouseClick(find.next, Qt::LeftButton);
    QCOMPARE(f.dialogs.errors, QStringList{QStringLiteral("'") + text + QStringLiteral("' not found")});
}

void TestSortFind::findSearchesTheActiveLog()
{
    WindowFixture f;
    startWithLogs(f, sampleLogs());
    const FindControls find = openFind(f);
    find.text->setText(QStringLiteral("00;00;15"));
    f.dialogs.expectError();
    QTest::mouseClick(find.next, Qt::LeftButton);
    QCOMPARE(f.dialogs.errors.size(), 1);
    f.selectTab(1);
    QTest::mouseClick(find.next, Qt::LeftButton);
    QCOMPARE(selectedCell(f, 1), std::pair(0, 4));
    QCOMPARE(selectedCell(f, 0), std::pair(-1, -1));
    // PAL's results are its own.
    f.selectTab(2);
    find.text->setText(QStringLiteral("00:00:03:00"));
    QTest::mouseClick(find.next, Qt::LeftButton);
    QCOMPARE(selectedCell(f, 2), std::pair(1, 4));
}

void TestSortFind::notFoundAndResets_data()
{
    QTest::addColumn<QString>("reset");
    QTest::newRow("text edited") << QStringLiteral("text");
    QTest::newRow("whole word box") << QStringLiteral("wholeWord");
    QTest::newRow("case box") << QStringLiteral("matchCase");
    QTest::newRow("tab changed") << QStringLiteral("tab");
    QTest::newRow("calculation") << QStringLiteral("calculation");
    QTest::newRow("sort") << QStringLiteral("sort");
    QTest::newRow("logs replaced") << QStringLiteral("open");
}

void TestSortFind::notFoundAndResets()
{
    QFETCH(QString, reset);
    WindowFixture f;
    startWithLogs(f, sampleLogs());
    const FindControls find = openFind(f);
    find.text->setText(QStringLiteral("00:01"));
    // Once round from the top after the end, then "not found".
    for (int round = 0; round < 2; ++round) {
        for (const std::pair<int, int> &cell : {std::pair(2, 0), std::pair(3, 0), std::pair(3, 4)}) {
            QTest::mouseClick(find.next, Qt::LeftButton);
            QCOMPARE(selectedCell(f, 0), cell);
        }
    }
    f.dialogs.expectError();
    QTest::mouseClick(find.next, Qt::LeftButton);
    QCOMPARE(f.dialogs.errors, QStringList{QStringLiteral("'00:01' not found")});
    // Not round again: further clicks find nothing and say nothing (the script fails any message).
    QTest::mouseClick(find.next, Qt::LeftButton);
    QTest::mouseClick(find.next, Qt::LeftButton);
    QCOMPARE(f.dialogs.errors.size(), 1);

    int expectedRow = 2;
    if (reset == QLatin1String("text")) {
        QTest::keyClick(find.text, Qt::Key_Backspace);
        QTest::keyClicks(find.text, QStringLiteral("1"));
    } else if (reset == QLatin1String("wholeWord")) {
        // Checked and unchecked: each click starts again.
        find.wholeWord->click();
        find.wholeWord->click();
    } else if (reset == QLatin1String("matchCase")) {
        find.matchCase->click();
    } else if (reset == QLatin1String("tab")) {
        f.selectTab(3);
        f.selectTab(0);
    } else if (reset == QLatin1String("calculation")) {
        f.calculate(QStringLiteral("00:00:20:00"), 0, QStringLiteral("00:00:05:00"));
    } else if (reset == QLatin1String("open")) {
        // What an opened document does to the logs.
        f.window->setLogs(sampleLogs());
    } else {
        f.action("Sort1")->trigger();
        Q_EMIT f.header(0)->sectionClicked(0);
        // -00:00:01:00 is the smallest first value.
        expectedRow = 0;
    }
    QTest::mouseClick(find.next, Qt::LeftButton);
    QCOMPARE(selectedCell(f, 0), std::pair(expectedRow, 0));
}

void TestSortFind::foundDescriptionIsShown()
{
    WindowFixture f;
    startWithLogs(f, sampleLogs());
    QVERIFY(!f.action("Descriptions1")->isChecked());
    const FindControls find = openFind(f);
    find.text->setText(QStringLiteral("Take"));
    QTest::mouseClick(find.next, Qt::LeftButton);
    QCOMPARE(selectedCell(f, 0), std::pair(2, 6));
    // The description column shows, and the tick is stored.
    QVERIFY(f.action("Descriptions1")->isChecked());
    QVERIFY(!f.logView(0)->isColumnHidden(6));
    QCOMPARE(WindowFixture::stored(QStringLiteral("StartWith/Descriptions")), QStringLiteral("1"));

    // Editing ends at a found description and the button comes up; a found value leaves it on.
    QTest::mouseClick(f.button("EditBtn"), Qt::LeftButton);
    QVERIFY(f.logArea()->editMode());
    find.text->setText(QStringLiteral("10"));
    QTest::mouseClick(find.next, Qt::LeftButton);
    QCOMPARE(selectedCell(f, 0), std::pair(0, 0));
    QVERIFY(f.logArea()->editMode());
    QVERIFY(f.button("EditBtn")->isChecked());
    find.text->setText(QStringLiteral("Take 10"));
    QTest::mouseClick(find.next, Qt::LeftButton);
    QCOMPARE(selectedCell(f, 0), std::pair(2, 6));
    QVERIFY(!f.logArea()->editMode());
    QVERIFY(!f.button("EditBtn")->isChecked());
    QVERIFY(!f.log(0)->isEditable());
    QVERIFY(f.action("Descriptions1")->isChecked());
}

void TestSortFind::foundCellScrollsIntoView_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("top");
    QTest::newRow("first row") << 0 << 0;
    QTest::newRow("row 3") << 3 << 0;
    QTest::newRow("row 4") << 4 << 1;
    QTest::newRow("row index 9") << 9 << 6;
    // The log scrolls no further than its last five rows.
    QTest::newRow("last row") << 19 << 15;
}

void TestSortFind::foundCellScrollsIntoView()
{
    QFETCH(int, row);
    QFETCH(int, top);
    WindowFixture f;
    startWithLogs(f, numberedLogs(20, row));
    // The log shows its last rows after the open; the search scrolls it either way.
    QCOMPARE(f.logView(0)->topRow(), 15);
    const FindControls find = openFind(f);
    find.text->setText(QStringLiteral("Marker"));
    QTest::mouseClick(find.next, Qt::LeftButton);
    QCOMPARE(selectedCell(f, 0), std::pair(row, 6));
    QCOMPARE(f.logView(0)->topRow(), top);
}

void TestSortFind::enterInTheTextFindsNext()
{
    WindowFixture f;
    startWithLogs(f, sampleLogs());
    const FindControls find = openFind(f);
    // Nothing to find: Enter does nothing.
    QTest::keyClick(find.text, Qt::Key_Return);
    QCOMPARE(selectedCell(f, 0), std::pair(-1, -1));
    QVERIFY(find.window->isVisible());
    QTest::keyClicks(find.text, QStringLiteral("="));
    QTest::keyClick(find.text, Qt::Key_Return);
    QCOMPARE(selectedCell(f, 0), std::pair(0, 3));
    QTest::keyClick(find.text, Qt::Key_Enter);
    QCOMPARE(selectedCell(f, 0), std::pair(1, 3));
    QVERIFY(find.window->isVisible());
    // Escape hides the window as Cancel does.
    QTest::keyClick(find.text, Qt::Key_Escape);
    QVERIFY(!find.window->isVisible());
}

QTEST_MAIN(TestSortFind)
#include "tst_sortfind.moc"
