// corvane-calc end to end: results, rows, standard input with aligned lines, messages and exit codes.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>

#include "tests/support/dropframecount.h"

namespace {

// Outcome of one run of the program. `Calc` stops the whole test binary if the program crashes, so
// in its results `exitCode` is always the program's own code. `CalcInto` leaves `out` empty and
// sets `exitCode` to -1 when a signal ended the program.
struct Run {
    QString out;
    QString err;
    int exitCode = -1;
};

// Starts the program with `arguments`, gives it `input` on standard input and waits for its end.
void RunToEnd(QProcess &process, const QStringList &arguments, const QByteArray &input)
{
    // `CORVANE_CALC_PATH` must expand to a string literal because `QStringLiteral` only takes
    // literals. A program that cannot start stops the whole test binary through `qFatal`, not just
    // the current test.
    process.start(QStringLiteral(CORVANE_CALC_PATH), arguments);
    if (!process.waitForStarted())
        qFatal("corvane-calc did not start");
    // The whole input is written before waiting. The program's output is collected only after it
    // finishes, in the calls that follow.
    process.write(input);
    // Closing the write channel gives the program end of input. Without it, a program reading
    // standard input would wait forever and the 60-second wait below would end the test binary.
    // With empty input the program sees end of input at once.
    process.closeWriteChannel();
    if (!process.waitForFinished(60000))
        qFatal("corvane-calc did not finish");
}

// Runs the program with both output streams captured and decoded as UTF-8. An empty `input` still
// closes standard input, so the program reads zero lines.
Run Calc(const QStringList &arguments, const QByteArray &input = {})
{
    QProcess process;
    RunToEnd(process, arguments, input);
    // Only a normal exit makes `exitCode()` meaningful. A crash is treated as a broken build, not
    // as a failing case.
    if (process.exitStatus() != QProcess::NormalExit)
        qFatal("corvane-calc crashed");
    // Both streams are read only after the program has finished, so each holds everything the
    // program wrote.
    return {QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError()), process.exitCode()};
}

// The program with its standard output going to `outputFile`, under a limit of `fileSizeLimit` bytes
// for the files it writes (0: none).
Run CalcInto(const QString &outputFile, const QStringList &arguments, const QByteArray &input,
             rlim_t fileSizeLimit = 0)
{
    // Used where output must reach a real file: `/dev/full` or a file under a size limit. Standard
    // error is still captured through the pipe.
    QProcess process;
    // With standard output sent to a file, `readAllStandardOutput` would return nothing, so the
    // returned `out` is left empty.
    process.setStandardOutputFile(outputFile);
    // A limit of 0 leaves the child's limits as inherited.
    if (fileSizeLimit > 0) {
        // On Unix this modifier runs in the child between fork and exec, so only the started
        // program gets the lower limit, never the test process.
        process.setChildProcessModifier([fileSizeLimit] {
            rlimit limit{};
            // The current limits are read first so that only the soft limit changes and the hard
            // limit stays as it was.
            getrlimit(RLIMIT_FSIZE, &limit);
            // Writing past the soft limit raises SIGXFSZ, whose default action ends the process.
            // `fileSizeLimitReported` expects a message and exit code 1 instead of that.
            limit.rlim_cur = fileSizeLimit;
            setrlimit(RLIMIT_FSIZE, &limit);
        });
    }
    RunToEnd(process, arguments, input);
    // A program ended by a signal reports it as its exit code here.
    const int exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // Standard error is still a pipe here, so messages are read after the program ends, as in
    // `Calc`.
    return {QString(), QString::fromUtf8(process.readAllStandardError()), exitCode};
}

// Input lines of calculations: `count` of them.
QByteArray ManyLines(int count)
{
    // Each line is 26 bytes with its newline. Without `--rows` each gives a 64-byte result line:
    // five 11-character timecodes, five tabs, "450" and a newline. So 2000 lines produce 128000
    // bytes of results.
    QByteArray input;
    for (int i = 0; i < count; ++i)
        input += "00:00:10:00 + 00:00:05:00\n";
    return input;
}

// Builds one expected output line: cells joined by tabs, plus a newline. `Line({"a", "b"})` gives
// "a\tb\n". Tests that compare against pieces of `split('\n')` remove that newline with
// `chopped(1)`.
QString Line(const QStringList &cells)
{
    return cells.join('\t') + '\n';
}

} // namespace

// Each slot ending in `_data` feeds rows to the slot of the same name without that suffix. QtTest
// runs the second slot once per row, with `QFETCH` taking the row's columns.
class TestCorvaneCalc : public QObject {
    Q_OBJECT

private slots:
    void singleCalculation_data();
    void singleCalculation();
    void rejected_data();
    void rejected();
    void rows();
    void looseOperands_data();
    void looseOperands();
    void standardInputLooseLines();
    void standardInputCommentsOnly();
    void total_data();
    void total();
    void header_data();
    void header();
    void wrongUsage_data();
    void wrongUsage();
    void help();
    void standardInputLinesUp();
    void standardInputAllAccepted();
    void standardInputRows();
    void standardInputEmpty();
    void frameModeDropFrameAroundEveryMinute();
    void standardInputLineLength_data();
    void standardInputLineLength();
    void standardInputMessagesPrintable_data();
    void standardInputMessagesPrintable();
    void writeErrorReported_data();
    void writeErrorReported();
    void fileSizeLimitReported();
    void memoryStaysFlat();
};

