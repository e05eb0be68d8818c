#include "html/CompletionContext.h"

#include "html/CssVocabulary.h"
#include "html/HtmlEntityNames.h"
#include "html/HtmlVocabulary.h"
#include "html/MarkupScanner.h"

#include <QList>

#include <algorithm>
#include <optional>

namespace html {

namespace {

using Kind = CompletionContext::Kind;

bool isCssNameCharacter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-';
}

bool isEntityNameCharacter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// The name characters at the end of text.
QStringView trailingName(QStringView text, bool (*isNameCharacter)(QChar))
{
    qsizetype start = text.size();
    while (start > 0 && isNameCharacter(text[start - 1]))
        --start;
    return text.sliced(start);
}

// "&na" at the end of text: the name so far, or nothing.
std::optional<QString> entityBeingWritten(QStringView text)
{
    const QStringView name = trailingName(text, isEntityNameCharacter);
    const qsizetype ampersand = text.size() - name.size() - 1;
    if (ampersand < 0 || text[ampersand] != u'&')
        return std::nullopt;
    return name.toString();
}

// Where the end of a style sheet (or of a declaration list, as in a style attribute) lies:
// in a declaration's property name or value, or elsewhere (a selector, a comment, a string).
CompletionContext styleSheetContext(QStringView css, bool declarationsOnly)
{
    // Blocks opened and not closed: true for a block of declarations, false for one of rules
    // (@media and its kind).
    QList<bool> blocks;
    if (declarationsOnly)
        blocks << true;
    qsizetype statementStart = 0; // after the last "{", "}" or ";"
    qsizetype colon = -1;         // the declaration's ":" once written
    const qsizetype size = css.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = css[i];
        if (c == u'/' && i + 1 < size && css[i + 1] == u'*') {
            const qsizetype end = css.indexOf(u"*/", i + 2);
            if (end < 0)
                return {};
            i = end + 1;
            continue;
        }
        if (c == u'"' || c == u'\'') {
            const qsizetype end = css.indexOf(c, i + 1);
            if (end < 0)
                return {};
            i = end;
            continue;
        }
        if (c == u'{') {
            const QStringView prelude = css.sliced(statementStart, i - statementStart).trimmed();
            const bool ruleList = prelude.startsWith(u'@') && !prelude.startsWith(u"@font-face")
                && !prelude.startsWith(u"@page");
            blocks << !ruleList;
            statementStart = i + 1;
            colon = -1;
        } else if (c == u'}') {
            if (!blocks.isEmpty())
                blocks.removeLast();
            statementStart = i + 1;
            colon = -1;
        } else if (c == u';') {
            statementStart = i + 1;
            colon = -1;
        } else if (c == u':' && colon < 0) {
            colon = i;
        }
    }
    if (blocks.isEmpty() || !blocks.last())
        return {};
    CompletionContext context;
    if (colon < 0) {
        const QStringView statement = css.sliced(statementStart);
        const QStringView name = trailingName(statement, isCssNameCharacter);
        if (!statement.chopped(name.size()).trimmed().isEmpty())
            return {};
        context.kind = Kind::CssProperty;
        context.typed = name.toString();
        return context;
    }
    context.kind = Kind::CssValue;
    context.property = css.sliced(statementStart, colon - statementStart).trimmed().toString();
    context.typed = trailingName(css.sliced(colon + 1), isCssNameCharacter).toString();
    return context;
}

bool startsWithIgnoringCase(const QString &name, const QString &typed)
{
    return name.startsWith(typed, Qt::CaseInsensitive);
}

// The names that start with what was typed, ordered without regard to letter case (as the
// list matches what is typed), names that differ only by case in their table's order.
QStringList withPrefix(const QStringList &names, const QString &typed)
{
    QStringList fitting;
    for (const QString &name : names)
        if (startsWithIgnoringCase(name, typed))
            fitting << name;
    std::stable_sort(fitting.begin(), fitting.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return fitting;
}

} // namespace

