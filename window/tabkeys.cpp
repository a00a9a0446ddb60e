// The keys that choose a mode tab from anywhere in the window: Ctrl+Tab and Ctrl+PgDown step to the next
// tab, Ctrl+Shift+Tab and Ctrl+PgUp to the previous one (both wrap round), Alt+1 … Alt+6 choose one.
#include <QAction>

#include "logs/logarea.h"
#include "minicalc/minicalc.h"
#include "window/mainwindow.h"

namespace {

QAction *tabKey(QObject *parent, const QString &name, const QString &text, const QList<QKeySequence> &keys)
{
    auto *action = new QAction(text, parent);
    action->setObjectName(name);
    action->setShortcuts(keys);
    // The entry fields keep the focus while the keys act; the keys do not depend on a menu.
    action->setShortcutContext(Qt::WindowShortcut);
    return action;
}

} // namespace

void MainWindow::createTabKeys()
{
    // Shift+Tab reaches the window as Backtab; both spellings of the chord step back.
    QList<QAction *> keys{
        tabKey(this, QStringLiteral("NextTab"), QStringLiteral("Next Tab"),
               {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}),
        tabKey(this, QStringLiteral("PreviousTab"), QStringLiteral("Previous Tab"),
               {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)}),
    };
    connect(keys[0], &QAction::triggered, this, [this] { stepTab(1); });
    connect(keys[1], &QAction::triggered, this, [this] { stepTab(-1); });
    for (int tab = 0; tab < kModeCount; ++tab) {
        QAction *key =
            tabKey(this, QStringLiteral("Tab%1").arg(tab + 1), QStringLiteral("Tab %1").arg(tab + 1),
                   {QKeySequence(Qt::ALT | static_cast<Qt::Key>(Qt::Key_1 + tab))});
        connect(key, &QAction::triggered, this, [this, tab] { m_parts.logs->selectTab(tab); });
        keys << key;
    }
    addActions(keys);
    // They act from the mini calculator as well: its display follows the tab's separator.
    m_miniCalc->addActions(keys);
}

void MainWindow::stepTab(int step)
{
    m_parts.logs->selectTab((activeMode() + step + kModeCount) % kModeCount);
}
