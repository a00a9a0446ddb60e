// The preferences dialog and the settings it puts in force, watched as the main window follows them:
// load, Apply, OK, Cancel, Defaults, the close question and the rate checks; the colour and the face
// the logs show beside the stored ones, on light and dark desktops.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <memory>
#include <vector>

#include "settings/colourcombo.h"
#include "settings/preferencesdialog.h"
#include "settings/readablecolour.h"
#include "settings/settingsmodel.h"
#include "tests/settings/storefixture.h"
#include "tests/support/scripteddialogs.h"

namespace {

// Records what the main window would follow: the sets put in force, the stored positions, and the
// view boxes' ticks.
class Recorder final : public QObject {
public:
    // The three view boxes' ticks as one viewTicksEdited signal carried them: descriptions,
    // percentages and frame mode.
    struct Ticks {
        bool descriptions, percentages, frameMode;
    };
    // A copy of the model's values at each changed signal, oldest first.
    std::vector<Settings> applied;
    std::vector<LayoutState> layouts; // as each set in force found it
    std::vector<Ticks> ticks;
    // Each positionsLoaded signal's arguments in its own order: the main window's left and top,
    // then the mini window's.
    std::vector<std::array<int, 4>> moves;
    // Every recorded signal by kind ("move", "apply" or "ticks"), in the order they came, so tests
    // can check their sequence.
    QStringList calls;
    bool resizes = true; // a layout that resizes the main window lowers widthResetPending

    Recorder(SettingsModel &model, PreferencesDialog &dialog)
    {
        // The handler captures the model by reference, so the Recorder must be destroyed before
        // the model; cleanup resets it first.
        connect(&model, &SettingsModel::changed, this, [this, &model] {
            applied.push_back(model.values());
            layouts.push_back(model.layout());
            calls << QStringLiteral("apply");
            // Lowering the flag inside the changed handler stands for the main window's relayout
            // that resizes it; with resizes false the flag stays raised.
            if (resizes)
                model.setWidthResetPending(false);
        });
        connect(&model, &SettingsModel::positionsLoaded, this,
                [this](int left, int top, int miniLeft, int miniTop) {
                    moves.push_back({left, top, miniLeft, miniTop});
                    calls << QStringLiteral("move");
                });
        connect(&dialog, &PreferencesDialog::viewTicksEdited, this, [this](bool d, bool p, bool f) {
            ticks.push_back({d, p, f});
            calls << QStringLiteral("ticks");
        });
    }
    // Also sets resizes back to true; open calls this so that a test sees only what its own steps
    // caused.
    void forget()
    {
        applied.clear();
        layouts.clear();
        ticks.clear();
        moves.clear();
        calls.clear();
        resizes = true;
    }
};

// A person choosing an item of a list with the keyboard.
void choose(QComboBox *combo, int index)
{
    // Keys are used rather than setCurrentIndex, so the list changes as a user's choice does. With
    // no current item, Home selects the first one before stepping. The index must name an existing
    // item.
    if (combo->currentIndex() < 0)
        QTest::keyClick(combo, Qt::Key_Home);
    while (combo->currentIndex() < index)
        QTest::keyClick(combo, Qt::Key_Down);
    while (combo->currentIndex() > index)
        QTest::keyClick(combo, Qt::Key_Up);
}

// The name must be one of the list's items, spelled as the list shows it.
void chooseName(ColourCombo *combo, const QString &name)
{
    choose(combo, combo->findText(name));
}

void retype(QLineEdit *field, const QString &text)
{
    // Selecting all and deleting, then typing key by key, passes every character through the
    // field's key filter, as the rows of rateFieldsFilterKeys need.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

} // namespace

class TestPreferences : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void freshStoreShowsEveryDefault();
    void storedLookIsShown();
    void everyControlIsNamed();
    void rateFieldsFilterKeys_data();
    void rateFieldsFilterKeys();
    void okStoresEveryValue();
    void okEndsTheModalRun();
    void escapeCancels();
    void applyShowsWithoutStoring();
    void cancelRestoresTheStoredLook_data();
    void cancelRestoresTheStoredLook();
    void everyControlRaisesTheQuestion_data();
    void everyControlRaisesTheQuestion();
    void closeQuestionAnswers_data();
    void closeQuestionAnswers();
    void loadingIsNoChange();
    void rateCorrections_data();
    void rateCorrections();
    void framesRateThatIsNoRateIsRefused_data();
    void framesRateThatIsNoRateIsRefused();
    void defaultsRaiseWidthResetPending();
    void applyToAllGrids();
    void fontChooser();
    void viewBoxesTickTheMenuAtOnce();
    void unknownGridColourKeepsTheChoice();
    void ratesForTheEngine();
    void colourInForceOnEveryDesktop_data();
    void colourInForceOnEveryDesktop();
    void faceInUseBesideTheStoredOne_data();
    void faceInUseBesideTheStoredOne();

private:
    // Finds a dialog control by object name; a missing one ends the whole run at once with its
    // name, instead of failing later on a null pointer.
    template <typename T> T *control(const char *name) const
    {
        T *found = m_dialog->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    // Shows the dialog as the preferences command does, and forgets what the showing applied.
    void open();

    // init makes these in this order and cleanup destroys them in reverse. The store comes first,
    // so settings opened later use its folder; the Recorder comes last, since it holds references
    // to the model and the dialog.
    std::unique_ptr<TempStore> m_store;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<SettingsModel> m_model;
    std::unique_ptr<PreferencesDialog> m_dialog;
    std::unique_ptr<Recorder> m_target;
};

void TestPreferences::init()
{
    m_store = std::make_unique<TempStore>();
    m_dialogs = std::make_unique<ScriptedDialogs>();
    m_model = std::make_unique<SettingsModel>();
    m_dialog = std::make_unique<PreferencesDialog>(*m_model);
    m_target = std::make_unique<Recorder>(*m_model, *m_dialog);
}

void TestPreferences::cleanup()
{
    // Each object goes before whatever it refers to: the Recorder, then the dialog, then the model
    // the dialog was made with.
    m_target.reset();
    m_dialog.reset();
    m_model.reset();
    // Read before the scripted dialogs go and verified only at the end, because QVERIFY returns at
    // once on failure and the store would otherwise be left in place.
    const bool allAnswered = m_dialogs->allAnswered();
    m_dialogs.reset();
    m_store.reset();
    QVERIFY2(allAnswered, "a scripted answer was not asked for");
}

// Tests that read the load itself call show directly instead.
void TestPreferences::open()
{
    m_dialog->show();
    QVERIFY(m_dialog->isVisible());
    m_target->forget();
}

void TestPreferences::freshStoreShowsEveryDefault()
{
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Preferences"));
    m_dialog->show();
    // The first showing loads the fresh store: positions go out first, then the default set is
    // applied once.
    QCOMPARE(m_target->calls, (QStringList{"move", "apply"}));
    QCOMPARE(m_target->moves.front(), (std::array<int, 4>{200, 100, 200, 100}));
    QVERIFY(m_target->applied.front() == Settings{});

    auto *tabs = control<QTabWidget>("PageControl1");
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i)
        captions << tabs->tabText(i);
    // This caption order is what the tab index 4, the Frames tab, refers to in
    // framesRateThatIsNoRateIsRefused.
    QCOMPARE(captions, (QStringList{"General", "NonDrpFrm", "DrpFrm", "PAL", "Frames", "Film", "User"}));

