// The order of a sort of the logs.
#include "logs/sortorder.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kFramesMode = 5;

// UTF-16 units ranked in code point order: a surrogate stands for a code point above U+FFFF, so it
// ranks after the units U+E000..U+FFFF, which UTF-16's own order puts after it.
int CodePointRank(char16_t unit)
{
    if (unit >= 0xE000)
        return unit - 0x800;
    if (unit >= 0xD800)
        return unit + 0x2000;
    return unit;
}

// A row and its key, sorted together: a text key's first eight UTF-8 bytes (big-endian, so that
// comparing the numbers compares the bytes) decide most comparisons without touching the whole text.
// UTF-8 byte order is code point order, the order of CompareCellTexts.
struct Entry {
    std::uint64_t key;
    std::int64_t row;
};

std::uint64_t LeadingBytes(const std::string &text)
{
    std::uint64_t packed = 0;
    for (std::size_t i = 0; i < 8; ++i)
        packed = (packed << 8) | (i < text.size() ? static_cast<unsigned char>(text[i]) : 0u);
    return packed;
}

// Rows with equal keys keep their order whichever the direction: the row decides last. With that
// rule any sort is stable, and an unstable one is the faster.
template <typename CompareRest>
std::vector<std::int64_t> OrderOf(std::vector<Entry> &entries, SortDirection direction,
                                  CompareRest compareRest)
{
    const bool ascending = direction == SortDirection::Ascending;
    std::sort(entries.begin(), entries.end(), [&](const Entry &a, const Entry &b) {
        if (a.key != b.key)
            return ascending ? a.key < b.key : a.key > b.key;
        const int rest = compareRest(a.row, b.row);
        if (rest != 0)
            return ascending ? rest < 0 : rest > 0;
        return a.row < b.row;
    });
    std::vector<std::int64_t> order;
    order.reserve(entries.size());
    for (const Entry &entry : entries)
        order.push_back(entry.row);
    return order;
}

std::vector<std::int64_t> Utf8SortOrder(const std::vector<std::string> &keys, SortDirection direction)
{
    std::vector<Entry> entries;
    entries.reserve(keys.size());
    for (std::size_t row = 0; row < keys.size(); ++row)
        entries.push_back({LeadingBytes(keys[row]), static_cast<std::int64_t>(row)});
    // Unsigned byte order, the shorter text first when one begins the other.
    return OrderOf(entries, direction, [&keys](std::int64_t a, std::int64_t b) {
        return keys[static_cast<std::size_t>(a)].compare(keys[static_cast<std::size_t>(b)]);
    });
}

} // namespace

bool IsSortColumn(int column)
{
    return column == 0 || column == 2 || column == 4 || column == 6;
}

bool SortsAsNumber(int mode, int column)
{
    return mode == kFramesMode && (column == 0 || column == 2 || column == 4);
}

std::optional<std::int64_t> FrameCountKey(QStringView text)
{
    // Digits with an optional sign; no thousands separators, no fractions, nothing beyond 64 bits.
    QStringView digits = text.trimmed();
    if (!digits.isEmpty() && (digits.front() == u'-' || digits.front() == u'+'))
        digits = digits.mid(1);
    if (digits.isEmpty() ||
        !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return static_cast<std::int64_t>(value);
}

int CompareCellTexts(QStringView a, QStringView b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x != y)
            return CodePointRank(x) < CodePointRank(y) ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

std::vector<std::int64_t> TextSortOrder(const std::vector<QString> &keys, SortDirection direction)
{
    std::vector<std::string> utf8;
    utf8.reserve(keys.size());
    for (const QString &key : keys)
        utf8.push_back(key.toStdString());
    return Utf8SortOrder(utf8, direction);
}

std::vector<std::int64_t> NumberSortOrder(const std::vector<std::int64_t> &keys, SortDirection direction)
{
    std::vector<Entry> entries;
    entries.reserve(keys.size());
    for (std::size_t row = 0; row < keys.size(); ++row) {
        // Offset so that unsigned order is signed order.
        const auto key = static_cast<std::uint64_t>(keys[row]) ^ (std::uint64_t{1} << 63);
        entries.push_back({key, static_cast<std::int64_t>(row)});
    }
    return OrderOf(entries, direction, [](std::int64_t, std::int64_t) { return 0; });
}

SortPlan PlanSort(std::int64_t rowCount, int column, bool byNumber, SortDirection direction,
                  const CellText &cellAt)
{
    SortPlan plan;
    if (rowCount <= 0)
        return plan;
    const auto size = static_cast<std::size_t>(rowCount);
    if (byNumber) {
        std::vector<std::int64_t> keys;
        keys.reserve(size);
        for (std::int64_t row = 0; row < rowCount; ++row) {
            const QString text = cellAt(row, column);
            const std::optional<std::int64_t> key = FrameCountKey(text);
            if (!key) {
                plan.badKey = BadSortKey{row, text};
                return plan;
            }
            keys.push_back(*key);
        }
        plan.order = NumberSortOrder(keys, direction);
        return plan;
    }
    std::vector<std::string> keys;
    keys.reserve(size);
    for (std::int64_t row = 0; row < rowCount; ++row)
        keys.push_back(cellAt(row, column).toStdString());
    plan.order = Utf8SortOrder(keys, direction);
    return plan;
}

QString BadSortKeyMessage(const BadSortKey &key)
{
    return QStringLiteral("Cannot sort: row %1 holds '%2', which is not a whole number of frames. "
                          "Nothing was sorted.")
        .arg(key.row + 1)
        .arg(key.text);
}
