// The printed pages of one log: laid out once, each page drawn on demand by the one renderer that
// paper, PDF and the preview share.
#include "documents/printing/printreport.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

#include "documents/printing/printtext.h"
#include "documents/systemtext.h"

using namespace PrintGeometry;

namespace {

// Header texts: left and top of each, in millimetres from the corner of the band.
constexpr double kHeadingLeft = 1.1;
constexpr double kHeadingTop = 1.6;
constexpr double kSubheadingTop = 10.1;
constexpr double kPageLabelLeft = 162.5;
constexpr double kPageNumberLeft = 173.6;
constexpr double kPageTop = 2.6;
constexpr double kStampLeft = 163.0;
constexpr double kDateTop = 10.1;
constexpr double kTimeTop = 15.1;
constexpr double kHeadingPoints = 16;
constexpr double kSubheadingPoints = 12;
constexpr double kStampPoints = 10;
// A stored print font size is untrusted: beyond these a page could not hold a line.
constexpr int kSmallestPoints = 1;
constexpr int kLargestPoints = 200;
constexpr int kDefaultPoints = 12;

const QString kPageLabel = QStringLiteral("Page: ");

double PrintableWidth()
{
    return Dots(kPageWidth - 2 * kMargin);
}

double PrintableHeight()
{
    return Dots(kPageHeight - 2 * kMargin);
}

// The lines' room across the page: the band less the text's inset on both sides.
double LineWidth()
{
    return PrintableWidth() - 2 * Dots(kMemoLeft);
}

double LinesTop()
{
    return Dots(kHeaderHeight + kMemoTop);
}

// Widths of printed lines. A 100,000-row log must lay out at once, so Latin text is measured as the
// sum of cached character widths, which is exact for the line font: it prints without kerning.
class TextWidths {
public:
    explicit TextWidths(const QFont &font) : m_metrics(font) { m_advance.fill(-1); }

    double width(QStringView text)
    {
        double sum = 0;
        for (const QChar c : text) {
            const char16_t code = c.unicode();
            // Combining marks and other scripts shape into other widths: those lines are shaped whole.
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
    std::array<double, 0x300> m_advance{};
};

QString StampText(const QDateTime &at, bool date)
{
    const QLocale locale;
    return date ? locale.toString(at.date(), QLocale::ShortFormat)
                : locale.toString(at.time(), QLocale::ShortFormat);
}

} // namespace

QFont PrintReport::printFont(const FontSetting &font, double points)
{
    QFont result = FontFromSetting(font);
    // Sizes in dots rather than points: a point size would be turned into pixels at the resolution
    // of each device, while the layout is made once for all of them.
    result.setPixelSize(std::max(1, static_cast<int>(std::lround(points * kDotsPerInch / 72.0))));
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

QPageLayout PrintReport::pageLayout()
{
    return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                       QMarginsF(kMargin, kMargin, kMargin, kMargin), QPageLayout::Millimeter);
}

PrintReport::PrintReport(const DocumentLogs &logs, const PrintSettings &options, const FontSetting &font,
                         const QDateTime &printedAt)
{
    m_header.heading = options.heading;
    m_header.subheading = options.subheading;
    m_header.pageNumbers = options.page;
    if (options.date)
        m_header.date = StampText(printedAt, true);
    if (options.time)
        m_header.time = StampText(printedAt, false);

    const int points =
        font.size > 0 ? std::clamp(font.size, kSmallestPoints, kLargestPoints) : kDefaultPoints;
    m_lineFont = printFont(font, points);
    // Columns of timecodes line up better without kerning, and the widths measured are then the
    // widths printed.
    m_lineFont.setKerning(false);
    m_headingFont = printFont(font, kHeadingPoints);
    m_subheadingFont = printFont(font, kSubheadingPoints);
    m_stampFont = printFont(font, kStampPoints);
    m_colour = ColourFromValue(font.color);

    const QFontMetricsF metrics(m_lineFont);
    m_lineSpacing = std::max(1.0, metrics.lineSpacing());
    m_lineAscent = metrics.ascent();
    m_linesPerPage = std::max(1, static_cast<int>((PrintableHeight() - LinesTop()) / m_lineSpacing));

    const bool knownLog = options.radio >= 0 && options.radio < kModeCount;
    const std::int64_t count = knownLog ? std::max<std::int64_t>(logs.calcCount, 0) : 0;
    const LogRowAt &rows = knownLog ? logs.logs[static_cast<std::size_t>(options.radio)] : LogRowAt();

    TextWidths widths(m_lineFont);
    const double width = LineWidth();
    const MeasureText measure = [&widths](QStringView text) { return widths.width(text); };
    std::vector<int> linesOfRow(static_cast<std::size_t>(count), 1);
    m_lines.reserve(static_cast<qsizetype>(count));
    for (std::int64_t r = 0; r < count; ++r) {
        PrintLineText line = PrintLine(RowAt(rows, r), options.descriptions);
        if (widths.width(line.text) > width) {
            // Continuations sit under the description; a line without one, or whose description
            // starts too far right to leave room, continues from the margin.
            double indent = line.descriptionStart > 0
                                ? widths.width(QStringView(line.text).left(line.descriptionStart))
                                : 0;
            if (indent > width * 2 / 3)
                indent = 0;
            std::vector<LineSegment> pieces = WrapLine(line.text, width, indent, measure);
            if (pieces.size() > 1) {
                linesOfRow[static_cast<std::size_t>(r)] = static_cast<int>(pieces.size());
                m_wrapped.emplace(r, WrappedRow{std::move(pieces), indent});
            }
        }
        m_lines.push_back(std::move(line.text));
    }
    m_pages = Paginate(linesOfRow, m_linesPerPage);
}

std::vector<LineSegment> PrintReport::segments(std::int64_t row) const
{
    if (const auto found = m_wrapped.find(row); found != m_wrapped.end())
        return found->second.pieces;
    return {{0, m_lines.at(row).size(), false}};
}

void PrintReport::forEachLine(
    int page, const std::function<void(std::int64_t, const QString &, const LineSegment &)> &visit) const
{
    const PageStart start = m_pages[static_cast<std::size_t>(page)];
    const PageStart end = page + 1 < pageCount() ? m_pages[static_cast<std::size_t>(page) + 1]
                                                 : PageStart{static_cast<std::int64_t>(m_lines.size()), 0};
    for (std::int64_t row = start.row;
         row < m_lines.size() && (row < end.row || (row == end.row && end.line > 0)); ++row) {
        const QString &line = m_lines.at(row);
        const auto wrapped = m_wrapped.find(row);
        if (wrapped == m_wrapped.end()) {
            visit(row, line, LineSegment{0, line.size(), false});
            continue;
        }
        const std::vector<LineSegment> &pieces = wrapped->second.pieces;
        const int first = row == start.row ? start.line : 0;
        const int last = row == end.row ? end.line : static_cast<int>(pieces.size());
        for (int i = first; i < last && i < static_cast<int>(pieces.size()); ++i)
            visit(row, line, pieces[static_cast<std::size_t>(i)]);
    }
}

QStringList PrintReport::pageText(int page) const
{
    if (page < 0 || page >= pageCount())
        return {};
    QStringList text{m_header.heading, m_header.subheading};
    if (m_header.pageNumbers)
        text << kPageLabel + QString::number(page + 1);
    for (const QString &stamp : {m_header.date, m_header.time}) {
        if (!stamp.isEmpty())
            text << stamp;
    }
    forEachLine(page, [&text](std::int64_t, const QString &line, const LineSegment &piece) {
        text << line.mid(piece.start, piece.length);
    });
    return text;
}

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
        painter.drawText(QPointF(left, top + metrics.ascent()), text);
        return left + metrics.horizontalAdvance(text);
    };
    drawText(m_headingFont, Dots(kHeadingLeft), Dots(kHeadingTop), m_header.heading);
    drawText(m_subheadingFont, Dots(kHeadingLeft), Dots(kSubheadingTop), m_header.subheading);
    if (m_header.pageNumbers) {
        const double labelEnd = drawText(m_stampFont, Dots(kPageLabelLeft), Dots(kPageTop), kPageLabel);
        // A wide font must not run the label into the number.
        drawText(m_stampFont, std::max(Dots(kPageNumberLeft), labelEnd), Dots(kPageTop),
                 QString::number(page + 1));
    }
    if (!m_header.date.isEmpty())
        drawText(m_stampFont, Dots(kStampLeft), Dots(kDateTop), m_header.date);
    if (!m_header.time.isEmpty())
        drawText(m_stampFont, Dots(kStampLeft), Dots(kTimeTop), m_header.time);

