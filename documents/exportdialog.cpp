// The export window: picks one log and writes it as plain text, with optional headings and descriptions.
#include "documents/exportdialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/dialogseam.h"
#include "documents/documentio.h"
#include "documents/exportformat.h"
#include "settings/placement.h"

namespace {

// The export names its file like any text file, whatever the borrowed save dialog adds for documents.
const QString kExportExtension = QStringLiteral("txt");

} // namespace

// Builds every control first, then lays them out and wires the signals, and last loads default
// ExportSettings so the checkboxes, edits, format buttons, greying and Export button all start
// from one consistent state.
ExportDialog::ExportDialog(LogsProvider logs, QWidget *parent)
    : QDialog(parent, kFixedDialogFlags), m_logs(std::move(logs))
{
    setWindowTitle(QStringLiteral("Export"));
    setObjectName(QStringLiteral("ExportForm"));

    m_choice = MakeLogChoiceControls(this, QStringLiteral("Export Format..."), QStringLiteral("GridExport"),
                                     QStringLiteral("Export Format"), ExportFormatItems());

    m_descriptionsBox = Named(new QCheckBox(QStringLiteral("Export Descriptions"), this),
                              QStringLiteral("DescriptionsChk"), QStringLiteral("Export Descriptions"));
    m_headingsBox = Named(new QCheckBox(QStringLiteral("Export Headings"), this),
                          QStringLiteral("HeadingsChk"), QStringLiteral("Export Headings"));
    m_totalBox = Named(new QCheckBox(QStringLiteral("Export Total"), this), QStringLiteral("TotalChk"),
                       QStringLiteral("Export Total"));

    m_exportButton = Named(new QPushButton(QStringLiteral("&Export"), this), QStringLiteral("ExportBtn"),
                           QStringLiteral("Export"));
    m_cancelButton = Named(new QPushButton(QStringLiteral("&Cancel"), this), QStringLiteral("CancelBtn"),
                           QStringLiteral("Cancel"));
    // Enter presses Export. Cancel is kept from becoming the default even when it has focus, so
    // Enter never cancels.
    m_exportButton->setDefault(true);
    m_exportButton->setAutoDefault(true);
    m_cancelButton->setAutoDefault(false);

    auto *options = new QVBoxLayout;
    options->addWidget(m_descriptionsBox);
    options->addWidget(m_headingsBox);
    options->addWidget(m_totalBox);
    options->addSpacing(4);
    options->addWidget(m_choice.headingLabel);
    options->addWidget(m_choice.headingEdit);
    options->addWidget(m_choice.subheadingLabel);
    options->addWidget(m_choice.subheadingEdit);
    options->addStretch();

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_exportButton);
    buttons->addWidget(m_cancelButton);
    LayOutLogChoiceDialog(this, m_choice, options, buttons);

    // idClicked fires only when the user clicks, so a format set through setSettings keeps the
    // subheading it was given. idToggled fires on any change, including ChooseFormat clearing the
    // group, so the Export button follows both.
    connect(m_choice.formatButtons, &QButtonGroup::idClicked, this, &ExportDialog::onFormatChosen);
    connect(m_choice.formatButtons, &QButtonGroup::idToggled, this, &ExportDialog::updateExportButton);
    connect(m_headingsBox, &QCheckBox::toggled, this, &ExportDialog::greyOutHeadings);
    connect(m_exportButton, &QPushButton::clicked, this, &ExportDialog::exportChosenLog);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    setSettings(ExportSettings{});
}

void ExportDialog::setSettings(const ExportSettings &settings)
{
    // A radio value with no matching button leaves every format unchecked, and the
    // updateExportButton call below then disables Export.
    ChooseFormat(m_choice.formatButtons, settings.radio);
    m_descriptionsBox->setChecked(settings.exportDescriptions);
    m_headingsBox->setChecked(settings.useHead);
    m_totalBox->setChecked(settings.total);
    m_choice.headingEdit->setText(settings.heading);
    m_choice.subheadingEdit->setText(settings.subheading);
    // Called directly because setChecked emits toggled only when the state actually changes, and
    // idToggled does not fire when nothing was checked before or after.
    greyOutHeadings();
    updateExportButton();
}

ExportSettings ExportDialog::settings() const
{
    ExportSettings settings;
    // checkedId is -1 when no format is checked, which exportChosenLog treats as nothing to
    // export.
    settings.radio = m_choice.formatButtons->checkedId();
    settings.exportDescriptions = m_descriptionsBox->isChecked();
    settings.useHead = m_headingsBox->isChecked();
    settings.total = m_totalBox->isChecked();
    settings.heading = m_choice.headingEdit->text();
    settings.subheading = m_choice.subheadingEdit->text();
    return settings;
}

void ExportDialog::greyOutHeadings()
{
    const bool on = m_headingsBox->isChecked();
    m_choice.headingLabel->setEnabled(on);
    m_choice.subheadingLabel->setEnabled(on);
    m_choice.headingEdit->setEnabled(on);
    m_choice.subheadingEdit->setEnabled(on);
}

void ExportDialog::onFormatChosen()
{
    // A negative id means no button is checked, and the subheading is then left as it is.
    const int mode = m_choice.formatButtons->checkedId();
    if (mode < 0)
        return;
    // The logs are fetched on each click so the subheading carries the current rates; mode 4 with
    // userFps 15 gives "User Definable - 15fps".
    const DocumentLogs logs = m_logs();
    m_choice.subheadingEdit->setText(ExportSubheading(mode, logs.userFps, logs.framesFps));
}

void ExportDialog::exportChosenLog()
{
    const ExportSettings options = settings();
    // The range check also guards the index into logs.logs, because a negative radio cast to
    // size_t would wrap to a huge index.
    if (options.radio >= 0 && options.radio < kModeCount) {
        // No start directory is given, and the txt extension is passed so the name gets that
        // extension rather than the document one.
        const QString fileName =
            Dialogs::current().saveFileName(this, QString(), kExportFilter, kExportExtension);
        if (!fileName.isEmpty()) {
            const DocumentLogs logs = m_logs();
            const QByteArray text = ExportText(logs.logs[static_cast<std::size_t>(options.radio)],
                                               logs.calcCount, options, logs.userFps);
            if (WriteFileReporting(this, fileName, text))
                emit exportCompleted(options);
        }
    }
    // Reached on every path: a cancelled save dialog, an out-of-range format or a failed write
    // still close the window, and only a successful write emits exportCompleted.
    accept();
}

void ExportDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centres the window each time it is shown and re-applies the greying so the heading controls
    // match the checkbox.
    CentreOnScreen(this);
    greyOutHeadings();
}

void ExportDialog::updateExportButton()
{
    // Export is enabled exactly when some format button is checked.
    m_exportButton->setEnabled(m_choice.formatButtons->checkedId() >= 0);
}
