// The help window: where the manual is looked for, the message when it is missing, the window opening
// at the contents and the index, its links, buttons and geometry; pages in the desktop's colours.
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "help/helpwindow.h"
#include "help/manuallocation.h"
#include "help/manualstyle.h"
#include "settings/readablecolour.h"
#include "tests/help/manualpages.h"
#include "tests/support/scopedenvironment.h"
#include "tests/support/scripteddialogs.h"

namespace {

// Writes a file, creating its folder.
bool WriteFile(const QString &path, const QByteArray &content)
{
    // The folder's result is not checked; if it could not be made, opening the file fails and so
    // does the whole call.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // Succeeds only if the file opens and every byte is written; a short write counts as failure.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A folder holding the two entry pages, so that the lookup takes it for a manual.
bool MakeManual(const QString &folder)
{
    // The lookup needs both contents.html and termindex.html, as the data rows of
    // findsFirstFolderHoldingTheManual show; the one-letter titles are enough for it.
    return WriteFile(folder + QStringLiteral("/contents.html"), "<html><title>C</title></html>") &&
           WriteFile(folder + QStringLiteral("/termindex.html"), "<html><title>I</title></html>");
}

// Copies the manual of the source tree into `folder`.
bool CopyManual(const QString &folder)
{
    const QDir source(SourceManual());
    // Copies every .html page, style.css, and each file directly inside images/, keeping their
    // paths relative to the manual; subfolders of images/ are not copied.
    QStringList files = ManualPages(source.path());
    files << QStringLiteral("style.css");
    for (const QString &image : QDir(source.filePath(QStringLiteral("images"))).entryList(QDir::Files))
        files << QStringLiteral("images/") + image;
    for (const QString &file : files) {
        // QFile::copy does not create folders, so each file's folder is made first, such as
        // images/ for an image.
        QDir().mkpath(QFileInfo(folder + QLatin1Char('/') + file).absolutePath());
        // Stops at the first copy that fails, leaving a partial copy behind.
        if (!QFile::copy(source.filePath(file), folder + QLatin1Char('/') + file))
            return false;
    }
    return true;
}

// Where the help window found no page: a desktop whose data folders are the given ones.
struct DataFolders {
    // The temporary folders are declared before the environment members, so they exist when their
    // paths are handed over; the environment members are destroyed before the folders are.
    QTemporaryDir home;
    QTemporaryDir shared;
    // XDG_DATA_HOME and XDG_DATA_DIRS are what QStandardPaths reads for GenericDataLocation on
    // such desktops, so the data folders searched become these two fresh, empty folders.
    ScopedEnvironment dataHome{"XDG_DATA_HOME", home.path()};
    ScopedEnvironment dataDirs{"XDG_DATA_DIRS", shared.path()};
};

// Records the addresses that the desktop was asked to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Each address handed to open(), in the order the desktop was asked to open them.
    QList<QUrl> opened;
public slots:
    // Must be a slot, because QDesktopServices::setUrlHandler calls it by its name, "open".
    void open(const QUrl &url) { opened << url; }
};

// The top of an anchor in document coordinates; negative when the page has no such anchor.
qreal AnchorTop(QTextBrowser *browser, const QString &anchor)
{
    // Returns the top of the block holding the first fragment that carries the anchor, before any
    // scrolling; a found top is zero or more, so -1 cannot be mistaken for one.
    QTextDocument *document = browser->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().anchorNames().contains(anchor))
                return document->documentLayout()->blockBoundingRect(block).top();
        }
    }
    return -1;
}

// The first link on the page shown, with a cursor inside its text.
QTextCursor FirstLink(QTextBrowser *browser, QString *href)
{
    QTextDocument *document = browser->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Fragments that are anchor targets only, with a name and no href, are skipped: they
            // cannot be clicked.
            if (fragment.charFormat().isAnchor() && !fragment.charFormat().anchorHref().isEmpty()) {
                *href = fragment.charFormat().anchorHref();
                QTextCursor cursor(document);
                // The cursor sits one character into the link so that its rectangle lies within
                // the link's text: a fragment of 8 characters gives position + 1, while a single
                // character gives position + 0.
                cursor.setPosition(fragment.position() + qMin(1, fragment.length() - 1));
                return cursor;
            }
        }
    }
    // An empty cursor is returned and href is left unchanged when the page has no link.
    return {};
}

