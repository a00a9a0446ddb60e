// The main window: creation, activation, closing, and the connections of its commands.
#include "window/mainwindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

#include "app/aboutbox.h"
#include "documents/documentio.h"
#include "documents/exportdialog.h"
#include "entry/timecodeedit.h"
#include "logs/logarea.h"
#include "logs/logmodel.h"
#include "logs/logview.h"
#include "settings/preferencesdialog.h"
#include "window/calculatebutton.h"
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

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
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
    connectCommands();

    FormCreate();

    // The preferences come after the window; until the first activation loads the store, the window
    // shows their defaults.
    m_preferences = new PreferencesDialog(this);
    m_preferences->setTarget(this);
    shareDisplayLayout();
    applyPreferences(m_preferences->settings(), m_preferences->layout());

    // The export window borrows the logs and rates each time it needs them; the export settings
    // live with the other settings.
    m_exportForm = new ExportDialog([this] { return documentLogs(); }, this);
    m_exportForm->setSettings(settings().exportOptions);
    connect(m_exportForm, &ExportDialog::exportCompleted, m_preferences, &PreferencesDialog::storeExport);
    // A file dropped from the desktop opens as a document.
    setAcceptDrops(true);

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

MainWindow::~MainWindow() = default;

void MainWindow::connectCommands()
{
    connect(New1, &QAction::triggered, this, &MainWindow::NewBtnClick);
    connect(Open1, &QAction::triggered, this, &MainWindow::Open1Click);
    connect(Save1, &QAction::triggered, this, [this] { Save1Click(); });
    connect(Export1, &QAction::triggered, this, &MainWindow::Export1Click);
    connect(Clear1, &QAction::triggered, this, &MainWindow::Clear1Click);
    connect(Exit1, &QAction::triggered, this, &MainWindow::Exit1Click);
    connect(About1, &QAction::triggered, this, &MainWindow::About1Click);
    connect(Preferences1, &QAction::triggered, this, &MainWindow::Preferences1Click);
    connect(Descriptions1, &QAction::triggered, this, &MainWindow::Descriptions1Click);
    connect(Percentages1, &QAction::triggered, this, &MainWindow::Percentages1Click);
    connect(Balloon1, &QAction::triggered, this, &MainWindow::Balloon1Click);
    connect(FrameMode1, &QAction::triggered, this, &MainWindow::FrameMode1Click);
    connect(ValidityCheck, &QAction::triggered, this, &MainWindow::ValidityCheckClick);

    connect(EditBtn, &QToolButton::clicked, this, &MainWindow::EditBtnClick);
    connect(CalculateBtn, &CalculateButton::clicked, this, &MainWindow::CalculateBtnClick);
    connect(CalculateBtn, &CalculateButton::hovered, this, &MainWindow::showCalculationCount);

    connect(Panel3, &LogArea::tabChanged, this, &MainWindow::PageControl1Change);
    connect(Panel3, &LogArea::logHovered, this,
            [this] { showStatusText(QStringLiteral("Drag timecode from grid or right click to copy")); });
    connect(Panel3, &LogArea::cellEdited, this, [this] { m_state.WorkChanged = true; });
    for (int mode = 0; mode < kModeCount; ++mode) {
        connect(HeaderControl(mode), &LogHeader::sectionTrack, this, &MainWindow::HeaderControl1SectionTrack);
        connect(HeaderControl(mode), &QHeaderView::sectionClicked, this, [this](int section) {
            // The last, narrow section switches the descriptions; the others sort (armed by Sort).
            if (section == 7)
                Descriptions1->trigger();
        });
    }
    connect(Panel1, &EntryRow::statusText, this, &MainWindow::showStatusText);
}

void MainWindow::showStatusText(const QString &text)
{
    CalculateBtn->ButtonNormal();
    StatusPanel0->setText(text);
}

QToolButton *MainWindow::toolButton(QAction *action) const
{
    for (QToolBar *bar : {ToolBar1, ToolBar2}) {
        if (auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action)))
            return button;
    }
    return nullptr;
}

LogModel *MainWindow::log(int mode) const
{
    return Panel3->logs[static_cast<std::size_t>(mode)];
}

LogView *MainWindow::StringGrid(int mode) const
{
    return Panel3->views[static_cast<std::size_t>(mode)];
}

LogHeader *MainWindow::HeaderControl(int mode) const
{
    return Panel3->headers[static_cast<std::size_t>(mode)];
}

bool MainWindow::hintShown(const QWidget *control) const
{
    return m_hints->shows(control);
}

