// The column layout of the six logs and the window's size and place that follow it: the stored
// widths with the display's extras, divider drags, the height the user may choose, the stored
// position; and description editing with its button.
#pragma once

#include <QObject>
#include <QPoint>
#include <optional>

#include "logs/columnlayout.h"
#include "logs/logheader.h"

class CalcSession;
class EntryRow;
class QAction;
class QToolButton;
class QWidget;
class SettingsModel;

class ColumnsFeature final : public QObject {
    Q_OBJECT
public:
    // What the layout and the editing use beyond the logs: the window and its bottom panel, the View
    // toggles it reads, and the Edit Descriptions button.
    struct Parts {
        QWidget *window = nullptr;
        QWidget *bottomPanel = nullptr;
        QToolButton *editDescriptions = nullptr;
        QAction *descriptions = nullptr;
        QAction *frameMode = nullptr;
    };

    ColumnsFeature(CalcSession &session, EntryRow &entry, SettingsModel &settings, const Parts &parts);

    // The stored column widths with the display's extras and the window width that follows them, the
    // height the contents need (or more), and the stored position once there is one.
    void layOut();
    // The window's height: what its contents need, or the stored or the user's height where it is more.
    void fitWindowHeight();
    void storeWindowHeight();

    // Description editing ends without a word: an open, New, descriptions switched off.
    void leaveEditing();
    // The Edit Descriptions button comes up as a click brings it up, then editing ends (a found
    // description).
    void raiseEditButton();
    // The button can be pressed (after an open, with or without calculations).
    void enableEditButton();

protected:
    // The user widens or narrows the window: the description column takes the difference.
    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    // A divider drag ended: the layout is to be stored.
    void dividerReleased();

private:
    void layOutColumns();
    void onSectionTrack(int section, int width, LogHeader::TrackState state);
    // Column `index` takes width - allowance in all six logs, section `index` the width in all six headers.
    void resizeColumn(int index, int width, int allowance);
    void applyWindowWidths(const WindowWidths &widths);
    // The window became `width` wide: the description column grows or shrinks by the difference.
    void followWindowWidth(int width);
    // The window's height: at least `natural`, what its contents need; the stored or the user's
    // height where it is more.
    void applyWindowHeight(int natural);
    void moveToStoredPosition(int left, int top);
    void placeAtStoredPosition();
    void onEditDescriptionsToggled(bool on);
    void enterEditMode();

    CalcSession &m_session;
    EntryRow &m_entry;
    SettingsModel &m_settings;
    Parts m_parts;
    // A window position read from the store, until the window is laid out and placed there.
    std::optional<QPoint> m_storedPosition;
    // The stored height, taken by the next layout after a load.
    std::optional<int> m_restoreHeight;
    // The widths last given to the window and its panels, which a wider window adds to.
    std::optional<WindowWidths> m_widths;
    // Set while the layout itself resizes the window, which is not the user's widening.
    bool m_applyingWidths = false;
};
