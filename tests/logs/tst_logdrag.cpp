// The drag state of a drag from a log, the drop rules of every place, and the drag data that carries
// the state (refused when it comes from anywhere but this running program).
#include <QDataStream>
#include <QIODevice>
#include <QMimeData>
#include <QTest>
#include <memory>

#include "logs/logdrag.h"

Q_DECLARE_METATYPE(DragState)
Q_DECLARE_METATYPE(DropPlace)

namespace {

using Cells = std::array<QString, kLogColumns>;

// The same layout as a log row: first value, operator, second value, "=", result, empty auxiliary
// cell and description.
const Cells kTimecodeRow{"00:00:10:00", "+", "00:00:05:00", "=", "00:00:15:00", "", "Reel 2"};
// A percent row: its first value "50" is a plain number, while its second value and its result are
// timecodes.
const Cells kPercentRow{"50", "%", "00:00:05:00", "=", "00:00:02:15", "", ""};
const Cells kFramesRow{"300", "+", "150", "=", "450", "", "Reel 2"};
// Every cell is an empty QString.
const Cells kEmptyRow{};

// The parameters follow the field order value, row, isNumber, fromValueCell, fromCell, sourceMode,
// so each test row reads left to right as those fields.
DragState State(const QString &value, std::int64_t row, bool isNumber, bool fromValueCell, bool fromCell,
                int sourceMode)
{
    DragState state;
    state.value = value;
    state.row = row;
    state.isNumber = isNumber;
    state.fromValueCell = fromValueCell;
    state.fromCell = fromCell;
    state.sourceMode = sourceMode;
    return state;
}

} // namespace

class TestLogDrag : public QObject {
    Q_OBJECT

private slots:
    void dragStart_data();
    void dragStart();
    void dropRules_data();
    void dropRules();
    void trashDeletesOnlyLoggedRows_data();
    void trashDeletesOnlyLoggedRows();
    void dragDataCarriesTheState();
    void foreignDragDataIsRefused_data();
    void foreignDragDataIsRefused();
};

void TestLogDrag::dragStart_data()
{
    QTest::addColumn<DragState>("previous");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<Cells>("cells");
    QTest::addColumn<DragState>("expected");

    // The drag before, with row 7 and mode 5. The rows below show which of its fields a new drag
    // overwrites and which it keeps.
    const DragState earlier = State(QStringLiteral("01:00:00:00"), 7, true, true, true, 5);
    // Result column 4 in mode 0: the cell's text and row 2 replace the earlier value and row.
    // isNumber is false, and sourceMode becomes the mode passed in.
    QTest::newRow("result of a timecode log")
        << earlier << 0 << 4 << 2 << kTimecodeRow << State("00:00:15:00", 2, false, true, true, 0);
    QTest::newRow("first value of a timecode log")
        << earlier << 2 << 0 << 0 << kTimecodeRow << State("00:00:10:00", 0, false, true, true, 2);
    // The operator cell sets the row but keeps the value of the drag before.
    QTest::newRow("operator cell keeps the earlier value")
        << earlier << 0 << 1 << 3 << kTimecodeRow << State("01:00:00:00", 3, false, false, true, 0);
    // In mode 1 the description cell acts like the operator: the row changes, the earlier value
    // stays and fromValueCell is false.
    QTest::newRow("description cell of a timecode log")
        << earlier << 1 << 6 << 4 << kTimecodeRow << State("01:00:00:00", 4, false, false, true, 1);
    // The same row gives a number in column 0 and a timecode in column 2 (next row), so isNumber
    // depends on the cell as well as the row.
    QTest::newRow("percent value is a number")
        << earlier << 0 << 0 << 1 << kPercentRow << State("50", 1, true, true, true, 0);
    QTest::newRow("second value of a percent row is a timecode")
        << earlier << 0 << 2 << 1 << kPercentRow << State("00:00:05:00", 1, false, true, true, 0);
    // In mode 5 value cells count as numbers. So does the description cell (next row), whose text
    // "Reel 2" also becomes the value.
    QTest::newRow("Frames log result is a number")
        << earlier << 5 << 4 << 0 << kFramesRow << State("450", 0, true, true, true, 5);
    QTest::newRow("Frames log description is a number")
        << earlier << 5 << 6 << 0 << kFramesRow << State("Reel 2", 0, true, false, true, 5);
    // The operator cell in mode 5 keeps the earlier value and is no number.
    QTest::newRow("Frames log operator is no number")
        << earlier << 5 << 1 << 0 << kFramesRow << State("01:00:00:00", 0, false, false, true, 5);
    // Below the last row: no row, no cell; the row and the value stay.
    QTest::newRow("below the rows") << earlier << 0 << 4 << -1 << kEmptyRow
                                    << State("01:00:00:00", 7, false, false, false, 0);
    // Right of the columns, on a row: no cell, but the row's percent and Frames rules still look.
    QTest::newRow("right of the columns")
        << earlier << 5 << -1 << 2 << kFramesRow << State("01:00:00:00", 7, false, false, false, 5);
    // From a default state, an empty value cell is still taken: the value becomes the empty string
    // and fromValueCell is true.
    QTest::newRow("the empty row of an empty log")
        << DragState{} << 0 << 4 << 0 << kEmptyRow << State("", 0, false, true, true, 0);
}

