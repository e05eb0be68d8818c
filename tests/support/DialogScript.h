#pragma once
// Helpers for scripted answers that fill in and close the program's own dialogs: fields by
// name, the "&Wstaw" button, and checks run on the dialog while it is open.

#include "FindControl.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <functional>

// The text of a line field or a drop-down list.
inline QString fieldText(QDialog &dialog, const char *name)
{
    const QString objectName = QString::fromLatin1(name);
    if (auto *edit = dialog.findChild<QLineEdit *>(objectName))
        return edit->text();
    if (auto *box = dialog.findChild<QComboBox *>(objectName))
        return box->currentText();
    return QStringLiteral("<no field %1>").arg(QString::fromLatin1(name));
}

inline void fillField(QDialog &dialog, const char *name, const QString &text)
{
    const QString objectName = QString::fromLatin1(name);
    if (auto *edit = dialog.findChild<QLineEdit *>(objectName))
        edit->setText(text);
    else if (auto *box = dialog.findChild<QComboBox *>(objectName))
        box->setEditText(text);
}

// Confirms with "&Wstaw", the way a user does.
inline int clickInsert(QDialog &dialog)
{
    findControl<QPushButton>(dialog, "insertButton")->click();
    return dialog.result();
}

using Answer = std::function<int(QDialog &)>;

// A scripted answer that first runs checks (which may fail the test) and fills fields in
// the dialog, then confirms it or answers as given.
inline Answer afterChecks(std::function<void(QDialog &)> checks, Answer answer = clickInsert)
{
    return [=](QDialog &dialog) {
        checks(dialog);
        return answer(dialog);
    };
}

inline int cancelled(QDialog &)
{
    return QDialog::Rejected;
}

inline QStringList itemsOf(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}
