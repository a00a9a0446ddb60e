// Every setting that survives a restart: the in-memory values, their defaults, and the store
// ("Brisken", "CorvaneCalc") they are read from and written to as text.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "settings/settingkeys.h"

class QSettings;

// The longest texts taken from the store; a longer one (a hand-edited or damaged store) reads as its
// first this many characters, so that a page header or a font lookup stays quick and small.
inline constexpr qsizetype kLongestStoredHeading = 256; // print and export headings and subheadings
inline constexpr qsizetype kLongestFontName = 128;      // no font family has a longer name
inline constexpr qsizetype kLongestColourName = 64;     // the logs' colour names

// A log's or the print font as the store keeps it; a log's by default.
struct FontSetting {
    QString name = FontKey::kLogFontDefault.name;
    std::int64_t color = FontKey::kLogFontDefault.color; // 0x00BBGGRR, or 0x80000000 + system colour index
    int size = FontKey::kLogFontDefault.size;
    int style = FontKey::kLogFontDefault.style; // FontStyleCode
    friend bool operator==(const FontSetting &, const FontSetting &) = default;
};

struct PrintSettings {
    int radio = PrintKey::kRadio.fallback;
    bool page = PrintKey::kPage.fallback;
    bool date = PrintKey::kDate.fallback;
    bool time = PrintKey::kTime.fallback;
    bool descriptions = PrintKey::kDescriptions.fallback;
    QString heading = PrintKey::kHeading.fallback;
    QString subheading = PrintKey::kSubheading.fallback;
    bool total = PrintKey::kTotal.fallback;
    friend bool operator==(const PrintSettings &, const PrintSettings &) = default;
};

struct ExportSettings {
    int radio = ExportKey::kRadio.fallback;
    bool exportDescriptions = ExportKey::kExportDescriptions.fallback;
    bool useHead = ExportKey::kUseHead.fallback;
    QString heading = ExportKey::kHeading.fallback;
    QString subheading = ExportKey::kSubheading.fallback;
    bool total = ExportKey::kTotal.fallback;
    friend bool operator==(const ExportSettings &, const ExportSettings &) = default;
};

inline constexpr std::array<int, 7> kDefaultColumnBaseWidth = [] {
    std::array<int, 7> widths{};
    for (std::size_t column = 0; column < widths.size(); ++column)
        widths[column] = GridKey::kColumnBaseWidths[column].fallback;
    return widths;
}();

// The ranges that stored layout values are kept within when they are read, so that a damaged or
// hand-edited store can never make the window unusable (a column wider than any screen, a window
// out of reach, type too large for its rows) nor overflow the sums of the column layout.
struct IntRange {
    int min;
    int max;
    int clamp(int value) const { return value < min ? min : value > max ? max : value; }
};
// A column's base width: the width limits of the header section over it less the section's
// allowance, 16 to 196 for the first value, 4 to 29 for the operator, 18 to 298 for the description
// (see settings/columnlimits.h). The auxiliary column's default of 16 is one pixel under its fixed
// section less the allowance, and stays allowed (16 to 17).
IntRange ColumnBaseWidthRange(int column);
// Window positions (main window, mini calculator): the 16-bit coordinate space of the desktops; the
// window is then placed inside the nearest screen when the position is put in force.
inline constexpr IntRange kPositionRange{-32768, 32767};
// Point sizes of the log fonts: what a font chooser offers; at 72 points the five rows still fit a
// screen.
inline constexpr IntRange kLogFontSizeRange{6, 72};
// Point sizes of the print font, as printing takes them.
inline constexpr IntRange kPrintFontSizeRange{1, 200};

// The whole set, with every default of a fresh store.
struct Settings {
    // "StartWith"
    int startCombo = StartWithKey::kStartCombo.fallback;
    int tabCombo = StartWithKey::kTabCombo.fallback;
    int labelCombo = StartWithKey::kLabelCombo.fallback;
    QString userFrames = StartWithKey::kUserFrames.fallback;
    QString frames = StartWithKey::kFrames.fallback;
    bool validity = StartWithKey::kValidity.fallback;
    bool descriptions = StartWithKey::kDescriptions.fallback;
    bool percentages = StartWithKey::kPercentages.fallback;
    bool frameMode = StartWithKey::kFrameMode.fallback;
    bool balloon = StartWithKey::kBalloon.fallback;
    // "Grid"
    std::array<int, 7> columnBaseWidth = kDefaultColumnBaseWidth;
    // "Postion"
    int mainLeft = PositionKey::kMainLeft.fallback;
    int mainTop = PositionKey::kMainTop.fallback;
    int calcMiniLeft = PositionKey::kCalcMiniLeft.fallback;
    int calcMiniTop = PositionKey::kCalcMiniTop.fallback;
    // "Font"
    std::array<FontSetting, 6> modeFonts{};
    std::array<QString, 6> gridColors{}; // FontKey::kGridColorDefault each
    FontSetting printFont{FontKey::kPrintFontDefault.name, FontKey::kPrintFontDefault.color,
                          FontKey::kPrintFontDefault.size, FontKey::kPrintFontDefault.style};
    // "Function"
    std::array<QString, 12> functions{}; // FunctionKey::kDefault each
    // "Print", "Export"
    PrintSettings print;
    ExportSettings exportOptions;

