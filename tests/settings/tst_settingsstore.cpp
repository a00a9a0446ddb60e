// The settings store: defaults of a fresh store, the text encodings, the rate checks and the write orders.
#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QTest>
#include <memory>
#include <tuple>

#include "settings/settings.h"
#include "tests/settings/storefixture.h"

namespace {

// Records what a writer hands to a sink instead of storing it, so the tests can check the keys,
// their order and their texts without a file.
class RecordingSink final : public SettingsSink {
public:
    QStringList names; // "Section/Name", in the order written
    // The text written for the name at the same index in names.
    QStringList texts;
    void writeText(const QString &section, const QString &name, const QString &text) override
    {
        names << section + u'/' + name;
        texts << text;
    }
};

// Opens the temporary store anew for each read, and the store object lasts only for this read, so
// each call sees what the file holds at that moment.
Settings readStore()
{
    return ReadSettings(*OpenSettingsStore());
}

// One read value of a store, as text, by "Section/Name".
QString readBack(const Settings &s, const QString &key)
{
    // Booleans come back as true or false rather than the stored 1 or 0, so each data row gives
    // the value as read.
    const auto flag = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
    if (key == QLatin1String("StartWith/StartCombo"))
        return QString::number(s.startCombo);
    if (key == QLatin1String("StartWith/LabelCombo"))
        return QString::number(s.labelCombo);
    if (key == QLatin1String("StartWith/Validity"))
        return flag(s.validity);
    if (key == QLatin1String("StartWith/Descriptions"))
        return flag(s.descriptions);
    if (key == QLatin1String("StartWith/UserFrames"))
        return s.userFrames;
    if (key == QLatin1String("StartWith/Frames"))
        return s.frames;
    // For Grid/1A to Grid/1G the last letter picks the width: Grid/1C gives 'C' − 'A' = 2.
    if (key.startsWith(QLatin1String("Grid/1")) && key.size() == 7)
        return QString::number(s.columnBaseWidth.at(static_cast<std::size_t>(key.back().unicode() - u'A')));
    if (key == QLatin1String("Postion/MainLeft"))
        return QString::number(s.mainLeft);
    if (key == QLatin1String("Postion/MainTop"))
        return QString::number(s.mainTop);
    if (key == QLatin1String("Postion/CalcMiniLeft"))
        return QString::number(s.calcMiniLeft);
    if (key == QLatin1String("Postion/CalcMiniTop"))
        return QString::number(s.calcMiniTop);
    if (key == QLatin1String("Font/NDFontSize"))
        return QString::number(s.modeFonts[0].size);
    // The modes are indexed ND, DF, PAL, Film, User, Frames, so Frames is index 5.
    if (key == QLatin1String("Font/FramesFontSize"))
        return QString::number(s.modeFonts[5].size);
    if (key == QLatin1String("Font/PrintFontSize"))
        return QString::number(s.printFont.size);
    if (key == QLatin1String("Font/FramesFontColor"))
        return QString::number(s.modeFonts[5].color);
    if (key == QLatin1String("Font/PALGridColor"))
        return s.gridColors[2];
    if (key == QLatin1String("Function/F12"))
        return s.functions[11];
    if (key == QLatin1String("Font/NDFontName"))
        return s.modeFonts[0].name;
    if (key == QLatin1String("Font/PrintFontName"))
        return s.printFont.name;
    if (key == QLatin1String("Print/Heading"))
        return s.print.heading;
    if (key == QLatin1String("Print/Subheading"))
        return s.print.subheading;
    if (key == QLatin1String("Export/Heading"))
        return s.exportOptions.heading;
    if (key == QLatin1String("Export/Subheading"))
        return s.exportOptions.subheading;
    if (key == QLatin1String("Print/Page"))
        return flag(s.print.page);
    if (key == QLatin1String("Export/UseHead"))
        return flag(s.exportOptions.useHead);
    // Any key not listed gives a question mark, so a data row naming an unhandled key fails rather
    // than passing by chance.
    return QStringLiteral("?");
}

// Moves the stored fields away from their defaults, balloon aside, so that a value lost or put in
// the wrong place shows up in a compare.
Settings everyValueChanged()
{
    Settings s;
    s.startCombo = 3;
    s.tabCombo = 1;
    s.labelCombo = 2;
    s.userFrames = QStringLiteral("24");
    s.frames = QStringLiteral("29.97");
    s.validity = false;
    s.descriptions = true;
    s.percentages = false;
    s.frameMode = true;
    s.columnBaseWidth = {90, 13, 91, 14, 92, 17, 150};
    s.mainLeft = -40;
    s.mainTop = 7;
    s.calcMiniLeft = 640;
    s.calcMiniTop = 480;
    // Mode m gets the name "Font m", colour 0x102030 + m, size 8 + m and style 2m, so no two modes
    // match. For example, mode 1 is "Font 1", 0x102031, 9, 2, and none matches the default font.
    for (std::size_t mode = 0; mode < s.modeFonts.size(); ++mode) {
        s.modeFonts[mode] = {QStringLiteral("Font %1").arg(mode), static_cast<std::int64_t>(0x102030 + mode),
                             static_cast<int>(8 + mode), static_cast<int>(mode * 2)};
        // The first six grid colour names, Black to Purple, none of them the default Window.
        s.gridColors[mode] = GridColourNames()[mode];
    }
    s.modeFonts[3].color = 0x80000008; // a system colour
    s.printFont = {QStringLiteral("Courier"), 0x0000FF, 9, 15};
    // Memories run from 01:02:03:00 to 01:02:03:11, eleven characters each, which is the most a
    // stored memory keeps.
    for (std::size_t i = 0; i < s.functions.size(); ++i)
        s.functions[i] = QStringLiteral("01:02:03:%1").arg(i, 2, 10, QLatin1Char('0'));
    // Print and export values are set positionally, and members past those listed keep their
    // defaults.
    s.print = {2, false, false, true, false, QStringLiteral("Reel 4, scene 12"), QStringLiteral("Cut list")};
    s.exportOptions = {5, false, true, QStringLiteral("Export head"), QStringLiteral("Sub")};
    return s;
}

} // namespace

