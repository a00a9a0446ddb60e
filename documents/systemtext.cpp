// Shared plumbing of the document and export files: their text encoding and row lines of cells.
#include "documents/systemtext.h"

#include <QByteArrayView>
#include <algorithm>
#include <array>
#include <string_view>

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF");

// The characters of the Windows-1252 bytes 0x80 to 0x9F; the five bytes it leaves undefined stand for
// the control characters of the same number.
constexpr std::array<char16_t, 32> kHighBytes = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t FromWindows1252(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? kHighBytes[byte - 0x80] : char16_t(byte);
}

// The Windows-1252 byte of a character, or -1 when it has none.
int ToWindows1252(char32_t character)
{
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<int>(character);
    const auto *found = std::find(kHighBytes.begin(), kHighBytes.end(), character);
    return found == kHighBytes.end() ? -1 : 0x80 + static_cast<int>(found - kHighBytes.begin());
}

bool IsAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; });
}

// UTF-8 as a file holds it: a text that starts with U+FEFF gets a byte-order mark before it, as the
// reader drops one.
QByteArray Utf8File(const QByteArray &utf8)
{
    return utf8.startsWith(kUtf8Bom) ? kUtf8Bom + utf8 : utf8;
}

} // namespace

QByteArray Utf8FromFileText(const QByteArray &bytes)
{
    const bool bom = bytes.startsWith(kUtf8Bom);
    const QByteArrayView text = QByteArrayView(bytes).sliced(bom ? kUtf8Bom.size() : 0);
    // Sound UTF-8 is used as it stands, which spares a conversion of a large document.
    if (text.isValidUtf8())
        return bom ? text.toByteArray() : bytes;
    // Every byte above 0x7F takes two or three bytes in UTF-8: the size is known before the copy.
    const auto high = std::count_if(text.begin(), text.end(), [](char c) { return (c & 0x80) != 0; });
    QByteArray utf8(text.size() + 2 * high, Qt::Uninitialized);
    char *to = utf8.data();
    for (const char c : text) {
        const char16_t character = FromWindows1252(static_cast<unsigned char>(c));
        if (character < 0x80) {
            *to++ = c;
        } else if (character < 0x800) {
            *to++ = static_cast<char>(0xC0 | (character >> 6));
            *to++ = static_cast<char>(0x80 | (character & 0x3F));
        } else {
            *to++ = static_cast<char>(0xE0 | (character >> 12));
            *to++ = static_cast<char>(0x80 | ((character >> 6) & 0x3F));
            *to++ = static_cast<char>(0x80 | (character & 0x3F));
        }
    }
    utf8.truncate(to - utf8.constData());
    return utf8;
}

QByteArray FileTextFromUtf8(const QByteArray &utf8)
{
    if (IsAscii(utf8) || !QByteArrayView(utf8).isValidUtf8())
        return utf8;
    QByteArray out(utf8.size(), Qt::Uninitialized); // never more bytes than the UTF-8 has
    char *to = out.data();
    const auto *at = reinterpret_cast<const unsigned char *>(utf8.constData());
    const auto *end = at + utf8.size();
    while (at < end) {
        // Valid UTF-8: the lead byte gives the length, continuation bytes follow.
        const unsigned char lead = *at++;
        char32_t character = lead;
        int following = 0;
        if (lead >= 0xF0) {
            character = lead & 0x07;
            following = 3;
        } else if (lead >= 0xE0) {
            character = lead & 0x0F;
            following = 2;
        } else if (lead >= 0xC0) {
            character = lead & 0x1F;
            following = 1;
        }
        for (; following > 0; --following)
            character = (character << 6) | (*at++ & 0x3F);
        const int byte = ToWindows1252(character);
        if (byte < 0)
            return Utf8File(utf8);
        *to++ = static_cast<char>(byte);
    }
    out.truncate(to - out.constData());
    // Bytes that read as UTF-8 (or begin as its byte-order mark) would come back as other characters.
    if (QByteArrayView(out).isValidUtf8() || out.startsWith(kUtf8Bom))
        return Utf8File(utf8);
    return out;
}

const LogRow *RowAt(const LogRowAt &rows, std::int64_t row)
{
    return rows ? rows(row) : nullptr;
}

void AppendRowLine(QByteArray &out, const LogRow *row, int lastColumn, bool trimCells)
{
    // The line's length is known before it is written, so the buffer grows once per line and the
    // cells are copied straight in: a large document is hundreds of thousands of these lines.
    std::array<std::string_view, kLogColumns> cells{};
    qsizetype length = lastColumn + 1 + 2; // a space after each cell, then CR LF
    if (row != nullptr) {
        for (int column = 0; column <= lastColumn; ++column) {
            std::string_view cell = (*row)[static_cast<std::size_t>(column)];
            if (trimCells) {
                const auto end = cell.find_last_not_of(' ');
                cell = end == std::string_view::npos ? std::string_view() : cell.substr(0, end + 1);
            }
            cells[static_cast<std::size_t>(column)] = cell;
            length += static_cast<qsizetype>(cell.size());
        }
    }
    const qsizetype at = out.size();
    out.resize(at + length);
    char *to = out.data() + at;
    for (int column = 0; column <= lastColumn; ++column) {
        const std::string_view cell = cells[static_cast<std::size_t>(column)];
        to = std::copy(cell.begin(), cell.end(), to);
        *to++ = ' ';
    }
    *to++ = '\r';
    *to = '\n';
}

void AppendLine(QByteArray &out, const QByteArray &utf8)
{
    out.append(utf8);
    out.append("\r\n");
}
