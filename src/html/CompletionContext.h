#pragma once
// What completion offers at the caret: from the text before it, whether an element name, an
// attribute, an attribute's value, an entity, a CSS property or a property's keyword is being
// written and how much of it; the names that fit; and what choosing one of them writes.

#include <QString>
#include <QStringList>
#include <QStringView>

namespace html {

// The language of a whole document: HTML (PHP pages too) or a style sheet.
enum class DocumentLanguage { Html, StyleSheet };

struct CompletionContext {
    enum class Kind { None, Element, Attribute, AttributeValue, Entity, CssProperty, CssValue };
    Kind kind = Kind::None;
    QString typed;     // the part of the name or value written before the caret
    QString element;   // Attribute, AttributeValue: the element of the tag, as written
    QString attribute; // AttributeValue
    QString property;  // CssValue
    bool operator==(const CompletionContext &) const = default;
};

// The context at the end of `before` (the text before the caret, or its last part).
CompletionContext CompletionContextAt(QStringView before, DocumentLanguage language);

// The names the context offers that start with what was typed (ignoring letter case), in
// alphabetical order; right after "&" only the entities of HTML 4. Element and attribute names are written in upper case when
// upperCaseTags is set; values, entities and CSS are written as listed.
QStringList CompletionCandidates(const CompletionContext &context, bool upperCaseTags);

// What choosing a name writes in place of what was typed, and where the caret goes then
// (characters from the start of the text written; past its end it steps over text that
// follows). offersValues: a list of values follows (an attribute's, a property's).
struct CompletionInsertion {
    QString text;
    qsizetype caret = 0;
    bool offersValues = false;
    bool operator==(const CompletionInsertion &) const = default;
};
// `after` is the text after the caret (its first part).
CompletionInsertion CompletionInsertionFor(const CompletionContext &context, const QString &chosen,
                                           QStringView after);

} // namespace html
