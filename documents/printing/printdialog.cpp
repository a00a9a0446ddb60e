// The print dialog TGridPrintForm: which log to print, the page header's texts and stamps, the
// descriptions, and the print font.
#include "documents/printing/printdialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/dialogseam.h"
#include "documents/printing/printfont.h"
#include "documents/printing/printtext.h"
#include "settings/placement.h"

// Builds the controls, lays them out and wires their signals before anything is shown; the last
// two calls then fill the controls with the default "Print" values and name the print font that
// m_font starts with, so the buttons and the font label are right even before setSettings is
// called from outside.
PrintDialog::PrintDialog(LogsProvider logs, QWidget *parent)
    : QDialog(parent, kFixedDialogFlags), m_logs(std::move(logs))
{
    setWindowTitle(QStringLiteral("Print..."));
    setObjectName(QStringLiteral("TGridPrintForm"));
    // Modal to the window that opened it only: the preview it opens stays usable.
    setWindowModality(Qt::WindowModal);

    m_choice = MakeLogChoiceControls(this, QStringLiteral("Print Format..."), QStringLiteral("GridRadio"),
                                     QStringLiteral("Print Format"), PrintFormatItems());
    // The stretch below the format items keeps them packed at the top of their box when the
    // options column is taller.
    qobject_cast<QVBoxLayout *>(m_choice.formats->layout())->addStretch();

    // Each check box gets its object name and, from its own text, its accessible name.
    const auto check = [this](const char *name, const QString &text) {
        return Named(new QCheckBox(text, this), QLatin1String(name), text);
    };
    m_pageNumbers = check("PageChk", QStringLiteral("Include page numbers"));
    m_dateStamp = check("DateChk", QStringLiteral("Include date stamp"));
    m_timeStamp = check("TimeChk", QStringLiteral("Include time stamp"));
    m_descriptions = check("DescChk", QStringLiteral("Include descriptions"));
    m_total = check("TotalChk", QStringLiteral("Include total"));

    // Buttons are made without auto-default, so Enter does not go to whichever button has focus;
    // only Print is then made the default, so Enter prints.
    const auto button = [this](const char *name, const QString &text, const QString &accessibleName) {
        auto *pushButton = Named(new QPushButton(text, this), QLatin1String(name), accessibleName);
        pushButton->setAutoDefault(false);
        return pushButton;
    };
    m_fontButton = button("FontBtn", QStringLiteral("Font"), QStringLiteral("Font"));
    m_setupButton = button("SetupBtn", QStringLiteral("&Setup.."), QStringLiteral("Setup"));
    m_previewButton = button("PreviewBtn", QStringLiteral("P&review"), QStringLiteral("Preview"));
    m_printButton = button("PrintBtn", QStringLiteral("&Print"), QStringLiteral("Print"));
    m_cancelButton = button("CancelBtn", QStringLiteral("&Cancel"), QStringLiteral("Cancel"));
    // The print font as it prints; the chooser cannot show a stored family that is not installed.
    m_fontLabel = Named(new QLabel(this), QLatin1String("FontLbl"), QStringLiteral("Print font"));
    m_fontLabel->setTextFormat(Qt::PlainText);
    m_fontLabel->setWordWrap(true);
    m_printButton->setAutoDefault(true);
    m_printButton->setDefault(true);

    auto *options = new QVBoxLayout;
    options->addWidget(m_choice.headingLabel);
    options->addWidget(m_choice.headingEdit);
    options->addWidget(m_choice.subheadingLabel);
    options->addWidget(m_choice.subheadingEdit);
    options->addSpacing(4);
    options->addWidget(m_pageNumbers);
    options->addWidget(m_dateStamp);
    options->addWidget(m_timeStamp);
    options->addWidget(m_descriptions);
    options->addWidget(m_total);
    options->addWidget(m_fontLabel);
    options->addStretch();

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_fontButton);
    buttons->addWidget(m_setupButton);
    buttons->addStretch();
    buttons->addWidget(m_previewButton);
    buttons->addWidget(m_printButton);
    buttons->addWidget(m_cancelButton);
    LayOutLogChoiceDialog(this, m_choice, options, buttons);

    // idClicked comes only from the user and refreshes the subheading even on the item already
    // chosen. idToggled also follows changes made in code (setSettings, selectFormat), so Print
    // and Preview are enabled by either path.
    connect(m_choice.formatButtons, &QButtonGroup::idClicked, this, &PrintDialog::onFormatClicked);
    connect(m_choice.formatButtons, &QButtonGroup::idToggled, this, &PrintDialog::updateButtons);
    connect(m_fontButton, &QPushButton::clicked, this, &PrintDialog::chooseFont);
    connect(m_setupButton, &QPushButton::clicked, this, &PrintDialog::setupRequested);
    connect(m_previewButton, &QPushButton::clicked, this, &PrintDialog::onPreviewClicked);
    connect(m_printButton, &QPushButton::clicked, this, &PrintDialog::onPrintClicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // The defaults are shown first, so the dialog never opens with controls that hold no settings
    // at all.
    setSettings(PrintSettings{});
    setPrintFont(m_font);
}

