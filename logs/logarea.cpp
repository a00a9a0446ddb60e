// The log area: six tabs with their headers and logs.
#include "logs/logarea.h"

#include <QHeaderView>
#include <QProxyStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "documents/celltext.h"
#include "logs/deletedrows.h"
#include "logs/logdelegate.h"
#include "logs/logheader.h"
#include "logs/logmodel.h"
#include "logs/logview.h"
#include "settings/settings.h"

namespace {

// The log area's look: tabs as wide as their captions with a little room on either side, and cell
// texts one pixel from the grid line, so that a timecode in the log font fits its column.
class LogAreaStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_TabBarTabHSpace)
            return 10;
        if (metric == PM_FocusFrameHMargin)
            return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

constexpr qreal kSmallestTabPoints = 7.0;

} // namespace

LogArea::LogArea(QWidget *parent) : QWidget(parent), m_tabs(new QTabWidget(this))
{
    setObjectName(QStringLiteral("Panel3"));
    setAccessibleName(QStringLiteral("Logs"));
    m_tabs->setObjectName(QStringLiteral("PageControl1"));
    m_tabs->setAccessibleName(QStringLiteral("Timecode modes"));
    m_tabs->setFocusPolicy(Qt::NoFocus);
    m_tabs->tabBar()->setFocusPolicy(Qt::NoFocus);
    m_tabs->tabBar()->setAttribute(Qt::WA_Hover);
    m_tabs->tabBar()->setExpanding(false);
    auto *areaStyle = new LogAreaStyle;
    areaStyle->setParent(this);
    m_tabs->tabBar()->setStyle(areaStyle);
    m_tabs->setUsesScrollButtons(true);
    m_tabs->setDocumentMode(false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->addWidget(m_tabs, 0, Qt::AlignHCenter);

    m_columnWidths = kDefaultColumnBaseWidth;
    for (int mode = 0; mode < kModeCount; ++mode) {
        const auto m = static_cast<std::size_t>(mode);
        auto *page = new QWidget;
        page->setObjectName(QStringLiteral("TabSheet%1").arg(mode + 1));
        auto *pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(2, 2, 2, 2);
        pageLayout->setSpacing(0);

        m_headers[m] = new LogHeader(page);
        m_headers[m]->setObjectName(QStringLiteral("HeaderControl%1").arg(mode + 1));
        m_logs[m] = new LogModel(this);
        m_logs[m]->setObjectName(QStringLiteral("StringGrid%1Model").arg(mode + 1));
        m_views[m] = new LogView(page);
        m_views[m]->setObjectName(QStringLiteral("StringGrid%1").arg(mode + 1));
        m_views[m]->setModel(m_logs[m]);
        // Each view has its own editor delegate: a delegate tells every view it serves about each edit.
        m_views[m]->setItemDelegate(new LogCellDelegate(m_views[m]));
        m_views[m]->setStyle(areaStyle);
        for (int column = 0; column < kLogColumns; ++column)
            m_views[m]->setColumnWidth(column,
                                       m_columnWidths[static_cast<std::size_t>(column)] + kGridLineRoom);

        pageLayout->addWidget(m_headers[m], 0, Qt::AlignLeft);
        // The log takes the height the window gives the page.
        pageLayout->addWidget(m_views[m], 1, Qt::AlignLeft);

        const QString caption = QString::fromUtf8(modeTabCaption(static_cast<TimecodeMode>(mode)));
        m_tabs->addTab(page, caption);
        setTabCaption(mode, caption);

        connect(m_views[m], &LogView::hovered, this, &LogArea::logHovered);
        connect(m_headers[m], &LogHeader::sectionTrack, this, &LogArea::sectionTrack);
        connect(m_headers[m], &QHeaderView::sectionClicked, this,
                [this, mode](int section) { Q_EMIT headerClicked(mode, section); });
        connect(m_logs[m], &LogModel::cellEdited, this,
                [this, mode](int row, int column) { Q_EMIT cellEdited(mode, row, column); });
        connect(m_views[m], &LogView::sortKeyPressed, this,
                [this, mode](int column) { Q_EMIT headerClicked(mode, column); });
        connect(m_views[m], &LogView::deleteKeyPressed, this, [this, mode](int row) {
            if (row < m_logs[static_cast<std::size_t>(mode)]->count())
                Q_EMIT rowDeleteRequested(mode, row);
        });
        // Rows added, taken out, replaced or edited: the order of the last sort no longer holds.
        const auto unsorted = [this] { showSorted(-1, Qt::AscendingOrder); };
        connect(m_logs[m], &QAbstractItemModel::rowsInserted, this, unsorted);
        connect(m_logs[m], &QAbstractItemModel::rowsRemoved, this, unsorted);
        connect(m_logs[m], &QAbstractItemModel::modelReset, this, unsorted);
        connect(m_logs[m], &LogModel::cellEdited, this, unsorted);
    }
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int tab) {
        if (!m_quiet)
            Q_EMIT tabChanged(tab);
    });
}

