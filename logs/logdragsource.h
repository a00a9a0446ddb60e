// The mouse on the logs: a left press that moves starts a drag of the cell under it (while the logs
// are in drag mode); every other press is reported to the window (a right press copies the cell).
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <array>
#include <functional>

#include "engine/timecode.h"

class LogView;
class QMimeData;

class LogDragSource : public QObject {
    Q_OBJECT
public:
    // What a drag carries, made when it starts on cell (column, row) of the log of `mode`; -1 for a
    // press outside the columns or the rows. The caller owns the data.
    using DragData = std::function<QMimeData *(int mode, int column, int row)>;

    // `dragMode` tells whether presses start drags (drag mode) or reach the logs (description editing).
    LogDragSource(DragData dragData, std::function<bool()> dragMode, QObject *parent = nullptr);

    void watch(LogView *view, int mode);

    // The data of a drag that starts at `position` of the log's viewport (the drag state moves on).
    QMimeData *dragDataAt(int mode, QPoint position) const;

Q_SIGNALS:
    // A press that starts no drag: any button but the left one, and any press in description editing.
    void pressed(int mode, Qt::MouseButton button, int column, int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    LogView *viewOf(int mode) const;
    void startDrag();

    DragData m_dragData;
    std::function<bool()> m_dragMode;
    std::array<QPointer<LogView>, kModeCount> m_views{};
    // The left press that may become a drag.
    int m_pressMode = -1;
    QPoint m_pressPosition;
};
