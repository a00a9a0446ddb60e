// Where things stand on the printed sheet: the columns of the lines, the stamps at the header's right,
// and a heading fitted into the room they leave, with widths of the test's own.
#include <QtTest>

#include "documents/printing/sheetlayout.h"

using Widths = std::array<double, kValueColumns>;
// Registers the five-width array with Qt's type system, which QTest::addColumn and QFETCH need in
// order to carry it through a test row.
Q_DECLARE_METATYPE(Widths)

namespace {

// Every character `points` / 10 units wide.
double Characters(double points, QStringView text)
{
    // Measures by character count alone, so every expected width below can be worked by hand:
    // "Harbour" at 16 points is 7 × 16 / 10 = 11.2 units, and at 8 points 5.6.
    return static_cast<double>(text.size()) * points / 10;
}

} // namespace

// Each private slot is run by QTest as one test; a slot ending in _data fills the rows that the
// slot of the same name reads with QFETCH and QTEST.
class TestSheetLayout : public QObject {
    Q_OBJECT

private slots:
    void columns_data();
    void columns();
    void cellsAlignInTheirColumns_data();
    void cellsAlignInTheirColumns();
    void pageOfPages();
    void stampLeft_data();
    void stampLeft();
    void fitText_data();
    void fitText();
    void defaultPaper_data();
    void defaultPaper();
    void paperNamed_data();
    void paperNamed();
};

// Each row gives the widest cell of each value column. With gaps of 2 and 4 the lefts follow by
// adding: 0, 0 + 11 + 2 = 13, 13 + 1 + 2 = 16, 16 + 11 + 2 = 29, 29 + 1 + 2 = 32. The last value
// ends at 32 + 11 = 43, so descriptions start at 47 and take the rest of a 100-unit line, 53.
void TestSheetLayout::columns_data()
{
    QTest::addColumn<Widths>("widest");
    QTest::addColumn<double>("lineWidth");
    QTest::addColumn<Widths>("left");
    QTest::addColumn<double>("descriptionLeft");
    QTest::addColumn<double>("descriptionWidth");
    QTest::addColumn<bool>("fits");

    // Gaps of 2 between values, 4 before the description.
    QTest::newRow("timecodes") << Widths{11, 1, 11, 1, 11} << 100.0 << Widths{0, 13, 16, 29, 32} << 47.0
                               << 53.0 << true;
    // Widths 3, 1, 8, 1, 5 give lefts 0, 5, 8, 18 and 21; the values end at 26, and descriptions
    // start at 30 with 70 left.
    QTest::newRow("a wide caption widens its column")
        << Widths{3, 1, 8, 1, 5} << 100.0 << Widths{0, 5, 8, 18, 21} << 30.0 << 70.0 << true;
    // The values end at 43, exactly the line, so they fit; descriptions would start at 47, past
    // the line, and get width 0 rather than a negative one.
    QTest::newRow("exactly the line, no room for descriptions")
        << Widths{11, 1, 11, 1, 11} << 43.0 << Widths{0, 13, 16, 29, 32} << 47.0 << 0.0 << true;
    // One unit short of 43, fits turns false, yet the lefts and the description start are laid out
    // as before.
    QTest::newRow("values wider than the line")
        << Widths{11, 1, 11, 1, 11} << 42.0 << Widths{0, 13, 16, 29, 32} << 47.0 << 0.0 << false;
}

void TestSheetLayout::columns()
{
    QFETCH(Widths, widest);
    QFETCH(double, lineWidth);
    // The gaps 2 and 4 are the same for every row, and the expected numbers above are worked from
    // them.
    const ColumnLayout layout = LayOutColumns(widest, 2, 4, lineWidth);
    QTEST(layout.left, "left");
    // The widths come back exactly as given; only positions are computed.
    QCOMPARE(layout.width, widest);
    QTEST(layout.descriptionLeft, "descriptionLeft");
    QTEST(layout.descriptionWidth, "descriptionWidth");
    QTEST(layout.fits, "fits");
}

