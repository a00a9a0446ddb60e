// The search of a log: one cell against the text sought with and without each box, and the walk
// from cell to cell with its end and its reset.
#include <QTest>

#include "logs/findwalk.h"

Q_DECLARE_METATYPE(FindWalk::Outcome)

namespace {

// A small log: row r is {first, "+", second, "=", result, "", description}.
struct Log {
    // Each row holds the seven cells in column order. cellAt reads through QList::at, which
    // expects the row and the column to be in range, so the walk has to keep its reads below
    // count() and inside the seven columns.
    QList<QStringList> rows;
    // The returned CellText captures this and not a copy of rows. It reads rows at call time, so
    // it sees rows removed between two calls, and it must not outlive the Log.
    FindWalk::CellText cellAt() const
    {
        return [this](std::int64_t row, int column) { return rows.at(row).at(column); };
    }
    // The size is widened to std::int64_t, the row type that FindWalk::next and previous take.
    std::int64_t count() const { return rows.size(); }
};

// Builds one seven-cell row. The operator is always "+", column 3 is always "=" and the auxiliary
// column 5 is always an empty QString. The time values are read as Latin-1 and the description as
// UTF-8.
QStringList logRow(const char *first, const char *second, const char *result, const char *description)
{
    return {QLatin1String(first),  QStringLiteral("+"), QLatin1String(second),         QStringLiteral("="),
            QLatin1String(result), QString(),           QString::fromUtf8(description)};
}

// The expected positions in most tests come from this layout. "Scene 4" is in (0, 6), the empty
// description in (1, 6) and "scene" in (2, 6). 00:00:05:00 is the second value of rows 0 and 1,
// and the results are 00:00:15:00, 00:00:25:00 and 00:01:10:00.
Log sample()
{
    return {{logRow("00:00:10:00", "00:00:05:00", "00:00:15:00", "Scene 4"),
             logRow("00:00:20:00", "00:00:05:00", "00:00:25:00", ""),
             logRow("00:01:00:00", "00:00:10:00", "00:01:10:00", "scene")}};
}

} // namespace

class TestFindWalk : public QObject {
    Q_OBJECT

private slots:
    void matchCell_data();
    void matchCell();
    void walksRowByRowAndColumnByColumn();
    void walksEveryColumn();
    void endIsReportedOnce();
    void resetStartsFromTheTop();
    void matchInTheLastCellEndsNextTime();
    void emptyLogFindsNothing();
    void positionPastAShorterLog();
    void goesRoundOnce_data();
    void goesRoundOnce();
};

// Each row gives a cell, the text sought, the wholeWord and matchCase boxes, and whether MatchCell
// should report a match. With wholeWord the entire cell must equal the text. Without it, the text
// may be any part of the cell.
void TestFindWalk::matchCell_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("match");
    const QString scene4 = QStringLiteral("Scene 4");
    QTest::newRow("part, any case") << scene4 << QStringLiteral("scene") << false << false << true;
    QTest::newRow("part, case differs") << scene4 << QStringLiteral("scene") << false << true << false;
    QTest::newRow("part, case matches") << scene4 << QStringLiteral("Scene") << false << true << true;
    // "NE 4" against "Scene 4" matches only because case is ignored. The lowered text "ne 4" ends
    // the cell, so folding applies to a part as well as to a whole cell.
    QTest::newRow("part in the middle") << scene4 << QStringLiteral("NE 4") << false << false << true;
    QTest::newRow("part not there") << scene4 << QStringLiteral("Scene 5") << false << false << false;
    // The text is longer than the cell, so no part of the cell can hold it.
    QTest::newRow("part longer than cell") << scene4 << QStringLiteral("Scene 44") << false << false << false;
    QTest::newRow("whole cell needed") << scene4 << QStringLiteral("Scene") << true << false << false;
    QTest::newRow("whole cell, any case") << scene4 << QStringLiteral("SCENE 4") << true << false << true;
    QTest::newRow("whole cell, case differs") << scene4 << QStringLiteral("SCENE 4") << true << true << false;
    QTest::newRow("whole cell, exact") << scene4 << scene4 << true << true << true;
    QTest::newRow("sign") << QStringLiteral("=") << QStringLiteral("=") << false << false << true;
    // Digits and colons have no case, so matchCase true changes nothing here. "15:00" is found at
    // the end of "00:00:15:00".
    QTest::newRow("timecode part") << QStringLiteral("00:00:15:00") << QStringLiteral("15:00") << false
                                   << true << true;
    // ";" and ":" are compared as different characters. No separator in a timecode stands for
    // another.
    QTest::newRow("drop-frame separators")
        << QStringLiteral("00;00;15;00") << QStringLiteral("00:15") << false << false << false;
    // Only a to z match their capitals: other letters keep their case.
    QTest::newRow("accented, any case")
        << QStringLiteral("\u00c9tude") << QStringLiteral("\u00e9tude") << false << false << false;
    // The É is the same in both strings, so only the plain letters t, u, d and e need folding.
    // They fold, and the cell matches.
    QTest::newRow("accented, same") << QStringLiteral("\u00c9tude") << QStringLiteral("\u00c9TUDE") << false
                                    << false << true;
    // An empty text is never found as a part, even in an empty cell. It matches only with
    // wholeWord, and then only an empty cell.
    QTest::newRow("empty text, part") << scene4 << QString() << false << false << false;
    QTest::newRow("empty text, empty cell") << QString() << QString() << false << false << false;
    QTest::newRow("empty text, whole empty cell") << QString() << QString() << true << false << true;
    QTest::newRow("empty cell") << QString() << QStringLiteral("a") << false << false << false;
}

