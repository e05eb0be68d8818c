#include "app/SharedState.h"

#include "app/ActionList.h"

#include <QApplication>
#include <QListWidget>
#include <QPointer>

QString WorkPath;

namespace {
QPointer<QListWidget> codePageList;

QFont &fallbackFont()
{
    static QFont font(QStringLiteral("Courier New"), 9);
    return font;
}
} // namespace

void registerCodePageList(QListWidget *list)
{
    codePageList = list;
}

QFont sharedEditorFont()
{
    return codePageList ? codePageList->font() : fallbackFont();
}

void setSharedEditorFont(const QFont &font)
{
    if (codePageList)
        codePageList->setFont(font);
    else
        fallbackFont() = font;
}

QStringList codePageNames()
{
    if (codePageList && codePageList->count() == 3) {
        QStringList names;
        for (int i = 0; i < codePageList->count(); ++i)
            names << codePageList->item(i)->text();
        return names;
    }
    return {QStringLiteral("Windows-1250"), QStringLiteral("ISO-8859-2"), QStringLiteral("UTF-8")};
}

QString codePageName(int codePage)
{
    const QStringList names = codePageNames();
    return codePage >= 0 && codePage < names.size() ? names.at(codePage) : QString();
}

bool specialCharsEnabled()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *action = window->findChild<QAction *>(QStringLiteral("vwSpecialChars")))
            return action->isChecked();
    return false;
}

QString folderWithSeparator(const QString &fileName)
{
    const int slash = fileName.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : fileName.left(slash + 1);
}
