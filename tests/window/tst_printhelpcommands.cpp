// The window's print and help commands driven headless: File > Print, Print Preview and Printer Setup
// reach their windows from the menu, the toolbar and the keyboard, are enabled when there is something
// to print, and show and store the print settings; Help > Contents and Index open the manual at their
// page, or say where it was looked for; Ctrl+H opens the contents from wherever the cursor is.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "documents/printing/pageview.h"
#include "documents/printing/previewwindow.h"
#include "documents/printing/printdialog.h"
#include "documents/printing/printreport.h"
#include "help/helpwindow.h"
#include "help/manuallocation.h"
#include "settings/preferencesdialog.h"
#include "settings/settingsmodel.h"
#include "tests/support/scopedenvironment.h"
#include "tests/window/windowfixture.h"

Q_DECLARE_METATYPE(std::function<void(WindowFixture &)>)

namespace {

using Command = std::function<void(WindowFixture &)>;

// Two calculations whose results differ from mode to mode: 30 frames are 00:00:01:00 at 30 fps,
// 00:00:01:05 in PAL and 00:00:01:06 in film.
void TwoCalculations(const WindowFixture &f)
{
    f.calculate(QStringLiteral("00:00:00:20"), 0, QStringLiteral("00:00:00:10"));
    f.calculate(QStringLiteral("00:01:00:00"), 1, QStringLiteral("00:00:20:00"));
}

PrintDialog *PrintDialogOf(const WindowFixture &f)
{
    return f.widget<PrintDialog>("TGridPrintForm");
}

// The preview windows there are: a window of their own, not a child of the main window.
QList<PreviewWindow *> PreviewWindows()
{
    QList<PreviewWindow *> found;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *preview = qobject_cast<PreviewWindow *>(widget))
            found << preview;
    }
    return found;
}

const PrintReport *PreviewedReport(const PreviewWindow &preview)
{
    return findNamed<PageView>(&preview, "QRPreview")->report();
}

// A log's row as the printed list shows it, without its description.
QString PrintedRow(const LogModel &log, int row)
{
    QStringList cells;
    for (int column = 0; column <= 4; ++column)
        cells << log.cell(row, column);
    return cells.join(QStringLiteral("  "));
}

// The value cells of a printed row, as PrintedRow gives a log's.
QString CellsOf(const PrintReport &report, int row)
{
    const std::array<QString, kValueColumns> &cells = report.row(row).cells;
    return QStringList(cells.begin(), cells.end()).join(QStringLiteral("  "));
}

