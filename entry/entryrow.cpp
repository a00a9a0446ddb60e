// The entry row: its controls, their key programs and key maps, the calculation request and its
// outcome, recall, focus rules and layout.
#include "entry/entryrow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QResizeEvent>
#include <QStyle>
#include <algorithm>
#include <utility>

#include "engine/calculation.h"
#include "engine/entry.h"
#include "entry/entrykeys.h"
#include "entry/entrylayout.h"
#include "entry/numberedit.h"
#include "entry/timecodeedit.h"

namespace {

const QString kTimecodeHint = QStringLiteral("Hit 'I, O, P(D,T)' to use previous calculation.");
const QString kPercentHint = QStringLiteral("Enter percent value");
const QString kFrameHint = QStringLiteral("Enter frame value");

constexpr int kFramesMode = static_cast<int>(TimecodeMode::Frames);
constexpr int kResultCell = 4;
constexpr std::array<char, 8> kZeroDigits{'0', '0', '0', '0', '0', '0', '0', '0'};

void FocusAll(QLineEdit *field)
{
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

bool IsEnterKey(char key)
{
    return key == '\r' || key == '=';
}

} // namespace

struct EntryRow::Private : QObject {
    Private(EntryRow &row, EntryHost &entryHost) : q(row), host(entryHost) {}

    EntryRow &q;
    EntryHost &host;
    TimecodeEdit *firstField = nullptr;  // first operand
    TimecodeEdit *secondField = nullptr; // second operand
    TimecodeEdit *resultField = nullptr; // result, read-only, not in the tab order
    QLineEdit *percentField = nullptr;   // percentage, over the first field for "%"
    QLineEdit *frameIn = nullptr;
    QLineEdit *frameOut = nullptr;
    QLineEdit *frameDur = nullptr;
    QComboBox *operatorBox = nullptr;   // "+", "-", "x", "/", "%", "~"
    std::array<QLabel *, 3> captions{}; // over the first field, the second field, the result
    QLabel *sign = nullptr;
    QPointer<QLineEdit> rejectedField; // waits for the window's activation to take the focus back
    QPointer<QObject> lastEntered;     // the control of the row that took the focus last
    std::array<int, 3> captionLefts = kDefaultCaptionLefts;
    int mode = 0;
    int labelSet = 1;
    bool frameFields = false;
    bool rangeCheck = true;
    bool arranging = false;
    // The percentage as it stood when its field was entered, and whether digits were typed into it
    // since: digits typed after a percentage and followed by an operator are a new first value.
    QString percentOnEntry;
    bool percentTyped = false;

    void build();
    void arrangePlaces();
    EntryRowNeeds measure() const;
    void layout();

    // The field shown at the first operand's place, and at the second's.
    QLineEdit *firstPlace() const;
    QLineEdit *secondPlace() const;
    void focusFirstPlace() { FocusAll(firstPlace()); }
    void focusSecondPlace() { FocusAll(secondPlace()); }
    void operatorChanged();

    void setOperator(Operator op) { operatorBox->setCurrentIndex(static_cast<int>(op)); }
    bool percentShown() const { return !percentField->isHidden(); }
    void zero(TimecodeEdit *field)
    {
        field->setText(QString::fromStdString(entryText(kZeroDigits, separator())));
        Q_EMIT q.timecodeLoaded(field->text());
    }
    TimecodeEdit *timecodeAt(Place place) const
    {
        return place == Place::First ? firstField : place == Place::Second ? secondField : resultField;
    }
    QLineEdit *framesAt(Place place) const
    {
        return place == Place::First ? frameIn : place == Place::Second ? frameOut : frameDur;
    }
    char separator() const { return firstField->fieldSeparator(); }

    // One calculation: the request from the fields, the outcome shown. Empty when it was rejected.
    std::optional<CalcOutcome> calculate();
    CalcRequest request() const;
    void showAccepted(const CalcOutcome &outcome, Operator op);
    void showRejected(CalcField field);
    void focusAfterCalculation();