// The six result cells are, in order, 30 non-drop, 30 drop frame, 25, 24, the User rate (15 unless
// set), and a frame count at the Frames rate; `header_data` names these columns. In "plus", 15
// seconds at 30 gives 450.
void TestCorvaneCalc::singleCalculation_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("out");
    QTest::newRow("plus") << QStringList{"00:00:10:00", "+", "00:00:05:00"}
                          << Line({"00:00:15:00", "00;00;15;00", "00:00:15:00", "00:00:15:00", "00:00:15:00",
                                   "450"});
    // Timecodes wrap below midnight: 5 s − 10 s is shown as 23:59:55:00. The frame column keeps
    // the sign, giving -150.
    QTest::newRow("minus below midnight")
        << QStringList{"00:00:05:00", "-", "00:00:10:00"}
        << Line({"23:59:55:00", "23;59;55;00", "23:59:55:00", "23:59:55:00", "23:59:55:00", "-150"});
    QTest::newRow("x") << QStringList{"00:00:00:02", "x", "00:00:10:00"}
                       << Line({"00:00:20:00", "00;00;20;00", "00:00:20:00", "00:00:20:00", "00:00:20:00",
                                "600"});
    // "*" is taken as "x": the result row is the same as in the row above.
    QTest::newRow("star for x") << QStringList{"00:00:00:02", "*", "00:00:10:00"}
                                << Line({"00:00:20:00", "00;00;20;00", "00:00:20:00", "00:00:20:00",
                                         "00:00:20:00", "600"});
    QTest::newRow("divide") << QStringList{"00:01:00:00", "/", "00:00:00:02"}
                            << Line({"00:00:30:00", "00;00;30;00", "00:00:30:00", "00:00:30:00",
                                     "00:00:30:00", "900"});
    // The first operand of "%" is a percentage, not a timecode: 50 % of 10 seconds is 5 seconds,
    // 150 frames.
    QTest::newRow("percent") << QStringList{"50", "%", "00:00:10:00"}
                             << Line({"00:00:05:00", "00;00;05;00", "00:00:05:00", "00:00:05:00",
                                      "00:00:05:00", "150"});
    // "~" gives the distance between the operands whichever is larger: 5 s to 10 s gives 5 s, with
    // a positive 150.
    QTest::newRow("difference") << QStringList{"00:00:05:00", "~", "00:00:10:00"}
                                << Line({"00:00:05:00", "00;00;05;00", "00:00:05:00", "00:00:05:00",
                                         "00:00:05:00", "150"});
    // This is the same drop-frame sum that `total_data` reaches by adding two five-minute lines.
    QTest::newRow("drop frame across ten minutes")
        << QStringList{"00;09;00;00", "+", "00;01;00;00"}
        << Line({"00:10:00:00", "00;10;00;02", "00:10:00:00", "00:10:00:00", "00:10:00:00", "18000"});
    // Without the range check, frame 30 is read as 30 frames. That makes 1 s at 30 (00:00:01:00),
    // 1 s and 5 frames at 25, 1 s and 6 at 24, and 2 s at the default User rate of 15.
    QTest::newRow("range check off") << QStringList{"--no-range-check", "00:00:00:30", "+", "00:00:00:00"}
                                     << Line({"00:00:01:00", "00;00;01;00", "00:00:01:05", "00:00:01:06",
                                              "00:00:02:00", "30"});
    // `--tab 4` reads the operands at the User rate, here 25. So 24 + 1 frames is 25 frames: a
    // whole second at 25, 00:00:00:25 at 30, and 00:00:01:01 at 24.
    QTest::newRow("user rate on its tab")
        << QStringList{"--tab", "4", "--user-fps", "25", "00:00:00:24", "+", "00:00:00:01"}
        << Line({"00:00:00:25", "00;00;00;25", "00:00:01:00", "00:00:01:01", "00:00:01:00", "25"});
    // Setting the User rate to 0 is accepted, and it changes only the User column, which
    // `header_data` shows as "User 1". The results here come from the default tab and so are
    // unchanged.
    QTest::newRow("user rate 0 counts as 1")
        << QStringList{"--user-fps=0", "00:00:10:00", "+", "00:00:05:00"}
        << Line({"00:00:15:00", "00;00;15;00", "00:00:15:00", "00:00:15:00", "00:00:15:00", "450"});
    // Even with the Frames rate set to 29.97, the last cell is 335, which is 11 × 30 + 5.
    QTest::newRow("frames rate 29.97")
        << QStringList{"--frames-fps", "29.97", "00:00:01:00", "+", "00:00:10:05"}
        << Line({"00:00:11:05", "00;00;11;05", "00:00:11:05", "00:00:11:05", "00:00:11:05", "335"});
    // In frame mode the operands are frame numbers. 45 + 10 = 55 frames: 1 s 25 at 30, 2 s 5 at
    // 25, 2 s 7 at 24, and 3 s 10 at 15.
    QTest::newRow("frame mode") << QStringList{"--frame-mode", "45", "+", "10"}
                                << Line({"00:00:01:25", "00;00;01;25", "00:00:02:05", "00:00:02:07",
                                         "00:00:03:10", "55"});
    // "--" ends the options, so "-1" is an operand. -1 − 2 = -3 frames, which wraps to 23:59:59:27
    // at 30 and 23:59:59:22 at 25.
    QTest::newRow("frame mode, negative number")
        << QStringList{"--frame-mode", "--", "-1", "-", "2"}
        << Line({"23:59:59:27", "23;59;59;27", "23:59:59:22", "23:59:59:21", "23:59:59:12", "-3"});
    // Frame numbers are counted in drop frame on the drop-frame log.
    QTest::newRow("frame mode, ten minutes")
        << QStringList{"--frame-mode", "17982", "+", "0"}
        << Line({"00:09:59:12", "00;10;00;00", "00:11:59:07", "00:12:29:06", "00:19:58:12", "17982"});
    // 107892 is six times 17982, so the drop-frame cell lands exactly on 01;00;00;00.
    QTest::newRow("frame mode, one hour")
        << QStringList{"--frame-mode", "107892", "+", "0"}
        << Line({"00:59:56:12", "01;00;00;00", "01:11:55:17", "01:14:55:12", "01:59:52:12", "107892"});
    // Options are accepted after the operands too. `--tab 3` reads 00:00:00:25 as 25 frames at 24,
    // which `--no-range-check` allows. That shows as 00:00:01:01 at 24 and 00:00:00:25 at 30.
    QTest::newRow("options after operands")
        << QStringList{"00:00:00:25", "+", "00:00:00:00", "--tab", "3", "--no-range-check"}
        << Line({"00:00:00:25", "00;00;00;25", "00:00:01:00", "00:00:01:01", "00:00:01:10", "25"});
}

// A calculation that is accepted prints nothing on standard error, prints exactly one line on
// standard output, and exits with 0.
void TestCorvaneCalc::singleCalculation()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, out);
    const Run run = Calc(arguments);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, out);
    QCOMPARE(run.exitCode, 0);
}

