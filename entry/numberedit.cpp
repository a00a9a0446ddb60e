// The right-aligned number fields of the entry row.
#include "entry/numberedit.h"

#include <QKeyEvent>

#include "entry/entrykeys.h"

NumberEdit::NumberEdit(int typingLimit, QWidget *parent) : EntryLineEdit(parent), m_typingLimit(typingLimit)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setText(QStringLiteral("0"));
}

bool NumberEdit::claimsKey(const QKeyEvent &event) const
{
    return EntryLineEdit::claimsKey(event) || event.key() == Qt::Key_Delete;
}

void NumberEdit::keyPressEvent(QKeyEvent *event)
{
    // Chords other than copy and select all type nothing here (paste goes through the window).
    if (IsCommandChord(*event) && !IsCaretKey(*event) && !IsReadingChord(*event)) {
        event->ignore();
        return;
    }
    const auto key = TypedCharacter(*event);
    if (key && *key != '\b' && !isReadOnly() && text().size() - selectedText().size() >= m_typingLimit) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
