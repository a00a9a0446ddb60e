// The printed list as text: one line per calculation, the subheadings and the preview captions.
#include "documents/printing/printtext.h"

#include <algorithm>
#include <string>

#include "documents/exportformat.h"

// Cells 0 to 4 are joined in that order, so the line always has the four two-space separators even
// when a cell is empty.
PrintLineText PrintLine(const LogRow *row, bool descriptions)
{
    // The line is joined in UTF-8 and converted once: a long log prints hundreds of thousands.
    static const LogRow empty{};
    // A null row falls back to a static default row, so the code below needs no null checks and
    // the reference stays valid.
    const LogRow &cells = row ? *row : empty;
    std::string line;
    // The 20 extra bytes cover the four two-space separators (8) and the nine-byte hyphen
    // separator (9), so the string allocates once.
    line.reserve(cells[0].size() + cells[1].size() + cells[2].size() + cells[3].size() + cells[4].size() +
                 cells[kLogColumns - 1].size() + 20);
    line += cells[0];
    for (int column = 1; column <= 4; ++column) {
        line += "  ";
        line += cells[static_cast<std::size_t>(column)];
    }
    // Without a printed description, descriptionStart keeps its default of -1.
    const bool tail = descriptions && !cells[kLogColumns - 1].empty();
    if (tail)
        line += "    -    ";
    // This byte offset is where the description begins in the UTF-8 line.
    const std::size_t head = line.size();
    if (tail)
        line += cells[kLogColumns - 1];

    PrintLineText text;
    text.text = QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    if (tail) {
        // descriptionStart counts QString UTF-16 units, not bytes. When everything before it is
        // ASCII the two counts match, so the second conversion is skipped. For example, a cell "é"
        // is 2 bytes but 1 unit.
        const bool ascii = std::all_of(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(head),
                                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        text.descriptionStart = ascii ? static_cast<qsizetype>(head)
                                      : QString::fromUtf8(line.data(), static_cast<qsizetype>(head)).size();
    }
    return text;
}

std::array<QString, 3> ColumnCaptions(int labelSet)
{
    // Label set 1 and any number other than 0 or 2 take the default.
    switch (labelSet) {
    case 0:
        return {QStringLiteral("In"), QStringLiteral("Out"), QStringLiteral("Duration")};
    case 2:
        return {QStringLiteral("TC1"), QStringLiteral("TC2"), QStringLiteral("Total")};
    default:
        return {QStringLiteral("Out"), QStringLiteral("In"), QStringLiteral("Duration")};
    }
}

QStringList PrintFormatItems()
{
    return ExportFormatItems();
}

QString PrintSubheading(int mode, std::int64_t userFps, double framesFps)
{
    return ExportSubheading(mode, userFps, framesFps);
}

QString PreviewCaption(int mode, std::int64_t userFps, double framesFps)
{
    return QStringLiteral("Preview  -  ") + PrintSubheading(mode, userFps, framesFps);
}

QString PreviewPageCaption(const QString &previewCaption, int page, int pageCount)
{
    return previewCaption + QStringLiteral("  -  Page %1 of %2").arg(page).arg(pageCount);
}