    std::optional<int> recallCell(char key, bool percentException) const;
    std::optional<QString> recalledTimecode(char key) const;
    std::optional<QString> recalledNumber(char key) const;
    // Recall from the previous calculation into a timecode field (the active tab's log) or a number
    // field (the Frames log), by the letter D, I, O, P or T (either case).
    void recallTimecode(char key, TimecodeEdit *field);
    void recallNumber(char key, QLineEdit *field);

    void runKeyProgram(TimecodeEdit *field, char key);
    void firstFieldKey(char key);
    void secondFieldKey(char key);
    void operatorKey(char key);
    // The number fields: true when the key is taken here and does not reach the field's editing.
    bool percentKey(char key);
    bool carryTypedPercent();
    bool frameInKey(char key);
    bool frameOutKey(char key);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void fieldEntered(QObject *field, Qt::FocusReason reason);
    void announceEntry(QObject *field);
    void pointerOver(QObject *field);
};

EntryRow::EntryRow(EntryHost &host, QWidget *parent)
    : QWidget(parent), d(std::make_unique<Private>(*this, host))
{
    d->build();
}

EntryRow::~EntryRow() = default;

void EntryRow::Private::build()
{
    q.setObjectName(QStringLiteral("Panel1"));
    q.setAccessibleName(tr("Entry"));
    q.setFocusPolicy(Qt::NoFocus);

    auto timecode = [this](const char *name, const QString &accessible) {
        auto *edit = new TimecodeEdit(&q);
        edit->setObjectName(QLatin1String(name));
        edit->setAccessibleName(accessible);
        return edit;
    };
    auto number = [this](const char *name, const QString &accessible, int limit) {
        auto *edit = new NumberEdit(limit, &q);
        edit->setObjectName(QLatin1String(name));
        edit->setAccessibleName(accessible);
        return edit;
    };
    auto caption = [this](const char *name, const QString &text) {
        auto *label = new QLabel(text, &q);
        label->setObjectName(QLatin1String(name));
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        return label;
    };

    firstField = timecode("MaskEdit1", tr("First timecode"));
    secondField = timecode("MaskEdit2", tr("Second timecode"));
    resultField = timecode("MaskEdit3", tr("Result"));
    resultField->setReadOnly(true);
    resultField->setFocusPolicy(Qt::ClickFocus);
    resultField->setSelectAllOnEntry(false);
    frameIn = number("FrameIn", tr("First frame number"), 9);
    frameOut = number("FrameOut", tr("Second frame number"), 9);
    frameDur = number("FrameDur", tr("Result frame count"), 12);
    frameDur->setReadOnly(true);
    percentField = number("MaskEdit4", tr("Percentage"), 9);

    operatorBox = new QComboBox(&q);
    operatorBox->setObjectName(QStringLiteral("OperandCombo"));
    operatorBox->setAccessibleName(tr("Operator"));
    operatorBox->setEditable(false);
    for (int i = 0; i < kOperatorCount; ++i)
        operatorBox->addItem(QString::fromLatin1(::operatorText(static_cast<Operator>(i))));
    operatorBox->setCurrentIndex(0);

    captions = {caption("Label1", QStringLiteral("Out")), caption("Label2", QStringLiteral("In")),
                caption("Label4", QStringLiteral("Duration"))};
    sign = new QLabel(QStringLiteral("="), &q);
    sign->setObjectName(QStringLiteral("EqualsSign"));
    sign->setAccessibleName(tr("equals"));
    sign->setAlignment(Qt::AlignCenter);
    QFont signFont = sign->font();
    signFont.setBold(true);
    sign->setFont(signFont);

    // The percentage and frame fields share the timecode fields' places (see arrangePlaces).
    percentField->hide();

    QWidget::setTabOrder(percentField, frameIn);
    QWidget::setTabOrder(frameIn, firstField);
    QWidget::setTabOrder(firstField, operatorBox);
    QWidget::setTabOrder(operatorBox, frameOut);
    QWidget::setTabOrder(frameOut, secondField);
    QWidget::setTabOrder(secondField, frameDur);

    connect(firstField, &TimecodeEdit::keyTyped, this, [this](char key) { firstFieldKey(key); });
    connect(secondField, &TimecodeEdit::keyTyped, this, [this](char key) { secondFieldKey(key); });
    connect(operatorBox, &QComboBox::currentIndexChanged, this, [this] { operatorChanged(); });
    for (QLineEdit *frames : {frameIn, frameOut})
        connect(frames, &QLineEdit::textChanged, &q, &EntryRow::frameTextChanged);

    for (QWidget *w : std::initializer_list<QWidget *>{firstField, secondField, resultField, percentField,
                                                       frameIn, frameOut, frameDur}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    operatorBox->installEventFilter(this);
    // The list's own key handling is installed with the view; ours comes after it and so runs first.
    operatorBox->view()->installEventFilter(this);

    q.zeroTimecodes();
    arrangePlaces();
    q.setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout();
}

// --- Places, visibility and layout -------------------------------------------------------------

QLineEdit *EntryRow::Private::firstPlace() const
{
    if (percentShown())
        return percentField;
    return frameFields ? frameIn : static_cast<QLineEdit *>(firstField);
}

QLineEdit *EntryRow::Private::secondPlace() const
{
    return frameFields ? frameOut : static_cast<QLineEdit *>(secondField);
}

void EntryRow::Private::arrangePlaces()
{
    // A field covered by another is hidden, so that it can neither be seen nor take the focus.
    if (arranging)
        return;
    arranging = true;
    const bool percent = percentShown();
    frameIn->setVisible(frameFields && !percent);
    firstField->setVisible(!frameFields && !percent);
    frameOut->setVisible(frameFields);
    secondField->setVisible(!frameFields);
    frameDur->setVisible(frameFields);
    resultField->setVisible(!frameFields);
    arranging = false;
}

// The operator changed, by the user or by the program: the percentage field is shown exactly for "%".
void EntryRow::Private::operatorChanged()
{
    percentField->setVisible(operatorBox->currentIndex() == static_cast<int>(Operator::Percent));
    arrangePlaces();
}

EntryRowNeeds EntryRow::Private::measure() const
{
    EntryRowNeeds needs;
    const QFontMetrics fm = firstField->fontMetrics();
    // The text, the field's inner margins and frame, and room for the caret.
    const int frame = firstField->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, firstField);
    const QMargins text = firstField->textMargins();
    needs.field = fm.horizontalAdvance(QStringLiteral("00:00:00:00")) + 2 * 2 + 2 * frame + text.left() +
                  text.right() + 4;
    needs.fieldHeight = std::max({firstField->sizeHint().height(), frameIn->sizeHint().height(),
                                  operatorBox->minimumSizeHint().height()});
    needs.combo = operatorBox->minimumSizeHint().width();
    needs.sign = sign->sizeHint().width() + 6;
    needs.captionHeight = std::max({captions[0]->sizeHint().height(), captions[1]->sizeHint().height(),
                                    captions[2]->sizeHint().height()});
    needs.captionWidths = {captions[0]->sizeHint().width(), captions[1]->sizeHint().width(),
                           captions[2]->sizeHint().width()};
    return needs;
}

void EntryRow::Private::layout()
{
    const EntryRowGeometry g = LayoutEntryRow(q.width(), measure(), captionLefts);
    for (QWidget *w : std::initializer_list<QWidget *>{firstField, percentField, frameIn})
        w->setGeometry(g.first);
    operatorBox->setGeometry(g.combo);
    secondField->setGeometry(g.second);
    frameOut->setGeometry(g.second);
    sign->setGeometry(g.sign);
    resultField->setGeometry(g.result);
    frameDur->setGeometry(g.result);
    for (std::size_t i = 0; i < captions.size(); ++i)
        captions[i]->setGeometry(g.captions[i]);
}

QSize EntryRow::sizeHint() const
{
    return EntryRowSizeHint(d->measure());
}

QSize EntryRow::minimumSizeHint() const
{
    return EntryRowMinimumSize(d->measure());
}

void EntryRow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    d->layout();
}

