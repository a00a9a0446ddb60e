// A damaged or foreign layout in the store (column widths out of all reason, a window position on a
// monitor that is gone) still gives a usable window on this screen, and is not written back.
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include "documents/celltext.h"
#include "logs/columnlayout.h"
#include "settings/settings.h"
#include "settings/settingsmodel.h"
#include "tests/window/windowfixture.h"

namespace {

// The stored column keys in column order: entry i is the "Grid/" key for log column i. The data
// rows and the check after close both index it by column.
const QStringList kGridNames{"1A", "1B", "1C", "1D", "1E", "1F", "1G"};

// Stored values as "Section/Name" -> text.
using StoredValues = QList<std::pair<QString, QString>>;

// Gives every grid key the same text so that one row can damage all column widths at once. For
// example, "2147483647" yields pairs from "Grid/1A" to "Grid/1G", each holding that text.
StoredValues EveryWidth(const QString &text)
{
    StoredValues stored;
    for (const QString &name : kGridNames)
        stored.append({QStringLiteral("Grid/") + name, text});
    return stored;
}

QRect Available(const QWidget &window)
{
    // Falls back to the primary screen when the window reports none, so the bounds checks always
    // measure against some screen's available area.
    const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen->availableGeometry();
}

// The widest window the column ranges allow, with descriptions shown.
int WidestWindow()
{
    // Zero-initialised, then each slot is set to its column's largest allowed width.
    std::array<int, 7> widest{};
    for (int column = 0; column < kLogColumns; ++column)
        widest[static_cast<std::size_t>(column)] = ColumnBaseWidthRange(column).max;
    // The grid width with every column at its maximum and descriptions on (the true argument) is
    // turned into a window width. This is the upper bound the damaged-width rows are checked
    // against.
    return GridWindowWidths(NeededWidth(widest, true)).window;
}

} // namespace

// Where a stored coordinate should end up: kept as stored, moved to the available area's start, or
// moved so the frame's far edge lands on the area's end.
enum class Edge { Kept, Start, End };
// Registers Edge with Qt's meta-type system so it can serve as a QTest data column.
Q_DECLARE_METATYPE(Edge)

class TestStoredLayout : public QObject {
    Q_OBJECT

private slots:
    void damagedWidthsKeepTheWindowUsable_data();
    void damagedWidthsKeepTheWindowUsable();
    void storedPositionIsBroughtOnScreen_data();
    void storedPositionIsBroughtOnScreen();
    void widerWindowWidensTheDescriptions_data();
    void widerWindowWidensTheDescriptions();
};

void TestStoredLayout::damagedWidthsKeepTheWindowUsable_data()
{
    QTest::addColumn<StoredValues>("stored");
    QTest::newRow("every width 2^31 - 1") << EveryWidth(QStringLiteral("2147483647"));
    QTest::newRow("every width -2^31") << EveryWidth(QStringLiteral("-2147483648"));
    QTest::newRow("description 5,000 wide")
        << StoredValues{{QStringLiteral("Grid/1G"), QStringLiteral("5000")}};
    QTest::newRow("description 100,000 wide")
        << StoredValues{{QStringLiteral("Grid/1G"), QStringLiteral("100000")}};
    QTest::newRow("first value 0 wide") << StoredValues{{QStringLiteral("Grid/1A"), QStringLiteral("0")}};
}

