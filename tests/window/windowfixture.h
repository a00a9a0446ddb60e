// A fresh main window for each test: its settings in a temporary store, its questions answered by
// a script, shown and activated on the offscreen platform; its controls found by their names.
#pragma once

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "logs/logarea.h"
#include "logs/logheader.h"
#include "logs/logmodel.h"
#include "logs/logview.h"
#include "settings/settings.h"
#include "tests/support/entrywidgets.h"
#include "tests/support/findnamed.h"
#include "tests/support/scripteddialogs.h"
#include "window/mainwindow.h"

struct WindowFixture {
    QTemporaryDir storeDir;
    ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;

    // Values written into the store before the window starts, as "Section/Name" -> text.
    explicit WindowFixture(const QList<std::pair<QString, QString>> &stored = {})
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, storeDir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, storeDir.path());
        if (!stored.isEmpty()) {
            const auto store = openStore();
            for (const auto &[key, value] : stored)
                store->setValue(key, value);
        }
        window = std::make_unique<MainWindow>();
    }

    // Every scripted answer was asked for by the end of the test.
    ~WindowFixture()
    {
        if (!dialogs.allAnswered())
            QTest::qFail("a scripted answer was not asked for", __FILE__, __LINE__);
    }

    static std::unique_ptr<QSettings> openStore() { return OpenSettingsStore(); }
    // A stored value as text; empty when it was never written.
    static QString stored(const QString &key) { return openStore()->value(key).toString(); }

    // Shows the window and lets its first activation run.
    bool start()
    {
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            return false;
        return !window->firstActivationPending();
    }
    // The window becomes the active window again (after a dialog or another window).
    void activate() const
    {
        QEvent activation(QEvent::WindowActivate);
        QApplication::sendEvent(window.get(), &activation);
    }

    template <typename T = QWidget> T *widget(const char *name) const
    {
        return findNamed<T>(window.get(), name);
    }
    QAction *action(const char *name) const { return findNamed<QAction>(window.get(), name); }
    QToolButton *button(const char *name) const { return widget<QToolButton>(name); }
    // The toolbar button of a command; nullptr when no toolbar shows it.
    QToolButton *button(QAction *command) const
    {
        for (QToolButton *button : window->findChildren<QToolButton *>()) {
            if (button->defaultAction() == command)
                return button;
        }
        return nullptr;
    }
    EntryWidgets entry() const { return EntryWidgets(window.get()); }
    LogArea *logArea() const { return widget<LogArea>("Panel3"); }
    // The mode tabs (the preferences dialog has a tab control of that name too).
    QTabWidget *tabs() const { return findNamed<QTabWidget>(logArea(), "PageControl1"); }
    void selectTab(int tab) const { tabs()->setCurrentIndex(tab); }
    const LogModel *log(int mode) const { return &window->log(mode); }
    LogView *logView(int mode) const
    {
        return findNamed<LogView>(window.get(), QStringLiteral("StringGrid%1").arg(mode + 1));
    }
    LogHeader *header(int mode) const
    {
        return findNamed<LogHeader>(window.get(), QStringLiteral("HeaderControl%1").arg(mode + 1));
    }
    // Starts editing a cell of a log in place, as a double click in Edit Descriptions would; the
    // editor, or null when the cell cannot be edited.
    QLineEdit *editCell(int mode, int row, int column) const
    {
        LogView *view = logView(mode);
        const QModelIndex cell = log(mode)->index(row, column);
        view->setCurrentIndex(cell);
        view->edit(cell);
        return qobject_cast<QLineEdit *>(view->indexWidget(cell));
    }
    QString statusText() const { return widget<QLabel>("StatusPanel0")->text(); }
    QString percentText() const { return widget<QLabel>("StatusPanel1")->text(); }

    // One calculation with the operands put straight into the fields.
    void calculate(const QString &first, int op, const QString &second) const
    {
        const EntryWidgets fields = entry();
        fields.firstField->setText(first);
        fields.operatorBox->setCurrentIndex(op);
        fields.secondField->setText(second);
        window->calculate();
    }
};
