// The log model (checked by QAbstractItemModelTester while it grows, is edited, emptied and
// replaced), its column captions, and the cell editor it gives each log.
#include <QAbstractItemModelTester>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTest>

#include "logs/logdelegate.h"
#include "logs/logmodel.h"

namespace {

// The rows differ only in the first value and the result. The operator is "+", the second value is
// 00:00:05:00, and the auxiliary cell and the description are empty.
LogRow row(const std::string &first, const std::string &result)
{
    return {first, "+", "00:00:05:00", "=", result, "", ""};
}

} // namespace

class TestLogModel : public QObject {
    Q_OBJECT

private slots:
    void showsOneEmptyRowWhileEmpty();
    void appendsRowsAtTheEnd();
    void eraseAllLeavesOneEmptyRow();
    void replacesEveryRowAtOnce();
    void removesRows_data();
    void removesRows();
    void removingRowsBeyondTheLogFails();
    void insertsRowsBackInPlace_data();
    void insertsRowsBackInPlace();
    void lastRowFollowsEveryChange();
    void editsOnlyInEditMode();
    void editingReportsTheCell();
    void auxiliaryCellIsNeverEdited();
    void editorLimitsWhatIsTyped();
    void columnCaptions_data();
    void columnCaptions();

private:
    // Every change of the model is checked against the model contract as it happens.
    static void watch(LogModel &model)
    {
        // The tester is parented to the model, so it is deleted with it. QtTest reporting makes
        // any breach of the model contract fail the running test.
        new QAbstractItemModelTester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest, &model);
    }
};

void TestLogModel::showsOneEmptyRowWhileEmpty()
{
    LogModel model;
    watch(model);
    // rowCount counts the rows shown, with the blank row included. count counts the logged rows.
    // An empty log shows one blank row while count() and lastRow() report nothing.
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.columnCount(), 7);
    QCOMPARE(model.count(), 0);
    QVERIFY(model.lastRow() == nullptr);
    for (int column = 0; column < 7; ++column)
        QCOMPARE(model.data(model.index(0, column)).toString(), QString());
    // A blank row is not editable. The model is also not in edit mode here.
    QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));
}

void TestLogModel::appendsRowsAtTheEnd()
{
    LogModel model;
    watch(model);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    // The first append fills the blank row in place. The view gets one dataChanged and no
    // rowsInserted.
    model.appendRow(row("00:00:10:00", "00:00:15:00"));
    // The empty row on show becomes the first row: the view keeps one row.
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(model.data(model.index(0, 4)).toString(), QStringLiteral("00:00:15:00"));

    model.appendRow(row("00:00:20:00", "00:00:25:00"));
    model.appendRow(row("00:00:30:00", "00:00:35:00"));
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.count(), 3);
    QCOMPARE(inserted.count(), 2);
    // Arguments 1 and 2 of rowsInserted are first and last. The third append adds one row at index
    // 2.
    QCOMPARE(inserted.last().at(1).toInt(), 2);
    QCOMPARE(inserted.last().at(2).toInt(), 2);
    QCOMPARE(model.data(model.index(2, 0)).toString(), QStringLiteral("00:00:30:00"));
    QCOMPARE((*model.lastRow())[4], std::string("00:00:35:00"));
    QCOMPARE(model.cell(1, 1), QStringLiteral("+"));
    // Rows outside the log, here 3 and -1, give an empty string instead of failing.
    QCOMPARE(model.cell(3, 1), QString());
    QCOMPARE(model.cell(-1, 1), QString());
}

void TestLogModel::eraseAllLeavesOneEmptyRow()
{
    LogModel model;
    watch(model);
    for (int i = 0; i < 4; ++i)
        model.appendRow(row("00:00:10:00", "00:00:15:00"));
    // clear() drops every logged row and goes back to the one blank row. The next append fills
    // that row without growing rowCount.
    model.clear();
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.count(), 0);
    QCOMPARE(model.data(model.index(0, 0)).toString(), QString());
    // It grows again from the empty row.
    model.appendRow(row("00:00:01:00", "00:00:06:00"));
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.cell(0, 0), QStringLiteral("00:00:01:00"));
}

void TestLogModel::replacesEveryRowAtOnce()
{
    LogModel model;
    watch(model);
    model.appendRow(row("00:00:10:00", "00:00:15:00"));
    const LogRows opened{row("01:00:00:00", "01:00:05:00"), row("02:00:00:00", "02:00:05:00")};
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    // setRows replaces everything with a single modelReset. It sends no per-row signals.
    model.setRows(opened);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.rows(), opened);
    // An empty list gives the blank row again.
    model.setRows({});
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.count(), 0);
}