// Runs `command`, which is to open the print dialog modally; `inside` runs while it is up, then the
// dialog is cancelled unless `inside` closed it. False when no dialog came up. Never hangs: a dialog
// still open after a while is cancelled.
bool RunsPrintDialog(WindowFixture &f, const Command &command,
                     const std::function<void(PrintDialog &)> &inside = {})
{
    PrintDialog *dialog = PrintDialogOf(f);
    bool shown = false;
    QTimer::singleShot(0, dialog, [&] {
        shown = dialog->isVisible() && dialog->isModal();
        if (!shown)
            return;
        if (inside)
            inside(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, dialog, &QDialog::reject);
    guard.start(20000);
    command(f);
    // The check above has run by now, whether or not a dialog came up.
    QCoreApplication::processEvents();
    return shown && guard.isActive();
}

// The printer dialog answered by sending the print to a PDF file.
std::function<void(QPrinter &)> ToFile(const QString &fileName)
{
    return [fileName](QPrinter &printer) { printer.setOutputFileName(fileName); };
}

int PdfPages(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return static_cast<int>(file.readAll().count("/Type /Page\n"));
}

// A desktop whose only data folders are two empty temporary ones: no installed manual is found.
struct DataFolders {
    QTemporaryDir home;
    QTemporaryDir shared;
    ScopedEnvironment dataHome{"XDG_DATA_HOME", home.path()};
    ScopedEnvironment dataDirs{"XDG_DATA_DIRS", shared.path()};

    // A manual of the two entry pages in the shared data folder; its folder.
    QString installManual() const
    {
        const QString folder = shared.filePath(QStringLiteral("corvane/manual"));
        QDir().mkpath(folder);
        const auto write = [&folder](const QString &name, const QByteArray &html) {
            QFile file(folder + QLatin1Char('/') + name);
            return file.open(QIODevice::WriteOnly) && file.write(html) == html.size();
        };
        if (!write(kManualContentsPage,
                   "<html><title>Contents</title><body><h1>Contents</h1></body></html>") ||
            !write(kManualIndexPage, "<html><title>Index</title><body><h1>Index</h1></body></html>"))
            return {};
        return folder;
    }
};

} // namespace

class TestPrintHelpCommands : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void commandStates();
    void printOpensThePrintDialog_data();
    void printOpensThePrintDialog();
    void previewShowsTheActiveTabsLog_data();
    void previewShowsTheActiveTabsLog();
    void previewTakesADescriptionBeingEdited();
    void emptyDocumentPreviewsItsHeader();
    void printerSetupChoosesTheNextPrintsPrinter();
    void printSettingsFromTheStore();
    void printSettingsAndFontStored();
    void printSettingsFollowEachLoad();

    void helpOpensTheManual_data();
    void helpOpensTheManual();
    void helpContentsKey_data();
    void helpContentsKey();
    void helpContentsKeyIsNoOtherCommands();
    void helpWithoutTheManualSaysWhereItLooked_data();
    void helpWithoutTheManualSaysWhereItLooked();
};

void TestPrintHelpCommands::cleanup()
{
    delete HelpWindow::instance();
    // Each window's preview goes with it.
    QVERIFY(PreviewWindows().isEmpty());
}

// Print and Print Preview need calculations, like Save and Export; Printer Setup and the manual are
// always there.
void TestPrintHelpCommands::commandStates()
{
    WindowFixture f;
    QVERIFY(f.start());
    QAction *print = f.action("Print1");
    QAction *preview = f.action("PrintPreview1");
    QCOMPARE(print->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    QCOMPARE(f.button(print), f.button("PrintBtn"));
    const auto check = [&](bool calculations, const char *when) {
        for (QAction *command : {print, preview, f.action("Save1"), f.action("Export1")})
            QVERIFY2(command->isEnabled() == calculations,
                     qPrintable(command->objectName() + QLatin1Char(' ') + QLatin1String(when)));
        QVERIFY2(f.button("PrintBtn")->isEnabled() == calculations, when);
        for (const char *always : {"PrinterSetup1", "Contents1", "Index1"})
            QVERIFY2(f.action(always)->isEnabled(),
                     qPrintable(QLatin1String(always) + QLatin1Char(' ') + QLatin1String(when)));
    };
    check(false, "at start");
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    check(true, "after a calculation");
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    check(true, "after two calculations");
    // The work is not saved first ("Save Current Work?" answered No each time).
    f.dialogs.expectQuestion(Dialogs::Answer::No);
    f.dialogs.expectQuestion(Dialogs::Answer::No);
    f.action("New1")->trigger();
    check(true, "after New answered No");
    f.dialogs.expectQuestion(Dialogs::Answer::No);
    f.dialogs.expectQuestion(Dialogs::Answer::Yes);
    f.action("New1")->trigger();
    check(false, "after New answered Yes");
    // Ctrl+P asks for nothing while there is nothing to print.
    QVERIFY(!RunsPrintDialog(
        f, [](WindowFixture &w) { QTest::keyClick(w.window.get(), Qt::Key_P, Qt::ControlModifier); }));
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    check(true, "after a calculation following New");
}

void TestPrintHelpCommands::printOpensThePrintDialog_data()
{
    QTest::addColumn<Command>("command");
    QTest::newRow("File > Print") << Command([](WindowFixture &f) { f.action("Print1")->trigger(); });
    QTest::newRow("toolbar button") << Command(
        [](WindowFixture &f) { QTest::mouseClick(f.button("PrintBtn"), Qt::LeftButton); });
    QTest::newRow("Ctrl+P in the first field") << Command(
        [](WindowFixture &f) { QTest::keyClick(f.entry().firstField, Qt::Key_P, Qt::ControlModifier); });
    QTest::newRow("window slot") << Command([](WindowFixture &f) { f.window->print(); });
}

// The print dialog, modal, keeping its own choice of log whatever tab is active; the preview stays
// hidden and nothing is stored until Print is pressed.
void TestPrintHelpCommands::printOpensThePrintDialog()
{
    QFETCH(Command, command);
    WindowFixture f;
    QVERIFY(f.start());
    TwoCalculations(f);
    f.selectTab(2);
    bool formatOfTheDialog = false;
    QVERIFY(RunsPrintDialog(f, command, [&](PrintDialog &dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Print..."));
        QVERIFY(dialog.parentWidget() == f.window.get());
        formatOfTheDialog = findNamed<QRadioButton>(&dialog, "GridRadio0")->isChecked();
        QVERIFY(PreviewWindows().value(0) && !PreviewWindows().value(0)->isVisible());
    }));
    QVERIFY(formatOfTheDialog);
    QVERIFY(!PrintDialogOf(f)->isVisible());
    QCOMPARE(WindowFixture::stored(QStringLiteral("Print/Radio")), QString());
}

void TestPrintHelpCommands::previewShowsTheActiveTabsLog_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("subheading");
    QTest::newRow("NonDrop") << 0 << QStringLiteral("Preview  -  30 fps Non-Drop Frame  -  Page 1 of 1")
                             << QStringLiteral("30 fps Non-Drop Frame");
    QTest::newRow("PAL") << 2 << QStringLiteral("Preview  -  25 fps PAL  -  Page 1 of 1")
                         << QStringLiteral("25 fps PAL");
    QTest::newRow("Film") << 3 << QStringLiteral("Preview  -  24 fps Film  -  Page 1 of 1")
                          << QStringLiteral("24 fps Film");
    QTest::newRow("Frames") << 5 << QStringLiteral("Preview  -  Frames - 30fps  -  Page 1 of 1")
                            << QStringLiteral("Frames - 30fps");
}

