#pragma once
// What a user does at the keyboard in the real main window, step by step.

#include "MainWindowFixture.h"
#include "app/ActionList.h"
#include "app/IdleUpdates.h"
#include "editor/EditorWidget.h"

#include <QDialog>
#include <QtTest>

// A key pressed in a document, and the pause after it in which the program updates its
// commands. As the window manager does after a dialog, the main window is active again.
inline void pressInDocument(MainWindowFixture &fixture, int index, Qt::Key key,
                            Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(fixture.control(index), key, modifiers);
    MainWindowFixture::settle();
    IdleUpdates::runNow();
    fixture.window().activateWindow();
    fixture.focusDocument(index);
}

// One of the program's own dialogs closed with Enter, as it was preset (a scripted answer).
inline int acceptWithEnter(QDialog &dialog)
{
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Return);
    return dialog.result();
}

// Text typed into a widget a character at a time, Polish letters too (QTest::keyClicks knows
// keys for ASCII only): each key press carries its character.
inline void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        const QString character(c);
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, character, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, character, Qt::NoModifier);
    }
}
