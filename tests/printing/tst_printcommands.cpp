// The print dialog and the print commands the main window calls: the controls and their settings, the
// subheading of each format, the font button, printer setup, preview and print, with the printer's
// dialogs answered by a script and the printing done to PDF files.
#include <QAction>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "documents/printing/pageview.h"
#include "documents/printing/previewwindow.h"
#include "documents/printing/printcommands.h"
#include "documents/printing/printdialog.h"
#include "documents/printing/printtext.h"
#include "tests/printing/printtests.h"
#include "tests/support/findnamed.h"
#include "tests/support/scripteddialogs.h"

Q_DECLARE_METATYPE(PrintSettings)
Q_DECLARE_METATYPE(FontSetting)

namespace {

// A control of a window by its name in the program.
template <typename T> T *Named(const QWidget &window, const char *name)
{
    return findNamed<T>(&window, name);
}

// An item of the print dialog's "Print Format..." group, by mode.
QRadioButton *FormatItem(const PrintDialog &dialog, int mode)
{
    return findNamed<QRadioButton>(&dialog, QStringLiteral("GridRadio%1").arg(mode));
}

// The preview window's page view.
PageView *Page(const PreviewWindow &preview)
{
    return findNamed<PageView>(&preview, "QRPreview");
}

// Where a scripted printer dialog sends the print.
std::function<void(QPrinter &)> ToFile(const QString &fileName)
{
    return [fileName](QPrinter &printer) { printer.setOutputFileName(fileName); };
}

// Takes whatever is written into a named pipe, so that a print into it would never wait, and counts it.
class PipeReader {
public:
    explicit PipeReader(const QString &fileName)
        : m_fd(::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK))
    {
        m_thread = std::thread([this] {
            char buffer[4096];
            while (!m_stop) {
                const ssize_t got = m_fd >= 0 ? ::read(m_fd, buffer, sizeof buffer) : 0;
                if (got > 0)
                    m_bytes += got;
                else
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    }
    ~PipeReader()
    {
        m_stop = true;
        m_thread.join();
        if (m_fd >= 0)
            ::close(m_fd);
    }
    PipeReader(const PipeReader &) = delete;
    PipeReader &operator=(const PipeReader &) = delete;
    bool isOpen() const { return m_fd >= 0; }
    qint64 bytes() const { return m_bytes; }

private:
    int m_fd;
    std::atomic<bool> m_stop{false};
    std::atomic<qint64> m_bytes{0};
    std::thread m_thread;
};

// A limit on the size of the files this process writes, as ulimit -f sets it, for one test.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        m_set = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    bool isSet() const { return m_set; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
    bool m_set = false;
};

} // namespace

class TestPrintCommands : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void controls();
    void settingsShownAndTaken();
    void formatOutsideTheList();
    void gridRadioClick_data();
    void gridRadioClick();
    void fontButton_data();
    void fontButton();
    void printFontOfAFamilyNotInstalled_data();
    void printFontOfAFamilyNotInstalled();
    void fontChooserConfirmedUnchangedKeepsTheStoredFont();
    void printWithoutPrinterAsksWhereTo();
    void printChoiceCancelled();
    void pageRangeOfThePrintDialog();
    void printerSetupChoosesTheNextPrintsPrinter();
    void setupChoosesThePage_data();
    void setupChoosesThePage();
    void previewSetupLaysThePreviewOutAgain();
    void paperFollowsThePrinterSetup_data();
    void paperFollowsThePrinterSetup();
    void printerFailureIsReported();
    void printToAFileRefusesWhatASaveRefuses_data();
    void printToAFileRefusesWhatASaveRefuses();
    void printToAFileThatDoesNotFitKeepsTheOldOne();
    void userRateSubheadingThenTypedText();
    void previewFromTheMenu();
    void previewKeepsATypedSubheadingOfTheSameFormat();
    void previewFromTheDialogLeavesItOpen();
    void printFromThePreview();
    void previewShowsTheLogsAsTheyWere();

private:
    // Runs the print dialog modally, with `steps` run inside its loop; fails instead of hanging.
    void runDialog(const std::function<void()> &steps);
    // Presses Print in the print dialog; true when nothing printed and the dialog stayed for another
    // try (then it is closed).
    bool printLeavesTheDialogOpen();
    void noPrinter();

    QTemporaryDir m_dir;
    TextLogs m_logs;
    std::unique_ptr<QWidget> m_window;
    PrintCommands *m_commands = nullptr;
    std::unique_ptr<QSignalSpy> m_settingsChanged;
    std::unique_ptr<QSignalSpy> m_fontChosen;
};

void TestPrintCommands::init()
{
    QVERIFY(m_dir.isValid());
    QLocale::setDefault(QLocale::c());
    m_logs = TextLogs({"m|+|00:00:05:00|=|00:00:15:00||Scene 4", "m|-|00:00:30:00|=|00:00:30:00||"});
    m_logs.userFps = 15;
    m_logs.framesFps = 29.97;
    m_window = std::make_unique<QWidget>();
    m_commands = new PrintCommands([this] { return m_logs.logs(); }, m_window.get());
    m_commands->setClock([] { return QDateTime(QDate(2026, 3, 14), QTime(9, 26)); });
    m_settingsChanged = std::make_unique<QSignalSpy>(m_commands, &PrintCommands::printSettingsChanged);
    m_fontChosen = std::make_unique<QSignalSpy>(m_commands, &PrintCommands::printFontChosen);
    noPrinter();
}

