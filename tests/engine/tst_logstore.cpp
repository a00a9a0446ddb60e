// The compact log store: rows read back as written whatever their cells' lengths, edits, removals and
// reorders keep every other cell, the memory a log takes, and the revision a cache relies on.
#include <QtTest>
#include <numeric>
#include <string>

#include "engine/logstore.h"
#include "tests/engine/qtstd.h"

Q_DECLARE_METATYPE(LogRow)

namespace {

LogRow Row(std::int64_t n)
{
    return {"00:00:10:00",
            "+",
            "00:00:05:" + std::to_string(10 + n % 20),
            "=",
            std::to_string(n),
            "",
            "Scene " + std::to_string(n)};
}

LogStore Filled(std::int64_t count)
{
    LogStore store;
    for (std::int64_t n = 0; n < count; ++n)
        store.append(Row(n));
    return store;
}

// Every cell read three ways: alone, with its row's other cells, and as a copied row.
void VerifyRow(const LogStore &store, std::int64_t r, const LogRow &expected)
{
    const LogStore::Cells cells = store.cells(r);
    const LogRow copy = store.row(r);
    for (int column = 0; column < kLogColumns; ++column) {
        const auto c = static_cast<std::size_t>(column);
        QCOMPARE(q(store.cell(r, column)), q(expected[c]));
        QCOMPARE(q(cells[c]), q(expected[c]));
        QCOMPARE(q(copy[c]), q(expected[c]));
    }
}

} // namespace

class TestLogStore : public QObject {
    Q_OBJECT

private slots:
    void readsBackWhatWasAppended_data();
    void readsBackWhatWasAppended();
    void nothingOutsideTheRows();
    void editsKeepEveryOtherCell();
    void manyEditsKeepTheMemoryBounded();
    void cellsOfTheStoreItselfCanBeCopiedIn();
    void removesRows();
    void reorders_data();
    void reorders();
    void clearGivesTheMemoryBack();
    void holdsLogsCompactly();
    void sameRowsCompareEqual();
    void revisionFollowsEveryChange();
};

void TestLogStore::readsBackWhatWasAppended_data()
{
    QTest::addColumn<LogRow>("row");
    QTest::newRow("calculation") << Row(7);
    QTest::newRow("every cell empty") << LogRow{};
    QTest::newRow("percent row") << LogRow{"50", "%", "00:00:10:00", "=", "00:00:05:00", "", ""};
    // The lengths of the cells take one byte below 128 bytes, two below 16,384, three beyond.
    QTest::newRow("length edges") << LogRow{std::string(127, 'a'),   std::string(128, 'b'),
                                            std::string(16383, 'c'), std::string(16384, 'd'),
                                            std::string(70000, 'e'), "x",
                                            std::string(1, '\0')};
    QTest::newRow("UTF-8 description")
        << LogRow{"1", "+", "2", "=", "3", "", "Caf\xC3\xA9 \xE2\x82\xAC 5 \xF0\x9F\x8E\xAC take 2  "};
}

void TestLogStore::readsBackWhatWasAppended()
{
    QFETCH(LogRow, row);
    LogStore store;
    store.append(Row(1));
    store.append(row);
    store.append(Row(3));
    QCOMPARE(store.size(), 3);
    VerifyRow(store, 0, Row(1));
    VerifyRow(store, 1, row);
    VerifyRow(store, 2, Row(3));
    QVERIFY(store.rows() == (LogRows{Row(1), row, Row(3)}));
    // Views of the cells append as well as whole rows do.
    LogStore fromViews;
    fromViews.append(store.cells(1));
    VerifyRow(fromViews, 0, row);
    QVERIFY(LogStore(LogRows{row}) == fromViews);
}

void TestLogStore::nothingOutsideTheRows()
{
    LogStore store = Filled(2);
    for (const auto &[r, column] : {std::pair{-1, 0}, {2, 0}, {0, -1}, {0, 7}}) {
        QVERIFY(store.cell(r, column).empty());
        store.setCell(r, column, "x");
    }
    QVERIFY(store.row(5) == LogRow{});
    store.erase(2);
    store.erase(-1);
    QVERIFY(store == Filled(2));
}

void TestLogStore::editsKeepEveryOtherCell()
{
    LogStore store = Filled(5);
    LogRows expected = Filled(5).rows();
    store.setCell(2, 6, "Scene 4, a longer description than before");
    expected[2][6] = "Scene 4, a longer description than before";
    store.setCell(4, 0, "");
    expected[4][0] = "";
    store.setCell(0, 4, std::string(300, 'z'));
    expected[0][4] = std::string(300, 'z');
    for (std::int64_t r = 0; r < store.size(); ++r)
        VerifyRow(store, r, expected[static_cast<std::size_t>(r)]);
}

void TestLogStore::manyEditsKeepTheMemoryBounded()
{
    // Each edit leaves its old row behind; the buffer is written afresh before that outweighs the rows.
    LogStore store = Filled(2000);
    LogRows expected = store.rows();
    for (int edit = 0; edit < 50'000; ++edit) {
        const auto r = static_cast<std::int64_t>(edit * 7919 % 2000);
        const std::string text = "take " + std::to_string(edit);
        store.setCell(r, 6, text);
        expected[static_cast<std::size_t>(r)][6] = text;
    }
    QVERIFY(store.rows() == expected);
    QVERIFY2(store.heapBytes() < 2000 * 300, qPrintable(QString::number(store.heapBytes())));
}