void TestFindWalk::matchCell()
{
    QFETCH(QString, cell);
    QFETCH(QString, text);
    QFETCH(bool, wholeWord);
    QFETCH(bool, matchCase);
    QFETCH(bool, match);
    // The FindQuery braces follow the order text, wholeWord, matchCase, the same order every query
    // in this file uses.
    QCOMPARE(MatchCell(cell, FindQuery{text, wholeWord, matchCase}), match);
}

// Cells are scanned in reading order: columns 0 to 6 of a row, then the next row. "00:05" is not
// in "00:00:10:00" in (0, 0), so the first hit is (0, 2).
void TestFindWalk::walksRowByRowAndColumnByColumn()
{
    const Log log = sample();
    FindWalk walk;
    const FindQuery query{QStringLiteral("00:05"), false, false};
    QCOMPARE(walk.next(log.count(), log.cellAt(), query), FindWalk::Outcome::Found);
    QCOMPARE(walk.foundRow(), 0);
    QCOMPARE(walk.foundColumn(), 2);
    QVERIFY(walk.found());
    // The position is right of the found cell.
    QCOMPARE(walk.row(), 0);
    // Column 3 is one right of the hit, so the next call starts there and does not report (0, 2)
    // again. From there it passes (0, 4), (0, 6) and (1, 0) and finds (1, 2).
    QCOMPARE(walk.column(), 3);
    QCOMPARE(walk.next(log.count(), log.cellAt(), query), FindWalk::Outcome::Found);
    QCOMPARE(walk.foundRow(), 1);
    QCOMPARE(walk.foundColumn(), 2);

    // Several matches in one row are found left to right.
    FindWalk zeros;
    // "00:00:1" is in (0, 0) "00:00:10:00", (0, 4) "00:00:15:00" and (2, 2) "00:00:10:00". It is
    // not in row 1 or in (2, 0) "00:01:00:00" or (2, 4) "00:01:10:00", so there are three hits per
    // pass.
    const FindQuery zero{QStringLiteral("00:00:1"), false, false};
    QList<std::pair<std::int64_t, int>> found;
    QList<bool> wrapped;
    // The loop stops at the first outcome that is not Found. Here that comes after the second
    // pass, once the walk has already gone round.
    while (zeros.next(log.count(), log.cellAt(), zero) == FindWalk::Outcome::Found) {
        found << std::pair{zeros.foundRow(), zeros.foundColumn()};
        wrapped << zeros.wrapped();
    }
    // Twice: the second time after going round once.
    QCOMPARE(found, (QList<std::pair<std::int64_t, int>>{{0, 0}, {0, 4}, {2, 2}, {0, 0}, {0, 4}, {2, 2}}));
    // wrapped() is true only for the first hit after going round. The later hits of the same pass
    // report false again.
    QCOMPARE(wrapped, (QList<bool>{false, false, false, true, false, false}));
    // Once the walk stops, found() no longer names a cell.
    QVERIFY(!zeros.found());
}

void TestFindWalk::walksEveryColumn()
{
    // The operator, "=" and empty cells are searched too.
    const Log log = sample();
    FindWalk walk;
    // "=" only ever sits in column 3, so each call finds the next row's sign. This shows that the
    // fixed sign cells are read like any other.
    const FindQuery equals{QStringLiteral("="), false, false};
    for (std::int64_t row = 0; row < log.count(); ++row) {
        QCOMPARE(walk.next(log.count(), log.cellAt(), equals), FindWalk::Outcome::Found);
        QCOMPARE(walk.foundRow(), row);
        QCOMPARE(walk.foundColumn(), 3);
    }
    FindWalk descriptions;
    // With wholeWord, "Scene 4" in (0, 6) fails the whole-cell test. The first hit is therefore
    // (2, 6), the last cell of the last row.
    const FindQuery scene{QStringLiteral("scene"), true, false};
    QCOMPARE(descriptions.next(log.count(), log.cellAt(), scene), FindWalk::Outcome::Found);
    QCOMPARE(descriptions.foundRow(), 2);
    QCOMPARE(descriptions.foundColumn(), 6);
}

