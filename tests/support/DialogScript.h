#pragma once
// Helpers for scripted answers that fill in and close the program's own dialogs: fields by
// name, the "&Wstaw" button, and checks run on the dialog while it is open.

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <functional>

template <typename T>
T *Child(QDialog &dialog, const char *name)
{
    return dialog.findChild<T *>(QString::fromLatin1(name));
}

inline QString Text(QDialog &dialog, const char *name)
{
    if (auto *edit = Child<QLineEdit>(dialog, name))
        return edit->text();
    if (auto *box = Child<QComboBox>(dialog, name))
        return box->currentText();
    return QStringLiteral("<no field %1>").arg(QString::fromLatin1(name));
}

inline void Type(QDialog &dialog, const char *name, const QString &text)
{
    if (auto *edit = Child<QLineEdit>(dialog, name))
        edit->setText(text);
    else if (auto *box = Child<QComboBox>(dialog, name))
        box->setEditText(text);
}

// Confirms with "&Wstaw", the way a user does.
inline int ClickInsert(QDialog &dialog)
{
    Child<QPushButton>(dialog, "insertButton")->click();
    return dialog.result();
}

using Answer = std::function<int(QDialog &)>;

// A scripted answer that first runs checks (which may fail the test) and fills fields in
// the dialog, then confirms it or answers as given.
inline Answer Checked(std::function<void(QDialog &)> checks, Answer answer = ClickInsert)
{
    return [=](QDialog &dialog) {
        checks(dialog);
        return answer(dialog);
    };
}

inline int Cancelled(QDialog &)
{
    return QDialog::Rejected;
}

inline QStringList Items(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}
