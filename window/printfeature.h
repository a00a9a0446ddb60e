// Printing: the print dialog, the preview of the active tab's log and the printer setup, with the
// print options and font they show and store.
#pragma once

#include <QObject>

class CalcSession;
class PrintCommands;
class QAction;
class QWidget;
class SettingsModel;

class PrintFeature final : public QObject {
    Q_OBJECT
public:
    struct Commands {
        QAction *print = nullptr;
        QAction *printPreview = nullptr;
        QAction *printerSetup = nullptr;
    };

    PrintFeature(CalcSession &session, SettingsModel &settings, const Commands &commands, QWidget &window);

    // Print opens the print dialog; Print Preview previews the active tab's log without it; Printer
    // Setup chooses the printer that prints from then on.
    void print();
    void printPreview();
    void printerSetup();

private:
    CalcSession &m_session;
    PrintCommands *m_printCommands = nullptr;
};
