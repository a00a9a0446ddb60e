// Log drags and the trash: drags out of the logs, the drop targets with their rules (the entry
// fields, the memory buttons, the Copy button, the trash, the mini calculator's displays), row
// deletion, and presses on the logs.
#pragma once

#include <QObject>
#include <array>
#include <functional>

#include "entry/entryrow.h"
#include "logs/deletedrows.h"
#include "logs/logdrag.h"
#include "minicalc/minicalchost.h"
#include "window/memories.h"

class CalcSession;
class MiniCalc;
class QEvent;
class QLabel;
class QLineEdit;
class QAction;
class QMimeData;
class QToolButton;
class StatusLine;

class LogDragsFeature final : public QObject, private LogDragReader {
    Q_OBJECT
public:
    // The controls beyond the entry row that take drops.
    struct Targets {
        std::array<QToolButton *, kMemoryCount> memoryButtons{};
        QToolButton *copyButton = nullptr;
        QLabel *trashClosed = nullptr;
        QLabel *trashOpen = nullptr;
    };

    // Drags the controls do not take go on to `toWindow` (the window's own drop handling: a file from
    // the desktop opens wherever it is dropped).
    // `held` is the hidden field that clipboard texts and memories pass through; a press on a log
    // empties it.
    LogDragsFeature(CalcSession &session, EntryRow &entry, QLineEdit &held, MiniCalc &miniCalc,
                    StatusLine &status, const Targets &targets, std::function<void(QEvent *)> toWindow,
                    QObject *parent);

    // Edit > Undo Delete: the row deleted last (by the trash or the Delete key) since the last
    // calculation, open or New comes back in place; the command is available while there is one.
    void setUndoCommand(QAction &undo);
    void undoDelete();

Q_SIGNALS:
    // A log value dropped on memory button n.
    void memoryDropped(int n, const QString &value);
    // A value to copy: a right click on a log cell, a drop on the Copy button.
    void copyRequested(const QString &value);

private:
    void createDropTargets(const Targets &targets, const std::function<void(QEvent *)> &toWindow);
    QMimeData *startLogDrag(int mode, int column, int row);
    void onLogPressed(int mode, Qt::MouseButton button, int column, int row);
    bool acceptsTimecodeDrop(DropPlace place, const QMimeData &data) const;
    void dropOnTimecodeField(EntryRow::Field which, const QMimeData &data);
    void deleteDraggedRow(const DragState &drag);
    // Takes a logged row out of the six logs, kept for Undo Delete.
    void deleteRow(std::int64_t row);
    void forgetDeletions();
    // What the mini calculator's displays read of a drag: the program's own drag data.
    std::optional<LogDrag> logDrag(const QDropEvent &event) const override;

    CalcSession &m_session;
    EntryRow &m_entry;
    QLineEdit &m_held;
    MiniCalc &m_miniCalc;
    StatusLine &m_status;
    // What the last drag from a log started on; its row is past the last row after a calculation.
    DragState m_drag;
    DeletedRows m_deleted;
    QAction *m_undo = nullptr;
};
