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

// The editor font for a stored family and size. A family that the system does not know
// (neither installed nor an alias such as "Courier New") is replaced by the system's fixed
// font: the editor control would lay its text out with one substitute and draw it with
// another, so that the letters overlap.
struct EditorFont {
    QFont font;
    QString missingFamily; // the stored family when it was replaced; empty otherwise
};
EditorFont editorFontFor(const QString &family, int pointSize);

// How the font dialog's title names a replaced editor font, e.g. "Monospace (brak czcionki
// „Consolas”)"; empty when none was replaced.
QString editorFontCaption(const EditorFont &font);
