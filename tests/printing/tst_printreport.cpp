// The printed pages: how many there are, the header on every one, the lines with and without
// descriptions, the stamps, the fonts, and a long description that continues instead of being cut.
// Pages are drawn to images and written to PDF; the PDF's text is read back where poppler is installed.
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLocale>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "documents/printing/printreport.h"
#include "tests/printing/printtests.h"

using namespace PrintGeometry;

namespace {

// A fixed print time keeps the header's date and time stamps predictable: under the US English
// locale that init sets, the date prints as "3/14/26" and the time starts with "9:26".
const QDateTime kPrintedAt(QDate(2026, 3, 14), QTime(9, 26, 53));

// The radio value picks the value format; the default 2 goes with the "25 fps PAL" subheading set
// below, and columnsLineUpInEveryFormat_data maps 0 to 5 onto the six formats.
PrintSettings Options(int radio = 2, bool descriptions = true)
{
    PrintSettings options;
    options.radio = radio;
    options.descriptions = descriptions;
    options.heading = QStringLiteral("Timecode Data");
    options.subheading = QStringLiteral("25 fps PAL");
    return options;
}

FontSetting Font(int size = 12)
{
    // Only the size is overridden, so name, style and colour come from Settings().printFont.
    FontSetting font = Settings().printFont;
    font.size = size;
    return font;
}

// Writes the report to a PDF in `dir`; empty on failure.
QString WritePdf(const QTemporaryDir &dir, const PrintReport &report, const QString &name = "list.pdf")
{
    const QString fileName = dir.filePath(name);
    QPdfWriter writer(fileName);
    // The writer's resolution matches the geometry's kDotsPerInch, so PrintPages lays out the PDF
    // in the same pixel units that Pixels gives the image tests.
    writer.setResolution(static_cast<int>(kDotsPerInch));
    // Any outcome other than Printed gives an empty name, which the callers check with isEmpty.
    return PrintPages(writer, report) == PrintOutcome::Printed ? fileName : QString();
}

// The header band's right-hand part, where the page number and the stamps stand.
QRect StampArea()
{
    // Starts 160 geometry units right of the margin, is 30 wide and spans the header's height;
    // Pixels turns these units into pixels of the rendered page.
    return QRect(Pixels(kMargin + 160), Pixels(kMargin), Pixels(30), Pixels(kHeaderHeight));
}

QRect HeadingArea()
{
    // The header's left 100 units, where heading and subheading are drawn; ink found here shows
    // they were printed.
    return QRect(Pixels(kMargin), Pixels(kMargin), Pixels(100), Pixels(kHeaderHeight));
}

} // namespace

// Each test builds a PrintReport from logs, settings, a font and kPrintedAt, then checks either
// the report's own model (pageText, pageCount, header), a page rendered to an image, or a PDF
// whose text is read back only when the PdfText helpers return a value.
class TestPrintReport : public QObject {
    Q_OBJECT

private slots:
    void init();
    void pageCount_data();
    void pageCount();
    void linesStayInsideThePrintableArea();
    void headerOnEveryPage();
    void linesWithAndWithoutDescriptions();
    void columnsLineUpInEveryFormat_data();
    void columnsLineUpInEveryFormat();
    void stampsSwitchedOff();
    void longHeadingsKeepClearOfTheStamps_data();
    void longHeadingsKeepClearOfTheStamps();
    void stampsShowDateAndTimeInTheUserFormats();
    void fontSizeChangesOnlyTheLines();
    void longDescriptionWraps_data();
    void longDescriptionWraps();
    void totalUnderARule_data();
    void totalUnderARule();
    void valuesHaveDigitsOfOneWidth();
    void logOutsideTheListPrintsEmpty();
    void unwritableDeviceFails();

private:
    // One temporary directory for the whole object; files that share a name, such as the default
    // "list.pdf", overwrite one another from test to test.
    QTemporaryDir m_dir;
};

void TestPrintReport::init()
{
    QVERIFY(m_dir.isValid());
    // Run before every test: stampsShowDateAndTimeInTheUserFormats switches the default locale to
    // German, and expectations such as "3/14/26" need US English again for the next test.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestPrintReport::pageCount_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("fontSize");
    // 0 rows checks that an empty log still makes one page; 1000 rows makes many.
    for (const int rows : {0, 1, 60, 1000})
        QTest::addRow("%d rows", rows) << rows << 12;
    QTest::newRow("60 rows at 10 pt") << 60 << 10;
}

