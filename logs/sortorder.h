// The order of a sort of the logs: which columns sort and how their cells compare, and the stable
// order of row indices by one column's keys, which every log then takes in one step.
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

enum class SortDirection { Ascending, Descending };

// The columns a header click sorts by: the first value, the second value, the result and the
// description (columns 0, 2, 4 and 6). The operator, "=" and auxiliary columns do not sort.
bool IsSortColumn(int column);

// The Frames log (mode 5) holds frame counts in its value columns 0, 2 and 4: they sort as numbers,
// so that 9 comes before 10. Every other column of every log sorts as text.
bool SortsAsNumber(int mode, int column);

// A frame-count key: the cell as a signed 64-bit decimal integer; empty when it is not one.
std::optional<std::int64_t> FrameCountKey(QStringView text);

// Text order: character by character by character code (Unicode code points), case-sensitive, a
// text that begins another being the smaller. Negative, zero or positive, as for strcmp.
int CompareCellTexts(QStringView a, QStringView b);

// A key that stopped a sort by number: its row (0-based) and its text.
struct BadSortKey {
    std::int64_t row = 0;
    QString text;
};

// What a sort comes to: the new order (new row i is old row order[i]), or the first key that is
// not a number, in which case nothing may be sorted.
struct SortPlan {
    std::vector<std::int64_t> order;
    std::optional<BadSortKey> badKey;
};

// The text of a cell (row, column) of the key log.
using CellText = std::function<QString(std::int64_t row, int column)>;

// Reads the keys of `column` in rows 0..rowCount-1 and sorts the row indices by them, stably: rows
// with equal keys keep their order, in either direction. By number, every key is checked before
// anything is ordered.
SortPlan PlanSort(std::int64_t rowCount, int column, bool byNumber, SortDirection direction,
                  const CellText &cellAt);

// The same from keys already read.
std::vector<std::int64_t> TextSortOrder(const std::vector<QString> &keys, SortDirection direction);
std::vector<std::int64_t> NumberSortOrder(const std::vector<std::int64_t> &keys, SortDirection direction);

// The row-and-text message of a key that is not a number.
QString BadSortKeyMessage(const BadSortKey &key);
