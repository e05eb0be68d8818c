#pragma once
// Where the main window goes on the screen, given the rectangle stored in the settings file.

#include <QMargins>
#include <QRect>
#include <optional>

// The window's rectangle (any values, as read from the settings file) fitted into the
// screen's available area together with the window frame around it: no wider or higher
// than the area, and moved inside it where it lies partly or wholly outside. Empty when the
// rectangle is not to be applied at all (width or height not above 0, or no screen area),
// so the window keeps its designed size.
std::optional<QRect> fittedWindowRect(int left, int top, int width, int height, const QRect &available,
                                      const QMargins &frame = {});
