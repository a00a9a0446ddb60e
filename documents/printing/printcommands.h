// What the main window calls to print: the print dialog, the preview and the printer setup, with
// the printer they share. Changed settings are handed back by signal for the window to store.
#pragma once

#include <QDateTime>
#include <QObject>
#include <functional>
#include <memory>

#include "documents/document.h"
#include "documents/printing/printreport.h"
#include "settings/settings.h"

class PreviewWindow;
class PrintDialog;
class QPrinter;
class QWidget;

class PrintCommands final : public QObject {
    Q_OBJECT

public:
    // `logs` is asked for the logs and rates each time pages are made (Print, Preview) and for the
    // rates of a format's subheading. `window` owns the commands and parents the print dialog; the
    // preview is a window of its own, which the commands delete.
    using LogsProvider = std::function<DocumentLogs()>;
    PrintCommands(LogsProvider logs, QWidget *window);
    ~PrintCommands() override;

    // The stored "Print" values and print font, shown in the print dialog (at start-up and each
    // time the settings are loaded again).
    void setSettings(const PrintSettings &settings, const FontSetting &printFont);
    PrintSettings settings() const;
    FontSetting printFont() const;
    // The label set in force, whose captions head the printed columns.
    void setLabelSet(int labelSet) { m_labelSet = labelSet; }

    // File > Print: the print dialog, modal to the window. It keeps its last choices.
    void showPrintDialog();
    // File > Print Preview: chooses the log of `activeTab` (0..5) in the print dialog (the
    // subheading follows only when that changes the choice) and previews it; the dialog stays hidden.
    void preview(int activeTab);
    // File > Printer Setup: the printer dialog; the printer chosen there prints from then on.
    // `parent` defaults to the window.
    void printerSetup(QWidget *parent = nullptr);
    // The print dialog's Setup and the preview's Printer Setup: the page setup, whose paper size and
    // orientation the preview and the prints then lay the pages out on. A preview on screen is laid
    // out again on the new page. `parent` defaults to the window.
    void pageSetup(QWidget *parent = nullptr);

    // The print dialog's Print: hands its settings back (printSettingsChanged), prints the chosen log
    // on the printer, asking where to print when there is no printer, and closes the print dialog.
    // A printer that fails is reported in an error box and leaves the dialog open.
    PrintOutcome print(QWidget *parent = nullptr);

    PrintDialog &printDialog() const { return *m_dialog; }
    PreviewWindow &previewWindow() const { return *m_preview; }
    QPrinter &printer() const { return *m_printer; }

    // The moment stamped on pages; the clock when unset (tests fix it).
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

signals:
    // Print was pressed: the "Print" values to store.
    void printSettingsChanged(const PrintSettings &settings);
    // The font chooser closed: the four print-font values to store.
    void printFontChosen(const FontSetting &font);

private:
    void showPreview();
    std::shared_ptr<PrintReport> makeReport(const PrintSettings &options) const;

    LogsProvider m_logs;
    QWidget *m_window = nullptr;
    PrintDialog *m_dialog = nullptr;
    std::unique_ptr<PreviewWindow> m_preview;
    std::unique_ptr<QPrinter> m_printer;
    std::function<QDateTime()> m_clock;
    int m_labelSet = 1;
};
