// Desktop integration: one application id across launcher, metadata and icon, a document type that
// the desktop recognises by name and by content, and the tree that `cmake --install` lays out.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

const QString AppId = QStringLiteral("org.brisken.Corvane");
const QString DocumentType = QStringLiteral("application/x-corvane-document");
// The icon a desktop looks up for the document type: the type's name with "-" for "/".
const QString DocumentIcon = QStringLiteral("application-x-corvane-document");
// The fixed sizes of the hicolor icon theme that menus, docks and file managers ask for.
const int IconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

QString packagingFile(const QString &name)
{
    return QStringLiteral(CORVANE_SOURCE_DIR "/packaging/") + name;
}

// A path in the tree that the test packaging_install lays out with the prefix /usr.
QString installed(const QString &path)
{
    return QStringLiteral(CORVANE_INSTALL_TREE "/usr/") + path;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The keys of the [Desktop Entry] group of a .desktop file.
QHash<QString, QString> desktopEntry(const QString &path)
{
    QHash<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('[')))
            inEntry = line == QStringLiteral("[Desktop Entry]");
        else if (inEntry && line.contains(QLatin1Char('=')) && !line.startsWith(QLatin1Char('#')))
            keys.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
    }
    return keys;
}

// The text of every element with the given name, with the attributes asked for, in document order.
QStringList elementTexts(const QString &path, const QString &element, const QString &attribute = {})
{
    QStringList found;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return found;
    QXmlStreamReader xml(&file);
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (xml.isStartElement() && xml.name() == element) {
            if (attribute.isEmpty())
                found << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            else
                found << xml.attributes().value(attribute).toString();
        } else if (!xml.isStartElement()) {
            xml.readNext();
        }
    }
    return found;
}

} // namespace

class TestPackaging : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void oneIdEverywhere();
    void launcherOpensDocuments();
    void documentTypeIsRecognised_data();
    void documentTypeIsRecognised();
    void installedFiles_data();
    void installedFiles();
    void installedIcons_data();
    void installedIcons();
    void installedFilesAgree();
    void manualPageCoversOptions();

private:
    void requireInstallTree() const;

    QTemporaryDir m_dataDir;
};

void TestPackaging::initTestCase()
{
    // Install the document type into a private data directory and let the MIME database read it
    // from there, as it reads the installed copy from /usr/share/mime/packages.
    QVERIFY(m_dataDir.isValid());
    QVERIFY(QDir(m_dataDir.path()).mkpath(QStringLiteral("mime/packages")));
    QVERIFY(
        QFile::copy(packagingFile(AppId + QStringLiteral(".mime.xml")),
                    m_dataDir.filePath(QStringLiteral("mime/packages/") + AppId + QStringLiteral(".xml"))));
    qputenv("XDG_DATA_HOME", m_dataDir.filePath(QStringLiteral("home")).toLocal8Bit());
    QByteArray systemDirs = qgetenv("XDG_DATA_DIRS");
    if (systemDirs.isEmpty())
        systemDirs = "/usr/local/share:/usr/share";
    qputenv("XDG_DATA_DIRS", m_dataDir.path().toLocal8Bit() + ':' + systemDirs);
}