const LogModel &LogArea::log(int mode) const
{
    return *m_logs[static_cast<std::size_t>(mode)];
}

int LogArea::activeTab() const
{
    return m_tabs->currentIndex();
}

void LogArea::selectTab(int tab)
{
    m_tabs->setCurrentIndex(tab);
}

void LogArea::selectTabQuietly(int tab)
{
    m_quiet = true;
    m_tabs->setCurrentIndex(tab);
    m_quiet = false;
}

void LogArea::fitTabs()
{
    QTabBar *bar = m_tabs->tabBar();
    QFont font = m_tabs->font();
    bar->setFont(font);
    const int room = m_tabs->width() - 4;
    while (bar->sizeHint().width() > room && font.pointSizeF() - 0.5 >= kSmallestTabPoints) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        bar->setFont(font);
    }
}

void LogArea::setTabCaption(int tab, const QString &caption)
{
    m_tabs->setTabText(tab, caption);
    fitTabs();
    const auto m = static_cast<std::size_t>(tab);
    m_views[m]->setAccessibleName(caption);
    m_headers[m]->setAccessibleName(caption + QStringLiteral(" columns"));
}

QString LogArea::tabCaption(int tab) const
{
    return m_tabs->tabText(tab);
}

void LogArea::appendRows(const std::array<LogRow, kModeCount> &rows)
{
    for (int mode = 0; mode < kModeCount; ++mode) {
        m_logs[static_cast<std::size_t>(mode)]->appendRow(rows[static_cast<std::size_t>(mode)]);
        scrollToEnd(mode);
    }
}

void LogArea::takeRows(std::array<LogStore, kModeCount> &&rows)
{
    for (int mode = 0; mode < kModeCount; ++mode) {
        m_logs[static_cast<std::size_t>(mode)]->takeRows(std::move(rows[static_cast<std::size_t>(mode)]));
        scrollToEnd(mode);
    }
}

void LogArea::setRows(const std::array<LogRows, kModeCount> &rows)
{
    for (int mode = 0; mode < kModeCount; ++mode) {
        m_logs[static_cast<std::size_t>(mode)]->setRows(rows[static_cast<std::size_t>(mode)]);
        scrollToEnd(mode);
    }
}

void LogArea::setTabsAtBottom(bool bottom)
{
    m_tabs->setTabPosition(bottom ? QTabWidget::South : QTabWidget::North);
}

void LogArea::setHeaderTexts(const QString &first, const QString &second, const QString &result)
{
    LogHeader *model = m_headers[0];
    model->setSectionText(0, first);
    model->setSectionText(2, second);
    model->setSectionText(4, result);
    for (std::size_t mode = 1; mode < m_headers.size(); ++mode)
        m_headers[mode]->copySectionsFrom(*model);
    for (LogModel *log : m_logs)
        log->setValueCaptions(first, second, result);
}

void LogArea::scrollToEnd(int mode)
{
    const auto m = static_cast<std::size_t>(mode);
    const auto count = m_logs[m]->count();
    // Every log is as high as the one in view; a log on a hidden tab may not have been laid out at
    // that height yet.
    const LogView *shown = m_views[static_cast<std::size_t>(std::max(0, m_tabs->currentIndex()))];
    const int rows = m_views[m]->rowsIn(shown->viewport()->height());
    if (count > rows)
        m_views[m]->setTopRow(static_cast<int>(count - rows));
}

void LogArea::eraseAll()
{
    for (LogModel *log : m_logs)
        log->clear();
}

void LogArea::removeRow(int row)
{
    for (LogModel *log : m_logs)
        log->removeRow(row);
}

bool LogArea::reorderRows(const std::vector<std::int64_t> &permutation,
                          const std::function<void(int mode)> &logDone)
{
    // Checked against every log first, so that the logs never end up in different orders.
    for (const LogModel *log : m_logs) {
        if (log->count() != static_cast<std::int64_t>(permutation.size()))
            return false;
    }
    for (int mode = 0; mode < kModeCount; ++mode) {
        if (!m_logs[static_cast<std::size_t>(mode)]->reorder(permutation))
            return false;
        if (logDone)
            logDone(mode);
    }
    return true;
}

void LogArea::showFoundCell(int mode, int column, int row)
{
    const auto m = static_cast<std::size_t>(mode);
    LogView *view = m_views[m];
    const QModelIndex cell = m_logs[m]->index(row, column);
    // Selected even where a person cannot select (drag mode): the view shows it all the same.
    view->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
    view->setTopRow(row < 4 ? 0 : row - 3);
}

void LogArea::setSortCursor(bool hand)
{
    for (LogHeader *header : m_headers)
        header->setSortCursor(hand);
    for (LogView *view : m_views)
        view->setSortKeys(hand);
}

