// corvane-calc: timecode calculations in six modes from the command line or standard input.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "cli/calcline.h"
#include "cli/lineinput.h"
#include "cli/options.h"

namespace {

constexpr int kRejected = 1;
constexpr int kWrongUsage = 2;

// Input lines longer than this are refused unread: a calculation takes some thirty bytes.
constexpr std::size_t kMaxLineLength = 4096;

// Results are written in blocks of about this size.
constexpr std::size_t kWriteSize = 1 << 16;

// The first error met writing the results (an errno), 0 while there is none.
int g_writeError = 0;

void Write(std::string_view text)
{
    if (g_writeError != 0 || text.empty())
        return;
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size())
        g_writeError = errno != 0 ? errno : EIO;
}

// Flushes the results; false once any of them could not be written.
bool Flush()
{
    errno = 0;
    if (g_writeError == 0 && std::fflush(stdout) != 0)
        g_writeError = errno != 0 ? errno : EIO;
    return g_writeError == 0;
}

void Message(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
}

// The exit status once everything is written: a results stream that failed (a full disk, a size
// limit) fails the program, so that a script can tell that results were lost.
int Finish(int status)
{
    if (Flush())
        return status;
    Message(std::string("corvane-calc: cannot write the results: ") + std::strerror(g_writeError));
    return kRejected;
}

int readStandardInput(CalcLine &calc, OutputBuffer &out)
{
    const std::string emptyOutput(static_cast<std::size_t>(calc.linesPerCalculation()), '\n');
    const std::string tooLong = "longer than " + std::to_string(kMaxLineLength) + " bytes: not read";
    LineInput input(stdin, kMaxLineLength);
    std::string error;
    std::string_view line;
    bool anyRejected = false;
    long long number = 1;
    for (LineInput::Status status; (status = input.next(line)) != LineInput::Status::End; ++number) {
        const CalcLine::LineKind kind =
            status == LineInput::Status::Line ? calc.runLine(line, out, error) : CalcLine::LineKind::Rejected;
        if (kind == CalcLine::LineKind::Comment) {
            out.append(emptyOutput);
        } else if (kind == CalcLine::LineKind::Rejected) {
            anyRejected = true;
            out.append(emptyOutput);
            // Keep the rejection and the output before it in order on a shared terminal.
            Write(out.view());
            out.clear();
            Flush();
            Message("line " + std::to_string(number) + ": " +
                    (status == LineInput::Status::TooLong ? tooLong : error));
        }
        if (out.size() >= kWriteSize) {
            Write(out.view());
            out.clear();
        }
        // Results that cannot be written make further calculations pointless.
        if (g_writeError != 0)
            break;
    }
    if (input.failed()) {
        Message(std::string("corvane-calc: cannot read the calculations: ") + std::strerror(input.error()));
        anyRejected = true;
    }
    return anyRejected ? kRejected : 0;
}

} // namespace

int main(int argc, char **argv)
{
    // A limit on file sizes (ulimit -f) fails a write, which is reported, instead of ending the program.
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    CliOptions options;
    if (const auto error = parseArguments(arguments, options)) {
        Message("corvane-calc: " + *error + "\nTry 'corvane-calc --help'.");
        return kWrongUsage;
    }
    if (options.help) {
        Write(usageText());
        return Finish(0);
    }
    CalcLine calc(options);
    OutputBuffer out;
    if (options.header)
        calc.appendHeader(out);
    int status = 0;
    if (options.operands.empty()) {
        status = readStandardInput(calc, out);
    } else {
        std::string error;
        if (!calc.run(options.operands[0], options.operands[1], options.operands[2], out, error)) {
            Message(error);
            status = kRejected;
        }
    }
    if (options.total && g_writeError == 0)
        calc.appendTotal(out);
    Write(out.view());
    return Finish(status);
}
