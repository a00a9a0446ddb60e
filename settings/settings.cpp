// The settings store: reading and writing every setting as text, the font style codes and colour values.
#include "settings/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPalette>
#include <QSettings>
#include <QStringList>

#include <algorithm>
#include <limits>

#include "settings/columnlimits.h"

namespace {

// A value whose high byte is this flag names a desktop colour by the index in its low bits, not an
// RGB value.
constexpr std::int64_t kSystemColourFlag = 0x80000000;
// Index 5 maps to the palette's Base colour in systemColour, so "Window" follows the desktop.
constexpr std::int64_t kWindowColourValue = kSystemColourFlag + 5;

// The attribute sets of the style codes 0..15 (bold 1, italic 2, underline 4, strike-out 8): by number
// of attributes, then in the order bold, italic, underline, strike-out.
constexpr std::array<int, 16> kStyleMasks{0, 1, 2, 4, 8, 3, 5, 9, 6, 10, 12, 7, 11, 13, 14, 15};

// Entry i is the value of GridColourNames()[i]; only the last, "Window", is a system colour.
const std::array<std::int64_t, 16> kGridColourValues{
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080,
    0xC0C0C0, 0x0000FF, 0x00FF00, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF, kWindowColourValue};

// A decimal integer with an optional sign, surrounding blanks allowed; nothing else. One of more
// digits than any integer holds counts as the end of the integers on its side.
std::optional<std::int64_t> parseDecimal(const QString &text, std::int64_t lowest, std::int64_t highest)
{
    // Blanks around the number are dropped first; a lone sign leaves nothing after it and is
    // rejected.
    const QString trimmed = text.trimmed();
    const bool negative = trimmed.startsWith(u'-');
    qsizetype start = (negative || trimmed.startsWith(u'+')) ? 1 : 0;
    if (trimmed.size() == start)
        return std::nullopt;
    // Only digits may follow the sign, so "12abc", "1e3" and "0x10" read as no number.
    for (qsizetype i = start; i < trimmed.size(); ++i) {
        if (trimmed[i] < u'0' || trimmed[i] > u'9')
            return std::nullopt;
    }
    bool ok = false;
    qlonglong value = trimmed.toLongLong(&ok, 10);
    // After the digit check, toLongLong can only fail by overflow, so the value becomes the end of
    // its side and the range check then decides, e.g. twenty nines against the int range fail and
    // give the caller's fallback.
    if (!ok)
        value = negative ? std::numeric_limits<qlonglong>::min() : std::numeric_limits<qlonglong>::max();
    if (value < lowest || value > highest)
        return std::nullopt;
    return value;
}

// Reads stored values; every read falls back to its default.
class Reader {
public:
    explicit Reader(QSettings &store) : m_store(store) {}

