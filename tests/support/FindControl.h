#pragma once
// A window's control found by its object name, as the tests find every control; a missing
// control stops the test with its name.

#include <QObject>
#include <QString>
#include <QtGlobal>

template <typename T>
T *findControl(const QObject &window, const char *name)
{
    T *found = window.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("No control named %s", name);
    return found;
}
