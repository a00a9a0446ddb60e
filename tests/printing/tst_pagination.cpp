// Wrapping a printed line that is too wide and filling pages with rows, with widths of the test's own.
#include <QtTest>
#include <vector>

#include "documents/printing/pagination.h"

// Data-driven Qt tests check two functions. WrapLine splits one printed line into LineSegments,
// each giving a start and length in the original string and a continuation flag. Paginate turns
// the printed-line count of each row and a page height into the PageStart where each page begins.
// Every test measures with Characters, so all widths and indents are counts of UTF-16 code units.
// Pieces turns segments back into readable strings for the tables. wrapKeepsEveryCharacter checks
// rules that must hold at several widths rather than exact pieces.
Q_DECLARE_METATYPE(std::vector<LineSegment>)
Q_DECLARE_METATYPE(std::vector<PageStart>)
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// Every character one unit wide.
double Characters(QStringView text)
{
    // QStringView::size counts UTF-16 code units, so a character outside the basic plane, stored
    // as a surrogate pair, measures 2.
    return static_cast<double>(text.size());
}

// Rebuilds each segment's text from the line and marks continuations with "> ", so an expected
// table reads like the printed output.
QStringList Pieces(const QString &line, const std::vector<LineSegment> &segments)
{
    QStringList pieces;
    for (const LineSegment &segment : segments)
        pieces << QString(segment.continuation ? QStringLiteral("> ") : QString()) +
                      line.mid(segment.start, segment.length);
    return pieces;
}

} // namespace

class TestPagination : public QObject {
    Q_OBJECT

private slots:
    void wrap_data();
    void wrap();
    void wrapKeepsEveryCharacter_data();
    void wrapKeepsEveryCharacter();
    void paginate_data();
    void paginate();
};

void TestPagination::wrap_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("indent");
    QTest::addColumn<QStringList>("pieces");

    QTest::newRow("fits") << "00:00:10:00  +  Scene 4" << 30.0 << 10.0
                          << QStringList{"00:00:10:00  +  Scene 4"};
    // The line is 11 characters against a width of 11, so a line exactly as wide as the room still
    // fits on one piece.
    QTest::newRow("exactly the width") << "abcde fghij" << 11.0 << 2.0 << QStringList{"abcde fghij"};
    // An empty line still gives one empty segment; wrap() relies on there being at least one when
    // it reads segments.front().
    QTest::newRow("empty") << "" << 5.0 << 0.0 << QStringList{""};
    // Width 24 with indent 16 leaves continuations 8 characters. The first 23 characters fit, and
    // adding " three" would make 29. "three four" is 10, so "three" goes alone, as does "four".
    // "five six" is exactly 8 and fits.
    QTest::newRow("continues indented under the description")
        << "A  +  B    -    one two three four five six" << 24.0 << 16.0
        << QStringList{"A  +  B    -    one two", "> three", "> four", "> five six"};
    // Width 10: "aaaa     bbbb" is 13, so it breaks, and neither five-space run appears in any
    // piece.
    QTest::newRow("spaces at a break vanish")
        << "aaaa     bbbb     cccc" << 10.0 << 0.0 << QStringList{"aaaa", "> bbbb", "> cccc"};
    // Continuations get 8 - 2 = 6. The 16-digit word does not join "ab" on the first piece. It
    // starts a new piece and is cut into 6, 6 and 4.
    QTest::newRow("a word wider than the room is broken")
        << "ab 0123456789012345" << 8.0 << 2.0 << QStringList{"ab", "> 012345", "> 678901", "> 2345"};
    // An indent equal to the width would leave continuations no room at all. The expected pieces
    // show the text still wrapping.
    QTest::newRow("an indent leaving no room is dropped")
        << "aaaa bbbb cccc" << 9.0 << 9.0 << QStringList{"aaaa bbbb", "> cccc"};
    // With width 4, "abc" plus the first half of the first pair would fill the line and split that
    // pair. The break falls after "abc", and both pairs, 4 units, make the second piece.
    QTest::newRow("a surrogate pair stays whole")
        << QString::fromUtf8("abc\xF0\x9F\x8E\xAC\xF0\x9F\x8E\xAC") << 4.0 << 0.0
        << QStringList{"abc", QString::fromUtf8("> \xF0\x9F\x8E\xAC\xF0\x9F\x8E\xAC")};
}

void TestPagination::wrap()
{
    QFETCH(QString, line);
    QFETCH(double, width);
    QFETCH(double, indent);
    QFETCH(QStringList, pieces);
    const std::vector<LineSegment> segments = WrapLine(line, width, indent, Characters);
    QCOMPARE(Pieces(line, segments), pieces);
    // Checked for every row, including the empty and single-piece ones.
    QVERIFY(!segments.front().continuation);
}

