// What the program keeps for the desktop beside its settings: the recent documents list ("Recent"),
// the main window's height ("Postion/MainHeight"), and the log text colours on a dark desktop.
#include <QDir>
#include <QPalette>
#include <QTest>
#include <optional>

#include "settings/mainheight.h"
#include "settings/readablecolour.h"
#include "settings/recentdocuments.h"
#include "settings/settings.h"
#include "tests/settings/storefixture.h"

namespace {

// Each call opens the settings store anew and reads the recent list from it.
QStringList readRecent()
{
    return ReadRecentDocuments(*OpenSettingsStore());
}

QString longPath(qsizetype length)
{
    // Builds a path of exactly length characters: the slash, length − 5 letters and ".cvf". For
    // example, longPath(10) is "/ddddd.cvf". The length must be at least 5.
    return QStringLiteral("/") + QString(length - 5, QLatin1Char('d')) + QStringLiteral(".cvf");
}

QPalette lightPalette()
{
    // In the order window text, window, light, dark, mid, text, base: black text on white fields
    // and a light grey window, the desktop on which stored colours are shown as stored.
    QPalette palette(Qt::black, QColor(0xef, 0xef, 0xef), Qt::white, Qt::darkGray, Qt::gray, Qt::black,
                     Qt::white);
    return palette;
}

QPalette darkPalette()
{
    // As a dark desktop theme gives it: light text on dark window and field colours.
    QPalette palette(QColor(0xee, 0xee, 0xee), QColor(0x35, 0x35, 0x35), QColor(0x50, 0x50, 0x50),
                     QColor(0x20, 0x20, 0x20), QColor(0x2a, 0x2a, 0x2a), QColor(0xee, 0xee, 0xee),
                     QColor(0x2a, 0x2a, 0x2a));
    palette.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    palette.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    return palette;
}

} // namespace

class TestDesktopSettings : public QObject {
    Q_OBJECT

private slots:
    void recentListRules_data();
    void recentListRules();
    void storedRecentList_data();
    void storedRecentList();
    void recentListWritesItsSectionOnly();
    void recentPathsKeepEveryCharacter();
    void storedMainHeight_data();
    void storedMainHeight();
    void shownMainHeight_data();
    void shownMainHeight();
    void contrastRatio_data();
    void contrastRatio();
    void shownLogTextColour_data();
    void shownLogTextColour();
    void shownTextColourNote_data();
    void shownTextColourNote();
};

// The steps are applied in order to an empty list, each through WithRecentDocument or
// WithoutRecentDocument, and the result replaces the list.
void TestDesktopSettings::recentListRules_data()
{
    QTest::addColumn<QStringList>("steps"); // "+path" adds, "-path" removes, in order
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("most recent first")
        << QStringList{"+/a.cvf", "+/b.cvf", "+/c.cvf"} << QStringList{"/c.cvf", "/b.cvf", "/a.cvf"};
    QTest::newRow("a repeat moves to the top, listed once")
        << QStringList{"+/a.cvf", "+/b.cvf", "+/c.cvf", "+/a.cvf"}
        << QStringList{"/a.cvf", "/c.cvf", "/b.cvf"};
    // No such folders exist, so the three spellings are matched by their text with "." and ".."
    // resolved, and they are listed once as /work/a.cvf.
    QTest::newRow("the same file by another name is one entry")
        << QStringList{"+/work/a.cvf", "+/work/x/../a.cvf", "+/work/./a.cvf"} << QStringList{"/work/a.cvf"};
    QStringList ten;
    for (int i = 1; i <= 10; ++i)
        ten << QStringLiteral("+/doc%1.cvf").arg(i);
    // Ten paths are added in turn with the newest first, so doc10 down to doc3 stay and doc1 and
    // doc2, the oldest, drop out.
    QTest::newRow("eight kept, the oldest go")
        << ten << QStringList{"/doc10.cvf", "/doc9.cvf", "/doc8.cvf", "/doc7.cvf",
                              "/doc6.cvf",  "/doc5.cvf", "/doc4.cvf", "/doc3.cvf"};
    QTest::newRow("removed from the middle")
        << QStringList{"+/a.cvf", "+/b.cvf", "+/c.cvf", "-/b.cvf"} << QStringList{"/c.cvf", "/a.cvf"};
    QTest::newRow("removing what is not listed")
        << QStringList{"+/a.cvf", "-/z.cvf"} << QStringList{"/a.cvf"};
    // "+" alone leaves an empty path once the sign is cut off, and the list stays as it was.
    QTest::newRow("an empty name is not listed") << QStringList{"+/a.cvf", "+"} << QStringList{"/a.cvf"};
    // A name without a leading slash is resolved against the process's current directory.
    QTest::newRow("a relative name is made absolute")
        << QStringList{"+scene.cvf"}
        << QStringList{QDir::current().absoluteFilePath(QStringLiteral("scene.cvf"))};
}

