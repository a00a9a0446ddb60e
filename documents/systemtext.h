// Shared plumbing of the document and export files: their text encoding and row lines of cells.
#pragma once

#include <QByteArray>
#include <cstdint>

#include "documents/document.h"
#include "engine/logrow.h"

// Cells are UTF-8 inside the program. A file is read as UTF-8 when it is valid UTF-8 and as
// Windows-1252, the Western code page of the program's Windows versions, otherwise. It is written in
// Windows-1252 when every character fits, so that those versions read it as it is, and in UTF-8
// otherwise, so that no character is lost. The five bytes Windows-1252 leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) stand for U+0081 and so on, as Windows maps them: every byte survives a round trip.

// The bytes of a file as UTF-8, a leading UTF-8 byte-order mark dropped.
QByteArray Utf8FromFileText(const QByteArray &bytes);
// UTF-8 text as the bytes of a file: Windows-1252 when every character fits and those bytes would
// read back as the same text (not as UTF-8); otherwise the UTF-8 as it is, with a byte-order mark
// before a text that starts with U+FEFF, so that the reader keeps that character.
QByteArray FileTextFromUtf8(const QByteArray &utf8);

// Row `row` of `rows`, or nullptr when the log is missing or shorter.
const LogRow *RowAt(const LogRowAt &rows, std::int64_t row);

// Cells 0..lastColumn, each followed by one space (trailing spaces of a cell dropped first when
// `trimCells`), then CR LF. A null row writes empty cells.
void AppendRowLine(QByteArray &out, const LogRow *row, int lastColumn, bool trimCells);
void AppendLine(QByteArray &out, const QByteArray &utf8);
