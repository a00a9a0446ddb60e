// The Qt dialogs behind the dialog seam, shown for real on the offscreen platform: once one closes,
// the window it was shown over has the activation again, whoever closed it and however.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <utility>

#include "dialogs/dialogseam.h"
#include "documents/documentio.h"
#include "documents/exportformat.h"

namespace {

enum class Kind { Question, Error, OpenFile, SaveFile, Font };

// Closes the first modal dialog that opens, with Escape as a person would, after `look` has seen it.
class DialogCloser : public QObject {
public:
    explicit DialogCloser(std::function<void(QWidget *)> look = {})
    {
        connect(&m_timer, &QTimer::timeout, this, [this, look] {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog || !dialog->isVisible())
                return;
            ++closed;
            if (look)
                look(dialog);
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        m_timer.start(20);
    }
    int closed = 0;

private:
    QTimer m_timer;
};

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestDialogSeam : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void closedDialogGivesTheActivationBack_data();
    void closedDialogGivesTheActivationBack();
    void fileDialogsShowEachFilterOnce_data();
    void fileDialogsShowEachFilterOnce();
    void saveDialogStartsAtTheDocument_data();
    void saveDialogStartsAtTheDocument();

private:
    QTemporaryDir m_settings;
};

void TestDialogSeam::initTestCase()
{
    // The file dialogs remember their state in the user's settings: here, in a temporary folder.
    QVERIFY(m_settings.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
}

void TestDialogSeam::closedDialogGivesTheActivationBack_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("question") << Kind::Question;
    QTest::newRow("error") << Kind::Error;
    QTest::newRow("open file") << Kind::OpenFile;
    QTest::newRow("save file") << Kind::SaveFile;
    QTest::newRow("font") << Kind::Font;
}

void TestDialogSeam::closedDialogGivesTheActivationBack()
{
    QFETCH(Kind, kind);
    Dialogs::install(nullptr);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *field = new QLineEdit(&window);
    layout->addWidget(field);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->setFocus();

    DialogCloser closer;
    Dialogs &dialogs = Dialogs::current();
    const QString filter = QStringLiteral("Corvane File (*.cvf)|*.cvf");
    switch (kind) {
    case Kind::Question:
        QCOMPARE(
            dialogs.question(&window, QStringLiteral("Clear all calculations?"), Dialogs::Buttons::YesNo),
            Dialogs::Answer::No);
        break;
    case Kind::Error:
        dialogs.error(field, QStringLiteral("Not a Corvane file!"));
        break;
    case Kind::OpenFile:
        QCOMPARE(
            dialogs.openFileName(&window, QStringLiteral("Open Corvane File"), filter, QStringLiteral("cvf")),
            QString());
        break;
    case Kind::SaveFile:
        QCOMPARE(dialogs.saveFileName(&window, QString(), filter, QStringLiteral("cvf")), QString());
        break;
    case Kind::Font:
        QVERIFY(!dialogs.font(&window, window.font()));
        break;
    }
    QCOMPARE(closer.closed, 1);
    // The keyboard comes back to the window, to the field that had it.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(QApplication::focusWidget(), field);
}

void TestDialogSeam::fileDialogsShowEachFilterOnce_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("patterns"); // what each filter lets through, in list order

    QTest::newRow("save a document") << Kind::SaveFile << kDocumentSaveFilter
                                     << QStringList{"Corvane File (*.cvf)", "Text File (.txt)",
                                                    "All Files (*.*)"}
                                     << QStringList{"*.cvf", "*.txt", "*"};
    QTest::newRow("open a document") << Kind::OpenFile << kDocumentOpenFilter
                                     << QStringList{"Corvane Files (*.cvf)", "Text File (*.txt)",
                                                    "All Files (*.*)"}
                                     << QStringList{"*.cvf", "*.txt", "*"};
    QTest::newRow("export a log") << Kind::SaveFile << kExportFilter
                                  << QStringList{"Text File (.txt)", "All Files (*.*)"}
                                  << QStringList{"*.txt", "*"};
}

// The filter list shows each of the program's filter texts once, as given, and each filters by its
// pattern. (Printing asks for no file: the printer dialog is the platform's.)
void TestDialogSeam::fileDialogsShowEachFilterOnce()
{
    QFETCH(Kind, kind);
    QFETCH(QString, filter);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, patterns);
    Dialogs::install(nullptr);
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QStringList listed;
    QStringList filtering;
    DialogCloser closer([&](QWidget *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        auto *model = dialog->findChild<QFileSystemModel *>();
        if (!files || !types || !model)
            return;
        for (int i = 0; i < types->count(); ++i) {
            listed << types->itemText(i);
            files->selectNameFilter(files->nameFilters().value(i));
            filtering << model->nameFilters().join(QLatin1Char(' '));
        }
    });
    const QString chosen =
        kind == Kind::OpenFile
            ? Dialogs::current().openFileName(&window, kDocumentOpenTitle, filter, kDocumentExtension)
            : Dialogs::current().saveFileName(&window, QString(), filter, kDocumentExtension);
    QVERIFY(chosen.isEmpty());
    QCOMPARE(closer.closed, 1);
    QCOMPARE(listed, shown);
    QCOMPARE(filtering, patterns);
}

void TestDialogSeam::saveDialogStartsAtTheDocument_data()
{
    QTest::addColumn<QString>("start");  // under the test's folder
    QTest::addColumn<QString>("folder"); // where the dialog opens
    QTest::addColumn<QString>("name");   // the name it offers; empty: none, and the dialog is cancelled

    QTest::newRow("the current document: its folder and its name")
        << QStringLiteral("Reel 4/scene12.cvf") << QStringLiteral("Reel 4") << QStringLiteral("scene12.cvf");
    QTest::newRow("a folder") << QStringLiteral("Reel 4") << QStringLiteral("Reel 4") << QString();
}

void TestDialogSeam::saveDialogStartsAtTheDocument()
{
    QFETCH(QString, start);
    QFETCH(QString, folder);
    QFETCH(QString, name);
    Dialogs::install(nullptr);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Reel 4")));
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QString shownFolder;
    QString offered;
    bool answered = false;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        if (std::exchange(answered, true)) {
            // Still open after the answer (nothing to accept): cancelled.
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        shownFolder = dialog->directory().absolutePath();
        offered = dialog->selectedFiles().value(0);
        // Accepting the name as offered saves there; without one, the dialog is cancelled.
        QTest::keyClick(dialog, name.isEmpty() ? Qt::Key_Escape : Qt::Key_Return);
    });
    answer.start(20);
    const QString chosen =
        Dialogs::current().saveFileNameAt(&window, QString(), QStringLiteral("Corvane File (*.cvf)|*.cvf"),
                                          QStringLiteral("cvf"), dir.filePath(start));
    QCOMPARE(shownFolder, QDir(dir.filePath(folder)).absolutePath());
    if (name.isEmpty()) {
        QCOMPARE(chosen, QString());
    } else {
        QCOMPARE(QFileInfo(offered).fileName(), name);
        QCOMPARE(QFileInfo(chosen).absoluteFilePath(), QFileInfo(dir.filePath(start)).absoluteFilePath());
    }
}

QTEST_MAIN(TestDialogSeam)
#include "tst_dialogseam.moc"
