// Column widths, header allowances and limits, and the window widths that follow the columns.
#include <QTest>

#include "logs/columnlayout.h"
#include "settings/settings.h"

// Registers std::optional<int> with the meta-type system so it can serve as a QTest data column.
Q_DECLARE_METATYPE(std::optional<int>)

class TestColumnLayout : public QObject {
    Q_OBJECT

private slots:
    void columnsTakeTheExtraOfTheirParity();
    void sectionsAreWiderByTheirAllowance();
    void sectionWidthsStayWithinLimits_data();
    void sectionWidthsStayWithinLimits();
    void gridLayoutWidth_data();
    void gridLayoutWidth();
    void trackLayoutWidth_data();
    void trackLayoutWidth();
    void eachLayoutKeepsItsOwnOffsets();
};

void TestColumnLayout::columnsTakeTheExtraOfTheirParity()
{
    // With both extras zero the base widths come back as they are.
    QCOMPARE(ColumnWidths(kDefaultColumnBaseWidth, 0, 0), kDefaultColumnBaseWidth);
    const std::array<int, 7> large{105, 18, 105, 18, 105, 22, 120};
    QCOMPARE(ColumnWidths(kDefaultColumnBaseWidth, 20, 6), large);
}

void TestColumnLayout::sectionsAreWiderByTheirAllowance()
{
    const std::array<int, 7> sections{89, 13, 87, 14, 88, 18, 102};
    QCOMPARE(SectionWidths(kDefaultColumnBaseWidth), sections);
}

void TestColumnLayout::sectionWidthsStayWithinLimits_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("expected");
    // The rows show the limits by kind: value sections 0, 2 and 4 clamp to 20..200 (3 becomes 20,
    // 250 becomes 200), operator sections 1 and 3 to 5..30 (40 becomes 30, 2 becomes 5), sections
    // 5 and 7 give 19 whether asked wider or narrower, and the description section 6 may exceed
    // the value sections' 200 up to kWidestDescriptionSection.
    QTest::newRow("value section within") << 2 << 120 << 120;
    QTest::newRow("value section too narrow") << 0 << 3 << 20;
    QTest::newRow("value section too wide") << 4 << 250 << 200;
    QTest::newRow("operator section too wide") << 1 << 40 << 30;
    QTest::newRow("operator section too narrow") << 3 << 2 << 5;
    QTest::newRow("auxiliary section is fixed") << 5 << 40 << 19;
    QTest::newRow("description past the value columns' limit") << 6 << 301 << 301;
    QTest::newRow("description may be widest") << 6 << kWidestDescriptionSection << kWidestDescriptionSection;
    QTest::newRow("description beyond") << 6 << kWidestDescriptionSection + 1 << kWidestDescriptionSection;
    // Section 7 lies past the seven column widths.
    QTest::newRow("last section is fixed") << 7 << 5 << 19;
}

void TestColumnLayout::sectionWidthsStayWithinLimits()
{
    QFETCH(int, section);
    QFETCH(int, width);
    QFETCH(int, expected);
    QCOMPARE(ClampSectionWidth(section, width), expected);
}

