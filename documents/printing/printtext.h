// The printed list as text: one line per calculation, the subheadings and the preview captions.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "documents/document.h"
#include "engine/logrow.h"

// One printed line and where its description starts (-1 when the line has none).
struct PrintLineText {
    QString text;
    qsizetype descriptionStart = -1;
    friend bool operator==(const PrintLineText &, const PrintLineText &) = default;
};

// The line of one row: cells 0 to 4 joined by two spaces, then, with `descriptions` and a description
// that is not empty, four spaces, a hyphen, four spaces and the description. Cell 5 is never printed.
// A missing row (nullptr) prints as empty cells.
PrintLineText PrintLine(const LogRow *row, bool descriptions);

// The captions of the first value, the second value and the result under label set `labelSet` (0
// "In - Out - Duration", 1 "Out - In - Duration", 2 "TC1 - TC2 - Total"; another number counts as 1,
// the default).
std::array<QString, 3> ColumnCaptions(int labelSet);

// The six "Print Format..." items, by mode, the same as the export's.
QStringList PrintFormatItems();

// The subheading that choosing a format puts in the Subheading edit: "30 fps Non-Drop Frame" ...
// "User Definable - 15fps", "Frames - 29.97fps".
QString PrintSubheading(int mode, std::int64_t userFps, double framesFps);

// "Preview  -  " and the format's subheading: the first part of the preview window's caption.
QString PreviewCaption(int mode, std::int64_t userFps, double framesFps);
// The caption of page `page` of `pageCount`: "Preview  -  25 fps PAL  -  Page 1 of 3".
QString PreviewPageCaption(const QString &previewCaption, int page, int pageCount);
