#include "dialogs/StandardDialogs.h"

#include "dialogs/ListedFont.h"
#include "dialogs/DialogWindow.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>

std::unique_ptr<QInputDialog> makeInputDialog(QWidget *parent, const QString &caption, const QString &prompt,
                                              const QString &initial)
{
    auto dialog = std::make_unique<QInputDialog>(parent);
    dialog->setWindowTitle(caption);
    dialog->setLabelText(prompt);
    dialog->setInputMode(QInputDialog::TextInput);
    dialog->setTextValue(initial);
    setFixedSizeDialogFrame(*dialog);
    // Qt sizes an input box by its field and buttons, which leaves a longer title cut: the
    // field grows until the title fits. The layout then fixes the box's size.
    const int missing = titleBarWidth(caption) - dialog->sizeHint().width();
    if (auto *field = dialog->findChild<QLineEdit *>(); field && missing > 0)
        field->setMinimumWidth(field->sizeHint().width() + missing);
    if (dialog->layout())
        dialog->layout()->setSizeConstraint(QLayout::SetFixedSize);
    return dialog;
}

std::unique_ptr<QFontDialog> makeFontDialog(QWidget *parent, const QFont &initial)
{
    auto dialog = std::make_unique<QFontDialog>(fontWithListedFamily(initial), parent);
    dialog->setOption(QFontDialog::DontUseNativeDialog);
    // No effects section: only family, style and size can be chosen. Qt's dialog has no
    // option for that; its underline and strike-out boxes sit in one group box, which
    // shares its row with the sample box. The sample box then keeps the row's height.
    QGroupBox *effects = nullptr;
    for (QCheckBox *effect : dialog->findChildren<QCheckBox *>())
        if (auto *group = qobject_cast<QGroupBox *>(effect->parentWidget()))
            effects = group;
    if (effects) {
        const int rowHeight = qMax(effects->sizeHint().height(), 4 * dialog->fontMetrics().height());
        for (QGroupBox *group : dialog->findChildren<QGroupBox *>())
            if (group != effects && group->findChild<QLineEdit *>())
                group->setMinimumHeight(rowHeight);
        effects->hide();
    }
    return dialog;
}
