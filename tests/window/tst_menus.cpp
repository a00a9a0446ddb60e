// The command surface of the main window: the menus with their items, separators, ticks and shortcut
// keys; each shortcut reaching its command; the field menus; which commands are enabled in each state;
// the status-bar help of the control under the mouse; the Calculate button's images; the multiply keys
// "x" and "X"; the keys that choose a mode tab.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <array>
#include <functional>

#include "entry/calculatebutton.h"
#include "help/aboutbox.h"
#include "logs/logarea.h"
#include "logs/logview.h"
#include "minicalc/minicalc.h"
#include "tests/minicalc/minifixture.h"
#include "tests/support/hover.h"
#include "tests/window/dragsupport.h"
#include "tests/window/windowfixture.h"

namespace {

using Step = std::function<void(MiniFixture &)>;

// The text a zeroed timecode field holds; Clear, the field menu's Clear and a change to tab 5 are
// all checked against it.
const QString kZero = QStringLiteral("00:00:00:00");

// A menu of the menu bar by its title.
QMenu *menuOf(const MiniFixture &f, const QString &title)
{
    // Titles are compared with their mnemonic ampersand, so callers pass "&File", not "File"; the
    // first menu-bar entry with a submenu and that exact title wins.
    for (QAction *item : f.window->menuBar()->actions()) {
        if (item->menu() && item->text() == title)
            return item->menu();
    }
    // No menu-bar entry with a submenu has that title.
    return nullptr;
}

// What a menu shows, item by item: the text, a tab and the shortcut, "[x]" or "[ ]" for a tick; "-"
// for a separator. A submenu is no item of its own here.
QStringList itemsOf(const QMenu *menu)
{
    QStringList items;
    for (const QAction *item : menu->actions()) {
        // Submenus are skipped entirely, so their entries never appear and the list holds only the
        // menu's own items and separators.
        if (item->menu())
            continue;
        if (item->isSeparator()) {
            items << QStringLiteral("-");
            continue;
        }
        QString shown = item->text();
        // QKeySequence::toString gives the portable form, for example "Ctrl+N", which is how the
        // expected lists spell shortcuts.
        if (!item->shortcut().isEmpty())
            shown += QLatin1Char('\t') + item->shortcut().toString();
        // The tick goes after the shortcut, so a checkable item with a key reads like "&Mini
        // Calc\tCtrl+M [ ]".
        if (item->isCheckable())
            shown += item->isChecked() ? QStringLiteral(" [x]") : QStringLiteral(" [ ]");
        items << shown;
    }
    return items;
}

QAction *menuItem(const MiniFixture &f, const QString &title, const QString &text)
{
    // Searches only the top-level menu with that title and matches the item text exactly,
    // ampersands included; a missing menu or item gives nullptr.
    if (QMenu *menu = menuOf(f, title)) {
        for (QAction *item : menu->actions()) {
            if (item->text() == text)
                return item;
        }
    }
    return nullptr;
}

// Runs `command`; a modal window that comes up meanwhile is closed again. Its object name, or empty.
QString ModalShownBy(const std::function<void()> &command)
{
    // Stays null when no modal window appears; the rows' QString() expectations compare equal to
    // it.
    QString shown;
    // Queued before the command runs. If the command opens a modal window with its own event loop,
    // that loop fires this timer while the window is up, so its name is read and it is closed,
    // which lets the command return.
    QTimer::singleShot(0, qApp, [&shown] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            shown = modal->objectName();
            modal->close();
        }
    });
    command();
    // When the command opened nothing modal, the timer is still pending; processing events here
    // fires it before `shown`, which the lambda captures by reference, goes out of scope.
    QCoreApplication::processEvents();
    return shown;
}

// Two calculations, so the commands that need calculations are enabled; the Copy Duration row and
// the "Total Calculations: 2" help row depend on exactly these two.
void TwoCalculations(MiniFixture &f)
{
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    f.calculate(QStringLiteral("00:00:20:00"), 1, QStringLiteral("00:00:04:00"));
}

// The mouse comes to a control from somewhere that shows no help (the menu bar), so that the move
// is a new one. A hidden control cannot be reached by the mouse: it is sent the events it would get.
// A control that its children cover at that point (the window itself) gets the events sent likewise.
void PointAt(MiniFixture &f, QWidget *control, QPoint at)
{
    // A point 2 pixels inside the menu bar's right edge and top; the menu bar shows no help, so
    // the following move is a fresh entry into the control.
    QTest::mouseMove(f.window->menuBar(), QPoint(f.window->menuBar()->width() - 2, 2));
    // Only a visible control with no child under `at` can get a real mouse move; otherwise the
    // move would land on the child or on nothing.
    if (control->isVisible() && !control->childAt(at)) {
        QTest::mouseMove(control, at);
        return;
    }
    // For a hidden or covered control the enter event is built by hand with the global position of
    // `at`, and the same point is then passed to Hover.
    QEnterEvent enter(at, control->mapToGlobal(at), control->mapToGlobal(at));
    QApplication::sendEvent(control, &enter);
    Hover(control, at);
}

// A control of the main window by its name: the window's own, not the mini calculator's of that name.
QWidget *Named(const MiniFixture &f, const QString &name)
{
    // The central widget is searched first so that a control of the same name elsewhere, such as
    // in the mini calculator, is not returned; only without such a child is the whole window
    // searched.
    if (auto *control = f.window->centralWidget()->findChild<QWidget *>(name))
        return control;
    return findNamed<QWidget>(f.window.get(), name);
}

// A point of Panel2 that no control of it covers: beside the Calculate button.
QPoint BottomPanelSpot(const MiniFixture &f)
{
    const QWidget *button = f.widget<CalculateButton>("CalculateBtn");
    // geometry() is in the parent's coordinates, so the point lies in the button's parent, 3
    // pixels left of the button's left edge and 4 below its top; statusHelp and calculateImages
    // move the mouse to Panel2 at this point.
    return button->geometry().topLeft() + QPoint(-3, 4);
}

} // namespace

// Registers the Step function type with the meta-type system, which QTest::addColumn<Step> and
// QFETCH of a Step need.
Q_DECLARE_METATYPE(Step)

class TestMenus : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function; starting with an empty clipboard means a clipboard check can
    // only pass on text that this test copied.
    void init() { QGuiApplication::clipboard()->clear(); }

    void menuItemsInOrder_data();
    void menuItemsInOrder();
    void menuIconsAreTheToolbarButtons();
    void fieldMenus();
    void shortcutReachesItsCommand_data();
    void shortcutReachesItsCommand();
    void itemWithoutShortcut_data();
    void itemWithoutShortcut();
    void miniCalcTwice();
    void commandStates_data();
    void commandStates();
    void statusHelp_data();
    void statusHelp();
    void calculateImages_data();
    void calculateImages();
    void calculateButtonIsReadAsAButton();
    void multiplyKeys_data();
    void multiplyKeys();
    void tabKeys_data();
    void tabKeys();
    void tabKeysLeaveTheDigitsTyped();
};