QString ShownFile(const HelpWindow &window)
{
    // Drops the fragment and the folders, so a source ending in "/termindex.html#part" gives
    // "termindex.html".
    return window.source().adjusted(QUrl::RemoveFragment).fileName();
}

// Desktops as their themes give them: light, dark, and dark with a link colour made for light pages.
QPalette LightDesktop()
{
    // The seven-colour constructor takes, in order, window text, window, light, dark, mid, text
    // and base; base, white here, is what the page is drawn on.
    QPalette palette(Qt::black, QColor(0xef, 0xef, 0xef), Qt::white, Qt::darkGray, Qt::gray, Qt::black,
                     Qt::white);
    palette.setColor(QPalette::Link, QColor(0x00, 0x00, 0xff));
    palette.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    return palette;
}

QPalette DarkDesktop()
{
    QPalette palette(QColor(0xee, 0xee, 0xee), QColor(0x35, 0x35, 0x35), QColor(0x50, 0x50, 0x50),
                     QColor(0x20, 0x20, 0x20), QColor(0x2a, 0x2a, 0x2a), QColor(0xee, 0xee, 0xee),
                     QColor(0x2d, 0x2d, 0x2d));
    palette.setColor(QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
    palette.setColor(QPalette::Highlight, QColor(0x15, 0x53, 0x9e));
    return palette;
}

QPalette DarkDesktopWithNavyLinks()
{
    QPalette palette = DarkDesktop();
    // Only the link colour differs from DarkDesktop, so this row tests just how a link unreadable
    // on a dark page is adjusted.
    palette.setColor(QPalette::Link, QColor(0x00, 0x00, 0x80));
    return palette;
}

} // namespace

// Tests that use the shared window, through showContents or showIndex, rely on cleanup(); the
// others build their own window on the stack.
class TestHelpWindow : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void foldersInOrder_data();
    void foldersInOrder();
    void findsFirstFolderHoldingTheManual_data();
    void findsFirstFolderHoldingTheManual();
    void missingManualNamesEveryFolder_data();
    void missingManualNamesEveryFolder();

    void opensAtPage_data();
    void opensAtPage();
    void oneWindowForBothCommands();
    void indexLinksShowTheirAnchor();
    void clickOnLinkFollowsIt();
    void linksByKind_data();
    void linksByKind();
    void missingPageSaysSo();
    void everyPageWearsTheStyleSheet_data();
    void everyPageWearsTheStyleSheet();
    void manualColoursAreReadable_data();
    void manualColoursAreReadable();
    void pagesFollowTheDesktop();
    void buttonsNavigate();
    void everyControlHasAnAccessibleName();
    void keepsGeometryBetweenOpenings();
    // Last: it runs the application's event loop and ends it.
    void closingTheMainWindowEndsTheProgram();
};

void TestHelpWindow::cleanup()
{
    // Deletes the shared window after each test so the next one starts without a window; the check
    // below shows that instance() no longer returns the deleted one.
    delete HelpWindow::instance();
    QVERIFY(!HelpWindow::instance());
}

void TestHelpWindow::foldersInOrder_data()
{
    QTest::addColumn<QString>("appDir");
    QTest::addColumn<QStringList>("dataDirs");
    QTest::addColumn<QStringList>("expected");

    // Worked example: the program folder /work/build/app gives its own manual subfolder, then
    // /work/build/share/corvane/manual one level above it, then each data folder followed by
    // corvane/manual.
    QTest::newRow("build tree, then installed, then data folders")
        << QStringLiteral("/work/build/app")
        << QStringList{QStringLiteral("/home/ed/.local/share"), QStringLiteral("/usr/local/share"),
                       QStringLiteral("/usr/share")}
        << QStringList{QStringLiteral("/work/build/app/manual"),
                       QStringLiteral("/work/build/share/corvane/manual"),
                       QStringLiteral("/home/ed/.local/share/corvane/manual"),
                       QStringLiteral("/usr/local/share/corvane/manual"),
                       QStringLiteral("/usr/share/corvane/manual")};
    // Here the folder beside /usr/bin and "/usr/share/" with its trailing slash both name
    // /usr/share/corvane/manual, which appears once, at the place of its first mention.
    QTest::newRow("installed program: its data folder named once")
        << QStringLiteral("/usr/bin")
        << QStringList{QStringLiteral("/usr/share/"), QStringLiteral("/usr/share")}
        << QStringList{QStringLiteral("/usr/bin/manual"), QStringLiteral("/usr/share/corvane/manual")};
    QTest::newRow("empty data folder names are skipped")
        << QStringLiteral("/opt/corvane/bin") << QStringList{QString(), QStringLiteral("/srv/data")}
        << QStringList{QStringLiteral("/opt/corvane/bin/manual"),
                       QStringLiteral("/opt/corvane/share/corvane/manual"),
                       QStringLiteral("/srv/data/corvane/manual")};
    // Without a program folder there is neither a folder beside the program nor an installed one;
    // only the data folders remain.
    QTest::newRow("no program folder") << QString() << QStringList{QStringLiteral("/usr/share")}
                                       << QStringList{QStringLiteral("/usr/share/corvane/manual")};
}

