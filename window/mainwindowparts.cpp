// Building the main window: commands, menus, toolbars, panels, status bar, the status-bar help, and
// the keys that choose a tab.
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "entry/calculatebutton.h"
#include "entry/entryrow.h"
#include "logs/logarea.h"
#include "logs/logheader.h"
#include "window/mainwindow.h"
#include "window/statushelp.h"

namespace {

// Looks up an SVG icon in the application's compiled-in resources by its bare name. For example,
// "trash-open" becomes ":/icons/trash-open.svg", so every name passed here must match a file under
// that resource prefix.
QIcon artwork(const char *name)
{
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name)));
}

// One command: menu text, icon, shortcut, and the hint of its toolbar button.
QAction *command(QObject *parent, const char *objectName, const QString &text, const char *icon,
                 const QKeySequence &shortcut = {}, const QString &hint = {})
{
    // The action is created as a child of parent, so the window owns it and deletes it along with
    // itself.
    auto *action = new QAction(text, parent);
    action->setObjectName(QLatin1String(objectName));
    // A null icon name leaves the action without an icon; Undo Delete, Index and every toggle are
    // made this way.
    if (icon)
        action->setIcon(artwork(icon));
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    // Without an explicit hint, the tooltip is the menu text with mnemonic ampersands and any
    // "..." removed: "P&rinter Setup..." gives "Printer Setup". createToolBars later copies this
    // tooltip into each toolbar button's accessible name.
    action->setToolTip(hint.isEmpty() ? QString(text).remove(QLatin1Char('&')).remove(QStringLiteral("..."))
                                      : hint);
    // The status bar shows its own help texts; Qt's status tips would overwrite its panels.
    action->setStatusTip(QString());
    return action;
}

// Makes a checkable command with no icon and no hint, starting ticked. Its tooltip is the cleaned
// menu text, e.g. "&Range Checking" gives "Range Checking".
QAction *toggle(QObject *parent, const char *objectName, const QString &text,
                const QKeySequence &shortcut = {})
{
    QAction *action = command(parent, objectName, text, nullptr, shortcut);
    action->setCheckable(true);
    action->setChecked(true);
    return action;
}

// A checkable tool button is only a shade darker while it is down in most styles (Fusion among
// them), which does not read as pressed: while checked it takes the selection colours.
void ShowCheckedClearly(QToolButton *button)
{
    // The button itself is the connection's context object, so the lambda is disconnected when the
    // button is destroyed.
    QObject::connect(button, &QToolButton::toggled, button, [button](bool on) {
        if (!on) {
            // An empty palette inherits every colour again.
            button->setPalette(QPalette());
            return;
        }
        // Starting from the button's current palette keeps every other role as it is and swaps
        // only the two roles that paint the face and its text.
        QPalette palette = button->palette();
        palette.setColor(QPalette::Button, palette.color(QPalette::Highlight));
        palette.setColor(QPalette::ButtonText, palette.color(QPalette::HighlightedText));
        button->setPalette(palette);
    });
}

} // namespace

