// The printed pages of one log: laid out once, each page drawn on demand by the one renderer that
// paper, PDF and the preview share.
#pragma once

#include <QDateTime>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <unordered_map>
#include <vector>

#include "documents/document.h"
#include "documents/printing/pagination.h"
#include "documents/printing/sheetlayout.h"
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
inline constexpr double kPageWidth = 215.9; // Letter, portrait, in millimetres: the paper by default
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

// How the sheet is set: the paper and its orientation, and the captions of the first value, second value and
// result (those of the label set in force).
struct SheetOptions {
    QPageSize paper = QPageSize(QPageSize::Letter);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    std::array<QString, 3> captions{QStringLiteral("Out"), QStringLiteral("In"), QStringLiteral("Duration")};
};

// One row as printed: the five value cells and the description (empty when not printed).
struct PrintRow {
    std::array<QString, kValueColumns> cells;
    QString description;
};

class PrintReport {
public:
    // Takes the rows of the log `options.radio` (none for an index outside the six logs), sets them in
    // columns, wraps the descriptions too long for their column and lays the rows out on pages of
    // `sheet.paper`, once. The date and time are those of `printedAt` in the user's short formats. The
    // report keeps its own copy of the rows: the logs may change while its pages are shown.
    PrintReport(const DocumentLogs &logs, const PrintSettings &options, const FontSetting &font,
                const QDateTime &printedAt, const SheetOptions &sheet = {});

    int pageCount() const { return static_cast<int>(m_pages.size()); }
    // The rows printed, the total's line included when there is one.
    std::int64_t rowCount() const { return static_cast<std::int64_t>(m_rows.size()); }
    bool hasTotal() const { return m_totalRow; }
    // Lines of rows on a page, below its caption line.
    int linesPerPage() const { return m_linesPerPage; }
    const PageHeaderTexts &header() const { return m_header; }
    const QPageSize &paper() const { return m_paper; }
    QPageLayout::Orientation orientation() const { return m_orientation; }
    // The page as it lies, in millimetres: wider than high in landscape.
    QSizeF pageSize() const;
    // The title of the pages as a document: the heading and subheading, " - " between them.
    QString title() const;
    const PrintRow &row(std::int64_t row) const { return m_rows.at(static_cast<std::size_t>(row)); }
    // The lines row `row` takes: one, or more when its description wraps.
    int linesOfRow(std::int64_t row) const;
    // The pieces of row `row`'s description, one per line it takes.
    std::vector<LineSegment> descriptionPieces(std::int64_t row) const;
    // The columns, in dots from the lines' left edge.
    const ColumnLayout &columns() const { return m_columns; }
    // The caption line: the captions of the value columns, and "Description" when descriptions print.
    const std::array<QString, kValueColumns + 1> &captions() const { return m_captions; }
    // The first row on a page, 0-based.
    PageStart pageStart(int page) const { return m_pages.at(static_cast<std::size_t>(page)); }

    // What page `page` (0-based) says, line by line as printed: heading, subheading (each whole), "Page
    // n of N", date and time where shown, the caption line, then the page's lines (the cells of a row
    // two spaces apart, its description four spaces after them). For screen readers, which cannot
    // read the drawn page.
    QStringList pageText(int page) const;

    // Draws page `page` (0-based) in dots, from the corner of the printable area: the header band,
    // the caption line and the page's lines. Scale and translate the painter to fit a device first.
    void drawPage(QPainter &painter, int page) const;

    // `paper` in `orientation`, 12.7 mm margins.
    static QPageLayout pageLayout(const QPageSize &paper = QPageSize(QPageSize::Letter),
                                  QPageLayout::Orientation orientation = QPageLayout::Portrait);

    // The print fonts in dots: the lines in the print font's size, the header texts in 16, 12 and 10
    // points, all in its name, style and colour.
    static QFont printFont(const FontSetting &font, double points);
    // `font`, or when its digits differ in width, a fixed-pitch face of its size and style: the face
    // of the values, so that timecodes one above the other line up digit by digit.
    static QFont figureFont(const QFont &font);

private:
    // Each printed line of a page in order: the row and which of its lines.
    void forEachLine(int page, const std::function<void(std::int64_t row, int line)> &visit) const;
    double printableWidth() const;
    // Fits the heading and subheading into the room left of the stamps.
    void fitHeadings(const FontSetting &font);
    double printableHeight() const;

    PageHeaderTexts m_header;
    FittedText m_headingFit;
    FittedText m_subheadingFit;
    QPageSize m_paper;
    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
    QFont m_lineFont;
    QFont m_figureFont;
    QFont m_captionFont;
    QFont m_headingFont;
    QFont m_subheadingFont;
    QFont m_stampFont;
    QColor m_colour;
    double m_lineSpacing = 0;
    double m_lineAscent = 0;
    int m_linesPerPage = 1;
    ColumnLayout m_columns;
    // Descriptions too narrow a column to stand beside the values start on the line below, at the
    // first column, across the whole line.
    bool m_descriptionsBelow = false;
    // The last row is the total, under a rule.
    bool m_totalRow = false;
    std::array<QString, kValueColumns + 1> m_captions;
    std::vector<PrintRow> m_rows;
    // Only rows whose description wraps are kept here; every other row prints on one line.
    std::unordered_map<std::int64_t, std::vector<LineSegment>> m_wrapped;
    std::vector<PageStart> m_pages;
};

enum class PrintOutcome { Printed, Cancelled, Failed };

// Prints the pages `first` to `last` (1-based, clamped; 0 for the last page) of `report` on `device` (a
// printer or a PDF writer), setting its page layout (the report's paper) first. A PDF is titled by the
// report and names Corvane and its version as its creator. `progress`, when given, hears
// the number of pages done and may stop the job by returning false. Failed when the device cannot start (no
// printer, an unwritable file).
PrintOutcome PrintPages(QPagedPaintDevice &device, const PrintReport &report,
                        const std::function<bool(int done, int total)> &progress = {}, int first = 1,
                        int last = 0);
