#pragma once
// The editor of a table grid's cell: Enter keeps the text at once and closes the editor,
// then lets the view go down a cell. (Left to itself the editor would pass the key on to
// the dialog before its text reached the cell.)

#include <QStyledItemDelegate>

#include <functional>

class QKeyEvent;

class TableCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    TableCellDelegate(std::function<void()> enterPressed, QObject *parent);

    // Enter or Return without Ctrl, Alt or Shift (the keypad's Enter included).
    static bool isPlainEnter(const QKeyEvent *event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> m_enterPressed;
};