void TestPrintCommands::cleanup()
{
    m_settingsChanged.reset();
    m_fontChosen.reset();
    m_window.reset();
}

// Whatever this machine has installed, the tests start with no printer chosen.
void TestPrintCommands::noPrinter()
{
    QPrinter &printer = m_commands->printer();
    printer.setPrinterName(QString());
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString());
}

void TestPrintCommands::runDialog(const std::function<void()> &steps)
{
    PrintDialog &dialog = m_commands->printDialog();
    QTimer::singleShot(0, this, [&] {
        QVERIFY(dialog.isVisible());
        steps();
    });
    bool hung = false;
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, this, [&] {
        hung = true;
        dialog.reject();
    });
    guard.start(20000);
    m_commands->showPrintDialog();
    QVERIFY2(!hung, "the print dialog stayed open");
}

bool TestPrintCommands::printLeavesTheDialogOpen()
{
    bool stayed = false;
    runDialog([&] {
        QTest::mouseClick(Named<QPushButton>(m_commands->printDialog(), "PrintBtn"), Qt::LeftButton);
        stayed = m_commands->printDialog().isVisible();
        m_commands->printDialog().reject();
    });
    return stayed;
}

void TestPrintCommands::controls()
{
    PrintDialog &dialog = m_commands->printDialog();
    QCOMPARE(dialog.objectName(), QStringLiteral("TGridPrintForm"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Print..."));
    QCOMPARE(Named<QGroupBox>(dialog, "GridRadio")->title(), QStringLiteral("Print Format..."));
    QStringList items;
    for (int mode = 0; mode < kModeCount; ++mode)
        items << FormatItem(dialog, mode)->text();
    QCOMPARE(items, (QStringList{"30 fps non-drop frame", "30 fps drop frame", "25 fps PAL", "24 fps Film",
                                 "User Definable", "Frames"}));
    QCOMPARE(Named<QLabel>(dialog, "Label1")->text(), QStringLiteral("Heading"));
    QCOMPARE(Named<QLabel>(dialog, "Label2")->text(), QStringLiteral("Subheading"));
    QCOMPARE(Named<QCheckBox>(dialog, "PageChk")->text(), QStringLiteral("Include page numbers"));
    QCOMPARE(Named<QCheckBox>(dialog, "DateChk")->text(), QStringLiteral("Include date stamp"));
    QCOMPARE(Named<QCheckBox>(dialog, "TimeChk")->text(), QStringLiteral("Include time stamp"));
    QCOMPARE(Named<QCheckBox>(dialog, "DescChk")->text(), QStringLiteral("Include descriptions"));
    QCOMPARE(Named<QCheckBox>(dialog, "TotalChk")->text(), QStringLiteral("Include total"));
    QCOMPARE(Named<QCheckBox>(dialog, "TotalChk")->accessibleName(), QStringLiteral("Include total"));
    QCOMPARE(Named<QPushButton>(dialog, "FontBtn")->text(), QStringLiteral("Font"));
    QCOMPARE(Named<QPushButton>(dialog, "SetupBtn")->text(), QStringLiteral("&Setup.."));
    QCOMPARE(Named<QPushButton>(dialog, "PreviewBtn")->text(), QStringLiteral("P&review"));
    QCOMPARE(Named<QPushButton>(dialog, "PrintBtn")->text(), QStringLiteral("&Print"));
    QCOMPARE(Named<QPushButton>(dialog, "CancelBtn")->text(), QStringLiteral("&Cancel"));
    QVERIFY(Named<QPushButton>(dialog, "PrintBtn")->isDefault());
    QCOMPARE(dialog.windowModality(), Qt::WindowModal);
    // A fresh store's settings.
    QCOMPARE(dialog.settings(), PrintSettings{});
    QCOMPARE(dialog.printFont(), Settings().printFont);

    for (QWidget *widget : dialog.findChildren<QWidget *>()) {
        if (qobject_cast<QAbstractButton *>(widget) || qobject_cast<QLineEdit *>(widget) ||
            qobject_cast<QGroupBox *>(widget) || qobject_cast<QLabel *>(widget))
            QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
    }
}

void TestPrintCommands::settingsShownAndTaken()
{
    const PrintSettings stored{
        4, false, true, false, false, QStringLiteral("Reel 2"), QStringLiteral("Mine"), true};
    const FontSetting font{QStringLiteral("Courier"), 0x800000, 9, 5};
    m_commands->setSettings(stored, font);
    QCOMPARE(m_commands->settings(), stored);
    QCOMPARE(m_commands->printFont(), font);
    PrintDialog &dialog = m_commands->printDialog();
    QVERIFY(FormatItem(dialog, 4)->isChecked());
    QVERIFY(!Named<QCheckBox>(dialog, "PageChk")->isChecked());
    QVERIFY(Named<QCheckBox>(dialog, "DateChk")->isChecked());
    QCOMPARE(Named<QLineEdit>(dialog, "SubheadingEdit")->text(), QStringLiteral("Mine"));
    QVERIFY(Named<QCheckBox>(dialog, "TotalChk")->isChecked());
    Named<QCheckBox>(dialog, "TotalChk")->setChecked(false);
    QVERIFY(!m_commands->settings().total);
}

// A stored format index outside the list leaves no format chosen; Print and Preview wait for one.
void TestPrintCommands::formatOutsideTheList()
{
    m_commands->setSettings({9, true, true, true, true, QStringLiteral("H"), QStringLiteral("S"), false},
                            Settings().printFont);
    PrintDialog &dialog = m_commands->printDialog();
    QCOMPARE(dialog.settings().radio, -1);
    QVERIFY(!Named<QPushButton>(dialog, "PrintBtn")->isEnabled());
    QVERIFY(!Named<QPushButton>(dialog, "PreviewBtn")->isEnabled());
    QCOMPARE(m_commands->print(), PrintOutcome::Cancelled);
    QCOMPARE(m_settingsChanged->count(), 0);
    FormatItem(dialog, 3)->click();
    QVERIFY(Named<QPushButton>(dialog, "PrintBtn")->isEnabled());
    QVERIFY(Named<QPushButton>(dialog, "PreviewBtn")->isEnabled());
    QCOMPARE(Named<QLineEdit>(dialog, "SubheadingEdit")->text(), QStringLiteral("24 fps Film"));
}

void TestPrintCommands::gridRadioClick_data()
{
    QTest::addColumn<int>("mode");
    for (int mode = 0; mode < kModeCount; ++mode)
        QTest::newRow(qPrintable(PrintFormatItems().at(mode))) << mode;
}

void TestPrintCommands::gridRadioClick()
{
    // Each format's subheading at the rates of the logs printed (its text is checked in tst_printtext).
    QFETCH(int, mode);
    const QString subheading = PrintSubheading(mode, m_logs.userFps, m_logs.framesFps);
    PrintDialog &dialog = m_commands->printDialog();
    dialog.setSettings({mode, true, true, true, true, QStringLiteral("My heading"), QStringLiteral("typed")});
    // A click replaces the subheading even on the item already chosen.
    QTest::mouseClick(FormatItem(dialog, mode), Qt::LeftButton);
    QCOMPARE(Named<QLineEdit>(dialog, "SubheadingEdit")->text(), subheading);
    QCOMPARE(Named<QLineEdit>(dialog, "HeadingEdit")->text(), QStringLiteral("My heading"));
    // The program's own choice replaces it only when the choice changes.
    Named<QLineEdit>(dialog, "SubheadingEdit")->setText(QStringLiteral("typed"));
    dialog.selectFormat(mode);
    QCOMPARE(Named<QLineEdit>(dialog, "SubheadingEdit")->text(), QStringLiteral("typed"));
    dialog.selectFormat((mode + 1) % 6);
    QVERIFY(Named<QLineEdit>(dialog, "SubheadingEdit")->text() != QStringLiteral("typed"));
}

void TestPrintCommands::fontButton_data()
{
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<FontSetting>("expected");
    QTest::newRow("confirmed") << true << FontSetting{QStringLiteral("Courier"), 0x000080, 9, 5};
    QTest::newRow("cancelled") << false << FontSetting{QStringLiteral("Arial"), 0x000080, 14, 1};
}

// The four print-font values are handed back whether the chooser is confirmed or cancelled; the
// colour, which the chooser does not show, stays.
void TestPrintCommands::fontButton()
{
    QFETCH(bool, confirmed);
    QFETCH(FontSetting, expected);
    m_commands->setSettings(PrintSettings{}, FontSetting{QStringLiteral("Arial"), 0x000080, 14, 1});
    QFont chosen(QStringLiteral("Courier"));
    chosen.setPointSize(9);
    chosen.setBold(true);
    chosen.setItalic(true);
    ScriptedDialogs dialogs;
    dialogs.expectFont(confirmed ? std::optional<QFont>(chosen) : std::nullopt);
    QTest::mouseClick(Named<QPushButton>(m_commands->printDialog(), "FontBtn"), Qt::LeftButton);
    QVERIFY(dialogs.allAnswered());
    QCOMPARE(m_fontChosen->count(), 1);
    const FontSetting handed = m_fontChosen->at(0).at(0).value<FontSetting>();
    QCOMPARE(handed.size, expected.size);
    QCOMPARE(handed.style, expected.style);
    QCOMPARE(handed.color, expected.color);
    if (!confirmed)
        QCOMPARE(handed, expected);
    QCOMPARE(m_commands->printFont(), handed);
}

void TestPrintCommands::printFontOfAFamilyNotInstalled_data()
{
    QTest::addColumn<int>("answer"); // 0 cancelled, 1 confirmed as shown, 2 another size chosen
    QTest::addColumn<bool>("kept");
    QTest::newRow("cancelled") << 0 << true;
    QTest::newRow("confirmed unchanged") << 1 << true;
    QTest::newRow("another size chosen") << 2 << false;
}

// A stored family that is not installed prints in the closest installed face of its style; the
// dialog says which, the chooser starts there, and only a font chosen there replaces the stored one.
void TestPrintCommands::printFontOfAFamilyNotInstalled()
{
    QFETCH(int, answer);
    QFETCH(bool, kept);
    const FontSetting stored{QStringLiteral("Corvane Missing Face"), 0x000080, 12, 1};
    m_commands->setSettings(PrintSettings{}, stored);
    const QString printed = QFontInfo(FontFromSetting(stored)).family();
    QVERIFY(printed != stored.name);
    QVERIFY(QFontDatabase::families().contains(printed));
    // The pages are drawn in that face, in the stored style.
    const QFontInfo onPaper(PrintReport::printFont(stored, 12));
    QCOMPARE(onPaper.family(), printed);
    QVERIFY(onPaper.bold());
    const auto *label = Named<QLabel>(m_commands->printDialog(), "FontLbl");
    // The maker the font database may add to the name ("Nimbus Sans [urw]") is not shown.
    const QString printedName = QString(printed).remove(QRegularExpression(QStringLiteral(" \\[.*\\]$")));
    QCOMPARE(label->text(),
             QStringLiteral("Corvane Missing Face, bold, 12 pt (printed as %1)").arg(printedName));
    QVERIFY(label->accessibleName().contains(label->text()));

    QFont shown(printed);
    shown.setPointSize(12);
    shown.setBold(true);
    QFont other = shown;
    other.setPointSize(9);
    ScriptedDialogs dialogs;
    dialogs.expectFont(answer == 0 ? std::nullopt : std::optional<QFont>(answer == 1 ? shown : other));
    QTest::mouseClick(Named<QPushButton>(m_commands->printDialog(), "FontBtn"), Qt::LeftButton);
    QVERIFY(dialogs.allAnswered());
    // The chooser starts on the face that prints, in the stored style and size.
    QCOMPARE(dialogs.fontsShown.size(), 1);
    QCOMPARE(dialogs.fontsShown.at(0).family(), printed);
    QVERIFY(dialogs.fontsShown.at(0).bold());
    QCOMPARE(dialogs.fontsShown.at(0).pointSize(), 12);

    QCOMPARE(m_fontChosen->count(), 1);
    const FontSetting handed = m_fontChosen->at(0).at(0).value<FontSetting>();
    if (kept) {
        QCOMPARE(handed, stored);
    } else {
        QCOMPARE(handed, (FontSetting{printed, 0x000080, 9, 1}));
        // A family that is installed prints as itself, and the dialog says nothing more.
        QCOMPARE(label->text(), QStringLiteral("%1, bold, 9 pt").arg(printedName));
        // Also when it is stored without the maker the font database names.
        m_commands->setSettings(PrintSettings{}, FontSetting{printedName, 0, 9, 1});
        QCOMPARE(label->text(), QStringLiteral("%1, bold, 9 pt").arg(printedName));
    }
}

// The platform's own font chooser, confirmed without a change, keeps a stored family that is not
// installed: it cannot show that family, and would otherwise hand back its first one, regular.
void TestPrintCommands::fontChooserConfirmedUnchangedKeepsTheStoredFont()
{
    const FontSetting stored{QStringLiteral("Corvane Missing Face"), 0, 12, 1};
    m_commands->setSettings(PrintSettings{}, stored);
    bool answered = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        if (auto *chooser = qobject_cast<QFontDialog *>(QApplication::activeModalWidget())) {
            answered = true;
            chooser->accept();
        }
    });
    poll.start(20);
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, this, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    guard.start(20000);
    QTest::mouseClick(Named<QPushButton>(m_commands->printDialog(), "FontBtn"), Qt::LeftButton);
    poll.stop();
    QVERIFY(answered);
    QCOMPARE(m_fontChosen->count(), 1);
    QCOMPARE(m_fontChosen->at(0).at(0).value<FontSetting>(), stored);
    QCOMPARE(m_commands->printFont(), stored);
}