void TestLogDrag::dragStart()
{
    QFETCH(DragState, previous);
    QFETCH(int, mode);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(Cells, cells);
    QFETCH(DragState, expected);
    // StartLogDrag builds the new state from the previous one and from the cell under the drag.
    // The fields are compared one by one, so a failure names the field.
    const DragState drag = StartLogDrag(previous, mode, column, row, cells);
    QCOMPARE(drag.value, expected.value);
    QCOMPARE(drag.row, expected.row);
    QCOMPARE(drag.isNumber, expected.isNumber);
    QCOMPARE(drag.fromValueCell, expected.fromValueCell);
    QCOMPARE(drag.fromCell, expected.fromCell);
    QCOMPARE(drag.sourceMode, expected.sourceMode);
}

void TestLogDrag::dropRules_data()
{
    QTest::addColumn<DragState>("drag");
    // The count that trashDeletesOnlyLoggedRows shows DeletesRow testing the row against.
    QTest::addColumn<qint64>("calcCount");
    // Taken by: first field, second field, memory button, mini timecode display, percent field,
    // FrameIn, FrameOut, mini frame display, Copy button, trash.
    QTest::addColumn<QList<bool>>("taken");

    const auto timecode = State("00:00:15:00", 0, false, true, true, 0);
    // A timecode from a value cell with two calculations goes to the four timecode places, to Copy
    // and to the trash. The percent and frame places refuse it.
    QTest::newRow("timecode result") << timecode << qint64(2) << QList<bool>{true,  true,  true,  true, false,
                                                                             false, false, false, true, true};
    // With a count of 0, the timecode places and the trash refuse even this drag. Only Copy takes
    // it.
    QTest::newRow("timecode with no calculations")
        << timecode << qint64(0)
        << QList<bool>{false, false, false, false, false, false, false, false, true, false};
    // A number goes to the percent field, the frame places, Copy and the trash, but to no timecode
    // place.
    QTest::newRow("percent value") << State("50", 0, true, true, true, 2) << qint64(1)
                                   << QList<bool>{false, false, false, false, true,
                                                  true,  true,  true,  true,  true};
    QTest::newRow("Frames log result")
        << State("450", 0, true, true, true, 5) << qint64(1)
        << QList<bool>{false, false, false, false, true, true, true, true, true, true};
    // A Frames log drag is no timecode even when it is no number (its operator cell).
    QTest::newRow("Frames log operator")
        << State("450", 0, false, true, true, 5) << qint64(1)
        << QList<bool>{false, false, false, false, false, false, false, false, true, true};
    // Not from a value cell: only Copy and the trash take it.
    QTest::newRow("operator cell") << State("00:00:15:00", 3, false, false, true, 0) << qint64(4)
                                   << QList<bool>{false, false, false, false, false,
                                                  false, false, false, true,  true};
    // With fromCell false, the trash refuses as well, leaving Copy. Copy takes every drag in this
    // table.
    QTest::newRow("outside the cells")
        << State("00:00:15:00", 3, false, false, false, 0) << qint64(4)
        << QList<bool>{false, false, false, false, false, false, false, false, true, false};
}

