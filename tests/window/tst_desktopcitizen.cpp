// The main window on the desktop: its title with the current document and the unsaved work mark,
// Save offering the current document, File > Open Recent, the height the user gives the window,
// and readable logs, fields and status panels on a dark desktop.
#include <QFile>
#include <QHash>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "documents/documentio.h"
#include "logs/logarea.h"
#include "logs/logmodel.h"
#include "logs/logview.h"
#include "minicalc/minicalc.h"
#include "settings/readablecolour.h"
#include "settings/recentdocuments.h"
#include "tests/documents/documenttext.h"
#include "tests/window/windowfixture.h"
#include "window/windowtitle.h"

namespace {

using Answer = Dialogs::Answer;

// The title the desktop shows (the window's title with Qt's modified mark put in).
QString ShownTitle(const MainWindow &w)
{
    // windowHandle() is null until the native window exists, so before then the title reads as
    // empty and any comparison with a real title fails instead of dereferencing null.
    return w.windowHandle() ? w.windowHandle()->title() : QString();
}

// Writes a document of `rows` identical sums, each described as its take number ("Take 1", "Take
// 2", … for rows 2), into the given temporary folder and returns its path, or an empty path when
// the file cannot be opened or the write comes up short.
QString WriteDocument(const QTemporaryDir &dir, const QString &name, int rows)
{
    QByteArrayList lines;
    for (int i = 0; i < rows; ++i)
        lines << QByteArray("00:00:10:00 + 00:00:05:00 = 00:00:15:00  Take ") + QByteArray::number(i + 1) +
                     " ";
    // The row count goes into the header as decimal text next to the header tag, so it always
    // matches the number of lines built above.
    const QByteArray bytes = Document({"CorvaneFile", QByteArray::number(rows)}, lines);
    const QString path = dir.filePath(name);
    QFile file(path);
    // A short write counts as failure as well as a failed open, so a partly written document is
    // never handed to a test.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

// One calculation, 00:00:10:00 with operation 0 and 00:00:05:00; it adds a row to the logs, and
// the title tests show it leaves the work unsaved.
void Calculation(const WindowFixture &f)
{
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
}

// Matches the menu-bar entry by its exact text, ampersand mnemonic included; returns null when no
// entry matches.
QMenu *FileMenu(const WindowFixture &f)
{
    for (QAction *item : f.window->menuBar()->actions()) {
        if (item->text() == QLatin1String("&File"))
            return item->menu();
    }
    return nullptr;
}

QMenu *RecentMenu(const WindowFixture &f)
{
    // Looked up by object name anywhere under the window; callers dereference the result directly.
    return findNamed<QMenu>(f.window.get(), "OpenRecent1");
}

// The texts of the recent entries shown, in order.
QStringList RecentEntries(const WindowFixture &f)
{
    QStringList texts;
    // Only visible actions named RecentFile… count, so separators, the Clear entry and any hidden
    // entry actions stay out of the list.
    for (QAction *entry : RecentMenu(f)->actions()) {
        if (entry->objectName().startsWith(QLatin1String("RecentFile")) && entry->isVisible())
            texts << entry->text();
    }
    return texts;
}

// The highest contrast of any pixel of an image with the image's commonest colour, its background:
// about 1 where nothing stands out, 21 for black text on white.
double TextContrast(const QImage &picture)
{
    // RGB32 turns every pixel into a plain opaque QRgb, so pixels of the same colour share one
    // hash key whatever format the grab came in.
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    }
    // The commonest colour is taken as the background; on a tie, whichever colour the hash visits
    // first wins.
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    // Starting at 1 means a one-colour image scores exactly 1, the ratio of the background with
    // itself.
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, ContrastRatio(QColor(it.key()), QColor(background)));
    return best;
}

// Why a picture's text is hard to read, or nothing when it reads well.
QString Unreadable(const char *what, const QImage &image)
{
    // The message names the part and its score, for example "log cell: contrast 2.3", so a failing
    // QVERIFY2 shows which part and how far below kReadableContrast it fell.
    const double contrast = TextContrast(image);
    if (contrast >= kReadableContrast)
        return {};
    return QStringLiteral("%1: contrast %2").arg(QLatin1String(what), QString::number(contrast));
}

