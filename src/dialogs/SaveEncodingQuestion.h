#pragma once
// The question asked before a document is saved in a code page that cannot hold some of its
// characters: write them as numeric character references, or do not save at all.

#include "encoding/CharacterReferences.h"

#include <QString>

class QWidget;

// The question's text; `documentName` is the file name shown to the user, `codePage` 0-2.
QString unrepresentableCharactersQuestion(const QString &documentName, int codePage,
                                          const UnrepresentableCharacters &found);

// Asks through prompts() (caption "Vyn", Yes and Cancel, Yes the default, so Enter writes
// the references). True when the characters are to be written as references; false when
// the save is to be cancelled.
bool askWriteCharacterReferences(QWidget *parent, const QString &documentName, int codePage,
                                 const UnrepresentableCharacters &found);
