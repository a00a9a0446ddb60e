// Drags for window tests: the data a drag from a log cell carries (made by the window's own drag
// source, so the drag state moves on as in a real drag), and the toolkit's drag events sent to a
// drop target. The toolkit's drag loop itself is driven with a real mouse in tests/e2e.
#pragma once

#include <QApplication>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <memory>

#include "logs/logdragsource.h"
#include "logs/logmodel.h"
#include "logs/logview.h"
#include "tests/window/windowfixture.h"

// The centre of a cell of a log, in its viewport.
inline QPoint cellCentre(const WindowFixture &f, int mode, int column, int row)
{
    LogView *view = f.logView(mode);
    return view->visualRect(view->model()->index(row, column)).center();
}

// A drag starting on cell (column, row) of the log of `mode`: what it carries.
inline std::unique_ptr<QMimeData> dragFrom(const WindowFixture &f, int mode, int column, int row)
{
    auto *source = f.window->findChild<LogDragSource *>();
    return std::unique_ptr<QMimeData>(source->dragDataAt(mode, cellCentre(f, mode, column, row)));
}

// The drag comes over a control: whether the control takes it.
inline bool dragEnter(QWidget *target, const QMimeData &data)
{
    QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    return enter.isAccepted();
}

inline void dragLeave(QWidget *target)
{
    QDragLeaveEvent leave;
    QApplication::sendEvent(target, &leave);
}

// The drag is released over a control: whether the control took the drop.
inline bool dropOn(QWidget *target, const QMimeData &data)
{
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

// A whole drag onto a control as the toolkit delivers it: enter, then the drop when it was taken.
inline bool dragAndDrop(QWidget *target, const QMimeData &data)
{
    if (!dragEnter(target, data)) {
        dragLeave(target);
        return false;
    }
    return dropOn(target, data);
}

// A mouse button pressed on a cell of a log.
inline void pressCell(const WindowFixture &f, int mode, int column, int row, Qt::MouseButton button)
{
    QWidget *viewport = f.logView(mode)->viewport();
    const QPoint at = cellCentre(f, mode, column, row);
    QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), button, button,
                      Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at), button, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(viewport, &release);
}