    auto *start = control<QComboBox>("StartCombo");
    QCOMPARE(start->count(), 6);
    QCOMPARE(start->itemText(5), QStringLiteral("Frames"));
    QCOMPARE(start->currentText(), QStringLiteral("30 fps non-drop frame"));
    QCOMPARE(control<QComboBox>("TabCombo")->currentText(), QStringLiteral("Top"));
    QCOMPARE(control<QComboBox>("TabCombo")->itemText(1), QStringLiteral("Bottom"));
    QCOMPARE(control<QComboBox>("LabelCombo")->currentText(), QStringLiteral("Out - In - Duration"));
    QCOMPARE(control<QComboBox>("LabelCombo")->itemText(2), QStringLiteral("TC1 - TC2 - Total"));
    QVERIFY(control<QCheckBox>("ValidityCheckBox")->isChecked());
    QCOMPARE(control<QCheckBox>("ValidityCheckBox")->text(), QStringLiteral("Use timecode range checking"));
    QVERIFY(!control<QCheckBox>("DescriptionsCheckBox")->isChecked());
    QVERIFY(control<QCheckBox>("PercentagesCheckBox")->isChecked());
    QVERIFY(!control<QCheckBox>("FrameModeCheckBox")->isChecked());
    QCOMPARE(control<QLineEdit>("FramesMask")->text(), QStringLiteral("30"));
    QCOMPARE(control<QLineEdit>("UserFramesMask")->text(), QStringLiteral("15"));
    // Each of the six mode tabs names its controls with its own prefix and the same suffixes. On a
    // fresh store all of them show the Window grid, Navy text and the same default font.
    for (const char *mode : {"NonDrpFrm", "DrpFrm", "PAL", "Frames", "Film", "User"}) {
        const QByteArray prefix(mode);
        QCOMPARE(control<ColourCombo>(prefix + "GridColor")->currentName(), QStringLiteral("Window"));
        QCOMPARE(control<ColourCombo>(prefix + "GridColor")->count(), 16);
        QCOMPARE(control<ColourCombo>(prefix + "TextColor")->currentName(), QStringLiteral("Navy"));
        QCOMPARE(control<QLabel>(prefix + "FontText")->text(), QStringLiteral("MS Sans Serif, 11 pt, Bold"));
        QCOMPARE(control<QPushButton>(prefix + "FontBtn")->text(), QStringLiteral("Font"));
    }
    QVERIFY(control<QPushButton>("OKBtn")->isDefault());
    QCOMPARE(control<QPushButton>("ApplyBtn")->text(), QStringLiteral("&Apply"));
    QCOMPARE(control<QPushButton>("DefaultBtn")->text(), QStringLiteral("&Defaults"));
    QCOMPARE(control<QPushButton>("CancelBtn")->text(), QStringLiteral("&Cancel"));
    QCOMPARE(control<QPushButton>("ApplyAllBtn")->text(), QStringLiteral("Apply to all grids"));
}

void TestPreferences::storedLookIsShown()
{
    // kStoredLook with the four positions added, which come out through positionsLoaded exactly as
    // stored.
    m_store->write(kStoredLook + "[Postion]\nMainLeft=10\nMainTop=20\nCalcMiniLeft=30\nCalcMiniTop=40\n");
    m_dialog->show();
    QCOMPARE(m_target->moves.front(), (std::array<int, 4>{10, 20, 30, 40}));
    QCOMPARE(control<QComboBox>("StartCombo")->currentIndex(), 3);
    QCOMPARE(control<QComboBox>("TabCombo")->currentIndex(), 1);
    QCOMPARE(control<QComboBox>("LabelCombo")->currentIndex(), 2);
    QCOMPARE(control<QLineEdit>("UserFramesMask")->text(), QStringLiteral("24"));
    QCOMPARE(control<QLineEdit>("FramesMask")->text(), QStringLiteral("29.97"));
    QVERIFY(!control<QCheckBox>("ValidityCheckBox")->isChecked());
    QVERIFY(control<QCheckBox>("DescriptionsCheckBox")->isChecked());
    QCOMPARE(control<ColourCombo>("FilmGridColor")->currentName(), QStringLiteral("Silver"));
    // The stored FilmFontColor of 255 is shown as Red.
    QCOMPARE(control<ColourCombo>("FilmTextColor")->currentName(), QStringLiteral("Red"));
    QCOMPARE(control<QLabel>("FilmFontText")->text(), QStringLiteral("Courier, 16 pt, Italic"));
    const Settings &shown = m_target->applied.back();
    // The array indexes do not follow the tab order: PALGridColor is at 2 and the Film font at 3,
    // though the Frames tab stands between PAL and Film.
    QCOMPARE(shown.gridColors[2], QStringLiteral("Aqua"));
    QCOMPARE(shown.modeFonts[3].name, QStringLiteral("Courier"));
    QVERIFY(!shown.balloon);
    // F2 lands at functions[1]. The hint option, the memory and the print heading travel in the
    // set, though no control of the dialog shows them.
    QCOMPARE(shown.functions[1], QStringLiteral("01:00:00:00"));
    QCOMPARE(shown.print.heading, QStringLiteral("Reel 1"));
    // The last set applied is the one in force in the model.
    QVERIFY(shown == m_model->values());
}

