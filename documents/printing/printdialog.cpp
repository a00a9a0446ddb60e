// The print dialog TGridPrintForm: which log to print, the page header's texts and stamps, the
// descriptions, and the print font.
#include "documents/printing/printdialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "app/dialogseam.h"
#include "documents/printing/printtext.h"

namespace {

template <typename Widget>
Widget *Named(Widget *widget, const QString &objectName, const QString &accessibleName)
{
    widget->setObjectName(objectName);
    widget->setAccessibleName(accessibleName);
    return widget;
}

} // namespace

PrintDialog::PrintDialog(LogsProvider logs, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_logs(std::move(logs))
{
    setWindowTitle(QStringLiteral("Print..."));
    setObjectName(QStringLiteral("TGridPrintForm"));
    // Modal to the window that opened it only: the preview it opens stays usable.
    setWindowModality(Qt::WindowModal);

    GridRadio = Named(new QGroupBox(QStringLiteral("Print Format..."), this), QStringLiteral("GridRadio"),
                      QStringLiteral("Print Format"));
    GridRadioButtons = new QButtonGroup(this);
    auto *formats = new QVBoxLayout(GridRadio);
    formats->setSpacing(2);
    const QStringList items = PrintFormatItems();
    for (int mode = 0; mode < items.size(); ++mode) {
        auto *item = Named(new QRadioButton(items.at(mode), GridRadio),
                           QStringLiteral("GridRadio%1").arg(mode), items.at(mode));
        GridRadioButtons->addButton(item, mode);
        formats->addWidget(item);
    }
    formats->addStretch();

    Label1 = Named(new QLabel(QStringLiteral("Heading"), this), QStringLiteral("Label1"),
                   QStringLiteral("Heading"));
    HeadingEdit = Named(new QLineEdit(this), QStringLiteral("HeadingEdit"), QStringLiteral("Heading"));
    Label2 = Named(new QLabel(QStringLiteral("Subheading"), this), QStringLiteral("Label2"),
                   QStringLiteral("Subheading"));
    SubheadingEdit =
        Named(new QLineEdit(this), QStringLiteral("SubheadingEdit"), QStringLiteral("Subheading"));
    Label1->setBuddy(HeadingEdit);
    Label2->setBuddy(SubheadingEdit);

    const auto check = [this](const char *name, const QString &text) {
        return Named(new QCheckBox(text, this), QLatin1String(name), text);
    };
    PageChk = check("PageChk", QStringLiteral("Include page numbers"));
    DateChk = check("DateChk", QStringLiteral("Include date stamp"));
    TimeChk = check("TimeChk", QStringLiteral("Include time stamp"));
    DescChk = check("DescChk", QStringLiteral("Include descriptions"));

    const auto button = [this](const char *name, const QString &text, const QString &accessibleName) {
        auto *pushButton = Named(new QPushButton(text, this), QLatin1String(name), accessibleName);
        pushButton->setAutoDefault(false);
        return pushButton;
    };
    FontBtn = button("FontBtn", QStringLiteral("Font"), QStringLiteral("Font"));
    SetupBtn = button("SetupBtn", QStringLiteral("&Setup.."), QStringLiteral("Setup"));
    PreviewBtn = button("PreviewBtn", QStringLiteral("P&review"), QStringLiteral("Preview"));
    PrintBtn = button("PrintBtn", QStringLiteral("&Print"), QStringLiteral("Print"));
    CancelBtn = button("CancelBtn", QStringLiteral("&Cancel"), QStringLiteral("Cancel"));
    PrintBtn->setAutoDefault(true);
    PrintBtn->setDefault(true);

    auto *options = new QVBoxLayout;
    options->addWidget(Label1);
    options->addWidget(HeadingEdit);
    options->addWidget(Label2);
    options->addWidget(SubheadingEdit);
    options->addSpacing(4);
    options->addWidget(PageChk);
    options->addWidget(DateChk);
    options->addWidget(TimeChk);
    options->addWidget(DescChk);
    options->addStretch();

    auto *top = new QHBoxLayout;
    top->addWidget(GridRadio);
    top->addLayout(options, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(FontBtn);
    buttons->addWidget(SetupBtn);
    buttons->addStretch();
    buttons->addWidget(PreviewBtn);
    buttons->addWidget(PrintBtn);
    buttons->addWidget(CancelBtn);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    HeadingEdit->setMinimumWidth(170);

    connect(GridRadioButtons, &QButtonGroup::idClicked, this, &PrintDialog::GridRadioClick);
    connect(GridRadioButtons, &QButtonGroup::idToggled, this, &PrintDialog::updateButtons);
    connect(FontBtn, &QPushButton::clicked, this, &PrintDialog::FontBtnClick);
    connect(SetupBtn, &QPushButton::clicked, this, &PrintDialog::SetupBtnClick);
    connect(PreviewBtn, &QPushButton::clicked, this, &PrintDialog::PreviewBtnClick);
    connect(PrintBtn, &QPushButton::clicked, this, &PrintDialog::PrintBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    setSettings(PrintSettings{});
}

void PrintDialog::setSettings(const PrintSettings &settings)
{
    if (QAbstractButton *item = GridRadioButtons->button(settings.radio)) {
        item->setChecked(true);
    } else if (QAbstractButton *checked = GridRadioButtons->checkedButton()) {
        GridRadioButtons->setExclusive(false);
        checked->setChecked(false);
        GridRadioButtons->setExclusive(true);
    }
    PageChk->setChecked(settings.page);
    DateChk->setChecked(settings.date);
    TimeChk->setChecked(settings.time);
    DescChk->setChecked(settings.descriptions);
    HeadingEdit->setText(settings.heading);
    SubheadingEdit->setText(settings.subheading);
    updateButtons();
}

PrintSettings PrintDialog::settings() const
{
    PrintSettings settings;
    settings.radio = GridRadioButtons->checkedId();
    settings.page = PageChk->isChecked();
    settings.date = DateChk->isChecked();
    settings.time = TimeChk->isChecked();
    settings.descriptions = DescChk->isChecked();
    settings.heading = HeadingEdit->text();
    settings.subheading = SubheadingEdit->text();
    return settings;
}

void PrintDialog::selectFormat(int mode)
{
    QAbstractButton *item = GridRadioButtons->button(mode);
    if (!item || item->isChecked())
        return;
    item->setChecked(true);
    GridRadioClick();
}

void PrintDialog::GridRadioClick()
{
    const int mode = GridRadioButtons->checkedId();
    if (mode < 0)
        return;
    const DocumentLogs logs = m_logs();
    SubheadingEdit->setText(PrintSubheading(mode, logs.UserFps, logs.FramesFps));
}

void PrintDialog::FontBtnClick()
{
    if (const std::optional<QFont> chosen = Dialogs::current().font(this, FontFromSetting(m_font)))
        m_font = SettingFromFont(*chosen, m_font.color);
    emit printFontChosen(m_font);
}

void PrintDialog::SetupBtnClick()
{
    emit setupRequested();
}

void PrintDialog::PreviewBtnClick()
{
    if (GridRadioButtons->checkedId() >= 0)
        emit previewRequested();
}

void PrintDialog::PrintBtnClick()
{
    if (GridRadioButtons->checkedId() >= 0)
        emit printRequested();
}

void PrintDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (const QScreen *shown = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(shown->availableGeometry().center());
        move(frame.topLeft());
    }
}

void PrintDialog::updateButtons()
{
    const bool chosen = GridRadioButtons->checkedId() >= 0;
    PrintBtn->setEnabled(chosen);
    PreviewBtn->setEnabled(chosen);
}
