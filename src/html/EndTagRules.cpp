/*
 * Decides from plain text which end tag the editor should add. ScanMarkup reads the text before
 * the caret and tells what is open there, and EndTagFollows checks the text after it, so that a
 * tag already present is not written twice.
 */
#include "html/EndTagRules.h"

#include "html/HtmlVocabulary.h"
#include "html/MarkupScanner.h"

namespace html {

QString EndTagForTypedGreaterThan(QStringView before, QStringView after)
{
    if (!before.endsWith(u'>'))
        return {};
    // Without the ">" the scan ends still inside the tag.
    const QStringView tag = before.chopped(1);
    const MarkupState state = ScanMarkup(tag);
    if (state.region != MarkupState::Region::Tag || state.endTag || state.tagName.isEmpty())
        return {};
    if (state.part == MarkupState::TagPart::QuotedValue || tag.endsWith(u'/'))
        return {};
    if (IsVoidElement(state.tagName) || EndTagFollows(after, state.tagName))
        return {};
    return QStringLiteral("</%1>").arg(state.tagName);
}

QString InnermostOpenElement(QStringView before)
{
    const MarkupState state = ScanMarkup(before);
    switch (state.region) {
    case MarkupState::Region::Text:
    case MarkupState::Region::Script:
    case MarkupState::Region::StyleSheet:
        return state.openElements.isEmpty() ? QString() : state.openElements.last();
    default:
        return {};
    }
}

bool EndTagFollows(QStringView after, QStringView element)
{
    qsizetype i = 0;
    while (i < after.size() && after[i].isSpace())
        ++i;
    const QStringView tag = after.sliced(i);
    if (!tag.startsWith(u"</") || !tag.sliced(2).startsWith(element, Qt::CaseInsensitive))
        return false;
    // The name must end here: for "b", "</body>" is no match, but "</b" at the very end of the
    // text is.
    const QStringView end = tag.sliced(2 + element.size());
    return end.isEmpty() || end.front() == u'>' || end.front().isSpace();
}

} // namespace html