bool EntryRow::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        updateGeometry();
        d->layout();
    }
    return handled;
}

// --- What the window sets -------------------------------------------------------------------------

void EntryRow::setMode(int mode)
{
    d->mode = mode;
    const char separator = mode == static_cast<int>(TimecodeMode::DropFrame) ? ';' : ':';
    for (TimecodeEdit *field : {d->firstField, d->secondField, d->resultField})
        field->setFieldSeparator(separator);
    Q_EMIT modeChanged(mode);
}

int EntryRow::mode() const
{
    return d->mode;
}

char EntryRow::fieldSeparator() const
{
    return d->separator();
}

void EntryRow::setFrameMode(bool on)
{
    d->frameFields = on;
    d->arrangePlaces();
}

bool EntryRow::frameMode() const
{
    return d->frameFields;
}

void EntryRow::setRangeChecking(bool on)
{
    d->rangeCheck = on;
}

void EntryRow::setLabels(int labelSet, const std::array<QString, 3> &captions,
                         const std::array<int, 3> &captionLefts)
{
    d->labelSet = labelSet;
    for (std::size_t i = 0; i < captions.size(); ++i)
        d->captions[i]->setText(captions[i]);
    // A screen reader names each field's caption with the field.
    for (QWidget *field : std::initializer_list<QWidget *>{d->firstField, d->percentField, d->frameIn})
        field->setAccessibleDescription(captions[0]);
    for (QWidget *field : std::initializer_list<QWidget *>{d->secondField, d->frameOut})
        field->setAccessibleDescription(captions[1]);
    for (QWidget *field : std::initializer_list<QWidget *>{d->resultField, d->frameDur})
        field->setAccessibleDescription(captions[2]);
    d->captionLefts = captionLefts;
    updateGeometry();
    d->layout();
}