// --- Menus -------------------------------------------------------------------------------------------

void TestMenus::menuItemsInOrder_data()
{
    // Each row is a menu title, with its mnemonic, and the exact list itemsOf must return for it.
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("items");
    // The ticks are those of a first start: a fresh store.
    QTest::newRow("File") << "&File"
                          << QStringList{"&New\tCtrl+N",
                                         "&Open...\tCtrl+O",
                                         "&Save..\tCtrl+S",
                                         "&Export...\tCtrl+E",
                                         "-",
                                         "&Print...\tCtrl+P",
                                         "Print Pre&view",
                                         "P&rinter Setup...",
                                         "-",
                                         "Pre&ferences...",
                                         "&Mini Calc\tCtrl+M [ ]",
                                         "-",
                                         "E&xit\tCtrl+Q"};
    // The Edit menu's Ctrl+X is Clear; Sort is a checkable item that starts unticked, and Range
    // Checking starts ticked.
    QTest::newRow("Edit") << "&Edit" << QStringList{"&Undo Delete\tAlt+Backspace",
                                                    "-",
                                                    "&Copy\tCtrl+C",
                                                    "&Paste\tCtrl+V",
                                                    "C&lear\tCtrl+X",
                                                    "Copy &Duration\tCtrl+B",
                                                    "-",
                                                    "Sor&t...\tCtrl+T [ ]",
                                                    "&Find...\tCtrl+F",
                                                    "-",
                                                    "&Range Checking\tCtrl+R [x]"};
    // Descriptions and Frame Mode start unticked, Percentages ticked; Percentages has no shortcut.
    QTest::newRow("View") << "&View"
                          << QStringList{"&Descriptions\tCtrl+D [ ]", "&Percentages [x]", "-",
                                         "Fr&ame Mode\tCtrl+Z [ ]"};
    // Balloon help starts ticked; Index, Balloon Help and About have no shortcut.
    QTest::newRow("Help") << "&Help" << QStringList{"&Contents\tCtrl+H",     "&Index", "-",
                                                    "Show Balloon Help [x]", "-",      "&About..."};
}

void TestMenus::menuItemsInOrder()
{
    QFETCH(QString, title);
    MiniFixture f;
    QVERIFY(f.start());
    QMenu *menu = menuOf(f, title);
    QVERIFY(menu);
    // The whole list is compared, so an added, removed, moved or renamed item, separator, shortcut
    // or tick fails the row.
    QTEST(itemsOf(menu), "items");
    // Each menu must also carry an accessible name.
    QVERIFY(!menu->accessibleName().isEmpty());
}

// The toolbar buttons run the menu's own commands, so each shows the same icon as its menu item; the
// other items that have a picture of their own show it too.
void TestMenus::menuIconsAreTheToolbarButtons()
{
    MiniFixture f;
    QVERIFY(f.start());
    // Toolbar button object names with the menu text of each one's default action, in toolbar
    // order, because `withButtons` collects them in this order and is compared with the bar below.
    const QList<std::pair<const char *, QString>> buttons{
        {"NewBtn", "&New"},          {"OpenBtn", "&Open..."},   {"SaveBtn", "&Save.."},
        {"ExportBtn", "&Export..."}, {"PrintBtn", "&Print..."}, {"ClearBtn", "C&lear"},
        {"CopyBtn", "&Copy"},        {"PasteBtn", "&Paste"},    {"FindBtn", "&Find..."},
        {"SortBtn", "Sor&t..."},     {"MiniBtn", "&Mini Calc"}, {"ExitBtn", "E&xit"},
    };
    QStringList withButtons;
    for (const auto &[name, text] : buttons) {
        // The button's default action is the command it runs; a button without one fails here with
        // its name.
        QAction *command = f.button(name)->defaultAction();
        QVERIFY2(command, name);
        QCOMPARE(command->text(), text);
        QVERIFY2(!command->icon().isNull(), name);
        // The item of the menu is the button's action itself.
        bool inMenu = false;
        // Identity, not text: the very same QAction object must sit in the File or the Edit menu.
        for (const QString &title : QStringList{"&File", "&Edit"})
            inMenu = inMenu || menuOf(f, title)->actions().contains(command);
        QVERIFY2(inMenu, name);
        withButtons << text;
    }
    // The toolbar holds these twelve commands, in this order.
    QStringList bar;
    // Separators are dropped so that only the order of the commands counts.
    for (QAction *action : f.widget<QToolBar>("ToolBar1")->actions()) {
        if (!action->isSeparator())
            bar << action->text();
    }
    QCOMPARE(bar, withButtons);
    // Items that have no toolbar button but must still carry an icon, found by menu title and item
    // text.
    for (const auto &[title, text] : QList<std::pair<QString, QString>>{{"&File", "Print Pre&view"},
                                                                        {"&File", "P&rinter Setup..."},
                                                                        {"&File", "Pre&ferences..."},
                                                                        {"&Edit", "Copy &Duration"},
                                                                        {"&Help", "&Contents"},
                                                                        {"&Help", "&About..."}})
        QVERIFY2(!menuItem(f, title, text)->icon().isNull(), qPrintable(text));
}

// The context menus of the first and second fields, and of the result field.
void TestMenus::fieldMenus()
{
    MiniFixture f;
    QVERIFY(f.start());
    // Both menus are looked up by object name across the whole window rather than through a
    // field's context-menu event.
    auto *fieldMenu = findNamed<QMenu>(f.window.get(), "TimecodeFieldMenu");
    auto *resultMenu = findNamed<QMenu>(f.window.get(), "ResultFieldMenu");
    // The field menu's third item is "Clear" without a mnemonic, unlike the Edit menu's "C&lear",
    // and only the first two items are checked for identity below.
    QCOMPARE(itemsOf(fieldMenu), (QStringList{"&Copy\tCtrl+C", "&Paste\tCtrl+V", "Clear\tCtrl+X"}));
    QCOMPARE(itemsOf(resultMenu), QStringList{"&Copy"});
    // Copy and Paste are the Edit menu's own commands.
    QCOMPARE(fieldMenu->actions().at(0), menuItem(f, "&Edit", "&Copy"));
    QCOMPARE(fieldMenu->actions().at(1), menuItem(f, "&Edit", "&Paste"));

    // The field menu's Clear and the result menu's Copy do what they say.
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    // A value typed into the second field after the calculation; the field menu's Clear must bring
    // both it and the result back to kZero.
    f.entry().secondField->setText(QStringLiteral("00:00:07:00"));
    fieldMenu->actions().at(2)->trigger();
    QCOMPARE(f.entry().secondField->text(), kZero);
    QCOMPARE(f.entry().resultField->text(), kZero);
    f.entry().resultField->setText(QStringLiteral("00:00:15:00"));
    // The keyboard goes to the first field, so the result menu's Copy must take its text from the
    // result field and not from whichever control has focus.
    f.entry().firstField->setFocus();
    resultMenu->actions().at(0)->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("00:00:15:00"));
}