    // Looks up "section/name"; a missing value gives nullopt so that every caller falls back to
    // its default.
    std::optional<QString> raw(QLatin1String section, const QString &name) const
    {
        const QVariant value = m_store.value(QString(section) + u'/' + name);
        if (!value.isValid())
            return std::nullopt;
        // An INI line holding commas reads back as a list; it was one text all the same.
        if (value.typeId() == QMetaType::QStringList)
            return value.toStringList().join(QStringLiteral(", "));
        return value.toString();
    }
    QString text(QLatin1String section, const QString &name, const QString &fallback) const
    {
        return raw(section, name).value_or(fallback);
    }
    // The fallback covers both a missing value and one that is not a decimal in [lowest, highest].
    std::int64_t integer64(QLatin1String section, const QString &name, std::int64_t fallback,
                           std::int64_t lowest, std::int64_t highest) const
    {
        const std::optional<QString> stored = raw(section, name);
        if (!stored)
            return fallback;
        return parseDecimal(*stored, lowest, highest).value_or(fallback);
    }
    int integer(QLatin1String section, const QString &name, int fallback) const
    {
        return static_cast<int>(integer64(section, name, fallback, std::numeric_limits<int>::min(),
                                          std::numeric_limits<int>::max()));
    }
    int read(const IntegerKey &key) const { return integer(key.section, key.name, key.fallback); }
    // Any nonzero integer reads as true; text such as "true" is no decimal and reads as the
    // fallback.
    bool read(const BooleanKey &key) const
    {
        return integer(key.section, key.name, key.fallback ? 1 : 0) != 0;
    }
    QString read(const TextKey &key) const { return text(key.section, key.name, key.fallback); }
    // For the lists of values that reading and writing share.
    template <typename Key, typename Held> void value(const Key &key, Held &held) const { held = read(key); }

private:
    QSettings &m_store;
};

// Writes values to a sink as text, in the order they are written.
class Writer {
public:
    explicit Writer(SettingsSink &sink) : m_sink(sink) {}
    void text(QLatin1String section, const QString &name, const QString &value)
    {
        m_sink.writeText(section, name, value);
    }
    // Integers are stored as plain decimal text, which parseDecimal reads back.
    void integer(QLatin1String section, const QString &name, std::int64_t value)
    {
        text(section, name, QString::number(value));
    }
    void write(const IntegerKey &key, int value) { integer(key.section, key.name, value); }
    // Booleans go out as "1" and "0", which the Reader's boolean read turns back into the same
    // value.
    void write(const BooleanKey &key, bool value)
    {
        text(key.section, key.name, value ? QStringLiteral("1") : QStringLiteral("0"));
    }
    void write(const TextKey &key, const QString &value) { text(key.section, key.name, value); }
    template <typename Key, typename Held> void value(const Key &key, const Held &held) { write(key, held); }

private:
    SettingsSink &m_sink;
};

// Opens and closes the section around each value, so every write lands in "section/name" whatever
// group the store was in.
class StoreSink final : public SettingsSink {
public:
    explicit StoreSink(QSettings &store) : m_store(store) {}
    void writeText(const QString &section, const QString &name, const QString &text) override
    {
        m_store.beginGroup(section);
        m_store.setValue(name, text);
        m_store.endGroup();
    }

private:
    QSettings &m_store;
};

// A colour value as the store keeps it: system colours as the signed 32-bit number they always were.
std::int64_t storedColour(std::int64_t value)
{
    // Keeps the low 32 bits and reads them as signed: 0x80000005 ("Window") becomes -2147483643,
    // while RGB values stay as they are.
    const auto bits = static_cast<std::uint32_t>(value);
    return static_cast<std::int32_t>(bits);
}

// The name of one value of a font group in the "Font" section.
QString fontValue(QLatin1String prefix, QLatin1String value)
{
    return QString(prefix) + value;
}

FontSetting readFont(const Reader &reader, QLatin1String prefix, const FontSetting &fallback, IntRange sizes)
{
    using StoredSection::kFont;
    FontSetting font;
    // The face name is cut to kLongestFontName characters.
    font.name = reader.text(kFont, fontValue(prefix, FontKey::kName), fallback.name).left(kLongestFontName);
    // Either form of a system colour reads back: the signed number and the unsigned one.
    const std::int64_t colour =
        reader.integer64(kFont, fontValue(prefix, FontKey::kColor), fallback.color,
                         std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::uint32_t>::max());
    // Casting back to unsigned makes the signed and unsigned forms equal, so -2147483643 again
    // becomes 0x80000005; a value past either end falls back.
    font.color = static_cast<std::uint32_t>(colour);
    // Sizes are clamped into the range given, while the style code is taken as stored;
    // DecodeFontStyle reads codes outside 1..15 as plain.
    font.size = sizes.clamp(reader.integer(kFont, fontValue(prefix, FontKey::kSize), fallback.size));
    font.style = reader.integer(kFont, fontValue(prefix, FontKey::kStyle), fallback.style);
    return font;
}

// Writes the same four values readFont reads, with the colour in its signed stored form.
void writeFont(Writer &writer, QLatin1String prefix, const FontSetting &font)
{
    using StoredSection::kFont;
    writer.text(kFont, fontValue(prefix, FontKey::kName), font.name);
    writer.integer(kFont, fontValue(prefix, FontKey::kColor), storedColour(font.color));
    writer.integer(kFont, fontValue(prefix, FontKey::kSize), font.size);
    writer.integer(kFont, fontValue(prefix, FontKey::kStyle), font.style);
}

// The "StartWith" values that the preferences store, the "Print" and the "Export" values, each in
// their stored order; reading and writing go through the same lists. ("Balloon" is stored by its
// toggle alone.)
template <typename Io, typename Values> void startWithValues(Io &io, Values &settings)
{
    // Shared by the Reader, which fills `settings`, and the Writer, which reads from it, so one
    // list decides both the names and the order they are written in.
    io.value(StartWithKey::kStartCombo, settings.startCombo);
    io.value(StartWithKey::kTabCombo, settings.tabCombo);
    io.value(StartWithKey::kLabelCombo, settings.labelCombo);
    io.value(StartWithKey::kUserFrames, settings.userFrames);
    io.value(StartWithKey::kFrames, settings.frames);
    io.value(StartWithKey::kValidity, settings.validity);
    io.value(StartWithKey::kDescriptions, settings.descriptions);
    io.value(StartWithKey::kPercentages, settings.percentages);
    io.value(StartWithKey::kFrameMode, settings.frameMode);
}

template <typename Io, typename Options> void printValues(Io &io, Options &options)
{
    io.value(PrintKey::kRadio, options.radio);
    io.value(PrintKey::kPage, options.page);
    io.value(PrintKey::kDate, options.date);
    io.value(PrintKey::kTime, options.time);
    io.value(PrintKey::kDescriptions, options.descriptions);
    io.value(PrintKey::kHeading, options.heading);
    io.value(PrintKey::kSubheading, options.subheading);
    io.value(PrintKey::kTotal, options.total);
}

template <typename Io, typename Options> void exportValues(Io &io, Options &options)
{
    io.value(ExportKey::kRadio, options.radio);
    io.value(ExportKey::kExportDescriptions, options.exportDescriptions);
    io.value(ExportKey::kUseHead, options.useHead);
    io.value(ExportKey::kHeading, options.heading);
    io.value(ExportKey::kSubheading, options.subheading);
    io.value(ExportKey::kTotal, options.total);
}

// The rate must pass UserRateValue; "00" is kept as "01" because UserRateValue already reads it as
// 1, so "0" gives the default while "7" stays.
QString readUserRate(const QString &stored, const QString &fallback)
{
    if (!UserRateValue(stored))
        return fallback;
    return stored == QLatin1String("00") ? QStringLiteral("01") : stored;
}

// The system colours by their index, on this desktop's palette.
QColor systemColour(std::int64_t index)
{
    // Reads the application palette on every call, so a colour resolved later follows the desktop
    // as it is then.
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case 0:  // scroll bar
    case 4:  // menu
    case 10: // active border
    case 11: // inactive border
    case 30: // menu bar
        return palette.color(QPalette::Window);
    case 1:  // desktop
    case 12: // application workspace
    case 16: // button shadow
        return palette.color(QPalette::Dark);
    case 2:  // active caption
    case 13: // highlight
    case 27: // active caption gradient
    case 29: // menu highlight
        return palette.color(QPalette::Highlight);
    case 3:  // inactive caption
    case 28: // inactive caption gradient
        return palette.color(QPalette::Inactive, QPalette::Highlight);
    case 5: // window background
        return palette.color(QPalette::Base);
    case 6:  // window frame
    case 21: // dark 3-D shadow
        return palette.color(QPalette::Shadow);
    case 7: // menu text
        return palette.color(QPalette::WindowText);
    case 9:  // caption text
    case 14: // highlighted text
        return palette.color(QPalette::HighlightedText);
    case 15: // button face
        return palette.color(QPalette::Button);
    case 17: // grey text
        return palette.color(QPalette::Disabled, QPalette::Text);
    case 18: // button text
        return palette.color(QPalette::ButtonText);
    case 19: // inactive caption text
        return palette.color(QPalette::Inactive, QPalette::Text);
    case 20: // button highlight
        return palette.color(QPalette::Light);
    case 22: // 3-D light
        return palette.color(QPalette::Midlight);
    case 23: // tooltip text
        return palette.color(QPalette::ToolTipText);
    case 24: // tooltip background
        return palette.color(QPalette::ToolTipBase);
    case 26: // hot-tracked item
        return palette.color(QPalette::Link);
    default: // window text, and any index this desktop has no counterpart for
        return palette.color(QPalette::Text);
    }
}

} // namespace