// File > Print Preview shows the active tab's log without the print dialog; the dialog opened
// afterwards has that log chosen.
void TestPrintHelpCommands::previewShowsTheActiveTabsLog()
{
    QFETCH(int, tab);
    QFETCH(QString, caption);
    QFETCH(QString, subheading);
    WindowFixture f;
    QVERIFY(f.start());
    TwoCalculations(f);
    // The logs differ in the result of the first row, so the preview tells which one it shows.
    QVERIFY(PrintedRow(*f.log(0), 0) != PrintedRow(*f.log(2), 0));
    QVERIFY(PrintedRow(*f.log(2), 0) != PrintedRow(*f.log(3), 0));
    f.selectTab(tab);
    f.action("PrintPreview1")->trigger();

    const QList<PreviewWindow *> previews = PreviewWindows();
    QCOMPARE(previews.size(), 1);
    PreviewWindow &preview = *previews.first();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    QVERIFY(preview.isMaximized());
    QCOMPARE(preview.windowTitle(), caption);
    QVERIFY(!PrintDialogOf(f)->isVisible());
    const PrintReport *report = PreviewedReport(preview);
    QVERIFY(report);
    QCOMPARE(report->rowCount(), 2);
    for (int row = 0; row < 2; ++row)
        QCOMPARE(CellsOf(*report, row), PrintedRow(*f.log(tab), row));
    QCOMPARE(report->header().subheading, subheading);
    // A preview stores nothing.
    QCOMPARE(WindowFixture::stored(QStringLiteral("Print/Radio")), QString());

    QVERIFY(RunsPrintDialog(
        f, [](WindowFixture &w) { w.action("Print1")->trigger(); },
        [&](PrintDialog &dialog) {
            QCOMPARE(dialog.settings().radio, tab);
            QCOMPARE(findNamed<QLineEdit>(&dialog, "SubheadingEdit")->text(), subheading);
        }));
    // The logs as they stood: a later calculation is not in the pages shown.
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    QCOMPARE(report->rowCount(), 2);
}