class TestSettingsStore : public QObject {
    Q_OBJECT

private slots:
    // Every test starts from an empty temporary store.
    void init() { m_store = std::make_unique<TempStore>(); }
    void cleanup() { m_store.reset(); }

    void freshStoreGivesEveryDefault();
    void defaultsAreTheDocumentedOnes();
    void storedTexts_data();
    void storedTexts();
    void roundTripKeepsEveryValue();
    void valuesAreWrittenAsText();
    void preferencesWriteOrder();
    void layoutWriteOrder();
    void functionNames();
    void fontStyleCodes_data();
    void fontStyleCodes();
    void styleCodesOutsideTheTableArePlain_data();
    void styleCodesOutsideTheTableArePlain();
    void colourValues();
    void gridColourList();
    void rateTexts_data();
    void rateTexts();
    void fontsRoundTrip();

private:
    std::unique_ptr<TempStore> m_store;
};

void TestSettingsStore::freshStoreGivesEveryDefault()
{
    // A store that was never written reads as default Settings.
    QVERIFY(readStore() == Settings());
    QVERIFY2(!m_store->exists(), "reading must not create the store");
}

void TestSettingsStore::defaultsAreTheDocumentedOnes()
{
    // What an editor starting afresh relies on: the documented defaults of an empty store.
    const Settings s;
    QCOMPARE((std::array{s.startCombo, s.tabCombo, s.labelCombo}), (std::array{0, 0, 1}));
    QCOMPARE((QStringList{s.userFrames, s.frames}), (QStringList{"15", "30"}));
    QCOMPARE((std::array{s.validity, s.descriptions, s.percentages, s.frameMode, s.balloon}),
             (std::array{true, false, true, false, true}));
    // Widths 1A, 1C and 1E share 85, the narrow 1B and 1D share 12, the auxiliary 1F is 16 and the
    // description 1G is 100.
    QCOMPARE(s.columnBaseWidth, (std::array<int, 7>{85, 12, 85, 12, 85, 16, 100}));
    QCOMPARE((std::array{s.mainLeft, s.mainTop, s.calcMiniLeft, s.calcMiniTop}),
             (std::array{200, 100, 200, 100}));
    // All six modes share one default font and the Window grid colour.
    for (std::size_t mode = 0; mode < 6; ++mode) {
        QCOMPARE(s.modeFonts[mode], (FontSetting{QStringLiteral("MS Sans Serif"), 0x800000, 11, 1}));
        QCOMPARE(s.gridColors[mode], QStringLiteral("Window"));
    }
    QCOMPARE(s.printFont, (FontSetting{QStringLiteral("Arial"), 0, 12, 1}));
    for (const QString &memory : s.functions)
        QCOMPARE(memory, QStringLiteral("00:00:00:00"));
    const QString heading = QStringLiteral("Timecode Data");
    const QString subheading = QStringLiteral("30 fps Non-Drop Frame");
    QCOMPARE(s.print, (PrintSettings{0, true, true, true, true, heading, subheading, false}));
    QCOMPARE(s.exportOptions, (ExportSettings{0, true, false, heading, subheading, false}));
}

