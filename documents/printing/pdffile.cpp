// A printout written to a PDF file, whole or not at all.
#include "documents/printing/pdffile.h"

#include <QBuffer>
#include <QByteArray>
#include <QPdfWriter>
#include <new>

#include "documents/documentio.h"

PdfFileResult WritePdfFile(const QString &fileName, const PrintReport &report,
                           const std::function<bool(int done, int total)> &progress, int first, int last)
{
    PdfFileResult result;
    // Asked before the pages are made, which takes a while for a long log; the write asks again.
    if (const std::optional<QString> notRegular = NotRegularFile(fileName)) {
        result.reason = *notRegular;
        return result;
    }
    QByteArray bytes;
    try {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(static_cast<int>(PrintGeometry::kDotsPerInch));
        result.outcome = PrintPages(writer, report, progress, first, last);
    } catch (const std::bad_alloc &) {
        result.outcome = PrintOutcome::Failed;
        result.reason = QStringLiteral("There is not enough memory to make the pages.");
        return result;
    }
    if (result.outcome != PrintOutcome::Printed) {
        if (result.outcome == PrintOutcome::Failed)
            result.reason = QStringLiteral("The pages could not be made.");
        return result;
    }
    result.reason = WriteWholeFile(fileName, bytes);
    if (!result.reason.isEmpty())
        result.outcome = PrintOutcome::Failed;
    return result;
}
