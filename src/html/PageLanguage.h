#pragma once
// The language a page declares for its text: the lang attribute of its html element.

#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace html {

// The value of the html element's lang (or xml:lang) attribute, trimmed, as written
// ("pl", "en-GB"); empty when the page declares none. Only the first html start tag counts;
// comments and the doctype before it are passed over.
QString pageLanguage(QByteArrayView utf8);

// The names of the spelling dictionaries that serve a language tag, the best first: "pl"
// gives pl_PL and pl, "en-GB" en_GB and en, "pl_PL" (a dictionary's own name) pl_PL and
// pl; nothing for an empty or malformed tag. (A dictionary of the language for another
// region may serve too: whoever looks the names up decides.)
QStringList dictionaryNamesFor(const QString &language);

} // namespace html