// A column outside the table gets the empty range {0, 0}.
IntRange ColumnBaseWidthRange(int column)
{
    const auto c = static_cast<std::size_t>(column);
    if (column < 0 || c >= kSectionAllowance.size())
        return {0, 0};
    // The limits are the section's own less its allowance; the lower bound never exceeds the
    // default width, so the default always lies inside the range.
    const int least = kSectionLimits[c].min - kSectionAllowance[c];
    return {std::min(least, kDefaultColumnBaseWidth[c]), kSectionLimits[c].max - kSectionAllowance[c]};
}

// Every grid colour starts as "Window" and every function memory as the default timecode.
Settings::Settings()
{
    gridColors.fill(FontKey::kGridColorDefault);
    functions.fill(FunctionKey::kDefault);
}

int FontStyleCode(bool bold, bool italic, bool underline, bool strikeOut)
{
    // Packs the attributes into the mask kStyleMasks uses, then searches for its code: bold and
    // underline make mask 5, which is code 6.
    const int mask = (bold ? 1 : 0) | (italic ? 2 : 0) | (underline ? 4 : 0) | (strikeOut ? 8 : 0);
    for (std::size_t code = 0; code < kStyleMasks.size(); ++code) {
        if (kStyleMasks[code] == mask)
            return static_cast<int>(code);
    }
    // The table holds every mask 0..15 once, so the search always finds one.
    return 0;
}

