#pragma once
// A Hunspell dictionary of one language with the user's own words: which words are right
// and what to offer for one that is not. Words go to the dictionary in its own encoding.

#include "editor/Spelling.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <memory>

class Hunspell;
class QStringDecoder;
class QStringEncoder;

class SpellingDictionary final : public Spelling {
public:
    ~SpellingDictionary() override;

    // Loads the dictionary <affixFile, dictionaryFile> (this takes a good part of a second
    // for a large language: run it off the interface thread) and the user's words, one a
    // line in UTF-8, from userWordsFile, which need not exist. nullptr (with the reason in
    // Polish) when the dictionary's files cannot be read or its encoding is unknown.
    static std::unique_ptr<SpellingDictionary> load(const QString &affixFile, const QString &dictionaryFile,
                                                     const QString &userWordsFile, QString *error);

    bool isCorrect(const QString &word) override;
    QStringList suggestions(const QString &word) override;
    // Writes the word into the user's file (the whole file anew, atomically).
    bool addWord(const QString &word, QString *error) override;
    void ignoreWord(const QString &word) override;

private:
    SpellingDictionary();
    // The word in the dictionary's encoding; empty when the encoding cannot hold it.
    std::string encoded(const QString &word) const;
    QString decoded(const std::string &word) const;

    std::unique_ptr<Hunspell> m_hunspell;
    int m_eightBitCodePage = -1; // the program's own table, or -1
    std::unique_ptr<QStringEncoder> m_encoder;
    std::unique_ptr<QStringDecoder> m_decoder;
    QString m_userWordsFile;
    QStringList m_userWords;
    QSet<QString> m_ignored;
    // Every word asked about, with the answer: the lines in view ask about the same words
    // again and again.
    QHash<QString, bool> m_answers;
};
