// The mini calculator window: its controls, the keys it types into the entry row, the field
// selector, the key animation, drops on its displays, activation and close.
#include "minicalc/minicalc.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <qdrawutil.h>
#include <vector>

#include "engine/entry.h"
#include "engine/timecode.h"
// The keypad's displays are the entry row's own kinds of field, with their key programs, and its
// Calculate button is the main window's; keys are read as the row reads them.
#include "entry/calculatebutton.h"
#include "entry/entrykeys.h"
#include "entry/numberedit.h"
#include "entry/timecodeedit.h"
#include "minicalc/keypad.h"
#include "minicalc/minirules.h"
#include "settings/readablecolour.h"

namespace {

const QString kDisplayHint = QStringLiteral("Hit 'I, O, P(D)' to use previous calculation.");
const QString kZeroDigits = QStringLiteral("00000000");
constexpr int kClientWidth = 145;
constexpr int kClientHeight = 197;
constexpr QRect kDisplayPlace(36, 4, 89, 24);
constexpr int kReleaseInterval = 100; // ms

bool IsEnterKey(char key)
{
    return key == '\r' || key == '=';
}

// The four keys that the frame display passes on as operators ("~" is not one of them there);
// "x" and "X" are multiply as "*" is.
bool IsFrameArithmeticKey(char key)
{
    return IsMultiplyKey(key) || key == '+' || key == '-' || key == '/';
}

// The field selector: a panel showing the caption of the field the display edits; a click switches
// between the first and the second field.
class SelectorPanel : public QAbstractButton {
public:
    explicit SelectorPanel(QWidget *parent) : QAbstractButton(parent) { setFocusPolicy(Qt::NoFocus); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        qDrawShadePanel(&painter, rect(), palette(), isDown(), 1);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};

} // namespace

struct MiniCalc::Private : QObject {
    Private(MiniCalc &window, MiniCalcHost &windowHost) : q(window), host(windowHost) {}

    MiniCalc &q;
    MiniCalcHost &host;
    const LogDragReader *dragReader = nullptr;
    SelectorPanel *selector = nullptr; // Panel1
    TimecodeEdit *display = nullptr;   // MaskEdit1
    NumberEdit *frames = nullptr;      // FrameMini
    QLabel *indicator = nullptr;       // Panel2
    std::vector<KeypadButton *> keys;  // in the order of kKeypad
    KeypadButton *heldKey = nullptr;   // held down by the mouse: the timer leaves it alone
    CalculateButton *calculate = nullptr;
    QTimer *releaseTimer = nullptr; // Timer1
    std::array<QString, 3> captions{QStringLiteral("Out"), QStringLiteral("In"), QStringLiteral("Dur")};
    Field field = Field::Second; // the caption "In" of the default label set
    bool doubleZeroActive = false;
    bool buttonPressed = false;
    bool framesFromOutside = false;

    void build();
    void fitDisplayType();
    // Frame Mode: the frame display is shown in place of the timecode display.
    bool frameMode() const { return !frames->isHidden(); }

    void setSelector(Field to);
    // The selector turns to a field and the indicator shows the sign that goes with it there.
    void turnTo(Field to, const QString &sign)
    {
        setSelector(to);
        indicator->setText(sign);
    }
    // The display's text into the entry row's place that the selector names.
    void writeDisplayToRow() { host.setTimecode(field, display->text()); }
    // The frame display set here: its change reaches the entry row like a typed one.
    void setFrames(const QString &text) { frames->setText(text); }
    // The frame display set from the row's own fields: nothing goes back.
    void showFrames(const QString &text);
    void framesChanged(const QString &text);
    void selectWithFocus();
    void enterTimecode(const QString &text);

