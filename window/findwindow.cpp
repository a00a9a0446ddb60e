// The find window.
#include "window/findwindow.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

// CustomizeWindowHint drops the default window buttons, leaving a title and a close box only.
FindWindow::FindWindow(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("TFindForm"));
    setWindowTitle(QStringLiteral("Find"));
    setAccessibleName(QStringLiteral("Find"));
    // Non-modal: the main window stays usable while Find is shown.
    setModal(false);

    m_label = new QLabel(QStringLiteral("Find What"), this);
    m_label->setObjectName(QStringLiteral("Label1"));
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("FindEdit"));
    m_text->setAccessibleName(QStringLiteral("Find What"));
    m_text->setMinimumWidth(190);
    m_label->setBuddy(m_text);

    m_next = new QPushButton(QIcon(QStringLiteral(":/icons/find.svg")), QStringLiteral("Find Next"), this);
    m_next->setObjectName(QStringLiteral("Next"));
    m_next->setAccessibleName(QStringLiteral("Find Next"));
    m_next->setAccessibleDescription(
        QStringLiteral("Enter finds the next match, Shift+Enter the one before"));
    // Enter anywhere in the window is Find Next, and does nothing while there is nothing to find.
    m_next->setDefault(true);
    m_cancel =
        new QPushButton(QIcon(QStringLiteral(":/icons/close-window.svg")), QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("BitBtn2"));
    m_cancel->setAccessibleName(QStringLiteral("Cancel"));
    // An auto-default button becomes the default while it has focus; without this, Enter on a
    // focused Cancel would cancel instead of finding.
    m_cancel->setAutoDefault(false);

    m_wholeWord = new QCheckBox(QStringLiteral("Match whole word only"), this);
    m_wholeWord->setObjectName(QStringLiteral("WholeWordsCheck"));
    m_wholeWord->setAccessibleName(m_wholeWord->text());
    m_matchCase = new QCheckBox(QStringLiteral("Match case"), this);
    m_matchCase->setObjectName(QStringLiteral("CaseCheck"));
    m_matchCase->setAccessibleName(m_matchCase->text());

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);
    grid->addWidget(m_label, 0, 0);
    grid->addWidget(m_text, 0, 1);
    grid->addWidget(m_next, 0, 2);
    grid->addWidget(m_wholeWord, 1, 0, 1, 2);
    grid->addWidget(m_cancel, 1, 2);
    grid->addWidget(m_matchCase, 2, 0, 1, 2);
    // The window takes exactly its layout's size hint and cannot be resized.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_text, &QLineEdit::textChanged, this, &FindWindow::onQueryEdited);
    // clicked fires only for user clicks, not for setChecked from code.
    connect(m_wholeWord, &QCheckBox::clicked, this, &FindWindow::onQueryEdited);
    connect(m_matchCase, &QCheckBox::clicked, this, &FindWindow::onQueryEdited);
    connect(m_next, &QPushButton::clicked, this, &FindWindow::findNextRequested);
    // Cancel and the close box hide the window; it keeps what it holds.
    connect(m_cancel, &QPushButton::clicked, this, &FindWindow::reject);
    // Sets the starting state: the text is empty, so Find Next starts disabled. No one outside is
    // connected yet, so nobody hears this queryEdited.
    onQueryEdited();
}

FindQuery FindWindow::query() const
{
    return FindQuery{m_text->text(), m_wholeWord->isChecked(), m_matchCase->isChecked()};
}

void FindWindow::showAndActivate()
{
    // Centred on the first show only; later shows keep wherever the user moved it. adjustSize
    // comes first so width and height are final. For example, a screen centre of (960, 540) and a
    // 300×80 window give a top-left of (810, 500).
    if (!m_placed) {
        m_placed = true;
        adjustSize();
        // The parent's screen when there is one, else the primary; with neither, the window stays
        // where Qt puts it.
        const QScreen *screen = parentWidget() && parentWidget()->screen() ? parentWidget()->screen()
                                                                           : QGuiApplication::primaryScreen();
        if (screen)
            move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    }
    show();
    // Raise and activate bring an already shown window to the front.
    raise();
    activateWindow();
    m_text->setFocus();
    // Selecting the old query lets typing replace it.
    m_text->selectAll();
}

void FindWindow::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Masking KeypadModifier lets the keypad's Enter count too; Shift with any other modifier does
    // not match. Accepting the event keeps the dialog from also pressing Find Next.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier) {
        event->accept();
        if (m_next->isEnabled())
            Q_EMIT findPreviousRequested();
        return;
    }
    // Plain Enter presses the default Find Next; Escape rejects, which hides the window.
    QDialog::keyPressEvent(event);
}

void FindWindow::onQueryEdited()
{
    m_next->setEnabled(!m_text->text().isEmpty());
    Q_EMIT queryEdited();
}
