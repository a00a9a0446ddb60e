// Digit entry in a timecode field: shift entry, overwrite, Backspace, the caret step and ".".
#include <QtTest>

#include "engine/entry.h"
#include "tests/engine/qtstd.h"

namespace {

// Result of a key sequence in the form the tests compare: the field's text with colons, the caret
// position and the selection length. The selection's start is left out because TypeAll requires it
// to equal the caret.
struct Typed {
    QString text;
    int caret;
    int selectionLength;
};

// Builds a field from the start text and selection, then types every character of keys in order.
// Each typeKey call receives the field returned by the previous one.
Typed TypeAll(const QString &start, int caret, int selectionStart, int selectionLength, const QString &keys)
{
    EntryField field = entryFromText(s(start), caret, selectionStart, selectionLength);
    // "\b" and "\r" in the key strings arrive here as the Backspace and Enter characters that
    // typeKey is given.
    for (QChar key : keys)
        field = typeKey(field, key.toLatin1());
    // The rows compare only the caret and the selection length, so a selection starting anywhere
    // else would go unnoticed. qFatal stops the whole run instead of failing one row.
    if (field.selectionStart != field.caret)
        qFatal("selection does not start at the caret");
    // Digits are always written back with ':', whatever separator the start text used.
    return {q(entryText(field.digits, ':')), field.caret, field.selectionLength};
}

} // namespace

// QtTest runs each private slot as a test, and each *_data slot supplies the rows that QFETCH
// reads in the slot of the same name.
class TestEntry : public QObject {
    Q_OBJECT

private slots:
    void digitIndexOfCaret_data();
    void digitIndexOfCaret();
    void keys_data();
    void keys();
    void typingOneToFourStepByStep();
    void fieldFromText_data();
    void fieldFromText();
    void textWithSeparator();
};

void TestEntry::digitIndexOfCaret_data()
{
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("index");
    // A digit sits at every caret position except every third one from 2, where a colon or the end
    // of the text lies. The index is caret minus caret / 3; for example, caret 7 gives 7 - 2 = 5.
    const int expected[] = {0, 1, -1, 2, 3, -1, 4, 5, -1, 6, 7, -1};
    // Carets 0 to 11 index the twelve entries exactly.
    for (int caret = 0; caret <= 11; ++caret)
        QTest::addRow("caret %d", caret) << caret << expected[caret];
    QTest::newRow("before the field") << -1 << -1;
    QTest::newRow("past the field") << 12 << -1;
}

void TestEntry::digitIndexOfCaret()
{
    QFETCH(int, caret);
    QFETCH(int, index);
    // A missing index is mapped to -1 so that it compares like the -1 entries.
    QCOMPARE(::digitIndexOfCaret(caret).value_or(-1), index);
}