    void typeKey(char key);
    void operatorKey(char key);
    void enterKey();
    bool frameKey(char key);
    void typeFrameZero();
    void doubleZero();
    void calculateClicked();
    void clearClicked();
    void selectorClicked();
    void keypadPressed(const KeypadKey &key);
    void pressButtonDown(char key);
    void releaseButtons();
    KeypadButton *buttonOf(const KeypadKey &key) const
    {
        return keys[static_cast<std::size_t>(&key - kKeypad.data())];
    }

    bool eventFilter(QObject *watched, QEvent *event) override;
    bool accepts(QObject *target, const QDropEvent &event) const;
    void drop(QObject *target, const QDropEvent &event);
};

MiniCalc::MiniCalc(MiniCalcHost &host, QWidget *parent)
    : QWidget(parent), d(std::make_unique<Private>(*this, host))
{
    d->build();
}

MiniCalc::~MiniCalc() = default;

void MiniCalc::Private::build()
{
    q.setObjectName(QStringLiteral("CalcMini"));
    q.setWindowTitle(QStringLiteral("Mini Calc"));
    q.setAccessibleName(QStringLiteral("Mini Calc"));
    // A small window of its own beside the main window that cannot grow: a title and a close box
    // only, so that a window manager leaves room for the caption and offers no maximise button.
    q.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    q.setMouseTracking(true);
    // The displays keep the focus: a click on a key or on the window must not take it from them, or
    // the display would lose its selection and the next key would not start a new value.
    q.setFocusPolicy(Qt::NoFocus);

    QFont bold = q.font();
    bold.setBold(true);
    QPalette navy = q.palette();
    // Navy, unless a dark desktop would hide it.
    navy.setColor(QPalette::WindowText,
                  ReadableTextColour(QColor(0, 0, 128), navy.color(QPalette::Window), navy));
    navy.setColor(QPalette::Text, ReadableTextColour(QColor(0, 0, 128), navy.color(QPalette::Base), navy));

    selector = new SelectorPanel(&q);
    selector->setObjectName(QStringLiteral("Panel1"));
    selector->setAccessibleName(QStringLiteral("Field"));
    selector->setToolTip(QStringLiteral("Click to Change"));
    selector->setGeometry(0, 4, 33, 24);

    display = new TimecodeEdit(&q);
    display->setObjectName(QStringLiteral("MaskEdit1"));
    display->setAccessibleName(QStringLiteral("Mini timecode"));
    display->setGeometry(kDisplayPlace);

    frames = new NumberEdit(kMiniFrameLimit, &q);
    frames->setObjectName(QStringLiteral("FrameMini"));
    frames->setAccessibleName(QStringLiteral("Mini frames"));
    frames->setGeometry(kDisplayPlace);
    frames->hide();

    indicator = new QLabel(&q);
    indicator->setObjectName(QStringLiteral("Panel2"));
    indicator->setAccessibleDescription(QStringLiteral("Operator sign"));
    indicator->setAlignment(Qt::AlignCenter);
    indicator->setFrameStyle(QFrame::Panel | QFrame::Raised);
    indicator->setGeometry(128, 4, 17, 24);

    for (QWidget *w : std::initializer_list<QWidget *>{selector, display, frames, indicator}) {
        w->setFont(bold);
        w->setPalette(navy);
    }
    fitDisplayType();
    setSelector(field);
    // The indicator is as wide as its widest sign needs; the window is sized from what it holds.
    const int signRoom = indicator->frameWidth() * 2 + 4 +
                         std::max({indicator->fontMetrics().horizontalAdvance(QStringLiteral("=")),
                                   indicator->fontMetrics().horizontalAdvance(QStringLiteral("~")),
                                   indicator->fontMetrics().horizontalAdvance(QStringLiteral("x"))});
    indicator->setFixedWidth(std::max(indicator->width(), signRoom));

    for (const KeypadKey &key : kKeypad) {
        auto *button = new KeypadButton(key, &q);
        keys.push_back(button);
        connect(button, &QAbstractButton::clicked, this, [this, &key] { keypadPressed(key); });
        connect(button, &QAbstractButton::pressed, this, [this, button] { heldKey = button; });
        connect(button, &QAbstractButton::released, this, [this] { heldKey = nullptr; });
        button->setMouseTracking(true);
        button->installEventFilter(this);
    }

    calculate = new CalculateButton(&q);
    calculate->setObjectName(QStringLiteral("CalculateBtn"));
    calculate->move(47, 162);
    calculate->setAccessibleDescription(QStringLiteral("Calculate in the main window"));

    // Wide and tall enough for every control, and at least the size it was made for. A window
    // manager's title bar puts its buttons beside the caption: the window leaves room for both, its
    // controls kept in the middle.
    QRect contents(0, 0, kClientWidth, kClientHeight);
    const QList<QWidget *> children = q.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (const QWidget *child : children)
        contents |= child->geometry();
    const int contentsWidth = contents.width() + (contents.width() > kClientWidth ? 3 : 0);
    const QFontMetrics titleType(bold);
    const int titleWidth = titleType.horizontalAdvance(q.windowTitle()) + 6 * (titleType.height() + 6);
    const int width = std::max(contentsWidth, titleWidth);
    const int shift = (width - contentsWidth) / 2;
    for (QWidget *child : children)
        child->move(child->pos() + QPoint(shift, 0));
    q.setFixedSize(width, contents.height());

    releaseTimer = new QTimer(&q);
    releaseTimer->setObjectName(QStringLiteral("Timer1"));
    releaseTimer->setInterval(kReleaseInterval);

    connect(selector, &QAbstractButton::clicked, this, [this] { selectorClicked(); });
    connect(display, &TimecodeEdit::keyTyped, this, [this](char key) { typeKey(key); });
    connect(frames, &QLineEdit::textChanged, this, [this](const QString &text) { framesChanged(text); });
    connect(calculate, &CalculateButton::clicked, this, [this] { calculateClicked(); });
    connect(calculate, &CalculateButton::hovered, this, [this] {
        Q_EMIT q.statusText(QStringLiteral("Total Calculations: ") +
                            QString::number(host.calculationCount()));
    });
    connect(releaseTimer, &QTimer::timeout, this, [this] { releaseButtons(); });

    for (QLineEdit *edit : std::initializer_list<QLineEdit *>{display, frames}) {
        edit->setMouseTracking(true);
        edit->setAcceptDrops(true);
        edit->installEventFilter(this);
    }
}

// The display keeps the window's width: its type gets smaller until the timecode fits.
void MiniCalc::Private::fitDisplayType()
{
    QFont font = display->font();
    const int frame = display->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, display);
    const int room = kDisplayPlace.width() - 2 * frame - 2 * 2 - 2;
    while (font.pointSizeF() > 6 &&
           QFontMetrics(font).horizontalAdvance(QStringLiteral("00:00:00:00")) > room)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    display->setFont(font);
    frames->setFont(font);
}

