// The about box: its size, caption and texts, accessible names, and the ways it closes.
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "help/aboutbox.h"

class TestAboutBox : public QObject {
    Q_OBJECT

private slots:
    void showsNameVersionAndCaption();
    void isBorderlessAndCentred();
    void everyControlHasAnAccessibleName();
    void versionNameFollowsText();
    void closesOnMouseButton_data();
    void closesOnMouseButton();
    void closesOnKey_data();
    void closesOnKey();
    void closesWhileModal();

private:
    static QLabel *label(const AboutBox &box, const char *name)
    {
        return box.findChild<QLabel *>(QString::fromLatin1(name));
    }
};

// The version text is set before showing, so the size and label checks below see the box as the
// program shows it.
void TestAboutBox::showsNameVersionAndCaption()
{
    AboutBox box;
    box.setVersionText(QStringLiteral("Version 1.65"));
    box.show();
    // Children are checked only once the box is on screen, since a child of a hidden window
    // reports isVisible() as false.
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    QCOMPARE(box.size(), QSize(311, 167));
    // Equal minimum and maximum sizes mean the user cannot resize the box away from the fixed size
    // just compared.
    QCOMPARE(box.minimumSize(), box.maximumSize());
    QCOMPARE(box.windowTitle(), QStringLiteral("About Corvane"));
    QCOMPARE(box.versionText(), QStringLiteral("Version 1.65"));

    QLabel *name = label(box, "ProductName");
    QLabel *version = label(box, "Version");
    QVERIFY(name && version);
    QCOMPARE(name->text(), QStringLiteral("Corvane"));
    QCOMPARE(version->text(), QStringLiteral("Version 1.65"));
    // Both lines and the icon fit inside the box and are not cut off.
    for (QWidget *child : box.findChildren<QWidget *>()) {
        QVERIFY2(child->isVisible(), qPrintable(child->objectName()));
        // A child's geometry is in its parent's coordinates, which are the box's own for its
        // direct children, so box.rect() is the matching frame to test it against.
        QVERIFY2(box.rect().contains(child->geometry()), qPrintable(child->objectName()));
    }
    // A size hint no wider than the label shows that the whole text fits, for example a label 200
    // pixels wide whose text asks for 180.
    QVERIFY(name->sizeHint().width() <= name->width());
    QVERIFY(version->sizeHint().width() <= version->width());
}

void TestAboutBox::isBorderlessAndCentred()
{
    AboutBox box;
    QVERIFY(box.windowFlags().testFlag(Qt::FramelessWindowHint));
    // Masking with WindowType_Mask keeps only the window type, so hint flags such as the frameless
    // one do not disturb the comparison with Qt::Dialog.
    QCOMPARE(box.windowFlags() & Qt::WindowType_Mask, Qt::Dialog);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The available geometry leaves out panels and taskbars, so this is the centre of the area
    // where windows are placed.
    const QPoint screenCentre = box.screen()->availableGeometry().center();
    // Two pixels, summed over both axes, absorb integer rounding of both centres, as with the
    // box's odd width of 311.
    QVERIFY2((box.geometry().center() - screenCentre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("box centre %1,%2, screen centre %3,%4")
                            .arg(box.geometry().center().x())
                            .arg(box.geometry().center().y())
                            .arg(screenCentre.x())
                            .arg(screenCentre.y())));
}

void TestAboutBox::everyControlHasAnAccessibleName()
{
    AboutBox box;
    box.setVersionText(QStringLiteral("Version 1.65"));
    // The box is never shown here, so the names must be set when it is built, not when it first
    // appears.
    QVERIFY(!box.accessibleName().isEmpty());
    const auto children = box.findChildren<QWidget *>();
    // At least three children must be found, so the loop below cannot pass on an empty list.
    QVERIFY(children.size() >= 3); // icon, name, version
    for (QWidget *child : children)
        QVERIFY2(!child->accessibleName().isEmpty(), qPrintable(child->objectName()));
}

void TestAboutBox::versionNameFollowsText()
{
    AboutBox box;
    QVERIFY(!label(box, "Version")->accessibleName().isEmpty()); // before the window sets it
    box.setVersionText(QStringLiteral("Version 1.65"));
    // The name must follow each new text, not only the first one, as the second call checks.
    QCOMPARE(label(box, "Version")->accessibleName(), QStringLiteral("Version 1.65"));
    box.setVersionText(QStringLiteral("Version 2.0"));
    QCOMPARE(label(box, "Version")->accessibleName(), QStringLiteral("Version 2.0"));
    QCOMPARE(label(box, "Version")->text(), QStringLiteral("Version 2.0"));
}

