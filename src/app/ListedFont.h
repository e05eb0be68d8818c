#pragma once
// The font dialog lists the font families installed on the system with their styles as
// the font files name them. A name such as "Courier New" is often only an alias that
// fontconfig maps to an installed family (Liberation Mono), and a plain font's style is
// "Normal" where the files say "Regular"; the dialog then finds no such entry and opens
// on its first family or style instead.

#include <QFont>

// The font with its family replaced by the installed family that the system draws it with,
// when its own family is not installed under that name, and with the name of the style it
// is drawn in when it names none; size, weight and slant are kept.
QFont fontWithListedFamily(const QFont &font);