// By default the first operand is named "Out" and the second "In"; `--labels` picks other names.
// Values outside a mode's range end with "is not valid timecode!", while text that cannot be read
// at all is explained after "is not a timecode:".
void TestCorvaneCalc::rejected_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("err");
    QTest::newRow("frame 30") << QStringList{"00:00:00:30", "+", "00:00:00:00"}
                              << "Out - 00:00:00:30 is not valid timecode!\n";
    // `--tab 2` reads the operands at 25, where frame 25 is past the last frame.
    QTest::newRow("PAL frame 25") << QStringList{"--tab", "2", "00:00:00:25", "+", "00:00:00:00"}
                                  << "Out - 00:00:00:25 is not valid timecode!\n";
    QTest::newRow("second field") << QStringList{"00:00:00:00", "+", "00:60:00:00"}
                                  << "In - 00:60:00:00 is not valid timecode!\n";
    // With label set 0 the first operand is named "In".
    QTest::newRow("label set 0") << QStringList{"--labels", "0", "00:00:00:30", "+", "00:00:00:00"}
                                 << "In - 00:00:00:30 is not valid timecode!\n";
    QTest::newRow("label set 2, second") << QStringList{"--labels", "2", "00:00:00:00", "-", "24:00:00:00"}
                                         << "TC2 - 24:00:00:00 is not valid timecode!\n";
    // The User rate defaults to 15, so frame 15 is out of range on tab 4.
    QTest::newRow("user rate limit") << QStringList{"--tab", "4", "00:00:00:15", "+", "00:00:00:00"}
                                     << "Out - 00:00:00:15 is not valid timecode!\n";
    QTest::newRow("letter in a field")
        << QStringList{"00:0a:00:00", "+", "00:00:00:00"}
        << "Out - '00:0a:00:00' is not a timecode: 'a' is not a digit or a separator.\n";
    QTest::newRow("five fields")
        << QStringList{"00:00:10:00:00", "+", "00:00:00:00"}
        << "Out - '00:00:10:00:00' is not a timecode: it has more than four fields.\n";
    QTest::newRow("wrong separators")
        << QStringList{"00:00:00:00", "+", "01-00-00-00"}
        << "In - '01-00-00-00' is not a timecode: '-' is not a digit or a separator.\n";
    QTest::newRow("three-digit field")
        << QStringList{"00:00:100:00", "+", "00:00:00:00"}
        << "Out - '00:00:100:00' is not a timecode: a field has more than two digits.\n";
    QTest::newRow("empty field") << QStringList{"00::00:00", "+", "00:00:00:00"}
                                 << "Out - '00::00:00' is not a timecode: a field is empty.\n";
    QTest::newRow("number after a blank")
        << QStringList{"10:00 5", "+", "00:00:00:00"}
        << "Out - '10:00 5' is not a timecode: a number or separator after a blank makes it ambiguous.\n";
    QTest::newRow("empty operand") << QStringList{"00:00:00:00", "+", " "}
                                   << "In - ' ' is not a timecode: it is empty.\n";
    QTest::newRow("loose form out of range")
        << QStringList{"1:00:00:30", "+", "0"} << "Out - 1:00:00:30 is not valid timecode!\n";
    // A plain number after "x" is a count, and a count this long is refused as too large, not
    // parsed as a timecode.
    QTest::newRow("count too large for a frame count")
        << QStringList{"00:00:01:00", "x", "1234567890123456789"}
        << "In - '1234567890123456789' is too large a number.\n";
    // A count takes no sign: the "-" is reported as a character that does not belong.
    QTest::newRow("count with a sign") << QStringList{"00:00:01:00", "x", "-3"}
                                       << "In - '-3' is not a timecode: '-' is not a digit or a separator.\n";
    QTest::newRow("unknown operator")
        << QStringList{"00:00:00:00", "^", "00:00:00:00"} << "'^' is not an operator: use + - x / % ~\n";
    // An operator must be a single character: "++" is refused as a whole.
    QTest::newRow("two-character operator")
        << QStringList{"00:00:00:00", "++", "00:00:00:00"} << "'++' is not an operator: use + - x / % ~\n";
    QTest::newRow("percentage not a number")
        << QStringList{"half", "%", "00:00:10:00"} << "'half' is not a valid percentage.\n";
    QTest::newRow("frame number not a number")
        << QStringList{"--frame-mode", "4x5", "+", "10"} << "Out - '4x5' is not a valid frame number.\n";
    // Characters are counted, not bytes, and a fault names the whole character.
    QTest::newRow("accented letter in a field") << QStringList{"00:00:00:0\u00E9", "+", "00:00:00:00"}
                                                << "Out - '00:00:00:0\u00E9' is not a timecode: '\u00E9' is "
                                                   "not a digit or a separator.\n";
    QTest::newRow("letter in place of a separator")
        << QStringList{"00:00:00:00", "+", "01\u00E900:00:00"}
        << "In - '01\u00E900:00:00' is not a timecode: '\u00E9' is not a digit or a separator.\n";
    QTest::newRow("twelve characters")
        << QStringList{"00:00:00:00\u00E9", "+", "00:00:00:00"}
        << "Out - '00:00:00:00\u00E9' is not a timecode: '\u00E9' is not a digit or a separator.\n";
    // Control characters are shown escaped, and a long operand is cut.
    QTest::newRow("escape character in a field")
        << QStringList{"00:0\x1b:00:00", "+", "00:00:00:00"}
        << "Out - '00:0\\x1B:00:00' is not a timecode: '\\x1B' is not a digit or a separator.\n";
    QTest::newRow("control character of the upper range as operator")
        << QStringList{"00:00:00:00", "\u009B", "00:00:00:00"}
        << "'\\xC2\\x9B' is not an operator: use + - x / % ~\n";
    // Only the first 40 characters of a long operand are shown, followed by "...". The reason is
    // still given for the whole operand.
    QTest::newRow("long timecode")
        << QStringList{QString(100000, QLatin1Char('0')), "+", "00:00:00:00"}
        << "Out - '" + QString(40, QLatin1Char('0')) +
               "...' is not a timecode: a number without separators has more than eight digits.\n";
    QTest::newRow("long frame number")
        << QStringList{"--frame-mode", "1", "+", QString(100000, QLatin1Char('7'))}
        << "In - '" + QString(40, QLatin1Char('7')) + "...' is not a valid frame number.\n";
    // The 40 characters are counted before escaping. "5", the control character 0x01 and 38 fives
    // make 40, and the control character is then shown as "\x01".
    QTest::newRow("long percentage with a control character")
        << QStringList{"5\x01" + QString(50, QLatin1Char('5')), "%", "00:00:10:00"}
        << "'5\\x01" + QString(38, QLatin1Char('5')) + "...' is not a valid percentage.\n";
    // DEL (0x7F) counts as a control character and is escaped like the others.
    QTest::newRow("control character in a percentage")
        << QStringList{"5\x7f", "%", "00:00:10:00"} << "'5\\x7F' is not a valid percentage.\n";
}

// A refused calculation prints nothing on standard output and exits with 1.
void TestCorvaneCalc::rejected()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, err);
    const Run run = Calc(arguments);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, err);
    QCOMPARE(run.exitCode, 1);
}

