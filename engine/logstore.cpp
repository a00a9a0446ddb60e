// One log's rows held compactly in one buffer.
#include "engine/logstore.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace {

// Every change of any store takes a number no store had before.
std::atomic<std::uint64_t> g_lastRevision{0};

// Dead bytes are cleared away only past this much, so a few edits of a short log cost no copy.
constexpr std::size_t kLeastCompaction = 64 * 1024;

// Bytes of the length's encoding: one, plus one for every further 7 bits. 127 takes one byte, 128
// and 300 take two, and 16,384 takes three.
std::size_t lengthBytes(std::size_t length)
{
    std::size_t bytes = 1;
    while (length >= 0x80) {
        length >>= 7;
        ++bytes;
    }
    return bytes;
}

// Writes the low 7 bits first, with the high bit set on every byte but the last, so 300 becomes
// 0xAC 0x02. It writes exactly lengthBytes(length) bytes, which appendRecord relies on after
// sizing the buffer.
char *writeLength(char *to, std::size_t length)
{
    while (length >= 0x80) {
        *to++ = static_cast<char>((length & 0x7F) | 0x80);
        length >>= 7;
    }
    *to++ = static_cast<char>(length);
    return to;
}

// Reads a length at `from` and moves `from` past it.
std::size_t readLength(const char *&from)
{
    // Undoes writeLength, lowest group first: 0xAC 0x02 gives 44 + (2 << 7) = 300.
    std::size_t length = 0;
    int shift = 0;
    for (;;) {
        const auto byte = static_cast<unsigned char>(*from++);
        length |= static_cast<std::size_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0)
            return length;
        shift += 7;
    }
}

} // namespace

LogStore::LogStore(const LogRows &rows)
{
    // The exact encoded size of every cell, so that the appends below need no further allocation.
    std::size_t bytes = 0;
    for (const LogRow &row : rows) {
        for (const std::string &cell : row)
            bytes += lengthBytes(cell.size()) + cell.size();
    }
    reserve(static_cast<std::int64_t>(rows.size()), bytes);
    for (const LogRow &row : rows)
        append(row);
}

const char *LogStore::rowData(std::int64_t row) const
{
    // Unchecked: each caller has already kept `row` within the rows.
    return m_text.data() + m_starts[static_cast<std::size_t>(row)];
}

std::size_t LogStore::recordSize(const char *data)
{
    // Each readLength moves `at` past a length, and adding the returned length skips the text, so
    // the size includes the length bytes.
    const char *at = data;
    for (int column = 0; column < kLogColumns; ++column)
        at += readLength(at);
    return static_cast<std::size_t>(at - data);
}

std::string_view LogStore::cell(std::int64_t row, int column) const
{
    if (row < 0 || row >= size() || column < 0 || column >= kLogColumns)
        return {};
    const char *at = rowData(row);
    // Reaching a column means reading every length before it.
    for (int skipped = 0; skipped < column; ++skipped)
        at += readLength(at);
    const std::size_t length = readLength(at);
    return {at, length};
}

LogStore::Cells LogStore::cells(std::int64_t row) const
{
    Cells cells{};
    if (row < 0 || row >= size())
        return cells;
    const char *at = rowData(row);
    for (std::string_view &cell : cells) {
        const std::size_t length = readLength(at);
        cell = std::string_view(at, length);
        at += length;
    }
    return cells;
}

void LogStore::copyRow(std::int64_t row, LogRow &out) const
{
    const Cells texts = cells(row);
    for (std::size_t column = 0; column < out.size(); ++column)
        out[column].assign(texts[column]);
}

LogRow LogStore::row(std::int64_t row) const
{
    LogRow out;
    copyRow(row, out);
    return out;
}

LogRows LogStore::rows() const
{
    LogRows out(m_starts.size());
    for (std::size_t row = 0; row < out.size(); ++row)
        copyRow(static_cast<std::int64_t>(row), out[row]);
    return out;
}

void LogStore::append(const LogRow &row)
{
    Cells cells;
    for (std::size_t column = 0; column < cells.size(); ++column)
        cells[column] = row[column];
    appendRecord(cells);
    changed();
}

void LogStore::append(const Cells &cells)
{
    // Cells read from this very store would move when the buffer grows: they are copied first.
    const char *begin = m_text.data();
    const char *end = begin + m_text.size();
    // std::less and std::less_equal order any two pointers, even ones into unrelated arrays, where
    // the built-in comparison is unspecified. Empty views are passed over because nothing is read
    // from them.
    const bool ownCells = std::any_of(cells.begin(), cells.end(), [&](std::string_view cell) {
        return !cell.empty() && std::less_equal<const char *>()(begin, cell.data()) &&
               std::less<const char *>()(cell.data(), end);
    });
    if (ownCells) {
        LogRow copy;
        for (std::size_t column = 0; column < cells.size(); ++column)
            copy[column].assign(cells[column]);
        append(copy);
        return;
    }
    appendRecord(cells);
    changed();
}

