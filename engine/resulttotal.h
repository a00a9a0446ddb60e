// The sum of the results of one log, in that log's own arithmetic: timecodes at the log's rate, the
// drop-frame log by its labels, the Frames log as frame counts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/timecode.h"

class ResultTotal {
public:
    ResultTotal(TimecodeMode mode, std::int64_t userFps);

    // Adds the result cell of one row. False when the text is not a result of this log (a timecode
    // of four fields of digits, ";" or ":" between them, or for the Frames log a whole number); the
    // total is then unknown.
    bool add(std::string_view result);

    // The sum as the log writes a result ("00:01:30:00", "00;01;30;00", "2700"), a day's overflow
    // wrapping as the calculator's own "+" does; nothing when a result could not be read.
    std::optional<std::string> text() const;

private:
    TimecodeMode m_mode;
    std::int64_t m_rate;
    FrameCount m_sum = 0;
    bool m_known = true;
};
