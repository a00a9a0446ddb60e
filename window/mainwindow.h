// The main window: the shell around the entry row and the six logs (actions, menus, toolbars, the
// bottom panel, the status bar), the life of the window, and the wiring of the features that own
// its commands (window/*feature.h) around the calculations they share (window/calcsession.h).
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>

#include "engine/calculation.h"
#include "engine/logstore.h"
#include "window/statusline.h"

class CalculateButton;
class EntryRow;
class HintSwitch;
class LogArea;
class LogModel;
class QDialog;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QToolBar;
class QToolButton;
class SettingsModel;
class StatusHelp;

class MainWindow : public QMainWindow, private StatusLine {
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // What the window holds.
    const CalcState &calcState() const;
    std::int64_t calcCount() const;
    bool workChanged() const;
    // The mode of the active tab, 0..5.
    int activeMode() const;
    const LogModel &log(int mode) const;
    // Replaces the rows of all six logs at once (an opened document): calcCount becomes their
    // count and each log shows its last rows. Command states and workChanged are the caller's. The
    // compact logs are taken, not copied.
    void setLogs(std::array<LogStore, kModeCount> &&rows);
    void setLogs(const std::array<LogRows, kModeCount> &rows);
    // The settings the window runs on.
    SettingsModel &settings() const { return *m_settings; }
    // The label set's short captions of the first field, the second field and the result.
    std::array<QString, 3> fieldCaptions() const;
    int labelSet() const;
    QString versionText() const;
    bool firstActivationPending() const { return m_firstActivationPending; }
    // Pop-up hints of a control are shown ("Show Balloon Help", or a control that always shows them).
    bool hintShown(const QWidget *control) const;

    // All command-line arguments joined by spaces: a document to open at the first activation.
    void setCommandLineDocument(const QString &path);
    bool openFromCommandLine() const;
    // The document last saved or opened, absolute; empty after New and before any.
    const QString &documentPath() const;
    // What File > Open Recent lists, most recent first.
    QStringList recentDocuments() const;
    // The box Help > About shows; start-up makes it, with versionText().
    void setAboutBox(QDialog *box);

public Q_SLOTS:
    // File: New offers to save unsaved work, then asks "Clear all calculations?"; Open offers to save unsaved
    // work, then opens the command line's document (at the first activation) or the file chosen; Save is true
    // only when the file was written; Print opens the print dialog.
    void newDocument();
    void openDocument();
    bool saveDocument();
    void print();
    void showPreferences();
    // Edit: one calculation from the entry row; Sort steps the sort state (off, ascending,
    // descending), and a click on a header then sorts all six logs by that column of its log.
    void calculate();
    void stepSort();
    // View: each toggle flips its menu tick and stores the new state at once.
    void toggleDescriptions();
    void toggleFrameMode();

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
        QAction *undoDelete = nullptr;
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
    struct Menus {
        QMenu *file = nullptr;
        QMenu *edit = nullptr;
        QMenu *view = nullptr;
        QMenu *help = nullptr;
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
    // The calculations the features share, and the features (mainwindow.cpp).
    struct Features;

    // Building the window (mainwindowparts.cpp).
    void createActions();
    void createMenus();
    void createToolBars();
    void createPanels();
    void createStatusBar();
    void createStatusHelp();
    // The keys that choose a mode tab: the next or previous tab, wrapping round, or one by its number.
    QList<QAction *> createTabKeys();
    QToolButton *toolButton(QAction *action) const;

    // The features and their wiring (mainwindow.cpp). The calculations are made before the entry row,
    // which runs them; the row is made here.
    EntryRow *createCalculation(QWidget *parent);
    void createFeatures();
    void connectCommands();

    // The life of the window (mainwindow.cpp).
    void startAfresh();
    void onActivated();
    void saveLayout();
    // The whole set of settings in force shown, features in turn.
    void applySettings();
    void onDescriptionsToggled(bool on);
    void clearEntry();
    void showAbout();
    void stepTab(int step);

    // StatusLine: the status bar's panels and progress bar.
    void showStatusText(const QString &text) override;
    void showHelpText(const QString &text) override;
    void withdrawStatusText(const QString &text) override;
    void showOtherWindowText(const QString &text) override;
    void showCalculationCount() override;
    void showPercentage(const QString &text) override;
    QProgressBar &progressBar() override;

    Actions m_actions;
    Menus m_menus;
    Parts m_parts;
    SettingsModel *m_settings = nullptr;
    StatusHelp *m_statusHelp = nullptr;
    HintSwitch *m_hints = nullptr;
    QPointer<QDialog> m_aboutBox;
    std::unique_ptr<Features> m_features;
    bool m_firstActivationPending = true;
};