void TestDesktopSettings::recentListRules()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);
    QStringList list;
    for (const QString &step : steps) {
        const QString path = step.mid(1);
        // The first character picks the action and is then cut off; any sign other than '+'
        // removes.
        list = step.startsWith(u'+') ? WithRecentDocument(list, path) : WithoutRecentDocument(list, path);
        // The bound is checked after every step, so a list over kRecentDocumentCount fails even if
        // a later step shortens it.
        QVERIFY(list.size() <= kRecentDocumentCount);
    }
    QCOMPARE(list, expected);
}

// Each row's bytes follow a "[Recent]" header in a file written by hand, so the values reach the
// reader through QSettings' own INI parsing.
void TestDesktopSettings::storedRecentList_data()
{
    QTest::addColumn<QByteArray>("store"); // the "Recent" section as a hand-edited file holds it
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("none") << QByteArray() << QStringList{};
    QTest::newRow("in order") << QByteArray("File1=/b.cvf\nFile2=/a.cvf\n")
                              << QStringList{"/b.cvf", "/a.cvf"};
    // Entries are read in key order and renumbered from the top, so File1 and File4 give a list of
    // two.
    QTest::newRow("gaps closed") << QByteArray("File1=/b.cvf\nFile4=/a.cvf\n")
                                 << QStringList{"/b.cvf", "/a.cvf"};
    // Only absolute, non-empty, non-blank text is taken; the quoted value reads as two spaces and
    // is passed over.
    QTest::newRow("relative, empty and blank passed over")
        << QByteArray("File1=notes/a.cvf\nFile2=\nFile3=\"  \"\nFile4=/ok.cvf\n") << QStringList{"/ok.cvf"};
    // The comma makes QSettings read a list, and the @ prefixes make it read a byte array and
    // another variant. Only values read as one string are taken.
    QTest::newRow("a list, a byte array and a number passed over")
        << QByteArray(
               "File1=/a.cvf, /b.cvf\nFile2=@ByteArray(/c.cvf)\nFile3=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n"
               "File4=/ok.cvf\n")
        << QStringList{"/ok.cvf"};
    // The backslash escapes reach the reader as a tab and a newline, and a path holding either is
    // passed over.
    QTest::newRow("control characters passed over")
        << QByteArray("File1=/a\\tb.cvf\nFile2=/c\\nd.cvf\nFile3=/ok.cvf\n") << QStringList{"/ok.cvf"};
    // Length is checked against kLongestRecentPath characters: one over is dropped, and exactly
    // that many is kept.
    QTest::newRow("overlong passed over, the longest taken")
        << (QByteArray("File1=") + longPath(kLongestRecentPath + 1).toUtf8() +
            "\nFile2=" + longPath(kLongestRecentPath).toUtf8() + "\n")
        << QStringList{longPath(kLongestRecentPath)};
    QTest::newRow("a repeat listed once")
        << QByteArray("File1=/a.cvf\nFile2=/b.cvf\nFile3=/x/../a.cvf\n") << QStringList{"/a.cvf", "/b.cvf"};
    // Only the keys File1 to File8 count. File0, File9, File10 and other names are ignored, and
    // the gap between 1 and 8 is closed.
    QTest::newRow("only File1 to File8")
        << QByteArray("File0=/0.cvf\nFile1=/1.cvf\nFile8=/8.cvf\nFile9=/9.cvf\nFile10=/10.cvf\nLast=/l.cvf\n")
        << QStringList{"/1.cvf", "/8.cvf"};
}

