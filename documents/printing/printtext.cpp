// The printed list as text: one line per calculation, the subheadings and the preview captions.
#include "documents/printing/printtext.h"

#include "documents/exportformat.h"

namespace {

QString Cell(const LogRow *row, int column)
{
    return row ? QString::fromStdString((*row)[static_cast<std::size_t>(column)]) : QString();
}

} // namespace

PrintLineText PrintLine(const LogRow *row, bool descriptions)
{
    PrintLineText line;
    line.text = Cell(row, 0);
    for (int column = 1; column <= 4; ++column)
        line.text += kPrintCellSeparator + Cell(row, column);
    if (descriptions && row && !(*row)[kLogColumns - 1].empty()) {
        line.text += kPrintDescriptionLead;
        line.descriptionStart = line.text.size();
        line.text += Cell(row, kLogColumns - 1);
    }
    return line;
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
