// What the benchmarks that drive the main window share: a settings store of their own, the window
// shown as a person first sees it, and elapsed milliseconds.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QString>
#include <QTest>

#include "window/mainwindow.h"

// Settings are read from and written to `folder`, never to the user's own store.
inline void useSettingsFolder(const QString &folder)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}

// Shows the window and, where the platform sent no activation, gives it the one that finishes its
// start (the settings loaded). False when the window was never exposed.
inline bool showFirstWindow(MainWindow &window)
{
    window.show();
    const bool exposed = QTest::qWaitForWindowExposed(&window);
    if (window.firstActivationPending()) {
        QEvent activation(QEvent::WindowActivate);
        QApplication::sendEvent(&window, &activation);
    }
    return exposed;
}

inline double msSince(const QElapsedTimer &timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}