    painter.setFont(m_lineFont);
    const double left = Dots(kMemoLeft);
    double baseline = LinesTop() + m_lineAscent;
    forEachLine(page, [&](std::int64_t row, const QString &line, const LineSegment &piece) {
        if (!piece.continuation) {
            painter.drawText(QPointF(left, baseline),
                             piece.length == line.size() ? line : line.left(piece.length));
        } else {
            const double indent = m_wrapped.at(row).indent;
            painter.drawText(QPointF(left + indent, baseline), line.mid(piece.start, piece.length));
        }
        baseline += m_lineSpacing;
    });
    painter.restore();
}

PrintOutcome PrintPages(QPagedPaintDevice &device, const PrintReport &report,
                        const std::function<bool(int done, int total)> &progress, int first, int last)
{
    if (!device.setPageLayout(PrintReport::pageLayout())) {
        // A printer that cannot print so close to the edge keeps its own margins.
        device.setPageSize(QPageSize(QPageSize::Letter));
        device.setPageOrientation(QPageLayout::Portrait);
        device.setPageMargins(QMarginsF(kMargin, kMargin, kMargin, kMargin), QPageLayout::Millimeter);
    }
    QPainter painter;
    if (!painter.begin(&device))
        return PrintOutcome::Failed;
    const double scaleX = device.logicalDpiX() / kDotsPerInch;
    const double scaleY = device.logicalDpiY() / kDotsPerInch;
    const int from = std::clamp(first, 1, report.pageCount()) - 1;
    const int to = last <= 0 ? report.pageCount() : std::clamp(last, from + 1, report.pageCount());
    const int total = to - from;
    for (int page = from; page < to; ++page) {
        if (page > from && !device.newPage()) {
            painter.end();
            return PrintOutcome::Failed;
        }
        painter.save();
        painter.scale(scaleX, scaleY);
        report.drawPage(painter, page);
        painter.restore();
        if (progress && !progress(page - from + 1, total)) {
            painter.end();
            return PrintOutcome::Cancelled;
        }
    }
    return painter.end() ? PrintOutcome::Printed : PrintOutcome::Failed;
}