void TestLogModel::removesRows_data()
{
    QTest::addColumn<int>("logged");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("count");
    // The first cells of the rows left, in order.
    QTest::addColumn<QStringList>("left");
    // Rows shown afterwards, never below 1 because of the blank row.
    QTest::addColumn<int>("rowsShown");
    QTest::newRow("middle row") << 4 << 1 << 1 << QStringList{"r0", "r2", "r3"} << 3;
    QTest::newRow("last row") << 4 << 3 << 1 << QStringList{"r0", "r1", "r2"} << 3;
    QTest::newRow("first row") << 2 << 0 << 1 << QStringList{"r1"} << 1;
    // The only row goes: the log shows its one empty row again.
    QTest::newRow("only row") << 1 << 0 << 1 << QStringList{} << 1;
    QTest::newRow("every row") << 3 << 0 << 3 << QStringList{} << 1;
    // Removing rows 1 and 2 of five leaves r0, r3 and r4.
    QTest::newRow("two in the middle") << 5 << 1 << 2 << QStringList{"r0", "r3", "r4"} << 3;
}

void TestLogModel::removesRows()
{
    QFETCH(int, logged);
    QFETCH(int, row);
    QFETCH(int, count);
    QFETCH(QStringList, left);
    QFETCH(int, rowsShown);
    LogModel model;
    watch(model);
    for (int i = 0; i < logged; ++i)
        model.appendRow(LogRow{"r" + std::to_string(i), "+", "", "=", "", "", ""});
    QVERIFY(model.removeRows(row, count));
    QCOMPARE(model.rowCount(), rowsShown);
    QCOMPARE(model.count(), left.size());
    QStringList firstCells;
    for (int i = 0; i < model.count(); ++i)
        firstCells << model.cell(i, 0);
    QCOMPARE(firstCells, left);
    // Once the log is empty, lastRow is null and the blank row is back.
    if (left.isEmpty()) {
        QVERIFY(model.lastRow() == nullptr);
        QCOMPARE(model.data(model.index(0, 0)).toString(), QString());
    }
}

void TestLogModel::insertsRowsBackInPlace_data()
{
    QTest::addColumn<int>("logged");
    QTest::addColumn<int>("position");
    // The first cells of the rows, in order.
    QTest::addColumn<QStringList>("after");
    // Into an empty log the row replaces the blank row, so rowCount stays 1.
    QTest::newRow("into an empty log") << 0 << 0 << QStringList{"new"};
    QTest::newRow("first") << 3 << 0 << QStringList{"new", "r0", "r1", "r2"};
    QTest::newRow("middle") << 3 << 1 << QStringList{"r0", "new", "r1", "r2"};
    QTest::newRow("at the end") << 3 << 3 << QStringList{"r0", "r1", "r2", "new"};
    // A position past the end, 9 with two rows, puts the row last instead of failing.
    QTest::newRow("past the end") << 2 << 9 << QStringList{"r0", "r1", "new"};
}

void TestLogModel::insertsRowsBackInPlace()
{
    QFETCH(int, logged);
    QFETCH(int, position);
    QFETCH(QStringList, after);
    LogModel model;
    watch(model);
    for (int i = 0; i < logged; ++i)
        model.appendRow(LogRow{"r" + std::to_string(i), "+", "", "=", "", "", "d" + std::to_string(i)});
    model.insertLoggedRow(position, LogRow{"new", "-", "", "=", "", "", "back"});
    QCOMPARE(model.count(), after.size());
    QCOMPARE(model.rowCount(), after.size());
    QStringList firstCells;
    for (int i = 0; i < model.count(); ++i) {
        firstCells << model.cell(i, 0);
        // Whole rows, descriptions with them.
        QCOMPARE(model.cell(i, 6), model.cell(i, 0) == QLatin1String("new")
                                       ? QStringLiteral("back")
                                       : QLatin1Char('d') + model.cell(i, 0).mid(1));
    }
    QCOMPARE(firstCells, after);
    // lastRow follows an insertion at the end, as well as one elsewhere.
    QCOMPARE(model.lastRow()->at(0), after.last().toStdString());
}

void TestLogModel::removingRowsBeyondTheLogFails()
{
    LogModel model;
    watch(model);
    // The empty row of an empty log is no logged row.
    QVERIFY(!model.removeRow(0));
    model.appendRow(row("00:00:10:00", "00:00:15:00"));
    model.appendRow(row("00:00:20:00", "00:00:25:00"));
    // Removal fails for row 2 of two rows, for row -1, for rows 1 and 2 (which run past the end),
    // and under a valid parent index, since rows have no children. The count stays 2.
    QVERIFY(!model.removeRow(2));
    QVERIFY(!model.removeRow(-1));
    QVERIFY(!model.removeRows(1, 2));
    QVERIFY(!model.removeRows(0, 1, model.index(0, 0)));
    QCOMPARE(model.count(), 2);
}