void TestSettingsStore::storedTexts_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("read");

    // Booleans are stored as numbers: zero is false and any other number is true, 2 and -1
    // included.
    QTest::newRow("boolean 1") << "StartWith/Descriptions"
                               << "1"
                               << "true";
    QTest::newRow("boolean 0") << "StartWith/Validity"
                               << "0"
                               << "false";
    QTest::newRow("boolean 2 is true") << "StartWith/Descriptions"
                                       << "2"
                                       << "true";
    QTest::newRow("boolean -1 is true") << "StartWith/Descriptions"
                                        << "-1"
                                        << "true";
    // Text that is no number leaves the key's default, which is off for Descriptions and UseHead
    // and on for Validity, so these rows show which default applied.
    QTest::newRow("boolean yes is the default (off)") << "StartWith/Descriptions"
                                                      << "yes"
                                                      << "false";
    QTest::newRow("boolean true is the default (on)") << "StartWith/Validity"
                                                      << "false"
                                                      << "true";
    QTest::newRow("boolean empty is the default") << "Export/UseHead"
                                                  << ""
                                                  << "false";
    QTest::newRow("print boolean 0") << "Print/Page"
                                     << "0"
                                     << "false";
    QTest::newRow("integer") << "StartWith/StartCombo"
                             << "4"
                             << "4";
    // Blanks around a number are allowed.
    QTest::newRow("integer with blanks") << "StartWith/StartCombo"
                                         << " 3 "
                                         << "3";
    QTest::newRow("negative integer") << "Postion/MainLeft"
                                      << "-1200"
                                      << "-1200";
    // Trailing letters, a $ prefix, a fraction or a value past 32 bits all give the key's default:
    // 1 for LabelCombo and 85 for the first width.
    QTest::newRow("integer with letters") << "StartWith/LabelCombo"
                                          << "2x"
                                          << "1";
    QTest::newRow("hexadecimal is no decimal") << "StartWith/LabelCombo"
                                               << "$2"
                                               << "1";
    QTest::newRow("decimal fraction") << "Grid/1A"
                                      << "90.5"
                                      << "85";
    QTest::newRow("integer beyond 32 bits") << "Grid/1A"
                                            << "4294967296"
                                            << "85";
    QTest::newRow("empty integer") << "Font/NDFontSize"
                                   << ""
                                   << "11";
    // Colours are read as unsigned 32-bit values, so -2147483643 becomes 2^32 − 2147483643 =
    // 2147483653, the same value as 0x80000005.
    QTest::newRow("signed system colour") << "Font/FramesFontColor"
                                          << "-2147483643"
                                          << "2147483653";
    QTest::newRow("unsigned system colour") << "Font/FramesFontColor"
                                            << "2147483653"
                                            << "2147483653";
    // A value past 32 bits falls back to the default colour 0x800000, which is 8388608 in decimal.
    QTest::newRow("colour beyond 32 bits") << "Font/FramesFontColor"
                                           << "8589934592"
                                           << "8388608";
    // The name is kept even though the case-sensitive colour lookup has no entry for "window".
    QTest::newRow("unknown grid colour name kept as text") << "Font/PALGridColor"
                                                           << "window"
                                                           << "window";
    QTest::newRow("memory of 11") << "Function/F12"
                                  << "01:02:03:04"
                                  << "01:02:03:04";
    // A memory longer than 11 characters keeps only its first 11.
    QTest::newRow("long memory cut to 11") << "Function/F12"
                                           << "01:02:03:04:05:06"
                                           << "01:02:03:04";
    QTest::newRow("user rate") << "StartWith/UserFrames"
                               << "24"
                               << "24";
    // A user rate is one or two digits from 1 to 99, and "00" reads as 01; a single 0, three
    // digits, letters or nothing give the default 15.
    QTest::newRow("user rate 00 reads as 01") << "StartWith/UserFrames"
                                              << "00"
                                              << "01";
    QTest::newRow("user rate 0") << "StartWith/UserFrames"
                                 << "0"
                                 << "15";
    QTest::newRow("user rate of three digits") << "StartWith/UserFrames"
                                               << "120"
                                               << "15";
    QTest::newRow("user rate with letters") << "StartWith/UserFrames"
                                            << "2a"
                                            << "15";
    QTest::newRow("empty user rate") << "StartWith/UserFrames"
                                     << ""
                                     << "15";
    QTest::newRow("frames rate") << "StartWith/Frames"
                                 << "29.97"
                                 << "29.97";
    // A Frames text that fails its check gives the default 30. It fails with more than one point,
    // no digits, a zero value, six characters, a comma or nothing.
    QTest::newRow("frames rate with two points") << "StartWith/Frames"
                                                 << "2.9.7"
                                                 << "30";
    QTest::newRow("frames rate lone point") << "StartWith/Frames"
                                            << "."
                                            << "30";
    QTest::newRow("frames rate zero") << "StartWith/Frames"
                                      << "0.0"
                                      << "30";
    QTest::newRow("frames rate of six characters") << "StartWith/Frames"
                                                   << "29.970"
                                                   << "30";
    QTest::newRow("frames rate with a comma") << "StartWith/Frames"
                                              << "29,97"
                                              << "30";
    QTest::newRow("empty frames rate") << "StartWith/Frames"
                                       << ""
                                       << "30";

    // Widths, positions and font sizes out of all reason (a damaged or hand-edited store) are brought
    // within their ranges, so the window they lay out stays on the screen and usable.
    const QList<std::tuple<const char *, const char *, const char *, const char *>> clamped{
        {"widest first value", "Grid/1A", "2147483647", "196"},
        {"narrowest first value", "Grid/1A", "-2147483648", "16"},
        {"first value of 0", "Grid/1A", "0", "16"},
        {"operator of 5000", "Grid/1B", "5000", "29"},
        {"second value of 100000", "Grid/1C", "100000", "198"},
        {"equals sign of 1", "Grid/1D", "1", "3"},
        {"result of 2000", "Grid/1E", "2000", "197"},
        {"auxiliary of 16 as it always was", "Grid/1F", "16", "16"},
        {"auxiliary of 100000", "Grid/1F", "100000", "17"},
        {"description of 5000", "Grid/1G", "5000", "1598"},
        {"description within range", "Grid/1G", "150", "150"},
        {"left edge of 2^31 - 1", "Postion/MainLeft", "2147483647", "32767"},
        {"top edge of -2^31", "Postion/MainTop", "-2147483648", "-32768"},
        {"mini calculator far right", "Postion/CalcMiniLeft", "100000", "32767"},
        {"mini calculator far up", "Postion/CalcMiniTop", "-40000", "-32768"},
        {"log font of 100000 points", "Font/NDFontSize", "100000", "72"},
        {"log font of 0 points", "Font/FramesFontSize", "0", "6"},
        {"log font of -5 points", "Font/NDFontSize", "-5", "6"},
        {"log font within range", "Font/NDFontSize", "14", "14"},
        {"print font of 100000 points", "Font/PrintFontSize", "100000", "200"},
        {"print font of 0 points", "Font/PrintFontSize", "0", "1"},
    };
    // The rows give these ranges: 1A from 16 to 196, 1B at most 29, 1C at most 198, 1D at least 3,
    // 1E at most 197, 1F from 16 to 17 and 1G at most 1598. Positions stay within −32768 to 32767,
    // log fonts within 6 to 72 points and print fonts within 1 to 200.
    for (const auto &[tag, key, stored, read] : clamped)
        QTest::newRow(tag) << key << stored << read;

    // Texts out of all reason are cut to sane lengths: a 4 MB heading made a printout take seconds
    // and hundreds of megabytes.
    const QString huge(4 * 1024 * 1024, u'H');
    // Each row gives a stored length and an expected length, both prefixes of one 4 MB string of
    // H. The expected text is therefore the stored one cut to the limit, and a text already at the
    // limit stays whole.
    const QList<std::tuple<const char *, const char *, qsizetype, qsizetype>> cut{
        {"print heading of 4 MB", "Print/Heading", huge.size(), kLongestStoredHeading},
        {"print subheading of 4 MB", "Print/Subheading", huge.size(), kLongestStoredHeading},
        {"export heading of 100000", "Export/Heading", 100000, kLongestStoredHeading},
        {"export subheading of 100000", "Export/Subheading", 100000, kLongestStoredHeading},
        {"heading of 256 kept", "Print/Heading", kLongestStoredHeading, kLongestStoredHeading},
        {"print font name of 4 MB", "Font/PrintFontName", huge.size(), kLongestFontName},
        {"log font name of 100000", "Font/NDFontName", 100000, kLongestFontName},
        {"font name of 128 kept", "Font/PrintFontName", kLongestFontName, kLongestFontName},
        {"grid colour name of 100000", "Font/PALGridColor", 100000, kLongestColourName},
    };
    for (const auto &[tag, key, stored, read] : cut)
        QTest::newRow(tag) << key << huge.left(stored) << huge.left(read);
}

