// Timecode values, the six modes, and the conversions between timecodes and frame counts.
#include "engine/timecode.h"

#include <algorithm>
#include <array>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <type_traits>

#include "engine/wrapping.h"

namespace {

constexpr std::int32_t wrapInc(std::int32_t v)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v) + 1u);
}

// The remainder in [0, divisor) for a positive divisor.
constexpr std::int64_t floorMod(std::int64_t value, std::int64_t divisor)
{
    const std::int64_t r = value % divisor;
    return r < 0 ? r + divisor : r;
}

// Labels per ten minutes and per dropped minute in 30 fps drop frame.
constexpr FrameCount kDropTenMinutes = 17'982;
constexpr FrameCount kDropMinute = 1'798;

} // namespace

std::string_view modeTabCaption(TimecodeMode mode)
{
    switch (mode) {
    case TimecodeMode::NonDrop:
        return "NonDrop";
    case TimecodeMode::DropFrame:
        return "DropFrm";
    case TimecodeMode::Pal:
        return "PAL";
    case TimecodeMode::Film:
        return "Film/24P";
    case TimecodeMode::User:
    case TimecodeMode::Frames:
        break;
    }
    return {};
}

Timecode carryOnce(Timecode tc, std::int64_t rate)
{
    if (tc.frames == rate) {
        tc.seconds = wrapInc(tc.seconds);
        tc.frames = 0;
    }
    if (tc.seconds == 60) {
        tc.minutes = wrapInc(tc.minutes);
        tc.seconds = 0;
    }
    if (tc.minutes == 60) {
        tc.hours = wrapInc(tc.hours);
        tc.minutes = 0;
    }
    if (tc.hours == 24)
        tc.hours = 0;
    return tc;
}

namespace {

// A count within one day at rate R to hours, minutes, seconds and frames; the rate as a constant
// where it is one, so that the divisions become multiplications.
template <typename Rate> Timecode splitDay(FrameCount inDay, Rate rate)
{
    const auto seconds = static_cast<std::int32_t>(inDay / rate);
    return {seconds / 3600, seconds / 60 % 60, seconds % 60,
            static_cast<std::int32_t>(inDay - static_cast<FrameCount>(seconds) * rate)};
}

} // namespace

Timecode timecodeFromFrames(std::int64_t rate, FrameCount frames)
{
    const std::int64_t r = saneUserFps(rate);
    const FrameCount day = 86'400 * r;
    // One remainder does what adding or subtracting whole days until the count fits would do.
    const FrameCount inDay = frames >= 0 && frames < day ? frames : floorMod(frames, day);
    // The fields are within their limits, so the carry step that ends the conversion changes nothing.
    switch (r) {
    case 30:
        return splitDay(inDay, std::integral_constant<FrameCount, 30>());
    case 25:
        return splitDay(inDay, std::integral_constant<FrameCount, 25>());
    case 24:
        return splitDay(inDay, std::integral_constant<FrameCount, 24>());
    default:
        return splitDay(inDay, r);
    }
}

FrameCount framesFromTimecodeAtRealRate(const Timecode &tc, double fps)
{
    // A whole rate gives a whole product, which the extended-precision sum holds exactly and the
    // rounding keeps: the integer sum is the same number, without the rounding's cost.
    constexpr double kLargestWholeRate = 1'000'000;
    if (fps >= 1 && fps <= kLargestWholeRate && fps == std::floor(fps))
        return wrapAdd(wrapMul(wholeSeconds(tc), static_cast<std::int64_t>(fps)), tc.frames);
    const long double seconds = static_cast<long double>(wholeSeconds(tc));
    return roundHalfEven(seconds * static_cast<long double>(fps) + static_cast<long double>(tc.frames));
}

std::int64_t roundHalfEven(long double value)
{
    if (std::isnan(value))
        return 0;
    // 2^63 is exact in long double; anything at or beyond it does not fit.
    constexpr long double limit = 9223372036854775808.0L;
    if (value >= limit)
        return std::numeric_limits<std::int64_t>::max();
    if (value <= -limit)
        return std::numeric_limits<std::int64_t>::min();
    // The hardware rounds to nearest with ties to even unless someone changed the rounding mode,
    // and it does so without the costly switch of the x87 control word that truncation needs.
    if (std::fegetround() == FE_TONEAREST)
        return std::llrintl(value);
    // Truncate, then settle the fraction; value - whole is exact in the 64-bit mantissa.
    const auto whole = static_cast<std::int64_t>(value);
    const long double fraction = value - static_cast<long double>(whole);
    const bool odd = (whole & 1) != 0;
    if (fraction > 0.5L || (fraction == 0.5L && odd))
        return whole + 1;
    if (fraction < -0.5L || (fraction == -0.5L && odd))
        return whole - 1;
    return whole;
}

