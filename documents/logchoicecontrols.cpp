/*
 * Builds and arranges the format chooser that two dialogs share. MakeLogChoiceControls creates a
 * captioned group with one radio button per item, registered in a QButtonGroup with its index as
 * id. It also creates the heading and subheading labels and edits, all children of the dialog.
 * LayOutLogChoiceDialog then places the group beside the caller's options, with the caller's
 * buttons below, at a fixed size. ChooseFormat later checks or clears a format. The controls must
 * exist before the layout, which only positions widgets already made.
 */
#include "documents/logchoicecontrols.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

LogChoiceControls MakeLogChoiceControls(QWidget *dialog, const QString &caption, const QString &groupName,
                                        const QString &accessibleName, const QStringList &items)
{
    LogChoiceControls c;
    c.formats = Named(new QGroupBox(caption, dialog), groupName, accessibleName);
    // QButtonGroup is not a widget, so it gets the dialog as parent for its lifetime and stays out
    // of the layout. It starts exclusive.
    c.formatButtons = new QButtonGroup(dialog);
    auto *column = new QVBoxLayout(c.formats);
    column->setSpacing(2);
    for (int mode = 0; mode < items.size(); ++mode) {
        auto *item = Named(new QRadioButton(items.at(mode), c.formats), groupName + QString::number(mode),
                           items.at(mode));
        // The id equals the item index, so checkedId maps straight to a mode, and -1 means none is
        // checked.
        c.formatButtons->addButton(item, mode);
        column->addWidget(item);
    }

    c.headingLabel = Named(new QLabel(QStringLiteral("Heading"), dialog), QStringLiteral("Label1"),
                           QStringLiteral("Heading"));
    c.headingEdit = Named(new QLineEdit(dialog), QStringLiteral("HeadingEdit"), QStringLiteral("Heading"));
    c.subheadingLabel = Named(new QLabel(QStringLiteral("Subheading"), dialog), QStringLiteral("Label2"),
                              QStringLiteral("Subheading"));
    c.subheadingEdit =
        Named(new QLineEdit(dialog), QStringLiteral("SubheadingEdit"), QStringLiteral("Subheading"));
    c.headingLabel->setBuddy(c.headingEdit);
    c.subheadingLabel->setBuddy(c.subheadingEdit);
    return c;
}

void LayOutLogChoiceDialog(QWidget *dialog, const LogChoiceControls &controls, QLayout *options,
                           QLayout *buttons)
{
    auto *top = new QHBoxLayout;
    top->addWidget(controls.formats);
    top->addLayout(options, 1);

    auto *layout = new QVBoxLayout(dialog);
    layout->addLayout(top);
    layout->addLayout(buttons);
    // SetFixedSize ties the dialog's size to the layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    controls.headingEdit->setMinimumWidth(170);
}

void ChooseFormat(QButtonGroup *formatButtons, int mode)
{
    if (QAbstractButton *item = formatButtons->button(mode)) {
        item->setChecked(true);
    } else if (QAbstractButton *checked = formatButtons->checkedButton()) {
        // An exclusive group lets no button be unchecked by itself.
        formatButtons->setExclusive(false);
        checked->setChecked(false);
        formatButtons->setExclusive(true);
    }
}
