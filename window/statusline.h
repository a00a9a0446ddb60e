// The status bar as the window's features write to it: panel 0 with its texts and the count of
// calculations, panel 1 with the percentage, and the progress bar of a long sort.
#pragma once

class QProgressBar;
class QString;

class StatusLine {
public:
    virtual ~StatusLine() = default;
    // Panel 0 shows a message (a confirmation, a complaint). It stays until the pointer moves to
    // another control. The Calculate button, whose hover shows the count there, takes its normal
    // image again.
    virtual void showStatusText(const QString &text) = 0;
    // Panel 0 shows the help of the control under the pointer, unless a message stays there.
    virtual void showHelpText(const QString &text) = 0;
    // A message that no longer holds (a complaint put right) is taken away, if panel 0 still shows it.
    virtual void withdrawStatusText(const QString &text) = 0;
    // Panel 0 shows the help of a control of another window (the mini calculator's); the Calculate
    // button keeps its image.
    virtual void showOtherWindowText(const QString &text) = 0;
    // Panel 0: "Total Calculations: " and the count, as a message.
    virtual void showCalculationCount() = 0;
    // Panel 1: a percentage, or nothing for an empty text.
    virtual void showPercentage(const QString &text) = 0;
    // The bar a long sort shows its progress in, hidden while nothing runs; it stands in panel 0's row.
    virtual QProgressBar &progressBar() = 0;
};
