/*
 * Turns a plain Enter in a cell's editor into a commit, a close and a callback, leaving other keys
 * to Qt.
 */
#include "dialogs/TableCellDelegate.h"

#include <QKeyEvent>

TableCellDelegate::TableCellDelegate(std::function<void()> enterPressed, QObject *parent)
    : QStyledItemDelegate(parent), m_enterPressed(std::move(enterPressed))
{
}

bool TableCellDelegate::isPlainEnter(const QKeyEvent *event)
{
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
           && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool TableCellDelegate::eventFilter(QObject *watched, QEvent *event)
{
    auto *editor = qobject_cast<QWidget *>(watched);
    if (editor && event->type() == QEvent::KeyPress && isPlainEnter(static_cast<QKeyEvent *>(event))) {
        // The text is committed while the editor is still open; the callback runs last, after the
        // text has been handed over.
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
        m_enterPressed();
        return true;
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}
