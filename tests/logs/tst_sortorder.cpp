// The order of a sort: which columns sort and how, frame-count keys, text order, stable orders both
// ways, a bad key that stops the plan, and a log model taking a new order in one step.
#include <QAbstractItemModelTester>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>

#include "logs/logmodel.h"
#include "logs/sortorder.h"

Q_DECLARE_METATYPE(std::optional<std::int64_t>)
Q_DECLARE_METATYPE(std::vector<std::int64_t>)
Q_DECLARE_METATYPE(SortDirection)

namespace {

using Order = std::vector<std::int64_t>;

// Every row built here carries the same operands, operator and result. Only column 0 and the
// description in column 6 vary, which lets the reorder tests tell rows apart by those two cells
// alone.
LogRow rowWith(const std::string &first, const std::string &description)
{
    return {first, "+", "00:00:05:00", "=", "00:00:15:00", "", description};
}

// Walks count() rather than rowCount(). An empty model still reports one row to views (see
// modelTakesAnOrderInOneStep), so rowCount() would add a blank cell.
QStringList firstCells(const LogModel &model)
{
    QStringList cells;
    for (std::int64_t row = 0; row < model.count(); ++row)
        cells << model.cell(row, 0);
    return cells;
}

} // namespace

class TestSortOrder : public QObject {
    Q_OBJECT

private slots:
    void sortColumns();
    void frameCountKeys_data();
    void frameCountKeys();
    void textOrder_data();
    void textOrder();
    void stableOrders_data();
    void stableOrders();
    void randomKeysSortStably();
    void planReadsTheKeyColumn();
    void badKeyStopsThePlan();
    void badKeyMessageNamesRowAndText();
    void modelTakesAnOrderInOneStep();
    void modelRefusesAnOrderThatDoesNotFit_data();
    void modelRefusesAnOrderThatDoesNotFit();
};

// Of columns -1 to 7, only the even columns 0, 2, 4 and 6 sort, so out-of-range columns and the
// odd columns must report false.
void TestSortOrder::sortColumns()
{
    const QList<int> sorting{0, 2, 4, 6};
    for (int column = -1; column <= 7; ++column)
        QCOMPARE(IsSortColumn(column), sorting.contains(column));
    // Modes 0 to 5 are the six logs; only mode 5, the Frames log, reads its value columns as
    // numbers.
    for (int mode = 0; mode < 6; ++mode) {
        for (int column : sorting) {
            // Only the Frames log's value columns hold numbers; its descriptions are text.
            const bool number = mode == 5 && column != 6;
            QCOMPARE(SortsAsNumber(mode, column), number);
        }
    }
}

// A frame-count key accepts an optional sign, leading zeros and surrounding spaces across the
// whole int64 range. Anything else gives no key.
void TestSortOrder::frameCountKeys_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<std::int64_t>>("key");
    using Key = std::optional<std::int64_t>;
    QTest::newRow("count") << QStringLiteral("450") << Key(450);
    QTest::newRow("zero") << QStringLiteral("0") << Key(0);
    QTest::newRow("negative") << QStringLiteral("-150") << Key(-150);
    QTest::newRow("plus sign") << QStringLiteral("+7") << Key(7);
    QTest::newRow("leading zeros") << QStringLiteral("0045") << Key(45);
    QTest::newRow("beyond 32 bits") << QStringLiteral("5000000000") << Key(5000000000LL);
    QTest::newRow("largest") << QStringLiteral("9223372036854775807") << Key(INT64_MAX);
    QTest::newRow("smallest") << QStringLiteral("-9223372036854775808") << Key(INT64_MIN);
    QTest::newRow("spaces around") << QStringLiteral(" 12 ") << Key(12);
    // INT64_MAX plus one must be refused outright rather than wrapped or clamped.
    QTest::newRow("too large") << QStringLiteral("9223372036854775808") << Key();
    // An empty QString counts as no number at all, not as zero.
    QTest::newRow("empty") << QString() << Key();
    QTest::newRow("sign alone") << QStringLiteral("-") << Key();
    QTest::newRow("fraction") << QStringLiteral("12.5") << Key();
    QTest::newRow("timecode") << QStringLiteral("00:00:10:00") << Key();
    QTest::newRow("word") << QStringLiteral("Scene") << Key();
    QTest::newRow("exponent") << QStringLiteral("1e3") << Key();
    QTest::newRow("hexadecimal") << QStringLiteral("0x1F") << Key();
    QTest::newRow("space inside") << QStringLiteral("1 2") << Key();
    QTest::newRow("thousands separator") << QStringLiteral("1,000") << Key();
    QTest::newRow("other digits") << QStringLiteral("\u0661\u0662") << Key();
}