void TestLogModel::lastRowFollowsEveryChange()
{
    LogModel model;
    watch(model);
    model.appendRow(row("00:00:10:00", "00:00:15:00"));
    model.appendRow(row("00:00:20:00", "00:00:25:00"));
    const LogRow *last = model.lastRow();
    QVERIFY(last);
    QCOMPARE((*last)[0], std::string("00:00:20:00"));
    // Asked again without a change, it is the same row.
    QCOMPARE(model.lastRow(), last);
    QCOMPARE((*last)[4], std::string("00:00:25:00"));

    model.setEditable(true);
    // An edit of the last row shows through lastRow. An edit of row 0 (next call) leaves it as it
    // was.
    QVERIFY(model.setData(model.index(1, 6), QStringLiteral("Scene 4")));
    QCOMPARE((*model.lastRow())[6], std::string("Scene 4"));
    QVERIFY(model.setData(model.index(0, 6), QStringLiteral("Scene 3")));
    QCOMPARE((*model.lastRow())[6], std::string("Scene 4"));

    // An opened document's rows are taken as they were read.
    LogStore opened(LogRows{row("01:00:00:00", "01:00:05:00"), row("02:00:00:00", "02:00:05:00"),
                            row("03:00:00:00", "03:00:05:00")});
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    // takeRows moves the store in with one modelReset. lastRow then points at the store's third
    // row and follows the later append and clear.
    model.takeRows(std::move(opened));
    QCOMPARE(reset.count(), 1);
    QCOMPARE(model.count(), 3);
    QCOMPARE(model.cell(1, 0), QStringLiteral("02:00:00:00"));
    QCOMPARE((*model.lastRow())[0], std::string("03:00:00:00"));
    model.appendRow(row("04:00:00:00", "04:00:05:00"));
    QCOMPARE((*model.lastRow())[0], std::string("04:00:00:00"));
    model.clear();
    QVERIFY(model.lastRow() == nullptr);
}

void TestLogModel::editsOnlyInEditMode()
{
    LogModel model;
    watch(model);
    model.appendRow(row("00:00:10:00", "00:00:15:00"));
    const QModelIndex description = model.index(0, 6);
    QVERIFY(!(model.flags(description) & Qt::ItemIsEditable));
    // Outside edit mode setData refuses, and the cell keeps its empty description.
    QVERIFY(!model.setData(description, QStringLiteral("Scene 4")));
    QCOMPARE(model.cell(0, 6), QString());

    model.setEditable(true);
    QVERIFY(model.flags(description) & Qt::ItemIsEditable);
    QVERIFY(model.setData(description, QStringLiteral("Scene 4")));
    QCOMPARE(model.cell(0, 6), QStringLiteral("Scene 4"));
    // Even in edit mode only the default role, Qt::EditRole, writes. DisplayRole is refused.
    QVERIFY(!model.setData(description, QStringLiteral("x"), Qt::DisplayRole));

    model.setEditable(false);
    QVERIFY(!model.setData(description, QStringLiteral("Scene 5")));
    QCOMPARE(model.cell(0, 6), QStringLiteral("Scene 4"));
}

void TestLogModel::auxiliaryCellIsNeverEdited()
{
    // A document keeps every cell but the auxiliary one, so only that one refuses an edit.
    LogModel model;
    watch(model);
    model.appendRow(row("00:00:10:00", "00:00:15:00"));
    model.setEditable(true);
    for (int column = 0; column < 7; ++column) {
        const QModelIndex cell = model.index(0, column);
        // Column 5, the auxiliary cell, is the only one that refuses. setData returns false and
        // the cell stays empty.
        const bool editable = column != 5;
        QCOMPARE(bool(model.flags(cell) & Qt::ItemIsEditable), editable);
        QCOMPARE(model.setData(cell, QStringLiteral("x")), editable);
        QCOMPARE(model.cell(0, column), editable ? QStringLiteral("x") : QString());
    }
}

void TestLogModel::editingReportsTheCell()
{
    LogModel model;
    watch(model);
    model.appendRow(row("00:00:10:00", "00:00:15:00"));
    model.appendRow(row("00:00:20:00", "00:00:25:00"));
    model.setEditable(true);
    QSignalSpy edited(&model, &LogModel::cellEdited);
    QVERIFY(model.setData(model.index(1, 4), QStringLiteral("00:00:26:00")));
    QCOMPARE(edited.count(), 1);
    // cellEdited carries the row and then the column of the edit.
    QCOMPARE(edited.at(0).at(0).toInt(), 1);
    QCOMPARE(edited.at(0).at(1).toInt(), 4);
    // The same text again is no edit.
    QVERIFY(model.setData(model.index(1, 4), QStringLiteral("00:00:26:00")));
    QCOMPARE(edited.count(), 1);
}

