// One calculation end to end: operators in every mode, range limits, rejections, row cells, percentage.
#include <QtTest>

#include <limits>

#include "engine/calculation.h"
#include "tests/engine/qtstd.h"
#include "tests/support/dropframecount.h"

namespace {

// Largest and smallest qint64, used in the rows where results wrap round in two's complement.
constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

// Builds a request from QStrings, casting op from its index (0 "+", 1 "-", 2 "x", 3 "/", 4 "%", 5
// "~", as operatorTexts shows). Every other field keeps its default, and the percentage text
// defaults to "0".
CalcRequest Request(const QString &first, int op, const QString &second, const QString &percent = "0")
{
    CalcRequest request;
    request.first = s(first);
    request.second = s(second);
    request.percent = s(percent);
    request.op = static_cast<Operator>(op);
    return request;
}

// Every cell of a row as text. A row has seven cells, and the last two are empty in each row these
// tests compare.
QStringList Cells(const LogRow &row)
{
    QStringList cells;
    for (const auto &cell : row)
        cells << q(cell);
    return cells;
}

// Cell 4, the result, of each mode's row in mode order 0 to 5; this is the shape of the results
// columns below.
QStringList ResultCells(const CalcOutcome &outcome)
{
    QStringList cells;
    for (const auto &row : outcome.rows)
        cells << q(row[4]);
    return cells;
}

} // namespace

class TestCalculation : public QObject {
    Q_OBJECT

private slots:
    void operatorTexts_data();
    void operatorTexts();
    void findTotalTC_data();
    void findTotalTC();
    void everyOperatorEveryMode_data();
    void everyOperatorEveryMode();
    void resultCell_data();
    void resultCell();
    void framesRate_data();
    void framesRate();
    void userRateBelowOne();
    void firstRowCells();
    void dropFrameOperandCells();
    void percentRowCells();
    void frameModeRows();
    void frameNumbersAsRead_data();
    void frameNumbersAsRead();
    void frameModeSkipsRangeCheck();
    void frameModeNegativeNumber();
    void frameModeDropFrame_data();
    void frameModeDropFrame();
    void frameModeDropFrameAroundEveryMinute();
    void secondCount_data();
    void secondCount();
    void operandsReadByTheCaller();
    void acceptedStateUpdate();
    void rangeLimits_data();
    void rangeLimits();
    void badInput_data();
    void badInput();
    void parseDecimal_data();
    void parseDecimal();
    void statusPercentage_data();
    void statusPercentage();
    void outcomeCarriesStatusFigures_data();
    void outcomeCarriesStatusFigures();
    void percentageShownOnlyWhenFinite_data();
    void percentageShownOnlyWhenFinite();
    void formatPercentage_data();
    void formatPercentage();
};

// Maps a key to an operator index, with -1 meaning no operator. "*" and "x" both give 2, shown as
// "x"; the grave accent and "~" both give 5, shown as "~".
void TestCalculation::operatorTexts_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("text");
    QTest::newRow("+") << "+" << 0 << "+";
    QTest::newRow("-") << "-" << 1 << "-";
    QTest::newRow("*") << "*" << 2 << "x";
    QTest::newRow("x") << "x" << 2 << "x";
    QTest::newRow("/") << "/" << 3 << "/";
    QTest::newRow("%") << "%" << 4 << "%";
    QTest::newRow("~") << "~" << 5 << "~";
    QTest::newRow("grave accent") << "`" << 5 << "~";
    QTest::newRow("letter") << "a" << -1 << "";
    QTest::newRow("equals") << "=" << -1 << "";
}

void TestCalculation::operatorTexts()
{
    QFETCH(QString, key);
    QFETCH(int, op);
    QFETCH(QString, text);
    // Only the key's first character is looked up, as a Latin-1 byte.
    const auto found = operatorForKey(key.at(0).toLatin1());
    // A missing operator compares as -1, so keys that name none are checked by the same column.
    QCOMPARE(found ? int(*found) : -1, op);
    if (found)
        QCOMPARE(q(operatorText(*found)), text);
}

void TestCalculation::findTotalTC_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("second");
    QTest::addColumn<double>("percent");
    QTest::addColumn<qint64>("result");
    QTest::newRow("+") << 0 << qint64(300) << qint64(150) << 0.0 << qint64(450);
    QTest::newRow("+ wraps") << 0 << kMax << qint64(1) << 0.0 << kMin;
    QTest::newRow("-") << 1 << qint64(150) << qint64(300) << 0.0 << qint64(-150);
    QTest::newRow("- wraps") << 1 << kMin << qint64(1) << 0.0 << kMax;
    QTest::newRow("x") << 2 << qint64(2) << qint64(300) << 0.0 << qint64(600);
    QTest::newRow("x wraps") << 2 << kMax << qint64(2) << 0.0 << qint64(-2);
    QTest::newRow("x wraps far") << 2 << qint64(1) << kMin << 0.0 << kMin;
    QTest::newRow("x smallest by -1") << 2 << kMin << qint64(-1) << 0.0 << kMin;
    QTest::newRow("/") << 3 << qint64(1800) << qint64(2) << 0.0 << qint64(900);
    QTest::newRow("/ 2.5 to even") << 3 << qint64(5) << qint64(2) << 0.0 << qint64(2);
    QTest::newRow("/ 3.5 to even") << 3 << qint64(7) << qint64(2) << 0.0 << qint64(4);
    QTest::newRow("/ 1.5 to even") << 3 << qint64(3) << qint64(2) << 0.0 << qint64(2);
    QTest::newRow("/ zero divisor") << 3 << qint64(5) << qint64(0) << 0.0 << qint64(0);
    QTest::newRow("/ zero dividend") << 3 << qint64(0) << qint64(5) << 0.0 << qint64(0);
    QTest::newRow("/ negative") << 3 << qint64(-9) << qint64(2) << 0.0 << qint64(-4);
    QTest::newRow("/ largest") << 3 << kMax << qint64(1) << 0.0 << kMax;
    QTest::newRow("/ smallest by -1 saturates") << 3 << kMin << qint64(-1) << 0.0 << kMax;
    // "%" takes the percentage of the second count and ignores the first. For example, 50% of 300
    // is 150, 50% of 5 is 2.5 rounded to 2, and 12.5% of 1000 is 125.
    QTest::newRow("%") << 4 << qint64(999) << qint64(300) << 50.0 << qint64(150);
    QTest::newRow("% ignores first") << 4 << kMax << qint64(300) << 50.0 << qint64(150);
    QTest::newRow("% 2.5 to even") << 4 << qint64(0) << qint64(5) << 50.0 << qint64(2);
    QTest::newRow("% 3.5 to even") << 4 << qint64(0) << qint64(7) << 50.0 << qint64(4);
    QTest::newRow("% fraction") << 4 << qint64(0) << qint64(1000) << 12.5 << qint64(125);
    // "~" is the distance between the counts in either order; kMax minus -1 wraps to kMin.
    QTest::newRow("~ larger first") << 5 << qint64(300) << qint64(150) << 0.0 << qint64(150);
    QTest::newRow("~ larger second") << 5 << qint64(150) << qint64(300) << 0.0 << qint64(150);
    QTest::newRow("~ wraps") << 5 << kMax << qint64(-1) << 0.0 << kMin;
}

void TestCalculation::findTotalTC()
{
    QFETCH(int, op);
    QFETCH(qint64, first);
    QFETCH(qint64, second);
    QFETCH(double, percent);
    QFETCH(qint64, result);
    QCOMPARE(applyOperator(static_cast<Operator>(op), first, second, percent), result);
}

