// The commands of the program's command line that need no window: --help, --version, and --print-pdf,
// which writes the pages of File > Print to a PDF file from a script.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QTextStream;

struct PrintPdfRequest {
    QString output;
    QString document;          // empty: an empty log
    std::optional<int> format; // 0..5; empty: the stored choice
    QString paper;             // one of PaperNames(); empty: the locale's paper
    friend bool operator==(const PrintPdfRequest &, const PrintPdfRequest &) = default;
};

struct CommandLine {
    // Window: the arguments, joined by spaces, name a document for the window to open.
    enum class Kind { Window, Help, Version, PrintPdf, Usage } kind = Kind::Window;
    PrintPdfRequest pdf;
    QString error; // Usage: what is wrong
};

// Reads the arguments after the program's name. Only a first argument of --help (-h), --version or
// --print-pdf is a command; any other command line names a document.
CommandLine ParseCommandLine(const QStringList &arguments);

QString CommandLineHelp();

// Writes the PDF. 0 when it is written; otherwise 1 after one line on `errors` naming the file and
// the reason, with nothing left at `output` (an existing file there stays as it was).
int PrintPdf(const PrintPdfRequest &request, QTextStream &errors);

// For main(), before anything else: runs a command that needs no window and gives its exit status
// (0, 1 for a failure, 2 for wrong usage); nothing when the window is to start. --print-pdf runs on
// the offscreen platform unless a platform is set, so it works without a display.
std::optional<int> RunWindowlessCommand(int argc, char *argv[]);