// Fills m_actions. createMenus, createToolBars and createStatusHelp read these pointers, which are
// null until this runs, so it has to come first. The object names ending in "1" are what
// createToolBars turns into tool-button names.
void MainWindow::createActions()
{
    m_actions.newDocument = command(this, "New1", QStringLiteral("&New"), "new",
                                    QKeySequence(QStringLiteral("Ctrl+N")), QStringLiteral("New"));
    m_actions.open = command(this, "Open1", QStringLiteral("&Open..."), "open",
                             QKeySequence(QStringLiteral("Ctrl+O")), QStringLiteral("Open"));
    m_actions.save = command(this, "Save1", QStringLiteral("&Save.."), "save",
                             QKeySequence(QStringLiteral("Ctrl+S")), QStringLiteral("Save"));
    m_actions.exportLog = command(this, "Export1", QStringLiteral("&Export..."), "export",
                                  QKeySequence(QStringLiteral("Ctrl+E")), QStringLiteral("Export"));
    m_actions.print = command(this, "Print1", QStringLiteral("&Print..."), "print",
                              QKeySequence(QStringLiteral("Ctrl+P")), QStringLiteral("Print"));
    m_actions.printPreview = command(this, "PrintPreview1", QStringLiteral("Print Pre&view"), "preview");
    m_actions.printerSetup =
        command(this, "PrinterSetup1", QStringLiteral("P&rinter Setup..."), "printer-setup");
    m_actions.preferences = command(this, "Preferences1", QStringLiteral("Pre&ferences..."), "preferences");
    m_actions.miniCalc = command(this, "MiniCalc1", QStringLiteral("&Mini Calc"), "mini",
                                 QKeySequence(QStringLiteral("Ctrl+M")), QStringLiteral("Mini Calculator"));
    // Because the action is checkable, its toolbar button stays down while the action is checked.
    m_actions.miniCalc->setCheckable(true);
    m_actions.exit = command(this, "Exit1", QStringLiteral("E&xit"), "exit",
                             QKeySequence(QStringLiteral("Ctrl+Q")), QStringLiteral("Exit"));

    m_actions.copy = command(this, "Copy1", QStringLiteral("&Copy"), "copy",
                             QKeySequence(QStringLiteral("Ctrl+C")), QStringLiteral("Copy"));
    m_actions.paste = command(this, "Paste1", QStringLiteral("&Paste"), "paste",
                              QKeySequence(QStringLiteral("Ctrl+V")), QStringLiteral("Paste"));
    m_actions.clear = command(this, "Clear1", QStringLiteral("C&lear"), "clear",
                              QKeySequence(QStringLiteral("Ctrl+X")), QStringLiteral("Clear"));
    // Shares the Copy icon and has no hint, so its tooltip comes out as "Copy Duration".
    m_actions.copyDuration = command(this, "CopyDuration1", QStringLiteral("Copy &Duration"), "copy",
                                     QKeySequence(QStringLiteral("Ctrl+B")));
    // Ctrl+Z is Frame Mode's: the other standard undo key.
    m_actions.undoDelete = command(this, "UndoDelete1", QStringLiteral("&Undo Delete"), nullptr,
                                   QKeySequence(QStringLiteral("Alt+Backspace")));
    m_actions.sort = command(this, "Sort1", QStringLiteral("Sor&t..."), "sort",
                             QKeySequence(QStringLiteral("Ctrl+T")), QStringLiteral("Sort"));
    m_actions.find = command(this, "Find1", QStringLiteral("&Find..."), "find",
                             QKeySequence(QStringLiteral("Ctrl+F")), QStringLiteral("Find"));
    // This action is on no toolbar, so its object name never goes through the "1"-to-"Btn"
    // renaming in createToolBars.
    m_actions.rangeChecking = toggle(this, "ValidityCheck", QStringLiteral("&Range Checking"),
                                     QKeySequence(QStringLiteral("Ctrl+R")));

    m_actions.descriptions = toggle(this, "Descriptions1", QStringLiteral("&Descriptions"),
                                    QKeySequence(QStringLiteral("Ctrl+D")));
    m_actions.percentages = toggle(this, "Percentages1", QStringLiteral("&Percentages"));
    m_actions.frameMode =
        toggle(this, "FrameMode1", QStringLiteral("Fr&ame Mode"), QKeySequence(QStringLiteral("Ctrl+Z")));

    // F1 and Shift+F1 are the first memory's keys, so the manual has a key of its own.
    m_actions.contents = command(this, "Contents1", QStringLiteral("&Contents"), "help",
                                 QKeySequence(QStringLiteral("Ctrl+H")));
    m_actions.index = command(this, "Index1", QStringLiteral("&Index"), nullptr);
    m_actions.balloonHelp = toggle(this, "Balloon1", QStringLiteral("Show Balloon Help"));
    m_actions.about = command(this, "About1", QStringLiteral("&About..."), "about");

    // Checkable, so its button on the function-key bar stays down while checked. It has no
    // shortcut.
    m_actions.programFunctionKey = command(this, "ProgF", QStringLiteral("Program Function Key"), "progf", {},
                                           QStringLiteral("Program Function Key"));
    m_actions.programFunctionKey->setCheckable(true);
    // Makes the twelve memory keys F1 to F12. For n = 3 this gives object name "F3Btn", icon "f3"
    // and text "F3", stored at index 2. None gets a shortcut, and each starts with the hint
    // "00:00:00:00".
    for (int n = 1; n <= 12; ++n) {
        const QByteArray name = "F" + QByteArray::number(n) + "Btn";
        const QByteArray icon = "f" + QByteArray::number(n);
        QAction *key = command(this, name.constData(), QStringLiteral("F%1").arg(n), icon.constData(), {},
                               QStringLiteral("00:00:00:00"));
        m_actions.functionKeys[static_cast<std::size_t>(n - 1)] = key;
    }
}

