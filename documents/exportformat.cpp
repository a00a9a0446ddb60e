// The text export of one log: the format choices, their subheadings, and the bytes of the file.
#include "documents/exportformat.h"

#include <algorithm>

#include "documents/document.h"
#include "documents/systemtext.h"
#include "engine/resulttotal.h"

QStringList ExportFormatItems()
{
    // The position of each item is its mode: item i becomes button id i and selects logs[i], so
    // the order must match the log order.
    return {QStringLiteral("30 fps non-drop frame"),
            QStringLiteral("30 fps drop frame"),
            QStringLiteral("25 fps PAL"),
            QStringLiteral("24 fps Film"),
            QStringLiteral("User Definable"),
            QStringLiteral("Frames")};
}

QString ExportSubheading(int mode, std::int64_t userFps, double framesFps)
{
    // Any mode other than 0 to 4, including negative values, falls to the default case and gets
    // the Frames subheading. userFps is printed as an integer and framesFps through FramesFpsText.
    switch (mode) {
    case 0:
        return QStringLiteral("30 fps Non-Drop Frame");
    case 1:
        return QStringLiteral("30 fps Drop Frame");
    case 2:
        return QStringLiteral("25 fps PAL");
    case 3:
        return QStringLiteral("24 fps Film");
    case 4:
        return QStringLiteral("User Definable - %1fps").arg(userFps);
    default:
        return QStringLiteral("Frames - %1fps").arg(FramesFpsText(framesFps));
    }
}

LogRow TotalRow(const LogRowAt &rows, std::int64_t calcCount, int mode, std::int64_t userFps)
{
    // The clamp keeps the cast to TimecodeMode valid; for example, 9 becomes 5 and -2 becomes 0.
    // Summing stops at the first cell that add rejects, and a missing row adds an empty cell.
    ResultTotal sum(static_cast<TimecodeMode>(std::clamp(mode, 0, kModeCount - 1)), userFps);
    for (std::int64_t r = 0; r < calcCount; ++r) {
        const LogRow *row = RowAt(rows, r);
        if (!sum.add(row ? std::string_view((*row)[4]) : std::string_view()))
            break;
    }
    LogRow total;
    total[0] = "Total";
    total[3] = "=";
    // If text() gives no value, the total cell reads "?".
    total[4] = sum.text().value_or("?");
    return total;
}

QByteArray ExportText(const LogRowAt &rows, std::int64_t calcCount, const ExportSettings &options,
                      std::int64_t userFps)
{
    QByteArray out;
    if (options.useHead) {
        if (!options.heading.isEmpty())
            AppendLine(out, options.heading.toUtf8());
        if (!options.subheading.isEmpty())
            AppendLine(out, options.subheading.toUtf8());
    }
    // With descriptions, the line runs through the last column; without them it stops at cell 4,
    // the result.
    const int lastColumn = options.exportDescriptions ? kLogColumns - 1 : 4;
    const bool trimCells = options.radio == static_cast<int>(TimecodeMode::Frames);
    // A negative calcCount exports no rows, and the same clamped count goes to TotalRow.
    const std::int64_t count = std::max<std::int64_t>(calcCount, 0);
    for (std::int64_t r = 0; r < count; ++r)
        AppendRowLine(out, RowAt(rows, r), lastColumn, trimCells);
    // A total is added only for a format the dialog offers, 0 to 5.
    if (options.total && options.radio >= 0 && options.radio < kModeCount) {
        const LogRow total = TotalRow(rows, count, options.radio, userFps);
        AppendRowLine(out, &total, lastColumn, trimCells);
    }
    return FileTextFromUtf8(out);
}