void TestFindWalk::endIsReportedOnce()
{
    const Log log = sample();
    FindWalk walk;
    // With matchCase, only (0, 6) holds "Scene 4", so every find lands on that one cell.
    const FindQuery query{QStringLiteral("Scene 4"), false, true};
    QCOMPARE(walk.next(log.count(), log.cellAt(), query), FindWalk::Outcome::Found);
    // Past the end the walk goes round once and finds the one match again.
    QCOMPARE(walk.next(log.count(), log.cellAt(), query), FindWalk::Outcome::Found);
    QVERIFY(walk.wrapped());
    // The third call has already gone round once, so it stops. It clears found and wrapped and
    // leaves the row at count(), which is 3 here.
    QCOMPARE(walk.next(log.count(), log.cellAt(), query), FindWalk::Outcome::EndReached);
    QVERIFY(!walk.found());
    QVERIFY(!walk.wrapped());
    QCOMPARE(walk.row(), log.count());
    // Not round again: nothing is tested and nothing reported until the position is reset.
    int tested = 0;
    // Counts every cell read, to prove that the calls after the end read nothing.
    const FindWalk::CellText counting = [&](std::int64_t row, int column) {
        ++tested;
        return log.rows.at(row).at(column);
    };
    QCOMPARE(walk.next(log.count(), counting, query), FindWalk::Outcome::Exhausted);
    // previous is blocked in the same way as next after EndReached. Only reset() lets the walk
    // search again.
    QCOMPARE(walk.previous(log.count(), counting, query), FindWalk::Outcome::Exhausted);
    QCOMPARE(tested, 0);
}

void TestFindWalk::resetStartsFromTheTop()
{
    const Log log = sample();
    FindWalk walk;
    // "nothing" is in no cell. Starting from the top, one pass covers every cell, so the end comes
    // without going round.
    const FindQuery query{QStringLiteral("nothing"), false, false};
    QCOMPARE(walk.next(log.count(), log.cellAt(), query), FindWalk::Outcome::EndReached);
    // reset() sets row and column to 0 and clears found.
    walk.reset();
    QCOMPARE(walk.row(), 0);
    QCOMPARE(walk.column(), 0);
    QVERIFY(!walk.found());
    // The exact whole cell "00:00:10:00" is (0, 0), the very first cell. After a reset, the walk
    // starts on that cell and not right of it.
    const FindQuery first{QStringLiteral("00:00:10:00"), true, true};
    QCOMPARE(walk.next(log.count(), log.cellAt(), first), FindWalk::Outcome::Found);
    QCOMPARE(walk.foundRow(), 0);
    QCOMPARE(walk.foundColumn(), 0);
}

void TestFindWalk::matchInTheLastCellEndsNextTime()
{
    const Log log = sample();
    FindWalk walk;
    // Whole cell and exact case: only (2, 6) "scene" matches. (0, 6) "Scene 4" fails both tests.
    const FindQuery query{QStringLiteral("scene"), true, true};
    QCOMPARE(walk.next(log.count(), log.cellAt(), query), FindWalk::Outcome::Found);
    QCOMPARE(walk.foundRow(), 2);
    QCOMPARE(walk.foundColumn(), 6);
    // Column 7 is one past the last column index, 6. The next call must move on to the next row,
    // here past the end, instead of reading column 7.
    QCOMPARE(walk.column(), 7);
    // Round once to the same cell, then the end.
    QCOMPARE(walk.next(log.count(), log.cellAt(), query), FindWalk::Outcome::Found);
    QVERIFY(walk.wrapped());
    QCOMPARE(walk.next(log.count(), log.cellAt(), query), FindWalk::Outcome::EndReached);
}

void TestFindWalk::emptyLogFindsNothing()
{
    FindWalk walk;
    // Fails the test if any cell of the empty log is read.
    const FindWalk::CellText none = [](std::int64_t, int) -> QString {
        QTest::qFail("a cell of an empty log was read", __FILE__, __LINE__);
        return {};
    };
    // With no rows, the outcome is Exhausted and not EndReached, so an empty log gives no "not
    // found" either.
    QCOMPARE(walk.next(0, none, FindQuery{QStringLiteral("a"), false, false}), FindWalk::Outcome::Exhausted);
}