// Each row runs one calculation with fresh state. Every log converts the operands at its own rate
// and operates on those counts, so "x" differs per mode. For example, 10 s x 5 s is 300 x 150 =
// 45000 frames (25 min) at 30 fps, but 250 x 125 = 31250 frames (20 min 50 s) at 25 fps.
void TestCalculation::everyOperatorEveryMode_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QStringList>("results"); // cell 4 of the new row in modes 0..5
    // User rate 15, Frames rate 30.
    QTest::newRow("00:00:10:00 + 00:00:05:00")
        << 0 << "00:00:10:00"
        << "00:00:05:00"
        << "50"
        << QStringList{"00:00:15:00", "00;00;15;00", "00:00:15:00", "00:00:15:00", "00:00:15:00", "450"};
    QTest::newRow("00:00:10:00 - 00:00:05:00")
        << 1 << "00:00:10:00"
        << "00:00:05:00"
        << "50"
        << QStringList{"00:00:05:00", "00;00;05;00", "00:00:05:00", "00:00:05:00", "00:00:05:00", "150"};
    // Drop frame: 45000 frames are two ten-minute blocks of 17982 plus 9036. That is 1800 for
    // minute 20, then four minutes of 1798, leaving frame 44 of minute 25. Since that minute's
    // labels start at 2, the label is 00;25;01;16.
    QTest::newRow("00:00:10:00 x 00:00:05:00")
        << 2 << "00:00:10:00"
        << "00:00:05:00"
        << "50"
        << QStringList{"00:25:00:00", "00;25;01;16", "00:20:50:00", "00:20:00:00", "00:12:30:00", "45000"};
    QTest::newRow("00:00:10:00 / 00:00:05:00")
        << 3 << "00:00:10:00"
        << "00:00:05:00"
        << "50"
        << QStringList{"00:00:00:02", "00;00;00;02", "00:00:00:02", "00:00:00:02", "00:00:00:02", "2"};
    // 50% of the second operand in each log: 150 gives 75 (2 s 15); PAL 125 gives 62.5 rounded to
    // 62 (2 s 12); the user log's 75 gives 37.5 rounded to 38 (2 s 8 at 15 fps).
    QTest::newRow("00:00:10:00 % 00:00:05:00")
        << 4 << "00:00:10:00"
        << "00:00:05:00"
        << "50"
        << QStringList{"00:00:02:15", "00;00;02;15", "00:00:02:12", "00:00:02:12", "00:00:02:08", "75"};
    QTest::newRow("00:00:10:00 ~ 00:00:05:00")
        << 5 << "00:00:10:00"
        << "00:00:05:00"
        << "50"
        << QStringList{"00:00:05:00", "00;00;05;00", "00:00:05:00", "00:00:05:00", "00:00:05:00", "150"};
    QTest::newRow("00:00:05:00 + 00:00:10:00")
        << 0 << "00:00:05:00"
        << "00:00:10:00"
        << "50"
        << QStringList{"00:00:15:00", "00;00;15;00", "00:00:15:00", "00:00:15:00", "00:00:15:00", "450"};
    // A negative result wraps below midnight in the timecode logs, while the Frames log shows -150
    // as it is.
    QTest::newRow("00:00:05:00 - 00:00:10:00")
        << 1 << "00:00:05:00"
        << "00:00:10:00"
        << "50"
        << QStringList{"23:59:55:00", "23;59;55;00", "23:59:55:00", "23:59:55:00", "23:59:55:00", "-150"};
    QTest::newRow("00:00:05:00 x 00:00:10:00")
        << 2 << "00:00:05:00"
        << "00:00:10:00"
        << "50"
        << QStringList{"00:25:00:00", "00;25;01;16", "00:20:50:00", "00:20:00:00", "00:12:30:00", "45000"};
    // 150 / 300 is 0.5, which rounds to the even 0.
    QTest::newRow("00:00:05:00 / 00:00:10:00")
        << 3 << "00:00:05:00"
        << "00:00:10:00"
        << "50"
        << QStringList{"00:00:00:00", "00;00;00;00", "00:00:00:00", "00:00:00:00", "00:00:00:00", "0"};
    QTest::newRow("00:00:05:00 % 00:00:10:00")
        << 4 << "00:00:05:00"
        << "00:00:10:00"
        << "50"
        << QStringList{"00:00:05:00", "00;00;05;00", "00:00:05:00", "00:00:05:00", "00:00:05:00", "150"};
    QTest::newRow("00:00:05:00 ~ 00:00:10:00")
        << 5 << "00:00:05:00"
        << "00:00:10:00"
        << "50"
        << QStringList{"00:00:05:00", "00;00;05;00", "00:00:05:00", "00:00:05:00", "00:00:05:00", "150"};
    // The drop log reads 00:09:00:00 as the label 00;09;00;02 (16184 frames) and 00:01:00:00 as
    // 00;01;00;02 (1800 frames). Their sum, 17984, is one ten-minute block plus 2, hence
    // 00;10;00;02.
    QTest::newRow("00:09:00:00 + 00:01:00:00")
        << 0 << "00:09:00:00"
        << "00:01:00:00"
        << "50"
        << QStringList{"00:10:00:00", "00;10;00;02", "00:10:00:00", "00:10:00:00", "00:10:00:00", "18000"};
    QTest::newRow("00:09:00:00 - 00:01:00:00")
        << 1 << "00:09:00:00"
        << "00:01:00:00"
        << "50"
        << QStringList{"00:08:00:00", "00;07;59;28", "00:08:00:00", "00:08:00:00", "00:08:00:00", "14400"};
    // Products run past a day and wrap. 16200 x 1800 frames at 30 fps is 270 hours, 6 past 264.
    // The film log's 12960 x 1440 at 24 fps is exactly 216 hours, so it shows 00:00:00:00.
    QTest::newRow("00:09:00:00 x 00:01:00:00")
        << 2 << "00:09:00:00"
        << "00:01:00:00"
        << "50"
        << QStringList{"06:00:00:00", "06;00;12;00", "09:00:00:00", "00:00:00:00", "15:00:00:00", "29160000"};
    QTest::newRow("00:09:00:00 / 00:01:00:00")
        << 3 << "00:09:00:00"
        << "00:01:00:00"
        << "50"
        << QStringList{"00:00:00:09", "00;00;00;09", "00:00:00:09", "00:00:00:09", "00:00:00:09", "9"};
    QTest::newRow("00:09:00:00 % 00:01:00:00")
        << 4 << "00:09:00:00"
        << "00:01:00:00"
        << "50"
        << QStringList{"00:00:30:00", "00;00;30;00", "00:00:30:00", "00:00:30:00", "00:00:30:00", "900"};
    QTest::newRow("00:09:00:00 ~ 00:01:00:00")
        << 5 << "00:09:00:00"
        << "00:01:00:00"
        << "50"
        << QStringList{"00:08:00:00", "00;07;59;28", "00:08:00:00", "00:08:00:00", "00:08:00:00", "14400"};
    // Range checking passes frame 20 here, and the 25, 24 and 15 fps logs take it as it stands and
    // carry. At 15 fps, 4510 + 4505 = 9015 frames is 601 s, shown as 00:10:01:00.
    QTest::newRow("00:05:00:10 + 00:04:59:20")
        << 0 << "00:05:00:10"
        << "00:04:59:20"
        << "150"
        << QStringList{"00:10:00:00", "00;10;00;00", "00:10:00:05", "00:10:00:06", "00:10:01:00", "18000"};
    QTest::newRow("00:05:00:10 - 00:04:59:20")
        << 1 << "00:05:00:10"
        << "00:04:59:20"
        << "150"
        << QStringList{"00:00:00:20", "00;00;00;18", "00:00:00:15", "00:00:00:14", "00:00:00:05", "20"};
    QTest::newRow("00:05:00:10 x 00:04:59:20")
        << 2 << "00:05:00:10"
        << "00:04:59:20"
        << "150"
        << QStringList{"05:59:56:20", "05;14;57;08", "01:24:58:00", "00:29:58:08", "16:15:03:05", "80999900"};
    QTest::newRow("00:05:00:10 / 00:04:59:20")
        << 3 << "00:05:00:10"
        << "00:04:59:20"
        << "150"
        << QStringList{"00:00:00:01", "00;00;00;01", "00:00:00:01", "00:00:00:01", "00:00:00:01", "1"};
    // 150% of 8990 frames is 13485, which is 449.5 s, shown as 00:07:29:15 at 30 fps.
    QTest::newRow("00:05:00:10 % 00:04:59:20")
        << 4 << "00:05:00:10"
        << "00:04:59:20"
        << "150"
        << QStringList{"00:07:29:15", "00;07;29;17", "00:07:29:17", "00:07:29:18", "00:07:30:08", "13485"};
    QTest::newRow("00:05:00:10 ~ 00:04:59:20")
        << 5 << "00:05:00:10"
        << "00:04:59:20"
        << "150"
        << QStringList{"00:00:00:20", "00;00;00;18", "00:00:00:15", "00:00:00:14", "00:00:00:05", "20"};
    QTest::newRow("00:00:00:07 + 00:00:00:02")
        << 0 << "00:00:00:07"
        << "00:00:00:02"
        << "12.5"
        << QStringList{"00:00:00:09", "00;00;00;09", "00:00:00:09", "00:00:00:09", "00:00:00:09", "9"};
    QTest::newRow("00:00:00:07 - 00:00:00:02")
        << 1 << "00:00:00:07"
        << "00:00:00:02"
        << "12.5"
        << QStringList{"00:00:00:05", "00;00;00;05", "00:00:00:05", "00:00:00:05", "00:00:00:05", "5"};
    QTest::newRow("00:00:00:07 x 00:00:00:02")
        << 2 << "00:00:00:07"
        << "00:00:00:02"
        << "12.5"
        << QStringList{"00:00:00:14", "00;00;00;14", "00:00:00:14", "00:00:00:14", "00:00:00:14", "14"};
    QTest::newRow("00:00:00:07 / 00:00:00:02")
        << 3 << "00:00:00:07"
        << "00:00:00:02"
        << "12.5"
        << QStringList{"00:00:00:04", "00;00;00;04", "00:00:00:04", "00:00:00:04", "00:00:00:04", "4"};
    QTest::newRow("00:00:00:07 % 00:00:00:02")
        << 4 << "00:00:00:07"
        << "00:00:00:02"
        << "12.5"
        << QStringList{"00:00:00:00", "00;00;00;00", "00:00:00:00", "00:00:00:00", "00:00:00:00", "0"};
    QTest::newRow("00:00:00:07 ~ 00:00:00:02")
        << 5 << "00:00:00:07"
        << "00:00:00:02"
        << "12.5"
        << QStringList{"00:00:00:05", "00;00;00;05", "00:00:00:05", "00:00:00:05", "00:00:00:05", "5"};
    // Adding an hour to 23:59:59:14 wraps the timecode logs past midnight, but the Frames log
    // keeps the full count: 2591984 + 108000 = 2699984.
    QTest::newRow("23:59:59:14 + 01:00:00:00")
        << 0 << "23:59:59:14"
        << "01:00:00:00"
        << "12.5"
        << QStringList{"00:59:59:14", "00;59;59;14", "00:59:59:14", "00:59:59:14", "00:59:59:14", "2699984"};
    QTest::newRow("23:59:59:14 - 01:00:00:00")
        << 1 << "23:59:59:14"
        << "01:00:00:00"
        << "12.5"
        << QStringList{"22:59:59:14", "22;59;59;14", "22:59:59:14", "22:59:59:14", "22:59:59:14", "2483984"};
    QTest::newRow("23:59:59:14 x 01:00:00:00")
        << 2 << "23:59:59:14"
        << "01:00:00:00"
        << "12.5" << QStringList{"08:00:00:00", "08;00;00;00", "13:00:00:00",
                                 "14:00:00:00", "23:00:00:00", "279934272000"};
    // Each log divides its own counts and gets about 23.9998, rounded to 24 frames. At 24 fps that
    // is one second, and at 15 fps it is 1 s 9.
    QTest::newRow("23:59:59:14 / 01:00:00:00")
        << 3 << "23:59:59:14"
        << "01:00:00:00"
        << "12.5"
        << QStringList{"00:00:00:24", "00;00;00;24", "00:00:00:24", "00:00:01:00", "00:00:01:09", "24"};
    QTest::newRow("23:59:59:14 % 01:00:00:00")
        << 4 << "23:59:59:14"
        << "01:00:00:00"
        << "12.5"
        << QStringList{"00:07:30:00", "00;07;30;00", "00:07:30:00", "00:07:30:00", "00:07:30:00", "13500"};
    QTest::newRow("23:59:59:14 ~ 01:00:00:00")
        << 5 << "23:59:59:14"
        << "01:00:00:00"
        << "12.5"
        << QStringList{"22:59:59:14", "22;59;59;14", "22:59:59:14", "22:59:59:14", "22:59:59:14", "2483984"};
}

