/*
 * Turns a message code of the markup checker and its arguments into a Polish sentence. A constant
 * table holds the codes, the number of arguments each text expects and the texts with numbered
 * places. The first call builds a hash over that table, and later calls only read it. A lookup
 * that finds no text, or one made for another number of arguments, gives an empty string, so the
 * caller can tell that there is no translation. Otherwise the text is copied once from left to
 * right with the arguments put in their places.
 */
#include "integration/TidyMessageTexts.h"

#include <QHash>

namespace {

// Each text takes the message's arguments as %1, %2, ... in the checker's order.
struct PolishText {
    // Must match the checker's name for the message exactly, including case, as the lookup
    // compares the bytes.
    const char *code;
    // Must equal the number of arguments the checker passes with this code. With any other number
    // the message comes back untranslated, so a wrong count here silently switches the text off.
    int arguments;
    // UTF-8. The places are numbered by the checker's order and not by their position in the
    // sentence, so a text may use them in another order. REPEATED_ATTRIBUTE does: with "<p>", "a"
    // and "class" it names the attribute "class" first and the dropped value "a" after it.
    const char *text;
};

// The order of the rows has no meaning, but each code may stand here only once: the hash keeps one
// entry per key, so a later row would replace an earlier one. A new row needs a count that agrees
// with the highest place its text uses.
constexpr PolishText PolishTexts[] = {
    {"MISSING_DOCTYPE", 0, "brak deklaracji <!DOCTYPE>"},
    {"DOCTYPE_AFTER_TAGS", 0, "deklaracja <!DOCTYPE> nie może stać po elementach"},
    {"MALFORMED_DOCTYPE", 0, "pominięto błędną deklarację <!DOCTYPE>"},
    {"MISSING_TITLE_ELEMENT", 0, "brak elementu title"},
    {"MISSING_ENDTAG_FOR", 1, "brak </%1>"},
    {"MISSING_ENDTAG_BEFORE", 2, "brak </%1> przed %2"},
    {"MISSING_ENDTAG_OPTIONAL", 1, "brak nieobowiązkowego znacznika zamykającego </%1>"},
    {"MISSING_STARTTAG", 1, "brak <%1>"},
    {"DISCARDING_UNEXPECTED", 1, "nieoczekiwany %1 (pominięty)"},
    {"NON_MATCHING_ENDTAG", 2, "nieoczekiwane zamknięcie %1 (przyjęto </%2>)"},
    {"UNEXPECTED_ENDTAG", 1, "nieoczekiwany </%1>"},
    {"UNEXPECTED_ENDTAG_ERR", 1, "nieoczekiwany </%1>"},
    {"UNEXPECTED_ENDTAG_IN", 2, "nieoczekiwany </%1> w <%2>"},
    {"INSERTING_TAG", 1, "brak <%1> (przyjęto domyślnie)"},
    {"TAG_NOT_ALLOWED_IN", 2, "%1 nie jest dozwolony w elementach <%2>"},
    {"PREVIOUS_LOCATION", 1, "tu zaczyna się <%1>"},
    {"CANT_BE_NESTED", 1, "%1 nie może być zagnieżdżony"},
    {"ILLEGAL_NESTING", 1, "%1 nie powinien być zagnieżdżony"},
    {"NESTED_EMPHASIS", 1, "zagnieżdżone wyróżnienie %1"},
    {"COERCE_TO_ENDTAG", 2, "<%1> ma zapewne być </%2>"},
    {"CONTENT_AFTER_BODY", 0, "treść po końcu elementu body"},
    {"ELEMENT_NOT_EMPTY", 1, "element %1 nie jest pusty albo nie jest zamknięty"},
    {"TRIM_EMPTY_ELEMENT", 1, "pusty element %1"},
    {"UNKNOWN_ELEMENT", 1, "nieznany element %1"},
    {"UNKNOWN_ELEMENT_LOOKS_CUSTOM", 1, "nieznany element %1"},
    {"PROPRIETARY_ELEMENT", 1, "element %1 nie należy do standardu W3C"},
    {"REMOVED_HTML5", 1, "element %1 nie istnieje w HTML5"},
    {"ELEMENT_VERS_MISMATCH_WARN", 2, "element %1 nie istnieje w %2"},
    {"ELEMENT_VERS_MISMATCH_ERROR", 2, "element %1 nie istnieje w %2"},
    {"OBSOLETE_ELEMENT", 2, "przestarzały element %1, zamiast niego %2"},
    {"REPLACING_ELEMENT", 2, "%1 zamiast %2"},
    {"REPLACING_UNEX_ELEMENT", 2, "nieoczekiwany %1 zamiast %2"},
    {"USING_BR_INPLACE_OF", 1, "<br> zamiast %1"},
    {"TOO_MANY_ELEMENTS", 1, "za dużo elementów %1"},
    {"TOO_MANY_ELEMENTS_IN", 2, "za dużo elementów %1 w <%2>"},
    {"FOUND_STYLE_IN_BODY", 0, "znacznik <style> w <body>"},
    {"MISSING_ATTRIBUTE", 2, "%1 nie ma atrybutu „%2”"},
    {"MISSING_ATTR_VALUE", 2, "%1: atrybut „%2” nie ma wartości"},
    {"BAD_ATTRIBUTE_VALUE", 3, "%1: atrybut „%2” ma niepoprawną wartość „%3”"},
    {"INVALID_ATTRIBUTE", 3, "%1: niepoprawna nazwa atrybutu „%2” (wartość „%3”)"},
    {"MISMATCHED_ATTRIBUTE_WARN", 3, "%1: atrybut „%2” jest niedozwolony w %3"},
    {"MISMATCHED_ATTRIBUTE_ERROR", 3, "%1: atrybut „%2” jest niedozwolony w %3"},
    {"PROPRIETARY_ATTRIBUTE", 2, "%1: atrybut „%2” nie należy do standardu"},
    {"PROPRIETARY_ATTR_VALUE", 2, "%1: wartość atrybutu „%2” nie należy do standardu"},
    {"REPEATED_ATTRIBUTE", 3, "%1: powtórzony atrybut „%3” (wartość „%2” pominięta)"},
    {"JOINING_ATTRIBUTE", 2, "%1: powtórzony atrybut „%2” (wartości połączone)"},
    {"ANCHOR_NOT_UNIQUE", 2, "%1: kotwica „%2” jest już zdefiniowana"},
    {"ID_NAME_MISMATCH", 1, "%1: różne wartości atrybutów id i name"},
    {"MISSING_QUOTEMARK", 1, "%1: brak zamykającego cudzysłowu wartości atrybutu"},
    {"MISSING_QUOTEMARK_OPEN", 1, "wartość atrybutu „%1” bez cudzysłowu"},
    {"SUSPECTED_MISSING_QUOTE", 0, "prawdopodobnie brak cudzysłowu w wartości atrybutu"},
    {"UNEXPECTED_QUOTEMARK", 1, "%1: nieoczekiwany albo powtórzony cudzysłów"},
    {"UNEXPECTED_GT", 1, "%1: brak „>” na końcu znacznika"},
    {"UNEXPECTED_EQUALSIGN", 1, "%1: nieoczekiwany znak „=” zamiast nazwy atrybutu"},
    {"UNEXPECTED_END_OF_FILE", 1, "nieoczekiwany koniec pliku %1"},
    {"UNEXPECTED_END_OF_FILE_ATTR", 1, "%1: koniec pliku wewnątrz atrybutów"},
    {"UNKNOWN_ENTITY", 1, "znak & bez zapisu &amp; albo nieznana encja „%1”"},
    {"UNESCAPED_AMPERSAND", 0, "znak & należy zapisać jako &amp;"},
    {"MISSING_SEMICOLON", 1, "encja „%1” nie kończy się średnikiem"},
    {"MISSING_SEMICOLON_NCR", 1, "odwołanie do znaku „%1” nie kończy się średnikiem"},
    {"APOS_UNDEFINED", 0, "encja &apos; istnieje tylko w XML i XHTML"},
    {"INVALID_NCR", 2, "%1: niepoprawne odwołanie do znaku %2"},
    {"INVALID_SGML_CHARS", 2, "%1: niedozwolony kod znaku %2"},
    {"VENDOR_SPECIFIC_CHARS", 2, "%1: niedozwolony kod znaku %2"},
    {"INVALID_UTF8", 2, "%1: niepoprawne bajty UTF-8 (kod znaku %2)"},
    {"BACKSLASH_IN_URI", 1, "%1: adres zawiera ukośnik wsteczny „\\”"},
    {"FIXED_BACKSLASH", 1, "%1: ukośnik wsteczny w adresie"},
    {"ILLEGAL_URI_REFERENCE", 1, "%1: niepoprawnie zakodowany adres"},
    {"ESCAPED_ILLEGAL_URI", 1, "%1: niepoprawnie zakodowany adres"},
    {"ILLEGAL_URI_CODEPOINT", 1, "%1: niedozwolone znaki w adresie"},
    {"WHITE_IN_URI", 1, "%1: odstępy w adresie"},
    {"NEWLINE_IN_URI", 1, "%1: koniec linii w adresie"},
    {"MALFORMED_COMMENT", 0, "sąsiednie łączniki „--” wewnątrz komentarza"},
    {"MALFORMED_COMMENT_WARN", 0, "sąsiednie łączniki „--” wewnątrz komentarza"},
    {"MALFORMED_COMMENT_DROPPING", 0, "komentarz bez jednego łącznika (pominięty)"},
    {"MALFORMED_COMMENT_EOS", 0, "komentarz nie kończy się przed końcem dokumentu"},
    {"BAD_CDATA_CONTENT", 0, "„</” z literą jest tu niedozwolone"},
    {"XML_DECLARATION_DETECTED", 0, "deklaracja XML w stronie HTML"},
    {"SPACE_PRECEDING_XMLDECL", 0, "odstęp przed deklaracją XML"},
};

} // namespace

