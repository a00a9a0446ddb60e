// The document format without a window: reading well-formed and malformed files, writing, round trips,
// the in-place editor's cell rules, and the text export's lines (its subheadings are checked in the window).
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QtTest>

#include "documents/celltext.h"
#include "documents/document.h"
#include "documents/exportformat.h"
#include "documents/systemtext.h"
#include "engine/calculation.h"
#include "tests/documents/documenttext.h"
#include "tests/support/memoryuse.h"

namespace {

// The head of a document that claims two calculations: the signature line, then the count line. It
// goes with the two-row rows kRow1 and kRow2.
const QByteArrayList kHead2{"CorvaneFile", "2"};
// A row line as the file holds it. The fields are joined by single spaces, and the empty auxiliary
// field after the result makes the double space. The description's closing space is dropped on
// reading, so kCells1 shows "Scene 4".
const QByteArray kRow1 = "00:00:10:00 + 00:00:05:00 = 00:00:15:00  Scene 4 ";
const QString kCells1 = QStringLiteral("00:00:10:00|+|00:00:05:00|=|00:00:15:00||Scene 4");
// The description ends in two spaces and reads back with one. The reader drops only the single
// space that closes the line, and the inner double space stays.
const QByteArray kRow2 = "00:01:00:00 - 00:00:00:10 = 00:00:59:20  take 2  with spaces  ";
const QString kCells2 = QStringLiteral("00:01:00:00|-|00:00:00:10|=|00:00:59:20||take 2  with spaces ");

// Restores the default locale a test changed.
class LocaleGuard {
public:
    // m_saved is default-constructed before this body runs, so it holds the default locale that
    // was in force before setDefault replaces it.
    explicit LocaleGuard(const QLocale &locale) { QLocale::setDefault(locale); }
    ~LocaleGuard() { QLocale::setDefault(m_saved); }
    LocaleGuard(const LocaleGuard &) = delete;
    LocaleGuard &operator=(const LocaleGuard &) = delete;

private:
    // The destructor puts this back. Copying is deleted so that one saved locale is restored
    // exactly once.
    QLocale m_saved;
};

} // namespace

// Each slot named with a _data twin runs once per row its twin adds, and QFETCH picks up that
// row's columns by name.
class TestDocument : public QObject {
    Q_OBJECT

private slots:
    void readSound_data();
    void readSound();
    void readMalformed_data();
    void readMalformed();
    void readSeeds();
    void write_data();
    void write();
    void framesFpsText_data();
    void framesFpsText();
    void framesHeaderUsesDecimalSeparator();
    void roundTrip_data();
    void roundTrip();
    void calculatedRowsReadBack_data();
    void calculatedRowsReadBack();
    void keepsAboutTheFilesSize_data();
    void keepsAboutTheFilesSize();
    void savedUnchanged_data();
    void savedUnchanged();
    void fileText_data();
    void fileText();
    void everyWindows1252Byte();
    void cellTextFits_data();
    void cellTextFits();
    void cellValidatorRefusesTyping();
    void exportText_data();
    void exportText();
    void exportTotal_data();
    void exportTotal();
};