void TestSettingsStore::storedTexts()
{
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(QString, read);
    // The key splits at its first slash, so "Print/Heading" gives section Print and name Heading.
    const QString section = key.section(u'/', 0, 0);
    const QString name = key.section(u'/', 1);
    // The store holds only this one entry, so every other value reads as its default and cannot
    // affect the compare.
    m_store->write(QStringLiteral("[%1]\n%2=%3\n").arg(section, name, stored).toUtf8());
    QCOMPARE(readBack(readStore(), key), read);
}

void TestSettingsStore::roundTripKeepsEveryValue()
{
    // Not const, because balloon is set below to match what is written for it.
    Settings written = everyValueChanged();
    {
        // All the writers share one store object, which is released at the end of the block before
        // the read opens its own.
        const auto store = OpenSettingsStore();
        WritePreferences(*store, written);
        WritePositionsAndGrid(*store, written);
        WriteFunctions(*store, written.functions);
        WritePrint(*store, written.print);
        WriteExport(*store, written.exportOptions);
        // WritePreferences does not write Balloon, so it is written on its own here. It is set to
        // false because its default is true.
        WriteBoolean(*store, StartWithKey::kBalloon, false);
        WritePrintFont(*store, written.printFont);
    }
    written.balloon = false;
    const Settings read = readStore();
    // The system colour keeps its top bit through the round trip, and a heading containing a comma
    // comes back whole.
    QCOMPARE(read.modeFonts[3].color, 0x80000008);
    QCOMPARE(read.print.heading, QStringLiteral("Reel 4, scene 12"));
    QVERIFY(read == written);
}

