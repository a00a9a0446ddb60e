// Undo Delete's bookkeeping: rows deleted one after another, taken back in reverse order, come back
// where they were; a place past a log that has lost rows since is kept within it.
#include <QTest>

#include "logs/deletedrows.h"

namespace {

using Rows = QList<int>;

// Row i of every log holds the number i in its first cell, and the mode in its description.
std::array<LogRow, kModeCount> rowsOf(int number)
{
    std::array<LogRow, kModeCount> rows;
    for (int mode = 0; mode < kModeCount; ++mode)
        rows[static_cast<std::size_t>(mode)] = {std::to_string(number), "+", "", "=", "", "",
                                                std::to_string(mode)};
    return rows;
}

int numberOf(const std::array<LogRow, kModeCount> &rows)
{
    for (int mode = 0; mode < kModeCount; ++mode) {
        if (rows[static_cast<std::size_t>(mode)][6] != std::to_string(mode))
            return -1;
    }
    return std::stoi(rows[0][0]);
}

} // namespace

class TestDeletedRows : public QObject {
    Q_OBJECT

private slots:
    void undoBringsRowsBackInPlace_data();
    void undoBringsRowsBackInPlace();
    void placeStaysWithinTheLog();
    void clearForgetsEverything();
};

void TestDeletedRows::undoBringsRowsBackInPlace_data()
{
    QTest::addColumn<int>("count");
    // The row index deleted at each step, in the log as it stands then.
    QTest::addColumn<Rows>("deleted");
    QTest::addColumn<int>("undone");
    QTest::addColumn<Rows>("after");
    QTest::newRow("one row, undone") << 5 << Rows{2} << 1 << Rows{0, 1, 2, 3, 4};
    QTest::newRow("first and last") << 5 << Rows{0, 3} << 2 << Rows{0, 1, 2, 3, 4};
    QTest::newRow("the same place twice") << 5 << Rows{1, 1} << 2 << Rows{0, 1, 2, 3, 4};
    QTest::newRow("half undone, newest first") << 5 << Rows{1, 2} << 1 << Rows{0, 2, 3, 4};
    QTest::newRow("every row") << 3 << Rows{2, 0, 0} << 3 << Rows{0, 1, 2};
    QTest::newRow("more undos than deletions") << 3 << Rows{1} << 4 << Rows{0, 1, 2};
    QTest::newRow("nothing deleted") << 3 << Rows{} << 1 << Rows{0, 1, 2};
}

void TestDeletedRows::undoBringsRowsBackInPlace()
{
    QFETCH(int, count);
    QFETCH(Rows, deleted);
    QFETCH(int, undone);
    QFETCH(Rows, after);
    std::vector<std::array<LogRow, kModeCount>> log;
    for (int i = 0; i < count; ++i)
        log.push_back(rowsOf(i));
    DeletedRows history;
    for (int row : deleted) {
        history.record(row, log.at(static_cast<std::size_t>(row)));
        log.erase(log.begin() + row);
    }
    QCOMPARE(history.size(), static_cast<std::size_t>(deleted.size()));
    for (int i = 0; i < undone; ++i) {
        const std::optional<DeletedRow> back = history.takeLast(static_cast<std::int64_t>(log.size()));
        QCOMPARE(back.has_value(), i < deleted.size());
        if (back)
            log.insert(log.begin() + back->row, back->rows);
    }
    Rows numbers;
    for (const auto &rows : log)
        numbers << numberOf(rows);
    QCOMPARE(numbers, after);
}

void TestDeletedRows::placeStaysWithinTheLog()
{
    DeletedRows history;
    history.record(7, rowsOf(7));
    history.record(-3, rowsOf(1));
    // A place before the first row is the first row.
    QCOMPARE(history.takeLast(4)->row, 0);
    // Rows lost since: the row goes back at the end.
    const std::optional<DeletedRow> last = history.takeLast(4);
    QCOMPARE(last->row, 4);
    QCOMPARE(numberOf(last->rows), 7);
    QVERIFY(history.empty());
    QVERIFY(!history.takeLast(4));
}

void TestDeletedRows::clearForgetsEverything()
{
    DeletedRows history;
    history.record(0, rowsOf(0));
    history.record(0, rowsOf(1));
    history.clear();
    QVERIFY(history.empty());
    QVERIFY(!history.takeLast(10));
}

QTEST_GUILESS_MAIN(TestDeletedRows)
#include "tst_deletedrows.moc"
