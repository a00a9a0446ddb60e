// The main window: the shell around the entry row and the six logs (actions, menus, toolbars, the
// bottom panel, the status bar) and the commands they run.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>
#include <optional>

#include "documents/document.h"
#include "engine/calculation.h"
#include "entry/entryrow.h"
#include "logs/findwalk.h"
#include "logs/logdrag.h"
#include "logs/logheader.h"
#include "logs/sortorder.h"
#include "minicalc/minicalchost.h"
#include "window/memories.h"

class AboutBox;
class CalculateButton;
class EntryRow;
class ExportDialog;
class FindWindow;
class HintSwitch;
class LogArea;
class LogModel;
class MiniCalc;
class PreferencesDialog;
class PrintCommands;
class QLabel;
class QLineEdit;
class QMimeData;
class QProgressBar;
class QToolBar;
class QToolButton;
class RecentFilesMenu;
class SettingsModel;
class SortCommand;
class StatusHelp;
struct WindowWidths;

class MainWindow : public QMainWindow, private EntryHost, private MiniCalcHost {
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // What the window holds.
    const CalcState &calcState() const { return m_state; }
    std::int64_t calcCount() const { return m_state.calcCount; }
    bool workChanged() const { return m_state.workChanged; }
    // There is work a close, an open or the title tells about: calculations changed since the last
    // save or open.
    bool hasUnsavedWork() const { return m_state.calcCount > 0 && m_state.workChanged; }
    // The mode of the active tab, 0..5.
    int activeMode() const;
    const LogModel &log(int mode) const;
    // What a save, an export or a printout is made from: the six logs as they stand and the rates.
    DocumentLogs documentLogs() const;
    // Replaces the rows of all six logs at once (an opened document): calcCount becomes their
    // count and each log shows its last rows. Command states and workChanged are the caller's. The
    // compact logs are taken, not copied.
    void setLogs(std::array<LogStore, kModeCount> &&rows);
    void setLogs(const std::array<LogRows, kModeCount> &rows);
    // The settings the window runs on.
    SettingsModel &settings() const { return *m_settings; }
    // The label set's short captions of the first field, the second field and the result.
    std::array<QString, 3> fieldCaptions() const;
    int labelSet() const { return m_labelSet; }
    QString versionText() const;
    bool firstActivationPending() const { return m_firstActivationPending; }
    // Pop-up hints of a control are shown ("Show Balloon Help", or a control that always shows them).
    bool hintShown(const QWidget *control) const;