CompletionContext CompletionContextAt(QStringView before, DocumentLanguage language)
{
    if (language == DocumentLanguage::StyleSheet)
        return styleSheetContext(before, false);

    const MarkupState state = ScanMarkup(before);
    CompletionContext context;
    switch (state.region) {
    case MarkupState::Region::Text:
        if (const auto entity = entityBeingWritten(before)) {
            context.kind = Kind::Entity;
            context.typed = *entity;
        }
        return context;
    case MarkupState::Region::StyleSheet:
        return styleSheetContext(before.sliced(state.styleSheetStart), false);
    case MarkupState::Region::Tag:
        break;
    default:
        return context;
    }
    if (state.endTag)
        return context;
    context.element = state.tagName;
    switch (state.part) {
    case MarkupState::TagPart::Name:
        context.kind = Kind::Element;
        context.typed = state.tagName;
        break;
    case MarkupState::TagPart::BetweenAttributes:
        context.kind = state.tagName.isEmpty() ? Kind::None : Kind::Attribute;
        break;
    case MarkupState::TagPart::AttributeName:
        context.kind = Kind::Attribute;
        context.typed = state.attribute;
        break;
    case MarkupState::TagPart::QuotedValue:
        if (state.attribute.compare(u"style", Qt::CaseInsensitive) == 0)
            return styleSheetContext(state.value, true);
        if (const auto entity = entityBeingWritten(state.value)) {
            context.kind = Kind::Entity;
            context.typed = *entity;
            context.element.clear();
            return context;
        }
        context.kind = Kind::AttributeValue;
        context.attribute = state.attribute;
        context.typed = state.value;
        break;
    default:
        break;
    }
    if (context.kind == Kind::None)
        context.element.clear();
    return context;
}

QStringList CompletionCandidates(const CompletionContext &context, bool upperCaseTags)
{
    QStringList names;
    switch (context.kind) {
    case Kind::None:
        return {};
    case Kind::Element:
        names = withPrefix(HtmlElementNames(), context.typed);
        break;
    case Kind::Attribute:
        names = withPrefix(HtmlAttributeNames(context.element), context.typed);
        break;
    case Kind::AttributeValue:
        return withPrefix(HtmlAttributeValues(context.element, context.attribute), context.typed);
    case Kind::Entity:
        // Right after "&" the names of HTML 4: a list of every name would be long to show
        // and long to read.
        return withPrefix(context.typed.isEmpty() ? Html4EntityNames() : HtmlEntityNames(), context.typed);
    case Kind::CssProperty:
        return withPrefix(CssPropertyNames(), context.typed);
    case Kind::CssValue:
        return withPrefix(CssPropertyValues(context.property), context.typed);
    }
    if (upperCaseTags)
        for (QString &name : names)
            name = name.toUpper();
    return names;
}

CompletionInsertion CompletionInsertionFor(const CompletionContext &context, const QString &chosen,
                                           QStringView after)
{
    CompletionInsertion insertion{chosen, chosen.size(), false};
    switch (context.kind) {
    case Kind::Attribute:
        // A value already given (the name was being corrected) keeps its "=".
        if (!after.startsWith(u'=')) {
            insertion.text += QStringLiteral("=\"\"");
            insertion.caret = insertion.text.size() - 1;
            insertion.offersValues = !HtmlAttributeValues(context.element, chosen).isEmpty();
        }
        break;
    case Kind::AttributeValue:
        // The caret leaves the value when its closing quote follows.
        if (after.startsWith(u'"') || after.startsWith(u'\''))
            ++insertion.caret;
        break;
    case Kind::Entity:
        // A ";" already there is stepped over.
        if (after.startsWith(u';')) {
            ++insertion.caret;
        } else {
            insertion.text += u';';
            insertion.caret = insertion.text.size();
        }
        break;
    case Kind::CssProperty:
        if (!after.trimmed().startsWith(u':')) {
            insertion.text += QStringLiteral(": ");
            insertion.caret = insertion.text.size();
            insertion.offersValues = true;
        }
        break;
    default:
        break;
    }
    return insertion;
}

} // namespace html