void EntryRow::setFieldColour(const QColor &colour)
{
    const QList<QWidget *> fields{d->firstField,  d->secondField, d->resultField, d->percentField,
                                  d->operatorBox, d->frameIn,     d->frameOut,    d->frameDur};
    for (QWidget *field : fields) {
        QPalette palette; // nothing set: the field follows the window's palette
        if (colour.isValid()) {
            // The text keeps to black or white, whichever stands out on the colour.
            const QColor text = colour.lightnessF() < 0.5 ? QColor(Qt::white) : QColor(Qt::black);
            for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window})
                palette.setColor(role, colour);
            for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
                palette.setColor(role, text);
        }
        field->setPalette(palette);
    }
}

void EntryRow::zeroTimecodes()
{
    for (TimecodeEdit *field : {d->firstField, d->secondField, d->resultField})
        d->zero(field);
}

void EntryRow::clear()
{
    zeroTimecodes();
    d->percentField->setText(QStringLiteral("0"));
    if (d->operatorBox->currentIndex() != static_cast<int>(Operator::Percent))
        selectOperator(Operator::Add);
    focusFirst();
    if (d->frameFields)
        focusFrameIn();
    for (QLineEdit *frames : {d->frameIn, d->frameOut, d->frameDur})
        frames->setText(QStringLiteral("0"));
}

void EntryRow::selectOperator(Operator op)
{
    d->setOperator(op);
}

void EntryRow::focusFirst()
{
    d->focusFirstPlace();
}

void EntryRow::focusSecond()
{
    d->focusSecondPlace();
}

void EntryRow::focusFrameIn()
{
    if (d->frameIn->isHidden()) {
        d->frameIn->selectAll();
        d->focusFirstPlace();
        return;
    }
    FocusAll(d->frameIn);
}

