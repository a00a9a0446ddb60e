// The export window: its controls, the greying of the headings, the subheading of each format, and an
// export through the borrowed save dialog that hands its settings back only once the file is written.
#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "documents/documentio.h"
#include "documents/exportdialog.h"
#include "documents/exportformat.h"
#include "tests/documents/documenttext.h"
#include "tests/support/findnamed.h"
#include "tests/support/scripteddialogs.h"

// Registers ExportSettings with the meta-type system. This lets it serve as a QTest data column
// and be read back out of the QVariant that the spy records for exportCompleted.
Q_DECLARE_METATYPE(ExportSettings)

namespace {

// The logs the window exports from: one calculation, each log telling its mode.
struct Logs {
    // One log per mode, indexed by the mode number. Each log holds one row whose first cell names
    // its mode, so an exported file shows which log was written: format 2 yields a line beginning
    // "m2".
    std::array<LogRows, kModeCount> rows;
    Logs()
    {
        for (int mode = 0; mode < kModeCount; ++mode)
            rows[static_cast<std::size_t>(mode)] = Rows({QStringLiteral("m%1|+|2|=|3||Scene 4 ").arg(mode)});
    }
    // Builds the logs handed to the dialog when it asks for them. The rates 15 and 29.97 are the
    // ones gridExportClick passes to ExportSubheading, so the User Definable and Frames
    // subheadings depend on them.
    DocumentLogs source()
    {
        DocumentLogs logs = LogsOf(rows, 1);
        logs.userFps = 15;
        logs.framesFps = 29.97;
        return logs;
    }
};

} // namespace

class TestExportDialog : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void controls();
    void greyOutHeadings();
    void gridExportClick_data();
    void gridExportClick();
    void exportWritesFileAndHandsBackSettings_data();
    void exportWritesFileAndHandsBackSettings();
    void exportCancelled();
    void exportFailure();
    void formatOutsideTheList();

private:
    // A fresh temporary directory for each test, so exportCancelled can prove that nothing was
    // written by finding it empty.
    std::unique_ptr<QTemporaryDir> m_dir;
    Logs m_logs;
    std::unique_ptr<ExportDialog> m_form;
    // The format item of a mode: "GridExport0" ... "GridExport5".
    QAbstractButton *format(int mode) const
    {
        // Looks a format item up by object name, e.g. mode 3 finds "GridExport3".
        return findNamed<QAbstractButton>(m_form.get(), QStringLiteral("GridExport%1").arg(mode));
    }
    // Records each exportCompleted emission of the current dialog. It is created after the dialog
    // in init and released before it in cleanup.
    std::unique_ptr<QSignalSpy> m_completed;
};

void TestExportDialog::init()
{
    // The directory must be valid before any test writes into it.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The default locale is set before the dialog is built, so any number the dialog turns into
    // text follows the C locale rather than the machine's.
    QLocale::setDefault(QLocale::c());
    // The dialog gets a callable, not logs, and calls it to obtain m_logs.source() when it needs
    // the logs.
    m_form = std::make_unique<ExportDialog>([this] { return m_logs.source(); });
    // The spy is made only after m_form holds the new dialog, so it watches this test's dialog.
    m_completed = std::make_unique<QSignalSpy>(m_form.get(), &ExportDialog::exportCompleted);
}

void TestExportDialog::cleanup()
{
    // The spy goes first, so it never outlives the dialog whose signal it is connected to.
    m_completed.reset();
    m_form.reset();
}