// The menus hold the same action objects as the toolbars, so enabling, disabling or ticking an
// action changes its menu item and its button together.
void MainWindow::createMenus()
{
    QMenu *file = m_menus.file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addActions({m_actions.newDocument, m_actions.open, m_actions.save, m_actions.exportLog});
    file->addSeparator();
    file->addActions({m_actions.print, m_actions.printPreview, m_actions.printerSetup});
    file->addSeparator();
    file->addActions({m_actions.preferences, m_actions.miniCalc});
    file->addSeparator();
    file->addAction(m_actions.exit);

    QMenu *edit = m_menus.edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->addAction(m_actions.undoDelete);
    edit->addSeparator();
    edit->addActions({m_actions.copy, m_actions.paste, m_actions.clear, m_actions.copyDuration});
    edit->addSeparator();
    edit->addActions({m_actions.sort, m_actions.find});
    edit->addSeparator();
    edit->addAction(m_actions.rangeChecking);

    QMenu *view = m_menus.view = menuBar()->addMenu(QStringLiteral("&View"));
    view->addActions({m_actions.descriptions, m_actions.percentages});
    view->addSeparator();
    view->addAction(m_actions.frameMode);

    QMenu *help = m_menus.help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->addActions({m_actions.contents, m_actions.index});
    help->addSeparator();
    help->addAction(m_actions.balloonHelp);
    help->addSeparator();
    help->addAction(m_actions.about);

    // Accessible names drop the mnemonic marker, so "&Edit" is announced as "Edit".
    for (QMenu *menu : {file, edit, view, help})
        menu->setAccessibleName(menu->title().remove(QLatin1Char('&')));
}

// Puts the command bar on the first row, then a break, then the function-key bar on a row of its
// own beneath. Both bars take the actions that createActions made.
void MainWindow::createToolBars()
{
    m_parts.commandBar = new QToolBar(QStringLiteral("Commands"), this);
    m_parts.commandBar->setObjectName(QStringLiteral("ToolBar1"));
    m_parts.commandBar->addActions(
        {m_actions.newDocument, m_actions.open, m_actions.save, m_actions.exportLog, m_actions.print});
    m_parts.commandBar->addSeparator();
    m_parts.commandBar->addActions(
        {m_actions.clear, m_actions.copy, m_actions.paste, m_actions.find, m_actions.sort});
    m_parts.commandBar->addSeparator();
    m_parts.commandBar->addActions({m_actions.miniCalc, m_actions.exit});

    m_parts.functionKeyBar = new QToolBar(QStringLiteral("Function keys"), this);
    m_parts.functionKeyBar->setObjectName(QStringLiteral("ToolBar2"));
    m_parts.functionKeyBar->addAction(m_actions.programFunctionKey);
    m_parts.functionKeyBar->addSeparator();
    for (QAction *key : m_actions.functionKeys)
        m_parts.functionKeyBar->addAction(key);

    // The toolbars can't be moved or floated. Hiding their toggle-view action keeps them out of
    // the toolbar context menu, so they can't be switched off from there.
    for (QToolBar *bar : {m_parts.commandBar, m_parts.functionKeyBar}) {
        bar->setAccessibleName(bar->windowTitle());
        bar->setMovable(false);
        bar->setFloatable(false);
        bar->setIconSize(QSize(16, 16));
        bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        bar->toggleViewAction()->setVisible(false);
        for (QAction *action : bar->actions()) {
            // widgetForAction returns null for an action the bar does not hold. Separators are
            // skipped, so only real buttons are named.
            if (QWidget *button = bar->widgetForAction(action); button && !action->isSeparator()) {
                // Every "1" in the action name becomes "Btn", so "Save1" gives "SaveBtn". Mini
                // Calc is special-cased to "MiniBtn". The function keys come out as "FBtnBtn" from
                // "F1Btn" and "FBtnBtnBtn" from "F11Btn", and are renamed again further down.
                button->setObjectName(
                    action->objectName() == QLatin1String("MiniCalc1")
                        ? QStringLiteral("MiniBtn")
                        : QString(action->objectName()).replace(QLatin1String("1"), QLatin1String("Btn")));
                // The accessible name is the tooltip, e.g. "Mini Calculator". For the memory keys
                // this is "00:00:00:00", which is replaced below.
                button->setAccessibleName(action->toolTip());
            }
        }
    }
    // Both the Program Function Key action and its button carry "ProgF". They are set here, after
    // the renaming loop, so the name does not depend on that loop.
    m_actions.programFunctionKey->setObjectName(QStringLiteral("ProgF"));
    toolButton(m_actions.programFunctionKey)->setObjectName(QStringLiteral("ProgF"));
    // Restores the memory buttons after the loop above: each takes its action's name back
    // ("F1Btn") and a readable accessible name. The n + 1 makes index 0 read "F1 memory".
    for (std::size_t n = 0; n < m_actions.functionKeys.size(); ++n) {
        QToolButton *button = toolButton(m_actions.functionKeys[n]);
        button->setObjectName(m_actions.functionKeys[n]->objectName());
        button->setAccessibleName(QStringLiteral("F%1 memory").arg(n + 1));
    }
    // The break puts the function-key bar on a new line under the command bar instead of beside
    // it.
    addToolBar(Qt::TopToolBarArea, m_parts.commandBar);
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, m_parts.functionKeyBar);
}

