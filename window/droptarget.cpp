// A drop target of the window.
#include "window/droptarget.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QWidget>

// Parented to `control`, so it is deleted with the control. Without setAcceptDrops the control
// gets no drag events at all, and the event filter sees each drag event before the control's own
// handlers do.
DropTarget::DropTarget(QWidget *control, Rule rule, std::function<void(QEvent *)> passOn)
    : QObject(control), m_rule(std::move(rule)), m_passOn(std::move(passOn))
{
    control->setAcceptDrops(true);
    control->installEventFilter(this);
}

// hover is told only of a change, so the many DragMove events of one drag over the control report
// it once.
void DropTarget::setOver(bool over)
{
    if (over == m_over)
        return;
    m_over = over;
    if (m_rule.hover)
        m_rule.hover(over);
}

bool DropTarget::eventFilter(QObject *watched, QEvent *event)
{
    // The event is ignored first, so the drag stays refused unless `m_passOn` accepts it.
    // Returning true keeps the control's own drag handling out of it.
    const auto passOn = [this, event] {
        event->ignore();
        if (m_passOn)
            m_passOn(event);
        return true;
    };
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // A drag that enters is a drag that moves (QDragEnterEvent is a QDragMoveEvent).
        auto *drag = static_cast<QDragMoveEvent *>(event);
        const QMimeData *data = drag->mimeData();
        if (!data || !m_rule.accepts(*data)) {
            setOver(false);
            return passOn();
        }
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        // Each entry is news, whatever was heard of the drag before.
        if (event->type() == QEvent::DragEnter)
            m_over = false;
        setOver(true);
        return true;
    }
    case QEvent::DragLeave:
        setOver(false);
        return passOn();
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QMimeData *data = drop->mimeData();
        if (!data || !m_rule.accepts(*data)) {
            setOver(false);
            return passOn();
        }
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        // Hover ends before the rule's drop runs, so the trash closes its lid before the row goes.
        setOver(false);
        m_rule.drop(*data);
        return true;
    }
    default:
        // Events other than drags go on as usual.
        return QObject::eventFilter(watched, event);
    }
}