int FontStyle(const QFont &font)
{
    return FontStyleCode(font.bold(), font.italic(), font.underline(), font.strikeOut());
}

void DecodeFontStyle(int code, QFont &font)
{
    // Code 0 and any code outside 1..15 give mask 0; all four attributes are set either way, so
    // earlier ones on `font` are cleared.
    const int mask = (code >= 1 && code <= 15) ? kStyleMasks[static_cast<std::size_t>(code)] : 0;
    font.setBold((mask & 1) != 0);
    font.setItalic((mask & 2) != 0);
    font.setUnderline((mask & 4) != 0);
    font.setStrikeOut((mask & 8) != 0);
}

QColor ColourFromValue(std::int64_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    // Only a high byte equal to the flag picks a system colour; otherwise the low byte is red, the
    // next green and the third blue, so 0x800000 gives red 0, green 0, blue 128.
    if ((bits & 0xFF000000u) == kSystemColourFlag)
        return systemColour(bits & 0x00FFFFFFu);
    return QColor(static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF),
                  static_cast<int>((bits >> 16) & 0xFF));
}

// Packs red low, blue high, the reverse of ColourFromValue for RGB values; alpha is dropped and a
// system colour keeps only its present RGB.
std::int64_t ValueFromColour(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return static_cast<std::int64_t>(rgb.red()) | (static_cast<std::int64_t>(rgb.green()) << 8) |
           (static_cast<std::int64_t>(rgb.blue()) << 16);
}

QFont FontFromSetting(const FontSetting &setting)
{
    QFont font(setting.name);
    // A size of zero or below takes the default size.
    font.setPointSize(setting.size > 0 ? setting.size : FontSetting{}.size);
    DecodeFontStyle(setting.style, font);
    return font;
}

