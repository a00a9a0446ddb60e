// The drag state of a drag from a log, the drop rules, and the drag data that carries the state.
#include "logs/logdrag.h"

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>
#include <QRandomGenerator>

#include "engine/calculation.h"
#include "engine/timecode.h"

namespace {

constexpr int kFramesMode = static_cast<int>(TimecodeMode::Frames);
constexpr int kDescriptionCell = 6;
constexpr quint32 kDataVersion = 1;

bool IsValueColumn(int column)
{
    return column == 0 || column == 2 || column == 4;
}

// Drags of this running program carry its token; a drag from another Corvane names rows of other logs.
quint64 ProgramToken()
{
    static const quint64 token = QRandomGenerator::global()->generate64();
    return token;
}

} // namespace

DragState StartLogDrag(DragState drag, int mode, int column, std::int64_t row,
                       const std::array<QString, kLogColumns> &cells)
{
    const bool onRow = row >= 0;
    const bool onCell = onRow && column >= 0 && column < kLogColumns;
    const auto cell = [&cells](int c) { return cells[static_cast<std::size_t>(c)]; };
    if (onCell) {
        drag.row = row;
        if (IsValueColumn(column))
            drag.value = cell(column);
    }
    // The first value of a percentage row is the percent, a plain number.
    if (onRow && column == 0 && cell(1) == QLatin1String(operatorText(Operator::Percent))) {
        drag.isNumber = true;
        drag.value = cell(0);
    } else {
        drag.isNumber = false;
    }
    // The Frames log holds frame counts.
    if (onRow && mode == kFramesMode && (IsValueColumn(column) || column == kDescriptionCell)) {
        drag.isNumber = true;
        drag.value = cell(column);
    }
    drag.fromValueCell = onRow && IsValueColumn(column);
    drag.fromCell = onCell;
    drag.sourceMode = mode;
    return drag;
}

bool AcceptsLogDrag(DropPlace place, const DragState &drag, std::int64_t calcCount)
{
    switch (place) {
    case DropPlace::FirstField:
    case DropPlace::SecondField:
    case DropPlace::MemoryButton:
    case DropPlace::MiniTimecode:
        // A timecode of a timecode log, while there are calculations.
        return drag.sourceMode != kFramesMode && !drag.isNumber && drag.fromValueCell && calcCount > 0;
    case DropPlace::PercentField:
    case DropPlace::FrameIn:
    case DropPlace::FrameOut:
    case DropPlace::MiniFrames:
        return drag.isNumber;
    case DropPlace::CopyButton:
        return true;
    case DropPlace::Trash:
        return calcCount > 0 && drag.fromCell;
    }
    return false;
}

bool DeletesRow(const DragState &drag, std::int64_t calcCount)
{
    // Rows count from 0: a row equal to the count is past the last one.
    return AcceptsLogDrag(DropPlace::Trash, drag, calcCount) && drag.row >= 0 && drag.row < calcCount;
}

QMimeData *LogDragData(const DragState &drag)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << kDataVersion << ProgramToken() << drag.value << static_cast<qint64>(drag.row) << drag.isNumber
        << drag.fromValueCell << drag.fromCell << static_cast<qint32>(drag.sourceMode);
    auto *data = new QMimeData;
    data->setData(QLatin1String(kLogCellMimeType), bytes);
    return data;
}

std::optional<DragState> LogDragFromData(const QMimeData &data)
{
    const QString type = QLatin1String(kLogCellMimeType);
    if (!data.hasFormat(type))
        return std::nullopt;
    QDataStream in(data.data(type));
    quint32 version = 0;
    quint64 token = 0;
    DragState drag;
    qint64 row = 0;
    qint32 mode = -1;
    in >> version >> token;
    if (in.status() != QDataStream::Ok || version != kDataVersion || token != ProgramToken())
        return std::nullopt;
    in >> drag.value >> row >> drag.isNumber >> drag.fromValueCell >> drag.fromCell >> mode;
    if (in.status() != QDataStream::Ok || mode < 0 || mode >= kModeCount)
        return std::nullopt;
    drag.row = row;
    drag.sourceMode = mode;
    return drag;
}
