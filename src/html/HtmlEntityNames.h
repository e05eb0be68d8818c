#pragma once
// The names of HTML's named character references ("nbsp" for "&nbsp;"): what entity
// completion offers after "&" (HTML 4's right after it, all of them once a letter follows).

#include <QStringList>

namespace html {

// Every name without its "&" and ";", ordered without regard to letter case. Names differ by
// case ("Aacute", "aacute"), so they are never re-cased.
const QStringList &HtmlEntityNames();
// The names of HTML 4 (252 of them), in the same order.
const QStringList &Html4EntityNames();

} // namespace html
