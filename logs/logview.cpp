// The view of one log.
#include "logs/logview.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <algorithm>

LogView::LogView(QWidget *parent) : QTableView(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(1);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setShowGrid(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setTabKeyNavigation(false);
    setMouseTracking(true);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSizePolicy(sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    fitRowsToFont();
}

int LogView::topRow() const
{
    return m_pendingTopRow >= 0 ? m_pendingTopRow : verticalScrollBar()->value();
}

void LogView::setTopRow(int row)
{
    if (!isVisible()) {
        m_pendingTopRow = row;
        return;
    }
    m_pendingTopRow = -1;
    // The scroll range follows a new row only at the next layout; bring it up to date first.
    updateGeometries();
    verticalScrollBar()->setValue(row);
}

void LogView::showEvent(QShowEvent *event)
{
    QTableView::showEvent(event);
    if (m_pendingTopRow >= 0)
        setTopRow(m_pendingTopRow);
}

void LogView::resizeEvent(QResizeEvent *event)
{
    // A log that showed its last row still shows it when the window is made shorter or taller.
    const QScrollBar *bar = verticalScrollBar();
    const bool atEnd = m_pendingTopRow < 0 && bar->value() >= bar->maximum();
    QTableView::resizeEvent(event);
    if (atEnd && isVisible()) {
        updateGeometries();
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    }
}

void LogView::fitRowsToFont()
{
    const int rowHeight = fontMetrics().height() + 2;
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    // kVisibleRows at least; a window made taller gives the log more.
    setMinimumHeight(rowHeight * kVisibleRows + 2 * frameWidth());
    setMaximumHeight(QWIDGETSIZE_MAX);
    updateGeometry();
}

QSize LogView::sizeHint() const
{
    return {QTableView::sizeHint().width(), minimumHeight()};
}

int LogView::rowsIn(int height) const
{
    return std::max(kVisibleRows, height / std::max(1, verticalHeader()->defaultSectionSize()));
}

void LogView::mouseMoveEvent(QMouseEvent *event)
{
    Q_EMIT hovered();
    QTableView::mouseMoveEvent(event);
}

void LogView::finishEditing()
{
    // Editors live on the viewport; any of them may be open, not only the current cell's. A closed
    // one is hidden until it is deleted.
    const QList<QWidget *> editors = viewport()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *editor : editors) {
        if (editor->isHidden())
            continue;
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void LogView::keyPressEvent(QKeyEvent *event)
{
    const QModelIndex cell = currentIndex();
    // Keys with Ctrl, Alt or Meta are the window's commands (Alt+Backspace undoes a deletion).
    const bool plain = (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == Qt::NoModifier;
    if (cell.isValid() && state() != EditingState && plain) {
        switch (event->key()) {
        case Qt::Key_Delete:
        case Qt::Key_Backspace:
            event->accept();
            Q_EMIT deleteKeyPressed(cell.row());
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (m_sortKeys) {
                event->accept();
                Q_EMIT sortKeyPressed(cell.column());
                return;
            }
            break;
        default:
            break;
        }
    }
    QTableView::keyPressEvent(event);
}