// A description typed into a cell is part of the preview even while its editor is still open.
void TestPrintHelpCommands::previewTakesADescriptionBeingEdited()
{
    WindowFixture f;
    QVERIFY(f.start());
    TwoCalculations(f);
    QTest::mouseClick(f.button("EditBtn"), Qt::LeftButton);
    QLineEdit *editor = f.editCell(0, 1, 6);
    QVERIFY(editor);
    editor->setText(QStringLiteral("Reel 2 out"));
    findNamed<QCheckBox>(PrintDialogOf(f), "DescChk")->setChecked(true);

    f.action("PrintPreview1")->trigger();
    const PrintReport *report = PreviewedReport(*PreviewWindows().value(0));
    QCOMPARE(CellsOf(*report, 1), PrintedRow(*f.log(0), 1));
    QCOMPARE(report->row(1).description, QStringLiteral("Reel 2 out"));
    QCOMPARE(f.log(0)->cell(1, 6), QStringLiteral("Reel 2 out"));
}

// An opened document without calculations can be printed: one page with only its header.
void TestPrintHelpCommands::emptyDocumentPreviewsItsHeader()
{
    WindowFixture f;
    QVERIFY(f.start());
    const QString path = f.storeDir.filePath(QStringLiteral("empty.cvf"));
    QByteArray document = "CorvaneFile\r\n0\r\n";
    for (int mode = 0; mode < kModeCount; ++mode)
        document += "Header\r\n\r\n";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(document) == document.size());
    file.close();
    f.dialogs.expectOpenFile(path);
    f.action("Open1")->trigger();
    QCOMPARE(f.window->calcCount(), 0);
    QVERIFY(f.action("Print1")->isEnabled());
    QVERIFY(f.action("PrintPreview1")->isEnabled());

    f.action("PrintPreview1")->trigger();
    const PreviewWindow *preview = PreviewWindows().value(0);
    QVERIFY(preview && preview->isVisible());
    const PrintReport *report = PreviewedReport(*preview);
    QCOMPARE(report->rowCount(), 0);
    QCOMPARE(report->pageCount(), 1);
    QCOMPARE(report->header().heading, QStringLiteral("Timecode Data"));
    QCOMPARE(preview->windowTitle(), QStringLiteral("Preview  -  30 fps Non-Drop Frame  -  Page 1 of 1"));
}

// File > Printer Setup, without the print dialog, chooses where the next print goes; Print then
// prints there without asking, stores the options and closes the dialog.
void TestPrintHelpCommands::printerSetupChoosesTheNextPrintsPrinter()
{
    WindowFixture f;
    QVERIFY(f.start());
    const QString pdf = f.storeDir.filePath(QStringLiteral("list.pdf"));

    // Cancelled, then chosen; with no calculation yet.
    f.dialogs.expectPrinter(Dialogs::PrinterDialog::Setup, {});
    f.action("PrinterSetup1")->trigger();
    f.dialogs.expectPrinter(Dialogs::PrinterDialog::Setup, ToFile(pdf));
    f.action("PrinterSetup1")->trigger();
    QVERIFY(f.dialogs.allAnswered());
    QVERIFY(!PrintDialogOf(f)->isVisible());
    QVERIFY(!QFile::exists(pdf));

    TwoCalculations(f);
    QVERIFY(RunsPrintDialog(
        f, [](WindowFixture &w) { w.action("Print1")->trigger(); },
        [](PrintDialog &dialog) {
            findNamed<QRadioButton>(&dialog, "GridRadio2")->click();
            findNamed<QLineEdit>(&dialog, "HeadingEdit")->setText(QStringLiteral("Harbour"));
            findNamed<QPushButton>(&dialog, "PrintBtn")->click();
            QVERIFY(!dialog.isVisible());
        }));
    QCOMPARE(PdfPages(pdf), 1);
    QCOMPARE(f.dialogs.printerDialogs,
             (QList<Dialogs::PrinterDialog>{Dialogs::PrinterDialog::Setup, Dialogs::PrinterDialog::Setup}));
    QCOMPARE(WindowFixture::stored(QStringLiteral("Print/Radio")), QStringLiteral("2"));
    QCOMPARE(WindowFixture::stored(QStringLiteral("Print/Heading")), QStringLiteral("Harbour"));
    QCOMPARE(WindowFixture::stored(QStringLiteral("Print/Subheading")), QStringLiteral("25 fps PAL"));
}