void TestPrintReport::pageCount()
{
    QFETCH(int, rows);
    QFETCH(int, fontSize);
    const TextLogs logs = NumberedLogs(rows);
    const PrintReport report(logs.logs(), Options(), Font(fontSize), kPrintedAt);
    // A page of Letter holds some tens of 10 or 12 pt lines below its header.
    QVERIFY2(report.linesPerPage() > 25 && report.linesPerPage() < 70,
             qPrintable(QString::number(report.linesPerPage())));
    // Ceiling division with a floor of one page: with 40 lines a page, 60 rows give (60 + 39) / 40
    // = 2 and 0 rows give max(1, 0) = 1.
    const int expected = std::max(1, (rows + report.linesPerPage() - 1) / report.linesPerPage());
    QCOMPARE(report.pageCount(), expected);
    // Two pages for 60 rows means a page holds at least 30 and fewer than 60 lines.
    if (rows == 60)
        QCOMPARE(report.pageCount(), 2);

    const QString pdf = WritePdf(m_dir, report);
    QVERIFY(!pdf.isEmpty());
    QCOMPARE(PdfPageCount(pdf), expected);
    // The page count from the PDF info is compared only when that helper returns a value.
    if (const std::optional<int> pages = PdfInfoPages(pdf))
        QCOMPARE(*pages, expected);
    if (const std::optional<QString> text = PdfText(pdf)) {
        // Every row printed once, in order.
        const QRegularExpression scene(QStringLiteral("Scene (\\d+)"));
        int next = 1;
        // Each "Scene n" must carry the next number, so a row that is skipped, repeated or out of
        // order fails here.
        for (auto match = scene.globalMatch(*text); match.hasNext();)
            QCOMPARE(match.next().captured(1).toInt(), next++);
        // next ends one past the last row; with 0 rows nothing matches and it stays 1.
        QCOMPARE(next, rows + 1);
    }
}

// A full page's lines start below the header and end above the bottom margin, and the page is used.
void TestPrintReport::linesStayInsideThePrintableArea()
{
    // 200 rows is more than a page holds, so page 1 is full and its bottom can be checked.
    const TextLogs logs = NumberedLogs(200);
    const PrintReport report(logs.logs(), Options(), Font(12), kPrintedAt);
    const QImage page = RenderPage(report, 1);
    // Only the part below the header band is searched, so the heading and stamps do not count as
    // line ink.
    const QRect ink = InkBox(page, QRect(0, Pixels(kMargin + kHeaderHeight), page.width(), page.height()));
    QVERIFY(!ink.isNull());
    QVERIFY(ink.bottom() <= Pixels(kPageHeight - kMargin));
    // The last line must end within 10 units of the bottom margin, so no room for a further line
    // is left unused.
    QVERIFY2(ink.bottom() > Pixels(kPageHeight - kMargin - 10), "the page is not filled");
    QVERIFY(ink.left() >= Pixels(kMargin));
    QVERIFY(ink.right() <= Pixels(kPageWidth - kMargin));
    QVERIFY(ink.top() >= Pixels(kMargin + kHeaderHeight));
}

void TestPrintReport::headerOnEveryPage()
{
    const TextLogs logs = NumberedLogs(1000);
    PrintSettings options = Options();
    options.heading = QStringLiteral("Harbour Reel Timings");
    const PrintReport report(logs.logs(), options, Font(12), kPrintedAt);
    // More than ten pages make the header and the row hand-over repeat many times.
    QVERIFY(report.pageCount() > 10);
    int nextRow = 1;
    for (int page = 0; page < report.pageCount(); ++page) {
        // Heading, subheading, page number, date and time, then the rows from where the page before
        // stopped.
        const QStringList text = report.pageText(page);
        // The first five entries are the header in a fixed order, with the page's own number and
        // the total.
        QCOMPARE(text.mid(0, 5),
                 (QStringList{"Harbour Reel Timings", "25 fps PAL",
                              QStringLiteral("Page %1 of %2").arg(page + 1).arg(report.pageCount()),
                              "3/14/26", QLocale().toString(kPrintedAt.time(), QLocale::ShortFormat)}));
        QCOMPARE(text.at(5), QStringLiteral("Out  In  Duration  Description"));
        // Six header and caption entries plus the rows, which fill a page or, on the last page,
        // are what remains: nextRow counts the rows already seen.
        QCOMPARE(text.size(), 6 + std::min(report.linesPerPage(), 1000 - nextRow + 1));
        for (qsizetype line = 6; line < text.size(); ++line)
            QVERIFY(text.at(line).endsWith(QStringLiteral("Scene %1").arg(nextRow++)));
        const QImage image = RenderPage(report, page);
        QVERIFY2(!InkBox(image, HeadingArea()).isNull(), qPrintable(QString::number(page)));
        QVERIFY2(!InkBox(image, StampArea()).isNull(), qPrintable(QString::number(page)));
    }
    QCOMPARE(nextRow, 1001);

    const QString pdf = WritePdf(m_dir, report);
    // The model and image checks above have already run; only the PDF part is skipped.
    if (!PdfText(pdf))
        QSKIP("pdftotext (poppler-utils) is not installed: the pages' text is not read back");
    for (int page = 1; page <= report.pageCount(); ++page) {
        // PdfText takes 1-based page numbers here, unlike pageText and RenderPage.
        const QString text = *PdfText(pdf, page);
        QVERIFY2(text.contains(QStringLiteral("Harbour Reel Timings")), qPrintable(text.left(200)));
        QVERIFY(text.contains(QStringLiteral("25 fps PAL")));
        QVERIFY(text.contains(QStringLiteral("Page %1 of %2").arg(page).arg(report.pageCount())));
        QVERIFY(text.contains(QStringLiteral("3/14/26")));
        // The lines continue below each page's header: the first line after the header is the row
        // after the last one of the page before.
        const qsizetype firstScene = text.indexOf(QStringLiteral("Scene "));
        QVERIFY(text.indexOf(QStringLiteral("Harbour Reel Timings")) < firstScene);
        // Skips the six characters of "Scene " and reads the number up to the line end;
        // pageStart's row is 0-based while scenes are numbered from 1, hence the + 1.
        const int firstRow = text.mid(firstScene + 6).section(QLatin1Char('\n'), 0, 0).toInt();
        QCOMPARE(firstRow, static_cast<int>(report.pageStart(page - 1).row) + 1);
    }
}

