// How printed lines fall on paper: a line too wide for the page continues on the next line, and the
// rows fill the pages one after another. Pure rules; the widths come from the caller.
#pragma once

#include <QStringView>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

// The width a text takes when printed, in the caller's units.
using MeasureText = std::function<double(QStringView)>;

// A piece of a line as printed: characters [start, start + length) of the line. Continuations are
// printed indented.
struct LineSegment {
    qsizetype start = 0;
    qsizetype length = 0;
    bool continuation = false;
    friend bool operator==(const LineSegment &, const LineSegment &) = default;
};

// Breaks a line that is wider than `width` into pieces that fit: the first piece at the full width,
// each continuation at `width - indent`. Breaks fall after spaces, which the break swallows; a word
// wider than its piece is broken between characters (never inside a surrogate pair). A line that
// fits, an empty line too, is one piece. An indent that would leave no room is not applied.
std::vector<LineSegment> WrapLine(QStringView line, double width, double indent, const MeasureText &measure);

// Where a page starts: at line `line` (0 but for a row taller than a page) of row `row`.
struct PageStart {
    std::int64_t row = 0;
    int line = 0;
    friend bool operator==(const PageStart &, const PageStart &) = default;
};

// Lays rows of `linesOfRow[r]` printed lines onto pages of `linesPerPage` lines. A row that does not
// fit in what is left of a page starts the next page, so that its continuations stay with it; a row
// taller than a whole page runs on from where it starts. No rows still make one page. A page holds
// at least one line, whatever `linesPerPage` says.
std::vector<PageStart> Paginate(std::span<const int> linesOfRow, int linesPerPage);
