// The main window: creation, activation, closing, and what it tells about itself.
#include "window/mainwindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include "documents/documentio.h"
#include "documents/exportdialog.h"
#include "help/aboutbox.h"
#include "logs/logarea.h"
#include "logs/logmodel.h"
#include "minicalc/minicalc.h"
#include "settings/placement.h"
#include "settings/preferencesdialog.h"
#include "settings/settingsmodel.h"
#include "window/sortcommand.h"
#include "window/statushelp.h"

namespace {

// The stored log fonts name a Windows typeface. Where it is missing, a face of the same build
// (Helvetica-like) keeps the text within the column widths it was made for; the system's own
// fallback is often a much wider face.
void AddFontSubstitutes()
{
    const QString family = QStringLiteral("MS Sans Serif");
    if (!QFont::substitutes(family).isEmpty())
        return;
    QFont::insertSubstitutions(family, {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                                        QStringLiteral("Liberation Sans"), QStringLiteral("Helvetica"),
                                        QStringLiteral("Nimbus Sans"), QStringLiteral("FreeSans"),
                                        QStringLiteral("DejaVu Sans Condensed")});
}

} // namespace

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent), m_settings(new SettingsModel(this))
{
    AddFontSubstitutes();
    setObjectName(QStringLiteral("CalcMainForm"));
    setWindowTitle(QStringLiteral("Corvane"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/corvane.svg")));
    setAccessibleName(QStringLiteral("Corvane"));
    // A fixed-size window with a system menu and a minimise box only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setContextMenuPolicy(Qt::PreventContextMenu);

    createActions();
    createMenus();
    createToolBars();
    createPanels();
    createStatusBar();
    createStatusHelp();
    createSortAndFind();
    connectCommands();
    createFunctionKeys();
    createFieldMenus();
    createDragAndDrop();
    createDesktopParts();

    startAfresh();

    // Until the first activation loads the store, the window shows the defaults.
    m_preferences = new PreferencesDialog(*m_settings, this);
    // The export window borrows the logs and rates each time it needs them.
    m_exportDialog = new ExportDialog([this] { return documentLogs(); }, this);
    createPrintCommands();
    followSettings();
    createMiniCalc();
    createTabKeys();
    m_settings->apply(m_settings->values());
    // A file dropped from the desktop opens as a document.
    setAcceptDrops(true);

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

MainWindow::~MainWindow() = default;

QString MainWindow::versionText() const
{
    return QStringLiteral("Version " CORVANE_VERSION);
}

int MainWindow::activeMode() const
{
    return m_parts.logs->activeTab();
}

const LogModel &MainWindow::log(int mode) const
{
    return m_parts.logs->log(mode);
}

bool MainWindow::hintShown(const QWidget *control) const
{
    return m_hints->shows(control);
}

void MainWindow::setAboutBox(AboutBox *box)
{
    m_aboutBox = box;
    if (box)
        box->setVersionText(versionText());
}

void MainWindow::setLogs(std::array<LogStore, kModeCount> &&rows)
{
    m_parts.logs->takeRows(std::move(rows));
    logsReplaced();
}

void MainWindow::setLogs(const std::array<LogRows, kModeCount> &rows)
{
    m_parts.logs->setRows(rows);
    logsReplaced();
}

void MainWindow::logsReplaced()
{
    m_state.calcCount = log(0).count();
    takeLastRowFigures();
    // Other rows: a search starts from the top.
    resetFindPosition();
}

// The status bar's figures of a last row that no calculation of this run made (an opened document's,
// or the last one after a sort or a deletion); none while the logs are empty.
void MainWindow::takeLastRowFigures()
{
    const LogRow *frames = log(static_cast<int>(TimecodeMode::Frames)).lastRow();
    m_lastFigures = frames ? statusFiguresOfCells((*frames)[0], (*frames)[2]) : std::nullopt;
}

// The creation set-up, run again by New: the display's column extras, no calculation, the commands
// that need calculations off, "+".
void MainWindow::startAfresh()
{
    const QScreen *display = screen() ? screen() : QGuiApplication::primaryScreen();
    const bool highDpi = display && display->logicalDotsPerInch() >= 100;
    m_settings->setDisplayLayout(highDpi ? 20 : 0, highDpi ? 6 : 0, highDpi);
    m_state.calcCount = 0;
    m_lastFigures.reset();
    m_sortCommand->reset();
    resetFindPosition();
    disableDocumentCommands();
    m_parts.entry->selectOperator(Operator::Add);
    // "Program Function Key" comes up.
    m_memories.finishKey();
    showArming();
    fitWindowHeight();
}

void MainWindow::onActivated()
{
    if (m_firstActivationPending) {
        m_settings->load();
        loadMemories();
        takeRates();
        setTabCaptions();
        const int start = m_settings->values().startCombo;
        if (start >= 0 && start < kModeCount) {
            // Chosen directly: the fields keep the colour of the tab that was active until the next
            // tab change or calculation.
            m_parts.logs->selectTabQuietly(start);
            m_parts.entry->setMode(start);
        }
        // The load ticks "Show Balloon Help" too, which Apply leaves alone.
        m_actions.balloonHelp->setChecked(m_settings->values().balloon);
        m_parts.entry->zeroTimecodes();
        // Lowered before the open: a message about the document gives the activation back to this
        // window while it is up, and the start-up work (and the message) must not run again then.
        m_firstActivationPending = false;
        if (!m_commandLineDocument.isEmpty()) {
            m_openFromCommandLine = true;
            openDocument();
            m_openFromCommandLine = false;
        }
    }
    m_parts.logs->finishEditing();
    m_hints->setHintsOn(m_actions.balloonHelp->isChecked());
    // A rejected calculation's field keeps the focus its message box gave back.
    if (m_parts.entry->restoreRejectedFocus())
        return;
    m_parts.entry->focusFirst();
    if (m_actions.frameMode->isChecked())
        m_parts.entry->focusFrameIn();
}

bool MainWindow::event(QEvent *event)
{
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate)
        onActivated();
    return handled;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Unsaved work is never thrown away: Yes closes the window only when the save happened.
    if (!OfferToSaveWork(this, hasUnsavedWork(), [this] { return saveDocument(); })) {
        event->ignore();
        return;
    }
    saveLayout();
    event->accept();
}

void MainWindow::saveLayout()
{
    // The mini calculator's position is stored also while it is hidden.
    m_settings->storeLayout(pos().x(), pos().y(), m_parts.logs->columnWidths(), m_miniCalc->x(),
                            m_miniCalc->y());
    storeWindowHeight();
}

void MainWindow::moveToStoredPosition(int left, int top)
{
    // Placed once the settings have laid the window out (its width follows the columns).
    m_storedPosition = QPoint(left, top);
}

void MainWindow::placeAtStoredPosition()
{
    if (!m_storedPosition)
        return;
    // A position on a display that is no longer there, or made on a larger or differently scaled one,
    // would put the window out of reach: it goes inside the nearest screen, all of it.
    move(PlacedOnScreen(*m_storedPosition, frameGeometry().size()));
    m_storedPosition.reset();
}

void MainWindow::showAbout()
{
    if (m_aboutBox)
        m_aboutBox->exec();
}