// An empty optional is what makes PlanSort report a bad key.
void TestSortOrder::frameCountKeys()
{
    QFETCH(QString, text);
    QFETCH(std::optional<std::int64_t>, key);
    QCOMPARE(FrameCountKey(text), key);
}

// Texts compare by code point, not by locale. 'S' sorts before 's', '-' before '0', '1' before '9'
// whatever follows, and a plain 'S' before an accented capital.
void TestSortOrder::textOrder_data()
{
    QTest::addColumn<QString>("smaller");
    QTest::addColumn<QString>("larger");
    QTest::newRow("prefix first") << QStringLiteral("Scene") << QStringLiteral("Scene 4");
    QTest::newRow("empty first") << QString() << QStringLiteral("0");
    QTest::newRow("minus before digit") << QStringLiteral("-00:00:05:00") << QStringLiteral("00:00:05:00");
    QTest::newRow("capital before small") << QStringLiteral("Scene") << QStringLiteral("scene");
    QTest::newRow("digit by digit") << QStringLiteral("10") << QStringLiteral("9");
    // Zero-padded timecodes of fixed width compare character by character, and that order matches
    // time order.
    QTest::newRow("timecodes in time order")
        << QStringLiteral("00:59:59:29") << QStringLiteral("01:00:00:00");
    QTest::newRow("accented after plain") << QStringLiteral("Szene") << QStringLiteral("\u00c9tude");
    // By code point: a character beyond U+FFFF comes after U+FFFD, which UTF-16 units put before it.
    QTest::newRow("beyond the basic plane") << QStringLiteral("\ufffd") << QString::fromUcs4(U"\U0001F3AC");
}

// Each pair is checked in both directions and against itself, so the comparison must be
// antisymmetric and give zero for equal texts.
void TestSortOrder::textOrder()
{
    QFETCH(QString, smaller);
    QFETCH(QString, larger);
    QVERIFY(CompareCellTexts(smaller, larger) < 0);
    QVERIFY(CompareCellTexts(larger, smaller) > 0);
    QCOMPARE(CompareCellTexts(smaller, smaller), 0);
}

// Each order lists the original row indexes in their sorted sequence.
void TestSortOrder::stableOrders_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<SortDirection>("direction");
    QTest::addColumn<Order>("order");
    // Ascending b, a, b, a gives the two a rows (1, 3), then the two b rows (0, 2). Descending
    // gives b rows 0, 2, then a rows 1, 3. That is not the ascending order reversed, which would
    // be 2, 0, 3, 1.
    const QStringList repeated{QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("b"),
                               QStringLiteral("a")};
    // Equal keys keep their order in either direction.
    QTest::newRow("ascending, equal keys") << repeated << SortDirection::Ascending << Order{1, 3, 0, 2};
    QTest::newRow("descending, equal keys") << repeated << SortDirection::Descending << Order{0, 2, 1, 3};
    const QStringList words{QStringLiteral("scene"), QStringLiteral("Scene"), QStringLiteral("-1"),
                            QStringLiteral("10"), QStringLiteral("9")};
    // By code point "-1" < "10" < "9" < "Scene" < "scene", giving rows 2, 3, 4, 1, 0. With no
    // equal keys, descending is the exact reverse.
    QTest::newRow("ascending, text") << words << SortDirection::Ascending << Order{2, 3, 4, 1, 0};
    QTest::newRow("descending, text") << words << SortDirection::Descending << Order{0, 1, 4, 3, 2};
    // One row and no rows must come through with no comparison to make.
    QTest::newRow("one row") << QStringList{QStringLiteral("x")} << SortDirection::Descending << Order{0};
    QTest::newRow("no rows") << QStringList{} << SortDirection::Ascending << Order{};
}

void TestSortOrder::stableOrders()
{
    QFETCH(QStringList, keys);
    QFETCH(SortDirection, direction);
    QFETCH(Order, order);
    // TextSortOrder takes a std::vector<QString>, so the list's texts are copied into one.
    QCOMPARE(TextSortOrder(std::vector<QString>(keys.begin(), keys.end()), direction), order);
}

