// Finds a window's control by its object name, the name the program gives it; a missing control ends
// the test run with its name, as nothing after it could be checked.
#pragma once

#include <QObject>
#include <QTest>

template <typename T = QWidget> T *findNamed(const QObject *root, const QString &name)
{
    T *found = root->findChild<T *>(name);
    if (!found)
        qFatal("no %s named %s", T::staticMetaObject.className(), qPrintable(name));
    return found;
}

template <typename T = QWidget> T *findNamed(const QObject *root, const char *name)
{
    return findNamed<T>(root, QLatin1String(name));
}