// With `--rows` each mode gets its own row of "first, op, second, =, result", in the same order as
// the default columns. In drop frame, minute 1 starts at label 00;01;00;02.
void TestCorvaneCalc::rows()
{
    const Run run = Calc({"--rows", "00:01:00:00", "+", "00:00:05:00"});
    QCOMPARE(run.exitCode, 0);
    // The last row counts frames: 1800 + 150 = 1950.
    QCOMPARE(run.out, Line({"00:01:00:00", "+", "00:00:05:00", "=", "00:01:05:00"}) +
                          Line({"00;01;00;02", "+", "00;00;05;00", "=", "00;01;05;02"}) +
                          Line({"00:01:00:00", "+", "00:00:05:00", "=", "00:01:05:00"}) +
                          Line({"00:01:00:00", "+", "00:00:05:00", "=", "00:01:05:00"}) +
                          Line({"00:01:00:00", "+", "00:00:05:00", "=", "00:01:05:00"}) +
                          Line({"1800", "+", "150", "=", "1950"}));
    // 12.5 % of 300 frames is 37.5, which is shown as 38 frames: 00:00:01:08 at 30. The percentage
    // itself is shown as typed.
    const Run percent = Calc({"--rows", "12.5", "%", "00:00:10:00"});
    QCOMPARE(percent.out.split('\n').first(),
             Line({"12.5", "%", "00:00:10:00", "=", "00:00:01:08"}).chopped(1));
    // The sixth row is the frame-count row, where the timecode operand becomes 300.
    QCOMPARE(percent.out.split('\n').at(5), Line({"12.5", "%", "300", "=", "38"}).chopped(1));
}

// Each row lists the operands after `--rows`. Only the non-drop and drop-frame rows are checked,
// in their normalised form.
void TestCorvaneCalc::looseOperands_data()
{
    QTest::addColumn<QStringList>("operands");
    QTest::addColumn<QString>("nonDropRow");
    QTest::addColumn<QString>("dropFrameRow");
    QTest::newRow("one-digit hours") << QStringList{"1:02:03:04", "+", "0"}
                                     << Line({"01:02:03:04", "+", "00:00:00:00", "=", "01:02:03:04"})
                                     << Line({"01;02;03;04", "+", "00;00;00;00", "=", "01;02;03;04"});
    QTest::newRow("points and commas") << QStringList{"01.02.03.04", "+", "00,00,01,00"}
                                       << Line({"01:02:03:04", "+", "00:00:01:00", "=", "01:02:04:04"})
                                       << Line({"01;02;03;04", "+", "00;00;01;00", "=", "01;02;04;04"});
    QTest::newRow("blanks, and fewer fields")
        << QStringList{"01 02 03 04", "+", "10:00"}
        << Line({"01:02:03:04", "+", "00:00:10:00", "=", "01:02:13:04"})
        << Line({"01;02;03;04", "+", "00;00;10;00", "=", "01;02;13;04"});
    // Plain digits fill the fields from the right: "1020304" is 01:02:03:04 and "2512" is
    // 00:00:25:12. The drop-frame result is two frames lower, because minute 2 skips labels 00 and
    // 01.
    QTest::newRow("plain digits") << QStringList{"1020304", "-", "2512"}
                                  << Line({"01:02:03:04", "-", "00:00:25:12", "=", "01:01:37:22"})
                                  << Line({"01;02;03;04", "-", "00;00;25;12", "=", "01;01;37;20"});
    // Surrounding blanks, text after the timecode and a CR LF at the end are ignored.
    QTest::newRow("a take, blanks and a line end")
        << QStringList{" 01:02:03:04 TAKE 2\r\n", "+", "5"}
        << Line({"01:02:03:04", "+", "00:00:00:05", "=", "01:02:03:09"})
        << Line({"01;02;03;04", "+", "00;00;00;05", "=", "01;02;03;09"});
    // "1:00:00" fills the three lowest fields: one minute, which in drop frame is the label
    // 00;01;00;02.
    QTest::newRow("a minute start in drop frame")
        << QStringList{"1:00:00", "+", "0"} << Line({"00:01:00:00", "+", "00:00:00:00", "=", "00:01:00:00"})
        << Line({"00;01;00;02", "+", "00;00;00;00", "=", "00;01;00;02"});
    // "x" and "/" by a plain number scale every mode; other operators read it as digits typed.
    QTest::newRow("x by a number") << QStringList{"00:00:12:15", "x", "3"}
                                   << Line({"00:00:12:15", "x", "3", "=", "00:00:37:15"})
                                   << Line({"00;00;12;15", "x", "3", "=", "00;00;37;15"});
    QTest::newRow("/ by a number") << QStringList{"00:01:00:00", "/", "4"}
                                   << Line({"00:01:00:00", "/", "4", "=", "00:00:15:00"})
                                   << Line({"00;01;00;02", "/", "4", "=", "00;00;15;00"});
    // The count 100 is not range-checked like a frame field, and 100 seconds at 30 in drop frame
    // ends on a minute start, 00;01;40;02.
    QTest::newRow("x by a number beyond the range limits")
        << QStringList{"00:00:01:00", "*", "100"} << Line({"00:00:01:00", "x", "100", "=", "00:01:40:00"})
        << Line({"00;00;01;00", "x", "100", "=", "00;01;40;02"});
    QTest::newRow("+ reads a number as a timecode")
        << QStringList{"00:00:12:15", "+", "3"}
        << Line({"00:00:12:15", "+", "00:00:00:03", "=", "00:00:12:18"})
        << Line({"00;00;12;15", "+", "00;00;00;03", "=", "00;00;12;18"});
    // After "x", a timecode operand is used by its frame count: 0:03 is 3 frames, so the result
    // matches "x 3". The row still shows it as a timecode.
    QTest::newRow("x by a timecode") << QStringList{"00:00:12:15", "x", "0:03"}
                                     << Line({"00:00:12:15", "x", "00:00:00:03", "=", "00:00:37:15"})
                                     << Line({"00;00;12;15", "x", "00;00;00;03", "=", "00;00;37;15"});
}

void TestCorvaneCalc::looseOperands()
{
    QFETCH(QStringList, operands);
    QFETCH(QString, nonDropRow);
    QFETCH(QString, dropFrameRow);
    // `--rows` comes first so the loose operands are read as operands and not as options.
    const Run run = Calc(QStringList{"--rows"} + operands);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    // `split` drops the newlines, so one is added back before comparing with the `Line` values.
    const QStringList rows = run.out.split('\n');
    QCOMPARE(rows.at(0) + '\n', nonDropRow);
    QCOMPARE(rows.at(1) + '\n', dropFrameRow);
}

