// The help window and the program's single instance of it.
#include "help/helpwindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>

#include "dialogs/dialogseam.h"
#include "help/manuallocation.h"
#include "help/manualstyle.h"

namespace {

// QPointer becomes null once the window is deleted, so instance() then returns nullptr and openAt
// builds a new window.
QPointer<HelpWindow> g_instance;

// The manual's pages in the desktop's colours: the manual's style sheet is read with the palette's
// colours put after it.
class ManualBrowser final : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    // Only style sheets are changed; every other resource, and a sheet that failed to load, passes
    // through unchanged.
    QVariant loadResource(int type, const QUrl &name) override
    {
        QVariant resource = QTextBrowser::loadResource(type, name);
        if (type != QTextDocument::StyleSheetResource || !resource.isValid())
            return resource;
        // A sheet may arrive as bytes or as a string; bytes are read as UTF-8.
        const QString sheet = resource.userType() == QMetaType::QByteArray
                                  ? QString::fromUtf8(resource.toByteArray())
                                  : resource.toString();
        // The colour rules are built from the palette each time a sheet is read, which is why
        // changeEvent reloads the page when the palette changes.
        return sheet + ManualColourRules(ManualColoursFor(palette()));
    }
};

// A link that stays in the window: a page of the manual (an HTML file, named relative to the page
// or as a local file). Everything else belongs to the desktop.
bool IsManualPage(const QUrl &url)
{
    // A URL whose scheme is not file leaves the window. A relative link has no scheme and stays.
    if (!url.isLocalFile() && !url.scheme().isEmpty())
        return false;
    const QString suffix = QFileInfo(url.path()).suffix().toLower();
    // An empty path is an anchor-only link such as "#terms", which stays in the window. For
    // example, "timing.htm" stays, while "notes.txt" goes to the desktop.
    return url.path().isEmpty() || suffix == QLatin1String("html") || suffix == QLatin1String("htm");
}

} // namespace

bool HelpWindow::showContents(QWidget *parent)
{
    return openAt(Page::Contents, parent);
}

bool HelpWindow::showIndex(QWidget *parent)
{
    return openAt(Page::Index, parent);
}

HelpWindow *HelpWindow::instance()
{
    return g_instance.data();
}

bool HelpWindow::openAt(Page page, QWidget *parent)
{
    // The program's own folder is searched first, then the platform's data folders. The lookup
    // also lists every folder looked at, for the error message.
    const ManualLookup lookup =
        FindManual(QCoreApplication::applicationDirPath(),
                   QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation));
    if (lookup.folder.isEmpty()) {
        // No window is created or shown when the manual is missing.
        Dialogs::current().error(parent, MissingManualMessage(lookup.searched));
        return false;
    }
    if (!g_instance) {
        // The window has no parent, so it is its own top-level window and nothing owns it; the
        // aboutToQuit connection below deletes it.
        g_instance = new HelpWindow(lookup.folder);
        // Not a window that keeps the program running: closing the main window ends the program.
        g_instance->setAttribute(Qt::WA_QuitOnClose, false);
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, g_instance.data(), &QObject::deleteLater);
    } else {
        // An existing window is pointed at the folder found this time; its history survives only
        // if that folder is the same.
        g_instance->setManualFolder(lookup.folder);
    }
    // The page is loaded before the window is presented, so it never appears showing the previous
    // page.
    g_instance->showPage(page);
    g_instance->present(parent);
    return true;
}

HelpWindow::HelpWindow(const QString &manualFolder, QWidget *parent)
    : QMainWindow(parent), m_folder(QDir::cleanPath(manualFolder))
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Corvane Help"));
    setAccessibleName(QStringLiteral("Corvane Help"));

    m_browser = new ManualBrowser(this);
    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    m_browser->setAccessibleName(QStringLiteral("Manual page"));
    // Links are this window's to follow: pages here, web addresses in the desktop's browser.
    m_browser->setOpenLinks(false);
    m_browser->setOpenExternalLinks(false);
    // Lets page names given without a folder resolve inside the manual folder.
    m_browser->setSearchPaths({m_folder});
    setCentralWidget(m_browser);

    createActions();
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);
    // Back and Forward track the browser's history: they start disabled and enable only while
    // there is a page to go to.
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QAction::setEnabled);
    // The title is read again for each page shown.
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpWindow::updateTitle);
}

void HelpWindow::createActions()
{
    auto *bar = new QToolBar(QStringLiteral("Navigation"), this);
    bar->setObjectName(QStringLiteral("HelpToolBar"));
    bar->setAccessibleName(QStringLiteral("Navigation"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Hiding the bar's toggle action keeps it off the window's context menu, so the bar cannot be
    // hidden.
    bar->toggleViewAction()->setVisible(false);
    addToolBar(Qt::TopToolBarArea, bar);

    const auto add = [this, bar](const char *name, const QString &text, QStyle::StandardPixmap icon,
                                 const QList<QKeySequence> &keys, const QString &tip) {
        auto *action = new QAction(style()->standardIcon(icon), text, this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(keys);
        action->setToolTip(tip);
        bar->addAction(action);
        QWidget *button = bar->widgetForAction(action);
        // Each tool button is named after its action with "Btn" added, and its text and tip become
        // its accessible name and description.
        button->setObjectName(QString::fromLatin1(name) + QStringLiteral("Btn"));
        button->setAccessibleName(text);
        button->setAccessibleDescription(tip);
        return action;
    };
    m_back = add("Back", QStringLiteral("Back"), QStyle::SP_ArrowBack,
                 QKeySequence::keyBindings(QKeySequence::Back), QStringLiteral("The page shown before"));
    m_forward = add("Forward", QStringLiteral("Forward"), QStyle::SP_ArrowForward,
                    QKeySequence::keyBindings(QKeySequence::Forward), QStringLiteral("The page shown after"));
    QAction *contents = add("Contents", QStringLiteral("Contents"), QStyle::SP_DirHomeIcon,
                            {QKeySequence(Qt::ALT | Qt::Key_Home)}, QStringLiteral("The manual's contents"));
    // Index has no shortcut; it is reached only by its button.
    QAction *index = add("Index", QStringLiteral("Index"), QStyle::SP_FileDialogDetailedView, {},
                         QStringLiteral("The index of terms"));
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    connect(m_back, &QAction::triggered, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QAction::triggered, m_browser, &QTextBrowser::forward);
    connect(contents, &QAction::triggered, this, [this] { showPage(Page::Contents); });
    connect(index, &QAction::triggered, this, [this] { showPage(Page::Index); });

    auto *close = new QAction(QStringLiteral("Close"), this);
    // Close is an action of the window, not of the bar, so Escape and the platform's Close keys
    // work wherever the focus is in the window.
    close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Close)});
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
}