void LogStore::appendRecord(const Cells &cells)
{
    std::size_t bytes = 0;
    for (std::string_view cell : cells)
        bytes += lengthBytes(cell.size()) + cell.size();
    const std::size_t start = m_text.size();
    // The offset's room first: if it cannot be had, the text is left as it was.
    if (m_starts.size() == m_starts.capacity())
        m_starts.reserve(std::max<std::size_t>(16, m_starts.size() * 2));
    m_text.resize(start + bytes);
    char *to = m_text.data() + start;
    for (std::string_view cell : cells) {
        to = writeLength(to, cell.size());
        if (!cell.empty())
            std::memcpy(to, cell.data(), cell.size());
        to += cell.size();
    }
    // The room reserved above means this push_back allocates nothing, so once the text has grown,
    // its offset is always added as well.
    m_starts.push_back(start);
}

void LogStore::reserve(std::int64_t rows, std::size_t textBytes)
{
    if (rows > 0)
        m_starts.reserve(m_starts.size() + static_cast<std::size_t>(rows));
    m_text.reserve(m_text.size() + textBytes);
}

void LogStore::shrinkToFit()
{
    // With 1,000 bytes reserved and 800 used, the 200 spare exceed 100 and the room is returned;
    // with 900 used, the 100 spare are under 112 and the room is kept.
    if (m_text.capacity() - m_text.size() > m_text.size() / 8)
        m_text.shrink_to_fit();
    if (m_starts.capacity() - m_starts.size() > m_starts.size() / 8)
        m_starts.shrink_to_fit();
}

void LogStore::setCell(std::int64_t row, int column, std::string_view text)
{
    if (row < 0 || row >= size() || column < 0 || column >= kLogColumns)
        return;
    // The row is copied out before the buffer grows; `text` may be one of this store's cells.
    LogRow edited = this->row(row);
    edited[static_cast<std::size_t>(column)].assign(text);
    // Read while the row's offset still leads to the old record, which becomes dead once it is
    // replaced below.
    const std::size_t oldSize = recordSize(rowData(row));
    const std::size_t last = m_starts.size();
    append(edited);
    // The new record went to the end, and its offset with it: it takes the edited row's place.
    m_starts[static_cast<std::size_t>(row)] = m_starts[last];
    m_starts.pop_back();
    m_deadBytes += oldSize;
    compactIfWasteful();
    changed();
}

void LogStore::erase(std::int64_t row)
{
    if (row < 0 || row >= size())
        return;
    // The bytes stay in m_text as dead bytes until a compaction; only the later offsets move down.
    m_deadBytes += recordSize(rowData(row));
    m_starts.erase(m_starts.begin() + static_cast<std::ptrdiff_t>(row));
    compactIfWasteful();
    changed();
}

bool LogStore::reorder(const std::vector<std::int64_t> &order)
{
    if (order.size() != m_starts.size())
        return false;
    // The whole order is checked before anything moves, so a false return leaves the store as it
    // was.
    std::vector<bool> seen(order.size(), false);
    for (const std::int64_t from : order) {
        if (from < 0 || static_cast<std::size_t>(from) >= order.size() ||
            seen[static_cast<std::size_t>(from)])
            return false;
        seen[static_cast<std::size_t>(from)] = true;
    }
    std::vector<std::uint64_t> starts(order.size());
    // With order {2, 0, 1}, the new row 0 is the old row 2; no text is copied.
    for (std::size_t row = 0; row < order.size(); ++row)
        starts[row] = m_starts[static_cast<std::size_t>(order[row])];
    m_starts = std::move(starts);
    changed();
    return true;
}

void LogStore::clear()
{
    // The memory goes back too: an emptied log of a large document holds nothing.
    std::vector<char>().swap(m_text);
    std::vector<std::uint64_t>().swap(m_starts);
    m_deadBytes = 0;
    changed();
}

std::size_t LogStore::heapBytes() const
{
    return m_text.capacity() + m_starts.capacity() * sizeof(std::uint64_t);
}

void LogStore::changed()
{
    // fetch_add returns the previous number, so the first change anywhere gives 1 and no changed
    // store keeps the initial 0. Relaxed order is enough because only distinct numbers are needed.
    m_revision = g_lastRevision.fetch_add(1, std::memory_order_relaxed) + 1;
}

void LogStore::compactIfWasteful()
{
    // Both bars must be reached: with 200 KiB of text, 120 KiB dead (80 KiB live) is compacted,
    // while 60 KiB dead is not.
    if (m_deadBytes < kLeastCompaction || m_deadBytes < (m_text.size() - m_deadBytes))
        return;
    std::vector<char> text;
    text.reserve(m_text.size() - m_deadBytes);
    // Live records are copied in row order and each offset is rewritten, so afterwards the rows
    // lie in order with no gaps. The callers mark the change.
    for (std::uint64_t &start : m_starts) {
        const char *data = m_text.data() + start;
        const std::size_t bytes = recordSize(data);
        start = text.size();
        text.insert(text.end(), data, data + bytes);
    }
    m_text = std::move(text);
    m_deadBytes = 0;
}

bool operator==(const LogStore &a, const LogStore &b)
{
    if (a.size() != b.size())
        return false;
    // The encoding of a row is the same for the same cells.
    for (std::int64_t row = 0; row < a.size(); ++row) {
        // Because the comparison goes through each store's offsets, the order of records in the
        // buffers and any dead bytes do not affect the result.
        const char *left = a.rowData(row);
        const char *right = b.rowData(row);
        const std::size_t bytes = LogStore::recordSize(left);
        if (bytes != LogStore::recordSize(right) || std::memcmp(left, right, bytes) != 0)
            return false;
    }
    return true;
}
