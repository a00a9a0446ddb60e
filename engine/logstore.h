// One log's rows held compactly: the cells of every row in one shared buffer, each row found by its
// offset there.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/logrow.h"

// A row is stored as its seven cells in order, each as its length in bytes (7 bits a byte, the high
// bit saying that more follow: one byte for a cell under 128 bytes) and then its UTF-8 text. A row
// thus costs its text, seven bytes and an eight-byte offset, where seven std::strings cost over 220
// bytes; a document of 100,000 calculations (600,000 rows) keeps some 40 MB instead of 140 MB.
//
// Rows are appended at the end of the buffer. An edited cell writes its whole row again at the end
// and a removed row leaves its bytes behind; once such dead bytes outweigh the live ones the buffer
// is written afresh, so edits and removals cost amortised constant time per byte, as appends do.
// Reordering rows moves only their offsets.
class LogStore {
public:
    using Cells = std::array<std::string_view, kLogColumns>;

    LogStore() = default;
    explicit LogStore(const LogRows &rows);

    std::int64_t size() const { return static_cast<std::int64_t>(m_starts.size()); }
    bool empty() const { return m_starts.empty(); }

    // A cell's text, empty outside the rows. The view stays valid until the store next changes.
    std::string_view cell(std::int64_t row, int column) const;
    // The seven cells of a row (all empty outside the rows), with the same lifetime.
    Cells cells(std::int64_t row) const;
    LogRow row(std::int64_t row) const;
    // `out` takes row `row`'s cells, reusing its strings' room.
    void copyRow(std::int64_t row, LogRow &out) const;
    LogRows rows() const;

    void append(const LogRow &row);
    void append(const Cells &cells);
    // Room for `rows` more rows holding `textBytes` more bytes of cells (lengths included), so that
    // appending them allocates nothing more.
    void reserve(std::int64_t rows, std::size_t textBytes);
    // Gives back the room reserved but not used when it is more than an eighth of what is used.
    void shrinkToFit();
    // Replaces one cell's text; nothing outside the rows.
    void setCell(std::int64_t row, int column, std::string_view text);
    // Removes one row; nothing outside the rows.
    void erase(std::int64_t row);
    // Puts the rows in a new order: row i becomes the row that was at order[i]. False (and nothing
    // changes) unless `order` holds each of 0 .. size() - 1 once.
    bool reorder(const std::vector<std::int64_t> &order);
    void clear();

    // Bytes of memory the store holds (its buffers' capacities).
    std::size_t heapBytes() const;
    // Changes with every change of the rows, and differs between stores of different rows: a cache of
    // something made from the rows is current while the revision it was made at is.
    std::uint64_t revision() const { return m_revision; }

    // The same rows with the same cells, however they are laid out in memory.
    friend bool operator==(const LogStore &a, const LogStore &b);

private:
    const char *rowData(std::int64_t row) const;
    // Bytes the row at `data` takes in the buffer.
    static std::size_t recordSize(const char *data);
    void appendRecord(const Cells &cells);
    void changed();
    void compactIfWasteful();

    std::vector<char> m_text;
    std::vector<std::uint64_t> m_starts; // where each row begins in m_text
    std::size_t m_deadBytes = 0;         // bytes of rows edited or removed since
    std::uint64_t m_revision = 0;
};
