// The main window's title: the program's name, the open document's name, and a mark for unsaved work.
#pragma once

#include <QString>

// "Corvane" with no document; "Corvane — scene12.cvf" with one (its file name, not its folder).
QString DocumentTitle(const QString &documentPath);

// The title as the desktop shows it: DocumentTitle followed by " *" while there is unsaved work, as
// in "Corvane — scene12.cvf *", or "Corvane *" for calculations not yet saved anywhere.
QString ShownWindowTitle(const QString &documentPath, bool unsavedWork);
