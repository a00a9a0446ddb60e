// How printed lines fall on paper: wrapping one line, and filling pages with rows.
#include "documents/printing/pagination.h"

#include <algorithm>

namespace {

// Trailing spaces do not count towards a piece's width: they vanish at the break.
qsizetype TrimmedLength(QStringView line, qsizetype start, qsizetype end)
{
    while (end > start && line[end - 1] == u' ')
        --end;
    return end - start;
}

// The longest start of `line` from `start` (at least one character) that fits `width`, not ending
// between the halves of a surrogate pair.
qsizetype CharactersThatFit(QStringView line, qsizetype start, double width, const MeasureText &measure)
{
    qsizetype low = 1;
    qsizetype high = line.size() - start;
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (measure(line.mid(start, middle)) <= width)
            low = middle;
        else
            high = middle - 1;
    }
    if (start + low < line.size() && line[start + low].isLowSurrogate() && low > 1)
        --low;
    else if (start + low < line.size() && line[start + low].isLowSurrogate())
        ++low;
    return low;
}

} // namespace

std::vector<LineSegment> WrapLine(QStringView line, double width, double indent, const MeasureText &measure)
{
    if (line.isEmpty() || measure(line) <= width)
        return {{0, line.size(), false}};
    if (indent < 0 || indent >= width)
        indent = 0;

    std::vector<LineSegment> pieces;
    qsizetype start = 0;
    while (start < line.size()) {
        const bool continuation = !pieces.empty();
        const double room = continuation ? width - indent : width;
        // The furthest word end whose piece fits; each candidate ends just before a word begins.
        qsizetype end = -1;
        for (qsizetype next = start + 1; next <= line.size(); ++next) {
            const bool breakHere = next == line.size() || (line[next - 1] == u' ' && line[next] != u' ');
            if (!breakHere)
                continue;
            const qsizetype length = TrimmedLength(line, start, next);
            if (length > 0 && measure(line.mid(start, length)) > room)
                break;
            end = next;
        }
        qsizetype length = 0;
        if (end < 0) {
            // The first word alone is too wide: as much of it as fits.
            length = CharactersThatFit(line, start, room, measure);
            end = start + length;
        } else {
            length = TrimmedLength(line, start, end);
        }
        if (length > 0)
            pieces.push_back({start, length, continuation});
        start = end;
        while (start < line.size() && line[start] == u' ')
            ++start;
    }
    if (pieces.empty())
        pieces.push_back({0, 0, false});
    return pieces;
}

std::vector<PageStart> Paginate(std::span<const int> linesOfRow, int linesPerPage)
{
    linesPerPage = std::max(linesPerPage, 1);
    std::vector<PageStart> pages{{0, 0}};
    int used = 0;
    for (std::size_t index = 0; index < linesOfRow.size(); ++index) {
        const auto row = static_cast<std::int64_t>(index);
        const int lines = std::max(linesOfRow[index], 1);
        if (used + lines <= linesPerPage) {
            used += lines;
            continue;
        }
        if (lines <= linesPerPage) {
            pages.push_back({row, 0});
            used = lines;
            continue;
        }
        // Taller than a page: fill this page, then as many more as it needs.
        int placed = 0;
        if (used == linesPerPage) {
            pages.push_back({row, 0});
            used = 0;
        }
        placed = linesPerPage - used;
        while (lines - placed > 0) {
            pages.push_back({row, placed});
            used = std::min(linesPerPage, lines - placed);
            placed += used;
        }
    }
    return pages;
}