void TestHelpWindow::foldersInOrder()
{
    QFETCH(QString, appDir);
    QFETCH(QStringList, dataDirs);
    QFETCH(QStringList, expected);
    // These paths do not exist, so the list is built from names alone, without looking at the
    // disk.
    QCOMPARE(ManualFolders(appDir, dataDirs), expected);
}

void TestHelpWindow::findsFirstFolderHoldingTheManual_data()
{
    // Which folders hold a manual ("full"), only its contents page ("contents only"), or nothing;
    // the folders are: beside the program, installed, first data folder, second data folder.
    QTest::addColumn<QStringList>("holdings");
    QTest::addColumn<int>("found"); // index of the folder found, -1 for none

    QTest::newRow("beside the program wins") << QStringList{"full", "full", "full", "full"} << 0;
    QTest::newRow("installed before the data folders") << QStringList{"", "full", "full", "full"} << 1;
    QTest::newRow("data folders in their order") << QStringList{"", "", "full", "full"} << 2;
    QTest::newRow("last data folder") << QStringList{"", "", "", "full"} << 3;
    QTest::newRow("a folder without the index page is no manual")
        << QStringList{"contents only", "", "", "full"} << 3;
    QTest::newRow("nowhere") << QStringList{"", "contents only", "", ""} << -1;
}

void TestHelpWindow::findsFirstFolderHoldingTheManual()
{
    QFETCH(QStringList, holdings);
    QFETCH(int, found);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    // The program folder sits under prefix/bin, so the installed folder,
    // prefix/share/corvane/manual, also lies inside the temporary root.
    const QString appDir = root.filePath(QStringLiteral("prefix/bin"));
    const QStringList dataDirs{root.filePath(QStringLiteral("home")),
                               root.filePath(QStringLiteral("usr/share"))};
    // The program folder is created on disk, as it exists for a real program.
    QVERIFY(QDir().mkpath(appDir));
    const QStringList folders = ManualFolders(appDir, dataDirs);
    // Four distinct folders: beside the program, installed, and the two data folders, so the data
    // rows can index them 0 to 3.
    QCOMPARE(folders.size(), 4);
    for (int i = 0; i < 4; ++i) {
        if (holdings[i] == QLatin1String("full"))
            QVERIFY(MakeManual(folders[i]));
        else if (holdings[i] == QLatin1String("contents only"))
            QVERIFY(WriteFile(folders[i] + QStringLiteral("/contents.html"), "<html></html>"));
    }

    const ManualLookup lookup = FindManual(appDir, dataDirs);
    QCOMPARE(lookup.folder, found < 0 ? QString() : folders[found]);
    // The searched list stops at the folder found: for found = 2 it holds the first three folders,
    // and for -1 all four.
    QCOMPARE(lookup.searched, folders.mid(0, found < 0 ? folders.size() : found + 1));
}

void TestHelpWindow::missingManualNamesEveryFolder_data()
{
    QTest::addColumn<bool>("index");
    QTest::newRow("contents") << false;
    QTest::newRow("index") << true;
}