QLineEdit *EntryRow::field(Field which) const
{
    switch (which) {
    case Field::First:
        return d->firstField;
    case Field::Second:
        return d->secondField;
    case Field::Result:
        return d->resultField;
    case Field::Percent:
        return d->percentField;
    case Field::FrameIn:
        return d->frameIn;
    case Field::FrameOut:
        return d->frameOut;
    case Field::FrameDur:
        return d->frameDur;
    }
    return nullptr;
}

// --- What a remote keypad reads and writes ----------------------------------------------------------

QString EntryRow::timecodeText(Place place) const
{
    return d->timecodeAt(place)->text();
}

void EntryRow::setTimecodeText(Place place, const QString &text)
{
    d->timecodeAt(place)->setText(text);
}

QString EntryRow::frameText(Place place) const
{
    return d->framesAt(place)->text();
}

void EntryRow::setFrameText(Place place, const QString &text)
{
    d->framesAt(place)->setText(text);
}

QString EntryRow::operatorText() const
{
    return d->operatorBox->currentText();
}

void EntryRow::leavePercentage()
{
    if (!d->percentShown())
        return;
    selectOperator(Operator::Add);
    d->percentField->hide();
}

// --- Calculation -----------------------------------------------------------------------------------

bool EntryRow::calculate()
{
    return d->calculate().has_value();
}

CalcRequest EntryRow::Private::request() const
{
    const int operatorIndex = operatorBox->currentIndex();
    CalcRequest request;
    request.first = firstField->text().toStdString();
    request.second = secondField->text().toStdString();
    request.percent = percentField->text().toStdString();
    request.frameIn = frameIn->text().toStdString();
    request.frameOut = frameOut->text().toStdString();
    request.op =
        static_cast<Operator>(operatorIndex >= 0 && operatorIndex < kOperatorCount ? operatorIndex : 0);
    request.activeTab = mode;
    request.rangeCheck = rangeCheck;
    request.frameMode = frameFields;
    request.firstCaption = captions[0]->text().toStdString();
    request.secondCaption = captions[1]->text().toStdString();
    return request;
}

std::optional<CalcOutcome> EntryRow::Private::calculate()
{
    const CalcRequest asked = request();
    CalcOutcome outcome = host.runCalculation(asked);
    // The frame fields show the numbers the calculation read (an empty one read as 0).
    frameIn->setText(QString::fromStdString(outcome.frameIn));
    frameOut->setText(QString::fromStdString(outcome.frameOut));
    if (outcome.status != CalcStatus::Accepted) {
        showRejected(outcome.field);
        return std::nullopt;
    }
    showAccepted(outcome, asked.op);
    return outcome;
}

void EntryRow::Private::showAccepted(const CalcOutcome &outcome, Operator op)
{
    if (frameFields) {
        firstField->setText(QString::fromStdString(outcome.first));
        secondField->setText(QString::fromStdString(outcome.second));
        frameDur->setText(QString::fromStdString(outcome.frameDur));
    }
    q.showLoggedRow(outcome.rows[static_cast<std::size_t>(mode)], std::string(::operatorText(op)));
    Q_EMIT q.calculationShown(outcome);
    q.focusFirst();
    focusAfterCalculation();
}

void EntryRow::showLoggedRow(const LogRow &row, const std::string &operatorText)
{
    d->secondField->setText(QString::fromStdString(row[2]));
    d->resultField->setText(QString::fromStdString(row[kResultCell]));
    if (row[1] == ::operatorText(Operator::Percent)) {
        d->percentField->show();
        d->percentField->setText(QString::fromStdString(row[0]));
    } else {
        d->percentField->hide();
        d->firstField->setText(QString::fromStdString(row[0]));
    }
    // The Frames log holds frame counts: the timecode fields read zero there.
    if (d->mode == kFramesMode)
        zeroTimecodes();
    // An operator cell edited into something else leaves the operator as it is.
    const int index = d->operatorBox->findText(QString::fromStdString(operatorText));
    if (index >= 0)
        d->operatorBox->setCurrentIndex(index);
}