void TestMenus::shortcutReachesItsCommand_data()
{
    // The key is stored as an int and cast back to Qt::Key in the test; Ctrl is always added to
    // it.
    QTest::addColumn<int>("key");
    // Whether TwoCalculations runs first, for commands that are disabled without calculations.
    QTest::addColumn<bool>("calculations");
    QTest::addColumn<Step>("arrange");
    QTest::addColumn<QString>("modal"); // the object name of the modal window it opens, if any
    QTest::addColumn<Step>("effect");
    const Step nothing = [](MiniFixture &) {};

    // Both questions are answered No in the order they come; the effect checks that "Save Current
    // Work?" is asked before "Clear all calculations?".
    QTest::newRow("Ctrl+N New") << int(Qt::Key_N) << true << Step([](MiniFixture &f) {
        f.dialogs.expectQuestion(Dialogs::Answer::No);
        f.dialogs.expectQuestion(Dialogs::Answer::No);
    }) << QString() << Step([](MiniFixture &f) {
        QCOMPARE(f.dialogs.questions, (QStringList{"Save Current Work?", "Clear all calculations?"}));
    });
    // The fake dialogs are primed with one open-file answer; the effect checks only that the
    // dialog with that title was shown.
    QTest::newRow("Ctrl+O Open") << int(Qt::Key_O) << false
                                 << Step([](MiniFixture &f) { f.dialogs.expectOpenFile(QString()); })
                                 << QString() << Step([](MiniFixture &f) {
                                        QCOMPARE(f.dialogs.shown, QStringList{"Open Corvane File"});
                                    });
    // The save dialog must be offered exactly one file filter.
    QTest::newRow("Ctrl+S Save") << int(Qt::Key_S) << true << Step([](MiniFixture &f) {
        f.dialogs.expectSaveFile(QString());
    }) << QString() << Step([](MiniFixture &f) { QCOMPARE(f.dialogs.fileFilters.size(), 1); });
    // Export and Print open modal windows; ModalShownBy records their object names and closes
    // them.
    QTest::newRow("Ctrl+E Export") << int(Qt::Key_E) << true << nothing << "ExportForm" << nothing;
    QTest::newRow("Ctrl+P Print") << int(Qt::Key_P) << true << nothing << "TGridPrintForm" << nothing;
    // Runs without calculations; the mini calculator must be shown and its menu item ticked.
    QTest::newRow("Ctrl+M Mini Calc")
        << int(Qt::Key_M) << false << nothing << QString() << Step([](MiniFixture &f) {
               QVERIFY(f.mini()->isVisible());
               QVERIFY(f.action("MiniCalc1")->isChecked());
           });
    // Exit must leave the main window hidden.
    QTest::newRow("Ctrl+Q Exit") << int(Qt::Key_Q) << false << nothing << QString()
                                 << Step([](MiniFixture &f) { QVERIFY(!f.window->isVisible()); });
    // Copy takes the focused first field's text and also reports it in the status bar.
    QTest::newRow("Ctrl+C Copy") << int(Qt::Key_C) << false << Step([](MiniFixture &f) {
        f.entry().firstField->setText(QStringLiteral("01:02:03:04"));
    }) << QString() << Step([](MiniFixture &f) {
        QCOMPARE(QGuiApplication::clipboard()->text(), "01:02:03:04");
        QCOMPARE(f.statusText(), "01:02:03:04 - copied to clipboard");
    });
    // Paste puts the clipboard text into the focused first field.
    QTest::newRow("Ctrl+V Paste") << int(Qt::Key_V) << false << Step([](MiniFixture &) {
        QGuiApplication::clipboard()->setText(QStringLiteral("01:02:03:04"));
    }) << QString() << Step([](MiniFixture &f) { QCOMPARE(f.entry().firstField->text(), "01:02:03:04"); });
    // Both entry fields are zeroed, not only the focused one.
    QTest::newRow("Ctrl+X Clear") << int(Qt::Key_X) << false << Step([](MiniFixture &f) {
        f.entry().firstField->setText(QStringLiteral("01:02:03:04"));
        f.entry().secondField->setText(QStringLiteral("00:00:01:00"));
    }) << QString() << Step([](MiniFixture &f) {
        QCOMPARE(f.entry().firstField->text(), kZero);
        QCOMPARE(f.entry().secondField->text(), kZero);
    });
    // The expected duration follows from the values TwoCalculations uses, and the same text is
    // echoed in the status bar.
    QTest::newRow("Ctrl+B Copy Duration")
        << int(Qt::Key_B) << true << nothing << QString() << Step([](MiniFixture &f) {
               QCOMPARE(QGuiApplication::clipboard()->text(), "00:00:16:00");
               QCOMPARE(f.statusText(), "00:00:16:00 - copied to clipboard");
           });
    // Sort arms the toolbar button and switches its tooltip to the header-click hint.
    QTest::newRow("Ctrl+T Sort") << int(Qt::Key_T) << true << nothing << QString()
                                 << Step([](MiniFixture &f) {
                                        QVERIFY(f.button("SortBtn")->isChecked());
                                        QCOMPARE(f.button("SortBtn")->toolTip(),
                                                 "Sort Ascending - Click on a header");
                                    });
    QTest::newRow("Ctrl+F Find") << int(Qt::Key_F) << true << nothing << QString()
                                 << Step([](MiniFixture &f) {
                                        QVERIFY(findNamed<QWidget>(f.window.get(), "TFindForm")->isVisible());
                                    });
    // Range checking starts ticked, so one press unticks it and stores "0" under
    // StartWith/Validity.
    QTest::newRow("Ctrl+R Range Checking")
        << int(Qt::Key_R) << false << nothing << QString() << Step([](MiniFixture &f) {
               QVERIFY(!f.action("ValidityCheck")->isChecked());
               QCOMPARE(MiniFixture::stored("StartWith/Validity"), "0");
           });
    // Descriptions starts unticked; ticking it must unhide column 6 of the first log view.
    QTest::newRow("Ctrl+D Descriptions")
        << int(Qt::Key_D) << false << nothing << QString() << Step([](MiniFixture &f) {
               QVERIFY(f.action("Descriptions1")->isChecked());
               QVERIFY(!f.logView(0)->isColumnHidden(6));
           });
    // Frame mode starts unticked; ticking it shows the frame-in field.
    QTest::newRow("Ctrl+Z Frame Mode")
        << int(Qt::Key_Z) << false << nothing << QString() << Step([](MiniFixture &f) {
               QVERIFY(f.action("FrameMode1")->isChecked());
               QVERIFY(f.entry().frameIn->isVisible());
           });
}