void TestDesktopSettings::storedRecentList()
{
    QFETCH(QByteArray, store);
    QFETCH(QStringList, expected);
    TempStore temp;
    // The StartWith section before Recent gives the read something to leave alone, which is
    // checked below.
    temp.write("[StartWith]\nStartCombo=2\n\n[Recent]\n" + store);
    const QStringList read = readRecent();
    QCOMPARE(read, expected);
    // However the file is filled, the list read never passes kRecentDocumentCount.
    QVERIFY(read.size() <= kRecentDocumentCount);
    // Reading changes nothing.
    QCOMPARE(temp.values().value(QStringLiteral("StartWith/StartCombo")), QStringLiteral("2"));
}

// Writing replaces the whole Recent section and must touch no other key.
void TestDesktopSettings::recentListWritesItsSectionOnly()
{
    TempStore temp;
    temp.write(
        "[Postion]\nMainLeft=15\nMainTop=25\n\n[Recent]\nFile1=/old1.cvf\nFile2=/old2.cvf\nFile3=/old3.cvf\n"
        "File9=/stray.cvf\n\n[StartWith]\nDescriptions=1\n");
    // Two paths written over a list of four land as File1 and File2, in the given order.
    WriteRecentDocuments(*OpenSettingsStore(), {QStringLiteral("/new.cvf"), QStringLiteral("/old1.cvf")});
    QMap<QString, QString> values = temp.values();
    QCOMPARE(values.value(QStringLiteral("Recent/File1")), QStringLiteral("/new.cvf"));
    QCOMPARE(values.value(QStringLiteral("Recent/File2")), QStringLiteral("/old1.cvf"));
    // The rest of the old list goes, and only the rest.
    QVERIFY(!values.contains(QStringLiteral("Recent/File3")));
    // A key beyond the eighth, left in the file by hand, is removed along with the rest of the old
    // list.
    QVERIFY(!values.contains(QStringLiteral("Recent/File9")));
    QCOMPARE(values.value(QStringLiteral("Postion/MainLeft")), QStringLiteral("15"));
    QCOMPARE(values.value(QStringLiteral("Postion/MainTop")), QStringLiteral("25"));
    QCOMPARE(values.value(QStringLiteral("StartWith/Descriptions")), QStringLiteral("1"));
    // The section name is also checked in the raw text, under its spelling Postion as stored.
    QVERIFY(temp.text().contains("[Postion]"));

    // Never more than eight stored.
    QStringList ten;
    for (int i = 1; i <= 10; ++i)
        ten << QStringLiteral("/doc%1.cvf").arg(i);
    // Ten paths written: File1 to File8 hold the first eight as given, and reading them back
    // returns them in that same order.
    WriteRecentDocuments(*OpenSettingsStore(), ten);
    values = temp.values();
    QVERIFY(values.contains(QStringLiteral("Recent/File8")));
    QVERIFY(!values.contains(QStringLiteral("Recent/File9")));
    QCOMPARE(readRecent(), ten.mid(0, kRecentDocumentCount));

    // An empty list leaves no section.
    WriteRecentDocuments(*OpenSettingsStore(), {});
    // The header itself must be gone, not just its keys, while the Postion keys stay.
    QVERIFY(!temp.text().contains("[Recent]"));
    QCOMPARE(temp.values().value(QStringLiteral("Postion/MainLeft")), QStringLiteral("15"));
}

// Each path carries something INI text gives a meaning to: a comma, "=", ";", "#", non-Latin
// letters, a bracketed name like a section header, quotes and a backslash. All of them must come
// back exactly.
void TestDesktopSettings::recentPathsKeepEveryCharacter()
{
    TempStore temp;
    const QStringList paths{
        QStringLiteral("/home/ed/Reel 4, take 2.cvf"), QStringLiteral("/home/ed/a=b;c#d.cvf"),
        QStringLiteral("/home/ed/Szene \u00e4\u00df \u2014 \u5199\u771f.cvf"),
        QStringLiteral("/home/ed/[Recent].cvf"), QStringLiteral("/home/ed/\"quoted\" \\ name.cvf")};
    WriteRecentDocuments(*OpenSettingsStore(), paths);
    QCOMPARE(readRecent(), paths);
}

