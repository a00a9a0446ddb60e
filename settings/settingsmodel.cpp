// The settings the program runs on: loading, applying, the single-value writers.
#include "settings/settingsmodel.h"

#include <QDir>
#include <QSettings>

SettingsModel::SettingsModel(QObject *parent) : QObject(parent) {}

// The store is opened afresh for this read and released at the end of the statement that reads it.
// When the store's file is no regular file, the store holds nothing, so every value comes back as
// its default.
void SettingsModel::load()
{
    m_layout.widthResetPending = false;
    m_values = ReadSettings(*OpenSettingsStore());
    Q_EMIT positionsLoaded(m_values.mainLeft, m_values.mainTop, m_values.calcMiniLeft, m_values.calcMiniTop);
    Q_EMIT changed();
    // The fault is checked after changed, so listeners already run on the defaults when the
    // problem text arrives.
    if (const std::optional<QString> fault = SettingsStoreFault())
        Q_EMIT storeProblem(*fault);
}

// Each write opens its own store, so none is held between writes. The writer runs synchronously,
// which keeps the values its lambda captures by reference alive until it returns.
void SettingsModel::write(const std::function<void(QSettings &)> &writer)
{
    const std::unique_ptr<QSettings> store = OpenSettingsStore();
    writer(*store);
    if (!SettingsKept(*store))
        Q_EMIT storeProblem(QStringLiteral("Settings could not be kept: '%1' cannot be written.")
                                .arg(QDir::toNativeSeparators(store->fileName())));
}

void SettingsModel::apply(const Settings &values)
{
    // Nothing is written, so these values last only until the next load unless storePreferences
    // follows.
    m_values = values;
    Q_EMIT changed();
}

void SettingsModel::storePreferences()
{
    // This stores whatever is in force, so the preferences' OK needs apply first for the dialog's
    // values to reach the store.
    write([&](QSettings &store) { WritePreferences(store, m_values); });
}

void SettingsModel::setDisplayLayout(int extraEven, int extraOdd, bool highDpi)
{
    m_layout.extraEven = extraEven;
    m_layout.extraOdd = extraOdd;
    m_layout.highDpi = highDpi;
}

void SettingsModel::setWidthResetPending(bool pending)
{
    m_layout.widthResetPending = pending;
}

// The member pointer lets one body serve all five toggles. The value is put in force before the
// write, so a failed write leaves the toggle on screen and only raises storeProblem.
void SettingsModel::storeToggle(bool Settings::*value, const BooleanKey &key, bool on)
{
    m_values.*value = on;
    write([&](QSettings &store) { WriteBoolean(store, key, on); });
}

void SettingsModel::setValidity(bool on)
{
    storeToggle(&Settings::validity, StartWithKey::kValidity, on);
    // The toggle's signal follows the write, so any storeProblem from the write is emitted before
    // it.
    Q_EMIT validityChanged(on);
}

void SettingsModel::setDescriptions(bool on)
{
    storeToggle(&Settings::descriptions, StartWithKey::kDescriptions, on);
    Q_EMIT descriptionsChanged(on);
}

void SettingsModel::setPercentages(bool on)
{
    storeToggle(&Settings::percentages, StartWithKey::kPercentages, on);
    Q_EMIT percentagesChanged(on);
}

void SettingsModel::setFrameMode(bool on)
{
    storeToggle(&Settings::frameMode, StartWithKey::kFrameMode, on);
    Q_EMIT frameModeChanged(on);
}

void SettingsModel::setBalloon(bool on)
{
    storeToggle(&Settings::balloon, StartWithKey::kBalloon, on);
    Q_EMIT balloonChanged(on);
}

void SettingsModel::storeFunctions(const std::array<QString, 12> &memories)
{
    m_values.functions = memories;
    write([&](QSettings &store) { WriteFunctions(store, memories); });
}

void SettingsModel::storeLayout(int mainLeft, int mainTop, const std::array<int, 7> &columnWidths,
                                int miniLeft, int miniTop)
{
    m_values.mainLeft = mainLeft;
    m_values.mainTop = mainTop;
    // Even columns lose extraEven and odd columns lose extraOdd. For example, with extras 4 and 2,
    // a width of 100 stores 96 in column 2 and 98 in column 3. Nothing is clamped here;
    // ReadSettings clamps on the next load.
    for (std::size_t column = 0; column < columnWidths.size(); ++column) {
        const int extra = column % 2 == 0 ? m_layout.extraEven : m_layout.extraOdd;
        m_values.columnBaseWidth[column] = columnWidths[column] - extra;
    }
    m_values.calcMiniLeft = miniLeft;
    m_values.calcMiniTop = miniTop;
    write([&](QSettings &store) { WritePositionsAndGrid(store, m_values); });
}

void SettingsModel::storeExport(const ExportSettings &options)
{
    m_values.exportOptions = options;
    write([&](QSettings &store) { WriteExport(store, options); });
}

void SettingsModel::storePrint(const PrintSettings &options)
{
    m_values.print = options;
    write([&](QSettings &store) { WritePrint(store, options); });
}

void SettingsModel::storePrintFont(const FontSetting &font)
{
    m_values.printFont = font;
    write([&](QSettings &store) { WritePrintFont(store, font); });
}

void SettingsModel::storeMiniPosition(int left, int top)
{
    m_values.calcMiniLeft = left;
    m_values.calcMiniTop = top;
    // Only the mini position is written; the main window's stored position and widths are left as
    // they were.
    write([&](QSettings &store) { WriteMiniPosition(store, left, top); });
}

std::int64_t SettingsModel::userFps() const
{
    // A userFrames text that is not a rate runs the engine at 1.
    return UserRateValue(m_values.userFrames).value_or(1);
}

std::optional<double> SettingsModel::framesFps() const
{
    return FramesRateValue(m_values.frames);
}
