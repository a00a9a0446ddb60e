// The main window's title.
#include "window/windowtitle.h"

#include <QFileInfo>

QString DocumentTitle(const QString &documentPath)
{
    const QString program = QStringLiteral("Corvane");
    // An empty path means no document, so the title is only the program name.
    if (documentPath.isEmpty())
        return program;
    // fileName drops the folder, so "/work/scene12.cvf" gives "Corvane — scene12.cvf".
    return program + QStringLiteral(" \u2014 ") + QFileInfo(documentPath).fileName();
}

QString ShownWindowTitle(const QString &documentPath, bool unsavedWork)
{
    return DocumentTitle(documentPath) + (unsavedWork ? QStringLiteral(" *") : QString());
}