// A value that is not a whole number reads as none. A negative number reads as 0, and any number
// too large, even one beyond int, reads as kTallestMainHeight.
void TestDesktopSettings::storedMainHeight_data()
{
    QTest::addColumn<QByteArray>("store"); // the value's line, empty for none
    QTest::addColumn<std::optional<int>>("expected");

    QTest::newRow("missing") << QByteArray() << std::optional<int>();
    QTest::newRow("a height") << QByteArray("MainHeight=540") << std::optional<int>(540);
    // The quotes keep the spaces inside the value; the reader takes the number between them.
    QTest::newRow("blanks around it") << QByteArray("MainHeight=\" 540 \"") << std::optional<int>(540);
    QTest::newRow("not a number") << QByteArray("MainHeight=tall") << std::optional<int>();
    QTest::newRow("a number and more") << QByteArray("MainHeight=540px") << std::optional<int>();
    QTest::newRow("empty") << QByteArray("MainHeight=") << std::optional<int>();
    QTest::newRow("a list") << QByteArray("MainHeight=540, 600") << std::optional<int>();
    QTest::newRow("negative is none") << QByteArray("MainHeight=-80") << std::optional<int>(0);
    QTest::newRow("taller than any display")
        << QByteArray("MainHeight=2000000") << std::optional<int>(kTallestMainHeight);
    QTest::newRow("beyond any integer")
        << QByteArray("MainHeight=99999999999999999999999") << std::optional<int>(kTallestMainHeight);
}

void TestDesktopSettings::storedMainHeight()
{
    QFETCH(QByteArray, store);
    QFETCH(std::optional<int>, expected);
    TempStore temp;
    // The row's line goes into the Postion section after MainLeft; an empty row leaves the key
    // out.
    temp.write("[Postion]\nMainLeft=7\n" + store + "\n");
    QCOMPARE(ReadMainHeight(*OpenSettingsStore()), expected);

    // Written beside the positions, which stay.
    WriteMainHeight(*OpenSettingsStore(), 612);
    // In every row the write replaced whatever the row stored, readable or not, and kept the line
    // before it.
    QCOMPARE(temp.values().value(QStringLiteral("Postion/MainHeight")), QStringLiteral("612"));
    QCOMPARE(temp.values().value(QStringLiteral("Postion/MainLeft")), QStringLiteral("7"));
    QCOMPARE(ReadMainHeight(*OpenSettingsStore()), std::optional<int>(612));
}

// The rows amount to max(natural, min(stored, highest)), with none taken as natural. So 4000 on a
// 1000 screen gives 1000, and 600 on a 300 screen gives max(385, 300) = 385: what the contents
// need outranks the screen.
void TestDesktopSettings::shownMainHeight_data()
{
    QTest::addColumn<std::optional<int>>("stored");
    QTest::addColumn<int>("natural");
    QTest::addColumn<int>("highest");
    QTest::addColumn<int>("expected");

    QTest::newRow("none: what the contents need") << std::optional<int>() << 385 << 1000 << 385;
    QTest::newRow("taller") << std::optional<int>(600) << 385 << 1000 << 600;
    QTest::newRow("shorter than the contents need") << std::optional<int>(200) << 385 << 1000 << 385;
    QTest::newRow("zero") << std::optional<int>(0) << 385 << 1000 << 385;
    QTest::newRow("taller than the screen") << std::optional<int>(4000) << 385 << 1000 << 1000;
    QTest::newRow("a screen smaller than the contents") << std::optional<int>(600) << 385 << 300 << 385;
}

void TestDesktopSettings::shownMainHeight()
{
    QFETCH(std::optional<int>, stored);
    QFETCH(int, natural);
    QFETCH(int, highest);
    QFETCH(int, expected);
    QCOMPARE(ShownMainHeight(stored, natural, highest), expected);
}