// Each shortcut, typed while the first field has the keyboard, does what its menu item says.
void TestMenus::shortcutReachesItsCommand()
{
    QFETCH(int, key);
    QFETCH(bool, calculations);
    QFETCH(Step, arrange);
    QFETCH(Step, effect);
    MiniFixture f;
    QVERIFY(f.start());
    if (calculations)
        TwoCalculations(f);
    arrange(f);
    // The first field takes the keyboard so the shortcut is typed where a user would type it; the
    // key is then sent to whatever widget has focus.
    f.entry().firstField->setFocus();
    const QString modal = ModalShownBy([key] {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), Qt::ControlModifier);
    });
    // Compares with the row's "modal" column; a null and an empty string compare equal.
    QTEST(modal, "modal");
    effect(f);
}

void TestMenus::itemWithoutShortcut_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("item");
    QTest::addColumn<Step>("arrange");
    QTest::addColumn<QString>("modal");
    QTest::addColumn<Step>("effect");
    const Step nothing = [](MiniFixture &) {};
    // Print Preview is not modal, so the effect looks for a visible top-level window named
    // TPreviewForm instead of using the modal column.
    QTest::newRow("Print Preview") << "&File"
                                   << "Print Pre&view" << Step(TwoCalculations) << QString()
                                   << Step([](MiniFixture &) {
                                          bool shown = false;
                                          for (QWidget *window : QApplication::topLevelWidgets())
                                              shown = shown || (window->objectName() == "TPreviewForm" &&
                                                                window->isVisible());
                                          QVERIFY(shown);
                                      });
    // The fake dialogs are primed for one printer setup dialog; the effect checks that exactly one
    // printer dialog was requested.
    QTest::newRow("Printer Setup") << "&File"
                                   << "P&rinter Setup..." << Step([](MiniFixture &f) {
                                          f.dialogs.expectPrinter(Dialogs::PrinterDialog::Setup, {});
                                      })
                                   << QString() << Step([](MiniFixture &f) {
                                          QCOMPARE(f.dialogs.printerDialogs.size(), 1);
                                      });
    // Preferences opens a modal window named "Preferences".
    QTest::newRow("Preferences") << "&File"
                                 << "Pre&ferences..." << nothing << "Preferences" << nothing;
    // Percentages starts ticked; choosing it unticks it, empties the percent text and stores "0".
    QTest::newRow("Percentages") << "&View"
                                 << "&Percentages" << Step(TwoCalculations) << QString()
                                 << Step([](MiniFixture &f) {
                                        QVERIFY(!f.action("Percentages1")->isChecked());
                                        QCOMPARE(f.percentText(), QString());
                                        QCOMPARE(MiniFixture::stored("StartWith/Percentages"), "0");
                                    });
    // With balloon help off, the Save button's hint is no longer shown, but the F1 button's still
    // is.
    QTest::newRow("Show Balloon Help")
        << "&Help"
        << "Show Balloon Help" << nothing << QString() << Step([](MiniFixture &f) {
               QVERIFY(!f.action("Balloon1")->isChecked());
               QVERIFY(!f.window->hintShown(f.button("SaveBtn")));
               QVERIFY(f.window->hintShown(f.button("F1Btn")));
           });
    // A new AboutBox parented to the window is installed before the item is chosen, and the modal
    // that appears must be named "AboutBox".
    QTest::newRow("About") << "&Help"
                           << "&About..." << Step([](MiniFixture &f) {
                                  f.window->setAboutBox(new AboutBox(f.window.get()));
                              })
                           << "AboutBox" << nothing;
}

// The items without a key, chosen in their menus.
void TestMenus::itemWithoutShortcut()
{
    QFETCH(QString, title);
    QFETCH(QString, item);
    QFETCH(Step, arrange);
    QFETCH(Step, effect);
    MiniFixture f;
    QVERIFY(f.start());
    arrange(f);
    QAction *command = menuItem(f, title, item);
    QVERIFY(command);
    // QAction::trigger does nothing on a disabled action, so this check makes a disabled item fail
    // here rather than as a missing effect.
    QVERIFY(command->isEnabled());
    QTEST(ModalShownBy([command] { command->trigger(); }), "modal");
    effect(f);
}

// "Mini Calc" chosen twice shows and hides the mini calculator and leaves the item unticked; so does
// its toolbar button, and closing the window removes the tick.
void TestMenus::miniCalcTwice()
{
    MiniFixture f;
    QVERIFY(f.start());
    QAction *item = menuItem(f, "&File", "&Mini Calc");
    // The first trigger must make the mini calculator active, not merely visible.
    item->trigger();
    QVERIFY(f.miniActive());
    QVERIFY(item->isChecked());
    // The toolbar button shares the tick with the menu item.
    QVERIFY(f.button("MiniBtn")->isChecked());
    item->trigger();
    QVERIFY(!f.mini()->isVisible());
    QVERIFY(!item->isChecked());
    // A real click on the toolbar button, not a trigger, must show the mini calculator again and
    // tick the menu item.
    QTest::mouseClick(f.button("MiniBtn"), Qt::LeftButton);
    QVERIFY(f.mini()->isVisible());
    QVERIFY(item->isChecked());
    // Closing the mini calculator's window directly, not through the command, must also untick the
    // item.
    f.mini()->close();
    QVERIFY(!f.mini()->isVisible());
    QVERIFY(!item->isChecked());
}

// --- Which commands can act ---------------------------------------------------------------------------