void TestEntry::keys_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caretAfter");
    QTest::addColumn<int>("selectionAfter");

    // Whole text selected, as when the field is entered: the first digit starts from zero.
    QTest::newRow("1 2 3 4 into a fresh field") << "98:76:54:32" << 11 << 0 << 11 << "1234"
                                                << "00:00:12:34" << 11 << 0;
    QTest::newRow("Tab then 5") << "12:34:56:78" << 11 << 0 << 11 << "5"
                                << "00:00:00:05" << 11 << 0;
    // Backspace during shift entry drops the last digit typed and shifts the rest right:
    // 00:00:12:34 becomes 00:00:01:23.
    QTest::newRow("Backspace after 1 2 3 4") << "00:00:00:00" << 11 << 0 << 11 << "1234\b"
                                             << "00:00:01:23" << 11 << 0;
    // "." shifts in two zeros, so 12 becomes 1200.
    QTest::newRow("dot after 12") << "00:00:00:00" << 11 << 0 << 11 << "12."
                                  << "00:00:12:00" << 11 << 0;
    // With nothing selected and the caret at the end, "." shifts the existing digits left by two.
    QTest::newRow("dot alone") << "00:00:00:12" << 11 << 11 << 0 << "."
                               << "00:00:12:00" << 11 << 0;
    // Only eight digits fit, so the ninth digit pushes the 1 out.
    QTest::newRow("nine digits shift the first out") << "00:00:00:00" << 11 << 11 << 0 << "123456789"
                                                     << "23:45:67:89" << 11 << 0;

    // Inside the field digits overwrite, and the caret skips the separators.
    QTest::newRow("caret 4 then 7") << "12:34:56:78" << 4 << 4 << 0 << "7"
                                    << "12:37:56:78" << 6 << 1;
    QTest::newRow("caret 0 then 9") << "12:34:56:78" << 0 << 0 << 0 << "9"
                                    << "92:34:56:78" << 1 << 1;
    // After digit 1 is overwritten, the caret goes from 2 on to 3, stepping over the colon onto
    // the next digit.
    QTest::newRow("caret 1 then 9 skips the colon") << "12:34:56:78" << 1 << 1 << 0 << "9"
                                                    << "19:34:56:78" << 3 << 1;
    // Once the last digit is overwritten, no digit follows, so the caret rests at 11 and nothing
    // is highlighted.
    QTest::newRow("last digit then the end") << "12:34:56:78" << 10 << 10 << 0 << "9"
                                             << "12:34:56:79" << 11 << 0;
    // The caret runs 6, 7, 9, 10, 11, skipping the colon at 8, while digits 4 to 7 become zero.
    QTest::newRow("overwrite on to the end") << "12:34:56:78" << 6 << 6 << 0 << "0000"
                                             << "12:34:00:00" << 11 << 0;
    // The selection from 6 to 7 highlights the 5. The 0 replaces it and the caret stays at 7, now
    // highlighting the 6.
    QTest::newRow("highlighted digit is overwritten") << "12:34:56:78" << 7 << 6 << 1 << "0"
                                                      << "12:34:06:78" << 7 << 1;
    // Caret 2 sits before a colon, so the 9 is dropped and the caret only steps to 3.
    QTest::newRow("digit before a separator only moves") << "12:34:56:78" << 2 << 2 << 0 << "9"
                                                         << "12:34:56:78" << 3 << 1;
    // "." writes zeros over two digits, here digits 0 and 1, and moves the caret past both and the
    // colon.
    QTest::newRow("dot inside overwrites two") << "12:34:56:78" << 0 << 0 << 0 << "."
                                               << "00:34:56:78" << 3 << 1;

    // Backspace with at most one character selected removes one digit; more zero the selection.
    QTest::newRow("Backspace at 11") << "12:34:56:78" << 11 << 11 << 0 << "\b"
                                     << "01:23:45:67" << 11 << 0;
    QTest::newRow("Backspace at 0") << "12:34:56:78" << 0 << 0 << 0 << "\b"
                                    << "02:34:56:78" << 0 << 1;
    QTest::newRow("Backspace at 4") << "12:34:56:78" << 4 << 4 << 0 << "\b"
                                    << "01:23:56:78" << 4 << 1;
    QTest::newRow("Backspace at 10") << "12:34:56:78" << 10 << 10 << 0 << "\b"
                                     << "01:23:45:67" << 10 << 1;
    // The highlighted 5 is removed, and the four digits before it shift right behind a new leading
    // zero. The caret moves to 6, the start of the old selection.
    QTest::newRow("Backspace on a highlighted digit") << "12:34:56:78" << 7 << 6 << 1 << "\b"
                                                      << "01:23:46:78" << 6 << 1;
    QTest::newRow("Backspace at 2") << "12:34:56:78" << 2 << 2 << 0 << "\b"
                                    << "02:34:56:78" << 3 << 1;
    QTest::newRow("Backspace at 8") << "12:34:56:78" << 8 << 8 << 0 << "\b"
                                    << "02:34:56:78" << 9 << 1;
    // Two selected characters are more than one, so "34" is zeroed in place instead of removed.
    // The caret goes to the selection start.
    QTest::newRow("Backspace on two digits") << "12:34:56:78" << 5 << 3 << 2 << "\b"
                                             << "12:00:56:78" << 3 << 1;
    // The selection from 4 to 8 covers "4:56". Its digits are zeroed and the colon stays.
    QTest::newRow("Backspace across a separator") << "12:34:56:78" << 8 << 4 << 4 << "\b"
                                                  << "12:30:00:78" << 4 << 1;
    // With every digit zeroed, the caret goes to 0 and highlights the first digit.
    QTest::newRow("Backspace on everything") << "12:34:56:78" << 11 << 0 << 11 << "\b"
                                             << "00:00:00:00" << 0 << 1;

    // Any other key only steps the caret and highlights one digit.
    QTest::newRow("operator at 5") << "12:34:56:78" << 5 << 5 << 0 << "+"
                                   << "12:34:56:78" << 6 << 1;
    // Caret 3 is already on a digit, so it stays there and highlights that digit.
    QTest::newRow("letter at 3") << "12:34:56:78" << 3 << 3 << 0 << "a"
                                 << "12:34:56:78" << 3 << 1;
    // At the end no digit follows, so nothing is highlighted.
    QTest::newRow("letter at the end") << "12:34:56:78" << 11 << 11 << 0 << "I"
                                       << "12:34:56:78" << 11 << 0;
    // Enter on a fully selected field moves the caret to 0 and highlights the first digit.
    QTest::newRow("Enter on a selected field") << "12:34:56:78" << 11 << 0 << 11 << "\r"
                                               << "12:34:56:78" << 0 << 1;
}

