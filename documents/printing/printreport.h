// The printed pages of one log: laid out once, each page drawn on demand by the one renderer that
// paper, PDF and the preview share.
#pragma once

#include <QDateTime>
#include <QFont>
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <functional>
#include <unordered_map>
#include <vector>

#include "documents/document.h"
#include "documents/printing/pagination.h"
#include "settings/settings.h"

class QPagedPaintDevice;
class QPainter;

// Pages are laid out in dots of 1/1200 inch, measured from the top left corner of the printable area
// (inside the margins): the resolution of Qt's PDF output, so that PDF pages need no scaling.
namespace PrintGeometry {
inline constexpr double kDotsPerInch = 1200.0;
constexpr double Dots(double millimetres)
{
    return millimetres * kDotsPerInch / 25.4;
}
inline constexpr double kPageWidth = 215.9; // Letter, portrait, in millimetres
inline constexpr double kPageHeight = 279.4;
inline constexpr double kMargin = 12.7;       // all four
inline constexpr double kHeaderHeight = 27.5; // the page header band
inline constexpr double kMemoLeft = 1.3;      // the lines, from the band below the header
inline constexpr double kMemoTop = 1.3;
} // namespace PrintGeometry

// What a page says besides its lines.
struct PageHeaderTexts {
    QString heading;
    QString subheading;
    QString date; // empty: not printed
    QString time; // empty: not printed
    bool pageNumbers = true;
};

class PrintReport {
public:
    // Takes the lines of the log `options.radio` (none for an index outside the six logs), wraps the
    // ones wider than the page and lays them out, once. The date and time are those of `printedAt`
    // in the user's short formats. The report keeps its own copy of the lines: the logs may change
    // while its pages are shown.
    PrintReport(const DocumentLogs &logs, const PrintSettings &options, const FontSetting &font,
                const QDateTime &printedAt);

    int pageCount() const { return static_cast<int>(m_pages.size()); }
    std::int64_t rowCount() const { return m_lines.size(); }
    int linesPerPage() const { return m_linesPerPage; }
    const PageHeaderTexts &header() const { return m_header; }
    // The pieces row `row` prints as: one, or more when it wraps.
    std::vector<LineSegment> segments(std::int64_t row) const;
    const QString &line(std::int64_t row) const { return m_lines.at(row); }
    // The first row on a page, 0-based.
    PageStart pageStart(int page) const { return m_pages.at(static_cast<std::size_t>(page)); }

    // What page `page` (0-based) says, line by line as printed: heading, subheading, the page
    // number, date and time where shown, then the page's lines and their continuations. For screen
    // readers, which cannot read the drawn page.
    QStringList pageText(int page) const;

    // Draws page `page` (0-based) in dots, from the corner of the printable area: the header band
    // and the page's lines. Scale and translate the painter to fit a device first.
    void drawPage(QPainter &painter, int page) const;

    // Letter, portrait, 12.7 mm margins.
    static QPageLayout pageLayout();

    // The print fonts in dots: the lines in the print font's size, the header texts in 16, 12 and 10
    // points, all in its name, style and colour.
    static QFont printFont(const FontSetting &font, double points);

private:
    // Each printed line of a page in order: the row, its text, and the piece of it on that line.
    void
    forEachLine(int page,
                const std::function<void(std::int64_t, const QString &, const LineSegment &)> &visit) const;

    PageHeaderTexts m_header;
    QFont m_lineFont;
    QFont m_headingFont;
    QFont m_subheadingFont;
    QFont m_stampFont;
    QColor m_colour;
    double m_lineSpacing = 0;
    double m_lineAscent = 0;
    int m_linesPerPage = 1;
    QStringList m_lines;
    // Only rows that wrap are kept here; every other row prints as one piece.
    struct WrappedRow {
        std::vector<LineSegment> pieces;
        double indent = 0; // of the continuations, in dots
    };
    std::unordered_map<std::int64_t, WrappedRow> m_wrapped;
    std::vector<PageStart> m_pages;
};

enum class PrintOutcome { Printed, Cancelled, Failed };

// Prints the pages `first` to `last` (1-based, clamped; 0 for the last page) of `report` on `device` (a
// printer or a PDF writer), setting its page layout first. `progress`, when given, hears the number of
// pages done and may stop the job by returning false. Failed when the device cannot start (no
// printer, an unwritable file).
PrintOutcome PrintPages(QPagedPaintDevice &device, const PrintReport &report,
                        const std::function<bool(int done, int total)> &progress = {}, int first = 1,
                        int last = 0);
