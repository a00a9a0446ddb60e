// The main window: creation, the features and their wiring, activation, closing, New and Clear, the
// settings applied, the status bar, and what it tells about itself.
#include "window/mainwindow.h"

#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QToolButton>
#include <functional>

#include "dialogs/dialogseam.h"
#include "entry/calculatebutton.h"
#include "entry/entryrow.h"
#include "help/helpwindow.h"
#include "logs/logarea.h"
#include "minicalc/minicalc.h"
#include "settings/settingsmodel.h"
#include "window/calcsession.h"
#include "window/calculationfeature.h"
#include "window/clipboardfeature.h"
#include "window/columnsfeature.h"
#include "window/documentsfeature.h"
#include "window/logdragsfeature.h"
#include "window/memoriesfeature.h"
#include "window/minicalcfeature.h"
#include "window/printfeature.h"
#include "window/sortfindfeature.h"
#include "window/statushelp.h"
#include "window/viewoptionsfeature.h"

// Every feature is a child of the window; these only find them.
struct MainWindow::Features {
    CalcSession *session = nullptr;
    CalculationFeature *calculation = nullptr;
    SortFindFeature *sortFind = nullptr;
    MiniCalcFeature *miniCalc = nullptr;
    MemoriesFeature *memories = nullptr;
    ClipboardFeature *clipboard = nullptr;
    LogDragsFeature *logDrags = nullptr;
    ColumnsFeature *columns = nullptr;
    ViewOptionsFeature *viewOptions = nullptr;
    DocumentsFeature *documents = nullptr;
    PrintFeature *print = nullptr;
};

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

// Tells of a change of the desktop's palette (a light or dark theme chosen while the program runs).
class PaletteWatcher final : public QObject {
public:
    PaletteWatcher(QObject *parent, std::function<void()> changed)
        : QObject(parent), m_changed(std::move(changed))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parent() && event->type() == QEvent::ApplicationPaletteChange)
            m_changed();
        return false;
    }

private:
    std::function<void()> m_changed;
};

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent), m_settings(new SettingsModel(this)), m_features(std::make_unique<Features>())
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
    createFeatures();
    connectCommands();

    startAfresh();
    // They act from the mini calculator as well: its display follows the tab's separator.
    m_features->miniCalc->addWindowCommands(createTabKeys());
    // Until the first activation loads the store, the window shows the defaults.
    m_settings->apply(m_settings->values());
    // A file dropped from the desktop opens as a document.
    setAcceptDrops(true);

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

MainWindow::~MainWindow()
{
    // A description still being edited (the keyboard in another window, say the manual's) is taken
    // now: closing the window would hand it to the logs once the window's features are gone.
    m_parts.logs->finishEditing();
}

EntryRow *MainWindow::createCalculation(QWidget *parent)
{
    Features &f = *m_features;
    f.session = new CalcSession(*m_parts.logs, this);
    f.calculation = new CalculationFeature(*f.session, *m_settings, *this, *m_actions.percentages, *this);
    auto *entry = new EntryRow(*f.calculation, parent);
    f.calculation->setEntryRow(*entry);
    return entry;
}

