// The mini calculator's rules that need no window: the frame display's typing, the operator
// indicator, and which drags its displays accept.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>

#include "minicalc/minicalchost.h"

// The frame display holds at most this many characters.
inline constexpr int kMiniFrameLimit = 9;

// The frame display after a keypad key: a whole selection makes way for "0" unless the key is an
// operator; a digit is appended (replacing a lone "0"), up to the limit.
QString FrameDisplayAfterKey(const QString &text, bool wholeSelected, char key);

// What the operator indicator shows for an operator key: the key itself, "x" for multiply.
QString IndicatorText(char key);

// The timecode display takes a timecode from a timecode log's value cell, while calculations exist.
bool TimecodeDisplayAccepts(const LogDrag &drag, std::int64_t calculationCount);
// The frame display takes a plain number.
bool FrameDisplayAccepts(const LogDrag &drag);

// Where the mini calculator opens when no position of its own is stored: its frame (of `frame` size)
// beside the owner's frame, to the right or else to the left, top edges level, wholly inside
// `available`; over the owner's right side only when neither side has room.
QPoint PlaceBeside(const QRect &owner, const QSize &frame, const QRect &available);
