/*
 * A spin box that lets blank text through: validate accepts it, valueFromText maps it to the
 * minimum, and focusOutEvent writes the number back.
 */
#include "dialogs/NumberField.h"

#include <QLineEdit>

NumberField::NumberField(int minimum, int maximum, int value, QWidget *parent)
    : QSpinBox(parent)
{
    setRange(minimum, maximum);
    setValue(value);
    setKeyboardTracking(true);
}

QValidator::State NumberField::validate(QString &input, int &pos) const
{
    // Acceptable, not Intermediate, so that keyboard tracking turns the blank text into a value at
    // once.
    if (input.trimmed().isEmpty())
        return QValidator::Acceptable;
    return QSpinBox::validate(input, pos);
}

int NumberField::valueFromText(const QString &text) const
{
    if (text.trimmed().isEmpty())
        return minimum();
    return QSpinBox::valueFromText(text);
}

void NumberField::focusOutEvent(QFocusEvent *event)
{
    QSpinBox::focusOutEvent(event);
    // Leaving the field shows the value in force.
    if (lineEdit()->text().trimmed().isEmpty())
        lineEdit()->setText(textFromValue(value()));
}
