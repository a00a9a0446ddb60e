// The main window as a citizen of the desktop: its title with the current document and the unsaved
// work mark, File > Open Recent, a height the user may choose, and colours that follow a dark desktop.
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <functional>

#include "logs/logarea.h"
#include "settings/mainheight.h"
#include "settings/recentdocuments.h"
#include "settings/settings.h"
#include "settings/settingsmodel.h"
#include "window/mainwindow.h"
#include "window/recentfiles.h"
#include "window/windowtitle.h"

namespace {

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

// The menu of the menu bar that holds `action`.
QMenu *MenuHolding(QMenuBar *bar, QAction *action)
{
    for (QAction *item : bar->actions()) {
        if (QMenu *menu = item->menu(); menu && menu->actions().contains(action))
            return menu;
    }
    return nullptr;
}

} // namespace

void MainWindow::createDesktopParts()
{
    // File > Open Recent, right after "Open...".
    m_recentFiles = new RecentFilesMenu(this);
    if (QMenu *file = MenuHolding(menuBar(), m_actions.open)) {
        const QList<QAction *> items = file->actions();
        const qsizetype open = items.indexOf(m_actions.open);
        file->insertMenu(items.value(open + 1), m_recentFiles->menu());
        // The File menu shows whether there is anything to list, also after another Corvane changed it.
        connect(file, &QMenu::aboutToShow, m_recentFiles, &RecentFilesMenu::reload);
    }
    connect(m_recentFiles, &RecentFilesMenu::openRequested, this, &MainWindow::openRecentDocument);
    connect(m_recentFiles, &RecentFilesMenu::hovered, this, &MainWindow::showStatusText);

    // The logs take the rows a taller window has room for; the height is restored at the first load.
    if (auto *column = qobject_cast<QBoxLayout *>(centralWidget()->layout()))
        column->setStretchFactor(m_parts.logs, 1);
    connect(m_settings, &SettingsModel::positionsLoaded, this,
            [this] { m_restoreHeight = ReadMainHeight(*OpenSettingsStore()); });

    // A desktop that turns dark or light while the program runs: the colours are worked out again.
    installEventFilter(new PaletteWatcher(
        this, [this] { QMetaObject::invokeMethod(this, &MainWindow::applySettings, Qt::QueuedConnection); }));

    showDocumentState();
}

void MainWindow::showDocumentState()
{
    const bool unsavedWork = hasUnsavedWork();
    setWindowFilePath(m_documentPath);
    // Qt puts the mark in place of "[*]" while the window is modified.
    setWindowTitle(DocumentTitle(m_documentPath) + (unsavedWork ? QStringLiteral(" [*]") : QString()));
    setWindowModified(unsavedWork);
    setAccessibleName(ShownWindowTitle(m_documentPath, unsavedWork));
}

void MainWindow::setCurrentDocument(const QString &path)
{
    m_documentPath = RecentDocumentPath(path);
    if (!m_documentPath.isEmpty())
        m_recentFiles->add(m_documentPath);
    showDocumentState();
}

QStringList MainWindow::recentDocuments() const
{
    return m_recentFiles->paths();
}

void MainWindow::openRecentDocument(const QString &path)
{
    // A document that no longer opens leaves the list, once its message has been shown.
    if (openNamedDocument(path) == OpenOutcome::NotOpened)
        m_recentFiles->remove(path);
}

void MainWindow::applyWindowHeight(int natural)
{
    // The width follows the columns; the height may grow to show more rows, down to what the window
    // needs.
    setMinimumHeight(natural);
    setMaximumHeight(QWIDGETSIZE_MAX);
    int height = natural;
    if (m_restoreHeight) {
        const QScreen *display = screen() ? screen() : QGuiApplication::primaryScreen();
        const int frame = frameGeometry().height() - geometry().height();
        const int room = display ? display->availableGeometry().height() - frame : natural;
        height = ShownMainHeight(std::exchange(m_restoreHeight, std::nullopt), natural, room);
    } else if (isVisible()) {
        // The height the user gave the window stays.
        height = std::max(natural, this->height());
    }
    resize(width(), height);
}

void MainWindow::storeWindowHeight()
{
    WriteMainHeight(*OpenSettingsStore(), height());
}
