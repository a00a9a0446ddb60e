// The main window's side of the mini calculator for the memories, the clipboard and the drops: the
// mini calculator's timecode display follows the entry fields, takes a recalled memory or a paste
// when it has the focus, and shows which field it edits (its selector: 0 the first field, 1 the
// second, 2 the result) and an operator sign; its displays take the program's own log drags.
#include <QDropEvent>

#include "logs/logdrag.h"
#include "minicalc/minicalc.h"
#include "window/mainwindow.h"

namespace {

using Place = EntryRow::Place;

Place PlaceOf(int field)
{
    return field == 1 ? Place::Second : field == 2 ? Place::Result : Place::First;
}

int FieldOf(Place place)
{
    return place == Place::Second ? 1 : place == Place::Result ? 2 : 0;
}

} // namespace

// The mini calculator's displays read a drag from a log through the program's own drag data.
std::optional<LogDrag> MainWindow::LogDrags::logDrag(const QDropEvent &event) const
{
    const QMimeData *data = event.mimeData();
    const std::optional<DragState> drag = data ? LogDragFromData(*data) : std::nullopt;
    if (!drag)
        return std::nullopt;
    return LogDrag{drag->value, drag->sourceMode == static_cast<int>(TimecodeMode::Frames), drag->isNumber,
                   drag->fromValueCell};
}

// The mini calculator's timecode display takes `timecode` (a recall, or a drop on a timecode field).
void MainWindow::mirrorToMiniCalc(const QString &timecode)
{
    m_miniCalc->showTimecode(timecode);
}

// The mini calculator's timecode display has the keyboard focus: memory keys, Copy and Paste act on it.
bool MainWindow::miniCalcHasTimecodeFocus() const
{
    return m_miniCalc->timecodeDisplayHasFocus();
}

// The text of the mini calculator's timecode display.
QString MainWindow::miniCalcTimecodeText() const
{
    return m_miniCalc->timecodeText();
}

// The field the mini calculator's display edits: 0 first, 1 second, 2 result.
int MainWindow::miniCalcSelector() const
{
    return FieldOf(m_miniCalc->field());
}

// The mini calculator's display edits another field (0 first, 1 second, 2 result); its selector
// shows that field's caption.
void MainWindow::setMiniCalcSelector(int field)
{
    m_miniCalc->setField(PlaceOf(field));
}

// The mini calculator's operator sign: empty, an operator's text, or "=".
void MainWindow::setMiniCalcIndicator(const QString &sign)
{
    m_miniCalc->setOperatorSign(sign);
}

// The whole text of the mini calculator's timecode display is selected.
void MainWindow::selectAllInMiniCalc()
{
    m_miniCalc->selectTimecode();
}
