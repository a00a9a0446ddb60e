// Documents: Save, Open (chosen, recent, dropped from the desktop or named on the command line),
// Export, the question that offers to save unsaved work first, File > Open Recent, and the title
// that names the current document and marks unsaved work.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

class CalcSession;
class ExportDialog;
class QAction;
class QEvent;
class QMenu;
class QWidget;
class RecentFilesMenu;
class SettingsModel;
class StatusLine;

class DocumentsFeature final : public QObject {
    Q_OBJECT
public:
    // The document commands of the File menu.
    struct Commands {
        QMenu *fileMenu = nullptr;
        QAction *open = nullptr;
        QAction *save = nullptr;
        QAction *exportLog = nullptr;
    };

    // `window` shows the title and is the parent of the dialogs.
    DocumentsFeature(CalcSession &session, SettingsModel &settings, StatusLine &status,
                     const Commands &commands, QWidget &window);

    // Save is true only when the file was written. Open offers to save unsaved work, then opens the
    // command line's document (at the first activation) or the file chosen.
    bool saveDocument();
    void openDocument();
    // File > Open Recent: the listed document opens as with Open (the question first); one that does
    // not open leaves the list.
    void openRecentDocument(const QString &path);
    // Export writes one log as text.
    void exportLog();
    // Unsaved work is never thrown away: false when the question was cancelled or the save that the
    // user asked for did not happen.
    bool offerToSaveWork();

    // The document last saved or opened, absolute; empty after New and before any.
    const QString &documentPath() const { return m_documentPath; }
    // The document is now this one (empty: a new one, with no name yet).
    void setCurrentDocument(const QString &path);
    // What File > Open Recent lists, most recent first.
    QStringList recentDocuments() const;

    // All command-line arguments joined by spaces: a document to open at the first activation.
    void setCommandLineDocument(const QString &path) { m_commandLineDocument = path; }
    void openCommandLineDocument();
    bool openFromCommandLine() const { return m_openFromCommandLine; }

    // A drag entering, moving over or dropped on the window: a file from the desktop opens as a
    // document, as with Open (the question first).
    void desktopDrag(QEvent *event);

Q_SIGNALS:
    // An open ran past the question, whether a document opened or not.
    void openEnded();

private:
    // The open with its question, from a named file or, without one, the open dialog. Stopped: by the
    // question (Cancel, or a save that did not happen); NotOpened: no file chosen, or the file did not
    // read (its message shown).
    enum class OpenOutcome { Stopped, NotOpened, Opened };
    OpenOutcome openNamedDocument(const std::optional<QString> &fileName);
    void showDocumentState();

    CalcSession &m_session;
    StatusLine &m_status;
    QWidget &m_window;
    ExportDialog *m_exportDialog = nullptr;
    RecentFilesMenu *m_recentFiles = nullptr;
    QString m_documentPath;
    QString m_commandLineDocument;
    bool m_openFromCommandLine = false;
};
