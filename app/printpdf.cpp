// The commands of the program's command line that need no window: --help, --version, --print-pdf.
#include "app/printpdf.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QLocale>
#include <QSettings>
#include <QTextStream>
#include <cstdio>

#include "documents/document.h"
#include "documents/documentio.h"
#include "documents/printing/pdffile.h"
#include "documents/printing/printreport.h"
#include "documents/printing/printtext.h"
#include "documents/printing/sheetlayout.h"
#include "settings/settings.h"

namespace {

// Every error line starts with this name, lower-case as the command is typed: Fail, the settings
// fault in PrintPdf and the usage line in RunWindowlessCommand all use it.
const QString kProgram = QStringLiteral("corvane");

// A reason on one line, whatever the reader or the system said.
QString OneLine(QString text)
{
    // "\r\n" goes first so that one Windows line end becomes one space, not two; trimmed then
    // drops the spaces at the ends, so "bad\r\nfile\n" gives "bad file".
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text.trimmed();
}

// Returns 1, the exit status for a failure, so that a caller can write return Fail(...).
int Fail(QTextStream &errors, const QString &message)
{
    errors << kProgram << ": " << OneLine(message) << Qt::endl;
    return 1;
}

std::optional<int> FormatNumber(const QString &text)
{
    // Only one character from '0' to '5' is a format: "05", " 3", "+3", "6" and the empty text all
    // give nothing.
    if (text.size() != 1 || text.at(0) < u'0' || text.at(0) > u'5')
        return std::nullopt;
    // The digit's value: '4' minus '0' is 4.
    return text.at(0).unicode() - u'0';
}

QString PaperList()
{
    return PaperNames().join(QStringLiteral(", "));
}

// Every other field keeps its default; RunWindowlessCommand turns this kind into exit status 2
// with the error.
CommandLine Usage(const QString &error)
{
    CommandLine line;
    line.kind = CommandLine::Kind::Usage;
    line.error = error;
    return line;
}

} // namespace

CommandLine ParseCommandLine(const QStringList &arguments)
{
    CommandLine line;
    // No arguments give Kind::Window with an empty request.
    if (arguments.isEmpty())
        return line;
    const QString &command = arguments.first();
    if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
        line.kind = CommandLine::Kind::Help;
        return line;
    }
    if (command == QLatin1String("--version")) {
        line.kind = CommandLine::Kind::Version;
        return line;
    }
    // Any other first argument, an unknown option such as "--foo" among them, leaves Kind::Window,
    // so the window takes the whole command line as a document's name.
    if (command != QLatin1String("--print-pdf"))
        return line;

    line.kind = CommandLine::Kind::PrintPdf;
    QStringList names;
    // After "--" every argument is a name, even one starting with '-', such as "-out.pdf".
    bool options = true;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (options && argument == QLatin1String("--")) {
            options = false;
        } else if (options && (argument == QLatin1String("--help") || argument == QLatin1String("-h"))) {
            // A help request among the options wins over the printing; an error in an earlier
            // option has already returned.
            line.kind = CommandLine::Kind::Help;
            return line;
        } else if (options && (argument == QLatin1String("--format") ||
                               argument.startsWith(QLatin1String("--format=")))) {
            // The format is set only by an earlier --format, so a second one is refused.
            if (line.pdf.format)
                return Usage(QStringLiteral("--format is given twice"));
            QString value;
            if (argument == QLatin1String("--format")) {
                // The next argument is taken as the value whatever it looks like: "--format -1"
                // reads "-1" and fails in FormatNumber.
                if (++i >= arguments.size())
                    return Usage(QStringLiteral("--format needs a number from 0 to 5"));
                value = arguments.at(i);
            } else {
                // Skips the 9 characters of "--format=": "--format=2" gives "2".
                value = argument.mid(9);
            }
            line.pdf.format = FormatNumber(value);
            if (!line.pdf.format)
                return Usage(QStringLiteral("--format takes a number from 0 to 5, not '%1'").arg(value));
        } else if (options &&
                   (argument == QLatin1String("--paper") || argument.startsWith(QLatin1String("--paper=")))) {
            // The paper stays empty until one has been accepted, so a second --paper is refused.
            if (!line.pdf.paper.isEmpty())
                return Usage(QStringLiteral("--paper is given twice"));
            QString value;
            if (argument == QLatin1String("--paper")) {
                if (++i >= arguments.size())
                    return Usage(QStringLiteral("--paper needs a paper size: %1").arg(PaperList()));
                value = arguments.at(i);
            } else {
                // Skips the 8 characters of "--paper=".
                value = argument.mid(8);
            }
            const QPageSize paper = PaperNamed(value);
            if (!paper.isValid())
                return Usage(QStringLiteral("--paper takes one of %1, not '%2'").arg(PaperList(), value));
            // The page size's key is kept, not the text as typed.
            line.pdf.paper = paper.key();
        } else if (options && argument.size() > 1 && argument.startsWith(u'-')) {
            // A lone "-" fails the size test above and is kept as a name.
            return Usage(QStringLiteral("unknown option '%1'").arg(argument));
        } else {
            // Names keep their order; options may come between them.
            names << argument;
        }
    }
    // The first name is the PDF; an empty one, as "" gives, is refused.
    if (names.isEmpty() || names.first().isEmpty())
        return Usage(QStringLiteral("--print-pdf needs the name of the PDF file to write"));
    // "--print-pdf out.pdf My Cut.cvf" gives the output "out.pdf" and the document "My Cut.cvf".
    line.pdf.output = names.takeFirst();
    // As for the window, a document path that arrived unquoted comes together again.
    line.pdf.document = names.join(QLatin1Char(' ')).trimmed();
    return line;
}