// The application's palette for one test, the one before it afterwards.
class PaletteForTest {
public:
    // The old palette is captured before the new one is set, so the destructor can put back
    // exactly what was there.
    explicit PaletteForTest(const QPalette &palette) : m_before(QApplication::palette())
    {
        QApplication::setPalette(palette);
    }
    // Restoring in the destructor means a failing QVERIFY, which returns from the test function,
    // still leaves the next test the palette it started with.
    ~PaletteForTest() { QApplication::setPalette(m_before); }
    // Not copyable, so only one object ever restores a given saved palette.
    PaletteForTest(const PaletteForTest &) = delete;
    PaletteForTest &operator=(const PaletteForTest &) = delete;

private:
    QPalette m_before;
};

// Every colour group gets the same colours, so inactive and disabled widgets look like active ones
// and a grab is not affected by focus; the Text colour here is the one the log views are expected
// to adopt.
QPalette DarkPalette()
{
    QPalette palette;
    const QColor window(0x35, 0x35, 0x35);
    const QColor base(0x2a, 0x2a, 0x2a);
    const QColor text(0xee, 0xee, 0xee);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::Button, window);
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::AlternateBase, window);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::Light, QColor(0x50, 0x50, 0x50));
        palette.setColor(group, QPalette::Midlight, QColor(0x45, 0x45, 0x45));
        palette.setColor(group, QPalette::Mid, QColor(0x25, 0x25, 0x25));
        palette.setColor(group, QPalette::Dark, QColor(0x20, 0x20, 0x20));
        palette.setColor(group, QPalette::Shadow, Qt::black);
        // The highlight pairs a saturated blue with black text, so selected text keeps its
        // contrast on the dark background.
        palette.setColor(group, QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
        palette.setColor(group, QPalette::HighlightedText, Qt::black);
    }
    return palette;
}

} // namespace

// Each slot builds its own WindowFixture, and the settings store it reads survives within one
// slot, which lets the restart tests recreate the window and read back what the previous one
// stored.
class TestDesktopCitizen : public QObject {
    Q_OBJECT

private slots:
    void windowTitles_data();
    void windowTitles();
    void titleFollowsTheDocumentAndTheWork();
    void titleMarksEveryChange();
    void saveOffersTheCurrentDocument();
    void openRecentListsDocuments();
    void recentListIsBoundedAndMovesRepeatsUp();
    void openRecentAsksFirst_data();
    void openRecentAsksFirst();
    void recentFileThatIsGone();
    void clearMenu();
    void recentListSurvivesARestartAndSkipsDamage();
    void storedHeight_data();
    void storedHeight();
    void heightRoundTrip();
    void readableOnEveryDesktop_data();
    void readableOnEveryDesktop();
    void desktopTurningDark();
};

void TestDesktopCitizen::windowTitles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<QString>("expected");

    // A rows: document path ("" for none), whether work is unsaved, and the exact title; the
    // folder never appears, only the file name after an em dash, and unsaved work adds " *".
    QTest::newRow("fresh") << QString() << false << QStringLiteral("Corvane");
    QTest::newRow("calculations not yet saved") << QString() << true << QStringLiteral("Corvane *");
    QTest::newRow("a saved document")
        << QStringLiteral("/home/ed/scene12.cvf") << false << QStringLiteral("Corvane \u2014 scene12.cvf");
    QTest::newRow("a document changed since")
        << QStringLiteral("/home/ed/scene12.cvf") << true << QStringLiteral("Corvane \u2014 scene12.cvf *");
    QTest::newRow("the folder is not shown") << QStringLiteral("/home/ed/Reel 4/take 2.txt") << false
                                             << QStringLiteral("Corvane \u2014 take 2.txt");
}

void TestDesktopCitizen::windowTitles()
{
    QFETCH(QString, path);
    QFETCH(bool, unsaved);
    QFETCH(QString, expected);
    // ShownWindowTitle is checked on its own, without a window, for every combination.
    QCOMPARE(ShownWindowTitle(path, unsaved), expected);
    // DocumentTitle must be a prefix of the full title, so the unsaved mark is only ever appended
    // after it.
    QVERIFY(expected.startsWith(DocumentTitle(path)));
}

