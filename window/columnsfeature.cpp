// Column layout of the six logs and the window size and place that follow it; divider drags;
// description editing.
#include "window/columnsfeature.h"

#include <QAction>
#include <QGuiApplication>
#include <QLayout>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSettings>
#include <QToolButton>
#include <algorithm>

#include "documents/celltext.h"
#include "entry/entryrow.h"
#include "logs/columnlayout.h"
#include "logs/logarea.h"
#include "settings/mainheight.h"
#include "settings/placement.h"
#include "settings/settings.h"
#include "settings/settingsmodel.h"
#include "window/calcsession.h"

ColumnsFeature::ColumnsFeature(CalcSession &session, EntryRow &entry, SettingsModel &settings,
                               const Parts &parts)
    : QObject(parts.window), m_session(session), m_entry(entry), m_settings(settings), m_parts(parts)
{
    // Toggled, not clicked: a screen reader toggles a checkable button without a click.
    connect(m_parts.editDescriptions, &QToolButton::toggled, this,
            &ColumnsFeature::onEditDescriptionsToggled);
    connect(&session.logs(), &LogArea::sectionTrack, this, &ColumnsFeature::onSectionTrack);
    connect(&session, &CalcSession::documentCommandsEnabled, m_parts.editDescriptions, &QWidget::setEnabled);
    // The height is restored, and the window placed, at the first load.
    m_parts.window->installEventFilter(this);
    connect(&settings, &SettingsModel::positionsLoaded, this, [this](int left, int top) {
        m_restoreHeight = ReadMainHeight(*OpenSettingsStore());
        moveToStoredPosition(left, top);
    });
}

void ColumnsFeature::layOut()
{
    layOutColumns();
    fitWindowHeight();
    placeAtStoredPosition();
}

// The stored column widths with the display's extras, and the window width that follows them.
void ColumnsFeature::layOutColumns()
{
    LogArea &logs = m_session.logs();
    const LayoutState &layout = m_settings.layout();
    const bool descriptions = m_parts.descriptions->isChecked();
    const std::array<int, 7> columns =
        ColumnWidths(m_settings.values().columnBaseWidth, layout.extraEven, layout.extraOdd);
    const std::array<int, 7> sections = SectionWidths(columns);
    for (int i = 0; i < kLogColumns; ++i) {
        logs.setColumnWidth(i, columns[static_cast<std::size_t>(i)]);
        logs.setSectionWidth(i, sections[static_cast<std::size_t>(i)]);
    }
    logs.setDescriptionsVisible(descriptions);
    const auto logWidth = GridLogWidth(columns, descriptions, layout.widthResetPending, layout.highDpi);
    if (!logWidth)
        return;
    applyWindowWidths(GridWindowWidths(*logWidth));
    m_settings.setWidthResetPending(false);
}

void ColumnsFeature::onSectionTrack(int section, int width, LogHeader::TrackState state)
{
    if (section >= 0 && section < kLogColumns)
        resizeColumn(section, width, kSectionAllowance[static_cast<std::size_t>(section)]);
    if (const auto logWidth =
            TrackLogWidth(m_session.logs().columnWidths(), m_parts.descriptions->isChecked()))
        applyWindowWidths(TrackWindowWidths(*logWidth));
    if (state == LogHeader::TrackState::End)
        Q_EMIT dividerReleased();
}

void ColumnsFeature::resizeColumn(int index, int width, int allowance)
{
    m_session.logs().setColumnWidth(index, width - allowance);
    m_session.logs().setSectionWidth(index, width);
}

void ColumnsFeature::applyWindowWidths(const WindowWidths &widths)
{
    QWidget *window = m_parts.window;
    const QScopedValueRollback applying(m_applyingWidths, true);
    m_widths = widths;
    m_session.logs().setWidths(widths);
    m_parts.bottomPanel->setFixedWidth(widths.panel2);
    if (!m_parts.descriptions->isChecked()) {
        window->setFixedWidth(widths.window);
        return;
    }
    // With descriptions shown the user may widen the window and the description column takes the
    // room; narrowing gives it back, down to the description's default width (or its own, when the
    // user has dragged it narrower), so the window is never narrower than the columns laid out so.
    const LayoutState &layout = m_settings.layout();
    const int description = m_session.logs().columnWidth(kDescriptionColumn);
    const int least =
        std::min(description,
                 kDefaultColumnBaseWidth[static_cast<std::size_t>(kDescriptionColumn)] + layout.extraEven);
    window->setMinimumWidth(widths.window - (description - least));
    window->setMaximumWidth(QWIDGETSIZE_MAX);
    window->resize(widths.window, window->height());
}

