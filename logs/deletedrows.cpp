// The rows taken out of the logs, newest last.
#include "logs/deletedrows.h"

#include <algorithm>

void DeletedRows::record(std::int64_t row, const std::array<LogRow, kModeCount> &rows)
{
    m_rows.push_back({row, rows});
}

std::optional<DeletedRow> DeletedRows::takeLast(std::int64_t rowCount)
{
    if (m_rows.empty())
        return std::nullopt;
    DeletedRow last = std::move(m_rows.back());
    m_rows.pop_back();
    last.row = std::clamp<std::int64_t>(last.row, 0, std::max<std::int64_t>(0, rowCount));
    return last;
}