void MainWindow::createFeatures()
{
    Features &f = *m_features;
    CalcSession &session = *f.session;
    EntryRow &entry = *m_parts.entry;
    QLineEdit &held = *m_parts.clipStore;
    f.sortFind =
        new SortFindFeature(session, *this, *m_actions.sort, *m_actions.find, *m_actions.descriptions, *this);

    f.miniCalc = new MiniCalcFeature(session, entry, *m_settings, *this, *m_actions.miniCalc, *this);
    MiniCalc &mini = f.miniCalc->miniCalc();
    // The window's commands keep their keys while the mini calculator is the active window: Copy and
    // Paste act on its display, Ctrl+M hides it again.
    f.miniCalc->addWindowCommands({m_actions.newDocument, m_actions.open, m_actions.save, m_actions.exportLog,
                                   m_actions.print, m_actions.miniCalc, m_actions.exit, m_actions.copy,
                                   m_actions.paste, m_actions.clear, m_actions.copyDuration, m_actions.sort,
                                   m_actions.find, m_actions.rangeChecking, m_actions.descriptions,
                                   m_actions.frameMode});

    MemoriesFeature::Keys keys{
        m_actions.programFunctionKey, m_actions.functionKeys, toolButton(m_actions.programFunctionKey), {}};
    for (std::size_t n = 0; n < keys.memories.size(); ++n)
        keys.memoryButtons[n] = toolButton(keys.memories[n]);
    f.memories = new MemoriesFeature(session, entry, held, mini, *m_settings, *this, keys, this);
    f.clipboard = new ClipboardFeature(
        session, entry, held, mini, *this,
        {m_actions.copy, m_actions.paste, m_actions.copyDuration, m_actions.clear, m_actions.frameMode},
        *this);
    f.logDrags = new LogDragsFeature(
        session, entry, held, mini, *this,
        {keys.memoryButtons, toolButton(m_actions.copy), m_parts.trashClosed, m_parts.trashOpen},
        [this](QEvent *event) { m_features->documents->desktopDrag(event); }, this);
    f.logDrags->setUndoCommand(*m_actions.undoDelete);

    f.columns = new ColumnsFeature(
        session, entry, *m_settings,
        {this, m_parts.bottomPanel, m_parts.editDescriptions, m_actions.descriptions, m_actions.frameMode});
    f.viewOptions =
        new ViewOptionsFeature(session, entry, *m_settings, *this, *m_hints,
                               {m_actions.descriptions, m_actions.percentages, m_actions.frameMode,
                                m_actions.rangeChecking, m_actions.balloonHelp},
                               *this);
    f.documents =
        new DocumentsFeature(session, *m_settings, *this,
                             {m_menus.file, m_actions.open, m_actions.save, m_actions.exportLog}, *this);
    f.print = new PrintFeature(session, *m_settings,
                               {m_actions.print, m_actions.printPreview, m_actions.printerSetup}, *this);
}

void MainWindow::connectCommands()
{
    Features &f = *m_features;
    connect(m_actions.newDocument, &QAction::triggered, this, &MainWindow::newDocument);
    connect(m_actions.clear, &QAction::triggered, this, &MainWindow::clearEntry);
    connect(m_actions.exit, &QAction::triggered, this, &MainWindow::close);
    connect(m_actions.about, &QAction::triggered, this, &MainWindow::showAbout);
    connect(m_actions.preferences, &QAction::triggered, this, &MainWindow::showPreferences);
    connect(m_actions.contents, &QAction::triggered, this, [this] { HelpWindow::showContents(this); });
    connect(m_actions.index, &QAction::triggered, this, [this] { HelpWindow::showIndex(this); });
    connect(m_parts.calculateButton, &CalculateButton::clicked, this, &MainWindow::calculate);
    connect(m_parts.calculateButton, &CalculateButton::hovered, this, [this] {
        if (m_statusHelp->mayShowHelp())
            m_parts.statusText->setText(QStringLiteral("Total Calculations: ") +
                                        QString::number(calcCount()));
    });
    connect(m_parts.entry, &EntryRow::statusText, this, &MainWindow::showHelpText);
    connect(m_parts.logs, &LogArea::logHovered, this,
            [this] { showHelpText(QStringLiteral("Drag timecode from grid or right click to copy")); });
    connect(m_parts.logs, &LogArea::cellEdited, f.session, [&f] { f.session->setWorkChanged(true); });

    // The commands that need calculations.
    connect(f.session, &CalcSession::documentCommandsEnabled, this, [this](bool on) {
        for (QAction *action : {m_actions.save, m_actions.exportLog, m_actions.printPreview, m_actions.print,
                                m_actions.newDocument, m_actions.sort, m_actions.find})
            action->setEnabled(on);
    });

    // The window and its parts follow the settings in force.
    connect(m_settings, &SettingsModel::changed, this, &MainWindow::applySettings);
    connect(m_settings, &SettingsModel::descriptionsChanged, this, &MainWindow::onDescriptionsToggled);
    // A store that cannot be read or kept is not passed over in silence.
    connect(m_settings, &SettingsModel::storeProblem, this, &MainWindow::showStatusText);
    // A desktop that turns dark or light while the program runs: the colours are worked out again.
    installEventFilter(new PaletteWatcher(
        this, [this] { QMetaObject::invokeMethod(this, &MainWindow::applySettings, Qt::QueuedConnection); }));

    // What one feature does asks something of another.
    connect(f.logDrags, &LogDragsFeature::memoryDropped, f.memories, &MemoriesFeature::storeDropped);
    connect(f.logDrags, &LogDragsFeature::copyRequested, f.clipboard, &ClipboardFeature::copyValue);
    connect(f.sortFind, &SortFindFeature::descriptionFound, f.columns, &ColumnsFeature::raiseEditButton);
    connect(f.documents, &DocumentsFeature::openEnded, f.columns, [&f] {
        f.columns->leaveEditing();
        f.columns->enableEditButton();
    });
    connect(f.columns, &ColumnsFeature::dividerReleased, this, &MainWindow::saveLayout);
    connect(f.calculation, &CalculationFeature::tabShown, f.miniCalc, &MiniCalcFeature::followTab);
    connect(f.viewOptions, &ViewOptionsFeature::labelSetApplied, f.miniCalc,
            [&f] { f.miniCalc->setFieldCaptions(f.viewOptions->fieldCaptions()); });
    connect(f.miniCalc, &MiniCalcFeature::clearRequested, this, &MainWindow::clearEntry);
}