void TestMenus::commandStates_data()
{
    // Each row arranges a state and says whether calculations exist afterwards.
    QTest::addColumn<Step>("arrange");
    QTest::addColumn<bool>("calculations");
    QTest::newRow("no calculations") << Step([](MiniFixture &) {}) << false;
    QTest::newRow("after one") << Step([](MiniFixture &f) {
        f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    }) << true;
    // New asks two questions: No to saving, then Yes to clearing, so every calculation is gone
    // afterwards.
    QTest::newRow("after New answered Yes") << Step([](MiniFixture &f) {
        TwoCalculations(f);
        f.dialogs.expectQuestion(Dialogs::Answer::No); // "Save Current Work?"
        f.dialogs.expectQuestion(Dialogs::Answer::Yes);
        f.action("New1")->trigger();
    }) << false;
    // One calculation, then its row is dragged from the first log, at row 0 and column 4, onto
    // TrashClose, which deletes it and leaves none.
    QTest::newRow("after deleting the last row") << Step([](MiniFixture &f) {
        f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
        QVERIFY(dragAndDrop(f.widget("TrashClose"), *dragFrom(f, 0, 4, 0)));
        QCOMPARE(f.window->calcCount(), 0);
    }) << false;
    QTest::newRow("mini calculator open, none") << Step([](MiniFixture &f) { QVERIFY(f.open()); }) << false;
    // Typing "1+2" and Enter in the mini calculator must record exactly one calculation in the
    // window.
    QTest::newRow("mini calculator open, after one") << Step([](MiniFixture &f) {
        QVERIFY(f.open());
        MiniFixture::type(QStringLiteral("1+2\r"));
        QCOMPARE(f.window->calcCount(), 1);
    }) << true;
}

// The commands that need calculations are enabled exactly while there are some; every other command
// can always act. The mini calculator open changes none of it, and its keys reach the same commands.
void TestMenus::commandStates()
{
    QFETCH(Step, arrange);
    QFETCH(bool, calculations);
    MiniFixture f;
    QVERIFY(f.start());
    arrange(f);
    // A QVERIFY or QCOMPARE inside the arrange lambda only returns from the lambda, so its failure
    // is caught here before the checks below run on a broken state.
    if (QTest::currentTestFailed())
        return;
    // Commands that must be enabled only with calculations; each one's toolbar button, if it has
    // one, must match the action.
    const QStringList needCalculations{"New1",          "Save1", "Export1", "Print1",
                                       "PrintPreview1", "Sort1", "Find1"};
    // Commands expected to be enabled in every row's state; the names are object names, not menu
    // texts.
    const QStringList always{"Open1",         "PrinterSetup1", "Preferences1",  "MiniCalc1",
                             "Exit1",         "Copy1",         "Paste1",        "Clear1",
                             "CopyDuration1", "ValidityCheck", "Descriptions1", "Percentages1",
                             "FrameMode1",    "Contents1",     "Index1",        "Balloon1",
                             "About1",        "ProgF",         "F1Btn",         "F12Btn"};
    for (const QString &name : needCalculations) {
        QAction *command = findNamed<QAction>(f.window.get(), name);
        QVERIFY2(command->isEnabled() == calculations, qPrintable(name));
        // f.button(command) gives null for a command without a toolbar button, which is then
        // checked through its action only.
        if (QToolButton *button = f.button(command))
            QVERIFY2(button->isEnabled() == calculations, qPrintable(name));
    }
    // The Edit button is in neither list but follows the same rule.
    QCOMPARE(f.button("EditBtn")->isEnabled(), calculations);
    for (const QString &name : always)
        QVERIFY2(findNamed<QAction>(f.window.get(), name)->isEnabled(), qPrintable(name));

    // From the mini calculator's display the window's keys act too: Ctrl+T arms sorting exactly when
    // there is something to sort.
    if (f.mini()->isVisible()) {
        // The mini calculator must still hold the keyboard before the key is sent to the focused
        // widget.
        QVERIFY(f.miniActive());
        // Ctrl+T from the mini display must reach the window's Sort command; without calculations
        // Sort is disabled and the button stays unchecked.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(f.button("SortBtn")->isChecked(), calculations);
    }
}

// --- Status-bar help ---------------------------------------------------------------------------------

void TestMenus::statusHelp_data()
{
    // Object name of the control the mouse moves onto, found through Named.
    QTest::addColumn<QString>("control");
    QTest::addColumn<Step>("arrange");
    QTest::addColumn<QString>("text"); // null: the status text stays as it was
    const Step nothing = [](MiniFixture &) {};
    // Controls whose help needs no set-up; each row points at the control with nothing arranged.
    const QList<std::pair<const char *, const char *>> buttons{
        {"NewBtn", "Erase all timecode values from grids"},
        {"OpenBtn", "Open Corvane file"},
        {"SaveBtn", "Save Corvane file"},
        {"ExportBtn", "Export individual formats"},
        {"PrintBtn", "Print timecode"},
        {"FindBtn", "Find timecode or description"},
        {"ClearBtn", "Clear edit boxes"},
        {"CopyBtn", "Copy selection to clipboard"},
        {"PasteBtn", "Paste from clipboard"},
        {"SortBtn", "Toggle to sort entries, then click header"},
        {"MiniBtn", "Activate mini calculator"},
        {"ExitBtn", "Exit"},
        {"EditBtn", "Toggle to edit descriptions"},
        {"TrashClose", "Drag item from grid to delete item's row"},
        {"MaskEdit1", "Hit 'I, O, P(D,T)' to use previous calculation."},
        {"MaskEdit2", "Hit 'I, O, P(D,T)' to use previous calculation."},
    };
    // Each row is named after the control's object name.
    for (const auto &[name, text] : buttons)
        QTest::newRow(name) << name << nothing << text;
    // The header and grid of each mode: that mode's tab is selected first, so the mouse is pointed
    // at the current tab's controls.
    for (int mode = 0; mode < kModeCount; ++mode) {
        const Step onTab = [mode](MiniFixture &f) { f.selectTab(mode); };
        QTest::addRow("HeaderControl%d", mode + 1)
            << QStringLiteral("HeaderControl%1").arg(mode + 1) << onTab << "Slide bars to resize columns";
        QTest::addRow("StringGrid%d", mode + 1) << QStringLiteral("StringGrid%1").arg(mode + 1) << onTab
                                                << "Drag timecode from grid or right click to copy";
    }
    // The percent step chooses operator index 4 before the percentage field MaskEdit4 is tried, as
    // tabKeys and multiplyKeys also do for it; the frames step turns on frame mode for the frame
    // fields.
    const Step percent = [](MiniFixture &f) { f.entry().operatorBox->setCurrentIndex(4); };
    const Step frames = [](MiniFixture &f) { f.action("FrameMode1")->trigger(); };
    QTest::newRow("MaskEdit4") << "MaskEdit4" << percent << "Enter percent value";
    QTest::newRow("FrameIn") << "FrameIn" << frames << "Enter frame value";
    QTest::newRow("FrameOut") << "FrameOut" << frames << "Enter frame value";
    // The count is that of the two calculations statusHelp always runs first.
    QTest::newRow("CalculateBtn") << "CalculateBtn" << nothing << "Total Calculations: 2";
    QTest::newRow("ProgF") << "ProgF" << nothing << "Program Function Key or Shift + Function Key";
    QTest::newRow("F3Btn") << "F3Btn" << nothing << "F3 = 00:00:00:00";
    // These only bring back the Calculate button's normal image.
    QTest::newRow("FrameDur") << "FrameDur" << frames << QString();
    QTest::newRow("TrashOpen") << "TrashOpen" << nothing << QString();
    QTest::newRow("Panel2") << "Panel2" << nothing << QString();
    // The window's own client area; its children cover the point, so PointAt sends it the events
    // directly.
    QTest::newRow("the window") << "CalcMainClient" << nothing << QString();
    // And these show nothing of their own.
    QTest::newRow("MaskEdit3") << "MaskEdit3" << nothing << QString();
    QTest::newRow("OperandCombo") << "OperandCombo" << nothing << QString();
}

