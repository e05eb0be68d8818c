#pragma once
// Where the replace confirmation goes on the screen: beside the occurrence, never over it.

#include <QPoint>
#include <QRect>
#include <QSize>

// Top-left corner for a dialog of `dialogSize` next to an occurrence at screen x `x`
// whose line spans the screen rows y1 (top) to y2 (bottom), inside the editor's screen
// rectangle `editor` (whose right and bottom edges are x()+width() and y()+height()).
// - A dialog at least as wide as the editor is centred on it; otherwise it starts at x,
//   moved left so that it ends at the editor's right edge.
// - An occurrence whose line ends in the lowest third of the editor gets the dialog above
//   the line, any other below it, 4 pixels away.
QPoint confirmReplacePosition(const QRect &editor, const QSize &dialogSize, int x, int y1, int y2);
