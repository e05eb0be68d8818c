/*
 * Works out the dialog's corner by arithmetic on screen coordinates alone, first across and then
 * down.
 */
#include "dialogs/ConfirmReplacePlacement.h"

#include <cmath>

QPoint confirmReplacePosition(const QRect &editor, const QSize &dialogSize, int x, int y1, int y2)
{
    constexpr int gap = 4;
    // Edges are summed by hand because QRect::right() and bottom() lie one pixel short of them.
    const int editorLeft = editor.x();
    const int editorRight = editor.x() + editor.width();
    const int editorTop = editor.y();
    const int editorBottom = editor.y() + editor.height();

    int left;
    if (dialogSize.width() >= editor.width()) {
        // Integer division truncates toward zero, as the centring rule wants.
        left = editorLeft - (dialogSize.width() - editor.width()) / 2;
    } else {
        left = x;
        if (left + dialogSize.width() > editorRight)
            left = editorRight - dialogSize.width();
    }

    // For an editor from row 100 to 400 the limit is 300: a line ending at 300 gets the dialog
    // below, at 304, and one ending at 301 gets it above.
    const int limit = editorTop + int(std::lround((editorBottom - editorTop) * 2.0 / 3.0));
    const int top = y2 > limit ? y1 - dialogSize.height() - gap : y2 + gap;
    return {left, top};
}