void TestSortOrder::randomKeysSortStably()
{
    // Many equal keys among many rows: the order is a permutation, sorted, and stable both ways; the
    // texts share long beginnings and hold letters beyond ASCII and beyond U+FFFF.
    const QStringList pool{QString(),
                           QStringLiteral("a"),
                           QStringLiteral("A"),
                           QStringLiteral("ab"),
                           QStringLiteral("\u00e9"),
                           QStringLiteral("\u00c9"),
                           QStringLiteral("a\u00e9"),
                           QStringLiteral("\ufffd"),
                           QString::fromUcs4(U"\U0001F3AC"),
                           QStringLiteral("-1"),
                           QStringLiteral("00:00:10:00 take"),
                           QStringLiteral("00:00:10:00 take 2"),
                           QStringLiteral("00:00:10:01"),
                           QStringLiteral("00:00:10"),
                           QStringLiteral("Scene 12 \u00e9t\u00e9"),
                           QStringLiteral("Scene 12 \u00e9te")};
    // A fixed seed makes every run draw the same rows, so a failure repeats.
    QRandomGenerator random(20240611);
    std::vector<std::int64_t> numbers(5000);
    std::vector<QString> texts(numbers.size());
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // bounded(-50, 50) draws -50 to 49, so 5000 rows share 100 base values and hold many ties.
        // Every seventh row is scaled by 2^40 so keys exceed 32 bits. The largest magnitude, 50 *
        // 2^40, still fits in int64.
        numbers[i] = random.bounded(-50, 50) * (i % 7 == 0 ? std::int64_t{1} << 40 : 1);
        texts[i] = pool.at(random.bounded(static_cast<int>(pool.size())));
    }
    for (SortDirection direction : {SortDirection::Ascending, SortDirection::Descending}) {
        const bool up = direction == SortDirection::Ascending;
        const Order byNumber = NumberSortOrder(numbers, direction);
        const Order byText = TextSortOrder(texts, direction);
        // Sorting a copy of each order and finding 0 to n-1 proves every row appears exactly once.
        for (const Order *order : {&byNumber, &byText}) {
            QCOMPARE(order->size(), numbers.size());
            Order seen = *order;
            std::sort(seen.begin(), seen.end());
            for (std::size_t i = 0; i < seen.size(); ++i)
                QCOMPARE(seen[i], static_cast<std::int64_t>(i));
        }
        // Each adjacent pair must be in the direction's order. A tie must keep the lower original
        // index first, in both directions.
        for (std::size_t i = 1; i < byNumber.size(); ++i) {
            const auto before = static_cast<std::size_t>(byNumber[i - 1]);
            const auto after = static_cast<std::size_t>(byNumber[i]);
            QVERIFY(up ? numbers[before] <= numbers[after] : numbers[before] >= numbers[after]);
            if (numbers[before] == numbers[after])
                QVERIFY(before < after);
            const auto textBefore = static_cast<std::size_t>(byText[i - 1]);
            const auto textAfter = static_cast<std::size_t>(byText[i]);
            const int compared = CompareCellTexts(texts[textBefore], texts[textAfter]);
            QVERIFY(up ? compared <= 0 : compared >= 0);
            if (compared == 0)
                QVERIFY(textBefore < textAfter);
        }
    }
}

void TestSortOrder::planReadsTheKeyColumn()
{
    const QList<QStringList> cells{
        {QStringLiteral("10"), QStringLiteral("b")},
        {QStringLiteral("9"), QStringLiteral("c")},
        {QStringLiteral("100"), QStringLiteral("a")},
    };
    // Column 0 reads the first cell and every other column the second, so column 6 sorts by the
    // letters.
    const CellText cellAt = [&cells](std::int64_t row, int column) {
        return cells.at(row).at(column == 0 ? 0 : 1);
    };
    // As numbers 9 < 10 < 100 gives rows 1, 0, 2. As text "10" < "100" < "9" gives rows 0, 2, 1.
    // Column 6 descending, c, b, a, again gives rows 1, 0, 2.
    QCOMPARE(PlanSort(3, 0, true, SortDirection::Ascending, cellAt).order, (Order{1, 0, 2}));
    QCOMPARE(PlanSort(3, 0, false, SortDirection::Ascending, cellAt).order, (Order{0, 2, 1}));
    QCOMPARE(PlanSort(3, 6, false, SortDirection::Descending, cellAt).order, (Order{1, 0, 2}));
    // With zero rows there is nothing to read: the order is empty and no bad key is set.
    const SortPlan empty = PlanSort(0, 0, true, SortDirection::Ascending, cellAt);
    QVERIFY(empty.order.empty());
    QVERIFY(!empty.badKey);
}

