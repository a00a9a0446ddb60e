// The printed list as text: the line of a row, the format items and subheadings, the preview captions.
#include <QLocale>
#include <QtTest>

#include "documents/printing/printtext.h"

// Lets PrintLineText be a QTest data column.
Q_DECLARE_METATYPE(PrintLineText)

namespace {

LogRow Row(const QStringList &cells)
{
    LogRow row;
    // At most kLogColumns cells are copied; extra cells are ignored and missing ones keep their
    // default.
    for (qsizetype c = 0; c < cells.size() && c < kLogColumns; ++c)
        row[static_cast<std::size_t>(c)] = cells.at(c).toStdString();
    return row;
}

} // namespace

class TestPrintText : public QObject {
    Q_OBJECT

private slots:
    // Each test starts from the C locale.
    void init() { QLocale::setDefault(QLocale::c()); }
    void printLine_data();
    void printLine();
    void missingRowPrintsEmptyCells();
    void formats();
    void subheadingsAndCaptions_data();
    void subheadingsAndCaptions();
    void pageCaption();
};

void TestPrintText::printLine_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<bool>("descriptions");
    QTest::addColumn<PrintLineText>("expected");

    const QStringList scene{"00:00:10:00", "+", "00:00:05:00", "=", "00:00:15:00", "", "Scene 4"};
    QTest::newRow("with its description")
        << scene << true << PrintLineText{"00:00:10:00  +  00:00:05:00  =  00:00:15:00    -    Scene 4", 52};
    QTest::newRow("descriptions not included")
        << scene << false << PrintLineText{"00:00:10:00  +  00:00:05:00  =  00:00:15:00", -1};
    QTest::newRow("no description: no tail, no hyphen")
        << QStringList{"00:00:10:00", "+", "00:00:05:00", "=", "00:00:15:00", "", ""} << true
        << PrintLineText{"00:00:10:00  +  00:00:05:00  =  00:00:15:00", -1};
    QTest::newRow("the auxiliary cell is never printed")
        << QStringList{"01:00:00:00", "%", "50", "=", "00:30:00:00", "50%", "Half"} << true
        << PrintLineText{"01:00:00:00  %  50  =  00:30:00:00    -    Half", 43};
    QTest::newRow("Frames cells as they stand")
        << QStringList{"300 ", "+", "150 ", "=", "450 ", "", "Scene 4 "} << true
        << PrintLineText{"300   +  150   =  450     -    Scene 4 ", 31};
    QTest::newRow("drop-frame timecodes and text beyond Latin")
        << QStringList{"00:01:00;02", "-", "00:00:00;00", "=", "00:01:00;02", "", "Szene 4 – Ä"} << true
        << PrintLineText{"00:01:00;02  -  00:00:00;00  =  00:01:00;02    -    Szene 4 – Ä", 52};
}

void TestPrintText::printLine()
{
    QFETCH(QStringList, cells);
    QFETCH(bool, descriptions);
    QFETCH(PrintLineText, expected);
    const LogRow row = Row(cells);
    const PrintLineText line = PrintLine(&row, descriptions);
    QCOMPARE(line.text, expected.text);
    QCOMPARE(line.descriptionStart, expected.descriptionStart);
    if (line.descriptionStart >= 0)
        QCOMPARE(line.text.mid(line.descriptionStart), QString::fromStdString(row[6]));
}

void TestPrintText::missingRowPrintsEmptyCells()
{
    // Without a row, the line is eight spaces and has no description.
    QCOMPARE(PrintLine(nullptr, true).text, QStringLiteral("        "));
    QCOMPARE(PrintLine(nullptr, true).descriptionStart, -1);
}

void TestPrintText::formats()
{
    // The order is the radio index the reports use: 0 is non-drop frame and 5 is Frames.
    QCOMPARE(PrintFormatItems(), (QStringList{"30 fps non-drop frame", "30 fps drop frame", "25 fps PAL",
                                              "24 fps Film", "User Definable", "Frames"}));
}

void TestPrintText::subheadingsAndCaptions_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<qint64>("userFps");
    QTest::addColumn<double>("framesFps");
    QTest::addColumn<QString>("subheading");
    // userFps matters only in mode 4 and framesFps only in mode 5; a whole 30.0 prints as "30fps".
    QTest::newRow("non-drop") << 0 << qint64(15) << 30.0 << "30 fps Non-Drop Frame";
    QTest::newRow("drop frame") << 1 << qint64(15) << 30.0 << "30 fps Drop Frame";
    QTest::newRow("PAL") << 2 << qint64(15) << 30.0 << "25 fps PAL";
    QTest::newRow("film") << 3 << qint64(15) << 30.0 << "24 fps Film";
    QTest::newRow("user 24") << 4 << qint64(24) << 30.0 << "User Definable - 24fps";
    QTest::newRow("frames 29.97") << 5 << qint64(15) << 29.97 << "Frames - 29.97fps";
    QTest::newRow("frames 30") << 5 << qint64(15) << 30.0 << "Frames - 30fps";
}

void TestPrintText::subheadingsAndCaptions()
{
    QFETCH(int, mode);
    QFETCH(qint64, userFps);
    QFETCH(double, framesFps);
    QFETCH(QString, subheading);
    QCOMPARE(PrintSubheading(mode, userFps, framesFps), subheading);
    // The preview caption is "Preview  -  " followed by the same subheading.
    QCOMPARE(PreviewCaption(mode, userFps, framesFps), QStringLiteral("Preview  -  ") + subheading);
}

void TestPrintText::pageCaption()
{
    // The page caption appends "  -  Page n of N" to the preview caption.
    QCOMPARE(PreviewPageCaption(PreviewCaption(2, 15, 30), 1, 3),
             QStringLiteral("Preview  -  25 fps PAL  -  Page 1 of 3"));
    QCOMPARE(PreviewPageCaption(PreviewCaption(4, 30, 30), 12, 120),
             QStringLiteral("Preview  -  User Definable - 30fps  -  Page 12 of 120"));
}

QTEST_MAIN(TestPrintText)
#include "tst_printtext.moc"