void TestPagination::wrapKeepsEveryCharacter_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("indent");
    // The indent is a third of the width: width 12 leaves continuations 8, and width 60 leaves 40.
    for (const double width : {12.0, 20.0, 33.0, 60.0})
        QTest::addRow("width %g", width) << width << width / 3;
}

// Whatever the width, a 100-character description reaches the paper whole: the pieces hold every
// character but the spaces at breaks, in order, each within its room.
void TestPagination::wrapKeepsEveryCharacter()
{
    QFETCH(double, width);
    QFETCH(double, indent);
    // .left(100) binds only to the second literal, so the description is 100 characters and ends
    // inside a word. The 52-character timecode prefix comes before it.
    const QString line =
        QStringLiteral("01:00:00:00  +  00:00:05:00  =  01:00:05:00    -    ") +
        QStringLiteral("Reel 12 wide shot of the harbour at dawn with the ferry leaving and gulls "
                       "over the pier; crowd waving!")
            .left(100);
    const std::vector<LineSegment> segments = WrapLine(line, width, indent, Characters);
    QString joined;
    qsizetype previousEnd = 0;
    for (const LineSegment &segment : segments) {
        QVERIFY(segment.start >= previousEnd);
        // The gap between two segments may hold only spaces. Anything else there would be a lost
        // character.
        QVERIFY(line.mid(previousEnd, segment.start - previousEnd).trimmed().isEmpty());
        const double room = segment.continuation ? width - indent : width;
        // On failure, the message shows the piece that overran its room.
        QVERIFY2(segment.length <= room, qPrintable(line.mid(segment.start, segment.length)));
        joined += line.mid(segment.start, segment.length);
        previousEnd = segment.start + segment.length;
    }
    QCOMPARE(previousEnd, line.size());
    // Spaces are removed from both sides because the spaces at each break belong to no segment.
    QCOMPARE(joined.remove(QLatin1Char(' ')), QString(line).remove(QLatin1Char(' ')));
    // The line is 152 characters and the widest row is 60, so every row must break at least once.
    QVERIFY(segments.size() > 1);
}

void TestPagination::paginate_data()
{
    QTest::addColumn<std::vector<int>>("lines");
    QTest::addColumn<int>("perPage");
    QTest::addColumn<std::vector<PageStart>>("pages");

    // A PageStart pairs a row index with a line inside that row. Even with no rows, there is one
    // page starting at row 0.
    QTest::newRow("no rows: one page") << std::vector<int>{} << 40 << std::vector<PageStart>{{0, 0}};
    QTest::newRow("one row") << std::vector<int>{1} << 40 << std::vector<PageStart>{{0, 0}};
    QTest::newRow("a full page") << std::vector<int>(40, 1) << 40 << std::vector<PageStart>{{0, 0}};
    // 41 one-line rows at 40 a page: the second page starts at row 40.
    QTest::newRow("one over") << std::vector<int>(41, 1) << 40 << std::vector<PageStart>{{0, 0}, {40, 0}};
    QTest::newRow("60 rows at 40") << std::vector<int>(60, 1) << 40
                                   << std::vector<PageStart>{{0, 0}, {40, 0}};
    // Rows 0 and 1 use 2 of the 3 lines. Row 2 needs 2 lines and only 1 is left, so the whole row
    // starts page 2.
    QTest::newRow("a wrapped row moves whole to the next page")
        << std::vector<int>{1, 1, 2, 1} << 3 << std::vector<PageStart>{{0, 0}, {2, 0}};
    QTest::newRow("a row taller than a page runs on")
        << std::vector<int>{1, 5, 1} << 2 << std::vector<PageStart>{{0, 0}, {1, 1}, {1, 3}, {2, 0}};
    QTest::newRow("a tall row after a full page")
        << std::vector<int>{2, 3} << 2 << std::vector<PageStart>{{0, 0}, {1, 0}, {1, 2}};
    // A page height of 0 is treated as one line a page.
    QTest::newRow("at least one line a page")
        << std::vector<int>{1, 1} << 0 << std::vector<PageStart>{{0, 0}, {1, 0}};
}

void TestPagination::paginate()
{
    QFETCH(std::vector<int>, lines);
    QFETCH(int, perPage);
    QFETCH(std::vector<PageStart>, pages);
    const std::vector<PageStart> result = Paginate(lines, perPage);
    // The size is compared first, so the loop never reads past the end of result.
    QCOMPARE(result.size(), pages.size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        QCOMPARE(result[i].row, pages[i].row);
        QCOMPARE(result[i].line, pages[i].line);
    }
}

QTEST_MAIN(TestPagination)
#include "tst_pagination.moc"
