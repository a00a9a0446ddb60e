// The timecode field of the entry row: shaping, separators, caret and selection, key routing.
#include "entry/timecodeedit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <utility>

#include "entry/entrykeys.h"

namespace {

// Eight digit places and three separator places; every text this field writes has exactly this
// length.
constexpr int kLength = 11;
// Shown in a digit place that the given text supplies no digit for.
constexpr QChar kBlank = u'_';

// Zero-based indices, so the separators stand at the third, sixth and ninth characters.
bool IsSeparatorPlace(int i)
{
    return i == 2 || i == 5 || i == 8;
}

// Both separators are accepted whatever the field's own separator is, so a text in the other
// mode's form still lines up and is rewritten with the field's separator.
bool IsSeparatorChar(QChar c)
{
    return c == u':' || c == u';';
}

} // namespace

TimecodeEdit::TimecodeEdit(QWidget *parent) : EntryLineEdit(parent)
{
    // QLineEdit emits textChanged for program writes as well as edits, so text that arrives
    // without going through setText (a QLineEdit pointer, the platform) is caught here and
    // reshaped.
    connect(this, &QLineEdit::textChanged, this, &TimecodeEdit::reshapeForeignText);
    // With the default ':' this gives "00:00:00:00".
    writeShaped(shapeText(QStringLiteral("00000000"), m_separator));
}

// Reads the text left to right and fills the eleven places in order. For example, "1:23" with ':'
// gives "1_:23:__:__": the ':' after "1" leaves place 1 blank and is consumed at place 2.
QString TimecodeEdit::shapeText(const QString &text, char separator)
{
    const QChar sep = QChar::fromLatin1(separator);
    QString out(kLength, kBlank);
    qsizetype next = 0;
    for (int i = 0; i < kLength; ++i) {
        if (IsSeparatorPlace(i)) {
            out[i] = sep;
            // A separator standing where one belongs is consumed, so it is not read again as the
            // next digit.
            if (next < text.size() && IsSeparatorChar(text[next]))
                ++next;
            continue;
        }
        if (next >= text.size())
            continue;
        const QChar c = text[next];
        if (IsSeparatorChar(c))
            continue; // a missing digit: the place stays blank, the separator meets its own place
        // Any other character also uses up a place but leaves it blank; "a1" puts "1" in place 1
        // and leaves place 0 blank.
        ++next;
        if (c >= u'0' && c <= u'9')
            out[i] = c;
    }
    return out;
}

void TimecodeEdit::setText(const QString &text)
{
    writeShaped(shapeText(text, m_separator));
}

void TimecodeEdit::writeShaped(const QString &shaped)
{
    // The flag makes reshapeForeignText ignore the textChanged that this write emits, so the
    // shaped text is not shaped a second time.
    m_writing = true;
    QLineEdit::setText(shaped);
    m_writing = false;
}

void TimecodeEdit::reshapeForeignText(const QString &text)
{
    if (m_writing)
        return;
    const QString shaped = shapeText(text, m_separator);
    // Only a text that shaping changes is written back, so an already shaped text emits no second
    // textChanged.
    if (shaped != text)
        writeShaped(shaped);
}

void TimecodeEdit::setFieldSeparator(char separator)
{
    m_separator = separator;
    QString current = text();
    // A text of another length is shaped first, so the indices 2, 5 and 8 written next always
    // exist.
    if (current.size() != kLength)
        current = shapeText(current, separator);
    for (int i : {2, 5, 8})
        current[i] = QChar::fromLatin1(separator);
    // Nothing changes, so the caret and selection are left exactly as they are.
    if (current == text())
        return;
    // QLineEdit::setText moves the caret to the end and drops the selection, so both are read
    // before the write and put back after it.
    const EntryField field = entryField();
    writeShaped(current);
    setEntryField(field);
}