// --- What the main window sets and reads ------------------------------------------------------------

void MiniCalc::showTimecode(const QString &text)
{
    // The same text again keeps the caret and the selection that typing relies on.
    if (text != d->display->text())
        d->display->setText(text);
}

QString MiniCalc::timecodeText() const
{
    return d->display->text();
}

void MiniCalc::enterTimecode(const QString &text)
{
    d->enterTimecode(text);
}

void MiniCalc::Private::enterTimecode(const QString &text)
{
    if (field == Field::Result) {
        turnTo(Field::First, QString());
    }
    display->setText(text);
    writeDisplayToRow();
    display->selectAll();
}

void MiniCalc::showFrames(const QString &text)
{
    d->showFrames(text);
}

void MiniCalc::Private::showFrames(const QString &text)
{
    if (text == frames->text())
        return;
    framesFromOutside = true;
    frames->setText(text);
    framesFromOutside = false;
}

QString MiniCalc::framesText() const
{
    return d->frames->text();
}

bool MiniCalc::timecodeDisplayHasFocus() const
{
    return d->display->hasFocus();
}

void MiniCalc::selectTimecode()
{
    d->display->selectAll();
}

MiniCalc::Field MiniCalc::field() const
{
    return d->field;
}

void MiniCalc::setField(Field field)
{
    d->setSelector(field);
}