    Settings();
    friend bool operator==(const Settings &, const Settings &) = default;
};

// FontStyleCode: bold, italic, underline, strike-out as one code 0..15; codes outside 1..15 decode plain.
int FontStyleCode(bool bold, bool italic, bool underline, bool strikeOut);
int FontStyle(const QFont &font);
void DecodeFontStyle(int code, QFont &font);

// A stored font colour value (0x00BBGGRR or 0x80000000 + system colour index) as a QColor, and back.
QColor ColourFromValue(std::int64_t value);
std::int64_t ValueFromColour(const QColor &colour);

QFont FontFromSetting(const FontSetting &setting);
FontSetting SettingFromFont(const QFont &font, std::int64_t colour);

// The named grid colours, in list order: "Black" ... "White", "Window".
const std::array<QString, 16> &GridColourNames();
// The colour a name stands for; invalid QColor when the name is not in the list (case matters).
QColor GridColour(const QString &name);

// The value a grid colour name stands for (0x00BBGGRR, or 0x80000005 for "Window"); empty when the
// name is not in the list.
std::optional<std::int64_t> GridColourValue(const QString &name);

// Frame rate texts. A user rate is one or two digits whose value is at least 1, "00" counting as "01";
// a Frames rate is up to five characters of digits with at most one decimal point, at least one digit,
// and a value above 0. Anything else is not a rate.
std::optional<std::int64_t> UserRateValue(const QString &text);
std::optional<double> FramesRateValue(const QString &text);

// Where written values go, one at a time and in the order they are written.
class SettingsSink {
public:
    virtual ~SettingsSink() = default;
    virtual void writeText(const QString &section, const QString &name, const QString &text) = 0;
};

// The per-user store: organisation "Brisken", application "CorvaneCalc", in the platform's native form
// (the registry key Software\Brisken\CorvaneCalc on Windows, an INI file elsewhere).
// When the store's file is there but is no regular file (a named pipe, a device, a socket), reading it
// could wait for ever: the store then opens on a file that cannot exist, so every value reads as its
// default and no write is kept.
std::unique_ptr<QSettings> OpenSettingsStore();
// Why the settings in force are the defaults rather than the stored ones: the store's file is no
// regular file ("Settings file '...' is not a regular file; the defaults are in force."). Empty when
// the store can be read.
std::optional<QString> SettingsStoreFault();
// A write to the store made durable now: whether it was kept (false on a full disk, a folder that
// cannot be written, a store that cannot be read).
bool SettingsKept(QSettings &store);

// Store access. Every value is text: strings unchanged, integers in decimal, booleans "1"/"0".
// A missing value, or an integer or boolean whose text is not a decimal integer, reads as its default.
// Column widths, window positions and font sizes are brought within their ranges above.
Settings ReadSettings(QSettings &store);
// Preferences OK: the "Font" section (six mode groups, then the print font), then "StartWith"
// values in the stored order.
void WritePreferences(QSettings &store, const Settings &settings);
// One boolean: a view toggle of the menus.
void WriteBoolean(QSettings &store, const BooleanKey &key, bool value);
void WriteFunctions(QSettings &store, const std::array<QString, 12> &memories);
void WritePositionsAndGrid(QSettings &store, const Settings &settings); // "MainLeft" ... "1A".."1G" ... mini
void WriteExport(QSettings &store, const ExportSettings &options);
void WritePrint(QSettings &store, const PrintSettings &options);
void WritePrintFont(QSettings &store, const FontSetting &font); // the print dialog's Font button
void WriteMiniPosition(QSettings &store, int left, int top);    // closing the mini calculator

// The main window's height, "MainHeight" in the "Postion" section beside its position: the window may
// be made taller to show more rows of the logs. No display is taller than kTallestMainHeight.
inline constexpr int kTallestMainHeight = 16384;
// The stored height, within 0 ... kTallestMainHeight (a larger one, of however many digits, is taken
// as the tallest); nothing when it is missing or its text is not a decimal integer (the window then
// keeps the height its contents need).
std::optional<int> ReadMainHeight(QSettings &store);
void WriteMainHeight(QSettings &store, int height);
// The same writers on any sink, for the orders to be seen.
void WritePreferences(SettingsSink &sink, const Settings &settings);
void WritePositionsAndGrid(SettingsSink &sink, const Settings &settings);
