// The function-key memories as the window runs them: the bar's pictures and texts, the keys that act
// while a timecode field has the focus, store and recall.
#include <QAction>
#include <QEvent>
#include <QLineEdit>
#include <QToolButton>
#include <functional>

#include "entry/entryrow.h"
#include "logs/logarea.h"
#include "settings/settingsmodel.h"
#include "window/mainwindow.h"

namespace {

// Runs `moved` whenever the mouse enters or moves over a control.
class HoverWatch : public QObject {
public:
    HoverWatch(QWidget *control, std::function<void()> moved) : QObject(control), m_moved(std::move(moved))
    {
        control->setMouseTracking(true);
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)
            m_moved();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_moved;
};

} // namespace

void MainWindow::createFunctionKeys()
{
    new HoverWatch(toolButton(m_actions.programFunctionKey),
                   [this] { showStatusText(ProgramKeyStatusText()); });
    for (int n = 1; n <= kMemoryCount; ++n)
        new HoverWatch(toolButton(m_actions.functionKeys[static_cast<std::size_t>(n - 1)]),
                       [this, n] { showMemory(n); });

    // The keys of the two timecode fields: F1 ... F12 store or recall as the arming says, Shift with
    // them always stores. They act only while one of these fields has the focus.
    QLineEdit *first = m_parts.entry->field(EntryRow::Field::First);
    QLineEdit *second = m_parts.entry->field(EntryRow::Field::Second);
    for (int n = 1; n <= kMemoryCount; ++n) {
        const auto key = static_cast<Qt::Key>(Qt::Key_F1 + n - 1);
        for (const bool shift : {false, true}) {
            const QString name = (shift ? QStringLiteral("sf%1") : QStringLiteral("F%1")).arg(n);
            auto *action = new QAction(name, this);
            action->setObjectName(name);
            action->setShortcut(
                QKeySequence(QKeyCombination(shift ? Qt::ShiftModifier : Qt::NoModifier, key)));
            action->setShortcutContext(Qt::WidgetShortcut);
            first->addAction(action);
            second->addAction(action);
            connect(action, &QAction::triggered, this, [this, n, shift] { onFunctionKey(n, shift); });
        }
    }
    // The hints show the memories with the active tab's separators.
    connect(m_parts.logs, &LogArea::tabChanged, this, &MainWindow::showMemoryHints);
    showMemoryHints();
    showArming();
}

void MainWindow::loadMemories()
{
    m_memories.load(m_settings->values().functions);
    showMemoryHints();
}

void MainWindow::onProgramFunctionKey()
{
    m_memories.clickProgramKey();
    showArming();
}

void MainWindow::onFunctionKey(int n, bool shift)
{
    if (shift)
        m_memories.holdForShift();
    functionKey(n);
}

void MainWindow::functionKey(int n, const std::optional<QString> &dropped)
{
    QLineEdit *first = m_parts.entry->field(EntryRow::Field::First);
    QLineEdit *second = m_parts.entry->field(EntryRow::Field::Second);
    const bool dropFrame = dropFrameTabActive();
    if (m_memories.programKeyDown() || dropped) {
        // The value comes from the focused timecode field, the drop, or else the holding field as the
        // last copy, paste, store or recall left it. A memory keeps the colon form.
        for (QLineEdit *field : {first, second}) {
            if (field->hasFocus())
                setHeld(WithSeparators(field->text(), false));
        }
        if (miniCalcHasTimecodeFocus())
            setHeld(WithSeparators(miniCalcTimecodeText(), false));
        if (dropped)
            setHeld(WithSeparators(*dropped, false));
        m_memories.store(n, m_parts.clipStore->text());
        m_settings->storeFunctions(m_memories.all());
        showMemoryHints();
    } else {
        const QString memory = m_memories.memory(n);
        setHeld(memory);
        const QString shown = MemoryShown(memory, dropFrame);
        // A recall fills the field; nothing is calculated.
        for (QLineEdit *field : {first, second}) {
            if (!field->hasFocus())
                continue;
            field->selectAll();
            field->setText(shown);
            mirrorToMiniCalc(field->text());
            field->selectAll();
        }
        if (miniCalcHasTimecodeFocus()) {
            // A result on show gives way to a new first value.
            if (miniCalcSelector() == 2) {
                setMiniCalcSelector(0);
                setMiniCalcIndicator(QString());
            }
            selectAllInMiniCalc();
            mirrorToMiniCalc(shown);
            if (miniCalcSelector() == 0)
                first->setText(miniCalcTimecodeText());
            else if (miniCalcSelector() == 1)
                second->setText(miniCalcTimecodeText());
            selectAllInMiniCalc();
        }
    }
    m_memories.finishKey();
    showArming();
}

void MainWindow::showMemory(int n)
{
    const bool dropFrame = dropFrameTabActive();
    showStatusText(MemoryStatusText(n, m_memories.memory(n), dropFrame));
    m_actions.functionKeys[static_cast<std::size_t>(n - 1)]->setToolTip(
        MemoryShown(m_memories.memory(n), dropFrame));
}

void MainWindow::showMemoryHints()
{
    const bool dropFrame = dropFrameTabActive();
    for (int n = 1; n <= kMemoryCount; ++n)
        m_actions.functionKeys[static_cast<std::size_t>(n - 1)]->setToolTip(
            MemoryShown(m_memories.memory(n), dropFrame));
}

void MainWindow::showArming()
{
    QAction *program = m_actions.programFunctionKey;
    program->setChecked(m_memories.programKeyDown());
    program->setIcon(QIcon(m_memories.armed() ? QStringLiteral(":/icons/progf-armed.svg")
                                              : QStringLiteral(":/icons/progf.svg")));
    // A screen reader hears the state the picture shows.
    if (QToolButton *button = toolButton(program))
        button->setAccessibleDescription(
            m_memories.armed() ? QStringLiteral("Armed: the next memory key stores") : QString());
}