void TestCalculation::everyOperatorEveryMode()
{
    QFETCH(int, op);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, percent);
    QFETCH(QStringList, results);
    // A default state, so the user rate is 15 and the Frames rate is 30, as the data's comment
    // says.
    CalcState state;
    const CalcOutcome outcome = computeCalculation(state, Request(first, op, second, percent));
    // Each row must be accepted before its six result cells are compared.
    QCOMPARE(int(outcome.status), int(CalcStatus::Accepted));
    QCOMPARE(ResultCells(outcome), results);
}

// Single-mode results with range checking off, so only the parse matters. A frame count times a
// timecode scales it at each rate: 2 x 300 frames at 30 fps and 2 x 250 at 25 fps are both 20 s.
void TestCalculation::resultCell_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QString>("result");
    QTest::newRow("x 2 by 10s non-drop") << 0 << 2 << "00:00:00:02"
                                         << "00:00:10:00"
                                         << "0"
                                         << "00:00:20:00";
    QTest::newRow("x 2 by 10s PAL") << 2 << 2 << "00:00:00:02"
                                    << "00:00:10:00"
                                    << "0"
                                    << "00:00:20:00";
    QTest::newRow("x 2 by 10s film") << 3 << 2 << "00:00:00:02"
                                     << "00:00:10:00"
                                     << "0"
                                     << "00:00:20:00";
    QTest::newRow("/ minute by 2") << 0 << 3 << "00:01:00:00"
                                   << "00:00:00:02"
                                   << "0"
                                   << "00:00:30:00";
    QTest::newRow("/ 5 by 2") << 0 << 3 << "00:00:00:05"
                              << "00:00:00:02"
                              << "0"
                              << "00:00:00:02";
    QTest::newRow("/ 7 by 2") << 0 << 3 << "00:00:00:07"
                              << "00:00:00:02"
                              << "0"
                              << "00:00:00:04";
    // Division by a zero count gives zero, as in applyOperator.
    QTest::newRow("/ by zero") << 0 << 3 << "00:00:10:00"
                               << "00:00:00:00"
                               << "0"
                               << "00:00:00:00";
    QTest::newRow("/ zero by") << 0 << 3 << "00:00:00:00"
                               << "00:00:10:00"
                               << "0"
                               << "00:00:00:00";
    QTest::newRow("% 50 of 10s") << 0 << 4 << "00:00:00:00"
                                 << "00:00:10:00"
                                 << "50"
                                 << "00:00:05:00";
    // Drop frame counts true frames: two labels are missing at the start of most minutes.
    QTest::newRow("drop + across a minute") << 1 << 0 << "00:00:50:00"
                                            << "00:00:20:00"
                                            << "0"
                                            << "00;01;10;02";
    // 00;05;00;10 is frame 8 of minute 5, or 9000 frames; 00;04;59;20 is 8982. The drop log shows
    // their 18-frame difference where the non-drop log shows 20.
    QTest::newRow("drop - across a minute") << 1 << 1 << "00:05:00:10"
                                            << "00:04:59:20"
                                            << "0"
                                            << "00;00;00;18";
    QTest::newRow("drop + to the tenth minute") << 1 << 0 << "00:09:00:00"
                                                << "00:01:00:00"
                                                << "0"
                                                << "00;10;00;02";
    // 00;05;00;00 is no drop-frame label, so the second operand reads as 00;05;00;02, and adding
    // zero keeps it.
    QTest::newRow("drop + zero keeps the label") << 1 << 0 << "00:00:00:00"
                                                 << "00:05:00:00"
                                                 << "0"
                                                 << "00;05;00;02";
    // 1799 + 1 = 1800 frames, the first frame of minute 1, whose first label is 00;01;00;02;
    // subtracting one goes back the other way.
    QTest::newRow("drop + one frame") << 1 << 0 << "00:00:59:29"
                                      << "00:00:00:01"
                                      << "0"
                                      << "00;01;00;02";
    QTest::newRow("drop - one frame") << 1 << 1 << "00:01:00:02"
                                      << "00:00:00:01"
                                      << "0"
                                      << "00;00;59;29";
    // An hour, 107892 frames, is six ten-minute blocks, so its label is unchanged.
    QTest::newRow("drop + an hour") << 1 << 0 << "00:00:00:00"
                                    << "01:00:00:00"
                                    << "0"
                                    << "01;00;00;00";
    // Drop-frame results wrap at the day both ways: 0 - 1 gives the last label of the day, and the
    // last frame + 1 gives zero.
    QTest::newRow("drop - below midnight") << 1 << 1 << "00:00:00:00"
                                           << "00:00:00:01"
                                           << "0"
                                           << "23;59;59;29";
    QTest::newRow("drop + past a day") << 1 << 0 << "23:59:59:29"
                                       << "00:00:00:01"
                                       << "0"
                                       << "00;00;00;00";
    // 2 x 16184 = 32368 frames. One block of 17982 leaves 14386, which is minute 0's 1800 plus
    // exactly seven minutes of 1798. That is frame 0 of minute 18, labelled 00;18;00;02.
    QTest::newRow("drop x") << 1 << 2 << "00:00:00:02"
                            << "00:09:00:00"
                            << "0"
                            << "00;18;00;02";
    QTest::newRow("drop % 50 of a minute") << 1 << 4 << "00:00:00:00"
                                           << "00:01:00:00"
                                           << "50"
                                           << "00;00;30;00";
    // Only the Frames log shows a negative result with its sign.
    QTest::newRow("frames - goes negative") << 5 << 1 << "00:00:05:00"
                                            << "00:00:10:00"
                                            << "0"
                                            << "-150";
}

