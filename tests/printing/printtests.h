// Shared by the printing suites: logs written as text, pages drawn to images, and the text of a PDF
// read back with poppler's tools where they are installed.
#pragma once

#include <QFile>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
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
