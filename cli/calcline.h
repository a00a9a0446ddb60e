// One calculation of corvane-calc: operands as text in, the program's output lines or its message out.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "cli/options.h"
#include "cli/outputbuffer.h"
#include "engine/calculation.h"

class CalcLine {
public:
    explicit CalcLine(const CliOptions &options);

    // Computes FIRST OP SECOND. When accepted, appends the output (one line of six results, or
    // the six rows with --rows) to `out` and returns true; otherwise sets `error` and returns false.
    bool run(std::string_view first, std::string_view op, std::string_view second, OutputBuffer &out,
             std::string &error);

    enum class LineKind {
        Calculated, // its output is in `out`
        Rejected,   // `error` says why
        Comment,    // blank, or its first non-blank is '#': no calculation, and no fault
    };
    // The same for one input line: FIRST OP SECOND with blanks between them (a trailing CR is
    // ignored). The operator is the first word after FIRST that is one of + - x * / % ~ and has a
    // word after it, so operands may hold blanks (01 02 03 04) or end in a word (TAKE 2).
    LineKind runLine(std::string_view line, OutputBuffer &out, std::string &error);

    // The output lines of one calculation: 1, or 6 with --rows.
    int linesPerCalculation() const { return m_options.rows ? kModeCount : 1; }

    // --header: the names of the six modes, tab-separated, and a line end.
    void appendHeader(OutputBuffer &out) const;
    // --total: the sum of the results of every accepted calculation in each mode's own arithmetic
    // (one line, or one row per mode with --rows).
    void appendTotal(OutputBuffer &out) const;

private:
    bool readTimecode(const std::string &caption, std::string_view text, std::optional<Timecode> &into,
                      std::string &error) const;
    bool readSecond(std::string_view text, std::string &error);
    void appendResults(OutputBuffer &out) const;

    CliOptions m_options;
    CalcState m_state;
    CalcRequest m_request;
    CalcValues m_values;
    std::array<FrameCount, kModeCount> m_totals{};
};