void TestPreferences::everyControlIsNamed()
{
    m_dialog->show();
    // Counts the buttons, lists, fields and tab widgets and requires each to have an accessible
    // name; labels are not counted.
    const QList<QWidget *> widgets = m_dialog->findChildren<QWidget *>();
    int controls = 0;
    for (const QWidget *widget : widgets) {
        if (!qobject_cast<const QAbstractButton *>(widget) && !qobject_cast<const QComboBox *>(widget) &&
            !qobject_cast<const QLineEdit *>(widget) && !qobject_cast<const QTabWidget *>(widget))
            continue;
        // The tab bar's scroll buttons belong to the tab control.
        if (qobject_cast<const QTabBar *>(widget->parentWidget()))
            continue;
        ++controls;
        QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
    }
    // The sum is 33, so adding or removing any such control anywhere in the dialog changes the
    // expected count.
    QCOMPARE(controls, 1 + 3 + 4 + 2 + 6 * 3 + 1 + 4);
}

// The Frames field keeps digits and points, at most five characters, and lets several points
// through; only OK refuses those. The user field keeps at most two digits.
void TestPreferences::rateFieldsFilterKeys_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("frames digits and point") << QByteArray("FramesMask") << "29.97"
                                             << "29.97";
    QTest::newRow("frames drops letters, blanks and commas") << QByteArray("FramesMask") << "2a9 ,9-7"
                                                             << "2997";
    QTest::newRow("frames at most five") << QByteArray("FramesMask") << "1234567"
                                         << "12345";
    QTest::newRow("frames admits several points") << QByteArray("FramesMask") << "1.2.3"
                                                  << "1.2.3";
    QTest::newRow("user digits") << QByteArray("UserFramesMask") << "24"
                                 << "24";
    QTest::newRow("user drops the point") << QByteArray("UserFramesMask") << "2.5"
                                          << "25";
    QTest::newRow("user at most two") << QByteArray("UserFramesMask") << "120"
                                      << "12";
    QTest::newRow("user admits 0") << QByteArray("UserFramesMask") << "0"
                                   << "0";
}

void TestPreferences::rateFieldsFilterKeys()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    open();
    auto *edit = control<QLineEdit>(field.constData());
    // Both rate fields are right-aligned.
    QVERIFY(edit->alignment() & Qt::AlignRight);
    retype(edit, typed);
    QCOMPARE(edit->text(), shown);
    // After the filtering, a backspace still removes the last character shown.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), shown.chopped(1));
}

void TestPreferences::okStoresEveryValue()
{
    open();
    choose(control<QComboBox>("StartCombo"), 5);
    choose(control<QComboBox>("TabCombo"), 1);
    choose(control<QComboBox>("LabelCombo"), 0);
    retype(control<QLineEdit>("UserFramesMask"), QStringLiteral("25"));
    retype(control<QLineEdit>("FramesMask"), QStringLiteral("23.98"));
    control<QCheckBox>("ValidityCheckBox")->click();
    control<QCheckBox>("DescriptionsCheckBox")->click();
    control<QCheckBox>("PercentagesCheckBox")->click();
    control<QCheckBox>("FrameModeCheckBox")->click();
    chooseName(control<ColourCombo>("PALGridColor"), QStringLiteral("Teal"));
    chooseName(control<ColourCombo>("UserTextColor"), QStringLiteral("Maroon"));
    QFont chosen(QStringLiteral("DejaVu Serif"), 14);
    chosen.setItalic(true);
    chosen.setUnderline(true);
    // The scripted font must be queued before the button opens the chooser.
    m_dialogs->expectFont(chosen);
    control<QPushButton>("FilmFontBtn")->click();
    // Changing every control and choosing a font writes nothing: the store has no file until OK.
    QVERIFY(!m_store->exists());

    control<QPushButton>("OKBtn")->click();
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    // OK applies exactly once.
    QCOMPARE(m_target->calls.count(QStringLiteral("apply")), 1);
    const Settings applied = m_target->applied.back();
    QCOMPARE(applied.frames, QStringLiteral("23.98"));
    QCOMPARE(applied.startCombo, 5);

    // The store is compared as a whole, so from a fresh store OK writes only these StartWith and
    // Font keys. The font keys use ND and DF where the controls use NonDrpFrm and DrpFrm, and the
    // print font is written though no control here shows it.
    QMap<QString, QString> expected;
    const QStringList prefixes{"ND", "DF", "PAL", "Film", "User", "Frames"};
    for (const QString &prefix : prefixes) {
        expected.insert("Font/" + prefix + "FontName", "MS Sans Serif");
        // 8388608 is 0x800000, the default navy in the store's number form; the Maroon chosen for
        // User is stored as 128.
        expected.insert("Font/" + prefix + "FontColor", "8388608");
        expected.insert("Font/" + prefix + "FontSize", "11");
        expected.insert("Font/" + prefix + "FontStyle", "1");
        expected.insert("Font/" + prefix + "GridColor", "Window");
    }
    expected.insert("Font/PALGridColor", "Teal");
    expected.insert("Font/UserFontColor", "128");
    expected.insert("Font/FilmFontName", "DejaVu Serif");
    expected.insert("Font/FilmFontSize", "14");
    expected.insert("Font/FilmFontStyle", "8");
    expected.insert("Font/PrintFontName", "Arial");
    expected.insert("Font/PrintFontColor", "0");
    expected.insert("Font/PrintFontSize", "12");
    expected.insert("Font/PrintFontStyle", "1");
    expected.insert("StartWith/StartCombo", "5");
    expected.insert("StartWith/TabCombo", "1");
    expected.insert("StartWith/LabelCombo", "0");
    expected.insert("StartWith/UserFrames", "25");
    expected.insert("StartWith/Frames", "23.98");
    expected.insert("StartWith/Validity", "0");
    expected.insert("StartWith/Descriptions", "1");
    expected.insert("StartWith/Percentages", "0");
    expected.insert("StartWith/FrameMode", "1");
    QCOMPARE(m_store->values(), expected);

    // The next showing reads back what OK stored.
    m_dialog->show();
    // The next showing loads exactly the set that OK stored and applied.
    QVERIFY(m_target->applied.back() == applied);
}

