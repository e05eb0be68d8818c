#include "dialogs/ReplaceQuestion.h"

#include "dialogs/ConfirmReplacePlacement.h"
#include "dialogs/DialogWindow.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QWindow>

QPointer<ReplaceQuestion> ConfirmReplaceDialog;

ReplaceQuestion::ReplaceQuestion(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ConfirmReplaceDialog"));
    setWindowTitle(QStringLiteral("Potwierdź zamianę"));
    setModal(true);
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
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnReplaceAll, &QPushButton::clicked, this, [this] { done(YesToAll); });
}

QString ReplaceQuestion::question(const QString &text)
{
    return QStringLiteral("Zastąpić znalezione wystąpienie \"%1\"?").arg(text);
}

void ReplaceQuestion::positionNearMatch(const QRect &editorRect, int x, int y1, int y2,
                                              const QString &text)
{
    lblConfirmation->setText(question(text));
    m_placement = Placement{editorRect, x, y1, y2};
    place();
}

// The dialog is kept clear of the occurrence with its frame, which the window manager adds
// around it. Before the window is first shown, the platform may not know that frame yet;
// the main window's frame, drawn by the same window manager, stands in for it then.
QMargins ReplaceQuestion::expectedFrameMargins() const
{
    if (const QWindow *own = windowHandle(); own && !own->frameMargins().isNull())
        return own->frameMargins();
    if (const QWidget *owner = parentWidget()) {
        if (const QWindow *main = owner->window()->windowHandle())
            return main->frameMargins();
    }
    return {};
}

void ReplaceQuestion::place()
{
    // The native window exists from here on, so that a platform that knows the frame
    // before the window is shown can tell.
    if (!windowHandle())
        create();
    m_placedWithFrame = expectedFrameMargins();
    const QPoint frame = confirmReplacePosition(m_placement->editor, size().grownBy(m_placedWithFrame),
                                                m_placement->x, m_placement->y1, m_placement->y2);
    // The window is placed by its inside: a position given for the frame of a window that
    // has not been framed yet would be taken for the inside, and the frame would then
    // reach up over the line below which the dialog should stand.
    setGeometry(QRect(frame + QPoint(m_placedWithFrame.left(), m_placedWithFrame.top()), size()));
}

bool ReplaceQuestion::event(QEvent *event)
{
    const bool handled = QDialog::event(event);
    // The frame becomes known once the window manager has framed the shown window; if it
    // differs from the one the dialog was placed with, the dialog is placed again.
    const QEvent::Type type = event->type();
    if (m_placement && (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize)) {
        if (const QWindow *own = windowHandle()) {
            const QMargins frame = own->frameMargins();
            if (!frame.isNull() && frame != m_placedWithFrame)
                place();
        }
    }
    return handled;
}
