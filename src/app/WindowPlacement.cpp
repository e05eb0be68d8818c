#include "app/WindowPlacement.h"

#include <algorithm>

namespace {

// One edge and extent: the extent no larger than the area's, the start moved so that the
// whole extent lies inside the area. 64-bit, so that no sum of stored values overflows.
void fitSpan(qint64 &start, qint64 &extent, qint64 areaStart, qint64 areaExtent)
{
    extent = std::min(extent, areaExtent);
    start = std::clamp(start, areaStart, areaStart + areaExtent - extent);
}

} // namespace

std::optional<QRect> fittedWindowRect(int left, int top, int width, int height, const QRect &available,
                                      const QMargins &frame)
{
    const QRect area = available.marginsRemoved(frame);
    if (width <= 0 || height <= 0 || area.isEmpty())
        return std::nullopt;
    qint64 x = left, y = top, w = width, h = height;
    fitSpan(x, w, area.x(), area.width());
    fitSpan(y, h, area.y(), area.height());
    return QRect(int(x), int(y), int(w), int(h));
}