void TestPreferences::okEndsTheModalRun()
{
    // The zero-time shot runs inside exec's own event loop and presses OK there; with the dialog
    // as its context, the shot is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, m_dialog.get(), [this] { control<QPushButton>("OKBtn")->click(); });
    QCOMPARE(m_dialog->exec(), int(QDialog::Accepted));
    // Accepting through exec writes the store just as OK does from a shown dialog.
    QVERIFY(m_store->exists());
    QTimer::singleShot(0, m_dialog.get(), [this] { control<QPushButton>("CancelBtn")->click(); });
    QCOMPARE(m_dialog->exec(), int(QDialog::Rejected));
}

void TestPreferences::escapeCancels()
{
    m_store->write(kStoredLook);
    open();
    control<QCheckBox>("ValidityCheckBox")->click();
    control<QPushButton>("ApplyBtn")->click();
    // No answer is scripted, because Escape cancels without a question, even after Apply.
    QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
    QVERIFY(!m_dialog->isVisible());
    // kStoredLook has Validity=0: the ticked box was applied, and Escape puts the stored false
    // back in force.
    QVERIFY(!m_target->applied.back().validity);
    // The file is left byte for byte.
    QCOMPARE(m_store->text(), kStoredLook);
}

void TestPreferences::applyShowsWithoutStoring()
{
    open();
    choose(control<QComboBox>("LabelCombo"), 2);
    chooseName(control<ColourCombo>("DrpFrmGridColor"), QStringLiteral("Lime"));
    control<QPushButton>("ApplyBtn")->click();
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(m_target->applied.size(), std::size_t(1));
    QCOMPARE(m_target->applied.back().labelCombo, 2);
    QCOMPARE(m_target->applied.back().gridColors[1], QStringLiteral("Lime"));
    QVERIFY(!m_store->exists());
    // Apply leaves the change pending: closing still asks.
    m_dialogs->expectQuestion(Dialogs::Answer::Cancel);
    m_dialog->close();
    // Cancel as the answer keeps the dialog open.
    QCOMPARE(m_dialogs->questions, QStringList{"Save changes?"});
    QVERIFY(m_dialog->isVisible());
}

void TestPreferences::cancelRestoresTheStoredLook_data()
{
    QTest::addColumn<QString>("before");
    QTest::newRow("after Apply") << "apply";
    QTest::newRow("after Defaults") << "defaults";
    QTest::newRow("after Apply to all grids and Apply") << "all";
}

void TestPreferences::cancelRestoresTheStoredLook()
{
    QFETCH(QString, before);
    m_store->write(kStoredLook);
    m_dialog->show();
    // The set applied by loading kStoredLook. Each branch must move off it, which is checked
    // below, or the restore would prove nothing.
    const Settings stored = m_target->applied.back();
    m_target->forget();
    if (before == QLatin1String("apply")) {
        control<QCheckBox>("FrameModeCheckBox")->click();
        retype(control<QLineEdit>("UserFramesMask"), QStringLiteral("50"));
        control<QPushButton>("ApplyBtn")->click();
    } else if (before == QLatin1String("defaults")) {
        control<QPushButton>("DefaultBtn")->click();
    } else {
        // Apply to all grids copies the NonDrpFrm tab's default font over Film's stored Courier.
        control<QPushButton>("ApplyAllBtn")->click();
        control<QPushButton>("ApplyBtn")->click();
        QCOMPARE(m_target->applied.back().modeFonts[3].name, QStringLiteral("MS Sans Serif"));
    }
    QVERIFY(!(m_target->applied.back() == stored));

    // Cancel closes the dialog, puts the stored set back in force and reloads the controls too, as
    // the Film font label shows.
    control<QPushButton>("CancelBtn")->click();
    QVERIFY(!m_dialog->isVisible());
    QVERIFY(m_target->applied.back() == stored);
    QVERIFY(m_model->values() == stored);
    QCOMPARE(control<QLabel>("FilmFontText")->text(), QStringLiteral("Courier, 16 pt, Italic"));
    QCOMPARE(m_store->text(), kStoredLook);
}

void TestPreferences::everyControlRaisesTheQuestion_data()
{
    QTest::addColumn<QString>("change");
    for (const char *change :
         {"StartCombo", "TabCombo", "LabelCombo", "ValidityCheckBox", "DescriptionsCheckBox",
          "PercentagesCheckBox", "FrameModeCheckBox", "FramesMask", "UserFramesMask", "FilmFontBtn",
          "UserFontBtn", "NonDrpFrmGridColor", "FramesTextColor", "ApplyAllBtn", "DefaultBtn"})
        QTest::newRow(change) << QString::fromLatin1(change);
}