void TestDesktopCitizen::titleFollowsTheDocumentAndTheWork()
{
    WindowFixture f;
    QVERIFY(f.start());
    MainWindow &w = *f.window;
    // Checks the three places kept in step: the title on the desktop, the accessible name, and
    // Qt's modified flag, which must be set exactly when the title ends in " *"; a failed check
    // inside returns only from the lambda, so the test is marked failed but runs on.
    const auto expectTitle = [&w](const QString &title) {
        QCOMPARE(ShownTitle(w), title);
        QCOMPARE(w.accessibleName(), title);
        QCOMPARE(w.isWindowModified(), title.endsWith(QLatin1String(" *")));
    };

    // Fresh: the program's name alone.
    expectTitle(QStringLiteral("Corvane"));
    // The widget's own title also reads the bare name while nothing is open or changed.
    QCOMPARE(w.windowTitle(), QStringLiteral("Corvane"));
    QVERIFY(w.documentPath().isEmpty());

    Calculation(f);
    expectTitle(QStringLiteral("Corvane *"));

    // A save that does not happen changes nothing.
    f.dialogs.expectSaveFile(QString());
    // An empty path from the save dialog stands for a cancelled dialog: saveDocument returns false
    // and the mark stays.
    QVERIFY(!w.saveDocument());
    expectTitle(QStringLiteral("Corvane *"));

    const QString saved = f.storeDir.filePath(QStringLiteral("scene12.cvf"));
    f.dialogs.expectSaveFile(saved);
    // A successful save sets the document path, clears the mark and hands the path to
    // windowFilePath as well.
    QVERIFY(w.saveDocument());
    expectTitle(QStringLiteral("Corvane \u2014 scene12.cvf"));
    QCOMPARE(w.documentPath(), saved);
    QCOMPARE(w.windowFilePath(), saved);

    Calculation(f);
    expectTitle(QStringLiteral("Corvane \u2014 scene12.cvf *"));

    // Open, the work dropped: the opened document is the current one.
    const QString other = WriteDocument(f.storeDir, QStringLiteral("reel 4.cvf"), 3);
    // With unsaved work, opening first asks; No drops the work and goes on to the open dialog.
    f.dialogs.expectQuestion(Answer::No);
    f.dialogs.expectOpenFile(other);
    w.openDocument();
    expectTitle(QStringLiteral("Corvane \u2014 reel 4.cvf"));
    QCOMPARE(w.documentPath(), other);

    // A document that does not open leaves the current one as it was.
    f.dialogs.expectOpenFile(f.storeDir.filePath(QStringLiteral("missing.cvf")));
    f.dialogs.expectError();
    w.openDocument();
    expectTitle(QStringLiteral("Corvane \u2014 reel 4.cvf"));

    // New answered No keeps everything; Yes leaves no document.
    f.dialogs.expectQuestion(Answer::No);
    w.newDocument();
    expectTitle(QStringLiteral("Corvane \u2014 reel 4.cvf"));
    f.dialogs.expectQuestion(Answer::Yes);
    w.newDocument();
    expectTitle(QStringLiteral("Corvane"));
    QVERIFY(w.documentPath().isEmpty());
    QVERIFY(w.windowFilePath().isEmpty());
}

void TestDesktopCitizen::titleMarksEveryChange()
{
    WindowFixture f;
    QVERIFY(f.start());
    MainWindow &w = *f.window;
    Calculation(f);
    f.calculate(QStringLiteral("00:00:30:00"), 0, QStringLiteral("00:00:05:00"));
    const QString saved = f.storeDir.filePath(QStringLiteral("edits.cvf"));
    // Each save goes to the same file and must clear the mark, so every following step starts from
    // a clean title.
    const auto save = [&] {
        f.dialogs.expectSaveFile(saved);
        QVERIFY(w.saveDocument());
        QCOMPARE(ShownTitle(w), QStringLiteral("Corvane \u2014 edits.cvf"));
    };
    save();

    // "Edit Descriptions" counts as a change, as closing the window would ask.
    QTest::mouseClick(f.button("EditBtn"), Qt::LeftButton);
    QCOMPARE(ShownTitle(w), QStringLiteral("Corvane \u2014 edits.cvf *"));
    save();

    // A description edited in place.
    QLineEdit *editor = f.editCell(0, 0, 6);
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("Scene 4"));
    QTest::keyClick(editor, Qt::Key_Return);
    // QTRY because the edit is committed to the log through the event loop after Return.
    QTRY_COMPARE(f.log(0)->cell(0, 6), QStringLiteral("Scene 4"));
    QCOMPARE(ShownTitle(w), QStringLiteral("Corvane \u2014 edits.cvf *"));
    // Edit mode is switched off before saving, so the next save starts with the button up.
    QTest::mouseClick(f.button("EditBtn"), Qt::LeftButton);
    save();

    // A sort: Sort armed, then a click on the first header column.
    w.stepSort();
    Q_EMIT f.header(0)->sectionClicked(0);
    QCOMPARE(ShownTitle(w), QStringLiteral("Corvane \u2014 edits.cvf *"));
    QVERIFY(w.workChanged());

    // Closing with the mark asks; answered Cancel, the window stays.
    f.dialogs.expectQuestion(Answer::Cancel);
    QVERIFY(!w.close());
}

