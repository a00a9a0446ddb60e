// Sort and find: the Sort command and the header clicks that sort the six logs together by a column
// of one log, and the find window whose Find Next searches the active log cell by cell.
#pragma once

#include <QObject>

#include "logs/findwalk.h"
#include "logs/sortorder.h"

class CalcSession;
class FindWindow;
class QAction;
class QWidget;
class SortCommand;
class StatusLine;

class SortFindFeature final : public QObject {
    Q_OBJECT
public:
    // Takes over the commands `sort` and `find`; `descriptions` is the View menu's toggle, which the
    // last header section and a found description switch on. Messages are shown over `window`.
    SortFindFeature(CalcSession &session, StatusLine &status, QAction &sort, QAction &find,
                    QAction &descriptions, QWidget &window);

    // Edit > Sort: steps the sort state (off, ascending, descending); a click on a header then sorts.
    void stepSort();
    // Edit > Find: the find window, in front, its text ready to be typed over.
    void showFindWindow();
    // Find Next: searches the active log from the find position, once round past the end ("Search
    // wrapped") before "not found"; Shift+Enter in the find window searches backwards.
    void findNext();
    void findPrevious();
    // As at the start: Sort off, the next search from the first cell.
    void reset();

Q_SIGNALS:
    // A found description is about to be shown: description editing ends first.
    void descriptionFound();

private:
    void onHeaderClicked(int mode, int section);
    // False when a key was not a number and nothing was sorted.
    bool sortLogs(int mode, int column, SortDirection direction);
    void find(bool forward);
    void selectFound(int mode, int column, std::int64_t row);
    void resetFindPosition();

    CalcSession &m_session;
    StatusLine &m_status;
    QAction &m_descriptions;
    QWidget &m_window;
    SortCommand *m_sortCommand = nullptr;
    FindWindow *m_findWindow = nullptr;
    // The find position: the next cell Find Next tests in the active log.
    FindWalk m_findWalk;
};