void TestStoredLayout::damagedWidthsKeepTheWindowUsable()
{
    QFETCH(StoredValues, stored);
    // Descriptions are switched on in every row so that the description column, stored as
    // "Grid/1G", is part of the layout under check.
    stored.append({QStringLiteral("StartWith/Descriptions"), QStringLiteral("1")});
    WindowFixture f(stored);
    QVERIFY(f.start());
    MainWindow &w = *f.window;

    // Every column within the range of its header section, the window no wider than they allow.
    for (int column = 0; column < kLogColumns; ++column) {
        const IntRange range = ColumnBaseWidthRange(column);
        const int width = f.logArea()->columnWidth(column);
        QVERIFY2(width >= range.min && width <= range.max,
                 qPrintable(QStringLiteral("column %1 is %2 wide").arg(column).arg(width)));
    }
    QVERIFY2(w.width() <= WidestWindow(), qPrintable(QStringLiteral("the window is %1 wide").arg(w.width())));
    // The menus are on the screen.
    const QRect available = Available(w);
    // The File menu's rectangle takes the size of the first menu-bar action and places it at the
    // bar's top-left in global coordinates.
    const QRect fileMenu(w.menuBar()->mapToGlobal(QPoint(0, 0)),
                         w.menuBar()->actionGeometry(w.menuBar()->actions().first()).size());
    QVERIFY2(available.contains(fileMenu),
             qPrintable(QStringLiteral("File menu at %1,%2").arg(fileMenu.x()).arg(fileMenu.y())));

    // What is written back at exit is as sane: the next start is no worse.
    QVERIFY(w.close());
    // After close the store holds what the window wrote back. Each width must again lie in its
    // column's range, so a damaged value does not survive into the next start.
    for (int column = 0; column < kLogColumns; ++column) {
        const int width = WindowFixture::stored(QStringLiteral("Grid/") + kGridNames[column]).toInt();
        const IntRange range = ColumnBaseWidthRange(column);
        QVERIFY2(width >= range.min && width <= range.max,
                 qPrintable(QStringLiteral("column %1 stored as %2").arg(column).arg(width)));
    }
}

void TestStoredLayout::storedPositionIsBroughtOnScreen_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("top");
    QTest::addColumn<Edge>("horizontal"); // where the window's left edge goes: kept, at the screen's
    QTest::addColumn<Edge>("vertical");   // start (left, top) or so that it ends at the screen's end
    // The offscreen screen is 800 x 600; the window about 340 x 390.
    QTest::newRow("on the screen") << "50"
                                   << "60" << Edge::Kept << Edge::Kept;
    // At left 700 on the 800-wide screen, a frame about 340 wide would cross the right edge, so
    // End expects its right edge on the screen's last column.
    QTest::newRow("partly off the right edge") << "700"
                                               << "60" << Edge::End << Edge::Kept;
    QTest::newRow("partly below the bottom") << "50"
                                             << "500" << Edge::Kept << Edge::End;
    QTest::newRow("on a monitor that is gone") << "20000"
                                               << "15000" << Edge::End << Edge::End;
    QTest::newRow("left of the screen") << "-3000"
                                        << "60" << Edge::Start << Edge::Kept;
    QTest::newRow("above the screen") << "50"
                                      << "-30" << Edge::Kept << Edge::Start;
    // The two int extremes as stored text: the huge left is expected pulled back to the end, and
    // the hugely negative top to the start.
    QTest::newRow("2^31 - 1 and -2^31") << "2147483647"
                                        << "-2147483648" << Edge::End << Edge::Start;
}

void TestStoredLayout::storedPositionIsBroughtOnScreen()
{
    QFETCH(QString, left);
    QFETCH(QString, top);
    QFETCH(Edge, horizontal);
    QFETCH(Edge, vertical);
    // Seeds only the two position keys, spelled as the store spells them; all other settings stay
    // at their defaults.
    WindowFixture f({{QStringLiteral("Postion/MainLeft"), left}, {QStringLiteral("Postion/MainTop"), top}});
    QVERIFY(f.start());
    MainWindow &w = *f.window;
    const QRect available = Available(w);
    const QRect frame = w.frameGeometry();
    // The frame must fit the available area in both directions first, or no placement could
    // satisfy the containment check at the end.
    QVERIFY(frame.width() <= available.width() && frame.height() <= available.height());

    // QRect's right() and bottom() are the last pixel inside, so End places the start at end -
    // length + 1. For an area spanning x 0 to 799 and a frame 340 wide, that is 799 - 340 + 1 =
    // 460.
    const auto expected = [](Edge edge, int stored, int start, int end, int length) {
        return edge == Edge::Kept ? stored : edge == Edge::Start ? start : end - length + 1;
    };
    QCOMPARE(frame.left(),
             expected(horizontal, left.toInt(), available.left(), available.right(), frame.width()));
    QCOMPARE(frame.top(),
             expected(vertical, top.toInt(), available.top(), available.bottom(), frame.height()));
    QVERIFY(available.contains(frame));

    // The place it was put is the place stored at exit.
    QVERIFY(w.close());
    // The values written at exit must equal the position the window was actually given, not the
    // stored input.
    QCOMPARE(WindowFixture::stored(QStringLiteral("Postion/MainLeft")), QString::number(w.pos().x()));
    QCOMPARE(WindowFixture::stored(QStringLiteral("Postion/MainTop")), QString::number(w.pos().y()));
}