void TestDocument::readSound_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QStringList>("cells");

    QTest::newRow("well-formed") << Document(kHead2, {kRow1, kRow2}) << qint64(2)
                                 << InAllModes({kCells1, kCells2});
    // The auxiliary field "aux" is read as empty, while the description "note" keeps its text.
    QTest::newRow("auxiliary cell emptied") << Document({"CorvaneFile", "1"}, {"1 + 2 = 3 aux note "})
                                            << qint64(1) << InAllModes({"1|+|2|=|3||note"});
    // Three spaces after the result: each closes a field, the auxiliary field and the description
    // are empty, and the last space closes the line.
    QTest::newRow("no description") << Document({"CorvaneFile", "1"}, {"1 + 2 = 3   "}) << qint64(1)
                                    << InAllModes({"1|+|2|=|3||"});
    // Five spaces after the "3": one ends the result, one ends the empty auxiliary field, the
    // final one closes the line, and the two in between are the description.
    QTest::newRow("description of spaces")
        << Document({"CorvaneFile", "1"}, {"1 + 2 = 3     "}) << qint64(1) << InAllModes({"1|+|2|=|3||  "});
    // Of the four spaces after the "3", two are separators, so the description keeps its two
    // leading spaces.
    QTest::newRow("description with leading space") << Document({"CorvaneFile", "1"}, {"1 + 2 = 3    lead "})
                                                    << qint64(1) << InAllModes({"1|+|2|=|3||  lead"});
    // With no closing space the whole remainder, "bare", is the description.
    QTest::newRow("description without separator space")
        << Document({"CorvaneFile", "1"}, {"1 + 2 = 3  bare"}) << qint64(1)
        << InAllModes({"1|+|2|=|3||bare"});
    // A description of 150 characters is cut to its first 100 on reading, not refused.
    QTest::newRow("description cut to 100 characters")
        << Document({"CorvaneFile", "1"}, {"1 + 2 = 3  " + QByteArray(150, 'd') + ' '}) << qint64(1)
        << InAllModes({"1|+|2|=|3||" + QString(100, QLatin1Char('d'))});
    // Seven spaces close six empty fields and an empty description, so all seven cells are empty.
    QTest::newRow("empty fields") << Document({"CorvaneFile", "1"}, {"       "}) << qint64(1)
                                  << InAllModes({"||||||"});
    // Exactly 20 characters is the longest field that reads; see "field over 20 characters" for
    // 21.
    QTest::newRow("20-character field") << Document({"CorvaneFile", "1"}, {"12345678901234567890 + 2 = 3   "})
                                        << qint64(1) << InAllModes({"12345678901234567890|+|2|=|3||"});
    // Each character here takes two bytes in UTF-8, making 40 bytes, yet the field still reads.
    // The field limit therefore does not count bytes.
    QTest::newRow("20 two-byte characters in a field")
        << Document({"CorvaneFile", "1"}, {QString(20, QChar(0xE9)).toUtf8() + " + 2 = 3   "}) << qint64(1)
        << InAllModes({QString(20, QChar(0xE9)) + "|+|2|=|3||"});
    // Four-byte UTF-8 characters in a field and in the description come back unchanged.
    QTest::newRow("characters beyond the BMP")
        << Document({"CorvaneFile", "1"}, {"\xF0\x9F\x8E\xAC + 2 = 3  caf\xC3\xA9 \xF0\x9F\x8E\xAC "})
        << qint64(1)
        << InAllModes({QString::fromUtf8("\xF0\x9F\x8E\xAC|+|2|=|3||caf\xC3\xA9 \xF0\x9F\x8E\xAC")});
    // Bytes that are not valid UTF-8 read as Windows-1252: 0x80 becomes U+20AC and 0x85 becomes
    // U+2026. The undefined 0x81 becomes U+0081.
    QTest::newRow("Windows-1252")
        << Document({"CorvaneFile", "1"}, {"\xC9t\xE9 + 2 = 3  caf\xE9 \x80 5 \x85 \x81 "}) << qint64(1)
        << InAllModes({QStringLiteral("\u00C9t\u00E9|+|2|=|3||caf\u00E9 \u20AC 5 \u2026 \u0081")});
    // A UTF-8 byte-order mark does not force UTF-8: the invalid byte 0xE9 after it still reads as
    // Windows-1252.
    QTest::newRow("byte-order mark before Windows-1252")
        << "\xEF\xBB\xBF" + Document({"CorvaneFile", "1"}, {"1 + 2 = 3  caf\xE9 "}) << qint64(1)
        << InAllModes({QStringLiteral("1|+|2|=|3||caf\u00E9")});
    // The older signature has rows of five fields. The words after the fifth field are dropped,
    // and the auxiliary and description cells stay empty.
    QTest::newRow("older layout") << Document({"CorvaneSave", "2"}, {"1 + 2 = 3 ", "4 - 5 = -1 extra words "})
                                  << qint64(2) << InAllModes({"1|+|2|=|3||", "4|-|5|=|-1||"});
    // The signature only needs to start the first line.
    QTest::newRow("signature followed by more") << Document({"CorvaneFile version 2", "1"}, {"1 + 2 = 3   "})
                                                << qint64(1) << InAllModes({"1|+|2|=|3||"});
    QTest::newRow("empty document") << Document({"CorvaneFile", "0"}, QByteArrayList{}) << qint64(0)
                                    << QStringList();
    QTest::newRow("count with leading zeros")
        << Document({"CorvaneFile", "0001"}, {"1 + 2 = 3   "}) << qint64(1) << InAllModes({"1|+|2|=|3||"});
    // "1", ten spaces, then "9" make twelve characters. Only the first eleven, "1" and the spaces,
    // are read, so the count is 1 and the "9" is ignored.
    QTest::newRow("only 11 characters of the count line count")
        << Document({"CorvaneFile", "1          9"}, {"1 + 2 = 3   "}) << qint64(1)
        << InAllModes({"1|+|2|=|3||"});
    // Bare LF line ends read the same as CR LF.
    QTest::newRow("line feeds without carriage returns")
        << Document(kHead2, {kRow1, kRow2}).replace("\r\n", "\n") << qint64(2)
        << InAllModes({kCells1, kCells2});
    QTest::newRow("byte-order mark") << "\xEF\xBB\xBF" + Document({"CorvaneFile", "1"}, {"1 + 2 = 3   "})
                                     << qint64(1) << InAllModes({"1|+|2|=|3||"});
    // chopped(2) removes the final CR LF, so the empty line that ends section six is missing
    // entirely and the file stops after the row.
    QTest::newRow("last empty line missing") << Document({"CorvaneFile", "1"}, {"1 + 2 = 3   "}).chopped(2)
                                             << qint64(1) << InAllModes({"1|+|2|=|3||"});
    // Lines after the sixth section's empty line are never read.
    QTest::newRow("anything after the last section ignored")
        << Document({"CorvaneFile", "1"}, {"1 + 2 = 3   "}) + "trailing\r\nlines" << qint64(1)
        << InAllModes({"1|+|2|=|3||"});

    // Each section gets a row marked with its own mode number, so a section read into the wrong
    // log would show up. The result "r0" and the rest are not timecodes, so the reader does not
    // check what values mean.
    QList<QByteArrayList> modes;
    QStringList expected;
    for (int mode = 0; mode < kModeCount; ++mode) {
        modes << QByteArrayList{QByteArray::number(mode) + " x 2 = r" + QByteArray::number(mode) + "  m "};
        expected << QStringLiteral("%1: %1|x|2|=|r%1||m").arg(mode);
    }
    QTest::newRow("each section into its own log")
        << SectionsDocument({"CorvaneFile", "1"}, modes) << qint64(1) << expected;
}

void TestDocument::readSound()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, count);
    QFETCH(QStringList, cells);

    const DocumentReadResult result = ReadDocument(bytes);
    // When reading fails, the reader's message becomes the failure text.
    QVERIFY2(result.document, qPrintable(result.error));
    QCOMPARE(result.document->calcCount, count);
    QCOMPARE(Flatten(*result.document), cells);
}