EntryField TimecodeEdit::entryField() const
{
    const int caret = cursorPosition();
    const bool selected = hasSelectedText();
    const int start = selected ? selectionStart() : caret;
    // With no selection, the start is the caret and the length is 0.
    const int length = selected ? static_cast<int>(selectedText().size()) : 0;
    return entryFromText(text().toStdString(), caret, start, length);
}

void TimecodeEdit::setEntryField(const EntryField &field)
{
    // The text is rebuilt from the digits with the field's current separator and is written only
    // when it differs.
    const QString shaped = QString::fromStdString(entryText(field.digits, m_separator));
    if (shaped != text())
        writeShaped(shaped);
    if (field.selectionLength > 0) {
        // QLineEdit leaves the caret at the far end of setSelection's range. A negative length
        // counted from the end leaves it at the start; for example, start 3, length 1, caret 3
        // gives setSelection(4, -1).
        const int start = field.selectionStart;
        const int end = start + field.selectionLength;
        // One highlighted character: the caret stands at its start.
        if (field.caret == start)
            setSelection(end, -field.selectionLength);
        else
            setSelection(start, field.selectionLength);
    } else {
        setCursorPosition(field.caret);
    }
}

bool TimecodeEdit::claimsKey(const QKeyEvent &event) const
{
    // A read-only field claims only the caret keys; an editable one leaves the choice to
    // EntryLineEdit.
    return isReadOnly() ? IsCaretKey(event) : EntryLineEdit::claimsKey(event);
}

void TimecodeEdit::keyPressEvent(QKeyEvent *event)
{
    // Caret keys and the reading chords do not change the text, so QLineEdit handles them as
    // usual.
    if (IsCaretKey(*event) || IsReadingChord(*event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // The character is not inserted here; the text changes only when the key program writes it
    // back.
    if (!isReadOnly()) {
        if (const auto key = TypedCharacter(*event)) {
            event->accept();
            Q_EMIT keyTyped(*key);
            return;
        }
    }
    // Ignored, so the key goes on to the parent widget instead of to QLineEdit's editing.
    event->ignore();
}

void TimecodeEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    // Focus that returns with the window's activation or after a popup such as the context menu
    // keeps the caret and selection the user left.
    if (m_selectAllOnEntry && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        selectAll();
    // The press that gave the focus arrives after this event, so it is marked here for
    // mousePressEvent.
    m_enteredByClick = m_selectAllOnEntry && reason == Qt::MouseFocusReason;
}

void TimecodeEdit::mousePressEvent(QMouseEvent *event)
{
    // The press that gave the field the focus selects it all, as entering by Tab does: digits typed
    // next enter from the right instead of overwriting where the pointer happened to land.
    const bool entering = std::exchange(m_enteredByClick, false);
    // The flag is cleared for any button, so only the first press after entering can select
    // everything.
    if (entering && event->button() == Qt::LeftButton) {
        // The drag and release of this press are swallowed, so QLineEdit cannot shrink the
        // selection to where the pointer moves.
        m_clickHeld = true;
        selectAll();
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void TimecodeEdit::mouseMoveEvent(QMouseEvent *event)
{
    if (m_clickHeld) {
        event->accept();
        return;
    }
    QLineEdit::mouseMoveEvent(event);
}

void TimecodeEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // Only the release that ends the entering press is swallowed; any other goes to EntryLineEdit.
    if (std::exchange(m_clickHeld, false)) {
        event->accept();
        return;
    }
    EntryLineEdit::mouseReleaseEvent(event);
}

void TimecodeEdit::contextMenuEvent(QContextMenuEvent *event)
{
    // Without a menu from the window: copy and select all, nothing that edits.
    auto *menu = new QMenu(this);
    // popup does not block, so the menu deletes itself once it closes rather than living on the
    // stack.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Copy is offered only when there is a selection to copy.
    menu->addAction(tr("&Copy"), this, &QLineEdit::copy)->setEnabled(hasSelectedText());
    menu->addSeparator();
    menu->addAction(tr("Select All"), this, &QLineEdit::selectAll);
    menu->popup(event->globalPos());
}
