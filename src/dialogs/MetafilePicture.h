#pragma once
// Windows metafile pictures (EMF, WMF) for the previews. They are converted to SVG by the
// helper program vyn-metafile beside the executable, in a process of its own, so that a
// malformed metafile can never take the editor down.

#include <QByteArray>
#include <QString>
#include <optional>

// True when the bytes begin as an enhanced (EMF) or a Windows (WMF) metafile.
bool looksLikeMetafile(const QByteArray &head);

// Nothing when the file is no metafile; else its SVG form, empty when it could not be
// converted (a broken file, or no helper installed).
std::optional<QByteArray> metafileAsSvg(const QString &fileName);
