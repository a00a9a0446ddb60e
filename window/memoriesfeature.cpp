// The function-key memories as the window runs them: the bar's pictures and texts, the keys that act
// while a timecode field has the focus, store and recall.
#include "window/memoriesfeature.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QToolButton>
#include <functional>

#include "entry/entryrow.h"
#include "logs/logarea.h"
#include "minicalc/minicalc.h"
#include "settings/settingsmodel.h"
#include "window/calcsession.h"
#include "window/clipboardrules.h"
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
    new HoverWatch(m_keys.programButton, [this] { m_status.showHelpText(ProgramKeyStatusText()); });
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
            miniCalc.addDisplayCommand(action);
            connect(action, &QAction::triggered, this, [this, n, shift] { onFunctionKey(n, shift); });
        }
    }
    // The field a memory key stores from or recalls into is the one the user worked in last, also
    // when a click on the bar has just brought the main window forward.
    qApp->installEventFilter(this);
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

bool MemoriesFeature::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::FocusIn && type != QEvent::MouseButtonPress && type != QEvent::KeyPress &&
        type != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget)
        return QObject::eventFilter(watched, event);
    Source place = Source::None;
    if (widget == m_entry.field(EntryRow::Field::First))
        place = Source::First;
    else if (widget == m_entry.field(EntryRow::Field::Second))
        place = Source::Second;
    else if (widget->window() == &m_miniCalc)
        place = Source::MiniCalc;
    if (type == QEvent::FocusIn) {
        // The focus coming back with its window (or from a menu) is no move of the user's: a click
        // on the memory bar of the main window leaves the mini calculator the source. The program's
        // first field, focused as the window first opens, is the source until the user moves.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        const bool comesBack = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
        if (!comesBack || place == Source::MiniCalc || m_source == Source::None)
            m_source = place;
    } else if (place != Source::None) {
        // A click or a key (a memory key too) in a field that had kept the focus makes it the
        // source again.
        m_source = place;
    }
    return QObject::eventFilter(watched, event);
}

MemoriesFeature::Source MemoriesFeature::source() const
{
    // The field worked in last, while it shows. (The focus alone cannot tell: the main window's
    // field takes it back when a click on the bar brings the window forward.)
    switch (m_source) {
    case Source::First:
        return m_entry.field(EntryRow::Field::First)->isVisible() ? m_source : Source::None;
    case Source::Second:
        return m_entry.field(EntryRow::Field::Second)->isVisible() ? m_source : Source::None;
    case Source::MiniCalc:
        return m_miniCalc.isVisible() ? m_source : Source::None;
    case Source::None:
        break;
    }
    return Source::None;
}

QLineEdit *MemoriesFeature::sourceField(Source source) const
{
    if (source == Source::First)
        return m_entry.field(EntryRow::Field::First);
    if (source == Source::Second)
        return m_entry.field(EntryRow::Field::Second);
    return nullptr;
}

void MemoriesFeature::functionKey(int n, const std::optional<QString> &dropped)
{
    const bool dropFrame = m_session.dropFrameTabActive();
    const Source from = source();
    QLineEdit *field = sourceField(from);
    // In Frame Mode the mini calculator shows frames, which are no timecode.
    const bool miniTimecode = from == Source::MiniCalc && !m_miniCalc.frameMode();
    if (m_memories.programKeyDown() || dropped) {
        // The value comes from the drop, the field worked in, or else the holding field as the last
        // copy, paste, store or recall left it. A memory keeps the colon form, and only a timecode.
        // A drop from another program may be in any form a paste takes.
        if (dropped)
            m_held.setText(PastedTimecode(*dropped, false).value_or(*dropped));
        else if (field)
            m_held.setText(WithSeparators(field->text(), false));
        else if (miniTimecode)
            m_held.setText(WithSeparators(m_miniCalc.timecodeText(), false));
        else if (from == Source::MiniCalc)
            m_held.clear();
        if (const std::optional<QString> timecode = ExactTimecode(m_held.text(), false)) {
            m_memories.store(n, *timecode);
            m_settings.storeFunctions(m_memories.all());
            showMemoryHints();
        } else {
            m_status.showStatusText(NothingToStoreText(n, m_held.text()));
        }
    } else if (!ExactTimecode(m_memories.memory(n), false)) {
        // A memory the store gave back damaged is no value to calculate with.
        m_status.showStatusText(NoTimecodeInMemoryText(n));
    } else {
        const QString memory = m_memories.memory(n);
        m_held.setText(memory);
        const QString shown = MemoryShown(memory, dropFrame);
        // A recall fills the field; nothing is calculated.
        if (field) {
            field->selectAll();
            field->setText(shown);
            m_miniCalc.setField(from == Source::First ? MiniCalc::Field::First : MiniCalc::Field::Second);
            m_miniCalc.showTimecode(field->text());
            field->selectAll();
        } else if (miniTimecode) {
            // Into the field the selector names; a result on show gives way to a new first value.
            m_miniCalc.enterTimecode(shown);
        }
    }
    disarm();
}

void MemoriesFeature::showMemory(int n)
{
    const bool dropFrame = m_session.dropFrameTabActive();
    m_status.showHelpText(MemoryStatusText(n, m_memories.memory(n), dropFrame));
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
