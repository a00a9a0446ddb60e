// Qt implementation of the dialog seam.
#include "dialogs/dialogseam.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>

namespace {

// Where no window manager runs, nothing gives the activation back to the window a dialog was shown
// over once it has closed, and that window would no longer get the keyboard: it asks for it.
void GiveActivationBack(QWidget *parent)
{
    // window() gives the top-level window of the parent. With no parent there is nothing to give
    // back.
    QWidget *window = parent ? parent->window() : nullptr;
    // A hidden window is not activated. A window that already has the activation is left as it is.
    if (window && window->isVisible() && !window->isActiveWindow())
        window->activateWindow();
}

// The program's filter texts already carry their patterns ("Corvane File (*.cvf)"), and Qt would
// show the pattern it filters by after them a second time: the list shows each text as it is given.
void ShowFiltersAsGiven(QFileDialog &dialog)
{
    dialog.setOption(QFileDialog::HideNameFilterDetails);
}

// The default Dialogs. Each method runs its dialog modally with exec() and then hands the
// activation back to the parent's window.
class QtDialogs final : public Dialogs {
public:
    Answer question(QWidget *parent, const QString &text, Buttons buttons) override
    {
        const auto standard = buttons == Buttons::YesNoCancel
                                  ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel
                                  : QMessageBox::Yes | QMessageBox::No;
        // Escape maps to Cancel when there are three buttons and to No when there are two.
        const auto escape = buttons == Buttons::YesNoCancel ? QMessageBox::Cancel : QMessageBox::No;
        QMessageBox box(QMessageBox::Question, QApplication::applicationName(), text, standard, parent);
        box.setEscapeButton(escape);
        const int answer = box.exec();
        GiveActivationBack(parent);
        switch (answer) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        default:
            // Any other result, such as the box being closed, counts as the escape answer.
            return buttons == Buttons::YesNoCancel ? Answer::Cancel : Answer::No;
        }
    }

    void error(QWidget *parent, const QString &text) override
    {
        QMessageBox::critical(parent, QApplication::applicationName(), text, QMessageBox::Ok);
        GiveActivationBack(parent);
    }

    QString openFileName(QWidget *parent, const QString &title, const QString &filter,
                         const QString &defaultSuffix) override
    {
        // No start directory is given. The filter is converted from the pipe format first.
        QFileDialog dialog(parent, title, QString(), QtFilterFromPipeFilter(filter));
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        ShowFiltersAsGiven(dialog);
        // Only one file that already exists can be chosen.
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setDefaultSuffix(defaultSuffix);
        const bool accepted = dialog.exec() == QDialog::Accepted;
        GiveActivationBack(parent);
        // value(0) gives an empty QString when nothing was selected, so an empty name means the
        // dialog was cancelled.
        return accepted ? dialog.selectedFiles().value(0) : QString();
    }

    QString saveFileName(QWidget *parent, const QString &title, const QString &filter,
                         const QString &defaultSuffix) override
    {
        // An empty start path leaves the dialog at its default directory.
        return saveFileNameAt(parent, title, filter, defaultSuffix, QString());
    }

    QString saveFileNameAt(QWidget *parent, const QString &title, const QString &filter,
                           const QString &defaultSuffix, const QString &startPath) override
    {
        QFileDialog dialog(parent, title, QString(), QtFilterFromPipeFilter(filter));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        ShowFiltersAsGiven(dialog);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(defaultSuffix);
        // A directory opens the dialog in that directory. Any other path, even one that does not
        // exist, opens its parent directory with the file name filled in.
        if (!startPath.isEmpty()) {
            const QFileInfo start(startPath);
            if (start.isDir()) {
                dialog.setDirectory(start.absoluteFilePath());
            } else {
                dialog.setDirectory(start.absolutePath());
                dialog.selectFile(start.fileName());
            }
        }
        const bool accepted = dialog.exec() == QDialog::Accepted;
        GiveActivationBack(parent);
        return accepted ? dialog.selectedFiles().value(0) : QString();
    }

    std::optional<QFont> font(QWidget *parent, const QFont &initial) override
    {
        bool ok = false;
        // getFont returns `initial` on cancel, so `ok` alone decides the result.
        const QFont chosen = QFontDialog::getFont(&ok, initial, parent);
        GiveActivationBack(parent);
        if (!ok)
            return std::nullopt;
        return chosen;
    }

    bool printer(QWidget *parent, QPrinter &printer, PrinterDialog kind) override
    {
        QPrintDialog dialog(&printer, parent);
        if (kind == PrinterDialog::Setup) {
            // The same dialog only chooses the printer here: nothing prints when it closes.
            dialog.setWindowTitle(QStringLiteral("Printer Setup"));
            dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
            // The dialog's button boxes are found among its children, and each accepting button is
            // relabelled OK so that it does not read as a print action.
            for (QDialogButtonBox *box : dialog.findChildren<QDialogButtonBox *>()) {
                for (QAbstractButton *button : box->buttons()) {
                    if (box->buttonRole(button) == QDialogButtonBox::AcceptRole)
                        button->setText(QStringLiteral("OK"));
                }
            }
        }
        // On acceptance, QPrintDialog has written the chosen settings into `printer`.
        return dialog.exec() == QDialog::Accepted;
    }

    bool pageSetup(QWidget *parent, QPrinter &printer) override
    {
        QPageSetupDialog dialog(&printer, parent);
        dialog.setWindowTitle(QStringLiteral("Page Setup"));
        const bool accepted = dialog.exec() == QDialog::Accepted;
        GiveActivationBack(parent);
        return accepted;
    }
};

QtDialogs &qtDialogs()
{
    // The object is built on the first call and lives until the program ends.
    static QtDialogs dialogs;
    return dialogs;
}

// A replacement set through install(). While it is null, current() gives the Qt dialogs.
Dialogs *installed = nullptr;

} // namespace

// Base defaults answer as if the dialog were cancelled, so a Dialogs that does not override these
// never prints or sets up pages.
bool Dialogs::printer(QWidget *, QPrinter &, PrinterDialog)
{
    return false;
}

bool Dialogs::pageSetup(QWidget *, QPrinter &)
{
    return false;
}

// The base version drops the start path and falls back to saveFileName.
QString Dialogs::saveFileNameAt(QWidget *parent, const QString &title, const QString &filter,
                                const QString &defaultSuffix, const QString &)
{
    return saveFileName(parent, title, filter, defaultSuffix);
}

Dialogs &Dialogs::current()
{
    return installed ? *installed : qtDialogs();
}

void Dialogs::install(Dialogs *dialogs)
{
    // Only the pointer is stored, so the caller keeps the object alive while it is installed.
    // Passing nullptr restores the Qt dialogs.
    installed = dialogs;
}

// Turns "text|pattern|text|pattern" into Qt's form. "Corvane File (*.cvf)|*.cvf|All (*.*)|*.*"
// becomes "Corvane File (*.cvf) (*.cvf);;All (*.*) (*)". A trailing text with no pattern is
// dropped, and empty input gives an empty filter.
QString QtFilterFromPipeFilter(const QString &pipeFilter)
{
    const QStringList parts = pipeFilter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString pattern = parts.at(i + 1);
        // "*.*" becomes "*" so that files without an extension also match.
        pattern.replace(QLatin1String("*.*"), QLatin1String("*"));
        // ';' separates patterns in the pipe format and Qt expects blanks, so "*.cvf;*.txt"
        // becomes "*.cvf *.txt".
        pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << parts.at(i) + QLatin1String(" (") + pattern + QLatin1Char(')');
    }
    return filters.join(QLatin1String(";;"));
}
