// Drag-and-drop in the window: drags out of the logs, the drop targets and their rules, row deletion,
// and presses on the logs.
#include "window/logdragsfeature.h"

#include <QAction>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QToolButton>

#include "logs/logarea.h"
#include "logs/logdragsource.h"
#include "logs/logmodel.h"
#include "minicalc/minicalc.h"
#include "window/calcsession.h"
#include "window/clipboardrules.h"
#include "window/droptarget.h"
#include "window/statusline.h"

LogDragsFeature::LogDragsFeature(CalcSession &session, EntryRow &entry, QLineEdit &held, MiniCalc &miniCalc,
                                 StatusLine &status, const Targets &targets,
                                 std::function<void(QEvent *)> toWindow, QObject *parent)
    : QObject(parent), m_session(session), m_entry(entry), m_held(held), m_miniCalc(miniCalc),
      m_status(status)
{
    LogArea &logs = session.logs();
    auto *source =
        new LogDragSource([this](int mode, int column, int row) { return startLogDrag(mode, column, row); },
                          [&logs] { return !logs.editMode(); }, parent);
    for (int mode = 0; mode < kModeCount; ++mode)
        source->watch(logs.view(mode), mode);
    connect(source, &LogDragSource::pressed, this, &LogDragsFeature::onLogPressed);
    createDropTargets(targets, toWindow);
    // The trash deletes nothing until a drag starts on a cell again.
    connect(&session, &CalcSession::calculationLogged, this,
            [this] { m_drag.row = m_session.calcCount() + 1; });
    miniCalc.setDragReader(this);
    // Delete or Backspace on a logged row deletes it, as the trash does.
    connect(&logs, &LogArea::rowDeleteRequested, this, [this](int, int row) { deleteRow(row); });
    // Only the deletions since the last calculation, open or New come back.
    connect(&session, &CalcSession::calculationLogged, this, &LogDragsFeature::forgetDeletions);
    connect(&session, &CalcSession::logsRenewed, this, &LogDragsFeature::forgetDeletions);
}

void LogDragsFeature::setUndoCommand(QAction &undo)
{
    m_undo = &undo;
    m_undo->setEnabled(!m_deleted.empty());
    connect(m_undo, &QAction::triggered, this, &LogDragsFeature::undoDelete);
}

void LogDragsFeature::forgetDeletions()
{
    m_deleted.clear();
    if (m_undo)
        m_undo->setEnabled(false);
}

void LogDragsFeature::deleteRow(std::int64_t row)
{
    if (row < 0 || row >= m_session.calcCount())
        return;
    std::array<LogRow, kModeCount> rows;
    for (int mode = 0; mode < kModeCount; ++mode)
        rows[static_cast<std::size_t>(mode)] = m_session.log(mode).row(row);
    m_deleted.record(row, rows);
    m_session.removeRow(row);
    m_drag.row = m_session.calcCount() + 1;
    if (m_undo)
        m_undo->setEnabled(true);
    m_status.showCalculationCount();
}

void LogDragsFeature::undoDelete()
{
    const std::optional<DeletedRow> deleted = m_deleted.takeLast(m_session.calcCount());
    if (!deleted)
        return;
    m_session.restoreRow(*deleted);
    // The trash deletes nothing until a drag starts on a cell again.
    m_drag.row = m_session.calcCount() + 1;
    if (m_undo)
        m_undo->setEnabled(!m_deleted.empty());
    m_status.showCalculationCount();
}