void TestPackaging::oneIdEverywhere()
{
    const auto entry = desktopEntry(packagingFile(AppId + QStringLiteral(".desktop")));
    QCOMPARE(entry.value(QStringLiteral("Type")), QStringLiteral("Application"));
    QCOMPARE(entry.value(QStringLiteral("Name")), QStringLiteral("Corvane"));
    QCOMPARE(entry.value(QStringLiteral("Icon")), AppId);

    const QString metainfo = packagingFile(AppId + QStringLiteral(".metainfo.xml"));
    QCOMPARE(elementTexts(metainfo, QStringLiteral("id")), QStringList{AppId});
    QCOMPARE(elementTexts(metainfo, QStringLiteral("launchable")),
             QStringList{AppId + QStringLiteral(".desktop")});
    QCOMPARE(elementTexts(metainfo, QStringLiteral("binary")), QStringList{QStringLiteral("corvane")});
    QCOMPARE(elementTexts(metainfo, QStringLiteral("mediatype")), QStringList{DocumentType});
    QCOMPARE(elementTexts(metainfo, QStringLiteral("name")).value(0), QStringLiteral("Corvane"));
    // Software centres show the newest release: the version being built.
    QCOMPARE(elementTexts(metainfo, QStringLiteral("release"), QStringLiteral("version")).value(0),
             QStringLiteral(CORVANE_VERSION));

    const QString mime = packagingFile(AppId + QStringLiteral(".mime.xml"));
    QCOMPARE(elementTexts(mime, QStringLiteral("mime-type"), QStringLiteral("type")),
             QStringList{DocumentType});

    // The icon installed under the id is the application icon of the program itself.
    QVERIFY(QFile::exists(QStringLiteral(CORVANE_SOURCE_DIR "/resources/icons/corvane.svg")));
    QVERIFY(QFile::exists(packagingFile(QStringLiteral("application-x-corvane-document.svg"))));
}

void TestPackaging::launcherOpensDocuments()
{
    const auto entry = desktopEntry(packagingFile(AppId + QStringLiteral(".desktop")));
    // The program opens the one document named on its command line.
    QCOMPARE(entry.value(QStringLiteral("Exec")), QStringLiteral("corvane %f"));
    const QStringList types =
        entry.value(QStringLiteral("MimeType")).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    QCOMPARE(types, QStringList{DocumentType});
    QCOMPARE(entry.value(QStringLiteral("Terminal")), QStringLiteral("false"));
}

void TestPackaging::documentTypeIsRecognised_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("isDocument");

    const QByteArray document("CorvaneFile\r\n1\r\nNonDrop\r\n");
    QTest::newRow("by extension") << QStringLiteral("edit.cvf") << QByteArray() << true;
    QTest::newRow("by extension, upper case") << QStringLiteral("EDIT.CVF") << QByteArray() << true;
    QTest::newRow("by signature, no extension") << QStringLiteral("edit") << document << true;
    QTest::newRow("older signature") << QStringLiteral("edit") << QByteArray("CorvaneSave\r\n1\r\n") << true;
    QTest::newRow("signature not at the start")
        << QStringLiteral("notes") << QByteArray("my CorvaneFile\r\n") << false;
    QTest::newRow("other text") << QStringLiteral("notes") << QByteArray("Corvane\r\n") << false;
}

void TestPackaging::documentTypeIsRecognised()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(bool, isDocument);

    QMimeDatabase db;
    QVERIFY2(db.mimeTypeForName(DocumentType).isValid(), "the document type is not registered");
    const QMimeType type = content.isEmpty() ? db.mimeTypeForFile(fileName, QMimeDatabase::MatchExtension)
                                             : db.mimeTypeForFileNameAndData(fileName, content);
    QCOMPARE(type.name() == DocumentType, isDocument);
    if (isDocument) {
        QVERIFY(type.inherits(QStringLiteral("text/plain")));
        QCOMPARE(type.comment(), QStringLiteral("Corvane calculation document"));
    }
}

void TestPackaging::requireInstallTree() const
{
    if (!QFileInfo::exists(QStringLiteral(CORVANE_INSTALL_TREE)))
        QSKIP("No installed tree: run this through ctest, whose test packaging_install lays it out first");
}

