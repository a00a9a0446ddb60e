// Every stored setting's section, name and default, each defined here once: the store reads and
// writes by these keys, the settings model stores its toggles by them, and a fresh Settings record
// holds their defaults. Stored names keep the spelling they always had, the section "Postion" too.
#pragma once

#include <QLatin1String>
#include <array>
#include <cstdint>

// One stored value: its section, its name there, and what it reads as when it is missing or its
// text is not a value of its type.
template <typename T> struct SettingKey {
    QLatin1String section;
    QLatin1String name;
    T fallback;
};
using IntegerKey = SettingKey<int>;
using BooleanKey = SettingKey<bool>;
using TextKey = SettingKey<QLatin1String>;

namespace StoredSection {
inline constexpr QLatin1String kStartWith{"StartWith"};
inline constexpr QLatin1String kGrid{"Grid"};
inline constexpr QLatin1String kPosition{"Postion"};
inline constexpr QLatin1String kFont{"Font"};
inline constexpr QLatin1String kFunction{"Function"};
inline constexpr QLatin1String kPrint{"Print"};
inline constexpr QLatin1String kExport{"Export"};
inline constexpr QLatin1String kRecent{"Recent"};
} // namespace StoredSection

// The general options: the preferences store all but "Balloon", which its menu toggle alone writes;
// the four view toggles of the menus write theirs too.
namespace StartWithKey {
using StoredSection::kStartWith;
inline constexpr IntegerKey kStartCombo{kStartWith, QLatin1String("StartCombo"), 0};
inline constexpr IntegerKey kTabCombo{kStartWith, QLatin1String("TabCombo"), 0};
inline constexpr IntegerKey kLabelCombo{kStartWith, QLatin1String("LabelCombo"), 1};
inline constexpr TextKey kUserFrames{kStartWith, QLatin1String("UserFrames"), QLatin1String("15")};
inline constexpr TextKey kFrames{kStartWith, QLatin1String("Frames"), QLatin1String("30")};
inline constexpr BooleanKey kValidity{kStartWith, QLatin1String("Validity"), true};
inline constexpr BooleanKey kDescriptions{kStartWith, QLatin1String("Descriptions"), false};
inline constexpr BooleanKey kPercentages{kStartWith, QLatin1String("Percentages"), true};
inline constexpr BooleanKey kFrameMode{kStartWith, QLatin1String("FrameMode"), false};
inline constexpr BooleanKey kBalloon{kStartWith, QLatin1String("Balloon"), true};
} // namespace StartWithKey

// The base widths of log columns 0 ... 6.
namespace GridKey {
using StoredSection::kGrid;
inline constexpr std::array<IntegerKey, 7> kColumnBaseWidths{{
    {kGrid, QLatin1String("1A"), 85},
    {kGrid, QLatin1String("1B"), 12},
    {kGrid, QLatin1String("1C"), 85},
    {kGrid, QLatin1String("1D"), 12},
    {kGrid, QLatin1String("1E"), 85},
    {kGrid, QLatin1String("1F"), 16},
    {kGrid, QLatin1String("1G"), 100},
}};
} // namespace GridKey

// Window positions in screen pixels, and the main window's height.
namespace PositionKey {
using StoredSection::kPosition;
inline constexpr IntegerKey kMainLeft{kPosition, QLatin1String("MainLeft"), 200};
inline constexpr IntegerKey kMainTop{kPosition, QLatin1String("MainTop"), 100};
inline constexpr IntegerKey kCalcMiniLeft{kPosition, QLatin1String("CalcMiniLeft"), 200};
inline constexpr IntegerKey kCalcMiniTop{kPosition, QLatin1String("CalcMiniTop"), 100};
// No default: when it is missing the window keeps the height its contents need.
inline constexpr QLatin1String kMainHeight{"MainHeight"};
} // namespace PositionKey

// A font as the store keeps it: typeface, colour value, point size and style code.
struct StoredFont {
    QLatin1String name;
    std::int64_t color;
    int size;
    int style;
};