void TestPrintReport::linesWithAndWithoutDescriptions()
{
    // Cells are split at "|": value, operator, value, "=", result, auxiliary cell, description;
    // the second row has no description and the third has an auxiliary cell.
    const TextLogs logs({"00:00:10:00|+|00:00:05:00|=|00:00:15:00||Scene 4",
                         "00:01:00:00|-|00:00:30:00|=|00:00:30:00||",
                         "00:02:00:00|x|3|=|00:06:00:00|aux|Tripled"});
    const QString with =
        WritePdf(m_dir, PrintReport(logs.logs(), Options(2, true), Font(), kPrintedAt), "with.pdf");
    const QString without =
        WritePdf(m_dir, PrintReport(logs.logs(), Options(2, false), Font(), kPrintedAt), "without.pdf");
    QVERIFY(!with.isEmpty());
    QVERIFY(!without.isEmpty());
    if (!PdfText(with))
        QSKIP("pdftotext (poppler-utils) is not installed: the lines are not read back");

    // Read back from the PDF, the columns are separated by single spaces, unlike pageText's double
    // spaces, so whole lines are compared that way.
    const QStringList withLines = PdfText(with)->split(QLatin1Char('\n'));
    QVERIFY(withLines.contains(QStringLiteral("Out In Duration Description")));
    QVERIFY(withLines.contains(QStringLiteral("00:00:10:00 + 00:00:05:00 = 00:00:15:00 Scene 4")));
    // No description: the line ends with the result.
    QVERIFY(withLines.contains(QStringLiteral("00:01:00:00 - 00:00:30:00 = 00:00:30:00")));
    // The auxiliary cell is not printed.
    QVERIFY(withLines.contains(QStringLiteral("00:02:00:00 x 3 = 00:06:00:00 Tripled")));

    const QString withoutText = *PdfText(without);
    QVERIFY(withoutText.split(QLatin1Char('\n'))
                .contains(QStringLiteral("00:00:10:00 + 00:00:05:00 = 00:00:15:00")));
    // Without descriptions the caption loses its "Description" column too.
    QVERIFY(withoutText.split(QLatin1Char('\n')).contains(QStringLiteral("Out In Duration")));
    QVERIFY(!withoutText.contains(QStringLiteral("Scene 4")));
    QVERIFY(!withoutText.contains(QStringLiteral("Tripled")));
}

void TestPrintReport::columnsLineUpInEveryFormat_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QStringList>("samples");

    // One sample per operator, one with a negative result; the last cell is completed with a row
    // number below.
    const QStringList timecodes{"00:00:10:00|+|00:00:05:00|=|00:00:15:00||Scene",
                                "00:01:00:00|-|00:00:30:00|=|00:00:30:00||Scene",
                                "00:00:05:00|-|00:00:10:00|=|-00:00:05:00||Scene",
                                "00:02:00:00|x|3|=|00:06:00:00||Scene",
                                "01:00:00:00|/|4|=|00:15:00:00||Scene",
                                "50|%|00:01:00:00|=|00:00:30:00||Scene",
                                "11:11:11:11|~|00:00:00:01|=|11:11:11:10||Scene"};
    QStringList dropFrame;
    for (const QString &sample : timecodes)
        dropFrame << QString(sample).replace(u':', u';');
    // Plain frame counts, including a negative value and a division that rounds down to 0.
    const QStringList frames{"250|+|75|=|325||Scene", "12|x|3|=|36||Scene", "100000|-|1|=|99999||Scene",
                             "-40|+|7|=|-33||Scene", "1|/|3|=|0||Scene"};
    QTest::newRow("30 fps non-drop frame") << 0 << timecodes;
    QTest::newRow("30 fps drop frame") << 1 << dropFrame;
    QTest::newRow("25 fps PAL") << 2 << timecodes;
    QTest::newRow("24 fps Film") << 3 << timecodes;
    QTest::newRow("User Definable") << 4 << timecodes;
    QTest::newRow("Frames") << 5 << frames;
}