void TestDocument::readMalformed_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error"); // the message starts with this

    const QString notCorvane = QStringLiteral("Not a Corvane file!");
    QTest::newRow("empty file") << QByteArray() << notCorvane;
    QTest::newRow("other signature") << Document({"CorvaneText", "1"}, {"1 + 2 = 3   "}) << notCorvane;
    // "CorvaneFil" is one character short, so a partial signature is refused.
    QTest::newRow("signature cut short") << QByteArray("CorvaneFil\r\n0\r\n") << notCorvane;
    // Signature matching is case-sensitive.
    QTest::newRow("signature in lower case")
        << Document({"corvanefile", "0"}, QByteArrayList{}) << notCorvane;
    // The length 16 is given because the literal holds zero bytes, and without it the array would
    // end at the first one.
    QTest::newRow("binary file") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << notCorvane;
    QTest::newRow("binary after the signature")
        << Document({"CorvaneFile", "1"}, {QByteArray("1 + 2 = 3  \0\x01\x02 ", 15)})
        << "Line 4 holds binary data";
    QTest::newRow("count line missing")
        << QByteArray("CorvaneFile\r\n") << "Line 2: the count of calculations is missing";
    QTest::newRow("count not a number")
        << Document({"CorvaneFile", "two"}, {"1 + 2 = 3   "}) << "Line 2: \"two\" is not a count";
    QTest::newRow("count negative") << Document({"CorvaneFile", "-1"}, QByteArrayList{})
                                    << "Line 2: \"-1\" is not a count";
    // An empty count line is quoted as "" rather than reported as missing, which is reserved for a
    // file that ends after the signature.
    QTest::newRow("count empty") << Document({"CorvaneFile", ""}, QByteArrayList{})
                                 << "Line 2: \"\" is not a count";
    QTest::newRow("count with a fraction")
        << Document({"CorvaneFile", "1.5"}, {"1 + 2 = 3   "}) << "Line 2: \"1.5\" is not a count";
    // An eleven-digit count is refused with the same "claims" message as a count larger than the
    // rows.
    QTest::newRow("count absurdly large") << Document({"CorvaneFile", "99999999999"}, {"1 + 2 = 3   "})
                                          << "Line 2: the document claims 99999999999 calculations";
    QTest::newRow("sections missing") << QByteArray("CorvaneFile\r\n0\r\nNonDropFrame Timecode\r\n\r\n")
                                      << "Line 5: the document ends before its six sections do";
    QTest::newRow("count beyond the rows of every section")
        << Document({"CorvaneFile", "3"}, {kRow1, kRow2}) << "Line 2: the document claims 3 calculations";
    QTest::newRow("too few row lines in one section") << SectionsDocument(kHead2, {{kRow1, kRow2},
                                                                                   {kRow1, kRow2},
                                                                                   {kRow1},
                                                                                   {kRow1, kRow2},
                                                                                   {kRow1, kRow2},
                                                                                   {kRow1, kRow2, kRow1}})
                                                      << "Line 13 has 0 of the 6 fields";
    QTest::newRow("more rows than the count") << Document({"CorvaneFile", "1"}, {kRow1, kRow2})
                                              << "Line 5 should be the empty line that ends section 1";
    // Fields are counted by the space that ends them. "1 + 2 = 3" has four, since no space follows
    // the "3".
    QTest::newRow("row with too few fields")
        << Document({"CorvaneFile", "1"}, {"1 + 2 = 3"}) << "Line 4 has 4 of the 6 fields";
    // The older layout wants five fields. "1 + 2 =" ends three, because nothing follows the "=".
    QTest::newRow("row of the older layout with too few fields")
        << Document({"CorvaneSave", "1"}, {"1 + 2 ="}) << "Line 4 has 3 of the 5 fields";
    // Field 3 is the second operand, at 21 characters, and the message quotes it.
    QTest::newRow("field over 20 characters")
        << Document({"CorvaneFile", "1"}, {"1 + 123456789012345678901 = 3   "})
        << "Line 4: field 3 (\"123456789012345678901\")";
    // Eleven such characters fail where twenty two-byte ones pass, so the 20 limit does not count
    // code points.
    QTest::newRow("field of 11 characters beyond the BMP")
        << Document({"CorvaneFile", "1"}, {QByteArray("\xF0\x9F\x8E\xAC").repeated(11) + " + 2 = 3   "})
        << "Line 4: field 1";
    QTest::newRow("fault in the last section named")
        << SectionsDocument({"CorvaneFile", "1"}, {{"1 + 2 = 3   "},
                                                   {"1 + 2 = 3   "},
                                                   {"1 + 2 = 3   "},
                                                   {"1 + 2 = 3   "},
                                                   {"1 + 2 = 3   "},
                                                   {"1+2=3"}})
        << "Line 19 has 0 of the 6 fields";
}

void TestDocument::readMalformed()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);

    const DocumentReadResult result = ReadDocument(bytes);
    QVERIFY(!result.document);
    // Only the start of the message is compared, so the text after it may change freely.
    QVERIFY2(result.error.startsWith(error), qPrintable(result.error));
}

// The fuzz target's seeds are sound documents.
void TestDocument::readSeeds()
{
    // The folder comes from the CORVANE_DOCUMENT_CASES string. The emptiness check makes a missing
    // or empty folder fail instead of passing with nothing read.
    const QDir dir(QStringLiteral(CORVANE_DOCUMENT_CASES "/seeds"));
    const QStringList names = dir.entryList(QDir::Files);
    QVERIFY(!names.isEmpty());
    for (const QString &name : names) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const DocumentReadResult result = ReadDocument(file.readAll());
        QVERIFY2(result.document, qPrintable(name + QStringLiteral(": ") + result.error));
    }
}

void TestDocument::write_data()
{
    // The same rows go into all six logs.
    QTest::addColumn<QStringList>("rows"); // in every log
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QByteArray>("expected");

    // The description "Scene 4  " ends in two spaces. The timecode sections write it whole, then
    // the closing space, giving three. The Frames section drops its trailing spaces before the
    // closing one.
    QTest::newRow("example row, Frames section trimmed")
        << QStringList{"00:00:10:00|+|00:00:05:00|=|00:00:15:00||Scene 4  "} << qint64(1)
        << CrLf({"CorvaneFile",
                 "1",
                 "NonDropFrame Timecode",
                 "00:00:10:00 + 00:00:05:00 = 00:00:15:00  Scene 4   ",
                 "",
                 "DropFrame Timecode",
                 "00:00:10:00 + 00:00:05:00 = 00:00:15:00  Scene 4   ",
                 "",
                 "PAL Timecode",
                 "00:00:10:00 + 00:00:05:00 = 00:00:15:00  Scene 4   ",
                 "",
                 "Film Timecode",
                 "00:00:10:00 + 00:00:05:00 = 00:00:15:00  Scene 4   ",
                 "",
                 "User (30fps) Timecode",
                 "00:00:10:00 + 00:00:05:00 = 00:00:15:00  Scene 4   ",
                 "",
                 "Frames (29.97fps)",
                 "00:00:10:00 + 00:00:05:00 = 00:00:15:00  Scene 4 ",
                 ""});
    // With a count of 0, each section is only its header and empty line.
    QTest::newRow("empty document") << QStringList() << qint64(0)
                                    << CrLf({"CorvaneFile", "0", "NonDropFrame Timecode", "",
                                             "DropFrame Timecode", "", "PAL Timecode", "", "Film Timecode",
                                             "", "User (30fps) Timecode", "", "Frames (29.97fps)", ""});
    // The count 2 exceeds the one row the logs hold, so the second row is written as seven spaces,
    // every field empty. The writer keeps the auxiliary text "aux" that the reader empties.
    QTest::newRow("rows the logs lack written empty")
        << QStringList{"1|+|2|=|3|aux|d"} << qint64(2)
        << CrLf({"CorvaneFile", "2", "NonDropFrame Timecode", "1 + 2 = 3 aux d ",
                 "       ",     "",  "DropFrame Timecode",    "1 + 2 = 3 aux d ",
                 "       ",     "",  "PAL Timecode",          "1 + 2 = 3 aux d ",
                 "       ",     "",  "Film Timecode",         "1 + 2 = 3 aux d ",
                 "       ",     "",  "User (30fps) Timecode", "1 + 2 = 3 aux d ",
                 "       ",     "",  "Frames (29.97fps)",     "1 + 2 = 3 aux d ",
                 "       ",     ""});
    // The Frames section trims only the end of a description, so the single inner spaces survive.
    QTest::newRow("Frames description keeps inner spaces")
        << QStringList{"300|+|150|=|450||Scene 4 take 2"} << qint64(1)
        << CrLf({"CorvaneFile",
                 "1",
                 "NonDropFrame Timecode",
                 "300 + 150 = 450  Scene 4 take 2 ",
                 "",
                 "DropFrame Timecode",
                 "300 + 150 = 450  Scene 4 take 2 ",
                 "",
                 "PAL Timecode",
                 "300 + 150 = 450  Scene 4 take 2 ",
                 "",
                 "Film Timecode",
                 "300 + 150 = 450  Scene 4 take 2 ",
                 "",
                 "User (30fps) Timecode",
                 "300 + 150 = 450  Scene 4 take 2 ",
                 "",
                 "Frames (29.97fps)",
                 "300 + 150 = 450  Scene 4 take 2 ",
                 ""});
}

