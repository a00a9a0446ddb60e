// The function-key memories as the window runs them: the bar's pictures and texts, the keys that act
// while a timecode field has the focus, store and recall.
#include "window/memoriesfeature.h"

#include <QAction>
#include <QEvent>
#include <QLineEdit>
#include <QToolButton>
#include <functional>

#include "entry/entryrow.h"
#include "logs/logarea.h"
#include "minicalc/minicalc.h"
#include "settings/settingsmodel.h"
#include "window/calcsession.h"
#include "window/statusline.h"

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

MemoriesFeature::MemoriesFeature(CalcSession &session, EntryRow &entry, QLineEdit &held, MiniCalc &miniCalc,
                                 SettingsModel &settings, StatusLine &status, const Keys &keys,
                                 QObject *parent)
    : QObject(parent), m_session(session), m_entry(entry), m_held(held), m_miniCalc(miniCalc),
      m_settings(settings), m_status(status), m_keys(keys)
{
    connect(m_keys.programKey, &QAction::triggered, this, &MemoriesFeature::onProgramFunctionKey);
    new HoverWatch(m_keys.programButton, [this] { m_status.showStatusText(ProgramKeyStatusText()); });
    for (int n = 1; n <= kMemoryCount; ++n) {
        const auto slot = static_cast<std::size_t>(n - 1);
        connect(m_keys.memories[slot], &QAction::triggered, this, [this, n] { onFunctionKey(n, false); });
        new HoverWatch(m_keys.memoryButtons[slot], [this, n] { showMemory(n); });
    }

    // The keys of the two timecode fields: F1 ... F12 store or recall as the arming says, Shift with
    // them always stores. They act only while one of these fields has the focus.
    QLineEdit *first = entry.field(EntryRow::Field::First);
    QLineEdit *second = entry.field(EntryRow::Field::Second);
    for (int n = 1; n <= kMemoryCount; ++n) {
        const auto key = static_cast<Qt::Key>(Qt::Key_F1 + n - 1);
        for (const bool shift : {false, true}) {
            const QString name = (shift ? QStringLiteral("sf%1") : QStringLiteral("F%1")).arg(n);
            auto *action = new QAction(name, parent);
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
    connect(&session.logs(), &LogArea::tabChanged, this, &MemoriesFeature::showMemoryHints);
    showMemoryHints();
    showArming();
}

void MemoriesFeature::load()
{
    m_memories.load(m_settings.values().functions);
    showMemoryHints();
}

void MemoriesFeature::disarm()
{
    m_memories.finishKey();
    showArming();
}

void MemoriesFeature::storeDropped(int n, const QString &value)
{
    functionKey(n, value);
}

void MemoriesFeature::onProgramFunctionKey()
{
    m_memories.clickProgramKey();
    showArming();
}

void MemoriesFeature::onFunctionKey(int n, bool shift)
{
    if (shift)
        m_memories.holdForShift();
    functionKey(n);
}

void MemoriesFeature::functionKey(int n, const std::optional<QString> &dropped)
{
    QLineEdit *first = m_entry.field(EntryRow::Field::First);
    QLineEdit *second = m_entry.field(EntryRow::Field::Second);
    const bool dropFrame = m_session.dropFrameTabActive();
    const bool miniFocused = m_miniCalc.timecodeDisplayHasFocus();
    if (m_memories.programKeyDown() || dropped) {
        // The value comes from the focused timecode field, the drop, or else the holding field as the
        // last copy, paste, store or recall left it. A memory keeps the colon form.
        for (QLineEdit *field : {first, second}) {
            if (field->hasFocus())
                m_held.setText(WithSeparators(field->text(), false));
        }
        if (miniFocused)
            m_held.setText(WithSeparators(m_miniCalc.timecodeText(), false));
        if (dropped)
            m_held.setText(WithSeparators(*dropped, false));
        m_memories.store(n, m_held.text());
        m_settings.storeFunctions(m_memories.all());
        showMemoryHints();
    } else {
        const QString memory = m_memories.memory(n);
        m_held.setText(memory);
        const QString shown = MemoryShown(memory, dropFrame);
        // A recall fills the field; nothing is calculated.
        for (QLineEdit *field : {first, second}) {
            if (!field->hasFocus())
                continue;
            field->selectAll();
            field->setText(shown);
            m_miniCalc.showTimecode(field->text());
            field->selectAll();
        }
        if (miniFocused) {
            // A result on show gives way to a new first value.
            if (m_miniCalc.field() == MiniCalc::Field::Result) {
                m_miniCalc.setField(MiniCalc::Field::First);
                m_miniCalc.setOperatorSign(QString());
            }
            m_miniCalc.selectTimecode();
            m_miniCalc.showTimecode(shown);
            if (m_miniCalc.field() == MiniCalc::Field::First)
                first->setText(m_miniCalc.timecodeText());
            else if (m_miniCalc.field() == MiniCalc::Field::Second)
                second->setText(m_miniCalc.timecodeText());
            m_miniCalc.selectTimecode();
        }
    }
    disarm();
}

void MemoriesFeature::showMemory(int n)
{
    const bool dropFrame = m_session.dropFrameTabActive();
    m_status.showStatusText(MemoryStatusText(n, m_memories.memory(n), dropFrame));
    m_keys.memories[static_cast<std::size_t>(n - 1)]->setToolTip(
        MemoryShown(m_memories.memory(n), dropFrame));
}

void MemoriesFeature::showMemoryHints()
{
    const bool dropFrame = m_session.dropFrameTabActive();
    for (int n = 1; n <= kMemoryCount; ++n)
        m_keys.memories[static_cast<std::size_t>(n - 1)]->setToolTip(
            MemoryShown(m_memories.memory(n), dropFrame));
}

void MemoriesFeature::showArming()
{
    QAction *program = m_keys.programKey;
    program->setChecked(m_memories.programKeyDown());
    program->setIcon(QIcon(m_memories.armed() ? QStringLiteral(":/icons/progf-armed.svg")
                                              : QStringLiteral(":/icons/progf.svg")));
    // A screen reader hears the state the picture shows.
    m_keys.programButton->setAccessibleDescription(
        m_memories.armed() ? QStringLiteral("Armed: the next memory key stores") : QString());
}