void TestLogModel::editorLimitsWhatIsTyped()
{
    LogModel model;
    model.appendRow(row("00:00:10:00", "00:00:15:00"));
    model.setEditable(true);
    LogCellDelegate delegate;
    QWidget parent;

    std::unique_ptr<QWidget> valueEditor(
        delegate.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 0)));
    auto *value = qobject_cast<QLineEdit *>(valueEditor.get());
    QVERIFY(value);
    // Value cells take at most 20 characters.
    QCOMPARE(value->maxLength(), 20);
    // Clearing first makes the typed keys the editor's only text.
    value->clear();
    QTest::keyClicks(value, QStringLiteral("01 02"));
    // The typed space is rejected, so "01 02" becomes "0102".
    QCOMPARE(value->text(), QStringLiteral("0102"));

    std::unique_ptr<QWidget> descriptionEditor(
        delegate.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 6)));
    auto *description = qobject_cast<QLineEdit *>(descriptionEditor.get());
    QVERIFY(description);
    // Descriptions take up to 100 characters, and spaces are kept.
    QCOMPARE(description->maxLength(), 100);
    QTest::keyClicks(description, QStringLiteral("Scene 4"));
    // setModelData writes the editor's text to the cell, which needs the model in edit mode.
    delegate.setModelData(description, &model, model.index(0, 6));
    QCOMPARE(model.cell(0, 6), QStringLiteral("Scene 4"));

    // A text put in past the validator is not stored either.
    description->setText(QStringLiteral("Scene\n5"));
    delegate.setModelData(description, &model, model.index(0, 6));
    QCOMPARE(model.cell(0, 6), QStringLiteral("Scene 4"));
    value->setText(QStringLiteral("01 02"));
    delegate.setModelData(value, &model, model.index(0, 0));
    // The space in the value is refused in the same way, so the first value stays 00:00:10:00.
    QCOMPARE(model.cell(0, 0), QStringLiteral("00:00:10:00"));
}

QTEST_MAIN(TestLogModel)
#include "tst_logmodel.moc"

void TestLogModel::columnCaptions_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("withOtherLabels");
    // Only the first value, the second value and the result take the captions given to
    // setValueCaptions. The other columns keep theirs.
    QTest::newRow("first value") << 0 << QStringLiteral("Out") << QStringLiteral("TC1");
    QTest::newRow("operator") << 1 << QStringLiteral("Operator") << QStringLiteral("Operator");
    QTest::newRow("second value") << 2 << QStringLiteral("In") << QStringLiteral("TC2");
    QTest::newRow("equals sign") << 3 << QStringLiteral("Equals") << QStringLiteral("Equals");
    QTest::newRow("result") << 4 << QStringLiteral("Duration") << QStringLiteral("Total");
    QTest::newRow("auxiliary") << 5 << QStringLiteral("Auxiliary") << QStringLiteral("Auxiliary");
    QTest::newRow("description") << 6 << QStringLiteral("Descriptions") << QStringLiteral("Descriptions");
}

void TestLogModel::columnCaptions()
{
    QFETCH(int, column);
    QFETCH(QString, caption);
    QFETCH(QString, withOtherLabels);
    LogModel model;
    watch(model);
    // The display text and the accessible text give the same caption.
    for (int role : {Qt::DisplayRole, Qt::AccessibleTextRole})
        QCOMPARE(model.headerData(column, Qt::Horizontal, role).toString(), caption);
    // Headers carry no icon.
    QVERIFY(!model.headerData(column, Qt::Horizontal, Qt::DecorationRole).isValid());

    QSignalSpy changed(&model, &QAbstractItemModel::headerDataChanged);
    // One call renames all three value captions with a single headerDataChanged.
    model.setValueCaptions(QStringLiteral("TC1"), QStringLiteral("TC2"), QStringLiteral("Total"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(0).value<Qt::Orientation>(), Qt::Horizontal);
    // The range must cover columns 0 to 4 and may be wider, so the test does not fix its exact
    // bounds.
    QVERIFY(changed.first().at(1).toInt() <= 0 && changed.first().at(2).toInt() >= 4);
    for (int role : {Qt::DisplayRole, Qt::AccessibleTextRole})
        QCOMPARE(model.headerData(column, Qt::Horizontal, role).toString(), withOtherLabels);
}