void TestDesktopCitizen::saveOffersTheCurrentDocument()
{
    WindowFixture f;
    QVERIFY(f.start());
    MainWindow &w = *f.window;
    Calculation(f);

    // No document yet: the plain dialog.
    const QString first = f.storeDir.filePath(QStringLiteral("first.cvf"));
    // The dialog remembers each start path in saveStartPaths: none for the first save, then the
    // current document each time, giving "", first, second for three saves.
    f.dialogs.expectSaveFile(first);
    QVERIFY(w.saveDocument());
    // Then the document's folder and name.
    const QString second = f.storeDir.filePath(QStringLiteral("second.cvf"));
    f.dialogs.expectSaveFile(second);
    QVERIFY(w.saveDocument());
    // Cancelled saves still record their start path, and the path the dialog started from stays
    // the current document.
    f.dialogs.expectSaveFile(QString());
    QVERIFY(!w.saveDocument());
    QCOMPARE(f.dialogs.saveStartPaths, (QStringList{QString(), first, second}));

    // An opened document is offered next.
    const QString opened = WriteDocument(f.storeDir, QStringLiteral("opened.cvf"), 2);
    // The work was saved just before, so opening asks nothing; the opened file then becomes the
    // save dialog's start path.
    f.dialogs.expectOpenFile(opened);
    w.openDocument();
    f.dialogs.expectSaveFile(QString());
    QVERIFY(!w.saveDocument());
    QCOMPARE(f.dialogs.saveStartPaths.last(), opened);

    // After New, none.
    f.dialogs.expectQuestion(Answer::Yes);
    w.newDocument();
    Calculation(f);
    f.dialogs.expectSaveFile(QString());
    QVERIFY(!w.saveDocument());
    QCOMPARE(f.dialogs.saveStartPaths.last(), QString());
}

void TestDesktopCitizen::openRecentListsDocuments()
{
    WindowFixture f;
    QVERIFY(f.start());
    MainWindow &w = *f.window;

    // In the File menu, right after "Open...", and disabled while there is nothing to list.
    QMenu *file = FileMenu(f);
    QVERIFY(file);
    const QList<QAction *> items = file->actions();
    const qsizetype open = items.indexOf(f.action("Open1"));
    QVERIFY(open >= 0);
    // The submenu's own action must sit right after "Open...", not just anywhere in the File menu.
    QCOMPARE(items.value(open + 1), RecentMenu(f)->menuAction());
    QCOMPARE(RecentMenu(f)->menuAction()->text(), QStringLiteral("Open Re&cent"));
    // Empty list: the submenu entry is disabled so the user cannot open an empty menu.
    QVERIFY(!RecentMenu(f)->menuAction()->isEnabled());
    QVERIFY(RecentEntries(f).isEmpty());

    // Saved and opened documents, most recent first, named by file with the path as the tip.
    Calculation(f);
    // The ampersand in this name must reach the menu doubled, "&2 Reel && Take.cvf", so it is
    // shown and not taken as a mnemonic; the single &1, &2 prefixes are the mnemonics.
    const QString saved = f.storeDir.filePath(QStringLiteral("Reel & Take.cvf"));
    f.dialogs.expectSaveFile(saved);
    QVERIFY(w.saveDocument());
    const QString opened = WriteDocument(f.storeDir, QStringLiteral("scene12.cvf"), 2);
    f.dialogs.expectOpenFile(opened);
    w.openDocument();
    // Newest first: the opened document ahead of the saved one.
    QCOMPARE(w.recentDocuments(), (QStringList{opened, saved}));
    QVERIFY(RecentMenu(f)->menuAction()->isEnabled());
    QCOMPARE(RecentEntries(f),
             (QStringList{QStringLiteral("&1 scene12.cvf"), QStringLiteral("&2 Reel && Take.cvf")}));
    QCOMPARE(f.action("RecentFile1")->toolTip(), opened);
    QCOMPARE(f.action("RecentFile2")->toolTip(), saved);

    // The pointer over an entry shows the whole path in the status bar.
    Q_EMIT f.action("RecentFile2")->hovered();
    QCOMPARE(f.statusText(), saved);

    // An entry opens its document (unchanged work: no question) and moves to the top.
    f.action("RecentFile2")->trigger();
    QCOMPARE(w.documentPath(), saved);
    QCOMPARE(w.calcCount(), 1);
    QCOMPARE(w.recentDocuments(), (QStringList{saved, opened}));
    QCOMPARE(ShownTitle(w), QStringLiteral("Corvane \u2014 Reel & Take.cvf"));
    // Stored at once.
    QCOMPARE(WindowFixture::stored(QStringLiteral("Recent/File1")), saved);
    QCOMPARE(WindowFixture::stored(QStringLiteral("Recent/File2")), opened);
}

