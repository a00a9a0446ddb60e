// The loose timecode parser: every accepted form and every refusal, with where the fault lies.
#include <QtTest>

#include "engine/loosetimecode.h"
#include "tests/engine/qtstd.h"

// Data-driven tests. QtTest calls each _data slot to build named rows, then runs the slot of the
// same name once per row and reads the columns back with QFETCH.
class TestLooseTimecode : public QObject {
    Q_OBJECT

private slots:
    void accepted_data();
    void accepted();
    void refused_data();
    void refused();
    void strictFormsReadAsBefore();
};

void TestLooseTimecode::accepted_data()
{
    QTest::addColumn<QByteArray>("text");
    // The expected timecode may be written with semicolons. accepted() turns them into colons
    // before comparing, so every accepted read is expected to come out with colons.
    QTest::addColumn<QString>("timecode");
    // The strict form, with either separator.
    QTest::newRow("strict colons") << QByteArray("01:02:03:04") << "01:02:03:04";
    QTest::newRow("strict semicolons") << QByteArray("01;02;03;04") << "01;02;03;04";
    QTest::newRow("drop-frame notation") << QByteArray("01:02:03;04") << "01:02:03:04";
    // Fields are only limited to two digits, not to clock or frame-rate ranges, so 99 passes in
    // every place.
    QTest::newRow("fields up to 99") << QByteArray("99:99:99:99") << "99:99:99:99";
    // One or two digits per field.
    QTest::newRow("one-digit hours") << QByteArray("1:02:03:04") << "01:02:03:04";
    QTest::newRow("one digit everywhere") << QByteArray("1:2:3:4") << "01:02:03:04";
    // The other separators, and blanks.
    QTest::newRow("points") << QByteArray("01.02.03.04") << "01:02:03:04";
    QTest::newRow("commas") << QByteArray("01,02,03,04") << "01:02:03:04";
    QTest::newRow("punctuation mixed") << QByteArray("01.02:03,04") << "01:02:03:04";
    QTest::newRow("blanks") << QByteArray("01 02 03 04") << "01:02:03:04";
    QTest::newRow("tabs and runs of blanks") << QByteArray("01\t02  03 \t04") << "01:02:03:04";
    QTest::newRow("blanks, one digit") << QByteArray("1 2 3 4") << "01:02:03:04";
    // Fewer fields, read from the right.
    QTest::newRow("seconds and frames") << QByteArray("10:00") << "00:00:10:00";
    QTest::newRow("three fields") << QByteArray("1:02:03") << "00:01:02:03";
    QTest::newRow("two fields between blanks") << QByteArray("10 00") << "00:00:10:00";
    QTest::newRow("three fields between blanks") << QByteArray("5 10 00") << "00:05:10:00";
    // Plain digits, right-aligned as typed.
    QTest::newRow("seven digits") << QByteArray("1020304") << "01:02:03:04";
    QTest::newRow("eight digits") << QByteArray("01020304") << "01:02:03:04";
    QTest::newRow("four digits") << QByteArray("2512") << "00:00:25:12";
    QTest::newRow("three digits") << QByteArray("500") << "00:00:05:00";
    QTest::newRow("one digit") << QByteArray("5") << "00:00:00:05";
    QTest::newRow("zero") << QByteArray("0") << "00:00:00:00";
    // Blanks and line ends around it.
    QTest::newRow("blanks around") << QByteArray("  01:02:03:04 \t") << "01:02:03:04";
    QTest::newRow("CR LF after") << QByteArray("01:02:03:04\r\n") << "01:02:03:04";
    // Blank lines before the text are skipped, and reading stops at the first line end after it,
    // so later lines are not read.
    QTest::newRow("line ends before") << QByteArray("\r\n\n 01:02:03:04") << "01:02:03:04";
    QTest::newRow("first line of several") << QByteArray("01:02:03:04\r\n05:06:07:08\r\n") << "01:02:03:04";
    // The line end also ends the blank-separated fields: only 01 and 02 are read, as seconds and
    // frames.
    QTest::newRow("blank form ends at the line end") << QByteArray("01 02\n03 04") << "00:00:01:02";
    QTest::newRow("digits, blanks around") << QByteArray(" 2512\n") << "00:00:25:12";
    // A trailing word after a blank.
    QTest::newRow("take after the timecode") << QByteArray("01:02:03:04 TAKE 2") << "01:02:03:04";
    QTest::newRow("take after blank-separated fields") << QByteArray("01 02 03 04 TAKE 2") << "01:02:03:04";
    QTest::newRow("word after two blank-separated fields") << QByteArray("10 00 sec") << "00:00:10:00";
    QTest::newRow("word after plain digits") << QByteArray("2512 frames") << "00:00:25:12";
    QTest::newRow("word after a tab") << QByteArray("01:02:03:04\tV1") << "01:02:03:04";
    QTest::newRow("word that is not ASCII") << QByteArray("01:02:03:04 \xC3\xA9t\xC3\xA9") << "01:02:03:04";
}