void TestEntry::keys()
{
    QFETCH(QString, start);
    QFETCH(int, caret);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(int, caretAfter);
    QFETCH(int, selectionAfter);
    const Typed typed = TypeAll(start, caret, selectionStart, selectionLength, keys);
    QCOMPARE(typed.text, text);
    QCOMPARE(typed.caret, caretAfter);
    QCOMPARE(typed.selectionLength, selectionAfter);
}

// Checks each intermediate state of shift entry, and that the caret stays at the end after every
// digit.
void TestEntry::typingOneToFourStepByStep()
{
    EntryField field = entryFromText("00:00:00:00", 11, 0, 11);
    const char *shown[] = {"00:00:00:01", "00:00:00:12", "00:00:01:23", "00:00:12:34"};
    for (int i = 0; i < 4; ++i) {
        // i from 0 to 3 gives the keys '1' to '4'.
        field = typeKey(field, char('1' + i));
        QCOMPARE(q(entryText(field.digits, ':')), QString(shown[i]));
        QCOMPARE(field.caret, 11);
    }
}

void TestEntry::fieldFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<int>("caretRead");
    QTest::addColumn<int>("selectionStartRead");
    QTest::addColumn<int>("selectionLengthRead");
    QTest::newRow("colons") << "12:34:56:78" << 4 << 4 << 0 << "12345678" << 4 << 4 << 0;
    // Semicolons are read as separators just as colons are.
    QTest::newRow("semicolons") << "12;34;56;78" << 11 << 0 << 11 << "12345678" << 11 << 0 << 11;
    // A space and an underscore each read as the digit 0.
    QTest::newRow("blanks read as 0") << "1 :3_:56:78" << 0 << 0 << 0 << "10305678" << 0 << 0 << 0;
    // Text with fewer than eight digits is padded with trailing zeros.
    QTest::newRow("short text padded") << "12:3" << 0 << 0 << 0 << "12300000" << 0 << 0 << 0;
    // Caret 40 is clamped to 11, start -3 to 0, and length 99 to the 11 characters of the text.
    QTest::newRow("positions clamped") << "12:34:56:78" << 40 << -3 << 99 << "12345678" << 11 << 0 << 11;
    // Start 9 with length 5 would end at 14, so the length is cut to 2 to end at 11.
    QTest::newRow("selection past the end clamped")
        << "12:34:56:78" << 11 << 9 << 5 << "12345678" << 11 << 9 << 2;
}

void TestEntry::fieldFromText()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(QString, digits);
    QFETCH(int, caretRead);
    QFETCH(int, selectionStartRead);
    QFETCH(int, selectionLengthRead);
    const EntryField field = entryFromText(s(text), caret, selectionStart, selectionLength);
    // digits is an eight-character array, so the length is passed explicitly instead of relying on
    // a terminating null.
    QCOMPARE(QString::fromLatin1(field.digits.data(), 8), digits);
    QCOMPARE(field.caret, caretRead);
    QCOMPARE(field.selectionStart, selectionStartRead);
    QCOMPARE(field.selectionLength, selectionLengthRead);
}

void TestEntry::textWithSeparator()
{
    // entryText puts the separator between each pair of digits, turning eight digits into eleven
    // characters.
    const std::array<char, 8> digits{'0', '1', '2', '3', '4', '5', '6', '7'};
    QCOMPARE(q(entryText(digits, ':')), QString("01:23:45:67"));
    QCOMPARE(q(entryText(digits, ';')), QString("01;23;45;67"));
}

// Runs the tests without creating a QApplication, since no slot needs one.
QTEST_APPLESS_MAIN(TestEntry)
#include "tst_entry.moc"