void TestDesktopCitizen::recentListIsBoundedAndMovesRepeatsUp()
{
    WindowFixture f;
    QVERIFY(f.start());
    MainWindow &w = *f.window;
    QStringList paths;
    // Ten documents doc1 to doc10, opened in that order, each with as many rows as its number.
    for (int i = 1; i <= 10; ++i) {
        paths << WriteDocument(f.storeDir, QStringLiteral("doc%1.cvf").arg(i), i);
        f.dialogs.expectOpenFile(paths.last());
        w.openDocument();
    }
    QStringList newestFirst(paths.crbegin(), paths.crend());
    // Only eight are kept, newest first: doc10 down to doc3, so doc1 and doc2 drop off and no
    // ninth slot is stored.
    QCOMPARE(w.recentDocuments(), newestFirst.mid(0, 8));
    QCOMPARE(RecentEntries(f).size(), 8);
    QCOMPARE(RecentEntries(f).last(), QStringLiteral("&8 doc3.cvf"));
    QVERIFY(WindowFixture::stored(QStringLiteral("Recent/File9")).isEmpty());

    // Opening one already listed moves it to the top; it is not listed twice.
    f.dialogs.expectOpenFile(paths[4]);
    w.openDocument();
    QStringList expected = newestFirst.mid(0, 8);
    expected.removeAll(paths[4]);
    expected.prepend(paths[4]);
    QCOMPARE(w.recentDocuments(), expected);
}

void TestDesktopCitizen::openRecentAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("opens");
    QTest::newRow("Cancel keeps the work") << int(Answer::Cancel) << false;
    QTest::newRow("No drops the work and opens") << int(Answer::No) << true;
}

void TestDesktopCitizen::openRecentAsksFirst()
{
    QFETCH(int, answer);
    QFETCH(bool, opens);
    WindowFixture f;
    QVERIFY(f.start());
    MainWindow &w = *f.window;
    // The listed document has four rows; after New with Yes and one calculation there is one
    // unsaved row, so the recent entry must ask first.
    const QString document = WriteDocument(f.storeDir, QStringLiteral("listed.cvf"), 4);
    f.dialogs.expectOpenFile(document);
    w.openDocument();
    f.dialogs.expectQuestion(Answer::Yes);
    w.newDocument();
    Calculation(f);

    f.dialogs.expectQuestion(static_cast<Answer>(answer));
    f.action("RecentFile1")->trigger();
    // The question asked is the one about saving the current work.
    QCOMPARE(f.dialogs.questions.last(), kSaveCurrentWork);
    // Opening brings the four rows and a clean state; Cancel keeps the single unsaved row and the
    // missing document path.
    QCOMPARE(w.calcCount(), opens ? 4 : 1);
    QCOMPARE(w.workChanged(), !opens);
    QCOMPARE(w.documentPath(), opens ? document : QString());
    // Listed either way.
    QCOMPARE(w.recentDocuments(), QStringList{document});
}