void TestDocument::write()
{
    QFETCH(QStringList, rows);
    QFETCH(qint64, count);
    QFETCH(QByteArray, expected);

    // The C locale fixes the decimal point in "29.97". Under German it would be a comma, as
    // framesHeaderUsesDecimalSeparator shows.
    LocaleGuard locale(QLocale::c());
    std::array<LogRows, kModeCount> logs;
    logs.fill(Rows(rows));
    // LogsOf takes the count apart from the rows, which lets a count exceed what the logs hold.
    DocumentLogs source = LogsOf(logs, count);
    // These two rates are what the "User (30fps)" and "Frames (29.97fps)" headers in the expected
    // bytes show.
    source.userFps = 30;
    source.framesFps = 29.97;
    QCOMPARE(WriteDocument(source), expected);
}

void TestDocument::framesFpsText_data()
{
    QTest::addColumn<double>("fps");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 30.0 << "30";
    QTest::newRow("NTSC") << 29.97 << "29.97";
    QTest::newRow("film NTSC") << 23.976 << "23.976";
    // 0.1 + 0.2 is not exactly 0.3 as a double. The text is the shortest decimal that converts
    // back to the same double.
    QTest::newRow("shortest form that reads back") << 0.1 + 0.2 << "0.30000000000000004";
    // The US English locale would group 12345 as "12,345", and the text must have no group
    // separator.
    QTest::newRow("no group separator") << 12345.5 << "12345.5";
}

