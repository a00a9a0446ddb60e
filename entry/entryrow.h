// The entry row: the timecode fields with their key programs, the operator list, the percentage and
// frame-number fields, and the captions over them. It builds a calculation's request from its own
// fields and shows the outcome the window returns.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>
#include <string>

#include "engine/calculation.h"
#include "engine/logrow.h"

class QLineEdit;

// What the entry row needs from the window behind it.
class EntryHost {
public:
    virtual ~EntryHost() = default;
    // Runs one calculation: an accepted one is logged and its figures shown, a rejected one reported.
    virtual CalcOutcome runCalculation(const CalcRequest &request) = 0;
    // The last logged row of a log; nullptr while there are no calculations (the recall keys read it).
    virtual const LogRow *lastRow(int mode) const = 0;
};

class EntryRow : public QWidget {
    Q_OBJECT
public:
    explicit EntryRow(EntryHost &host, QWidget *parent = nullptr);
    ~EntryRow() override;

    // The active tab's mode: the separator of the timecode fields (";" for drop frame, keeping their
    // digits), the range limits of a calculation, the log that recall reads.
    void setMode(int mode);
    int mode() const;
    char fieldSeparator() const;
    // Frame Mode: the three frame fields shown over the timecode fields, and calculations on them.
    void setFrameMode(bool on);
    bool frameMode() const;
    void setRangeChecking(bool on);
    // The label set (0 "In - Out - Duration", 1 "Out - In - Duration", 2 "TC1 - TC2 - Total"): the
    // captions over the fields, their left edges (pixels within the row), and the cells recall reads.
    void setLabels(int labelSet, const std::array<QString, 3> &captions,
                   const std::array<int, 3> &captionLefts);
    // Background of every entry control (the active mode's colour).
    void setFieldColour(const QColor &colour);

    // One calculation from the fields, shown when it comes back: true when it was accepted.
    bool calculate();
    // The fields show a logged row: the active log's last row, and the operator of the calculation.
    void showLoggedRow(const LogRow &row, const std::string &operatorText);
    // After a rejected calculation's message box the window is activated again: the blamed field
    // takes the focus back. False when no field is waiting for it.
    bool restoreRejectedFocus();

    // The three timecode fields read zero.
    void zeroTimecodes();
    // The Clear command: zero in every field, "+" unless the operator is "%", the focus on the first.
    void clear();
    void selectOperator(Operator op);
    // Focus a field with its whole text selected: the field shown at the first operand's place (the
    // percentage while it is shown, the frame field in Frame Mode), or the first frame field.
    void focusFirst();
    void focusSecond();
    void focusFrameIn();

    // The fields by their role, for the window's clipboard, memory and drag-and-drop commands.
    enum class Field { First, Second, Result, Percent, FrameIn, FrameOut, FrameDur };
    QLineEdit *field(Field which) const;
    // The operator's text as the list shows it ("+", "-", "x", "/", "%", "~").
    QString operatorText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // Text for the status bar (the hint of the field under the mouse).
    void statusText(const QString &text);

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