bool ColumnsFeature::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_parts.window && event->type() == QEvent::Resize && !m_applyingWidths)
        followWindowWidth(m_parts.window->width());
    return QObject::eventFilter(watched, event);
}

void ColumnsFeature::followWindowWidth(int width)
{
    if (!m_widths || !m_parts.descriptions->isChecked())
        return;
    const int change = width - m_widths->window;
    if (change == 0)
        return;
    LogArea &logs = m_session.logs();
    const int allowance = kSectionAllowance[static_cast<std::size_t>(kDescriptionColumn)];
    const int column = logs.columnWidth(kDescriptionColumn) + change;
    const int widest = kWidestDescriptionSection - allowance;
    // Past the widest description the logs stay as they are, centred in the wider window.
    if (column > widest)
        return;
    resizeColumn(kDescriptionColumn, column + allowance, allowance);
    WindowWidths widths = *m_widths;
    for (int *part :
         {&widths.window, &widths.panel3, &widths.panel2, &widths.pageControl, &widths.header, &widths.log})
        *part += change;
    const QScopedValueRollback applying(m_applyingWidths, true);
    m_widths = widths;
    logs.setWidths(widths);
    m_parts.bottomPanel->setFixedWidth(widths.panel2);
}

void ColumnsFeature::fitWindowHeight()
{
    QWidget *window = m_parts.window;
    if (QLayout *own = window->layout())
        own->activate();
    int height = window->sizeHint().height();
    // On a display of 100 dpi or more the window is at least as tall as the larger layout wants.
    if (m_settings.layout().highDpi)
        height = std::max(height, 502);
    applyWindowHeight(height);
}

void ColumnsFeature::applyWindowHeight(int natural)
{
    QWidget *window = m_parts.window;
    // The width follows the columns; the height may grow to show more rows, down to what the window
    // needs.
    window->setMinimumHeight(natural);
    window->setMaximumHeight(QWIDGETSIZE_MAX);
    int height = natural;
    if (m_restoreHeight) {
        const QScreen *display = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
        const int frame = window->frameGeometry().height() - window->geometry().height();
        const int room = display ? display->availableGeometry().height() - frame : natural;
        height = ShownMainHeight(std::exchange(m_restoreHeight, std::nullopt), natural, room);
    } else if (window->isVisible()) {
        // The height the user gave the window stays.
        height = std::max(natural, window->height());
    }
    window->resize(window->width(), height);
}

void ColumnsFeature::storeWindowHeight()
{
    WriteMainHeight(*OpenSettingsStore(), m_parts.window->height());
}

void ColumnsFeature::moveToStoredPosition(int left, int top)
{
    // Placed once the settings have laid the window out (its width follows the columns).
    m_storedPosition = QPoint(left, top);
}

void ColumnsFeature::placeAtStoredPosition()
{
    if (!m_storedPosition)
        return;
    // A position on a display that is no longer there, or made on a larger or differently scaled one,
    // would put the window out of reach: it goes inside the nearest screen, all of it.
    QWidget *window = m_parts.window;
    window->move(PlacedOnScreen(*m_storedPosition, window->frameGeometry().size()));
    m_storedPosition.reset();
}

void ColumnsFeature::onEditDescriptionsToggled(bool on)
{
    LogArea &logs = m_session.logs();
    // Leaving editing releases the button (an open, New, descriptions switched off): nothing more to
    // do then.
    if (on == logs.editMode())
        return;
    if (on) {
        enterEditMode();
        // The keyboard goes to the last row's description, so that what is typed next goes there and
        // not into the entry fields, where it would make calculations.
        if (m_session.calcCount() > 0)
            logs.focusCell(kDescriptionColumn, static_cast<int>(m_session.calcCount() - 1));
    } else {
        leaveEditing();
        if (m_parts.frameMode->isChecked())
            m_entry.focusFrameIn();
        else
            m_entry.focusFirst();
    }
    m_session.setWorkChanged(true);
}

void ColumnsFeature::enterEditMode()
{
    m_session.logs().setEditMode(true);
    // Editing descriptions shows them.
    if (!m_parts.descriptions->isChecked())
        m_parts.descriptions->trigger();
}

void ColumnsFeature::leaveEditing()
{
    m_session.logs().setEditMode(false);
    m_session.logs().clearSelections();
    // The button shows the mode: it comes up too (with editing left already, that runs nothing more).
    m_parts.editDescriptions->setChecked(false);
}

void ColumnsFeature::raiseEditButton()
{
    m_parts.editDescriptions->setChecked(false);
    leaveEditing();
}

void ColumnsFeature::enableEditButton()
{
    m_parts.editDescriptions->setEnabled(true);
}