void TestHelpWindow::missingManualNamesEveryFolder()
{
    QFETCH(bool, index);
    // The data folders are swapped in before the list is built, so standardLocations() returns the
    // two temporary folders, neither of which holds a manual.
    DataFolders data;
    const QStringList folders =
        ManualFolders(QCoreApplication::applicationDirPath(),
                      QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation));
    QVERIFY(folders.contains(data.home.filePath(QStringLiteral("corvane/manual"))));
    QVERIFY(folders.contains(data.shared.filePath(QStringLiteral("corvane/manual"))));

    ScriptedDialogs dialogs;
    dialogs.expectError();
    QWidget parent;
    // Both commands must return false when no manual is found and, as the last check shows, must
    // leave no window behind.
    QVERIFY(!(index ? HelpWindow::showIndex(&parent) : HelpWindow::showContents(&parent)));
    QVERIFY(dialogs.allAnswered());
    QCOMPARE(dialogs.errors.size(), 1);
    const QString message = dialogs.errors.first();
    QCOMPARE(message, MissingManualMessage(folders));
    QVERIFY(message.startsWith(QStringLiteral("The Corvane manual was not found.")));
    // Every folder on a line of its own, in the order they were tried.
    qsizetype from = 0;
    for (const QString &folder : folders) {
        // Searching for the folder between two newlines requires each folder to be on a line of
        // its own, including the last one, written with native separators.
        const qsizetype at =
            message.indexOf(QLatin1Char('\n') + QDir::toNativeSeparators(folder) + QLatin1Char('\n'));
        // at > from both rejects a folder that is missing (-1) and requires each folder to come
        // after the one before it.
        QVERIFY2(at > from, qPrintable(folder));
        from = at;
    }
    QVERIFY(!HelpWindow::instance());
}

void TestHelpWindow::opensAtPage_data()
{
    QTest::addColumn<bool>("index");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::newRow("Help > Contents") << false << QStringLiteral("contents.html")
                                     << QStringLiteral("Contents");
    QTest::newRow("Help > Index") << true << QStringLiteral("termindex.html") << QStringLiteral("Index");
}

void TestHelpWindow::opensAtPage()
{
    QFETCH(bool, index);
    QFETCH(QString, file);
    QFETCH(QString, title);

    DataFolders data;
    // The manual is put in the second data folder, so the lookup must pass the empty first one to
    // find it.
    const QString manual = data.shared.filePath(QStringLiteral("corvane/manual"));
    QVERIFY(CopyManual(manual));
    ScriptedDialogs dialogs;
    QWidget parent;
    QVERIFY(index ? HelpWindow::showIndex(&parent) : HelpWindow::showContents(&parent));

    HelpWindow *window = HelpWindow::instance();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->manualFolder(), manual);
    // The window opens at the entry page's file URL, with no fragment.
    QCOMPARE(window->source(), QUrl::fromLocalFile(manual + QLatin1Char('/') + file));
    QCOMPARE(window->browser()->documentTitle(), title);
    QCOMPARE(window->windowTitle(), QStringLiteral("Corvane Help - ") + title);
    // The page is shown from its top, with its first heading.
    QCOMPARE(window->browser()->verticalScrollBar()->value(), 0);
    // The document title is also in the page text, which shows that the page itself was loaded,
    // not just its title.
    QVERIFY(window->browser()->toPlainText().contains(title));
    QVERIFY(dialogs.allAnswered());
}

void TestHelpWindow::oneWindowForBothCommands()
{
    DataFolders data;
    QVERIFY(CopyManual(data.home.filePath(QStringLiteral("corvane/manual"))));
    ScriptedDialogs dialogs;
    // A null parent is accepted, so the window can be opened without a main window.
    QVERIFY(HelpWindow::showContents(nullptr));
    HelpWindow *window = HelpWindow::instance();
    QVERIFY(HelpWindow::showIndex(nullptr));
    // The second command reuses the same window and moves it to the other page, so both pages are
    // in one history.
    QCOMPARE(HelpWindow::instance(), window);
    QCOMPARE(ShownFile(*window), QStringLiteral("termindex.html"));
    // The contents page is still in the window's history.
    window->browser()->backward();
    QCOMPARE(ShownFile(*window), QStringLiteral("contents.html"));

    // Closing hides the window; the next command shows the same one again.
    window->close();
    QVERIFY(!window->isVisible());
    QVERIFY(HelpWindow::showContents(nullptr));
    QCOMPARE(HelpWindow::instance(), window);
    // The window that was closed is shown again rather than built anew, as the unchanged instance
    // above shows.
    QVERIFY(window->isVisible());
}

