// The clipboard commands and the menus of the timecode fields.
#include "window/clipboardfeature.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <utility>

#include "entry/entryrow.h"
#include "logs/logarea.h"
#include "logs/logmodel.h"
#include "minicalc/minicalc.h"
#include "window/calcsession.h"
#include "window/clipboardrules.h"
#include "window/statusline.h"

// Parented to the window, so Qt deletes the feature with it; of the commands only frameMode is
// kept, to be read at each Copy Duration.
ClipboardFeature::ClipboardFeature(CalcSession &session, EntryRow &entry, QLineEdit &held, MiniCalc &miniCalc,
                                   StatusLine &status, const Commands &commands, QWidget &window)
    : QObject(&window), m_session(session), m_entry(entry), m_held(held), m_miniCalc(miniCalc),
      m_status(status), m_frameMode(commands.frameMode)
{
    connect(commands.copy, &QAction::triggered, this, &ClipboardFeature::copy);
    connect(commands.paste, &QAction::triggered, this, &ClipboardFeature::paste);
    connect(commands.copyDuration, &QAction::triggered, this, &ClipboardFeature::copyDuration);
    // The first and second fields: Copy, Paste and Clear (their memory keys are theirs too, but have
    // no entries of their own).
    auto *clear = new QAction(QStringLiteral("Clear"), &window);
    clear->setObjectName(QStringLiteral("FieldClear"));
    // Shown beside the entry; the keys act through the Edit menu's Clear.
    clear->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
    // The field menu's Clear only triggers the Edit menu's Clear, so both run the same handlers.
    connect(clear, &QAction::triggered, commands.clear, &QAction::trigger);
    // One menu serves both timecode fields; it does not record which field opened it.
    auto *fieldMenu = new QMenu(&window);
    fieldMenu->setObjectName(QStringLiteral("TimecodeFieldMenu"));
    fieldMenu->setAccessibleName(QStringLiteral("Timecode field"));
    fieldMenu->addActions({commands.copy, commands.paste, clear});

    auto *copyResult = new QAction(QStringLiteral("&Copy"), &window);
    copyResult->setObjectName(QStringLiteral("Copy3"));
    connect(copyResult, &QAction::triggered, this, &ClipboardFeature::copyResult);
    auto *resultMenu = new QMenu(&window);
    resultMenu->setObjectName(QStringLiteral("ResultFieldMenu"));
    resultMenu->setAccessibleName(QStringLiteral("Result field"));
    resultMenu->addAction(copyResult);

    const std::pair<EntryRow::Field, QMenu *> menus[] = {
        {EntryRow::Field::First, fieldMenu},
        {EntryRow::Field::Second, fieldMenu},
        {EntryRow::Field::Result, resultMenu},
    };
    // C++17 lambdas cannot capture structured bindings, hence `menu = menu`; with the menu as
    // context the connection goes when the menu does, and the click point is mapped from the field
    // to the screen.
    for (const auto &[which, menu] : menus) {
        QLineEdit *field = entry.field(which);
        field->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(field, &QWidget::customContextMenuRequested, menu,
                [field, menu = menu](QPoint position) { menu->popup(field->mapToGlobal(position)); });
    }
}

void ClipboardFeature::copyToClipboard(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    m_status.showStatusText(CopiedStatusText(text));
}

void ClipboardFeature::copyValue(const QString &text)
{
    // Unlike copyToClipboard, the value also goes into the holding field, as a paste would put it
    // there.
    m_held.setText(text);
    copyToClipboard(text);
}

