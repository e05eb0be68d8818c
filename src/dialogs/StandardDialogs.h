#pragma once
// The standard dialogs that the real prompts show, made here with the program's own
// adjustments so that tests can look at them.

#include <QFont>
#include <QString>
#include <memory>

class QFontDialog;
class QInputDialog;
class QWidget;

// The input box of inputText(): a fixed-size dialog wide enough for its whole title.
std::unique_ptr<QInputDialog> makeInputDialog(QWidget *parent, const QString &caption, const QString &prompt,
                                              const QString &initial);
// The font dialog of font(): family, style and size only, with a sample box of its own height.
std::unique_ptr<QFontDialog> makeFontDialog(QWidget *parent, const QFont &initial);