QString polishTidyMessage(QByteArrayView code, const QStringList &arguments)
{
    // Built once, on the first call, and the language guarantees that this is done by one thread
    // even if several arrive together. The keys are views and the values pointers, with no copies
    // made; that holds because the string literals and the table live as long as the program.
    static const QHash<QByteArrayView, const PolishText *> byCode = [] {
        QHash<QByteArrayView, const PolishText *> table;
        for (const PolishText &text : PolishTexts)
            table.insert(QByteArrayView(text.code), &text);
        return table;
    }();
    // For an unknown code value() gives a null pointer and, unlike operator[] on a hash that can
    // be changed, adds no entry.
    const PolishText *text = byCode.value(code);
    // The count is checked before filling, so a message whose arguments differ from what the text
    // was written for is not shown with gaps or with words in the wrong places.
    if (!text || text->arguments != arguments.size())
        return {};
    QString message = QString::fromUtf8(text->text);
    // One pass over the text, so that an argument that holds "%2" stays as it is.
    QString filled;
    // With the text "brak </%1> przed %2" and the arguments "b" and "%1" the result is "brak </b>
    // przed %1". Chained calls of QString::arg would look for places in the inserted text again.
    for (qsizetype i = 0; i < message.size(); ++i) {
        // A percent sign counts as a place only with a digit right after it. The length test keeps
        // a percent sign at the very end from reading past the text; it is copied like any other
        // character.
        if (message[i] == u'%' && i + 1 < message.size() && message[i + 1].isDigit()) {
            // Places count from 1 and the list from 0, so "%2" takes arguments[1]. Only one digit
            // is read, which limits a text to nine arguments: "%10" would mean the first argument
            // followed by a 0. value() gives an empty string for an index outside the list.
            filled += arguments.value(message[i + 1].digitValue() - 1);
            // Skips the digit; the loop's own step passes the percent sign.
            ++i;
        } else {
            filled += message[i];
        }
    }
    return filled;
}