void TestCalculation::resultCell()
{
    QFETCH(int, mode);
    QFETCH(int, op);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, percent);
    QFETCH(QString, result);
    CalcState state;
    CalcRequest request = Request(first, op, second, percent);
    // Range checking is off, so each row depends only on the operator and on how the chosen mode
    // reads the operands.
    request.rangeCheck = false;
    const CalcOutcome outcome = computeCalculation(state, request);
    QCOMPARE(int(outcome.status), int(CalcStatus::Accepted));
    // Only the chosen mode's result cell is compared.
    QCOMPARE(q(outcome.rows[static_cast<std::size_t>(mode)][4]), result);
}

// The Frames log converts at framesFps and rounds halves to even. At 29.97, 1 s gives about 30 and
// 10 s 5 frames gives 305. At 28.5, 1 s is 28.5, rounded to 28, and 3 s is 85.5, rounded to 86.
void TestCalculation::framesRate_data()
{
    QTest::addColumn<double>("fps");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QStringList>("cells");
    QTest::newRow("29.97") << 29.97 << "00:00:01:00"
                           << "00:00:10:05" << QStringList{"30", "+", "305", "=", "335", "", ""};
    QTest::newRow("25") << 25.0 << "00:00:10:00"
                        << "00:00:05:00" << QStringList{"250", "+", "125", "=", "375", "", ""};
    QTest::newRow("ties to even") << 28.5 << "00:00:01:00"
                                  << "00:00:03:00" << QStringList{"28", "+", "86", "=", "114", "", ""};
}

void TestCalculation::framesRate()
{
    QFETCH(double, fps);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QStringList, cells);
    CalcState state;
    // Only the Frames rate is changed; the result is read from the Frames row.
    state.framesFps = fps;
    const CalcOutcome outcome = computeCalculation(state, Request(first, 0, second));
    QCOMPARE(Cells(outcome.rows[5]), cells);
}

// A user rate below 1, including zero and the smallest qint64, counts as rate 1. 00:00:10:00
// becomes 10 frames, and 10 + 5 = 15 frames shows as 00:00:15:00.
void TestCalculation::userRateBelowOne()
{
    for (qint64 rate : {qint64(0), qint64(-25), kMin}) {
        CalcState state;
        state.userFps = rate;
        CalcRequest request = Request("00:00:10:00", 0, "00:00:05:00");
        request.activeTab = 4;
        request.rangeCheck = false;
        const CalcOutcome outcome = computeCalculation(state, request);
        QCOMPARE(int(outcome.status), int(CalcStatus::Accepted));
        QCOMPARE(q(outcome.rows[4][4]), QString("00:00:15:00"));
        // The stored first count of the user log proves the rate of 1: ten seconds gave 10 frames.
        QCOMPARE(state.modeFrames[4].firstFrames, FrameCount(10));
    }
}

// The cells of a row are operand, operator text, operand, "=", result and two empty cells. The
// drop row uses semicolons, and the Frames row shows counts at 30 fps.
void TestCalculation::firstRowCells()
{
    CalcState state;
    const CalcOutcome outcome = computeCalculation(state, Request("00:00:10:00", 0, "00:00:05:00"));
    QCOMPARE(int(outcome.status), int(CalcStatus::Accepted));
    const QStringList timecodeRow{"00:00:10:00", "+", "00:00:05:00", "=", "00:00:15:00", "", ""};
    QCOMPARE(Cells(outcome.rows[0]), timecodeRow);
    QCOMPARE(Cells(outcome.rows[1]),
             (QStringList{"00;00;10;00", "+", "00;00;05;00", "=", "00;00;15;00", "", ""}));
    QCOMPARE(Cells(outcome.rows[2]), timecodeRow);
    QCOMPARE(Cells(outcome.rows[3]), timecodeRow);
    QCOMPARE(Cells(outcome.rows[4]), timecodeRow);
    QCOMPARE(Cells(outcome.rows[5]), (QStringList{"300", "+", "150", "=", "450", "", ""}));
    // first and second echo the operands, and frameDur stays empty outside Frame Mode.
    QCOMPARE(q(outcome.first), QString("00:00:10:00"));
    QCOMPARE(q(outcome.second), QString("00:00:05:00"));
    QVERIFY(outcome.frameDur.empty());
}

void TestCalculation::dropFrameOperandCells()
{
    // The other logs show the operands as typed (with colons, whatever the field's separator);
    // the drop-frame log shows them after the label rule.
    CalcState state;
    // 00;01;00;00 is no drop-frame label, so the drop row shows 00;01;00;02 (1800 frames).
    // 00;10;00;01 lies in a tenth minute, so it keeps its label and counts 17982 + 1 = 17983.
    const CalcOutcome outcome = computeCalculation(state, Request("00;01;00;00", 0, "00;10;00;01"));
    QCOMPARE(q(outcome.rows[0][0]), QString("00:01:00:00"));
    QCOMPARE(q(outcome.rows[0][2]), QString("00:10:00:01"));
    QCOMPARE(q(outcome.rows[1][0]), QString("00;01;00;02"));
    QCOMPARE(q(outcome.rows[1][2]), QString("00;10;00;01"));
    // state.firstTimecode keeps the adjusted label, written with colons.
    QCOMPARE(q(state.firstTimecode), QString("00:01:00:02"));
    QCOMPARE(state.modeFrames[1].firstFrames, FrameCount(1800));
    QCOMPARE(state.modeFrames[1].secondFrames, FrameCount(17983));
    // The non-drop log counts the typed 00:01:00:00 as 1800 frames too.
    QCOMPARE(state.modeFrames[0].firstFrames, FrameCount(1800));
}

void TestCalculation::percentRowCells()
{
    // "%" puts the percentage in cell 0 and "%" in cell 1 of every row; the result is that
    // percentage of the second operand.
    CalcState state;
    const CalcOutcome outcome = computeCalculation(state, Request("00:00:00:00", 4, "00:00:10:00", "50"));
    QCOMPARE(int(outcome.status), int(CalcStatus::Accepted));
    for (const auto &row : outcome.rows) {
        QCOMPARE(q(row[0]), QString("50"));
        QCOMPARE(q(row[1]), QString("%"));
    }
    QCOMPARE(Cells(outcome.rows[0]), (QStringList{"50", "%", "00:00:10:00", "=", "00:00:05:00", "", ""}));
    QCOMPARE(Cells(outcome.rows[1]), (QStringList{"50", "%", "00;00;10;00", "=", "00;00;05;00", "", ""}));
    QCOMPARE(Cells(outcome.rows[5]), (QStringList{"50", "%", "300", "=", "150", "", ""}));
    // The cell keeps the percentage as typed, less the blanks around it, which no document cell holds.
    const CalcOutcome spaced =
        computeCalculation(state, Request("00:00:00:00", 4, "00:00:10:00", " 12.5\t "));
    for (const auto &row : spaced.rows)
        QCOMPARE(q(row[0]), QString("12.5"));
    QCOMPARE(q(spaced.rows[5][4]), QString("38"));
}

