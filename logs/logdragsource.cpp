// Drags out of the logs, and the presses that start none.
#include "logs/logdragsource.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "logs/logview.h"

namespace {

// The picture that follows the mouse: the dragged cell's text in the log's font.
QPixmap DragPicture(const LogView &view, const QString &text)
{
    if (text.isEmpty())
        return {};
    const QFontMetrics metrics(view.font());
    // The picture is the text's width plus 8 pixels and its height plus 4, so the text has a
    // 4-pixel margin at each side and 2 above and below; a text 60 wide in a font 14 high gives
    // 68×18.
    const QSize size(metrics.horizontalAdvance(text) + 8, metrics.height() + 4);
    const qreal ratio = view.devicePixelRatioF();
    // The pixmap is made in device pixels and then told its ratio, so painting is in logical
    // pixels: at ratio 2, a 68×18 picture holds 136×36 pixels.
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(view.palette().color(QPalette::Base));
    QPainter painter(&picture);
    painter.setFont(view.font());
    painter.setPen(view.palette().color(QPalette::Text));
    // Shrinking the rectangle by one keeps the right and bottom edges of the one-pixel frame
    // inside the picture.
    painter.drawRect(QRect(QPoint(0, 0), size).adjusted(0, 0, -1, -1));
    painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, text);
    return picture;
}

} // namespace

LogDragSource::LogDragSource(DragData dragData, std::function<bool()> dragMode, QObject *parent)
    : QObject(parent), m_dragData(std::move(dragData)), m_dragMode(std::move(dragMode))
{
    setObjectName(QStringLiteral("LogDragSource"));
}

void LogDragSource::watch(LogView *view, int mode)
{
    // A QPointer turns null when its view is destroyed, so viewOf gives no pointer to a destroyed
    // log.
    m_views[static_cast<std::size_t>(mode)] = view;
    view->viewport()->installEventFilter(this);
}

LogView *LogDragSource::viewOf(int mode) const
{
    return mode >= 0 && mode < kModeCount ? m_views[static_cast<std::size_t>(mode)].data() : nullptr;
}

QMimeData *LogDragSource::dragDataAt(int mode, QPoint position) const
{
    const LogView *view = viewOf(mode);
    if (!view)
        return nullptr;
    // columnAt and rowAt give -1 outside the columns or rows, which the drag-data callback takes
    // as a press outside them.
    return m_dragData(mode, view->columnAt(position.x()), view->rowAt(position.y()));
}

bool LogDragSource::eventFilter(QObject *watched, QEvent *event)
{
    // Only the mouse matters; other events also come while a log is being destroyed.
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return QObject::eventFilter(watched, event);
    int mode = -1;
    for (int m = 0; m < kModeCount; ++m) {
        if (const LogView *view = viewOf(m); view && view->viewport() == watched)
            mode = m;
    }
    if (mode < 0)
        return QObject::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *press = static_cast<QMouseEvent *>(event);
        const QPoint at = press->position().toPoint();
        // In drag mode a left press is only recorded and not reported; it still reaches the view,
        // since the filter returns false.
        if (press->button() == Qt::LeftButton && m_dragMode()) {
            // A drag starts once the mouse moves far enough with the button held.
            m_pressMode = mode;
            m_pressPosition = at;
            break;
        }
        const LogView *view = viewOf(mode);
        Q_EMIT pressed(mode, press->button(), view->columnAt(at.x()), view->rowAt(at.y()));
        break;
    }
    case QEvent::MouseMove: {
        const auto *move = static_cast<QMouseEvent *>(event);
        if (m_pressMode != mode || !(move->buttons() & Qt::LeftButton))
            break;
        // Short moves are swallowed, so the view sees no movement until the drag starts; with a
        // start distance of 10, a move of (3, 4) counts 7 and stays.
        if ((move->position().toPoint() - m_pressPosition).manhattanLength() <
            QApplication::startDragDistance())
            return true;
        startDrag();
        return true;
    }
    case QEvent::MouseButtonRelease:
        m_pressMode = -1;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void LogDragSource::startDrag()
{
    // Clearing the recorded press first means no further move can start a second drag from the
    // same press.
    const int mode = std::exchange(m_pressMode, -1);
    LogView *view = viewOf(mode);
    // Editing may have begun between the press and the move.
    if (!view || !m_dragMode())
        return;
    QMimeData *data = dragDataAt(mode, m_pressPosition);
    if (!data)
        return;
    auto *drag = new QDrag(view);
    drag->setMimeData(data);
    const QModelIndex cell = view->indexAt(m_pressPosition);
    drag->setPixmap(DragPicture(*view, cell.data().toString()));
    // exec runs until the drop ends; a copy is the action when the target chooses none.
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
}
