// Drag-and-drop in the window: drags out of the logs, the drop targets with their rules (the entry
// fields, the memory buttons, the Copy button, the trash), row deletion, and presses on the logs.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QToolButton>

#include "entry/entryrow.h"
#include "logs/logarea.h"
#include "logs/logdragsource.h"
#include "logs/logmodel.h"
#include "window/clipboardrules.h"
#include "window/droptarget.h"
#include "window/mainwindow.h"

void MainWindow::createDragAndDrop()
{
    auto *source =
        new LogDragSource([this](int mode, int column, int row) { return startLogDrag(mode, column, row); },
                          [this] { return !m_parts.logs->editMode(); }, this);
    for (int mode = 0; mode < kModeCount; ++mode)
        source->watch(m_parts.logs->view(mode), mode);
    connect(source, &LogDragSource::pressed, this, &MainWindow::onLogPressed);

    // A file from the desktop opens wherever it is dropped on the window.
    const auto toWindow = [this](QEvent *event) {
        switch (event->type()) {
        case QEvent::DragEnter:
            dragEnterEvent(static_cast<QDragEnterEvent *>(event));
            break;
        case QEvent::DragMove:
            dragMoveEvent(static_cast<QDragMoveEvent *>(event));
            break;
        case QEvent::Drop:
            dropEvent(static_cast<QDropEvent *>(event));
            break;
        default:
            break;
        }
    };
    // A drag from a log, taken by the place's rule while the logs hold what they hold now.
    const auto logRule = [this](DropPlace place) {
        return [this, place](const QMimeData &data) {
            const std::optional<DragState> drag = LogDragFromData(data);
            return drag && AcceptsLogDrag(place, *drag, m_state.calcCount);
        };
    };
    // The value of a drag that a rule has taken.
    const auto dragValue = [](const QMimeData &data) {
        return LogDragFromData(data).value_or(DragState{}).value;
    };

    for (const auto &[which, place] : {std::pair(EntryRow::Field::First, DropPlace::FirstField),
                                       std::pair(EntryRow::Field::Second, DropPlace::SecondField)}) {
        new DropTarget(
            m_parts.entry->field(which),
            {[this, place = place](const QMimeData &data) { return acceptsTimecodeDrop(place, data); },
             [this, which = which](const QMimeData &data) { dropOnTimecodeField(which, data); },
             {}},
            toWindow);
    }
    for (int n = 1; n <= kMemoryCount; ++n) {
        new DropTarget(toolButton(m_actions.functionKeys[static_cast<std::size_t>(n - 1)]),
                       {logRule(DropPlace::MemoryButton),
                        [this, n, dragValue](const QMimeData &data) { functionKey(n, dragValue(data)); },
                        {}},
                       toWindow);
    }
    const std::pair<EntryRow::Field, DropPlace> numberFields[] = {
        {EntryRow::Field::Percent, DropPlace::PercentField},
        {EntryRow::Field::FrameIn, DropPlace::FrameIn},
        {EntryRow::Field::FrameOut, DropPlace::FrameOut},
    };
    for (const auto &[which, place] : numberFields) {
        QLineEdit *field = m_parts.entry->field(which);
        new DropTarget(field,
                       {logRule(place),
                        [this, field, which = which, dragValue](const QMimeData &data) {
                            if (which == EntryRow::Field::FrameOut) {
                                // The mini calculator's display edits the second value now.
                                setMiniCalcSelector(1);
                                setMiniCalcIndicator(m_parts.entry->operatorText());
                            }
                            field->setText(dragValue(data));
                        },
                        {}},
                       toWindow);
    }
    new DropTarget(toolButton(m_actions.copy),
                   {logRule(DropPlace::CopyButton),
                    [this, dragValue](const QMimeData &data) {
                        const QString value = dragValue(data);
                        setHeld(value);
                        copyToClipboard(value);
                    },
                    {}},
                   toWindow);

    // The trash: the open lid shows while it would take the drop. Showing one lid hides the other; the
    // drag then leaves the hidden lid and at once enters the shown one, which opens the trash again
    // (a drop without a move in between reaches the hidden lid, and closes the trash too).
    // A screen reader tells the lids apart as a sighted user does.
    m_parts.trashOpen->setAccessibleName(QStringLiteral("Trash, open"));
    for (QLabel *lid : {m_parts.trashClosed, m_parts.trashOpen}) {
        new DropTarget(lid,
                       {logRule(DropPlace::Trash),
                        [this](const QMimeData &data) {
                            if (const std::optional<DragState> drag = LogDragFromData(data))
                                deleteDraggedRow(*drag);
                        },
                        [this](bool over) {
                            m_parts.trashOpen->setVisible(over);
                            m_parts.trashClosed->setVisible(!over);
                        }},
                       toWindow);
    }
}

QMimeData *MainWindow::startLogDrag(int mode, int column, int row)
{
    std::array<QString, kLogColumns> cells;
    for (int c = 0; c < kLogColumns; ++c)
        cells[static_cast<std::size_t>(c)] = log(mode).cell(row, c);
    m_drag = StartLogDrag(m_drag, mode, column, row, cells);
    return LogDragData(m_drag);
}

void MainWindow::onLogPressed(int mode, Qt::MouseButton button, int column, int row)
{
    setHeld(QString());
    if (button != Qt::RightButton || column < 0 || row < 0)
        return;
    // A right click copies the cell, whole.
    const QString text = log(mode).cell(row, column);
    setHeld(text);
    copyToClipboard(text);
}

bool MainWindow::acceptsTimecodeDrop(DropPlace place, const QMimeData &data) const
{
    if (data.hasFormat(QLatin1String(kLogCellMimeType))) {
        const std::optional<DragState> drag = LogDragFromData(data);
        return drag && AcceptsLogDrag(place, *drag, m_state.calcCount);
    }
    // Text from another program is taken when it would paste as a timecode.
    return data.hasText() && PastedTimecode(HeldClipboardText(data.text()), false).has_value();
}

void MainWindow::dropOnTimecodeField(EntryRow::Field which, const QMimeData &data)
{
    const bool dropFrame = dropFrameTabActive();
    QString value;
    if (const std::optional<DragState> drag = LogDragFromData(data)) {
        value = drag->value.isEmpty() ? ZeroTimecode(dropFrame) : drag->value;
        // The trash deletes nothing until a drag starts on a cell again.
        m_drag.row = m_state.calcCount + 1;
    } else {
        value = PastedTimecode(HeldClipboardText(data.text()), dropFrame).value_or(ZeroTimecode(dropFrame));
    }
    QLineEdit *field = m_parts.entry->field(which);
    field->setText(value);
    mirrorToMiniCalc(value);
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

void MainWindow::deleteDraggedRow(const DragState &drag)
{
    if (!DeletesRow(drag, m_state.calcCount))
        return;
    // Every log holds the same calculation in that row: it goes from all six.
    m_parts.logs->removeRow(static_cast<int>(drag.row));
    --m_state.calcCount;
    m_state.workChanged = true;
    m_drag.row = m_state.calcCount + 1;
    if (m_state.calcCount == 0) {
        // As before the first calculation: nothing to save, the commands that need calculations off.
        disableDocumentCommands();
        m_parts.logs->eraseAll();
    }
    takeLastRowFigures();
    showCalculationCount();
    showDocumentState();
}