void TestPrintCommands::printWithoutPrinterAsksWhereTo()
{
    const QString pdf = m_dir.filePath(QStringLiteral("printed.pdf"));
    ScriptedDialogs dialogs;
    dialogs.expectPrinter(Dialogs::PrinterDialog::Print, ToFile(pdf));
    m_commands->setSettings(
        {2, true, true, true, true, QStringLiteral("Timecode Data"), QStringLiteral("25 fps PAL"), false},
        Settings().printFont);
    runDialog([&] {
        Named<QLineEdit>(m_commands->printDialog(), "HeadingEdit")->setText(QStringLiteral("Harbour"));
        QTest::mouseClick(Named<QPushButton>(m_commands->printDialog(), "PrintBtn"), Qt::LeftButton);
    });
    QVERIFY(dialogs.allAnswered());
    QVERIFY(!m_commands->printDialog().isVisible());
    QCOMPARE(m_commands->printDialog().result(), int(QDialog::Accepted));
    QCOMPARE(m_settingsChanged->count(), 1);
    const PrintSettings written = m_settingsChanged->at(0).at(0).value<PrintSettings>();
    QCOMPARE(written, (PrintSettings{2, true, true, true, true, QStringLiteral("Harbour"),
                                     QStringLiteral("25 fps PAL"), false}));
    QCOMPARE(PdfPageCount(pdf), 1);
    if (const std::optional<QString> text = PdfText(pdf)) {
        QVERIFY(text->contains(QStringLiteral("Harbour")));
        QVERIFY(text->contains(QStringLiteral("m2 + 00:00:05:00 = 00:00:15:00 Scene 4")));
    }
}