QString CommandLineHelp()
{
    return QStringLiteral(
        "Usage: corvane [DOCUMENT.cvf]\n"
        "       corvane --print-pdf OUT.pdf [--format N] [--paper SIZE] [DOCUMENT.cvf]\n"
        "       corvane --help | --version\n"
        "\n"
        "Corvane, a timecode calculator for film and television editing. Without an option it opens\n"
        "its window, on the calculation document named by all the arguments together.\n"
        "\n"
        "  --print-pdf OUT.pdf  write the pages that File > Print makes of a document to OUT.pdf,\n"
        "                       with the stored print settings and no window; without a document,\n"
        "                       a page with the header only\n"
        "  --format N           the log to print, replacing the stored subheading with its own:\n"
        "                       0 30 fps non-drop frame, 1 30 fps drop frame, 2 25 fps PAL,\n"
        "                       3 24 fps Film, 4 User Definable, 5 Frames (default: the stored choice)\n"
        "  --paper SIZE         the paper: A3, A4, A5, B5, Letter, Legal, Executive or Tabloid\n"
        "                       (default: Letter in North America, A4 elsewhere)\n"
        "  -h, --help           show this help\n"
        "  --version            show the version\n"
        "\n"
        "Exit status: 0 written, 1 failed (the reason on standard error, no file written),\n"
        "2 wrong usage.\n");
}