// The stored "Print" values and print font are in the print dialog when the window has started.
void TestPrintHelpCommands::printSettingsFromTheStore()
{
    WindowFixture f({{QStringLiteral("Print/Radio"), QStringLiteral("3")},
                     {QStringLiteral("Print/Page"), QStringLiteral("0")},
                     {QStringLiteral("Print/Date"), QStringLiteral("1")},
                     {QStringLiteral("Print/Time"), QStringLiteral("0")},
                     {QStringLiteral("Print/Descriptions"), QStringLiteral("0")},
                     {QStringLiteral("Print/Heading"), QStringLiteral("Dailies")},
                     {QStringLiteral("Print/Subheading"), QStringLiteral("Reel 4")},
                     {QStringLiteral("Font/PrintFontName"), QStringLiteral("Courier New")},
                     {QStringLiteral("Font/PrintFontColor"), QStringLiteral("128")},
                     {QStringLiteral("Font/PrintFontSize"), QStringLiteral("9")},
                     {QStringLiteral("Font/PrintFontStyle"), QStringLiteral("2")}});
    const PrintDialog &dialog = *PrintDialogOf(f);
    // Before the first activation loads the store, the dialog shows the defaults.
    QCOMPARE(dialog.settings(), PrintSettings{});
    QCOMPARE(dialog.printFont(), Settings().printFont);
    QVERIFY(f.start());
    QCOMPARE(dialog.settings(), (PrintSettings{3, false, true, false, false, QStringLiteral("Dailies"),
                                               QStringLiteral("Reel 4"), false}));
    QCOMPARE(dialog.printFont(), (FontSetting{QStringLiteral("Courier New"), 128, 9, 2}));
    QCOMPARE(dialog.settings(), f.window->settings().values().print);
}

// Print stores the seven "Print" values and the font chooser the four print-font values, in the
// store and in the settings in force.
void TestPrintHelpCommands::printSettingsAndFontStored()
{
    WindowFixture f;
    QVERIFY(f.start());
    TwoCalculations(f);
    const QString pdf = f.storeDir.filePath(QStringLiteral("stored.pdf"));
    QFont chosen(QStringLiteral("Courier"));
    chosen.setPointSize(9);
    chosen.setItalic(true);
    f.dialogs.expectFont(chosen);
    f.dialogs.expectPrinter(Dialogs::PrinterDialog::Print, ToFile(pdf));
    QVERIFY(RunsPrintDialog(
        f, [](WindowFixture &w) { w.action("Print1")->trigger(); },
        [](PrintDialog &dialog) {
            findNamed<QPushButton>(&dialog, "FontBtn")->click();
            findNamed<QRadioButton>(&dialog, "GridRadio5")->click();
            findNamed<QCheckBox>(&dialog, "PageChk")->setChecked(false);
            findNamed<QCheckBox>(&dialog, "TimeChk")->setChecked(false);
            findNamed<QLineEdit>(&dialog, "HeadingEdit")->setText(QStringLiteral("Reel 9"));
            findNamed<QPushButton>(&dialog, "PrintBtn")->click();
        }));
    QVERIFY(f.dialogs.allAnswered());
    QCOMPARE(PdfPages(pdf), 1);

    const QList<std::pair<const char *, const char *>> stored{{"Print/Radio", "5"},
                                                              {"Print/Page", "0"},
                                                              {"Print/Date", "1"},
                                                              {"Print/Time", "0"},
                                                              {"Print/Descriptions", "1"},
                                                              {"Print/Heading", "Reel 9"},
                                                              {"Print/Subheading", "Frames - 30fps"},
                                                              {"Font/PrintFontName", "Courier"},
                                                              {"Font/PrintFontSize", "9"},
                                                              {"Font/PrintFontStyle", "2"},
                                                              {"Font/PrintFontColor", "0"}};
    for (const auto &[key, value] : stored)
        QCOMPARE(WindowFixture::stored(QLatin1String(key)), QLatin1String(value));
    const Settings &inForce = f.window->settings().values();
    QCOMPARE(inForce.print, PrintDialogOf(f)->settings());
    QCOMPARE(inForce.printFont, PrintDialogOf(f)->printFont());
    QCOMPARE(inForce.printFont.name, QStringLiteral("Courier"));

    // A cancelled font chooser stores the print font as it stands all the same.
    WindowFixture::openStore()->remove(QStringLiteral("Font/PrintFontName"));
    f.dialogs.expectFont(std::nullopt);
    QVERIFY(RunsPrintDialog(
        f, [](WindowFixture &w) { w.action("Print1")->trigger(); },
        [](PrintDialog &dialog) { findNamed<QPushButton>(&dialog, "FontBtn")->click(); }));
    QCOMPARE(WindowFixture::stored(QStringLiteral("Font/PrintFontName")), QStringLiteral("Courier"));
}