void TestHelpWindow::indexLinksShowTheirAnchor()
{
    ScriptedDialogs dialogs; // a broken link fails the test instead of opening a message box
    // The folder is passed directly, so this window bypasses the lookup and is not the shared
    // instance.
    HelpWindow window(SourceManual());
    // A fixed size gives the viewport a known height for the in-view check below.
    window.resize(700, 500);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.showPage(HelpWindow::Page::Index);
    const QString index = ReadText(SourceManual() + QStringLiteral("/termindex.html"));
    int anchored = 0;
    for (const QString &reference : PageReferences(index)) {
        const QUrl link(reference);
        // Links to other programs, whole pages without a fragment, and the style sheet are
        // skipped; only anchored links into the manual are checked.
        if (IsExternal(reference) || !reference.contains(QLatin1Char('#')) ||
            reference.endsWith(QStringLiteral(".css")))
            continue;
        // Each link is followed from the index again, so a relative reference resolves against
        // termindex.html, as the expected URL assumes.
        window.showPage(HelpWindow::Page::Index);
        window.followLink(link);
        const QUrl expected =
            QUrl::fromLocalFile(SourceManual() + QStringLiteral("/termindex.html")).resolved(link);
        QCOMPARE(window.source(), expected);
        QTextBrowser *browser = window.browser();
        const qreal top = AnchorTop(browser, link.fragment());
        QVERIFY2(top >= 0, qPrintable(reference));
        // The anchor is in view: at the top, or as near as the end of the page allows.
        const int scrolled = browser->verticalScrollBar()->value();
        // One pixel of slack covers the fractional top against the whole-number scroll value; the
        // anchor need only lie within the viewport's height, since near the end of a page it
        // cannot be scrolled to the top.
        QVERIFY2(top >= scrolled - 1 && top < scrolled + browser->viewport()->height(),
                 qPrintable(reference));
        ++anchored;
    }
    // The lower bound keeps the loop from passing with nothing checked, for example if no
    // reference were found.
    QVERIFY2(anchored >= 20, "the index links into the pages by anchors");
}

void TestHelpWindow::clickOnLinkFollowsIt()
{
    ScriptedDialogs dialogs; // a broken link fails the test instead of opening a message box
    HelpWindow window(SourceManual());
    window.resize(700, 500);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.showPage(HelpWindow::Page::Contents);
    QString href;
    const QTextCursor cursor = FirstLink(window.browser(), &href);
    QVERIFY(!href.isEmpty());
    // cursorRect() is in viewport coordinates, so the click goes to the viewport, not to the
    // browser widget.
    const QPoint at = window.browser()->cursorRect(cursor).center();
    QTest::mouseClick(window.browser()->viewport(), Qt::LeftButton, {}, at);
    // A link that is followed shows the href resolved against the contents page.
    QCOMPARE(window.source(),
             QUrl::fromLocalFile(SourceManual() + QStringLiteral("/contents.html")).resolved(QUrl(href)));
}

void TestHelpWindow::linksByKind_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("shown");   // the page then shown, relative to the manual; empty: unchanged
    QTest::addColumn<QString>("desktop"); // what the desktop was asked to open; empty: nothing

    QTest::newRow("web page") << QStringLiteral("https://example.org/timecode") << QString()
                              << QStringLiteral("https://example.org/timecode");
    QTest::newRow("plain web page") << QStringLiteral("http://example.org/") << QString()
                                    << QStringLiteral("http://example.org/");
    QTest::newRow("mail") << QStringLiteral("mailto:editor@example.org") << QString()
                          << QStringLiteral("mailto:editor@example.org");
    QTest::newRow("another page") << QStringLiteral("second.html") << QStringLiteral("second.html")
                                  << QString();
    QTest::newRow("another page at an anchor")
        << QStringLiteral("second.html#part") << QStringLiteral("second.html#part") << QString();
    QTest::newRow("anchor on the same page")
        << QStringLiteral("#end") << QStringLiteral("contents.html#end") << QString();
    // A file in the manual folder that is not a page goes to the desktop as a file URL, and the
    // window stays where it was.
    QTest::newRow("a file that is no page")
        << QStringLiteral("notes.txt") << QString() << QStringLiteral("notes.txt");
}

