#include "dialogs/ReplaceQuestion.h"

#include "dialogs/ConfirmReplacePlacement.h"
#include "dialogs/DialogWindow.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QWindow>

ReplaceQuestion::ReplaceQuestion(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("replaceQuestion"));
    setWindowTitle(QStringLiteral("Potwierdź zamianę"));
    setModal(true);
    setFixedSize(397, 98);
    setFixedSizeDialogFrame(*this);

    m_iconLabel = new QLabel(this);
    m_iconLabel->setObjectName(QStringLiteral("iconLabel"));
    m_iconLabel->setGeometry(16, 14, 32, 32);
    m_iconLabel->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this).pixmap(32, 32));

    m_questionLabel = new QLabel(this);
    m_questionLabel->setObjectName(QStringLiteral("questionLabel"));
    m_questionLabel->setGeometry(60, 10, 325, 44);
    m_questionLabel->setWordWrap(true);
    m_questionLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The searched text is often mark-up: never let the label read it as rich text.
    m_questionLabel->setTextFormat(Qt::PlainText);

    auto makeButton = [this](const char *name, const QString &text, int left, int width) {
        auto *button = new QPushButton(text, this);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(left, 64, width, 26);
        return button;
    };
    m_replaceButton = makeButton("replaceButton", QStringLiteral("&Tak"), 8, 80);
    m_skipButton = makeButton("skipButton", QStringLiteral("&Nie"), 94, 80);
    m_cancelButton = makeButton("cancelButton", QStringLiteral("&Anuluj"), 180, 80);
    m_replaceAllButton = makeButton("replaceAllButton", QStringLiteral("Tak na &wszystkie"), 266, 123);
    m_replaceButton->setDefault(true);

    connect(m_replaceButton, &QPushButton::clicked, this, [this] { done(Yes); });
    connect(m_skipButton, &QPushButton::clicked, this, [this] { done(No); });
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_replaceAllButton, &QPushButton::clicked, this, [this] { done(YesToAll); });
}

void ReplaceQuestion::focusReplaceButton()
{
    m_replaceButton->setFocus();
}

QString ReplaceQuestion::question(const QString &text)
{
    return QStringLiteral("Zastąpić znalezione wystąpienie \"%1\"?").arg(text);
}

void ReplaceQuestion::askAboutFile(const QString &text, const QString &filePath, int line)
{
    m_questionLabel->setText(QStringLiteral("Zastąpić wystąpienie \"%1\" w pliku %2 (wiersz %3)?")
                                 .arg(text, QFileInfo(filePath).fileName())
                                 .arg(line));
    m_questionLabel->setToolTip(QDir::toNativeSeparators(filePath));
    m_placement.reset();
}

void ReplaceQuestion::positionNearMatch(const QRect &editorRect, int x, int y1, int y2,
                                              const QString &text)
{
    m_questionLabel->setText(question(text));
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