void TestSettingsStore::valuesAreWrittenAsText()
{
    Settings s = everyValueChanged();
    // A colour with the top bit set, to see the sign it is written with.
    s.modeFonts[0].color = 0x80000005;
    {
        const auto store = OpenSettingsStore();
        WritePreferences(*store, s);
        WriteExport(*store, s.exportOptions);
        WriteMiniPosition(*store, -5, 12);
    }
    const QMap<QString, QString> stored = m_store->values();
    QCOMPARE(stored.value("StartWith/Validity"), QStringLiteral("0"));
    QCOMPARE(stored.value("StartWith/Descriptions"), QStringLiteral("1"));
    QCOMPARE(stored.value("StartWith/LabelCombo"), QStringLiteral("2"));
    QCOMPARE(stored.value("StartWith/Frames"), QStringLiteral("29.97"));
    // Colours are written as signed 32-bit numbers, so 0x80000005 becomes -2147483643 while mode
    // 1's 0x102031 stays positive.
    QCOMPARE(stored.value("Font/NDFontColor"), QStringLiteral("-2147483643"));
    QCOMPARE(stored.value("Font/DFFontColor"), QString::number(0x102031));
    QCOMPARE(stored.value("Font/FramesFontName"), QStringLiteral("Font 5"));
    QCOMPARE(stored.value("Font/PrintFontStyle"), QStringLiteral("15"));
    // Booleans go out as 1 and 0.
    QCOMPARE(stored.value("Export/UseHead"), QStringLiteral("1"));
    QCOMPARE(stored.value("Export/ExportDescriptions"), QStringLiteral("0"));
    QCOMPARE(stored.value("Postion/CalcMiniLeft"), QStringLiteral("-5"));
    QCOMPARE(stored.value("Postion/CalcMiniTop"), QStringLiteral("12"));
    // None of the three writers touches the main window's position; WriteMiniPosition writes only
    // the two mini keys.
    QVERIFY(!stored.contains("Postion/MainLeft"));
}