void TestHelpWindow::linksByKind()
{
    QFETCH(QString, link);
    QFETCH(QString, shown);
    QFETCH(QString, desktop);

    QTemporaryDir manual;
    QVERIFY(MakeManual(manual.path()));
    QVERIFY(WriteFile(manual.filePath(QStringLiteral("second.html")),
                      "<html><body><p>x</p><h2 id=\"part\">Part</h2></body></html>"));
    QVERIFY(WriteFile(manual.filePath(QStringLiteral("notes.txt")), "notes"));
    ScriptedDialogs dialogs;
    UrlRecorder recorder;
    // Handlers for the four schemes catch every hand-off, so nothing reaches a real browser or
    // mail program; "file" is included for the row with the text file.
    for (const char *scheme : {"http", "https", "mailto", "file"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &recorder, "open");

    HelpWindow window(manual.path());
    window.showPage(HelpWindow::Page::Contents);
    const QUrl before = window.source();
    window.followLink(QUrl(link));
    // The handlers are removed before any comparison, because a failing QCOMPARE returns at once
    // and would leave the recorder registered after it is destroyed.
    for (const char *scheme : {"http", "https", "mailto", "file"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));

    if (shown.isEmpty())
        QCOMPARE(window.source(), before);
    else
        QCOMPARE(window.source(),
                 QUrl::fromLocalFile(manual.path() + QLatin1Char('/')).resolved(QUrl(shown)));
    if (desktop.isEmpty()) {
        QVERIFY(recorder.opened.isEmpty());
    } else {
        QCOMPARE(recorder.opened.size(), 1);
        // Resolving against the page shown leaves absolute addresses unchanged, and turns
        // "notes.txt" into the file beside contents.html.
        QCOMPARE(recorder.opened.first(), before.resolved(QUrl(desktop)));
    }
}

void TestHelpWindow::missingPageSaysSo()
{
    QTemporaryDir manual;
    QVERIFY(MakeManual(manual.path()));
    HelpWindow window(manual.path());
    window.showPage(HelpWindow::Page::Contents);
    // The scripted dialogs are created after the first page is shown, so only the error from the
    // missing page is expected.
    ScriptedDialogs dialogs;
    dialogs.expectError();
    window.followLink(QUrl(QStringLiteral("gone.html#part")));
    QVERIFY(dialogs.allAnswered());
    // value(0) gives an empty string when no error was recorded, so the check fails instead of
    // reading past the end of the list.
    QVERIFY(dialogs.errors.value(0).contains(QStringLiteral("gone.html")));
    QCOMPARE(ShownFile(window), QStringLiteral("contents.html"));
}

void TestHelpWindow::everyPageWearsTheStyleSheet_data()
{
    QTest::addColumn<QString>("page");
    // One row per page of the source manual, named after its file, so a failing page is named in
    // the test output.
    for (const QString &page : ManualPages(SourceManual()))
        QTest::newRow(qPrintable(page)) << page;
}

void TestHelpWindow::everyPageWearsTheStyleSheet()
{
    QFETCH(QString, page);
    ScriptedDialogs dialogs;
    HelpWindow window(SourceManual());
    window.showPage(HelpWindow::Page::Contents);
    // The bare file name resolves against contents.html, so it reaches the page of that name in
    // the same folder.
    window.followLink(QUrl(page));
    QCOMPARE(ShownFile(window), page);
    // The browser reads the page's style sheet: without it, a heading has no colour of its own.
    QTextDocument *document = window.browser()->document();
    QTextBlock heading = document->begin();
    // Looks for the first block with heading level 1, the page's main heading.
    while (heading.isValid() && heading.blockFormat().headingLevel() != 1)
        heading = heading.next();
    QVERIFY2(heading.isValid(), "a main heading");
    QVERIFY(heading.begin() != heading.end());
    // NoBrush means the text format sets no colour of its own, as the browser gives a heading when
    // no style sheet was read.
    QCOMPARE_NE(heading.begin().fragment().charFormat().foreground().style(), Qt::NoBrush);
    QCOMPARE(window.windowTitle(), QStringLiteral("Corvane Help - ") + window.browser()->documentTitle());
}

void TestHelpWindow::manualColoursAreReadable_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light desktop") << LightDesktop();
    QTest::newRow("dark desktop") << DarkDesktop();
    QTest::newRow("dark desktop, navy links") << DarkDesktopWithNavyLinks();
}

