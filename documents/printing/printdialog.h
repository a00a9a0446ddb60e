// The print dialog TGridPrintForm: which log to print, the page header's texts and stamps, the
// descriptions, and the print font; Setup, Preview and Print hand over to the print commands.
#pragma once

#include <QDialog>
#include <functional>

#include "documents/document.h"
#include "documents/logchoicecontrols.h"
#include "settings/settings.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QShowEvent;

class PrintDialog final : public QDialog {
    Q_OBJECT

public:
    // `logs` is asked for the rates each time a format's subheading is made.
    using LogsProvider = std::function<DocumentLogs()>;

    explicit PrintDialog(LogsProvider logs, QWidget *parent = nullptr);

    // The "Print" settings shown in the controls. A format index outside 0..5 leaves no format
    // chosen, and Print and Preview stay disabled until one is.
    void setSettings(const PrintSettings &settings);
    PrintSettings settings() const;
    // PrintFont: the font of every printed text.
    // The dialog names it, and the face it prints in where its family is not installed.
    void setPrintFont(const FontSetting &font);
    const FontSetting &printFont() const { return m_font; }

    // Selects a format as the program does: the subheading is replaced only when the choice changes.
    void selectFormat(int mode);

signals:
    void printFontChosen(const FontSetting &font);
    void setupRequested();
    void previewRequested();
    void printRequested();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // A click on a format: its subheading replaces the one shown, even on the format already chosen.
    void onFormatClicked();
    // The font chooser on PrintFont, starting on the face that prints; whether it is confirmed or
    // cancelled, the print font is then handed back for the store, changed only when another font
    // was chosen.
    void chooseFont();
    // Preview and Print ask the print commands; they close the dialog once a print is done.
    void onPreviewClicked();
    void onPrintClicked();
    void updateButtons();

    LogsProvider m_logs;
    FontSetting m_font = Settings().printFont;
    // The controls; their object names are the program's names for them.
    LogChoiceControls m_choice; // the six items (ids 0..5), the heading and the subheading
    QCheckBox *m_pageNumbers = nullptr;
    QCheckBox *m_dateStamp = nullptr;
    QCheckBox *m_timeStamp = nullptr;
    QCheckBox *m_descriptions = nullptr;
    QLabel *m_fontLabel = nullptr;
    QCheckBox *m_total = nullptr;
    QPushButton *m_fontButton = nullptr;
    QPushButton *m_setupButton = nullptr;
    QPushButton *m_previewButton = nullptr;
    QPushButton *m_printButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};
