// The window's print commands, following the print settings in force and storing what they hand back.
#include "window/printfeature.h"

#include <QAction>
#include <QWidget>

#include "documents/printing/printcommands.h"
#include "logs/logarea.h"
#include "settings/settingsmodel.h"
#include "window/calcsession.h"

PrintFeature::PrintFeature(CalcSession &session, SettingsModel &settings, const Commands &commands,
                           QWidget &window)
    : QObject(&window), m_session(session)
{
    m_printCommands = new PrintCommands([this] { return m_session.documentLogs(); }, &window);
    // The print dialog shows the print options and font in force whenever a whole set is put in
    // force: at start-up, and each time the settings are loaded again.
    connect(&settings, &SettingsModel::changed, m_printCommands, [this, &settings] {
        const Settings &current = settings.values();
        m_printCommands->setSettings(current.print, current.printFont);
        m_printCommands->setLabelSet(current.labelCombo);
    });
    // Print stores the dialog's options; the font chooser stores the print font, confirmed or not.
    connect(m_printCommands, &PrintCommands::printSettingsChanged, &settings, &SettingsModel::storePrint);
    connect(m_printCommands, &PrintCommands::printFontChosen, &settings, &SettingsModel::storePrintFont);
    connect(commands.print, &QAction::triggered, this, &PrintFeature::print);
    connect(commands.printPreview, &QAction::triggered, this, &PrintFeature::printPreview);
    connect(commands.printerSetup, &QAction::triggered, this, &PrintFeature::printerSetup);
}

void PrintFeature::print()
{
    // A description being edited in place prints with what has been typed into it.
    m_session.logs().finishEditing();
    m_printCommands->showPrintDialog();
}

void PrintFeature::printPreview()
{
    m_session.logs().finishEditing();
    m_printCommands->preview(m_session.activeMode());
}

void PrintFeature::printerSetup()
{
    m_printCommands->printerSetup();
}