// In Frame Mode the typed frame numbers take the place of the timecodes. 45 and 10 show as 1 s 15
// at 30 fps, 1 s 20 at 25, 1 s 21 at 24 and 3 s at 15. Their sum, 55 frames, shows as 1 s 25, 2 s
// 5, 2 s 7 and 3 s 10.
void TestCalculation::frameModeRows()
{
    CalcState state;
    CalcRequest request = Request("00:00:00:00", 0, "00:00:00:00");
    request.frameMode = true;
    request.frameIn = "45";
    request.frameOut = "10";
    const CalcOutcome outcome = computeCalculation(state, request);
    QCOMPARE(int(outcome.status), int(CalcStatus::Accepted));
    QCOMPARE(Cells(outcome.rows[0]),
             (QStringList{"00:00:01:15", "+", "00:00:00:10", "=", "00:00:01:25", "", ""}));
    QCOMPARE(Cells(outcome.rows[1]),
             (QStringList{"00;00;01;15", "+", "00;00;00;10", "=", "00;00;01;25", "", ""}));
    // Each timecode log shows the frame numbers at its own rate and computes on what it shows.
    QCOMPARE(Cells(outcome.rows[2]),
             (QStringList{"00:00:01:20", "+", "00:00:00:10", "=", "00:00:02:05", "", ""}));
    QCOMPARE(Cells(outcome.rows[3]),
             (QStringList{"00:00:01:21", "+", "00:00:00:10", "=", "00:00:02:07", "", ""}));
    QCOMPARE(Cells(outcome.rows[4]),
             (QStringList{"00:00:03:00", "+", "00:00:00:10", "=", "00:00:03:10", "", ""}));
    QCOMPARE(Cells(outcome.rows[5]), (QStringList{"45", "+", "10", "=", "55", "", ""}));
    // frameDur carries the Frames log's result as text.
    QCOMPARE(q(outcome.frameDur), QString("55"));
    // The user log is the last to write the converted numbers into the fields.
    QCOMPARE(q(outcome.first), QString("00:00:03:00"));
    QCOMPARE(q(outcome.second), QString("00:00:00:10"));

    // Empty number fields count as 0; "%" shows the percentage in cell 0 of the Frames row too.
    request.op = Operator::Percent;
    request.percent = "50";
    request.frameIn.clear();
    request.frameOut = "45";
    // The empty frame-in field counts as 0, but "%" ignores the first operand anyway. 50% of 45 is
    // 22.5, rounded to the even 22, and every log shows 22 frames.
    const CalcOutcome percent = computeCalculation(state, request);
    QCOMPARE(Cells(percent.rows[5]), (QStringList{"50", "%", "45", "=", "22", "", ""}));
    QCOMPARE(q(percent.rows[0][4]), QString("00:00:00:22"));
    QCOMPARE(q(percent.rows[2][4]), QString("00:00:00:22"));
}

// readIn and readOut are the frame numbers that the outcome reports as read.
void TestCalculation::frameNumbersAsRead_data()
{
    QTest::addColumn<bool>("frameMode");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("frameIn");
    QTest::addColumn<QString>("frameOut");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("readIn");
    QTest::addColumn<QString>("readOut");
    const int accepted = int(CalcStatus::Accepted);
    // An empty frame field counts as 0 and says so, in Frame Mode or not, accepted or not; a typed
    // number is read as it stands.
    QTest::newRow("empty, Frame Mode") << true << "00:00:00:00"
                                       << ""
                                       << "" << accepted << "0"
                                       << "0";
    QTest::newRow("empty, timecodes") << false << "00:00:01:00"
                                      << ""
                                      << "7" << accepted << "0"
                                      << "7";
    QTest::newRow("typed as typed, less the blanks") << true << "00:00:00:00"
                                                     << " 12\t"
                                                     << "+3" << accepted << "12"
                                                     << "+3";
    QTest::newRow("blanks only count as 0") << true << "00:00:00:00"
                                            << "  "
                                            << "5" << accepted << "0"
                                            << "5";
    // Frame 30 at 30 fps is rejected by range checking, yet the empty frame fields still read as
    // 0.
    QTest::newRow("rejected timecode") << false << "00:00:00:30"
                                       << ""
                                       << "" << int(CalcStatus::OutOfRange) << "0"
                                       << "0";
    // A rejected frame number is echoed as typed, "x", while the empty second field reads as 0.
    QTest::newRow("rejected frame number") << true << "00:00:00:00"
                                           << "x"
                                           << "" << int(CalcStatus::BadInput) << "x"
                                           << "0";
}

void TestCalculation::frameNumbersAsRead()
{
    QFETCH(bool, frameMode);
    QFETCH(QString, first);
    QFETCH(QString, frameIn);
    QFETCH(QString, frameOut);
    CalcState state;
    // The second operand is a valid timecode, so only the first operand and the frame fields
    // decide each row.
    CalcRequest request = Request(first, 0, "00:00:00:01");
    request.frameMode = frameMode;
    request.frameIn = s(frameIn);
    request.frameOut = s(frameOut);
    const CalcOutcome outcome = computeCalculation(state, request);
    QTEST(int(outcome.status), "status");
    QTEST(q(outcome.frameIn), "readIn");
    QTEST(q(outcome.frameOut), "readOut");
}

void TestCalculation::frameModeSkipsRangeCheck()
{
    // Frame 29 at 30 fps would fail the limits of the user tab at 15 fps; Frame Mode checks nothing.
    CalcState state;
    // In Frame Mode the timecode texts 99:99:99:99 do not stop the calculation.
    CalcRequest request = Request("99:99:99:99", 0, "99:99:99:99");
    request.frameMode = true;
    request.frameIn = "29";
    request.frameOut = "0";
    request.activeTab = 4;
    const CalcOutcome outcome = computeCalculation(state, request);
    QCOMPARE(int(outcome.status), int(CalcStatus::Accepted));
    // Frame 29 is shown at 30 fps in row 0, although tab 4 is active.
    QCOMPARE(q(outcome.rows[0][0]), QString("00:00:00:29"));
}

// -1 minus +2 is -3. The timecode logs wrap negative counts below midnight, so -1 shows as
// 23:59:59:29 and -3 as 23:59:59:27, while frameDur keeps "-3". Empty timecode texts do no harm in
// Frame Mode.
void TestCalculation::frameModeNegativeNumber()
{
    CalcState state;
    CalcRequest request = Request("", 1, "");
    request.frameMode = true;
    request.frameIn = "-1";
    request.frameOut = "+2";
    const CalcOutcome outcome = computeCalculation(state, request);
    QCOMPARE(int(outcome.status), int(CalcStatus::Accepted));
    QCOMPARE(q(outcome.rows[0][0]), QString("23:59:59:29"));
    QCOMPARE(q(outcome.rows[0][4]), QString("23:59:59:27"));
    QCOMPARE(q(outcome.frameDur), QString("-3"));
}

// 3598 is minute 0's 1800 plus one minute of 1798, so it is frame 0 of minute 2, labelled
// 00;02;00;02. 107892 is six blocks of 17982, exactly an hour. 2589408 is 24 such hours, so it
// wraps to zero.
void TestCalculation::frameModeDropFrame_data()
{
    QTest::addColumn<QString>("frameIn");
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("frameOut");
    QTest::addColumn<QStringList>("dropRow"); // cells 0, 2 and 4 of the drop-frame row
    QTest::newRow("ten minutes") << "17982" << 0 << "0"
                                 << QStringList{"00;10;00;00", "00;00;00;00", "00;10;00;00"};
    QTest::newRow("two minutes") << "3598" << 0 << "0"
                                 << QStringList{"00;02;00;02", "00;00;00;00", "00;02;00;02"};
    QTest::newRow("one hour") << "107892" << 0 << "0"
                              << QStringList{"01;00;00;00", "00;00;00;00", "01;00;00;00"};
    QTest::newRow("into a dropped minute")
        << "1799" << 0 << "1" << QStringList{"00;00;59;29", "00;00;00;01", "00;01;00;02"};
    QTest::newRow("back across ten minutes")
        << "17982" << 1 << "1" << QStringList{"00;10;00;00", "00;00;00;01", "00;09;59;29"};
    // 1798 x 10 = 17980, two frames short of ten minutes, labelled 00;09;59;28. 17982 / 2 = 8991
    // lands on the last frame of minute 4, 00;04;59;29.
    QTest::newRow("multiplied") << "1798" << 2 << "10"
                                << QStringList{"00;00;59;28", "00;00;00;10", "00;09;59;28"};
    QTest::newRow("divided") << "17982" << 3 << "2"
                             << QStringList{"00;10;00;00", "00;00;00;02", "00;04;59;29"};
    // The difference of 1800 and 3598 is 1798, two frames short of a minute, labelled 00;00;59;28.
    QTest::newRow("difference") << "1800" << 5 << "3598"
                                << QStringList{"00;01;00;02", "00;02;00;02", "00;00;59;28"};
    QTest::newRow("below midnight") << "-1" << 0 << "0"
                                    << QStringList{"23;59;59;29", "00;00;00;00", "23;59;59;29"};
    QTest::newRow("a day later") << "2589408" << 0 << "1"
                                 << QStringList{"00;00;00;00", "00;00;00;01", "00;00;00;01"};
    // Here the frame-in text "50" is the percentage too, shown in cell 0. 50% of 3598 is 1799, the
    // last frame of minute 0.
    QTest::newRow("percent") << "50" << 4 << "3598" << QStringList{"50", "00;02;00;02", "00;00;59;29"};
}

