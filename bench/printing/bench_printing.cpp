// Printing speed: a log of 100,000 calculations (or ROWS) laid out, printed to PDF, and previewed up to
// its first page on screen. Prints figures; asserts nothing.
//
//     bench_printing [ROWS [OUT.pdf]]
//
// With OUT.pdf the PDF is kept there (to look at); otherwise it goes to a temporary folder.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>

#include "documents/printing/demo/samplelogs.h"
#include "documents/printing/pageview.h"
#include "documents/printing/previewwindow.h"
#include "documents/printing/printcommands.h"
#include "documents/printing/printreport.h"

namespace {

double Milliseconds(const QElapsedTimer &timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const std::int64_t rows = arguments.size() > 1 ? arguments.at(1).toLongLong() : 100'000;
    QTemporaryDir dir;
    const QString output = arguments.size() > 2 ? arguments.at(2) : dir.filePath(QStringLiteral("log.pdf"));

    QElapsedTimer timer;
    timer.start();
    const SampleLogs sample = MakeSampleLogs(rows);
    std::printf("sample log of %lld calculations made: %.0f ms (not part of any figure)\n",
                static_cast<long long>(rows), Milliseconds(timer));

    const QDateTime now = QDateTime::currentDateTime();
    PrintSettings options;
    options.radio = 2;
    options.subheading = QStringLiteral("25 fps PAL");
    const FontSetting font = Settings().printFont;

    // Layout alone: the lines built, the long ones wrapped, the pages counted.
    timer.restart();
    const PrintReport report(sample.logs(), options, font, now);
    const double layout = Milliseconds(timer);
    std::printf("layout: %.1f ms, %d pages, %d lines a page\n", layout, report.pageCount(),
                report.linesPerPage());

    // The whole PDF, layout included, as File > Print to a PDF file and corvane --print-pdf make it.
    timer.restart();
    {
        const PrintReport fresh(sample.logs(), options, font, now);
        QFile file(output);
        if (!file.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(output));
            return 1;
        }
        QPdfWriter writer(&file);
        writer.setResolution(static_cast<int>(PrintGeometry::kDotsPerInch));
        if (PrintPages(writer, fresh) != PrintOutcome::Printed)
            return 1;
    }
    const double pdf = Milliseconds(timer);
    std::printf("PDF of %lld calculations: %.0f ms, %lld bytes\n", static_cast<long long>(rows), pdf,
                static_cast<long long>(QFile(output).size()));

    // From File > Print Preview to the first page painted: layout, the window shown, one paint.
    PrintCommands commands([&sample] { return sample.logs(); }, nullptr);
    commands.setSettings(options, font);
    PreviewWindow &preview = commands.previewWindow();
    auto *pageView = preview.findChild<PageView *>(QStringLiteral("QRPreview"));
    timer.restart();
    commands.preview(2);
    QCoreApplication::processEvents();
    pageView->viewport()->repaint();
    const double first = Milliseconds(timer);
    std::printf("preview, first page shown: %.0f ms (%d pages)\n", first, preview.pages().count);

    timer.restart();
    preview.showLastPage();
    pageView->viewport()->repaint();
    std::printf("preview, last page shown: %.1f ms\n", Milliseconds(timer));
    return 0;
}
