/*
 * Compares the requested font with the one QFontInfo reports as really used, and changes only a
 * family that is not listed or a missing style name.
 */
#include "app/ListedFont.h"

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