    // All command-line arguments joined by spaces: a document to open at the first activation.
    void setCommandLineDocument(const QString &path) { m_commandLineDocument = path; }
    bool openFromCommandLine() const { return m_openFromCommandLine; }
    // The document last saved or opened, absolute; empty after New and before any.
    const QString &documentPath() const { return m_documentPath; }
    // What File > Open Recent lists, most recent first.
    QStringList recentDocuments() const;
    void setAboutBox(AboutBox *box);

public Q_SLOTS:
    // File: New asks "Clear all calculations?"; Open offers to save unsaved work, then opens the
    // command line's document (at the first activation) or the file chosen; Save is true only when
    // the file was written; Export writes one log as text.
    void newDocument();
    void openDocument();
    // File > Open Recent: the listed document opens as with Open (the question first); one that does
    // not open leaves the list.
    void openRecentDocument(const QString &path);
    bool saveDocument();
    void exportLog();
    // Print opens the print dialog; Print Preview previews the active tab's log without it; Printer
    // Setup chooses the printer that prints from then on (printhelpcommands.cpp).
    void print();
    void printPreview();
    void printerSetup();
    void showPreferences();
    // Edit: the entry fields back to zero; one calculation from the entry row.
    void clearEntry();
    void calculate();
    // Edit: the focused field copied to the clipboard, the clipboard pasted into it (a timecode field
    // takes only a timecode), the result copied.
    void copy();
    void paste();
    void copyDuration();
    // View and the other toggles: each flips its menu tick and stores the new state at once.
    void toggleDescriptions();
    void togglePercentages();
    void toggleFrameMode();
    void toggleRangeChecking();
    void toggleBalloonHelp();
    // Edit: Sort steps the sort state (off, ascending, descending); a click on a header then sorts
    // all six logs by that column of its log. Find shows the find window; Find Next searches the
    // active log from the find position.
    void stepSort();
    void showFindWindow();
    void findNext();
    // Help.
    void showAbout();
    // Help > Contents and Help > Index: the manual at its contents or its index page
    // (printhelpcommands.cpp).
    void showHelpContents();
    void showHelpIndex();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Files dropped from the desktop: the first one opens as a document, as with Open (the question
    // first).
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Commands: the menu items and the toolbar buttons that run them share one action.
    struct Actions {
        QAction *newDocument = nullptr;
        QAction *open = nullptr;
        QAction *save = nullptr;
        QAction *exportLog = nullptr;
        QAction *print = nullptr;
        QAction *printPreview = nullptr;
        QAction *printerSetup = nullptr;
        QAction *preferences = nullptr;
        QAction *miniCalc = nullptr;
        QAction *exit = nullptr;
        QAction *copy = nullptr;
        QAction *paste = nullptr;
        QAction *clear = nullptr;
        QAction *copyDuration = nullptr;
        QAction *sort = nullptr;
        QAction *find = nullptr;
        QAction *rangeChecking = nullptr;
        QAction *descriptions = nullptr;
        QAction *percentages = nullptr;
        QAction *frameMode = nullptr;
        QAction *contents = nullptr;
        QAction *index = nullptr;
        QAction *balloonHelp = nullptr;
        QAction *about = nullptr;
        // The function-key bar: "Program Function Key" and the twelve memories.
        QAction *programFunctionKey = nullptr;
        std::array<QAction *, 12> functionKeys{};
    };
    struct Parts {
        QToolBar *commandBar = nullptr;
        QToolBar *functionKeyBar = nullptr;
        LogArea *logs = nullptr;
        EntryRow *entry = nullptr;
        QWidget *bottomPanel = nullptr;
        QToolButton *editDescriptions = nullptr;
        CalculateButton *calculateButton = nullptr;
        QLabel *trashOpen = nullptr;
        QLabel *trashClosed = nullptr;
        QLineEdit *clipStore = nullptr;
        QLabel *statusText = nullptr;  // status panel 0: help texts, the count, messages
        QLabel *percentText = nullptr; // status panel 1: the percentage
        QProgressBar *progress = nullptr;
    };

    // Building the window (mainwindowparts.cpp).
    void createActions();
    void createMenus();
    void createToolBars();
    void createPanels();
    void createStatusBar();
    void createStatusHelp();
    void connectCommands();
    void followSettings();
    QToolButton *toolButton(QAction *action) const;

    // EntryHost: the calculation (calculation.cpp).
    CalcOutcome runCalculation(const CalcRequest &request) override;
    const LogRow *lastRow(int mode) const override;

    // The mini calculator and what the window does to it (minicalclink.cpp).
    void createMiniCalc();
    void showMiniCalc(bool shown);
    void miniCalcFollowsClear();
    void clearCommand() override;
    std::int64_t calculationCount() const override;

    // The window on the desktop (desktopparts.cpp): title, current document, Open Recent, height,
    // the colours of a dark desktop.
    void createDesktopParts();
    void showDocumentState();
    void setCurrentDocument(const QString &path);
    // The window's height: at least `natural`, what its contents need; the stored or the user's
    // height where it is more.
    void applyWindowHeight(int natural);
    void storeWindowHeight();
    // The open with its question, from a named file or, without one, the open dialog. Stopped: by the
    // question (Cancel, or a save that did not happen); NotOpened: no file chosen, or the file did not
    // read (its message shown).
    enum class OpenOutcome { Stopped, NotOpened, Opened };
    OpenOutcome openNamedDocument(const std::optional<QString> &fileName);

    // Life of the window (mainwindow.cpp).
    void startAfresh();
    void onActivated();
    void saveLayout();
    void moveToStoredPosition(int left, int top);
    void placeAtStoredPosition();
    void logsReplaced();
    void takeLastRowFigures();

    // Command states (calculation.cpp): the commands that need calculations, on or off; off, there
    // is no unsaved work and no selection either.
    void enableDocumentCommands(bool on = true);
    void disableDocumentCommands();
    // Tabs and the status bar (calculation.cpp).
    void onTabChanged();
    // The drop-frame tab is active: timecodes show with ";".
    bool dropFrameTabActive() const { return activeMode() == static_cast<int>(TimecodeMode::DropFrame); }
    void colourEntryFields();
    void showStatusFigures(Operator op);
    void showCalculationCount();
    void showStatusText(const QString &text);

    // The settings applied (viewoptions.cpp).
    void applySettings();
    void applyLabelSet(int labelSet);
    void setTabCaptions();
    void takeRates();
    void onDescriptionsToggled(bool on);
    void onPercentagesToggled(bool on);
    void onFrameModeToggled(bool on);

    // The print commands, following the print settings in force and storing what they hand back
    // (printhelpcommands.cpp).
    void createPrintCommands();

    // Column layout and description editing (columns.cpp).
    void layOutColumns();
    void onSectionTrack(int section, int width, LogHeader::TrackState state);
    void resizeColumn(int index, int width, int allowance);
    void onEditDescriptionsToggled(bool on);
    void enterEditMode();
    void enterDragMode();
    void applyWindowWidths(const WindowWidths &widths);
    void fitWindowHeight();

    // Function-key memories (memorycommands.cpp).
    void createFunctionKeys();
    void loadMemories();
    void onProgramFunctionKey();
    void onFunctionKey(int n, bool shift);
    // Stores into or recalls from memory n; a dropped value is always stored.
    void functionKey(int n, const std::optional<QString> &dropped = std::nullopt);
    void showMemory(int n);
    void showMemoryHints();
    void showArming();
    // Clipboard (clipboardcommands.cpp).
    void createFieldMenus();
    void copyResult();
    void copyToClipboard(const QString &text);
    void setHeld(const QString &text);
    // Drag-and-drop (dragdrop.cpp).
    void createDragAndDrop();
    QMimeData *startLogDrag(int mode, int column, int row);
    void onLogPressed(int mode, Qt::MouseButton button, int column, int row);
    bool acceptsTimecodeDrop(DropPlace place, const QMimeData &data) const;
    void dropOnTimecodeField(EntryRow::Field which, const QMimeData &data);
    void deleteDraggedRow(const DragState &drag);
    // The mini calculator's side of the memories, the clipboard and the drops (minicalchooks.cpp).
    void mirrorToMiniCalc(const QString &timecode);
    bool miniCalcHasTimecodeFocus() const;
    QString miniCalcTimecodeText() const;
    int miniCalcSelector() const;
    void setMiniCalcSelector(int field);
    void setMiniCalcIndicator(const QString &sign);
    void selectAllInMiniCalc();
    // What the mini calculator's displays read of a drag from a log: the program's own drag data.
    struct LogDrags final : LogDragReader {
        std::optional<LogDrag> logDrag(const QDropEvent &event) const override;
    };
    // The keys that choose a mode tab (tabkeys.cpp): the next or previous tab, wrapping round.
    void createTabKeys();
    void stepTab(int step);
    // Sort and find (sortfind.cpp).
    void createSortAndFind();
    void onHeaderClicked(int mode, int section);
    // False when a key was not a number and nothing was sorted.
    bool sortLogs(int mode, int column, SortDirection direction);
    void selectFound(int mode, int column, std::int64_t row);
    void resetFindPosition();

    Actions m_actions;
    Parts m_parts;
    CalcState m_state;
    SettingsModel *m_settings = nullptr;
    PreferencesDialog *m_preferences = nullptr;
    ExportDialog *m_exportDialog = nullptr;
    PrintCommands *m_printCommands = nullptr;
    QPointer<AboutBox> m_aboutBox;
    MiniCalc *m_miniCalc = nullptr;
    LogDrags m_logDrags;
    StatusHelp *m_statusHelp = nullptr;
    SortCommand *m_sortCommand = nullptr;
    FindWindow *m_findWindow = nullptr;
    // The find position: the next cell Find Next tests in the active log.
    FindWalk m_findWalk;
    HintSwitch *m_hints = nullptr;
    // The status bar's figures of the last logged row; empty when they are not numbers.
    std::optional<StatusFigures> m_lastFigures;
    // A window position read from the store, until the window is laid out and placed there.
    std::optional<QPoint> m_storedPosition;
    QString m_commandLineDocument;
    QString m_documentPath;
    RecentFilesMenu *m_recentFiles = nullptr;
    // The stored height, taken by the next layout after a load.
    std::optional<int> m_restoreHeight;
    int m_labelSet = 1;
    bool m_firstActivationPending = true;
    bool m_openFromCommandLine = false;
    FunctionMemories m_memories;
    // What the last drag from a log started on; its row is past the last row after a calculation.
    DragState m_drag;
};