void TestDocument::framesFpsText()
{
    QFETCH(double, fps);
    QFETCH(QString, text);
    // The locale is set so that the decimal point and grouping are known.
    LocaleGuard locale(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(FramesFpsText(fps), text);
}

// The outputs show the second argument only in the User header and the third only in the Frames
// header or subheading. Only the fractional rate shows the German decimal comma.
void TestDocument::framesHeaderUsesDecimalSeparator()
{
    LocaleGuard locale(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(SectionHeader(5, 15, 29.97), QStringLiteral("Frames (29,97fps)"));
    QCOMPARE(SectionHeader(4, 30, 29.97), QStringLiteral("User (30fps) Timecode"));
    QCOMPARE(ExportSubheading(5, 15, 12345.5), QStringLiteral("Frames - 12345,5fps"));
}

void TestDocument::roundTrip_data()
{
    QTest::addColumn<QString>("description");
    // Only the Frames log trims trailing spaces, so "end  " reads back "end" there but whole in
    // the other logs. A description of only spaces comes back empty.
    QTest::addColumn<QString>("framesDescription"); // as the Frames log reads it back

    QTest::newRow("none") << ""
                          << "";
    QTest::newRow("plain") << "Scene 4"
                           << "Scene 4";
    QTest::newRow("inner spaces") << "take 2  with   gaps"
                                  << "take 2  with   gaps";
    QTest::newRow("trailing spaces") << "end  "
                                     << "end";
    QTest::newRow("leading spaces") << "  start"
                                    << "  start";
    QTest::newRow("only spaces") << "   "
                                 << "";
    // 99 letters and a space fill the 100-character limit. The Frames log drops the space.
    QTest::newRow("100 characters") << QString(99, QLatin1Char('x')) + QLatin1Char(' ')
                                    << QString(99, QLatin1Char('x'));
    QTest::newRow("tab and unicode") << QStringLiteral("caf\u00E9\t\u20AC 5")
                                     << QStringLiteral("caf\u00E9\t\u20AC 5");
    QTest::newRow("beyond the BMP") << QString::fromUtf8("\xF0\x9F\x8E\xAC clap")
                                    << QString::fromUtf8("\xF0\x9F\x8E\xAC clap");
}

void TestDocument::roundTrip()
{
    QFETCH(QString, description);
    QFETCH(QString, framesDescription);

    // Every mode's rows differ, fields go to the 20-character limit, and the auxiliary cell holds text.
    std::array<LogRows, kModeCount> logs;
    // The first row puts the mode number in the first field, so the logs differ. The second row
    // has a 20-character field and a result that is not a timecode. The third leaves all but the
    // auxiliary cell empty.
    for (int mode = 0; mode < kModeCount; ++mode) {
        logs[static_cast<std::size_t>(mode)] = Rows({
            QStringLiteral("00:00:10:0%1|+|00:00:05:00|=|00:00:15:00|aux|").arg(mode) + description,
            QStringLiteral("50|%|12345678901234567890|=|-0:0-1:0-2:0-3||row 2 %1").arg(mode),
            QStringLiteral("|||||x|"),
        });
    }
    const DocumentReadResult result = ReadDocument(WriteDocument(LogsOf(logs, 3)));
    QVERIFY2(result.document, qPrintable(result.error));
    QCOMPARE(result.document->calcCount, 3);

    std::array<LogRows, kModeCount> expected = logs;
    // The reader empties the auxiliary cell, index 5, in every row, so the expected rows drop it
    // too.
    for (LogRows &rows : expected) {
        for (LogRow &row : rows)
            row[5].clear();
    }
    // Only the Frames log, index 5, trims its first row's description, index 6.
    expected[5][0][6] = framesDescription.toStdString();
    CalcDocument want;
    want.logs = Stores(expected);
    want.calcCount = 3;
    QCOMPARE(Flatten(*result.document), Flatten(want));

    // Once read, a document saves to the same bytes again and again.
    const QByteArray once = WriteDocument(LogsOf(result.document->logs, 3));
    const DocumentReadResult again = ReadDocument(once);
    QVERIFY(again.document);
    QCOMPARE(WriteDocument(LogsOf(again.document->logs, 3)), once);
}

void TestDocument::keepsAboutTheFilesSize_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<double>("mostPerFileByte"); // bytes of memory the logs may keep per byte of file

    // 20,000 calculations with descriptions, as an editor saves them.
    {
        std::array<LogRows, kModeCount> logs;
        for (int mode = 0; mode < kModeCount; ++mode) {
            // Mode 5, the Frames log, gets frame numbers; the other logs get timecodes. The
            // descriptions vary, such as "Scene 1/0" up to "Scene 1000/19".
            for (int n = 0; n < 20'000; ++n) {
                const std::string description =
                    "Scene " + std::to_string(n / 20 + 1) + "/" + std::to_string(n % 20);
                logs[static_cast<std::size_t>(mode)].push_back(
                    mode == 5
                        ? LogRow{std::to_string(n * 30), "+", "150", "=", std::to_string(n * 30 + 150), "",
                                 description}
                        : LogRow{"01:02:03:04", "+", "00:00:05:00", "=", "01:02:08:04", "", description});
            }
        }
        // The logs may keep at most 1.5 bytes of memory per byte of this file.
        QTest::newRow("normal document") << WriteDocument(LogsOf(logs, 20'000)) << 1.5;
    }
    // A crafted document of 100,000 calculations whose rows are six spaces: every cell empty.
    QByteArrayList empty(100'000, "      ");
    // Empty rows are allowed more, 2.5 bytes per file byte.
    QTest::newRow("crafted document of empty rows") << Document({"CorvaneFile", "100000"}, empty) << 2.5;
}

// The logs of a document read take about as much memory as its file, also when every row of it is
// empty: seven strings a row took several times the file's size (46 times for empty rows).
void TestDocument::keepsAboutTheFilesSize()
{
    QFETCH(QByteArray, bytes);
    QFETCH(double, mostPerFileByte);
    // The allocator figures are not available under the sanitizer, so the test skips there.
    if (CORVANE_SANITIZED_ALLOCATOR)
        QSKIP("the sanitizer's allocator keeps the heap figures to itself");
    // The figure is taken around ReadDocument only. result stays alive across the second reading,
    // so its logs are counted in kept.
    const std::size_t before = HeapInUse();
    const DocumentReadResult result = ReadDocument(bytes);
    const std::size_t kept = HeapInUse() - before;
    QVERIFY2(result.document, qPrintable(result.error));
    // A file of 1,000,000 bytes under the 1.5 bound may leave at most 1,500,000 bytes in use.
    QVERIFY2(static_cast<double>(kept) <= mostPerFileByte * static_cast<double>(bytes.size()),
             qPrintable(QStringLiteral("%1 bytes kept for a file of %2").arg(kept).arg(bytes.size())));
}

void TestDocument::savedUnchanged_data()
{
    QTest::addColumn<QByteArrayList>("descriptions"); // one row each, in the file's own bytes

    // All 128 bytes from 0x80 to 0xFF, split into two descriptions of 64.
    QByteArray high;
    for (int byte = 0x80; byte <= 0xFF; ++byte)
        high += static_cast<char>(byte);
    QTest::newRow("Windows-1252, every byte from 0x80 to 0xFF")
        << QByteArrayList{"Caf\xE9 cr\xE8me \x80 5", high.first(64), high.sliced(64), "\x81\x8D\x8F\x90\x9D"};
    // One character outside Windows-1252 in the file makes the writer choose UTF-8 for the whole
    // file, so the file stays byte-identical.
    QTest::newRow("UTF-8 with characters outside Windows-1252")
        << QByteArrayList{"\xC5\x81\xC3\xB3"
                          "d\xC5\xBA take 2",
                          "caf\xC3\xA9 \xE2\x82\xAC 5 \xF0\x9F\x8E\xAC", "\xC2\x80 \xC2\x81"};
    QTest::newRow("plain ASCII") << QByteArrayList{"Scene 4", "take 2  with spaces"};
}

// A document opened and saved unchanged is the same file, byte for byte, in either encoding.
void TestDocument::savedUnchanged()
{
    QFETCH(QByteArrayList, descriptions);
    LocaleGuard locale(QLocale::c());
    // These headers, with 15 and 30 as rates, must match logs.userFps and logs.framesFps set
    // below, or the written bytes would differ from the file.
    const QByteArrayList headers{"NonDropFrame Timecode", "DropFrame Timecode",    "PAL Timecode",
                                 "Film Timecode",         "User (15fps) Timecode", "Frames (30fps)"};
    QByteArrayList lines{"CorvaneFile", QByteArray::number(descriptions.size())};
    for (const QByteArray &header : headers) {
        lines << header;
        for (const QByteArray &description : descriptions)
            lines << "00:00:10:00 + 00:00:05:00 = 00:00:15:00  " + description + ' ';
        lines << QByteArray();
    }
    const QByteArray file = CrLf(lines);

    const DocumentReadResult read = ReadDocument(file);
    QVERIFY2(read.document, qPrintable(read.error));
    DocumentLogs logs = LogsOf(read.document->logs, read.document->calcCount);
    logs.userFps = 15;
    logs.framesFps = 30;
    QCOMPARE(WriteDocument(logs), file);
}

void TestDocument::fileText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes"); // as a file holds it

    QTest::newRow("ASCII") << "Scene 4\r\n" << QByteArray("Scene 4\r\n");
    QTest::newRow("accents in Windows-1252")
        << "Caf\u00E9 cr\u00E8me \u00FF" << QByteArray("Caf\xE9 cr\xE8me \xFF");
    QTest::newRow("0x80 to 0x9F in Windows-1252")
        << "\u20AC\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160\u2039\u0152\u017D"
           "\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u02DC\u2122\u0161\u203A\u0153\u017E\u0178"
        << QByteArray("\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E"
                      "\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9E\x9F");
    // The undefined bytes map to the code points with the same numbers, and back.
    QTest::newRow("the five undefined bytes")
        << "\u0081\u008D\u008F\u0090\u009D" << QByteArray("\x81\x8D\x8F\x90\x9D");
    // One character outside Windows-1252 turns the whole text to UTF-8, so the "é" that would fit
    // in one byte also takes two.
    QTest::newRow("a character outside Windows-1252 makes all UTF-8")
        << "caf\u00E9 \u0141\u00F3d\u017A"
        << QByteArray("caf\xC3\xA9 \xC5\x81\xC3\xB3"
                      "d\xC5\xBA");
    // Windows-1252 gives byte 0x80 to U+20AC, as the row above shows, so U+0080 has no byte there
    // and needs UTF-8.
    QTest::newRow("U+0080, which Windows-1252 lacks") << "\u0080" << QByteArray("\xC2\x80");
    QTest::newRow("beyond the BMP") << "\U0001F3AC clap" << QByteArray("\xF0\x9F\x8E\xAC clap");
    // In Windows-1252 these would be the bytes C3 A9, which read back as UTF-8 for "\u00E9".
    // The reader drops a byte-order mark; the writer gives the character a mark of its own.
    QTest::newRow("starting with U+FEFF") << QString(QChar(0xFEFF)) + QStringLiteral("@\u0141")
                                          << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF@\xC5\x81");
    // Every character here fits Windows-1252, yet the text is written as UTF-8. Fitting alone does
    // not pick Windows-1252.
    QTest::newRow("Windows-1252 bytes that read as UTF-8")
        << "\u00C3\u00A9" << QByteArray("\xC3\x83\xC2\xA9");
}

// Written in Windows-1252 when every character fits, else in UTF-8; read back to the same text.
void TestDocument::fileText()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(FileTextFromUtf8(text.toUtf8()), bytes);
    QCOMPARE(Utf8FromFileText(bytes), text.toUtf8());
}

// Each of the 256 bytes of Windows-1252 reads as one character and is written back as the same byte.
void TestDocument::everyWindows1252Byte()
{
    QByteArray bytes;
    for (int byte = 0; byte <= 0xFF; ++byte)
        bytes += static_cast<char>(byte);
    // These bytes are not valid UTF-8, so all of them read as Windows-1252. A size of 256 shows
    // each byte gave one character, the zero byte included.
    const QString text = QString::fromUtf8(Utf8FromFileText(bytes));
    QCOMPARE(text.size(), 256);
    for (int byte = 0; byte <= 0xFF; ++byte) {
        // Outside 0x80 to 0x9F, each byte is the code point with the same number. Within that
        // range, three mapped bytes are spot-checked.
        if (byte < 0x80 || byte >= 0xA0)
            QCOMPARE(text.at(byte).unicode(), char16_t(byte));
    }
    QCOMPARE(text.at(0x80), QChar(0x20AC));
    QCOMPARE(text.at(0x8A), QChar(0x0160));
    QCOMPARE(text.at(0x9F), QChar(0x0178));
    // Writing the 256 characters back gives the 256 bytes, the five undefined ones included.
    QCOMPARE(FileTextFromUtf8(text.toUtf8()), bytes);
}

void TestDocument::cellTextFits_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fits");

    // Column 6 is the description, limited to 100 characters and allowed spaces. Every other
    // column is limited to 20 and refuses spaces. Line breaks and the zero character are refused
    // in every column tested.
    QTest::newRow("timecode") << 0 << "00:00:10:00" << true;
    QTest::newRow("empty") << 2 << "" << true;
    QTest::newRow("20 characters") << 4 << QString(20, QLatin1Char('9')) << true;
    QTest::newRow("21 characters") << 4 << QString(21, QLatin1Char('9')) << false;
    QTest::newRow("space in a value") << 0 << "00 00" << false;
    QTest::newRow("space in the auxiliary cell") << 5 << "a b" << false;
    QTest::newRow("space in a description") << 6 << "Scene 4 take 2" << true;
    QTest::newRow("100-character description") << 6 << QString(100, QLatin1Char('d')) << true;
    QTest::newRow("101-character description") << 6 << QString(101, QLatin1Char('d')) << false;
    QTest::newRow("21-character description") << 6 << QString(21, QLatin1Char('d')) << true;
    QTest::newRow("line feed") << 6 << "a\nb" << false;
    QTest::newRow("carriage return") << 1 << "a\rb" << false;
    QTest::newRow("zero character") << 6 << QString(QChar::Null) << false;
}

void TestDocument::cellTextFits()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(bool, fits);
    QCOMPARE(CellTextFits(column, text), fits);
    // Each row also checks the limit for its column: 100 for the description, 20 otherwise.
    QCOMPARE(CellMaxLength(column), column == 6 ? 100 : 20);
}