void LogDragsFeature::createDropTargets(const Targets &targets, const std::function<void(QEvent *)> &toWindow)
{
    // A drag from a log, taken by the place's rule while the logs hold what they hold now.
    const auto logRule = [this](DropPlace place) {
        return [this, place](const QMimeData &data) {
            const std::optional<DragState> drag = LogDragFromData(data);
            return drag && AcceptsLogDrag(place, *drag, m_session.calcCount());
        };
    };
    // The value of a drag that a rule has taken.
    const auto dragValue = [](const QMimeData &data) {
        return LogDragFromData(data).value_or(DragState{}).value;
    };

    for (const auto &[which, place] : {std::pair(EntryRow::Field::First, DropPlace::FirstField),
                                       std::pair(EntryRow::Field::Second, DropPlace::SecondField)}) {
        new DropTarget(
            m_entry.field(which),
            {[this, place = place](const QMimeData &data) { return acceptsTimecodeDrop(place, data); },
             [this, which = which](const QMimeData &data) { dropOnTimecodeField(which, data); },
             {}},
            toWindow);
    }
    // Text from another program (not a file, which goes on to the window).
    const auto foreignText = [](const QMimeData &data) {
        return !data.hasFormat(QLatin1String(kLogCellMimeType)) && data.hasText() && !data.hasUrls();
    };
    for (int n = 1; n <= kMemoryCount; ++n) {
        // A memory takes a timecode from another program too, in any form a paste takes.
        new DropTarget(targets.memoryButtons[static_cast<std::size_t>(n - 1)],
                       {[logRule, foreignText](const QMimeData &data) {
                            return logRule(DropPlace::MemoryButton)(data) ||
                                   (foreignText(data) && PastedTimecode(data.text(), false).has_value());
                        },
                        [this, n, dragValue, foreignText](const QMimeData &data) {
                            Q_EMIT memoryDropped(
                                n, foreignText(data) ? PastedTimecode(data.text(), false).value_or(QString())
                                                     : dragValue(data));
                        },
                        {}},
                       toWindow);
    }
    const std::pair<EntryRow::Field, DropPlace> numberFields[] = {
        {EntryRow::Field::Percent, DropPlace::PercentField},
        {EntryRow::Field::FrameIn, DropPlace::FrameIn},
        {EntryRow::Field::FrameOut, DropPlace::FrameOut},
    };
    for (const auto &[which, place] : numberFields) {
        QLineEdit *field = m_entry.field(which);
        // The frame fields take a plain number from another program too.
        const bool takesNumbers = which != EntryRow::Field::Percent;
        new DropTarget(field,
                       {[logRule, foreignText, place = place, takesNumbers](const QMimeData &data) {
                            return logRule(place)(data) ||
                                   (takesNumbers && foreignText(data) && DroppedFrameNumber(data.text()));
                        },
                        [this, field, which = which, dragValue, foreignText](const QMimeData &data) {
                            if (which == EntryRow::Field::FrameOut) {
                                // The mini calculator's display edits the second value now.
                                m_miniCalc.setField(MiniCalc::Field::Second);
                                m_miniCalc.setOperatorSign(m_entry.operatorText());
                            }
                            field->setText(foreignText(data)
                                               ? DroppedFrameNumber(data.text()).value_or(QString())
                                               : dragValue(data));
                        },
                        {}},
                       toWindow);
    }
    new DropTarget(targets.copyButton,
                   {logRule(DropPlace::CopyButton),
                    [this, dragValue](const QMimeData &data) { Q_EMIT copyRequested(dragValue(data)); },
                    {}},
                   toWindow);

    // The trash: the open lid shows while it would take the drop. Showing one lid hides the other; the
    // drag then leaves the hidden lid and at once enters the shown one, which opens the trash again
    // (a drop without a move in between reaches the hidden lid, and closes the trash too).
    // A screen reader tells the lids apart as a sighted user does.
    QLabel *open = targets.trashOpen;
    QLabel *closed = targets.trashClosed;
    open->setAccessibleName(QStringLiteral("Trash, open"));
    for (QLabel *lid : {closed, open}) {
        new DropTarget(lid,
                       {logRule(DropPlace::Trash),
                        [this](const QMimeData &data) {
                            if (const std::optional<DragState> drag = LogDragFromData(data))
                                deleteDraggedRow(*drag);
                        },
                        [open, closed](bool over) {
                            open->setVisible(over);
                            closed->setVisible(!over);
                        }},
                       toWindow);
    }
}

QMimeData *LogDragsFeature::startLogDrag(int mode, int column, int row)
{
    std::array<QString, kLogColumns> cells;
    const LogModel &log = m_session.log(mode);
    for (int c = 0; c < kLogColumns; ++c)
        cells[static_cast<std::size_t>(c)] = log.cell(row, c);
    m_drag = StartLogDrag(m_drag, mode, column, row, cells);
    QMimeData *data = LogDragData(m_drag);
    // Another program (a text editor, a spreadsheet) takes the cell's text.
    if (column >= 0 && column < kLogColumns && row >= 0)
        data->setText(cells[static_cast<std::size_t>(column)]);
    return data;
}

void LogDragsFeature::onLogPressed(int mode, Qt::MouseButton button, int column, int row)
{
    m_held.setText(QString());
    if (button != Qt::RightButton || column < 0 || row < 0)
        return;
    // A right click copies the cell, whole.
    Q_EMIT copyRequested(m_session.log(mode).cell(row, column));
}

bool LogDragsFeature::acceptsTimecodeDrop(DropPlace place, const QMimeData &data) const
{
    if (data.hasFormat(QLatin1String(kLogCellMimeType))) {
        const std::optional<DragState> drag = LogDragFromData(data);
        return drag && AcceptsLogDrag(place, *drag, m_session.calcCount());
    }
    // Text from another program is taken, and read as a pasted text is; files go on to the window.
    return data.hasText() && !data.hasUrls();
}

void LogDragsFeature::dropOnTimecodeField(EntryRow::Field which, const QMimeData &data)
{
    const bool dropFrame = m_session.dropFrameTabActive();
    QString value;
    if (const std::optional<DragState> drag = LogDragFromData(data)) {
        value = drag->value.isEmpty() ? ZeroTimecode(dropFrame) : drag->value;
        // The trash deletes nothing until a drag starts on a cell again.
        m_drag.row = m_session.calcCount() + 1;
    } else {
        const TimecodeReading reading = ReadPastedTimecode(data.text(), dropFrame);
        if (!reading.timecode) {
            // The field keeps what the user typed.
            m_status.showStatusText(
                NotATimecodeStatusText(QStringLiteral("Dropped text"), data.text(), reading.reason));
            return;
        }
        value = *reading.timecode;
    }
    QLineEdit *field = m_entry.field(which);
    field->setText(value);
    m_miniCalc.showTimecode(value);
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

void LogDragsFeature::deleteDraggedRow(const DragState &drag)
{
    if (!DeletesRow(drag, m_session.calcCount()))
        return;
    deleteRow(drag.row);
}

std::optional<LogDrag> LogDragsFeature::logDrag(const QDropEvent &event) const
{
    const QMimeData *data = event.mimeData();
    const std::optional<DragState> drag = data ? LogDragFromData(*data) : std::nullopt;
    if (!drag)
        return std::nullopt;
    return LogDrag{drag->value, drag->sourceMode == static_cast<int>(TimecodeMode::Frames), drag->isNumber,
                   drag->fromValueCell};
}