// Each column stands at one place on every line and page: values end at their column's right edge,
// the operator and "=" are centred in theirs, descriptions start together; and every page has its
// caption line. Read back from the PDF, one row a line.
void TestPrintReport::columnsLineUpInEveryFormat()
{
    QFETCH(int, format);
    QFETCH(QStringList, samples);
    QStringList rows;
    // 150 rows cycle through the samples; appending r + 1 to "Scene" gives each row a one-word
    // description that also shows its order.
    for (int r = 0; r < 150; ++r)
        rows << samples.at(r % samples.size()) + QString::number(r + 1);
    const TextLogs logs(rows);
    const PrintReport report(logs.logs(), Options(format), Font(12), kPrintedAt);
    // Three pages or more make the check span page breaks.
    QVERIFY(report.pageCount() >= 3);
    const QString pdf = WritePdf(m_dir, report, QStringLiteral("columns%1.pdf").arg(format));
    QVERIFY(!pdf.isEmpty());
    const std::optional<QList<PdfWord>> words = PdfWords(pdf);
    if (!words)
        QSKIP("pdftotext (poppler-utils) is not installed: the columns are not read back");

    // Per column: the right edge of a value, the middle of an operator or "=", a description's start.
    std::array<QList<double>, 6> edges;
    int rowLines = 0;
    QList<int> captionPages;
    for (const QList<PdfWord> &line : PdfLines(*words)) {
        QStringList texts;
        for (const PdfWord &word : line)
            texts << word.text;
        if (texts == QStringList{"Out", "In", "Duration", "Description"}) {
            // Caption lines are only counted, by page, and not measured.
            captionPages << line.first().page;
            continue;
        }
        // Heading, subheading and stamps do not have "=" as their fourth word and are skipped.
        if (texts.size() < 4 || texts.at(3) != QLatin1String("="))
            continue;
        ++rowLines;
        QCOMPARE(texts.size(), 6);
        // Rows must come back one per line and in order: the n-th row line ends with "Scene"
        // followed by n.
        QCOMPARE(texts.at(5), QStringLiteral("Scene%1").arg(rowLines));
        for (std::size_t column = 0; column < edges.size(); ++column) {
            const PdfWord &word = line.at(static_cast<qsizetype>(column));
            // Column 5 gives its left edge, odd columns their middle and even ones their right
            // edge; an "=" spanning 200 to 206 pt counts as 203.
            edges[column] << (column == 5  ? word.left
                              : column % 2 ? (word.left + word.right) / 2
                                           : word.right);
        }
    }
    QCOMPARE(rowLines, 150);
    // Exactly one caption line per page, on pages 1 to N in turn.
    QCOMPARE(captionPages.size(), report.pageCount());
    for (int page = 1; page <= report.pageCount(); ++page)
        QCOMPARE(captionPages.at(page - 1), page);
    for (std::size_t column = 0; column < edges.size(); ++column) {
        const auto [low, high] = std::minmax_element(edges[column].begin(), edges[column].end());
        // Across all 150 lines and every page, a column may move by less than half a point.
        QVERIFY2(*high - *low < 0.5,
                 qPrintable(QStringLiteral("column %1 from %2 to %3 pt").arg(column).arg(*low).arg(*high)));
    }
    // The columns stand in their order, apart.
    for (std::size_t column = 1; column < edges.size(); ++column)
        QVERIFY(edges[column].first() > edges[column - 1].first());
}

void TestPrintReport::stampsSwitchedOff()
{
    const TextLogs logs = NumberedLogs(3);
    PrintSettings options = Options();
    const PrintReport stamped(logs.logs(), options, Font(), kPrintedAt);
    options.page = options.date = options.time = false;
    const PrintReport plain(logs.logs(), options, Font(), kPrintedAt);

    // Stamps on by default: the stamp area has ink.
    QVERIFY(!InkBox(RenderPage(stamped, 0), StampArea()).isNull());
    const QImage page = RenderPage(plain, 0);
    QVERIFY(InkBox(page, StampArea()).isNull());
    // Heading and subheading stay.
    const QRect heading = InkBox(page, HeadingArea());
    QVERIFY(!heading.isNull());
    // The heading's ink must reach lower than 10.1 units below the margin.
    QVERIFY(heading.bottom() > Pixels(kMargin + 10.1));

    // Each stamp on its own.
    for (const int which : {0, 1, 2}) {
        PrintSettings one = Options();
        // Exactly one of the three stamps is switched on in each pass.
        one.page = which == 0;
        one.date = which == 1;
        one.time = which == 2;
        const QRect ink =
            InkBox(RenderPage(PrintReport(logs.logs(), one, Font(), kPrintedAt), 0), StampArea());
        QVERIFY(!ink.isNull());
        // Each stamp keeps its own line when the others are off: page number at 2.6, date at 10.1
        // and time at 15.1 units below the margin; ink is expected 0.7 lower, within 2 pixels.
        const double top = which == 0 ? 2.6 : which == 1 ? 10.1 : 15.1;
        QVERIFY2(qAbs(ink.top() - Pixels(kMargin + top + 0.7)) <= 2, qPrintable(QString::number(which)));
    }

    const QString pdf = WritePdf(m_dir, plain);
    if (const std::optional<QString> text = PdfText(pdf)) {
        QVERIFY(!text->contains(QStringLiteral("Page 1 of 1")));
        QVERIFY(!text->contains(QStringLiteral("3/14/26")));
        // "9:26" is the time as US English prints it.
        QVERIFY(!text->contains(QStringLiteral("9:26")));
        QVERIFY(text->contains(QStringLiteral("Timecode Data")));
    }
}

