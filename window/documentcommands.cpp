// The document commands of the window: save, open (chosen, dropped from the desktop or named on the
// command line), export, and the question that offers to save unsaved work first.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QToolButton>
#include <QUrl>
#include <algorithm>
#include <new>
#include <utility>

#include "dialogs/dialogseam.h"
#include "documents/documentio.h"
#include "documents/exportdialog.h"
#include "logs/logarea.h"
#include "logs/logmodel.h"
#include "window/mainwindow.h"

namespace {

// The file of a desktop drop: the first dropped item, when it is a file on this machine.
QString DroppedFileName(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    return !urls.isEmpty() && urls.first().isLocalFile() ? urls.first().toLocalFile() : QString();
}

// A drag over the window is taken when it brings such a file.
void AnswerDrag(QDropEvent *event)
{
    if (!DroppedFileName(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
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

DocumentLogs MainWindow::documentLogs() const
{
    DocumentLogs logs;
    for (int mode = 0; mode < kModeCount; ++mode)
        logs.logs[static_cast<std::size_t>(mode)] = RowsOf(log(mode).store());
    logs.calcCount = m_state.calcCount;
    logs.userFps = m_state.userFps;
    logs.framesFps = m_state.framesFps;
    return logs;
}

bool MainWindow::saveDocument()
{
    // A cell being edited in place is saved with what has been typed into it.
    m_parts.logs->finishEditing();
    // The dialog offers the current document's folder and name.
    const std::optional<QString> saved = SaveDocumentAs(this, documentLogs(), m_documentPath);
    if (!saved)
        return false;
    m_state.workChanged = false;
    setCurrentDocument(*saved);
    return true;
}

void MainWindow::openDocument()
{
    openNamedDocument(m_openFromCommandLine ? std::optional<QString>(m_commandLineDocument) : std::nullopt);
}

MainWindow::OpenOutcome MainWindow::openNamedDocument(const std::optional<QString> &fileName)
{
    // Cancel, or a save that did not happen, leaves everything as it was.
    if (!OfferToSaveWork(this, hasUnsavedWork(), [this] { return saveDocument(); }))
        return OpenOutcome::Stopped;

    OpenOutcome outcome = OpenOutcome::NotOpened;
    std::optional<OpenedDocument> opened = OpenNamedDocument(this, fileName);
    if (opened && !RoomForViews(opened->document.calcCount)) {
        const std::int64_t count = opened->document.calcCount;
        opened.reset();
        Dialogs::current().error(
            this, QStringLiteral("There is not enough memory to show the %1 calculations of this document.")
                      .arg(count));
    }
    if (opened) {
        // calcCount becomes the document's count, the rows of every log.
        setLogs(std::move(opened->document.logs));
        m_state.workChanged = false;
        enableDocumentCommands();
        // The count of the opened document, as after a calculation.
        showCalculationCount();
        setCurrentDocument(opened->fileName);
        outcome = OpenOutcome::Opened;
    }

    enterDragMode();
    m_parts.editDescriptions->setEnabled(true);
    return outcome;
}

void MainWindow::exportLog()
{
    m_parts.logs->finishEditing();
    m_exportDialog->exec();
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    AnswerDrag(event);
}

void MainWindow::dragMoveEvent(QDragMoveEvent *event)
{
    AnswerDrag(event);
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QString fileName = DroppedFileName(event->mimeData());
    if (fileName.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The open asks questions and shows dialogs: it runs once the desktop has finished the drop.
    QMetaObject::invokeMethod(
        this, [this, fileName] { openNamedDocument(fileName); }, Qt::QueuedConnection);
}
