/*
 * Hands out the installed prompts or, without a replacement, one shared WidgetPrompts built on
 * first use; also converts filter strings.
 */
#include "dialogs/Prompts.h"

#include "dialogs/WidgetPrompts.h"

#include <QStringList>

namespace {

WidgetPrompts &widgetPrompts()
{
    static WidgetPrompts instance;
    return instance;
}

Prompts *installed = nullptr;

} // namespace

Prompts &prompts()
{
    return installed ? *installed : widgetPrompts();
}

void setPrompts(Prompts *replacement)
{
    installed = replacement;
}

QStringList qtFilterList(const QString &filter)
{
    QStringList result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // Walks in pairs, so the empty part after a closing bar is ignored: "Text|*.a;*.b|" gives the
    // single entry "Text (*.a *.b)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts.at(i);
        QString patterns = parts.at(i + 1);
        if (description.isEmpty() && patterns.isEmpty())
            continue;
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        result << QStringLiteral("%1 (%2)").arg(description, patterns);
    }
    return result;
}
