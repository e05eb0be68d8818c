#pragma once
// The A element of the link dialog: the target it proposes for a selection, the list of
// targets used during the run, and the element built from its fields.

#include <QString>
#include <QStringList>

namespace html {

// The targets the dialog's list starts with.
const QStringList &InitialLinkTargets();
// The windows the dialog offers; the last, empty one means no TARGET.
const QStringList &LinkWindows();

// The target proposed for a selection: "mailto:" and the whole selection when it contains
// an at sign anywhere, else "http://".
QString ProposedLinkTarget(const QString &selection);

// The list of targets after target was used: appended at the end unless an entry equal to
// it regardless of letter case is there already. An empty target adds nothing.
QStringList AddLinkTarget(QStringList targets, const QString &target);

struct LinkElementFields {
    QString target;      // HREF, always written
    QString hint;        // ALT
    QString window;      // TARGET
    QString text;        // the content between the tags, as typed
    bool slashes = true; // backslashes of the target become slashes
};

// The target as written into the element (with slashes when asked for).
QString LinkTarget(const LinkElementFields &fields);

// <A HREF="..." ALT=".." TARGET="..">text</A>; ALT and TARGET are left out when empty.
// The attribute values are escaped (escapedAttributeValue); the text is mark-up of its own.
QString BuildLinkElement(const LinkElementFields &fields);

} // namespace html
