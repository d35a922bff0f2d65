#pragma once

#include <QObject>
#include <QtGlobal>

// A window's widget found by its object name, as a user's tools and the accessibility tree see it. A widget
// that is not there fails the test at once.
template <typename T> T* child(const QObject& window, const char* name) {
    T* found = window.findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no %s named %s in %s", T::staticMetaObject.className(), name,
               qPrintable(window.objectName()));
    return found;
}

template <typename T> T* child(const QObject* window, const char* name) {
    return child<T>(*window, name);
}
