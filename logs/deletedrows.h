// The rows taken out of the logs since the last calculation, open or New, kept so that Undo Delete can
// bring them back where they were. Plain bookkeeping, without a window.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/logrow.h"
#include "engine/timecode.h"

// One deleted calculation: the row it stood in, and its row in each of the six logs.
struct DeletedRow {
    std::int64_t row = 0;
    std::array<LogRow, kModeCount> rows{};
    friend bool operator==(const DeletedRow &, const DeletedRow &) = default;
};

class DeletedRows {
public:
    // A row is about to be taken out of the logs.
    void record(std::int64_t row, const std::array<LogRow, kModeCount> &rows);
    // The row deleted last, to be put back; empty when none is kept. Taken back in the reverse order
    // of the deletions, every row returns to the place it had. Its place is kept within the
    // `rowCount` rows the logs hold now (it goes back at the end when the logs have fewer rows).
    std::optional<DeletedRow> takeLast(std::int64_t rowCount);
    bool empty() const { return m_rows.empty(); }
    std::size_t size() const { return m_rows.size(); }
    // Another calculation, an open or New: the deletions before it are no longer undone.
    void clear() { m_rows.clear(); }

private:
    std::vector<DeletedRow> m_rows;
};