void TestSettingsStore::preferencesWriteOrder()
{
    RecordingSink sink;
    WritePreferences(sink, everyValueChanged());
    QStringList expected;
    // Each of the six modes writes name, colour, size, style and grid colour in that order, 30
    // keys. Then come the print font's four keys with no grid colour, then nine StartWith keys
    // without Balloon.
    for (const char *prefix : {"ND", "DF", "PAL", "Film", "User", "Frames"}) {
        for (const char *value : {"FontName", "FontColor", "FontSize", "FontStyle", "GridColor"})
            expected << QStringLiteral("Font/") + QLatin1String(prefix) + QLatin1String(value);
    }
    for (const char *value : {"FontName", "FontColor", "FontSize", "FontStyle"})
        expected << QStringLiteral("Font/Print") + QLatin1String(value);
    for (const char *value : {"StartCombo", "TabCombo", "LabelCombo", "UserFrames", "Frames", "Validity",
                              "Descriptions", "Percentages", "FrameMode"})
        expected << QStringLiteral("StartWith/") + QLatin1String(value);
    QCOMPARE(sink.names, expected);
    // The last nine texts are the StartWith values: combos 3, 1 and 2, rates 24 and 29.97, then
    // Validity, Descriptions, Percentages and FrameMode as 0 or 1.
    QCOMPARE(sink.texts.mid(sink.texts.size() - 9),
             (QStringList{"3", "1", "2", "24", "29.97", "0", "1", "0", "1"}));
}

void TestSettingsStore::layoutWriteOrder()
{
    RecordingSink sink;
    WritePositionsAndGrid(sink, everyValueChanged());
    // Main position first, then the seven widths, then the mini position. The widths go out as
    // given, with nothing taken off.
    QCOMPARE(sink.names,
             (QStringList{"Postion/MainLeft", "Postion/MainTop", "Grid/1A", "Grid/1B", "Grid/1C", "Grid/1D",
                          "Grid/1E", "Grid/1F", "Grid/1G", "Postion/CalcMiniLeft", "Postion/CalcMiniTop"}));
    // The auxiliary width 17 is written as it is.
    QCOMPARE(sink.texts, (QStringList{"-40", "7", "90", "13", "91", "14", "92", "17", "150", "640", "480"}));
}

void TestSettingsStore::functionNames()
{
    std::array<QString, 12> memories;
    for (std::size_t i = 0; i < memories.size(); ++i)
        memories[i] = QStringLiteral("00:00:00:%1").arg(i + 1, 2, 10, QLatin1Char('0'));
    WriteFunctions(*OpenSettingsStore(), memories);
    const QMap<QString, QString> stored = m_store->values();
    QCOMPARE(stored.size(), 12);
    // The first memory's key is GF1, not F1, and the rest are F2 to F12.
    QCOMPARE(stored.value("Function/GF1"), QStringLiteral("00:00:00:01"));
    for (int key = 2; key <= 12; ++key)
        QCOMPARE(stored.value(QStringLiteral("Function/F%1").arg(key)),
                 QStringLiteral("00:00:00:%1").arg(key, 2, 10, QLatin1Char('0')));
}