// The rows fix each column's alignment. Columns 0 and 4 put a cell at their right: 0 + 10 − 3 = 7
// and 48 + 10 − 6 = 52. Columns 1 and 3 centre it: 12 + (10 − 4) / 2 = 15 and 36 + (10 − 2) / 2 =
// 40. A cell as wide as column 2 starts at its left, 24.
void TestSheetLayout::cellsAlignInTheirColumns_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<double>("cellWidth");
    QTest::addColumn<double>("left");

    // Columns 10 wide at 0, 12, 24, 36, 48.
    QTest::newRow("a short frame count stands at the right of the first column") << 0 << 3.0 << 7.0;
    QTest::newRow("a full-width value fills its column") << 2 << 10.0 << 24.0;
    QTest::newRow("the operator is centred") << 1 << 4.0 << 15.0;
    QTest::newRow("the sign = is centred") << 3 << 2.0 << 40.0;
    QTest::newRow("a percentage in the result column ends where the column ends") << 4 << 6.0 << 52.0;
}

void TestSheetLayout::cellsAlignInTheirColumns()
{
    QFETCH(int, column);
    QFETCH(double, cellWidth);
    // A 200-unit line leaves the five 10-wide columns plenty of room, since they end at 58.
    const ColumnLayout layout = LayOutColumns({10, 10, 10, 10, 10}, 2, 4, 200);
    QTEST(CellLeft(layout, column, cellWidth), "left");
}

void TestSheetLayout::pageOfPages()
{
    // The numbers go into the text as given, with no padding.
    QCOMPARE(PageOfPages(1, 1), QStringLiteral("Page 1 of 1"));
    QCOMPARE(PageOfPages(12, 340), QStringLiteral("Page 12 of 340"));
}

// The rows amount to this: the preferred left when the stamp ends by 100, otherwise 100 minus its
// width, and never below 0. So 80 + 35 = 115 overruns and gives 65, and 100 − 140 = −40 gives 0.
void TestSheetLayout::stampLeft_data()
{
    QTest::addColumn<double>("preferred");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("left");

    // A right edge at 100.
    QTest::newRow("room enough: where it belongs") << 80.0 << 15.0 << 80.0;
    QTest::newRow("ends exactly at the edge") << 80.0 << 20.0 << 80.0;
    QTest::newRow("too wide: moved left to end at the edge") << 80.0 << 35.0 << 65.0;
    QTest::newRow("wider than the page: from its left edge") << 80.0 << 140.0 << 0.0;
}

void TestSheetLayout::stampLeft()
{
    QFETCH(double, preferred);
    QFETCH(double, width);
    // The right edge is 100 in every row.
    QTEST(StampLeft(preferred, width, 100), "left");
}

// Worked with Characters, "Harbour Reel" (12 characters) is 19.2 wide at 16 points and exactly 12
// at 10, so it takes 10 points. In the ellipsis row, "reel twelve" at 8 points would be 8.8, over
// 8, so the second and last line is cut to ten characters with the ellipsis, 8.0 wide.
void TestSheetLayout::fitText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("points");
    QTest::addColumn<QStringList>("lines");

    // Sizes from 16 down to 8 points; a line 1 unit high per point.
    QTest::newRow("fits at its size") << "Harbour" << 20.0 << 20.0 << 16.0 << QStringList{"Harbour"};
    QTest::newRow("shrinks to fit on one line")
        << "Harbour Reel" << 12.0 << 20.0 << 10.0 << QStringList{"Harbour Reel"};
    // At 8 points the three words need 5.6, 3.2 and 4.8, one line each, and three 8-unit lines
    // fill the height of 24 exactly.
    QTest::newRow("wraps at the smallest size")
        << "Harbour reel twelve" << 8.0 << 24.0 << 8.0 << QStringList{"Harbour", "reel", "twelve"};
    QTest::newRow("cut short with an ellipsis when the room is full")
        << "Harbour reel twelve wide shot" << 8.0 << 16.0 << 8.0
        << QStringList{"Harbour", QStringLiteral("reel twel\u2026")};
    // Thirteen characters at 8 points need 10.4, so the word is broken after ten characters (8.0
    // wide) and the rest goes on a second line, which a height of 16 still holds.
    QTest::newRow("a word wider than the room is broken")
        << "Harbourmaster" << 8.0 << 16.0 << 8.0 << QStringList{"Harbourmas", "ter"};
    // Empty text gives one empty line at the largest size, 16.
    QTest::newRow("empty") << "" << 8.0 << 16.0 << 16.0 << QStringList{""};
}