void TestStoredLayout::widerWindowWidensTheDescriptions_data()
{
    QTest::addColumn<bool>("descriptions");
    QTest::addColumn<int>("change");
    QTest::addColumn<int>("growth");
    // growth is how much the window and the description column should gain for a resize by change.
    // Narrowing below the laid-out width is refused (growth 0), and with descriptions hidden a
    // wider request leaves the width as it was.
    QTest::newRow("widened by 120") << true << 120 << 120;
    QTest::newRow("narrowed below the laid-out width") << true << -50 << 0;
    QTest::newRow("descriptions hidden keep the width") << false << 120 << 0;
}

void TestStoredLayout::widerWindowWidensTheDescriptions()
{
    QFETCH(bool, descriptions);
    QFETCH(int, change);
    QFETCH(int, growth);
    const StoredValues shown{
        {QStringLiteral("StartWith/Descriptions"), QString::number(descriptions ? 1 : 0)}};
    // Declared outside the block so they outlive the first fixture, which is destroyed before the
    // second start reads its stored width.
    int width = 0;
    int description = 0;
    QString stored;
    {
        WindowFixture f(shown);
        QVERIFY(f.start());
        MainWindow &w = *f.window;
        width = w.width();
        description = f.logArea()->columnWidth(kDescriptionColumn);
        const int section = f.header(0)->sectionSize(kDescriptionColumn);
        const int log = f.logView(0)->width();
        const int header = f.header(0)->width();
        // The description's base width in the settings before the resize, which is the baseline
        // for the value written at exit.
        const int storedBase =
            f.window->settings().values().columnBaseWidth[static_cast<std::size_t>(kDescriptionColumn)];

        w.resize(width + change, w.height());
        // QTRY_COMPARE keeps polling, because the window may reach its new width only after
        // pending events are processed.
        QTRY_COMPARE(w.width(), width + growth);
        QCOMPARE(f.logArea()->columnWidth(kDescriptionColumn), description + growth);
        // Every log and header takes the width, and the columns before the description keep theirs.
        for (int mode = 0; mode < kModeCount; ++mode) {
            // Each mode's header and log must take the same growth, not only the one on view.
            QCOMPARE(f.header(mode)->sectionSize(kDescriptionColumn), section + growth);
            QCOMPARE(f.logView(mode)->width(), log + growth);
            QCOMPARE(f.header(mode)->width(), header + growth);
        }
        QVERIFY(w.close());
        stored = WindowFixture::stored(QStringLiteral("Grid/1G"));
        // The stored description width grows by exactly the on-screen growth.
        QCOMPARE(stored.toInt(), storedBase + growth);
    }

    // The next start comes back as wide.
    WindowFixture again(StoredValues(shown) << std::pair{QStringLiteral("Grid/1G"), stored});
    QVERIFY(again.start());
    // Fed only the written-back "Grid/1G", the new window must come back at the widened size.
    QCOMPARE(again.window->width(), width + growth);
    QCOMPARE(again.logArea()->columnWidth(kDescriptionColumn), description + growth);
}

QTEST_MAIN(TestStoredLayout)
#include "tst_storedlayout.moc"