void EntryRow::Private::focusAfterCalculation()
{
    if (operatorBox->currentIndex() == static_cast<int>(Operator::Percent)) {
        percentField->show();
        FocusAll(percentField);
        // A new entry of the percentage, whether or not its field had the focus already.
        percentOnEntry = percentField->text();
        percentTyped = false;
    } else if (frameFields) {
        q.focusFrameIn();
    } else {
        focusFirstPlace();
    }
}

void EntryRow::Private::showRejected(CalcField field)
{
    QLineEdit *target = nullptr;
    switch (field) {
    case CalcField::First:
        target = firstField;
        break;
    case CalcField::Second:
        target = secondField;
        break;
    case CalcField::Percent:
        target = percentField;
        break;
    case CalcField::FrameIn:
        target = frameIn;
        break;
    case CalcField::FrameOut:
        target = frameOut;
        break;
    case CalcField::None:
        return;
    }
    FocusAll(target);
    // A message box hands the activation back after it has closed; the field keeps the focus then too.
    if (!q.isActiveWindow())
        rejectedField = target;
}

bool EntryRow::restoreRejectedFocus()
{
    QLineEdit *field = d->rejectedField.data();
    d->rejectedField = nullptr;
    if (!field)
        return false;
    FocusAll(field);
    return true;
}

// --- Recall --------------------------------------------------------------------------------------

std::optional<int> EntryRow::Private::recallCell(char key, bool percentException) const
{
    switch (key) {
    case 'D':
    case 'd':
    case 'P':
    case 'p':
    case 'T':
    case 't':
        return kResultCell;
    default:
        break;
    }
    // After a percentage the first value of the row is the percent, not a timecode.
    const LogRow *first = percentException ? host.lastRow(0) : nullptr;
    const bool percentRow = first && (*first)[1] == ::operatorText(Operator::Percent);
    const bool outIn = labelSet == 1;
    const bool firstValue = (key == 'I' || key == 'i') ? !outIn : outIn;
    if (!firstValue)
        return 2;
    if (percentRow)
        return std::nullopt;
    return 0;
}

std::optional<QString> EntryRow::Private::recalledTimecode(char key) const
{
    if (!host.lastRow(0) || mode == kFramesMode)
        return std::nullopt;
    const LogRow *row = host.lastRow(mode);
    const auto cell = recallCell(key, true);
    if (!row || !cell)
        return std::nullopt;
    return QString::fromStdString((*row)[static_cast<std::size_t>(*cell)]);
}

std::optional<QString> EntryRow::Private::recalledNumber(char key) const
{
    const LogRow *row = host.lastRow(kFramesMode);
    const auto cell = row ? recallCell(key, false) : std::nullopt;
    if (!cell)
        return std::nullopt;
    return QString::fromStdString((*row)[static_cast<std::size_t>(*cell)]);
}

void EntryRow::Private::recallTimecode(char key, TimecodeEdit *field)
{
    if (!host.lastRow(0))
        return;
    if (const auto text = recalledTimecode(key))
        field->setText(*text);
    FocusAll(field);
}

void EntryRow::Private::recallNumber(char key, QLineEdit *field)
{
    if (!host.lastRow(kFramesMode))
        return;
    if (const auto text = recalledNumber(key))
        field->setText(*text);
    field->selectAll();
}

std::optional<QString> EntryRow::recalledTimecode(char key) const
{
    return IsRecallKey(key) ? d->recalledTimecode(key) : std::nullopt;
}

std::optional<QString> EntryRow::recalledNumber(char key) const
{
    return IsRecallKey(key) ? d->recalledNumber(key) : std::nullopt;
}

// --- Key programs and key maps ---------------------------------------------------------------

void EntryRow::Private::runKeyProgram(TimecodeEdit *field, char key)
{
    // Every key starts a new result: the result field reads zero.
    zero(resultField);
    field->setEntryField(typeKey(field->entryField(), key));
    if (isDigit(key) || key == '.' || key == '\b')
        Q_EMIT q.timecodeLoaded(field->text());
}