// Each load of the settings (the preferences dialog loads them when it is shown) puts the stored
// print options and font back into the print dialog; what was chosen but not printed is dropped.
void TestPrintHelpCommands::printSettingsFollowEachLoad()
{
    WindowFixture f;
    QVERIFY(f.start());
    PrintDialog &dialog = *PrintDialogOf(f);
    findNamed<QLineEdit>(&dialog, "HeadingEdit")->setText(QStringLiteral("not printed"));
    const auto store = WindowFixture::openStore();
    store->setValue(QStringLiteral("Print/Radio"), QStringLiteral("1"));
    store->setValue(QStringLiteral("Print/Heading"), QStringLiteral("Promo"));
    store->setValue(QStringLiteral("Font/PrintFontSize"), QStringLiteral("20"));
    store->sync();

    auto *preferences = f.widget<PreferencesDialog>("Preferences");
    QTimer::singleShot(0, preferences, &PreferencesDialog::reject);
    f.window->showPreferences();
    QCOMPARE(dialog.settings().radio, 1);
    QCOMPARE(dialog.settings().heading, QStringLiteral("Promo"));
    QCOMPARE(dialog.printFont().size, 20);
}

void TestPrintHelpCommands::helpOpensTheManual_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");
    QTest::newRow("Help > Contents") << "Contents1" << kManualContentsPage << "Corvane Help - Contents";
    QTest::newRow("Help > Index") << "Index1" << kManualIndexPage << "Corvane Help - Index";
}

void TestPrintHelpCommands::helpOpensTheManual()
{
    QFETCH(QString, command);
    QFETCH(QString, page);
    QFETCH(QString, title);
    DataFolders data;
    const QString manual = data.installManual();
    QVERIFY(!manual.isEmpty());
    WindowFixture f;
    QVERIFY(f.start());
    f.action(command.toLatin1().constData())->trigger();

    HelpWindow *help = HelpWindow::instance();
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QCOMPARE(help->manualFolder(), manual);
    QCOMPARE(help->source(), QUrl::fromLocalFile(manual + QLatin1Char('/') + page));
    QCOMPARE(help->windowTitle(), title);
    // A window of its own, not one that goes when the main window closes.
    QVERIFY(help->isWindow());
    QVERIFY(!f.window->isAncestorOf(help));

    // The other command shows the other page in the same window.
    const bool contents = command == QLatin1String("Contents1");
    f.action(contents ? "Index1" : "Contents1")->trigger();
    QCOMPARE(HelpWindow::instance(), help);
    QCOMPARE(help->source().fileName(), contents ? kManualIndexPage : kManualContentsPage);
}

