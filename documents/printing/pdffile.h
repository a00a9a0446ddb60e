// A printout written to a PDF file: made whole first, then put in the file's place only once all of
// it is written, so that a full disk or a size limit leaves any old file as it was.
#pragma once

#include <QString>
#include <functional>

#include "documents/printing/printreport.h"

struct PdfFileResult {
    PrintOutcome outcome = PrintOutcome::Failed;
    QString reason; // Failed: why, in the system's words or the program's
};

// Prints the pages `first` to `last` of `report` into a PDF as PrintPages does (title and creator too), and
// writes it to `fileName` with WriteWholeFile: a named pipe, a device or a folder there is refused
// and never opened. Cancelled (by `progress`) and Failed write nothing.
PdfFileResult WritePdfFile(const QString &fileName, const PrintReport &report,
                           const std::function<bool(int done, int total)> &progress = {}, int first = 1,
                           int last = 0);
