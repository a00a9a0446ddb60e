// The print dialog TGridPrintForm: which log to print, the page header's texts and stamps, the
// descriptions, and the print font; Setup, Preview and Print hand over to the print commands.
#pragma once

#include <QDialog>
#include <functional>

#include "documents/document.h"
#include "settings/settings.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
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
    void setPrintFont(const FontSetting &font) { m_font = font; }
    const FontSetting &printFont() const { return m_font; }

    // Selects a format as the program does: the subheading is replaced only when the choice changes.
    void selectFormat(int mode);

    void GridRadioClick();
    // The font chooser on PrintFont; whether it is confirmed or cancelled, the print font is then
    // handed back for the store.
    void FontBtnClick();
    void SetupBtnClick();
    void PreviewBtnClick();
    // Asks for the print; the print commands close the dialog once it is done.
    void PrintBtnClick();

    // The controls, by their names in the program.
    QGroupBox *GridRadio = nullptr;
    QButtonGroup *GridRadioButtons = nullptr; // the six items, ids 0..5
    QLabel *Label1 = nullptr;
    QLineEdit *HeadingEdit = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *SubheadingEdit = nullptr;
    QCheckBox *PageChk = nullptr;
    QCheckBox *DateChk = nullptr;
    QCheckBox *TimeChk = nullptr;
    QCheckBox *DescChk = nullptr;
    QPushButton *FontBtn = nullptr;
    QPushButton *SetupBtn = nullptr;
    QPushButton *PreviewBtn = nullptr;
    QPushButton *PrintBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

signals:
    void printFontChosen(const FontSetting &font);
    void setupRequested();
    void previewRequested();
    void printRequested();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void updateButtons();

    LogsProvider m_logs;
    FontSetting m_font = Settings().printFont;
};