// In Frame Mode the drop-frame log counts the typed frame numbers in drop frame, as every other log
// counts them at its own rate, and computes on them.
void TestCalculation::frameModeDropFrame()
{
    QFETCH(QString, frameIn);
    QFETCH(int, op);
    QFETCH(QString, frameOut);
    QFETCH(QStringList, dropRow);
    CalcState state;
    // frameIn also fills the percentage text; it matters only in the "percent" row.
    CalcRequest request = Request("", op, "", frameIn);
    request.frameMode = true;
    request.frameIn = s(frameIn);
    request.frameOut = s(frameOut);
    const CalcOutcome outcome = computeCalculation(state, request);
    QCOMPARE(int(outcome.status), int(CalcStatus::Accepted));
    const LogRow &row = outcome.rows[1];
    QCOMPARE((QStringList{q(row[0]), q(row[2]), q(row[4])}), dropRow);
    // Its result is the frame count of the Frames log, labelled in drop frame.
    const qint64 frames = outcome.frameDur.empty() ? 0 : std::stoll(outcome.frameDur);
    // The drop result must equal the label that CountDropFrameLabels gives for the Frames log's
    // count.
    QCOMPARE(q(row[4]), CountDropFrameLabels({frames}).value(frames));
}

void TestCalculation::frameModeDropFrameAroundEveryMinute()
{
    // The list of frame counts near minute starts comes from the support helper. wanted adds frame
    // + 1 and frame - 2 for each, so one call to CountDropFrameLabels yields every label compared.
    const QList<qint64> frames = FramesAroundMinuteStarts();
    QList<qint64> wanted = frames;
    for (const qint64 frame : frames)
        wanted << frame + 1 << frame - 2;
    const QMap<qint64, QString> labels = CountDropFrameLabels(wanted);
    // One state serves every calculation; each pass sets the operator and both frame fields before
    // running.
    CalcState state;
    CalcRequest request = Request("", 0, "");
    request.frameMode = true;
    for (const qint64 frame : frames) {
        request.frameIn = std::to_string(frame);
        request.op = Operator::Add;
        request.frameOut = "1";
        // A copy of the drop row, taken while the outcome is still alive.
        const LogRow plus = computeCalculation(state, request).rows[1];
        QCOMPARE(q(plus[0]), labels.value(frame));
        QCOMPARE(q(plus[4]), labels.value(frame + 1));
        request.op = Operator::Subtract;
        request.frameOut = "2";
        const LogRow minus = computeCalculation(state, request).rows[1];
        // The subtrahend 2 always shows as 00;00;00;02, since frame 2 of second 0 is a label in
        // every minute.
        QCOMPARE(q(minus[2]), QString("00;00;00;02"));
        QCOMPARE(q(minus[4]), labels.value(frame - 2));
    }
}

// "x" and "/" by a plain count, which every timecode log shows in cell 2. For example, 00:00:12:15
// x 3 is 375 x 3 = 1125 frames (37 s 15) at 30 fps, 315 x 3 = 945 frames (37 s 20) at 25 fps, and
// 195 x 3 = 585 frames (39 s) at 15 fps.
void TestCalculation::secondCount_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("op");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("second"); // what cell 2 of every timecode log shows
    QTest::addColumn<QStringList>("results");
    QTest::newRow("x 3") << "00:00:12:15" << 2 << qint64(3) << 0 << "3"
                         << QStringList{"00:00:37:15", "00;00;37;15", "00:00:37:20",
                                        "00:00:37:21", "00:00:39:00", "1125"};
    QTest::newRow("/ 4") << "00:01:00:00" << 3 << qint64(4) << 0 << "4"
                         << QStringList{"00:00:15:00", "00;00;15;00", "00:00:15:00",
                                        "00:00:15:00", "00:00:15:00", "450"};
    // More than a frames field holds, and more than range checking lets through.
    QTest::newRow("x 100") << "00:00:01:00" << 2 << qint64(100) << 0 << "100"
                           << QStringList{"00:01:40:00", "00;01;40;02", "00:01:40:00",
                                          "00:01:40:00", "00:01:40:00", "3000"};
    // 10 frames x 45 = 450 frames in every log: 15 s at 30 fps, 18 s at 25, 18 s 18 at 24 and 30 s
    // at 15.
    QTest::newRow("x 45 on the PAL tab")
        << "00:00:00:10" << 2 << qint64(45) << 2 << "45"
        << QStringList{"00:00:15:00", "00;00;15;00", "00:00:18:00", "00:00:18:18", "00:00:30:00", "450"};
    QTest::newRow("/ 0") << "00:01:00:00" << 3 << qint64(0) << 0 << "0"
                         << QStringList{"00:00:00:00", "00;00;00;00", "00:00:00:00",
                                        "00:00:00:00", "00:00:00:00", "0"};
    // Other operators take the second field as a timecode, whatever the count.
    QTest::newRow("+ ignores it") << "00:00:12:15" << 0 << qint64(3) << 0 << "00:00:01:00"
                                  << QStringList{"00:00:13:15", "00;00;13;15", "00:00:13:15",
                                                 "00:00:13:15", "00:00:14:00", "405"};
}

// "x" and "/" by a plain number: every mode multiplies or divides its frame count by the number.
void TestCalculation::secondCount()
{
    QFETCH(QString, first);
    QFETCH(int, op);
    QFETCH(qint64, count);
    QFETCH(int, tab);
    QFETCH(QString, second);
    QFETCH(QStringList, results);
    CalcState state;
    // The second field holds one second, which only "+" reads.
    CalcRequest request = Request(first, op, "00:00:01:00");
    request.secondCount = count;
    request.activeTab = tab;
    const CalcOutcome outcome = computeCalculation(state, request);
    QCOMPARE(int(outcome.status), int(CalcStatus::Accepted));
    QCOMPARE(ResultCells(outcome), results);
    for (std::size_t m = 0; m < 5; ++m)
        QCOMPARE(q(outcome.rows[m][2]), m == 1 ? QString(second).replace(':', ';') : second);
    // For "+" the Frames row shows the second operand as its count at 30 fps, 30; otherwise it
    // shows the plain count.
    QCOMPARE(q(outcome.rows[5][2]), op == 0 ? QString("30") : second);
}

// Operands read by the caller from another form are shown in the logs' own form; the typed texts
// only name them in messages.
void TestCalculation::operandsReadByTheCaller()
{
    CalcState state;
    CalcRequest request = Request("1:00", 0, "30");
    // The typed "1:00" and "30" are not timecode texts. The caller passes their parsed values in
    // firstTimecode and secondTimecode.
    request.firstTimecode = Timecode{0, 0, 1, 0};
    request.secondTimecode = Timecode{0, 0, 0, 30};
    const CalcOutcome rejected = computeCalculation(state, request);
    // Frame 30 fails range checking, and the message quotes the typed "30" rather than a converted
    // timecode.
    QCOMPARE(int(rejected.status), int(CalcStatus::OutOfRange));
    QCOMPARE(q(rejected.message), QString("In - 30 is not valid timecode!"));

    // With checking off, the logs show the parsed values: 30 + 30 frames is 2 s at 30 fps.
    request.rangeCheck = false;
    const CalcOutcome accepted = computeCalculation(state, request);
    QCOMPARE(int(accepted.status), int(CalcStatus::Accepted));
    QCOMPARE(Cells(accepted.rows[0]),
             (QStringList{"00:00:01:00", "+", "00:00:00:30", "=", "00:00:02:00", "", ""}));
    QCOMPARE(Cells(accepted.rows[1]),
             (QStringList{"00;00;01;00", "+", "00;00;00;30", "=", "00;00;02;00", "", ""}));
}

// An accepted calculation adds one to calcCount and sets workChanged. Each mode stores its counts:
// 01:00:00:00 is 108000 at 30 fps, 107892 in drop frame, and 3600 x 29.97 = 107892 in the Frames
// log, where one minute is 1798.2, rounded to 1798.
void TestCalculation::acceptedStateUpdate()
{
    CalcState state;
    state.calcCount = 4;
    state.framesFps = 29.97;
    const CalcOutcome outcome = computeCalculation(state, Request("01:00:00:00", 1, "00:01:00:00"));
    QCOMPARE(int(outcome.status), int(CalcStatus::Accepted));
    QCOMPARE(state.calcCount, std::int64_t(5));
    QVERIFY(state.workChanged);
    const FrameCount firstFrames[] = {108000, 107892, 90000, 86400, 54000, 107892};
    const FrameCount secondFrames[] = {1800, 1800, 1500, 1440, 900, 1798};
    for (std::size_t m = 0; m < 6; ++m) {
        QCOMPARE(state.modeFrames[m].firstFrames, firstFrames[m]);
        QCOMPARE(state.modeFrames[m].secondFrames, secondFrames[m]);
        QCOMPARE(state.modeFrames[m].resultFrames, firstFrames[m] - secondFrames[m]);
    }
    // The stored second operand is the drop-adjusted label, written with colons.
    QCOMPARE(q(state.secondTimecode), QString("00:01:00:02"));
    QCOMPARE(q(state.resultTimecodes[0]), QString("00:59:00:00"));
    // 107892 - 1800 = 106092 frames in drop frame. Five blocks leave 16182, which is 1800 + 7 x
    // 1798 + 1796, the next-to-last frame of minute 58.
    QCOMPARE(q(state.resultTimecodes[1]), QString("00:58:59:28"));
    QCOMPARE(q(state.resultTimecodes[4]), QString("00:59:00:00"));
}

