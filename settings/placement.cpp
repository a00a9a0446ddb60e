// Placing windows inside the screens.
#include "settings/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

// How far apart two rectangles are: 0 when they touch or overlap.
qint64 Distance(const QRect &a, const QRect &b)
{
    // The gap along each axis, or 0 when the spans overlap. qint64 keeps the subtraction and the
    // squaring from overflowing int. The square of the distance is returned, because it is only
    // compared.
    const qint64 dx = std::max<qint64>({0, qint64(b.left()) - a.right(), qint64(a.left()) - b.right()});
    const qint64 dy = std::max<qint64>({0, qint64(b.top()) - a.bottom(), qint64(a.top()) - b.bottom()});
    return dx * dx + dy * dy;
}

// The product is taken in qint64, because width times height of a large area can pass the range of
// int.
qint64 Overlap(const QRect &a, const QRect &b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

// One coordinate of the window's start: inside [areaStart, areaEnd - length], the area's start
// winning when the window is longer than the area.
int Inside(int start, int length, int areaStart, int areaLength)
{
    // The min brings the end back inside the area, and the max then wins for a window longer than
    // the area. For example, start 50, length 300 and area 0..200 give min(50, -100) = -100, then
    // max(0, -100) = 0.
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

} // namespace

QRect PlaceInside(const QRect &window, const QRect &available)
{
    if (available.isEmpty())
        return window;
    QRect placed = window;
    placed.moveTo(Inside(window.left(), window.width(), available.left(), available.width()),
                  Inside(window.top(), window.height(), available.top(), available.height()));
    return placed;
}

QRect NearestArea(const QRect &window, const QList<QRect> &areas)
{
    QRect best;
    // -1 means no area has been chosen yet, so the first area is always taken, even when it
    // overlaps nothing.
    qint64 bestOverlap = -1;
    qint64 bestDistance = 0;
    for (const QRect &area : areas) {
        const qint64 overlap = Overlap(window, area);
        const qint64 distance = Distance(window, area);
        // Distance decides only while nothing overlaps. An equal overlap never replaces an earlier
        // area, so ties keep the first area in list order.
        const bool better = bestOverlap < 0 || overlap > bestOverlap ||
                            (overlap == 0 && bestOverlap == 0 && distance < bestDistance);
        if (better) {
            best = area;
            bestOverlap = overlap;
            bestDistance = distance;
        }
    }
    return best;
}

QPoint PlacedOnScreen(const QPoint &position, const QSize &size)
{
    const QRect window(position, size);
    QList<QRect> areas;
    for (const QScreen *screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    // With no screens, NearestArea returns an empty rect and PlaceInside leaves the position
    // unchanged.
    return PlaceInside(window, NearestArea(window, areas)).topLeft();
}

void CentreOnScreen(QWidget *window)
{
    // A window with no screen stays where it is. The frame geometry, decorations included, is
    // centred, and its top left is passed to move().
    if (const QScreen *shown = window->screen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(shown->availableGeometry().center());
        window->move(frame.topLeft());
    }
}