// The mouse over a control shows its help text in status panel 0, or leaves the text as it was.
void TestMenus::statusHelp()
{
    QFETCH(QString, control);
    QFETCH(Step, arrange);
    QFETCH(QString, text);
    MiniFixture f;
    QVERIFY(f.start());
    TwoCalculations(f);
    arrange(f);
    auto *calculate = f.widget<CalculateButton>("CalculateBtn");
    QWidget *target = Named(f, control);
    // Item views get their mouse events on the viewport, so for a log the viewport is what the
    // mouse is pointed at.
    if (auto *view = qobject_cast<LogView *>(target))
        target = view->viewport();
    // Panel2 is largely covered by its controls, so it gets a free spot beside the Calculate
    // button; every other control is pointed at 4 pixels in from its top-left corner.
    const QPoint at = control == QLatin1String("Panel2") ? BottomPanelSpot(f) : QPoint(4, 4);

    const QString before = QStringLiteral("(before)");
    // A marker text in status panel 0 shows whether pointing at the control changed it.
    f.widget<QLabel>("StatusPanel0")->setText(before);
    PointAt(f, target, at);
    // Compared with the row's text, or with the marker when the row's text is null.
    QCOMPARE(f.statusText(), text.isNull() ? before : text);
    // Pointing at the Calculate button must also switch it to its Over image.
    if (target == calculate)
        QCOMPARE(calculate->image(), CalculateButton::Image::Over);
}

// --- The Calculate button -----------------------------------------------------------------------------

void TestMenus::calculateImages_data()
{
    using Image = CalculateButton::Image;
    // Events, one letter each, on the button unless said: m move over, L/l left press/release, R/r right,
    // M/n middle, d a left double click, p a move on to Panel2, c on to the Clear button, g on to a log.
    QTest::addColumn<QString>("events");
    // The expected image, stored as an int.
    QTest::addColumn<int>("image");
    // The expected number of calculations after the events; only left releases on the button
    // calculate.
    QTest::addColumn<int>("calculations");
    QTest::newRow("at start") << "" << int(Image::Normal) << 0;
    QTest::newRow("move over") << "m" << int(Image::Over) << 0;
    QTest::newRow("left press") << "mL" << int(Image::Down) << 0;
    // A left press without a move first still shows Down, while a right press without a move
    // leaves Normal.
    QTest::newRow("left press on the normal image") << "L" << int(Image::Down) << 0;
    // A left release over the button runs one calculation and goes back to Over.
    QTest::newRow("left release") << "mLl" << int(Image::Over) << 1;
    // The click calculates once, and the double-click event with its release calculates again, for
    // two.
    QTest::newRow("left double click") << "mLldl" << int(Image::Over) << 2;
    // Right and middle buttons neither change the Over image nor calculate.
    QTest::newRow("right press") << "mR" << int(Image::Over) << 0;
    QTest::newRow("right click") << "mRr" << int(Image::Over) << 0;
    QTest::newRow("right press on the normal image") << "R" << int(Image::Normal) << 0;
    QTest::newRow("middle click") << "mMn" << int(Image::Over) << 0;
    // A right click while the left button is held keeps Down and does not calculate.
    QTest::newRow("right click while pressed") << "mLRr" << int(Image::Down) << 0;
    // Moving away to Panel2, the Clear button or a log brings back Normal, even after a
    // calculation.
    QTest::newRow("on to Panel2") << "mp" << int(Image::Normal) << 0;
    QTest::newRow("pressed, on to Panel2") << "mLlp" << int(Image::Normal) << 1;
    QTest::newRow("on to the Clear button") << "mc" << int(Image::Normal) << 0;
    QTest::newRow("on to a log") << "mg" << int(Image::Normal) << 0;
    // Moving back over the button after leaving it shows Over again.
    QTest::newRow("back again") << "mpm" << int(Image::Over) << 0;
}