// Builds the central widget as one column with no margins or spacing. The logs come first and take
// all extra height, then the entry row, then the bottom panel centred beneath.
void MainWindow::createPanels()
{
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("CalcMainClient"));
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_parts.logs = new LogArea(central);
    // The logs take the rows a taller window has room for.
    layout->addWidget(m_parts.logs, 1, Qt::AlignHCenter);

    // The entry row's calculations run into the logs through the calculation feature.
    m_parts.entry = createCalculation(central);
    layout->addWidget(m_parts.entry);

    // The bottom row holds Edit Descriptions at the left, a stretch, Calculate, an equal stretch,
    // then the trash icons. This keeps Calculate midway between the button and the trash.
    QWidget *bottom = m_parts.bottomPanel = new QWidget(central);
    bottom->setObjectName(QStringLiteral("Panel2"));
    bottom->setAccessibleName(QStringLiteral("Commands below the entry"));
    auto *row = new QHBoxLayout(bottom);
    row->setContentsMargins(6, 3, 6, 3);

    // Checkable, and ShowCheckedClearly paints it in the selection colours while it is down, so
    // its checked state can be seen.
    QToolButton *edit = m_parts.editDescriptions = new QToolButton(bottom);
    edit->setObjectName(QStringLiteral("EditBtn"));
    edit->setText(QStringLiteral("Edit Descriptions"));
    edit->setIcon(artwork("edit-descriptions"));
    edit->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    edit->setCheckable(true);
    ShowCheckedClearly(edit);
    edit->setToolTip(QStringLiteral("Edit Descriptions"));
    edit->setAccessibleName(QStringLiteral("Edit Descriptions"));
    row->addWidget(edit, 0, Qt::AlignVCenter);
    row->addStretch(1);

    m_parts.calculateButton = new CalculateButton(bottom);
    m_parts.calculateButton->setObjectName(QStringLiteral("CalculateBtn"));
    row->addWidget(m_parts.calculateButton, 0, Qt::AlignVCenter);
    row->addStretch(1);

    const QString trashHint = QStringLiteral("Drag items to delete row");
    // Two labels share one place in the row. Only trashClosed shows at first, and a hidden widget
    // takes no room in the layout, so showing one and hiding the other swaps the picture without
    // shifting the row. The pixmaps are rendered at the window's device pixel ratio so the 32 × 32
    // image stays sharp on high-density screens.
    m_parts.trashClosed = new QLabel(bottom);
    m_parts.trashClosed->setObjectName(QStringLiteral("TrashClose"));
    m_parts.trashClosed->setPixmap(artwork("trash-closed").pixmap(QSize(32, 32), devicePixelRatio()));
    m_parts.trashOpen = new QLabel(bottom);
    m_parts.trashOpen->setObjectName(QStringLiteral("TrashOpen"));
    m_parts.trashOpen->setPixmap(artwork("trash-open").pixmap(QSize(32, 32), devicePixelRatio()));
    m_parts.trashOpen->hide();
    for (QLabel *trash : {m_parts.trashClosed, m_parts.trashOpen}) {
        trash->setFixedSize(32, 32);
        trash->setToolTip(trashHint);
        trash->setAccessibleName(QStringLiteral("Trash"));
        trash->setAccessibleDescription(trashHint);
        row->addWidget(trash, 0, Qt::AlignVCenter);
    }

    // A hidden line edit of at most 11 characters, the length of "00:00:00:00". It is a child of
    // the bottom panel but is never added to the row's layout.
    m_parts.clipStore = new QLineEdit(bottom);
    m_parts.clipStore->setObjectName(QStringLiteral("ClipStore"));
    m_parts.clipStore->setMaxLength(11);
    m_parts.clipStore->setAccessibleName(QStringLiteral("Clipboard holding field"));
    m_parts.clipStore->hide();

    layout->addWidget(bottom, 0, Qt::AlignHCenter);
    setCentralWidget(central);
}

