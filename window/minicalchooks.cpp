// The main window's side of the mini calculator for the memories, the clipboard and the drops. The
// mini calculator's timecode display follows the entry fields, can take a recalled memory or a paste
// when it has the focus, and shows which field it edits (its selector: 0 the first field, 1 the
// second, 2 the result) and an operator sign. Until the mini calculator is built these do nothing:
// its display never has the focus, and the selector stays on the first field.
#include "window/mainwindow.h"

// The mini calculator's timecode display takes `timecode` (a recall, or a drop on a timecode field).
void MainWindow::mirrorToMiniCalc(const QString &timecode)
{
    Q_UNUSED(timecode);
}

// The mini calculator's timecode display has the keyboard focus: memory keys, Copy and Paste act on it.
bool MainWindow::miniCalcHasTimecodeFocus() const
{
    return false;
}

// The text of the mini calculator's timecode display.
QString MainWindow::miniCalcTimecodeText() const
{
    return {};
}

// The field the mini calculator's display edits: 0 first, 1 second, 2 result.
int MainWindow::miniCalcSelector() const
{
    return 0;
}

// The mini calculator's display edits another field (0 first, 1 second, 2 result); its selector
// shows that field's caption (fieldCaptions()).
void MainWindow::setMiniCalcSelector(int field)
{
    Q_UNUSED(field);
}

// The mini calculator's operator sign: empty, an operator's text, or "=".
void MainWindow::setMiniCalcIndicator(const QString &sign)
{
    Q_UNUSED(sign);
}

// The whole text of the mini calculator's timecode display is selected.
void MainWindow::selectAllInMiniCalc() {}