void TestPrintCommands::printChoiceCancelled()
{
    const QStringList before = QDir(m_dir.path()).entryList(QDir::Files);
    ScriptedDialogs dialogs;
    dialogs.expectPrinter(Dialogs::PrinterDialog::Print, {});
    // Nothing printed, and the dialog stays for another try.
    QVERIFY(printLeavesTheDialogOpen());
    QVERIFY(dialogs.allAnswered());
    QCOMPARE(m_settingsChanged->count(), 1);
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), before);
}

// Pages 2 to 3 of a longer list, as chosen in the platform's print dialog, for that print only.
void TestPrintCommands::pageRangeOfThePrintDialog()
{
    m_logs = NumberedLogs(200);
    const QString pdf = m_dir.filePath(QStringLiteral("range.pdf"));
    ScriptedDialogs dialogs;
    dialogs.expectPrinter(Dialogs::PrinterDialog::Print, [pdf](QPrinter &printer) {
        printer.setOutputFileName(pdf);
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 3);
    });
    QCOMPARE(m_commands->print(), PrintOutcome::Printed);
    QVERIFY(dialogs.allAnswered());
    QCOMPARE(PdfPageCount(pdf), 2);
    if (const std::optional<QString> text = PdfText(pdf)) {
        QVERIFY(!text->contains(QStringLiteral("Page 1 of")));
        QVERIFY(text->contains(QStringLiteral("Page 2 of")));
        QVERIFY(text->contains(QStringLiteral("Page 3 of")));
        QVERIFY(!text->contains(QStringLiteral("Scene 1\n")));
    }
    // The next print is whole again.
    QCOMPARE(m_commands->print(), PrintOutcome::Printed);
    QVERIFY(PdfPageCount(pdf) > 3);
}