void TestAboutBox::closesOnMouseButton_data()
{
    QTest::addColumn<QString>("target"); // object name of the widget pressed on; empty: the box itself
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("pos");

    // Points on the box are in its own coordinates and lie inside 311 by 167, near its corners or
    // middle; points on a child are in that child's coordinates.
    QTest::newRow("left on the box") << QString() << Qt::LeftButton << QPoint(300, 160);
    QTest::newRow("right on the box") << QString() << Qt::RightButton << QPoint(5, 5);
    QTest::newRow("middle on the box") << QString() << Qt::MiddleButton << QPoint(150, 150);
    QTest::newRow("left on the name") << QStringLiteral("ProductName") << Qt::LeftButton << QPoint(3, 3);
    QTest::newRow("left on the version") << QStringLiteral("Version") << Qt::LeftButton << QPoint(3, 3);
    QTest::newRow("right on the icon") << QStringLiteral("ProgramIcon") << Qt::RightButton << QPoint(10, 10);
}

void TestAboutBox::closesOnMouseButton()
{
    QFETCH(QString, target);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, pos);

    AboutBox box;
    box.setVersionText(QStringLiteral("Version 1.65"));
    QSignalSpy accepted(&box, &QDialog::accepted);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    // An empty target presses on the box itself; otherwise the child is looked up by its object
    // name.
    QWidget *pressed = target.isEmpty() ? &box : box.findChild<QWidget *>(target);
    QVERIFY(pressed);
    // Only a press is sent, with no release, so the box must close on the press alone.
    QTest::mousePress(pressed, button, Qt::NoModifier, pos);
    QVERIFY(!box.isVisible());
    // Exactly one accepted signal shows that the box closes by accepting, whichever button or
    // child was pressed.
    QCOMPARE(accepted.count(), 1);
}

void TestAboutBox::closesOnKey_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    // Escape is included, yet the test below still expects accepted, not rejected, so every key
    // ends the box the same way.
    QTest::newRow("Escape") << int(Qt::Key_Escape) << Qt::KeyboardModifiers();
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers();
    QTest::newRow("letter") << int(Qt::Key_A) << Qt::KeyboardModifiers();
    QTest::newRow("F1") << int(Qt::Key_F1) << Qt::KeyboardModifiers();
    QTest::newRow("Shift alone") << int(Qt::Key_Shift) << Qt::KeyboardModifiers();
    // Shift+Tab is sent as Backtab with the Shift modifier, and the accepted count below must
    // still be one.
    QTest::newRow("Shift+Tab, closed once")
        << int(Qt::Key_Backtab) << Qt::KeyboardModifiers(Qt::ShiftModifier);
}

void TestAboutBox::closesOnKey()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    // No version text is set, so closing by key must not depend on it.
    AboutBox box;
    QSignalSpy accepted(&box, &QDialog::accepted);
    box.show();
    box.activateWindow();
    // The box is made the active window before the key is sent, as it is when the program shows
    // it.
    QVERIFY(QTest::qWaitForWindowActive(&box));

    QTest::keyClick(&box, Qt::Key(key), modifiers);
    QVERIFY(!box.isVisible());
    QCOMPARE(accepted.count(), 1);
}

void TestAboutBox::closesWhileModal()
{
    // The main window shows the box with exec(); a click must end that modal loop.
    AboutBox box;
    bool clicked = false;
    // exec() blocks until the box closes, so the click is queued with a zero timer and runs once
    // the modal loop is running; the box as the context object drops the timer if the box is gone.
    QTimer::singleShot(0, &box, [&box, &clicked] {
        QVERIFY(box.isVisible());
        // mouseClick sends a press and then a release, and the press alone already ends the loop.
        QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        clicked = true;
    });
    // done(-1) makes exec() return -1, so a box that ignored the click fails the comparison below.
    QTimer::singleShot(5000, &box, [&box] { box.done(-1); }); // keeps a failure from hanging the run
    QCOMPARE(box.exec(), int(QDialog::Accepted));
    // The flag shows that the queued click ran before exec() returned.
    QVERIFY(clicked);
    QVERIFY(!box.isVisible());
}

QTEST_MAIN(TestAboutBox)
#include "tst_aboutbox.moc"
