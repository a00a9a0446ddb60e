// A stand-in for the window behind the entry row: runs the engine on the row's requests and keeps
// the six logs.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/calculation.h"
#include "entry/entryrow.h"

class FakeEntryHost : public EntryHost {
public:
    CalcState state;
    std::array<LogRows, kModeCount> logs;
    std::vector<CalcRequest> requests; // every calculation asked for
    std::vector<std::string> rejections;

    CalcOutcome runCalculation(const CalcRequest &request) override
    {
        requests.push_back(request);
        CalcOutcome outcome = computeCalculation(state, request);
        if (outcome.status != CalcStatus::Accepted)
            rejections.push_back(outcome.message);
        else
            logRow(outcome.rows);
        return outcome;
    }

    const LogRow *lastRow(int mode) const override
    {
        const auto &log = logs.at(static_cast<std::size_t>(mode));
        return log.empty() ? nullptr : &log.back();
    }

    // Logs one row in every log (a made-up one, without a calculation).
    void logRow(const std::array<LogRow, kModeCount> &rows)
    {
        for (std::size_t m = 0; m < logs.size(); ++m)
            logs[m].push_back(rows[m]);
    }
};