// File > Printer Setup, without the print dialog, changes where the next print goes.
void TestPrintCommands::printerSetupChoosesTheNextPrintsPrinter()
{
    const QString pdf = m_dir.filePath(QStringLiteral("setup.pdf"));
    ScriptedDialogs dialogs;
    dialogs.expectPrinter(Dialogs::PrinterDialog::Setup, {});
    m_commands->printerSetup();
    QVERIFY(m_commands->printer().outputFileName().isEmpty());
    dialogs.expectPrinter(Dialogs::PrinterDialog::Setup, ToFile(pdf));
    m_commands->printerSetup();
    QVERIFY(!m_commands->printDialog().isVisible());

    QCOMPARE(m_commands->print(), PrintOutcome::Printed);
    QVERIFY(dialogs.allAnswered());
    QCOMPARE(dialogs.printerDialogs,
             (QList<Dialogs::PrinterDialog>{Dialogs::PrinterDialog::Setup, Dialogs::PrinterDialog::Setup}));
    QCOMPARE(PdfPageCount(pdf), 1);
}

void TestPrintCommands::setupChoosesThePage_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<bool>("landscape");
    QTest::newRow("A4 portrait") << static_cast<int>(QPageSize::A4) << false;
    QTest::newRow("Letter portrait") << static_cast<int>(QPageSize::Letter) << false;
    QTest::newRow("A4 landscape") << static_cast<int>(QPageSize::A4) << true;
    QTest::newRow("Letter landscape") << static_cast<int>(QPageSize::Letter) << true;
}