FontSetting SettingFromFont(const QFont &font, std::int64_t colour)
{
    FontSetting setting;
    setting.name = font.family();
    // A pixel-sized font is converted at 96 pixels per inch, 16 px giving 12 points; with neither
    // size positive the default size stays.
    if (font.pointSize() > 0)
        setting.size = font.pointSize();
    else if (font.pixelSize() > 0)
        setting.size = qMax(1, qRound(font.pixelSize() * 72.0 / 96.0));
    setting.style = FontStyle(font);
    setting.color = colour;
    return setting;
}

const std::array<QString, 16> &GridColourNames()
{
    static const std::array<QString, 16> names{
        QStringLiteral("Black"),   QStringLiteral("Maroon"), QStringLiteral("Green"),
        QStringLiteral("Olive"),   QStringLiteral("Navy"),   QStringLiteral("Purple"),
        QStringLiteral("Teal"),    QStringLiteral("Gray"),   QStringLiteral("Silver"),
        QStringLiteral("Red"),     QStringLiteral("Lime"),   QStringLiteral("Blue"),
        QStringLiteral("Fuchsia"), QStringLiteral("Aqua"),   QStringLiteral("White"),
        QStringLiteral("Window")};
    return names;
}

// Names must match exactly, case included; an unknown name gives nullopt, and GridColour then an
// invalid QColor.
std::optional<std::int64_t> GridColourValue(const QString &name)
{
    const std::array<QString, 16> &names = GridColourNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name)
            return kGridColourValues[i];
    }
    return std::nullopt;
}

QColor GridColour(const QString &name)
{
    const std::optional<std::int64_t> value = GridColourValue(name);
    return value ? ColourFromValue(*value) : QColor();
}

// One or two digits only; "0" is rejected, while "00" and "01" both give 1.
std::optional<std::int64_t> UserRateValue(const QString &text)
{
    if (text.isEmpty() || text.size() > 2)
        return std::nullopt;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    if (text == QLatin1String("00"))
        return 1;
    const std::int64_t value = text.toLongLong();
    return value >= 1 ? std::optional<std::int64_t>(value) : std::nullopt;
}

// At most five characters of digits and at most one point, with at least one digit: "29.97"
// passes, while "." and "0.0" fail, the last by the positive check.
std::optional<double> FramesRateValue(const QString &text)
{
    if (text.isEmpty() || text.size() > 5)
        return std::nullopt;
    int digits = 0;
    int points = 0;
    for (const QChar c : text) {
        if (c == u'.')
            ++points;
        else if (c >= u'0' && c <= u'9')
            ++digits;
        else
            return std::nullopt;
    }
    if (digits == 0 || points > 1)
        return std::nullopt;
    // "29." and ".5" are numbers too; QString::toDouble reads both in the C locale.
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !(value > 0.0))
        return std::nullopt;
    return value;
}

namespace {

const QString kOrganisation = QStringLiteral("Brisken");
const QString kApplication = QStringLiteral("CorvaneCalc");

// The store's file where the store is a file, found without opening it: a store of another name in
// the same folder tells the folder (the registry and the property lists need no such care).
QString SettingsStoreFile()
{
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    return {};
#else
    // A probe of another application name finds the folder without opening the real store; the
    // file name is then built beside it.
    const QSettings probe(QSettings::NativeFormat, QSettings::UserScope, kOrganisation,
                          kApplication + QStringLiteral("-folder"));
    return QFileInfo(probe.fileName()).absolutePath() + u'/' + kApplication + QStringLiteral(".conf");
#endif
}

// True only for something that exists but is neither a regular file nor a folder; the empty path
// on Windows and macOS never is.
bool IsSpecialFile(const QString &path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.exists() && !info.isFile() && !info.isDir();
}

} // namespace

