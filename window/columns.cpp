// Column layout of the six logs and the window width that follows it; divider drags; description
// editing.
#include <QLayout>
#include <QToolButton>
#include <algorithm>

#include "documents/celltext.h"
#include "entry/entryrow.h"
#include "logs/columnlayout.h"
#include "logs/logarea.h"
#include "settings/settingsmodel.h"
#include "window/mainwindow.h"

// The stored column widths with the display's extras, and the window width that follows them.
void MainWindow::layOutColumns()
{
    const LayoutState &layout = m_settings->layout();
    const bool descriptions = m_actions.descriptions->isChecked();
    const std::array<int, 7> columns =
        ColumnWidths(m_settings->values().columnBaseWidth, layout.extraEven, layout.extraOdd);
    const std::array<int, 7> sections = SectionWidths(columns);
    for (int i = 0; i < kLogColumns; ++i) {
        m_parts.logs->setColumnWidth(i, columns[static_cast<std::size_t>(i)]);
        m_parts.logs->setSectionWidth(i, sections[static_cast<std::size_t>(i)]);
    }
    m_parts.logs->setDescriptionsVisible(descriptions);
    const auto logWidth = GridLogWidth(columns, descriptions, layout.widthResetPending, layout.highDpi);
    if (!logWidth)
        return;
    applyWindowWidths(GridWindowWidths(*logWidth));
    m_settings->setWidthResetPending(false);
}

void MainWindow::onSectionTrack(int section, int width, LogHeader::TrackState state)
{
    if (section >= 0 && section < kLogColumns)
        resizeColumn(section, width, kSectionAllowance[static_cast<std::size_t>(section)]);
    if (const auto logWidth =
            TrackLogWidth(m_parts.logs->columnWidths(), m_actions.descriptions->isChecked()))
        applyWindowWidths(TrackWindowWidths(*logWidth));
    if (state == LogHeader::TrackState::End)
        saveLayout();
}

// Column `index` takes width - allowance in all six logs, section `index` the width in all six headers.
void MainWindow::resizeColumn(int index, int width, int allowance)
{
    m_parts.logs->setColumnWidth(index, width - allowance);
    m_parts.logs->setSectionWidth(index, width);
}

void MainWindow::onEditDescriptionsToggled(bool on)
{
    // Leaving editing releases the button (an open, New, descriptions switched off): nothing more to
    // do then.
    if (on == m_parts.logs->editMode())
        return;
    if (on) {
        enterEditMode();
        // The keyboard goes to the last row's description, so that what is typed next goes there and
        // not into the entry fields, where it would make calculations.
        if (m_state.calcCount > 0)
            m_parts.logs->focusCell(kDescriptionColumn, static_cast<int>(m_state.calcCount - 1));
    } else {
        enterDragMode();
        if (m_actions.frameMode->isChecked())
            m_parts.entry->focusFrameIn();
        else
            m_parts.entry->focusFirst();
    }
    m_state.workChanged = true;
    showDocumentState();
}

void MainWindow::enterEditMode()
{
    m_parts.logs->setEditMode(true);
    // Editing descriptions shows them.
    if (!m_actions.descriptions->isChecked())
        m_actions.descriptions->trigger();
}

void MainWindow::enterDragMode()
{
    m_parts.logs->setEditMode(false);
    m_parts.logs->clearSelections();
    // The button shows the mode: it comes up too (with editing left already, that runs nothing more).
    m_parts.editDescriptions->setChecked(false);
}

void MainWindow::applyWindowWidths(const WindowWidths &widths)
{
    m_parts.logs->setWidths(widths);
    m_parts.bottomPanel->setFixedWidth(widths.panel2);
    setFixedWidth(widths.window);
}

void MainWindow::fitWindowHeight()
{
    if (QLayout *own = layout())
        own->activate();
    int height = sizeHint().height();
    // On a display of 100 dpi or more the window is at least as tall as the larger layout wants.
    if (m_settings->layout().highDpi)
        height = std::max(height, 502);
    applyWindowHeight(height);
}