// The print dialog's Setup opens the page setup, not the printer choice; the paper and orientation
// chosen there are those of the preview and of the print, whose columns spread over a wider page.
void TestPrintCommands::setupChoosesThePage()
{
    QFETCH(int, paper);
    QFETCH(bool, landscape);
    const QPageSize size(static_cast<QPageSize::PageSizeId>(paper));
    const QSizeF portrait = size.size(QPageSize::Millimeter);
    const QSizeF expected = landscape ? portrait.transposed() : portrait;
    const QString pdf = m_dir.filePath(QStringLiteral("page.pdf"));
    m_commands->printer().setOutputFileName(pdf);
    m_logs =
        TextLogs({"m|+|00:00:05:00|=|00:00:15:00||A description long enough to wrap on an upright page of "
                  "either paper, so that a page on its side shows its width"});
    ScriptedDialogs dialogs;
    dialogs.expectPageSetup([&](QPrinter &printer) {
        printer.setPageSize(size);
        printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    });
    runDialog([&] {
        QTest::mouseClick(Named<QPushButton>(m_commands->printDialog(), "SetupBtn"), Qt::LeftButton);
        QVERIFY(m_commands->printDialog().isVisible());
        QTest::mouseClick(Named<QPushButton>(m_commands->printDialog(), "PreviewBtn"), Qt::LeftButton);
        QTest::mouseClick(Named<QPushButton>(m_commands->printDialog(), "PrintBtn"), Qt::LeftButton);
    });
    QVERIFY(dialogs.allAnswered());
    QCOMPARE(dialogs.pageSetups, 1);
    QVERIFY(dialogs.printerDialogs.isEmpty());

    const PrintReport *report = Page(m_commands->previewWindow())->report();
    QVERIFY(report);
    QCOMPARE(report->paper().id(), size.id());
    QCOMPARE(report->orientation(), landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    QVERIFY(qAbs(report->pageSize().width() - expected.width()) < 0.1);
    QVERIFY(qAbs(report->pageSize().height() - expected.height()) < 0.1);
    // On its side the page gives the descriptions the width it gains.
    SheetOptions upright;
    upright.paper = size;
    const PrintReport portraitReport(m_logs.logs(), m_commands->settings(), m_commands->printFont(),
                                     QDateTime(QDate(2026, 3, 14), QTime(9, 26)), upright);
    const double gained = report->columns().descriptionWidth - portraitReport.columns().descriptionWidth;
    if (landscape)
        QVERIFY(qAbs(gained - PrintGeometry::Dots(expected.width() - portrait.width())) < 1);
    else
        QCOMPARE(gained, 0.0);
    QVERIFY(report->linesOfRow(0) <= portraitReport.linesOfRow(0));
    m_commands->previewWindow().hide();

    QList<QSizeF> pages;
    if (!PdfWords(pdf, &pages))
        QSKIP("pdftotext (poppler-utils) is not installed: the page is not read back");
    QCOMPARE(pages.size(), 1);
    const QSizeF points = expected * 72 / 25.4;
    QVERIFY2(qAbs(pages.first().width() - points.width()) < 1 &&
                 qAbs(pages.first().height() - points.height()) < 1,
             qPrintable(QStringLiteral("%1 x %2").arg(pages.first().width()).arg(pages.first().height())));
}

// The preview's Printer Setup opens the same page setup and lays the preview out again on the new
// page; a page setup cancelled changes nothing.
void TestPrintCommands::previewSetupLaysThePreviewOutAgain()
{
    ScriptedDialogs dialogs;
    m_commands->preview(2);
    PreviewWindow &preview = m_commands->previewWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    QCOMPARE(Page(preview)->report()->orientation(), QPageLayout::Portrait);
    const QPageSize before = Page(preview)->report()->paper();

    dialogs.expectPageSetup({});
    QTest::mouseClick(findNamed<QToolButton>(&preview, "PrinterSetupBtn"), Qt::LeftButton);
    QCOMPARE(Page(preview)->report()->orientation(), QPageLayout::Portrait);

    dialogs.expectPageSetup([](QPrinter &printer) {
        printer.setPageSize(QPageSize(QPageSize::A5));
        printer.setPageOrientation(QPageLayout::Landscape);
    });
    QTest::mouseClick(findNamed<QToolButton>(&preview, "PrinterSetupBtn"), Qt::LeftButton);
    QVERIFY(dialogs.allAnswered());
    QCOMPARE(dialogs.pageSetups, 2);
    QVERIFY(preview.isVisible());
    QCOMPARE(Page(preview)->report()->paper().id(), QPageSize::A5);
    QCOMPARE(Page(preview)->report()->orientation(), QPageLayout::Landscape);
    QVERIFY(Page(preview)->report()->pageSize().width() > Page(preview)->report()->pageSize().height());
    QVERIFY(before.id() != QPageSize::A5);
    preview.hide();
}

void TestPrintCommands::paperFollowsThePrinterSetup_data()
{
    QTest::addColumn<int>("paper");
    QTest::newRow("A4") << static_cast<int>(QPageSize::A4);
    QTest::newRow("Letter") << static_cast<int>(QPageSize::Letter);
    QTest::newRow("Legal") << static_cast<int>(QPageSize::Legal);
}

// The paper chosen in the printer's setup is the paper of the preview and of the print; the margins
// stay.
void TestPrintCommands::paperFollowsThePrinterSetup()
{
    QFETCH(int, paper);
    const QPageSize size(static_cast<QPageSize::PageSizeId>(paper));
    const QString pdf = m_dir.filePath(QStringLiteral("paper.pdf"));
    ScriptedDialogs dialogs;
    dialogs.expectPrinter(Dialogs::PrinterDialog::Setup, [&](QPrinter &printer) {
        printer.setOutputFileName(pdf);
        printer.setPageSize(size);
    });
    m_commands->printerSetup();
    m_commands->preview(2);
    QCOMPARE(Page(m_commands->previewWindow())->report()->paper().id(), size.id());
    m_commands->previewWindow().hide();

    QCOMPARE(m_commands->print(), PrintOutcome::Printed);
    QVERIFY(dialogs.allAnswered());
    QCOMPARE(m_commands->printer().pageLayout().pageSize().id(), size.id());
    QCOMPARE(m_commands->printer().pageLayout().margins(QPageLayout::Millimeter),
             QMarginsF(12.7, 12.7, 12.7, 12.7));
    QList<QSizeF> pages;
    if (!PdfWords(pdf, &pages))
        QSKIP("pdftotext (poppler-utils) is not installed: the paper is not read back");
    QCOMPARE(pages.size(), 1);
    const QSizeF points = size.size(QPageSize::Point);
    QVERIFY2(qAbs(pages.first().width() - points.width()) < 1 &&
                 qAbs(pages.first().height() - points.height()) < 1,
             qPrintable(QStringLiteral("%1 x %2").arg(pages.first().width()).arg(pages.first().height())));
}

void TestPrintCommands::printerFailureIsReported()
{
    QFile blocker(m_dir.filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    m_commands->printer().setOutputFileName(m_dir.filePath(QStringLiteral("file/list.pdf")));
    ScriptedDialogs dialogs;
    dialogs.expectError();
    QVERIFY(printLeavesTheDialogOpen());
    QVERIFY(dialogs.allAnswered());
    QVERIFY(dialogs.errors.value(0).startsWith(QStringLiteral("Cannot print to ")));
    QVERIFY(dialogs.errors.value(0).contains(QStringLiteral("list.pdf")));
}

void TestPrintCommands::printToAFileRefusesWhatASaveRefuses_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("reason");
    // Opening a pipe would hold the window until something read it.
    QTest::newRow("named pipe") << "pipe.pdf"
                                << "It is not a regular file (it is a named pipe).";
    QTest::newRow("link to a named pipe") << "link.pdf"
                                          << "It is not a regular file (it is a named pipe).";
    // The platform's dialog asks only whether to overwrite; the document would be lost all the same.
    QTest::newRow("Corvane document") << "reel.cvf"
                                      << "It is a Corvane document.";
}

void TestPrintCommands::printToAFileRefusesWhatASaveRefuses()
{
    QFETCH(QString, target);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pipe = dir.filePath(QStringLiteral("pipe.pdf"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QVERIFY(QFile::link(pipe, dir.filePath(QStringLiteral("link.pdf"))));
    QFile document(dir.filePath(QStringLiteral("reel.cvf")));
    QVERIFY(document.open(QIODevice::WriteOnly));
    const QByteArray saved = WriteDocument(m_logs.logs());
    document.write(saved);
    document.close();
    const PipeReader reader(pipe);
    QVERIFY(reader.isOpen());

    const QString fileName = dir.filePath(target);
    ScriptedDialogs dialogs;
    dialogs.expectPrinter(Dialogs::PrinterDialog::Print, ToFile(fileName));
    dialogs.expectError();
    QVERIFY(printLeavesTheDialogOpen());
    QVERIFY(dialogs.allAnswered());
    QCOMPARE(dialogs.errors.value(0), QStringLiteral("Cannot print to %1. %2").arg(fileName, reason));
    // Nothing went into the pipe, the pipe and the link are still there, the document is whole.
    QTest::qWait(50);
    QCOMPARE(reader.bytes(), 0);
    struct stat info {};
    QCOMPARE(::lstat(QFile::encodeName(pipe).constData(), &info), 0);
    QVERIFY(S_ISFIFO(info.st_mode));
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("link.pdf"))).isSymLink());
    QVERIFY(document.open(QIODevice::ReadOnly));
    QCOMPARE(document.readAll(), saved);
    QCOMPARE(
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden),
        (QStringList{"link.pdf", "pipe.pdf", "reel.cvf"}));
}

