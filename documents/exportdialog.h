// The export window: picks one log and writes it as plain text, with optional headings and descriptions.
#pragma once

#include <QDialog>
#include <functional>

#include "documents/document.h"
#include "documents/logchoicecontrols.h"
#include "settings/settings.h"

class QCheckBox;
class QPushButton;
class QShowEvent;

class ExportDialog final : public QDialog {
    Q_OBJECT

public:
    // `logs` is asked for the logs and rates each time they are needed (a format click, an export).
    using LogsProvider = std::function<DocumentLogs()>;

    explicit ExportDialog(LogsProvider logs, QWidget *parent = nullptr);

    // The "Export" settings shown in the controls. A format index outside 0..5 leaves no format chosen,
    // and "&Export" stays disabled until one is.
    void setSettings(const ExportSettings &settings);
    ExportSettings settings() const;

    // Asks for a file name (the save dialog with the text filter), writes the chosen log, and closes
    // the window whether or not a file was written.
    void exportChosenLog();

signals:
    // After each completed export (the file written), with the settings it used, for the store.
    void exportCompleted(const ExportSettings &settings);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void greyOutHeadings();
    void onFormatChosen();
    void updateExportButton();

    LogsProvider m_logs;
    // The controls; their object names are the program's names for them.
    LogChoiceControls m_choice; // the six items (ids 0..5), the heading and the subheading
    QCheckBox *m_descriptionsBox = nullptr;
    QCheckBox *m_headingsBox = nullptr;
    QCheckBox *m_totalBox = nullptr;
    QPushButton *m_exportButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};