void TestDesktopCitizen::recentFileThatIsGone()
{
    WindowFixture f;
    QVERIFY(f.start());
    MainWindow &w = *f.window;
    const QString kept = WriteDocument(f.storeDir, QStringLiteral("kept.cvf"), 2);
    const QString gone = WriteDocument(f.storeDir, QStringLiteral("gone.cvf"), 3);
    // kept first, then gone, so gone ends up in slot 1.
    for (const QString &path : {kept, gone}) {
        f.dialogs.expectOpenFile(path);
        w.openDocument();
    }
    QCOMPARE(w.recentDocuments(), (QStringList{gone, kept}));
    // The file is deleted after being listed, so the entry now points at nothing.
    QVERIFY(QFile::remove(gone));

    // The open's own message, then the entry goes; the logs and the current document stay.
    f.dialogs.expectError();
    f.action("RecentFile1")->trigger();
    QCOMPARE(f.dialogs.errors.size(), 1);
    QVERIFY2(f.dialogs.errors.first().startsWith(QStringLiteral("Cannot open file \"%1\".").arg(gone)),
             qPrintable(f.dialogs.errors.first()));
    QCOMPARE(w.recentDocuments(), QStringList{kept});
    QCOMPARE(RecentEntries(f), QStringList{QStringLiteral("&1 kept.cvf")});
    // The three rows loaded from gone.cvf and its document path stay, since the failed open
    // changed nothing but the list.
    QCOMPARE(w.calcCount(), 3);
    QCOMPARE(w.documentPath(), gone);
    // The store is rewritten at once: slot 1 now holds kept and slot 2 is emptied.
    QCOMPARE(WindowFixture::stored(QStringLiteral("Recent/File1")), kept);
    QVERIFY(WindowFixture::stored(QStringLiteral("Recent/File2")).isEmpty());
}

void TestDesktopCitizen::clearMenu()
{
    // An unrelated setting under another group is seeded so the test can show Clear removes only
    // the Recent group.
    WindowFixture f({{QStringLiteral("Postion/MainLeft"), QStringLiteral("30")}});
    QVERIFY(f.start());
    MainWindow &w = *f.window;
    const QString document = WriteDocument(f.storeDir, QStringLiteral("a.cvf"), 1);
    f.dialogs.expectOpenFile(document);
    w.openDocument();
    QVERIFY(RecentMenu(f)->menuAction()->isEnabled());

    f.action("ClearRecent1")->trigger();
    QVERIFY(w.recentDocuments().isEmpty());
    QVERIFY(RecentEntries(f).isEmpty());
    QVERIFY(!RecentMenu(f)->menuAction()->isEnabled());
    QVERIFY(WindowFixture::openStore()->childGroups().contains(QStringLiteral("Postion")));
    QVERIFY(!WindowFixture::openStore()->childGroups().contains(QStringLiteral("Recent")));
    // The current document stays what it was.
    QCOMPARE(w.documentPath(), document);
}

void TestDesktopCitizen::recentListSurvivesARestartAndSkipsDamage()
{
    QTemporaryDir documents;
    const QString good = WriteDocument(documents, QStringLiteral("good.cvf"), 2);
    // Five stored entries: a relative path, good, an absolute path of 5001 characters, an empty
    // one and good again; only good survives, and only once.
    WindowFixture f({{QStringLiteral("Recent/File1"), QStringLiteral("relative/name.cvf")},
                     {QStringLiteral("Recent/File2"), good},
                     {QStringLiteral("Recent/File3"), QStringLiteral("/") + QString(5000, QLatin1Char('x'))},
                     {QStringLiteral("Recent/File4"), QString()},
                     {QStringLiteral("Recent/File5"), good}});
    QVERIFY(f.start());
    QCOMPARE(f.window->recentDocuments(), QStringList{good});
    QCOMPARE(RecentEntries(f), QStringList{QStringLiteral("&1 good.cvf")});

    const QString next = WriteDocument(documents, QStringLiteral("next.cvf"), 1);
    f.dialogs.expectOpenFile(next);
    f.window->openDocument();

    // The next run lists the same, and what another run writes shows when the menu opens.
    f.window.reset();
    f.window = std::make_unique<MainWindow>();
    QVERIFY(f.start());
    QCOMPARE(f.window->recentDocuments(), (QStringList{next, good}));
    // Writing the store behind the window's back, then emitting aboutToShow, checks that the list
    // is reread from the store when the File menu opens.
    WriteRecentDocuments(*WindowFixture::openStore(), {good});
    Q_EMIT FileMenu(f)->aboutToShow();
    QCOMPARE(f.window->recentDocuments(), QStringList{good});
}