// Every text of the manual stands out from what it is read on, whatever the desktop's colours.
void TestHelpWindow::manualColoursAreReadable()
{
    QFETCH(QPalette, palette);
    const ManualColours c = ManualColoursFor(palette);
    // The page's background is exactly the desktop's Base colour, not a colour derived from it.
    QCOMPARE(c.page, palette.color(QPalette::Base));
    const QList<std::pair<const char *, std::pair<QColor, QColor>>> pairs{
        {"text", {c.text, c.page}},
        {"heading", {c.heading, c.page}},
        {"subheading", {c.subheading, c.page}},
        {"link", {c.link, c.page}},
        {"caption", {c.quiet, c.page}},
        {"key", {c.text, c.code}},
        {"table heading", {c.text, c.tableHead}},
        {"navigation", {c.navigationText, c.navigation}},
        {"link in the navigation", {c.link, c.navigation}},
        {"note", {c.text, c.note}},
    };
    for (const auto &[what, colours] : pairs) {
        // Each pair is text and the background it sits on; any pair below kReadableContrast fails
        // with both colour names and the contrast found.
        const double contrast = ContrastRatio(colours.first, colours.second);
        QVERIFY2(contrast >= kReadableContrast,
                 qPrintable(QStringLiteral("%1: %2 on %3, contrast %4")
                                .arg(QLatin1String(what), colours.first.name(), colours.second.name())
                                .arg(contrast)));
    }
    // A link that had to be made lighter or darker still looks unlike the text around it.
    QVERIFY(c.link != c.text);
    // The pages are of the desktop's kind: dark pages on a dark desktop, light ones on a light one.
    const bool darkDesktop = palette.color(QPalette::Base).lightness() < 128;
    for (const QColor &background : {c.code, c.tableHead, c.navigation, c.note})
        QCOMPARE(background.lightness() < 128, darkDesktop);
    // QColor::name() gives the #rrggbb form, which is how the colours are looked for in the rules
    // text.
    const QString rules = ManualColourRules(c);
    for (const QColor &colour : {c.text, c.page, c.heading, c.link, c.note})
        QVERIFY2(rules.contains(colour.name()), qPrintable(colour.name()));
}

// A page shown on a dark desktop is dark with light text, not a white page inside a dark window; and
// a desktop that changes its colours while the page is shown is followed at once.
void TestHelpWindow::pagesFollowTheDesktop()
{
    ScriptedDialogs dialogs;
    // The application palette is set before the window is built, so the page is dark from the
    // start.
    QApplication::setPalette(DarkDesktop());
    HelpWindow window(SourceManual());
    window.resize(600, 500);
    window.showPage(HelpWindow::Page::Contents);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const auto check = [&window](const char *desktop) {
        QTextBrowser *browser = window.browser();
        // The expected colours come from the browser's palette at the time of the check, so the
        // same lambda serves both the dark and the light desktop.
        const ManualColours expected = ManualColoursFor(browser->palette());
        QTextBlock heading = browser->document()->begin();
        while (heading.isValid() && heading.blockFormat().headingLevel() != 1)
            heading = heading.next();
        QVERIFY2(heading.isValid() && heading.begin() != heading.end(), desktop);
        QCOMPARE(heading.begin().fragment().charFormat().foreground().color(), expected.heading);
        // The page beside the heading, in the margin where nothing else is drawn.
        const QRectF line = browser->document()->documentLayout()->blockBoundingRect(heading);
        // The block's top is in document coordinates; subtracting the scroll value gives the row
        // of the viewport's picture.
        const int y = static_cast<int>(line.center().y()) - browser->verticalScrollBar()->value();
        const QImage shown = browser->viewport()->grab().toImage();
        QVERIFY2(y > 0 && y < shown.height(), desktop);
        // Column 1 lies in the margin beside the heading, where only the page's background is
        // drawn.
        QCOMPARE(shown.pixelColor(1, y), expected.page);
    };
    check("dark");
    QVERIFY(window.browser()->palette().color(QPalette::Base).lightness() < 128);

    // The palette changes while the page is shown; the check afterwards expects the light colours
    // without the page being opened again.
    QApplication::setPalette(LightDesktop());
    QCOMPARE(ShownFile(window), QStringLiteral("contents.html"));
    check("light");
    // Restores the default palette so later tests do not start on the light desktop.
    QApplication::setPalette(QPalette());
}

