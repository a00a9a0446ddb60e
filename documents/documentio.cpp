// The document commands as the main window runs them: save and open with their dialogs and error boxes.
#include "documents/documentio.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <new>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "dialogs/dialogseam.h"

namespace {

QString CannotOpen(const QString &fileName, const QString &reason)
{
    return QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, reason);
}

QString SystemErrorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Qt's reason for a failed file operation, or the system's words for `error` where Qt has none.
QString FailureReason(const QString &qtReason, int error)
{
    const QString unknown = QCoreApplication::translate("QIODevice", "Unknown error");
    if (!qtReason.isEmpty() && qtReason != unknown)
        return qtReason;
    return error != 0 ? SystemErrorText(error) : unknown;
}

QString TooLarge(qint64 size)
{
    const auto megabytes = [](qint64 bytes) { return (bytes + (qint64(1) << 20) - 1) >> 20; };
    return QStringLiteral("At %1 MB it is larger than the largest document this program reads (%2 MB).")
        .arg(megabytes(size))
        .arg(megabytes(kLargestDocumentBytes));
}

QString NotEnoughMemory(qint64 size)
{
    return QStringLiteral("There is not enough memory to open this %1 MB document.")
        .arg((size + (qint64(1) << 20) - 1) >> 20);
}

// Reads the whole of an open file, but never more than kLargestDocumentBytes and one byte: a file that
// grows while it is read stops there. Returns the reason of a failure.
std::optional<QString> ReadBounded(QFile &file, QByteArray &bytes)
{
    const qint64 size = file.size();
    if (size > kLargestDocumentBytes)
        return TooLarge(size);
    bytes.reserve(static_cast<qsizetype>(size));
    constexpr qint64 kChunk = qint64(1) << 20;
    while (bytes.size() <= kLargestDocumentBytes) {
        const qsizetype at = bytes.size();
        const qint64 want = std::min(kChunk, kLargestDocumentBytes + 1 - at);
        bytes.resize(at + static_cast<qsizetype>(want));
        const qint64 got = file.read(bytes.data() + at, want);
        bytes.resize(at + static_cast<qsizetype>(std::max<qint64>(got, 0)));
        if (got < 0)
            return file.errorString();
        if (got == 0)
            break;
    }
    if (bytes.size() > kLargestDocumentBytes)
        return TooLarge(bytes.size());
    return std::nullopt;
}

} // namespace

std::optional<QString> NotRegularFile(const QString &fileName)
{
    const char *kind = nullptr;
#ifdef Q_OS_UNIX
    struct stat info {};
    if (::stat(QFile::encodeName(fileName).constData(), &info) != 0 || S_ISREG(info.st_mode))
        return std::nullopt;
    if (S_ISDIR(info.st_mode))
        kind = "a folder";
    else if (S_ISFIFO(info.st_mode))
        kind = "a named pipe";
    else if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
        kind = "a device";
    else if (S_ISSOCK(info.st_mode))
        kind = "a socket";
#else
    const QFileInfo info(fileName);
    if (!info.exists() || info.isFile())
        return std::nullopt;
    if (info.isDir())
        kind = "a folder";
#endif
    if (kind == nullptr)
        return QStringLiteral("It is not a regular file.");
    return QStringLiteral("It is not a regular file (it is %1).").arg(QLatin1String(kind));
}

QString WriteWholeFile(const QString &fileName, const QByteArray &bytes)
{
    if (std::optional<QString> notRegular = NotRegularFile(fileName))
        return *notRegular;
    QSaveFile file(fileName);
    // Unbuffered, so that every write reaches the system at once and its failure is seen there: a
    // failure to write what a buffer still holds when the save is committed goes unnoticed by
    // QSaveFile, which then puts the cut file in place of the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return FailureReason(file.errorString(), errno);
    qsizetype at = 0;
    while (at < bytes.size()) {
        errno = 0;
        const qint64 written = file.write(bytes.constData() + at, bytes.size() - at);
        if (written <= 0) {
            // The system's reason, taken before anything else can change it.
            const QString reason = FailureReason(file.errorString(), errno);
            file.cancelWriting();
            return reason;
        }
        at += static_cast<qsizetype>(written);
    }
#ifdef Q_OS_UNIX
    // Some file systems report a full disk only when the data is flushed to it.
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != ENOTSUP) {
        const QString reason = SystemErrorText(errno);
        file.cancelWriting();
        return reason;
    }
#endif
    errno = 0;
    if (!file.commit())
        return FailureReason(file.errorString(), errno);
    return QString();
}

void IgnoreFileSizeSignal()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

bool WriteFileReporting(QWidget *parent, const QString &fileName, const QByteArray &bytes)
{
    const QString reason = WriteWholeFile(fileName, bytes);
    if (!reason.isEmpty())
        Dialogs::current().error(parent, QStringLiteral("Cannot save file \"%1\". %2").arg(fileName, reason));
    return reason.isEmpty();
}

