#pragma once
// Telling Windows-1250 from ISO-8859-2 in 8-bit text that declares neither: the two agree
// on ASCII and most Polish letters but not on ą, ś, ź and their capitals, nor on the bytes
// 0x80 to 0x9F (typographic marks in Windows-1250, unused controls in ISO-8859-2).

#include <QByteArrayView>

// The likelier code page of 8-bit text: CodePage::Iso88592 when its reading of the bytes
// scores higher, else CodePage::Windows1250 (also when nothing tells them apart). Each byte
// counts 2 for the code page in which it is a Polish letter, 1 where it is another letter,
// and -5 where it is a control character, which text hardly ever holds.
int likelierEightBitCodePage(QByteArrayView bytes);
