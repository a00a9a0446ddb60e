// The preferences dialog: the edited copy of the settings, the controls that show it, and its buttons.
#include "settings/preferencesdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>

#include "dialogs/dialogseam.h"
#include "settings/colourcombo.h"
#include "settings/preferencesui.h"
#include "settings/readablecolour.h"
#include "settings/settingsmodel.h"

// The controls edit `edited`; the model changes only through apply() and reload(). closedByButton,
// preferencesChanged and okClosing tell closeEvent whether to ask to save and which result to
// report.
struct PreferencesDialog::Private {
    Private(PreferencesDialog &dialog, SettingsModel &model) : q(dialog), settings(model) {}

    PreferencesDialog &q;
    SettingsModel &settings;
    PreferencesControls c;
    Settings edited;                 // the copy the controls edit
    bool loading = false;            // the controls are being set from a whole set: no change
    bool closedByButton = false;     // OK or Cancel is closing the dialog
    bool preferencesChanged = false; // a control changed since the dialog was shown
    bool okClosing = false;          // the close under way is OK's

    void connectControls();
    void takeControls();
    void show(const Settings &shown);
    void reload();
    void showMode(std::size_t mode);
    void viewTicks();
    void chooseFont(std::size_t mode);
    void changedByUser();
    bool ok();
};

// The values the controls hold go into the edited copy.
void PreferencesDialog::Private::takeControls()
{
    // Every control is read each time, so `edited` matches all of them whichever control fired.
    // modeFonts has no control here and is left alone.
    edited.startCombo = c.startMode->currentIndex();
    edited.tabCombo = c.tabPosition->currentIndex();
    edited.labelCombo = c.labelSet->currentIndex();
    edited.userFrames = c.userRate->text();
    edited.frames = c.framesRate->text();
    edited.validity = c.rangeChecking->isChecked();
    edited.descriptions = c.viewDescriptions->isChecked();
    edited.percentages = c.viewPercentages->isChecked();
    edited.frameMode = c.frameMode->isChecked();
    for (std::size_t mode = 0; mode < c.modes.size(); ++mode)
        edited.gridColors[mode] = c.modes[mode].gridColour->currentName();
}

// Shows a whole set of settings in the controls. A grid colour name that is not in the list leaves
// that mode's colour choice as it was. Setting the controls is no change of the user's.
void PreferencesDialog::Private::show(const Settings &shown)
{
    // loading is set first, because setting each control fires its signals. Those slots still copy
    // values through takeControls, but they mark no change.
    loading = true;
    // `edited` takes the whole set first, so fields without a control (fonts, positions, print
    // options) come from `shown`.
    edited = shown;
    c.startMode->setCurrentIndex(shown.startCombo);
    c.tabPosition->setCurrentIndex(shown.tabCombo);
    c.labelSet->setCurrentIndex(shown.labelCombo);
    c.userRate->setText(shown.userFrames);
    c.framesRate->setText(shown.frames);
    c.rangeChecking->setChecked(shown.validity);
    c.viewDescriptions->setChecked(shown.descriptions);
    c.viewPercentages->setChecked(shown.percentages);
    c.frameMode->setChecked(shown.frameMode);
    for (std::size_t mode = 0; mode < c.modes.size(); ++mode)
        c.modes[mode].gridColour->selectName(shown.gridColors[mode]);
    // The controls are read back, so a grid colour name missing from the list ends up in `edited`
    // as the name the combo still shows.
    takeControls();
    // This runs after `edited` is complete, because showMode reads both the fonts and the grid
    // colours from it.
    for (std::size_t mode = 0; mode < c.modes.size(); ++mode)
        showMode(mode);
    loading = false;
}

// The store read again and put in force, and shown.
void PreferencesDialog::Private::reload()
{
    // Cleared here; reject() sets it again after reloading, so only a button's own close skips the
    // question.
    closedByButton = false;
    settings.load();
    show(settings.values());
}

void PreferencesDialog::Private::showMode(std::size_t mode)
{
    const FontSetting &font = edited.modeFonts[mode];
    const ModeControls &controls = c.modes[mode];
    controls.textColour->showValue(font.color);
    const QPalette desktop = QGuiApplication::palette();
    // The colour the logs show can differ from the stored one, depending on grid colour and
    // palette. The note compares it against the grid background, or against the desktop's Base
    // colour when the grid colour is not valid.
    const QColor shown = ShownLogTextColour(font.color, edited.gridColors[mode], desktop);
    const QColor background = GridColour(edited.gridColors[mode]);
    ShowModeLook(controls, FontFromSetting(font), shown, background,
                 ShownTextColourNote(font.color, shown,
                                     background.isValid() ? background : desktop.color(QPalette::Base)));
}

void PreferencesDialog::Private::viewTicks()
{
    // Emitted at each toggle, so the menu ticks follow the boxes before Apply or OK.
    Q_EMIT q.viewTicksEdited(c.viewDescriptions->isChecked(), c.viewPercentages->isChecked(),
                             c.frameMode->isChecked());
}

