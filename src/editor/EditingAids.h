#pragma once
// Which typing aids an editor gives: completion lists while typing, end tags put in after
// start tags, and the fold margin. The program's "Widok" menu switches them.

struct EditingAids {
    bool completion = true;
    bool closingTags = true;
    bool folding = true;
    bool operator==(const EditingAids &) const = default;
};
