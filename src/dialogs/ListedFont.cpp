#include "dialogs/ListedFont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

QFont fontWithListedFamily(const QFont &font)
{
    QFont listed = font;
    const QFontInfo drawnWith(font);
    if (!QFontDatabase::families().contains(font.family(), Qt::CaseInsensitive) && !drawnWith.family().isEmpty())
        listed.setFamily(drawnWith.family());
    if (listed.styleName().isEmpty() && !drawnWith.styleName().isEmpty())
        listed.setStyleName(drawnWith.styleName());
    return listed;
}

namespace {

bool systemKnowsFamily(const QString &family)
{
    if (QFontDatabase::families().contains(family, Qt::CaseInsensitive))
        return true;
    // An alias resolves to a family of its own; a name the system does not know gets the
    // same substitute as any other unknown name.
    const QString unknown = QFontInfo(QFont(QStringLiteral("Vyn: no such font family"))).family();
    return !family.isEmpty() && QFontInfo(QFont(family)).family() != unknown;
}

} // namespace

EditorFont editorFontFor(const QString &family, int pointSize)
{
    EditorFont chosen;
    if (systemKnowsFamily(family)) {
        chosen.font = QFont(family);
    } else {
        chosen.font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        chosen.missingFamily = family;
    }
    chosen.font.setPointSize(pointSize);
    return chosen;
}

QString editorFontCaption(const EditorFont &font)
{
    if (font.missingFamily.isEmpty())
        return {};
    // The family as the dialog lists it ("monospace" is listed as "Monospace").
    QString shown = fontWithListedFamily(font.font).family();
    for (const QString &listed : QFontDatabase::families())
        if (listed.compare(shown, Qt::CaseInsensitive) == 0)
            shown = listed;
    return QStringLiteral("%1 (brak czcionki „%2”)").arg(shown, font.missingFamily);
}
