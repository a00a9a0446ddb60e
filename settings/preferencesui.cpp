// The preferences dialog's controls: the general tab, the six mode tabs and the buttons, laid out.
#include "settings/preferencesui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "settings/colourcombo.h"
#include "settings/settings.h"

namespace {

// The tabs after "General", in their order, with the mode each one edits.
struct ModeTab {
    // The caption also prefixes the object names of the tab's controls.
    const char *caption;
    int mode;
};
// The tab order is not the mode order: Frames (5) comes before Film (3) and User (4). c.modes is
// indexed by mode, not by tab position.
constexpr std::array<ModeTab, 6> kModeTabs{
    {{"NonDrpFrm", 0}, {"DrpFrm", 1}, {"PAL", 2}, {"Frames", 5}, {"Film", 3}, {"User", 4}}};

// Sets the object name and the accessible name and returns the widget, so creating and naming fit
// in one expression.
template <typename Widget>
Widget *named(Widget *widget, const char *objectName, const QString &accessibleName)
{
    widget->setObjectName(QLatin1String(objectName));
    widget->setAccessibleName(accessibleName);
    return widget;
}

QComboBox *list(QWidget *parent, const char *objectName, const QString &accessibleName,
                const QStringList &items)
{
    auto *combo = named(new QComboBox(parent), objectName, accessibleName);
    combo->addItems(items);
    // The combo's width follows its longest item.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return combo;
}

QCheckBox *checkBox(QWidget *parent, const char *objectName, const QString &text)
{
    // A check box is read out by its own text.
    auto *box = named(new QCheckBox(text, parent), objectName, text);
    return box;
}

// A right-aligned rate field that admits only its characters, up to its length.
QLineEdit *rateField(const char *objectName, const QString &accessibleName, int maxLength,
                     const QString &characters)
{
    auto *field = named(new QLineEdit, objectName, accessibleName);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setMaxLength(maxLength);
    // The pattern is the character class followed by "*", so any run of those characters passes,
    // the empty one included. setMaxLength alone bounds the length. "[0-9.]*" admits "29.97" and
    // "..." alike, which is why ok() checks the Frames value.
    field->setValidator(
        new QRegularExpressionValidator(QRegularExpression(characters + QStringLiteral("*")), field));
    // The width is maxLength + 2 zeros in the field's font, plus 16 pixels. For the Frames field
    // that is seven zero widths plus 16.
    const int digits = field->fontMetrics().horizontalAdvance(QString(maxLength + 2, u'0'));
    field->setFixedWidth(digits + 16);
    return field;
}

std::vector<ColourCombo::Entry> gridColourEntries()
{
    std::vector<ColourCombo::Entry> entries;
    for (const QString &name : GridColourNames())
        entries.push_back({name, *GridColourValue(name)});
    return entries;
}

// The text colours a font chooser offers: the named colours with yellow, without the window colour.
std::vector<ColourCombo::Entry> textColourEntries()
{
    std::vector<ColourCombo::Entry> entries;
    // The window colour is no text colour, so it is skipped.
    for (const QString &name : GridColourNames()) {
        if (name == QLatin1String("Window"))
            continue;
        entries.push_back({name, *GridColourValue(name)});
        if (name == QLatin1String("Lime"))
            entries.push_back({QStringLiteral("Yellow"), 0x00FFFF});
    }
    return entries;
}

QWidget *generalPage(PreferencesControls &c)
{
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The stored setting is the item's index (startCombo), so reordering these items changes what
    // stored settings mean. The same holds for the other two lists.
    c.startMode = list(page, "StartCombo", QStringLiteral("Start with"),
                       {QStringLiteral("30 fps non-drop frame"), QStringLiteral("30 fps drop frame"),
                        QStringLiteral("25 fps PAL"), QStringLiteral("24 fps Film"),
                        QStringLiteral("User Definable"), QStringLiteral("Frames")});
    c.tabPosition =
        list(page, "TabCombo", QStringLiteral("Tabs on"), {QStringLiteral("Top"), QStringLiteral("Bottom")});
    c.labelSet = list(page, "LabelCombo", QStringLiteral("Labels"),
                      {QStringLiteral("In - Out - Duration"), QStringLiteral("Out - In - Duration"),
                       QStringLiteral("TC1 - TC2 - Total")});
    form->addRow(QStringLiteral("&Start With:"), c.startMode);
    form->addRow(QStringLiteral("&Tabs On:"), c.tabPosition);
    form->addRow(QStringLiteral("&Labels:"), c.labelSet);
    // A fixed 8-pixel gap separates the lists from the check boxes.
    form->addItem(new QSpacerItem(0, 8, QSizePolicy::Minimum, QSizePolicy::Fixed));
    c.rangeChecking = checkBox(page, "ValidityCheckBox", QStringLiteral("Use timecode range checking"));
    c.viewDescriptions = checkBox(page, "DescriptionsCheckBox", QStringLiteral("View Descriptions"));
    c.viewPercentages = checkBox(page, "PercentagesCheckBox", QStringLiteral("View Percentages"));
    c.frameMode = checkBox(page, "FrameModeCheckBox", QStringLiteral("Frame Mode"));
    for (QCheckBox *box : {c.rangeChecking, c.viewDescriptions, c.viewPercentages, c.frameMode})
        form->addRow(QString(), box);
    return page;
}

// A mode's tab; `rate` (with its label) comes first when given, `after` last.
QWidget *modePage(ModeControls &m, const QString &caption, QLineEdit *rate, QWidget *after)
{
    auto *page = new QWidget;
    m.caption = caption;
    m.page = page;
    auto *form = new QFormLayout(page);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Object names are the caption plus a suffix; the PAL tab's font button, for example, is
    // "PALFontBtn".
    const QByteArray prefix = caption.toLatin1();
    if (rate) {
        // The rate field is made without a parent, so it is given one here.
        rate->setParent(page);
        form->addRow(QStringLiteral("Frames per second"), rate);
    }

    m.fontButton = named(new QPushButton(QStringLiteral("Font"), page), prefix + "FontBtn",
                         caption + QStringLiteral(" font"));
    m.fontText = named(new QLabel(page), prefix + "FontText", caption + QStringLiteral(" font in use"));
    m.fontText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The face in use, under the stored one, when the two differ.
    m.fontFace = named(new QLabel(page), prefix + "FontFace", QString());
    m.fontFace->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *fontBox = new QWidget(page);
    auto *fontLines = new QVBoxLayout(fontBox);
    fontLines->setContentsMargins(0, 0, 0, 0);
    fontLines->setSpacing(0);
    fontLines->addWidget(m.fontText);
    fontLines->addWidget(m.fontFace);
    // The face note stays hidden until ShowNote has text for it.
    m.fontFace->hide();
    form->addRow(m.fontButton, fontBox);

    m.textColour =
        named(new ColourCombo(page), prefix + "TextColor", caption + QStringLiteral(" text color"));
    m.textColour->setEntries(textColourEntries());
    // The colour in force beside the stored one, when the logs show another.
    m.textShown = named(new QLabel(page), prefix + "TextShown", QString());
    m.textShown->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *colourBox = new QWidget(page);
    auto *colourLine = new QHBoxLayout(colourBox);
    colourLine->setContentsMargins(0, 0, 0, 0);
    colourLine->addWidget(m.textColour);
    colourLine->addWidget(m.textShown);
    // The shown-colour note stays hidden until ShowNote has text for it.
    m.textShown->hide();
    form->addRow(QStringLiteral("Te&xt Color:"), colourBox);

    m.gridColour =
        named(new ColourCombo(page), prefix + "GridColor", caption + QStringLiteral(" grid color"));
    m.gridColour->setEntries(gridColourEntries());
    // "Window" is only the starting choice; show() then selects the stored colour.
    m.gridColour->selectName(QStringLiteral("Window"));
    form->addRow(QStringLiteral("&Grid Color:"), m.gridColour);

    m.sample = named(new QLabel(QStringLiteral("01:00:00:00"), page), prefix + "Sample",
                     caption + QStringLiteral(" sample"));
    // Needed so that the Window colour ShowModeLook sets in the palette paints the sample's
    // background.
    m.sample->setAutoFillBackground(true);
    m.sample->setFrameShape(QFrame::StyledPanel);
    m.sample->setMargin(4);
    m.sample->setMinimumWidth(140);
    form->addRow(QStringLiteral("Sample:"), m.sample);

    // Only the mode-0 tab is given an `after` widget, the "Apply to all grids" button.
    if (after) {
        after->setParent(page);
        form->addRow(QString(), after);
    }
    return page;
}

// Every mode tab puts its fields at the same place, and its two colour lists at one width.
void lineUpModePages(PreferencesControls &c)
{
    int labelWidth = 0;
    int listWidth = 0;
    for (const ModeControls &m : c.modes) {
        // Each page's layout is the QFormLayout made in modePage.
        const auto *form = static_cast<QFormLayout *>(m.page->layout());
        for (int row = 0; row < form->rowCount(); ++row) {
            // The widest label across all tabs. The Font button stands in the label column, so it
            // is measured and widened too.
            if (const QLayoutItem *label = form->itemAt(row, QFormLayout::LabelRole);
                label && label->widget())
                labelWidth = qMax(labelWidth, label->widget()->sizeHint().width());
        }
        // The widest of both colour lists across all tabs, so every list is given the same minimum
        // width.
        listWidth = std::max({listWidth, m.textColour->sizeHint().width(), m.gridColour->sizeHint().width()});
    }
    for (const ModeControls &m : c.modes) {
        const auto *form = static_cast<QFormLayout *>(m.page->layout());
        for (int row = 0; row < form->rowCount(); ++row) {
            if (const QLayoutItem *label = form->itemAt(row, QFormLayout::LabelRole);
                label && label->widget())
                label->widget()->setMinimumWidth(labelWidth);
        }
        m.textColour->setMinimumWidth(listWidth);
        m.gridColour->setMinimumWidth(listWidth);
    }
}

} // namespace

