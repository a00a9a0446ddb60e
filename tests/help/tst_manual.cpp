// The manual's pages: every link and image resolves to a file and an anchor the help window can show,
// every page is reachable from the contents, and the build puts the manual beside the program.
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "help/manuallocation.h"
#include "tests/help/manualpages.h"

namespace {

// Every file of a manual folder (pages, style sheet, images), relative to it.
QStringList ManualFiles(const QString &folder)
{
    QStringList files;
    // Only pages, style sheets and PNG images are gathered, from every subfolder, so files of
    // other types are never compared with the built copy.
    QDirIterator it(folder, {QStringLiteral("*.html"), QStringLiteral("*.css"), QStringLiteral("*.png")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    // QDirIterator gives no fixed order, so sorting keeps failure output in the same order from
    // run to run.
    files.sort();
    return files;
}

// SHA-256 of the whole file, or an empty array when the file cannot be opened.
QByteArray FileHash(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// The file a reference on `page` names, relative to the manual; empty for external links and for
// anchors on the same page.
QString ReferencedFile(const QString &page, const QString &reference)
{
    // The part before '#': "guide.html#setup" gives "guide.html", "#setup" gives an empty string,
    // and a reference without '#' is kept whole.
    const QString file = reference.section(QLatin1Char('#'), 0, 0);
    if (IsExternal(reference) || file.isEmpty())
        return {};
    // Resolved against the page's own folder and cleaned, so on page "tools/a.html" the reference
    // "../b.html" becomes "b.html"; a page at the top has "." as its folder, which cleanPath
    // drops.
    return QDir::cleanPath(QFileInfo(page).path() + QLatin1Char('/') + file);
}

// One data row per page of the source manual, named after the page; both data-driven tests share
// these rows.
void AddPageRows()
{
    QTest::addColumn<QString>("page");
    for (const QString &page : ManualPages(SourceManual()))
        QTest::newRow(qPrintable(page)) << page;
}

} // namespace

class TestManual : public QObject {
    Q_OBJECT

private slots:
    void holdsBothEntryPages();
    void everyReferenceResolves_data();
    void everyReferenceResolves();
    void pageIsComplete_data();
    void pageIsComplete();
    void everyPageIsReachableFromTheContents();
    void everyImageIsASmallPictureThatAPageShows();
    void theBuildPutsTheManualBesideTheProgram();
};

void TestManual::holdsBothEntryPages()
{
    const QDir manual(SourceManual());
    QVERIFY(manual.exists(kManualContentsPage));
    QVERIFY(manual.exists(kManualIndexPage));
    QVERIFY(manual.exists(QStringLiteral("style.css")));
}

void TestManual::everyReferenceResolves_data()
{
    AddPageRows();
}

void TestManual::everyReferenceResolves()
{
    QFETCH(QString, page);
    const QDir manual(SourceManual());
    const QString html = ReadText(manual.filePath(page));
    QVERIFY(!html.isEmpty());

    QStringList broken;
    for (const QString &reference : PageReferences(html)) {
        if (IsExternal(reference))
            continue;
        const QString file = ReferencedFile(page, reference);
        // A bare "#anchor" names no file, so it is checked against the page itself.
        const QString target = file.isEmpty() ? page : file;
        // A target starting with ".." lies outside the manual folder and counts as broken even
        // when such a file exists.
        if (!QFileInfo(manual.filePath(target)).isFile() || target.startsWith(QStringLiteral(".."))) {
            broken << reference + QStringLiteral(" (no such file)");
            continue;
        }
        // Everything after the first '#'; it is empty when the reference has no '#', and then the
        // anchor check is skipped.
        const QString anchor = reference.section(QLatin1Char('#'), 1);
        // The target is read again for each reference that has an anchor, and the anchor must be
        // among those PageAnchors finds in it.
        if (!anchor.isEmpty() && !PageAnchors(ReadText(manual.filePath(target))).contains(anchor))
            broken << reference + QStringLiteral(" (no such anchor)");
    }
    // All broken references of the page are gathered and reported together rather than stopping at
    // the first.
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QStringLiteral(", "))));
}

void TestManual::pageIsComplete_data()
{
    AddPageRows();
}