// A print to a file that does not fit (a full disk, a limit on file sizes) is reported and leaves the
// old file whole, not cut to what fitted.
void TestPrintCommands::printToAFileThatDoesNotFitKeepsTheOldOne()
{
    m_logs = NumberedLogs(300);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("list.pdf"));
    QFile old(pdf);
    QVERIFY(old.open(QIODevice::WriteOnly));
    const QByteArray before = QByteArray("%PDF-1.4 the earlier list\n").repeated(200);
    old.write(before);
    old.close();
    m_commands->printer().setOutputFileName(pdf);

    ScriptedDialogs dialogs;
    dialogs.expectError();
    PrintOutcome outcome = PrintOutcome::Printed;
    {
        const FileSizeLimit limit(4096);
        QVERIFY(limit.isSet());
        outcome = m_commands->print();
    }
    QCOMPARE(outcome, PrintOutcome::Failed);
    QVERIFY(dialogs.allAnswered());
    QVERIFY2(dialogs.errors.value(0).startsWith(QStringLiteral("Cannot print to %1. ").arg(pdf)),
             qPrintable(dialogs.errors.value(0)));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), before);
    old.close();
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"list.pdf"});

    // With room, the whole list replaces it.
    QCOMPARE(m_commands->print(), PrintOutcome::Printed);
    QVERIFY(PdfPageCount(pdf) > 3);
}

// "User Definable" with a user rate of 24 fills in its subheading; a subheading typed afterwards is
// the one printed.
void TestPrintCommands::userRateSubheadingThenTypedText()
{
    m_logs.userFps = 24;
    const QString pdf = m_dir.filePath(QStringLiteral("user.pdf"));
    ScriptedDialogs dialogs;
    dialogs.expectPrinter(Dialogs::PrinterDialog::Print, ToFile(pdf));
    runDialog([&] {
        PrintDialog &dialog = m_commands->printDialog();
        QTest::mouseClick(FormatItem(dialog, 4), Qt::LeftButton);
        QCOMPARE(Named<QLineEdit>(dialog, "SubheadingEdit")->text(),
                 QStringLiteral("User Definable - 24fps"));
        Named<QLineEdit>(dialog, "SubheadingEdit")->setText(QStringLiteral("Trailer at 24"));
        QTest::mouseClick(Named<QPushButton>(dialog, "PrintBtn"), Qt::LeftButton);
    });
    QVERIFY(dialogs.allAnswered());
    QCOMPARE(m_settingsChanged->at(0).at(0).value<PrintSettings>().subheading,
             QStringLiteral("Trailer at 24"));
    if (const std::optional<QString> text = PdfText(pdf)) {
        QVERIFY(text->contains(QStringLiteral("Trailer at 24")));
        QVERIFY(text->contains(QStringLiteral("m4 + ")));
    }
}

