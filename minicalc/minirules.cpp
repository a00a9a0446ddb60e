// The mini calculator's rules that need no window.
#include "minicalc/minirules.h"

#include "engine/timecode.h"
#include "entry/entrykeys.h"
#include "settings/placement.h"

// A whole selection gives way to "0" for any key but an operator. A digit typed next then replaces
// that "0", so the selection is overwritten rather than extended. An operator leaves the text as
// it is.
QString FrameDisplayAfterKey(const QString &text, bool wholeSelected, char key)
{
    QString result = wholeSelected && !OperatorKey(key) ? QStringLiteral("0") : text;
    if (!isDigit(key))
        return result;
    // A lone "0" is replaced, not extended: typing 5 on "0" gives "5", not "05".
    if (result == QLatin1String("0"))
        return QString(QLatin1Char(key));
    // Once the text holds kMiniFrameLimit (9) characters, further digits are dropped without
    // notice.
    if (result.size() < kMiniFrameLimit)
        result += QLatin1Char(key);
    return result;
}

QString IndicatorText(char key)
{
    return IsMultiplyKey(key) ? QStringLiteral("x") : QString(QLatin1Char(key));
}

bool TimecodeDisplayAccepts(const LogDrag &drag, std::int64_t calculationCount)
{
    return !drag.fromFramesLog && !drag.isNumber && drag.fromValueCell && calculationCount > 0;
}

bool FrameDisplayAccepts(const LogDrag &drag)
{
    return drag.isNumber;
}

QPoint PlaceBeside(const QRect &owner, const QSize &frame, const QRect &available)
{
    constexpr int gap = 8;
    // QRect::right() is inclusive, so right() + 1 is the first column after the owner.
    int x = owner.right() + 1 + gap;
    if (x + frame.width() > available.x() + available.width()) {
        const int left = owner.left() - gap - frame.width();
        // When there is no room on the left either, the frame's right edge meets the area's right
        // edge, over the owner. PlaceInside then also brings the top back inside the area.
        x = left >= available.left() ? left : available.x() + available.width() - frame.width();
    }
    return PlaceInside(QRect(QPoint(x, owner.top()), frame), available).topLeft();
}
