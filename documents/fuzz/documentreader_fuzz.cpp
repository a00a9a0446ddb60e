// libFuzzer target: the document reader on any bytes, and a write and read of whatever it accepts.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "documents/celltext.h"
#include "documents/document.h"
#include "documents/systemtext.h"

namespace {

[[noreturn]] void Fault(const char *what)
{
    std::fprintf(stderr, "document reader fault: %s\n", what);
    std::abort();
}

void CheckCells(const CalcDocument &document)
{
    for (const LogStore &log : document.logs) {
        if (log.size() != document.calcCount)
            Fault("a log's row count differs from calcCount");
        for (const LogRow &row : log.rows()) {
            if (!row[5].empty())
                Fault("cell 5 is not empty");
            for (int column = 0; column < kLogColumns; ++column) {
                const QString text = QString::fromStdString(row[static_cast<std::size_t>(column)]);
                if (text.size() > CellMaxLength(column))
                    Fault("a cell is longer than its column allows");
                if (column != kDescriptionColumn && text.contains(QLatin1Char(' ')))
                    Fault("a field holds a space");
                if (text.contains(QLatin1Char('\n')) || text.contains(QChar::Null))
                    Fault("a cell holds a line feed or a zero");
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    // Any text, once read, is written in an encoding that reads back as the same text.
    const QByteArray text = Utf8FromFileText(bytes);
    if (!QByteArrayView(text).isValidUtf8())
        Fault("a file read as text is not valid UTF-8");
    if (Utf8FromFileText(FileTextFromUtf8(text)) != text)
        Fault("a text changed on its way through the encoder and the decoder");

    const DocumentReadResult first = ReadDocument(bytes);
    if (!first.document) {
        if (first.error.isEmpty())
            Fault("a refused document without a reason");
        return 0;
    }
    const CalcDocument &document = *first.document;
    CheckCells(document);

    const DocumentLogs logs = LogsOf(document.logs, document.calcCount);
    const QByteArray written = WriteDocument(logs);
    const DocumentReadResult second = ReadDocument(written);
    if (!second.document)
        Fault("a written document does not read back");

    // What was read saves and reads again unchanged, but for the trailing spaces the Frames log drops.
    CalcDocument expected = document;
    LogStore &frames = expected.logs[static_cast<std::size_t>(TimecodeMode::Frames)];
    for (std::int64_t row = 0; row < frames.size(); ++row) {
        std::string description(frames.cell(row, kDescriptionColumn));
        description.erase(description.find_last_not_of(' ') + 1);
        frames.setCell(row, kDescriptionColumn, description);
    }
    if (!(*second.document == expected))
        Fault("a document changed on its way through the writer and the reader");
    // Saved again unchanged, it is the same file.
    if (WriteDocument(LogsOf(second.document->logs, document.calcCount)) != written)
        Fault("a document saved unchanged gives other bytes");
    return 0;
}
