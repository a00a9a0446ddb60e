// The mini calculator ("Mini Calc"): a small keypad window that floats beside the main window and
// types into its entry row. It has no arithmetic of its own: its display edits one of the row's
// three places, its operator keys set the row's operator, and Enter and Calculate run the row's
// calculation, so every calculation made here is an ordinary one of the main window.
#pragma once

#include <QWidget>
#include <array>
#include <memory>

#include "minicalc/minicalchost.h"

class QAction;

class MiniCalc : public QWidget {
    Q_OBJECT
public:
    // The field selector: the place of the entry row that the display edits.
    using Field = EntryPlace;

    // Created hidden. `host` is the window with the entry row it types into; it must outlive the window.
    explicit MiniCalc(MiniCalcHost &host, QWidget *parent = nullptr);
    ~MiniCalc() override;

    // The timecode display shows a text (shaped as the display shapes it, with its separator). Nothing
    // is written into the entry row.
    void showTimecode(const QString &text);
    QString timecodeText() const;
    // A timecode that arrives as the user's value (a recalled memory, a paste, a drop): a result
    // selector turns to the first field, the display shows the text, whole selected, and the entry
    // row's field that the selector names takes it.
    void enterTimecode(const QString &text);
    // The frame display shows a text. Nothing is written into the entry row.
    void showFrames(const QString &text);
    QString framesText() const;
    // The timecode display has the keyboard focus (the window is active and the display focused).
    bool timecodeDisplayHasFocus() const;
    // Selects the whole text of the timecode display (a copy or a paste through it).
    void selectTimecode();

    // The field selector, by place or by its caption (one of the three field captions).
    Field field() const;
    void setField(Field field);
    QString fieldCaption() const;
    // Selects the field whose caption this is; false, and nothing changes, when none has it.
    bool setFieldCaption(const QString &caption);
    // The captions of the first field, the second field and the result ("Out", "In", "Dur").
    void setFieldCaptions(const std::array<QString, 3> &captions);
    // The operator indicator: empty, an operator sign, or "=".
    QString operatorSign() const;
    void setOperatorSign(const QString &sign);

    // ":" or ";" (the drop-frame tab): the display's separator, keeping its digits.
    void setFieldSeparator(char separator);
    // Frame Mode: the frame display shown in place of the timecode display.
    void setFrameMode(bool on);
    bool frameMode() const;

    // The activation routine, run each time the window becomes active: the display (or, in Frame
    // Mode, the frame display) takes the focus with its whole text selected, and the row leaves
    // percentage entry.
    void activate();
    // A command whose key acts while one of the displays has the focus, as it does in the entry
    // row's timecode fields (the memory keys).
    void addDisplayCommand(QAction *command);
    // Shows the window, raised and active.
    void open();
    // The reader of the program's own drags from its logs, for drops on the displays. Without one,
    // the displays refuse every drag.
    void setDragReader(const LogDragReader *reader);
    // Hidden while active, the window hands the activation back to the main window.
    void setVisible(bool visible) override;

Q_SIGNALS:
    // Text for the main window's status bar.
    void statusText(const QString &text);
    // The close box hid the window.
    void closed();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