void HelpWindow::setManualFolder(const QString &folder)
{
    const QString cleaned = QDir::cleanPath(folder);
    // The same folder after cleaning keeps the history.
    if (cleaned == m_folder)
        return;
    m_folder = cleaned;
    m_browser->setSearchPaths({m_folder});
    // Clearing the history makes the browser report no back or forward page, which disables both
    // buttons.
    m_browser->clearHistory();
}

void HelpWindow::showPage(Page page)
{
    const QString file = page == Page::Contents ? kManualContentsPage : kManualIndexPage;
    m_browser->setSource(QUrl::fromLocalFile(QDir(m_folder).filePath(file)));
}

void HelpWindow::followLink(const QUrl &link)
{
    // A relative link is resolved against the page shown; the unresolved link decides whether it
    // is a manual page.
    const QUrl target = m_browser->source().resolved(link);
    if (!IsManualPage(link)) {
        QDesktopServices::openUrl(target);
        return;
    }
    // A manual page whose file does not exist produces an error box, and the page shown stays.
    if (target.isLocalFile() && !QFileInfo(target.toLocalFile()).isFile()) {
        Dialogs::current().error(this, QStringLiteral("The page %1 is missing from the manual in %2.")
                                           .arg(target.fileName(), QDir::toNativeSeparators(m_folder)));
        return;
    }
    m_browser->setSource(target);
}

QUrl HelpWindow::source() const
{
    return m_browser->source();
}

void HelpWindow::updateTitle()
{
    const QString title = m_browser->documentTitle();
    // A page without a title leaves just the program's help title.
    setWindowTitle(title.isEmpty() ? QStringLiteral("Corvane Help")
                                   : QStringLiteral("Corvane Help - ") + title);
}

void HelpWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // A light or dark desktop chosen while the manual is open: the page is read again in its colours,
    // at the place it was read.
    if (event->type() == QEvent::PaletteChange && !m_browser->source().isEmpty()) {
        // The scroll position is read before reload, because the page is laid out again after it.
        QScrollBar *bar = m_browser->verticalScrollBar();
        const int at = bar->value();
        m_browser->reload();
        bar->setValue(at);
    }
}

void HelpWindow::hideEvent(QHideEvent *event)
{
    // Saved on every hide, so the next present puts the window back where it was closed.
    m_geometry = saveGeometry();
    QMainWindow::hideEvent(event);
}

void HelpWindow::present(QWidget *parent)
{
    // Only a hidden window is placed; a visible one keeps its place and is just raised.
    if (!isVisible()) {
        // With nothing saved, or a saved geometry that cannot be restored, the window is placed as
        // if new.
        if (m_geometry.isEmpty() || !restoreGeometry(m_geometry))
            placeFirstTime(parent);
        show();
    }
    // Clearing only the minimized flag keeps a maximized state.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

void HelpWindow::placeFirstTime(QWidget *parent)
{
    QWidget *anchor = parent ? parent->window() : nullptr;
    QScreen *screen = anchor ? anchor->screen() : QGuiApplication::primaryScreen();
    // Without a screen, a 1024 by 768 area is assumed.
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // At most 760 by 680 and at most nine tenths of the screen. For example, 800 by 600 gives 720
    // by 540, while 1920 by 1080 gives 760 by 680.
    const QSize size(qMin(760, available.width() * 9 / 10), qMin(680, available.height() * 9 / 10));
    resize(size);
    // Beside the asking window when there is room, so both stay readable; else centred on its screen.
    QPoint topLeft = available.center() - QPoint(size.width() / 2, size.height() / 2);
    if (anchor) {
        const QRect frame = anchor->frameGeometry();
        // QRect's right() is the last pixel column, hence the +1. With a frame from 100 to 599,
        // the window starts at 600 and needs 600 plus 760 to be at most the screen's right edge
        // plus one.
        if (frame.right() + 1 + size.width() <= available.right() + 1)
            topLeft = QPoint(frame.right() + 1, qMax(available.top(), frame.top()));
        else if (frame.left() - size.width() >= available.left())
            topLeft = QPoint(frame.left() - size.width(), qMax(available.top(), frame.top()));
    }
    // The window's top is raised if needed so its bottom stays on the screen; because the height
    // is at most nine tenths, the top stays on screen too.
    topLeft.setY(qMin(topLeft.y(), available.bottom() + 1 - size.height()));
    move(topLeft);
}