void LogArea::showSorted(int column, Qt::SortOrder order)
{
    for (LogHeader *header : m_headers)
        header->setSortedSection(column, order);
    if (column < 0)
        return;
    for (LogView *view : m_views)
        view->setTopRow(0);
}

int LogArea::sortedColumn() const
{
    return m_headers[0]->sortedSection();
}

void LogArea::restoreRow(const DeletedRow &deleted)
{
    for (int mode = 0; mode < kModeCount; ++mode) {
        const auto m = static_cast<std::size_t>(mode);
        m_logs[m]->insertLoggedRow(deleted.row, deleted.rows[m]);
    }
}

std::optional<LogArea::KeyboardCell> LogArea::keyboardCell() const
{
    const int mode = activeTab();
    if (mode < 0)
        return std::nullopt;
    const auto m = static_cast<std::size_t>(mode);
    const LogView *view = m_views[m];
    const QModelIndex cell = view->currentIndex();
    if (!view->hasFocus() || !cell.isValid() || cell.row() >= m_logs[m]->count())
        return std::nullopt;
    return KeyboardCell{mode, cell.column(), cell.row()};
}

void LogArea::setColumnWidth(int column, int width)
{
    m_columnWidths[static_cast<std::size_t>(column)] = width;
    for (LogView *view : m_views)
        view->setColumnWidth(column, width + kGridLineRoom);
}

void LogArea::setSectionWidth(int section, int width)
{
    for (LogHeader *header : m_headers)
        header->resizeSection(section, width);
}

void LogArea::setDescriptionsVisible(bool visible)
{
    for (LogView *view : m_views) {
        // Hidden columns forget nothing: their widths come back with them.
        for (int column : {kAuxiliaryColumn, kDescriptionColumn}) {
            view->setColumnHidden(column, !visible);
            view->setColumnWidth(column, columnWidth(column) + kGridLineRoom);
        }
    }
    // Their sections go with them, so that the last section, which switches the descriptions, stands
    // right of the result and can be clicked in both states.
    for (LogHeader *header : m_headers) {
        for (int section : {kAuxiliaryColumn, kDescriptionColumn})
            header->setSectionHidden(section, !visible);
    }
}

void LogArea::setWidths(const WindowWidths &widths)
{
    setFixedWidth(widths.panel3);
    m_tabs->setFixedWidth(widths.pageControl);
    fitTabs();
    for (LogHeader *header : m_headers)
        header->setFixedWidth(widths.header);
    for (LogView *view : m_views)
        view->setFixedWidth(widths.log);
}

void LogArea::finishEditing()
{
    for (LogView *view : m_views)
        view->finishEditing();
}

void LogArea::setEditMode(bool editing)
{
    if (!editing)
        finishEditing();
    for (int mode = 0; mode < kModeCount; ++mode) {
        const auto m = static_cast<std::size_t>(mode);
        m_logs[m]->setEditable(editing);
        m_views[m]->setSelectionMode(editing ? QAbstractItemView::SingleSelection
                                             : QAbstractItemView::NoSelection);
        m_views[m]->setEditTriggers(
            editing ? QAbstractItemView::SelectedClicked | QAbstractItemView::DoubleClicked |
                          QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                    : QAbstractItemView::NoEditTriggers);
    }
}

bool LogArea::editMode() const
{
    // The six logs are editable together.
    return m_logs[0]->isEditable();
}

void LogArea::clearSelections()
{
    for (LogView *view : m_views) {
        view->clearSelection();
        view->setCurrentIndex(QModelIndex());
    }
}

void LogArea::selectCell(int column, int row)
{
    for (int mode = 0; mode < kModeCount; ++mode) {
        const auto m = static_cast<std::size_t>(mode);
        const QModelIndex cell = m_logs[m]->index(row, column);
        m_views[m]->clearSelection();
        // A cell past the last row selects nothing, as the log has no such row.
        m_views[m]->setCurrentIndex(cell);
    }
}

void LogArea::focusCell(int column, int row)
{
    selectCell(column, row);
    LogView *view = m_views[static_cast<std::size_t>(activeTab())];
    view->scrollTo(view->currentIndex());
    view->setFocus(Qt::OtherFocusReason);
}

void LogArea::setLogFont(int mode, const QFont &font, const QColor &textColour)
{
    LogView *view = m_views[static_cast<std::size_t>(mode)];
    view->setFont(font);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Text, textColour);
    view->setPalette(palette);
    view->fitRowsToFont();
}

void LogArea::setLogBackground(int mode, const QColor &colour)
{
    LogView *view = m_views[static_cast<std::size_t>(mode)];
    QPalette palette = view->palette();
    palette.setColor(QPalette::Base, colour);
    view->setPalette(palette);
}
