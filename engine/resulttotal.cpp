// The sum of the results of one log, in that log's own arithmetic.
#include "engine/resulttotal.h"

#include <cmath>

#include "engine/calculation.h"
#include "engine/wrapping.h"

namespace {

std::string_view Trimmed(std::string_view text)
{
    // Only spaces are trimmed; a tab leaves the text unreadable as a result.
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// Four fields of one to nine digits, each followed but the last by ':' or ';'.
std::optional<Timecode> ReadTimecode(std::string_view text)
{
    // Each field takes at most nine digits, so its value is at most 999,999,999, which fits in
    // int32. No range is checked here, so "00:00:00:99" is read as 99 frames.
    std::int32_t fields[4] = {0, 0, 0, 0};
    int field = 0;
    int digits = 0;
    for (const char c : text) {
        if (isDigit(c)) {
            if (++digits > 9)
                return std::nullopt;
            fields[field] = fields[field] * 10 + (c - '0');
        } else if ((c == ':' || c == ';') && digits > 0 && field < 3) {
            ++field;
            digits = 0;
        } else {
            return std::nullopt;
        }
    }
    // The text needs exactly four non-empty fields: "01:02:03" and "01:02:03:" are both refused.
    if (field != 3 || digits == 0)
        return std::nullopt;
    return Timecode{fields[0], fields[1], fields[2], fields[3]};
}

} // namespace

ResultTotal::ResultTotal(TimecodeMode mode, std::int64_t userFps)
    : m_mode(mode), m_rate(modeRate(mode, userFps))
{
}

bool ResultTotal::add(std::string_view result)
{
    // Once one result has failed, every later add returns false without reading, so the total
    // stays unknown.
    if (!m_known)
        return false;
    result = Trimmed(result);
    FrameCount frames = 0;
    if (m_mode == TimecodeMode::Frames) {
        const std::optional<long double> value = parseDecimal(result);
        // Beyond 2^63 a count no longer has a whole-number meaning the log could show.
        if (!value || *value != std::trunc(*value) || std::fabs(*value) >= 9.2e18L) {
            m_known = false;
            return false;
        }
        frames = static_cast<FrameCount>(*value);
    } else {
        const std::optional<Timecode> timecode = ReadTimecode(result);
        if (!timecode) {
            m_known = false;
            return false;
        }
        frames = m_mode == TimecodeMode::DropFrame ? framesFromDropFrameLabel(*timecode)
                                                   : framesFromTimecode(*timecode, m_rate);
    }
    m_sum = wrapAdd(m_sum, frames);
    return true;
}

std::optional<std::string> ResultTotal::text() const
{
    if (!m_known)
        return std::nullopt;
    switch (m_mode) {
    case TimecodeMode::Frames:
        return std::to_string(m_sum);
    case TimecodeMode::DropFrame:
        // The drop-frame sum is turned back into a label and written with ';' between the fields.
        return timecodeText(dropFrameLabelFromFrames(m_sum), ';');
    case TimecodeMode::NonDrop:
    case TimecodeMode::Pal:
    case TimecodeMode::Film:
    case TimecodeMode::User:
        break;
    }
    // timecodeFromFrames takes the sum modulo one day, so a sum beyond a day or below zero still
    // gives fields within their limits.
    return timecodeText(timecodeFromFrames(m_rate, m_sum), ':');
}
