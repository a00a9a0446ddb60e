// The preferences dialog: edits a copy of the settings in force and puts it in force on Apply and OK.
#pragma once

#include <QDialog>
#include <memory>

class SettingsModel;

class PreferencesDialog : public QDialog {
    Q_OBJECT
public:
    explicit PreferencesDialog(SettingsModel &settings, QWidget *parent = nullptr);
    ~PreferencesDialog() override;

    // The buttons: Apply puts the edited copy in force; OK corrects the rates, applies, closes and
    // stores (a Frames rate that is not a rate is refused and the dialog stays open); Cancel loads the
    // stored settings again and closes; Defaults shows the default settings and applies them without
    // storing; Apply to all grids copies the mode-0 font and colour to the other modes.
    void apply();
    void accept() override;
    void reject() override;
    void restoreDefaults();
    void applyToAllGrids();

Q_SIGNALS:
    // The "View Descriptions", "View Percentages" and "Frame Mode" boxes tick the menu items at once.
    void viewTicksEdited(bool descriptions, bool percentages, bool frameMode);

protected:
    // Each showing loads the store again, puts it in force and shows it.
    void showEvent(QShowEvent *event) override;
    // The close box, OK and Cancel: asks "Save changes?" when a control changed and no button closes.
    void closeEvent(QCloseEvent *event) override;
    // A light or dark desktop chosen while the dialog is open: the samples and notes follow it.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