void TestPrintReport::longHeadingsKeepClearOfTheStamps_data()
{
    // Heading words, paper, and whether the whole heading and subheading must come through or may
    // be cut.
    QTest::addColumn<int>("words");
    QTest::addColumn<QPageSize>("paper");
    QTest::addColumn<bool>("whole");

    for (const auto &[name, paper] :
         {std::pair{"Letter", QPageSize(QPageSize::Letter)}, std::pair{"A4", QPageSize(QPageSize::A4)}}) {
        QTest::addRow("%s, 3 words", name) << 3 << paper << true;
        // About 60 characters: the length at which the heading used to reach the stamps.
        QTest::addRow("%s, 60 characters", name) << 8 << paper << true;
        QTest::addRow("%s, 120 characters", name) << 16 << paper << true;
        // 50 words are more than the header has room for, so whole is false.
        QTest::addRow("%s, 400 characters", name) << 50 << paper << false;
    }
}

// A heading or subheading of any length stays left of "Page n of N", the date and the time, inside
// its part of the header band, and on the paper, whichever the paper.
void TestPrintReport::longHeadingsKeepClearOfTheStamps()
{
    QFETCH(int, words);
    QFETCH(QPageSize, paper);
    QFETCH(bool, whole);
    QStringList heading;
    QStringList subheading;
    // The subheading has more room below it: three times the words.
    for (int w = 0; w < words; ++w)
        heading << QStringLiteral("Harbour%1").arg(w);
    for (int w = 0; w < 3 * words; ++w)
        subheading << QStringLiteral("Quay%1").arg(w);
    PrintSettings options = Options();
    options.heading = heading.join(u' ');
    options.subheading = subheading.join(u' ');
    const TextLogs logs = NumberedLogs(3);
    SheetOptions sheet;
    sheet.paper = paper;
    // The sheet options carry the paper size into the report.
    const PrintReport report(logs.logs(), options, Font(), kPrintedAt, sheet);
    const QString pdf = WritePdf(m_dir, report);
    QList<QSizeF> pages;
    // PdfWords also fills pages with each page's size in points.
    const std::optional<QList<PdfWord>> read = PdfWords(pdf, &pages);
    if (!read)
        QSKIP("pdftotext (poppler-utils) is not installed: the header is not read back");

    const QSizeF size = paper.size(QPageSize::Point);
    // Three rows make one page, and it must have the paper's size within 1 pt.
    QCOMPARE(pages.size(), 1);
    QVERIFY(qAbs(pages.first().width() - size.width()) < 1);
    QVERIFY(qAbs(pages.first().height() - size.height()) < 1);
    // Millimetres to points: 25.4 mm is 72 pt; bandBottom is where the header band ends, in
    // points.
    const double toPoints = 72 / 25.4;
    const double bandBottom = (kMargin + kHeaderHeight) * toPoints;
    // "Page 1 of 1", the date and the time, word by word.
    const QStringList stampWords = QStringList{"Page", "1", "of", "1", "3/14/26"} +
                                   QLocale().toString(kPrintedAt.time(), QLocale::ShortFormat).split(u' ');
    // Starts at the page width and falls to the left edge of the leftmost stamp word.
    double stampsLeft = size.width();
    QStringList headingSeen;
    QStringList subheadingSeen;
    QList<PdfWord> headerWords;
    for (const PdfWord &word : *read) {
        // Words whose top is at or below the band belong to the row lines.
        if (word.top >= bandBottom)
            continue;
        if (word.text.startsWith(QLatin1String("Harbour")))
            headingSeen << word.text;
        else if (word.text.startsWith(QLatin1String("Quay")))
            subheadingSeen << word.text;
        else if (stampWords.contains(word.text))
            stampsLeft = std::min(stampsLeft, word.left);
        headerWords << word;
    }
    // The stamps stand at the right of the header, on the paper.
    QVERIFY(stampsLeft > size.width() * 0.7);
    for (const PdfWord &word : headerWords) {
        // Every header word ends inside the right margin, with 1 pt of tolerance, and above the
        // band's bottom.
        QVERIFY2(word.right <= size.width() - kMargin * toPoints + 1, qPrintable(word.text));
        QVERIFY(word.bottom <= bandBottom + 1);
        if (!stampWords.contains(word.text))
            QVERIFY2(word.right < stampsLeft,
                     qPrintable(QStringLiteral("%1 ends at %2 pt, the stamps start at %3 pt")
                                    .arg(word.text)
                                    .arg(word.right)
                                    .arg(stampsLeft)));
    }
    if (whole) {
        // Read word by word and joined again, the texts must match what was set.
        QCOMPARE(headingSeen.join(u' '), options.heading);
        QCOMPARE(subheadingSeen.join(u' '), options.subheading);
    } else {
        // More than five heading words are shown, but not the last of either text.
        QVERIFY(headingSeen.size() > 5);
        // Cut short where the room ends.
        QVERIFY(!headingSeen.contains(QStringLiteral("Harbour%1").arg(words - 1)));
        QVERIFY(!subheadingSeen.contains(QStringLiteral("Quay%1").arg(3 * words - 1)));
    }
}