int PrintPdf(const PrintPdfRequest &request, QTextStream &errors)
{
    // The same store the window reads, so the PDF has the window's print settings.
    const Settings stored = ReadSettings(*OpenSettingsStore());
    // A store that cannot be read leaves the defaults in force; the pages are made all the same.
    if (const std::optional<QString> fault = SettingsStoreFault())
        errors << kProgram << ": " << OneLine(*fault) << Qt::endl;
    // A stored user rate that does not parse falls back to the default settings' value; the frames
    // rate below does the same.
    const std::int64_t userFps =
        UserRateValue(stored.userFrames).value_or(Settings().userFrames.toLongLong());
    const double framesFps = FramesRateValue(stored.frames).value_or(Settings().frames.toDouble());
    PrintSettings options = stored.print;
    // A requested format replaces both the log and the subheading; only without one must the
    // stored choice lie in 0 to kModeCount - 1.
    if (request.format) {
        options.radio = *request.format;
        options.subheading = PrintSubheading(*request.format, userFps, framesFps);
    } else if (options.radio < 0 || options.radio >= kModeCount) {
        // The message names the settings file so that the stored value can be found, and points to
        // --format.
        return Fail(errors,
                    QStringLiteral("%1: the stored print format %2 is not one of 0 to 5; choose one with "
                                   "--format")
                        .arg(OpenSettingsStore()->fileName())
                        .arg(options.radio));
    }

    // Without a document the default CalcDocument prints the header only.
    CalcDocument document;
    if (!request.document.isEmpty()) {
        DocumentFileRead read = ReadDocumentFileQuietly(request.document);
        if (!read.document)
            return Fail(errors, QStringLiteral("cannot read '%1': %2").arg(request.document, read.reason));
        document = std::move(*read.document);
    }
    // The rates found above replace those of the logs, so that a document printed here uses the
    // stored rates.
    DocumentLogs logs = LogsOf(document.logs, document.calcCount);
    logs.userFps = userFps;
    logs.framesFps = framesFps;

    // A named pipe, a device or a folder in the PDF's place is refused before anything is read or
    // made, as a save refuses it: renaming the PDF over it would replace the pipe or the device.
    if (const std::optional<QString> notRegular = NotRegularFile(request.output))
        return Fail(errors, QStringLiteral("cannot write '%1': %2").arg(request.output, *notRegular));
    // A document named where the PDF should go is a slip of the keyboard, not a wish to lose it.
    if (HoldsCorvaneDocument(request.output))
        return Fail(errors,
                    QStringLiteral("will not write '%1': it is a Corvane document").arg(request.output));

    SheetOptions sheet;
    // Without --paper the locale chooses; otherwise the stored key is looked up again.
    sheet.paper = request.paper.isEmpty() ? DefaultPaper(QLocale()) : PaperNamed(request.paper);
    sheet.captions = ColumnCaptions(stored.labelCombo);
    // The header's time is the moment of printing.
    const PrintReport report(logs, options, stored.printFont, QDateTime::currentDateTime(), sheet);
    const PdfFileResult written = WritePdfFile(request.output, report);
    // Any outcome other than Printed is a failure, with the writer's reason.
    if (written.outcome != PrintOutcome::Printed)
        return Fail(errors, QStringLiteral("cannot write '%1': %2").arg(request.output, written.reason));
    return 0;
}

std::optional<int> RunWindowlessCommand(int argc, char *argv[])
{
    QStringList arguments;
    // argv[0], the program, is skipped; the rest are decoded from the local 8-bit encoding.
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine line = ParseCommandLine(arguments);
    QTextStream out(stdout);
    QTextStream errors(stderr);
    switch (line.kind) {
    case CommandLine::Kind::Window:
        // Nothing: main goes on to build the window.
        return std::nullopt;
    case CommandLine::Kind::Help:
        out << CommandLineHelp();
        return 0;
    case CommandLine::Kind::Version:
        out << "Corvane " << CORVANE_VERSION << Qt::endl;
        return 0;
    case CommandLine::Kind::Usage:
        // Wrong usage gives status 2 and points to the help.
        errors << kProgram << ": " << line.error << " (see corvane --help)" << Qt::endl;
        return 2;
    case CommandLine::Kind::PrintPdf:
        break;
    }
    // Fonts need the GUI's platform, but no display: nothing is shown. Standard error carries only
    // this command's own message, not the platform's remarks about a desktop it does not use.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
        // Only critical and fatal messages reach standard error, in Qt's log format.
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    });
    // A platform set by the user is kept; only an unset one becomes offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Made only now, after the handler and the platform are set, since the platform is chosen when
    // the application is built.
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Corvane"));
    QGuiApplication::setOrganizationName(QStringLiteral("Brisken"));
    return PrintPdf(line.pdf, errors);
}
