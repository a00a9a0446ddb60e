// The document commands of the window: save, open (chosen, recent, dropped from the desktop or named
// on the command line), export, the question that offers to save unsaved work first, and the title.
#include "window/documentsfeature.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <algorithm>
#include <new>
#include <utility>

#include "dialogs/dialogseam.h"
#include "documents/documentio.h"
#include "documents/exportdialog.h"
#include "logs/logarea.h"
#include "settings/recentdocuments.h"
#include "settings/settingsmodel.h"
#include "window/calcsession.h"
#include "window/recentfiles.h"
#include "window/statusline.h"
#include "window/windowtitle.h"

namespace {

// The file of a desktop drop: the first dropped item, when it is a file on this machine.
QString DroppedFileName(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    return !urls.isEmpty() && urls.first().isLocalFile() ? urls.first().toLocalFile() : QString();
}

// Bytes the log views keep for each row they show (Qt's header keeps one section per row), with
// room for its list to grow.
constexpr std::size_t kViewBytesPerRow = 16;

// Whether the views of six logs of `rows` rows can be had. The views take their memory while the
// logs are put in place, where a failure could not be undone: it is asked for beforehand. Reading
// the document took more than this and has given it back, so this fails only when the memory there
// is runs out at that very moment.
bool RoomForViews(std::int64_t rows)
{
    const auto bytes =
        static_cast<std::size_t>(std::max<std::int64_t>(rows, 0)) * kModeCount * kViewBytesPerRow;
    try {
        void *probe = ::operator new(bytes);
        ::operator delete(probe);
    } catch (const std::bad_alloc &) {
        return false;
    }
    return true;
}

} // namespace

DocumentsFeature::DocumentsFeature(CalcSession &session, SettingsModel &settings, StatusLine &status,
                                   const Commands &commands, QWidget &window)
    : QObject(&window), m_session(session), m_status(status), m_window(window)
{
    connect(commands.open, &QAction::triggered, this, &DocumentsFeature::openDocument);
    connect(commands.save, &QAction::triggered, this, [this] { saveDocument(); });
    connect(commands.exportLog, &QAction::triggered, this, &DocumentsFeature::exportLog);

    // File > Open Recent, right after "Open...".
    m_recentFiles = new RecentFilesMenu(&window);
    QMenu *file = commands.fileMenu;
    const QList<QAction *> items = file->actions();
    file->insertMenu(items.value(items.indexOf(commands.open) + 1), m_recentFiles->menu());
    // The File menu shows whether there is anything to list, also after another Corvane changed it.
    connect(file, &QMenu::aboutToShow, m_recentFiles, &RecentFilesMenu::reload);
    connect(m_recentFiles, &RecentFilesMenu::openRequested, this, &DocumentsFeature::openRecentDocument);
    connect(m_recentFiles, &RecentFilesMenu::hovered, this,
            [this](const QString &path) { m_status.showStatusText(path); });

    // The export window borrows the logs and rates each time it needs them; it shows the stored
    // export options again whenever a whole set is in force, and its settings live with the others.
    m_exportDialog = new ExportDialog([this] { return m_session.documentLogs(); }, &window);
    connect(&settings, &SettingsModel::changed, m_exportDialog,
            [this, &settings] { m_exportDialog->setSettings(settings.values().exportOptions); });
    connect(m_exportDialog, &ExportDialog::exportCompleted, &settings, &SettingsModel::storeExport);

    connect(&session, &CalcSession::documentStateChanged, this, &DocumentsFeature::showDocumentState);
    showDocumentState();
}

void DocumentsFeature::showDocumentState()
{
    const bool unsavedWork = m_session.hasUnsavedWork();
    m_window.setWindowFilePath(m_documentPath);
    // Qt puts the mark in place of "[*]" while the window is modified.
    m_window.setWindowTitle(DocumentTitle(m_documentPath) +
                            (unsavedWork ? QStringLiteral(" [*]") : QString()));
    m_window.setWindowModified(unsavedWork);
    m_window.setAccessibleName(ShownWindowTitle(m_documentPath, unsavedWork));
}

void DocumentsFeature::setCurrentDocument(const QString &path)
{
    m_documentPath = RecentDocumentPath(path);
    if (!m_documentPath.isEmpty())
        m_recentFiles->add(m_documentPath);
    showDocumentState();
}

QStringList DocumentsFeature::recentDocuments() const
{
    return m_recentFiles->paths();
}

bool DocumentsFeature::saveDocument()
{
    // A cell being edited in place is saved with what has been typed into it.
    m_session.logs().finishEditing();
    // The dialog offers the current document's folder and name.
    const std::optional<QString> saved = SaveDocumentAs(&m_window, m_session.documentLogs(), m_documentPath);
    if (!saved)
        return false;
    m_session.setWorkChanged(false);
    setCurrentDocument(*saved);
    return true;
}

bool DocumentsFeature::offerToSaveWork()
{
    return OfferToSaveWork(&m_window, m_session.hasUnsavedWork(), [this] { return saveDocument(); });
}

void DocumentsFeature::openDocument()
{
    openNamedDocument(m_openFromCommandLine ? std::optional<QString>(m_commandLineDocument) : std::nullopt);
}

void DocumentsFeature::openCommandLineDocument()
{
    if (m_commandLineDocument.isEmpty())
        return;
    m_openFromCommandLine = true;
    openDocument();
    m_openFromCommandLine = false;
}

void DocumentsFeature::openRecentDocument(const QString &path)
{
    // A document that no longer opens leaves the list, once its message has been shown.
    if (openNamedDocument(path) == OpenOutcome::NotOpened)
        m_recentFiles->remove(path);
}

DocumentsFeature::OpenOutcome DocumentsFeature::openNamedDocument(const std::optional<QString> &fileName)
{
    // Cancel, or a save that did not happen, leaves everything as it was.
    if (!offerToSaveWork())
        return OpenOutcome::Stopped;

    OpenOutcome outcome = OpenOutcome::NotOpened;
    std::optional<OpenedDocument> opened = OpenNamedDocument(&m_window, fileName);
    if (opened && !RoomForViews(opened->document.calcCount)) {
        const std::int64_t count = opened->document.calcCount;
        opened.reset();
        Dialogs::current().error(
            &m_window,
            QStringLiteral("There is not enough memory to show the %1 calculations of this document.")
                .arg(count));
    }
    if (opened) {
        // calcCount becomes the document's count, the rows of every log.
        m_session.replaceLogs(std::move(opened->document.logs));
        m_session.setWorkChanged(false);
        m_session.enableDocumentCommands();
        // The count of the opened document, as after a calculation.
        m_status.showCalculationCount();
        setCurrentDocument(opened->fileName);
        outcome = OpenOutcome::Opened;
    }
    Q_EMIT openEnded();
    return outcome;
}

void DocumentsFeature::exportLog()
{
    m_session.logs().finishEditing();
    m_exportDialog->exec();
}

void DocumentsFeature::desktopDrag(QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // A drag over the window is taken when it brings a file.
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (!DroppedFileName(drag->mimeData()).isEmpty())
            drag->acceptProposedAction();
        else
            drag->ignore();
        break;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QString fileName = DroppedFileName(drop->mimeData());
        if (fileName.isEmpty()) {
            drop->ignore();
            return;
        }
        drop->acceptProposedAction();
        // The open asks questions and shows dialogs: it runs once the desktop has finished the drop.
        QMetaObject::invokeMethod(
            this, [this, fileName] { openNamedDocument(fileName); }, Qt::QueuedConnection);
        break;
    }
    default:
        break;
    }
}