std::unique_ptr<QSettings> OpenSettingsStore()
{
    const QString file = SettingsStoreFile();
    // Such a store reads nothing and fails its writes, so every read falls back to its default;
    // SettingsStoreFault gives the message to show.
    if (IsSpecialFile(file)) {
        // A path below the special file: opening it fails at once, as a missing folder does.
        return std::make_unique<QSettings>(file + QStringLiteral("/unreadable.conf"), QSettings::IniFormat);
    }
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, kOrganisation,
                                       kApplication);
}

std::optional<QString> SettingsStoreFault()
{
    const QString file = SettingsStoreFile();
    if (!IsSpecialFile(file))
        return std::nullopt;
    return QStringLiteral("Settings file '%1' is not a regular file; the defaults are in force.")
        .arg(QDir::toNativeSeparators(file));
}

bool SettingsKept(QSettings &store)
{
    // Flushes pending writes first, so the status covers this run's writes as well as the read.
    store.sync();
    return store.status() == QSettings::NoError;
}

Settings ReadSettings(QSettings &store)
{
    // A separate record of defaults is kept because the rates in `settings` are overwritten by the
    // read before they are checked.
    const Settings defaults;
    // settings holds the defaults until a value is read.
    Settings settings;
    const Reader reader(store);
    startWithValues(reader, settings);
    reader.value(StartWithKey::kBalloon, settings.balloon);
    // Rates that are no valid rate fall back to their defaults rather than being clamped.
    settings.userFrames = readUserRate(settings.userFrames, defaults.userFrames);
    if (!FramesRateValue(settings.frames))
        settings.frames = defaults.frames;

    // Each base width is clamped into its column's range, so a stored width never takes a column
    // past its section limits.
    for (std::size_t column = 0; column < GridKey::kColumnBaseWidths.size(); ++column) {
        settings.columnBaseWidth[column] = ColumnBaseWidthRange(static_cast<int>(column))
                                               .clamp(reader.read(GridKey::kColumnBaseWidths[column]));
    }

    // All four window positions are clamped into kPositionRange.
    const auto position = [&reader](const IntegerKey &key) { return kPositionRange.clamp(reader.read(key)); };
    settings.mainLeft = position(PositionKey::kMainLeft);
    settings.mainTop = position(PositionKey::kMainTop);
    settings.calcMiniLeft = position(PositionKey::kCalcMiniLeft);
    settings.calcMiniTop = position(PositionKey::kCalcMiniTop);

    for (std::size_t mode = 0; mode < settings.modeFonts.size(); ++mode) {
        const QLatin1String prefix = FontKey::kModePrefixes[mode];
        settings.modeFonts[mode] = readFont(reader, prefix, defaults.modeFonts[mode], kLogFontSizeRange);
        // Grid colour names are cut to kLongestColourName but not checked against GridColourNames.
        settings.gridColors[mode] =
            reader
                .text(StoredSection::kFont, fontValue(prefix, FontKey::kGridColor), defaults.gridColors[mode])
                .left(kLongestColourName);
    }
    settings.printFont = readFont(reader, FontKey::kPrintPrefix, defaults.printFont, kPrintFontSizeRange);

    // Memories keep their first FunctionKey::kLongest characters.
    for (std::size_t i = 0; i < settings.functions.size(); ++i) {
        settings.functions[i] =
            reader.text(StoredSection::kFunction, FunctionKey::kMemories[i], defaults.functions[i])
                .left(FunctionKey::kLongest);
    }

    printValues(reader, settings.print);
    exportValues(reader, settings.exportOptions);
    // All four headings are cut to kLongestStoredHeading characters.
    for (QString *text : {&settings.print.heading, &settings.print.subheading,
                          &settings.exportOptions.heading, &settings.exportOptions.subheading})
        text->truncate(kLongestStoredHeading);
    return settings;
}