FrameCount framesFromDropFrameLabel(const Timecode &label)
{
    // Two labels are dropped in every minute but the tenth.
    const std::int64_t totalMinutes = wrapAdd(wrapMul(label.hours, 60), label.minutes);
    const std::int64_t dropped = wrapMul(2, totalMinutes - totalMinutes / 10);
    return wrapAdd(framesFromTimecode(label, 30), -dropped);
}

Timecode dropFrameLabelFromFrames(FrameCount frames)
{
    FrameCount n = floorMod(frames, kDropFrameDay);
    const FrameCount tens = n / kDropTenMinutes;
    const FrameCount rest = n % kDropTenMinutes;
    n += 18 * tens;
    if (rest >= 2)
        n += 2 * ((rest - 2) / kDropMinute);
    return timecodeFromFrames(30, n);
}

double dropCompensate(double x, bool dropFrameTabActive)
{
    if (!dropFrameTabActive)
        return x;
    const double a = x >= 1800 ? std::trunc(x / 1800) : 0;
    const double b = x >= 18000 ? std::trunc(x / 18000) : 0;
    return x + 2 * a - 2 * b;
}

namespace {

// "00" to "99", two characters each.
constexpr auto kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

void writePair(char *out, std::int32_t value)
{
    std::memcpy(out, &kDigitPairs[static_cast<std::size_t>(2 * value)], 2);
}

} // namespace

std::string timecodeText(const Timecode &tc, char separator)
{
    char text[kMaxTimecodeText];
    return std::string(text, writeTimecodeText(text, tc, separator));
}

char *writeTimecodeText(char *out, const Timecode &tc, char separator)
{
    const auto below100 = [](std::int32_t v) { return static_cast<std::uint32_t>(v) < 100u; };
    if (below100(tc.hours) & below100(tc.minutes) & below100(tc.seconds) & below100(tc.frames)) {
        writePair(out, tc.hours);
        writePair(out + 3, tc.minutes);
        writePair(out + 6, tc.seconds);
        writePair(out + 9, tc.frames);
        out[2] = out[5] = out[8] = separator;
        return out + 11;
    }
    // Fields beyond two digits keep all their digits; below ten (negatives too) they get one "0".
    const std::int32_t fields[] = {tc.hours, tc.minutes, tc.seconds, tc.frames};
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            *out++ = separator;
        if (fields[i] < 10)
            *out++ = '0';
        out = writeDecimal(out, fields[i]);
    }
    return out;
}

char *writeDecimal(char *out, std::int64_t value)
{
    return std::to_chars(out, out + kMaxDecimalText, value).ptr;
}

namespace {

std::string ReSeparate(std::string_view text, char separator)
{
    if (text.size() < 11)
        return std::string(text);
    return {text[0], text[1], separator, text[3], text[4], separator,
            text[6], text[7], separator, text[9], text[10]};
}

} // namespace

std::string withSemicolons(std::string_view text)
{
    return ReSeparate(text, ';');
}

std::string withColons(std::string_view text)
{
    return ReSeparate(text, ':');
}

std::string cutToNonBlankCount(std::string_view text)
{
    const auto kept =
        static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return c != ' '; }));
    return std::string(text.substr(0, kept));
}

std::optional<Timecode> parseTimecodeField(std::string_view text)
{
    if (text.size() < 11)
        return std::nullopt;
    std::int32_t values[4];
    for (int field = 0; field < 4; ++field) {
        const char tens = text[static_cast<std::size_t>(field * 3)];
        const char units = text[static_cast<std::size_t>(field * 3 + 1)];
        if (!isDigit(tens) || !isDigit(units))
            return std::nullopt;
        values[field] = (tens - '0') * 10 + (units - '0');
    }
    return Timecode{values[0], values[1], values[2], values[3]};
}

std::optional<std::size_t> firstNonDigit(std::string_view text)
{
    for (std::size_t pos : {0, 1, 3, 4, 6, 7, 9, 10}) {
        if (pos >= text.size() || !isDigit(text[pos]))
            return pos;
    }
    return std::nullopt;
}

std::int64_t largestFrame(int tab, std::int64_t userFps)
{
    return modeRate(static_cast<TimecodeMode>(tab), userFps) - 1;
}

bool inRange(const Timecode &tc, int tab, std::int64_t userFps)
{
    return tc.hours >= 0 && tc.hours <= 23 && tc.minutes >= 0 && tc.minutes <= 59 && tc.seconds >= 0 &&
           tc.seconds <= 59 && tc.frames >= 0 && tc.frames <= largestFrame(tab, userFps);
}