void TestLooseTimecode::accepted()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, timecode);
    const LooseTimecode read = readLooseTimecode(std::string_view(text.constData(), text.size()));
    QVERIFY2(read.value, qPrintable(q(looseTimecodeFaultText(read.fault))));
    QCOMPARE(int(read.fault), int(LooseTimecodeFault::None));
    QCOMPARE(q(*read.value), QString(timecode).replace(';', ':'));
    // The short entry point must give the same optional value as the full read.
    QCOMPARE(parseLooseTimecode(std::string_view(text.constData(), text.size())), read.value);
}

void TestLooseTimecode::refused_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("at"); // byte offset of the fault
    using F = LooseTimecodeFault;
    // Texts holding only blanks and line ends report the fault at the text's end: 5 for the five
    // bytes here, 3 for " \r\n".
    QTest::newRow("empty") << QByteArray("") << int(F::Empty) << 0;
    QTest::newRow("blanks and line ends only") << QByteArray(" \t\r\n ") << int(F::Empty) << 5;
    QTest::newRow("empty first line") << QByteArray(" \r\n") << int(F::Empty) << 3;
    // The offset names the first wrong byte: 'a' in "00:0a" sits at 4, and the hyphen in "01-"
    // sits at 2.
    QTest::newRow("letter in a field") << QByteArray("00:0a:00:00") << int(F::NotADigit) << 4;
    QTest::newRow("hyphens") << QByteArray("01-02-03-04") << int(F::NotADigit) << 2;
    QTest::newRow("letter first") << QByteArray("x01:02") << int(F::NotADigit) << 0;
    QTest::newRow("sign") << QByteArray("-5") << int(F::NotADigit) << 0;
    QTest::newRow("letter after plain digits") << QByteArray("2512f") << int(F::NotADigit) << 4;
    QTest::newRow("word without a blank") << QByteArray("01:02:03:04TAKE") << int(F::NotADigit) << 11;
    QTest::newRow("letter after a blank-separated field") << QByteArray("01 02x") << int(F::NotADigit) << 5;
    QTest::newRow("character that is not ASCII") << QByteArray("01:02:03:\xC3\xA9") << int(F::NotADigit) << 9;
    // A long field is reported at its third digit: "001" at 2, and the 5 of "045" at 11.
    QTest::newRow("three-digit field") << QByteArray("001:02:03:04") << int(F::LongField) << 2;
    QTest::newRow("three-digit frames") << QByteArray("01:02:03:045") << int(F::LongField) << 11;
    // Once a blank-separated field follows, the four digits before it count as one field, so 2512
    // is too long at its third digit, offset 2.
    QTest::newRow("plain number and a blank-separated field")
        << QByteArray("2512 3") << int(F::LongField) << 2;
    QTest::newRow("long blank-separated field") << QByteArray("01 02 345") << int(F::LongField) << 8;
    // Eight digits are the most, and the fault lies at the ninth digit, offset 8, however many
    // digits follow.
    QTest::newRow("nine digits") << QByteArray("123456789") << int(F::TooManyDigits) << 8;
    QTest::newRow("eleven digits") << QByteArray("01020304050") << int(F::TooManyDigits) << 8;
    QTest::newRow("five fields") << QByteArray("1:2:3:4:5") << int(F::TooManyFields) << 8;
    QTest::newRow("five blank-separated numbers")
        << QByteArray("01 02 03 04 05") << int(F::TooManyFields) << 12;
    // An empty field is reported where it should have begun: the second colon at 3, the start at
    // 0, the text's end at 6, or the blank at 3.
    QTest::newRow("two separators") << QByteArray("01::03:04") << int(F::EmptyField) << 3;
    QTest::newRow("separator first") << QByteArray(":01:02") << int(F::EmptyField) << 0;
    QTest::newRow("separator last") << QByteArray("01:02:") << int(F::EmptyField) << 6;
    QTest::newRow("separator before a blank") << QByteArray("01: 02") << int(F::EmptyField) << 3;
    QTest::newRow("lone point") << QByteArray(".") << int(F::EmptyField) << 0;
    // A number after a blank could be a field or a take: refused rather than guessed.
    QTest::newRow("number after a punctuated timecode")
        << QByteArray("10:00 5") << int(F::MixedSeparators) << 6;
    QTest::newRow("second timecode after the first")
        << QByteArray("01:00:00:00 01:00:05:00") << int(F::MixedSeparators) << 12;
    // A mix is reported at the first byte of the second form: the colon at 3 here, and the 0 of 03
    // at 6 in the next row.
    QTest::newRow("blank-separated then punctuated") << QByteArray("1 2:03") << int(F::MixedSeparators) << 3;
    QTest::newRow("punctuated then blank-separated")
        << QByteArray("01:02 03 04") << int(F::MixedSeparators) << 6;
    QTest::newRow("separator after a blank") << QByteArray("01 :02") << int(F::MixedSeparators) << 3;
    // A trailing word that begins with a separator counts as a separator after a blank, so it is
    // refused at 12.
    QTest::newRow("word that starts with a separator")
        << QByteArray("01:02:03:04 ;x") << int(F::MixedSeparators) << 12;
}