void TestPreferences::everyControlRaisesTheQuestion()
{
    QFETCH(QString, change);
    open();
    QObject *changed = m_dialog->findChild<QObject *>(change);
    QVERIFY(changed);
    // Flipping between the first two items always gives a choice other than the current one. "7"
    // differs from both rate fields' defaults, 30 and 15. The remaining controls are check boxes
    // and buttons, clicked once.
    if (auto *combo = qobject_cast<QComboBox *>(changed))
        choose(combo, combo->currentIndex() == 1 ? 0 : 1);
    else if (auto *field = qobject_cast<QLineEdit *>(changed))
        retype(field, QStringLiteral("7"));
    else if (change.endsWith(QLatin1String("FontBtn"))) {
        // A font button needs a scripted font before it is clicked.
        m_dialogs->expectFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        qobject_cast<QPushButton *>(changed)->click();
    } else
        qobject_cast<QAbstractButton *>(changed)->click();
    m_dialogs->expectQuestion(Dialogs::Answer::Cancel);
    m_dialog->close();
    QCOMPARE(m_dialogs->questions, QStringList{"Save changes?"});
    QVERIFY(m_dialog->isVisible());
}

// Yes stores and closes, No closes without storing, and Cancel keeps the dialog open with nothing
// stored.
void TestPreferences::closeQuestionAnswers_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("stores");
    QTest::newRow("Yes") << int(Dialogs::Answer::Yes) << true << true;
    QTest::newRow("No") << int(Dialogs::Answer::No) << true << false;
    QTest::newRow("Cancel") << int(Dialogs::Answer::Cancel) << false << false;
}

void TestPreferences::closeQuestionAnswers()
{
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(bool, stores);
    m_store->write(kStoredLook);
    m_dialog->show();
    const Settings stored = m_target->applied.back();
    m_target->forget();
    // kStoredLook starts at 3; choosing 1 and pressing Apply puts 1 in force but not in the store.
    choose(control<QComboBox>("StartCombo"), 1);
    control<QPushButton>("ApplyBtn")->click();

    m_dialogs->expectQuestion(static_cast<Dialogs::Answer>(answer));
    m_dialog->close();
    QCOMPARE(m_dialogs->questions, QStringList{"Save changes?"});
    QCOMPARE(m_dialog->isVisible(), !closes);
    QCOMPARE(m_store->values().value("StartWith/StartCombo"),
             stores ? QStringLiteral("1") : QStringLiteral("3"));
    // Yes keeps 1 in force, and so does Cancel, 1 being the applied value; No puts the stored 3
    // back.
    QCOMPARE(m_target->applied.back().startCombo, stores || !closes ? 1 : 3);
    if (!closes) {
        // The answer cleared the change: the next close asks nothing and stores nothing.
        m_dialog->close();
        QVERIFY(!m_dialog->isVisible());
        QCOMPARE(m_dialogs->questions.size(), 1);
        // The file is still byte for byte as written.
        QCOMPARE(m_store->text(), kStoredLook);
    } else if (!stores) {
        // After No, the whole stored set is in force again, not only the start list.
        QVERIFY(m_target->applied.back() == stored);
    }
}

void TestPreferences::loadingIsNoChange()
{
    // The main window's first activation loads the store; showing the dialog then loads the same
    // values, which changes no control and so raises no question. Cancel's reload neither.
    m_store->write(kStoredLook);
    // The model loads first, as at the main window's activation; the dialog's later showings load
    // the same values.
    m_model->load();
    open();
    m_dialog->close();
    QVERIFY(!m_dialog->isVisible());
    open();
    control<QCheckBox>("ValidityCheckBox")->click();
    control<QPushButton>("CancelBtn")->click();
    open();
    m_dialog->close();
    QVERIFY(!m_dialog->isVisible());
    QVERIFY(m_dialogs->questions.isEmpty());
}

// OK corrects a user rate that is empty or zero to "01" and an empty Frames rate to "1". Other
// values are stored as typed, even "05", "29." and ".5".
void TestPreferences::rateCorrections_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("frames");
    QTest::addColumn<QString>("storedUser");
    QTest::addColumn<QString>("storedFrames");
    QTest::newRow("empty user rate") << ""
                                     << "30"
                                     << "01"
                                     << "30";
    QTest::newRow("user rate 00") << "00"
                                  << "30"
                                  << "01"
                                  << "30";
    QTest::newRow("user rate 0") << "0"
                                 << "30"
                                 << "01"
                                 << "30";
    QTest::newRow("user rate 5") << "5"
                                 << "30"
                                 << "5"
                                 << "30";
    QTest::newRow("user rate 05") << "05"
                                  << "30"
                                  << "05"
                                  << "30";
    QTest::newRow("empty Frames rate") << "15"
                                       << ""
                                       << "15"
                                       << "1";
    QTest::newRow("Frames rate 29.") << "15"
                                     << "29."
                                     << "15"
                                     << "29.";
    QTest::newRow("Frames rate .5") << "15"
                                    << ".5"
                                    << "15"
                                    << ".5";
}

void TestPreferences::rateCorrections()
{
    QFETCH(QString, user);
    QFETCH(QString, frames);
    QFETCH(QString, storedUser);
    QFETCH(QString, storedFrames);
    open();
    retype(control<QLineEdit>("UserFramesMask"), user);
    retype(control<QLineEdit>("FramesMask"), frames);
    control<QPushButton>("OKBtn")->click();
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_store->values().value("StartWith/UserFrames"), storedUser);
    QCOMPARE(m_store->values().value("StartWith/Frames"), storedFrames);
    // The corrected rates were applied, and are the ones in force.
    QCOMPARE(m_target->applied.back().userFrames, storedUser);
    // The stored text converts to the rate in force: UserRateValue gives an optional whose value
    // is compared, while FramesRateValue is compared as it comes.
    QCOMPARE(m_model->userFps(), UserRateValue(storedUser).value());
    QCOMPARE(m_model->framesFps(), FramesRateValue(storedFrames));
}

