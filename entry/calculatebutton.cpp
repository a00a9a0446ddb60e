// The Calculate button and its three images.
#include "entry/calculatebutton.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <utility>

namespace {

// A screen reader meets the three images as one push button that it can press.
class CalculateButtonAccessible final : public QAccessibleWidget {
public:
    // Registers the button with the Button role, so assistive tools treat the custom-painted
    // widget as an ordinary push button.
    explicit CalculateButtonAccessible(CalculateButton *button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
    }
    QStringList actionNames() const override { return {pressAction()}; }
    // A press from a screen reader calls click() only while the button is enabled; a disabled
    // button ignores it, and the images do not change.
    void doAction(const QString &action) override
    {
        if (action == pressAction() && widget()->isEnabled())
            static_cast<CalculateButton *>(widget())->click();
    }
};

// Qt tries each installed factory for every object's class name; returning null for anything else
// leaves those objects to the other factories.
QAccessibleInterface *CalculateButtonInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("CalculateButton") && object && object->isWidgetType())
        return new CalculateButtonAccessible(static_cast<CalculateButton *>(object));
    return nullptr;
}

} // namespace

CalculateButton::CalculateButton(QWidget *parent)
    : QWidget(parent), m_normal(new QSvgRenderer(QStringLiteral(":/icons/calc-normal.svg"), this)),
      m_over(new QSvgRenderer(QStringLiteral(":/icons/calc-hover.svg"), this)),
      m_down(new QSvgRenderer(QStringLiteral(":/icons/calc-down.svg"), this))
{
    // The static local runs the comma expression once per process, so the factory is installed
    // when the first button is built and never twice.
    static const bool accessible = (QAccessible::installFactory(&CalculateButtonInterface), true);
    Q_UNUSED(accessible);
    setFixedSize(90, 33);
    // Without mouse tracking, move events arrive only while a button is held, and the hover image
    // would never appear.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(QStringLiteral("Calculate"));
    setAccessibleDescription(QStringLiteral("Calculate the result in every mode"));
}

QSize CalculateButton::sizeHint() const
{
    return {90, 33};
}

void CalculateButton::showNormalImage()
{
    setImage(Image::Normal);
}

void CalculateButton::setImage(Image image)
{
    // Avoids a repaint when the image is already showing.
    if (m_image == image)
        return;
    m_image = image;
    update();
}

void CalculateButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QSvgRenderer *renderer = m_image == Image::Normal ? m_normal : m_image == Image::Over ? m_over : m_down;
    // An SVG resource that failed to load leaves the renderer invalid, so the drawn fallback below
    // is used.
    if (renderer->isValid()) {
        renderer->render(&painter, rect());
        return;
    }
    // Without the artwork the button still reads as one.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(palette().button());
    painter.drawRoundedRect(rect().adjusted(1, 1, -1, -1), 5, 5);
    painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Calculate"));
}

void CalculateButton::mouseMoveEvent(QMouseEvent *event)
{
    // Only the normal image turns to hover; while the Down image shows, moves keep it and emit
    // nothing.
    if (m_image == Image::Normal)
        setImage(Image::Over);
    if (m_image == Image::Over)
        Q_EMIT hovered();
    // Handled here: the panel under the button would bring the normal image back.
    event->accept();
}

void CalculateButton::mousePressEvent(QMouseEvent *event)
{
    // Other buttons are accepted without changing the image.
    if (event->button() == Qt::LeftButton)
        setImage(Image::Down);
    event->accept();
}

void CalculateButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    setImage(Image::Over);
    // The release that ends a double click has already been counted by the double click.
    if (std::exchange(m_doubleClicked, false))
        return;
    // A release dragged off the button ends the press without a click.
    if (rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

void CalculateButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    // A double click gives press, release (clicked), double click (clicked), release (skipped by
    // the flag): two clicks, one for each press.
    setImage(Image::Down);
    m_doubleClicked = true;
    Q_EMIT clicked();
}

void CalculateButton::leaveEvent(QEvent *event)
{
    // Leaving always restores the normal image, even if a press is still held.
    showNormalImage();
    QWidget::leaveEvent(event);
}
