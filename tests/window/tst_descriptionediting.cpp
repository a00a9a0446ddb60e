// "Edit Descriptions": while it is on the button looks pressed, and the keyboard is at the last row's
// description, so that what is typed next becomes the description and makes no calculation; turned
// off, the keyboard goes back to the first field.
#include <QAccessible>
#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <cmath>

#include "tests/window/windowfixture.h"

namespace {

// Types `text` and Return as a person does: each key goes to whatever has the keyboard by then.
void TypeIntoFocus(const QString &text)
{
    for (const QChar character : text)
        QTest::keyClicks(QApplication::focusWidget(), QString(character));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// The mean difference of two images' grey levels, 0 to 255.
double GreyDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.isNull())
        return 255;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    }
    return sum / (a.width() * a.height());
}

} // namespace

class TestDescriptionEditing : public QObject {
    Q_OBJECT

private slots:
    void typedTextGoesIntoTheLastDescription_data();
    void typedTextGoesIntoTheLastDescription();
    void buttonLooksPressedWhileEditing();
    void screenReaderTogglesEditing();
};

void TestDescriptionEditing::typedTextGoesIntoTheLastDescription_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("descriptionsShown");
    QTest::addColumn<bool>("frameMode");
    QTest::newRow("NonDrop, descriptions hidden") << 0 << false << false;
    QTest::newRow("PAL, descriptions shown") << 2 << true << false;
    QTest::newRow("Frames, Frame Mode") << 5 << false << true;
}

void TestDescriptionEditing::typedTextGoesIntoTheLastDescription()
{
    QFETCH(int, tab);
    QFETCH(bool, descriptionsShown);
    QFETCH(bool, frameMode);
    WindowFixture f({{QStringLiteral("StartWith/Descriptions"), descriptionsShown ? "1" : "0"}});
    QVERIFY(f.start());
    MainWindow &w = *f.window;
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    f.calculate(QStringLiteral("00:00:20:00"), 0, QStringLiteral("00:00:05:00"));
    f.calculate(QStringLiteral("00:00:30:00"), 1, QStringLiteral("00:00:05:00"));
    if (frameMode)
        f.action("FrameMode1")->trigger();
    f.selectTab(tab);

    QTest::mouseClick(f.button("EditBtn"), Qt::LeftButton);
    QVERIFY(f.button("EditBtn")->isChecked());
    LogView *view = f.logView(tab);
    QCOMPARE(QApplication::focusWidget(), view);
    QCOMPARE(view->currentIndex(), f.log(tab)->index(2, 6));

    TypeIntoFocus(QStringLiteral("Scene 4"));
    QTRY_COMPARE(f.log(tab)->cell(2, 6), QStringLiteral("Scene 4"));
    QCOMPARE(w.calcCount(), 3);
    for (int mode = 0; mode < kModeCount; ++mode) {
        QCOMPARE(f.log(mode)->count(), 3);
        if (mode != tab)
            QCOMPARE(f.log(mode)->cell(2, 6), QString());
    }

    // Turned off, the keyboard is back in the first field, ready for the next calculation.
    QTest::mouseClick(f.button("EditBtn"), Qt::LeftButton);
    QVERIFY(!f.button("EditBtn")->isChecked());
    QWidget *first = frameMode ? static_cast<QWidget *>(f.entry().frameIn) : f.entry().firstField;
    QCOMPARE(QApplication::focusWidget(), first);
    QCOMPARE(f.log(tab)->cell(2, 6), QStringLiteral("Scene 4"));
}

// In the Fusion style a checked tool button is only a shade darker; this one is clearly pressed, and
// says so to a screen reader.
void TestDescriptionEditing::buttonLooksPressedWhileEditing()
{
    QStyle *previous = QApplication::style();
    const QString previousName = previous ? previous->name() : QString();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    {
        WindowFixture f;
        QVERIFY(f.start());
        f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
        QToolButton *button = f.button("EditBtn");
        const QImage up = button->grab().toImage();

        button->click();
        QVERIFY(f.logArea()->editMode());
        const QImage down = button->grab().toImage();
        const double difference = GreyDifference(up, down);
        QVERIFY2(difference > 50, qPrintable(QStringLiteral("mean grey difference %1").arg(difference)));
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
        QVERIFY(accessible);
        QVERIFY(accessible->state().checkable);
        QVERIFY(accessible->state().checked);

        button->click();
        QVERIFY(!f.logArea()->editMode());
        QVERIFY(GreyDifference(up, button->grab().toImage()) < 1);
        QVERIFY(!accessible->state().checked);
    }
    QApplication::setStyle(QStyleFactory::create(previousName));
}

// A screen reader toggles the checkable button through its accessible action, without a click: the
// editing follows all the same.
void TestDescriptionEditing::screenReaderTogglesEditing()
{
    WindowFixture f;
    QVERIFY(f.start());
    f.calculate(QStringLiteral("00:00:10:00"), 0, QStringLiteral("00:00:05:00"));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(f.button("EditBtn"));
    QVERIFY(accessible && accessible->actionInterface());
    QAccessibleActionInterface *actions = accessible->actionInterface();
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));

    actions->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(f.button("EditBtn")->isChecked());
    QVERIFY(f.logArea()->editMode());
    QCOMPARE(QApplication::focusWidget(), f.logView(0));
    QVERIFY(f.window->workChanged());

    actions->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(!f.button("EditBtn")->isChecked());
    QVERIFY(!f.logArea()->editMode());
    QCOMPARE(QApplication::focusWidget(), f.entry().firstField);
}

QTEST_MAIN(TestDescriptionEditing)
#include "tst_descriptionediting.moc"
