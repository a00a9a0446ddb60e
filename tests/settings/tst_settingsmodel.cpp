// The settings in force: the full load and Apply with their signals, the view toggles, and the
// writers that store one part at once.
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif
#include <QTest>
#include <memory>

#include "settings/settingsmodel.h"
#include "tests/settings/storefixture.h"

// Each test gets a new temporary store and a new model from init, so no test sees what an earlier
// one wrote or loaded.
class TestSettingsModel : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void loadPutsTheStoreInForce();
    void applyStoresNothing();
    void menuToggleWriters_data();
    void menuToggleWriters();
    void layoutSaveTakesOffTheExtraWidths();
    void otherWriters();
    void writesNotKeptAreReported();
    void namedPipeInPlaceOfTheStore();

private:
    // Created before the model in init and reset after it in cleanup, so the model never outlives
    // the store it reads and writes.
    std::unique_ptr<TempStore> m_store;
    std::unique_ptr<SettingsModel> m_model;
};

void TestSettingsModel::init()
{
    m_store = std::make_unique<TempStore>();
    m_model = std::make_unique<SettingsModel>();
}

void TestSettingsModel::cleanup()
{
    // The model goes first, in the reverse of the order init made them.
    m_model.reset();
    m_store.reset();
}

void TestSettingsModel::loadPutsTheStoreInForce()
{
    // kStoredLook supplies the rest of the store. The checks below rely on it giving StartCombo 3,
    // a Courier font for mode 3, a user rate of 24 and a Frames rate of 29.97, while the Postion
    // section adds both window positions.
    m_store->write(kStoredLook + "[Postion]\nMainLeft=10\nMainTop=20\nCalcMiniLeft=30\nCalcMiniTop=40\n");
    // Set beforehand so the check after the load can show that a load clears it.
    m_model->setWidthResetPending(true);
    QStringList order;
    connect(m_model.get(), &SettingsModel::positionsLoaded, this,
            [&](int left, int top, int miniLeft, int miniTop) {
                QCOMPARE((std::array<int, 4>{left, top, miniLeft, miniTop}),
                         (std::array<int, 4>{10, 20, 30, 40}));
                order << QStringLiteral("positions");
            });
    connect(m_model.get(), &SettingsModel::changed, this, [&] {
        // The values are in force when the followers hear of them.
        QCOMPARE(m_model->values().startCombo, 3);
        order << QStringLiteral("changed");
    });
    m_model->load();
    // Positions are announced before the whole set, and each exactly once.
    QCOMPARE(order, (QStringList{"positions", "changed"}));
    QVERIFY(!m_model->layout().widthResetPending);
    QCOMPARE(m_model->values().modeFonts[3].name, QStringLiteral("Courier"));
    // Both rates come from the loaded rate texts, 24 and 29.97.
    QCOMPARE(m_model->userFps(), 24);
    QCOMPARE(m_model->framesFps(), std::optional<double>(29.97));
}

void TestSettingsModel::applyStoresNothing()
{
    QSignalSpy changed(m_model.get(), &SettingsModel::changed);
    Settings next;
    next.labelCombo = 0;
    next.userFrames = QStringLiteral("0");
    next.frames = QStringLiteral("1.2.3");
    // apply puts the whole set in force and emits changed once, but writes nothing: the store file
    // still does not exist afterwards.
    m_model->apply(next);
    QCOMPARE(changed.count(), 1);
    QVERIFY(m_model->values() == next);
    QVERIFY(!m_store->exists());
    // A user rate under 1 works as 1; a Frames text that is no rate gives none.
    QCOMPARE(m_model->userFps(), 1);
    QVERIFY(!m_model->framesFps());
    // Writing is a separate step; storePreferences stores the applied label combo as the text 0.
    m_model->storePreferences();
    QCOMPARE(m_store->values().value("StartWith/LabelCombo"), QStringLiteral("0"));
}

void TestSettingsModel::menuToggleWriters_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("on");
    // Each of the five toggles gets one row turning it on and one turning it off.
    for (const char *name : {"Validity", "Descriptions", "Percentages", "FrameMode", "Balloon"}) {
        QTest::addRow("%s on", name) << QString::fromLatin1(name) << true;
        QTest::addRow("%s off", name) << QString::fromLatin1(name) << false;
    }
}

