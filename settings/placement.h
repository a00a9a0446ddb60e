// Where a window goes when a stored position is put in force: wholly inside the available area of
// the screen nearest to it, whatever screens there are now.
#pragma once

#include <QList>
#include <QRect>

class QWidget;

// `window` moved (never resized) so that it lies inside `available`: a side that sticks out is brought
// back to the area's edge. A window larger than the area keeps its top left corner (its title bar and
// menus) inside it. An empty area leaves the window where it is.
QRect PlaceInside(const QRect &window, const QRect &available);

// Of `areas` (each screen's available area), the one `window` overlaps most; when it overlaps none,
// the one nearest to it. Empty when there are no areas.
QRect NearestArea(const QRect &window, const QList<QRect> &areas);

// Where a window of `size` stored at `position` (its frame's top left corner) goes on this desktop.
QPoint PlacedOnScreen(const QPoint &position, const QSize &size);

// Puts `window` in the middle of the available area of its screen.
void CentreOnScreen(QWidget *window);
