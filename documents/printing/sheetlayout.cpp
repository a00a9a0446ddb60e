// Where things stand on a printed sheet: columns, stamps, and a heading fitted into its room.
#include "documents/printing/sheetlayout.h"

#include <algorithm>
#include <cmath>

#include "documents/printing/pagination.h"

// Columns 1 and 3 are the operator and "=", so they are centred; every other number, out-of-range
// ones included, aligns right.
CellAlign ColumnAlign(int column)
{
    return column == 1 || column == 3 ? CellAlign::Centre : CellAlign::Right;
}

ColumnLayout LayOutColumns(const std::array<double, kValueColumns> &widest, double gap, double descriptionGap,
                           double lineWidth)
{
    ColumnLayout layout;
    double left = 0;
    // Columns run left to right with `gap` only between them. For example, widest {100, 20, 100,
    // 20, 120} and gap 10 give lefts 0, 110, 140, 250, 280 and an end at 400.
    for (std::size_t column = 0; column < widest.size(); ++column) {
        if (column > 0)
            left += gap;
        layout.left[column] = left;
        layout.width[column] = std::max(0.0, widest[column]);
        left += layout.width[column];
    }
    // `fits` checks only the value columns; the description gap is left out.
    layout.fits = left <= lineWidth;
    layout.descriptionLeft = left + descriptionGap;
    layout.descriptionWidth = std::max(0.0, lineWidth - layout.descriptionLeft);
    return layout;
}

double CellLeft(const ColumnLayout &layout, int column, double cellWidth)
{
    // Only the index is clamped; ColumnAlign still receives the column as given.
    const auto index = static_cast<std::size_t>(std::clamp(column, 0, kValueColumns - 1));
    // Spare is negative when the cell is wider than its column: the cell then starts left of the
    // column, fully when right-aligned, by half when centred.
    const double spare = layout.width[index] - cellWidth;
    switch (ColumnAlign(column)) {
    case CellAlign::Left:
        break;
    case CellAlign::Centre:
        return layout.left[index] + spare / 2;
    case CellAlign::Right:
        return layout.left[index] + spare;
    }
    // Left alignment breaks out of the switch and lands here, at the column's left edge.
    return layout.left[index];
}

QString PageOfPages(int page, int pageCount)
{
    return QStringLiteral("Page %1 of %2").arg(page).arg(pageCount);
}

double StampLeft(double preferredLeft, double width, double rightEdge)
{
    // With preferredLeft 500, width 200 and rightEdge 600, the stamp moves to 400; if it is wider
    // than rightEdge, it starts at 0.
    return std::max(0.0, std::min(preferredLeft, rightEdge - width));
}

namespace {

// This order is the order PaperNames lists.
constexpr std::array kPapers{QPageSize::A3,     QPageSize::A4,    QPageSize::A5,        QPageSize::B5,
                             QPageSize::Letter, QPageSize::Legal, QPageSize::Executive, QPageSize::Tabloid};

} // namespace

QPageSize DefaultPaper(const QLocale &locale)
{
    // Canada and Mexico measure in metres but print on Letter, as the United States do.
    const bool letter = locale.measurementSystem() == QLocale::ImperialUSSystem ||
                        locale.territory() == QLocale::Canada || locale.territory() == QLocale::Mexico;
    return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

QStringList PaperNames()
{
    QStringList names;
    for (const QPageSize::PageSizeId id : kPapers)
        names << QPageSize::key(id);
    return names;
}

QPageSize PaperNamed(const QString &name)
{
    for (const QPageSize::PageSizeId id : kPapers) {
        if (QPageSize::key(id).compare(name, Qt::CaseInsensitive) == 0)
            return QPageSize(id);
    }
    // A default-constructed QPageSize is invalid, which is how callers tell an unknown name.
    return QPageSize();
}

FittedText FitText(const QString &text, double width, double height, double points, double smallest,
                   double lineHeight, const MeasureAtSize &measure)
{
    // Capping `smallest` at `points` makes the loop try at least one size.
    smallest = std::min(smallest, points);
    // Sizes step down by half a point; the first size at which the whole text fits on one line
    // wins.
    for (double size = points; size >= smallest; size -= 0.5) {
        if (measure(size, text) <= width)
            return {size, {text}};
    }
    const MeasureText atSmallest = [&](QStringView piece) { return measure(smallest, piece); };
    const std::vector<LineSegment> pieces = WrapLine(text, std::max(width, 0.0), 0, atSmallest);
    // This is the number of lines the height holds, at least one. Height 40, lineHeight 1.2 and
    // smallest 8 give 9.6 per line, so 4 lines.
    const auto room =
        static_cast<std::size_t>(std::max(1.0, std::floor(height / std::max(lineHeight * smallest, 1e-9))));
    FittedText fitted{smallest, {}};
    for (std::size_t i = 0; i < pieces.size() && i < room; ++i)
        fitted.lines << text.mid(pieces[i].start, pieces[i].length);
    if (pieces.size() > room) {
        // The rest does not fit: the last line takes as much of it as it can hold, and says so.
        const QString ellipsis(QChar(0x2026));
        // The last kept line restarts at its piece and takes the whole remainder, then drops
        // characters (a surrogate pair as one) until it and the ellipsis fit; the line may end as
        // the ellipsis alone.
        QString last = text.mid(pieces[room - 1].start);
        while (!last.isEmpty() && measure(smallest, last + ellipsis) > width)
            last.chop(last.size() > 1 && last.back().isLowSurrogate() ? 2 : 1);
        while (last.endsWith(u' '))
            last.chop(1);
        // `lines` is not empty here, because room is at least 1 and fewer than pieces.size().
        fitted.lines.last() = last + ellipsis;
    }
    return fitted;
}
