// A control of the window that takes drops by a rule of its own (an entry field, a memory button, the
// Copy button, the trash). Drags it does not take go on to the window, which opens dropped files.
#pragma once

#include <QObject>
#include <functional>

class QEvent;
class QMimeData;
class QWidget;

class DropTarget : public QObject {
    Q_OBJECT
public:
    struct Rule {
        // Whether the control takes this drag; asked as the drag enters and moves over it.
        std::function<bool(const QMimeData &)> accepts;
        std::function<void(const QMimeData &)> drop;
        // A drag the control takes came over it (true) or left it, by moving off or by its drop (false).
        std::function<void(bool over)> hover;
    };

    // Watches `control` (its parent), which takes drops from now on; the drag events the rule does
    // not take go to `passOn` (the window's own drop handling), refused unless it accepts them.
    DropTarget(QWidget *control, Rule rule, std::function<void(QEvent *)> passOn);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setOver(bool over);

    Rule m_rule;
    std::function<void(QEvent *)> m_passOn;
    bool m_over = false;
};
