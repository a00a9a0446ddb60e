// The mini calculator's keypad table and its picture buttons.
#include "minicalc/keypad.h"

#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include "entry/entrykeys.h"

const KeypadKey *KeyShownPressed(char typed)
{
    const char key = typed == '`' ? '~' : IsMultiplyKey(typed) ? '*' : typed;
    if (key == kClearKey)
        return nullptr;
    for (const KeypadKey &entry : kKeypad) {
        if (entry.key == key)
            return &entry;
    }
    return nullptr;
}

KeypadButton::KeypadButton(const KeypadKey &key, QWidget *parent)
    : QAbstractButton(parent), m_key(key),
      m_face(new QSvgRenderer(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(key.face)), this))
{
    setObjectName(QLatin1String(key.objectName));
    setAccessibleName(QLatin1String(key.accessibleName));
    // The keys are pressed by mouse or by typing into the display, which keeps the focus.
    setFocusPolicy(Qt::NoFocus);
    setGeometry(key.x, key.y, key.width, key.height);
}

QSize KeypadButton::sizeHint() const
{
    return {m_key.width, m_key.height};
}

void KeypadButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = rect();
    // Down, the key sinks by a pixel and its face darkens.
    const QRectF face = isDown() ? area.translated(0, 1) : area;
    if (m_face->isValid()) {
        m_face->render(&painter, face);
    } else {
        // Without the artwork the key still reads as one.
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.setBrush(palette().button());
        painter.drawRoundedRect(face.adjusted(1, 1, -1, -1), 3, 3);
        const QString text = m_key.key == kClearKey ? QStringLiteral("C")
                             : m_key.key == '.'     ? QStringLiteral("00")
                                                    : QString(QLatin1Char(m_key.key));
        painter.drawText(face, Qt::AlignCenter, text);
    }
    if (isDown()) {
        QPainterPath cap;
        cap.addRoundedRect(face.adjusted(1, 1, -1, -1), 3, 3);
        painter.fillPath(cap, QColor(31, 41, 51, 70));
    }
}