PreferencesControls BuildPreferencesControls(QDialog &dialog)
{
    PreferencesControls c;
    c.tabs = named(new QTabWidget(&dialog), "PageControl1", QStringLiteral("Preference pages"));
    // Without scroll buttons, the tab bar does not scroll its tabs out of view.
    c.tabs->setUsesScrollButtons(false);
    c.tabs->addTab(generalPage(c), QStringLiteral("General"));

    // Made without a parent; modePage reparents it to the mode-0 page.
    c.applyToAllButton = named(new QPushButton(QStringLiteral("Apply to all grids")), "ApplyAllBtn",
                               QStringLiteral("Apply to all grids"));
    for (const ModeTab &tab : kModeTabs) {
        ModeControls &m = c.modes[static_cast<std::size_t>(tab.mode)];
        QLineEdit *rate = nullptr;
        // The Frames field takes up to 5 digits and dots, the User field up to 2 digits.
        if (tab.mode == 5) {
            c.framesRate = rateField("FramesMask", QStringLiteral("Frames rate, frames per second"), 5,
                                     QStringLiteral("[0-9.]"));
            rate = c.framesRate;
        } else if (tab.mode == 4) {
            c.userRate = rateField("UserFramesMask", QStringLiteral("User rate, frames per second"), 2,
                                   QStringLiteral("[0-9]"));
            rate = c.userRate;
        }
        const QString caption = QLatin1String(tab.caption);
        c.tabs->addTab(modePage(m, caption, rate, tab.mode == 0 ? c.applyToAllButton : nullptr), caption);
    }

    // This runs once every mode page exists, since widths are compared across all of them.
    lineUpModePages(c);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    c.applyButton =
        named(new QPushButton(QStringLiteral("&Apply"), &dialog), "ApplyBtn", QStringLiteral("Apply"));
    c.okButton = named(new QPushButton(QStringLiteral("&OK"), &dialog), "OKBtn", QStringLiteral("OK"));
    c.defaultsButton = named(new QPushButton(QStringLiteral("&Defaults"), &dialog), "DefaultBtn",
                             QStringLiteral("Defaults"));
    c.cancelButton =
        named(new QPushButton(QStringLiteral("&Cancel"), &dialog), "CancelBtn", QStringLiteral("Cancel"));
    for (QPushButton *button : {c.applyButton, c.okButton, c.defaultsButton, c.cancelButton})
        buttons->addWidget(button);
    // Enter presses OK.
    c.okButton->setDefault(true);

    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(c.tabs);
    layout->addLayout(buttons);
    // A dialog of fixed size that still grows when a longer font description needs the room.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return c;
}

