// The window's print and help commands: the print dialog, the preview of the active tab's log and the
// printer setup, with the print options and font they show and store; the manual at its contents or
// its index page.
#include "documents/printing/printcommands.h"
#include "help/helpwindow.h"
#include "logs/logarea.h"
#include "settings/settingsmodel.h"
#include "window/mainwindow.h"

void MainWindow::createPrintCommands()
{
    m_printCommands = new PrintCommands([this] { return documentLogs(); }, this);
    // The print dialog shows the print options and font in force whenever a whole set is put in
    // force: at start-up, and each time the settings are loaded again.
    connect(m_settings, &SettingsModel::changed, m_printCommands, [this] {
        const Settings &current = m_settings->values();
        m_printCommands->setSettings(current.print, current.printFont);
    });
    // Print stores the dialog's options; the font chooser stores the print font, confirmed or not.
    connect(m_printCommands, &PrintCommands::printSettingsChanged, m_settings, &SettingsModel::storePrint);
    connect(m_printCommands, &PrintCommands::printFontChosen, m_settings, &SettingsModel::storePrintFont);
}

void MainWindow::print()
{
    // A description being edited in place prints with what has been typed into it.
    m_parts.logs->finishEditing();
    m_printCommands->showPrintDialog();
}

void MainWindow::printPreview()
{
    m_parts.logs->finishEditing();
    m_printCommands->preview(activeMode());
}

void MainWindow::printerSetup()
{
    m_printCommands->printerSetup();
}

void MainWindow::showHelpContents()
{
    HelpWindow::showContents(this);
}

void MainWindow::showHelpIndex()
{
    HelpWindow::showIndex(this);
}
