#pragma once
// The names of the code pages that documents are written in, by index (0, 1, 2):
// "Windows-1250", "ISO-8859-2", "UTF-8".

#include <QString>
#include <QStringList>

QStringList codePageNames();
QString codePageName(int codePage); // empty for 255 and unknown values
