#pragma once
// The names of HTML's named character references ("nbsp" for "&nbsp;"): what entity
// completion offers after "&".

#include <QStringList>

namespace html {

// Every name without its "&" and ";", ordered without regard to letter case. Names differ by
// case ("Aacute", "aacute"), so they are never re-cased.
const QStringList &HtmlEntityNames();

} // namespace html
