#pragma once
// The IMG tag of the image dialog, built from its fields as the user left them.

#include <QString>
#include <QStringList>

namespace html {

struct ImageTagFields {
    QString source;          // SRC, always written
    QString border;          // BORDER, read as a whole number
    QString width;           // WIDTH, HEIGHT, VSPACE, HSPACE and ALT: the texts typed
    QString height;
    QString verticalSpace;
    QString horizontalSpace;
    QString alternativeText;
    QString alignment;       // ALIGN; empty for none
    bool slashes = true;     // backslashes of the source become slashes
};

// The alignments the dialog offers, in their order; the last, empty one means no ALIGN.
const QStringList &ImageAlignments();

// The border as written: the whole number typed, or 0 for anything that is not one.
int BorderWidth(const QString &typed);

// <IMG SRC="..." BORDER=".." WIDTH=".." HEIGHT=".." VSPACE=".." HSPACE=".." ALT=".." ALIGN="..">
// in this order; every attribute but SRC is left out when its field is empty, BORDER also
// when its number is not above 0. Values are escaped (escapedAttributeValue).
QString BuildImageTag(const ImageTagFields &fields);

} // namespace html