void MainWindow::setAboutBox(AboutBox *box)
{
    m_aboutBox = box;
    if (box)
        box->setVersionText(m_versionText);
}

const Settings &MainWindow::settings() const
{
    return m_preferences->settings();
}

int MainWindow::activeTab() const
{
    return Panel3->activeTab();
}

const LogRow *MainWindow::lastRow(int mode) const
{
    if (m_state.CalcCount <= 0 || mode < 0 || mode >= kModeCount)
        return nullptr;
    return log(mode)->lastRow();
}

void MainWindow::setLogs(const std::array<LogRows, kModeCount> &rows)
{
    for (int mode = 0; mode < kModeCount; ++mode) {
        log(mode)->setRows(rows[static_cast<std::size_t>(mode)]);
        Panel3->scrollToEnd(mode);
    }
    m_state.CalcCount = log(0)->count();
}

bool MainWindow::frameMode() const
{
    return FrameMode1->isChecked();
}

void MainWindow::FormCreate()
{
    m_extraEven = 0;
    m_extraOdd = 0;
    m_highDpi = false;
    const QScreen *display = screen() ? screen() : QGuiApplication::primaryScreen();
    if (display && display->logicalDotsPerInch() >= 100) {
        m_extraEven = 20;
        m_extraOdd = 6;
        m_highDpi = true;
    }
    shareDisplayLayout();
    m_droppedFile.clear();
    m_state.CalcCount = 0;
    ZeroDisable();
    Panel1->OperandCombo->setCurrentIndex(0);
    m_versionText = QStringLiteral("Version 1.65");
    if (m_aboutBox)
        m_aboutBox->setVersionText(m_versionText);
    fitWindowHeight();
}

void MainWindow::shareDisplayLayout()
{
    if (!m_preferences)
        return;
    LayoutState &layout = m_preferences->layout();
    layout.extraEven = m_extraEven;
    layout.extraOdd = m_extraOdd;
    layout.highDpi = m_highDpi;
}

void MainWindow::FormActivate()
{
    if (m_firstActivationPending) {
        m_preferences->GetRegInfo();
        m_exportForm->setSettings(settings().exportOptions);
        takeRates();
        setTabCaptions();
        const int start = settings().startCombo;
        if (start >= 0 && start < kModeCount) {
            Panel3->selectTabQuietly(start);
            if (start == static_cast<int>(TimecodeMode::DropFrame)) {
                Panel1->setFieldSeparator(';');
                m_state.FieldSeparator = ';';
            }
        }
        setCheckedQuietly(ValidityCheck, settings().validity);
        setCheckedQuietly(Descriptions1, settings().descriptions);
        // The load also ticks "Show Balloon Help", which Apply leaves alone.
        setCheckedQuietly(Balloon1, settings().balloon);
        Panel1->InitLoads();
        if (!m_commandLineDocument.isEmpty()) {
            m_openFromCommandLine = true;
            Open1Click();
            m_openFromCommandLine = false;
        }
    }
    Panel3->finishEditing();
    m_firstActivationPending = false;
    m_hints->setHintsOn(Balloon1->isChecked());
    if (QWidget *pending = m_focusAfterActivation.data()) {
        // A rejected calculation's field keeps the focus its message box gave back.
        m_focusAfterActivation = nullptr;
        pending->setFocus(Qt::OtherFocusReason);
        if (auto *edit = qobject_cast<QLineEdit *>(pending))
            edit->selectAll();
        return;
    }
    Panel1->focusFirst();
    if (FrameMode1->isChecked())
        Panel1->focusFrameIn();
}

bool MainWindow::event(QEvent *event)
{
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return handled;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Unsaved work is never thrown away: Yes closes the window only when the save happened.
    if (!OfferToSaveWork(this, m_state.CalcCount > 0 && m_state.WorkChanged,
                         [this] { return Save1Click(); })) {
        event->ignore();
        return;
    }
    WritePosGrid();
    event->accept();
}

void MainWindow::WritePosGrid()
{
    const Settings &current = settings();
    m_preferences->storeLayout(pos().x(), pos().y(), Panel3->columnWidths(), current.calcMiniLeft,
                               current.calcMiniTop);
}

void MainWindow::moveWindows(int mainLeft, int mainTop, int, int)
{
    // A position on a display that is no longer there would put the window out of reach.
    const QPoint titleBar(mainLeft + 40, mainTop + 10);
    if (QGuiApplication::screenAt(titleBar))
        move(mainLeft, mainTop);
}

void MainWindow::Exit1Click()
{
    close();
}

void MainWindow::About1Click()
{
    if (m_aboutBox)
        m_aboutBox->exec();
}