void TestMenus::calculateImages()
{
    QFETCH(QString, events);
    MiniFixture f;
    QVERIFY(f.start());
    // A first operand, so that a left click has something to calculate.
    f.entry().firstField->setText(QStringLiteral("00:00:10:00"));
    auto *button = f.widget<CalculateButton>("CalculateBtn");
    // The point inside the button used for every move, press and release on it.
    const QPoint inside(40, 15);
    // Starts with the mouse on Panel2, off the button, so that each row begins from the Normal
    // image.
    PointAt(f, f.widget("Panel2"), BottomPanelSpot(f));
    // L, R, M press the left, right, middle button; l, r, n release it.
    const QString pressed = QStringLiteral("LRM");
    const QString released = QStringLiteral("lrn");
    // A letter's index in `pressed` or `released` picks the button here: L and l give the left
    // button, R and r the right, M and n the middle.
    constexpr std::array kButtons{Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    // Buttons pressed and not yet released, so that they can be released once the checks are done.
    Qt::MouseButtons held;
    for (QChar event : events) {
        if (const qsizetype i = pressed.indexOf(event); i >= 0) {
            held |= kButtons[static_cast<std::size_t>(i)];
            QTest::mousePress(button, kButtons[static_cast<std::size_t>(i)], {}, inside);
            continue;
        }
        if (const qsizetype i = released.indexOf(event); i >= 0) {
            held &= ~kButtons[static_cast<std::size_t>(i)];
            QTest::mouseRelease(button, kButtons[static_cast<std::size_t>(i)], {}, inside);
            continue;
        }
        switch (event.unicode()) {
        case 'm':
            QTest::mouseMove(button, inside);
            break;
        case 'd':
            QTest::mouseDClick(button, Qt::LeftButton, {}, inside);
            break;
        case 'p':
            QTest::mouseMove(f.widget("Panel2"), BottomPanelSpot(f));
            break;
        case 'c':
            QTest::mouseMove(f.button("ClearBtn"), QPoint(5, 5));
            break;
        case 'g':
            QTest::mouseMove(f.logView(0)->viewport(), QPoint(5, 5));
            break;
        default:
            // An unknown letter fails the row instead of being ignored.
            QFAIL("no such event");
        }
    }
    QTEST(int(button->image()), "image");
    QTEST(int(f.window->calcCount()), "calculations");
    // No button stays held for the tests that follow.
    for (const Qt::MouseButton stillHeld : kButtons) {
        if (held & stillHeld)
            QTest::mouseRelease(button, stillHeld, {}, inside);
    }
}

// A screen reader meets the Calculate button as a push button, and its press calculates.
void TestMenus::calculateButtonIsReadAsAButton()
{
    MiniFixture f;
    QVERIFY(f.start());
    f.entry().firstField->setText(QStringLiteral("00:00:10:00"));
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(f.widget("CalculateBtn"));
    QVERIFY(button);
    // Screen readers must see a push button named "Calculate".
    QCOMPARE(button->role(), QAccessible::Button);
    QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Calculate"));
    QAccessibleActionInterface *actions = button->actionInterface();
    QVERIFY(actions);
    // Press is the only action offered.
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    // Pressing through the accessibility interface must run one calculation, as a click does.
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(f.window->calcCount(), 1);
    // With only the first field set, the result equals the first field's value.
    QCOMPARE(f.entry().resultField->text(), QStringLiteral("00:00:10:00"));
}

// --- Keys ----------------------------------------------------------------------------------------------

void TestMenus::multiplyKeys_data()
{
    QTest::addColumn<QString>("field"); // the control typed into: an entry field, or "mini" / "mini frames"
    QTest::addColumn<bool>("frameMode");
    QTest::addColumn<int>("startOperator");
    QTest::addColumn<int>("calculations"); // after the key
    QTest::addColumn<QString>("focus");    // the control with the keyboard afterwards
    QTest::addColumn<QString>("logged");   // the operator of the calculation it ran, if any
    QTest::addColumn<QString>("key");
    const QString none;
    // Each row is added for both letters, so every row name exists twice, once with x and once
    // with X.
    for (const char key : {'x', 'X'}) {
        const QString k(QLatin1Char{key});
        // In the first field the key chooses multiply and moves the keyboard on to the second
        // field without calculating.
        QTest::addRow("%c in the first field", key)
            << "MaskEdit1" << false << 0 << 0 << "MaskEdit2" << none << k;
        // A chained calculation with the new operator; FrameOut calculates with the one in force first.
        QTest::addRow("%c in the second field", key) << "MaskEdit2" << false << 0 << 1 << "MaskEdit2"
                                                     << "x" << k;
        // In the operator list the key also moves on to the second field.
        QTest::addRow("%c in the operator list", key)
            << "OperandCombo" << false << 0 << 0 << "MaskEdit2" << none << k;
        // The percentage row starts with operator 4; the key switches to multiply and moves the
        // keyboard back to the first field.
        QTest::addRow("%c in the percentage", key)
            << "MaskEdit4" << false << 4 << 0 << "MaskEdit1" << none << k;
        // FrameIn moves on to FrameOut without calculating.
        QTest::addRow("%c in FrameIn", key) << "FrameIn" << true << 0 << 0 << "FrameOut" << none << k;
        // The keyboard stays on FrameOut after its calculation.
        QTest::addRow("%c in FrameOut", key) << "FrameOut" << true << 0 << 1 << "FrameOut"
                                             << "+" << k;
        // In the mini calculator's display and frames the key changes the operator but neither
        // calculates nor moves the keyboard.
        QTest::addRow("%c in the mini display", key) << "mini" << false << 0 << 0 << "mini" << none << k;
        QTest::addRow("%c in the mini frames", key)
            << "mini frames" << true << 0 << 0 << "mini frames" << none << k;
    }
}

// "x" and "X" choose multiply wherever "*" does: the operator list shows "x".
void TestMenus::multiplyKeys()
{
    QFETCH(QString, field);
    QFETCH(bool, frameMode);
    QFETCH(int, startOperator);
    QFETCH(QString, key);
    MiniFixture f;
    QVERIFY(f.start());
    const EntryWidgets entry = f.entry();
    // All four values are set so that any calculation the key runs has operands, in either mode.
    entry.firstField->setText(QStringLiteral("00:00:10:00"));
    entry.secondField->setText(QStringLiteral("00:00:00:03"));
    entry.frameIn->setText(QStringLiteral("100"));
    entry.frameOut->setText(QStringLiteral("3"));
    entry.operatorBox->setCurrentIndex(startOperator);
    if (frameMode)
        f.action("FrameMode1")->trigger();
    QWidget *typedInto = nullptr;
    // "mini" rows type into the mini calculator: its frames field in frame mode, its display
    // otherwise.
    if (field.startsWith(QLatin1String("mini"))) {
        QVERIFY(f.open());
        typedInto = frameMode ? f.frames() : f.display();
    } else {
        typedInto = Named(f, field);
        // The check below fails the row if the control does not take the keyboard.
        typedInto->setFocus(Qt::TabFocusReason);
    }
    QVERIFY(typedInto->hasFocus());
    // keyClick with a char sends the letter itself, lower or upper case as in the row.
    QTest::keyClick(typedInto, key.at(0).toLatin1());
    // Every row must end with operator index 2, shown as "x".
    QCOMPARE(entry.operatorBox->currentIndex(), 2);
    QCOMPARE(entry.operatorBox->currentText(), QStringLiteral("x"));
    QTEST(int(f.window->calcCount()), "calculations");
    QWidget *focus = QApplication::focusWidget();
    // The mini calculator's display and frames are reported as "mini" and "mini frames", the
    // labels the data uses; every other control by its object name.
    QTEST(focus == f.display()  ? QStringLiteral("mini")
          : focus == f.frames() ? QStringLiteral("mini frames")
                                : focus->objectName(),
          "focus");
    // With the mini calculator up, its indicator shows "x" and its multiply key is shown held
    // down.
    if (f.mini()->isVisible()) {
        QCOMPARE(f.indicator()->text(), QStringLiteral("x"));
        QVERIFY(f.key("MultiplyBtn")->isDown());
    }
    // Column 1 of row 0 of the first log when any calculation ran, otherwise null, which matches
    // the rows' null "logged" values.
    QTEST(f.window->calcCount() > 0 ? f.log(0)->cell(0, 1) : QString(), "logged");
}

void TestMenus::tabKeys_data()
{
    QTest::addColumn<QString>("focus"); // the control with the keyboard
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("to");
    const int ctrl = Qt::ControlModifier;
    const int alt = Qt::AltModifier;
    const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    // Ctrl+Tab goes to the next tab and Ctrl+Shift+Tab to the previous; tab 5 is the last, so from
    // 5 it wraps to 0 and from 0 back to 5.
    QTest::newRow("Ctrl+Tab") << "MaskEdit1" << 0 << int(Qt::Key_Tab) << ctrl << 1;
    QTest::newRow("Ctrl+Tab wraps") << "MaskEdit1" << 5 << int(Qt::Key_Tab) << ctrl << 0;
    QTest::newRow("Ctrl+Shift+Tab") << "MaskEdit1" << 3 << int(Qt::Key_Tab) << ctrlShift << 2;
    QTest::newRow("Ctrl+Shift+Tab wraps") << "MaskEdit1" << 0 << int(Qt::Key_Tab) << ctrlShift << 5;
    // Ctrl+PgDown and Ctrl+PgUp act like Ctrl+Tab and Ctrl+Shift+Tab, wrapping the same way.
    QTest::newRow("Ctrl+PgDown") << "MaskEdit1" << 2 << int(Qt::Key_PageDown) << ctrl << 3;
    QTest::newRow("Ctrl+PgDown wraps") << "MaskEdit1" << 5 << int(Qt::Key_PageDown) << ctrl << 0;
    QTest::newRow("Ctrl+PgUp") << "MaskEdit1" << 4 << int(Qt::Key_PageUp) << ctrl << 3;
    QTest::newRow("Ctrl+PgUp wraps") << "MaskEdit1" << 0 << int(Qt::Key_PageUp) << ctrl << 5;
    // Alt+1 onward chooses the tab of that number counted from 1, so Alt+1 gives tab 0; each row
    // starts three tabs away, (tab + 3) % kModeCount, for example Alt+1 from tab 3, so the key has
    // to change the tab.
    for (int tab = 0; tab < kModeCount; ++tab)
        QTest::addRow("Alt+%d", tab + 1)
            << "MaskEdit1" << (tab + 3) % kModeCount << int(Qt::Key_1) + tab << alt << tab;
    // From every other control that takes the keyboard.
    for (const char *focus : {"MaskEdit2", "OperandCombo", "MaskEdit4", "FrameIn", "FrameOut", "StringGrid1",
                              "mini", "EditBtn"}) {
        // Every one of these rows starts on tab 0, so Ctrl+Tab gives 1, Ctrl+Shift+Tab wraps to 5
        // and Alt+3 gives 2.
        QTest::addRow("Ctrl+Tab in %s", focus) << focus << 0 << int(Qt::Key_Tab) << ctrl << 1;
        QTest::addRow("Ctrl+Shift+Tab in %s", focus) << focus << 0 << int(Qt::Key_Tab) << ctrlShift << 5;
        QTest::addRow("Alt+3 in %s", focus) << focus << 0 << int(Qt::Key_3) << alt << 2;
    }
}

// The keys choose a tab as a click on it does: the tab-change routine shows the new tab's last row.
void TestMenus::tabKeys()
{
    QFETCH(QString, focus);
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, to);
    MiniFixture f;
    QVERIFY(f.start());
    // Two calculations, so that the logs have rows for the fields to show after the change.
    TwoCalculations(f);
    f.selectTab(from);
    QCOMPARE(f.window->activeMode(), from);
    QWidget *target = nullptr;
    // "mini" means the mini calculator's display has the keyboard.
    if (focus == QLatin1String("mini")) {
        QVERIFY(f.open());
        target = f.display();
    } else {
        // Each control is first put in the state in which it is used: operator 4 for MaskEdit4,
        // frame mode for FrameIn and FrameOut; the Edit button is given StrongFocus before it is
        // focused.
        if (focus == QLatin1String("MaskEdit4"))
            f.entry().operatorBox->setCurrentIndex(4);
        if (focus.startsWith(QLatin1String("Frame")))
            f.action("FrameMode1")->trigger();
        if (focus == QLatin1String("EditBtn"))
            f.button("EditBtn")->setFocusPolicy(Qt::StrongFocus);
        target = Named(f, focus);
        target->setFocus(Qt::TabFocusReason);
    }
    QVERIFY(target->hasFocus());
    // The count before the key; choosing a tab must not calculate.
    const int before = f.window->calcCount();
    QTest::keyClick(target, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(f.window->activeMode(), to);
    QCOMPARE(f.window->calcCount(), before);
    // The routine ran: the fields show the new tab's last row, with its separator.
    const LogModel *log = f.log(to);
    // On tab 5 the fields are expected at kZero; on any other tab they show row 1 of that tab's
    // log, column 4 for the result and column 2 for the second field.
    QCOMPARE(f.entry().resultField->text(), to == 5 ? kZero : log->cell(1, 4));
    QCOMPARE(f.entry().secondField->text(), to == 5 ? kZero : log->cell(1, 2));
    // With the mini calculator up, its display follows the result field.
    if (f.mini()->isVisible())
        QCOMPARE(f.display()->text(), f.entry().resultField->text());
}

// With no calculation the tab keys only change the tab: the digits typed stay, with the new separator,
// and none of the keys reaches a field's key program.
void TestMenus::tabKeysLeaveTheDigitsTyped()
{
    MiniFixture f;
    QVERIFY(f.start());
    // Typed digits fill the first field from the right: 1234 becomes 00:00:12:34.
    MiniFixture::type(QStringLiteral("1234"));
    QCOMPARE(f.entry().firstField->text(), QStringLiteral("00:00:12:34"));
    // Ctrl+Tab to tab 1, whose separator is ';'; the same digits are shown with it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(f.window->activeMode(), 1);
    QCOMPARE(f.entry().firstField->text(), QStringLiteral("00;00;12;34"));
    // Alt+1 back to tab 0 brings back ':' with the digits unchanged.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1, Qt::AltModifier);
    QCOMPARE(f.window->activeMode(), 0);
    QCOMPARE(f.entry().firstField->text(), QStringLiteral("00:00:12:34"));
    // The operator stays at index 0 and the keyboard in the first field, so neither key was taken
    // as input.
    QCOMPARE(f.entry().operatorBox->currentIndex(), 0);
    QCOMPARE(QApplication::focusWidget(), f.entry().firstField);
    // The tab change routine's focus: the first field with its whole text selected.
    QCOMPARE(f.entry().firstField->selectedText(), f.entry().firstField->text());
}

// Generates main(), which creates the application object and runs every private slot of TestMenus.
QTEST_MAIN(TestMenus)
#include "tst_menus.moc"