// Lines as editors have them: blank-separated fields, a take after the operand, comments.
void TestCorvaneCalc::standardInputLooseLines()
{
    // Each input line gives exactly one output line, empty for blank, comment and refused lines.
    // That is eleven lines here, and the refused lines make the exit code 1.
    const QByteArray input = "01 02 03 04 + 00 00 01 00\n"
                             "00:00:10:00 + 00:00:05:00 TAKE 2\n"
                             "# a comment\n"
                             "\n"
                             "   \t\r\n"
                             "00:00:12:15 x 3\n"
                             "  #00:00:01:00 + 00:00:01:00\n"
                             "00:00:00:01 + 00:00:00:01 # a note\n"
                             "1 + + 2\n"
                             "00:00:01:00 TAKE\n"
                             "10:00 5 + 1\n";
    const Run run = Calc({}, input);
    QCOMPARE(run.exitCode, 1);
    // 01:02:04:04 is 3724 seconds and 4 frames, and 3724 × 30 + 4 = 111724. For "x 3" each column
    // scales its own reading: at 25, 12 s 15 is 315 frames, × 3 = 945 = 37 s 20.
    QCOMPARE(run.out,
             Line({"01:02:04:04", "01;02;04;04", "01:02:04:04", "01:02:04:04", "01:02:04:04", "111724"}) +
                 Line({"00:00:15:00", "00;00;15;00", "00:00:15:00", "00:00:15:00", "00:00:15:00", "450"}) +
                 "\n\n\n" +
                 Line({"00:00:37:15", "00;00;37;15", "00:00:37:20", "00:00:37:21", "00:00:39:00", "1125"}) +
                 "\n" +
                 Line({"00:00:00:02", "00;00;00;02", "00:00:00:02", "00:00:00:02", "00:00:00:02", "2"}) +
                 "\n\n\n");
    QCOMPARE(run.err, QString("line 9: In - '+ 2' is not a timecode: '+' is not a digit or a separator.\n"
                              "line 10: expected FIRST OP SECOND, got 2 words\n"
                              "line 11: Out - '10:00 5' is not a timecode: a number or separator after a "
                              "blank makes it ambiguous.\n"));
}

// Blank and comment lines are no calculations and no faults.
void TestCorvaneCalc::standardInputCommentsOnly()
{
    // With `--rows` every input line takes six rows: four lines make 24. The comment and the blank
    // line come first with twelve empty rows, and the closing comment adds six more.
    const Run run = Calc({"--rows"}, "# cut list, reel 3\n\n00:00:01:00 + 00:00:01:00\n\t# end\n");
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out.count('\n'), 24);
    QVERIFY(run.out.startsWith(QString(12, '\n') + "00:00:01:00\t+"));
    // The frame row of the one calculation ends with 30 + 30 = 60.
    QVERIFY(run.out.endsWith("\t60\n" + QString(6, '\n')));
}

void TestCorvaneCalc::total_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("total"); // the last line
    // A cut list of In and Out points: the durations' sum (the frames of each at its mode's rate; in
    // drop frame 01:02:00:00 is the label 01;02;00;02).
    QTest::newRow("cut list") << QStringList()
                              << QByteArray("01:00:00:00 ~ 01:00:10:00\n01:00:10:00 ~ 01:00:30:12\n"
                                            "01:02:00:00 ~ 01:02:49:12\n")
                              << Line({"00:01:19:24", "00;01;19;24", "00:01:19:24", "00:01:20:00",
                                       "00:01:20:09", "2394"});
    // Each result is 00;05;00;02, 8992 drop-frame frames: two make 00;10;00;02, not 00;10;00;04.
    QTest::newRow("drop frame across ten minutes")
        << QStringList() << QByteArray("00:05:00:00 + 00:00:00:00\n00:05:00:00 + 00:00:00:00\n")
        << Line({"00:10:00:00", "00;10;00;02", "00:10:00:00", "00:10:00:00", "00:10:00:00", "18000"});
    // 17982 + 1 = 17983 frames, one past the ten-minute label 00;10;00;00.
    QTest::newRow("frame numbers") << QStringList{"--frame-mode"} << QByteArray("17982 + 0\n1 + 0\n")
                                   << Line({"00:09:59:13", "00;10;00;01", "00:11:59:08", "00:12:29:07",
                                            "00:19:58:13", "17983"});
    // The Frames cells add as counts: 335 + 30 = 365.
    QTest::newRow("Frames at a real rate")
        << QStringList{"--frames-fps", "29.97"} << QByteArray("00:00:01:00 + 00:00:10:05\n00:00:01:00 + 0\n")
        << Line({"00:00:12:05", "00;00;12;05", "00:00:12:05", "00:00:12:05", "00:00:12:05", "365"});
    QTest::newRow("below midnight") << QStringList() << QByteArray("00:00:05:00 - 00:00:10:00\n")
                                    << Line({"23:59:55:00", "23;59;55;00", "23:59:55:00", "23:59:55:00",
                                             "23:59:55:00", "-150"});
    // The refused line and the comment add nothing, so the total is the first line alone.
    QTest::newRow("rejected and comment lines count nothing")
        << QStringList() << QByteArray("00:00:01:00 + 00:00:00:00\n00:00:00:30 + 0\n# 00:10:00:00 + 0\n\n")
        << Line({"00:00:01:00", "00;00;01;00", "00:00:01:00", "00:00:01:00", "00:00:01:00", "30"});
    // When nothing is accepted, the total line is still printed, as zeros in every mode.
    QTest::newRow("nothing accepted")
        << QStringList() << QByteArray("# nothing\n")
        << Line({"00:00:00:00", "00;00;00;00", "00:00:00:00", "00:00:00:00", "00:00:00:00", "0"});
    QTest::newRow("one calculation from the command line")
        << QStringList{"00:00:12:15", "x", "3"} << QByteArray()
        << Line({"00:00:37:15", "00;00;37;15", "00:00:37:20", "00:00:37:21", "00:00:39:00", "1125"});
    QTest::newRow("user rate") << QStringList{"--user-fps", "25"} << QByteArray("00:00:00:20 + 00:00:00:10\n")
                               << Line({"00:00:01:00", "00;00;01;00", "00:00:01:05", "00:00:01:06",
                                        "00:00:01:05", "30"});
}

// Each row is run four ways: with `--total`, plain, with `--total --rows`, and with `--rows`
// alone. The total must be the only difference in each pair.
void TestCorvaneCalc::total()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QString, total);
    const Run run = Calc(QStringList{"--total"} + arguments, input);
    // `qPrintable(run.out)` prints the whole output when the check fails.
    QVERIFY2(run.out.endsWith(total), qPrintable(run.out));
    // The lines before it are the results as without --total.
    const Run plain = Calc(arguments, input);
    QCOMPARE(run.out, plain.out + total);
    // `--total` must not change the exit code, including when lines were refused.
    QCOMPARE(run.exitCode, plain.exitCode);

    // With --rows, one total row per mode: "Total", "", "", "=", the sum.
    const Run rows = Calc(QStringList{"--total", "--rows"} + arguments, input);
    // The six cells of the expected total line become the sums of the six total rows, in the same
    // mode order.
    const QStringList sums = total.chopped(1).split('\t');
    QStringList totalRows;
    for (const QString &sum : sums)
        totalRows << QStringList{"Total", "", "", "=", sum}.join('\t');
    QVERIFY2(rows.out.endsWith(totalRows.join('\n') + '\n'), qPrintable(rows.out));
    // The total rows come after all other rows and end with a newline.
    QCOMPARE(rows.out, Calc(QStringList{"--rows"} + arguments, input).out + totalRows.join('\n') + '\n');
}