bool SaveDocumentCommand(QWidget *parent, const DocumentLogs &logs)
{
    return SaveDocumentAs(parent, logs, QString()).has_value();
}

std::optional<QString> SaveDocumentAs(QWidget *parent, const DocumentLogs &logs, const QString &startPath)
{
    const QString fileName = Dialogs::current().saveFileNameAt(parent, QString(), kDocumentSaveFilter,
                                                               kDocumentExtension, startPath);
    if (fileName.isEmpty() || !WriteFileReporting(parent, fileName, WriteDocument(logs)))
        return std::nullopt;
    return fileName;
}

bool OfferToSaveWork(QWidget *parent, bool unsavedWork, const std::function<bool()> &saveNow)
{
    if (!unsavedWork)
        return true;
    switch (Dialogs::current().question(parent, kSaveCurrentWork, Dialogs::Buttons::YesNoCancel)) {
    case Dialogs::Answer::Yes:
        return saveNow();
    case Dialogs::Answer::No:
        return true;
    case Dialogs::Answer::Cancel:
        break;
    }
    return false;
}

QString CommandLineFileName(const QStringList &arguments)
{
    QString name = arguments.join(QLatin1Char(' '));
    qsizetype end = name.size();
    while (end > 0 && name.at(end - 1) == QLatin1Char(' '))
        --end;
    name.truncate(end);
    return name;
}

// The kind of file is asked first, so that a named pipe is never opened. The open itself does not wait
// either, and what it opened is checked again, in case the name was given to something else in between.
std::optional<QString> OpenRegularFile(QFile &file, const QString &fileName)
{
    if (std::optional<QString> notRegular = NotRegularFile(fileName))
        return notRegular;
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return SystemErrorText(errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return QStringLiteral("It is not a regular file.");
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return file.errorString();
    }
#else
    file.setFileName(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
#endif
    return std::nullopt;
}

bool HoldsCorvaneDocument(const QString &fileName)
{
    QFile file;
    return !OpenRegularFile(file, fileName) && HasDocumentSignature(file.read(kSignatureLength));
}

DocumentFileRead ReadDocumentFileQuietly(const QString &fileName)
{
    DocumentFileRead read;
    QFile file;
    if (std::optional<QString> reason = OpenRegularFile(file, fileName)) {
        read.reason = *reason;
        return read;
    }
    // A foreign file is turned away on its first bytes, before all of it is read.
    if (!HasDocumentSignature(file.peek(64))) {
        read.reason = kNotCorvaneFile;
        read.unsound = true;
        return read;
    }
    DocumentReadResult result;
    // Reading takes about twice the file's size for a moment (the bytes and the logs made of them).
    // Where that much memory cannot be had, the read stops with a reason and the caller's logs stay as
    // they were; the memory taken so far is given back before the reason is shown.
    const qint64 size = file.size();
    try {
        QByteArray bytes;
        if (std::optional<QString> reason = ReadBounded(file, bytes)) {
            read.reason = *reason;
            return read;
        }
        file.close();
        result = ReadDocument(bytes);
    } catch (const std::bad_alloc &) {
        read.reason = NotEnoughMemory(size);
        return read;
    }
    read.document = std::move(result.document);
    read.reason = result.error;
    read.unsound = !read.document;
    return read;
}

std::optional<CalcDocument> ReadDocumentFile(QWidget *parent, const QString &fileName)
{
    DocumentFileRead read = ReadDocumentFileQuietly(fileName);
    if (read.document)
        return std::move(read.document);
    if (read.reason == kNotCorvaneFile)
        Dialogs::current().error(parent, read.reason);
    else if (read.unsound)
        Dialogs::current().error(parent,
                                 QStringLiteral("Cannot open file \"%1\".\n%2").arg(fileName, read.reason));
    else
        Dialogs::current().error(parent, CannotOpen(fileName, read.reason));
    return std::nullopt;
}

std::optional<CalcDocument> OpenDocumentCommand(QWidget *parent, const std::optional<QString> &fileName)
{
    std::optional<OpenedDocument> opened = OpenNamedDocument(parent, fileName);
    if (!opened)
        return std::nullopt;
    return std::move(opened->document);
}

std::optional<OpenedDocument> OpenNamedDocument(QWidget *parent, const std::optional<QString> &fileName)
{
    const QString name = fileName ? *fileName
                                  : Dialogs::current().openFileName(parent, kDocumentOpenTitle,
                                                                    kDocumentOpenFilter, kDocumentExtension);
    if (name.isEmpty())
        return std::nullopt;
    std::optional<CalcDocument> document = ReadDocumentFile(parent, name);
    if (!document)
        return std::nullopt;
    return OpenedDocument{std::move(*document), name};
}
