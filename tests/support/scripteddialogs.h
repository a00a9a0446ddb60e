// A dialog seam for tests: answers from a script and fails the test on any question it was not told
// to expect, so a test never hangs on a modal dialog.
#pragma once

#include <QFont>
#include <QList>
#include <QPrinter>
#include <QString>
#include <QStringList>
#include <QTest>
#include <deque>
#include <functional>
#include <optional>

#include "dialogs/dialogseam.h"

class ScriptedDialogs final : public Dialogs {
public:
    struct Step {
        enum Kind { Question, Error, OpenFile, SaveFile, Font, Printer, PageSetup } kind;
        Answer answer = Answer::Yes; // Question
        QString fileName;            // OpenFile, SaveFile: empty means cancelled
        std::optional<QFont> font;   // Font: empty means cancelled
        // What happens on the desktop while the dialog is up, before it is answered.
        std::function<void()> whileShown;
        // Printer: the printer dialog's kind, and what the user sets on the printer before OK;
        // an empty `choose` means cancelled. PageSetup: what the user sets on the page, the same way.
        PrinterDialog printerKind = PrinterDialog::Setup;
        std::function<void(QPrinter &)> choose;
    };

    ScriptedDialogs() { Dialogs::install(this); }
    ~ScriptedDialogs() override { Dialogs::install(nullptr); }
    ScriptedDialogs(const ScriptedDialogs &) = delete;
    ScriptedDialogs &operator=(const ScriptedDialogs &) = delete;

    void expectQuestion(Answer answer) { m_steps.push_back({Step::Question, answer, {}, {}, {}, {}, {}}); }
    void expectError(std::function<void()> whileShown = {})
    {
        m_steps.push_back({Step::Error, Answer::Yes, {}, {}, std::move(whileShown), {}, {}});
    }
    void expectOpenFile(const QString &name)
    {
        m_steps.push_back({Step::OpenFile, Answer::Yes, name, {}, {}, {}, {}});
    }
    void expectSaveFile(const QString &name)
    {
        m_steps.push_back({Step::SaveFile, Answer::Yes, name, {}, {}, {}, {}});
    }
    void expectFont(std::optional<QFont> font)
    {
        m_steps.push_back({Step::Font, Answer::Yes, {}, font, {}, {}, {}});
    }
    // The printer dialog of `kind`, answered by `choose` setting up the printer and OK, or, when
    // `choose` is empty, by Cancel.
    void expectPrinter(PrinterDialog kind, std::function<void(QPrinter &)> choose)
    {
        m_steps.push_back({Step::Printer, Answer::Yes, {}, {}, {}, kind, std::move(choose)});
    }

    // The page setup, answered by `choose` setting the paper and orientation on the printer and OK,
    // or, when `choose` is empty, by Cancel.
    void expectPageSetup(std::function<void(QPrinter &)> choose)
    {
        m_steps.push_back({Step::PageSetup, Answer::Yes, {}, {}, {}, {}, std::move(choose)});
    }

    // Every text shown, in order (questions, errors, and file dialog titles).
    QStringList shown;
    QStringList questions;
    QStringList errors;
    QStringList fileFilters;
    // Where each save dialog started (empty: the plain dialog).
    QStringList saveStartPaths;
    QList<PrinterDialog> printerDialogs;
    // How many page setups were shown.
    int pageSetups = 0;
    // The font each font chooser started from.
    QList<QFont> fontsShown;
    bool allAnswered() const { return m_steps.empty(); }

    Answer question(QWidget *, const QString &text, Buttons) override
    {
        shown << text;
        questions << text;
        return take(Step::Question, text).answer;
    }
    void error(QWidget *, const QString &text) override
    {
        shown << text;
        errors << text;
        const Step step = take(Step::Error, text);
        if (step.whileShown)
            step.whileShown();
    }
    QString openFileName(QWidget *, const QString &title, const QString &filter, const QString &) override
    {
        shown << title;
        fileFilters << filter;
        return take(Step::OpenFile, title).fileName;
    }
    QString saveFileName(QWidget *parent, const QString &title, const QString &filter,
                         const QString &suffix) override
    {
        return saveFileNameAt(parent, title, filter, suffix, QString());
    }
    QString saveFileNameAt(QWidget *, const QString &title, const QString &filter, const QString &,
                           const QString &startPath) override
    {
        saveStartPaths << startPath;
        shown << title;
        fileFilters << filter;
        return take(Step::SaveFile, title).fileName;
    }
    std::optional<QFont> font(QWidget *, const QFont &initial) override
    {
        fontsShown << initial;
        return take(Step::Font, QStringLiteral("font")).font;
    }
    bool printer(QWidget *, QPrinter &printer, PrinterDialog kind) override
    {
        printerDialogs << kind;
        const bool expected = !m_steps.empty() && m_steps.front().kind == Step::Printer;
        const Step step = take(Step::Printer, QStringLiteral("printer"));
        if (expected && step.printerKind != kind)
            QTest::qFail("printer dialog of another kind", __FILE__, __LINE__);
        if (!step.choose)
            return false;
        step.choose(printer);
        return true;
    }

    bool pageSetup(QWidget *, QPrinter &printer) override
    {
        ++pageSetups;
        const Step step = take(Step::PageSetup, QStringLiteral("page setup"));
        if (!step.choose)
            return false;
        step.choose(printer);
        return true;
    }

private:
    Step take(Step::Kind kind, const QString &what)
    {
        if (m_steps.empty() || m_steps.front().kind != kind) {
            QTest::qFail(qPrintable(QStringLiteral("unexpected dialog: ") + what), __FILE__, __LINE__);
            // Answer as a careful user would, so the code under test goes on without harm.
            return Step{kind, kind == Step::Question ? Answer::Cancel : Answer::No, {}, {}, {}, {}, {}};
        }
        Step step = m_steps.front();
        m_steps.pop_front();
        return step;
    }
    std::deque<Step> m_steps;
};