void TestExportDialog::controls()
{
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Export"));
    QCOMPARE(findNamed<QGroupBox>(m_form.get(), "GridExport")->title(), QStringLiteral("Export Format..."));
    QStringList items;
    for (int mode = 0; mode < 6; ++mode)
        items << format(mode)->text();
    QCOMPARE(items, (QStringList{"30 fps non-drop frame", "30 fps drop frame", "25 fps PAL", "24 fps Film",
                                 "User Definable", "Frames"}));
    QCOMPARE(findNamed<QCheckBox>(m_form.get(), "DescriptionsChk")->text(),
             QStringLiteral("Export Descriptions"));
    QCOMPARE(findNamed<QCheckBox>(m_form.get(), "HeadingsChk")->text(), QStringLiteral("Export Headings"));
    QCOMPARE(findNamed<QLabel>(m_form.get(), "Label1")->text(), QStringLiteral("Heading"));
    QCOMPARE(findNamed<QLabel>(m_form.get(), "Label2")->text(), QStringLiteral("Subheading"));
    QCOMPARE(findNamed<QPushButton>(m_form.get(), "ExportBtn")->text(), QStringLiteral("&Export"));
    QCOMPARE(findNamed<QPushButton>(m_form.get(), "CancelBtn")->text(), QStringLiteral("&Cancel"));
    // Export is the dialog's default button.
    QVERIFY(findNamed<QPushButton>(m_form.get(), "ExportBtn")->isDefault());

    // The settings of a fresh store.
    QCOMPARE(m_form->settings(), ExportSettings{});

    // Every button, line edit, group box and label must carry an accessible name. QVERIFY2 reports
    // the object name of the widget that lacks one.
    const QList<QWidget *> widgets = m_form->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (qobject_cast<QAbstractButton *>(widget) || qobject_cast<QLineEdit *>(widget) ||
            qobject_cast<QGroupBox *>(widget) || qobject_cast<QLabel *>(widget))
            QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
    }
}

void TestExportDialog::greyOutHeadings()
{
    const QList<QWidget *> headings{findNamed<QLabel>(m_form.get(), "Label1"),
                                    findNamed<QLabel>(m_form.get(), "Label2"),
                                    findNamed<QLineEdit>(m_form.get(), "HeadingEdit"),
                                    findNamed<QLineEdit>(m_form.get(), "SubheadingEdit")};
    // The window is shown and exposed before clicking, so the mouse events reach a visible check
    // box. With the fresh settings all four heading widgets start disabled, and each click on
    // HeadingsChk toggles them together.
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    for (QWidget *widget : headings)
        QVERIFY(!widget->isEnabled());
    QTest::mouseClick(findNamed<QCheckBox>(m_form.get(), "HeadingsChk"), Qt::LeftButton);
    for (QWidget *widget : headings)
        QVERIFY(widget->isEnabled());
    QTest::mouseClick(findNamed<QCheckBox>(m_form.get(), "HeadingsChk"), Qt::LeftButton);
    for (QWidget *widget : headings)
        QVERIFY(!widget->isEnabled());
}

void TestExportDialog::gridExportClick_data()
{
    QTest::addColumn<int>("mode");
    for (int mode = 0; mode < kModeCount; ++mode)
        QTest::newRow(qPrintable(ExportFormatItems().at(mode))) << mode;
}

void TestExportDialog::gridExportClick()
{
    // Each format's subheading at the rates of the logs exported (its text is checked with the
    // print subheadings, which are the same).
    QFETCH(int, mode);
    // A fresh Logs has the same rates the dialog reads through m_logs, 15 and 29.97.
    const DocumentLogs logs = Logs().source();
    const QString subheading = ExportSubheading(mode, logs.userFps, logs.framesFps);
    // The stored format differs from the one clicked (1 for mode 0, 0 otherwise), so the click
    // really changes the choice. The subheading "typed" must give way to the format's own, while
    // the heading text stays.
    m_form->setSettings(
        {mode == 0 ? 1 : 0, true, true, QStringLiteral("My heading"), QStringLiteral("typed")});
    format(mode)->click();
    QCOMPARE(findNamed<QLineEdit>(m_form.get(), "SubheadingEdit")->text(), subheading);
    QCOMPARE(findNamed<QLineEdit>(m_form.get(), "HeadingEdit")->text(), QStringLiteral("My heading"));
}

void TestExportDialog::exportWritesFileAndHandsBackSettings_data()
{
    QTest::addColumn<ExportSettings>("options");
    QTest::addColumn<QByteArray>("expected");
    // With headings on, the file starts with the heading and subheading lines, followed by the PAL
    // log's row.
    QTest::newRow("PAL with headings and descriptions")
        << ExportSettings{2, true, true, "Reel 1", "25 fps PAL", false}
        << CrLf({"Reel 1", "25 fps PAL", "m2 + 2 = 3  Scene 4  "});
    // Without headings or descriptions, only the Frames log's row is written, and its "Scene 4"
    // description is gone.
    QTest::newRow("Frames without headings or descriptions")
        << ExportSettings{5, false, false, "Reel 1", "", false} << CrLf({"m5 + 2 = 3 "});
    // "Export Total": the sum of the Frames log's results as a last line.
    QTest::newRow("Frames with the total")
        << ExportSettings{5, false, false, "Reel 1", "", true} << CrLf({"m5 + 2 = 3 ", "Total   = 3 "});
}

