// What the export window and the print dialog share: six buttons that choose a log, the heading and
// subheading that start the output, a fixed-size layout around them, and a place mid-screen.
#pragma once

#include <QString>
#include <QStringList>
#include <Qt>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QWidget;

// Both windows keep their size: a title bar with a close button, nothing to resize or maximise.
inline constexpr Qt::WindowFlags kFixedDialogFlags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                                     Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                     Qt::WindowCloseButtonHint;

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

// Lays `dialog` out at a fixed size: the group of formats with `options` beside it, `buttons` below.
void LayOutLogChoiceDialog(QWidget *dialog, const LogChoiceControls &controls, QLayout *options,
                           QLayout *buttons);

// Checks the button of `mode`; a mode outside the group leaves none checked.
void ChooseFormat(QButtonGroup *formatButtons, int mode);