void TestLogDrag::dropRules()
{
    QFETCH(DragState, drag);
    QFETCH(qint64, calcCount);
    QFETCH(QList<bool>, taken);
    // The order must match the column comment in dropRules_data, because taken[i] is read by the
    // same index.
    const QList<DropPlace> places{DropPlace::FirstField,   DropPlace::SecondField,  DropPlace::MemoryButton,
                                  DropPlace::MiniTimecode, DropPlace::PercentField, DropPlace::FrameIn,
                                  DropPlace::FrameOut,     DropPlace::MiniFrames,   DropPlace::CopyButton,
                                  DropPlace::Trash};
    for (qsizetype i = 0; i < places.size(); ++i)
        QVERIFY2(AcceptsLogDrag(places[i], drag, calcCount) == taken[i],
                 qPrintable(QStringLiteral("place %1").arg(i)));
}

void TestLogDrag::trashDeletesOnlyLoggedRows_data()
{
    QTest::addColumn<qint64>("row");
    QTest::addColumn<qint64>("calcCount");
    QTest::addColumn<bool>("deletes");
    // A row is deleted only when 0 <= row < calcCount. Rows 0 and 2 of 3 pass, while rows 3, 4 and
    // -1 and any row with a count of 0 fail.
    QTest::newRow("first row") << qint64(0) << qint64(3) << true;
    QTest::newRow("last row") << qint64(2) << qint64(3) << true;
    // Rows count from 0: the count itself is past the last row.
    QTest::newRow("row equal to the count") << qint64(3) << qint64(3) << false;
    QTest::newRow("past a calculation") << qint64(4) << qint64(3) << false;
    QTest::newRow("no calculations") << qint64(0) << qint64(0) << false;
    QTest::newRow("negative row") << qint64(-1) << qint64(3) << false;
}

void TestLogDrag::trashDeletesOnlyLoggedRows()
{
    QFETCH(qint64, row);
    QFETCH(qint64, calcCount);
    QFETCH(bool, deletes);
    QCOMPARE(DeletesRow(State("x", row, false, false, true, 0), calcCount), deletes);
}

void TestLogDrag::dragDataCarriesTheState()
{
    // Semicolons in the value, row 12 and mode 1, so the round trip must keep non-default values
    // in every field.
    const DragState drag = State(QStringLiteral("01;00;00;00"), 12, false, true, true, 1);
    // LogDragData gives a new QMimeData, which this test owns and deletes through the unique_ptr.
    const std::unique_ptr<QMimeData> data(LogDragData(drag));
    QCOMPARE(data->formats(), QStringList{QLatin1String(kLogCellMimeType)});
    // Nothing another program would take for text.
    QVERIFY(!data->hasText());
    const std::optional<DragState> back = LogDragFromData(*data);
    QVERIFY(back);
    // All six fields come back equal through DragState's ==.
    QVERIFY(*back == drag);
}

void TestLogDrag::foreignDragDataIsRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Made like this program's data but with another program's token (another Corvane).
    QByteArray other;
    {
        QDataStream out(&other, QIODevice::WriteOnly);
        // The state fields follow two leading numbers in the same order as State. Only those
        // leading numbers set these bytes apart from this program's own data.
        out << quint32(1) << quint64(12345) << QStringLiteral("00:00:01:00") << qint64(0) << false << true
            << true << qint32(0);
    }
    QTest::newRow("another program's token") << other;
    QTest::newRow("empty") << QByteArray();
    // Four bytes, too few to hold a state.
    QTest::newRow("cut short") << QByteArray("\0\0\0\1", 4);
    const std::unique_ptr<QMimeData> ours(LogDragData(State("00:00:01:00", 0, false, true, true, 0)));
    // The first 20 bytes of real data must also fail, so a partial read counts as a refusal and
    // not as a state.
    QTest::newRow("ours cut short") << ours->data(QLatin1String(kLogCellMimeType)).left(20);
}

void TestLogDrag::foreignDragDataIsRefused()
{
    QFETCH(QByteArray, bytes);
    QMimeData data;
    // Each case puts its bytes under the log cell type, the one format LogDragFromData is shown to
    // read.
    data.setData(QLatin1String(kLogCellMimeType), bytes);
    QVERIFY(!LogDragFromData(data));
    // Plain text is no log drag either.
    QMimeData text;
    // Text with no log cell format is refused, even when it holds a timecode.
    text.setText(QStringLiteral("00:00:01:00"));
    QVERIFY(!LogDragFromData(text));
}

QTEST_APPLESS_MAIN(TestLogDrag)
#include "tst_logdrag.moc"
