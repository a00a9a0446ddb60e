// The controls of the preferences dialog and the routine that lays them out.
#pragma once

#include <QString>
#include <array>

class ColourCombo;
class QCheckBox;
class QColor;
class QFont;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

// One mode's tab: its font, text colour and log background.
struct ModeControls {
    QString caption; // the tab's caption, "NonDrpFrm" ... "User"
    QWidget *page = nullptr;
    QPushButton *fontButton = nullptr;
    QLabel *fontText = nullptr;
    QLabel *fontFace = nullptr; // the face the logs use when the stored one is not installed
    ColourCombo *textColour = nullptr;
    QLabel *textShown = nullptr; // the colour the logs use when it is not the stored one, and why
    ColourCombo *gridColour = nullptr;
    QLabel *sample = nullptr;
};

// The dialog's controls; each carries its name of the original form design as its objectName()
// (docs/glossary.md).
struct PreferencesControls {
    QTabWidget *tabs = nullptr;
    // "General"
    QComboBox *startMode = nullptr;   // "Start With:", the mode whose tab is active at start-up
    QComboBox *tabPosition = nullptr; // "Tabs On:", top or bottom
    QComboBox *labelSet = nullptr;    // "Labels:", the captions of the fields and columns
    QCheckBox *rangeChecking = nullptr;
    QCheckBox *viewDescriptions = nullptr;
    QCheckBox *viewPercentages = nullptr;
    QCheckBox *frameMode = nullptr;
    // The rates of the "Frames" and "User" tabs, frames per second.
    QLineEdit *framesRate = nullptr;
    QLineEdit *userRate = nullptr;
    std::array<ModeControls, 6> modes;       // by timecode mode
    QPushButton *applyToAllButton = nullptr; // "Apply to all grids", on the "NonDrpFrm" tab
    QPushButton *applyButton = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *defaultsButton = nullptr;
    QPushButton *cancelButton = nullptr;
};

// Builds every control inside the dialog, with names, accessible names and the rate fields' key filters.
PreferencesControls BuildPreferencesControls(QDialog &dialog);

// Shows a mode's font, text colour and background on its tab; `textNote` says how the logs show a
// stored text colour that they do not show as stored (ShownTextColourNote), or is empty.
void ShowModeLook(const ModeControls &controls, const QFont &font, const QColor &text,
                  const QColor &background, const QString &textNote);

// What the preferences say beside a font's stored face when this machine shows another one in its
// place, as "shown as DejaVu Sans: MS Sans Serif is not installed here"; empty when the face is
// there. The stored name stays as it is: documents and settings made elsewhere rely on it.
QString FontFaceNote(const QFont &font);