void TestDesktopCitizen::storedHeight_data()
{
    // "+n" means n over the natural height, resolved once the natural height is known.
    QTest::addColumn<QString>("stored"); // empty: none
    QTest::addColumn<int>("extra");      // over the height the contents need; -1: the screen's

    QTest::newRow("none: what the contents need") << QString() << 0;
    QTest::newRow("taller") << QStringLiteral("+120") << 120;
    QTest::newRow("shorter than the contents") << QStringLiteral("100") << 0;
    QTest::newRow("negative") << QStringLiteral("-400") << 0;
    QTest::newRow("not a number") << QStringLiteral("tall") << 0;
    QTest::newRow("taller than the screen") << QStringLiteral("50000") << -1;
}

void TestDesktopCitizen::storedHeight()
{
    QFETCH(QString, stored);
    QFETCH(int, extra);
    // The natural height comes from a window with no stored height; it is also the minimum height.
    int natural = 0;
    {
        WindowFixture plain;
        QVERIFY(plain.start());
        natural = plain.window->height();
        QCOMPARE(plain.window->minimumHeight(), natural);
    }
    QString value = stored;
    // A relative row becomes an absolute number, for example natural 400 and "+120" give "520".
    if (stored.startsWith(u'+'))
        value = QString::number(natural + stored.mid(1).toInt());
    QList<std::pair<QString, QString>> store;
    // An empty value stores nothing, so the window starts with no stored height at all.
    if (!value.isEmpty())
        store.append({QStringLiteral("Postion/MainHeight"), value});
    WindowFixture f(store);
    QVERIFY(f.start());
    MainWindow &w = *f.window;
    // The room is the screen's available height less the frame's own decoration, the difference
    // between frame and client heights.
    const int room = w.screen()->availableGeometry().height() - (w.frameGeometry().height() - w.height());
    // Too tall fills the available room; "100", "-400" and "tall" all fall back to the natural
    // height.
    QCOMPARE(w.height(), extra < 0 ? room : natural + extra);
    QCOMPARE(w.minimumHeight(), natural);
    // The width still follows the columns alone.
    QCOMPARE(w.minimumWidth(), w.maximumWidth());
}

void TestDesktopCitizen::heightRoundTrip()
{
    WindowFixture f;
    QVERIFY(f.start());
    MainWindow &w = *f.window;
    const int natural = w.height();
    const int width = w.width();
    // Twelve rows, more than the view shows, so the view must scroll to keep the last row visible.
    for (int i = 0; i < 12; ++i)
        Calculation(f);
    LogView *view = f.logView(0);
    QCOMPARE(view->rowsIn(view->viewport()->height()), LogView::kVisibleRows);
    QCOMPARE(view->topRow(), 12 - LogView::kVisibleRows);

    // The user drags the bottom edge down: the logs take the rows, the last still in view.
    const int rowHeight = view->rowHeight(0);
    // Four rows taller; QTRY because the layout and scrolling settle through the event loop.
    w.resize(width, natural + 4 * rowHeight);
    QTRY_COMPARE(view->rowsIn(view->viewport()->height()), LogView::kVisibleRows + 4);
    QCOMPARE(w.width(), width);
    // The extra rows show earlier rows, so the top row moves up by four while the last row stays
    // at the bottom.
    QTRY_COMPARE(view->topRow(), 12 - LogView::kVisibleRows - 4);
    // A calculation shows the last rows of every log at that height, hidden tabs included.
    Calculation(f);
    // The 13th row scrolls every log by one, including tab 3, which is not shown.
    QCOMPARE(view->topRow(), 13 - LogView::kVisibleRows - 4);
    QCOMPARE(f.logView(3)->topRow(), 13 - LogView::kVisibleRows - 4);
    // Never shorter than the contents need; made short again, the logs still show their last rows.
    w.resize(width, natural - 50);
    // A smaller size is clamped to the minimum, the natural height, and the view goes back to
    // kVisibleRows.
    QCOMPARE(w.height(), natural);
    QTRY_COMPARE(view->rowsIn(view->viewport()->height()), LogView::kVisibleRows);
    QCOMPARE(view->topRow(), 13 - LogView::kVisibleRows);
    // Taller again, so the height stored at close differs from the natural one.
    w.resize(width, natural + 4 * rowHeight);

    // Stored when the window closes, and taken by the next run.
    f.dialogs.expectQuestion(Answer::No);
    QVERIFY(w.close());
    QCOMPARE(WindowFixture::stored(QStringLiteral("Postion/MainHeight")),
             QString::number(natural + 4 * rowHeight));
    // A fresh window reads the stored height; the width, set by the columns, is unchanged.
    f.window = std::make_unique<MainWindow>();
    QVERIFY(f.start());
    QCOMPARE(f.window->height(), natural + 4 * rowHeight);
    QCOMPARE(f.window->width(), width);
}