void MiniCalc::Private::setSelector(Field to)
{
    field = to;
    const QString &caption = captions[static_cast<std::size_t>(to)];
    selector->setText(caption);
    selector->setAccessibleDescription(caption);
}

QString MiniCalc::fieldCaption() const
{
    return d->selector->text();
}

bool MiniCalc::setFieldCaption(const QString &caption)
{
    for (std::size_t i = 0; i < d->captions.size(); ++i) {
        if (d->captions[i] == caption) {
            d->setSelector(static_cast<Field>(i));
            return true;
        }
    }
    return false;
}

void MiniCalc::setFieldCaptions(const std::array<QString, 3> &captions)
{
    d->captions = captions;
    d->setSelector(d->field);
}

QString MiniCalc::operatorSign() const
{
    return d->indicator->text();
}

void MiniCalc::setOperatorSign(const QString &sign)
{
    d->indicator->setText(sign);
}

void MiniCalc::setFieldSeparator(char separator)
{
    d->display->setFieldSeparator(separator);
}

void MiniCalc::setFrameMode(bool on)
{
    // The frame display covers the timecode display, which then can take no focus.
    d->frames->setVisible(on);
    d->display->setVisible(!on);
}

bool MiniCalc::frameMode() const
{
    return d->frameMode();
}

void MiniCalc::setDragReader(const LogDragReader *reader)
{
    d->dragReader = reader;
}

void MiniCalc::addDisplayCommand(QAction *command)
{
    d->display->addAction(command);
    d->frames->addAction(command);
}

void MiniCalc::open()
{
    show();
    raise();
    activateWindow();
}

// --- Activation and close ----------------------------------------------------------------------------

void MiniCalc::activate()
{
    d->selectWithFocus();
    d->buttonPressed = false;
    // The keypad has no "%": the row leaves percentage entry.
    d->host.leavePercentage();
}

bool MiniCalc::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate)
        activate();
    return handled;
}

void MiniCalc::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        Q_EMIT closed();
}

void MiniCalc::setVisible(bool visible)
{
    const bool wasActive = !visible && isActiveWindow();
    QWidget::setVisible(visible);
    // Hidden, it hands the keyboard back to the main window, with a window manager or without one.
    if (wasActive && parentWidget())
        parentWidget()->window()->activateWindow();
}

// The window takes the focus, then the display in use, with its whole text selected.
void MiniCalc::Private::selectWithFocus()
{
    if (q.isVisible() && !q.isActiveWindow())
        q.activateWindow();
    QLineEdit *target = frameMode() ? static_cast<QLineEdit *>(frames) : display;
    target->setFocus(Qt::OtherFocusReason);
    target->selectAll();
}

// --- Keys ----------------------------------------------------------------------------------------------

void MiniCalc::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (const auto key = TypedCharacter(*event)) {
        event->accept();
        d->typeKey(*key);
        return;
    }
    QWidget::keyPressEvent(event);
}

void MiniCalc::Private::keypadPressed(const KeypadKey &key)
{
    if (key.key == kClearKey)
        clearClicked();
    else if (key.key == '.')
        doubleZero();
    else
        typeKey(key.key);
}

