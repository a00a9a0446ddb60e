// The clipboard commands: Copy, Paste, Copy Duration, the result field's Copy, and the menus of the
// timecode fields. Values go to and from other programs as plain text, through the holding field.
#pragma once

#include <QObject>
#include <QString>

class CalcSession;
class EntryRow;
class MiniCalc;
class QAction;
class QLineEdit;
class QWidget;
class StatusLine;

class ClipboardFeature final : public QObject {
    Q_OBJECT
public:
    // The commands this feature runs, and the toggle whose state it reads.
    struct Commands {
        QAction *copy = nullptr;
        QAction *paste = nullptr;
        QAction *copyDuration = nullptr;
        // Clear, as the timecode fields' menus offer it (the window's own command).
        QAction *clear = nullptr;
        // Copy Duration copies the frame count while Frame Mode is on.
        QAction *frameMode = nullptr;
    };

    // `held` is the hidden field that clipboard texts and memories pass through.
    ClipboardFeature(CalcSession &session, EntryRow &entry, QLineEdit &held, MiniCalc &miniCalc,
                     StatusLine &status, const Commands &commands, QWidget &window);

    // Edit: the focused field, or the log cell the keyboard is at, copied to the clipboard; the
    // clipboard pasted into the focused field (a timecode field takes only a timecode); the result
    // copied.
    void copy();
    void paste();
    void copyDuration();
    // A value goes to the holding field and the clipboard, with the status bar's confirmation.
    void copyValue(const QString &text);

private:
    void copyResult();
    void copyToClipboard(const QString &text);

    CalcSession &m_session;
    EntryRow &m_entry;
    QLineEdit &m_held;
    MiniCalc &m_miniCalc;
    StatusLine &m_status;
    QAction *m_frameMode = nullptr;
    // The last refusal of a paste, taken back from the status bar by the next good paste.
    QString m_refusal;
};
