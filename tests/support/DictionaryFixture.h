/*
 * Writes a word list and its affix file as the pair name.aff and name.dic in a given folder, both
 * through one conversion, so that their bytes match the character set the affix file declares.
 */
#pragma once
// A small spelling dictionary written for a test, in ISO-8859-2 as the Polish one is.

#include "encoding/CodePages.h"

#include <QFile>
#include <QStringList>

inline bool writeTestDictionary(const QString &folder, const QString &name, const QStringList &words)
{
    const auto iso88592 = [](const QString &text) {
        QByteArray bytes;
        // Going by code points makes a surrogate pair one character, hence one byte.
        for (const char32_t c : text.toUcs4())
            bytes += char(byteFromChar(CodePage::Iso88592, c));
        return bytes;
    };
    QFile affix(folder + QLatin1Char('/') + name + QStringLiteral(".aff"));
    QFile list(folder + QLatin1Char('/') + name + QStringLiteral(".dic"));
    if (!affix.open(QIODevice::WriteOnly) || !list.open(QIODevice::WriteOnly))
        return false;
    affix.write("SET ISO8859-2\nTRY " + iso88592(QStringLiteral("aąbcćdeęfghijklłmnńoóprsśtuwyzźż")) + "\n");
    // The list format starts with the word count, then has one word per line.
    list.write(QByteArray::number(words.size()) + "\n" + iso88592(words.join(QLatin1Char('\n'))) + "\n");
    return true;
}
