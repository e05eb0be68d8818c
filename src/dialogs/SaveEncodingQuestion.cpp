/*
 * Builds the question about characters the code page cannot hold, asks it through prompts() and
 * reduces the answer to a bool. The text names the document, the code page, the number of such
 * characters and the first of them.
 */
#include "dialogs/SaveEncodingQuestion.h"

#include "dialogs/Prompts.h"
#include "encoding/CodePageNames.h"

namespace {

// "„€” (U+20AC)", or only "U+0085" for a character that cannot be shown.
QString describeCharacter(char32_t c)
{
    // Pads to at least four digits and keeps longer codes whole: 0x85 gives U+0085, 0x1F600 gives
    // U+1F600.
    const QString code = QStringLiteral("U+%1").arg(quint32(c), 4, 16, QLatin1Char('0')).toUpper();
    // Surrogates and values above 0x10FFFF are no characters, so they are shown by code alone.
    const bool showable = !(c >= 0xD800 && c <= 0xDFFF) && c <= 0x10FFFF && QChar::isPrint(c);
    if (!showable)
        return code;
    return QStringLiteral("\u201E%1\u201D (%2)").arg(QString::fromUcs4(&c, 1), code);
}

} // namespace

QString unrepresentableCharactersQuestion(const QString &documentName, int codePage,
                                          const UnrepresentableCharacters &found)
{
    // One arg() call fills all four places in a single pass, so a "%2" inside the document name
    // stays as it is.
    return QStringLiteral("Dokument \u201E%1\u201D zawiera znaki, których nie można zapisać w stronie "
                          "kodowej %2 (liczba znaków: %3, pierwszy z nich: %4).\r\n\r\n"
                          "Czy zapisać te znaki jako numeryczne odwołania znakowe (np. &#8222;)?\r\n"
                          "Wybierz \u201EAnuluj\u201D, aby nie zapisywać pliku.")
        .arg(documentName, codePageName(codePage), QString::number(found.count),
             describeCharacter(found.first));
}

bool askWriteCharacterReferences(QWidget *parent, const QString &documentName, int codePage,
                                 const UnrepresentableCharacters &found)
{
    const QMessageBox::StandardButton answer =
        prompts().ask(parent, QStringLiteral("Vyn"),
                      unrepresentableCharactersQuestion(documentName, codePage, found),
                      QMessageBox::Warning, QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Yes);
    return answer == QMessageBox::Yes;
}