void TestSortOrder::badKeyStopsThePlan()
{
    const QStringList cells{QStringLiteral("300"), QStringLiteral("12.5"), QStringLiteral("150"),
                            QStringLiteral("Scene")};
    // Counts cell reads so the test can see where planning stopped.
    int read = 0;
    const CellText cellAt = [&](std::int64_t row, int) {
        ++read;
        return cells.at(row);
    };
    // The two trailing arguments ask for a descending numeric sort.
    const SortPlan plan = PlanSort(4, 0, true, SortDirection::Descending, cellAt);
    QVERIFY(plan.order.empty());
    QVERIFY(plan.badKey);
    QCOMPARE(plan.badKey->row, 1);
    QCOMPARE(plan.badKey->text, QStringLiteral("12.5"));
    // Row 0 ("300") is read, row 1 ("12.5") fails, and rows 2 and 3 are never read. The bad key
    // keeps the zero-based row 1 and its text, and the order stays empty.
    QCOMPARE(read, 2);
    // As text the same cells sort.
    QCOMPARE(PlanSort(4, 0, false, SortDirection::Ascending, cellAt).order, (Order{1, 2, 0, 3}));
}

// The message shows the row one-based, so index 1 reads as row 2. An empty cell text still
// appears, as ''.
void TestSortOrder::badKeyMessageNamesRowAndText()
{
    QCOMPARE(BadSortKeyMessage(BadSortKey{1, QStringLiteral("12.5")}),
             QStringLiteral("Cannot sort: row 2 holds '12.5', which is not a whole number of frames. "
                            "Nothing was sorted."));
    QCOMPARE(BadSortKeyMessage(BadSortKey{0, QString()}),
             QStringLiteral("Cannot sort: row 1 holds '', which is not a whole number of frames. "
                            "Nothing was sorted."));
}

void TestSortOrder::modelTakesAnOrderInOneStep()
{
    LogModel model;
    // Parented to the model, the tester checks the model's invariants after every later change and
    // reports through QtTest.
    new QAbstractItemModelTester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest, &model);
    // Reordering an empty model with an empty order succeeds. The model still shows its one blank
    // row.
    QVERIFY(model.reorder({}));
    QCOMPARE(model.rowCount(), 1);

    model.setRows({rowWith("a", "first"), rowWith("b", "second"), rowWith("c", "third"), rowWith("d", "")});
    // A view's selection stays on its calculation.
    const QPersistentModelIndex selected = model.index(1, 6);
    const QPersistentModelIndex last = model.index(3, 0);
    QSignalSpy aboutToChange(&model, &QAbstractItemModel::layoutAboutToBeChanged);
    QSignalSpy changed(&model, &QAbstractItemModel::layoutChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    // Row i of the result holds old row order[i]: d, b, a, c. Old row 1 stays at 1, old row 3
    // moves to 0, old row 0 ("first") moves to 2 and old row 2 ("third") to 3.
    QVERIFY(model.reorder({3, 1, 0, 2}));
    QCOMPARE(firstCells(model), QStringList({"d", "b", "a", "c"}));
    QCOMPARE(model.cell(2, 6), QStringLiteral("first"));
    QCOMPARE(model.cell(3, 6), QStringLiteral("third"));
    // Exactly one layoutAboutToBeChanged and layoutChanged pair, with no reset, is what lets
    // persistent indexes follow their rows.
    QCOMPARE(aboutToChange.count(), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(reset.count(), 0);
    QCOMPARE(selected.row(), 1);
    QCOMPARE(selected.column(), 6);
    QCOMPARE(last.row(), 0);
    QCOMPARE(model.count(), 4);
    // lastRow() gives the row now in last place, old row 2, not the last row that was added.
    QCOMPARE(model.lastRow()->at(0), std::string("c"));
}

// An order fits only if it lists each of the model's three rows exactly once. Each case breaks
// that in one way: length, a duplicate, an index too high, a negative index.
void TestSortOrder::modelRefusesAnOrderThatDoesNotFit_data()
{
    QTest::addColumn<Order>("order");
    QTest::newRow("too short") << Order{1, 0};
    QTest::newRow("too long") << Order{0, 1, 2, 3};
    QTest::newRow("a row twice") << Order{0, 0, 2};
    QTest::newRow("past the last row") << Order{0, 1, 3};
    QTest::newRow("negative") << Order{0, -1, 2};
}

void TestSortOrder::modelRefusesAnOrderThatDoesNotFit()
{
    QFETCH(Order, order);
    LogModel model;
    model.setRows({rowWith("a", ""), rowWith("b", ""), rowWith("c", "")});
    // Spies on layoutAboutToBeChanged, so a refused order must be turned away before any layout
    // change is even announced.
    QSignalSpy changed(&model, &QAbstractItemModel::layoutAboutToBeChanged);
    QVERIFY(!model.reorder(order));
    QCOMPARE(firstCells(model), QStringList({"a", "b", "c"}));
    QCOMPARE(changed.count(), 0);
}

// No widgets are used, so a QCoreApplication-based main is enough.
QTEST_GUILESS_MAIN(TestSortOrder)
#include "tst_sortorder.moc"