void TestDocument::cellValidatorRefusesTyping()
{
    QLineEdit value;
    value.setValidator(new CellTextValidator(0, &value));
    // The validator refuses each typed space. "0000:10" takes seven of the 20 characters, so only
    // 13 of the twenty ones get in.
    QTest::keyClicks(&value, QStringLiteral("00 00:10 ") + QString(20, QLatin1Char('1')));
    QCOMPARE(value.text(), QStringLiteral("0000:10") + QString(13, QLatin1Char('1')));

    QLineEdit description;
    description.setValidator(new CellTextValidator(6, &description));
    // The description takes spaces, and "Scene 4 " uses 8 of the 100 characters, so 92 of the
    // letters fit.
    QTest::keyClicks(&description, QStringLiteral("Scene 4 ") + QString(100, QLatin1Char('x')));
    QCOMPARE(description.text(), QStringLiteral("Scene 4 ") + QString(92, QLatin1Char('x')));
}

void TestDocument::exportText_data()
{
    // radio picks the log's rules. Row 5 gives the Frames trimming, though the rows here are
    // timecodes.
    QTest::addColumn<int>("radio");
    QTest::addColumn<bool>("descriptions");
    QTest::addColumn<bool>("headings");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("subheading");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QByteArray>("expected");

    const QString sub = QStringLiteral("30 fps Non-Drop Frame");
    // A line is the fields joined by spaces, each followed by one space. The description "Scene 4
    // " keeps its space and gains the closing one, hence "Scene 4  ".
    QTest::newRow("headings and descriptions") << 0 << true << true << "Timecode Data" << sub << qint64(2)
                                               << CrLf({"Timecode Data", "30 fps Non-Drop Frame",
                                                        "00:00:10:00 + 00:00:05:00 = 00:00:15:00  Scene 4  ",
                                                        "00:01:00:00 - 00:00:00:10 = 00:00:59:20 aux  "});
    // Without descriptions the auxiliary text "aux" goes as well, and each line ends after the
    // result and one space.
    QTest::newRow("without descriptions")
        << 0 << false << true << "Timecode Data" << sub << qint64(2)
        << CrLf({"Timecode Data", "30 fps Non-Drop Frame", "00:00:10:00 + 00:00:05:00 = 00:00:15:00 ",
                 "00:01:00:00 - 00:00:00:10 = 00:00:59:20 "});
    QTest::newRow("headings unchecked") << 0 << true << false << "Timecode Data" << sub << qint64(1)
                                        << CrLf({"00:00:10:00 + 00:00:05:00 = 00:00:15:00  Scene 4  "});
    // Empty heading texts give no lines, even with headings checked.
    QTest::newRow("headings checked but empty")
        << 0 << false << true << ""
        << "" << qint64(1) << CrLf({"00:00:10:00 + 00:00:05:00 = 00:00:15:00 "});
    QTest::newRow("only the subheading")
        << 0 << false << true << "" << sub << qint64(1)
        << CrLf({"30 fps Non-Drop Frame", "00:00:10:00 + 00:00:05:00 = 00:00:15:00 "});
    // In the Frames log the description loses its trailing space before the closing one is added.
    // The auxiliary cell keeps its text.
    QTest::newRow("Frames log trimmed") << 5 << true << false << ""
                                        << "" << qint64(2)
                                        << CrLf({"00:00:10:00 + 00:00:05:00 = 00:00:15:00  Scene 4 ",
                                                 "00:01:00:00 - 00:00:00:10 = 00:00:59:20 aux  "});
    QTest::newRow("no calculations, headings") << 0 << true << true << "Timecode Data" << sub << qint64(0)
                                               << CrLf({"Timecode Data", "30 fps Non-Drop Frame"});
    // Nothing to write gives an empty file, without even a line end.
    QTest::newRow("no calculations, no headings")
        << 0 << true << false << "Timecode Data" << sub << qint64(0) << QByteArray();
    // The heading text goes through the same encoding choice as the file text: "é" and "€" become
    // single Windows-1252 bytes.
    QTest::newRow("heading in Windows-1252")
        << 0 << false << true << "Caf\u00E9 \u20AC"
        << "" << qint64(1) << CrLf({"Caf\xE9 \x80", "00:00:10:00 + 00:00:05:00 = 00:00:15:00 "});
    QTest::newRow("heading outside Windows-1252 in UTF-8")
        << 0 << false << true << "\u0141\u00F3d\u017A"
        << "" << qint64(1)
        << CrLf({"\xC5\x81\xC3\xB3"
                 "d\xC5\xBA",
                 "00:00:10:00 + 00:00:05:00 = 00:00:15:00 "});
    // The count 3 exceeds the log's two rows. The third line is five spaces: five empty fields,
    // each closed by its space.
    QTest::newRow("row the log lacks") << 0 << false << false << ""
                                       << "" << qint64(3)
                                       << CrLf({"00:00:10:00 + 00:00:05:00 = 00:00:15:00 ",
                                                "00:01:00:00 - 00:00:00:10 = 00:00:59:20 ", "     "});
}