// --- What the window holds --------------------------------------------------------------------------

const CalcState &MainWindow::calcState() const
{
    return m_features->session->state();
}

std::int64_t MainWindow::calcCount() const
{
    return m_features->session->calcCount();
}

bool MainWindow::workChanged() const
{
    return m_features->session->workChanged();
}

int MainWindow::activeMode() const
{
    return m_features->session->activeMode();
}

const LogModel &MainWindow::log(int mode) const
{
    return m_features->session->log(mode);
}

void MainWindow::setLogs(std::array<LogStore, kModeCount> &&rows)
{
    m_features->session->replaceLogs(std::move(rows));
}

void MainWindow::setLogs(const std::array<LogRows, kModeCount> &rows)
{
    m_features->session->replaceLogs(rows);
}

std::array<QString, 3> MainWindow::fieldCaptions() const
{
    return m_features->viewOptions->fieldCaptions();
}

int MainWindow::labelSet() const
{
    return m_features->viewOptions->labelSet();
}

QString MainWindow::versionText() const
{
    return QStringLiteral("Version " CORVANE_VERSION);
}

bool MainWindow::hintShown(const QWidget *control) const
{
    return m_hints->shows(control);
}

void MainWindow::setCommandLineDocument(const QString &path)
{
    m_features->documents->setCommandLineDocument(path);
}

bool MainWindow::openFromCommandLine() const
{
    return m_features->documents->openFromCommandLine();
}

const QString &MainWindow::documentPath() const
{
    return m_features->documents->documentPath();
}

QStringList MainWindow::recentDocuments() const
{
    return m_features->documents->recentDocuments();
}

void MainWindow::setAboutBox(QDialog *box)
{
    m_aboutBox = box;
}

// --- Commands ---------------------------------------------------------------------------------------

void MainWindow::newDocument()
{
    // Unsaved work is offered for saving first, as Open and Exit do: Cancel, or a save that did not
    // happen, leaves everything as it was, the entry fields included.
    if (!m_features->documents->offerToSaveWork())
        return;
    if (Dialogs::current().question(this, QStringLiteral("Clear all calculations?"),
                                    Dialogs::Buttons::YesNo) == Dialogs::Answer::Yes) {
        m_parts.logs->eraseAll();
        startAfresh();
        // A new document has no name yet.
        m_features->documents->setCurrentDocument(QString());
    }
    clearEntry();
    m_features->columns->leaveEditing();
}

void MainWindow::openDocument()
{
    m_features->documents->openDocument();
}

bool MainWindow::saveDocument()
{
    return m_features->documents->saveDocument();
}

void MainWindow::print()
{
    m_features->print->print();
}

void MainWindow::showPreferences()
{
    saveLayout();
    m_features->viewOptions->showPreferences();
}

void MainWindow::calculate()
{
    m_parts.entry->calculate();
}

void MainWindow::stepSort()
{
    m_features->sortFind->stepSort();
}