void TestHelpWindow::buttonsNavigate()
{
    ScriptedDialogs dialogs; // a broken link fails the test instead of opening a message box
    HelpWindow window(SourceManual());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The actions are found by their object names.
    auto *back = window.findChild<QAction *>(QStringLiteral("Back"));
    auto *forward = window.findChild<QAction *>(QStringLiteral("Forward"));
    auto *contents = window.findChild<QAction *>(QStringLiteral("Contents"));
    auto *index = window.findChild<QAction *>(QStringLiteral("Index"));
    QVERIFY(back && forward && contents && index);

    window.showPage(HelpWindow::Page::Contents);
    // Right after the first page both actions are disabled: there is nothing before or after it.
    QVERIFY(!back->isEnabled());
    QVERIFY(!forward->isEnabled());
    index->trigger();
    QCOMPARE(ShownFile(window), QStringLiteral("termindex.html"));
    QVERIFY(back->isEnabled());
    back->trigger();
    QCOMPARE(ShownFile(window), QStringLiteral("contents.html"));
    QVERIFY(forward->isEnabled());
    forward->trigger();
    QCOMPARE(ShownFile(window), QStringLiteral("termindex.html"));
    QVERIFY(!forward->isEnabled());
    // Contents adds a page to the history rather than going back, so Alt+Left below returns to the
    // index.
    contents->trigger();
    QCOMPARE(ShownFile(window), QStringLiteral("contents.html"));

    // Alt+Left goes back, as in a web browser.
    QTest::keyClick(window.browser(), Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(ShownFile(window), QStringLiteral("termindex.html"));
    // Escape closes the window.
    QTest::keyClick(window.browser(), Qt::Key_Escape);
    // Escape only hides the window; it is on the stack and is destroyed at the end of the test.
    QVERIFY(!window.isVisible());
}

void TestHelpWindow::everyControlHasAnAccessibleName()
{
    HelpWindow window(SourceManual());
    window.showPage(HelpWindow::Page::Contents);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The controls a user reaches: the buttons, the toolbar that holds them and the page.
    QList<QWidget *> controls{window.browser()};
    for (QToolBar *bar : window.findChildren<QToolBar *>())
        controls << bar;
    // Hidden buttons cannot be reached by the user and are left out.
    for (QToolButton *button : window.findChildren<QToolButton *>()) {
        if (button->isVisible())
            controls << button;
    }
    QStringList names;
    for (QWidget *control : controls) {
        QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->metaObject()->className()));
        names << control->accessibleName();
    }
    // The names that must be present, whatever else the controls are called.
    for (const char *name : {"Back", "Forward", "Contents", "Index", "Manual page"})
        QVERIFY2(names.contains(QString::fromLatin1(name)), name);
}

void TestHelpWindow::keepsGeometryBetweenOpenings()
{
    DataFolders data;
    QVERIFY(CopyManual(data.home.filePath(QStringLiteral("corvane/manual"))));
    ScriptedDialogs dialogs;
    QVERIFY(HelpWindow::showContents(nullptr));
    HelpWindow *window = HelpWindow::instance();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QRect chosen(120, 90, 530, 410);
    window->setGeometry(chosen);
    // QTRY_COMPARE waits, because the window system may apply the new geometry only after some
    // time.
    QTRY_COMPARE(window->geometry(), chosen);
    window->close();
    // Closing only hid the window; the index command shows the same window, which must come back
    // at the geometry chosen.
    QVERIFY(HelpWindow::showIndex(nullptr));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->geometry(), chosen);
}

void TestHelpWindow::closingTheMainWindowEndsTheProgram()
{
    DataFolders data;
    QVERIFY(CopyManual(data.home.filePath(QStringLiteral("corvane/manual"))));
    ScriptedDialogs dialogs;
    QWidget mainWindow;
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    // The help window is opened with the main window as its parent.
    QVERIFY(HelpWindow::showContents(&mainWindow));
    QVERIFY(QTest::qWaitForWindowExposed(HelpWindow::instance()));

    // The program's event loop ends when the main window closes, though the help window is open;
    // a loop still running after a while is ended with another code.
    QTimer::singleShot(0, &mainWindow, &QWidget::close);
    QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(2); });
    // 0 shows that the loop ended by itself after the main window closed, with the help window
    // still open; 2 means it was still running ten seconds later.
    QCOMPARE(QCoreApplication::exec(), 0);
}

QTEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
