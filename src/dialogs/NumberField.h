#pragma once
// A number field whose empty entry counts as its lowest value: the value applies as soon as
// the field is emptied, and leaving the field shows it. Other entries are held to the range
// as the spin box holds them (digits only, nothing beyond the bounds).

#include <QSpinBox>

class NumberField : public QSpinBox {
    Q_OBJECT
public:
    NumberField(int minimum, int maximum, int value, QWidget *parent = nullptr);

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    int valueFromText(const QString &text) const override;
    void focusOutEvent(QFocusEvent *event) override;
};