void PrintDialog::setSettings(const PrintSettings &settings)
{
    // A radio value with no matching item leaves nothing checked, and checkedId then gives -1.
    ChooseFormat(m_choice.formatButtons, settings.radio);
    m_pageNumbers->setChecked(settings.page);
    m_dateStamp->setChecked(settings.date);
    m_timeStamp->setChecked(settings.time);
    m_descriptions->setChecked(settings.descriptions);
    m_total->setChecked(settings.total);
    m_choice.headingEdit->setText(settings.heading);
    m_choice.subheadingEdit->setText(settings.subheading);
    // Called directly as well, since a ChooseFormat that checks nothing may toggle no button.
    updateButtons();
}

PrintSettings PrintDialog::settings() const
{
    PrintSettings settings;
    // -1 when no format is chosen; the print commands and the report treat that as no log.
    settings.radio = m_choice.formatButtons->checkedId();
    settings.page = m_pageNumbers->isChecked();
    settings.date = m_dateStamp->isChecked();
    settings.time = m_timeStamp->isChecked();
    settings.descriptions = m_descriptions->isChecked();
    settings.total = m_total->isChecked();
    settings.heading = m_choice.headingEdit->text();
    settings.subheading = m_choice.subheadingEdit->text();
    return settings;
}

void PrintDialog::selectFormat(int mode)
{
    QAbstractButton *item = m_choice.formatButtons->button(mode);
    // An unknown id does nothing, and so does the item already checked, which keeps a subheading
    // the user typed. For example, previewing the same tab twice leaves an edited subheading as it
    // is.
    if (!item || item->isChecked())
        return;
    item->setChecked(true);
    // The same work as a click, so the subheading follows the new choice.
    onFormatClicked();
}

void PrintDialog::onFormatClicked()
{
    // The checked id is read rather than the clicked one, so selectFormat can call this with no
    // argument.
    const int mode = m_choice.formatButtons->checkedId();
    if (mode < 0)
        return;
    // The logs are asked again each time, so the subheading carries the rates in force at that
    // moment.
    const DocumentLogs logs = m_logs();
    m_choice.subheadingEdit->setText(PrintSubheading(mode, logs.userFps, logs.framesFps));
}

void PrintDialog::setPrintFont(const FontSetting &font)
{
    m_font = font;
    const QString description = PrintFontDescription(m_font);
    m_fontLabel->setText(description);
    // The prefix tells a screen reader what the label describes.
    m_fontLabel->setAccessibleName(QStringLiteral("Print font: ") + description);
}

void PrintDialog::chooseFont()
{
    // The chooser starts on the face that prints: a family it does not have would leave it on its
    // own first family, in the regular style, and an unchanged OK would then store that.
    const QFont shown = InstalledPrintFont(m_font);
    setPrintFont(PrintFontAfterChooser(m_font, shown, Dialogs::current().font(this, shown)));
    // Emitted whether or not the chooser was confirmed; an unchanged font is handed back as it was
    // stored.
    emit printFontChosen(m_font);
}

void PrintDialog::onPreviewClicked()
{
    // Both buttons are disabled with no format chosen; the check also covers a click made in code.
    if (m_choice.formatButtons->checkedId() >= 0)
        emit previewRequested();
}

void PrintDialog::onPrintClicked()
{
    if (m_choice.formatButtons->checkedId() >= 0)
        emit printRequested();
}

void PrintDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Runs after the base handling, each time the dialog is shown.
    CentreOnScreen(this);
}

void PrintDialog::updateButtons()
{
    const bool chosen = m_choice.formatButtons->checkedId() >= 0;
    m_printButton->setEnabled(chosen);
    m_previewButton->setEnabled(chosen);
}
