// What the export window and the print dialog share: a group of six buttons that choose a log, the
// heading and subheading that start the output, and a place in the middle of the screen.
#pragma once

#include <QString>
#include <QStringList>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

// Gives `widget` its object name and the name a screen reader reads.
template <typename Widget>
Widget *Named(Widget *widget, const QString &objectName, const QString &accessibleName)
{
    widget->setObjectName(objectName);
    widget->setAccessibleName(accessibleName);
    return widget;
}

struct LogChoiceControls {
    QGroupBox *formats = nullptr;
    QButtonGroup *formatButtons = nullptr; // button id = the log's mode
    QLabel *headingLabel = nullptr;        // "Label1"
    QLineEdit *headingEdit = nullptr;
    QLabel *subheadingLabel = nullptr; // "Label2"
    QLineEdit *subheadingEdit = nullptr;
};

// The controls, children of `dialog`: the group `groupName` captioned `caption`, read as `accessibleName`,
// with one radio button a log, named `groupName` and the mode ("GridRadio0" …), in a column.
LogChoiceControls MakeLogChoiceControls(QWidget *dialog, const QString &caption, const QString &groupName,
                                        const QString &accessibleName, const QStringList &items);

// Checks the button of `mode`; a mode outside the group leaves none checked.
void ChooseFormat(QButtonGroup *formatButtons, int mode);

// Puts `window` in the middle of the available area of its screen.
void CentreOnScreen(QWidget *window);
