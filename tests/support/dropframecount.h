// Drop-frame labels found by counting, label after label, from midnight: a reference that shares
// nothing with the engine's arithmetic.
#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include <algorithm>

// 30 fps drop frame: labels 00 and 01 do not exist at second 00 of every minute but the tenth.
inline constexpr qint64 kCountedDropFrameDay = 24 * 6 * (9 * 1798 + 1800);

// The label of each frame number in `frames` (numbers outside the day are taken modulo the day),
// as "hh;mm;ss;ff".
inline QMap<qint64, QString> CountDropFrameLabels(const QList<qint64> &frames)
{
    QList<qint64> wanted;
    for (const qint64 frame : frames)
        wanted << ((frame % kCountedDropFrameDay) + kCountedDropFrameDay) % kCountedDropFrameDay;
    std::sort(wanted.begin(), wanted.end());
    QMap<qint64, QString> labels;
    int h = 0, m = 0, s = 0, f = 0;
    qint64 number = 0;
    for (const qint64 target : wanted) {
        for (; number < target; ++number) {
            if (++f == 30) {
                f = 0;
                if (++s == 60) {
                    s = 0;
                    if (++m == 60) {
                        m = 0;
                        ++h;
                    }
                }
            }
            if (s == 0 && f == 0 && m % 10 != 0)
                f = 2;
        }
        labels[target] = QStringLiteral("%1;%2;%3;%4")
                             .arg(h, 2, 10, QLatin1Char('0'))
                             .arg(m, 2, 10, QLatin1Char('0'))
                             .arg(s, 2, 10, QLatin1Char('0'))
                             .arg(f, 2, 10, QLatin1Char('0'));
    }
    QMap<qint64, QString> byFrame;
    for (const qint64 frame : frames)
        byFrame[frame] =
            labels[((frame % kCountedDropFrameDay) + kCountedDropFrameDay) % kCountedDropFrameDay];
    return byFrame;
}

// Frame numbers on both sides of every minute start of the day (a minute holds 1800 labels when it
// is a tenth minute, else 1798), and beyond the day's end, where the count starts again.
inline QList<qint64> FramesAroundMinuteStarts()
{
    QList<qint64> frames;
    qint64 minuteStart = 0;
    for (int minute = 0; minute <= 24 * 60; ++minute) {
        for (const qint64 offset : {-2, -1, 0, 1, 2})
            frames << minuteStart + offset;
        minuteStart += minute % 10 == 0 ? 1800 : 1798;
    }
    return frames;
}