void TestPackaging::installedFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("executable");

    const QString source = QStringLiteral(CORVANE_SOURCE_DIR "/");
    QTest::newRow("program") << QStringLiteral("bin/corvane") << QString() << true;
    QTest::newRow("command-line calculator") << QStringLiteral("bin/corvane-calc") << QString() << true;
    QTest::newRow("launcher") << QStringLiteral("share/applications/") + AppId + QStringLiteral(".desktop")
                              << packagingFile(AppId + QStringLiteral(".desktop")) << false;
    QTest::newRow("metadata") << QStringLiteral("share/metainfo/") + AppId + QStringLiteral(".metainfo.xml")
                              << packagingFile(AppId + QStringLiteral(".metainfo.xml")) << false;
    QTest::newRow("document type") << QStringLiteral("share/mime/packages/") + AppId + QStringLiteral(".xml")
                                   << packagingFile(AppId + QStringLiteral(".mime.xml")) << false;
    QTest::newRow("scalable program icon")
        << QStringLiteral("share/icons/hicolor/scalable/apps/") + AppId + QStringLiteral(".svg")
        << source + QStringLiteral("resources/icons/corvane.svg") << false;
    QTest::newRow("scalable document icon")
        << QStringLiteral("share/icons/hicolor/scalable/mimetypes/") + DocumentIcon + QStringLiteral(".svg")
        << packagingFile(DocumentIcon + QStringLiteral(".svg")) << false;
    QTest::newRow("manual page of corvane")
        << QStringLiteral("share/man/man1/corvane.1.gz") << QString() << false;
    QTest::newRow("manual page of corvane-calc")
        << QStringLiteral("share/man/man1/corvane-calc.1.gz") << QString() << false;
    QTest::newRow("copyright") << QStringLiteral("share/doc/corvane/copyright")
                               << packagingFile(QStringLiteral("copyright")) << false;
    QTest::newRow("change log") << QStringLiteral("share/doc/corvane/changelog.gz") << QString() << false;
}

void TestPackaging::installedFiles()
{
    QFETCH(QString, path);
    QFETCH(QString, source);
    QFETCH(bool, executable);
    requireInstallTree();

    const QFileInfo file(installed(path));
    QVERIFY2(file.isFile(), qPrintable(file.filePath() + QStringLiteral(" is not installed")));
    QVERIFY(file.size() > 0);
    QCOMPARE(file.isExecutable(), executable);
    QVERIFY2(file.permissions().testFlag(QFileDevice::ReadOther), "not readable by every user");
    if (!source.isEmpty())
        QCOMPARE(contents(file.filePath()), contents(source));
    if (path.endsWith(QStringLiteral(".gz"))) {
        // gzip -9n: the gzip signature, and no time stamp, so that rebuilding gives the same bytes.
        const QByteArray bytes = contents(file.filePath());
        QCOMPARE(bytes.left(2), QByteArray("\x1f\x8b"));
        QCOMPARE(bytes.mid(4, 4), QByteArray(4, '\0'));
    }
}

void TestPackaging::installedIcons_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("size");

    for (const int size : IconSizes) {
        const QString folder = QStringLiteral("share/icons/hicolor/%1x%1/").arg(size);
        QTest::addRow("program %dpx", size)
            << folder + QStringLiteral("apps/") + AppId + QStringLiteral(".png") << size;
        QTest::addRow("document %dpx", size)
            << folder + QStringLiteral("mimetypes/") + DocumentIcon + QStringLiteral(".png") << size;
    }
}

void TestPackaging::installedIcons()
{
    QFETCH(QString, path);
    QFETCH(int, size);
    requireInstallTree();

    const QImage icon(installed(path), "PNG");
    QVERIFY2(!icon.isNull(), qPrintable(installed(path) + QStringLiteral(" is missing or not a PNG image")));
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(icon.hasAlphaChannel());
    // Both icons are drawn over the whole square with a transparent margin: a blank, shifted or
    // shrunken drawing shows at the corner or in the middle.
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(icon.pixel(size - 1, size - 1)), 0);
    QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
}

