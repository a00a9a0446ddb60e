// Shared by the printing suites: logs written as text, pages drawn to images, and the text of a PDF
// read back with poppler's tools where they are installed.
#pragma once

#include <QFile>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QSizeF>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <optional>

#include "documents/document.h"
#include "documents/printing/printreport.h"

// Six logs of the same rows, each written as cells joined by "|":
// "00:00:10:00|+|00:00:05:00|=|00:00:15:00||Scene 4".
struct TextLogs {
    std::array<LogRows, kModeCount> rows;
    std::int64_t userFps = 15;
    double framesFps = 30;

    explicit TextLogs(const QStringList &lines = {})
    {
        for (int mode = 0; mode < kModeCount; ++mode) {
            for (const QString &text : lines) {
                const QStringList cells = text.split(QLatin1Char('|'));
                LogRow row;
                for (qsizetype c = 0; c < cells.size() && c < kLogColumns; ++c)
                    row[static_cast<std::size_t>(c)] = cells.at(c).toStdString();
                // Each log tells its mode in its first cell, where a line starts with "m".
                if (!row[0].empty() && row[0][0] == 'm')
                    row[0] = "m" + std::to_string(mode) + row[0].substr(1);
                rows[static_cast<std::size_t>(mode)].push_back(row);
            }
        }
    }
    DocumentLogs logs() const
    {
        DocumentLogs logs = LogsOf(rows, static_cast<std::int64_t>(rows[0].size()));
        logs.userFps = userFps;
        logs.framesFps = framesFps;
        return logs;
    }
};

// `count` rows of the same calculation, numbered in their descriptions: "Scene 1" ...
inline TextLogs NumberedLogs(int count)
{
    QStringList lines;
    for (int r = 1; r <= count; ++r)
        lines << QStringLiteral("00:00:10:00|+|00:00:05:00|=|00:00:15:00||Scene %1").arg(r);
    return TextLogs(lines);
}

// A whole Letter page drawn at `dpi` on white, as paper shows it.
inline QImage RenderPage(const PrintReport &report, int page, double dpi = 60)
{
    using namespace PrintGeometry;
    QImage image(qRound(kPageWidth / 25.4 * dpi), qRound(kPageHeight / 25.4 * dpi), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(dpi / kDotsPerInch, dpi / kDotsPerInch);
    painter.translate(Dots(kMargin), Dots(kMargin));
    report.drawPage(painter, page);
    return image;
}

// Millimetres on a page image of `dpi` to pixels.
inline int Pixels(double millimetres, double dpi = 60)
{
    return qRound(millimetres / 25.4 * dpi);
}

// The smallest rectangle that holds every pixel darker than light grey inside `area`; null when the
// area is blank.
inline QRect InkBox(const QImage &image, const QRect &area)
{
    QRect box;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 160)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// The printed lines inside `area`, top to bottom: the ink of each run of rows that holds any.
inline QList<QRect> InkBands(const QImage &image, const QRect &area)
{
    QList<QRect> bands;
    QRect band;
    for (int y = area.top(); y <= area.bottom() && y < image.height(); ++y) {
        const QRect row = InkBox(image, QRect(area.left(), y, area.width(), 1));
        if (row.isNull()) {
            if (!band.isNull())
                bands << band;
            band = QRect();
        } else {
            band |= row;
        }
    }
    if (!band.isNull())
        bands << band;
    return bands;
}

// Pages in a PDF as Qt writes it: one page object each.
inline int PdfPageCount(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return static_cast<int>(file.readAll().count("/Type /Page\n"));
}

// The text of a PDF (one page, or all when `page` is 0) with runs of spaces as one, by pdftotext;
// nothing when poppler-utils is not installed.
inline std::optional<QString> PdfText(const QString &fileName, int page = 0)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return std::nullopt;
    QStringList arguments{QStringLiteral("-layout")};
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
                  << QString::number(page);
    arguments << fileName << QStringLiteral("-");
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    QStringList lines;
    for (const QString &line : QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n')))
        lines << line.simplified();
    return lines.join(QLatin1Char('\n'));
}

// The page count pdfinfo reports; nothing when poppler-utils is not installed.
inline std::optional<int> PdfInfoPages(const QString &fileName)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (tool.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(tool, {fileName});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return -1;
    for (const QString &line : QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    }
    return -1;
}

// A field of the PDF's information as pdfinfo gives it ("Title", "Creator"); empty when missing or
// when poppler-utils is not installed.
inline QString PdfInfoField(const QString &fileName, const QString &field)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (tool.isEmpty())
        return QString();
    QProcess process;
    process.start(tool, {fileName});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    for (const QString &line : QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.startsWith(field + QLatin1Char(':')))
            return line.mid(field.size() + 1).trimmed();
    }
    return QString();
}

// A word of a PDF as `pdftotext -bbox` places it, in points from the page's top left corner.
struct PdfWord {
    int page = 0; // 1-based
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    QString text;
};

// The words of every page of a PDF, in reading order; nothing when poppler-utils is not installed.
// `pageSizes`, when given, gets each page's width and height in points.
inline std::optional<QList<PdfWord>> PdfWords(const QString &fileName, QList<QSizeF> *pageSizes = nullptr)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(tool, {QStringLiteral("-bbox"), fileName, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QList<PdfWord>();
    QList<PdfWord> words;
    int page = 0;
    const QRegularExpression pageTag(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\""));
    const QRegularExpression wordTag(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">(.*)</word>"));
    for (const QString &line : QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (const QRegularExpressionMatch match = pageTag.match(line); match.hasMatch()) {
            ++page;
            if (pageSizes)
                *pageSizes << QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble());
        } else if (const QRegularExpressionMatch word = wordTag.match(line); word.hasMatch()) {
            QString text = word.captured(5);
            text.replace(QLatin1String("&lt;"), QLatin1String("<"))
                .replace(QLatin1String("&gt;"), QLatin1String(">"))
                .replace(QLatin1String("&quot;"), QLatin1String("\""))
                .replace(QLatin1String("&amp;"), QLatin1String("&"));
            words << PdfWord{page,
                             word.captured(1).toDouble(),
                             word.captured(2).toDouble(),
                             word.captured(3).toDouble(),
                             word.captured(4).toDouble(),
                             text};
        }
    }
    return words;
}

// The words of a PDF gathered into printed lines, top to bottom, each left to right: the words of a
// page whose middles lie within 3 points of each other (faces of one size differ a little in height).
inline QList<QList<PdfWord>> PdfLines(QList<PdfWord> words)
{
    const auto middle = [](const PdfWord &word) { return (word.top + word.bottom) / 2; };
    std::stable_sort(words.begin(), words.end(), [&](const PdfWord &a, const PdfWord &b) {
        return a.page != b.page ? a.page < b.page : middle(a) < middle(b);
    });
    QList<QList<PdfWord>> lines;
    for (const PdfWord &word : words) {
        if (!lines.isEmpty() && lines.last().first().page == word.page &&
            middle(word) - middle(lines.last().first()) < 3)
            lines.last() << word;
        else
            lines << QList<PdfWord>{word};
    }
    for (QList<PdfWord> &line : lines)
        std::sort(line.begin(), line.end(),
                  [](const PdfWord &a, const PdfWord &b) { return a.left < b.left; });
    return lines;
}
