// The mini calculator's keypad: one table of keys (face, key, name, place) and the picture button
// that each key becomes.
#pragma once

#include <QAbstractButton>
#include <array>

class QSvgRenderer;

struct KeypadKey {
    const char *objectName;     // the control's name in the window
    const char *face;           // its artwork, ":/icons/<face>.svg"
    char key;                   // the key it types: a digit, an operator, '.' for "00", '\0' for clear
    const char *accessibleName; // what a screen reader calls it
    int x, y, width, height;    // its place in the window
};

// The clear key types nothing: it runs Clear.
inline constexpr char kClearKey = '\0';

inline constexpr std::array<KeypadKey, 17> kKeypad{{
    {"SpeedButton7", "key-7", '7', "7", 12, 40, 25, 25},
    {"SpeedButton8", "key-8", '8', "8", 44, 40, 25, 25},
    {"SpeedButton9", "key-9", '9', "9", 76, 40, 25, 25},
    {"SpeedButton4", "key-4", '4', "4", 12, 72, 25, 25},
    {"SpeedButton5", "key-5", '5', "5", 44, 72, 25, 25},
    {"SpeedButton6", "key-6", '6', "6", 76, 72, 25, 25},
    {"SpeedButton1", "key-1", '1', "1", 12, 104, 25, 25},
    {"SpeedButton2", "key-2", '2', "2", 44, 104, 25, 25},
    {"SpeedButton3", "key-3", '3', "3", 76, 104, 25, 25},
    {"SpeedButton10", "key-0", '0', "0", 12, 136, 25, 25},
    {"DoubleZeroBtn", "key-00", '.', "double zero", 44, 136, 57, 25},
    {"DivideBtn", "key-divide", '/', "divide", 108, 40, 25, 22},
    {"MultiplyBtn", "key-multiply", '*', "multiply", 108, 65, 25, 22},
    {"MinusBtn", "key-minus", '-', "minus", 108, 90, 25, 22},
    {"PlusBtn", "key-plus", '+', "plus", 108, 115, 25, 22},
    {"TildBtn", "key-tilde", '~', "tilde", 108, 140, 25, 22},
    {"ClearBtn", "key-clear", kClearKey, "clear", 12, 168, 25, 25},
}};

// The key of the table that a typed character shows pressed: the digits, the operators (the grave
// accent shows the tilde, "x" and "X" the multiply key), "." the "00" key. Null for any other character; the
// clear key is never shown pressed by a typed character.
const KeypadKey *KeyShownPressed(char typed);

// A keypad button: its face drawn from the artwork, sunk while it is down.
class KeypadButton : public QAbstractButton {
    Q_OBJECT
public:
    KeypadButton(const KeypadKey &key, QWidget *parent = nullptr);

    const KeypadKey &key() const { return m_key; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const KeypadKey &m_key;
    QSvgRenderer *m_face;
};