// Limits follow the active tab: frame 30 fails at 30 fps, 25 on PAL, 24 on film and 15 on the user
// tab, and hour 24 and minute 60 fail too. Messages quote the failing text with the caption of the
// failing field, and when both fields fail, the first is named.
void TestCalculation::rangeLimits_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("check");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("firstCaption");
    QTest::addColumn<int>("field"); // 0 accepted, 1 first, 2 second
    QTest::addColumn<QString>("message");
    QTest::newRow("frame 30 on tab 0") << 0 << true << "00:00:00:30"
                                       << "00:00:00:00"
                                       << "Out" << 1 << "Out - 00:00:00:30 is not valid timecode!";
    QTest::newRow("PAL frame 25") << 2 << true << "00:00:00:25"
                                  << "00:00:00:00"
                                  << "Out" << 1 << "Out - 00:00:00:25 is not valid timecode!";
    QTest::newRow("PAL frame 24") << 2 << true << "00:00:00:24"
                                  << "00:00:00:24"
                                  << "Out" << 0 << "";
    QTest::newRow("second field") << 3 << true << "00:00:00:23"
                                  << "00:00:00:24"
                                  << "Out" << 2 << "In - 00:00:00:24 is not valid timecode!";
    QTest::newRow("both fail, first named") << 0 << true << "24:00:00:00"
                                            << "00:60:00:00"
                                            << "Out" << 1 << "Out - 24:00:00:00 is not valid timecode!";
    // On the drop tab the message quotes the text with its semicolons.
    QTest::newRow("drop tab, semicolon text") << 1 << true << "00;00;60;00"
                                              << "00;00;00;00"
                                              << "TC1" << 1 << "TC1 - 00;00;60;00 is not valid timecode!";
    QTest::newRow("user 15 frame 14") << 4 << true << "00:00:00:14"
                                      << "00:00:00:00"
                                      << "Out" << 0 << "";
    QTest::newRow("user 15 frame 15") << 4 << true << "00:00:00:15"
                                      << "00:00:00:00"
                                      << "In" << 1 << "In - 00:00:00:15 is not valid timecode!";
    // On the Frames tab, frame 29 after 23:59:59 is within limits.
    QTest::newRow("frames tab frame 29") << 5 << true << "23:59:59:29"
                                         << "00:00:00:29"
                                         << "Out" << 0 << "";
    QTest::newRow("checking off") << 2 << false << "99:99:99:99"
                                  << "00:00:00:25"
                                  << "Out" << 0 << "";
}

void TestCalculation::rangeLimits()
{
    QFETCH(int, tab);
    QFETCH(bool, check);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, firstCaption);
    QFETCH(int, field);
    QFETCH(QString, message);
    CalcState state;
    // Non-default values, so a rejection can be seen to leave them alone.
    state.calcCount = 3;
    state.modeFrames[0].firstFrames = 77;
    CalcRequest request = Request(first, 0, second);
    request.activeTab = tab;
    request.rangeCheck = check;
    request.firstCaption = s(firstCaption);
    request.secondCaption = "In";
    const CalcOutcome outcome = computeCalculation(state, request);
    // Accepted rows only check that the count moved from 3 to 4.
    if (field == 0) {
        QCOMPARE(int(outcome.status), int(CalcStatus::Accepted));
        QCOMPARE(state.calcCount, std::int64_t(4));
        return;
    }
    QCOMPARE(int(outcome.status), int(CalcStatus::OutOfRange));
    // The rejected field is First or Second, matching the column's 1 or 2.
    QCOMPARE(int(outcome.field), field == 1 ? int(CalcField::First) : int(CalcField::Second));
    QCOMPARE(q(outcome.message), message);
    // Nothing is counted or converted; the rejected operands stay parsed.
    QCOMPARE(state.calcCount, std::int64_t(3));
    QCOMPARE(state.modeFrames[0].firstFrames, FrameCount(77));
    QVERIFY(!state.workChanged);
    // Even when rejected, state.firstTimecode holds the parsed first operand and outcome.first
    // echoes its text.
    QCOMPARE(q(state.firstTimecode), q(*parseTimecodeField(s(first))));
    QCOMPARE(q(outcome.first), first);
}

// Parse errors give BadInput, the field at fault and a message naming what was wrong. A timecode
// text must be digits in 11 characters, and a percentage must be a decimal number.
void TestCalculation::badInput_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<bool>("frameMode");
    QTest::addColumn<QString>("frameIn");
    QTest::addColumn<QString>("frameOut");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("message");
    QTest::newRow("letter in the first field")
        << "00:0a:00:00"
        << "00:00:00:00" << 0 << "" << false << ""
        << "" << int(CalcField::First) << "Out - '00:0a:00:00' is not a timecode: 'a' is not a digit.";
    QTest::newRow("blank in the second field")
        << "00:00:00:00"
        << "00:00:00: 1" << 0 << "" << false << ""
        << "" << int(CalcField::Second) << "In - '00:00:00: 1' is not a timecode: ' ' is not a digit.";
    QTest::newRow("short field") << "00:00"
                                 << "00:00:00:00" << 0 << "" << false << ""
                                 << "" << int(CalcField::First)
                                 << "Out - '00:00' is not a timecode: it is shorter than 11 characters.";
    QTest::newRow("percentage not a number")
        << "00:00:00:00"
        << "00:00:10:00" << 4 << "5O" << false << ""
        << "" << int(CalcField::Percent) << "'5O' is not a valid percentage.";
    QTest::newRow("percentage empty") << "00:00:00:00"
                                      << "00:00:10:00" << 4 << "" << false << ""
                                      << "" << int(CalcField::Percent) << "'' is not a valid percentage.";
    QTest::newRow("first frame number")
        << ""
        << "" << 0 << "" << true << "4x5"
        << "10" << int(CalcField::FrameIn) << "Out - '4x5' is not a valid frame number.";
    QTest::newRow("second frame number too big")
        << ""
        << "" << 0 << "" << true << "45"
        << "99999999999" << int(CalcField::FrameOut) << "In - '99999999999' is not a valid frame number.";
    // In Frame Mode with "%", the percentage is still checked, and it is the field reported.
    QTest::newRow("frame mode, bad percentage")
        << ""
        << "" << 4 << "half" << true << "45"
        << "10" << int(CalcField::Percent) << "'half' is not a valid percentage.";
}

void TestCalculation::badInput()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, op);
    QFETCH(QString, percent);
    QFETCH(bool, frameMode);
    QFETCH(QString, frameIn);
    QFETCH(QString, frameOut);
    QFETCH(int, field);
    QFETCH(QString, message);
    CalcState state;
    CalcRequest request = Request(first, op, second, percent);
    request.frameMode = frameMode;
    request.frameIn = s(frameIn);
    request.frameOut = s(frameOut);
    const CalcOutcome outcome = computeCalculation(state, request);
    QCOMPARE(int(outcome.status), int(CalcStatus::BadInput));
    QCOMPARE(int(outcome.field), field);
    QCOMPARE(q(outcome.message), message);
    // A rejected request leaves the state as built: no count, no change flag and no Frames result.
    QCOMPARE(state.calcCount, std::int64_t(0));
    QVERIFY(!state.workChanged);
    QCOMPARE(state.modeFrames[5].resultFrames, FrameCount(0));
}