void TestExportDialog::exportWritesFileAndHandsBackSettings()
{
    QFETCH(ExportSettings, options);
    QFETCH(QByteArray, expected);
    const QString target = m_dir->filePath(QStringLiteral("list.txt"));

    // ScriptedDialogs answers the save dialog that Export opens with target, and records the
    // filters each save dialog showed.
    ScriptedDialogs dialogs;
    m_form->setSettings(options);
    m_form->show();
    dialogs.expectSaveFile(target);
    QTest::mouseClick(findNamed<QPushButton>(m_form.get(), "ExportBtn"), Qt::LeftButton);
    // Every scripted answer must have been used; the export dialog was offered only the export
    // filter.
    QVERIFY(dialogs.allAnswered());
    QCOMPARE(dialogs.fileFilters, QStringList{kExportFilter});
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), expected);
    // A written file means one exportCompleted carrying exactly the settings used; the dialog then
    // closes with Accepted.
    QCOMPARE(m_completed->count(), 1);
    QCOMPARE(m_completed->at(0).at(0).value<ExportSettings>(), options);
    QVERIFY(!m_form->isVisible());
    QCOMPARE(m_form->result(), int(QDialog::Accepted));

    // The document's save dialog shows its own filter again.
    dialogs.expectSaveFile(QString());
    // An empty answer cancels the document save, so SaveDocumentCommand returns false. The second
    // recorded filter is the document's, so the export filter did not carry over to the next save
    // dialog.
    QVERIFY(!SaveDocumentCommand(nullptr, m_logs.source()));
    QCOMPARE(dialogs.fileFilters.value(1), kDocumentSaveFilter);
}

void TestExportDialog::exportCancelled()
{
    ScriptedDialogs dialogs;
    m_form->show();
    // An empty answer cancels the save dialog. The export window still closes, but no signal fires
    // and the directory stays empty.
    dialogs.expectSaveFile(QString());
    QTest::mouseClick(findNamed<QPushButton>(m_form.get(), "ExportBtn"), Qt::LeftButton);
    QVERIFY(dialogs.allAnswered());
    QCOMPARE(m_completed->count(), 0);
    QVERIFY(!m_form->isVisible());
    QVERIFY(QDir(m_dir->path()).isEmpty());
}

void TestExportDialog::exportFailure()
{
    // A plain file named "file" makes "file/list.txt" impossible to create, because its parent is
    // not a directory.
    QFile blocker(m_dir->filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ScriptedDialogs dialogs;
    m_form->show();
    dialogs.expectSaveFile(m_dir->filePath(QStringLiteral("file/list.txt")));
    // The failed write must raise one error message, starting with "Cannot save file".
    dialogs.expectError();
    QTest::mouseClick(findNamed<QPushButton>(m_form.get(), "ExportBtn"), Qt::LeftButton);
    QVERIFY(dialogs.allAnswered());
    QVERIFY(dialogs.errors.value(0).startsWith(QStringLiteral("Cannot save file")));
    // A failed write emits no exportCompleted.
    QCOMPARE(m_completed->count(), 0);
}

// A stored format index outside the list leaves no format chosen; exporting waits for a choice.
void TestExportDialog::formatOutsideTheList()
{
    // Format index 9 lies past the six items, so no radio button is checked. Export stays disabled
    // until a format is clicked; clicking Film then enables it and fills in Film's subheading.
    m_form->setSettings({9, true, false, QString(), QString()});
    for (int mode = 0; mode < 6; ++mode)
        QVERIFY(!format(mode)->isChecked());
    QVERIFY(!findNamed<QPushButton>(m_form.get(), "ExportBtn")->isEnabled());
    format(3)->click();
    QVERIFY(findNamed<QPushButton>(m_form.get(), "ExportBtn")->isEnabled());
    QCOMPARE(findNamed<QLineEdit>(m_form.get(), "SubheadingEdit")->text(), QStringLiteral("24 fps Film"));
}

// QTEST_MAIN builds a QApplication, which these widget tests need.
QTEST_MAIN(TestExportDialog)
#include "tst_exportdialog.moc"
