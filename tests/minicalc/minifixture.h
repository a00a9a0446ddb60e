// The main window of a test with its mini calculator: the keypad's controls found by their names,
// the window opened by its command, keys typed into whichever of its controls has the focus.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QTimer>

#include "entry/calculatebutton.h"
#include "minicalc/keypad.h"
#include "minicalc/minicalc.h"
#include "minicalc/minicalchost.h"
#include "tests/window/windowfixture.h"

// Stands for the program's log drags: the drag it describes is whatever the test says.
struct FakeDragReader final : LogDragReader {
    std::optional<LogDrag> drag;
    std::optional<LogDrag> logDrag(const QDropEvent &) const override { return drag; }
};

struct MiniFixture : WindowFixture {
    using WindowFixture::WindowFixture;

    MiniCalc *mini() const { return findNamed<MiniCalc>(window.get(), "CalcMini"); }
    QLineEdit *display() const { return findNamed<QLineEdit>(mini(), "MaskEdit1"); }
    QLineEdit *frames() const { return findNamed<QLineEdit>(mini(), "FrameMini"); }
    QAbstractButton *selector() const { return findNamed<QAbstractButton>(mini(), "Panel1"); }
    QLabel *indicator() const { return findNamed<QLabel>(mini(), "Panel2"); }
    CalculateButton *calculateButton() const { return findNamed<CalculateButton>(mini(), "CalculateBtn"); }
    QTimer *releaseTimer() const { return findNamed<QTimer>(mini(), "Timer1"); }
    QAbstractButton *key(const char *name) const { return findNamed<QAbstractButton>(mini(), name); }

    // Starts the program and opens the mini calculator with "Mini Calc", as the active window.
    bool open()
    {
        if (!start())
            return false;
        action("MiniCalc1")->trigger();
        return miniActive();
    }
    // The mini calculator is the application's active window. (QWindow::isActive is true for a
    // transient window of the active one already.)
    bool miniActive() const
    {
        return QTest::qWaitFor([this] { return QApplication::activeWindow() == mini(); });
    }

    // One key press per character, to the control that has the focus: '\b' Backspace, '\r' Return.
    static void type(const QString &keys)
    {
        for (QChar c : keys) {
            QWidget *target = QApplication::focusWidget();
            QVERIFY2(target, "no control has the keyboard focus");
            if (c == u'\b')
                QTest::keyClick(target, Qt::Key_Backspace);
            else if (c == u'\r')
                QTest::keyClick(target, Qt::Key_Return);
            else
                QTest::keyClick(target, c.toLatin1());
        }
    }

    // One click of a keypad key by its object name.
    void click(const char *name) const { QTest::mouseClick(key(name), Qt::LeftButton); }

    // A drag entering a control and, when it is accepted, dropped there. True when it was accepted.
    static bool dragAndDrop(QWidget *target)
    {
        QMimeData data;
        const QPoint where(5, 5);
        QDragEnterEvent enter(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(QPointF(where), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        return drop.isAccepted();
    }
};
