// The clipboard commands: Copy, Paste, Copy Duration, the result field's Copy, and the menus of the
// timecode fields. Values go to and from other programs as plain text.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include "entry/entryrow.h"
#include "window/clipboardrules.h"
#include "window/mainwindow.h"

void MainWindow::createFieldMenus()
{
    // The first and second fields: Copy, Paste and Clear (their memory keys are theirs too, but have
    // no entries of their own).
    auto *clear = new QAction(QStringLiteral("Clear"), this);
    clear->setObjectName(QStringLiteral("FieldClear"));
    // Shown beside the entry; the keys act through the Edit menu's Clear.
    clear->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
    connect(clear, &QAction::triggered, this, &MainWindow::clearEntry);
    auto *fieldMenu = new QMenu(this);
    fieldMenu->setObjectName(QStringLiteral("TimecodeFieldMenu"));
    fieldMenu->setAccessibleName(QStringLiteral("Timecode field"));
    fieldMenu->addActions({m_actions.copy, m_actions.paste, clear});

    auto *copyResult = new QAction(QStringLiteral("&Copy"), this);
    copyResult->setObjectName(QStringLiteral("Copy3"));
    connect(copyResult, &QAction::triggered, this, &MainWindow::copyResult);
    auto *resultMenu = new QMenu(this);
    resultMenu->setObjectName(QStringLiteral("ResultFieldMenu"));
    resultMenu->setAccessibleName(QStringLiteral("Result field"));
    resultMenu->addAction(copyResult);

    const std::pair<EntryRow::Field, QMenu *> menus[] = {
        {EntryRow::Field::First, fieldMenu},
        {EntryRow::Field::Second, fieldMenu},
        {EntryRow::Field::Result, resultMenu},
    };
    for (const auto &[which, menu] : menus) {
        QLineEdit *field = m_parts.entry->field(which);
        field->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(field, &QWidget::customContextMenuRequested, menu,
                [field, menu = menu](QPoint position) { menu->popup(field->mapToGlobal(position)); });
    }
}

void MainWindow::setHeld(const QString &text)
{
    // The holding field keeps at most 11 characters.
    m_parts.clipStore->setText(text);
}

void MainWindow::copyToClipboard(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    showStatusText(CopiedStatusText(text));
}

void MainWindow::copy()
{
    for (const EntryRow::Field which :
         {EntryRow::Field::First, EntryRow::Field::Second, EntryRow::Field::Result, EntryRow::Field::Percent,
          EntryRow::Field::FrameIn, EntryRow::Field::FrameOut, EntryRow::Field::FrameDur}) {
        QLineEdit *field = m_parts.entry->field(which);
        if (field->hasFocus()) {
            field->selectAll();
            copyToClipboard(field->text());
            return;
        }
    }
    if (miniCalcHasTimecodeFocus()) {
        selectAllInMiniCalc();
        copyToClipboard(miniCalcTimecodeText());
    }
}

void MainWindow::copyResult()
{
    QLineEdit *result = m_parts.entry->field(EntryRow::Field::Result);
    result->selectAll();
    copyToClipboard(result->text());
}

void MainWindow::copyDuration()
{
    QLineEdit *result = m_parts.entry->field(m_actions.frameMode->isChecked() ? EntryRow::Field::FrameDur
                                                                              : EntryRow::Field::Result);
    result->selectAll();
    copyToClipboard(result->text());
}

void MainWindow::paste()
{
    const QString held = HeldClipboardText(QGuiApplication::clipboard()->text());
    setHeld(held);
    // The number fields take the text as it is; it is read when a calculation runs.
    for (const EntryRow::Field which : {EntryRow::Field::FrameIn, EntryRow::Field::FrameOut}) {
        QLineEdit *field = m_parts.entry->field(which);
        if (field->hasFocus()) {
            field->setText(held);
            field->selectAll();
        }
    }
    if (QLineEdit *percent = m_parts.entry->field(EntryRow::Field::Percent); percent->hasFocus()) {
        percent->setText(held);
        percent->selectAll();
        return;
    }

    // A timecode field takes a timecode, with the active tab's separators, or else zero.
    const bool dropFrame = dropFrameTabActive();
    const std::optional<QString> timecode = PastedTimecode(held, dropFrame);
    const QString text = timecode.value_or(ZeroTimecode(dropFrame));
    setHeld(text);
    bool pasted = false;
    QLineEdit *first = m_parts.entry->field(EntryRow::Field::First);
    QLineEdit *second = m_parts.entry->field(EntryRow::Field::Second);
    for (QLineEdit *field : {first, second}) {
        if (field->hasFocus()) {
            field->setText(text);
            field->selectAll();
            pasted = true;
        }
    }
    if (miniCalcHasTimecodeFocus()) {
        if (miniCalcSelector() == 1) {
            second->setText(text);
        } else {
            first->setText(text);
            setMiniCalcSelector(0);
        }
        mirrorToMiniCalc(text);
        selectAllInMiniCalc();
        pasted = true;
    }
    // The field reads zero: say why.
    if (pasted && !timecode)
        showStatusText(NotATimecodeStatusText());
}
