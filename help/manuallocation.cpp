// The manual's lookup: beside the program first, so a build tree finds its own copy before an
// installed one.
#include "help/manuallocation.h"

#include <QDir>
#include <QFileInfo>

namespace {

void AddFolder(QStringList &folders, const QString &base, const QString &relative)
{
    if (base.isEmpty())
        return;
    const QString folder = QDir::cleanPath(base + QLatin1Char('/') + relative);
    if (!folders.contains(folder))
        folders << folder;
}

bool HoldsManual(const QString &folder)
{
    const QDir dir(folder);
    return QFileInfo(dir.filePath(kManualContentsPage)).isFile() &&
           QFileInfo(dir.filePath(kManualIndexPage)).isFile();
}

} // namespace

QStringList ManualFolders(const QString &appDir, const QStringList &dataDirs)
{
    QStringList folders;
    AddFolder(folders, appDir, QStringLiteral("manual"));
    AddFolder(folders, appDir, QStringLiteral("../share/corvane/manual"));
    for (const QString &dataDir : dataDirs)
        AddFolder(folders, dataDir, QStringLiteral("corvane/manual"));
    return folders;
}

ManualLookup FindManual(const QString &appDir, const QStringList &dataDirs)
{
    ManualLookup lookup;
    for (const QString &folder : ManualFolders(appDir, dataDirs)) {
        lookup.searched << folder;
        if (HoldsManual(folder)) {
            lookup.folder = folder;
            break;
        }
    }
    return lookup;
}

QString MissingManualMessage(const QStringList &searched)
{
    QString message = QStringLiteral("The Corvane manual was not found.\n\n"
                                     "It was looked for (as %1 and %2) in these folders:")
                          .arg(kManualContentsPage, kManualIndexPage);
    for (const QString &folder : searched)
        message += QStringLiteral("\n") + QDir::toNativeSeparators(folder);
    message += QStringLiteral("\n\nReinstalling Corvane puts the manual back in place.");
    return message;
}