// A key typed into the timecode display or the window, or a digit or operator of the keypad.
void MiniCalc::Private::typeKey(char key)
{
    const bool isOperator = OperatorKey(key).has_value();
    if (frameMode()) {
        const QString text = frames->text();
        const bool whole = !text.isEmpty() && frames->selectedText() == text;
        setFrames(FrameDisplayAfterKey(text, whole, key));
        frames->end(false);
    }
    pressButtonDown(key);
    // After a result every key but an operator starts a new first value.
    if (field == Field::Result && !isOperator) {
        turnTo(Field::First, QString());
        display->selectAll();
    }
    // "." is the "00" key, whose zeros meet the display as it stands (a whole selection included).
    if (key != '.') {
        display->setEntryField(keyProgram(display->entryField(), key));
        if (isDigit(key) || key == '\b')
            writeDisplayToRow();
    }
    if (isOperator) {
        operatorKey(key);
    } else if (IsEnterKey(key)) {
        enterKey();
    } else if (key == '.') {
        doubleZero();
    } else if (IsRecallKey(key) && key != 'T' && key != 't' && host.calculationCount() > 0) {
        // The recalled value goes into the field the display edits, as typed digits do.
        if (const auto text = host.recalledTimecode(key)) {
            display->setText(*text);
            writeDisplayToRow();
        }
        selectWithFocus();
    }
    buttonPressed = true;
}

void MiniCalc::Private::operatorKey(char key)
{
    const Operator op = *OperatorKey(key);
    switch (field) {
    case Field::First:
        host.selectOperator(op);
        turnTo(Field::Second, IndicatorText(key));
        display->selectAll();
        frames->selectAll();
        host.setFrames(Field::First, frames->text());
        return;
    case Field::Second:
        // A chained calculation with the operator in force; its result (shown here by now) becomes
        // the first value. A rejected one leaves the operands as they are, to be typed again.
        if (!host.calculate()) {
            selectWithFocus();
            return;
        }
        host.selectOperator(op);
        host.carryResultForward();
        break;
    case Field::Result:
        // The result goes on as the first value.
        host.selectOperator(op);
        host.setTimecode(Field::First, display->text());
        host.setFrames(Field::First, frames->text());
        break;
    }
    selectWithFocus();
    turnTo(Field::Second, IndicatorText(key));
}

// Enter: the displays' values go into the field the selector names (from a result nothing is
// copied: the row repeats its calculation with the fields as they stand), the row calculates, and
// the displays show its result.
void MiniCalc::Private::enterKey()
{
    if (field != Field::Result) {
        host.setTimecode(field, display->text());
        host.setFrames(field, frames->text());
    }
    // An accepted calculation has shown its result here. A rejected one (its message said why)
    // leaves the displays, the selector and the operands as they were, to be mended and entered again.
    if (host.calculate())
        turnTo(Field::Result, QStringLiteral("="));
    selectWithFocus();
}

// A key typed into the frame display. True when the key goes on to the display's own editing.
bool MiniCalc::Private::frameKey(char key)
{
    host.setFrames(Field::Result, QStringLiteral("0"));
    pressButtonDown(key);
    if (field == Field::Result && !IsFrameArithmeticKey(key)) {
        turnTo(Field::First, QString());
    }
    if (key == ' ' || IsFrameArithmeticKey(key)) {
        typeKey(key);
    } else if (IsEnterKey(key)) {
        calculateClicked();
    } else if (key == '.') {
        if (frames->text().size() < 8)
            doubleZero();
        else
            typeFrameZero();
    } else if (IsRecallKey(key) && host.calculationCount() > 0) {
        if (const auto text = host.recalledNumber(key))
            setFrames(*text);
        frames->selectAll();
    }
    buttonPressed = true;
    return isDigit(key) || key == '\b';
}

// A "." that finds no room for two zeros types one.
void MiniCalc::Private::typeFrameZero()
{
    if (frames->text().size() - frames->selectedText().size() < kMiniFrameLimit)
        frames->insert(QStringLiteral("0"));
}

void MiniCalc::Private::doubleZero()
{
    doubleZeroActive = true;
    typeKey('0');
    typeKey('0');
    doubleZeroActive = false;
}

// --- Calculate, Clear, the selector -------------------------------------------------------------

