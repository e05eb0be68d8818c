#pragma once
// Lengths as the editor counts them: in characters, where a surrogate pair is one
// character and a line break CR LF two.

#include <QStringView>

namespace html {

inline qsizetype CharacterCount(QStringView text)
{
    qsizetype count = text.size();
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i].isHighSurrogate() && text[i + 1].isLowSurrogate()) {
            --count;
            ++i;
        }
    }
    return count;
}

} // namespace html