// Texts the key filter lets through that are not a rate above zero.
void TestPreferences::framesRateThatIsNoRateIsRefused_data()
{
    QTest::addColumn<QString>("frames");
    QTest::newRow("two points") << "29.9.";
    QTest::newRow("lone point") << ".";
    QTest::newRow("points only") << "...";
    QTest::newRow("zero") << "0";
    QTest::newRow("zero fraction") << "0.00";
}

void TestPreferences::framesRateThatIsNoRateIsRefused()
{
    QFETCH(QString, frames);
    open();
    retype(control<QLineEdit>("FramesMask"), frames);
    // One error message is scripted; OK then leaves everything as it was.
    m_dialogs->expectError();
    control<QPushButton>("OKBtn")->click();
    QCOMPARE(m_dialogs->errors.size(), 1);
    // The message quotes the refused text between single quotes.
    QVERIFY2(m_dialogs->errors.front().contains(u'\'' + frames + u'\''),
             qPrintable(m_dialogs->errors.front()));
    // The dialog stays open and nothing goes into force or into a file; the rate in force remains
    // the fresh store's default of 30.
    QVERIFY(m_dialog->isVisible());
    QVERIFY(m_target->applied.empty());
    QVERIFY(!m_store->exists());
    // Tab 4 is Frames, by the caption order General, NonDrpFrm, DrpFrm, PAL, Frames: the page with
    // the refused field is brought forward and the field is focused.
    QCOMPARE(control<QTabWidget>("PageControl1")->currentIndex(), 4);
    QCOMPARE(m_dialog->focusWidget(), control<QLineEdit>("FramesMask"));
    // The rate in force stays.
    QCOMPARE(m_model->framesFps(), std::optional<double>(30.0));

    // A real rate then goes through.
    retype(control<QLineEdit>("FramesMask"), QStringLiteral("25"));
    control<QPushButton>("OKBtn")->click();
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_store->values().value("StartWith/Frames"), QStringLiteral("25"));
}

void TestPreferences::defaultsRaiseWidthResetPending()
{
    m_store->write(kStoredLook +
                   "[Grid]\n1A=120\n1G=40\n[Postion]\nMainLeft=10\nMainTop=21\nCalcMiniLeft=32\n"
                   "CalcMiniTop=43\n[Export]\nUseHead=1\nHeading=Dailies\n");
    m_dialog->show();
    QVERIFY(!m_target->layouts.back().widthResetPending);
    m_target->forget();

    control<QPushButton>("DefaultBtn")->click();
    QVERIFY(m_dialog->isVisible());
    // kStoredLook sets each of the three view boxes against its default, so Defaults ticks each
    // one in turn and then applies once.
    QCOMPARE(m_target->calls, (QStringList{"ticks", "ticks", "ticks", "apply"}));
    // The set arrives with the flag raised, and the resizing handler lowered it afterwards.
    QVERIFY(m_target->layouts.back().widthResetPending);
    QVERIFY(!m_model->layout().widthResetPending); // the resizing layout cleared it
    // The defaults, but for the stored hint option, memories, positions, print and export options.
    Settings expected;
    expected.balloon = false;
    expected.functions[1] = QStringLiteral("01:00:00:00");
    expected.mainLeft = 10;
    expected.mainTop = 21;
    expected.calcMiniLeft = 32;
    expected.calcMiniTop = 43;
    expected.print.heading = QStringLiteral("Reel 1");
    expected.exportOptions.useHead = true;
    expected.exportOptions.heading = QStringLiteral("Dailies");
    QVERIFY(m_target->applied.back() == expected);
    QCOMPARE(control<QComboBox>("StartCombo")->currentIndex(), 0);
    QCOMPARE(control<ColourCombo>("FilmGridColor")->currentName(), QStringLiteral("Window"));
    // Defaults writes nothing to the store, so the grid widths stay.
    QCOMPARE(m_store->values().value("Grid/1A"), QStringLiteral("120"));

    // A layout that keeps the window's width leaves the flag raised; the next load lowers it.
    m_target->resizes = false;
    // Pressing Defaults again with resizes false leaves the flag raised in the model.
    control<QPushButton>("DefaultBtn")->click();
    QVERIFY(m_model->layout().widthResetPending);
    // A load lowers the flag by itself, with no resize.
    m_model->load();
    QVERIFY(!m_target->layouts.back().widthResetPending);
}

void TestPreferences::applyToAllGrids()
{
    m_store->write(kStoredLook);
    open();
    QFont chosen(QStringLiteral("DejaVu Sans Mono"), 13);
    chosen.setBold(true);
    chosen.setStrikeOut(true);
    m_dialogs->expectFont(chosen);
    control<QPushButton>("NonDrpFrmFontBtn")->click();
    chooseName(control<ColourCombo>("NonDrpFrmGridColor"), QStringLiteral("Olive"));
    chooseName(control<ColourCombo>("NonDrpFrmTextColor"), QStringLiteral("White"));
    // Copies the NonDrpFrm tab's font, grid colour and text colour into the other five tabs
    // without putting anything in force.
    control<QPushButton>("ApplyAllBtn")->click();
    QVERIFY(m_target->applied.empty());
    for (const char *mode : {"DrpFrm", "PAL", "Frames", "Film", "User"}) {
        const QByteArray prefix(mode);
        QCOMPARE(control<ColourCombo>(prefix + "GridColor")->currentName(), QStringLiteral("Olive"));
        QCOMPARE(control<ColourCombo>(prefix + "TextColor")->currentName(), QStringLiteral("White"));
        QCOMPARE(control<QLabel>(prefix + "FontText")->text(),
                 QStringLiteral("DejaVu Sans Mono, 13 pt, Bold, Strike-out"));
    }
    control<QPushButton>("ApplyBtn")->click();
    const Settings &applied = m_target->applied.back();
    // White is stored as 0xFFFFFF; after Apply all six mode entries match, NonDrpFrm's included.
    const FontSetting expected{QStringLiteral("DejaVu Sans Mono"), 0xFFFFFF, 13, 7};
    for (std::size_t mode = 0; mode < 6; ++mode) {
        QCOMPARE(applied.modeFonts[mode], expected);
        QCOMPARE(applied.gridColors[mode], QStringLiteral("Olive"));
    }
    // Each mode keeps its own font afterwards.
    m_dialogs->expectFont(QFont(QStringLiteral("DejaVu Serif"), 10));
    control<QPushButton>("PALFontBtn")->click();
    QCOMPARE(control<QLabel>("PALFontText")->text(), QStringLiteral("DejaVu Serif, 10 pt"));
    QCOMPARE(control<QLabel>("FilmFontText")->text(),
             QStringLiteral("DejaVu Sans Mono, 13 pt, Bold, Strike-out"));
}

