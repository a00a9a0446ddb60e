// The log area: the six mode tabs, each with its header and its log, and everything the window does
// to all six logs at once (rows, column widths, widths of the area, editing, fonts, colours).
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/logrow.h"
#include "engine/logstore.h"
#include "engine/timecode.h"
#include "logs/columnlayout.h"
#include "logs/logheader.h"

class LogModel;
class LogView;
struct DeletedRow;
class QTabWidget;

// Each column shows its width plus the room of the grid line beside it, as the headers' allowances
// expect, so that the header sections stand over their columns.
inline constexpr int kGridLineRoom = 2;

class LogArea : public QWidget {
    Q_OBJECT
public:
    explicit LogArea(QWidget *parent = nullptr);

    // The log of a mode (0..5).
    const LogModel &log(int mode) const;

    int activeTab() const;
    // Selects a tab as a click on it does: the tab-change routine runs when the tab is another one.
    void selectTab(int tab);
    // Selects a tab without the tab-change routine running.
    void selectTabQuietly(int tab);
    void setTabCaption(int tab, const QString &caption);
    QString tabCaption(int tab) const;
    void setTabsAtBottom(bool bottom);

    // One calculation: the new row of every log, and the last five rows brought into view.
    void appendRows(const std::array<LogRow, kModeCount> &rows);
    // Replaces the rows of all six logs at once (an opened document); each shows its last rows. The
    // compact logs are taken, not copied.
    void takeRows(std::array<LogStore, kModeCount> &&rows);
    void setRows(const std::array<LogRows, kModeCount> &rows);
    void eraseAll();
    // Takes one logged row out of all six logs.
    void removeRow(int row);
    // Puts a deleted calculation back into all six logs at its row.
    void restoreRow(const DeletedRow &deleted);
    // The cell the keyboard is at: in the active log while it has the keyboard, on a logged row.
    struct KeyboardCell {
        int mode = 0;
        int column = 0;
        int row = 0;
    };
    std::optional<KeyboardCell> keyboardCell() const;
    // The view of a mode's log.
    LogView *view(int mode) const { return m_views[static_cast<std::size_t>(mode)]; }
    // Puts the rows of all six logs in one new order, one log at a time (new row i is old row
    // permutation[i]); `logDone` hears of each log done. False, and nothing moves, when the order does
    // not fit the logs.
    bool reorderRows(const std::vector<std::int64_t> &permutation,
                     const std::function<void(int mode)> &logDone = {});
    // Selects one cell of one log (a found cell) and scrolls so that up to three rows above it show.
    void showFoundCell(int mode, int column, int row);
    // While sorting is armed the pointer over every header is a hand, and Enter or Space on a log
    // cell sorts by its column.
    void setSortCursor(bool hand);
    // After a sort by a column: every header shows the sort indicator over it until the rows change,
    // and every log shows its first rows.
    void showSorted(int column, Qt::SortOrder order);
    // The column the rows were last sorted by while they have not changed since; -1 when none.
    int sortedColumn() const;

    // Column widths shared by the six logs (column 6 keeps its width while hidden).
    int columnWidth(int column) const { return m_columnWidths[static_cast<std::size_t>(column)]; }
    const std::array<int, 7> &columnWidths() const { return m_columnWidths; }
    void setColumnWidth(int column, int width);
    void setSectionWidth(int section, int width);
    // The auxiliary and description columns are shown only with descriptions.
    void setDescriptionsVisible(bool visible);
    // Widths of the area, the tab control, the headers and the logs.
    void setWidths(const WindowWidths &widths);

    // Edit mode: cells are edited in place; drag mode: no editing and no selection.
    void setEditMode(bool editing);
    bool editMode() const;
    // Closes any open in-place editor, keeping its text.
    void finishEditing();
    void clearSelections();
    // The one cell (column, row) selected in every log.
    void selectCell(int column, int row);
    // That cell selected in every log, and the keyboard given to the active log at it: in edit mode a
    // key typed then starts editing the cell.
    void focusCell(int column, int row);
    // The label set's texts over the first value, the second value and the result, in every header.
    void setHeaderTexts(const QString &first, const QString &second, const QString &result);

    void setLogFont(int mode, const QFont &font, const QColor &textColour);
    // Every tab caption stays in view: the captions get a smaller type when the tab control is too
    // narrow for them in the normal one.
    void fitTabs();
    void setLogBackground(int mode, const QColor &colour);

Q_SIGNALS:
    void tabChanged(int tab);
    void logHovered();
    void cellEdited(int mode, int row, int column);
    // A header divider is being dragged (see LogHeader::sectionTrack).
    void sectionTrack(int section, int width, LogHeader::TrackState state);
    // A section of the header of a mode's log was clicked (or Enter or Space pressed on a cell of its
    // column while sorting is armed).
    void headerClicked(int mode, int section);
    // Delete or Backspace on a logged row of a mode's log.
    void rowDeleteRequested(int mode, int row);

private:
    // Shows the last rows of a log (five in a window of its least height) when it has more.
    void scrollToEnd(int mode);

    QTabWidget *m_tabs = nullptr;
    // By mode: StringGrid1 ... StringGrid6 and HeaderControl1 ... HeaderControl6.
    std::array<LogModel *, kModeCount> m_logs{};
    std::array<LogView *, kModeCount> m_views{};
    std::array<LogHeader *, kModeCount> m_headers{};
    std::array<int, 7> m_columnWidths{};
    bool m_quiet = false;
};
