// The printed pages: how many there are, the header on every one, the lines with and without
// descriptions, the stamps, the fonts, and a long description that continues instead of being cut.
// Pages are drawn to images and written to PDF; the PDF's text is read back where poppler is installed.
#include <QLocale>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "documents/printing/printreport.h"
#include "tests/printing/printtests.h"

using namespace PrintGeometry;

namespace {

const QDateTime kPrintedAt(QDate(2026, 3, 14), QTime(9, 26, 53));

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
    FontSetting font = Settings().printFont;
    font.size = size;
    return font;
}

// Writes the report to a PDF in `dir`; empty on failure.
QString WritePdf(const QTemporaryDir &dir, const PrintReport &report, const QString &name = "list.pdf")
{
    const QString fileName = dir.filePath(name);
    QPdfWriter writer(fileName);
    writer.setResolution(static_cast<int>(kDotsPerInch));
    return PrintPages(writer, report) == PrintOutcome::Printed ? fileName : QString();
}

// The header band's right-hand part, where the page number and the stamps stand.
QRect StampArea()
{
    return QRect(Pixels(kMargin + 160), Pixels(kMargin), Pixels(30), Pixels(kHeaderHeight));
}

QRect HeadingArea()
{
    return QRect(Pixels(kMargin), Pixels(kMargin), Pixels(100), Pixels(kHeaderHeight));
}

} // namespace

class TestPrintReport : public QObject {
    Q_OBJECT

private slots:
    void init();
    void pageCount_data();
    void pageCount();
    void linesStayInsideThePrintableArea();
    void headerOnEveryPage();
    void linesWithAndWithoutDescriptions();
    void stampsSwitchedOff();
    void stampsShowDateAndTimeInTheUserFormats();
    void fontSizeChangesOnlyTheLines();
    void longDescriptionWraps_data();
    void longDescriptionWraps();
    void logOutsideTheListPrintsEmpty();
    void unwritableDeviceFails();

private:
    QTemporaryDir m_dir;
};

void TestPrintReport::init()
{
    QVERIFY(m_dir.isValid());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestPrintReport::pageCount_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("fontSize");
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
    const int expected = std::max(1, (rows + report.linesPerPage() - 1) / report.linesPerPage());
    QCOMPARE(report.pageCount(), expected);
    if (rows == 60)
        QCOMPARE(report.pageCount(), 2);

    const QString pdf = WritePdf(m_dir, report);
    QVERIFY(!pdf.isEmpty());
    QCOMPARE(PdfPageCount(pdf), expected);
    if (const std::optional<int> pages = PdfInfoPages(pdf))
        QCOMPARE(*pages, expected);
    if (const std::optional<QString> text = PdfText(pdf)) {
        // Every row printed once, in order.
        const QRegularExpression scene(QStringLiteral("Scene (\\d+)"));
        int next = 1;
        for (auto match = scene.globalMatch(*text); match.hasNext();)
            QCOMPARE(match.next().captured(1).toInt(), next++);
        QCOMPARE(next, rows + 1);
    }
}

// A full page's lines start below the header and end above the bottom margin, and the page is used.
void TestPrintReport::linesStayInsideThePrintableArea()
{
    const TextLogs logs = NumberedLogs(200);
    const PrintReport report(logs.logs(), Options(), Font(12), kPrintedAt);
    const QImage page = RenderPage(report, 1);
    const QRect ink = InkBox(page, QRect(0, Pixels(kMargin + kHeaderHeight), page.width(), page.height()));
    QVERIFY(!ink.isNull());
    QVERIFY(ink.bottom() <= Pixels(kPageHeight - kMargin));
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
    QVERIFY(report.pageCount() > 10);
    int nextRow = 1;
    for (int page = 0; page < report.pageCount(); ++page) {
        // Heading, subheading, page number, date and time, then the rows from where the page before
        // stopped.
        const QStringList text = report.pageText(page);
        QCOMPARE(text.mid(0, 5),
                 (QStringList{"Harbour Reel Timings", "25 fps PAL", QStringLiteral("Page: %1").arg(page + 1),
                              "3/14/26", QLocale().toString(kPrintedAt.time(), QLocale::ShortFormat)}));
        QCOMPARE(text.size(), 5 + std::min(report.linesPerPage(), 1000 - nextRow + 1));
        for (qsizetype line = 5; line < text.size(); ++line)
            QVERIFY(text.at(line).endsWith(QStringLiteral("Scene %1").arg(nextRow++)));
        const QImage image = RenderPage(report, page);
        QVERIFY2(!InkBox(image, HeadingArea()).isNull(), qPrintable(QString::number(page)));
        QVERIFY2(!InkBox(image, StampArea()).isNull(), qPrintable(QString::number(page)));
    }
    QCOMPARE(nextRow, 1001);

    const QString pdf = WritePdf(m_dir, report);
    if (!PdfText(pdf))
        QSKIP("pdftotext (poppler-utils) is not installed: the pages' text is not read back");
    for (int page = 1; page <= report.pageCount(); ++page) {
        const QString text = *PdfText(pdf, page);
        QVERIFY2(text.contains(QStringLiteral("Harbour Reel Timings")), qPrintable(text.left(200)));
        QVERIFY(text.contains(QStringLiteral("25 fps PAL")));
        QVERIFY(text.contains(QStringLiteral("Page: %1").arg(page)));
        QVERIFY(text.contains(QStringLiteral("3/14/26")));
        // The lines continue below each page's header: the first line after the header is the row
        // after the last one of the page before.
        const qsizetype firstScene = text.indexOf(QStringLiteral("Scene "));
        QVERIFY(text.indexOf(QStringLiteral("Harbour Reel Timings")) < firstScene);
        const int firstRow = text.mid(firstScene + 6).section(QLatin1Char('\n'), 0, 0).toInt();
        QCOMPARE(firstRow, static_cast<int>(report.pageStart(page - 1).row) + 1);
    }
}

