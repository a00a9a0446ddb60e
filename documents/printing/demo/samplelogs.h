// Sample logs of real calculations for the print demo, the printing tests and the benchmark.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <string>

#include "documents/document.h"
#include "engine/calculation.h"
#include "engine/logrow.h"
#include "engine/timecode.h"

struct SampleLogs {
    std::array<LogRows, kModeCount> rows;
    std::int64_t userFps = 15;
    double framesFps = 29.97;

    // The logs as a save or a print reads them; `this` must outlive them.
    DocumentLogs logs() const
    {
        DocumentLogs logs = LogsOf(rows, static_cast<std::int64_t>(rows[0].size()));
        logs.userFps = userFps;
        logs.framesFps = framesFps;
        return logs;
    }
};

// A description of exactly 100 characters, the longest a log cell holds.
inline std::string LongSampleDescription(std::int64_t row)
{
    std::string text = "Reel " + std::to_string(row % 40 + 1) +
                       " - wide shot of the harbour at dawn, the ferry leaving, gulls over the pier and the "
                       "crowd waving";
    text.resize(100, '.');
    return text;
}

// `count` calculations, Out minus In of a shot: every fourth row has no description, every tenth
// a 100-character one, the others a short one.
inline SampleLogs MakeSampleLogs(std::int64_t count)
{
    SampleLogs sample;
    CalcState state;
    state.userFps = sample.userFps;
    state.framesFps = sample.framesFps;
    for (auto &log : sample.rows)
        log.reserve(static_cast<std::size_t>(count));
    for (std::int64_t r = 0; r < count; ++r) {
        CalcRequest request;
        const auto in =
            Timecode{static_cast<std::int32_t>(1 + r / 3000 % 20), static_cast<std::int32_t>(r / 50 % 60),
                     static_cast<std::int32_t>(r % 60), static_cast<std::int32_t>(r * 7 % 24)};
        const auto out = Timecode{in.hours, in.minutes, in.seconds, in.frames};
        Timecode later = out;
        later.seconds = (later.seconds + 5 + static_cast<std::int32_t>(r % 17)) % 60;
        later.minutes = (later.minutes + 1) % 60;
        request.first = timecodeText(later);
        request.second = timecodeText(in);
        request.op = Operator::Subtract;
        request.rangeCheck = false;
        const CalcOutcome outcome = computeCalculation(state, request);
        std::string description;
        if (r % 10 == 9)
            description = LongSampleDescription(r);
        else if (r % 4 != 3)
            description = "Scene " + std::to_string(r / 4 + 1) + ", take " + std::to_string(r % 4 + 1);
        for (int mode = 0; mode < kModeCount; ++mode) {
            LogRow row = outcome.rows[static_cast<std::size_t>(mode)];
            row[kLogColumns - 1] = description;
            sample.rows[static_cast<std::size_t>(mode)].push_back(std::move(row));
        }
    }
    return sample;
}
