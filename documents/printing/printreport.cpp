// The printed pages of one log: laid out once, each page drawn on demand by the one renderer that
// paper, PDF and the preview share.
#include "documents/printing/printreport.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "documents/exportformat.h"
#include "documents/printing/printtext.h"
#include "documents/systemtext.h"

using namespace PrintGeometry;

namespace {

// Header texts: left and top of each, in millimetres from the corner of the band.
constexpr double kHeadingLeft = 1.1;
// Heading and subheading start at these tops; the heading has the room between the two tops, and
// the subheading has the room from its own top to the band's bottom.
constexpr double kHeadingTop = 1.6;
constexpr double kSubheadingTop = 10.1;
// The stamps stand as far from the band's right edge as on Letter: 28 and 27.5 mm.
constexpr double kPageLabelFromRight = 190.5 - 162.5;
constexpr double kPageTop = 2.6;
constexpr double kStampFromRight = 190.5 - 163.0;
// Between the heading and the stamps.
constexpr double kHeadingGap = 2.0;
// A heading too long for its room shrinks down to this size before it wraps.
constexpr double kSmallestHeadingPoints = 8;
// The date and time stand under the page number, at the same distance from the right edge as each
// other.
constexpr double kDateTop = 10.1;
constexpr double kTimeTop = 15.1;
// The header's starting sizes; fitHeadings may make the heading and subheading smaller, down to
// kSmallestHeadingPoints.
constexpr double kHeadingPoints = 16;
constexpr double kSubheadingPoints = 12;
constexpr double kStampPoints = 10;
// A stored print font size is untrusted: beyond these a page could not hold a line.
constexpr int kSmallestPoints = 1;
constexpr int kLargestPoints = 200;
// Used when the stored size is zero or negative.
constexpr int kDefaultPoints = 12;

// Shown only when descriptions are printed; an empty last caption means no description heading.
const QString kDescriptionCaption = QStringLiteral("Description");

// The top of the caption line, below the header band, in the layout's dots.
double LinesTop()
{
    return Dots(kHeaderHeight + kMemoTop);
}

// Widths of printed texts. A 100,000-row log must lay out at once, so Latin text is measured as the
// sum of cached character widths, which is exact for the line fonts: they print without kerning.
class TextWidths {
public:
    // -1 marks a character not measured yet, since zero is a real width for some characters.
    explicit TextWidths(const QFont &font) : m_metrics(font) { m_advance.fill(-1); }

    // Sums one cached advance per character. For example, "12:00" measures '1', '2', ':' and '0'
    // once each and adds the cached '0' again. The first character at or above U+0300 sends the
    // whole text to the font metrics, so a decomposed "é" (e and U+0301) is measured as shaped.
    double width(QStringView text)
    {
        double sum = 0;
        for (const QChar c : text) {
            const char16_t code = c.unicode();
            // Combining marks and other scripts shape into other widths: those texts are shaped whole.
            if (code >= m_advance.size())
                return m_metrics.horizontalAdvance(text.toString());
            double &advance = m_advance[code];
            if (advance < 0)
                advance = m_metrics.horizontalAdvance(c);
            sum += advance;
        }
        return sum;
    }

private:
    QFontMetricsF m_metrics;
    // One slot per code below U+0300, where the combining marks begin.
    std::array<double, 0x300> m_advance{};
};

// The default locale's short date or time, so the stamp follows the user's format.
QString StampText(const QDateTime &at, bool date)
{
    const QLocale locale;
    return date ? locale.toString(at.date(), QLocale::ShortFormat)
                : locale.toString(at.time(), QLocale::ShortFormat);
}

// Values are set in the figure face, the operator and "=" in the line face.
bool IsValueColumn(std::size_t column)
{
    return column % 2 == 0;
}

} // namespace

