// Where the program's manual lives: the folders tried in order, and the message when none holds it.
#pragma once

#include <QString>
#include <QStringList>

// The manual's two entry pages, relative to its folder.
inline const QString kManualContentsPage = QStringLiteral("contents.html");
inline const QString kManualIndexPage = QStringLiteral("termindex.html");

struct ManualLookup {
    QString folder;       // the first folder that holds the manual; empty when none does
    QStringList searched; // every folder looked at, in the order tried
};

// The folders that may hold the manual, in the order they are tried, cleaned and without repeats:
// "manual" beside the program (the build tree), "../share/corvane/manual" from the program's folder
// (an installed program), then "corvane/manual" in each generic data folder (the desktop's data
// folders, such as ~/.local/share and /usr/share). Empty folder names are skipped.
QStringList ManualFolders(const QString &appDir, const QStringList &dataDirs);

// The first of ManualFolders() that holds both entry pages.
ManualLookup FindManual(const QString &appDir, const QStringList &dataDirs);

// The message shown when no folder holds the manual, naming every folder looked at.
QString MissingManualMessage(const QStringList &searched);