void TestCorvaneCalc::header_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("header");
    // The User and Frames column names carry their rates, 15 and 30 unless set.
    QTest::newRow("default rates") << QStringList()
                                   << Line({"30 ND", "30 DF", "25", "24", "User 15", "Frames 30"});
    QTest::newRow("user and Frames rates") << QStringList{"--user-fps", "25", "--frames-fps", "29.97"}
                                           << Line({"30 ND", "30 DF", "25", "24", "User 25", "Frames 29.97"});
    QTest::newRow("user rate 0 counts as 1")
        << QStringList{"--user-fps=0", "--frames-fps=23.976"}
        << Line({"30 ND", "30 DF", "25", "24", "User 1", "Frames 23.976"});
    // `--rows` does not change the header: it is still one line of six tab-separated names.
    QTest::newRow("with rows") << QStringList{"--rows"}
                               << Line({"30 ND", "30 DF", "25", "24", "User 15", "Frames 30"});
}

// --header: one first line naming the six modes; the results follow as without it.
void TestCorvaneCalc::header()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, header);
    // The second line is refused, which makes the exit code 1 and shows the header still comes
    // first.
    const QByteArray input = "00:00:10:00 + 00:00:05:00\n00:00:00:30 + 0\n";
    const Run run = Calc(QStringList{"--header"} + arguments, input);
    QCOMPARE(run.out, header + Calc(arguments, input).out);
    QCOMPARE(run.exitCode, 1);
    // The header is printed for a calculation given on the command line as well.
    const Run single = Calc(QStringList{"--header"} + arguments + QStringList{"1:00", "+", "1:00"});
    QCOMPARE(single.out, header + Calc(arguments + QStringList{"1:00", "+", "1:00"}).out);
    QCOMPARE(single.exitCode, 0);
}

// Every row is wrong usage. `named` is the part of the message that must appear, usually the
// option and its value in quotes.
void TestCorvaneCalc::wrongUsage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");
    QTest::newRow("unknown option") << QStringList{"--fast", "00:00:00:00", "+", "00:00:00:00"} << "'--fast'";
    QTest::newRow("tab 6") << QStringList{"--tab", "6"} << "--tab '6'";
    QTest::newRow("tab not a number") << QStringList{"--tab=two"} << "--tab 'two'";
    QTest::newRow("tab without value") << QStringList{"--tab"} << "--tab needs a value";
    QTest::newRow("label set 3") << QStringList{"--labels", "3"} << "--labels '3'";
    QTest::newRow("negative user rate") << QStringList{"--user-fps", "-1"} << "--user-fps '-1'";
    // The value does not fit the User rate and is refused rather than cut.
    QTest::newRow("huge user rate") << QStringList{"--user-fps", "99999999999"} << "--user-fps '99999999999'";
    QTest::newRow("frames rate 0") << QStringList{"--frames-fps", "0"} << "--frames-fps '0'";
    QTest::newRow("frames rate not a number") << QStringList{"--frames-fps", "fast"} << "--frames-fps 'fast'";
    // Rates that a double cannot hold: they would become 0 or infinity.
    QTest::newRow("frames rate below any double")
        << QStringList{"--frames-fps", "1e-400"} << "--frames-fps '1e-400'";
    QTest::newRow("frames rate beyond any double")
        << QStringList{"--frames-fps", "1e400"} << "--frames-fps '1e400'";
    // 1e-310 is below the smallest normal double, so it could only be held as a subnormal value
    // with reduced precision.
    QTest::newRow("frames rate of lost precision")
        << QStringList{"--frames-fps", "1e-310"} << "--frames-fps '1e-310'";
    // Control characters in a bad option are shown escaped, like those in operands.
    QTest::newRow("option with a control character") << QStringList{"--fa\x1bst"} << "'--fa\\x1Bst'";
    QTest::newRow("flag with a value") << QStringList{"--rows=yes"} << "--rows takes no value";
    // Two or four operands are wrong usage; three, or none to read standard input, are accepted.
    QTest::newRow("two operands") << QStringList{"00:00:00:00", "+"} << "got 2 operands";
    QTest::newRow("four operands") << QStringList{"1", "2", "3", "4"} << "got 4 operands";
}

void TestCorvaneCalc::wrongUsage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    // Input is supplied to show that wrong usage stops the program before any line is calculated:
    // standard output stays empty.
    const Run run = Calc(arguments, "00:00:00:00 + 00:00:00:00\n");
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QString());
    // Every usage message starts with the program's name and points to `--help`.
    QVERIFY2(run.err.startsWith("corvane-calc: ") && run.err.contains(named), qPrintable(run.err));
    QVERIFY(run.err.contains("--help"));
}

