// The Sort command's states.
#include "window/sortcommand.h"

#include <QAction>
#include <QIcon>

namespace {

QIcon StatePicture(SortCommand::State state)
{
    // Off falls through to the plain Sort picture after the switch.
    switch (state) {
    case SortCommand::State::Ascending:
        return QIcon(QStringLiteral(":/icons/sort-ascending.svg"));
    case SortCommand::State::Descending:
        return QIcon(QStringLiteral(":/icons/sort-descending.svg"));
    case SortCommand::State::Off:
        break;
    }
    return QIcon(QStringLiteral(":/icons/sort.svg"));
}

} // namespace

SortCommand::SortCommand(QAction *action, QObject *parent) : QObject(parent), m_action(action)
{
    setObjectName(QStringLiteral("SortCommand"));
    m_action->setCheckable(true);
    // m_state already starts Off, so this first show() changes no armed state and emits no
    // armedChanged.
    show(State::Off);
}

SortDirection SortCommand::direction() const
{
    // Off counts as ascending, so only the Descending state sorts downward.
    return m_state == State::Descending ? SortDirection::Descending : SortDirection::Ascending;
}

void SortCommand::step()
{
    // Three presses take Off to Ascending, to Descending, and back to Off.
    switch (m_state) {
    case State::Off:
        show(State::Ascending);
        break;
    case State::Ascending:
        show(State::Descending);
        break;
    case State::Descending:
        show(State::Off);
        break;
    }
}

void SortCommand::reset()
{
    show(State::Off);
}

QString SortCommand::hint(State state)
{
    // Off gets the plain "Sort" hint from after the switch.
    switch (state) {
    case State::Ascending:
        return QStringLiteral("Sort Ascending - Click on a header");
    case State::Descending:
        return QStringLiteral("Sort Descending - Click on a header");
    case State::Off:
        break;
    }
    return QStringLiteral("Sort");
}

void SortCommand::show(State state)
{
    // armedChanged fires only across the Off boundary: Off to Ascending emits true, Descending to
    // Off emits false, and Ascending to Descending emits nothing.
    const bool wasArmed = armed();
    m_state = state;
    m_action->setIcon(StatePicture(state));
    // A click on the button has flipped the check already; the state says how it stands.
    m_action->setChecked(state != State::Off);
    m_action->setToolTip(hint(state));
    if (armed() != wasArmed)
        Q_EMIT armedChanged(armed());
}