void EntryRow::Private::firstFieldKey(char key)
{
    runKeyProgram(firstField, key);
    if (const auto op = OperatorKey(key)) {
        setOperator(*op);
        focusSecondPlace();
    } else if (key == '%') {
        setOperator(Operator::Percent);
        percentField->show();
        FocusAll(percentField);
    } else if (IsEnterKey(key)) {
        calculate();
    } else if (key == ' ') {
        operatorBox->setFocus(Qt::OtherFocusReason);
    } else if (IsRecallKey(key)) {
        recallTimecode(key, firstField);
    }
}

void EntryRow::Private::secondFieldKey(char key)
{
    runKeyProgram(secondField, key);
    if (const auto op = OperatorKey(key)) {
        // A chained calculation with the new operator; its result becomes the first value.
        setOperator(*op);
        if (const std::optional<CalcOutcome> outcome = calculate()) {
            // The result as the result field shows it: zero on the Frames tab, whose log holds counts.
            if (mode == kFramesMode)
                zero(firstField);
            else
                firstField->setText(
                    QString::fromStdString(outcome->rows[static_cast<std::size_t>(mode)][kResultCell]));
            focusSecondPlace();
        }
    } else if (key == '%') {
        setOperator(Operator::Percent);
        percentField->show();
        FocusAll(percentField);
    } else if (IsEnterKey(key) || key == ' ') {
        calculate();
    } else if (IsRecallKey(key)) {
        recallTimecode(key, secondField);
    }
}

void EntryRow::Private::operatorKey(char key)
{
    if (const auto op = OperatorKey(key)) {
        setOperator(*op);
        focusSecondPlace();
    } else if (key == '%') {
        const bool shown = percentShown();
        setOperator(Operator::Percent);
        if (shown) {
            focusSecondPlace();
        } else {
            percentField->show();
            FocusAll(percentField);
        }
    } else if (IsEnterKey(key)) {
        if (calculate())
            focusFirstPlace();
    } else {
        // Every other key stands for "+".
        setOperator(Operator::Add);
        focusSecondPlace();
    }
}

bool EntryRow::Private::percentKey(char key)
{
    if (isDigit(key))
        percentTyped = true;
    if (isDigit(key) || key == '.' || key == '\b')
        return false;
    if (const auto op = OperatorKey(key)) {
        setOperator(*op);
        if (carryTypedPercent())
            return true;
        percentField->hide();
        focusFirstPlace();
    } else if (key == '%' || key == ' ') {
        focusSecondPlace();
    } else if (IsEnterKey(key)) {
        calculate();
    } else if (IsRecallKey(key)) {
        recallNumber(key, percentField);
    }
    return true;
}