void ClipboardFeature::copy()
{
    // Only the first focused field counts, in this order, and the return keeps the mini calculator
    // and the log from copying as well.
    for (const EntryRow::Field which :
         {EntryRow::Field::First, EntryRow::Field::Second, EntryRow::Field::Result, EntryRow::Field::Percent,
          EntryRow::Field::FrameIn, EntryRow::Field::FrameOut, EntryRow::Field::FrameDur}) {
        QLineEdit *field = m_entry.field(which);
        if (field->hasFocus()) {
            field->selectAll();
            copyToClipboard(field->text());
            return;
        }
    }
    if (m_miniCalc.timecodeDisplayHasFocus()) {
        m_miniCalc.selectTimecode();
        copyToClipboard(m_miniCalc.timecodeText());
        return;
    }
    // The log cell the keyboard is at, whole, as a right click copies it.
    if (const std::optional<LogArea::KeyboardCell> cell = m_session.logs().keyboardCell())
        copyValue(m_session.log(cell->mode).cell(cell->row, cell->column));
}

void ClipboardFeature::copyResult()
{
    QLineEdit *result = m_entry.field(EntryRow::Field::Result);
    result->selectAll();
    copyToClipboard(result->text());
}

void ClipboardFeature::copyDuration()
{
    QLineEdit *result =
        m_entry.field(m_frameMode->isChecked() ? EntryRow::Field::FrameDur : EntryRow::Field::Result);
    result->selectAll();
    copyToClipboard(result->text());
}

void ClipboardFeature::paste()
{
    const QString clipboard = QGuiApplication::clipboard()->text();
    // The holding field gets the clipboard text through HeldClipboardText first, whatever field
    // has focus; the timecode step below sets it again.
    const QString held = HeldClipboardText(clipboard);
    m_held.setText(held);
    // The number fields take the number without blanks around it; it is read when a calculation runs.
    const QString number = PastedNumber(held);
    for (const EntryRow::Field which : {EntryRow::Field::FrameIn, EntryRow::Field::FrameOut}) {
        QLineEdit *field = m_entry.field(which);
        if (field->hasFocus()) {
            // No return here, unlike Percent: the timecode reading below still runs.
            field->setText(number);
            field->selectAll();
        }
    }
    if (QLineEdit *percent = m_entry.field(EntryRow::Field::Percent); percent->hasFocus()) {
        percent->setText(number);
        percent->selectAll();
        return;
    }

    // A timecode field takes a timecode, with the active tab's separators; any other text leaves it as
    // it was, and the status bar says why.
    const bool dropFrame = m_session.dropFrameTabActive();
    // Reads the raw clipboard text rather than the held form, and the refusal message below quotes
    // that same text.
    const TimecodeReading reading = ReadPastedTimecode(clipboard, dropFrame);
    // With no timecode the holding field shows the zero timecode with the active tab's separators,
    // even when no timecode field has focus.
    m_held.setText(reading.timecode.value_or(ZeroTimecode(dropFrame)));
    QLineEdit *first = m_entry.field(EntryRow::Field::First);
    QLineEdit *second = m_entry.field(EntryRow::Field::Second);
    const bool toField = first->hasFocus() || second->hasFocus() || m_miniCalc.timecodeDisplayHasFocus();
    // Without a focused timecode field nothing more changes.
    if (!toField)
        return;
    if (!reading.timecode) {
        // The message is kept so that a later good paste can withdraw this same text; the fields
        // keep what they held.
        m_refusal = NotATimecodeStatusText(QStringLiteral("Clipboard text"), clipboard, reading.reason);
        m_status.showStatusText(m_refusal);
        return;
    }
    const QString &text = *reading.timecode;
    for (QLineEdit *field : {first, second}) {
        if (field->hasFocus()) {
            field->setText(text);
            field->selectAll();
        }
    }
    if (m_miniCalc.timecodeDisplayHasFocus()) {
        // The mini calculator's Second writes the second entry field; any other selection writes
        // the first and sets the selector to First.
        if (m_miniCalc.field() == MiniCalc::Field::Second) {
            second->setText(text);
        } else {
            first->setText(text);
            m_miniCalc.setField(MiniCalc::Field::First);
        }
        m_miniCalc.showTimecode(text);
        m_miniCalc.selectTimecode();
    }
    // A good paste takes back the complaint about a bad one before it.
    if (!m_refusal.isEmpty())
        m_status.withdrawStatusText(std::exchange(m_refusal, QString()));
}
