// What the main window calls to print: the print dialog, the preview and the printer setup, with
// the printer they share.
#include "documents/printing/printcommands.h"

#include <QLocale>
#include <QPrinter>
#include <QProgressDialog>

#include "dialogs/dialogseam.h"
#include "documents/documentio.h"
#include "documents/printing/pdffile.h"
#include "documents/printing/previewwindow.h"
#include "documents/printing/printdialog.h"
#include "documents/printing/printtext.h"

namespace {

// Where a print on `printer` goes; empty when it has nowhere to go without asking.
QString DestinationName(const QPrinter &printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : printer.printerName();
}

// The file a print on `printer` writes, when it prints to a PDF file; empty for a printer.
QString PdfFileName(const QPrinter &printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
}

} // namespace

PrintCommands::PrintCommands(LogsProvider logs, QWidget *window)
    : QObject(window), m_logs(std::move(logs)), m_window(window), m_dialog(new PrintDialog(m_logs, window)),
      m_preview(std::make_unique<PreviewWindow>()),
      m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    // The paper is the printer's own, as its setup says; without a printer, the locale's.
    m_printer->setPageLayout(PrintReport::pageLayout(
        m_printer->printerName().isEmpty() ? DefaultPaper(QLocale()) : m_printer->pageLayout().pageSize()));
    m_printer->setDocName(QStringLiteral("Corvane"));

    connect(m_dialog, &PrintDialog::printFontChosen, this, &PrintCommands::printFontChosen);
    connect(m_dialog, &PrintDialog::setupRequested, this, [this] { pageSetup(m_dialog); });
    connect(m_dialog, &PrintDialog::previewRequested, this, &PrintCommands::showPreview);
    connect(m_dialog, &PrintDialog::printRequested, this, [this] { print(m_dialog); });
    connect(m_preview.get(), &PreviewWindow::printerSetupRequested, this,
            [this] { pageSetup(m_preview.get()); });
    connect(m_preview.get(), &PreviewWindow::printRequested, this, [this] { print(); });
}

PrintCommands::~PrintCommands()
{
    // Without a window to own it, the dialog is the commands' own.
    if (!m_dialog->parent())
        delete m_dialog;
}

void PrintCommands::setSettings(const PrintSettings &settings, const FontSetting &printFont)
{
    m_dialog->setSettings(settings);
    m_dialog->setPrintFont(printFont);
}

PrintSettings PrintCommands::settings() const
{
    return m_dialog->settings();
}

FontSetting PrintCommands::printFont() const
{
    return m_dialog->printFont();
}

void PrintCommands::showPrintDialog()
{
    m_dialog->exec();
}

void PrintCommands::preview(int activeTab)
{
    m_dialog->selectFormat(activeTab);
    showPreview();
}

void PrintCommands::printerSetup(QWidget *parent)
{
    Dialogs::current().printer(parent ? parent : m_window, *m_printer, Dialogs::PrinterDialog::Setup);
}

void PrintCommands::pageSetup(QWidget *parent)
{
    if (!Dialogs::current().pageSetup(parent ? parent : m_window, *m_printer))
        return;
    if (m_preview->isVisible())
        showPreview();
}

PrintOutcome PrintCommands::print(QWidget *parent)
{
    if (!parent)
        parent = m_dialog->isVisible() ? static_cast<QWidget *>(m_dialog) : m_window;
    const PrintSettings options = m_dialog->settings();
    if (options.radio < 0 || options.radio >= kModeCount)
        return PrintOutcome::Cancelled;
    emit printSettingsChanged(options);

    if (DestinationName(*m_printer).isEmpty() &&
        !Dialogs::current().printer(parent, *m_printer, Dialogs::PrinterDialog::Print))
        return PrintOutcome::Cancelled;

    // A print to a file goes through the same checks as a save: a named pipe would hold the window
    // until something read it, and a document there would be lost.
    const QString fileName = PdfFileName(*m_printer);
    if (!fileName.isEmpty()) {
        std::optional<QString> refusal = NotRegularFile(fileName);
        if (!refusal && HoldsCorvaneDocument(fileName))
            refusal = QStringLiteral("It is a Corvane document.");
        if (refusal) {
            Dialogs::current().error(parent,
                                     QStringLiteral("Cannot print to %1. %2").arg(fileName, *refusal));
            return PrintOutcome::Failed;
        }
    }

    const std::shared_ptr<PrintReport> report = makeReport(options);
    // Long logs take a while: a progress window appears after half a second, and can stop the job.
    QProgressDialog progress(QStringLiteral("Printing..."), QStringLiteral("Cancel"), 0, report->pageCount(),
                             parent);
    progress.setObjectName(QStringLiteral("PrintProgress"));
    progress.setWindowTitle(QStringLiteral("Print"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    // A range chosen in the printer dialog holds for that print.
    const bool range = m_printer->printRange() == QPrinter::PageRange;
    const int first = range ? m_printer->fromPage() : 1;
    const int last = range ? m_printer->toPage() : 0;
    const auto showProgress = [this, &progress, toFile = !fileName.isEmpty()](int done, int total) {
        progress.setMaximum(total);
        progress.setValue(done);
        if (!progress.wasCanceled())
            return true;
        if (!toFile)
            m_printer->abort();
        return false;
    };
    // A file is written whole through a temporary one and renamed over the old one only when
    // complete; a printer takes the pages as they come.
    PdfFileResult written;
    if (!fileName.isEmpty())
        written = WritePdfFile(fileName, *report, showProgress, first, last);
    else
        written.outcome = PrintPages(*m_printer, *report, showProgress, first, last);
    const PrintOutcome outcome = written.outcome;
    m_printer->setPrintRange(QPrinter::AllPages);
    progress.reset();

    if (outcome == PrintOutcome::Failed) {
        const QString destination = DestinationName(*m_printer);
        QString message = destination.isEmpty()
                              ? QStringLiteral("Cannot print: the printer could not be started.")
                              : QStringLiteral("Cannot print to %1.").arg(destination);
        if (!written.reason.isEmpty())
            message += QLatin1Char(' ') + written.reason;
        Dialogs::current().error(parent, message);
        return outcome;
    }
    if (m_dialog->isVisible())
        m_dialog->accept();
    return outcome;
}

void PrintCommands::showPreview()
{
    const PrintSettings options = m_dialog->settings();
    if (options.radio < 0 || options.radio >= kModeCount)
        return;
    const DocumentLogs logs = m_logs();
    m_preview->showReport(makeReport(options), PreviewCaption(options.radio, logs.userFps, logs.framesFps));
}

std::shared_ptr<PrintReport> PrintCommands::makeReport(const PrintSettings &options) const
{
    SheetOptions sheet;
    sheet.paper = m_printer->pageLayout().pageSize();
    sheet.orientation = m_printer->pageLayout().orientation();
    sheet.captions = ColumnCaptions(m_labelSet);
    return std::make_shared<PrintReport>(m_logs(), options, m_dialog->printFont(),
                                         m_clock ? m_clock() : QDateTime::currentDateTime(), sheet);
}
