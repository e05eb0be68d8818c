#pragma once
// A spelling dictionary as a document uses it: which words are right, what to offer for a
// word that is not, and the words the user adds or passes over.

#include <QString>
#include <QStringList>

class Spelling {
public:
    virtual ~Spelling() = default;

    virtual bool isCorrect(const QString &word) = 0;
    // The dictionary's suggestions for a word, the likeliest first.
    virtual QStringList suggestions(const QString &word) = 0;
    // Adds the word to the user's own dictionary for good; false (with the reason in Polish)
    // when it could not be stored. The word counts as right at once either way.
    virtual bool addWord(const QString &word, QString *error) = 0;
    // Passes over the word until the program ends.
    virtual void ignoreWord(const QString &word) = 0;
};
