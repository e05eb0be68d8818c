/*
 * Creates both buttons as children of the dialog, which thereby owns them, and connects their
 * clicks; putting them into a layout is left to the caller.
 */
#include "dialogs/OkCancelButtons.h"

#include <QDialog>
#include <QPushButton>

OkCancelButtons makeOkCancelButtons(QDialog *dialog)
{
    auto *ok = new QPushButton(QStringLiteral("OK"), dialog);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("Anuluj"), dialog);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return {ok, cancel};
}