void TestPrintReport::linesWithAndWithoutDescriptions()
{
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

    const QStringList withLines = PdfText(with)->split(QLatin1Char('\n'));
    QVERIFY(withLines.contains(QStringLiteral("00:00:10:00 + 00:00:05:00 = 00:00:15:00 - Scene 4")));
    // No description: the line ends with the result, no hyphen.
    QVERIFY(withLines.contains(QStringLiteral("00:01:00:00 - 00:00:30:00 = 00:00:30:00")));
    // The auxiliary cell is not printed.
    QVERIFY(withLines.contains(QStringLiteral("00:02:00:00 x 3 = 00:06:00:00 - Tripled")));

    const QString withoutText = *PdfText(without);
    QVERIFY(withoutText.split(QLatin1Char('\n'))
                .contains(QStringLiteral("00:00:10:00 + 00:00:05:00 = 00:00:15:00")));
    QVERIFY(!withoutText.contains(QStringLiteral("Scene 4")));
    QVERIFY(!withoutText.contains(QStringLiteral("Tripled")));
}

void TestPrintReport::stampsSwitchedOff()
{
    const TextLogs logs = NumberedLogs(3);
    PrintSettings options = Options();
    const PrintReport stamped(logs.logs(), options, Font(), kPrintedAt);
    options.page = options.date = options.time = false;
    const PrintReport plain(logs.logs(), options, Font(), kPrintedAt);

    QVERIFY(!InkBox(RenderPage(stamped, 0), StampArea()).isNull());
    const QImage page = RenderPage(plain, 0);
    QVERIFY(InkBox(page, StampArea()).isNull());
    // Heading and subheading stay.
    const QRect heading = InkBox(page, HeadingArea());
    QVERIFY(!heading.isNull());
    QVERIFY(heading.bottom() > Pixels(kMargin + 10.1));

    // Each stamp on its own.
    for (const int which : {0, 1, 2}) {
        PrintSettings one = Options();
        one.page = which == 0;
        one.date = which == 1;
        one.time = which == 2;
        const QRect ink =
            InkBox(RenderPage(PrintReport(logs.logs(), one, Font(), kPrintedAt), 0), StampArea());
        QVERIFY(!ink.isNull());
        const double top = which == 0 ? 2.6 : which == 1 ? 10.1 : 15.1;
        QVERIFY2(qAbs(ink.top() - Pixels(kMargin + top + 0.7)) <= 2, qPrintable(QString::number(which)));
    }

    const QString pdf = WritePdf(m_dir, plain);
    if (const std::optional<QString> text = PdfText(pdf)) {
        QVERIFY(!text->contains(QStringLiteral("Page:")));
        QVERIFY(!text->contains(QStringLiteral("3/14/26")));
        QVERIFY(!text->contains(QStringLiteral("9:26")));
        QVERIFY(text->contains(QStringLiteral("Timecode Data")));
    }
}

