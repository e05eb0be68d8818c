#pragma once
// The "OK" (default, accepts) and "Anuluj" (rejects, Esc) buttons of the program's dialogs,
// named okButton and cancelButton.

class QDialog;
class QPushButton;

struct OkCancelButtons {
    QPushButton *ok;
    QPushButton *cancel;
};

OkCancelButtons makeOkCancelButtons(QDialog *dialog);