void TestSheetLayout::fitText()
{
    QFETCH(QString, text);
    QFETCH(double, width);
    QFETCH(double, height);
    // The size range of 16 to 8 and the measuring function are the same for every row.
    const FittedText fitted = FitText(text, width, height, 16, 8, 1, Characters);
    QTEST(fitted.points, "points");
    QTEST(fitted.lines, "lines");
    // Every line, an ellipsis included, must also fit the width by the same measure, not only
    // match the expected list.
    for (const QString &line : fitted.lines)
        QVERIFY2(Characters(fitted.points, line) <= width, qPrintable(line));
}

// The paper is compared as the int value of its QPageSize id. The rows show that the territory
// decides and not the language: French gives Letter in Canada and A4 in France.
void TestSheetLayout::defaultPaper_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("paper");
    QTest::newRow("United States") << QLocale(QLocale::English, QLocale::UnitedStates)
                                   << static_cast<int>(QPageSize::Letter);
    QTest::newRow("United Kingdom") << QLocale(QLocale::English, QLocale::UnitedKingdom)
                                    << static_cast<int>(QPageSize::A4);
    QTest::newRow("Germany") << QLocale(QLocale::German, QLocale::Germany) << static_cast<int>(QPageSize::A4);
    QTest::newRow("Canada, French") << QLocale(QLocale::French, QLocale::Canada)
                                    << static_cast<int>(QPageSize::Letter);
    QTest::newRow("Mexico") << QLocale(QLocale::Spanish, QLocale::Mexico)
                            << static_cast<int>(QPageSize::Letter);
    QTest::newRow("France") << QLocale(QLocale::French, QLocale::France) << static_cast<int>(QPageSize::A4);
}

void TestSheetLayout::defaultPaper()
{
    QFETCH(QLocale, locale);
    QTEST(static_cast<int>(DefaultPaper(locale).id()), "paper");
}

// Names match in any case; an unknown or empty name gives the Custom id.
void TestSheetLayout::paperNamed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("paper");
    QTest::newRow("A4") << "A4" << static_cast<int>(QPageSize::A4);
    QTest::newRow("any case") << "letter" << static_cast<int>(QPageSize::Letter);
    QTest::newRow("Legal") << "LEGAL" << static_cast<int>(QPageSize::Legal);
    QTest::newRow("unknown") << "A13" << static_cast<int>(QPageSize::Custom);
    QTest::newRow("empty") << "" << static_cast<int>(QPageSize::Custom);
}

void TestSheetLayout::paperNamed()
{
    QFETCH(QString, name);
    QTEST(static_cast<int>(PaperNamed(name).id()), "paper");
    // A size is valid exactly when its id is not Custom, so an unknown name gives an invalid size.
    QCOMPARE(PaperNamed(name).isValid(), PaperNamed(name).id() != QPageSize::Custom);
    // Whatever name the row used, PaperNames lists Letter under this exact spelling.
    QVERIFY(PaperNames().contains(QStringLiteral("Letter")));
}

QTEST_MAIN(TestSheetLayout)
#include "tst_sheetlayout.moc"
