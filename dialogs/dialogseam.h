// The one door through which the program asks the user anything: message boxes, file and font dialogs.
// The real implementation shows Qt dialogs; tests install a scripted one that answers instead.
#pragma once

#include <QFont>
#include <QString>
#include <optional>

class QPrinter;
class QWidget;

class Dialogs {
public:
    enum class Answer { Yes, No, Cancel };
    enum class Buttons { YesNo, YesNoCancel };

    virtual ~Dialogs() = default;

    // A confirmation box. Closing the box without a button answers Cancel (YesNoCancel) or No (YesNo).
    virtual Answer question(QWidget *parent, const QString &text, Buttons buttons) = 0;
    // An error box with a single OK button.
    virtual void error(QWidget *parent, const QString &text) = 0;
    // File dialogs. The filter is in the "Description|*.ext|Description|*.ext" form of the program's
    // dialogs; an empty result means the user cancelled. Saving prompts before overwriting.
    virtual QString openFileName(QWidget *parent, const QString &title, const QString &filter,
                                 const QString &defaultSuffix) = 0;
    virtual QString saveFileName(QWidget *parent, const QString &title, const QString &filter,
                                 const QString &defaultSuffix) = 0;
    // A save dialog that starts at `startPath`: a file offers its folder and its name, a folder is
    // opened; empty is the plain save dialog above (which is also what a seam gives that does not
    // know start paths).
    virtual QString saveFileNameAt(QWidget *parent, const QString &title, const QString &filter,
                                   const QString &defaultSuffix, const QString &startPath);
    // A font chooser starting from `initial`; empty when cancelled.
    virtual std::optional<QFont> font(QWidget *parent, const QFont &initial) = 0;

    // The platform's printer dialog on `printer`: Setup picks the printer that prints from then on;
    // Print picks where one print goes (a printer, or the platform's print to a PDF file). False
    // when cancelled. A seam that does not show printer dialogs answers Cancel.
    enum class PrinterDialog { Setup, Print };
    virtual bool printer(QWidget *parent, QPrinter &printer, PrinterDialog kind);
    // The platform's page setup on `printer`: the paper size and orientation the pages are laid out
    // on from then on. False when cancelled. A seam that does not show it answers Cancel.
    virtual bool pageSetup(QWidget *parent, QPrinter &printer);

    // The dialogs in force: the Qt ones unless a test installed its own.
    static Dialogs &current();
    // Installs `dialogs` (not owned) in place of the Qt ones; nullptr restores the Qt ones.
    static void install(Dialogs *dialogs);
};

// "Corvane File (*.cvf)|*.cvf|All Files (*.*)|*.*" -> "Corvane File (*.cvf) (*.cvf);;All Files (*.*) (*)":
// Qt filters by the last parenthesised patterns; the file dialogs hide them and show each
// description as given ("Corvane File (*.cvf)", "All Files (*.*)").
QString QtFilterFromPipeFilter(const QString &pipeFilter);
