#pragma once
// Every occurrence of a text in UTF-8 text, by the rules of the editor's search: with letter
// case the bytes must be equal; without, characters are compared after Unicode case folding
// (FoldedTextSearch); whole words are judged as the editor control judges them, by the
// classes of the characters on either side of each end.

#include <QByteArrayView>
#include <QList>
#include <QString>

struct TextMatch {
    qsizetype start = 0; // byte offsets into the text
    qsizetype end = 0;
    bool operator==(const TextMatch &) const = default;
};

struct TextMatchOptions {
    bool matchCase = false;
    bool wholeWords = false;
};

// The occurrences from the start of the text on, none overlapping the one before it. An
// empty needle finds nothing.
QList<TextMatch> findTextMatches(QByteArrayView utf8, const QString &needle, TextMatchOptions options);

// Whether [start, end) of the text starts and ends at word boundaries, as the editor
// control's whole-word search requires.
bool isWholeWordAt(QByteArrayView utf8, qsizetype start, qsizetype end);
