// The entry row: the timecode fields with their key programs, the operator list, the percentage and
// frame-number fields, and the captions over them. It builds a calculation's request from its own
// fields and shows the outcome the window returns.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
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
    // The three places of the row: the first operand, the second, the result. Each has a timecode
    // field and a frame field (the percentage shares the first place).
    enum class Place { First, Second, Result };
    Q_ENUM(Place)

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
    // For a remote keypad (the mini calculator), which edits the fields without taking the focus.
    // A place's timecode text, and a text written into it (shaped as the field shapes it).
    QString timecodeText(Place place) const;
    void setTimecodeText(Place place, const QString &text);
    // A place's frame text (FrameIn, FrameOut, FrameDur), and a text written into it unchecked.
    QString frameText(Place place) const;
    void setFrameText(Place place, const QString &text);
    // The operator's item text: "+", "-", "x", "/", "%" or "~".
    QString operatorText() const;
    // What a recall letter (D, I, O, P, T in either case) takes from the previous calculation: a
    // timecode from the active tab's log, or a number from the Frames log. Empty when there is no
    // calculation, on the Frames tab for a timecode, or when the letter names no cell.
    std::optional<QString> recalledTimecode(char key) const;
    std::optional<QString> recalledNumber(char key) const;
    // Leaves percentage entry: while the percentage field is shown, the operator becomes "+" and
    // the field is hidden.
    void leavePercentage();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // Text for the status bar (the hint of the field under the mouse).
    void statusText(const QString &text);
    // A timecode field was loaded by the row itself: digits typed or deleted by a key program, or
    // zeros (a new key's result field, Clear, the Frames tab). Texts written from outside are not
    // announced.
    void timecodeLoaded(const QString &text);
    // A field took the focus: a timecode field, the percentage (at the first place) or a frame
    // field. The field that had the focus last taking it back with its window is no new entry.
    void fieldEntered(EntryRow::Place place, bool frameField);
    // The text of FrameIn or FrameOut changed, by typing or by the program.
    void frameTextChanged(const QString &text);
    // An accepted calculation's outcome is shown in the fields; the focus moves on after this.
    void calculationShown(const CalcOutcome &outcome);
    // The active tab's mode changed (and with it, perhaps, the fields' separator).
    void modeChanged(int mode);

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