void PreferencesDialog::Private::changedByUser()
{
    // Changes made by show() are not the user's, so they are ignored.
    if (!loading)
        preferencesChanged = true;
}

void PreferencesDialog::Private::chooseFont(std::size_t mode)
{
    const FontSetting current = edited.modeFonts[mode];
    if (const std::optional<QFont> chosen = Dialogs::current().font(&q, FontFromSetting(current))) {
        // The font dialog returns only a font, so the mode's text colour is kept. changedByUser
        // below runs even when the dialog gave no font.
        edited.modeFonts[mode] = SettingFromFont(*chosen, current.color);
        showMode(mode);
    }
    changedByUser();
}

void PreferencesDialog::Private::connectControls()
{
    // Choosing an item is a change; the load selecting one is not.
    for (QComboBox *combo : {c.startMode, c.tabPosition, c.labelSet}) {
        // currentIndexChanged also fires when show() sets an index, so it only copies. activated
        // fires only on a user's choice, so it alone marks a change.
        QObject::connect(combo, &QComboBox::currentIndexChanged, &q, [this] { takeControls(); });
        QObject::connect(combo, &QComboBox::activated, &q, [this] { changedByUser(); });
    }
    QObject::connect(c.rangeChecking, &QCheckBox::toggled, &q, [this] {
        takeControls();
        changedByUser();
    });
    for (QCheckBox *box : {c.viewDescriptions, c.viewPercentages, c.frameMode}) {
        QObject::connect(box, &QCheckBox::toggled, &q, [this] {
            takeControls();
            viewTicks();
            changedByUser();
        });
    }
    for (QLineEdit *field : {c.userRate, c.framesRate}) {
        QObject::connect(field, &QLineEdit::textChanged, &q, [this] {
            takeControls();
            changedByUser();
        });
    }
    for (std::size_t mode = 0; mode < c.modes.size(); ++mode) {
        const ModeControls &controls = c.modes[mode];
        QObject::connect(controls.fontButton, &QPushButton::clicked, &q, [this, mode] { chooseFont(mode); });
        // A grid colour change repaints that mode's sample and note. Only activated marks it as
        // the user's.
        QObject::connect(controls.gridColour, &QComboBox::currentIndexChanged, &q, [this, mode] {
            takeControls();
            showMode(mode);
        });
        QObject::connect(controls.gridColour, &QComboBox::activated, &q, [this] { changedByUser(); });
        QObject::connect(controls.textColour, &QComboBox::activated, &q, [this, mode] {
            // An entry without a value leaves the font's colour unchanged, but the look is still
            // refreshed.
            if (const std::optional<std::int64_t> value = c.modes[mode].textColour->currentValue())
                edited.modeFonts[mode].color = *value;
            showMode(mode);
            changedByUser();
        });
    }
    QObject::connect(c.applyToAllButton, &QPushButton::clicked, &q, &PreferencesDialog::applyToAllGrids);
    QObject::connect(c.applyButton, &QPushButton::clicked, &q, &PreferencesDialog::apply);
    QObject::connect(c.okButton, &QPushButton::clicked, &q, &PreferencesDialog::accept);
    QObject::connect(c.defaultsButton, &QPushButton::clicked, &q, &PreferencesDialog::restoreDefaults);
    QObject::connect(c.cancelButton, &QPushButton::clicked, &q, &PreferencesDialog::reject);
}

// OK: corrects the rates, applies, closes and stores. A Frames rate that is no rate is refused: the
// dialog stays open with the field focused, and nothing is applied or stored.
bool PreferencesDialog::Private::ok()
{
    // An empty Frames field becomes "1" before it is checked.
    if (c.framesRate->text().isEmpty())
        c.framesRate->setText(QStringLiteral("1"));
    const QString frames = c.framesRate->text();
    if (!FramesRateValue(frames)) {
        Dialogs::current().error(
            &q, QStringLiteral("'%1' is not a valid Frames rate. Enter the frames per second as "
                               "a number above 0, such as 30 or 29.97.")
                    .arg(frames));
        // modes[5] is the Frames mode, whose tab holds the field: kModeTabs maps "Frames" to 5.
        c.tabs->setCurrentWidget(c.modes[5].page);
        c.framesRate->setFocus(Qt::OtherFocusReason);
        c.framesRate->selectAll();
        return false;
    }
    const QString user = c.userRate->text();
    // An empty, "0" or "00" User rate becomes "01"; other values pass as typed. setText fires
    // textChanged, whose slot copies the value into `edited` before apply().
    if (user.isEmpty() || user == QLatin1String("0") || user == QLatin1String("00"))
        c.userRate->setText(QStringLiteral("01"));
    q.apply();
    // Both flags are set before close(), so closeEvent asks nothing and reports Accepted. Storing
    // follows the close.
    closedByButton = true;
    okClosing = true;
    q.close();
    settings.storePreferences();
    return true;
}