// From left to right the status bar holds panel 0 and the progress bar (stretch 1 each), then the
// percentage panel as a permanent widget at the right edge. The progress bar starts hidden, so
// panel 0 has the room until it appears.
void MainWindow::createStatusBar()
{
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    m_parts.statusText = new QLabel(bar);
    m_parts.statusText->setObjectName(QStringLiteral("StatusPanel0"));
    // Panel 0 takes the width the window gives it, whatever its text asks for; the percentage
    // beside it keeps at least the width it was made for and grows with its figure.
    m_parts.statusText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // A screen reader reads the panels' texts as their names: the role goes in the description.
    m_parts.statusText->setAccessibleDescription(QStringLiteral("Status"));
    m_parts.percentText = new QLabel(bar);
    m_parts.percentText->setObjectName(QStringLiteral("StatusPanel1"));
    // The minimum width is the wider of 50 px and the width of "100.00%" plus 8 px. If the text
    // measures 47 px the panel gets 55 px; if it measures 38 px it gets 50 px.
    m_parts.percentText->setMinimumWidth(
        std::max(50, m_parts.percentText->fontMetrics().horizontalAdvance(QStringLiteral("100.00%")) + 8));
    m_parts.percentText->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    m_parts.percentText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_parts.percentText->setToolTip(QStringLiteral("Percentage of the last calculation"));
    m_parts.percentText->setAccessibleDescription(QStringLiteral("Percentage of the last calculation"));
    m_parts.progress = new QProgressBar(bar);
    m_parts.progress->setObjectName(QStringLiteral("ProgressBar1"));
    // The progress bar counts in percent, from 0 to 100.
    m_parts.progress->setRange(0, 100);
    m_parts.progress->setAccessibleName(QStringLiteral("Progress"));
    m_parts.progress->hide();
    for (QLabel *panel : {m_parts.statusText, m_parts.percentText}) {
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setContentsMargins(2, 0, 2, 0);
    }
    bar->addWidget(m_parts.statusText, 1);
    bar->addWidget(m_parts.progress, 1);
    bar->addPermanentWidget(m_parts.percentText);
}