// Enter, and no key stays shown pressed.
void MiniCalc::Private::calculateClicked()
{
    enterKey();
    releaseButtons();
}

void MiniCalc::Private::clearClicked()
{
    host.clearCommand();
    turnTo(Field::First, QString());
    display->setText(kZeroDigits);
    writeDisplayToRow();
    q.activate();
}

void MiniCalc::Private::selectorClicked()
{
    if (field == Field::First) {
        turnTo(Field::Second, host.operatorText());
    } else if (field == Field::Second) {
        turnTo(Field::First, QString());
    } else {
        return;
    }
    // The displays show the value of the field now named, whole selected as a field taking the focus
    // is, so that digits start a new value there.
    display->setText(host.timecodeText(field));
    showFrames(host.frameText(field));
    display->selectAll();
    frames->selectAll();
}

// Every change of the frame display made here reaches the field the selector names.
void MiniCalc::Private::framesChanged(const QString &text)
{
    if (framesFromOutside || field == Field::Result)
        return;
    host.setFrames(field, text);
}

// --- Key animation ----------------------------------------------------------------------------------

void MiniCalc::Private::pressButtonDown(char key)
{
    bool shown = false;
    if (IsEnterKey(key)) {
        calculate->showPressedImage();
        shown = true;
    } else if (const KeypadKey *pressed = KeyShownPressed(key);
               pressed && !(key == '0' && doubleZeroActive)) {
        buttonOf(*pressed)->setDown(true);
        shown = true;
    }
    buttonPressed = true;
    // The timer runs only while a key is shown pressed; its tick releases it and stops it.
    if (shown)
        releaseTimer->start();
}

void MiniCalc::Private::releaseButtons()
{
    for (KeypadButton *button : keys) {
        if (button->key().key != kClearKey && button != heldKey)
            button->setDown(false);
    }
    if (buttonPressed) {
        calculate->showNormalImage();
        buttonPressed = false;
    }
    releaseTimer->stop();
}

void MiniCalc::mouseMoveEvent(QMouseEvent *event)
{
    d->calculate->showNormalImage();
    QWidget::mouseMoveEvent(event);
}

// --- Events of the controls and drops --------------------------------------------------------------

bool MiniCalc::Private::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        // Esc hides the window, as it does the find window and the preview.
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            q.close();
            return true;
        }
        if (watched == frames) {
            const auto key = TypedCharacter(*static_cast<QKeyEvent *>(event));
            return key && !frameKey(*key);
        }
        return false;
    case QEvent::FocusIn:
        if (watched == frames)
            frames->selectAll();
        return false;
    case QEvent::Enter:
    case QEvent::MouseMove:
        if (watched == display)
            Q_EMIT q.statusText(kDisplayHint);
        else if (watched != frames)
            calculate->showNormalImage();
        return false;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (accepts(watched, *drag))
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto *dropped = static_cast<QDropEvent *>(event);
        if (accepts(watched, *dropped)) {
            dropped->acceptProposedAction();
            drop(watched, *dropped);
        } else {
            dropped->ignore();
        }
        return true;
    }
    default:
        return false;
    }
}

bool MiniCalc::Private::accepts(QObject *target, const QDropEvent &event) const
{
    const std::optional<LogDrag> drag = dragReader ? dragReader->logDrag(event) : std::nullopt;
    if (!drag)
        return false;
    if (target == display)
        return TimecodeDisplayAccepts(*drag, host.calculationCount());
    return target == frames && FrameDisplayAccepts(*drag);
}

void MiniCalc::Private::drop(QObject *target, const QDropEvent &event)
{
    const LogDrag drag = *dragReader->logDrag(event);
    if (target == frames) {
        setFrames(drag.value);
        return;
    }
    enterTimecode(drag.value.isEmpty() ? QStringLiteral("00:00:00:00") : drag.value);
    display->setFocus(Qt::OtherFocusReason);
}
