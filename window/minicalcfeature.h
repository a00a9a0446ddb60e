// The mini calculator as the main window keeps it: created hidden, shown and hidden by "Mini Calc",
// placed where it was left, typing into the entry row through the small interface it asks for, and
// kept in step with the row (the timecodes the row loads, the field that takes the focus, the frame
// fields, each calculation's outcome, the tab's separator), with Frame Mode and Clear.
#pragma once

#include <QList>
#include <QObject>
#include <array>

#include "entry/entryrow.h"
#include "minicalc/minicalchost.h"

class CalcSession;
class EntryRow;
class MiniCalc;
class QAction;
class QWidget;
class SettingsModel;
class StatusLine;

class MiniCalcFeature final : public QObject, private MiniCalcHost {
    Q_OBJECT
public:
    // `command` is "Mini Calc", whose tick follows the window's visibility; `window` is its parent.
    MiniCalcFeature(CalcSession &session, EntryRow &entry, SettingsModel &settings, StatusLine &status,
                    QAction &command, QWidget &window);

    // The keypad window, for the commands that act on its displays (memories, clipboard, drops).
    MiniCalc &miniCalc() const { return *m_miniCalc; }
    // The main window's commands keep their keys while the mini calculator is the active window.
    void addWindowCommands(const QList<QAction *> &commands);
    // The main window's Clear, from its menu or from the keypad's own Clear key.
    void followClear();
    // A new tab shows its log's last result (the row has taken the tab's separator by then).
    void followTab();
    // The label set's captions of the first field, the second field and the result.
    void setFieldCaptions(const std::array<QString, 3> &captions);

Q_SIGNALS:
    // The keypad's Clear key runs the main window's Clear command.
    void clearRequested();

private:
    void connectEntryRow();
    void showCalculation(const CalcOutcome &outcome);
    // The selector names a place of the row, with the indicator's sign for it (a space for the first
    // frame field).
    void nameField(EntryRow::Place place, bool frameField);
    // The displays show the values of the place the selector names.
    void showNamedField();

    // MiniCalcHost: the entry row as the keypad uses it.
    QString timecodeText(EntryPlace place) const override;
    QString frameText(EntryPlace place) const override;
    void setTimecode(EntryPlace place, const QString &text) override;
    void setFrames(EntryPlace place, const QString &text) override;
    void selectOperator(Operator op) override;
    QString operatorText() const override;
    bool calculate() override;
    void carryResultForward() override;
    std::optional<QString> recalledTimecode(char key) const override;
    std::optional<QString> recalledNumber(char key) const override;
    void leavePercentage() override;
    void clearCommand() override;
    std::int64_t calculationCount() const override;

    CalcSession &m_session;
    EntryRow &m_entry;
    MiniCalc *m_miniCalc = nullptr;
    bool m_placeBeside = false; // no position of its own yet: the next opening puts it beside the window
};