// parseDecimal accepts an optional sign, a point at either end, an exponent and blanks around the
// number. It refuses empty or blank text, commas, inner blanks, two points, two signs, inf, nan,
// hexadecimal and an exponent too large to hold.
void TestCalculation::parseDecimal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("value");
    QTest::newRow("integer") << "50" << true << 50.0;
    QTest::newRow("fraction") << "12.5" << true << 12.5;
    QTest::newRow("blanks around") << "  12.5  " << true << 12.5;
    QTest::newRow("plus") << "+3" << true << 3.0;
    QTest::newRow("minus") << "-2.5" << true << -2.5;
    QTest::newRow("leading point") << ".5" << true << 0.5;
    QTest::newRow("trailing point") << "5." << true << 5.0;
    QTest::newRow("exponent") << "1e2" << true << 100.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("blanks only") << "   " << false << 0.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("comma") << "1,5" << false << 0.0;
    QTest::newRow("two points") << "1.2.3" << false << 0.0;
    QTest::newRow("infinity") << "inf" << false << 0.0;
    QTest::newRow("nan") << "nan" << false << 0.0;
    QTest::newRow("hexadecimal") << "0x10" << false << 0.0;
    QTest::newRow("two signs") << "+-1" << false << 0.0;
    QTest::newRow("inner blank") << "1 5" << false << 0.0;
    QTest::newRow("too large") << "1e99999" << false << 0.0;
}

void TestCalculation::parseDecimal()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(double, value);
    // The leading :: reaches the free function that this slot's own name would otherwise hide.
    const auto parsed = ::parseDecimal(s(text));
    QCOMPARE(parsed.has_value(), valid);
    if (parsed)
        QCOMPARE(static_cast<double>(*parsed), value);
}

// statusFiguresOfCells takes cell 0, then cell 2, and the percentage is cell 2 over cell 0, so 150
// / 300 is 50%. On the drop tab, 1800 over 3604 also gives 50, where the plain quotient would be
// about 49.94. A zero in either cell or a negative second gives 0, and a cell that is no number
// gives no figures.
void TestCalculation::statusPercentage_data()
{
    QTest::addColumn<QString>("cell2");
    QTest::addColumn<QString>("cell0");
    QTest::addColumn<bool>("dropTab");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("percentage");
    QTest::newRow("150 over 300") << "150"
                                  << "300" << false << true << 50.0;
    QTest::newRow("drop tab compensates") << "1800"
                                          << "3604" << true << true << 50.0;
    QTest::newRow("other tab does not") << "1800"
                                        << "3600" << false << true << 50.0;
    QTest::newRow("zero second") << "0"
                                 << "300" << false << true << 0.0;
    QTest::newRow("zero first") << "150"
                                << "0" << false << true << 0.0;
    QTest::newRow("negative") << "-150"
                              << "300" << false << true << 0.0;
    QTest::newRow("not a number") << "abc"
                                  << "300" << false << false << 0.0;
    QTest::newRow("empty cell") << "150"
                                << "" << false << false << 0.0;
}

void TestCalculation::statusPercentage()
{
    QFETCH(QString, cell2);
    QFETCH(QString, cell0);
    QFETCH(bool, dropTab);
    QFETCH(bool, valid);
    QFETCH(double, percentage);
    const auto figures = statusFiguresOfCells(s(cell0), s(cell2));
    QCOMPARE(figures.has_value(), valid);
    // The leading :: picks the free function over the slot of the same name.
    if (figures)
        QCOMPARE(::statusPercentage(*figures, dropTab), percentage);
}

// Cells that parse but divide to no finite number show empty text. Cell 2 of 1e-300 over cell 0 of
// 1e308 is tiny, so it shows 0.00%.
void TestCalculation::percentageShownOnlyWhenFinite_data()
{
    QTest::addColumn<QString>("cell0");
    QTest::addColumn<QString>("cell2");
    QTest::addColumn<QString>("shown");
    QTest::newRow("ordinary") << "300"
                              << "150"
                              << "50.00%";
    QTest::newRow("tiny first, huge second") << "1e-300"
                                             << "1e308"
                                             << "";
    QTest::newRow("quotient past the largest double") << "1e-300"
                                                      << "1e10"
                                                      << "";
    QTest::newRow("first below the smallest double") << "1e-4000"
                                                     << "150"
                                                     << "";
    QTest::newRow("second past the largest double") << "150"
                                                    << "1e4000"
                                                    << "";
    QTest::newRow("huge first") << "1e308"
                                << "1e-300"
                                << "0.00%";
}

// The Frames cells of an opened document can be any decimal numbers: a percentage that is no finite
// number shows nothing rather than "inf%".
void TestCalculation::percentageShownOnlyWhenFinite()
{
    QFETCH(QString, cell0);
    QFETCH(QString, cell2);
    QFETCH(QString, shown);
    const auto figures = statusFiguresOfCells(s(cell0), s(cell2));
    // Every cell pair here parses; only the percentage is at issue.
    QVERIFY(figures);
    // The shown text must be the same on the drop tab and off it.
    for (const bool dropTab : {false, true})
        QCOMPARE(q(::formatPercentage(::statusPercentage(*figures, dropTab))), shown);
}

// figures.first and figures.second are the Frames row's cells 0 and 2: 300 and 150 give 50%. With
// "%", cell 0 is the percentage 50, so 150 / 50 gives 300%. In Frame Mode, 10 / 45 gives 1000 /
// 45, about 22.22%.
void TestCalculation::outcomeCarriesStatusFigures_data()
{
    QTest::addColumn<bool>("frameMode");
    QTest::addColumn<int>("op");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");
    QTest::addColumn<double>("percentage");
    // 00:00:10:00 and 00:00:05:00 at the Frames rate of 30; in Frame Mode the numbers 45 and 10.
    QTest::newRow("timecodes") << false << 0 << 300.0 << 150.0 << 50.0;
    QTest::newRow("percent holds the percent first") << false << 4 << 50.0 << 150.0 << 300.0;
    QTest::newRow("frame numbers") << true << 0 << 45.0 << 10.0 << 1000.0 / 45;
}

void TestCalculation::outcomeCarriesStatusFigures()
{
    QFETCH(bool, frameMode);
    QFETCH(int, op);
    QFETCH(double, first);
    QFETCH(double, second);
    QFETCH(double, percentage);
    CalcState state;
    CalcRequest request = Request("00:00:10:00", op, "00:00:05:00", "50");
    request.frameMode = frameMode;
    request.frameIn = "45";
    request.frameOut = "10";
    const CalcOutcome outcome = computeCalculation(state, request);
    QCOMPARE(int(outcome.status), int(CalcStatus::Accepted));
    QCOMPARE(static_cast<double>(outcome.figures.first), first);
    QCOMPARE(static_cast<double>(outcome.figures.second), second);
    QCOMPARE(::statusPercentage(outcome.figures, false), percentage);
    // The figures are those of the Frames row the calculation logged.
    const LogRow &frames = outcome.rows[static_cast<std::size_t>(TimecodeMode::Frames)];
    // Reading the logged cells back gives the same figures, so an opened document's rows yield the
    // same status.
    const auto fromCells = statusFiguresOfCells(frames[0], frames[2]);
    QVERIFY(fromCells);
    QCOMPARE(static_cast<double>(fromCells->first), first);
    QCOMPARE(static_cast<double>(fromCells->second), second);
}

// Two decimals, a comma every three digits and a leading minus. The largest double prints in full,
// while infinities and NaN give empty text.
void TestCalculation::formatPercentage_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("50") << 50.0 << "50.00%";
    QTest::newRow("0") << 0.0 << "0.00%";
    QTest::newRow("two thirds") << 200.0 / 3 << "66.67%";
    QTest::newRow("999") << 999.0 << "999.00%";
    QTest::newRow("thousands") << 1234.5 << "1,234.50%";
    QTest::newRow("millions") << 1234567.891 << "1,234,567.89%";
    QTest::newRow("exact thousand") << 100000.0 << "100,000.00%";
    QTest::newRow("negative") << -1234.5 << "-1,234.50%";
    QTest::newRow("largest")
        << std::numeric_limits<double>::max()
        << QString::fromStdString(std::string(
               "179,769,313,486,231,570,814,527,423,731,704,356,798,070,567,525,844,996,598,917,476,803,157,"
               "260,"
               "780,028,538,760,589,558,632,766,878,171,540,458,953,514,382,464,234,321,326,889,464,182,768,"
               "467,546,703,537,516,986,049,910,576,551,282,076,245,490,090,389,328,944,075,868,508,455,133,"
               "942,304,583,236,903,222,948,165,808,559,332,123,348,274,797,826,204,144,723,168,738,177,180,"
               "919,299,881,250,404,026,184,124,858,368.00%"));
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << "";
    QTest::newRow("minus infinite") << -std::numeric_limits<double>::infinity() << "";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "";
}

void TestCalculation::formatPercentage()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    // The leading :: calls the free formatPercentage, not this slot.
    QCOMPARE(q(::formatPercentage(value)), text);
}

// QTEST_APPLESS_MAIN runs without a QApplication, since these tests use no widgets.
QTEST_APPLESS_MAIN(TestCalculation)
#include "tst_calculation.moc"