void TestPrintReport::stampsShowDateAndTimeInTheUserFormats()
{
    // An empty log is enough: only the header's stamps are checked here.
    const TextLogs logs;
    // The locale is set before the report is built, and the German stamps then read "14.03.26" and
    // "09:26".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const PrintReport german(logs.logs(), Options(), Font(), kPrintedAt);
    QCOMPARE(german.header().date, QStringLiteral("14.03.26"));
    QCOMPARE(german.header().time, QStringLiteral("09:26"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const PrintReport american(logs.logs(), Options(), Font(), kPrintedAt);
    QCOMPARE(american.header().date, QStringLiteral("3/14/26"));
    QVERIFY(american.header().time.startsWith(QStringLiteral("9:26")));
    // An empty log still prints one page.
    QCOMPARE(american.pageCount(), 1);
}

// The print font's size is the lines' size only: heading, subheading and stamps keep 16, 12 and 10 pt
// and take the font's name and style.
void TestPrintReport::fontSizeChangesOnlyTheLines()
{
    const TextLogs logs = NumberedLogs(5);
    // Both pages at 100 dpi, with lines at 8 and 20 pt.
    const QImage small = RenderPage(PrintReport(logs.logs(), Options(), Font(8), kPrintedAt), 0, 100);
    const QImage large = RenderPage(PrintReport(logs.logs(), Options(), Font(20), kPrintedAt), 0, 100);
    const QRect header(0, 0, small.width(), Pixels(kMargin + kHeaderHeight, 100));
    // The header's ink box is the same, to the pixel, whatever the lines' size.
    QCOMPARE(InkBox(small, header), InkBox(large, header));
    const QRect lines(0, header.bottom() + 1, small.width(), small.height() - header.bottom() - 1);
    // Five rows at 20 pt stand more than twice as tall as at 8 pt.
    QVERIFY(InkBox(large, lines).height() > InkBox(small, lines).height() * 2);

    // The style and colour reach the header too.
    FontSetting italic = Font(8);
    italic.style = 2;
    const QImage slanted = RenderPage(PrintReport(logs.logs(), Options(), italic, kPrintedAt), 0, 100);
    // A different style setting must change the header's pixels.
    QVERIFY(slanted.copy(header) != small.copy(header));

    FontSetting red = Font(8);
    // The test expects this value to print red: pixels with red above 200 and green below 60 are
    // counted.
    red.color = 0x0000FF;
    const QImage redPage = RenderPage(PrintReport(logs.logs(), Options(), red, kPrintedAt), 0, 100);
    int reddish = 0;
    for (int y = 0; y < header.bottom(); ++y) {
        for (int x = 0; x < redPage.width(); ++x)
            reddish += qRed(redPage.pixel(x, y)) > 200 && qGreen(redPage.pixel(x, y)) < 60 ? 1 : 0;
    }
    // More than 50 such pixels above the header's bottom show the colour reached the header.
    QVERIFY(reddish > 50);
}

void TestPrintReport::longDescriptionWraps_data()
{
    QTest::addColumn<QString>("description");
    // 97 characters of prose plus "END" make exactly 100, which the test checks.
    QTest::newRow("words") << QStringLiteral(
                                  "Reel 12 wide shot of the harbour at dawn, the ferry leaving, gulls over "
                                  "the pier and a crowd waving on the quay")
                                      .left(97) +
                                  QStringLiteral("END");
    // 96 "W"s and "!END" make 100 characters with no space, so a break cannot wait for one.
    QTest::newRow("one long word") << QString(96, QLatin1Char('W')) + QStringLiteral("!END");
}

void TestPrintReport::longDescriptionWraps()
{
    QFETCH(QString, description);
    QCOMPARE(description.size(), 100);
    const TextLogs logs({"01:00:00:00|+|00:00:05:00|=|01:00:05:00||" + description,
                         "01:00:05:00|+|00:00:05:00|=|01:00:10:00||Next"});
    FontSetting font = Font(10);
    // A named font at 10 pt, chosen in the test rather than left to the settings.
    font.name = QStringLiteral("Arial");
    const PrintReport report(logs.logs(), Options(), font, kPrintedAt);

    const std::vector<LineSegment> pieces = report.descriptionPieces(0);
    // More than one piece means the description is continued on further lines instead of being
    // cut.
    QVERIFY(pieces.size() > 1);
    // A row takes as many lines as its description has pieces.
    QCOMPARE(report.linesOfRow(0), static_cast<int>(pieces.size()));
    // The page says the whole description, over as many lines as it has pieces, below the captions.
    const QStringList text = report.pageText(0);
    // Six header and caption entries, one line per piece, and one line for the "Next" row.
    QCOMPARE(text.size(), 6 + static_cast<qsizetype>(pieces.size()) + 1);
    QVERIFY(text.at(6).startsWith(QStringLiteral("01:00:00:00  +  00:00:05:00  =  01:00:05:00")));
    QVERIFY(text.at(5 + static_cast<qsizetype>(pieces.size())).endsWith(QStringLiteral("END")));
    // With the values and all spaces removed, the joined lines equal the description without
    // spaces, so no character is lost or repeated where lines break.
    QCOMPARE(text.mid(6, static_cast<qsizetype>(pieces.size()))
                 .join(QString())
                 .remove(QStringLiteral("01:00:00:00  +  00:00:05:00  =  01:00:05:00"))
                 .remove(u' '),
             QString(description).remove(u' '));
    QCOMPARE(report.linesOfRow(1), 1);
    // The last piece ends at character 100, the end of the description.
    QCOMPARE(pieces.back().start + pieces.back().length, description.size());

    // Nothing reaches past the right margin, and the continuation stands under the description.
    const double dpi = 100;
    const QImage page = RenderPage(report, 0, dpi);
    const QRect all = InkBox(page, page.rect());
    QVERIFY(all.right() <= Pixels(kPageWidth - kMargin, dpi));
    QList<QRect> lines =
        InkBands(page, QRect(0, Pixels(kMargin + kHeaderHeight, dpi), page.width(), page.height()));
    // One band for the captions, one per piece and one for the "Next" row.
    QCOMPARE(lines.size(), static_cast<qsizetype>(pieces.size() + 2));
    lines.removeFirst(); // the captions
    // The first row line starts at the margin with its values; continuation lines start more than
    // 60 units in, under the description; the "Next" row starts at the margin again.
    QVERIFY(lines.first().left() < Pixels(kMargin + 3, dpi));
    for (qsizetype i = 1; i + 1 < lines.size(); ++i)
        QVERIFY2(lines.at(i).left() > Pixels(kMargin + 60, dpi),
                 qPrintable(QString::number(lines.at(i).left())));
    QVERIFY(lines.last().left() < Pixels(kMargin + 3, dpi));

    const QString pdf = WritePdf(m_dir, report);
    if (const std::optional<QString> text = PdfText(pdf)) {
        QVERIFY2(text->contains(QStringLiteral("END")), qPrintable(*text));
        QVERIFY(text->contains(QStringLiteral("Next")));
    }
}

void TestPrintReport::totalUnderARule_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("total");

    // PAL at 25 fps: 00:00:15:00 plus 00:00:59:15 gives 00:01:14:15.
    QTest::newRow("PAL") << 2
                         << QStringList{"00:00:10:00|+|00:00:05:00|=|00:00:15:00||Scene 1",
                                        "00:01:00:00|-|00:00:00:10|=|00:00:59:15||Scene 2"}
                         << "Total = 00:01:14:15";
    // Drop frame: 00;00;59;29 plus one frame reaches minute 1, where frame numbers 00 and 01 are
    // skipped, so 00;00;59;29 plus 00;00;00;01 totals 00;01;00;02.
    QTest::newRow("drop frame") << 1
                                << QStringList{"00;00;59;00|+|00;00;00;29|=|00;00;59;29||Scene 1",
                                               "00;00;00;00|+|00;00;00;01|=|00;00;00;01||Scene 2"}
                                << "Total = 00;01;00;02";
    // Frames: 325 + 36 = 361.
    QTest::newRow("Frames") << 5 << QStringList{"250|+|75|=|325||Scene 1", "12|x|3|=|36||Scene 2"}
                            << "Total = 361";
    // The result "c" cannot be read as a timecode, and the total says so instead of giving a
    // number.
    QTest::newRow("a result that cannot be added")
        << 0 << QStringList{"00:00:10:00|+|00:00:05:00|=|00:00:15:00||Scene 1", "a|+|b|=|c||Scene 2"}
        << "Total = ? (not every result could be added)";
}

// "Include total" adds a last line, under a rule, with the sum of the log's results; without it the
// sheet is as before.
void TestPrintReport::totalUnderARule()
{
    QFETCH(int, format);
    QFETCH(QStringList, rows);
    QFETCH(QString, total);
    const TextLogs logs(rows);
    PrintSettings options = Options(format);
    const PrintReport plain(logs.logs(), options, Font(), kPrintedAt);
    options.total = true;
    const PrintReport totalled(logs.logs(), options, Font(), kPrintedAt);
    QVERIFY(!plain.hasTotal());
    QVERIFY(totalled.hasTotal());
    // The total only appends a line: every line of the sheet without it stays as it was.
    QCOMPARE(totalled.pageText(0).mid(0, plain.pageText(0).size()), plain.pageText(0));
    QCOMPARE(totalled.pageText(0).size(), plain.pageText(0).size() + 1);
    // simplified() collapses the spacing between "Total", "=" and the value.
    QCOMPARE(totalled.pageText(0).last().simplified(), total);

    // The rule: ink between the last row and the total that the sheet without a total lacks.
    const double dpi = 150;
    const QImage with = RenderPage(totalled, 0, dpi);
    const QImage without = RenderPage(plain, 0, dpi);
    const QRect below(0, Pixels(kMargin + kHeaderHeight, dpi), with.width(), with.height());
    const QList<QRect> bands = InkBands(with, below);
    // Two more bands: the rule and the total line.
    QCOMPARE(bands.size(), InkBands(without, below).size() + 2);
    // A thin line, wider than a single timecode.
    const QRect rule = bands.at(bands.size() - 2);
    QVERIFY2(rule.height() <= 3, qPrintable(QString::number(rule.height())));
    // At most 3 pixels high and wider than 40 units, so a rule and not a character.
    QVERIFY(rule.width() > Pixels(40, dpi));

    const QString pdf = WritePdf(m_dir, totalled);
    if (const std::optional<QString> text = PdfText(pdf))
        QVERIFY2(text->split(u'\n').contains(total), qPrintable(*text));
}

// Whatever the print font, the values are set in a face whose ten digits are of one width, at the
// print font's size and in its style: a font with proportional digits gives way to a fixed-pitch one.
void TestPrintReport::valuesHaveDigitsOfOneWidth()
{
    // Every installed family is tried, proportional and fixed-pitch.
    const QStringList families = QFontDatabase::families();
    QVERIFY(!families.isEmpty());
    for (const QString &family : families) {
        FontSetting setting = Font(12);
        setting.name = family;
        setting.style = 3; // a style of its own, kept by the figures
        const QFont line = PrintReport::printFont(setting, 12);
        const QFont figures = PrintReport::figureFont(line);
        // The figure font keeps the line font's pixel size, weight and slant.
        QCOMPARE(figures.pixelSize(), line.pixelSize());
        QCOMPARE(figures.bold(), line.bold());
        QCOMPARE(figures.italic(), line.italic());
        const QFontMetricsF metrics(figures);
        const double zero = metrics.horizontalAdvance(QLatin1Char('0'));
        for (char digit = '1'; digit <= '9'; ++digit) {
            const double width = metrics.horizontalAdvance(QLatin1Char(digit));
            // Each digit from 1 to 9 must advance within 1 % of the width of "0".
            QVERIFY2(qAbs(width - zero) <= zero / 100,
                     qPrintable(QStringLiteral("%1: %2 is %3 wide, 0 is %4")
                                    .arg(family, QString(QLatin1Char(digit)))
                                    .arg(width)
                                    .arg(zero)));
        }
    }
}

void TestPrintReport::logOutsideTheListPrintsEmpty()
{
    const TextLogs logs = NumberedLogs(100);
    // Radio 9 lies outside the six formats; the report then holds none of the 100 rows, yet still
    // one page.
    const PrintReport report(logs.logs(), Options(9), Font(), kPrintedAt);
    QCOMPARE(report.rowCount(), 0);
    QCOMPARE(report.pageCount(), 1);
}

void TestPrintReport::unwritableDeviceFails()
{
    const TextLogs logs = NumberedLogs(3);
    const PrintReport report(logs.logs(), Options(), Font(), kPrintedAt);
    // The folder does not exist in the temporary directory, so the file cannot be created and
    // PrintPages must report Failed.
    QPdfWriter writer(m_dir.filePath(QStringLiteral("missing/folder/list.pdf")));
    QCOMPARE(PrintPages(writer, report), PrintOutcome::Failed);
}

QTEST_MAIN(TestPrintReport)
#include "tst_printreport.moc"