void TestLogStore::cellsOfTheStoreItselfCanBeCopiedIn()
{
    // A row's own cells, appended or set while the buffer grows under them, arrive unharmed.
    LogStore store;
    store.append(LogRow{std::string(100, 'a'), "+", std::string(100, 'b'), "=", "c", "", "d"});
    for (int i = 0; i < 12; ++i)
        store.append(store.cells(store.size() - 1));
    QCOMPARE(store.size(), 13);
    VerifyRow(store, 12, store.row(0));
    store.setCell(0, 6, store.cell(0, 0));
    QCOMPARE(q(store.cell(0, 6)), QString(100, QLatin1Char('a')));
}

void TestLogStore::removesRows()
{
    LogStore store = Filled(6);
    store.erase(0);
    store.erase(2); // the row that was at 3
    store.erase(3); // the last
    QCOMPARE(store.size(), 3);
    VerifyRow(store, 0, Row(1));
    VerifyRow(store, 1, Row(2));
    VerifyRow(store, 2, Row(4));
    // Removing most rows of a large log gives their memory back.
    LogStore large = Filled(20'000);
    const std::size_t full = large.heapBytes();
    for (int i = 0; i < 19'000; ++i)
        large.erase(large.size() - 1);
    QVERIFY(large.heapBytes() < full / 2);
    for (std::int64_t r = 0; r < large.size(); r += 97)
        VerifyRow(large, r, Row(r));
    large.append(Row(99));
    VerifyRow(large, 1000, Row(99));
}

void TestLogStore::reorders_data()
{
    QTest::addColumn<QList<qint64>>("order");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("reversed") << QList<qint64>{3, 2, 1, 0} << true;
    QTest::newRow("unchanged") << QList<qint64>{0, 1, 2, 3} << true;
    QTest::newRow("rotated") << QList<qint64>{1, 2, 3, 0} << true;
    QTest::newRow("too short") << QList<qint64>{0, 1, 2} << false;
    QTest::newRow("a row twice") << QList<qint64>{0, 1, 1, 3} << false;
    QTest::newRow("no such row") << QList<qint64>{0, 1, 2, 4} << false;
    QTest::newRow("negative") << QList<qint64>{0, 1, -1, 3} << false;
}

void TestLogStore::reorders()
{
    QFETCH(QList<qint64>, order);
    QFETCH(bool, accepted);
    LogStore store = Filled(4);
    store.setCell(1, 6, "edited");
    const LogRows before = store.rows();
    const std::vector<std::int64_t> permutation(order.begin(), order.end());
    QCOMPARE(store.reorder(permutation), accepted);
    for (std::int64_t r = 0; r < store.size(); ++r) {
        const auto from = accepted ? permutation[static_cast<std::size_t>(r)] : r;
        VerifyRow(store, r, before[static_cast<std::size_t>(from)]);
    }
}

void TestLogStore::clearGivesTheMemoryBack()
{
    LogStore store = Filled(10'000);
    QVERIFY(store.heapBytes() > 10'000 * 8);
    store.clear();
    QCOMPARE(store.size(), 0);
    QCOMPARE(store.heapBytes(), std::size_t(0));
    store.append(Row(5));
    VerifyRow(store, 0, Row(5));
}

void TestLogStore::holdsLogsCompactly()
{
    // A row costs its text, a byte for each cell's length and its offset, here some 50 bytes; seven
    // strings alone took 224.
    const std::int64_t rows = 100'000;
    LogStore store = Filled(rows);
    std::size_t text = 0;
    for (const LogRow &row : store.rows())
        text = std::accumulate(row.begin(), row.end(), text,
                               [](std::size_t sum, const std::string &cell) { return sum + cell.size(); });
    const auto needed = text + static_cast<std::size_t>(rows) * (kLogColumns + 8);
    QVERIFY2(store.heapBytes() <= needed * 2, qPrintable(QString::number(store.heapBytes())));
    // Room reserved for exactly the rows to come is all they take.
    LogStore exact;
    exact.reserve(rows, needed - static_cast<std::size_t>(rows) * 8);
    for (std::int64_t n = 0; n < rows; ++n)
        exact.append(Row(n));
    QCOMPARE(exact.heapBytes(), needed);
}

void TestLogStore::sameRowsCompareEqual()
{
    LogStore edited = Filled(3);
    edited.setCell(1, 6, "something else");
    edited.setCell(1, 6, Row(1)[6]);
    QVERIFY(edited == Filled(3));
    edited.setCell(2, 5, "x");
    QVERIFY(!(edited == Filled(3)));
    QVERIFY(!(Filled(2) == Filled(3)));
}

void TestLogStore::revisionFollowsEveryChange()
{
    LogStore store = Filled(3);
    const LogStore copy = store;
    QCOMPARE(copy.revision(), store.revision());
    std::vector<std::uint64_t> seen{store.revision()};
    const auto changed = [&] {
        const bool fresh = std::find(seen.begin(), seen.end(), store.revision()) == seen.end();
        seen.push_back(store.revision());
        return fresh;
    };
    store.append(Row(3));
    QVERIFY(changed());
    store.setCell(0, 6, "x");
    QVERIFY(changed());
    store.erase(1);
    QVERIFY(changed());
    QVERIFY(store.reorder({2, 1, 0}));
    QVERIFY(changed());
    store.clear();
    QVERIFY(changed());
    // Another store with other rows never shows a revision this one had.
    QVERIFY(std::find(seen.begin(), seen.end(), Filled(3).revision()) == seen.end());
}

QTEST_APPLESS_MAIN(TestLogStore)
#include "tst_logstore.moc"