// The pixel size is points × kDotsPerInch / 72, rounded, and never below 1. Hinting is turned off
// because it would fit glyphs to a device's pixel grid, which would make the printed widths differ
// from the widths measured.
QFont PrintReport::printFont(const FontSetting &font, double points)
{
    QFont result = FontFromSetting(font);
    // Sizes in dots rather than points: a point size would be turned into pixels at the resolution
    // of each device, while the layout is made once for all of them.
    result.setPixelSize(std::max(1, static_cast<int>(std::lround(points * kDotsPerInch / 72.0))));
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

// Digits whose widths are within one hundredth of the '0' width count as alike. For example, a '0'
// width of 10 and a '7' width of 10.2 differ by 0.2, which is more than 0.1, so the figures get a
// fixed-pitch face that keeps values lined up in their columns.
QFont PrintReport::figureFont(const QFont &font)
{
    const auto digitsAlike = [](const QFont &face) {
        const QFontMetricsF metrics(face);
        const double zero = metrics.horizontalAdvance(QLatin1Char('0'));
        for (char digit = '1'; digit <= '9'; ++digit) {
            if (std::abs(metrics.horizontalAdvance(QLatin1Char(digit)) - zero) > zero / 100)
                return false;
        }
        return true;
    };
    if (digitsAlike(font))
        return font;
    QFont fixed = font;
    // The generic family with a typewriter hint lets the font matcher choose an installed
    // fixed-pitch face, keeping the size and style of `font`.
    fixed.setFamily(QStringLiteral("monospace"));
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setFixedPitch(true);
    return fixed;
}

QPageLayout PrintReport::pageLayout(const QPageSize &paper, QPageLayout::Orientation orientation)
{
    // An invalid paper falls back to Letter, as in the constructor, so the device and the report
    // lay out on the same sheet.
    return QPageLayout(paper.isValid() ? paper : QPageSize(QPageSize::Letter), orientation,
                       QMarginsF(kMargin, kMargin, kMargin, kMargin), QPageLayout::Millimeter);
}

QSizeF PrintReport::pageSize() const
{
    // QPageSize gives portrait sizes, which are swapped for landscape: Letter's 215.9 × 279.4 mm
    // becomes 279.4 × 215.9.
    const QSizeF portrait = m_paper.size(QPageSize::Millimeter);
    return m_orientation == QPageLayout::Landscape ? portrait.transposed() : portrait;
}

double PrintReport::printableWidth() const
{
    // The page width less a margin on each side.
    return Dots(pageSize().width() - 2 * kMargin);
}

double PrintReport::printableHeight() const
{
    return Dots(pageSize().height() - 2 * kMargin);
}

// The order matters: rows and total come first, then the line font is sized to fit them, then
// descriptions are wrapped at that size, then the lines are paginated, and last of all the
// headings are fitted, since their room depends on the page count.
PrintReport::PrintReport(const DocumentLogs &logs, const PrintSettings &options, const FontSetting &font,
                         const QDateTime &printedAt, const SheetOptions &sheet)
    : m_paper(sheet.paper.isValid() ? sheet.paper : QPageSize(QPageSize::Letter)),
      m_orientation(sheet.orientation == QPageLayout::Landscape ? QPageLayout::Landscape
                                                                : QPageLayout::Portrait)
{
    m_header.heading = options.heading;
    m_header.subheading = options.subheading;
    m_header.pageNumbers = options.page;
    if (options.date)
        m_header.date = StampText(printedAt, true);
    if (options.time)
        m_header.time = StampText(printedAt, false);
    // The operator columns have no caption, so only the three values and the description are
    // headed.
    m_captions = {sheet.captions[0], QString(),
                  sheet.captions[1], QString(),
                  sheet.captions[2], options.descriptions ? kDescriptionCaption : QString()};

    m_headingFont = printFont(font, kHeadingPoints);
    m_subheadingFont = printFont(font, kSubheadingPoints);
    m_stampFont = printFont(font, kStampPoints);
    m_colour = ColourFromValue(font.color);

    // A radio outside 0..kModeCount-1 gives no rows and no total: only the header and captions are
    // printed. A negative calcCount counts as zero.
    const bool knownLog = options.radio >= 0 && options.radio < kModeCount;
    const std::int64_t count = knownLog ? std::max<std::int64_t>(logs.calcCount, 0) : 0;
    const LogRowAt &rows = knownLog ? logs.logs[static_cast<std::size_t>(options.radio)] : LogRowAt();
    m_rows.reserve(static_cast<std::size_t>(count));
    for (std::int64_t r = 0; r < count; ++r) {
        // Where RowAt gives no row, an empty line is kept, so the number of lines still follows
        // calcCount.
        const LogRow *cells = RowAt(rows, r);
        PrintRow row;
        if (cells) {
            for (std::size_t column = 0; column < row.cells.size(); ++column)
                row.cells[column] = QString::fromStdString((*cells)[column]);
            if (options.descriptions)
                row.description = QString::fromStdString((*cells)[kLogColumns - 1]);
        }
        m_rows.push_back(std::move(row));
    }
    // The total is appended as the last row; m_totalRow tells drawPage to rule a line above it.
    if (options.total && knownLog) {
        const LogRow total = TotalRow(rows, count, options.radio, logs.userFps);
        PrintRow row;
        for (std::size_t column = 0; column < row.cells.size(); ++column)
            row.cells[column] = QString::fromStdString(total[column]);
        // A "?" in column 4, the last value, puts a note in the total's description.
        if (total[4] == "?")
            row.description = QStringLiteral("(not every result could be added)");
        m_rows.push_back(std::move(row));
        m_totalRow = true;
    }

    // The values must fit across the line; a print font too large for that is made smaller until
    // they do, rather than breaking a timecode over two lines.
    const double lineWidth = printableWidth() - 2 * Dots(kMemoLeft);
    // The stored size is held to 1..200, and a size of zero or less gives 12.
    double points = font.size > 0 ? std::clamp(font.size, kSmallestPoints, kLargestPoints) : kDefaultPoints;
    // Each round measures the widest caption and cell of each column at the current size and lays
    // out the columns. The loop stops when they fit or the size is down to the smallest.
    for (;;) {
        m_lineFont = printFont(font, points);
        // Without kerning the widths measured are the widths printed.
        m_lineFont.setKerning(false);
        m_figureFont = figureFont(m_lineFont);
        m_figureFont.setKerning(false);
        m_captionFont = m_lineFont;
        // Captions are measured in bold as well, so each column is also wide enough for its
        // caption.
        m_captionFont.setBold(true);

        TextWidths lineWidths(m_lineFont);
        TextWidths figureWidths(m_figureFont);
        TextWidths captionWidths(m_captionFont);
        std::array<double, kValueColumns> widest{};
        for (std::size_t column = 0; column < widest.size(); ++column)
            widest[column] = captionWidths.width(m_captions[column]);
        for (const PrintRow &row : m_rows) {
            for (std::size_t column = 0; column < widest.size(); ++column) {
                TextWidths &widths = IsValueColumn(column) ? figureWidths : lineWidths;
                widest[column] = std::max(widest[column], widths.width(row.cells[column]));
            }
        }
        // The line font's two-space and four-space widths are the gaps handed to LayOutColumns.
        m_columns = LayOutColumns(widest, lineWidths.width(u"  "), lineWidths.width(u"    "), lineWidth);
        if (m_columns.fits || points <= kSmallestPoints)
            break;
        // The right edge of the last value column. The next size is the lower of half a point less
        // and the size scaled by the room over this edge, rounded down to a half point. For
        // example, at 12 points with a room of 1000 and a used width of 1200, the scaled size is
        // 10, and min(11.5, 10) gives 10. Each round drops at least half a point, so the loop
        // always ends.
        const double used = m_columns.left.back() + m_columns.width.back();
        points = std::max<double>(kSmallestPoints,
                                  std::min(points - 0.5, std::floor(points * lineWidth / used * 2) / 2));
    }

    const QFontMetricsF metrics(m_lineFont);
    const QFontMetricsF figureMetrics(m_figureFont);
    // At least one dot, so the division that gives lines per page never divides by zero.
    m_lineSpacing = std::max({1.0, metrics.lineSpacing(), figureMetrics.lineSpacing()});
    m_lineAscent = std::max(metrics.ascent(), figureMetrics.ascent());
    // The caption line takes the first line of every page.
    m_linesPerPage = std::max(1, static_cast<int>((printableHeight() - LinesTop()) / m_lineSpacing) - 1);

    // A description column narrower than a quarter of the line would hold a word or two a line: the
    // descriptions then go below their values, across the line.
    m_descriptionsBelow = m_columns.descriptionWidth < lineWidth / 4;
    const double descriptionWidth = m_descriptionsBelow ? lineWidth : m_columns.descriptionWidth;
    // A fresh measurer for the line font, since the ones used for sizing were local to the loop.
    TextWidths widths(m_lineFont);
    const MeasureText measure = [&widths](QStringView text) { return widths.width(text); };
    std::vector<int> linesOfRow(m_rows.size(), 1);
    for (std::size_t r = 0; r < m_rows.size(); ++r) {
        const QString &description = m_rows[r].description;
        if (description.isEmpty())
            continue;
        // A description that fits beside its values is not wrapped and gets no entry:
        // descriptionPieces and linesOfRow count it as one line. When the descriptions go below,
        // every non-empty one is wrapped.
        if (!m_descriptionsBelow && widths.width(description) <= descriptionWidth)
            continue;
        std::vector<LineSegment> pieces = WrapLine(description, descriptionWidth, 0, measure);
        // Below the values, the values take a line of their own, so a description wrapped into 3
        // pieces gives the row 4 lines.
        linesOfRow[r] = static_cast<int>(pieces.size()) + (m_descriptionsBelow ? 1 : 0);
        m_wrapped.emplace(static_cast<std::int64_t>(r), std::move(pieces));
    }
    m_pages = Paginate(linesOfRow, m_linesPerPage);
    // Last, because the room for the headings depends on the width of the last page's label.
    fitHeadings(font);
}

void PrintReport::fitHeadings(const FontSetting &font)
{
    // The heading and subheading keep left of the stamps: of the widest page number, the date and
    // the time, wherever each is shown.
    const double right = printableWidth();
    const QFontMetricsF stamp(m_stampFont);
    double stampsLeft = right;
    const auto reserve = [&](double fromRight, const QString &text) {
        stampsLeft =
            std::min(stampsLeft, StampLeft(right - Dots(fromRight), stamp.horizontalAdvance(text), right));
    };
    if (m_header.pageNumbers)
        reserve(kPageLabelFromRight, PageOfPages(pageCount(), pageCount()));
    if (!m_header.date.isEmpty())
        reserve(kStampFromRight, m_header.date);
    if (!m_header.time.isEmpty())
        reserve(kStampFromRight, m_header.time);
    const double room = stampsLeft - Dots(kHeadingLeft) - (stampsLeft < right ? Dots(kHeadingGap) : 0);

    // Fonts are kept by point size, since FitText may ask for the same size many times.
    std::map<double, QFont> fonts;
    const auto fontAt = [&](double points) -> const QFont & {
        auto found = fonts.find(points);
        if (found == fonts.end())
            found = fonts.emplace(points, printFont(font, points)).first;
        return found->second;
    };
    const MeasureAtSize measure = [&](double points, QStringView text) {
        return QFontMetricsF(fontAt(points)).horizontalAdvance(text.toString());
    };
    // Line height per point, taken at 10 points, which lets FitText scale the spacing with
    // whatever size it tries.
    const double lineHeight = QFontMetricsF(fontAt(10)).lineSpacing() / 10;
    m_headingFit = FitText(m_header.heading, room, Dots(kSubheadingTop - kHeadingTop), kHeadingPoints,
                           kSmallestHeadingPoints, lineHeight, measure);
    m_subheadingFit = FitText(m_header.subheading, room, Dots(kHeaderHeight - kSubheadingTop),
                              kSubheadingPoints, kSmallestHeadingPoints, lineHeight, measure);
    m_headingFont = fontAt(m_headingFit.points);
    m_subheadingFont = fontAt(m_subheadingFit.points);
}

// The trimmed heading and subheading joined by " - ", with blank ones left out: "Log" and "" give
// "Log", and two blanks give an empty title.
QString PrintReport::title() const
{
    QStringList parts;
    for (const QString &text : {m_header.heading, m_header.subheading}) {
        if (!text.trimmed().isEmpty())
            parts << text.trimmed();
    }
    return parts.join(QStringLiteral(" - "));
}

std::vector<LineSegment> PrintReport::descriptionPieces(std::int64_t row) const
{
    // A row that was wrapped gives its stored pieces. Otherwise a non-empty description is one
    // piece covering all of it, and an empty one gives no pieces.
    if (const auto found = m_wrapped.find(row); found != m_wrapped.end())
        return found->second;
    const QString &description = m_rows.at(static_cast<std::size_t>(row)).description;
    if (description.isEmpty())
        return {};
    return {{0, description.size(), false}};
}

int PrintReport::linesOfRow(std::int64_t row) const
{
    const auto found = m_wrapped.find(row);
    if (found == m_wrapped.end())
        return 1;
    // Counts the same way as the constructor, so pagination and drawing agree.
    return static_cast<int>(found->second.size()) + (m_descriptionsBelow ? 1 : 0);
}

void PrintReport::forEachLine(int page, const std::function<void(std::int64_t row, int line)> &visit) const
{
    const PageStart start = m_pages[static_cast<std::size_t>(page)];
    const PageStart end =
        page + 1 < pageCount() ? m_pages[static_cast<std::size_t>(page) + 1] : PageStart{rowCount(), 0};
    for (std::int64_t row = start.row;
         row < rowCount() && (row < end.row || (row == end.row && end.line > 0)); ++row) {
        const int first = row == start.row ? start.line : 0;
        const int last = row == end.row ? end.line : linesOfRow(row);
        for (int line = first; line < last; ++line)
            visit(row, line);
    }
}

// The page as lines of text, in drawing order: the header texts, the caption line, then one entry
// per printed line. Blank heading and subheading entries are kept.
QStringList PrintReport::pageText(int page) const
{
    if (page < 0 || page >= pageCount())
        return {};
    QStringList text{m_header.heading, m_header.subheading};
    if (m_header.pageNumbers)
        text << PageOfPages(page + 1, pageCount());
    for (const QString &stamp : {m_header.date, m_header.time}) {
        if (!stamp.isEmpty())
            text << stamp;
    }
    QStringList captions;
    for (const QString &caption : m_captions) {
        if (!caption.isEmpty())
            captions << caption;
    }
    text << captions.join(QStringLiteral("  "));
    forEachLine(page, [this, &text](std::int64_t row, int line) {
        const PrintRow &cells = m_rows[static_cast<std::size_t>(row)];
        const std::vector<LineSegment> pieces = descriptionPieces(row);
        QString shown;
        if (line == 0)
            shown = QStringList(cells.cells.begin(), cells.cells.end()).join(QStringLiteral("  "));
        const int piece = m_descriptionsBelow ? line - 1 : line;
        if (piece >= 0 && piece < static_cast<int>(pieces.size())) {
            const LineSegment &segment = pieces[static_cast<std::size_t>(piece)];
            shown += (shown.isEmpty() ? QString() : QStringLiteral("    ")) +
                     cells.description.mid(segment.start, segment.length);
        }
        text << shown;
    });
    return text;
}

// Draws in layout dots from the printable area's corner; PrintPages scales the painter to the
// device. The painter's state is saved and restored, so the pen and fonts set here do not carry
// over to the caller.
void PrintReport::drawPage(QPainter &painter, int page) const
{
    if (page < 0 || page >= pageCount())
        return;
    painter.save();
    painter.setPen(m_colour);

    // Draws a text by the top left corner of its line, as the header's positions give them, and
    // returns where it ends.
    const auto drawText = [&painter](const QFont &font, double left, double top, const QString &text) {
        const QFontMetricsF metrics(font);
        painter.setFont(font);
        // Drawn at baseline = top + ascent, so `top` is the top of the line.
        painter.drawText(QPointF(left, top + metrics.ascent()), text);
        return left + metrics.horizontalAdvance(text);
    };
    // The heading and subheading as fitted into their room, a line under the other where they wrap.
    const auto drawFitted = [&](const QFont &font, double top, const FittedText &fitted) {
        const double spacing = QFontMetricsF(font).lineSpacing();
        for (const QString &line : fitted.lines) {
            drawText(font, Dots(kHeadingLeft), top, line);
            top += spacing;
        }
    };
    drawFitted(m_headingFont, Dots(kHeadingTop), m_headingFit);
    drawFitted(m_subheadingFont, Dots(kSubheadingTop), m_subheadingFit);
    // The stamps keep their distance from the right edge, and move left where they would pass it.
    const double right = printableWidth();
    const QFontMetricsF stamp(m_stampFont);
    const auto drawStamp = [&](double fromRight, double top, const QString &text) {
        drawText(m_stampFont, StampLeft(right - Dots(fromRight), stamp.horizontalAdvance(text), right), top,
                 text);
    };
    if (m_header.pageNumbers)
        drawStamp(kPageLabelFromRight, Dots(kPageTop), PageOfPages(page + 1, pageCount()));
    if (!m_header.date.isEmpty())
        drawStamp(kStampFromRight, Dots(kDateTop), m_header.date);
    if (!m_header.time.isEmpty())
        drawStamp(kStampFromRight, Dots(kTimeTop), m_header.time);

    const double left = Dots(kMemoLeft);
    double baseline = LinesTop() + m_lineAscent;
    const QFontMetricsF lineMetrics(m_lineFont);
    const QFontMetricsF figureMetrics(m_figureFont);

    // The caption line: value captions centred over their columns, the description's at its start.
    painter.setFont(m_captionFont);
    const QFontMetricsF captionMetrics(m_captionFont);
    for (std::size_t column = 0; column < kValueColumns; ++column) {
        const QString &caption = m_captions[column];
        if (caption.isEmpty())
            continue;
        // Centred in the column: a column 300 dots wide and a caption 200 dots wide start 50 dots
        // in.
        const double spare = m_columns.width[column] - captionMetrics.horizontalAdvance(caption);
        painter.drawText(QPointF(left + m_columns.left[column] + spare / 2, baseline), caption);
    }
    // The description caption stands at the start of its column, or at the left edge when the
    // descriptions go below.
    if (!m_captions.back().isEmpty())
        painter.drawText(QPointF(left + (m_descriptionsBelow ? 0 : m_columns.descriptionLeft), baseline),
                         m_captions.back());
    baseline += m_lineSpacing;

    forEachLine(page, [&](std::int64_t row, int line) {
        const PrintRow &cells = m_rows[static_cast<std::size_t>(row)];
        // The rule is drawn only on the first line of the last row, and only when that row is the
        // total.
        if (line == 0 && m_totalRow && row + 1 == rowCount()) {
            // The rule over the total, across the values, in the gap above its line.
            const double y = baseline - m_lineAscent - (m_lineSpacing - m_lineAscent) / 4;
            painter.save();
            painter.setPen(QPen(m_colour, Dots(0.25)));
            painter.drawLine(QPointF(left, y),
                             QPointF(left + m_columns.left.back() + m_columns.width.back(), y));
            painter.restore();
        }
        if (line == 0) {
            for (std::size_t column = 0; column < kValueColumns; ++column) {
                const QString &cell = cells.cells[column];
                if (cell.isEmpty())
                    continue;
                const bool value = IsValueColumn(column);
                painter.setFont(value ? m_figureFont : m_lineFont);
                // Measured in the face the cell is drawn in, so CellLeft places it by its real
                // width.
                const double width = (value ? figureMetrics : lineMetrics).horizontalAdvance(cell);
                painter.drawText(
                    QPointF(left + CellLeft(m_columns, static_cast<int>(column), width), baseline), cell);
            }
        }
        const int piece = m_descriptionsBelow ? line - 1 : line;
        if (piece >= 0 && !cells.description.isEmpty()) {
            const std::vector<LineSegment> pieces = descriptionPieces(row);
            if (piece < static_cast<int>(pieces.size())) {
                const LineSegment &segment = pieces[static_cast<std::size_t>(piece)];
                painter.setFont(m_lineFont);
                painter.drawText(
                    QPointF(left + (m_descriptionsBelow ? 0 : m_columns.descriptionLeft), baseline),
                    cells.description.mid(segment.start, segment.length));
            }
        }
        baseline += m_lineSpacing;
    });
    painter.restore();
}

// `first` and `last` are 1-based and inclusive, and a `last` of 0 or less means through to the
// end. For example, with 5 pages, first 0 and last 0 print pages 1 to 5, while first 3 and last 2
// print page 3 only. `progress` may be empty.
PrintOutcome PrintPages(QPagedPaintDevice &device, const PrintReport &report,
                        const std::function<bool(int done, int total)> &progress, int first, int last)
{
    // setPageLayout fails when the device will not take the layout as a whole; then the size,
    // orientation and margins are set one by one.
    if (!device.setPageLayout(PrintReport::pageLayout(report.paper(), report.orientation()))) {
        // A printer that cannot print so close to the edge keeps its own margins.
        device.setPageSize(report.paper());
        device.setPageOrientation(report.orientation());
        device.setPageMargins(QMarginsF(kMargin, kMargin, kMargin, kMargin), QPageLayout::Millimeter);
    }
    const QString creator = QStringLiteral("Corvane " CORVANE_VERSION);
    // A QPdfWriter always gets the title and creator. A printer gets them only when it writes PDF
    // and the title is not empty.
    if (auto *pdf = dynamic_cast<QPdfWriter *>(&device)) {
        pdf->setTitle(report.title());
        pdf->setCreator(creator);
    } else if (auto *printer = dynamic_cast<QPrinter *>(&device);
               printer && printer->outputFormat() == QPrinter::PdfFormat && !report.title().isEmpty()) {
        printer->setDocName(report.title());
        printer->setCreator(creator);
    }
    QPainter painter;
    if (!painter.begin(&device))
        return PrintOutcome::Failed;
    // Scales layout dots to the device's logical resolution, so the same coordinates land at the
    // same place on paper, PDF and screen.
    const double scaleX = device.logicalDpiX() / kDotsPerInch;
    const double scaleY = device.logicalDpiY() / kDotsPerInch;
    const int from = std::clamp(first, 1, report.pageCount()) - 1;
    const int to = last <= 0 ? report.pageCount() : std::clamp(last, from + 1, report.pageCount());
    const int total = to - from;
    for (int page = from; page < to; ++page) {
        // A new page is started before every page except the first; a failure ends the painter and
        // reports Failed.
        if (page > from && !device.newPage()) {
            painter.end();
            return PrintOutcome::Failed;
        }
        // Saved and restored around each page, so the scaling does not compound from page to page.
        painter.save();
        painter.scale(scaleX, scaleY);
        report.drawPage(painter, page);
        painter.restore();
        // Called after each page with the count done so far and the total to print; false stops
        // with Cancelled.
        if (progress && !progress(page - from + 1, total)) {
            painter.end();
            return PrintOutcome::Cancelled;
        }
    }
    // A painter that cannot end reports Failed.
    return painter.end() ? PrintOutcome::Printed : PrintOutcome::Failed;
}