void TestDocument::exportText()
{
    QFETCH(int, radio);
    QFETCH(bool, descriptions);
    QFETCH(bool, headings);
    QFETCH(QString, heading);
    QFETCH(QString, subheading);
    QFETCH(qint64, count);
    QFETCH(QByteArray, expected);

    const LogRows rows = Rows({"00:00:10:00|+|00:00:05:00|=|00:00:15:00||Scene 4 ",
                               "00:01:00:00|-|00:00:00:10|=|00:00:59:20|aux|"});
    // The last member, the total, is false here; exportTotal covers it.
    const ExportSettings options{radio, descriptions, headings, heading, subheading, false};
    QCOMPARE(ExportText(RowsOf(rows), count, options), expected);
}

void TestDocument::calculatedRowsReadBack_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<bool>("frameMode");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QString>("frameIn");
    QTest::addColumn<QString>("frameOut");
    // A count of -1 leaves the request's secondCount unset.
    QTest::addColumn<qint64>("count"); // "x" and "/" by a plain number; -1: none
    // The names are indexed by op below, so the six here must cover kOperatorCount.
    const char *operators[] = {"+", "-", "x", "/", "%", "~"};
    for (int op = 0; op < kOperatorCount; ++op) {
        QTest::addRow("%s, timecodes", operators[op]) << op << false << "50"
                                                      << ""
                                                      << "" << qint64(-1);
        QTest::addRow("%s, frame numbers", operators[op]) << op << true << "50"
                                                          << "90"
                                                          << "45" << qint64(-1);
    }
    // Operator 2 is "x", multiplied by the plain number 3 instead of the second timecode.
    QTest::newRow("x by a number") << 2 << false << "0"
                                   << ""
                                   << "" << qint64(3);
    // Operator 3 is "/", divided by the plain number 4.
    QTest::newRow("/ by a number") << 3 << false << "0"
                                   << ""
                                   << "" << qint64(4);
    // Pasted numbers with blanks around them: a cell keeps no blank, or the row would not read back.
    QTest::newRow("% with blanks around the percentage") << 4 << false << " 50 "
                                                         << ""
                                                         << "" << qint64(-1);
    QTest::newRow("% with blanks, frame numbers") << 4 << true << "\t50 "
                                                  << " 90"
                                                  << "45 " << qint64(-1);
    QTest::newRow("+ with blanks around frame numbers") << 0 << true << "0"
                                                        << "90 "
                                                        << "  45" << qint64(-1);
    QTest::newRow("blank frame numbers") << 1 << true << "0"
                                         << " "
                                         << "" << qint64(-1);
}