// File > Print Preview on the PAL tab previews the PAL log; the print dialog opened afterwards shows
// "25 fps PAL" chosen.
void TestPrintCommands::previewFromTheMenu()
{
    m_commands->preview(2);
    PreviewWindow &preview = m_commands->previewWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    QVERIFY(preview.isMaximized());
    QVERIFY(!m_commands->printDialog().isVisible());
    QCOMPARE(preview.windowTitle(), QStringLiteral("Preview  -  25 fps PAL  -  Page 1 of 1"));
    QCOMPARE(Page(preview)->report()->row(0).cells[0].left(2), QStringLiteral("m2"));
    QCOMPARE(Page(preview)->report()->header().subheading, QStringLiteral("25 fps PAL"));
    QCOMPARE(m_settingsChanged->count(), 0);

    runDialog([&] {
        QVERIFY(FormatItem(m_commands->printDialog(), 2)->isChecked());
        QCOMPARE(Named<QLineEdit>(m_commands->printDialog(), "SubheadingEdit")->text(),
                 QStringLiteral("25 fps PAL"));
        m_commands->printDialog().reject();
    });
    // The dialog does not follow the active tab.
    m_commands->preview(5);
    QCOMPARE(preview.windowTitle(), QStringLiteral("Preview  -  Frames - 29.97fps  -  Page 1 of 1"));
    runDialog([&] {
        QVERIFY(FormatItem(m_commands->printDialog(), 5)->isChecked());
        m_commands->printDialog().reject();
    });
}

void TestPrintCommands::previewKeepsATypedSubheadingOfTheSameFormat()
{
    m_commands->setSettings(
        {2, true, true, true, true, QStringLiteral("Timecode Data"), QStringLiteral("Reel 4 PAL"), false},
        Settings().printFont);
    m_commands->preview(2);
    QCOMPARE(Page(m_commands->previewWindow())->report()->header().subheading, QStringLiteral("Reel 4 PAL"));
    // The caption names the format all the same.
    QVERIFY(m_commands->previewWindow().windowTitle().startsWith(QStringLiteral("Preview  -  25 fps PAL")));
}

void TestPrintCommands::previewFromTheDialogLeavesItOpen()
{
    runDialog([&] {
        PrintDialog &dialog = m_commands->printDialog();
        QTest::mouseClick(FormatItem(dialog, 3), Qt::LeftButton);
        QTest::mouseClick(Named<QPushButton>(dialog, "PreviewBtn"), Qt::LeftButton);
        QVERIFY(m_commands->previewWindow().isVisible());
        QVERIFY(dialog.isVisible());
        QCOMPARE(m_commands->previewWindow().windowTitle(),
                 QStringLiteral("Preview  -  24 fps Film  -  Page 1 of 1"));
        dialog.reject();
    });
    // A preview writes no settings.
    QCOMPARE(m_settingsChanged->count(), 0);
    QVERIFY(m_commands->previewWindow().isVisible());
}

// The preview's Print hides it, hands the dialog's settings back, prints, and closes the dialog.
void TestPrintCommands::printFromThePreview()
{
    const QString pdf = m_dir.filePath(QStringLiteral("preview.pdf"));
    ScriptedDialogs dialogs;
    dialogs.expectPrinter(Dialogs::PrinterDialog::Print, ToFile(pdf));
    runDialog([&] {
        QTest::mouseClick(Named<QPushButton>(m_commands->printDialog(), "PreviewBtn"), Qt::LeftButton);
        PreviewWindow &preview = m_commands->previewWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        QTest::keyClick(Page(preview), Qt::Key_P);
        QVERIFY(!preview.isVisible());
    });
    QVERIFY(dialogs.allAnswered());
    QVERIFY(!m_commands->printDialog().isVisible());
    QCOMPARE(m_settingsChanged->count(), 1);
    QCOMPARE(PdfPageCount(pdf), 1);

    // The preview's Printer Setup is the print dialog's Setup: the page setup.
    dialogs.expectPageSetup({});
    m_commands->preview(0);
    Named<QAction>(m_commands->previewWindow(), "PrinterSetupBtn")->trigger();
    QVERIFY(dialogs.allAnswered());
}

// The pages shown are made when Preview is pressed: later calculations do not disturb them.
void TestPrintCommands::previewShowsTheLogsAsTheyWere()
{
    m_commands->preview(0);
    const PrintReport *shown = Page(m_commands->previewWindow())->report();
    QCOMPARE(shown->rowCount(), 2);
    m_logs = NumberedLogs(500);
    QCOMPARE(shown->rowCount(), 2);
    QCOMPARE(shown->row(0).cells[0].left(2), QStringLiteral("m0"));
    Page(m_commands->previewWindow())->viewport()->repaint();
    m_commands->preview(0);
    QVERIFY(m_commands->previewWindow().pages().count > 5);
}

QTEST_MAIN(TestPrintCommands)
#include "tst_printcommands.moc"