void TestSettingsModel::menuToggleWriters()
{
    QFETCH(QString, name);
    QFETCH(bool, on);
    // Loading a stocked store first means the toggle's write must leave every other entry as it
    // was.
    m_store->write(kStoredLook);
    m_model->load();
    QList<bool> signalled;
    // All five toggle signals go to one recorder, so a toggle that also fired a neighbour's signal
    // would show up as an extra entry.
    auto record = [&signalled](bool state) { signalled << state; };
    for (auto signal : {&SettingsModel::validityChanged, &SettingsModel::descriptionsChanged,
                        &SettingsModel::percentagesChanged, &SettingsModel::frameModeChanged,
                        &SettingsModel::balloonChanged})
        connect(m_model.get(), signal, this, record);
    // Counts whole-set announcements, which a single toggle must not make.
    QSignalSpy wholeSets(m_model.get(), &SettingsModel::changed);
    if (name == QLatin1String("Validity"))
        m_model->setValidity(on);
    else if (name == QLatin1String("Descriptions"))
        m_model->setDescriptions(on);
    else if (name == QLatin1String("Percentages"))
        m_model->setPercentages(on);
    else if (name == QLatin1String("FrameMode"))
        m_model->setFrameMode(on);
    else
        m_model->setBalloon(on);
    // The one toggle's signal, and no whole set put in force.
    QCOMPARE(signalled, QList<bool>{on});
    QCOMPARE(wholeSets.count(), 0);
    const QMap<QString, QString> stored = m_store->values();
    QCOMPARE(stored.value("StartWith/" + name), on ? QStringLiteral("1") : QStringLiteral("0"));
    // An entry from kStoredLook that the toggle does not touch stays, and a Print key the store
    // does not hold is not added.
    QCOMPARE(stored.value("Print/Heading"), QStringLiteral("Reel 1"));
    QVERIFY(!stored.contains("Print/Descriptions"));
    QCOMPARE(stored.size(), 18); // the one value changed in place, nothing else written

    const Settings &now = m_model->values();
    // Reads back, from the model's values, the field that this row's toggle should have changed.
    const bool held = name == QLatin1String("Validity")       ? now.validity
                      : name == QLatin1String("Descriptions") ? now.descriptions
                      : name == QLatin1String("Percentages")  ? now.percentages
                      : name == QLatin1String("FrameMode")    ? now.frameMode
                                                              : now.balloon;
    QCOMPARE(held, on);
}

void TestSettingsModel::layoutSaveTakesOffTheExtraWidths()
{
    // The first two arguments are the extras storeLayout takes off the on-screen widths: 20 from
    // the wide columns A, C, E and G, and 6 from the narrow B, D and F. For example, 105 becomes
    // 85, 18 becomes 12 and 22 becomes 16.
    m_model->setDisplayLayout(20, 6, true);
    // The main position is 15, 25, the widths are as on screen, and the mini calculator position
    // is 300, 400.
    m_model->storeLayout(15, 25, {105, 18, 107, 18, 105, 22, 120}, 300, 400);
    const QMap<QString, QString> stored = m_store->values();
    const QStringList widths{stored.value("Grid/1A"), stored.value("Grid/1B"), stored.value("Grid/1C"),
                             stored.value("Grid/1D"), stored.value("Grid/1E"), stored.value("Grid/1F"),
                             stored.value("Grid/1G")};
    QCOMPARE(widths, (QStringList{"85", "12", "87", "12", "85", "16", "100"}));
    QCOMPARE(stored.value("Postion/MainLeft"), QStringLiteral("15"));
    QCOMPARE(stored.value("Postion/MainTop"), QStringLiteral("25"));
    QCOMPARE(stored.value("Postion/CalcMiniLeft"), QStringLiteral("300"));
    QCOMPARE(stored.value("Postion/CalcMiniTop"), QStringLiteral("400"));
    // Eleven entries in a store that started empty: two for the main position, seven widths and
    // two for the mini position.
    QCOMPARE(stored.size(), 11);
    // The model keeps the reduced widths as its base widths, not the on-screen ones.
    QCOMPARE(m_model->values().columnBaseWidth, (std::array<int, 7>{85, 12, 87, 12, 85, 16, 100}));

    // Without the extra widths the widths go in as they are, and a load reads them back, each within
    // its column's range (the auxiliary column's section is 19 wide, its column 16 or 17).
    m_model->setDisplayLayout(0, 0, false);
    m_model->storeLayout(15, 25, {105, 18, 107, 18, 105, 22, 120}, 300, 400);
    QCOMPARE(m_store->values().value("Grid/1F"), QStringLiteral("22"));
    m_model->load();
    // The load brings 1F from 22 down to 17, while the other widths are within range and read back
    // unchanged.
    QCOMPARE(m_model->values().columnBaseWidth, (std::array<int, 7>{105, 18, 107, 18, 105, 17, 120}));
}

