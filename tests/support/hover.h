// The mouse moving over a control with no button held, delivered straight to it (QTest::mouseMove
// moves the pointer, which an offscreen window does not always pass on as a move event).
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

inline void Hover(QWidget *control, QPointF at = QPointF(3, 3))
{
    QMouseEvent move(QEvent::MouseMove, at, control->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(control, &move);
}