void TestColumnLayout::gridLayoutWidth_data()
{
    QTest::addColumn<bool>("descriptions");
    QTest::addColumn<bool>("resetPending");
    QTest::addColumn<bool>("highDpi");
    QTest::addColumn<int>("columnZero");
    QTest::addColumn<std::optional<int>>("window");

    // An empty optional means no new log width, so the window keeps its width.
    const std::optional<int> keeps;
    // With column 0 at 85 the log width T is 429 (the 414 of width 70 plus 15), and the grid
    // layout adds 31 to give 460, as eachLayoutKeepsItsOwnOffsets also shows.
    QTest::newRow("descriptions, plain apply") << true << false << false << 85 << std::optional<int>(460);
    // A pending reset takes 4 off with descriptions but changes nothing without them: 339 in both
    // cases.
    QTest::newRow("descriptions, after defaults") << true << true << false << 85 << std::optional<int>(456);
    QTest::newRow("no descriptions") << false << false << false << 85 << std::optional<int>(339);
    QTest::newRow("no descriptions, after defaults")
        << false << true << false << 85 << std::optional<int>(339);
    // High DPI gives a wider window from the same columns: 559 against 460 with descriptions.
    QTest::newRow("high dpi, descriptions") << true << false << true << 85 << std::optional<int>(559);
    QTest::newRow("high dpi, no descriptions") << false << true << true << 85 << std::optional<int>(416);
    // The window follows column 0 one for one: 35 wider gives 495 = 460 + 35.
    QTest::newRow("wider first column") << true << false << false << 120 << std::optional<int>(495);
    // T = 414 exactly with descriptions: not above the minimum, so the window keeps its width.
    QTest::newRow("at the minimum with descriptions") << true << false << false << 70 << keeps;
    // Column 0 at 71 gives T = 415, one above the minimum, and 415 + 31 = 446.
    QTest::newRow("just above the minimum") << true << false << false << 71 << std::optional<int>(446);
    // Without descriptions T = 294 with column 0 at 71.
    QTest::newRow("at the minimum without descriptions") << false << false << false << 71 << keeps;
}

void TestColumnLayout::gridLayoutWidth()
{
    QFETCH(bool, descriptions);
    QFETCH(bool, resetPending);
    QFETCH(bool, highDpi);
    QFETCH(int, columnZero);
    QFETCH(std::optional<int>, window);

    std::array<int, 7> columns = kDefaultColumnBaseWidth;
    columns[0] = columnZero;
    const auto logWidth = GridLogWidth(columns, descriptions, resetPending, highDpi);
    // Both must agree on whether there is a width before the value is unwrapped.
    QCOMPARE(logWidth.has_value(), window.has_value());
    if (logWidth)
        QCOMPARE(GridWindowWidths(*logWidth).window, *window);
}

void TestColumnLayout::trackLayoutWidth_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("descriptions");
    QTest::addColumn<std::optional<int>>("logWidth");

    // TrackLogWidth returns the log width itself, not the window: 429 with the defaults, as in the
    // grid layout, and 449 with the description column at 120.
    QTest::newRow("defaults with descriptions") << 0 << 85 << true << std::optional<int>(429);
    QTest::newRow("description 20 wider") << 6 << 120 << true << std::optional<int>(449);
    // With descriptions hidden the description and auxiliary columns stop counting, so widening
    // either leaves 308.
    QTest::newRow("description wider, hidden") << 6 << 120 << false << std::optional<int>(308);
    QTest::newRow("auxiliary wider, hidden") << 5 << 30 << false << std::optional<int>(308);
    // A description column of 85 is 35 narrower than the 120 that gives 449, bringing T down to
    // 414, the minimum, so no width is returned.
    QTest::newRow("narrowed to the minimum") << 6 << 85 << true << std::optional<int>();
    // Column 2 at 118 adds 33 to the 308 of the hidden-description log.
    QTest::newRow("second value wider, hidden") << 2 << 118 << false << std::optional<int>(341);
}

void TestColumnLayout::trackLayoutWidth()
{
    QFETCH(int, column);
    QFETCH(int, width);
    QFETCH(bool, descriptions);
    QFETCH(std::optional<int>, logWidth);
    std::array<int, 7> columns = kDefaultColumnBaseWidth;
    columns[static_cast<std::size_t>(column)] = width;
    QCOMPARE(TrackLogWidth(columns, descriptions), logWidth);
}

void TestColumnLayout::eachLayoutKeepsItsOwnOffsets()
{
    // Both layouts start from the same log width of 429; their window widths differ in the first,
    // third and fifth entries, and both end with 429 itself.
    QCOMPARE(GridWindowWidths(429), (WindowWidths{460, 453, 454, 438, 430, 429}));
    QCOMPARE(TrackWindowWidths(429), (WindowWidths{461, 453, 455, 438, 428, 429}));
}

// The layout arithmetic needs no GUI application object, so the GUI-less main is enough.
QTEST_GUILESS_MAIN(TestColumnLayout)
#include "tst_columnlayout.moc"
