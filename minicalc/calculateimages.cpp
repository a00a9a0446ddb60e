// The mini calculator's Calculate button and its three images (the artwork of the main window's).
#include "minicalc/calculateimages.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <utility>

// The three renderers are children of the widget and load their images once; paintEvent picks one
// by m_image.
CalculateImages::CalculateImages(QWidget *parent)
    : QWidget(parent), m_normal(new QSvgRenderer(QStringLiteral(":/icons/calc-normal.svg"), this)),
      m_over(new QSvgRenderer(QStringLiteral(":/icons/calc-hover.svg"), this)),
      m_down(new QSvgRenderer(QStringLiteral(":/icons/calc-down.svg"), this))
{
    // The fixed size of 90 by 33 matches sizeHint.
    setFixedSize(90, 33);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(QStringLiteral("Calculate"));
    setAccessibleDescription(QStringLiteral("Calculate in the main window"));
}

QSize CalculateImages::sizeHint() const
{
    return {90, 33};
}

void CalculateImages::setImage(Image image)
{
    // This repaints only when the image actually changes, so repeated moves do not redraw.
    if (m_image == image)
        return;
    m_image = image;
    update();
}

void CalculateImages::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QSvgRenderer *renderer = m_image == Image::Normal ? m_normal : m_image == Image::Over ? m_over : m_down;
    // If the chosen image failed to load, a rounded button with the word Calculate is drawn
    // instead.
    if (renderer->isValid()) {
        renderer->render(&painter, rect());
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(palette().button());
    painter.drawRoundedRect(rect().adjusted(1, 1, -1, -1), 5, 5);
    painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Calculate"));
}

void CalculateImages::mouseMoveEvent(QMouseEvent *event)
{
    // The first move turns Normal into Over. While the button is pressed the image stays Down, so
    // hovered is not sent.
    if (m_image == Image::Normal)
        setImage(Image::Over);
    if (m_image == Image::Over)
        Q_EMIT hovered();
    // Handled here: the window under the button would bring the normal image back.
    event->accept();
}

void CalculateImages::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        setImage(Image::Down);
    event->accept();
}

void CalculateImages::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    setImage(Image::Over);
    // The release that ends a double click has already been counted by the double click.
    if (std::exchange(m_doubleClicked, false))
        return;
    // A release outside the button brings back the hover image but does not calculate.
    if (rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

void CalculateImages::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    // The double click calculates at once. A press, release, double click and release sequence
    // therefore gives two clicked signals, because the final release is skipped.
    setImage(Image::Down);
    m_doubleClicked = true;
    Q_EMIT clicked();
}

void CalculateImages::leaveEvent(QEvent *event)
{
    showNormal();
    QWidget::leaveEvent(event);
}