void TestPackaging::installedFilesAgree()
{
    requireInstallTree();
    const auto entry =
        desktopEntry(installed(QStringLiteral("share/applications/") + AppId + QStringLiteral(".desktop")));
    const QString metainfo =
        installed(QStringLiteral("share/metainfo/") + AppId + QStringLiteral(".metainfo.xml"));
    const QString mime = installed(QStringLiteral("share/mime/packages/") + AppId + QStringLiteral(".xml"));

    // The launcher starts the installed program, by the name the metadata gives, with the document.
    const QStringList exec = entry.value(QStringLiteral("Exec")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QVERIFY(!exec.isEmpty());
    QVERIFY(QFileInfo(installed(QStringLiteral("bin/") + exec.first())).isExecutable());
    QCOMPARE(elementTexts(metainfo, QStringLiteral("binary")), QStringList{exec.first()});
    QCOMPARE(exec.count(QStringLiteral("%f")), 1);

    // Every document type the launcher opens is defined by the installed type file, is the one the
    // metadata announces, and has an icon of its own in every size.
    const QStringList launcherTypes =
        entry.value(QStringLiteral("MimeType")).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    QCOMPARE(launcherTypes, elementTexts(mime, QStringLiteral("mime-type"), QStringLiteral("type")));
    QCOMPARE(launcherTypes, elementTexts(metainfo, QStringLiteral("mediatype")));
    QCOMPARE(elementTexts(mime, QStringLiteral("comment")).value(0),
             QStringLiteral("Corvane calculation document"));
    QCOMPARE(elementTexts(mime, QStringLiteral("glob"), QStringLiteral("pattern")),
             QStringList{QStringLiteral("*.cvf")});
    for (const QString &type : launcherTypes) {
        const QString icon = QString(type).replace(QLatin1Char('/'), QLatin1Char('-'));
        QVERIFY(QFile::exists(installed(QStringLiteral("share/icons/hicolor/scalable/mimetypes/") + icon +
                                        QStringLiteral(".svg"))));
        for (const int size : IconSizes)
            QVERIFY2(
                QFile::exists(installed(QStringLiteral("share/icons/hicolor/%1x%1/mimetypes/").arg(size) +
                                        icon + QStringLiteral(".png"))),
                qPrintable(icon + QStringLiteral(" %1px").arg(size)));
    }

    // The launcher's icon is installed under the same id in every size.
    QCOMPARE(entry.value(QStringLiteral("Icon")), AppId);
    for (const int size : IconSizes)
        QVERIFY(QFile::exists(installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/").arg(size) + AppId +
                                        QStringLiteral(".png"))));
}

void TestPackaging::manualPageCoversOptions()
{
    // Every option that corvane-calc --help lists is explained in its manual page, and the page
    // explains no option that the program does not know.
    QProcess calc;
    calc.start(QStringLiteral(CORVANE_CALC), {QStringLiteral("--help")});
    QVERIFY(calc.waitForFinished(30000));
    QCOMPARE(calc.exitStatus(), QProcess::NormalExit);
    QCOMPARE(calc.exitCode(), 0);
    const QRegularExpression option(QStringLiteral("--[a-z][a-z-]*"));
    auto optionsIn = [&option](const QString &text) {
        QStringList found;
        for (const auto &match : option.globalMatch(text))
            found << match.captured();
        found.removeDuplicates();
        found.sort();
        return found;
    };
    const QStringList helpOptions = optionsIn(QString::fromUtf8(calc.readAllStandardOutput()));
    QVERIFY(helpOptions.contains(QStringLiteral("--rows")));

    // In troff a hyphen is written "\-".
    QString page = QString::fromUtf8(contents(QStringLiteral(CORVANE_SOURCE_DIR "/docs/man/corvane-calc.1")));
    page.replace(QStringLiteral("\\-"), QStringLiteral("-"));
    QStringList pageOptions;
    const QRegularExpression tagged(QStringLiteral("^\\.TP\n\\.BI? (--[a-z][a-z-]*)"),
                                    QRegularExpression::MultilineOption);
    for (const auto &match : tagged.globalMatch(page))
        pageOptions << match.captured(1);
    pageOptions.sort();
    QCOMPARE(pageOptions, helpOptions);
}

QTEST_GUILESS_MAIN(TestPackaging)
#include "tst_packaging.moc"