void TestSettingsStore::fontStyleCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<bool>("strikeOut");
    // Codes 0 to 15 each stand for one combination of the four flags: none first, then each flag
    // alone, then pairs, triples and all four.
    QTest::newRow("none") << 0 << false << false << false << false;
    QTest::newRow("bold") << 1 << true << false << false << false;
    QTest::newRow("italic") << 2 << false << true << false << false;
    QTest::newRow("underline") << 3 << false << false << true << false;
    QTest::newRow("strike-out") << 4 << false << false << false << true;
    QTest::newRow("bold italic") << 5 << true << true << false << false;
    QTest::newRow("bold underline") << 6 << true << false << true << false;
    QTest::newRow("bold strike-out") << 7 << true << false << false << true;
    QTest::newRow("italic underline") << 8 << false << true << true << false;
    QTest::newRow("italic strike-out") << 9 << false << true << false << true;
    QTest::newRow("underline strike-out") << 10 << false << false << true << true;
    QTest::newRow("bold italic underline") << 11 << true << true << true << false;
    QTest::newRow("bold italic strike-out") << 12 << true << true << false << true;
    QTest::newRow("bold underline strike-out") << 13 << true << false << true << true;
    QTest::newRow("italic underline strike-out") << 14 << false << true << true << true;
    QTest::newRow("all four") << 15 << true << true << true << true;
}

void TestSettingsStore::fontStyleCodes()
{
    QFETCH(int, code);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, underline);
    QFETCH(bool, strikeOut);
    // FontStyleCode builds the code from the flags, and the rest of the test decodes it back.
    QCOMPARE(FontStyleCode(bold, italic, underline, strikeOut), code);

    // Each flag starts opposite to the expected one, so DecodeFontStyle must both set and clear
    // flags to pass.
    QFont font;
    font.setBold(!bold);
    font.setItalic(!italic);
    font.setUnderline(!underline);
    font.setStrikeOut(!strikeOut);
    DecodeFontStyle(code, font);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.italic(), italic);
    QCOMPARE(font.underline(), underline);
    QCOMPARE(font.strikeOut(), strikeOut);
    // FontStyle reads the code back from the font, which closes the round trip.
    QCOMPARE(FontStyle(font), code);
}

void TestSettingsStore::styleCodesOutsideTheTableArePlain_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("16") << 16;
    QTest::newRow("-1") << -1;
    QTest::newRow("255") << 255;
}

void TestSettingsStore::styleCodesOutsideTheTableArePlain()
{
    QFETCH(int, code);
    QFont font;
    // Code 15 first sets all four flags, so the check shows that an unknown code clears them.
    DecodeFontStyle(15, font);
    DecodeFontStyle(code, font);
    QVERIFY(!font.bold() && !font.italic() && !font.underline() && !font.strikeOut());
}

void TestSettingsStore::colourValues()
{
    // Stored colours hold red in the low byte and blue in the third, so 0x123456 is red 0x56,
    // green 0x34 and blue 0x12.
    QCOMPARE(ColourFromValue(0x800000), QColor(0, 0, 0x80));
    QCOMPARE(ColourFromValue(0x0000FF), QColor(0xFF, 0, 0));
    QCOMPARE(ColourFromValue(0x123456), QColor(0x56, 0x34, 0x12));
    const QPalette palette = QGuiApplication::palette();
    // Values with the top bit set name palette roles by their low part: 5 is Base, 0xF is Button
    // and 0xD is Highlight.
    QCOMPARE(ColourFromValue(0x80000005), palette.color(QPalette::Base));
    QCOMPARE(ColourFromValue(0x8000000F), palette.color(QPalette::Button));
    QCOMPARE(ColourFromValue(0x8000000D), palette.color(QPalette::Highlight));
    // A low part with no role listed here still gives a valid colour.
    QVERIFY(ColourFromValue(0x800000FF).isValid());
    // ValueFromColour packs the colour the other way round, with red into the low byte.
    QCOMPARE(ValueFromColour(QColor(1, 2, 3)), 0x030201);
    QCOMPARE(ValueFromColour(QColor(0, 0, 0x80)), 0x800000);
}

