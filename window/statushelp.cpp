// Status-bar help texts and the pop-up hint switch.
#include "window/statushelp.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QLabel>

#include "entry/calculatebutton.h"

StatusHelp::StatusHelp(QLabel *panel, CalculateButton *calculate, QObject *parent)
    : QObject(parent), m_panel(panel), m_calculate(calculate)
{
    // Every control's pointer moves, to know when the pointer leaves the control of a held message.
    qApp->installEventFilter(this);
}

void StatusHelp::add(QWidget *control, const QString &text)
{
    m_texts.insert(control, text);
    control->setMouseTracking(true);
}

QString StatusHelp::text(const QWidget *control) const
{
    return m_texts.value(control);
}

void StatusHelp::holdMessage()
{
    // Held while the pointer is over a control of the program; a pointer elsewhere moves onto
    // another control anyway before any help can show.
    m_heldOver = QApplication::widgetAt(QCursor::pos());
    m_holding = m_heldOver != nullptr;
}

void StatusHelp::pointerOver(QWidget *widget)
{
    if (!m_holding)
        return;
    // A move reaches the control under the pointer, then the controls around it.
    if (!m_heldOver || (widget != m_heldOver && !widget->isAncestorOf(m_heldOver)))
        m_holding = false;
}

bool StatusHelp::eventFilter(QObject *watched, QEvent *event)
{
    if ((event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) && watched->isWidgetType()) {
        pointerOver(static_cast<QWidget *>(watched));
        const auto found = m_texts.constFind(watched);
        if (found != m_texts.constEnd()) {
            m_calculate->showNormalImage();
            if (!found->isNull() && mayShowHelp())
                m_panel->setText(*found);
        }
    }
    return QObject::eventFilter(watched, event);
}

HintSwitch::HintSwitch(QWidget *window) : QObject(window), m_window(window)
{
    qApp->installEventFilter(this);
}

void HintSwitch::alwaysShow(QWidget *control)
{
    m_always.insert(control);
}

bool HintSwitch::shows(const QWidget *control) const
{
    return m_on || m_always.contains(control);
}

bool HintSwitch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ToolTip && watched->isWidgetType()) {
        const auto *widget = static_cast<const QWidget *>(watched);
        if (widget->window() == m_window && !shows(widget))
            return true;
    }
    return QObject::eventFilter(watched, event);
}