namespace {

// A note beside a control: shown only when there is something to say, and read with the control.
void ShowNote(QLabel *note, QWidget *control, const QString &text)
{
    // The text is wrapped in parentheses. The control's accessible description carries the same
    // text, so it is read with the control. Empty text hides the note and clears the description.
    note->setText(text.isEmpty() ? QString() : QStringLiteral("(%1)").arg(text));
    note->setAccessibleName(text);
    note->setVisible(!text.isEmpty());
    control->setAccessibleDescription(text);
}

} // namespace

QString FontFaceNote(const QFont &font)
{
    // The font database names a face found with several foundries with its foundry ("Nimbus Sans
    // [urw]"); the face's name is what the user knows it by.
    const auto face = [](QString family) {
        // foundry > 0 keeps a name that begins with " [" from being cut to nothing. A trailing ']'
        // is also required.
        if (const qsizetype foundry = family.indexOf(QLatin1String(" ["));
            foundry > 0 && family.endsWith(QLatin1Char(']')))
            family.truncate(foundry);
        return family;
    };
    // QFontInfo gives the family actually matched. When it is empty, or matches the requested
    // family apart from case and foundry, there is no note. For example, a requested "Foo" matched
    // as "Bar [x]" gives "shown as Bar: Foo is not installed here".
    const QString shown = face(QFontInfo(font).family());
    if (shown.isEmpty() || shown.compare(face(font.family()), Qt::CaseInsensitive) == 0)
        return {};
    return QStringLiteral("shown as %1: %2 is not installed here").arg(shown, font.family());
}

void ShowModeLook(const ModeControls &controls, const QFont &font, const QColor &text,
                  const QColor &background, const QString &textNote)
{
    // The family and the point size always come first, then the styles in a fixed order, for
    // example "Mono, 10 pt, Bold, Italic".
    QStringList parts{font.family(), QStringLiteral("%1 pt").arg(font.pointSize())};
    if (font.bold())
        parts << QStringLiteral("Bold");
    if (font.italic())
        parts << QStringLiteral("Italic");
    if (font.underline())
        parts << QStringLiteral("Underline");
    if (font.strikeOut())
        parts << QStringLiteral("Strike-out");
    controls.fontText->setText(parts.join(QStringLiteral(", ")));
    // The face note belongs to the font description and the colour note to the text colour list.
    ShowNote(controls.fontFace, controls.fontText, FontFaceNote(font));
    ShowNote(controls.textShown, controls.textColour, textNote);
    controls.sample->setFont(font);
    QPalette palette = controls.sample->palette();
    // A grid colour that is not valid leaves the sample on its own palette's Base colour.
    palette.setColor(QPalette::Window, background.isValid() ? background : palette.color(QPalette::Base));
    palette.setColor(QPalette::WindowText, text);
    controls.sample->setPalette(palette);
}
