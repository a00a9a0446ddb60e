// The search of a log, cell by cell.
#include "logs/findwalk.h"

#include <algorithm>

namespace {

// Only the letters a to z are raised: other letters keep their case whatever the box says.
char16_t RaiseAsciiLetter(QChar c)
{
    const char16_t unit = c.unicode();
    return unit >= u'a' && unit <= u'z' ? static_cast<char16_t>(unit - (u'a' - u'A')) : unit;
}

bool SameRaised(QChar a, QChar b)
{
    return RaiseAsciiLetter(a) == RaiseAsciiLetter(b);
}

} // namespace

bool MatchCell(QStringView cell, const FindQuery &query)
{
    const QStringView text = query.text;
    if (query.wholeWord) {
        if (cell.size() != text.size())
            return false;
        return query.matchCase ? cell == text
                               : std::equal(cell.begin(), cell.end(), text.begin(), SameRaised);
    }
    if (text.isEmpty())
        return false;
    if (query.matchCase)
        return cell.contains(text, Qt::CaseSensitive);
    return std::search(cell.begin(), cell.end(), text.begin(), text.end(), SameRaised) != cell.end();
}

void FindWalk::reset()
{
    *this = FindWalk();
}

FindWalk::Outcome FindWalk::foundAt(std::int64_t cell)
{
    m_found = true;
    m_lastFound = cell;
    m_row = cell / kLogColumns;
    m_column = static_cast<int>(cell % kLogColumns) + 1;
    return Outcome::Found;
}

FindWalk::Outcome FindWalk::endReached(std::int64_t rowCount)
{
    m_exhausted = true;
    m_row = rowCount;
    m_column = 0;
    return Outcome::EndReached;
}

FindWalk::Outcome FindWalk::next(std::int64_t rowCount, const CellText &cellAt, const FindQuery &query)
{
    m_found = false;
    m_wrappedNow = false;
    if (m_exhausted || rowCount <= 0)
        return Outcome::Exhausted;
    const std::int64_t cells = rowCount * kLogColumns;
    // A position past a log that has lost rows since is at its end.
    const std::int64_t start = std::min(position(), cells);
    const auto matches = [&](std::int64_t cell) {
        return MatchCell(cellAt(cell / kLogColumns, static_cast<int>(cell % kLogColumns)), query);
    };
    for (std::int64_t cell = start; cell < cells; ++cell) {
        if (matches(cell))
            return foundAt(cell);
    }
    // From the first cell every cell has been tested; after one round the end is reported.
    if (start == 0 || m_hasWrapped)
        return endReached(rowCount);
    m_hasWrapped = true;
    m_wrappedNow = true;
    for (std::int64_t cell = 0; cell < start; ++cell) {
        if (matches(cell))
            return foundAt(cell);
    }
    return endReached(rowCount);
}

FindWalk::Outcome FindWalk::previous(std::int64_t rowCount, const CellText &cellAt, const FindQuery &query)
{
    m_found = false;
    m_wrappedNow = false;
    if (m_exhausted || rowCount <= 0)
        return Outcome::Exhausted;
    const std::int64_t cells = rowCount * kLogColumns;
    // The cell before the last match, so that the same cell is not found again.
    const std::int64_t from = m_lastFound >= 0 ? m_lastFound : position();
    const std::int64_t start = std::min(from, cells) - 1;
    const auto matches = [&](std::int64_t cell) {
        return MatchCell(cellAt(cell / kLogColumns, static_cast<int>(cell % kLogColumns)), query);
    };
    for (std::int64_t cell = start; cell >= 0; --cell) {
        if (matches(cell))
            return foundAt(cell);
    }
    // From the last cell every cell has been tested; after one round the end is reported.
    if (start >= cells - 1 || m_hasWrapped)
        return endReached(rowCount);
    m_hasWrapped = true;
    m_wrappedNow = true;
    for (std::int64_t cell = cells - 1; cell > start; --cell) {
        if (matches(cell))
            return foundAt(cell);
    }
    return endReached(rowCount);
}