void TestCorvaneCalc::help()
{
    const Run run = Calc({"--help"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    QVERIFY(run.out.startsWith("Usage: corvane-calc [OPTIONS] FIRST OP SECOND\n"));
    // Each option the program accepts must appear in the help text.
    for (const char *option : {"--tab", "--user-fps", "--frames-fps", "--labels", "--no-range-check",
                               "--frame-mode", "--rows", "--total", "--header"})
        QVERIFY2(run.out.contains(option), option);

    // The manual's command-line page shows the text as the program prints it.
    QFile page(QStringLiteral(CORVANE_COMMAND_LINE_PAGE));
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    const qsizetype section = html.indexOf(QStringLiteral("id=\"calc-options\""));
    // Adding 5 skips the five characters of "<pre>" so the text begins right after the tag.
    const qsizetype start = html.indexOf(QStringLiteral("<pre>"), section) + 5;
    QVERIFY(section >= 0 && start > section);
    QString shown = html.mid(start, html.indexOf(QStringLiteral("</pre>"), start) - start);
    // The "&amp;" entity is decoded last. Decoding it first would turn a written "&amp;lt;" into
    // "<" instead of "&lt;".
    shown.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    shown.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    // The page's block lacks the final newline that the program prints after the help.
    QCOMPARE(shown + '\n', run.out);
}

void TestCorvaneCalc::standardInputLinesUp()
{
    // The last line has no newline but is still calculated, and its output line still ends with
    // one.
    const QByteArray input = "00:00:10:00 + 00:00:05:00\n"
                             "00:00:00:30 + 00:00:00:00\n"
                             "  50\t%   00:00:10:00  \r\n"
                             "\n"
                             "00:00:00:00 ^ 00:00:00:00\n"
                             "00;05;00;10 - 00;04;59;20\n"
                             "only two\n"
                             "00:00:00:01 + 00:00:00:01"; // no newline at the end
    const Run run = Calc({}, input);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(
        run.out,
        Line({"00:00:15:00", "00;00;15;00", "00:00:15:00", "00:00:15:00", "00:00:15:00", "450"}) + "\n" +
            Line({"00:00:05:00", "00;00;05;00", "00:00:05:00", "00:00:05:00", "00:00:05:00", "150"}) + "\n" +
            "\n" + Line({"00:00:00:20", "00;00;00;18", "00:00:00:15", "00:00:00:14", "00:00:00:05", "20"}) +
            "\n" + Line({"00:00:00:02", "00;00;00;02", "00:00:00:02", "00:00:00:02", "00:00:00:02", "2"}));
    QCOMPARE(run.err, QString("line 2: Out - 00:00:00:30 is not valid timecode!\n"
                              "line 5: '^' is not an operator: use + - x / % ~\n"
                              "line 7: expected FIRST OP SECOND, got 2 words\n"));
}

void TestCorvaneCalc::standardInputAllAccepted()
{
    // With `--tab 2`, 24 + 1 frames at 25 is one second. The 30 and User columns show those 25
    // frames as 00:00:00:25 and 00:00:01:10.
    const Run run = Calc({"--tab", "2"}, "00:00:00:24 + 00:00:00:01\n00:00:01:00 x 00:00:00:03\n");
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out,
             Line({"00:00:00:25", "00;00;00;25", "00:00:01:00", "00:00:01:01", "00:00:01:10", "25"}) +
                 Line({"00:00:03:00", "00;00;03;00", "00:00:03:00", "00:00:03:00", "00:00:03:00", "90"}));
}

void TestCorvaneCalc::standardInputRows()
{
    // Six lines per input line; a rejected line keeps its block of six, empty.
    const Run run = Calc({"--rows"}, "00:00:00:30 + 00:00:00:00\n00:00:00:01 + 00:00:00:01\n");
    QCOMPARE(run.exitCode, 1);
    const QStringList lines = run.out.split('\n');
    QCOMPARE(lines.size(), 13); // twelve lines and what follows the last newline
    for (int i = 0; i < 6; ++i)
        QCOMPARE(lines.at(i), QString());
    // Row 7 opens the second block with its non-drop row. Row 12 closes it with frames: 1 + 1 = 2.
    QCOMPARE(lines.at(6), Line({"00:00:00:01", "+", "00:00:00:01", "=", "00:00:00:02"}).chopped(1));
    QCOMPARE(lines.at(11), Line({"1", "+", "1", "=", "2"}).chopped(1));
    QCOMPARE(run.err, QString("line 1: Out - 00:00:00:30 is not valid timecode!\n"));
}

void TestCorvaneCalc::standardInputEmpty()
{
    // Empty input prints nothing at all and exits with 0. With `--total`, `total_data` still
    // expects a zero line when nothing is accepted.
    const Run run = Calc({}, {});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, QString());
}

// Frame numbers on both sides of every minute start of the day: the drop-frame column holds the
// labels that counting them one by one gives.
void TestCorvaneCalc::frameModeDropFrameAroundEveryMinute()
{
    // Each frame is fed as "frame + 1", so `wanted` holds every frame and its successor. That
    // gives the label map a label for both sides of each row.
    const QList<qint64> frames = FramesAroundMinuteStarts();
    QList<qint64> wanted = frames;
    QByteArray input;
    for (const qint64 frame : frames) {
        wanted << frame + 1;
        input += QByteArray::number(frame) + " + 1\n";
    }
    const QMap<qint64, QString> labels = CountDropFrameLabels(wanted);
    // `--rows` makes each calculation a block of six rows. The drop-frame row is the second row of
    // each block.
    const Run run = Calc({"--frame-mode", "--rows"}, input);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.out.split('\n');
    // The final newline leaves one empty piece after the last block.
    QCOMPARE(lines.size(), frames.size() * 6 + 1);
    for (qsizetype i = 0; i < frames.size(); ++i) {
        const qint64 frame = frames.at(i);
        const QString expected =
            QStringList{labels.value(frame), "+", "00;00;00;01", "=", labels.value(frame + 1)}.join('\t');
        QCOMPARE(lines.at(i * 6 + 1), expected);
    }
}

void TestCorvaneCalc::standardInputLineLength_data()
{
    QTest::addColumn<QByteArray>("line"); // followed by a sound line
    QTest::addColumn<bool>("accepted");
    const QByteArray calculation = "00:00:10:00 + 00:00:05:00";
    // `longest` is the calculation padded with blanks to exactly 4096 bytes before the newline.
    const QByteArray longest = calculation + QByteArray(4096 - calculation.size(), ' ');
    QTest::newRow("4096 bytes") << longest + "\n" << true;
    // The CR of a CR LF is not counted toward the 4096 bytes.
    QTest::newRow("4096 bytes and CR LF") << longest + "\r\n" << true;
    QTest::newRow("4097 bytes") << longest + " \n" << false;
    QTest::newRow("a megabyte") << QByteArray(1 << 20, 'x') + "\n" << false;
    // The length is judged before trailing blanks are dropped: a valid calculation followed by a
    // megabyte of blanks is still refused.
    QTest::newRow("a megabyte of blanks after a calculation")
        << calculation + QByteArray(1 << 20, ' ') + "\r\n"
        << false;
}

// Lines longer than 4096 bytes are refused without being held, and reading goes on after them.
void TestCorvaneCalc::standardInputLineLength()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, accepted);
    // A second line without a newline follows, to show that reading goes on after a refused line.
    const Run run = Calc({}, line + "00:00:01:00 + 00:00:01:00");
    const QString result =
        Line({"00:00:15:00", "00;00;15;00", "00:00:15:00", "00:00:15:00", "00:00:15:00", "450"});
    const QString next =
        Line({"00:00:02:00", "00;00;02;00", "00:00:02:00", "00:00:02:00", "00:00:02:00", "60"});
    // A refused long line still gets its empty output line, so the output stays aligned with the
    // input.
    QCOMPARE(run.out, (accepted ? result : QStringLiteral("\n")) + next);
    QCOMPARE(run.err, accepted ? QString() : QStringLiteral("line 1: longer than 4096 bytes: not read\n"));
    QCOMPARE(run.exitCode, accepted ? 0 : 1);
}