void TestSettingsModel::otherWriters()
{
    // Memories 1 to 11 stay at zero, so only F12 has a distinct value to find in the store.
    std::array<QString, 12> memories;
    memories.fill(QStringLiteral("00:00:00:00"));
    memories[11] = QStringLiteral("10:00:00:00");
    m_model->storeFunctions(memories);
    ExportSettings exportOptions;
    exportOptions.radio = 4;
    exportOptions.heading = QStringLiteral("Reel 2");
    m_model->storeExport(exportOptions);
    PrintSettings print;
    print.date = false;
    m_model->storePrint(print);
    // The fields are name, colour, size and style; style 2 is italic in the style-code table.
    m_model->storePrintFont({QStringLiteral("Courier"), 0, 10, 2});
    // Only the mini calculator's position is written, so the main window's keys stay absent.
    m_model->storeMiniPosition(5, 6);
    const QMap<QString, QString> stored = m_store->values();
    QCOMPARE(stored.value("Function/F12"), QStringLiteral("10:00:00:00"));
    QCOMPARE(stored.value("Export/Radio"), QStringLiteral("4"));
    QCOMPARE(stored.value("Export/Heading"), QStringLiteral("Reel 2"));
    QCOMPARE(stored.value("Print/Date"), QStringLiteral("0"));
    QCOMPARE(stored.value("Font/PrintFontName"), QStringLiteral("Courier"));
    QCOMPARE(stored.value("Font/PrintFontStyle"), QStringLiteral("2"));
    QCOMPARE(stored.value("Postion/CalcMiniLeft"), QStringLiteral("5"));
    QVERIFY(!stored.contains("Postion/MainLeft"));
    // A copy, so it still holds the values from before the reload for the compare.
    const Settings held = m_model->values();
    QCOMPARE(held.functions[11], QStringLiteral("10:00:00:00"));
    QCOMPARE(held.exportOptions, exportOptions);
    QCOMPARE(held.print, print);
    QCOMPARE(held.printFont.name, QStringLiteral("Courier"));
    QCOMPARE(held.calcMiniTop, 6);
    // A later load reads the same values back.
    m_model->load();
    QVERIFY(m_model->values() == held);
}

void TestSettingsModel::writesNotKeptAreReported()
{
    QSignalSpy problems(m_model.get(), &SettingsModel::storeProblem);
    // While the store can be written, a toggle reports nothing.
    m_model->setValidity(false);
    QCOMPARE(problems.count(), 0);
    // The store's folder cannot be made (a file stands in its place): as a full disk, nothing is kept,
    // whoever runs the test.
    QVERIFY(QFile::remove(m_store->path()));
    const QString folder = QFileInfo(m_store->path()).absolutePath();
    QVERIFY(QDir(folder).removeRecursively());
    // A plain file at the folder's path means the store cannot make its folder there.
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    std::array<QString, 12> memories;
    memories[4] = QStringLiteral("01:00:00:00");
    m_model->storeFunctions(memories);
    // One report per failed write, naming the store path with native separators.
    QCOMPARE(problems.count(), 1);
    QCOMPARE(problems.at(0).at(0).toString(),
             QStringLiteral("Settings could not be kept: '%1' cannot be written.")
                 .arg(QDir::toNativeSeparators(m_store->path())));
    // A later failed write reports again; a report is not made only once.
    m_model->setFrameMode(true);
    QCOMPARE(problems.count(), 2);
    // What is in force is what the user chose, kept or not.
    QCOMPARE(m_model->values().functions[4], QStringLiteral("01:00:00:00"));
    QVERIFY(m_model->values().frameMode);
}

void TestSettingsModel::namedPipeInPlaceOfTheStore()
{
#ifdef Q_OS_UNIX
    // mkfifo needs the folder to exist, and the store path then names a pipe rather than a file.
    QVERIFY(QDir().mkpath(QFileInfo(m_store->path()).absolutePath()));
    QCOMPARE(::mkfifo(QFile::encodeName(m_store->path()).constData(), 0600), 0);
    QSignalSpy problems(m_model.get(), &SettingsModel::storeProblem);
    // Opening the pipe would wait for a writer for ever: the load takes the defaults and says so.
    m_model->load();
    // Every value is the default, as with a store that was never written.
    QVERIFY(m_model->values() == Settings());
    QCOMPARE(problems.count(), 1);
    QCOMPARE(problems.at(0).at(0).toString(),
             QStringLiteral("Settings file '%1' is not a regular file; the defaults are in force.")
                 .arg(QDir::toNativeSeparators(m_store->path())));
    // A write is not kept, and says so; the pipe stays as it was.
    m_model->setBalloon(false);
    QCOMPARE(problems.count(), 2);
    QVERIFY(problems.at(1).at(0).toString().startsWith(QStringLiteral("Settings could not be kept: ")));
    // The path is still there and still not a regular file, so the failed write neither replaced
    // nor removed the pipe.
    QVERIFY(!QFileInfo(m_store->path()).isFile());
    QVERIFY(QFileInfo::exists(m_store->path()));
#else
    QSKIP("named pipes are a Unix matter");
#endif
}

// QTEST_MAIN supplies main and runs each private slot in declaration order, with init before and
// cleanup after each one.
QTEST_MAIN(TestSettingsModel)
#include "tst_settingsmodel.moc"