void TestPrintHelpCommands::helpContentsKey_data()
{
    QTest::addColumn<Command>("focus");
    QTest::newRow("first field") << Command([](WindowFixture &f) { f.entry().firstField->setFocus(); });
    QTest::newRow("second field") << Command([](WindowFixture &f) { f.entry().secondField->setFocus(); });
    QTest::newRow("operator list") << Command([](WindowFixture &f) { f.entry().operatorBox->setFocus(); });
    QTest::newRow("frame field") << Command([](WindowFixture &f) {
        f.action("FrameMode1")->trigger();
        f.entry().frameIn->setFocus();
    });
    QTest::newRow("a log") << Command([](WindowFixture &f) { f.logView(0)->setFocus(); });
    QTest::newRow("a description being edited") << Command([](WindowFixture &f) {
        f.action("Descriptions1")->trigger();
        f.button("EditBtn")->click();
        QLineEdit *editor = f.editCell(0, 0, 6);
        QVERIFY(editor);
        editor->setText(QStringLiteral("Scene 4"));
        editor->setFocus();
    });
}

// F1 and Shift+F1 belong to the first memory: Help > Contents has Ctrl+H, which reaches it from every
// control of the window and takes nothing away from what was typed.
void TestPrintHelpCommands::helpContentsKey()
{
    QFETCH(Command, focus);
    DataFolders data;
    const QString manual = data.installManual();
    QVERIFY(!manual.isEmpty());
    WindowFixture f;
    QVERIFY(f.start());
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    focus(f);
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused && f.window->isAncestorOf(focused));
    // A field keeps its text (Ctrl+H is no Backspace here); an editor may close as the help window
    // takes the keyboard.
    QPointer<QLineEdit> field = qobject_cast<QLineEdit *>(focused);
    const QString typed = field ? field->text() : QString();

    QTest::keyClick(focused, Qt::Key_H, Qt::ControlModifier);
    HelpWindow *help = HelpWindow::instance();
    QVERIFY(help);
    QCOMPARE(help->source(), QUrl::fromLocalFile(manual + QLatin1Char('/') + kManualContentsPage));
    if (field)
        QCOMPARE(field->text(), typed);
    QCOMPARE(f.action("Contents1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+H")));
}

// No other command of any of the program's windows answers to the manual's key.
void TestPrintHelpCommands::helpContentsKeyIsNoOtherCommands()
{
    WindowFixture f;
    QVERIFY(f.start());
    const QKeySequence key(QStringLiteral("Ctrl+H"));
    QStringList holders;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        for (QAction *action : window->findChildren<QAction *>()) {
            if (action->shortcuts().contains(key))
                holders << action->objectName();
        }
    }
    QCOMPARE(holders, QStringList{QStringLiteral("Contents1")});
}

void TestPrintHelpCommands::helpWithoutTheManualSaysWhereItLooked_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("Help > Contents") << "Contents1";
    QTest::newRow("Help > Index") << "Index1";
}

void TestPrintHelpCommands::helpWithoutTheManualSaysWhereItLooked()
{
    QFETCH(QString, command);
    DataFolders data;
    WindowFixture f;
    QVERIFY(f.start());
    f.dialogs.expectError();
    f.action(command.toLatin1().constData())->trigger();
    QVERIFY(f.dialogs.allAnswered());
    QCOMPARE(f.dialogs.errors.size(), 1);
    const QString message = f.dialogs.errors.first();
    QVERIFY(message.startsWith(QStringLiteral("The Corvane manual was not found.")));
    QVERIFY(
        message.contains(QDir::toNativeSeparators(data.shared.filePath(QStringLiteral("corvane/manual")))));
    QVERIFY(!HelpWindow::instance());
    // The window goes on as before.
    QVERIFY(f.window->isVisible());
    QVERIFY(f.action(command.toLatin1().constData())->isEnabled());
}

QTEST_MAIN(TestPrintHelpCommands)
#include "tst_printhelpcommands.moc"