void MainWindow::toggleDescriptions()
{
    m_actions.descriptions->trigger();
}

void MainWindow::toggleFrameMode()
{
    m_actions.frameMode->trigger();
}

// Clear, from the menu or from the mini calculator's own Clear key.
void MainWindow::clearEntry()
{
    m_parts.entry->clear();
    m_features->miniCalc->followClear();
}

void MainWindow::showAbout()
{
    if (m_aboutBox)
        m_aboutBox->exec();
}

void MainWindow::stepTab(int step)
{
    m_parts.logs->selectTab((activeMode() + step + kModeCount) % kModeCount);
}

// --- Life of the window -----------------------------------------------------------------------------

// The creation set-up, run again by New: the display's column extras, no calculation, the commands
// that need calculations off, "+".
void MainWindow::startAfresh()
{
    const QScreen *display = screen() ? screen() : QGuiApplication::primaryScreen();
    const bool highDpi = display && display->logicalDotsPerInch() >= 100;
    m_settings->setDisplayLayout(highDpi ? 20 : 0, highDpi ? 6 : 0, highDpi);
    m_features->session->startAfresh();
    m_features->sortFind->reset();
    m_parts.entry->selectOperator(Operator::Add);
    // "Program Function Key" comes up.
    m_features->memories->disarm();
    m_features->columns->fitWindowHeight();
}

void MainWindow::onActivated()
{
    if (m_firstActivationPending) {
        m_settings->load();
        m_features->memories->load();
        m_features->viewOptions->takeRates();
        m_features->viewOptions->setTabCaptions();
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
        m_features->documents->openCommandLineDocument();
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
    if (!m_features->documents->offerToSaveWork()) {
        event->ignore();
        return;
    }
    saveLayout();
    event->accept();
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    m_features->documents->desktopDrag(event);
}

void MainWindow::dragMoveEvent(QDragMoveEvent *event)
{
    m_features->documents->desktopDrag(event);
}

void MainWindow::dropEvent(QDropEvent *event)
{
    m_features->documents->desktopDrag(event);
}

void MainWindow::saveLayout()
{
    // The mini calculator's position is stored also while it is hidden.
    const MiniCalc &mini = m_features->miniCalc->miniCalc();
    m_settings->storeLayout(pos().x(), pos().y(), m_parts.logs->columnWidths(), mini.x(), mini.y());
    m_features->columns->storeWindowHeight();
}

// The whole set in force shown: entry colours, log fonts, tab position and captions, menu ticks,
// label set, frame fields, log colours, then the column layout with the window's size and place,
// which follow the rest.
void MainWindow::applySettings()
{
    m_features->calculation->colourEntryFields();
    m_features->viewOptions->apply();
    m_features->columns->layOut();
}

void MainWindow::onDescriptionsToggled(bool on)
{
    // The columns and the window width are laid out again for the new state.
    applySettings();
    if (!on)
        m_features->columns->leaveEditing();
}

// --- The status bar ---------------------------------------------------------------------------------

void MainWindow::showStatusText(const QString &text)
{
    m_parts.calculateButton->showNormalImage();
    m_parts.statusText->setText(text);
    if (m_statusHelp)
        m_statusHelp->holdMessage();
}

void MainWindow::showHelpText(const QString &text)
{
    m_parts.calculateButton->showNormalImage();
    if (!m_statusHelp || m_statusHelp->mayShowHelp())
        m_parts.statusText->setText(text);
}

void MainWindow::withdrawStatusText(const QString &text)
{
    if (m_parts.statusText->text() == text)
        m_parts.statusText->clear();
}

void MainWindow::showOtherWindowText(const QString &text)
{
    if (!m_statusHelp || m_statusHelp->mayShowHelp())
        m_parts.statusText->setText(text);
}

void MainWindow::showCalculationCount()
{
    m_parts.statusText->setText(QStringLiteral("Total Calculations: ") + QString::number(calcCount()));
    if (m_statusHelp)
        m_statusHelp->holdMessage();
}

void MainWindow::showPercentage(const QString &text)
{
    if (text.isEmpty())
        m_parts.percentText->clear();
    else
        m_parts.percentText->setText(text);
}

QProgressBar &MainWindow::progressBar()
{
    return *m_parts.progress;
}