void TestPreferences::fontChooser()
{
    open();
    // A cancelled chooser keeps the font.
    m_dialogs->expectFont(std::nullopt);
    // std::nullopt scripts a cancelled chooser.
    control<QPushButton>("UserFontBtn")->click();
    QCOMPARE(control<QLabel>("UserFontText")->text(), QStringLiteral("MS Sans Serif, 11 pt, Bold"));
    m_dialogs->expectFont(QFont(QStringLiteral("DejaVu Serif"), 20));
    control<QPushButton>("UserFontBtn")->click();
    QCOMPARE(control<QLabel>("UserFontText")->text(), QStringLiteral("DejaVu Serif, 20 pt"));
    // Chosen, not yet in force: Apply puts it there, with the mode's text colour kept.
    QVERIFY(m_target->applied.empty());
    // The User font, at index 4, is still the default in force before Apply.
    QCOMPARE(m_model->values().modeFonts[4], FontSetting{});
    control<QPushButton>("ApplyBtn")->click();
    // The chosen face and size, with the mode's navy text colour kept.
    QCOMPARE(m_model->values().modeFonts[4], (FontSetting{QStringLiteral("DejaVu Serif"), 0x800000, 20, 0}));
    // Film's font, at index 3, stays at the default: the chooser changed the User tab only.
    QCOMPARE(m_model->values().modeFonts[3], FontSetting{});
}

void TestPreferences::viewBoxesTickTheMenuAtOnce()
{
    open();
    control<QCheckBox>("DescriptionsCheckBox")->click();
    control<QCheckBox>("FrameModeCheckBox")->click();
    control<QCheckBox>("PercentagesCheckBox")->click();
    // Each click signals the ticks at once, with no apply.
    QCOMPARE(m_target->calls, (QStringList{"ticks", "ticks", "ticks"}));
    const Recorder::Ticks last = m_target->ticks.back();
    // After three clicks: descriptions on, percentages off and frame mode on, against defaults of
    // off, on and off.
    QVERIFY(last.descriptions && !last.percentages && last.frameMode);
    // The boxes edit the copy: the settings in force change on Apply.
    QVERIFY(!m_model->values().descriptions);
    control<QPushButton>("ApplyBtn")->click();
    QVERIFY(m_model->values().descriptions && m_model->values().frameMode);
    m_target->forget();
    // The validity box is not a view box, so clicking it signals nothing.
    control<QCheckBox>("ValidityCheckBox")->click();
    QVERIFY(m_target->calls.isEmpty());
}

void TestPreferences::unknownGridColourKeepsTheChoice()
{
    // Names match only as written: "navy" is unknown and leaves the list at Window, while "Navy"
    // selects Navy.
    m_store->write("[Font]\nPALGridColor=navy\nFilmGridColor=Navy\n");
    open();
    QCOMPARE(control<ColourCombo>("PALGridColor")->currentName(), QStringLiteral("Window"));
    QCOMPARE(control<ColourCombo>("FilmGridColor")->currentName(), QStringLiteral("Navy"));
    m_dialog->hide();
    // Purple2 is unknown, so the list keeps Navy from the previous showing, and OK stores that.
    m_store->write("[Font]\nFilmGridColor=Purple2\n");
    open();
    QCOMPARE(control<ColourCombo>("FilmGridColor")->currentName(), QStringLiteral("Navy"));
    control<QPushButton>("OKBtn")->click();
    QCOMPARE(m_store->values().value("Font/FilmGridColor"), QStringLiteral("Navy"));
    // PAL's unknown name was never selected, so Window is stored in its place.
    QCOMPARE(m_store->values().value("Font/PALGridColor"), QStringLiteral("Window"));
}

void TestPreferences::ratesForTheEngine()
{
    m_store->write("[StartWith]\nUserFrames=24\nFrames=29.97\n");
    open();
    QCOMPARE(m_model->userFps(), 24);
    QCOMPARE(m_model->framesFps(), std::optional<double>(29.97));
    // Rates applied without OK's corrections: a user rate under 1 works as 1, a Frames text that is
    // no rate gives none.
    retype(control<QLineEdit>("UserFramesMask"), QStringLiteral("0"));
    retype(control<QLineEdit>("FramesMask"), QStringLiteral("1.2.3"));
    // Typing alone changes no rate in force.
    QCOMPARE(m_model->userFps(), 24);
    control<QPushButton>("ApplyBtn")->click();
    // Apply puts the typed rates into force without OK's corrections: 0 works as 1, and "1.2.3"
    // gives no Frames rate.
    QCOMPARE(m_model->userFps(), 1);
    QVERIFY(!m_model->framesFps());
    // A store with rates that are no rates reads their defaults.
    m_dialog->hide();
    m_store->write("[StartWith]\nUserFrames=0\nFrames=..\n");
    open();
    // A stored 0 and ".." fall back to 15 and 30, and the Frames field shows the default text.
    QCOMPARE(m_model->userFps(), 15);
    QCOMPARE(m_model->framesFps(), std::optional<double>(30.0));
    QCOMPARE(control<QLineEdit>("FramesMask")->text(), QStringLiteral("30"));
}

