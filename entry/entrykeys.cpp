// How the entry row reads a key press.
#include "entry/entrykeys.h"

#include <QKeyEvent>
#include <QKeySequence>

bool IsCommandChord(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers mods = event.modifiers();
    // Meta with any other key is always treated as a command chord.
    if (mods & Qt::MetaModifier)
        return true;
    const bool ctrl = mods & Qt::ControlModifier;
    const bool alt = mods & Qt::AltModifier;
    if (ctrl && alt) {
        // AltGr on some keyboards: a printable character is a typed character.
        const QString text = event.text();
        // With Ctrl+Alt, text of a printable character counts as typed; no text or a control
        // character means a real chord.
        return text.isEmpty() || text.front().unicode() < 0x20;
    }
    return ctrl || alt;
}

std::optional<char> TypedCharacter(const QKeyEvent &event)
{
    if (IsCommandChord(event))
        return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Backspace:
        return '\b';
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return '\r';
    case Qt::Key_Escape:
        return '\x1b';
    // Tab and Backtab stay with focus navigation; Delete types nothing here.
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return std::nullopt;
    default:
        break;
    }
    const QString text = event.text();
    if (text.isEmpty())
        return std::nullopt;
    const char16_t c = text.front().unicode();
    // Remaining control characters and DEL type nothing.
    if (c < 0x20 || c == 0x7f)
        return std::nullopt;
    // Anything above ASCII collapses to '\x7f', which no handler reads.
    return c < 0x7f ? static_cast<char>(c) : '\x7f';
}

bool IsCaretKey(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Shift and Ctrl still move the caret or extend the selection; Alt or Meta makes the key
        // something else.
        return !(event.modifiers() & (Qt::AltModifier | Qt::MetaModifier));
    default:
        return false;
    }
}

bool IsReadingChord(const QKeyEvent &event)
{
    return event.matches(QKeySequence::Copy) || event.matches(QKeySequence::SelectAll);
}

std::optional<Operator> OperatorKey(char key)
{
    // Checked first so that "x" and "X" mean multiply whatever operatorForKey makes of them.
    if (IsMultiplyKey(key))
        return Operator::Multiply;
    // "%" is never an operator key here, whatever operatorForKey gives for it.
    if (key == '%')
        return std::nullopt;
    return operatorForKey(key);
}

bool IsMultiplyKey(char key)
{
    return key == '*' || key == 'x' || key == 'X';
}

bool IsRecallKey(char key)
{
    switch (key) {
    case 'D':
    case 'd':
    case 'I':
    case 'i':
    case 'O':
    case 'o':
    case 'P':
    case 'p':
    case 'T':
    case 't':
        return true;
    default:
        return false;
    }
}