void TestDesktopCitizen::readableOnEveryDesktop_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light desktop") << false;
    QTest::newRow("dark desktop") << true;
}

void TestDesktopCitizen::readableOnEveryDesktop()
{
    QFETCH(bool, dark);
    // The light case keeps the application's current palette, so only the dark case changes
    // anything.
    PaletteForTest palette(dark ? DarkPalette() : QApplication::palette());
    WindowFixture f;
    QVERIFY(f.start());
    Calculation(f);
    // The mini calculator is shown so its display exists and can be grabbed below.
    f.action("MiniCalc1")->trigger();

    for (int mode = 0; mode < kModeCount; ++mode) {
        f.selectTab(mode);
        LogView *view = f.logView(mode);
        // Column 4 of the first row must have a visible rectangle on the selected tab, otherwise
        // the grab would measure nothing.
        const QRect cell = view->visualRect(f.log(mode)->index(0, 4));
        QVERIFY(!cell.isEmpty());
        const QString problem = Unreadable("log cell", view->viewport()->grab(cell).toImage());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
    // The second field (the first shows a selection) and the result, inside their frames.
    const EntryWidgets fields = f.entry();
    for (QLineEdit *field : {fields.secondField, fields.resultField}) {
        // Insetting by 4 pixels leaves the frame's border out, so frame lines cannot lift the
        // score of unreadable text.
        const QString problem =
            Unreadable("entry field", field->grab(field->rect().adjusted(4, 4, -4, -4)).toImage());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
    for (const char *panel : {"StatusPanel0", "StatusPanel1"}) {
        QLabel *label = f.widget<QLabel>(panel);
        // An empty panel would score about 1 and fail for the wrong reason, so each panel must
        // show text first.
        QVERIFY(!label->text().isEmpty());
        const QString problem = Unreadable(panel, label->grab(label->contentsRect()).toImage());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
    auto *mini = findNamed<MiniCalc>(f.window.get(), "CalcMini");
    QLineEdit *display = findNamed<QLineEdit>(mini, "MaskEdit1");
    // Deselecting removes the highlight, which would otherwise be measured instead of the
    // display's own colours.
    display->deselect();
    const QString problem = Unreadable("mini calculator display",
                                       display->grab(display->rect().adjusted(4, 4, -4, -4)).toImage());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    // The light desktop keeps the stored navy; the dark one shows the desktop's text colour instead.
    const QColor text = f.logView(0)->palette().color(QPalette::Text);
    // On the light desktop the log text keeps the stored colour (0, 0, 128); on the dark one it
    // takes the desktop's Text colour.
    QCOMPARE(text, dark ? DarkPalette().color(QPalette::Text) : QColor(0, 0, 128));
}

void TestDesktopCitizen::desktopTurningDark()
{
    WindowFixture f;
    QVERIFY(f.start());
    Calculation(f);
    QCOMPARE(f.logView(0)->palette().color(QPalette::Text), QColor(0, 0, 128));
    {
        PaletteForTest palette(DarkPalette());
        // The palette change reaches the views through an event, hence QTRY; Text and Base both
        // follow the dark desktop.
        QTRY_COMPARE(f.logView(0)->palette().color(QPalette::Text), DarkPalette().color(QPalette::Text));
        QCOMPARE(f.logView(0)->palette().color(QPalette::Base), DarkPalette().color(QPalette::Base));
    }
    // When the scope ends the palette is restored, and the views go back to the stored colour.
    QTRY_COMPARE(f.logView(0)->palette().color(QPalette::Text), QColor(0, 0, 128));
}

QTEST_MAIN(TestDesktopCitizen)
#include "tst_desktopcitizen.moc"
