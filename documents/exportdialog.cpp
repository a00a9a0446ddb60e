// The export window: picks one log and writes it as plain text, with optional headings and descriptions.
#include "documents/exportdialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "app/dialogseam.h"
#include "documents/documentio.h"
#include "documents/exportformat.h"

namespace {

// The export names its file like any text file, whatever the borrowed save dialog adds for documents.
const QString kExportExtension = QStringLiteral("txt");

template <typename Widget>
Widget *Named(Widget *widget, const QString &objectName, const QString &accessibleName)
{
    widget->setObjectName(objectName);
    widget->setAccessibleName(accessibleName);
    return widget;
}

} // namespace

ExportDialog::ExportDialog(LogsProvider logs, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_logs(std::move(logs))
{
    setWindowTitle(QStringLiteral("Export"));
    setObjectName(QStringLiteral("ExportForm"));

    m_formats = Named(new QGroupBox(QStringLiteral("Export Format..."), this), QStringLiteral("GridExport"),
                      QStringLiteral("Export Format"));
    m_formatButtons = new QButtonGroup(this);
    auto *formats = new QVBoxLayout(m_formats);
    formats->setSpacing(2);
    const QStringList items = ExportFormatItems();
    for (int mode = 0; mode < items.size(); ++mode) {
        auto *item = Named(new QRadioButton(items.at(mode), m_formats),
                           QStringLiteral("GridExport%1").arg(mode), items.at(mode));
        m_formatButtons->addButton(item, mode);
        formats->addWidget(item);
    }

    m_descriptionsBox = Named(new QCheckBox(QStringLiteral("Export Descriptions"), this),
                              QStringLiteral("DescriptionsChk"), QStringLiteral("Export Descriptions"));
    m_headingsBox = Named(new QCheckBox(QStringLiteral("Export Headings"), this),
                          QStringLiteral("HeadingsChk"), QStringLiteral("Export Headings"));
    m_headingLabel = Named(new QLabel(QStringLiteral("Heading"), this), QStringLiteral("Label1"),
                           QStringLiteral("Heading"));
    m_headingEdit = Named(new QLineEdit(this), QStringLiteral("HeadingEdit"), QStringLiteral("Heading"));
    m_subheadingLabel = Named(new QLabel(QStringLiteral("Subheading"), this), QStringLiteral("Label2"),
                              QStringLiteral("Subheading"));
    m_subheadingEdit =
        Named(new QLineEdit(this), QStringLiteral("SubheadingEdit"), QStringLiteral("Subheading"));
    m_headingLabel->setBuddy(m_headingEdit);
    m_subheadingLabel->setBuddy(m_subheadingEdit);

    m_exportButton = Named(new QPushButton(QStringLiteral("&Export"), this), QStringLiteral("ExportBtn"),
                           QStringLiteral("Export"));
    m_cancelButton = Named(new QPushButton(QStringLiteral("&Cancel"), this), QStringLiteral("CancelBtn"),
                           QStringLiteral("Cancel"));
    m_exportButton->setDefault(true);
    m_exportButton->setAutoDefault(true);
    m_cancelButton->setAutoDefault(false);

    auto *options = new QVBoxLayout;
    options->addWidget(m_descriptionsBox);
    options->addWidget(m_headingsBox);
    options->addSpacing(4);
    options->addWidget(m_headingLabel);
    options->addWidget(m_headingEdit);
    options->addWidget(m_subheadingLabel);
    options->addWidget(m_subheadingEdit);
    options->addStretch();

    auto *top = new QHBoxLayout;
    top->addWidget(m_formats);
    top->addLayout(options, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_exportButton);
    buttons->addWidget(m_cancelButton);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_headingEdit->setMinimumWidth(170);

    connect(m_formatButtons, &QButtonGroup::idClicked, this, &ExportDialog::onFormatChosen);
    connect(m_formatButtons, &QButtonGroup::idToggled, this, &ExportDialog::updateExportButton);
    connect(m_headingsBox, &QCheckBox::toggled, this, &ExportDialog::onHeadingsToggled);
    connect(m_exportButton, &QPushButton::clicked, this, &ExportDialog::exportChosenLog);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    setSettings(ExportSettings{});
}

void ExportDialog::setSettings(const ExportSettings &settings)
{
    if (QAbstractButton *item = m_formatButtons->button(settings.radio)) {
        item->setChecked(true);
    } else if (QAbstractButton *checked = m_formatButtons->checkedButton()) {
        m_formatButtons->setExclusive(false);
        checked->setChecked(false);
        m_formatButtons->setExclusive(true);
    }
    m_descriptionsBox->setChecked(settings.exportDescriptions);
    m_headingsBox->setChecked(settings.useHead);
    m_headingEdit->setText(settings.heading);
    m_subheadingEdit->setText(settings.subheading);
    greyOutHeadings();
    updateExportButton();
}

ExportSettings ExportDialog::settings() const
{
    ExportSettings settings;
    settings.radio = m_formatButtons->checkedId();
    settings.exportDescriptions = m_descriptionsBox->isChecked();
    settings.useHead = m_headingsBox->isChecked();
    settings.heading = m_headingEdit->text();
    settings.subheading = m_subheadingEdit->text();
    return settings;
}

void ExportDialog::greyOutHeadings()
{
    const bool on = m_headingsBox->isChecked();
    m_headingLabel->setEnabled(on);
    m_subheadingLabel->setEnabled(on);
    m_headingEdit->setEnabled(on);
    m_subheadingEdit->setEnabled(on);
}

void ExportDialog::onFormatChosen()
{
    const int mode = m_formatButtons->checkedId();
    if (mode < 0)
        return;
    const DocumentLogs logs = m_logs();
    m_subheadingEdit->setText(ExportSubheading(mode, logs.UserFps, logs.FramesFps));
}

void ExportDialog::onHeadingsToggled()
{
    greyOutHeadings();
}

void ExportDialog::exportChosenLog()
{
    const ExportSettings options = settings();
    if (options.radio >= 0 && options.radio < kModeCount) {
        const QString fileName =
            Dialogs::current().saveFileName(this, QString(), kExportFilter, kExportExtension);
        if (!fileName.isEmpty()) {
            const DocumentLogs logs = m_logs();
            const QByteArray text =
                ExportText(logs.logs[static_cast<std::size_t>(options.radio)], logs.CalcCount, options);
            if (WriteFileReporting(this, fileName, text))
                emit exportCompleted(options);
        }
    }
    accept();
}

void ExportDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (const QScreen *shown = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(shown->availableGeometry().center());
        move(frame.topLeft());
    }
    greyOutHeadings();
}

void ExportDialog::updateExportButton()
{
    m_exportButton->setEnabled(m_formatButtons->checkedId() >= 0);
}
