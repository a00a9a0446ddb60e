// The document commands as the main window runs them: save and open with their dialogs, the
// "Save Current Work?" question, and every failure reported in an error box.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "documents/document.h"

class QFile;
class QWidget;

// SaveDialog1 and OpenDialog1.
inline const QString kDocumentSaveFilter =
    QStringLiteral("Corvane File (*.cvf)|*.cvf|Text File (.txt)|*.txt|All Files (*.*)|*.*");
inline const QString kDocumentOpenFilter =
    QStringLiteral("Corvane Files (*.cvf)|*.cvf|Text File (*.txt)|*.txt|All Files (*.*)|*.*");
inline const QString kDocumentOpenTitle = QStringLiteral("Open Corvane File");
inline const QString kDocumentExtension = QStringLiteral("cvf");
inline const QString kSaveCurrentWork = QStringLiteral("Save Current Work?");

// The largest file read as a document: 256 MB, some 850,000 calculations, far more than anyone keeps
// in one log. A larger file is refused before it is read.
inline constexpr qint64 kLargestDocumentBytes = qint64(256) << 20;

// A limit on the size of files (ulimit -f) would end the program with SIGXFSZ in the middle of a save
// and lose the unsaved work; with the signal ignored the write fails and is reported like a full disk.
// Called once at program start.
void IgnoreFileSizeSignal();

// Why the file a name leads to (links followed) is not a regular file: "It is not a regular file (it
// is a named pipe)." and the like; nothing when it is one or when there is none. Asks the file system
// without opening the file, so a named pipe never blocks the caller.
std::optional<QString> NotRegularFile(const QString &fileName);

// Writes `bytes` through QSaveFile, so an existing file is replaced only once everything is written
// and flushed to the disk; a named pipe, a device or a folder in the file's place is refused, never
// replaced. The reason of a failure, with any old file left as it was; empty when written.
QString WriteWholeFile(const QString &fileName, const QByteArray &bytes);

// Whether `fileName` is a regular file that starts as a Corvane document does.
bool HoldsCorvaneDocument(const QString &fileName);

// Writes `bytes` through QSaveFile, so an existing file is replaced only once everything is written.
// A failure (a full disk, a named pipe or a folder in the file's place) shows "Cannot save file ..."
// with the system's reason in an error box, leaves any old file as it was, and returns false.
bool WriteFileReporting(QWidget *parent, const QString &fileName, const QByteArray &bytes);

// Save1Click: asks for a name with SaveDialog1 and writes the document. True only when the file was
// written; a cancelled dialog or a failed write returns false (workChanged must then stay set).
bool SaveDocumentCommand(QWidget *parent, const DocumentLogs &logs);
// The same, with SaveDialog1 starting at `startPath` (the current document: its folder, its name
// offered). The name of the file written, or nothing.
std::optional<QString> SaveDocumentAs(QWidget *parent, const DocumentLogs &logs, const QString &startPath);

// The question before an open and before closing the window: without unsaved work, true at once;
// otherwise "Save Current Work?" (Yes, No, Cancel). Yes runs `saveNow` and goes on only when it
// returns true (the file was written); No goes on; Cancel stops.
bool OfferToSaveWork(QWidget *parent, bool unsavedWork, const std::function<bool()> &saveNow);

// The document named by the command-line arguments (the program's name not among them): joined by
// single spaces, so that an unquoted path with spaces comes together again; trailing spaces dropped.
QString CommandLineFileName(const QStringList &arguments);

// Opens a regular file for reading; on failure returns the reason. A named pipe or a device is never
// opened, so nothing waits for a writer or reads without end.
std::optional<QString> OpenRegularFile(QFile &file, const QString &fileName);

// A document file read without a window: the document, or the reason there is none.
struct DocumentFileRead {
    std::optional<CalcDocument> document;
    QString reason;       // the system's, the size's or the reader's words
    bool unsound = false; // the file was read and the reason is the reader's
};
// Reads and checks the whole file as ReadDocumentFile does, and shows nothing.
DocumentFileRead ReadDocumentFileQuietly(const QString &fileName);

// Reads and checks the whole file. Any failure (missing, unreadable, not a regular file, larger than
// kLargestDocumentBytes, not a Corvane file, malformed, more than the memory there is can hold) is
// shown in an error box and returns nothing, so the caller's logs stay as they were. A named pipe or a
// device is never opened.
std::optional<CalcDocument> ReadDocumentFile(QWidget *parent, const QString &fileName);

// Open1Click after its question: reads `fileName` (a dropped file or the command line's name), or, when
// there is none, the file chosen in OpenDialog1. Nothing when the dialog is cancelled, the name is
// empty or the file does not read.
std::optional<CalcDocument> OpenDocumentCommand(QWidget *parent, const std::optional<QString> &fileName);

// A document read, with the name of the file it was read from.
struct OpenedDocument {
    CalcDocument document;
    QString fileName;
};
// OpenDocumentCommand, telling which file was read (the one named, or the one chosen in the dialog).
std::optional<OpenedDocument> OpenNamedDocument(QWidget *parent, const std::optional<QString> &fileName);
