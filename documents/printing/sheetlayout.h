// Where things stand on a printed sheet: the columns of the lines, the stamps at the right of the
// page header, and a heading fitted into the room they leave. Pure rules; widths come from the caller.
#pragma once

#include <QLocale>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <functional>

// The printed columns: first value, operator, second value, "=", result; the description follows.
inline constexpr int kValueColumns = 5;

enum class CellAlign { Left, Centre, Right };

// Values stand right-aligned, so that frame counts and percentages of any length line up on their
// last digit (timecodes, all of one width, line up either way); the operator and "=" are centred.
CellAlign ColumnAlign(int column);

struct ColumnLayout {
    std::array<double, kValueColumns> left{};
    std::array<double, kValueColumns> width{};
    double descriptionLeft = 0;
    double descriptionWidth = 0; // the room left for descriptions, up to the line's end
    bool fits = false;           // the value columns end within the line
};

// Columns as wide as their widest cell (`widest`, captions included), `gap` apart, the description
// `descriptionGap` after the result, in a line `lineWidth` wide. `fits` is false when the value
// columns alone are wider than the line.
ColumnLayout LayOutColumns(const std::array<double, kValueColumns> &widest, double gap, double descriptionGap,
                           double lineWidth);

// Where a cell `cellWidth` wide starts in column `column` of `layout`.
double CellLeft(const ColumnLayout &layout, int column, double cellWidth);

// The page number as the header says it: "Page 2 of 7".
QString PageOfPages(int page, int pageCount);

// The left edge of a stamp `width` wide at the right of the header: at `preferredLeft`, or further
// left where the text would otherwise pass `rightEdge`, never left of 0.
double StampLeft(double preferredLeft, double width, double rightEdge);

// The paper a locale prints on when nothing else says: Letter in North America (where the US
// measures are used, and in Canada and Mexico), A4 elsewhere.
QPageSize DefaultPaper(const QLocale &locale);
// The papers a sheet can be set on, by name: A3, A4, A5, B5, Letter, Legal, Executive, Tabloid.
QStringList PaperNames();
// The paper of one of those names, in any case; an invalid size for another name.
QPageSize PaperNamed(const QString &name);

// A heading fitted into a room: the size it is printed at and its lines.
struct FittedText {
    double points = 0;
    QStringList lines;
    friend bool operator==(const FittedText &, const FittedText &) = default;
};

// The width of a text at a size, in the units of the room.
using MeasureAtSize = std::function<double(double points, QStringView text)>;

// Fits `text` into `width` by `height`: at `points` when it fits on one line, otherwise at the
// largest size down to `smallest` (in half points) at which it does; failing that, at `smallest`,
// wrapped at spaces (or between characters) into as many lines as `height` holds at `lineHeight`
// per point, the last filled with what it can hold of the rest and ended with an ellipsis when the
// text is longer still.
FittedText FitText(const QString &text, double width, double height, double points, double smallest,
                   double lineHeight, const MeasureAtSize &measure);
