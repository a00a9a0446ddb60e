// The settings the program runs on: one object that the main window and its parts follow, loaded
// from the store and written back to it.
#pragma once

#include <QObject>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "settings/settings.h"

// The column layout state kept beside the stored settings; none of it is stored.
struct LayoutState {
    int extraEven = 0;              // extra width of columns 0, 2, 4, 6 on a display of 100 dpi or more
    int extraOdd = 0;               // extra width of columns 1, 3, 5
    bool widthResetPending = false; // Defaults asked for the default window width once
    bool highDpi = false;           // logical resolution of 100 dpi or more
};

class SettingsModel : public QObject {
    Q_OBJECT
public:
    explicit SettingsModel(QObject *parent = nullptr);

    // The values in force.
    const Settings &values() const { return m_values; }
    const LayoutState &layout() const { return m_layout; }

    // The full load: every value read from the store and put in force (positionsLoaded, then
    // changed). A pending width reset is dropped.
    void load();
    // A whole set put in force without storing it (the preferences' Apply).
    void apply(const Settings &values);
    // The set in force written to the store: the fonts, then the start-up values (the preferences' OK).
    void storePreferences();

    // The display's column extras, measured by the main window.
    void setDisplayLayout(int extraEven, int extraOdd, bool highDpi);
    // Raised by Defaults; lowered by the column layout once it has used it, and by a load.
    void setWidthResetPending(bool pending);

    // The view toggles: in force and stored at once.
    void setValidity(bool on);
    void setDescriptions(bool on);
    void setPercentages(bool on);
    void setFrameMode(bool on);
    void setBalloon(bool on);

    // The function-key memories, all twelve.
    void storeFunctions(const std::array<QString, 12> &memories);
    // The layout save: window position, the logs' column widths (the display's extras are taken off
    // before storing), the mini calculator's position.
    void storeLayout(int mainLeft, int mainTop, const std::array<int, 7> &columnWidths, int miniLeft,
                     int miniTop);
    // The export window's options after a completed export.
    void storeExport(const ExportSettings &options);
    // The print dialog's options when it prints, and its font after its font chooser closed.
    void storePrint(const PrintSettings &options);
    void storePrintFont(const FontSetting &font);
    // The mini calculator's position when it closes.
    void storeMiniPosition(int left, int top);

    // The rates the engine runs on: the user rate (at least 1), and the Frames rate, empty when its
    // text is not a rate.
    std::int64_t userFps() const;
    std::optional<double> framesFps() const;

Q_SIGNALS:
    // The stored window positions, read by a load before the values are put in force.
    void positionsLoaded(int mainLeft, int mainTop, int miniLeft, int miniTop);
    // A whole set was put in force (a load or Apply).
    void changed();
    // One view toggle changed.
    void validityChanged(bool on);
    void descriptionsChanged(bool on);
    void percentagesChanged(bool on);
    void frameModeChanged(bool on);
    void balloonChanged(bool on);
    // The store let the program down: a load found it unreadable (the defaults are in force), or a
    // write was not kept (a full disk, a folder that cannot be written). The text says which.
    void storeProblem(const QString &text);

private:
    // Opens the store, writes to it, and says when the write was not kept.
    void write(const std::function<void(QSettings &)> &writer);
    // A view toggle's value in force and stored under its key.
    void storeToggle(bool Settings::*value, const BooleanKey &key, bool on);

    Settings m_values;
    LayoutState m_layout;
};