void TestSettingsStore::gridColourList()
{
    // Sixteen names in this order, with Window last.
    QCOMPARE(QStringList(GridColourNames().begin(), GridColourNames().end()),
             (QStringList{"Black", "Maroon", "Green", "Olive", "Navy", "Purple", "Teal", "Gray", "Silver",
                          "Red", "Lime", "Blue", "Fuchsia", "Aqua", "White", "Window"}));
    QCOMPARE(GridColour(QStringLiteral("Navy")), QColor(0, 0, 0x80));
    QCOMPARE(GridColour(QStringLiteral("Maroon")), QColor(0x80, 0, 0));
    QCOMPARE(GridColour(QStringLiteral("Teal")), QColor(0, 0x80, 0x80));
    QCOMPARE(GridColour(QStringLiteral("Aqua")), QColor(0, 0xFF, 0xFF));
    // Window follows the palette's Base colour and is stored as the value 0x80000005.
    QCOMPARE(GridColour(QStringLiteral("Window")), QGuiApplication::palette().color(QPalette::Base));
    QCOMPARE(GridColourValue(QStringLiteral("Window")), std::optional<std::int64_t>(0x80000005));
    // The lookup is case-sensitive and knows only the listed names; an empty name has no value.
    QVERIFY(!GridColour(QStringLiteral("window")).isValid());
    QVERIFY(!GridColour(QStringLiteral("NAVY")).isValid());
    QVERIFY(!GridColour(QStringLiteral("Yellow")).isValid());
    QVERIFY(!GridColourValue(QString()));
}

void TestSettingsStore::rateTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qlonglong>("user"); // 0: no user rate
    QTest::addColumn<double>("frames");  // 0: no Frames rate

    // The same text goes to both checks. A user rate is one or two digits from 1 to 99, with "00"
    // taken as 1. A Frames rate is digits with at most one point, up to five characters and above
    // zero, with no sign, blank or exponent.
    QTest::newRow("30") << "30" << 30LL << 30.0;
    QTest::newRow("1") << "1" << 1LL << 1.0;
    QTest::newRow("07") << "07" << 7LL << 7.0;
    QTest::newRow("00") << "00" << 1LL << 0.0;
    QTest::newRow("0") << "0" << 0LL << 0.0;
    QTest::newRow("empty") << "" << 0LL << 0.0;
    QTest::newRow("99") << "99" << 99LL << 99.0;
    QTest::newRow("100") << "100" << 0LL << 100.0;
    QTest::newRow("29.97") << "29.97" << 0LL << 29.97;
    QTest::newRow("23.976 is six characters") << "23.976" << 0LL << 0.0;
    QTest::newRow("trailing point") << "29." << 0LL << 29.0;
    QTest::newRow("leading point") << ".5" << 0LL << 0.5;
    QTest::newRow("lone point") << "." << 0LL << 0.0;
    QTest::newRow("two points") << "2.9.7" << 0LL << 0.0;
    QTest::newRow("points only") << ".." << 0LL << 0.0;
    QTest::newRow("zero fraction") << "0.00" << 0LL << 0.0;
    QTest::newRow("sign") << "-5" << 0LL << 0.0;
    QTest::newRow("blank") << " 5" << 0LL << 0.0;
    QTest::newRow("exponent") << "1e3" << 0LL << 0.0;
}

void TestSettingsStore::rateTexts()
{
    QFETCH(QString, text);
    QFETCH(qlonglong, user);
    QFETCH(double, frames);
    QCOMPARE(UserRateValue(text).value_or(0), user);
    // value_or turns a missing value into 0, matching the zero entries in the data columns.
    QCOMPARE(FramesRateValue(text).value_or(0.0), frames);
}

void TestSettingsStore::fontsRoundTrip()
{
    // Style 11 is bold, italic and underline.
    const FontSetting setting{QStringLiteral("DejaVu Serif"), 0x00FF00, 14, 11};
    const QFont font = FontFromSetting(setting);
    QCOMPARE(font.family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(font.pointSize(), 14);
    QVERIFY(font.bold() && font.italic() && font.underline() && !font.strikeOut());
    // The colour is passed in because a QFont carries none; everything else comes from the font.
    QCOMPARE(SettingFromFont(font, 0x00FF00), setting);
    // A size the store cannot use falls back to the default size.
    QCOMPARE(FontFromSetting({QStringLiteral("Arial"), 0, 0, 0}).pointSize(), 11);
}

// The palette checks need a GUI application object, which QTEST_MAIN creates when Qt GUI is
// linked.
QTEST_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
