// The status bar's messages against its help texts: a confirmation stays while the pointer stays on
// the control it came from and gives way when the pointer moves on; a good paste takes back the
// complaint about a bad one.
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QLabel>
#include <QStatusBar>
#include <QTest>

#include "tests/support/hover.h"
#include "tests/window/dragsupport.h"
#include "tests/window/windowfixture.h"

class TestStatusMessages : public QObject {
    Q_OBJECT
private slots:
    void confirmationStaysOnItsControl_data();
    void confirmationStaysOnItsControl();
    void goodPasteTakesBackTheComplaint();
    void panelsShowTheirWholeTexts();
};

void TestStatusMessages::confirmationStaysOnItsControl_data()
{
    QTest::addColumn<QString>("target");     // where the log value is dropped
    QTest::addColumn<QString>("underneath"); // the control under the pointer after the drop
    QTest::addColumn<QString>("message");
    QTest::newRow("copied by a drop on Copy") << "CopyBtn"
                                              << "CopyBtn"
                                              << "00:00:15:00 - copied to clipboard";
    QTest::newRow("row deleted on the trash") << "TrashClose"
                                              << "TrashClose"
                                              << "Total Calculations: 1";
}

void TestStatusMessages::confirmationStaysOnItsControl()
{
    QFETCH(QString, target);
    QFETCH(QString, underneath);
    QFETCH(QString, message);
    WindowFixture f;
    QVERIFY(f.start());
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    f.calculate(QStringLiteral("00:00:20:00"), 0, QStringLiteral("00:00:05:00"));
    QWidget *dropTarget = f.widget(target.toLatin1().constData());
    QCursor::setPos(dropTarget->mapToGlobal(dropTarget->rect().center()));
    QVERIFY(dragAndDrop(dropTarget, *dragFrom(f, 0, 4, 0)));
    QCOMPARE(f.statusText(), message);

    // The pointer goes on moving over the control: the message stays.
    QWidget *under = f.widget(underneath.toLatin1().constData());
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(under, &enter);
    Hover(under);
    Hover(under, QPointF(5, 5));
    QCOMPARE(f.statusText(), message);

    // Over another control the help comes back, and on the first control again too.
    Hover(f.button("PasteBtn"));
    QCOMPARE(f.statusText(), QStringLiteral("Paste from clipboard"));
    Hover(under);
    QVERIFY(f.statusText() != message);
}

void TestStatusMessages::goodPasteTakesBackTheComplaint()
{
    WindowFixture f;
    QVERIFY(f.start());
    QLineEdit *first = f.entry().firstField;
    first->setFocus(Qt::OtherFocusReason);
    QApplication::clipboard()->setText(QStringLiteral("take 2"));
    QTest::keyClick(first, Qt::Key_V, Qt::ControlModifier);
    QVERIFY2(f.statusText().startsWith(QStringLiteral("Clipboard text 'take 2' is not a timecode")),
             qPrintable(f.statusText()));
    QApplication::clipboard()->setText(QStringLiteral("01:02:03:04"));
    QTest::keyClick(first, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(first->text(), QStringLiteral("01:02:03:04"));
    QCOMPARE(f.statusText(), QString());
}

// A label shows its whole text when the text fits in its contents.
bool showsWholly(const QLabel *panel)
{
    return panel->fontMetrics().horizontalAdvance(panel->text()) <= panel->contentsRect().width();
}

void TestStatusMessages::panelsShowTheirWholeTexts()
{
    WindowFixture f;
    QVERIFY(f.start());
    auto *help = f.widget<QLabel>("StatusPanel0");
    auto *percent = f.widget<QLabel>("StatusPanel1");
    // Panel 0 takes the width the window gives it, beside the percentage.
    QVERIFY(help->width() + percent->width() >= f.window->statusBar()->width() - 24);
    Hover(f.logView(0)->viewport());
    QCOMPARE(help->text(), QStringLiteral("Drag timecode from grid or right click to copy"));
    QVERIFY2(showsWholly(help) || help->width() >= f.window->statusBar()->width() - percent->width() - 24,
             qPrintable(QString::number(help->width())));

    // 00:01:00:00 is 1800 times one frame: the whole figure shows.
    f.calculate(QStringLiteral("00:00:00:01"), 0, QStringLiteral("00:01:00:00"));
    QVERIFY(percent->text().size() > QStringLiteral("100.00%").size());
    QTRY_VERIFY2(showsWholly(percent), qPrintable(percent->text()));
    QVERIFY(showsWholly(help));
}

QTEST_MAIN(TestStatusMessages)
#include "tst_statusmessages.moc"