// One group of values for each mode's log and one for the print font: the group's prefix followed
// by the value's name.
namespace FontKey {
inline constexpr std::array<QLatin1String, 6> kModePrefixes{QLatin1String("ND"),   QLatin1String("DF"),
                                                            QLatin1String("PAL"),  QLatin1String("Film"),
                                                            QLatin1String("User"), QLatin1String("Frames")};
inline constexpr QLatin1String kPrintPrefix{"Print"};
inline constexpr QLatin1String kName{"FontName"};
inline constexpr QLatin1String kColor{"FontColor"};
inline constexpr QLatin1String kSize{"FontSize"};
inline constexpr QLatin1String kStyle{"FontStyle"};
inline constexpr QLatin1String kGridColor{"GridColor"}; // the log groups only
// Bold navy 11-point "MS Sans Serif" on the window colour; the print font bold black 12-point "Arial".
inline constexpr StoredFont kLogFontDefault{QLatin1String("MS Sans Serif"), 0x800000, 11, 1};
inline constexpr QLatin1String kGridColorDefault{"Window"};
inline constexpr StoredFont kPrintFontDefault{QLatin1String("Arial"), 0, 12, 1};
} // namespace FontKey

// The twelve function-key memories.
namespace FunctionKey {
inline constexpr std::array<QLatin1String, 12> kMemories{
    QLatin1String("GF1"), QLatin1String("F2"),  QLatin1String("F3"),  QLatin1String("F4"),
    QLatin1String("F5"),  QLatin1String("F6"),  QLatin1String("F7"),  QLatin1String("F8"),
    QLatin1String("F9"),  QLatin1String("F10"), QLatin1String("F11"), QLatin1String("F12")};
inline constexpr QLatin1String kDefault{"00:00:00:00"};
// A longer stored memory reads as its first this many characters.
inline constexpr int kLongest = 11;
} // namespace FunctionKey

// The print dialog's options.
namespace PrintKey {
using StoredSection::kPrint;
inline constexpr IntegerKey kRadio{kPrint, QLatin1String("Radio"), 0};
inline constexpr BooleanKey kPage{kPrint, QLatin1String("Page"), true};
inline constexpr BooleanKey kDate{kPrint, QLatin1String("Date"), true};
inline constexpr BooleanKey kTime{kPrint, QLatin1String("Time"), true};
inline constexpr BooleanKey kDescriptions{kPrint, QLatin1String("Descriptions"), true};
inline constexpr TextKey kHeading{kPrint, QLatin1String("Heading"), QLatin1String("Timecode Data")};
inline constexpr TextKey kSubheading{kPrint, QLatin1String("Subheading"),
                                     QLatin1String("30 fps Non-Drop Frame")};
// A last line with the sum of the results; off, so that a sheet is as it always was unless asked.
inline constexpr BooleanKey kTotal{kPrint, QLatin1String("Total"), false};
} // namespace PrintKey

// The export window's options.
namespace ExportKey {
using StoredSection::kExport;
inline constexpr IntegerKey kRadio{kExport, QLatin1String("Radio"), 0};
inline constexpr BooleanKey kExportDescriptions{kExport, QLatin1String("ExportDescriptions"), true};
inline constexpr BooleanKey kUseHead{kExport, QLatin1String("UseHead"), false};
inline constexpr TextKey kHeading{kExport, QLatin1String("Heading"), QLatin1String("Timecode Data")};
inline constexpr TextKey kSubheading{kExport, QLatin1String("Subheading"),
                                     QLatin1String("30 fps Non-Drop Frame")};
inline constexpr BooleanKey kTotal{kExport, QLatin1String("Total"), false};
} // namespace ExportKey

// The documents opened or saved last, most recent first.
namespace RecentKey {
inline constexpr std::array<QLatin1String, 8> kFiles{
    QLatin1String("File1"), QLatin1String("File2"), QLatin1String("File3"), QLatin1String("File4"),
    QLatin1String("File5"), QLatin1String("File6"), QLatin1String("File7"), QLatin1String("File8")};
} // namespace RecentKey