// The expected values match (L1 + 0.05) / (L2 + 0.05) taken over the relative luminance of the
// lighter and the darker colour. White (1) against black (0) gives 1.05 / 0.05 = 21, and equal
// colours give 1.
void TestDesktopSettings::contrastRatio_data()
{
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("second");
    QTest::addColumn<double>("expected");

    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black: either order") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("the same colour") << QColor(0x80, 0x20, 0x40) << QColor(0x80, 0x20, 0x40) << 1.0;
    QTest::newRow("navy on white") << QColor(0, 0, 128) << QColor(Qt::white) << 16.01;
    // Navy, which reads at 16.01 on white, stands at 1.115 against the dark desktop's field
    // colour.
    QTest::newRow("navy on a dark window") << QColor(0, 0, 128) << QColor(0x2a, 0x2a, 0x2a) << 1.115;
    QTest::newRow("grey on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
}

void TestDesktopSettings::contrastRatio()
{
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    QFETCH(double, expected);
    // Compared within 0.01, so the rounded values above pass; on failure the message shows the
    // ratio actually computed.
    QVERIFY2(qAbs(ContrastRatio(first, second) - expected) < 0.01,
             qPrintable(QString::number(ContrastRatio(first, second))));
}

// The stored numbers hold red in the low byte and blue in the third: 0x800000 shows as (0, 0,
// 128), and 0x0000FF as (255, 0, 0). An invalid expected colour stands for the palette's text
// colour.
void TestDesktopSettings::shownLogTextColour_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<qlonglong>("stored");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QColor>("expected"); // invalid: the palette's text colour

    const qlonglong navy = 0x800000;
    QTest::newRow("light desktop, defaults: navy") << false << navy << "Window" << QColor(0, 0, 128);
    // On a dark desktop only stored navy on the Window grid is replaced. A chosen background or
    // any other stored colour, even a dark one, is shown as stored.
    QTest::newRow("dark desktop, defaults: the desktop's text") << true << navy << "Window" << QColor();
    QTest::newRow("dark desktop, a background chosen: navy") << true << navy << "White" << QColor(0, 0, 128);
    QTest::newRow("dark desktop, a text colour chosen: as chosen")
        << true << qlonglong(0x0000FF) << "Window" << QColor(255, 0, 0);
    QTest::newRow("dark desktop, a dark text colour chosen: as chosen")
        << true << qlonglong(0x000080) << "Window" << QColor(128, 0, 0);
    // 0x80000008, which the row names as the window text system colour, shows as the text colour
    // of the palette set just before.
    QTest::newRow("light desktop, the window text system colour")
        << false << qlonglong(0x80000008) << "Window" << QColor();
}

void TestDesktopSettings::shownLogTextColour()
{
    QFETCH(bool, dark);
    QFETCH(qlonglong, stored);
    QFETCH(QString, grid);
    QFETCH(QColor, expected);
    const QPalette palette = dark ? darkPalette() : lightPalette();
    // System colours read the application's palette.
    QGuiApplication::setPalette(palette);
    const QColor shown = ShownLogTextColour(stored, grid, palette);
    QCOMPARE(shown, expected.isValid() ? expected : palette.color(QPalette::Text));
    // When the program chose the colour, the result must reach kReadableContrast against the
    // palette's field colour.
    if (grid == QLatin1String("Window") && !expected.isValid())
        QVERIFY(ContrastRatio(shown, palette.color(QPalette::Base)) >= kReadableContrast);
    // The default palette is put back so the next row and test start from it.
    QGuiApplication::setPalette(QPalette());
}

// A note appears only when the shown colour differs from the stored one, and it says whether the
// text is light or dark and for which desktop. A system colour shown as the palette reads it gets
// none.
void TestDesktopSettings::shownTextColourNote_data()
{
    QTest::addColumn<qlonglong>("stored");
    QTest::addColumn<QColor>("shown");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QString>("note");
    const qlonglong navy = 0x800000;
    QTest::newRow("shown as stored") << navy << QColor(0, 0, 128) << QColor(Qt::white) << QString();
    QTest::newRow("navy shown light on a dark desktop")
        << navy << QColor(0xee, 0xee, 0xee) << QColor(0x2a, 0x2a, 0x2a)
        << QStringLiteral("shown as light text: dark desktop");
    QTest::newRow("white shown dark on a light desktop")
        << qlonglong(0xFFFFFF) << QColor(0x10, 0x10, 0x10) << QColor(0xf0, 0xf0, 0xf0)
        << QStringLiteral("shown as dark text: light desktop");
    QTest::newRow("a system colour shown as it reads")
        << qlonglong(0x80000008) << lightPalette().color(QPalette::Text) << QColor(Qt::white) << QString();
}

void TestDesktopSettings::shownTextColourNote()
{
    QFETCH(qlonglong, stored);
    QFETCH(QColor, shown);
    QFETCH(QColor, background);
    // The light palette makes the system colour of the last row read as lightPalette's text, the
    // colour that row passes as shown.
    QGuiApplication::setPalette(lightPalette());
    QTEST(ShownTextColourNote(stored, shown, background), "note");
    QGuiApplication::setPalette(QPalette());
}

QTEST_MAIN(TestDesktopSettings)
#include "tst_desktopsettings.moc"