// Needs the status panel, the Calculate button, both toolbars, the logs and the entry row, so it
// runs after the other create functions. The help texts attach to toolbar buttons, not to menu
// items, so toolButton has to find each action on a bar.
void MainWindow::createStatusHelp()
{
    m_statusHelp = new StatusHelp(m_parts.statusText, m_parts.calculateButton, this);
    const std::pair<QAction *, const char *> buttonTexts[] = {
        {m_actions.newDocument, "Erase all timecode values from grids"},
        {m_actions.open, "Open Corvane file"},
        {m_actions.save, "Save Corvane file"},
        {m_actions.exportLog, "Export individual formats"},
        {m_actions.print, "Print timecode"},
        {m_actions.find, "Find timecode or description"},
        {m_actions.clear, "Clear edit boxes"},
        {m_actions.copy, "Copy selection to clipboard"},
        {m_actions.paste, "Paste from clipboard"},
        {m_actions.sort, "Toggle to sort entries, then click header"},
        {m_actions.miniCalc, "Activate mini calculator"},
        {m_actions.exit, "Exit"},
    };
    // Every action listed above is on the command bar, so toolButton finds a button for each one.
    for (const auto &[action, text] : buttonTexts)
        m_statusHelp->add(toolButton(action), QLatin1String(text));
    m_statusHelp->add(m_parts.editDescriptions, QStringLiteral("Toggle to edit descriptions"));
    m_statusHelp->add(m_parts.trashClosed, QStringLiteral("Drag item from grid to delete item's row"));
    // findChildren searches the whole widget tree under the log area, so every header of every log
    // gets the resize hint.
    for (LogHeader *header : m_parts.logs->findChildren<LogHeader *>())
        m_statusHelp->add(header, QStringLiteral("Slide bars to resize columns"));
    // These only bring the Calculate button back to its normal image.
    m_statusHelp->add(centralWidget());
    m_statusHelp->add(m_parts.bottomPanel);
    m_statusHelp->add(m_parts.trashOpen);
    m_statusHelp->add(m_parts.entry->findChild<QWidget *>(QStringLiteral("FrameDur")));

    // The memory keys, Program Function Key and both trash icons are registered as always showing
    // their hints. hintShown therefore reports their hints as shown whatever the Show Balloon Help
    // tick says.
    m_hints = new HintSwitch(this);
    m_hints->alwaysShow(toolButton(m_actions.programFunctionKey));
    for (QAction *key : m_actions.functionKeys)
        m_hints->alwaysShow(toolButton(key));
    m_hints->alwaysShow(m_parts.trashClosed);
    m_hints->alwaysShow(m_parts.trashOpen);
}

// Looks in the command bar, then in the function-key bar, and returns null when neither holds the
// action, as with Preferences or Undo Delete. Both bars must already exist, because it calls
// widgetForAction on them.
QToolButton *MainWindow::toolButton(QAction *action) const
{
    for (QToolBar *bar : {m_parts.commandBar, m_parts.functionKeyBar}) {
        if (auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action)))
            return button;
    }
    return nullptr;
}

namespace {

// A bare action with shortcuts only: no icon, no menu and no toolbar. Its shortcuts fire only once
// it has been added to a widget.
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

// Ctrl+Tab and Ctrl+PgDown step to the next tab, Ctrl+Shift+Tab and Ctrl+PgUp to the previous one
// (both wrap round), Alt+1 … Alt+6 choose one.
QList<QAction *> MainWindow::createTabKeys()
{
    // Shift+Tab reaches the window as Backtab; both spellings of the chord step back.
    QList<QAction *> keys{
        tabKey(this, QStringLiteral("NextTab"), QStringLiteral("Next Tab"),
               {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}),
        tabKey(this, QStringLiteral("PreviousTab"), QStringLiteral("Previous Tab"),
               {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)}),
    };
    // stepTab receives +1 or −1; wrapping past the first or sixth tab is left to stepTab.
    connect(keys[0], &QAction::triggered, this, [this] { stepTab(1); });
    connect(keys[1], &QAction::triggered, this, [this] { stepTab(-1); });
    // Makes one Alt+digit per mode. Qt::Key_1 + tab relies on the digit key codes being
    // consecutive, so tab 0 gets Alt+1 and tab 5 gets Alt+6. tab is captured by value, so each
    // lambda selects its own tab.
    for (int tab = 0; tab < kModeCount; ++tab) {
        QAction *key =
            tabKey(this, QStringLiteral("Tab%1").arg(tab + 1), QStringLiteral("Tab %1").arg(tab + 1),
                   {QKeySequence(Qt::ALT | static_cast<Qt::Key>(Qt::Key_1 + tab))});
        connect(key, &QAction::triggered, this, [this, tab] { m_parts.logs->selectTab(tab); });
        keys << key;
    }
    // These actions are in no menu or toolbar, so adding them to the window is what makes their
    // window-wide shortcuts fire. The same list is also returned to the caller.
    addActions(keys);
    return keys;
}
