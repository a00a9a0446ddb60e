// The total of a log's results, in the log's own arithmetic, and results it cannot add.
#include <QtTest>

#include "engine/resulttotal.h"

// Each row builds a ResultTotal for a mode and a user rate, adds every result, then checks both
// what add returned and the final text.
class TestResultTotal : public QObject {
    Q_OBJECT

private slots:
    void total_data();
    void total();
};

void TestResultTotal::total_data()
{
    // mode holds a TimecodeMode as an int. The non-drop rows carry at 30 despite a user rate of
    // 15, so userFps matters only in User mode.
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("userFps");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QString>("total"); // empty: unknown

    const int nonDrop = static_cast<int>(TimecodeMode::NonDrop);
    const int drop = static_cast<int>(TimecodeMode::DropFrame);
    const int frames = static_cast<int>(TimecodeMode::Frames);
    QTest::newRow("non-drop") << nonDrop << 15 << QStringList{"00:00:15:00", "00:00:30:00", "00:01:00:00"}
                              << "00:01:45:00";
    QTest::newRow("non-drop frames carry")
        << nonDrop << 15 << QStringList{"00:00:00:29", "00:00:00:01"} << "00:00:01:00";
    QTest::newRow("PAL carries at 25") << static_cast<int>(TimecodeMode::Pal) << 15
                                       << QStringList{"00:00:00:24", "00:00:00:01"} << "00:00:01:00";
    QTest::newRow("film carries at 24") << static_cast<int>(TimecodeMode::Film) << 15
                                        << QStringList{"00:00:59:23", "00:00:00:01"} << "00:01:00:00";
    QTest::newRow("user rate") << static_cast<int>(TimecodeMode::User) << 15
                               << QStringList{"00:00:00:14", "00:00:00:01"} << "00:00:01:00";
    QTest::newRow("user rate of three-digit frames")
        << static_cast<int>(TimecodeMode::User) << 120 << QStringList{"00:00:00:119", "00:00:00:01"}
        << "00:00:01:00";
    // 00;00;59;29 plus one frame lands in minute 1, whose labels 00 and 01 do not exist, so the
    // total shows frame 02.
    QTest::newRow("drop frame skips the dropped labels")
        << drop << 15 << QStringList{"00;00;59;29", "00;00;00;01"} << "00;01;00;02";
    QTest::newRow("drop frame keeps every tenth minute")
        << drop << 15 << QStringList{"00;09;59;29", "00;00;00;01"} << "00;10;00;00";
    // Each half hour is 53,946 drop-frame labels, and twice that is 107,892, exactly one hour of
    // labels.
    QTest::newRow("drop frame: an hour of labels")
        << drop << 15 << QStringList{"00;30;00;00", "00;30;00;00"} << "01;00;00;00";
    // 23:59:59:29 plus two frames passes midnight and wraps to frame 1 of the next day.
    QTest::newRow("a day wraps as the calculator's +")
        << nonDrop << 15 << QStringList{"23:59:59:29", "00:00:00:02"} << "00:00:00:01";
    // Frames rows are plain counts, and trailing blanks are allowed: 325 + 36 - 33 = 328.
    QTest::newRow("frames, negative ones too") << frames << 15 << QStringList{"325", "36  ", "-33"} << "328";
    QTest::newRow("no rows") << nonDrop << 15 << QStringList{} << "00:00:00:00";
    QTest::newRow("no frame rows") << frames << 15 << QStringList{} << "0";
    // A single unreadable result makes the whole total unknown.
    QTest::newRow("a word among the results") << nonDrop << 15 << QStringList{"00:00:01:00", "Scene 4"} << "";
    QTest::newRow("three fields") << nonDrop << 15 << QStringList{"00:01:00"} << "";
    QTest::newRow("an empty result") << nonDrop << 15 << QStringList{""} << "";
    QTest::newRow("a fraction of a frame") << frames << 15 << QStringList{"12", "1.5"} << "";
    QTest::newRow("a timecode in the Frames log") << frames << 15 << QStringList{"00:00:01:00"} << "";
}

void TestResultTotal::total()
{
    QFETCH(int, mode);
    QFETCH(int, userFps);
    QFETCH(QStringList, results);
    QFETCH(QString, total);
    ResultTotal sum(static_cast<TimecodeMode>(mode), userFps);
    bool allAdded = true;
    for (const QString &result : results)
        allAdded = sum.add(result.toStdString()) && allAdded;
    // Some add must fail exactly when the expected total is empty.
    QCOMPARE(allAdded, !total.isEmpty());
    const std::optional<std::string> text = sum.text();
    QCOMPARE(text.has_value(), !total.isEmpty());
    if (text)
        QCOMPARE(QString::fromStdString(*text), total);
}

QTEST_MAIN(TestResultTotal)
#include "tst_resulttotal.moc"