void TestCorvaneCalc::standardInputMessagesPrintable_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("err");
    // The length 19 is given so that the zero byte and what follows it stay in the array. The
    // message shows the zero byte as "\x00".
    QTest::newRow("zero byte") << QByteArray("50\0x % 00:00:10:00\n", 19)
                               << "line 1: '50\\x00x' is not a valid percentage.\n";
    // A byte that is not valid UTF-8 is shown as its hex escape, not as a replacement character.
    QTest::newRow("byte that is not UTF-8")
        << QByteArray("00:00:00:0\xff + 00:00:00:00\n")
        << "line 1: Out - '00:00:00:0\\xFF' is not a timecode: '\\xFF' is "
           "not a digit or a separator.\n";
    QTest::newRow("escape sequence") << QByteArray("\x1b[2J % 00:00:10:00\n")
                                     << "line 1: '\\x1B[2J' is not a valid percentage.\n";
    // 3000 nines make one digit-only operand. It is cut to 40 characters in the message, and the
    // reason given is its digit count.
    QTest::newRow("long operand")
        << QByteArray(3000, '9') + " / 00:00:00:01\n"
        << "line 1: Out - '" + QString(40, QLatin1Char('9')) +
               "...' is not a timecode: a number without separators has more than eight digits.\n";
}

void TestCorvaneCalc::standardInputMessagesPrintable()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, err);
    const Run run = Calc({}, input);
    QCOMPARE(run.err, err);
    // Each input is one refused line, so standard output holds only its empty line.
    QCOMPARE(run.out, QStringLiteral("\n"));
    QCOMPARE(run.exitCode, 1);
}

void TestCorvaneCalc::writeErrorReported_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::newRow("one calculation") << QStringList{"00:00:10:00", "+", "00:00:05:00"} << QByteArray();
    QTest::newRow("standard input") << QStringList() << ManyLines(3);
    // 20000 lines with `--rows` make 120000 rows, far more than any output buffer, so the write
    // error is hit while reading is still under way.
    QTest::newRow("much standard input") << QStringList{"--rows"} << ManyLines(20000);
    // The help text is written to standard output too, so a failed write must be reported there as
    // well.
    QTest::newRow("help") << QStringList{"--help"} << QByteArray();
}

// Results that cannot be written (a full disk) fail the program with the system's reason.
void TestCorvaneCalc::writeErrorReported()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    // Writes to `/dev/full` fail with ENOSPC. Systems without that device skip this test.
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        QSKIP("/dev/full is missing here");
    const Run run = CalcInto(QStringLiteral("/dev/full"), arguments, input);
    // The reason after the colon is the system's text for ENOSPC.
    QCOMPARE(run.err, QStringLiteral("corvane-calc: cannot write the results: No space left on device\n"));
    QCOMPARE(run.exitCode, 1);
}

// A limit on the size of files fails the program with a message instead of ending it by a signal.
void TestCorvaneCalc::fileSizeLimitReported()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString output = dir.filePath(QStringLiteral("results.txt"));
    // 2000 lines give 128000 bytes of results, far beyond the 16384-byte limit set for the child.
    const Run run = CalcInto(output, {}, ManyLines(2000), 16384);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, QStringLiteral("corvane-calc: cannot write the results: File too large\n"));
    // Everything up to the limit is written: the file holds exactly 16384 bytes.
    QCOMPARE(QFileInfo(output).size(), 16384);
}

// Reading without end keeps the memory it started with: the program runs on a stream of a million
// mixed lines (accepted, rejected, comments), and its peak after them is its size after the first.
void TestCorvaneCalc::memoryStaysFlat()
{
#ifdef CORVANE_SANITIZED
    QSKIP("a sanitizer's own bookkeeping grows with every allocation");
#endif
    QProcess process;
    // Both streams go to the null device, so the program never blocks on a full pipe while the
    // test keeps writing.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(QStringLiteral(CORVANE_CALC_PATH), {"--rows", "--total"});
    QVERIFY(process.waitForStarted());
    QByteArray block;
    // The block holds 10000 lines. Hours cycle through `i % 24`, minutes through `i % 60`, and
    // frames through `i % 30`. Every seventh line multiplies by 3, every thirteenth carries a
    // take, and the other multiples of 17 add a comment line.
    for (int i = 0; i < 10000; ++i) {
        block += QByteArray::number(i % 24).rightJustified(2, '0') + ":" +
                 QByteArray::number(i % 60).rightJustified(2, '0') +
                 ":00:" + QByteArray::number(i % 30).rightJustified(2, '0') +
                 (i % 7 == 0 ? " x 3" : " + 1:00");
        block += i % 13 == 0 ? " TAKE 2\n" : (i % 17 == 0 ? "\n# note\n" : "\n");
    }
    // Each block is written in full before the next, with up to 60 seconds for each wait, so the
    // program is reading throughout.
    auto feed = [&](int blocks) {
        for (int i = 0; i < blocks; ++i) {
            process.write(block);
            while (process.bytesToWrite() > 0)
                QVERIFY(process.waitForBytesWritten(60000));
        }
    };
    // Reads one field of the running program's `/proc/<pid>/status` file, in kB. The result is -1
    // if the file cannot be opened or the field is missing.
    auto statusValue = [&](const QByteArray &name) {
        QFile status(QStringLiteral("/proc/%1/status").arg(process.processId()));
        if (!status.open(QIODevice::ReadOnly))
            return qint64(-1);
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith(name + ':'))
                return line.mid(name.size() + 1).trimmed().split(' ').first().toLongLong();
        }
        return qint64(-1);
    };
    feed(10);
    // VmRSS after ten blocks, 100,000 lines, is the starting size.
    const qint64 settled = statusValue("VmRSS");
    QVERIFY(settled > 0);
    feed(90);
    // VmHWM is the peak resident size, read before standard input is closed so the process still
    // exists. Growth must stay under 1024 kB over the next 900,000 lines.
    const qint64 peak = statusValue("VmHWM");
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(60000));
    // Exit code 0 requires that no generated line was refused.
    QCOMPARE(process.exitCode(), 0);
    QVERIFY2(peak - settled < 1024, qPrintable(QStringLiteral("%1 kB after 100,000 lines, peak %2 kB after "
                                                              "1,000,000")
                                                   .arg(settled)
                                                   .arg(peak)));
}

// No application object is created; QProcess works here through its blocking `waitFor` calls.
QTEST_APPLESS_MAIN(TestCorvaneCalc)
#include "tst_corvane_calc.moc"