// After a percentage the focus waits in the percentage field, so the digits of the next calculation's
// first value land there; an operator then would drop them without a sign. Digits alone are taken
// as typed into the first field (a timecode entering from the right, or a frame number), the
// percentage gets back what it held, and the second value comes next, as after an operator typed
// in the first field.
bool EntryRow::Private::carryTypedPercent()
{
    const QString typed = percentField->text();
    const bool digitsOnly = !typed.isEmpty() && std::all_of(typed.begin(), typed.end(),
                                                            [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!std::exchange(percentTyped, false) || !digitsOnly)
        return false;
    if (frameFields) {
        frameIn->setText(typed);
    } else {
        zero(resultField);
        firstField->setText(typed.right(8).rightJustified(8, u'0'));
        Q_EMIT q.timecodeLoaded(firstField->text());
    }
    percentField->setText(percentOnEntry);
    percentField->hide();
    focusSecondPlace();
    return true;
}

bool EntryRow::Private::frameInKey(char key)
{
    frameDur->setText(QStringLiteral("0"));
    if (isDigit(key) || key == '\b')
        return false;
    if (const auto op = OperatorKey(key)) {
        setOperator(*op);
        percentField->hide();
        FocusAll(frameOut);
    } else if (key == ' ') {
        percentField->hide();
        FocusAll(frameOut);
    } else if (IsEnterKey(key)) {
        calculate();
    } else if (IsRecallKey(key)) {
        recallNumber(key, frameIn);
    }
    return true;
}

bool EntryRow::Private::frameOutKey(char key)
{
    frameDur->setText(QStringLiteral("0"));
    if (isDigit(key) || key == '\b')
        return false;
    const auto op = OperatorKey(key);
    if (op || key == ' ') {
        // A chained calculation with the operator in force; its result becomes the first value.
        if (const std::optional<CalcOutcome> outcome = calculate()) {
            if (op)
                setOperator(*op);
            percentField->hide();
            frameIn->setText(QString::fromStdString(outcome->rows[kFramesMode][kResultCell]));
            FocusAll(frameOut);
        }
    } else if (IsEnterKey(key)) {
        calculate();
    } else if (IsRecallKey(key)) {
        recallNumber(key, frameOut);
    }
    return true;
}

// --- Events of the controls --------------------------------------------------------------------

bool EntryRow::Private::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto key = TypedCharacter(*static_cast<QKeyEvent *>(event));
        if (!key)
            return false;
        if (watched == operatorBox) {
            operatorKey(*key);
            return true;
        }
        if (watched == operatorBox->view()) {
            // The open list keeps Enter and Escape to choose or close; every other key acts as in
            // the closed list.
            if (*key == '\r' || *key == '\x1b')
                return false;
            operatorBox->hidePopup();
            operatorKey(*key);
            return true;
        }
        if (watched == percentField)
            return percentKey(*key);
        if (watched == frameIn)
            return frameInKey(*key);
        if (watched == frameOut)
            return frameOutKey(*key);
        return false;
    }
    case QEvent::FocusIn:
        fieldEntered(watched, static_cast<QFocusEvent *>(event)->reason());
        return false;
    case QEvent::FocusOut: {
        // Focus that leaves for another window (or a menu) comes back to the same field later.
        const QWidget *next = QApplication::focusWidget();
        const bool withWindow = !next || next->window() != q.window();
        if (watched == lastEntered && !withWindow)
            lastEntered = nullptr;
        return false;
    }
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        if (watched == percentField)
            arrangePlaces();
        return false;
    case QEvent::Enter:
    case QEvent::MouseMove:
        pointerOver(watched);
        return false;
    default:
        return false;
    }
}

void EntryRow::Private::fieldEntered(QObject *field, Qt::FocusReason reason)
{
    // The field that lost the focus only with its window (or to a menu) and takes it back is no new
    // entry; another field given the focus while the window was inactive is one.
    if (field != lastEntered) {
        lastEntered = field;
        announceEntry(field);
    }
    // Focus that only comes back (window activation, a closed menu) selects nothing.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    if (field == percentField) {
        percentOnEntry = percentField->text();
        percentTyped = false;
        firstField->selectAll();
    }
    if (field == frameIn || field == frameOut)
        static_cast<QLineEdit *>(field)->selectAll();
}

void EntryRow::Private::announceEntry(QObject *field)
{
    if (field == firstField || field == percentField)
        Q_EMIT q.fieldEntered(Place::First, false);
    else if (field == secondField)
        Q_EMIT q.fieldEntered(Place::Second, false);
    else if (field == resultField)
        Q_EMIT q.fieldEntered(Place::Result, false);
    else if (field == frameIn)
        Q_EMIT q.fieldEntered(Place::First, true);
    else if (field == frameOut)
        Q_EMIT q.fieldEntered(Place::Second, true);
    else if (field == frameDur)
        Q_EMIT q.fieldEntered(Place::Result, true);
}

void EntryRow::Private::pointerOver(QObject *field)
{
    if (field == firstField || field == secondField)
        Q_EMIT q.statusText(kTimecodeHint);
    else if (field == percentField)
        Q_EMIT q.statusText(kPercentHint);
    else if (field == frameIn || field == frameOut)
        Q_EMIT q.statusText(kFrameHint);
}