void TestDocument::calculatedRowsReadBack()
{
    QFETCH(int, op);
    QFETCH(bool, frameMode);
    QFETCH(QString, percent);
    QFETCH(QString, frameIn);
    QFETCH(QString, frameOut);
    QFETCH(qint64, count);
    CalcState state;
    CalcRequest request;
    request.first = "00:00:10:00";
    request.second = "00:00:05:00";
    request.op = static_cast<Operator>(op);
    request.percent = percent.toStdString();
    request.frameMode = frameMode;
    request.frameIn = frameIn.toStdString();
    request.frameOut = frameOut.toStdString();
    // secondCount is set only for the rows that give a count, so the others use the request's
    // default.
    if (count >= 0)
        request.secondCount = count;
    // The engine gives one row per mode, written and read as a one-calculation document.
    const CalcOutcome outcome = computeCalculation(state, request);
    QCOMPARE(int(outcome.status), int(CalcStatus::Accepted));
    std::array<LogRows, kModeCount> logs;
    for (int mode = 0; mode < kModeCount; ++mode)
        logs[static_cast<std::size_t>(mode)].push_back(outcome.rows[static_cast<std::size_t>(mode)]);

    const DocumentReadResult read = ReadDocument(WriteDocument(LogsOf(logs, 1)));
    QVERIFY2(read.document, qPrintable(read.error));
    QCOMPARE(read.document->calcCount, qint64(1));
    for (int mode = 0; mode < kModeCount; ++mode) {
        const LogRows back = read.document->logs[static_cast<std::size_t>(mode)].rows();
        QCOMPARE(back.size(), std::size_t(1));
        // Every cell must read back exactly, and the message names the mode and cell that differ.
        for (int cell = 0; cell < kLogColumns; ++cell) {
            const auto c = static_cast<std::size_t>(cell);
            QVERIFY2(back[0][c] == logs[static_cast<std::size_t>(mode)][0][c],
                     qPrintable(QStringLiteral("mode %1 cell %2: '%3' read back as '%4'")
                                    .arg(mode)
                                    .arg(cell)
                                    .arg(QString::fromStdString(logs[static_cast<std::size_t>(mode)][0][c]),
                                         QString::fromStdString(back[0][c]))));
        }
    }
}

void TestDocument::exportTotal_data()
{
    QTest::addColumn<int>("radio");
    QTest::addColumn<bool>("descriptions");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QByteArray>("expected");

    // Totals are summed from the result cells alone. PAL runs at 25 frames per second, so
    // 00:00:15:00 plus 00:00:59:15 gives 00:01:14:15.
    QTest::newRow("PAL") << 2 << false
                         << QStringList{"00:00:10:00|+|00:00:05:00|=|00:00:15:00||Scene 4",
                                        "00:01:00:00|-|00:00:00:10|=|00:00:59:15||"}
                         << CrLf({"00:00:10:00 + 00:00:05:00 = 00:00:15:00 ",
                                  "00:01:00:00 - 00:00:00:10 = 00:00:59:15 ", "Total   = 00:01:14:15 "});
    // Drop-frame skips frames 00 and 01 at the start of this minute. So 00;00;59;29 plus the
    // 00;00;00;01 from the second row gives 00;01;00;02. With descriptions on, each line has the
    // empty auxiliary cell and description, each closed by a space.
    QTest::newRow("drop frame by its labels, with descriptions")
        << 1 << true
        << QStringList{"00;00;59;00|+|00;00;00;29|=|00;00;59;29||",
                       "00;00;00;00|+|00;00;00;01|=|00;00;00;01||"}
        << CrLf({"00;00;59;00 + 00;00;00;29 = 00;00;59;29   ", "00;00;00;00 + 00;00;00;01 = 00;00;00;01   ",
                 "Total   = 00;01;00;02   "});
    // Radio 4 is the User log. 20 plus 3 frames stays below a second at the rate 24 passed to
    // ExportText.
    QTest::newRow("user rate") << 4 << false << QStringList{"00:00:00:20|+|00:00:00:03|=|00:00:00:23||"}
                               << CrLf(
                                      {"00:00:00:20 + 00:00:00:03 = 00:00:00:23 ", "Total   = 00:00:00:23 "});
    // The Frames log sums plain frame numbers: 325 plus 36 is 361. "Reel 1" is trimmed to a single
    // closing space.
    QTest::newRow("Frames, trimmed") << 5 << true << QStringList{"250|+|75|=|325||Reel 1", "12|x|3|=|36||"}
                                     << CrLf({"250 + 75 = 325  Reel 1 ", "12 x 3 = 36   ",
                                              "Total   = 361   "});
    // A result that does not parse leaves the total as "?".
    QTest::newRow("a result that is not a timecode")
        << 0 << false << QStringList{"00:00:10:00|+|00:00:05:00|=|Scene 4||"}
        << CrLf({"00:00:10:00 + 00:00:05:00 = Scene 4 ", "Total   = ? "});
    // With no rows the total is still written, as zero.
    QTest::newRow("no calculations") << 0 << false << QStringList{} << CrLf({"Total   = 00:00:00:00 "});
}

// "Export Total" adds a last line with the sum of the results, in the log's own arithmetic.
void TestDocument::exportTotal()
{
    QFETCH(int, radio);
    QFETCH(bool, descriptions);
    QFETCH(QStringList, rows);
    QFETCH(QByteArray, expected);
    const LogRows logRows = Rows(rows);
    const ExportSettings options{radio, descriptions, false, QString(), QString(), true};
    // The same fourth argument, 24, goes to both exports, so they differ only in the total.
    QCOMPARE(ExportText(RowsOf(logRows), static_cast<std::int64_t>(logRows.size()), options, 24), expected);
    // Without the option, the same file lacks only the last line.
    ExportSettings without = options;
    without.total = false;
    const QByteArray plain =
        ExportText(RowsOf(logRows), static_cast<std::int64_t>(logRows.size()), without, 24);
    // Everything before the last "Total" is the export without its final line. For the empty log
    // that is empty, so the plain export must be empty.
    QCOMPARE(plain, expected.left(expected.lastIndexOf("Total")));
}

QTEST_MAIN(TestDocument)
#include "tst_document.moc"