void TestPreferences::colourInForceOnEveryDesktop_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("note"); // beside the Text Color list of the NonDrpFrm tab

    QTest::newRow("light desktop, stored navy: as stored") << false << QByteArray() << QString();
    QTest::newRow("dark desktop, stored navy: light text")
        << true << QByteArray() << QStringLiteral("shown as light text: dark desktop");
    QTest::newRow("dark desktop, navy on white: as stored")
        << true << QByteArray("[Font]\nNDGridColor=White\n") << QString();
    QTest::newRow("dark desktop, a colour chosen: as chosen")
        << true << QByteArray("[Font]\nNDFontColor=255\n") << QString();
}

// The list names the stored colour; beside it the dialog says in what colour the logs show the text,
// and why, when that is another one. A desktop turning dark while the dialog is open is followed.
void TestPreferences::colourInForceOnEveryDesktop()
{
    QFETCH(bool, dark);
    QFETCH(QByteArray, stored);
    QFETCH(QString, note);
    // The same dark and light desktops that the desktop settings tests use.
    QPalette darkDesktop(QColor(0xee, 0xee, 0xee), QColor(0x35, 0x35, 0x35), QColor(0x50, 0x50, 0x50),
                         QColor(0x20, 0x20, 0x20), QColor(0x2a, 0x2a, 0x2a), QColor(0xee, 0xee, 0xee),
                         QColor(0x2a, 0x2a, 0x2a));
    darkDesktop.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    darkDesktop.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    const QPalette lightDesktop(Qt::black, QColor(0xef, 0xef, 0xef), Qt::white, Qt::darkGray, Qt::gray,
                                Qt::black, Qt::white);
    // Opening on a light desktop puts the stored colour in force, so the note starts hidden.
    QApplication::setPalette(lightDesktop);
    m_store->write(stored);
    open();
    auto *list = control<ColourCombo>("NonDrpFrmTextColor");
    auto *shown = control<QLabel>("NonDrpFrmTextShown");
    QVERIFY(shown->isHidden());

    if (dark)
        QApplication::setPalette(darkDesktop);
    // NDFontColor=255 is Red; otherwise the default, Navy, is in force.
    const QString storedName =
        stored.contains("NDFontColor") ? QStringLiteral("Red") : QStringLiteral("Navy");
    QCOMPARE(list->currentName(), storedName);
    QCOMPARE(shown->isHidden(), note.isEmpty());
    // The note is shown in parentheses, while the accessible texts carry it without them.
    QCOMPARE(shown->text(), note.isEmpty() ? QString() : QLatin1Char('(') + note + QLatin1Char(')'));
    // A screen reader hears it with the list, and on the note itself.
    QCOMPARE(list->accessibleDescription(), note);
    QCOMPARE(shown->accessibleName(), note);
    // The sample shows the colour in force: a colour the program chose for the desktop is readable.
    const QPalette sample = control<QLabel>("NonDrpFrmSample")->palette();
    // The sample label's palette holds the colour in force against the colour behind it, and a
    // colour the program chose must read at kReadableContrast.
    if (!note.isEmpty())
        QVERIFY(ContrastRatio(sample.color(QPalette::WindowText), sample.color(QPalette::Window)) >=
                kReadableContrast);

    // Back on a light desktop the stored colour is in force again.
    QApplication::setPalette(lightDesktop);
    // The note hides again as soon as the palette changes back.
    QVERIFY(shown->isHidden());
    QCOMPARE(list->accessibleDescription(), QString());
    // Puts the default palette back for the tests that follow.
    QApplication::setPalette(QPalette());
}

void TestPreferences::faceInUseBesideTheStoredOne_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<bool>("installed");
    QTest::newRow("the default face, not installed here") << QStringLiteral("MS Sans Serif") << false;
    QTest::newRow("a face that is nowhere") << QStringLiteral("Corvane No Such Face") << false;
    QString installed;
    // Takes the first installed family without a bracket, because the face in use is cut at " ["
    // for the comparison. At least one such family must be installed, or the row fails at the
    // empty-name check.
    for (const QString &family : QFontDatabase::families()) {
        if (!family.contains(QLatin1Char('['))) {
            installed = family;
            break;
        }
    }
    QTest::newRow("an installed face") << installed << true;
}

// The stored face name is shown and kept; when this machine shows another face in its place, the
// dialog names that one beneath it.
void TestPreferences::faceInUseBesideTheStoredOne()
{
    QFETCH(QString, face);
    QFETCH(bool, installed);
    QVERIFY(!face.isEmpty());
    // Only the User font's name is stored, so its size and style stay at the defaults of 11 pt and
    // Bold.
    m_store->write("[Font]\nUserFontName=" + face.toUtf8() + "\n");
    open();
    auto *text = control<QLabel>("UserFontText");
    auto *note = control<QLabel>("UserFontFace");
    QCOMPARE(text->text(), face + QStringLiteral(", 11 pt, Bold"));
    // The face in use, without the foundry the font database may add ("Nimbus Sans [urw]").
    const QString used =
        QFontInfo(control<QLabel>("UserSample")->font()).family().section(QStringLiteral(" ["), 0, 0);
    // Compared without regard to case: an installed face must come back as itself, and any other
    // as a different face.
    QCOMPARE(used.compare(face, Qt::CaseInsensitive) == 0, installed);
    // Names the face in use first and the stored one second.
    const QString expected =
        installed ? QString() : QStringLiteral("shown as %1: %2 is not installed here").arg(used, face);
    // The note is hidden exactly when the stored face is installed, and its texts are then empty.
    QCOMPARE(note->isHidden(), installed);
    QCOMPARE(note->accessibleName(), expected);
    QCOMPARE(text->accessibleDescription(), expected);
    QCOMPARE(note->text(), installed ? QString() : QLatin1Char('(') + expected + QLatin1Char(')'));

    // OK keeps the stored name, whatever face stands in for it.
    control<QPushButton>("OKBtn")->click();
    // The store keeps the stored face name, not the one shown in its place.
    QCOMPARE(m_store->values().value("Font/UserFontName"), face);
}

QTEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