void TestManual::pageIsComplete()
{
    QFETCH(QString, page);
    const QString html = ReadText(SourceManual() + QLatin1Char('/') + page);

    // The title is read from QTextDocument's parse of the page and must hold more than whitespace.
    QTextDocument document;
    document.setHtml(html);
    QVERIFY2(!document.metaInformation(QTextDocument::DocumentTitle).trimmed().isEmpty(), "a title");
    QVERIFY(html.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    const QStringList references = PageReferences(html);
    QVERIFY2(references.contains(QStringLiteral("style.css")), "the style sheet");
    // The contents page needs no link to itself, nor the index page to itself; every other page
    // must link to both.
    if (page != kManualContentsPage)
        QVERIFY2(references.contains(kManualContentsPage), "a way back to the contents");
    if (page != kManualIndexPage)
        QVERIFY2(references.contains(kManualIndexPage), "a way to the index");

    // Anchors are unique on the page, and the help window sees each one written.
    static const QRegularExpression idPattern(QStringLiteral("\\bid\\s*=\\s*\"([^\"]*)\""));
    // Each double-quoted id value in page order, repeats included, so that duplicates can be
    // counted.
    QStringList ids;
    for (auto it = idPattern.globalMatch(html); it.hasNext();)
        ids << it.next().captured(1);
    const QSet<QString> anchors = PageAnchors(html);
    QStringList duplicates;
    for (const QString &id : ids) {
        // An id that occurs more than once is listed once in duplicates, however often it repeats.
        if (ids.count(id) > 1 && !duplicates.contains(id))
            duplicates << id;
        QVERIFY2(anchors.contains(id), qPrintable(id));
    }
    QVERIFY2(duplicates.isEmpty(), qPrintable(duplicates.join(QStringLiteral(", "))));

    // A picture says in words what it shows, for a screen reader and a reader without images.
    static const QRegularExpression image(QStringLiteral("<img\\b[^>]*>"));
    // The alt text must be double-quoted and hold at least one character, so alt="" fails.
    static const QRegularExpression alt(QStringLiteral("\\balt\\s*=\\s*\"[^\"]+\""));
    for (auto it = image.globalMatch(html); it.hasNext();) {
        const QString tag = it.next().captured(0);
        QVERIFY2(alt.match(tag).hasMatch(), qPrintable(tag));
    }
}

void TestManual::everyPageIsReachableFromTheContents()
{
    const QDir manual(SourceManual());
    // Breadth-first walk from the contents page; reached also marks pages already queued, so a
    // page linked from many places, or a cycle of links, is read only once.
    QSet<QString> reached{kManualContentsPage};
    QStringList queue{kManualContentsPage};
    while (!queue.isEmpty()) {
        const QString page = queue.takeFirst();
        for (const QString &reference : PageReferences(ReadText(manual.filePath(page)))) {
            const QString file = ReferencedFile(page, reference);
            // ReferencedFile is empty for external and same-page references, so only links to
            // other manual pages are followed; style sheets and images are not.
            if (file.endsWith(QStringLiteral(".html")) && !reached.contains(file)) {
                reached.insert(file);
                queue << file;
            }
        }
    }
    QStringList unreached;
    for (const QString &page : ManualPages(manual.path())) {
        if (!reached.contains(page))
            unreached << page;
    }
    QVERIFY2(unreached.isEmpty(), qPrintable(unreached.join(QStringLiteral(", "))));
    // Besides leaving no page out, the walk must reach at least ten pages.
    QVERIFY(reached.size() >= 10);
}

void TestManual::everyImageIsASmallPictureThatAPageShows()
{
    const QDir manual(SourceManual());
    QSet<QString> shown;
    for (const QString &page : ManualPages(manual.path())) {
        for (const QString &reference : PageReferences(ReadText(manual.filePath(page)))) {
            if (reference.endsWith(QStringLiteral(".png")))
                shown.insert(ReferencedFile(page, reference));
        }
    }
    // Only files directly in the images folder are listed, not those in its subfolders.
    const QStringList images = QDir(manual.filePath(QStringLiteral("images"))).entryList(QDir::Files);
    QVERIFY(!images.isEmpty());
    for (const QString &name : images) {
        const QString file = QStringLiteral("images/") + name;
        QVERIFY2(name.endsWith(QStringLiteral(".png")), qPrintable(file));
        // shown holds paths relative to the manual, as ReferencedFile gives them, which matches
        // the "images/" prefix built here.
        QVERIFY2(shown.contains(file), qPrintable(file + QStringLiteral(" is shown by no page")));
        const QImage picture(manual.filePath(file));
        QVERIFY2(!picture.isNull(), qPrintable(file));
        // Screenshots of the program's small windows: a size a page shows without scaling, and
        // files that keep the repository light.
        QVERIFY2(picture.width() <= 900, qPrintable(file));
        // 80 * 1024 is 81,920 bytes.
        QVERIFY2(QFileInfo(manual.filePath(file)).size() <= 80 * 1024, qPrintable(file));
    }
}

void TestManual::theBuildPutsTheManualBesideTheProgram()
{
    // The built manual's folder comes from a string literal fixed when the test is compiled.
    const QString built = QStringLiteral(CORVANE_BUILT_MANUAL);
    const QStringList files = ManualFiles(SourceManual());
    QVERIFY(!files.isEmpty());
    for (const QString &file : files) {
        QVERIFY2(QFileInfo(built + QLatin1Char('/') + file).isFile(), qPrintable(file));
        QVERIFY2(FileHash(built + QLatin1Char('/') + file) ==
                     FileHash(SourceManual() + QLatin1Char('/') + file),
                 qPrintable(file));
    }
    // The program finds it there before any installed copy.
    const QString programDir = QFileInfo(built).path();
    // The program's folder is the parent of the built manual; FindManual is also given a folder
    // two levels above the source manual, and the folder it returns must still be the built copy,
    // cleaned for comparison.
    QCOMPARE(FindManual(programDir, {SourceManual() + QStringLiteral("/../..")}).folder,
             QDir::cleanPath(built));
}

QTEST_MAIN(TestManual)
#include "tst_manual.moc"