void TestFindWalk::positionPastAShorterLog()
{
    // Rows may go while the position stays (a row deleted): nothing past the end is read.
    Log log = sample();
    FindWalk walk;
    const FindQuery query{QStringLiteral("scene"), true, true};
    // The hit is (2, 6), which leaves the position at row 2, column 7.
    QCOMPARE(walk.next(log.count(), log.cellAt(), query), FindWalk::Outcome::Found);
    // Two removals leave count() at 1. The position at row 2 is now past the end, and cellAt would
    // fail on any read of row 1 or 2.
    log.rows.removeLast();
    log.rows.removeLast();
    // The walk goes round over the row that is left, which does not match.
    QCOMPARE(walk.next(log.count(), log.cellAt(), query), FindWalk::Outcome::EndReached);
    QVERIFY(walk.wrapped());
}

void TestFindWalk::goesRoundOnce_data()
{
    QTest::addColumn<QString>("text");
    // One step per letter: n Find Next, p back (Shift+Enter).
    QTest::addColumn<QString>("steps");
    // What each step came to: "row,column" found, "round row,column" found after going round, "end"
    // ("not found"), "round end" (went round, then "not found"), "nothing" (no test, no message).
    QTest::addColumn<QStringList>("outcomes");
    // "scene" (any case) stands in (0, 6) and (2, 6); the second value 00:00:05:00 in (0, 2) and (1, 2).
    const QString scene = QStringLiteral("scene");
    const QString five = QStringLiteral("00:00:05:00");
    // "scene", any case, is in (0, 6) and (2, 6). Two hits, the first one again after going round,
    // the second again, then the end, then Exhausted.
    QTest::newRow("forward, round once") << scene << QStringLiteral("nnnnnn")
                                         << QStringList{"0,6", "2,6", "round 0,6", "2,6", "end", "nothing"};
    QTest::newRow("nothing from the top: no round")
        << QStringLiteral("nothing") << QStringLiteral("nn") << QStringList{"end", "nothing"};
    // "00:00:15" is only in (0, 4). The second n goes round and finds it again. p then looks left
    // of (0, 4), finds nothing before it, and cannot go round a second time, so it ends.
    QTest::newRow("nothing from the middle: round, then the end")
        << QStringLiteral("00:00:15") << QStringLiteral("nnp") << QStringList{"0,4", "round 0,4", "end"};
    // Going back from the top, nothing lies before (0, 0). The walk goes round and finds the last
    // hit, (2, 6), flagged round. It then reaches (0, 6) and ends.
    QTest::newRow("back from the top goes round to the last match")
        << scene << QStringLiteral("pppp") << QStringList{"round 2,6", "0,6", "end", "nothing"};
    // Changing direction never reaches the end, so no step is flagged round. p from (2, 6) steps
    // back past that cell and reaches (0, 6).
    QTest::newRow("back and forth") << scene << QStringLiteral("nnpn")
                                    << QStringList{"0,6", "2,6", "0,6", "2,6"};
    // Two hits: (0, 2) and (1, 2). Back from (0, 2) the walk goes round to (1, 2), back again to
    // (0, 2), and then it has nothing left.
    QTest::newRow("back past the first cell")
        << five << QStringLiteral("nppp") << QStringList{"0,2", "round 1,2", "0,2", "end"};
    // Going back from the top goes round at once and then searches every cell without a hit. The
    // end is reported still flagged round. Next from the top needs no round for the same text.
    QTest::newRow("back with nothing to find: round, then the end")
        << QStringLiteral("nothing") << QStringLiteral("p") << QStringList{"round end"};
}

void TestFindWalk::goesRoundOnce()
{
    QFETCH(QString, text);
    QFETCH(QString, steps);
    QFETCH(QStringList, outcomes);
    const Log log = sample();
    const FindQuery query{text, false, false};
    FindWalk walk;
    QStringList seen;
    for (const QChar step : steps) {
        // Any step letter other than 'n' calls previous.
        const FindWalk::Outcome outcome = step == u'n' ? walk.next(log.count(), log.cellAt(), query)
                                                       : walk.previous(log.count(), log.cellAt(), query);
        // wrapped() is read after each call, so it describes that step alone.
        const QString round = walk.wrapped() ? QStringLiteral("round ") : QString();
        switch (outcome) {
        case FindWalk::Outcome::Found:
            seen << round + QStringLiteral("%1,%2").arg(walk.foundRow()).arg(walk.foundColumn());
            break;
        case FindWalk::Outcome::EndReached:
            seen << round + QStringLiteral("end");
            break;
        case FindWalk::Outcome::Exhausted:
            // Exhausted is recorded without the round prefix, even if wrapped() were set.
            seen << QStringLiteral("nothing");
            break;
        }
    }
    QCOMPARE(seen, outcomes);
}

QTEST_GUILESS_MAIN(TestFindWalk)
#include "tst_findwalk.moc"