void TestPrintReport::stampsShowDateAndTimeInTheUserFormats()
{
    const TextLogs logs;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const PrintReport german(logs.logs(), Options(), Font(), kPrintedAt);
    QCOMPARE(german.header().date, QStringLiteral("14.03.26"));
    QCOMPARE(german.header().time, QStringLiteral("09:26"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const PrintReport american(logs.logs(), Options(), Font(), kPrintedAt);
    QCOMPARE(american.header().date, QStringLiteral("3/14/26"));
    QVERIFY(american.header().time.startsWith(QStringLiteral("9:26")));
    QCOMPARE(american.pageCount(), 1);
}

// The print font's size is the lines' size only: heading, subheading and stamps keep 16, 12 and 10 pt
// and take the font's name and style.
void TestPrintReport::fontSizeChangesOnlyTheLines()
{
    const TextLogs logs = NumberedLogs(5);
    const QImage small = RenderPage(PrintReport(logs.logs(), Options(), Font(8), kPrintedAt), 0, 100);
    const QImage large = RenderPage(PrintReport(logs.logs(), Options(), Font(20), kPrintedAt), 0, 100);
    const QRect header(0, 0, small.width(), Pixels(kMargin + kHeaderHeight, 100));
    QCOMPARE(InkBox(small, header), InkBox(large, header));
    const QRect lines(0, header.bottom() + 1, small.width(), small.height() - header.bottom() - 1);
    QVERIFY(InkBox(large, lines).height() > InkBox(small, lines).height() * 2);

    // The style and colour reach the header too.
    FontSetting italic = Font(8);
    italic.style = 2;
    const QImage slanted = RenderPage(PrintReport(logs.logs(), Options(), italic, kPrintedAt), 0, 100);
    QVERIFY(slanted.copy(header) != small.copy(header));

    FontSetting red = Font(8);
    red.color = 0x0000FF;
    const QImage redPage = RenderPage(PrintReport(logs.logs(), Options(), red, kPrintedAt), 0, 100);
    int reddish = 0;
    for (int y = 0; y < header.bottom(); ++y) {
        for (int x = 0; x < redPage.width(); ++x)
            reddish += qRed(redPage.pixel(x, y)) > 200 && qGreen(redPage.pixel(x, y)) < 60 ? 1 : 0;
    }
    QVERIFY(reddish > 50);
}

void TestPrintReport::longDescriptionWraps_data()
{
    QTest::addColumn<QString>("description");
    QTest::newRow("words") << QStringLiteral(
                                  "Reel 12 wide shot of the harbour at dawn, the ferry leaving, gulls over "
                                  "the pier and a crowd waving on the quay")
                                      .left(97) +
                                  QStringLiteral("END");
    QTest::newRow("one long word") << QString(96, QLatin1Char('W')) + QStringLiteral("!END");
}

void TestPrintReport::longDescriptionWraps()
{
    QFETCH(QString, description);
    QCOMPARE(description.size(), 100);
    const TextLogs logs({"01:00:00:00|+|00:00:05:00|=|01:00:05:00||" + description,
                         "01:00:05:00|+|00:00:05:00|=|01:00:10:00||Next"});
    FontSetting font = Font(10);
    font.name = QStringLiteral("Arial");
    const PrintReport report(logs.logs(), Options(), font, kPrintedAt);

    const std::vector<LineSegment> pieces = report.segments(0);
    QVERIFY(pieces.size() > 1);
    // The page says the whole description, over as many lines as it has pieces.
    const QStringList text = report.pageText(0);
    QCOMPARE(text.size(), 5 + static_cast<qsizetype>(pieces.size()) + 1);
    QVERIFY(text.at(5).startsWith(QStringLiteral("01:00:00:00  +  00:00:05:00  =  01:00:05:00")));
    QVERIFY(text.at(4 + static_cast<qsizetype>(pieces.size())).endsWith(QStringLiteral("END")));
    QCOMPARE(text.mid(5, static_cast<qsizetype>(pieces.size())).join(QString()).remove(u' '),
             QString(report.line(0)).remove(u' '));
    QCOMPARE(report.segments(1).size(), std::size_t(1));
    QCOMPARE(pieces.back().start + pieces.back().length, report.line(0).size());

    // Nothing reaches past the right margin, and the continuation stands under the description.
    const double dpi = 100;
    const QImage page = RenderPage(report, 0, dpi);
    const QRect all = InkBox(page, page.rect());
    QVERIFY(all.right() <= Pixels(kPageWidth - kMargin, dpi));
    const QList<QRect> lines =
        InkBands(page, QRect(0, Pixels(kMargin + kHeaderHeight, dpi), page.width(), page.height()));
    QCOMPARE(lines.size(), static_cast<qsizetype>(pieces.size() + 1));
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

void TestPrintReport::logOutsideTheListPrintsEmpty()
{
    const TextLogs logs = NumberedLogs(100);
    const PrintReport report(logs.logs(), Options(9), Font(), kPrintedAt);
    QCOMPARE(report.rowCount(), 0);
    QCOMPARE(report.pageCount(), 1);
}

void TestPrintReport::unwritableDeviceFails()
{
    const TextLogs logs = NumberedLogs(3);
    const PrintReport report(logs.logs(), Options(), Font(), kPrintedAt);
    QPdfWriter writer(m_dir.filePath(QStringLiteral("missing/folder/list.pdf")));
    QCOMPARE(PrintPages(writer, report), PrintOutcome::Failed);
}

QTEST_MAIN(TestPrintReport)
#include "tst_printreport.moc"