// Writes the mode fonts with their grid colours, the print font, then the general options;
// "Balloon", positions and column widths are not written here.
void WritePreferences(SettingsSink &sink, const Settings &settings)
{
    Writer writer(sink);
    for (std::size_t mode = 0; mode < settings.modeFonts.size(); ++mode) {
        const QLatin1String prefix = FontKey::kModePrefixes[mode];
        writeFont(writer, prefix, settings.modeFonts[mode]);
        writer.text(StoredSection::kFont, fontValue(prefix, FontKey::kGridColor), settings.gridColors[mode]);
    }
    writeFont(writer, FontKey::kPrintPrefix, settings.printFont);
    startWithValues(writer, settings);
}

void WritePreferences(QSettings &store, const Settings &settings)
{
    StoreSink sink(store);
    WritePreferences(sink, settings);
}

// Writes a single toggle, such as a view toggle or "Balloon", as "1" or "0".
void WriteBoolean(QSettings &store, const BooleanKey &key, bool value)
{
    StoreSink sink(store);
    Writer(sink).write(key, value);
}

void WriteFunctions(QSettings &store, const std::array<QString, 12> &memories)
{
    StoreSink sink(store);
    Writer writer(sink);
    for (std::size_t i = 0; i < memories.size(); ++i)
        writer.text(StoredSection::kFunction, FunctionKey::kMemories[i], memories[i]);
}

// Writes the main window position, the seven base widths, then the mini window position, in that
// order.
void WritePositionsAndGrid(SettingsSink &sink, const Settings &settings)
{
    Writer writer(sink);
    writer.write(PositionKey::kMainLeft, settings.mainLeft);
    writer.write(PositionKey::kMainTop, settings.mainTop);
    for (std::size_t column = 0; column < GridKey::kColumnBaseWidths.size(); ++column)
        writer.write(GridKey::kColumnBaseWidths[column], settings.columnBaseWidth[column]);
    writer.write(PositionKey::kCalcMiniLeft, settings.calcMiniLeft);
    writer.write(PositionKey::kCalcMiniTop, settings.calcMiniTop);
}

void WritePositionsAndGrid(QSettings &store, const Settings &settings)
{
    StoreSink sink(store);
    WritePositionsAndGrid(sink, settings);
}

void WriteExport(QSettings &store, const ExportSettings &options)
{
    StoreSink sink(store);
    Writer writer(sink);
    exportValues(writer, options);
}

void WritePrint(QSettings &store, const PrintSettings &options)
{
    StoreSink sink(store);
    Writer writer(sink);
    printValues(writer, options);
}

void WritePrintFont(QSettings &store, const FontSetting &font)
{
    StoreSink sink(store);
    Writer writer(sink);
    writeFont(writer, FontKey::kPrintPrefix, font);
}

void WriteMiniPosition(QSettings &store, int left, int top)
{
    StoreSink sink(store);
    Writer writer(sink);
    writer.write(PositionKey::kCalcMiniLeft, left);
    writer.write(PositionKey::kCalcMiniTop, top);
}

// The height has no default: a missing or non-decimal value gives nullopt and the window keeps its
// own height.
std::optional<int> ReadMainHeight(QSettings &store)
{
    const std::optional<QString> stored =
        Reader(store).raw(StoredSection::kPosition, PositionKey::kMainHeight);
    // The full 64-bit range lets an overlong number reach the clamp below instead of being
    // rejected.
    const std::optional<std::int64_t> height =
        stored ? parseDecimal(*stored, std::numeric_limits<std::int64_t>::min(),
                              std::numeric_limits<std::int64_t>::max())
               : std::nullopt;
    if (!height)
        return std::nullopt;
    // A negative height becomes 0 and a too-large one kTallestMainHeight.
    return static_cast<int>(std::clamp<std::int64_t>(*height, 0, kTallestMainHeight));
}

// Written as decimal text in "Postion", which ReadMainHeight reads back.
void WriteMainHeight(QSettings &store, int height)
{
    StoreSink sink(store);
    Writer(sink).integer(StoredSection::kPosition, PositionKey::kMainHeight, height);
}
