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
    m_row = 0;
    m_column = 0;
    m_found = false;
}

FindWalk::Outcome FindWalk::next(std::int64_t rowCount, const CellText &cellAt, const FindQuery &query)
{
    m_found = false;
    while (m_row < rowCount && !m_found) {
        while (m_column < kLogColumns && !m_found) {
            m_found = MatchCell(cellAt(m_row, m_column), query);
            ++m_column;
        }
        if (!m_found) {
            ++m_row;
            m_column = 0;
            if (m_row == rowCount)
                return Outcome::EndReached;
        }
    }
    return m_found ? Outcome::Found : Outcome::Exhausted;
}
