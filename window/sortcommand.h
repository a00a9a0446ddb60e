// The Sort command's three states (off, ascending, descending), each with its own picture, button
// state and hint on the command; a header click sorts only while the command is armed.
#pragma once

#include <QObject>

#include "logs/sortorder.h"

class QAction;

class SortCommand final : public QObject {
    Q_OBJECT

public:
    enum class State { Off, Ascending, Descending };

    // Takes over `action`: it becomes checkable (its button stays down while armed) and shows the
    // state's picture and hint.
    explicit SortCommand(QAction *action, QObject *parent = nullptr);

    State state() const { return m_state; }
    bool armed() const { return m_state != State::Off; }
    // The direction a header click sorts in; ascending while off.
    SortDirection direction() const;
    // The command itself: Off, Ascending, Descending, Off again.
    void step();
    // Back to Off: after each sort, and when the window starts afresh.
    void reset();

    // The hint of the command in a state.
    static QString hint(State state);

Q_SIGNALS:
    // The headers show the hand pointer exactly while the command is armed.
    void armedChanged(bool armed);

private:
    void show(State state);

    QAction *m_action = nullptr;
    State m_state = State::Off;
};