void TestLooseTimecode::refused()
{
    QFETCH(QByteArray, text);
    QFETCH(int, fault);
    QFETCH(int, at);
    const LooseTimecode read = readLooseTimecode(std::string_view(text.constData(), text.size()));
    QVERIFY2(!read.value, qPrintable(read.value ? q(*read.value) : QString()));
    QCOMPARE(int(read.fault), fault);
    QCOMPARE(int(read.at), at);
    QVERIFY(!looseTimecodeFaultText(read.fault).empty());
}

// Every text of the strict entry-field form reads to what the field parser reads.
void TestLooseTimecode::strictFormsReadAsBefore()
{
    // Builds 200 strict texts. value runs the hours from 0 to 99. other = (value * 37 + 11) % 100
    // takes each of 0..99 once, for the minutes. Seconds are 99 - value and frames are other / 2,
    // so value 1 gives 01:48:98:24.
    for (int value = 0; value < 100; ++value) {
        const std::int32_t other = (value * 37 + 11) % 100;
        for (const char separator : {':', ';'}) {
            const std::string text = timecodeText(Timecode{value, other, 99 - value, other / 2}, separator);
            // Each text, in colon and in semicolon form, must give the loose parser the same
            // optional that the strict field parser gives.
            QCOMPARE(parseLooseTimecode(text), parseTimecodeField(text));
        }
    }
}

// Runs the slots without creating an application object.
QTEST_APPLESS_MAIN(TestLooseTimecode)
#include "tst_loosetimecode.moc"