PreferencesDialog::PreferencesDialog(SettingsModel &settings, QWidget *parent)
    : QDialog(parent), d(std::make_unique<Private>(*this, settings))
{
    setObjectName(QStringLiteral("Preferences"));
    setWindowTitle(QStringLiteral("Preferences"));
    setAccessibleName(QStringLiteral("Preferences"));
    // The controls exist before they are connected, and show() runs with loading set, so the
    // initial values count as no change.
    d->c = BuildPreferencesControls(*this);
    d->connectControls();
    d->show(settings.values());
    // The dialog watches the application so that eventFilter sees palette changes.
    qApp->installEventFilter(this);
}

PreferencesDialog::~PreferencesDialog() = default;

void PreferencesDialog::apply()
{
    // Puts the edited copy in force; storing is left to OK.
    d->settings.apply(d->edited);
}

void PreferencesDialog::accept()
{
    d->ok();
}

void PreferencesDialog::reject()
{
    // reload() brings back the stored settings, so whatever Apply or Defaults put in force without
    // storing is undone.
    d->reload();
    // This is set after reload(), because reload() clears it.
    d->closedByButton = true;
    close();
}

void PreferencesDialog::restoreDefaults()
{
    // Everything else goes back to its default; the hint option, the memories, the window positions
    // and the print and export options stay.
    const Settings &current = d->edited;
    Settings shown;
    shown.balloon = current.balloon;
    shown.functions = current.functions;
    shown.mainLeft = current.mainLeft;
    shown.mainTop = current.mainTop;
    shown.calcMiniLeft = current.calcMiniLeft;
    shown.calcMiniTop = current.calcMiniTop;
    shown.print = current.print;
    shown.exportOptions = current.exportOptions;
    d->show(shown);
    // The pending flag is set on the model before apply(), so it is already set when this apply()
    // runs.
    d->settings.setWidthResetPending(true);
    apply();
    // Set after show(), which runs under loading and marks nothing. Without it, closing would not
    // ask to save the defaults.
    d->preferencesChanged = true;
}

void PreferencesDialog::applyToAllGrids()
{
    // When mode 0's grid colour has no value, the other modes keep their grid colours. The fonts,
    // with their text colours, are copied either way.
    const std::optional<std::int64_t> colour = d->c.modes[0].gridColour->currentValue();
    for (std::size_t mode = 1; mode < d->c.modes.size(); ++mode) {
        d->edited.modeFonts[mode] = d->edited.modeFonts[0];
        if (colour)
            d->c.modes[mode].gridColour->selectValue(*colour);
        d->showMode(mode);
    }
    // The grid colours are read back into `edited` once all combos are set.
    d->takeControls();
    d->preferencesChanged = true;
}

void PreferencesDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only a show asked for by the application reloads. A spontaneous show from the window system
    // keeps the edits.
    if (event->spontaneous())
        return;
    d->c.startMode->setCurrentIndex(0);
    d->c.tabPosition->setCurrentIndex(0);
    d->c.labelSet->setCurrentIndex(1);
    // Cleared before reload(), whose show() marks nothing, so each showing starts unchanged.
    d->preferencesChanged = false;
    d->reload();
}

void PreferencesDialog::closeEvent(QCloseEvent *event)
{
    bool closing = true;
    // The question is asked only when the user changed something and no button started the close.
    if (!d->closedByButton && d->preferencesChanged) {
        switch (Dialogs::current().question(this, QStringLiteral("Save changes?"),
                                            Dialogs::Buttons::YesNoCancel)) {
        case Dialogs::Answer::Yes:
            // Yes runs OK. A refused Frames rate makes it return false, which keeps the dialog
            // open.
            closing = d->ok();
            break;
        case Dialogs::Answer::No:
            // No behaves as Cancel: the stored settings are loaded again and put in force.
            reject();
            break;
        case Dialogs::Answer::Cancel:
            closing = false;
            break;
        }
    }
    // Whatever the answer, the next close asks again only after a new change.
    d->closedByButton = false;
    d->preferencesChanged = false;
    if (!closing) {
        // A dialog that stays open drops OK's mark, so a later close by the close box reports
        // Rejected.
        d->okClosing = false;
        event->ignore();
        return;
    }
    event->accept();
    // okClosing is set only by ok(), so every other close reports Rejected. done() sets the result
    // and hides the dialog.
    const int result = d->okClosing ? QDialog::Accepted : QDialog::Rejected;
    d->okClosing = false;
    QDialog::done(result);
}

bool PreferencesDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Only the application's palette change is acted on. showMode reads the desktop palette for
    // the shown colour and the fallback background.
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) {
        for (std::size_t mode = 0; mode < d->c.modes.size(); ++mode)
            d->showMode(mode);
    }
    return QDialog::eventFilter(watched, event);
}
