/*
 * Builds a small modal dialog that asks whether to replace the occurrence just found. Its four
 * buttons end it with different result codes, which is how the answer reaches whoever runs it.
 * PositionNearMatch sets the question and moves the window, and can be called again for another
 * match.
 */
#include "dialogs/dlgConfirmReplace.h"

#include "dialogs/ConfirmReplacePlacement.h"
#include "dialogs/DialogWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

// A QPointer does not own the dialog and turns null when it is deleted, so test it before use.
QPointer<TConfirmReplaceDialog> ConfirmReplaceDialog;

TConfirmReplaceDialog::TConfirmReplaceDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ConfirmReplaceDialog"));
    setWindowTitle(QStringLiteral("Potwierdź zamianę"));
    setModal(true);
    // The children sit at fixed coordinates without a layout, so the size and their geometry must
    // change together: the last button ends at 266 + 123 = 389 and the button row at 64 + 26 = 90,
    // both 8 short of the edge.
    setFixedSize(397, 98);
    setFixedSizeDialogFrame(*this);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(16, 14, 32, 32);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this).pixmap(32, 32));

    lblConfirmation = new QLabel(this);
    lblConfirmation->setObjectName(QStringLiteral("lblConfirmation"));
    lblConfirmation->setGeometry(60, 10, 325, 44);
    lblConfirmation->setWordWrap(true);
    lblConfirmation->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The searched text is often mark-up: never let the label read it as rich text.
    lblConfirmation->setTextFormat(Qt::PlainText);

    auto makeButton = [this](const char *name, const QString &text, int left, int width) {
        auto *button = new QPushButton(text, this);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(left, 64, width, 26);
        return button;
    };
    btnReplace = makeButton("btnReplace", QStringLiteral("&Tak"), 8, 80);
    btnSkip = makeButton("btnSkip", QStringLiteral("&Nie"), 94, 80);
    btnCancel = makeButton("btnCancel", QStringLiteral("&Anuluj"), 180, 80);
    btnReplaceAll = makeButton("btnReplaceAll", QStringLiteral("Tak na &wszystkie"), 266, 123);
    btnReplace->setDefault(true);

    connect(btnReplace, &QPushButton::clicked, this, [this] { done(Yes); });
    connect(btnSkip, &QPushButton::clicked, this, [this] { done(No); });
    // Escape also ends in reject(), so it gives the same result as this button.
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnReplaceAll, &QPushButton::clicked, this, [this] { done(YesToAll); });
}

QString TConfirmReplaceDialog::question(const QString &text)
{
    // The single arg() call fills only the template's marker, so a "%1" within the found text
    // stays as it is.
    return QStringLiteral("Zastąpić znalezione wystąpienie \"%1\"?").arg(text);
}

void TConfirmReplaceDialog::PositionNearMatch(const QRect &editorRect, int x, int y1, int y2,
                                              const QString &text)
{
    lblConfirmation->setText(question(text));
    // Once the window has been shown its frame is known and counts in its size.
    const QSize dialogSize = frameGeometry().size();
    // The size does not depend on the question, because the dialog is fixed and the label wraps.
    // For a window move() takes screen coordinates, so the computed position has to be in them.
    move(confirmReplacePosition(editorRect, dialogSize, x, y1, y2));
}
